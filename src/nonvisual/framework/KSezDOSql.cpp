#include "nonvisual/framework/KSezDOSql.h"

#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"

namespace {

const QString Probiha = QStringLiteral(
    "DT_ACTUAL_START_VAZBY<>null and DT_ACTUAL_START_VAZBY < CURRENT_TIMESTAMP and (DT_ACTUAL_END_VAZBY=null or "
    "DT_ACTUAL_END_VAZBY > CURRENT_TIMESTAMP)");
const QString PoTerminu = QStringLiteral(
    "DT_ACTUAL_START_VAZBY<>null and DT_ACTUAL_START_VAZBY < CURRENT_TIMESTAMP and  DT_ACTUAL_END_VAZBY=null and "
    "DT_LIMIT_END_VAZBY < CURRENT_TIMESTAMP");

// A side of the master: the master on the side, the listed object on the
// other one, of the listed class. The class test is starts_with: a function
// the server may run before an ordinary user's read policy (it reveals
// nothing) and whose share of rows it estimates from the prefix, where the
// dialect's ".=" counted as one row in two hundred, so the planner took a
// folder of thousands for a few rows and read the objects against them.
QString StranaVazeb(QChar strana, QChar druha, const QString& kodTridy)
{
    return QStringLiteral("(ID_") + strana + QStringLiteral("_VAZBY = :PAR_MASTER_ID and ID_") + druha
           + QStringLiteral("_VAZBY = ID_OBJCT and starts_with(TRIDA_") + druha + QStringLiteral("_VAZBY, ") + kodTridy
           + QStringLiteral("))");
}

// PostgreSQL names the columns of a derived table only through its alias:
// the relation part is "TVAZBY" as the table it reads, so that "TVAZBY.*"
// reaches the relation's columns at both levels.
const QString AliasVazeb = QStringLiteral(" TVAZBY");

} // namespace

QString PodminkaNalehavosti(QChar nalehavost)
{
    // A relation without an end of validity is valid: the server ends a
    // relation by setting DT_VALID_VAZBY.
    const QString platna = QStringLiteral(" and (DT_VALID_VAZBY = null or CURRENT_TIMESTAMP < DT_VALID_VAZBY)");
    switch (nalehavost.unicode()) {
    case '0': return platna + QStringLiteral(" and (") + PoTerminu + QStringLiteral(")");
    case '1': return platna + QStringLiteral(" and (") + Probiha + QStringLiteral(")");
    case '2': return platna;
    case 'A':
        return platna
               + QStringLiteral(" and (DT_ACTUAL_START_VAZBY<>null and DT_LIMIT_END_VAZBY > CURRENT_TIMESTAMP and "
                                "(DT_ACTUAL_END_VAZBY=null or DT_ACTUAL_END_VAZBY > CURRENT_TIMESTAMP))");
    case 'B':
        return QStringLiteral(" and ( DT_VALID_VAZBY = null or CURRENT_TIMESTAMP < DT_VALID_VAZBY ) and ( ( "
                              "DT_ACTUAL_START_VAZBY = null ) or "
                              "( DT_ACTUAL_START_VAZBY > CURRENT_TIMESTAMP ) or ( ( DT_ACTUAL_END_VAZBY < "
                              "CURRENT_TIMESTAMP ) and ( DT_ACTUAL_END_VAZBY <> null) ) )");
    case 'C': return QStringLiteral(" and (CURRENT_TIMESTAMP >= DT_VALID_VAZBY)");
    default: return {};
    }
}

QString SloupecStavuVazby()
{
    return QStringLiteral("    CASE \r\n      WHEN (CURRENT_TIMESTAMP >= DT_VALID_VAZBY) THEN 3\r\n      WHEN (") + PoTerminu
           + QStringLiteral(")  THEN 0\r\n      WHEN (") + Probiha
           + QStringLiteral(") THEN 1\r\n      ELSE 2 \r\n    END as STAT_AKT_VAZBY");
}

QString NahradPrvni(const QString& text, const QString& hledany, const QString& nahrada)
{
    const int pozice = text.indexOf(hledany, 0, Qt::CaseInsensitive);
    if (pozice < 0)
        return text;
    QString vysledek = text;
    return vysledek.replace(pozice, hledany.size(), nahrada);
}

QString SestavPrikazObjektu(const QString& objekty, const TKSezDOPoddotazy& poddotazy)
{
    if (poddotazy.JePrazdny())
        return objekty;
    const std::pair<const QString*, const char*> casti[] = {
        {&poddotazy.Prvni, "ID_FIRST_OBJCT"},
        {&poddotazy.SlovaVyhl, "ID_WORDS_VYHL"},
        {&poddotazy.SlovaFullTxt, "ID_WORDS"},
    };
    QString prikaz = QStringLiteral("SELECT USER * from ") + CrLf;
    QStringList spojeni;
    QString predchozi;
    for (const auto& [text, klic] : casti) {
        if (text->isEmpty())
            continue;
        prikaz += QStringLiteral("(") + *text + QStringLiteral("),") + CrLf;
        if (!predchozi.isEmpty())
            spojeni << QLatin1String(klic) + QStringLiteral(" = ") + predchozi;
        predchozi = QLatin1String(klic);
    }
    spojeni << QStringLiteral("ID_OBJCT = ") + predchozi;
    return prikaz + QStringLiteral("(") + objekty + QStringLiteral(")") + CrLf + QStringLiteral("where ")
           + spojeni.join(QStringLiteral(" and "));
}

QString SestavPrikazVazeb(const TKSezDOVazby& vstup)
{
    QString role;
    QString rozsireni;
    QString tabulkaRozsireni;
    if (vstup.TypVazby != 0) {
        role = QStringLiteral(" and ( ID_ROLES_VAZBY = ") + QString::number(vstup.TypVazby) + QStringLiteral(" ) ");
        if (!vstup.KodRozsireni.isEmpty()) {
            rozsireni = QStringLiteral(", TVA") + vstup.KodRozsireni + QStringLiteral(".* ");
            tabulkaRozsireni = QStringLiteral(", TVA") + vstup.KodRozsireni;
        }
    } else if (!vstup.VsechnyTypy) {
        role = QStringLiteral(" and ( ID_ROLES_VAZBY <> 171 and ID_ROLES_VAZBY <> 182  and ID_ROLES_VAZBY <> 226 and "
                              "ID_ROLES_VAZBY <> 225  ) ");
    }
    const QString podminky = role + PodminkaNalehavosti(vstup.Nalehavost);

    QString sloupce = vstup.Sloupce;
    // The advice's own columns (priority, type, opened) come with the
    // relation part's columns below, so they are not named twice. Its
    // sender is a function's text, which has no length: bounded, it is read
    // and shown as text, not as a memo.
    if (vstup.TypVazby == 171)
        sloupce = NahradPrvni(sloupce, QStringLiteral("NAZEV_OBJCT,"),
                              QStringLiteral("NAZEV_OBJCT, CAST(Dej_Odesilatel_VaAvi(ID_AUTOR_VAZBY,TRIDA_OBJCT,ID_OBJCT,"
                                             "TYP_AVIZA_VAAVI) as Char(100)) as ODESILATEL_VAAVI, DT_CREATE_VAZBY as "
                                             "DT_CREATE_VAAVI, "));
    // The relation part (alias TVAZBY) brings the relation's columns, its
    // extension's and the computed STAT_AKT_VAZBY and NAZEV_TYPU_VAZBY.
    sloupce += QStringLiteral(",") + CrLf + QStringLiteral("  TVAZBY.*") + CrLf;

    // Both sides of the master in one condition rather than a union of two
    // selects: each relation is there once, a relation of the master with
    // itself too, and the server can walk the objects in the list's order
    // and look up each one's relation along the relation indexes, stopping
    // at the first page, or, for a small folder, read its relations and
    // sort them; a union (even UNION ALL) always reads and sorts the whole
    // folder, and so does a join by the far object's computed id (no index
    // leads from an object to the relation it is joined by). The master's
    // sides are this condition alone: the same sides repeated in the
    // relation part would be counted twice and make a folder of thousands
    // a few rows to the planner.
    const QString kod = QuotedSQLStr(vstup.KodTridy);
    const QString strany = vstup.JenStranaB ? StranaVazeb(u'B', u'A', kod)
                                            : QStringLiteral("(") + StranaVazeb(u'A', u'B', kod) + QStringLiteral(" or ")
                                                  + StranaVazeb(u'B', u'A', kod) + QStringLiteral(")");
    const QString rozsireniVazby =
        vstup.KodRozsireni.isEmpty() ? QString() : QStringLiteral(" and ( ID_VAZBY = ID_VA") + vstup.KodRozsireni + QStringLiteral(" )");
    // Every condition of the relation part begins with " and ".
    const QString podminkyVazeb = podminky + rozsireniVazby;
    const QString kdeVazby = podminkyVazeb.isEmpty() ? QString() : CrLf + QStringLiteral("where") + podminkyVazeb.mid(4);

    const QString castVazeb =
        QStringLiteral("( SELECT \r\n    ( case when ID_A_VAZBY = :PAR_MASTER_ID then ID_B_VAZBY else ID_A_VAZBY end) "
                       "as ID_OBJCT_VAZBY,\r\n    ( case when ID_A_VAZBY = :PAR_MASTER_ID then ( SELECT NAZEV_A_ROLES "
                       "from TROLES where ID_ROLES = ID_ROLES_VAZBY ) else ( SELECT NAZEV_B_ROLES from TROLES where "
                       "ID_ROLES = ID_ROLES_VAZBY ) end ) as NAZEV_TYPU_VAZBY,\r\n")
        + SloupecStavuVazby() + QStringLiteral(",") + CrLf + QStringLiteral("    TVAZBY.*") + rozsireni
        + QStringLiteral(" ") + CrLf + QStringLiteral("from ") + CrLf + QStringLiteral("  TVAZBY") + tabulkaRozsireni
        + kdeVazby + QStringLiteral(")") + AliasVazeb
        + QStringLiteral(",") + CrLf;

    QString prikaz = QStringLiteral("SELECT USER ") + sloupce + QStringLiteral(" ") + CrLf + QStringLiteral("from ")
                     + CrLf + castVazeb;
    const TKSezDOPoddotazy& p = vstup.Poddotazy;
    for (const QString* cast : {&p.Prvni, &p.SlovaVyhl, &p.SlovaFullTxt})
        if (!cast->isEmpty())
            prikaz += QStringLiteral("(") + *cast + QStringLiteral("),") + CrLf;
    prikaz += QStringLiteral("(") + vstup.Objekty + QStringLiteral(")")
              + (vstup.AliasObjektu.isEmpty() ? QString() : u' ' + vstup.AliasObjektu) + CrLf + CrLf
              + QStringLiteral("where ") + CrLf;
    if (!p.Prvni.isEmpty())
        prikaz += QStringLiteral("  ID_FIRST_OBJCT = ID_OBJCT_VAZBY and\r\n");
    if (!p.SlovaFullTxt.isEmpty())
        prikaz += QStringLiteral("  ID_WORDS       = ID_OBJCT_VAZBY and\r\n");
    if (!p.SlovaVyhl.isEmpty())
        prikaz += QStringLiteral("  ID_WORDS_VYHL  = ID_OBJCT_VAZBY and\r\n");
    prikaz += QStringLiteral("  ") + strany;
    if (!vstup.FilterKontext.isEmpty())
        prikaz += QStringLiteral(" and (") + vstup.FilterKontext + QStringLiteral(")");
    return prikaz;
}
