#include "db/BranchTestSupport.h"

namespace {

// What the class query asks of the branch when it saves, exports and
// imports an object.
class ClassQueryServer : public test::TBranchTest {
protected:
    void SetUp() override
    {
        // One import definition with its routine, one routine without a
        // definition, one definition without a routine.
        ASSERT_FALSE(test::Sql(Admin, "CREATE FUNCTION Imp_OBDO_CSV_BANKA(FileName text) RETURNS text "
                                      "LANGUAGE sql AS 'SELECT ''1'''"));
        ASSERT_FALSE(test::Sql(Admin, "CREATE FUNCTION Imp_OBDO_CSV_JINA(FileName text) RETURNS text "
                                      "LANGUAGE sql AS 'SELECT ''1'''"));
        ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TDFIMP (ID_DFIMP, DRUH_DFIMP, KOD_TRIDY_DFIMP, MATRICNI_DFIMP, KOD_DFIMP) "
                                      "VALUES (1, 'S', 'OBDO', 'CSV', 'BANKA'), (2, 'S', 'OBDO', 'CSV', 'CHYBI')"));
    }

    QString ImportRoutine(const char* trida, const char* matrix, const char* kod)
    {
        return test::SqlValue(Admin, "SELECT coalesce(Dej_Import_Proceduru($1, $2, $3), '-')",
                              {QString::fromUtf8(trida), QString::fromUtf8(matrix), QString::fromUtf8(kod)});
    }
};

TEST_F(ClassQueryServer, OnlyADefinedImportRoutineIsConfirmed)
{
    struct Case {
        const char* Trida;
        const char* Matrix;
        const char* Kod;
        const char* Rutina;
    };
    const Case cases[] = {
        {"OBDO", "CSV", "BANKA", "Imp_OBDO_CSV_BANKA"},
        {"OBDO", "CSV", "JINA", "-"},  // a routine of the name, but no definition
        {"OBDO", "CSV", "CHYBI", "-"}, // a definition, but no routine
        {"obdo", "csv", "banka", "-"}, // codes are exact
        {"OBDO", "CSV", "BANKA'; DROP TABLE TOBJCT; --", "-"},
        {"", "", "", "-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImportRoutine(c.Trida, c.Matrix, c.Kod), QString::fromLatin1(c.Rutina)) << c.Kod;
    // A routine that exists under the name of a definition of another schema
    // object kind (a table) is no routine.
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TDFIMP (ID_DFIMP, DRUH_DFIMP, KOD_TRIDY_DFIMP, MATRICNI_DFIMP, KOD_DFIMP) "
                                  "VALUES (3, 'S', 'OB', 'X', 'TABULKA')"));
    ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE Imp_OB_X_TABULKA (a integer)"));
    EXPECT_EQ(ImportRoutine("OB", "X", "TABULKA"), QStringLiteral("-"));
}

TEST_F(ClassQueryServer, OnlyAdministratorsWriteDefinitions)
{
    qint64 id = 0;
    const QString login = Branch.CreateUser(QStringLiteral("uziv"), QStringLiteral("heslo"), QString(), &id);
    cdp_t user = Branch.Login(login, QStringLiteral("heslo"));
    // A user who could store a statement in a definition would have it run
    // by everybody who prints by it.
    EXPECT_TRUE(test::Sql(user, "INSERT INTO TDEFPR (ID_DEFPR, EXEC_BEFORE_PRINT_DEFPR) VALUES ('5', 'DELETE FROM TOBJCT')"));
    EXPECT_TRUE(test::Sql(user, "INSERT INTO TDFIMP (ID_DFIMP, DRUH_DFIMP, KOD_TRIDY_DFIMP, MATRICNI_DFIMP, KOD_DFIMP) VALUES (4, 'S', 'OB', 'A', 'B')"));
    EXPECT_FALSE(test::Sql(Admin, "INSERT INTO TDEFPR (ID_DEFPR, EXP_TYPE_DEFPR) VALUES ('5', 'E')"));
    EXPECT_FALSE(test::Sql(user, "UPDATE TDEFPR SET EXEC_BEFORE_PRINT_DEFPR = 'x' WHERE ID_DEFPR = '5'"));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT coalesce(EXEC_BEFORE_PRINT_DEFPR, '') FROM TDEFPR WHERE ID_DEFPR = '5'"),
              QString());
    EXPECT_EQ(test::SqlValue(user, "SELECT count(*) FROM TDEFPR WHERE ID_DEFPR = '5'"), QStringLiteral("1"));
}

TEST_F(ClassQueryServer, IntegrityCheckWantsEveryLevelRow)
{
    const QString id = CreateObject("OBSUOR", "Kontrolovaná s.r.o.");
    ASSERT_FALSE(id.isEmpty());
    EXPECT_FALSE(test::Sql(Admin, "CALL ICOBJ($1, 'OBSUOR')", {id})) << test::ServerMessage(Admin).toStdString();
    EXPECT_TRUE(test::Sql(Admin, "CALL ICOBJ($1, 'OBSUOS')", {id}));
    EXPECT_TRUE(test::Sql(Admin, "CALL ICOBJ(999999999, 'OBSUOR')"));
    ASSERT_FALSE(test::Sql(Admin, "DELETE FROM TORGAN WHERE ID_ORGAN = $1", {id}));
    EXPECT_TRUE(test::Sql(Admin, "CALL ICOBJ($1, 'OBSUOR')", {id}));
    EXPECT_TRUE(test::ServerMessage(Admin).contains(QLatin1String("TORGAN"))) << test::ServerMessage(Admin).toStdString();
}

// A new object's rights are written only where its row lacks them (a
// second write ran the row's triggers and told every window of a change);
// whoever may not write the object is refused either way.
TEST_F(ClassQueryServer, RightsOfANewObjectAreWrittenOnlyWhereTheyDiffer)
{
    const QString id = CreateObject("OBSUOR", "S právy třídy");
    const auto verze = [&] { return test::SqlValue(Admin, "SELECT xmin::text FROM TOBJCT WHERE ID_OBJCT = $1", {id}); };
    const QString puvodni = verze();
    EXPECT_FALSE(test::Sql(Admin, "CALL Rights_init_object($1, NULL, NULL)", {id})) << test::ServerMessage(Admin).toStdString();
    EXPECT_EQ(verze(), puvodni);
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = $1", {id}));
    EXPECT_FALSE(test::Sql(Admin, "CALL Rights_init_object($1, NULL, NULL)", {id})) << test::ServerMessage(Admin).toStdString();
    EXPECT_EQ(test::SqlValue(Admin, "SELECT o.PRAVA_OTH_OBJCT = t.PRAVA_OTH_SMTRI FROM TOBJCT o "
                                    "JOIN TSMTRI t ON t.KOD_TRIDY_SMTRI = o.TRIDA_OBJCT WHERE o.ID_OBJCT = $1",
                                    {id}),
              QStringLiteral("t"));
    const QString login = Branch.CreateUser(QStringLiteral("neprava"), QStringLiteral("heslo"));
    cdp_t user = Branch.Login(login, QStringLiteral("heslo"));
    EXPECT_TRUE(test::Sql(user, "CALL Rights_init_object($1, NULL, NULL)", {id}));
    EXPECT_TRUE(test::ServerMessage(user).contains(QStringLiteral("Nemáte právo měnit objekt")))
        << test::ServerMessage(user).toStdString();
}

TEST_F(ClassQueryServer, ExportDataAreReadWithTheCallersRights)
{
    const QString id = CreateObject("OBSUOR", "Exportovaná <a&b>");
    const QString data =
        test::SqlValue(Admin, "SELECT GET_DATA_PROEX($1, '0')", {id});
    EXPECT_TRUE(data.startsWith(QStringLiteral("<OBJEKT ID=\"") + id + QStringLiteral("\" TRIDA=\"OBSUOR\">")))
        << data.toStdString();
    EXPECT_TRUE(data.contains(QStringLiteral("<NAZEV>Exportovaná &lt;a&amp;b&gt;</NAZEV>"))) << data.toStdString();
    const QString login = Branch.CreateUser(QStringLiteral("cizi"), QStringLiteral("heslo"));
    cdp_t user = Branch.Login(login, QStringLiteral("heslo"));
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET PRAVA_GRP_OBJCT = '', PRAVA_OTH_OBJCT = '' WHERE ID_OBJCT = $1",
                           {id}));
    EXPECT_EQ(test::SqlValue(user, "SELECT coalesce(GET_DATA_PROEX($1, '0'), '-')", {id}), QStringLiteral("-"));
}

} // namespace
