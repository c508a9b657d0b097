/*
 * Tests users, table rights, group memberships and passwords against a real database, seen from a
 * superuser's session and an ordinary user's session. The fixture prepares both sessions, one
 * table and the object numbers of the table and the user, and the tests then act through one
 * session and observe through the other. Kernel calls and test::Sql return true on failure, so
 * EXPECT_TRUE around such a call means that it must be refused, and the reason is then read from
 * the same handle with cd_Sz_error. The cd_Am_I functions are the exception, as their true is an
 * answer.
 */
#include "common/QtPrint.h"
#include "common/WaitUntil.h"
#include "common/TestServer.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

namespace {

class KernelUsers : public ::testing::Test {
protected:
    // The order matters: the user has to exist before it can log in, and the table and the user
    // before their numbers can be looked up.
    void SetUp() override
    {
        Admin = Db.LoginSuperuser();
        UserName = Db.CreateUser(QStringLiteral("referent"), QStringLiteral("Heslo-1"));
        User = Db.Login(UserName, QStringLiteral("Heslo-1"));
        ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE tfaktury (id integer)"));
        ASSERT_FALSE(cd_Find_object(Admin, QStringLiteral("tfaktury"), CATEG_TABLE, Table));
        ASSERT_FALSE(cd_Find_object(Admin, UserName, CATEG_USER, UserNum));
    }

    // Reads the user's rights on the table through the superuser's session; the argument 1 reads,
    // where the tests pass 0 to write. A byte beyond the end of the returned array counts as 0,
    // that is, no right.
    uint8_t Privils(int byte)
    {
        QByteArray privils;
        EXPECT_FALSE(cd_GetSet_privils(Admin, UserNum, CATEG_USER, 0, Table, 1, privils));
        return privils.size() > byte ? uint8_t(privils[byte]) : 0;
    }

    test::TTestDatabase Db;
    // Both handles come from Db, and the tests free neither of them.
    cdp_t Admin = nullptr;
    cdp_t User = nullptr;
    QString UserName;
    tobjnum Table = NOOBJECT;
    tobjnum UserNum = NOOBJECT;
};

// Walks one user through no right, the right to read, an attempt to widen it, and no right again.
// Each step is confirmed by running SQL in the user's own session, not just by reading the bits
// back.
TEST_F(KernelUsers, RightsAreCheckedByTheServer)
{
    EXPECT_TRUE(test::Sql(User, "SELECT * FROM tfaktury"));
    EXPECT_EQ(cd_Sz_error(User), KSE_NO_RIGHT);

    // All bits start at zero, so only the bit set on the next line is granted.
    QByteArray privils(8, '\0');
    privils[0] = char(0x08); // read
    ASSERT_FALSE(cd_GetSet_privils(Admin, UserNum, CATEG_USER, 0, Table, 0, privils));
    EXPECT_EQ(Privils(0), 0x08);
    // The read bit must not bring along anything in the other byte the tests use.
    EXPECT_EQ(Privils(2), 0x00);
    EXPECT_FALSE(test::Sql(User, "SELECT * FROM tfaktury"));
    EXPECT_TRUE(test::Sql(User, "INSERT INTO tfaktury VALUES (1)"));
    EXPECT_EQ(cd_Sz_error(User), KSE_NO_RIGHT);

    // A user cannot give himself what he lacks.
    privils[2] = char(0x04);
    // The array still holds the read bit the user already has, so the refusal is due to the added
    // bit.
    EXPECT_TRUE(cd_GetSet_privils(User, UserNum, CATEG_USER, 0, Table, 0, privils));
    EXPECT_EQ(cd_Sz_error(User), KSE_NO_RIGHT);

    // Writing replaces the whole set of rights instead of adding to it, so an array of zeros takes
    // the read right away.
    privils.fill('\0');
    ASSERT_FALSE(cd_GetSet_privils(Admin, UserNum, CATEG_USER, 0, Table, 0, privils));
    EXPECT_TRUE(test::Sql(User, "SELECT * FROM tfaktury"));
}

TEST_F(KernelUsers, AllFourTableBitsGrantEverything)
{
    // Two bits in byte 0 (0x08 and 0x80, together 0x88) and two in byte 2 (0x04 and 0x08, together
    // 0x0C) cover the four statements below.
    QByteArray privils(8, '\0');
    privils[0] = char(0x08 | 0x80);
    privils[2] = char(0x04 | 0x08);
    ASSERT_FALSE(cd_GetSet_privils(Admin, UserNum, CATEG_USER, 0, Table, 0, privils));
    // INSERT comes first so that the later statements have a row to work on.
    for (const char* sql : {"INSERT INTO tfaktury VALUES (1)", "UPDATE tfaktury SET id = 2", "SELECT * FROM tfaktury",
             "DELETE FROM tfaktury"}) {
        SCOPED_TRACE(sql);
        EXPECT_FALSE(test::Sql(User, sql));
    }
}

TEST_F(KernelUsers, AdminsByMembership)
{
    using AmI = bool (*)(cdp_t);
    struct Case {
        const char* Group;
        AmI Call;
    };
    // The memberships are not taken back between cases. When Security_admin is tried, the user is
    // already in DB_admin and Config_admin, so the EXPECT_FALSE below also shows that those two do
    // not imply it.
    const Case cases[] = {
        {"DB_admin", cd_Am_I_db_admin},
        {"Config_admin", cd_Am_I_config_admin},
        {"Security_admin", cd_Am_I_security_admin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Group);
        // The superuser passes although the test has put it in none of the groups.
        EXPECT_TRUE(c.Call(Admin));
        EXPECT_FALSE(c.Call(User));
        ASSERT_FALSE(Set_membership(Admin, UserName, CATEG_USER, QString::fromLatin1(c.Group), CATEG_GROUP, true));
        // The user's session was opened before the grant, so the new membership must take effect
        // without another login.
        EXPECT_TRUE(c.Call(User));
        bool member = false;
        ASSERT_FALSE(Get_membership(User, UserName, CATEG_USER, QString::fromLatin1(c.Group), CATEG_GROUP, member));
        EXPECT_TRUE(member);
    }
    // Without a session the answer is a plain no.
    EXPECT_FALSE(cd_Am_I_db_admin(nullptr));
}

// The user here has no administrator's membership, so neither creating a user nor joining a group
// may succeed.
TEST_F(KernelUsers, OnlySecurityAdminsManageUsers)
{
    tobjnum objnum = NOOBJECT;
    EXPECT_TRUE(cd_Create_user(User, QStringLiteral("podvodnik"), {}, {}, {}, {}, nullptr, QStringLiteral("x-1"), objnum));
    EXPECT_EQ(cd_Sz_error(User), KSE_NO_RIGHT);
    EXPECT_TRUE(Set_membership(User, UserName, CATEG_USER, QStringLiteral("DB_admin"), CATEG_GROUP, true));
    EXPECT_EQ(cd_Sz_error(User), KSE_NO_RIGHT);
    // Confirms that the refused call changed nothing, beyond merely reporting an error.
    EXPECT_FALSE(cd_Am_I_db_admin(User));
}

// A security admin cannot make itself the cluster's superuser, nor reach the
// server's own powers: only the platform's roles take part in memberships,
// whoever asks and however (the kernel's call or the server function).
TEST_F(KernelUsers, MembershipsOnlyInThePlatformsOwnRoles)
{
    // The user becomes a real security admin first; otherwise the refusals below could be put down
    // to a missing membership.
    ASSERT_FALSE(Set_membership(Admin, UserName, CATEG_USER, QStringLiteral("Security_admin"), CATEG_GROUP, true));
    tobjnum objnum = NOOBJECT;
    ASSERT_FALSE(cd_Insert_object(Admin, QStringLiteral("ucto"), CATEG_APPL, objnum));
    // Selecting the application first makes the two roles its own: "autor" becomes the server role
    // "ucto.autor".
    ASSERT_FALSE(cd_Set_application_ex(Admin, QStringLiteral("ucto"), 0));
    ASSERT_FALSE(cd_Insert_object(Admin, QStringLiteral("autor"), CATEG_ROLE, objnum));
    ASSERT_FALSE(cd_Insert_object(Admin, QStringLiteral("ctenar"), CATEG_ROLE, objnum));
    // This role has a platform name but now carries one of the server's own powers, so it is
    // expected to be refused like the foreign ones. "ucto.autor" stays plain and is accepted at
    // the end.
    ASSERT_FALSE(test::Sql(Admin, "GRANT pg_read_server_files TO \"ucto.ctenar\""));
    // These five names take indexes 0 to 4 and the loop below appends 5 to 9. The test later uses
    // foreign[7], the role with LOGIN CREATEROLE, so a change in either list moves that index.
    QStringList foreign = {QStringLiteral("postgres"), QStringLiteral("pg_execute_server_program"),
        QStringLiteral("pg_read_server_files"), QStringLiteral("pg_signal_backend"), QStringLiteral("ucto.ctenar")};
    for (const char* attributes : {"NOLOGIN", "NOLOGIN CREATEROLE", "LOGIN CREATEROLE", "NOLOGIN BYPASSRLS", "LOGIN SUPERUSER"}) {
        foreign << test::UniqueName(QStringLiteral("cizi"));
        // Created by plain SQL and not by the kernel, which makes even the role with bare NOLOGIN
        // a foreign one.
        const QByteArray sql = "CREATE ROLE " + kernel::QuoteIdent(Admin, foreign.last()) + ' ' + attributes;
        ASSERT_FALSE(test::Sql(Admin, sql.constData()));
    }
    // The superuser is asked as well, to show that the refusal depends on the role and not on who
    // asks.
    for (cdp_t asker : {User, Admin}) {
        for (const QString& role : foreign) {
            SCOPED_TRACE(role.toStdString());
            EXPECT_TRUE(Set_membership(asker, UserName, CATEG_USER, role, CATEG_ROLE, true));
            EXPECT_EQ(cd_Sz_error(asker), KSE_NO_RIGHT);
            // The same request sent straight to the server function, which must refuse it without
            // the kernel's call in front.
            EXPECT_TRUE(test::Sql(asker, "SELECT _lumra_sys.set_membership($1, 1, $2, 10, true)", {UserName, role}));
            EXPECT_EQ(cd_Sz_error(asker), KSE_NO_RIGHT);
            // The opposite direction: a foreign role may not become a member of a platform group
            // either.
            EXPECT_TRUE(Set_membership(asker, role, CATEG_USER, QStringLiteral("DB_admin"), CATEG_GROUP, true));
            EXPECT_EQ(cd_Sz_error(asker), KSE_NO_RIGHT);
        }
    }
    // Nor may it take over such a role by its password.
    EXPECT_TRUE(cd_Set_password(User, foreign[7], QStringLiteral("Prevzato-1"))); // LOGIN CREATEROLE
    EXPECT_EQ(cd_Sz_error(User), KSE_NO_RIGHT);
    // PostgreSQL allows this only to a member of the role, so it would succeed if an attempt above
    // had slipped through.
    EXPECT_TRUE(test::Sql(User, "SET ROLE postgres"));
    // Reads the memberships from the server's catalog. The exact, sorted list proves that none of
    // the refused calls left a grant behind.
    EXPECT_EQ(test::SqlValue(Admin, "SELECT string_agg(g.rolname, ',' ORDER BY g.rolname) FROM pg_auth_members m "
                                    "JOIN pg_roles g ON g.oid = m.roleid JOIN pg_roles u ON u.oid = m.member "
                                    "WHERE u.rolname = $1", {UserName}),
        QStringLiteral("everybody,security_admin"));

    // The platform's own roles still take memberships.
    EXPECT_FALSE(Set_membership(User, UserName, CATEG_USER, QStringLiteral("ucto.autor"), CATEG_ROLE, true));
    bool member = false;
    ASSERT_FALSE(Get_membership(User, UserName, CATEG_USER, QStringLiteral("ucto.autor"), CATEG_ROLE, member));
    EXPECT_TRUE(member);
    EXPECT_FALSE(Set_membership(User, UserName, CATEG_USER, QStringLiteral("ucto.autor"), CATEG_ROLE, false));
}

// Names and passwords reach the server whole or not at all: a NUL would end
// them early and the server cuts a name after 63 bytes without a word.
TEST_F(KernelUsers, NamesAndPasswordsThatWouldBeCutAreRefused)
{
    // QString keeps a NUL in the middle as an ordinary character, so the kernel receives the full
    // text and has to notice it.
    const QString nul = QStringLiteral("nul") + QChar(0) + QStringLiteral("tail");
    // The server would cut the longer name to the longest one.
    const QString longest = test::UniqueName(QStringLiteral("dlouhy")).leftJustified(61, QLatin1Char('x')) + QStringLiteral("ž");
    // The first 61 characters are ASCII and "ž" takes two bytes, so the longest name has 61 + 2 =
    // 63 bytes and this one 61 + 4 = 65. Cut to 63 bytes it would be exactly the longest name.
    const QString tooLong = longest.left(61) + QStringLiteral("žž");
    ASSERT_EQ(longest.toUtf8().size(), 63);
    const QString pw = QStringLiteral("ab") + QChar(0) + QStringLiteral("cd");
    tobjnum objnum = NOOBJECT;
    // This user has to exist: a cut name would then hit a real account, which is the mix-up the
    // calls below must not cause.
    ASSERT_FALSE(cd_Create_user(Admin, longest, {}, {}, {}, {}, nullptr, QStringLiteral("Heslo-9"), objnum))
        << "63 bytes fit";
    EXPECT_FALSE(cd_Login(Db.Connect(), longest, QStringLiteral("Heslo-9")));

    // A connection of its own for the login attempts, whose errors are left on this handle and not
    // on Admin.
    cdp_t login = Db.Connect();
    bool member = false;
    // The first letter of a description has a meaning: 'l' marks the calls that run on the login
    // handle, and the check in the loop picks the handle by it. The lambdas capture by reference
    // and run while these variables are alive.
    const std::pair<const char*, std::function<bool()>> calls[] = {
        {"create a user named with a NUL", [&] { return cd_Create_user(Admin, nul, {}, {}, {}, {}, nullptr, QStringLiteral("Heslo-9"), objnum); }},
        {"create a user with a long name", [&] { return cd_Create_user(Admin, tooLong, {}, {}, {}, {}, nullptr, QStringLiteral("Heslo-9"), objnum); }},
        {"create a user with a NUL password", [&] { return cd_Create_user(Admin, QStringLiteral("nulheslo"), {}, {}, {}, {}, nullptr, pw, objnum); }},
        {"set a password with a NUL", [&] { return cd_Set_password(Admin, UserName, pw); }},
        {"set a password of a long name", [&] { return cd_Set_password(Admin, tooLong, QStringLiteral("Heslo-9")); }},
        {"log in with a NUL password", [&] { return cd_Login(login, UserName, QStringLiteral("Heslo-1") + QChar(0) + QStringLiteral("x")); }},
        {"log in as the cut long name", [&] { return cd_Login(login, tooLong, QStringLiteral("Heslo-9")); }},
        {"log in with a NUL in the name", [&] { return cd_Login(login, UserName + QChar(0) + QStringLiteral("x"), QStringLiteral("Heslo-1")); }},
        {"membership with a NUL", [&] { return Set_membership(Admin, UserName, CATEG_USER, QStringLiteral("db_admin") + QChar(0), CATEG_GROUP, true); }},
        {"membership of a long name", [&] { return Get_membership(Admin, tooLong, CATEG_USER, QStringLiteral("everybody"), CATEG_GROUP, member); }},
        {"application with a long name", [&] { return cd_Insert_object(Admin, tooLong, CATEG_APPL, objnum); }},
        {"application with a NUL", [&] { return cd_Insert_object(Admin, nul, CATEG_APPL, objnum); }},
        {"find a user with a NUL", [&] { return cd_Find_object(Admin, UserName + QChar(0) + QStringLiteral("x"), CATEG_USER, objnum); }},
        {"select a long application", [&] { return cd_Set_application_ex(Admin, tooLong, 0); }},
    };
    for (const auto& [what, call] : calls) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(call());
        EXPECT_EQ(cd_Sz_error(what[0] == 'l' ? login : Admin), KSE_BAD_ARGUMENT);
    }
    // A name cut at its NUL would have left the role "nul"; "nulheslo" would exist if its user had
    // been created despite the bad password.
    EXPECT_EQ(test::SqlValue(Admin, "SELECT count(*) FROM pg_roles WHERE rolname IN ('nul', 'nulheslo')"), QStringLiteral("0"));
    EXPECT_FALSE(cd_Login(login, UserName, QStringLiteral("Heslo-1"))) << "the password is unchanged";
    // "ab" is what a cut at the NUL would have left of the refused password.
    EXPECT_TRUE(cd_Login(Db.Connect(), UserName, QStringLiteral("ab")));
    EXPECT_FALSE(cd_Login(Db.Connect(), longest, QStringLiteral("Heslo-9"))) << "and the longest name's too";
}

// A password's verifier reaches no statement text that others read: the
// statement statistics of the profile window, the server's log (with
// statement logging turned on, and where the change gives up on a lock)
// and the client's own error.
TEST_F(KernelUsers, NoVerifierInTheTextsOthersRead)
{
    // The text with which PostgreSQL's stored SCRAM verifiers begin; finding it anywhere means
    // that a verifier leaked.
    const QString mark = QStringLiteral("SCRAM-SHA-256$");
    // The lines of the server's log that a backend wrote, as the log window
    // reads them, once one of them holds the expected text.
    const auto logLines = [&](const QString& pid, const QString& expected) {
        QStringList lines;
        // Log lines may arrive with a delay, so the query is repeated until the expected text
        // appears. The list is cleared on each try and holds one reading only; a failed query
        // counts as no lines.
        const bool arrived = test::WaitUntil([&] {
            kernel::TPgResult result = kernel::Exec(Admin,
                "SELECT concat_ws('|', message, detail, hint, internal_query, context, query) "
                "FROM _lumra_sys.server_log() WHERE process_id = $1::integer", {pid});
            lines.clear();
            for (int row = 0; result && row < PQntuples(result.get()); ++row)
                lines << kernel::Text(result.get(), row, 0);
            return lines.join(u'\n').contains(expected);
        });
        // The lines are returned even after a timeout, and the failure is recorded here.
        EXPECT_TRUE(arrived) << expected.toStdString();
        return lines;
    };

    ASSERT_FALSE(cd_Set_password(Admin, UserName, QStringLiteral("Heslo-2")));
    // The mark is passed as a parameter, so the text of this search does not contain it and cannot
    // be counted as a hit.
    EXPECT_EQ(test::SqlValue(Admin, "SELECT count(*) FROM _lumra_sys.profile() WHERE sql LIKE '%' || $1 || '%'", {mark}),
        QStringLiteral("0"));

    // An administrator's statement logging writes every statement of the
    // session with what was bound to it.
    cdp_t logged = Db.LoginSuperuser();
    // Zero is a threshold in milliseconds that every completed statement meets. It is set in a
    // session of its own, so Admin's statements are not affected.
    ASSERT_FALSE(test::Sql(logged, "SET log_min_duration_statement = 0"));
    ASSERT_FALSE(cd_Set_password(logged, UserName, QStringLiteral("Heslo-3")));
    const QString loggedPid = test::SqlValue(logged, "SELECT pg_backend_pid()");
    // Waiting for "set_password" proves that the statement did reach the log; without that, the
    // absence of the mark would say nothing.
    for (const QString& line : logLines(loggedPid, QStringLiteral("set_password")))
        EXPECT_FALSE(line.contains(mark)) << line.toStdString();

    // The role's row held by another transaction: the change gives up.
    cdp_t holder = Db.LoginSuperuser();
    // Any change to the role will do here: the open transaction keeps its row locked until the
    // ROLLBACK, which also undoes the change.
    const QByteArray hold = "ALTER ROLE " + kernel::QuoteIdent(holder, UserName) + " VALID UNTIL 'infinity'";
    ASSERT_FALSE(test::Sql(holder, "BEGIN"));
    ASSERT_FALSE(test::Sql(holder, hold.constData()));
    cdp_t waiting = Db.LoginSuperuser();
    // The holder is driven by this same thread, so without a time limit the password change would
    // wait forever.
    ASSERT_FALSE(test::Sql(waiting, "SET lock_timeout = '100ms'"));
    EXPECT_TRUE(cd_Set_password(waiting, UserName, QStringLiteral("Heslo-4")));
    QString told;
    Get_error_num_text(waiting, cd_Sz_error(waiting), told);
    QString level;
    // Levels are read from 0 up until the call returns true, which means there are no more. All of
    // them are searched, since the verifier could hide in the context as well as in the message.
    for (int n = 0; !Get_server_error_context_text(waiting, n, level); ++n)
        told += u'\n' + level;
    // Makes sure the change failed on the lock and not for some other reason.
    EXPECT_TRUE(told.contains(QStringLiteral("lock timeout"))) << told.toStdString();
    EXPECT_FALSE(told.contains(mark)) << told.toStdString();
    ASSERT_FALSE(test::Sql(holder, "ROLLBACK"));
    const QString waitingPid = test::SqlValue(waiting, "SELECT pg_backend_pid()");
    for (const QString& line : logLines(waitingPid, QStringLiteral("lock timeout")))
        EXPECT_FALSE(line.contains(mark)) << line.toStdString();
    EXPECT_FALSE(cd_Login(Db.Connect(), UserName, QStringLiteral("Heslo-3"))) << "the password given up is not set";
}

// The same call reads and writes: with 1 it fills in member, with 0 it applies the value that
// member holds.
TEST_F(KernelUsers, GroupRoleByNumbers)
{
    tobjnum everybody = NOOBJECT, dbAdmin = NOOBJECT;
    ASSERT_FALSE(cd_Find_object(Admin, QStringLiteral("Everybody"), CATEG_GROUP, everybody));
    ASSERT_FALSE(cd_Find_object(Admin, QStringLiteral("DB_admin"), CATEG_GROUP, dbAdmin));
    // Neither 0 nor 1, so the result below must have been written by the call.
    uint32_t member = 7;
    ASSERT_FALSE(cd_GetSet_group_role(Admin, UserNum, everybody, CATEG_GROUP, 1, member));
    EXPECT_EQ(member, 1u) << "new users belong to Everybody";
    ASSERT_FALSE(cd_GetSet_group_role(Admin, UserNum, dbAdmin, CATEG_GROUP, 1, member));
    EXPECT_EQ(member, 0u);
    member = 1;
    ASSERT_FALSE(cd_GetSet_group_role(Admin, UserNum, dbAdmin, CATEG_GROUP, 0, member));
    EXPECT_TRUE(cd_Am_I_db_admin(User));
    // No object has a negative number like this one, so even a mere reading has to fail.
    EXPECT_TRUE(cd_GetSet_group_role(Admin, UserNum, -5, CATEG_GROUP, 1, member));
    EXPECT_EQ(cd_Sz_error(Admin), KSE_OBJECT_NOT_FOUND);
}

// Exports a user, removes every trace of it from the server, imports it and looks it up by the
// exported identifier.
TEST_F(KernelUsers, ExportAndImportKeepNamesAndIdentifier)
{
    const QString name = test::UniqueName(QStringLiteral("jan"));
    tobjnum objnum = NOOBJECT;
    ASSERT_FALSE(cd_Create_user(Admin, name, QStringLiteral("Jan"), QStringLiteral("JN"), QStringLiteral("Novák"),
        QStringLiteral("123"), nullptr, QStringLiteral("Heslo-2"), objnum));
    QByteArray data;
    ASSERT_FALSE(cd_Export_user(Admin, objnum, data));
    EXPECT_FALSE(data.contains("Heslo-2"));
    const QJsonObject exported = QJsonDocument::fromJson(data).object();
    EXPECT_EQ(exported.value(QLatin1String("Surname")).toString(), QStringLiteral("Novák"));

    // Both the platform's row and the server's role have to go, so that the import must create the
    // user anew.
    ASSERT_FALSE(test::Sql(Admin, "DELETE FROM _lumra_sys.users WHERE role_name = $1", {name}));
    ASSERT_FALSE(test::Sql(Admin, (QByteArray("DROP ROLE ") + kernel::QuoteIdent(Admin, name)).constData()));
    ASSERT_FALSE(cd_Import_user(Admin, data));
    WBUUID uuid;
    // The identifier travels as hexadecimal text and is turned back into bytes for the lookup.
    const QByteArray bytes = QByteArray::fromHex(exported.value(QLatin1String("Uuid")).toString().toLatin1());
    std::copy(bytes.begin(), bytes.end(), uuid.begin());
    tobjnum imported = NOOBJECT;
    ASSERT_FALSE(cd_Find_object_by_id(Admin, uuid, CATEG_USER, imported));
    // The user's object number is the oid of its role, and the lookup by identifier must lead to
    // the newly created role.
    EXPECT_EQ(imported, test::SqlValue(Admin, "SELECT oid FROM pg_roles WHERE rolname = $1", {name}).toInt());
    EXPECT_TRUE(cd_Login(Db.Connect(), name, QStringLiteral("Heslo-2"))) << "passwords do not travel";
    // Valid JSON without a user's fields is refused as a bad format.
    EXPECT_TRUE(cd_Import_user(Admin, QByteArray("{}")));
    EXPECT_EQ(cd_Sz_error(Admin), KSE_FILE_FORMAT);
}

} // namespace
