/*
 * Queries the system views and object tables as an ordinary logged-in user and compares their rows
 * with objects the fixture has just created. The fixture's admin handle builds an application with
 * tables, keys, indexes and functions, then a new user logs in. Rows turns a query's result into
 * lines of text, so that a whole answer is compared at once, while single values go through
 * SqlValue. The session tests also open, select for and kill clients, as one view shows who is
 * connected.
 */
#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"

#include <QThread>
#include <gtest/gtest.h>

namespace {

// An application "Sklad" with a table and a function, and an ordinary user.
class CatalogViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        Admin = Db.LoginSuperuser();
        tobjnum appl = NOOBJECT;
        ASSERT_FALSE(cd_Insert_object(Admin, QStringLiteral("Sklad"), CATEG_APPL, appl));
        // The script holds one example of what the tests look for: a primary key, two unique
        // constraints, an index on an expression, a foreign key, a named check, and functions with
        // and without output parameters. Names and order matter, as the expected rows repeat them.
        ASSERT_FALSE(kernel::ExecScript(Admin,
            "CREATE TABLE sklad.zbozi (id bigint PRIMARY KEY, kod text UNIQUE, nazev text, sklad integer, "
            "UNIQUE (sklad, kod));"
            "CREATE INDEX idx_nazev ON sklad.zbozi (lower(nazev));"
            "CREATE TABLE sklad.pohyb (_recnum serial, id_zbozi bigint NOT NULL REFERENCES sklad.zbozi ON DELETE CASCADE, "
            "mnozstvi numeric(14,3) DEFAULT 0 CONSTRAINT kladne CHECK (mnozstvi > 0), pozn varchar(40));"
            "CREATE FUNCTION sklad.cena(p_id bigint, INOUT p_mena text, OUT p_cena numeric) AS "
            "'SELECT p_mena, 1.0::numeric' LANGUAGE sql;"
            "CREATE FUNCTION sklad.pocet(p_sklad integer) RETURNS integer AS 'SELECT 1' LANGUAGE sql"));
        UserName = Db.CreateUser(QStringLiteral("skladnik"), QStringLiteral("Heslo-1"));
        User = Db.Login(UserName, QStringLiteral("Heslo-1"));
    }

    // The rows of a query as lines of "|"-joined values.
    QStringList Rows(cdp_t cdp, const char* sql, const QVariantList& params = {})
    {
        kernel::TPgResult result = kernel::Exec(cdp, sql, params);
        // A method that returns a value cannot use a fatal assertion. A failed query is reported
        // here, and the loop condition then skips the missing result.
        EXPECT_TRUE(result) << cd_Sz_error(cdp);
        QStringList rows;
        for (int r = 0; result && r < PQntuples(result.get()); ++r) {
            QStringList values;
            for (int c = 0; c < PQnfields(result.get()); ++c)
                values << kernel::Text(result.get(), r, c);
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }

    test::TTestDatabase Db;
    cdp_t Admin = nullptr;
    QString UserName;
    cdp_t User = nullptr;
};

TEST_F(CatalogViews, LoggedUsersShowEveryClientAndDropAKilledOne)
{
    ASSERT_FALSE(cd_Set_application_ex(User, QStringLiteral("SKLAD"), 0));
    cdp_t events = Db.Connect();
    // The event client is a second connection under the user's name, which the view must show as a
    // worker.
    ASSERT_FALSE(cd_Login_event_client(events, User));
    const char* sql = "SELECT login_name, sel_schema_name, worker_thread, own_connection, detached "
                      "FROM _iv_logged_users WHERE client_number = $1";
    // The fields after the name are the selected schema, worker, own connection and detached, with
    // t and f for true and false. Own connection is t just for the session that asks, so the same
    // query gives f for the events and admin rows.
    EXPECT_EQ(Rows(User, sql, {cd_Client_number(User)}), QStringList{UserName + QStringLiteral("|sklad|f|t|f")});
    EXPECT_EQ(Rows(User, sql, {cd_Client_number(events)}), QStringList{UserName + QStringLiteral("||t|f|f")});
    EXPECT_EQ(Rows(User, sql, {cd_Client_number(Admin)}), QStringList{QStringLiteral("postgres||f|f|f")});
    // The event client is left out by the worker condition.
    EXPECT_EQ(test::SqlValue(User, "SELECT count(*) FROM _iv_logged_users WHERE detached = false AND worker_thread = false"),
        QStringLiteral("3")) << "the user, the admin and the admin that created the user";
    // The two rows are the user and the event client. The name is passed in capitals to show that
    // the comparison ignores case.
    EXPECT_EQ(test::SqlValue(User, "SELECT count(*) FROM _iv_logged_users WHERE login_name = $1", {UserName.toUpper()}),
        QStringLiteral("2")) << "names ignore case";

    // Kernel calls return true on failure: an ordinary user may not end the admin's session.
    EXPECT_TRUE(Kill_user(User, cd_Client_number(Admin)));
    EXPECT_EQ(cd_Sz_error(User), KSE_NO_RIGHT);
    cdp_t killer = Db.LoginSuperuser();
    // The number is taken while the client is alive, because the view is searched for it after the
    // kill.
    const int killed = cd_Client_number(User);
    ASSERT_FALSE(Kill_user(killer, killed)) << cd_Sz_error(killer);
    QStringList left;
    // The killed session does not vanish at once, so its row is awaited for up to 50 times 100 ms,
    // about 5 seconds.
    for (int i = 0; i < 50; ++i) {
        left = Rows(killer, sql, {killed});
        if (left.isEmpty())
            break;
        QThread::msleep(100);
    }
    EXPECT_TRUE(left.isEmpty());
    QString who;
    // The killed client finds out at its next call, which fails with the error of a lost
    // connection.
    EXPECT_TRUE(cd_Who_am_I(User, who));
    EXPECT_EQ(cd_Sz_error(User), KSE_CONNECTION_LOST);
}

// Process numbers come round again: a row of an ended session with the
// user's number says nothing of the user, before or after it selects an
// application.
TEST_F(CatalogViews, LoggedUserIgnoresARowLeftByAnEndedSessionOfTheSameProcessNumber)
{
    const QString pid = test::SqlValue(User, "SELECT pg_backend_pid()");
    // Plants a row with the live session's process number but a start time one day back. That time
    // is what sets it apart from the running session. The conflict clause covers a row the user's
    // session may already have.
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO _lumra_sys.client_sessions VALUES ($1::integer, now() - interval '1 day', "
                                  "true, 'cizi') ON CONFLICT (pid) DO UPDATE SET backend_start = excluded.backend_start, "
                                  "worker = true, application = 'cizi'", {pid}));
    const char* sql = "SELECT sel_schema_name, worker_thread FROM _iv_logged_users WHERE client_number = $1";
    // Neither the foreign application nor the worker flag of the planted row may show through.
    EXPECT_EQ(Rows(User, sql, {cd_Client_number(User)}), QStringList{QStringLiteral("|f")});
    ASSERT_FALSE(cd_Set_application_ex(User, QStringLiteral("SKLAD"), 0));
    // After the selection the view shows the user's own application, and the planted worker flag
    // is still without effect.
    EXPECT_EQ(Rows(User, sql, {cd_Client_number(User)}), QStringList{QStringLiteral("sklad|f")});
}

TEST_F(CatalogViews, IndexesWithTypesAndDefinitions)
{
    // The index type is 1 for the primary key, 2 for a unique constraint and 3 for a plain index.
    // The definition lists the columns or gives the expression. Schema and table are asked for in
    // capitals though they were created in small letters.
    EXPECT_EQ(Rows(User,
                  "SELECT constraint_name, index_type, definition FROM _iv_indicies "
                  "WHERE schema_name = 'SKLAD' AND table_name = 'ZBOZI' ORDER BY _recnum"),
        (QStringList{QStringLiteral("zbozi_pkey|1|id"), QStringLiteral("zbozi_kod_key|2|kod"),
            QStringLiteral("zbozi_sklad_kod_key|2|sklad, kod"), QStringLiteral("idx_nazev|3|lower(nazev)")}));
    // The primary key and the two unique constraints make 3; the plain index has type 3 and falls
    // out.
    EXPECT_EQ(test::SqlValue(User, "SELECT count(*) FROM _iv_indicies WHERE table_name = 'zbozi' AND index_type <= 2"),
        QStringLiteral("3"));
}

TEST_F(CatalogViews, ProcedureParameters)
{
    // The direction is 1 for input, 2 for output and 3 for both. A function that returns a value
    // directly has an extra row named Result at position 0, as pocet does; cena hands its values
    // back through parameters and has none. The types bigint and numeric both appear as 46.
    EXPECT_EQ(Rows(User,
                  "SELECT procedure_name, parameter_name, ordinal_position, data_type, direction "
                  "FROM _iv_procedure_parameters WHERE schema_name = 'Sklad' ORDER BY procedure_name, ordinal_position"),
        (QStringList{QStringLiteral("cena|p_id|1|46|1"), QStringLiteral("cena|p_mena|2|20|3"),
            QStringLiteral("cena|p_cena|3|46|2"), QStringLiteral("pocet|Result|0|4|2"),
            QStringLiteral("pocet|p_sklad|1|4|1")}));
}

TEST_F(CatalogViews, ColumnsKeysChecksAndMemberships)
{
    // Positions start at 2 because _recnum holds the first place in the table and is left out.
    // Length is filled for the varchar(40), precision and scale for the numeric(14,3); where they
    // do not apply they are 0. NOT NULL shows as f in the nullable field.
    EXPECT_EQ(Rows(User,
                  "SELECT column_name, ordinal_position, data_type, length, precision, scale, nullable, default_value "
                  "FROM _iv_table_columns WHERE schema_name = 'SKLAD' AND table_name = 'POHYB' ORDER BY ordinal_position"),
        (QStringList{QStringLiteral("id_zbozi|2|46|0|0|0|f|"), QStringLiteral("mnozstvi|3|46|0|14|3|t|0"),
            QStringLiteral("pozn|4|7|40|0|0|t|")}))
        << "the hidden record number is no column";
    // The search goes by the referenced table, whose columns begin with for_; the table that owns
    // the key comes back in table_name.
    EXPECT_EQ(Rows(User,
                  "SELECT table_name, definition, for_table_name, for_definition, delete_rule FROM _iv_foreign_keys "
                  "WHERE for_schema_name = 'Sklad' AND for_table_name = 'Zbozi'"),
        QStringList{QStringLiteral("pohyb|id_zbozi|zbozi|id|CASCADE")});
    // The condition comes back as the server prints it, not as it was typed: the 0 has gained a
    // cast to numeric.
    EXPECT_EQ(Rows(User, "SELECT constraint_name, definition FROM _iv_check_constrains WHERE table_name = 'POHYB'"),
        QStringList{QStringLiteral("kladne|mnozstvi > 0::numeric")});
    // A new user belongs to the group everybody without being added to it. Category 1 stands for a
    // user and 9 for a group.
    EXPECT_EQ(Rows(User,
                  "SELECT subject_category, container_name, container_category FROM _iv_subject_membership "
                  "WHERE subject_name = $1",
                  {UserName.toUpper()}),
        QStringList{QStringLiteral("1|everybody|9")});
}

TEST_F(CatalogViews, ObjectTablesAnswerTheClientsQueries)
{
    struct Case {
        const char* Sql;
        const char* Expected;
    };
    // The category is a single character whose code is the kind of object: 7 finds the
    // application, 16 a function. The inner query on apl_uuid ties an object to its application,
    // so a namesake elsewhere would not satisfy it. Names are matched in capitals, small letters
    // and mixed case.
    const Case cases[] = {
        {"SELECT EXISTS (SELECT * FROM objtab WHERE obj_name = 'SKLAD' AND category = chr(7))", "t"},
        {"SELECT EXISTS (SELECT * FROM objtab WHERE obj_name = 'sklad' AND ascii(category) = 7)", "t"},
        {"SELECT EXISTS (SELECT * FROM objtab WHERE obj_name = 'CENA' AND category = chr(16) "
         "AND apl_uuid = (SELECT apl_uuid FROM objtab WHERE obj_name = 'SKLAD' AND category = chr(7)))", "t"},
        {"SELECT EXISTS (SELECT * FROM tabtab WHERE tab_name = 'ZBOZI' "
         "AND apl_uuid = (SELECT apl_uuid FROM objtab WHERE obj_name = 'Sklad' AND category = chr(7)))", "t"},
        {"SELECT tab_name FROM tabtab WHERE _recnum = (SELECT oid::integer FROM pg_class WHERE relname = 'zbozi')", "zbozi"},
        {"SELECT category = chr(1) FROM usertab WHERE logname = upper(current_setting($$session_authorization$$))", "t"},
        {"SELECT category = chr(9) FROM usertab WHERE logname = 'EVERYBODY'", "t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Sql);
        // The kernel's error text is added because SqlValue gives an empty string for a failed
        // query, which alone would not tell the cause.
        EXPECT_EQ(test::SqlValue(User, c.Sql), QString::fromUtf8(c.Expected)) << cd_Sz_error(User);
    }
}

} // namespace
