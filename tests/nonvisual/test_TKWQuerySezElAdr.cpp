#include "nonvisual/datasets/TKWQuerySezElAdr.h"

#include "nonvisual/datasets/TKWQueryUcetSouvzt.h"
#include "nonvisual/datasets/TKWQueryWbObject.h"
#include "dbkit/support/Raised.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/support/KWQueryFixture.h"

#include <gtest/gtest.h>

namespace {

// The small queries of the contact and accounting forms.
class KWQueryMale : public KWQueryFixture {
protected:
    void SetUp() override
    {
        KWQueryFixture::SetUp();
        Pg(QStringLiteral(
            "INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, ID_VAZBY_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR) VALUES "
            "(1, 11, NULL, 'T', '222', 1), (2, 11, NULL, 'E', 'b@x.cz', 1), (3, 11, NULL, 'E', 'a@x.cz', 2), "
            "(4, 11, NULL, 'F', '333', 1), (5, 11, NULL, 'E', '', 3), (6, NULL, 21, 'E', 'v@x.cz', 2), "
            "(7, 12, NULL, 'E', 'z@y.cz', 1)"));
    }

    // The definition of the client object MUJ_PROGRAM as the kernel stores it.
    QString Ulozena()
    {
        return test::SqlValue(branch->Admin(), "SELECT definition FROM _lumra_sys.objects WHERE obj_name = 'MUJ_PROGRAM'");
    }

    // Rewrites the definition through SQL of the session.
    static void ZmenSql(TKSQLConnection& session, const QString& definice)
    {
        session.ProvedSQL(QStringLiteral("UPDATE OBJTAB SET DEFIN = :<Def WHERE OBJ_NAME = \"MUJ_PROGRAM\" AND "
                                         "CATEGORY = Chr(4) AND APL_UUID = SCHEMA_UUID"),
                          {SQLArgText(QStringLiteral("Def"), definice)});
    }

    static QStringList Adresy(TDataSet& query)
    {
        QStringList adresy;
        for (query.First(); !query.Eof(); query.Next())
            adresy << query.FieldByName(QStringLiteral("ADR_ELADR"))->AsString();
        return adresy;
    }
};

TEST_F(KWQueryMale, AddressListOfAContactByKinds)
{
    struct Case {
        const char* Kontakt;
        const char* Vazba;
        const char* Typy;
        const char* Prikaz;
        QStringList Adresy;
    };
    const Case cases[] = {
        {"12", "", "ET",
         "SELECT * from TELADR index IDX_ID_SUBJC_TYP_PORADI_ELADR where (ID_SUBJC_ELADR = :IdKontakt) and "
         "TYP_ELADR in (\"E\",\"T\") and ADR_ELADR <> \"\" order by TYP_ELADR, PORADI_ELADR",
         {"z@y.cz"}},
        // The anonymous person's addresses are ordered by the address.
        {"11", "", "ET", nullptr, {"a@x.cz", "b@x.cz", "222"}},
        {"11", "", "F",
         "SELECT * from TELADR index IDX_ID_SUBJC_TYP_PORADI_ELADR where (ID_SUBJC_ELADR = :IdKontakt) and "
         "TYP_ELADR = \"F\" and ADR_ELADR <> \"\" order by TYP_ELADR, ADR_ELADR",
         {"333"}},
        {"", "21", "",
         "SELECT * from TELADR index IDX_ID_VAZBY_TYP_PORADI_ELADR where ID_VAZBY_ELADR = :IdVazby order by TYP_ELADR, "
         "PORADI_ELADR",
         {"v@x.cz"}},
        {"12", "21", "E",
         "SELECT * from TELADR  where (ID_SUBJC_ELADR = :IdKontakt or ID_VAZBY_ELADR = :IdVazby) and TYP_ELADR = \"E\" "
         "and ADR_ELADR <> \"\" order by TYP_ELADR, PORADI_ELADR",
         {"z@y.cz", "v@x.cz"}},
        // Nothing to select by selects nothing.
        {"", "", "", "SELECT * from TELADR  where FALSE order by TYP_ELADR, PORADI_ELADR", {}},
        {"", "", "\"", "SELECT * from TELADR  where TYP_ELADR = \"\"\"\" and ADR_ELADR <> \"\" order by TYP_ELADR, "
                       "PORADI_ELADR", {}},
    };
    for (const Case& c : cases) {
        TKWQuerySezElAdr query;
        Priprav(query);
        query.SetTypyAdres(QLatin1String(c.Typy));
        query.SetIdVazby(QLatin1String(c.Vazba));
        query.SetIdKontakt(QLatin1String(c.Kontakt));
        if (c.Prikaz) {
            EXPECT_EQ(query.CommandText(), QString::fromUtf8(c.Prikaz));
        }
        query.Open();
        EXPECT_EQ(Adresy(query), c.Adresy) << c.Kontakt << "/" << c.Vazba << "/" << c.Typy;
    }
}

TEST_F(KWQueryMale, AddressListRebuildsOnlyOnChangeAndRefusesABadId)
{
    TKWQuerySezElAdr query;
    Priprav(query);
    query.SetIdKontakt(QStringLiteral("12"));
    query.Open();
    int otevreni = 0;
    query.AfterOpen = [&](TDataSet*) { ++otevreni; };
    query.SetIdKontakt(QStringLiteral("12"));
    EXPECT_EQ(otevreni, 0);
    query.SetTypyAdres(QStringLiteral("E"));
    EXPECT_EQ(otevreni, 1);
    EXPECT_TRUE(query.Active());
    EXPECT_THROW(query.SetIdKontakt(QStringLiteral("12 or 1=1")), ELumraValidValue);

    // An appended record is not written.
    TKWQuerySezElAdr novy;
    Priprav(novy);
    novy.SetIdKontakt(QStringLiteral("12"));
    novy.Open();
    novy.Append();
    novy.FieldByName(QStringLiteral("ID_ELADR"))->SetAsInteger(99);
    novy.FieldByName(QStringLiteral("TYP_ELADR"))->SetAsString(QStringLiteral("E"));
    novy.FieldByName(QStringLiteral("ADR_ELADR"))->SetAsString(QStringLiteral("new@y.cz"));
    novy.Post();
    novy.Refresh();
    EXPECT_EQ(Adresy(novy), QStringList{QStringLiteral("z@y.cz")});
}

TEST_F(KWQueryMale, AccountAssignmentFollowsTheRow)
{
    Pg(QStringLiteral("INSERT INTO TUCSOU (ID_UCSOU, NAZEV_UCSOU, UC_MD_UCSOU, UC_DAL_UCSOU) VALUES "
                      "(1, 'Tržby', '311', '602'), (2, 'Nákup', '501', '321')"));
    TKWQueryUcetSouvzt query;
    Priprav(query);
    EXPECT_EQ(query.sIdSouvzt(), QStringLiteral("0"));
    query.SetsIdSouvzt(QStringLiteral("2"));
    query.Open();
    EXPECT_EQ(query.UcetMD(), QStringLiteral("501"));
    EXPECT_EQ(query.Nazev(), QStringLiteral("Nákup"));
    query.SetsIdSouvzt(QStringLiteral("1"));
    EXPECT_TRUE(query.Active());
    EXPECT_EQ(query.UcetDal(), QStringLiteral("602"));
    EXPECT_THROW(query.SetsIdSouvzt(QStringLiteral("1; DROP TABLE TUCSOU")), ELumraValidValue);

    // Scrolling reports the row without reopening.
    query.Close();
    query.SetCommandText(QStringLiteral("SELECT * FROM TUCSOU ORDER BY ID_UCSOU"));
    query.Open();
    int otevreni = 0;
    query.AfterOpen = [&](TDataSet*) { ++otevreni; };
    query.Next();
    EXPECT_EQ(query.sIdSouvzt(), QStringLiteral("2"));
    EXPECT_EQ(query.UcetDal(), QStringLiteral("321"));
    EXPECT_EQ(otevreni, 0);
}

TEST_F(KWQueryMale, ObjectDefinitionByNameAndCategory)
{
    Pg(QStringLiteral("SELECT _lumra_sys.create_front_object(current_schema(), 'MUJ_PROGRAM', 4, 'puvodni', false)"));
    TKWQueryWbObject query;
    Priprav(query);
    query.SetWbCateg(QV_CATEG_PGMSRC);
    query.SetWbObjectName(QStringLiteral("muj_program"));
    EXPECT_EQ(query.WbObjectName(), QStringLiteral("MUJ_PROGRAM"));
    EXPECT_EQ(query.CommandText(), QStringLiteral("SELECT * from OBJTAB where OBJ_NAME = \"MUJ_PROGRAM\" and CATEGORY = "
                                                  "Chr(4) AND APL_UUID = SCHEMA_UUID"));
    EXPECT_EQ(query.Definice(), QString());
    query.Open();
    EXPECT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.Definice(), QStringLiteral("puvodni"));

    query.SetWbObjectName(QStringLiteral("neni_takovy"));
    EXPECT_FALSE(query.Active());
    query.SetDefinice(QStringLiteral("zmenena"));
    EXPECT_EQ(query.Definice(), QString());
}

// The object table is the platform's catalogue: a user can neither
// rewrite a definition through the query's row nor through SQL.
TEST_F(KWQueryMale, ObjectDefinitionIsNotChangedByAUser)
{
    Pg(QStringLiteral("SELECT _lumra_sys.create_front_object(current_schema(), 'MUJ_PROGRAM', 4, 'puvodni', false)"));
    auto session = UserSession(QStringLiteral("objtab"));
    TKWQueryWbObject query;
    Priprav(query, session.get());
    query.SetWbCateg(QV_CATEG_PGMSRC);
    query.SetWbObjectName(QStringLiteral("MUJ_PROGRAM"));
    query.Open();
    ASSERT_EQ(query.RecordCount(), 1);
    // The server refuses the change (the row is writable, the right is missing).
    EXPECT_EQ(test::RaisedNumber([&] { query.SetDefinice(QStringLiteral("zmenena")); }), KSE_NO_RIGHT);
    if (query.State() != TDataSetState::dsBrowse)
        query.Cancel();
    EXPECT_EQ(test::RaisedNumber([&] { ZmenSql(*session, QStringLiteral("uzivatelova")); }), KSE_NO_RIGHT);
    EXPECT_EQ(Ulozena(), QStringLiteral("puvodni"));
}

// The administrator of the application rewrites a client object's
// definition through the query's row (the object table is a view that its
// trigger writes), as through SQL; the stored definition changes.
TEST_F(KWQueryMale, AdministratorChangesAnObjectDefinition)
{
    Pg(QStringLiteral("SELECT _lumra_sys.create_front_object(current_schema(), 'MUJ_PROGRAM', 4, 'puvodni', false)"));
    TKWQueryWbObject query;
    Priprav(query);
    query.SetWbCateg(QV_CATEG_PGMSRC);
    query.SetWbObjectName(QStringLiteral("MUJ_PROGRAM"));
    query.Open();
    ASSERT_EQ(query.RecordCount(), 1);
    for (const QString& definice : {QStringLiteral("zmenena"), QStringLiteral("znovu změněná\r\ndefinice")}) {
        query.SetDefinice(definice);
        EXPECT_EQ(query.State(), TDataSetState::dsBrowse);
        EXPECT_EQ(query.Definice(), definice);
        EXPECT_EQ(Ulozena(), definice);
    }
    ZmenSql(*admin, QStringLiteral("sql"));
    EXPECT_EQ(Ulozena(), QStringLiteral("sql"));
}

} // namespace
