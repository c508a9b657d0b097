#include "app/accounting/model/KSaldoKeDni.h"

#include "app/accounting/model/KPlatebniKalendar.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "platform/data/TParams.h"

#include <QStringList>

namespace {

const QString UcetParovani = QStringLiteral("(CASE STRANA_PAROV_DOKLA WHEN \"M\" THEN UCET_MD_DOKLA "
                                            "WHEN \"D\" THEN UCET_DAL_DOKLA END)");

} // namespace

QString TKSaldoKeDni::FiltrAktera()
{
    return QStringLiteral("TRIDA_OBJCT <> \"OBSUOJ\"");
}

bool TKSaldoKeDni::SOknemParovani(const TKZadaniSalda& z)
{
    // Posted operations only, while the period is open: the pairing window
    // may still move, so it does not narrow the list.
    return !(z.PouzeZauctovane && z.ObdobiOtevrene);
}

QString TKSaldoKeDni::SqlDokladu(const TKZadaniSalda& z)
{
    QStringList sql{
        QStringLiteral("SELECT USER TYP_OBJCT as IMG_IND_OBJCT, CISLO_OBJCT, DAT_VZNIK_OBJCT, CASTKA_P_NM_PARDO, "
                       "CASTKA_A_NM_PARDO, CASTKA_K_DATU_PARDO, CASTKA_AKT_PARDO, MENA_DOKLA, ID_ACTOR_DOKLA, "
                       "DAT_SPLAT_PARDO, UCET_PAROV_PARDO, DAT_PAR_START_DOKLA, DAT_PAR_END_DOKLA, ID_OBJCT"),
        QStringLiteral("FROM (SELECT USER TYP_OBJCT, CISLO_OBJCT, DAT_VZNIK_OBJCT, CASTKA_P_NM_PARDO, CASTKA_A_NM_PARDO, "
                       "CASTKA_AKT_PARDO, MENA_DOKLA, ID_ACTOR_DOKLA, DAT_SPLAT_PARDO, DAT_PAR_START_DOKLA, "
                       "DAT_PAR_END_DOKLA, ID_OBJCT,"),
        QStringLiteral("Dej_Zust_Pardo_NM( ID_DOKLA, :DateTimeDo, :Zautovane) as CASTKA_K_DATU_PARDO,"),
        UcetParovani + QStringLiteral(" as UCET_PAROV_PARDO"),
        QStringLiteral("FROM TDOKLA, TOBJCT, TPARDO"),
        QStringLiteral("WHERE ID_OBJCT = ID_DOKLA and ID_PARDO = ID_OBJCT and (not SABLONA_OBJCT) and "
                       "(not DELETED_OBJCT) and DAT_VZNIK_OBJCT <= :DateTimeDo")};
    if (!z.Ucet.isEmpty())
        sql << QStringLiteral("and ") + UcetParovani + QStringLiteral(" .= :Ucet");
    if (!z.Mena.isEmpty())
        sql << QStringLiteral("and MENA_DOKLA .= :Mena");
    if (!z.IdActor.isEmpty())
        sql << QStringLiteral("and ID_ACTOR_DOKLA = :IdActor");
    if (z.PouzePoSplatnosti)
        sql << QStringLiteral("and DAT_SPLAT_PARDO < :DateTimeDo");
    if (z.DruhUctu != QLatin1String("XXX"))
        sql << QStringLiteral("and Dej_Druh_Urozs ( SUBSTRING((CASE STRANA_PAROV_DOKLA WHEN \"M\" THEN UCET_MD_DOKLA "
                              "ELSE UCET_DAL_DOKLA END) FROM 1 FOR 3), null, IDI_UCOBD_OBJCT) = :DruhUctu");
    if (SOknemParovani(z))
        sql << QStringLiteral("and DAT_PAR_START_DOKLA <= :DateHranice and DAT_PAR_END_DOKLA >= :DateHranice");
    sql << QStringLiteral("and DAT_ZANIK_OBJCT = NULL) AS SALDO")
        << QStringLiteral("WHERE (CASTKA_K_DATU_PARDO <> 0)") << QStringLiteral("ORDER BY DAT_VZNIK_OBJCT");
    return sql.join(QStringLiteral("\r\n"));
}

QString TKSaldoKeDni::SqlKalendare(const TKZadaniSalda& z, const TKVyrazyKalendare& v)
{
    QString sql = TKPlatebniKalendar::SloupceRadku(v)
        + QStringLiteral("TDOKLA, TPLAKA\r\n"
                         "where ID_DOKLA = ID_PARDO_PLAKA and DAT_PAR_START_DOKLA <= :DateHranice and "
                         "((not UHRAZENO_PLAKA) or (SELECT DAT_VZNIK_OBJCT from TDOKOB, TOBJCT where ID_DOKOB = "
                         "ID_DOKOB_PLAKA and ID_OBJCT = ID_DOKLA_DOKOB) >= :DateTimeDo)");
    if (!z.Ucet.isEmpty())
        sql += QStringLiteral(" and ") + UcetParovani + QStringLiteral(" .= :Ucet");
    if (!z.Mena.isEmpty())
        sql += QStringLiteral(" and MENA_DOKLA .= :Mena");
    if (!z.IdActor.isEmpty())
        sql += QStringLiteral(" and ID_ACTOR_DOKLA = :IdActor");
    if (z.PouzeZauctovane)
        sql += QStringLiteral(" and ZAUCTOVAN_DOKLA");
    if (z.PouzePoSplatnosti)
        sql += QStringLiteral(" and DAT_SPLAT_PLAKA <= :DateHranice");
    return sql + QStringLiteral("\r\norder by DAT_PAR_START_DOKLA");
}

QDateTime TKSaldoKeDni::KonecDne(const QDate& den)
{
    return QDateTime(den, QTime(23, 59, 59));
}

void TKSaldoKeDni::NastavParametry(TSQLQuovaDataSet& dotaz, const TKZadaniSalda& z, const QDate& hranice)
{
    TParams& p = *dotaz.Params();
    const auto nastav = [&p](const char* jmeno, const auto& hodnota) {
        if (TParam* param = p.FindParam(QLatin1String(jmeno)))
            hodnota(*param);
    };
    nastav("DateTimeDo", [&](TParam& x) { x.SetAsDateTime(KonecDne(hranice)); });
    nastav("DateHranice", [&](TParam& x) { x.SetAsDateTime(QDateTime(hranice, QTime())); });
    nastav("Zautovane", [&](TParam& x) { x.SetAsBoolean(z.PouzeZauctovane); });
    nastav("Ucet", [&](TParam& x) { x.SetAsString(z.Ucet); });
    nastav("Mena", [&](TParam& x) { x.SetAsString(z.Mena); });
    nastav("IdActor", [&](TParam& x) { x.SetAsLargeInt(z.IdActor.toLongLong()); });
    nastav("DruhUctu", [&](TParam& x) { x.SetAsString(z.DruhUctu); });
}
