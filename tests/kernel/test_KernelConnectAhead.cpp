#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"
#include "kernel/TConnectAhead.h"

#include <QElapsedTimer>
#include <QThread>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr const char* Password = "Heslo-123";

// An application whose preparation routine notes the connection that ran
// it, and a user of it; the user's handle opens cursors on its reader.
class KernelConnectAhead : public ::testing::Test {
protected:
    void SetUp() override
    {
        Admin = Db.LoginSuperuser();
        tobjnum appl = NOOBJECT;
        ASSERT_FALSE(cd_Insert_object(Admin, QStringLiteral("Sklad"), CATEG_APPL, appl));
        ASSERT_FALSE(cd_Set_application_ex(Admin, QStringLiteral("SKLAD"), 0));
        ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE zbozi (kod text, _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
        ASSERT_FALSE(test::Sql(Admin, "INSERT INTO zbozi (kod) VALUES ('A'), ('B')"));
        ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE stopa (pid integer, cesta text)"));
        ASSERT_FALSE(test::Sql(Admin, "CREATE FUNCTION priprav_spojeni() RETURNS void LANGUAGE sql AS "
                                      "'INSERT INTO stopa VALUES (pg_backend_pid(), current_setting(''search_path''))'"));
        User = Db.CreateUser(QStringLiteral("sklad"), QString::fromLatin1(Password));
        for (const char* grant : {"GRANT USAGE ON SCHEMA sklad TO \"%1\"", "GRANT SELECT ON zbozi TO \"%1\"",
                 "GRANT INSERT ON stopa TO \"%1\""})
            ASSERT_FALSE(test::Sql(Admin, QString::fromLatin1(grant).arg(User).toUtf8().constData())) << grant;
    }

    cdp_t LoginUser()
    {
        cdp_t cdp = Db.Login(User, QString::fromLatin1(Password));
        EXPECT_NE(cdp, nullptr);
        EXPECT_FALSE(cd_Set_application_ex(cdp, QStringLiteral("SKLAD"), 0));
        return cdp;
    }

    // The server processes of the user's logins, after those that ended
    // have gone (the server ends a process after the client has left).
    int Backends(int expected)
    {
        QElapsedTimer timer;
        timer.start();
        int count = -1;
        do {
            count = test::SqlValue(Admin, "SELECT count(*) FROM pg_stat_activity WHERE usename = $1", {User}).toInt();
            if (count == expected)
                break;
            QThread::msleep(20);
        } while (timer.elapsed() < 5000);
        return count;
    }

    // The error of opening a cursor on the reader: 0 when it opened.
    int OpenError(cdp_t cdp, QString& message)
    {
        tcursnum cursor = 0;
        if (!cd_Open_cursor_direct(cdp, QStringLiteral("SELECT kod FROM zbozi ORDER BY kod"), cursor)) {
            EXPECT_FALSE(cd_Close_cursor(cdp, cursor));
            return 0;
        }
        const int error = cd_Sz_error(cdp);
        Get_error_num_text(cdp, error, message);
        return error;
    }

    test::TTestDatabase Db;
    cdp_t Admin = nullptr;
    QString User;
};

// The first cursor reads on the connection made ahead, which ran the
// application's preparation with its search path before; no other
// connection is made. A connection made ahead before the login selected
// its application (also one made beside the login) waits for it: the
// preparation runs in the application. A reader made only at the first
// cursor runs the preparation too.
TEST_F(KernelConnectAhead, TheFirstCursorReadsOnTheConnectionMadeAhead)
{
    enum class TKdy { PoAplikaci, PredAplikaci, SPrihlasenim, BezPredstihu };
    const std::pair<TKdy, const char*> pripady[] = {{TKdy::PoAplikaci, "application selected first"},
        {TKdy::PredAplikaci, "connected ahead first"}, {TKdy::SPrihlasenim, "connected beside the login"},
        {TKdy::BezPredstihu, "no connection ahead"}};
    for (const auto& [kdy, nazev] : pripady) {
        SCOPED_TRACE(nazev);
        ASSERT_FALSE(test::Sql(Admin, "DELETE FROM stopa"));
        cdp_t cdp = Db.Connect();
        ASSERT_FALSE(cd_Set_connect_ahead(cdp, kdy == TKdy::SPrihlasenim));
        ASSERT_FALSE(cd_Login(cdp, User, QString::fromLatin1(Password))) << cd_Sz_error(cdp);
        const bool aplikaceNapred = kdy == TKdy::PoAplikaci || kdy == TKdy::BezPredstihu;
        if (aplikaceNapred) {
            ASSERT_FALSE(cd_Set_application_ex(cdp, QStringLiteral("SKLAD"), 0));
        }
        if (kdy == TKdy::PoAplikaci || kdy == TKdy::PredAplikaci) {
            ASSERT_FALSE(cd_Connect_ahead(cdp)) << cd_Sz_error(cdp);
        }
        if (!aplikaceNapred) {
            ASSERT_FALSE(cd_Set_application_ex(cdp, QStringLiteral("SKLAD"), 0));
        }
        QString message;
        ASSERT_EQ(OpenError(cdp, message), 0) << message.toStdString();
        EXPECT_EQ(Backends(2), 2);
        const QString reader = test::SqlValue(Admin,
            "SELECT pid FROM pg_stat_activity WHERE usename = $1 AND pid <> $2",
            {User, test::SqlValue(cdp, "SELECT pg_backend_pid()").toInt()});
        EXPECT_EQ(test::SqlValue(Admin, "SELECT string_agg(pid || ' ' || cesta, ',') FROM stopa"),
            reader + QStringLiteral(" \"sklad\", _lumra_sys, public"));
        ASSERT_FALSE(cd_Logout(cdp));
        EXPECT_EQ(Backends(0), 0);
    }
}

// A connection made ahead that the server refused is taken as a reader
// that could not connect: the cursor reads on the handle's own connection,
// and a later cursor connects the reader again.
TEST_F(KernelConnectAhead, ARefusedConnectionAheadIsAReaderThatCouldNotConnect)
{
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "made ahead" : "made at the first cursor");
        cdp_t cdp = LoginUser();
        ASSERT_FALSE(test::Sql(Admin, QStringLiteral("ALTER ROLE \"%1\" NOLOGIN").arg(User).toUtf8().constData()));
        if (ahead) {
            ASSERT_FALSE(cd_Connect_ahead(cdp));
        }
        QString message;
        EXPECT_EQ(OpenError(cdp, message), 0) << message.toStdString();
        EXPECT_EQ(Backends(1), 1);
        ASSERT_FALSE(test::Sql(Admin, QStringLiteral("ALTER ROLE \"%1\" LOGIN").arg(User).toUtf8().constData()));
        EXPECT_EQ(OpenError(cdp, message), 0) << message.toStdString();
        EXPECT_EQ(Backends(2), 2);
        EXPECT_FALSE(cd_Logout(cdp));
        EXPECT_EQ(Backends(0), 0);
    }
}

// A login that ends before it needed the connection made ahead closes it,
// also one that never selected the application the connection waited for;
// a database without the preparation routine takes the connection as is.
TEST_F(KernelConnectAhead, AConnectionAheadEndsWithItsLogin)
{
    cdp_t cdp = Db.Login(User, QString::fromLatin1(Password));
    ASSERT_NE(cdp, nullptr);
    ASSERT_FALSE(cd_Connect_ahead(cdp));
    EXPECT_EQ(Backends(2), 2);
    ASSERT_FALSE(cd_Logout(cdp));
    EXPECT_EQ(Backends(0), 0);
    EXPECT_EQ(test::SqlValue(Admin, "SELECT count(*) FROM stopa"), QStringLiteral("0"));

    // A login refused after it connected (an expired password) closes the
    // reader it started beside itself; its own connection stays for the
    // change of the password.
    ASSERT_FALSE(cd_Set_password(Admin, User, QString::fromLatin1(Password), QDateTime::currentDateTimeUtc().addSecs(-60)));
    cdp = Db.Connect();
    ASSERT_FALSE(cd_Set_connect_ahead(cdp, true));
    EXPECT_TRUE(cd_Login(cdp, User, QString::fromLatin1(Password)));
    EXPECT_EQ(cd_Sz_error(cdp), KSE_PASSWORD_EXPIRED);
    EXPECT_EQ(Backends(1), 1);
    ASSERT_FALSE(cd_Logout(cdp));
    ASSERT_FALSE(cd_Set_password(Admin, User, QString::fromLatin1(Password), QDateTime()));

    ASSERT_FALSE(test::Sql(Admin, "DROP FUNCTION priprav_spojeni()"));
    cdp = LoginUser();
    ASSERT_FALSE(cd_Connect_ahead(cdp));
    EXPECT_EQ(Backends(2), 2);
    ASSERT_FALSE(cd_Logout(cdp));
    EXPECT_EQ(Backends(0), 0);

    cdp = LoginUser();
    ASSERT_FALSE(cd_Connect_ahead(cdp));
    QString message;
    EXPECT_EQ(OpenError(cdp, message), 0) << message.toStdString();
    EXPECT_EQ(test::SqlValue(Admin, "SELECT count(*) FROM stopa"), QStringLiteral("0"));
}

// A login takes the connection made ahead only with the server, user and
// password it was made with: the server process seen before the login is
// the login's own, and no other is made. A login with another password or
// as another user connects itself (a wrong password is refused) and closes
// the one made ahead; one made ahead that the server refused, or for a
// server not registered, leaves the login to connect.
TEST_F(KernelConnectAhead, ALoginTakesTheConnectionMadeAheadWithItsOwnCredentialsOnly)
{
    const QString heslo = QString::fromLatin1(Password);
    const QString jiny = Db.CreateUser(QStringLiteral("jiny"), heslo);
    struct TPripad {
        const char* Nazev;
        QString Server, UzivatelPredem, HesloPredem, Uzivatel, Heslo;
        bool Prevzato, Prihlasen;
    };
    const TPripad pripady[] = {
        {"the same credentials", Db.ServerName(), User, heslo, User, heslo, true, true},
        {"made ahead with a wrong password", Db.ServerName(), User, QStringLiteral("spatne"), User, heslo, false, true},
        {"a login with a wrong password", Db.ServerName(), User, heslo, User, QStringLiteral("spatne"), false, false},
        {"a login as another user", Db.ServerName(), User, heslo, jiny, heslo, false, true},
        {"a server not registered", QStringLiteral("nikde"), User, heslo, User, heslo, false, true},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        cd_Login_ahead(p.Server, p.UzivatelPredem, p.HesloPredem);
        QString proces;
        if (p.Prevzato) {
            ASSERT_EQ(Backends(1), 1);
            proces = test::SqlValue(Admin, "SELECT pid FROM pg_stat_activity WHERE usename = $1", {User});
        }
        cdp_t cdp = Db.Connect();
        EXPECT_EQ(cd_Login(cdp, p.Uzivatel, p.Heslo), !p.Prihlasen);
        if (!p.Prihlasen) {
            EXPECT_EQ(cd_Sz_error(cdp), KSE_BAD_LOGIN);
        } else {
            QString kdo;
            ASSERT_FALSE(cd_Who_am_I(cdp, kdo));
            EXPECT_EQ(kdo, p.Uzivatel);
        }
        const int procesy = p.Prihlasen && p.Uzivatel == User ? 1 : 0;
        EXPECT_EQ(Backends(procesy), procesy);
        if (p.Prevzato) {
            EXPECT_EQ(test::SqlValue(cdp, "SELECT pg_backend_pid()"), proces);
        }
        ASSERT_FALSE(cd_Logout(cdp));
        EXPECT_EQ(Backends(0), 0);
    }
}

// A login's connection made ahead to a server that takes the connection but
// never answers, and never taken (the start failed before its login): the
// program's end, or another login, gives the attempt up instead of waiting
// for its connect_timeout; one that is taken still waits for its answer.
TEST(KernelLoginAhead, AnAttemptNobodyTakesIsGivenUpAtOnce)
{
    const int mlcici = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(mlcici, 0);
    sockaddr_in adresa{};
    adresa.sin_family = AF_INET;
    adresa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t delka = sizeof adresa;
    ASSERT_EQ(bind(mlcici, reinterpret_cast<sockaddr*>(&adresa), sizeof adresa), 0);
    ASSERT_EQ(listen(mlcici, 4), 0);
    ASSERT_EQ(getsockname(mlcici, reinterpret_cast<sockaddr*>(&adresa), &delka), 0);
    const kernel::TConnectSettings nastaveni = {{"host", "127.0.0.1"},
                                                {"port", std::to_string(ntohs(adresa.sin_port))},
                                                {"dbname", "lumra"},
                                                {"user", "nikdo"},
                                                {"sslmode", "disable"},
                                                {"connect_timeout", "3"}};
    QElapsedTimer cas;
    // Taken: the login waits for the server until the timeout and gets no
    // connection.
    kernel::StartLoginAhead(nastaveni);
    cas.start();
    PGconn* prevzate = kernel::TakeLoginAhead(nastaveni);
    EXPECT_GE(cas.elapsed(), 2500);
    EXPECT_TRUE(!prevzate || PQstatus(prevzate) != CONNECTION_OK);
    PQfinish(prevzate);
    // Not taken: another login's settings close it at once.
    kernel::StartLoginAhead(nastaveni);
    QThread::msleep(200);
    cas.restart();
    kernel::TConnectSettings jine = nastaveni;
    jine.back().second = "4";
    EXPECT_EQ(kernel::TakeLoginAhead(jine), nullptr);
    EXPECT_LT(cas.elapsed(), 1000);
    close(mlcici);
}

TEST_F(KernelConnectAhead, WantsALogin)
{
    cdp_t cdp = Db.Connect();
    EXPECT_TRUE(cd_Connect_ahead(cdp));
    EXPECT_EQ(cd_Sz_error(cdp), KSE_NOT_LOGGED_IN);
}

} // namespace
