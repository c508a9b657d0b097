#include "app/accounting/model/KUcetniDenik.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/FormatUtils.h"
#include "platform/data/TParams.h"

#include <QRegularExpression>

namespace KUcetniDenik {

namespace {

// The entries with their document's object (joined by its number, as the
// entries name it) and the document's partner, every column a table's: the
// cursor then reads its rows once, with no second statement by the rows'
// keys. Whether objects are linked to an entry is its own column (its
// linked objects are asked only then).
const char* const SelectDeniku =
    "SELECT TUDENI.*, DOKLADY.NAZEV_OBJCT, DOKLADY.TRIDA_OBJCT, DOKLADY.ID_OBJCT,\r\n"
    "  PARTNERI.NAZEV_OBJCT as NAZEV_ACTOR_UDENI\r\n"
    "from TUDENI left outer join TOBJCT DOKLADY on DOKLADY.CISLO_OBJCT = TUDENI.CISLO_OBJCT_UDENI\r\n"
    "  left outer join TOBJCT PARTNERI on PARTNERI.ID_OBJCT = DOKLADY.ID_ACTOR_OBJCT\r\n";

// One side's condition; an empty account (all accounts) is not asked, as
// an empty text travels as null.
QString Strana(const char* ucet, const char* stred, bool presne, bool sUctem, const QString& naStredisku)
{
    QStringList casti;
    if (sUctem)
        casti << QLatin1String(ucet) + (presne ? QStringLiteral(" = :Ucet") : QStringLiteral(" .= :Ucet"));
    casti << QStringLiteral("IDI_DUCOB_UDENI between :ObdobiOd and :ObdobiDo");
    if (!naStredisku.isEmpty())
        casti << naStredisku.arg(QLatin1String(stred));
    return QStringLiteral("(") + casti.join(QStringLiteral(" and ")) + u')';
}

} // namespace

QString NormalizujUcet(const QString& ucet)
{
    const QString u = ucet.trimmed();
    return u == QLatin1String("-") ? QString() : u;
}

bool UcetPresne(const QString& ucet)
{
    return NormalizujUcet(ucet).size() == 7;
}

TDotaz SestavDotaz(const TNastaveni& n)
{
    TDotaz d;
    d.Sql = QLatin1String(SelectDeniku);
    switch (n.Rezim) {
    case TRezim::Doklad:
        d.Sql += QStringLiteral("where CISLO_OBJCT_UDENI = :Doklad");
        d.Parametry.push_back({QStringLiteral("Doklad"), n.Doklad});
        return d;
    case TRezim::Trida:
        d.Sql += QStringLiteral("where DOKLADY.TRIDA_OBJCT .= :Trida");
        d.Parametry.push_back({QStringLiteral("Trida"), n.Trida});
        return d;
    case TRezim::Ucet:
        break;
    }
    const QString ucet = NormalizujUcet(n.Ucet);
    const bool presne = UcetPresne(ucet);
    d.Parametry.push_back({QStringLiteral("ObdobiOd"), n.ObdobiOd});
    d.Parametry.push_back({QStringLiteral("ObdobiDo"), n.ObdobiDo});
    if (!ucet.isEmpty())
        d.Parametry.push_back({QStringLiteral("Ucet"), ucet});
    QString naStredisku;
    if (!n.Usek.trimmed().isEmpty()) {
        naStredisku = QStringLiteral("%1 in (SELECT IDS_STRED from TSTRED where USEK_STRED = :Usek)");
        d.Parametry.push_back({QStringLiteral("Usek"), n.Usek.trimmed()});
    } else if (!n.Stredisko.trimmed().isEmpty()) {
        naStredisku = QStringLiteral("%1 = :Stredisko");
        d.Parametry.push_back({QStringLiteral("Stredisko"), n.Stredisko.trimmed()});
    }
    if (ucet.isEmpty() && naStredisku.isEmpty()) {
        d.Sql += QStringLiteral("where IDI_DUCOB_UDENI between :ObdobiOd and :ObdobiDo");
        return d;
    }
    d.Sql += QStringLiteral("where (")
        + Strana("UCET_MD_UDENI", "STRED_MD_UDENI", presne, !ucet.isEmpty(), naStredisku) + QStringLiteral("\r\n   or ")
        + Strana("UCET_DAL_UDENI", "STRED_DAL_UDENI", presne, !ucet.isEmpty(), naStredisku)
        + QStringLiteral(")");
    return d;
}

namespace {

QString PriponaUctu(const QString& ucet)
{
    switch (ucet.size()) {
    case 0:
        return QStringLiteral(" pro všechny účty");
    case 1:
        return QStringLiteral(" pro třídu ");
    case 2:
        return QStringLiteral(" pro skupinu ");
    default:
        return QStringLiteral(" pro účet ");
    }
}

} // namespace

QString TitulekZalozky(const TNastaveni& n, const QString& nazevTridy)
{
    if (n.Rezim == TRezim::Trida)
        return QStringLiteral("Deník za třídu ") + nazevTridy;
    const QString ucet = NormalizujUcet(n.Ucet);
    return QStringLiteral("Deník") + PriponaUctu(ucet) + ucet;
}

QString NadpisTisku(const TNastaveni& n, bool naZalozce, const QString& cisloDokladu, const QString& nazevUctu,
                    const QString& obdobiOd, const QString& obdobiDo)
{
    if (n.Rezim == TRezim::Doklad)
        return QStringLiteral("Účetní deník pro doklad ") + cisloDokladu;
    if (n.Rezim == TRezim::Trida)
        return QStringLiteral("Účetní deník pro třídu ") + n.Trida;
    const QString ucet = NormalizujUcet(n.Ucet);
    QString text = QStringLiteral("Účetní deník");
    if (naZalozce)
        text += PriponaUctu(ucet);
    else if (!ucet.isEmpty())
        text += u' ';
    text += ucet;
    if (UcetPresne(ucet))
        text += QStringLiteral(" \"") + nazevUctu + u'"';
    return text + QStringLiteral("\r\nv období od ") + obdobiOd + QStringLiteral(" do ") + obdobiDo;
}

bool PrectiCastku(const QString& text, Currency& castka)
{
    QString t = text.trimmed();
    t.remove(QChar(0x00A0));
    t.remove(QChar(0x202F));
    t.remove(u' ');
    t.replace(u'.', u',');
    // Digits with one decimal comma: no exponent, no currency.
    static const QRegularExpression tvar(QStringLiteral("^[+-]?[0-9]+(,[0-9]*)?$"));
    return tvar.match(t).hasMatch() && TryStrToCurr(t, castka);
}

QString ZpravaCastky(const QString& text)
{
    return u'"' + text + QStringLiteral("\" není platná částka!");
}

TPodminka SestavFiltr(const TFiltr& f)
{
    TPodminka p;
    QStringList casti;
    const auto text = [&](const QString& hodnota, const char* jmeno, const QString& podminka) {
        if (hodnota.trimmed().isEmpty())
            return;
        casti << podminka;
        p.Parametry.push_back({QLatin1String(jmeno), hodnota.trimmed()});
    };
    text(f.Cislo.toUpper(), "FltCislo", QStringLiteral("CISLO_OBJCT_UDENI .= :FltCislo"));
    text(f.Ucet, "FltUcet", QStringLiteral("(UCET_MD_UDENI .= :FltUcet OR UCET_DAL_UDENI .= :FltUcet)"));
    text(f.Text.toUpper(), "FltText", QStringLiteral("Upper(TEXT_UDENI) .=. :FltText"));
    Currency od;
    Currency doCastky;
    const bool maOd = !f.CastkaOd.trimmed().isEmpty();
    const bool maDo = !f.CastkaDo.trimmed().isEmpty();
    if (maOd && !PrectiCastku(f.CastkaOd, od)) {
        p.Chyba = ZpravaCastky(f.CastkaOd);
        return p;
    }
    if (maDo && !PrectiCastku(f.CastkaDo, doCastky)) {
        p.Chyba = ZpravaCastky(f.CastkaDo);
        return p;
    }
    if (maOd) {
        casti << (maDo ? QStringLiteral("CASTKA_UDENI BETWEEN :FltCastkaOd AND :FltCastkaDo")
                       : QStringLiteral("CASTKA_UDENI >= :FltCastkaOd"));
        p.Parametry.push_back({QStringLiteral("FltCastkaOd"), QVariant::fromValue(od)});
    } else if (maDo) {
        casti << QStringLiteral("CASTKA_UDENI <= :FltCastkaDo");
    }
    if (maDo)
        p.Parametry.push_back({QStringLiteral("FltCastkaDo"), QVariant::fromValue(doCastky)});
    if (f.DatumOd.isValid()) {
        casti << QStringLiteral("DATUM_UCTO_UDENI >= :FltDatumOd");
        p.Parametry.push_back({QStringLiteral("FltDatumOd"), f.DatumOd});
    }
    if (f.DatumDo.isValid()) {
        // The whole last day, whatever time the entry carries.
        casti << QStringLiteral("DATUM_UCTO_UDENI < :FltDatumDo");
        p.Parametry.push_back({QStringLiteral("FltDatumDo"), f.DatumDo.addDays(1)});
    }
    text(f.StredMd, "FltStredMd", QStringLiteral("STRED_MD_UDENI = :FltStredMd"));
    text(f.StredDal, "FltStredDal", QStringLiteral("STRED_DAL_UDENI = :FltStredDal"));
    p.Text = casti.join(QStringLiteral(" and "));
    return p;
}

void Pripoj(TKWQuery& query, const TDotaz& dotaz, const TPodminka& filtr)
{
    QString sql = dotaz.Sql;
    if (!filtr.Text.isEmpty())
        sql = QStringLiteral("SELECT * from (") + sql + QStringLiteral(") DENIK\r\nwhere ") + filtr.Text;
    query.SetCommandText(sql);
    for (const QVector<TParametr>* seznam : {&dotaz.Parametry, &filtr.Parametry})
        for (const TParametr& p : *seznam) {
            TParam* par = query.ParamByName(p.Jmeno);
            if (p.Hodnota.canConvert<Currency>() && p.Hodnota.userType() == qMetaTypeId<Currency>())
                par->SetAsCurrency(p.Hodnota.value<Currency>());
            else if (p.Hodnota.userType() == QMetaType::Int)
                par->SetAsInteger(p.Hodnota.toInt());
            else if (p.Hodnota.userType() == QMetaType::QDate)
                par->SetAsDate(p.Hodnota.toDate());
            else if (p.Hodnota.userType() == QMetaType::QDateTime)
                par->SetAsDateTime(p.Hodnota.toDateTime());
            else
                par->SetAsString(p.Hodnota.toString());
        }
}

qint64 IdDokladuZaznamu(TKSQLConnection& session, qint64 idUdeni)
{
    return session.DejSQLInt64(QStringLiteral("SET :Result = (SELECT ID_DOKLA_DOKPU FROM TDOKPU, TUDENI WHERE "
                                              "ID_DOKPU_UDENI = ID_DOKPU AND ID_UDENI = :<IdUdeni)"),
                               0, {SQLArgInt(QStringLiteral("IdUdeni"), idUdeni)});
}

void SmazPropojeni(TKSQLConnection& session, qint64 idUdeni, qint64 idObjct)
{
    session.ProvedSQL(QStringLiteral("DELETE FROM TUDENO WHERE ID_UDENI_UDENO = :<IdUdeni AND ID_OBJCT_UDENO = :<IdObjct"),
                      {SQLArgInt(QStringLiteral("IdUdeni"), idUdeni), SQLArgInt(QStringLiteral("IdObjct"), idObjct)});
}

QString SqlUctuObjektu()
{
    return QStringLiteral(
        "SELECT UCET, (SELECT NAZEV_UROZA from TUROZA where UCET_UROZA = UCET and IDI_UCOBD_UROZA = :IdUcObd) as "
        "NAZEV_UROZA,\r\n"
        "  CAST(sum(CASTKA_MD) as NUMERIC(14, 2)) as CASTKA_MD, CAST(sum(CASTKA_DAL) as NUMERIC(14, 2)) as CASTKA_DAL\r\n"
        "from (SELECT UCET_MD_UDENI as UCET, sum(CASTKA_UDENI) as CASTKA_MD, 0 as CASTKA_DAL from TUDENO, TUDENI\r\n"
        "      where ID_OBJCT_UDENO = :IdObj and ID_UDENI_UDENO = ID_UDENI and IDI_DUCOB_UDENI between :IdiDucobOd "
        "and :IdiDucobDo\r\n"
        "      group by UCET_MD_UDENI\r\n"
        "      UNION ALL\r\n"
        "      SELECT UCET_DAL_UDENI, 0, sum(CASTKA_UDENI) from TUDENO, TUDENI\r\n"
        "      where ID_OBJCT_UDENO = :IdObj and ID_UDENI_UDENO = ID_UDENI and IDI_DUCOB_UDENI between :IdiDucobOd "
        "and :IdiDucobDo\r\n"
        "      group by UCET_DAL_UDENI) STRANY\r\n"
        "group by UCET");
}

QString SqlZaznamuObjektu()
{
    return QStringLiteral(
        "SELECT * from (SELECT UCET_MD_UDENI as UCET, CAST(CASTKA_UDENI as NUMERIC(14, 2)) as CASTKA_MD,\r\n"
        "      CAST(0 as NUMERIC(14, 2)) as CASTKA_DAL, CISLO_OBJCT_UDENI, UCET_MD_UDENI, UCET_DAL_UDENI, TEXT_UDENI, "
        "ID_UDENI\r\n"
        "      from TUDENO, TUDENI where ID_OBJCT_UDENO = :IdObj and ID_UDENI_UDENO = ID_UDENI\r\n"
        "      and IDI_DUCOB_UDENI between :IdiDucobOd and :IdiDucobDo\r\n"
        "      UNION ALL\r\n"
        "      SELECT UCET_DAL_UDENI, CAST(0 as NUMERIC(14, 2)), CAST(CASTKA_UDENI as NUMERIC(14, 2)), "
        "CISLO_OBJCT_UDENI, UCET_MD_UDENI, UCET_DAL_UDENI, TEXT_UDENI, ID_UDENI\r\n"
        "      from TUDENO, TUDENI where ID_OBJCT_UDENO = :IdObj and ID_UDENI_UDENO = ID_UDENI\r\n"
        "      and IDI_DUCOB_UDENI between :IdiDucobOd and :IdiDucobDo) ZAZNAMY\r\n"
        "where UCET = :Ucet");
}

TRozsah VsechnaObdobi(TKSQLConnection& session)
{
    return {static_cast<int>(session.DejSQLInt64(QStringLiteral("SET :Result = (SELECT coalesce(min(IDI_DUCOB), 0) FROM TDUCOB)"))),
            static_cast<int>(session.DejSQLInt64(QStringLiteral("SET :Result = (SELECT coalesce(max(IDI_DUCOB), 0) FROM TDUCOB)")))};
}

int DilciObdobiDne(TKSQLConnection& session, const QDate& den)
{
    return static_cast<int>(session.DejSQLInt64(
        QStringLiteral("SET :Result = (SELECT min(IDI_DUCOB) FROM TDUCOB WHERE :<Den BETWEEN DT_START_DUCOB AND "
                       "DT_END_DUCOB)"),
        0, {SQLArgDate(QStringLiteral("Den"), den)}));
}

QString NazevDilcihoObdobi(TKSQLConnection& session, int idi)
{
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT NAZEV_DUCOB FROM TDUCOB WHERE IDI_DUCOB = :<Idi)"),
                             QString(), {SQLArgInt(QStringLiteral("Idi"), idi)});
}

QString ZpravaUctuDetailu(const QString& ucet)
{
    return QStringLiteral("Detailní výpis pro účet %1").arg(ucet.isEmpty() ? QStringLiteral("<není účet>") : ucet);
}

} // namespace KUcetniDenik

namespace KUcetniDenik {

QString SqlSouvisejicich()
{
    return QStringLiteral("SELECT TUDENO.*, Dej_Nazev_Objct(ID_OBJCT_UDENO) as NAZEV_OBJCT from TUDENO "
                          "where ID_UDENI_UDENO = :IdUdeni");
}

} // namespace KUcetniDenik
