/*
 * Builds the SQL texts that read objects of a class and the content rows of documents, deliveries
 * and orders. The functions only join strings: they take the class code, the table names and a few
 * settings, and leave the parameters :PAR_ID, :IdHlava and :ID_ACTOR for whoever runs the
 * statement. IdSloupecTabulky ties it together, since the key column of a table is derived from
 * its name and these keys make up the joins and the one-row conditions. Many column expressions
 * carry their own trailing comma, so their order in the text matters.
 */
#include "nonvisual/model/TKTridaSql.h"

#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"

#include <algorithm>
#include <iterator>

namespace {

QString SestavSelect(const QString& prefix, const QString& seznam, const QString& from, const QString& where)
{
    // With an empty condition the text ends after the FROM list, which lets SestavSqlTridy append
    // a where clause of its own to SqlOne.
    QString text = QStringLiteral("SELECT ") + prefix + seznam + CrLf + QStringLiteral("from") + CrLf +
                   QStringLiteral("  ") + from + CrLf;
    if (!where.isEmpty())
        text += QStringLiteral("where") + CrLf + where;
    return text;
}

} // namespace

QString IdSloupecTabulky(const QString& tabulka)
{
    return QStringLiteral("ID_") + tabulka.mid(1, 5);
}

// The left joins keep documents and folders that have no row in the second table. Any other table
// name is returned unchanged.
QString ZdrojTabulky(const QString& tabulka, const QString& kodTridy)
{
    // The extra table is joined in the FROM list itself, not in a derived
    // table: the cursor then knows every table of the row and writes it back.
    if (tabulka == QStringLiteral("TDOKLA"))
        return QStringLiteral("TDOKLA left join TPARDO on ID_PARDO = ID_DOKLA");
    // A folder reads its search part; a search folder has it in its chain.
    if (tabulka == QStringLiteral("TSLOZK") && kodTridy != QStringLiteral("OBSLVS"))
        return QStringLiteral("TSLOZK left join TSLVYH on ID_SLVYH = ID_SLOZK");
    return tabulka;
}

TKTridaSqlTexty SestavSqlTridy(const QString& kodTridy, const QStringList& tabulky, bool korenova,
                               bool newStructSelect, const QString& seznamFieldu)
{
    QStringList from;
    QStringList whereOne;
    QStringList join;
    // For the chain TOBJCT, TDOKLA this gives the one-row terms ID_OBJCT = :PAR_ID and ID_DOKLA =
    // :PAR_ID, and the join term ID_DOKLA = ID_OBJCT. Each further table is tied to the first one,
    // not to its neighbour.
    for (qsizetype i = 0; i < tabulky.size(); ++i) {
        const QString idSloupec = IdSloupecTabulky(tabulky[i]);
        from << ZdrojTabulky(tabulky[i], kodTridy);
        whereOne << idSloupec + QStringLiteral(" = :PAR_ID");
        if (i > 0)
            join << QStringLiteral("  ") + idSloupec + QStringLiteral(" = ") + IdSloupecTabulky(tabulky[0]);
    }
    TKTridaSqlTexty texty;
    // The last table of the chain counts as the class's own; an empty chain leaves the column name
    // empty.
    if (!tabulky.isEmpty())
        texty.IdVlastniTabulky = IdSloupecTabulky(tabulky.last());
    const QString omezeni = QStringLiteral("  TRIDA_OBJCT .= ") + QuotedSQLStr(kodTridy) + QStringLiteral(" ") + CrLf;
    QString where;
    // With two or more tables the class restriction is added whatever korenova says. The flag
    // decides only when there is no join: a root class then gets no where clause and lists every
    // row.
    if (!join.isEmpty())
        where = join.join(QStringLiteral(" and ") + CrLf) + QStringLiteral(" ") + QStringLiteral(" and ") + CrLf + omezeni;
    else if (!korenova)
        // A class that adds no table of its own still lists only its objects.
        where = omezeni;
    const QString prefix = newStructSelect ? QStringLiteral("USER ") : QStringLiteral(" ");
    const QString fromText = from.join(QStringLiteral(", ")) + QStringLiteral(" ");
    // The one-row text carries no class restriction. Binding every table's key to the same :PAR_ID
    // also joins the tables, so no separate join terms are needed.
    texty.SqlOne = SestavSelect(prefix, QStringLiteral("*"), fromText, QString());
    if (!whereOne.isEmpty())
        texty.SqlOne += QStringLiteral("where") + CrLf + QStringLiteral("  ") + whereOne.join(QStringLiteral(" and ")) +
                        QStringLiteral(" ");
    texty.SqlListFieldy = SestavSelect(prefix, seznamFieldu, fromText, where);
    texty.SqlList = SestavSelect(prefix, QStringLiteral("*"), fromText, where);
    return texty;
}

namespace {

// The product name widened by its extension; the delivery texts indent it.
QString NazevProduktu(int znaku, bool odsazeni)
{
    // A row without a product keeps its own NAZEV_DOKOV; a row with one takes the product's name
    // and the first znaku characters of its extension. For znaku 40 the column is Char(104). The
    // text ends with a comma, so another column must follow it.
    const QString okraj = odsazeni ? QStringLiteral("  ") : QString();
    return okraj + QStringLiteral("CAST ( CASE WHEN ID_PRODU_DOKOV = Null THEN NAZEV_DOKOV ") + CrLf + okraj +
           QStringLiteral("            ELSE (SELECT NAZEV_OBJCT + SubString(NAZEV_EXT_OBJCT from 1 for ") +
           QString::number(znaku) + QStringLiteral(") from TOBJCT where ID_OBJCT = ID_PRODU_DOKOV )") + CrLf + okraj +
           QStringLiteral("       END as Char(") + QString::number(znaku + 64) +
           QStringLiteral(") COLLATE CSISTRING ) as NAZEV_DOKOV,") + CrLf;
}

// The entries are joined by line breaks alone, so each carries its own comma except the last,
// which ends the select list. An entry added at the end needs a comma on the one before it.
const char* const VyrazyRadkuDokladu[] = {
    "Dej_Dokov_Mer_Jed_Zakl (ID_PRODU_DOKOV, MER_JED_DOKOV) as MER_JED_ZAKL_DOKOV,",
    "(SELECT DEC_MNOZ_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV ) as DEC_MNOZ_PRODU,",
    "(SELECT DEC_CENA_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV ) as DEC_CENA_PRODU,",
    "(SELECT KOD_PRODU      from TPRODU where ID_PRODU = ID_PRODU_DOKOV ) as KOD_PRODU,",
    "(SELECT MER_JED_PRODU  from TPRODU where ID_PRODU = ID_PRODU_DOKOV ) as MER_JED_PRODU,",
    "(SELECT ID_REALIZATOR_DOKOW from TDOKOW where ID_DOKOW = ID_DOKOV ) as ID_REALIZATOR_DOKOW,",
    "(SELECT VYROVNAN_PARDO from TPARDO where ID_PARDO = ID_PARDO_DOKOB) as VYROVNAN_PARDO,",
    "CAST(CASTKA_ZAKL_DOKOB + CASTKA_DPH_DOKOB as Numeric(14,2)) as CASTKA_SOUCET_DOKOB,",
    "Dej_Zpus_Zdaneni_Radku(ID_DOKOB) as ZPUS_ZDAN_DOKOB",
};

QString SubselectProduktu(const char* sloupec, const char* tabulka)
{
    // The key column comes from the table name: DRUH_PRSKA with TPRSKA gives (SELECT DRUH_PRSKA
    // from TPRSKA where ID_PRSKA = ID_PRODU_DOKOV) as DRUH_PRSKA, with the trailing comma.
    const QString t = QString::fromLatin1(tabulka);
    const QString k = t.mid(1, 5);
    return QStringLiteral("  (SELECT %1 from %2 where ID_%3 = ID_PRODU_DOKOV) as %1,")
        .arg(QString::fromLatin1(sloupec), t, k);
}

QStringList VyrazyDodavky(bool mnozDoobjednat, bool kodCizi)
{
    // Every expression here ends with a comma because SestavSqlObsahuDodavek closes the list with
    // TDOKOV.*. The expressions use :IdHlava and :ID_ACTOR, so both need a value even when the two
    // optional columns are off.
    QStringList v = {
        QStringLiteral("  Je_Vyporadan_Radek_Dokov(ID_DOKOV     ) as VYPORADAN_DOKOV,"),
        QStringLiteral("  Je_Vyporadan_Radek_Dokov(ID_DOKOV,True) as VYPOR_UPL_DOKOV,"),
        QStringLiteral("  Dej_Mnoz_Blokace ( ID_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, True  ) as MNOZ_BLOKOV_DOKOV,"),
        QStringLiteral("  Dej_Dopor_Dokov(ID_DOKOV,:IdHlava) as DOPORUCENI_DOKOV,"),
        QStringLiteral("  ( DAT_POTVR_DOD_DOKOV <> null ) as OK_DODAV_DOKOV,"),
        QStringLiteral("  Cen_Dej_Prod_Cenu( :ID_ACTOR, ID_PRODU_DOKOV) as PROD_CENA_DOKOV,"),
        QStringLiteral("  Dej_Cast_Dokov_SFD(ID_DOKOV, \"S\") as CASTKA_SKLAD_DOKOV,"),
        QStringLiteral("  Dej_Cast_Dokov_SFD(ID_DOKOV, \"F\") as CASTKA_FAKT_DOKOV,"),
        QStringLiteral("  Dej_Cast_Dokov_SFD(ID_DOKOV, \"D\") as CASTKA_DOCEN_DOKOV,"),
        QStringLiteral("  Dej_Zust_Produ_Oper_Sum(ID_PRODU_DOKOV) as MNOZ_SKLADEM_PRODU,"),
        SubselectProduktu("SPEC_PROD_PRODU", "TPRODU"),
        SubselectProduktu("DRUH_PRSKA", "TPRSKA"),
        SubselectProduktu("KOD_PRODU", "TPRODU"),
        SubselectProduktu("ZPUS_ZDAN_PRODU", "TPRODU"),
        SubselectProduktu("ID_PRIM_DODAVATEL_PRODU", "TPRODU"),
    };
    if (mnozDoobjednat)
        v << QStringLiteral("Dej_Mnoz_produ_do_limitu ( ID_PRODU_DOKOV, 0, null, \"OP\", \"OP\" ) as MNOZ_DOOBJEDNAT_DOKOV,");
    if (kodCizi)
        v << QStringLiteral("  (SELECT IDENT_PROCI from TPROCI index IDX_ID_SUBJC_ID_PRODU_PROCI where "
                            "ID_SUBJC_PROCI = :ID_ACTOR and ID_PRODU_PROCI = ID_PRODU_DOKOV) as IDENT_PROCI,");
    v << QStringLiteral("  Dej_Dokov_Mer_Jed_Zakl(ID_PRODU_DOKOV, MER_JED_DOKOV) as MER_JED_ZAKL_DOKOV,")
      << QStringLiteral("  Dej_Dokov_Mer_Jed_Alter(ID_PRODU_DOKOV, MER_JED_DOKOV) as MER_JED_ALTER_DOKOV,")
      << QStringLiteral("  Dej_Dokov_Mnoz_Alter(ID_DOKOV) as MNOZ_DL_ALT_DOKOV,")
      << QStringLiteral("  CAST(MNOZ_DL_DOKOV * CENA_OBJED_DOKOV  as Numeric(14,2)) as CENA_OBJ_CELK_DOKOV,")
      << QStringLiteral("  CAST(MNOZ_DL_DOKOV * KALK_NAKLAD_DOKOV as Numeric(14,2)) as CENA_KALKNAK_CELK_DOKOV,")
      << QStringLiteral("  Dej_PV_Budou_DOKOV(ID_DOKOV, MNOZ_DL_DOKOV, \"P\", True) as PRIJMY_BUDOU_DOKOV,");
    return v;
}

} // namespace

TKObsahSqlTexty SestavSqlObsahuDokladu(const QString& kodTridy, const QStringList& tabulkyObsahu, int nazExtZnaku)
{
    // The FROM list, the star columns and the conditions are collected in one pass. star goes into
    // both texts, pre only into the list.
    QString from2;
    QString star;
    QStringList where2;
    QStringList join2;
    // For a chain TDOKOB, TSKDOB the list gets the join ID_SKDOB = ID_DOKOB and the one-row text
    // gets ID_DOKOB = :PAR_ID and ID_SKDOB = :PAR_ID. The joins name ID_DOKOB outright, so the
    // first table has to be the one with that key.
    for (qsizetype i = 0; i < tabulkyObsahu.size(); ++i) {
        const QString idSloupec = IdSloupecTabulky(tabulkyObsahu[i]);
        from2 += tabulkyObsahu[i] + QStringLiteral(", ");
        star += tabulkyObsahu[i] + QStringLiteral(".*, ");
        where2 << idSloupec + QStringLiteral(" = :PAR_ID");
        if (i > 0)
            join2 << idSloupec + QStringLiteral(" = ID_DOKOB");
    }
    from2 += QStringLiteral("TDOKOV");
    QStringList vyrazy;
    for (const char* vyraz : VyrazyRadkuDokladu)
        vyrazy << QString::fromLatin1(vyraz);
    star += QStringLiteral("TDOKOV.*,") + CrLf + vyrazy.join(CrLf);
    QString whereOne = where2.join(QStringLiteral(" and "));
    if (!whereOne.isEmpty())
        whereOne += QStringLiteral(" ");
    // This goes on with "and", so the chain must hold at least one table. The term itself ties the
    // content row to its TDOKOV row, which the FROM list names in every case.
    whereOne += QStringLiteral("and ID_DOKOV_DOKOB = ID_DOKOV");
    join2 << QStringLiteral("ID_DOKLA_DOKOB = :IdHlava and ID_DOKOV_DOKOB = ID_DOKOV");

    QString pre = QStringLiteral("( SELECT SPEC_PROD_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV) as SPEC_PROD_PRODU,") + CrLf;
    // Codes beginning with OBDOPE keep the stored name even when the extension is switched on.
    if (nazExtZnaku > 0 && !kodTridy.startsWith(QStringLiteral("OBDOPE")))
        pre += NazevProduktu(nazExtZnaku, false);
    // Both class families ask the same question, whether a TSKPOH row refers to this content row,
    // but each gets the answer under its own column name.
    if (kodTridy.startsWith(QStringLiteral("OBDOSK")))
        pre += QStringLiteral("Exists( SELECT ID_DOKOB_SKPOH from TSKPOH where ID_DOKOB_SKPOH = ID_DOKOB) as POHYB_ZAPSAN_SKDOB,") + CrLf;
    if (kodTridy.startsWith(QStringLiteral("OBDOPE")))
        pre += QStringLiteral("Exists( SELECT ID_DOKOB_SKPOH from TSKPOH where ID_DOKOB_SKPOH = ID_DOKOB) as POHYB_ZAPSAN_PEDOB,") + CrLf;
    // The last expression of pre has no comma; the list text adds it before star.
    pre += QStringLiteral("( SELECT DRUH_PRSKA      from TPRSKA where ID_PRSKA = ID_PRODU_DOKOV) as DRUH_PRSKA") + CrLf;

    const QString konec = CrLf + QStringLiteral("from") + CrLf + from2 + CrLf + QStringLiteral("where") + CrLf;
    TKObsahSqlTexty texty;
    // Columns from pre, such as SPEC_PROD_PRODU and DRUH_PRSKA, exist only in the list, so a
    // reader of the one-row text cannot count on them.
    texty.SqlObsahList = QStringLiteral("SELECT ") + CrLf + pre + QStringLiteral(",") + CrLf + star + konec +
                         join2.join(QStringLiteral(" and "));
    texty.SqlObsahOne = QStringLiteral("SELECT ") + CrLf + star + konec + whereOne;
    return texty;
}

bool MaObsahDodavek(const QString& kodTridy)
{
    // The codes are compared as beginnings, so a class derived from one of these by a longer code
    // counts too.
    static const char* const kody[] = {"OBDODL", "OBDMSMBZ", "OBDMSMBD", "OBDMSMBV", "OBPCZA"};
    return std::any_of(std::begin(kody), std::end(kody),
                       [&](const char* kod) { return kodTridy.startsWith(QLatin1String(kod)); });
}

// Builds the list from TDOKOV under one header and the one-row text by the row's key. The one-row
// text needs both :PAR_ID and :IdHlava, and its outer join still returns the row when TDOKXX has
// nothing for that header.
TKObsahSqlTexty SestavSqlObsahuDodavek(const QString& kodTridy, int nazExtZnaku, bool mnozDoobjednat, bool kodCizi)
{
    // The header column and the named index are a pair and have to change together. Codes that
    // match neither branch below are read by ID_DOLIS_DOKOV.
    QString hlavicka = QStringLiteral("ID_DOLIS_DOKOV");
    QString index = QStringLiteral("IDX_ID_DOLIS_STAV_UCEL_DOKOV");
    if (kodTridy.startsWith(QStringLiteral("OBDMSMB"))) {
        hlavicka = QStringLiteral("ID_OBJED_DOKOV");
        index = QStringLiteral("IDX_ID_OBJED_STAV_UCEL_DOKOV");
    } else if (kodTridy.startsWith(QStringLiteral("OBPCZA"))) {
        hlavicka = QStringLiteral("ID_ZAKAZ_DOKOV");
        index = QStringLiteral("IDX_ID_ZAKAZ_DOKOV");
    }
    TKObsahSqlTexty texty;
    texty.SqlObsahList = QStringLiteral("SELECT") + CrLf;
    if (nazExtZnaku > 0)
        texty.SqlObsahList += NazevProduktu(nazExtZnaku, true);
    // TDOKOV.* is written after these expressions because each of them ends with a comma.
    for (const QString& vyraz : VyrazyDodavky(mnozDoobjednat, kodCizi))
        texty.SqlObsahList += vyraz + CrLf;
    texty.SqlObsahList += QStringLiteral("  TDOKOV.* ") + CrLf + QStringLiteral("from") + CrLf +
                          QStringLiteral("  TDOKOV index ") + index + QStringLiteral(" ") + CrLf +
                          QStringLiteral("where ") + CrLf + QStringLiteral("  ") + hlavicka + QStringLiteral(" = :IdHlava");
    // The join comes before the condition (the other order is no valid SELECT).
    texty.SqlObsahOne = QStringLiteral("SELECT * from TDOKOV left outer join TDOKXX on ID_OBJCT_DOKXX = :IdHlava and "
                                       "ID_DOKOV = ID_DOKOV_DOKXX where ID_DOKOV       = :PAR_ID");
    return texty;
}
