// lumra-filterdump over a demonstration branch of the test server: a
// kind's condition, description and columns, one per line.
#include "common/TestBranch.h"
#include "common/TestServer.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "platform/TRegistry.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The database and the branch are built once and shared by the whole suite through static
// pointers. The tests only start the program over them and change nothing themselves, so they can
// run in any order.
class LumraFilterDump : public ::testing::Test {
protected:
    // The order is fixed: the branch is created in the database, the logins in the branch, and the
    // registry values come last, before any test starts the program.
    static void SetUpTestSuite()
    {
        db = new test::TTestDatabase;
        demo = new test::TLumraBranch(*db, test::DemoBranchFile(QStringLiteral("LUMRA_DEMO.apl")), 19);
        test::PrepareDemoLogins(demo->Admin(), test::DemoPassword);
        // An ASSERT inside the helper returns from the helper alone; this wrapper makes its
        // failure stop the set-up too.
        ASSERT_NO_FATAL_FAILURE(test::OznacInicializovany(demo->Admin()));
        // Spust passes no login on the command line. The demonstration logins, joined by commas,
        // and their password are put under this key, which the true argument creates when it is
        // missing.
        TRegistry reg;
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Zornetsoft\\Lumravia\\Demo"), true));
        reg.WriteString(QStringLiteral("Users"), test::DemoLogins().join(u','));
        reg.WriteString(QStringLiteral("Password"), test::DemoPassword);
    }
    static void TearDownTestSuite()
    {
        TRegistry reg;
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        // Opened without creating: when set-up ended before the key was written, there is nothing
        // to delete and no key appears.
        if (reg.OpenKey(QStringLiteral("\\Software\\Zornetsoft\\Lumravia\\Demo"), false))
            reg.DeleteValue(QStringLiteral("Password"));
        // The branch goes before the database it was built on. After a set-up that stopped early a
        // pointer may still be null, which delete accepts.
        delete demo;
        delete db;
    }

    // The program's output lines and its exit code.
    static QStringList Spust(const QStringList& argumenty, int& kod, QString& chyby)
    {
        QProcess program;
        // Server and branch are the same for every call and come first; the caller adds the kind
        // and its parameters written as NAME=value.
        program.start(QStringLiteral(LUMRA_FILTERDUMP_PROGRAM),
                      QStringList{QStringLiteral("--server"), db->ServerName(), QStringLiteral("--branch"),
                                  demo->Application()}
                          + argumenty);
        EXPECT_TRUE(program.waitForFinished(120000));
        kod = program.exitCode();
        chyby = QString::fromUtf8(program.readAllStandardError());
        // Empty parts are kept here, so output ending in a newline yields one empty element at the
        // end. The tests count on it when they look for the result from the back.
        return QString::fromUtf8(program.readAllStandardOutput()).split(u'\n');
    }

    static test::TTestDatabase* db;
    static test::TLumraBranch* demo;
};

test::TTestDatabase* LumraFilterDump::db = nullptr;
test::TLumraBranch* LumraFilterDump::demo = nullptr;

TEST_F(LumraFilterDump, PrintsConditionDescriptionAndColumns)
{
    int kod = -1;
    QString chyby;
    const QStringList radky =
        Spust({QStringLiteral("OBDM"), QStringLiteral("OBDM"), QStringLiteral("DRUH_DOKUM=1"),
               QStringLiteral("FILE_EXT=htm")},
              kod, chyby);
    ASSERT_EQ(kod, 0) << chyby.toStdString();
    ASSERT_GE(radky.size(), 3);
    // Three result lines and the empty element after the last newline make four. With one log line
    // the list has 5 elements, the start is 5 - 4 = 1, and elements 1 to 3 are compared.
    const qsizetype zacatek = radky.size() - 4; // the start-up log goes first
    // The line breaks inside the description are expected as a backslash and the letter n, which
    // keeps the description on one output line. The column line names FILE_EXT_DOKUM alone,
    // although the condition also tests DRUH_DOKUM.
    EXPECT_EQ(radky.mid(zacatek, 3),
              (QStringList{QStringLiteral("DRUH_DOKUM = 1 and FILE_EXT_DOKUM .= \"htm\""),
                           QStringLiteral("Druhem dokumentu je \"Externí dokument\"\\n a zároveň \\nPřípona dokumentu "
                                          "začíná   \"htm\""),
                           QStringLiteral("FILE_EXT_DOKUM")}));
}

// Three parameters end up in different places: the word shows in the description but not in the
// condition, the owner check is in the condition but not among the columns, and the number series
// is in all three lines.
TEST_F(LumraFilterDump, TheGeneralKind)
{
    int kod = -1;
    QString chyby;
    const QStringList radky = Spust({QStringLiteral("OBECNY"), QStringLiteral("OBSUOS"), QStringLiteral("CIS_RADA=FA"),
                                     QStringLiteral("ID_VLASTNIK_CHECKED=true"), QStringLiteral("WORDS_TEXT=nov")},
                                    kod, chyby);
    ASSERT_EQ(kod, 0) << chyby.toStdString();
    ASSERT_GE(radky.size(), 4);
    EXPECT_EQ(radky.mid(radky.size() - 4, 3),
              (QStringList{QStringLiteral("CIS_RADA_OBJCT = \"FA\" and ID_OWNUSR_OBJCT = Dej_Id_Uziv()"),
                           QStringLiteral("Obsahuje v názvu slovo začínající: nov\\n a zároveň \\nČíselná řada je "
                                          "\"FA\"\\n a zároveň \\nJsou vybrány pouze vlastní objekty"),
                           QStringLiteral("CIS_RADA_OBJCT")}));
}

// Both errors must end with code 1 and name the offending word. Spust overwrites kod and chyby on
// each call, so the second half does not see the results of the first.
TEST_F(LumraFilterDump, AnUnknownParameterOrKindIsAnError)
{
    int kod = -1;
    QString chyby;
    Spust({QStringLiteral("OBDM"), QStringLiteral("OBDM"), QStringLiteral("NIC=1")}, kod, chyby);
    EXPECT_EQ(kod, 1);
    EXPECT_TRUE(chyby.contains(QStringLiteral("Parametr NIC filtru nenalezen."))) << chyby.toStdString();
    Spust({QStringLiteral("XX"), QStringLiteral("OBDM")}, kod, chyby);
    EXPECT_EQ(kod, 1);
    EXPECT_TRUE(chyby.contains(QStringLiteral("Druh filtru \"XX\" není registrován."))) << chyby.toStdString();
}

} // namespace
