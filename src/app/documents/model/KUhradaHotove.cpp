#include "app/documents/model/KUhradaHotove.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

namespace KUhradaHotove {

namespace {

// The relation of a means of payment (side A) held by its cash desk (side B).
constexpr int RoleProduktSkladem = 178;

} // namespace

TPlacenyDoklad NactiPlacenyDoklad(TKSQLConnection& session, const QString& idDokladu)
{
    TKCteni cteni(&session,
                  QStringLiteral("SELECT p.ID_DFLT_PEN_KONT_PARDO, p.CASTKA_AKT_PARDO, o.TRIDA_OBJCT, d.VYSTAVEN_DOKLA, "
                                 "UKV_Dej_CelkCast(d.ID_DOKLA) as CELKEM from TDOKLA d left join TPARDO p on p.ID_PARDO = "
                                 "d.ID_DOKLA left join TOBJCT o on o.ID_OBJCT = p.ID_DFLT_PEN_KONT_PARDO where "
                                 "d.ID_DOKLA = :<Id"),
                  {SQLArgId(QStringLiteral("Id"), idDokladu)});
    TSQLQuovaDataSet& data = cteni.Data();
    TPlacenyDoklad doklad;
    if (data.IsEmpty())
        return doklad;
    doklad.IdKontejneru = data.FieldByName(QStringLiteral("ID_DFLT_PEN_KONT_PARDO"))->AsString();
    doklad.TridaKontejneru = data.FieldByName(QStringLiteral("TRIDA_OBJCT"))->AsString();
    const TField* zustatek = data.FieldByName(QStringLiteral("CASTKA_AKT_PARDO"));
    doklad.Zustatek = zustatek->IsNull() ? Currency() : Currency::FromDouble(zustatek->AsFloat());
    const TField* celkem = data.FieldByName(QStringLiteral("CELKEM"));
    doklad.Celkem = celkem->IsNull() ? Currency() : Currency::FromDouble(celkem->AsFloat());
    doklad.Vystaven = data.FieldByName(QStringLiteral("VYSTAVEN_DOKLA"))->AsBoolean();
    return doklad;
}

TPlatba PripravPlatbu(const QString& kodTridy, bool vystaven, Currency celkem, Currency zustatek)
{
    TPlatba platba;
    if (kodTridy.startsWith(QLatin1String("OBDOZL")))
        platba.Castka = kodTridy == QLatin1String("OBDOZLPR") ? Currency() - celkem : celkem;
    else if (kodTridy == QLatin1String("OBDODDNA") && !vystaven)
        platba.Castka = Currency() - celkem;
    else
        platba.Castka = zustatek;
    if (platba.Castka != Currency()) {
        platba.Druh = platba.Castka > Currency() ? QLatin1Char('P') : QLatin1Char('V');
        platba.Zamknout = true;
    } else {
        platba.NulovyZustatek = true;
        platba.Druh = kodTridy == QLatin1String("OBDODDPR") || kodTridy == QLatin1String("OBDOZLVY") ? QLatin1Char('P')
                                                                                                    : QLatin1Char('V');
    }
    if (platba.Castka < Currency())
        platba.Castka = Currency() - platba.Castka;
    return platba;
}

QString ZpravaNulovyZustatek()
{
    return QStringLiteral("Pokoušíte se uhradit doklad s nulovým zůstatkem");
}

QString NazevUhrady(const QString& tridaVPadu, const QString& cislo)
{
    return QStringLiteral("Úhrada ") + tridaVPadu + u' ' + cislo;
}

QString PokladniDokladParovani(TKSQLConnection& session, const QString& idDokladu)
{
    // The row security of TOBJCT leaves out the documents the user may not read.
    TKCteni cteni(&session,
                  QStringLiteral("SELECT DISTINCT o.ID_OBJCT from TDOKOB b join TOBJCT o on o.ID_OBJCT = b.ID_DOKLA_DOKOB "
                                 "where b.ID_PARDO_DOKOB = :<Id and o.TRIDA_OBJCT = \"OBDOPEPO\" limit 2"),
                  {SQLArgId(QStringLiteral("Id"), idDokladu)});
    TSQLQuovaDataSet& data = cteni.Data();
    if (data.IsEmpty())
        return QString();
    const QString prvni = data.FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
    data.Next();
    return data.Eof() ? prvni : QStringLiteral("-1");
}

QString InfoExistujiciUhrady(const QString& tridaVPadu, const QString& cislo)
{
    return QStringLiteral("Pro ") + (tridaVPadu.isEmpty() ? QString() : tridaVPadu + u' ') + cislo
        + QStringLiteral(" již existuje párovací pokladní doklad.");
}

QStringList VolbyExistujiciUhrady(bool jedenDoklad)
{
    QStringList volby;
    if (jedenDoklad)
        volby << QStringLiteral("Otevřít prohlížeč existujícího pokladního dokladu|1");
    volby << QStringLiteral("Pokračovat v zadání nového pokladního dokladu|2") << QStringLiteral("Zpět bez zadávání|3");
    return volby;
}

QStringList MenyPokladny(TKSQLConnection& session, const QString& idPokladny)
{
    TKCteni cteni(&session,
                  QStringLiteral("SELECT p.MENA_PRPEN from TVAZBY v join TPRPEN p on p.ID_PRPEN = v.ID_A_VAZBY "
                                 "where v.ID_B_VAZBY = :<Pokl and v.ID_ROLES_VAZBY = :<Role order by v.ID_VAZBY"),
                  {SQLArgId(QStringLiteral("Pokl"), idPokladny), SQLArgInt(QStringLiteral("Role"), RoleProduktSkladem)});
    QStringList meny;
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        meny << data.FieldByName(QStringLiteral("MENA_PRPEN"))->AsString();
    return meny;
}

QString VychoziPokladna(TKSQLConnection& session)
{
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT ID_DFLT_CASH_VLORG from TVLORG where "
                                            "ID_ORGAN_VLORG = IdUserOrgan)"));
}

QString PopisKurzuObsahu(const QString& menaObsahu, const QString& menaDokladu)
{
    return menaObsahu + u'/' + menaDokladu + QStringLiteral(" >>");
}

QString PopisKurzuOperativy(double jednotek, const QString& menaDokladu, const QString& menaNarodni)
{
    const QString predpona = jednotek == 1 ? QString() : QString::number(jednotek) + u' ';
    return QStringLiteral("<< ") + predpona + menaDokladu + u'/' + menaNarodni;
}

QString FiltrSablonDruhu(const QString& zaklad, QChar druh)
{
    const QString podminka = QStringLiteral("((select PV_PODOK from TPODOK where ID_PODOK=ID_SABLO)=\"%1\")").arg(druh);
    return zaklad.isEmpty() ? podminka : u'(' + zaklad + QStringLiteral(") and ") + podminka;
}

QString FiltrSablonRodice(const QString& zaklad, qint64 idRodice)
{
    const QString podminka = QStringLiteral("OTEC_OBJCT=") + QString::number(idRodice);
    return zaklad.isEmpty() ? podminka : zaklad + QStringLiteral(" and ") + podminka;
}

QString DotazZamceni()
{
    return QStringLiteral("Chcete již tento doklad zamknout?\r\n\r\nPokud ano, bude vytištěn jako platný doklad a\r\n"
                          "dále již nebude možno měnit jeho obsah.");
}

} // namespace KUhradaHotove
