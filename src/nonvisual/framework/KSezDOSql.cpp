#include "nonvisual/framework/KSezDOSql.h"

#include "nonvisual/framework/TKSQLConnection.h"

namespace {

const QString Crlf = QStringLiteral("\r\n");

const QString Probiha = QStringLiteral(
    "DT_ACTUAL_START_VAZBY<>null and DT_ACTUAL_START_VAZBY < CURRENT_TIMESTAMP and (DT_ACTUAL_END_VAZBY=null or "
    "DT_ACTUAL_END_VAZBY > CURRENT_TIMESTAMP)");
const QString PoTerminu = QStringLiteral(
    "DT_ACTUAL_START_VAZBY<>null and DT_ACTUAL_START_VAZBY < CURRENT_TIMESTAMP and  DT_ACTUAL_END_VAZBY=null and "
    "DT_LIMIT_END_VAZBY < CURRENT_TIMESTAMP");

// The far side's name of the relation type: side A's name where the master
// is side A.
const QString NazevTypuVazby = QStringLiteral(
    "    ( case when ID_A_VAZBY = :PAR_MASTER_ID then ( SELECT NAZEV_A_ROLES from TROLES where ID_ROLES = "
    "ID_ROLES_VAZBY ) else ( SELECT NAZEV_B_ROLES from TROLES where ID_ROLES = ID_ROLES_VAZBY ) end ) as "
    "NAZEV_TYPU_VAZBY,\r\n");

// The relation rows of one side of the master, with the object on the far
// side as a plain column: the list joins the objects through it, so that
// the server reads the relation of each object along an index instead of
// collecting the whole folder first.
QString StranaVazeb(const QString& strana, const QString& druha, const QString& index, const QString& podminky,
                    const QString& navic = QString())
{
    return QStringLiteral("SELECT ID_") + druha + QStringLiteral("_VAZBY as ID_OBJCT_VAZBY,\r\n") + NazevTypuVazby
           + SloupecStavuVazby() + QStringLiteral(",\r\n    TVAZBY.* from TVAZBY ") + index + QStringLiteral("where ID_")
           + strana + QStringLiteral("_VAZBY = :PAR_MASTER_ID") + navic + QStringLiteral(" and TRIDA_") + druha
           + QStringLiteral("_VAZBY .= ") + podminky + QStringLiteral(")") + Crlf;
}

// PostgreSQL names the columns of a derived table only through its alias:
// the relation rows and the relation part are both "TVAZBY", so that
// "TVAZBY.*" reaches the relation's columns at both levels.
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
    QString prikaz = QStringLiteral("SELECT USER * from ") + Crlf;
    QStringList spojeni;
    QString predchozi;
    for (const auto& [text, klic] : casti) {
        if (text->isEmpty())
            continue;
        prikaz += QStringLiteral("(") + *text + QStringLiteral("),") + Crlf;
        if (!predchozi.isEmpty())
            spojeni << QLatin1String(klic) + QStringLiteral(" = ") + predchozi;
        predchozi = QLatin1String(klic);
    }
    spojeni << QStringLiteral("ID_OBJCT = ") + predchozi;
    return prikaz + QStringLiteral("(") + objekty + QStringLiteral(")") + Crlf + QStringLiteral("where ")
           + spojeni.join(QStringLiteral(" and "));
}

QString SestavPrikazVazeb(const TKSezDOVazby& vstup)
{
    QString role;
    QString rozsireni;
    QString tabulkaRozsireni;
    QString podminkaRozsireni;
    if (vstup.TypVazby != 0) {
        role = QStringLiteral(" and ( ID_ROLES_VAZBY = ") + QString::number(vstup.TypVazby) + QStringLiteral(" ) ");
        if (!vstup.KodRozsireni.isEmpty()) {
            rozsireni = QStringLiteral(", TVA") + vstup.KodRozsireni + QStringLiteral(".* ");
            tabulkaRozsireni = QStringLiteral(", TVA") + vstup.KodRozsireni + QStringLiteral(" ");
            podminkaRozsireni = QStringLiteral("\r\nwhere\r\n  ( ID_VAZBY = ID_VA") + vstup.KodRozsireni
                                + QStringLiteral(" ) ");
        }
    } else if (!vstup.VsechnyTypy) {
        role = QStringLiteral(" and ( ID_ROLES_VAZBY <> 171 and ID_ROLES_VAZBY <> 182  and ID_ROLES_VAZBY <> 226 and "
                              "ID_ROLES_VAZBY <> 225  ) ");
    }
    const QString podminky = QuotedSQLStr(vstup.KodTridy) + QStringLiteral(" ") + role
                             + PodminkaNalehavosti(vstup.Nalehavost);

    QString sloupce = vstup.Sloupce;
    // The advice's own columns (priority, type, opened) come with the
    // relation part's columns below, so they are not named twice.
    if (vstup.TypVazby == 171)
        sloupce = NahradPrvni(sloupce, QStringLiteral("NAZEV_OBJCT,"),
                              QStringLiteral("NAZEV_OBJCT, (Dej_Odesilatel_VaAvi(ID_AUTOR_VAZBY,TRIDA_OBJCT,ID_OBJCT,"
                                             "TYP_AVIZA_VAAVI)) as ODESILATEL_VAAVI, DT_CREATE_VAZBY as "
                                             "DT_CREATE_VAAVI, "));
    sloupce += QStringLiteral(",") + Crlf + QStringLiteral("  TVAZBY.*") + Crlf;

    const bool sTypem = vstup.TypVazby != 0;
    const QString indexA = sTypem ? QStringLiteral("index IDX_ROLE_IDA_IDB_VAZBY ")
                                  : QStringLiteral("index IDX_IDA_TRB_ROLE_VAZBY ");
    const QString indexB = sTypem ? QStringLiteral("index IDX_ROLE_IDB_IDA_VAZBY ")
                                  : QStringLiteral("index IDX_IDB_TRA_ROLE_VAZBY ");
    QString vazby;
    if (vstup.JenStranaB)
        vazby = QStringLiteral("  ( ") + StranaVazeb(QStringLiteral("B"), QStringLiteral("A"), indexB, podminky);
    else
        // A relation of the master with itself is side A's only: the two
        // sides never share a row, and need not be compared row by row.
        vazby = QStringLiteral("  ( SELECT * from\r\n     (")
                + StranaVazeb(QStringLiteral("A"), QStringLiteral("B"), indexA, podminky)
                + QStringLiteral("      union all") + Crlf + QStringLiteral("     (")
                + StranaVazeb(QStringLiteral("B"), QStringLiteral("A"), indexB, podminky,
                              QStringLiteral(" and ID_A_VAZBY <> :PAR_MASTER_ID"))
                + QStringLiteral("  )");

    // The relation part (alias TVAZBY) brings the relation's columns, its
    // extension's and the computed ID_OBJCT_VAZBY, NAZEV_TYPU_VAZBY and
    // STAT_AKT_VAZBY.
    const QString castVazeb = QStringLiteral("( SELECT \r\n    TVAZBY.*") + rozsireni + QStringLiteral(" ") + Crlf
                              + QStringLiteral("from ") + Crlf + vazby + AliasVazeb + tabulkaRozsireni
                              + podminkaRozsireni + QStringLiteral(")") + AliasVazeb + QStringLiteral(",") + Crlf;

    QString prikaz = QStringLiteral("SELECT USER ") + sloupce + QStringLiteral(" ") + Crlf + QStringLiteral("from ")
                     + Crlf + castVazeb;
    const TKSezDOPoddotazy& p = vstup.Poddotazy;
    for (const QString* cast : {&p.Prvni, &p.SlovaVyhl, &p.SlovaFullTxt})
        if (!cast->isEmpty())
            prikaz += QStringLiteral("(") + *cast + QStringLiteral("),") + Crlf;
    prikaz += QStringLiteral("(") + vstup.Objekty + QStringLiteral(")") + Crlf + Crlf + QStringLiteral("where ") + Crlf;
    if (!p.Prvni.isEmpty())
        prikaz += QStringLiteral("  ID_FIRST_OBJCT = ID_OBJCT_VAZBY and\r\n");
    if (!p.SlovaFullTxt.isEmpty())
        prikaz += QStringLiteral("  ID_WORDS       = ID_OBJCT_VAZBY and\r\n");
    if (!p.SlovaVyhl.isEmpty())
        prikaz += QStringLiteral("  ID_WORDS_VYHL  = ID_OBJCT_VAZBY and\r\n");
    prikaz += QStringLiteral("  (ID_OBJCT = ID_OBJCT_VAZBY)");
    if (!vstup.FilterKontext.isEmpty())
        prikaz += QStringLiteral(" and (") + vstup.FilterKontext + QStringLiteral(")");
    return prikaz;
}
