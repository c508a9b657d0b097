/*
 * Compares the SQL texts composed for data classes and for the rows of documents with exact
 * expected texts, then runs the class texts on a server. The plain tests call the composing
 * functions directly with a class code and its tables, so they need no connection. The server
 * tests load the classes through a session and read the same kinds of text from TKDatovaTrida.
 * There the class codes of the returned rows show whether a text selects the right objects.
 */
#include "nonvisual/model/TKTridaSql.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/TKBaseGlobInfo.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/support/BranchSessionFixture.h"
#include "platform/data/TField.h"

#include <gtest/gtest.h>

namespace {

// The order matters: the common table TOBJCT comes first, since the other tables are joined to its
// ID_OBJCT, and the class's own table comes last.
const QStringList Osoba = {QStringLiteral("TOBJCT"), QStringLiteral("TSUBJC"), QStringLiteral("TOSOBY")};

// One class with its inputs and the two texts expected from them. Korenova marks the root class,
// whose list text has no condition at all. NewStruct decides whether USER stands after SELECT;
// without it two spaces remain there, and the comparison counts them.
struct GoldenCase {
    const char* Kod;
    QStringList Tabulky;
    bool Korenova;
    bool NewStruct;
    const char* SqlOne;
    const char* SqlList;
};

// SqlOne binds the ID column of every listed table to the same :PAR_ID. SqlList instead joins each
// further table to ID_OBJCT and restricts TRIDA_OBJCT to the class code. For OBSUOS that makes
// three bindings in SqlOne, and two joins plus the class condition in SqlList. TPARDO, which
// OBDODD reads through a left join, gets no condition of its own in the where part.
TEST(TKTridaSqlTest, GoldenTextsOfRootAndThreeLevelClass)
{
    const GoldenCase cases[] = {
        {"OB", {QStringLiteral("TOBJCT")}, true, true,
         "SELECT USER *\r\nfrom\r\n  TOBJCT \r\nwhere\r\n  ID_OBJCT = :PAR_ID ",
         "SELECT USER *\r\nfrom\r\n  TOBJCT \r\n"},
        {"OB", {QStringLiteral("TOBJCT")}, true, false,
         "SELECT  *\r\nfrom\r\n  TOBJCT \r\nwhere\r\n  ID_OBJCT = :PAR_ID ",
         "SELECT  *\r\nfrom\r\n  TOBJCT \r\n"},
        {"OBSUOS", Osoba, false, true,
         "SELECT USER *\r\nfrom\r\n  TOBJCT, TSUBJC, TOSOBY \r\nwhere\r\n"
         "  ID_OBJCT = :PAR_ID and ID_SUBJC = :PAR_ID and ID_OSOBY = :PAR_ID ",
         "SELECT USER *\r\nfrom\r\n  TOBJCT, TSUBJC, TOSOBY \r\nwhere\r\n"
         "  ID_SUBJC = ID_OBJCT and \r\n  ID_OSOBY = ID_OBJCT  and \r\n  TRIDA_OBJCT .= \"OBSUOS\" \r\n"},
        {"OBSUOS", Osoba, false, false,
         "SELECT  *\r\nfrom\r\n  TOBJCT, TSUBJC, TOSOBY \r\nwhere\r\n"
         "  ID_OBJCT = :PAR_ID and ID_SUBJC = :PAR_ID and ID_OSOBY = :PAR_ID ",
         "SELECT  *\r\nfrom\r\n  TOBJCT, TSUBJC, TOSOBY \r\nwhere\r\n"
         "  ID_SUBJC = ID_OBJCT and \r\n  ID_OSOBY = ID_OBJCT  and \r\n  TRIDA_OBJCT .= \"OBSUOS\" \r\n"},
        // A class without a table of its own is still restricted to its objects.
        {"OBKOHV", {QStringLiteral("TOBJCT")}, false, true,
         "SELECT USER *\r\nfrom\r\n  TOBJCT \r\nwhere\r\n  ID_OBJCT = :PAR_ID ",
         "SELECT USER *\r\nfrom\r\n  TOBJCT \r\nwhere\r\n  TRIDA_OBJCT .= \"OBKOHV\" \r\n"},
        {"OBDODD", {QStringLiteral("TOBJCT"), QStringLiteral("TDOKLA")}, false, true,
         "SELECT USER *\r\nfrom\r\n  TOBJCT, TDOKLA left join TPARDO on ID_PARDO = ID_DOKLA \r\n"
         "where\r\n  ID_OBJCT = :PAR_ID and ID_DOKLA = :PAR_ID ",
         "SELECT USER *\r\nfrom\r\n  TOBJCT, TDOKLA left join TPARDO on ID_PARDO = ID_DOKLA \r\n"
         "where\r\n  ID_DOKLA = ID_OBJCT  and \r\n  TRIDA_OBJCT .= \"OBDODD\" \r\n"},
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Kod << " new=" << c.NewStruct);
        const TKTridaSqlTexty texty =
            SestavSqlTridy(QString::fromLatin1(c.Kod), c.Tabulky, c.Korenova, c.NewStruct, QStringLiteral(" * "));
        EXPECT_EQ(texty.SqlOne, QString::fromUtf8(c.SqlOne));
        EXPECT_EQ(texty.SqlList, QString::fromUtf8(c.SqlList));
        // The own table is the last one listed, TOSOBY for OBSUOS, so Tabulky must not be empty.
        EXPECT_EQ(texty.IdVlastniTabulky, IdSloupecTabulky(c.Tabulky.last()));
    }
}

TEST(TKTridaSqlTest, SelectListGoesOnlyIntoTheFieldText)
{
    // The field list goes in exactly as passed, with its leading line break, after the two spaces
    // left where USER is missing. The from and where parts are the same as in SqlList for this
    // class.
    const TKTridaSqlTexty texty = SestavSqlTridy(QStringLiteral("OBSUOS"), Osoba, false, false,
                                                 QStringLiteral("\r\n  NAZEV_OBJCT, ID_OBJCT"));
    EXPECT_EQ(texty.SqlListFieldy,
              QStringLiteral("SELECT  \r\n  NAZEV_OBJCT, ID_OBJCT\r\nfrom\r\n  TOBJCT, TSUBJC, TOSOBY \r\nwhere\r\n"
                             "  ID_SUBJC = ID_OBJCT and \r\n  ID_OSOBY = ID_OBJCT  and \r\n"
                             "  TRIDA_OBJCT .= \"OBSUOS\" \r\n"));
}

TEST(TKTridaSqlTest, FolderTablesReadTheirSearchPartExceptForSearchFolders)
{
    // Both the table and the class decide: TSLOZK gets the join for OBSLDS but stays bare for
    // OBSLVS, and TOSOBY comes back unchanged.
    EXPECT_EQ(ZdrojTabulky(QStringLiteral("TSLOZK"), QStringLiteral("OBSLDS")),
              QStringLiteral("TSLOZK left join TSLVYH on ID_SLVYH = ID_SLOZK"));
    EXPECT_EQ(ZdrojTabulky(QStringLiteral("TSLOZK"), QStringLiteral("OBSLVS")), QStringLiteral("TSLOZK"));
    EXPECT_EQ(ZdrojTabulky(QStringLiteral("TOSOBY"), QStringLiteral("OBSUOS")), QStringLiteral("TOSOBY"));
}

TEST(TKTridaSqlTest, CodeIsQuotedAsALiteral)
{
    // The code stands between double quotes in the text, so a quote inside it has to be doubled:
    // OB"X becomes "OB""X". Otherwise the literal would end after OB.
    const TKTridaSqlTexty texty = SestavSqlTridy(QStringLiteral("OB\"X"), {QStringLiteral("TOBJCT")}, false, true,
                                                 QStringLiteral("*"));
    EXPECT_TRUE(texty.SqlList.endsWith(QStringLiteral("  TRIDA_OBJCT .= \"OB\"\"X\" \r\n"))) << texty.SqlList.toStdString();
}

TEST(TKTridaSqlTest, GoldenContentTextsOfADocument)
{
    // TDOKOV is not among the tables passed, but the text adds it and joins it through
    // ID_DOKOV_DOKOB. The 20 returns as "for 20", the number of characters of NAZEV_EXT_OBJCT
    // appended to the product name.
    const TKObsahSqlTexty texty = SestavSqlObsahuDokladu(QStringLiteral("OBDOSKVY"),
        {QStringLiteral("TDOKOB"), QStringLiteral("TSKDOB")}, 20);
    // The part both texts share, from the columns to the word where, so each expected text only
    // adds its own beginning and its conditions.
    const QString star = QStringLiteral(
        "TDOKOB.*, TSKDOB.*, TDOKOV.*,\r\n"
        "Dej_Dokov_Mer_Jed_Zakl (ID_PRODU_DOKOV, MER_JED_DOKOV) as MER_JED_ZAKL_DOKOV,\r\n"
        "(SELECT DEC_MNOZ_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV ) as DEC_MNOZ_PRODU,\r\n"
        "(SELECT DEC_CENA_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV ) as DEC_CENA_PRODU,\r\n"
        "(SELECT KOD_PRODU      from TPRODU where ID_PRODU = ID_PRODU_DOKOV ) as KOD_PRODU,\r\n"
        "(SELECT MER_JED_PRODU  from TPRODU where ID_PRODU = ID_PRODU_DOKOV ) as MER_JED_PRODU,\r\n"
        "(SELECT ID_REALIZATOR_DOKOW from TDOKOW where ID_DOKOW = ID_DOKOV ) as ID_REALIZATOR_DOKOW,\r\n"
        "(SELECT VYROVNAN_PARDO from TPARDO where ID_PARDO = ID_PARDO_DOKOB) as VYROVNAN_PARDO,\r\n"
        "CAST(CASTKA_ZAKL_DOKOB + CASTKA_DPH_DOKOB as Numeric(14,2)) as CASTKA_SOUCET_DOKOB,\r\n"
        "Dej_Zpus_Zdaneni_Radku(ID_DOKOB) as ZPUS_ZDAN_DOKOB\r\nfrom\r\nTDOKOB, TSKDOB, TDOKOV\r\nwhere\r\n");
    // A single row is found by binding the ID of both content tables to :PAR_ID; the list below is
    // bound to the document through :IdHlava and joins TSKDOB to TDOKOB instead.
    EXPECT_EQ(texty.SqlObsahOne, QStringLiteral("SELECT \r\n") + star +
                                     QStringLiteral("ID_DOKOB = :PAR_ID and ID_SKDOB = :PAR_ID and ID_DOKOV_DOKOB = ID_DOKOV"));
    EXPECT_EQ(texty.SqlObsahList,
              QStringLiteral("SELECT \r\n"
                             "( SELECT SPEC_PROD_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV) as SPEC_PROD_PRODU,\r\n"
                             "CAST ( CASE WHEN ID_PRODU_DOKOV = Null THEN NAZEV_DOKOV \r\n"
                             "            ELSE (SELECT NAZEV_OBJCT + SubString(NAZEV_EXT_OBJCT from 1 for 20) from TOBJCT "
                             "where ID_OBJCT = ID_PRODU_DOKOV )\r\n"
                             "       END as Char(84) COLLATE CSISTRING ) as NAZEV_DOKOV,\r\n"
                             "Exists( SELECT ID_DOKOB_SKPOH from TSKPOH where ID_DOKOB_SKPOH = ID_DOKOB) as POHYB_ZAPSAN_SKDOB,\r\n"
                             "( SELECT DRUH_PRSKA      from TPRSKA where ID_PRSKA = ID_PRODU_DOKOV) as DRUH_PRSKA\r\n"
                             ",\r\n") + star +
                  QStringLiteral("ID_SKDOB = ID_DOKOB and ID_DOKLA_DOKOB = :IdHlava and ID_DOKOV_DOKOB = ID_DOKOV"));
    // Money documents have no widened name.
    EXPECT_FALSE(SestavSqlObsahuDokladu(QStringLiteral("OBDOPE"), {QStringLiteral("TDOKOB")}, 20)
                     .SqlObsahList.contains(QStringLiteral("NAZEV_DOKOV")));
}

// The class code selects both the index hint and the column compared with :IdHlava, and the two
// have to match: OBDODLVY reads by ID_DOLIS_DOKOV, OBDMSMBZ by ID_OBJED_DOKOV and OBPCZA by
// ID_ZAKAZ_DOKOV. OBDMSMCN has no delivery rows although its code begins like OBDMSMBZ, so the
// first six letters do not settle the choice.
TEST(TKTridaSqlTest, DeliveryRowTextsJoinBeforeTheCondition)
{
    struct Case {
        const char* Kod;
        bool Dodavky;
        const char* Konec;
    };
    const Case cases[] = {
        {"OBDODLVY", true, "  TDOKOV index IDX_ID_DOLIS_STAV_UCEL_DOKOV \r\nwhere \r\n  ID_DOLIS_DOKOV = :IdHlava"},
        {"OBDMSMBZ", true, "  TDOKOV index IDX_ID_OBJED_STAV_UCEL_DOKOV \r\nwhere \r\n  ID_OBJED_DOKOV = :IdHlava"},
        {"OBPCZA", true, "  TDOKOV index IDX_ID_ZAKAZ_DOKOV \r\nwhere \r\n  ID_ZAKAZ_DOKOV = :IdHlava"},
        {"OBDMSMCN", false, ""},
        {"OBDODD", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kod);
        const QString kod = QString::fromLatin1(c.Kod);
        // A wrong answer ends the whole test here, before a text is composed for a class that is
        // expected to have none. For such classes Konec stays empty and is not compared.
        ASSERT_EQ(MaObsahDodavek(kod), c.Dodavky);
        if (!c.Dodavky)
            continue;
        const TKObsahSqlTexty texty = SestavSqlObsahuDodavek(kod, 0, false, true);
        EXPECT_TRUE(texty.SqlObsahList.endsWith(QString::fromLatin1(c.Konec))) << texty.SqlObsahList.toStdString();
        // The text for one row needs two parameters: :PAR_ID picks the row of TDOKOV, and :IdHlava
        // limits the joined TDOKXX to one document. The outer join keeps the delivery row even
        // when TDOKXX has no match.
        EXPECT_EQ(texty.SqlObsahOne,
                  QStringLiteral("SELECT * from TDOKOV left outer join TDOKXX on ID_OBJCT_DOKXX = :IdHlava and "
                                 "ID_DOKOV = ID_DOKOV_DOKXX where ID_DOKOV       = :PAR_ID"));
    }
    // The same class is composed with the optional columns off and on. Looking for a bare column
    // name is enough to prove it absent, because the stored columns are read as TDOKOV.* and are
    // not spelled out. With 10 the computed name takes "for 10" characters of NAZEV_EXT_OBJCT;
    // with 0 the text has no NAZEV_DOKOV at all.
    const QString bez = SestavSqlObsahuDodavek(QStringLiteral("OBDODL"), 0, false, false).SqlObsahList;
    const QString s = SestavSqlObsahuDodavek(QStringLiteral("OBDODL"), 10, true, true).SqlObsahList;
    EXPECT_FALSE(bez.contains(QStringLiteral("IDENT_PROCI")));
    EXPECT_FALSE(bez.contains(QStringLiteral("MNOZ_DOOBJEDNAT_DOKOV")));
    EXPECT_FALSE(bez.contains(QStringLiteral("NAZEV_DOKOV")));
    EXPECT_TRUE(s.startsWith(QStringLiteral("SELECT\r\n  CAST ( CASE WHEN ID_PRODU_DOKOV = Null THEN NAZEV_DOKOV \r\n"
                                            "              ELSE (SELECT NAZEV_OBJCT + SubString(NAZEV_EXT_OBJCT from 1 for 10)")));
    EXPECT_TRUE(s.contains(QStringLiteral("Dej_Mnoz_produ_do_limitu ( ID_PRODU_DOKOV, 0, null, \"OP\", \"OP\" ) as "
                                          "MNOZ_DOOBJEDNAT_DOKOV,\r\n  (SELECT IDENT_PROCI from TPROCI")));
    // The computed columns come before TDOKOV.*, and PRIJMY_BUDOU_DOKOV is the last of them.
    EXPECT_TRUE(s.contains(QStringLiteral("as PRIJMY_BUDOU_DOKOV,\r\n  TDOKOV.* \r\nfrom\r\n")));
}

// The texts of the loaded classes, run on the server.
class TKTridaSqlServerTest : public BranchSessionFixture {
protected:
    // The class codes of the rows the text gives; :PAR_ID becomes the ID.
    QStringList Tridy(TKSQLConnection& session, QString text, qint64 id = 0)
    {
        // Every occurrence is replaced, which matters for OBSUOS, where :PAR_ID stands three
        // times. The text is taken by value, so the caller's copy keeps its parameter. List texts
        // have no :PAR_ID and can leave id at 0.
        text.replace(QStringLiteral(":PAR_ID"), QString::number(id));
        TSQLQuovaDataSet ds;
        ds.SetConnection(&session);
        ds.SetCommandText(text);
        ds.Open();
        QStringList tridy;
        // The text has to return TRIDA_OBJCT, whatever its column list. The value is trimmed so
        // that it can be compared with a bare class code.
        for (; !ds.Eof(); ds.Next())
            tridy << ds.FieldByName(QStringLiteral("TRIDA_OBJCT"))->AsString().trimmed();
        return tridy;
    }
};

TEST_F(TKTridaSqlServerTest, TextsOfLoadedClassesRunOnTheServer)
{
    qint64 idUser = 0;
    const auto session = UserSession(QStringLiteral("sqlt"), &idUser);
    for (bool newStruct : {true, false}) {
        SCOPED_TRACE(newStruct);
        TKBaseGlobInfo globInfo;
        // The setting is made and handed to the session before the classes are loaded, and fresh
        // classes are built in each pass, so that their texts follow the newStruct of that pass.
        globInfo.SetNewStructSelect(newStruct);
        session->SetGlobInfo(&globInfo);
        TKDatoveTridy tridy;
        tridy.SetConnection(session.get());
        tridy.Inicializace();
        int pocet = 0;
        tridy.KompletaceDT(nullptr, pocet, false);

        const TKDatovaTrida* osoba = tridy.DejTriduPodleKodu(QStringLiteral("OBSUOS"));
        EXPECT_EQ(osoba->SqlList(), SestavSqlTridy(QStringLiteral("OBSUOS"), Osoba, false, newStruct,
                                                   QStringLiteral(" * ")).SqlList);
        // The row found by the user's ID has the more specific class OBSUOSUZ although the text
        // belongs to OBSUOS: SqlOne goes by ID alone and has no class condition.
        EXPECT_EQ(Tridy(*session, osoba->SqlOne(), idUser), QStringList{QStringLiteral("OBSUOSUZ")});
        const QStringList osoby = Tridy(*session, osoba->SqlList());
        EXPECT_FALSE(osoby.isEmpty());
        // Codes that merely begin with OBSUOS are accepted, so objects of more specific classes
        // such as OBSUOSUZ may appear in the list of the general one.
        for (const QString& trida : osoby)
            EXPECT_TRUE(trida.startsWith(QStringLiteral("OBSUOS"))) << trida.toStdString();

        const TKDatovaTrida* koren = tridy.DejKorenovouTridu();
        EXPECT_EQ(Tridy(*session, koren->SqlOne(), idUser), QStringList{QStringLiteral("OBSUOSUZ")});
        // The root's list has no class condition, so it has to return more rows than the list of
        // persons, which is only a part of it.
        EXPECT_GT(Tridy(*session, koren->SqlList()).size(), osoby.size());

        // Folders read their search part through a join.
        const TKDatovaTrida* slozky = tridy.DejTriduPodleKodu(QStringLiteral("OBSLDS"));
        EXPECT_TRUE(slozky->SqlList().contains(QStringLiteral("left join TSLVYH")));
        for (const QString& trida : Tridy(*session, slozky->SqlList()))
            EXPECT_TRUE(trida.startsWith(QStringLiteral("OBSLDS"))) << trida.toStdString();
        // The session outlives this pass of the loop but globInfo does not, so the pointer is
        // taken back before globInfo is destroyed.
        session->SetGlobInfo(nullptr);
    }
}

// The field list of a class needs the dictionary, so slovnik is filled and handed to tridy before
// the classes are initialised. It is also declared before tridy and is therefore destroyed after
// it.
TEST_F(TKTridaSqlServerTest, FieldListTextOfAClassRunsOnTheServer)
{
    qint64 idUser = 0;
    const auto session = UserSession(QStringLiteral("fld"), &idUser);
    TKDatovySlovnik slovnik;
    slovnik.SetConnection(session.get());
    slovnik.NaplnData(2, 2, false);
    TKDatoveTridy tridy;
    tridy.SetConnection(session.get());
    tridy.SetDatovySlovnik(&slovnik);
    tridy.Inicializace();
    int pocet = 0;
    tridy.KompletaceDT(nullptr, pocet, false);
    const TKDatovaTrida* uzivatel = tridy.DejTriduPodleKodu(QStringLiteral("OBSUOSUZ"));
    // Only the beginning is compared, since the rest depends on the fields loaded from the server.
    // The line break after "SELECT USER " is the one that opens the field list.
    EXPECT_TRUE(uzivatel->SqlListFieldy().startsWith(QStringLiteral("SELECT USER \r\n  TYP_OBJCT, NAZEV_OBJCT, ")))
        << uzivatel->SqlListFieldy().toStdString();
    EXPECT_TRUE(uzivatel->SeznamJmenFieldu().contains(QStringLiteral("ID_OWNGRP_OBJCT")));
    // UserSession supplies a user, whose own object has the class OBSUOSUZ, so at least that row
    // is expected. The helper reads TRIDA_OBJCT, so this also requires the generated field list to
    // contain that column.
    EXPECT_TRUE(Tridy(*session, uzivatel->SqlListFieldy()).contains(QStringLiteral("OBSUOSUZ")));
}

} // namespace
