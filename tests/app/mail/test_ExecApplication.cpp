// The external editor runner over real programs: the end noticed on the
// GUI thread, the file argument as one argument, a second start refused
// while the program runs, a program that cannot start, and a runner freed
// before its program ends.
#include "app/mail/ExecApplication.h"
#include "app/mail/FramObsahDokumentu.h"

#include "common/WaitUntil.h"
#include "visual/support/VisualFixture.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using ExecApplicationTest = VisualTest;

TEST_F(ExecApplicationTest, TheFileGoesAsOneArgumentAndAQuotedTextAsACommandLine)
{
    const std::pair<QString, QStringList> pripady[] = {
        {QString(), {}},
        {QStringLiteral("/tmp/můj dokument.html"), {QStringLiteral("/tmp/můj dokument.html")}},
        {QStringLiteral("\"/tmp/můj dokument.html\""), {QStringLiteral("/tmp/můj dokument.html")}},
        {QStringLiteral("\"/tmp/a b.txt\" -n"), {QStringLiteral("/tmp/a b.txt"), QStringLiteral("-n")}},
        {QStringLiteral("soubor.txt; rm -rf ~"), {QStringLiteral("soubor.txt; rm -rf ~")}},
    };
    for (const auto& [parametry, argumenty] : pripady)
        EXPECT_EQ(TExecApplication::Argumenty(parametry), argumenty) << parametry.toStdString();

    // The program gets the path with its blank as it is, through no shell.
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("nový dokument.html"));
    TExecApplication runner;
    runner.ApplicationName = QStringLiteral("/usr/bin/touch");
    runner.Parameters = soubor;
    TExecApplication* skoncil = nullptr;
    runner.OnApplicationEnd = [&](TExecApplication* r) { skoncil = r; };
    runner.Execute();
    EXPECT_TRUE(runner.IsRunnig());
    ASSERT_TRUE(test::WaitUntil([&] { return skoncil != nullptr; }));
    EXPECT_EQ(skoncil, &runner);
    EXPECT_FALSE(runner.IsRunnig());
    EXPECT_TRUE(QFileInfo::exists(soubor));
}

TEST_F(ExecApplicationTest, ASecondStartIsRefusedWhileTheProgramRunsAndAFailedStartLeavesItIdle)
{
    TExecApplication runner;
    runner.ApplicationName = QStringLiteral("/bin/sleep");
    runner.Parameters = QStringLiteral("0.2");
    int konce = 0;
    runner.OnApplicationEnd = [&](TExecApplication*) { ++konce; };
    runner.Execute();
    runner.Execute();
    ASSERT_EQ(interaction->Requests().size(), 1u);
    EXPECT_EQ(interaction->Requests().front().Text, QStringLiteral("Externí editor tohoto dokumentu je již otevřen."));
    ASSERT_TRUE(test::WaitUntil([&] { return konce == 1; }));

    // Idle again, it starts anew; a missing program raises and stays idle.
    runner.ApplicationName = QStringLiteral("/bin/true");
    runner.Execute();
    ASSERT_TRUE(test::WaitUntil([&] { return konce == 2; }));
    runner.ApplicationName = QStringLiteral("/neexistuje/editor");
    try {
        runner.Execute();
        ADD_FAILURE() << "a missing program cannot start";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Program /neexistuje/editor nelze spustit")))
            << e.what();
    }
    EXPECT_FALSE(runner.IsRunnig());

    // Freed while its program runs: the program's end reaches nobody.
    bool zavolan = false;
    {
        TExecApplication kratky;
        kratky.ApplicationName = QStringLiteral("/bin/sleep");
        kratky.Parameters = QStringLiteral("0.1");
        kratky.OnApplicationEnd = [&](TExecApplication*) { zavolan = true; };
        kratky.Execute();
    }
    test::Idle(300);
    EXPECT_FALSE(zavolan);
    EXPECT_EQ(konce, 2);
}

// The program and options of a desktop entry's Exec line: field codes
// dropped (the file goes last), quoted paths whole, "%%" a percent sign.
TEST_F(ExecApplicationTest, TheExecLineOfTheFileTypesProgramGivesTheProgramAndItsOptions)
{
    const struct {
        const char* exec;
        const char* program;
        QStringList volby;
    } pripady[] = {
        {"gedit %U", "gedit", {}},
        {"libreoffice --writer %U", "libreoffice", {QStringLiteral("--writer")}},
        {"\"/opt/můj editor/ed\" --new %f %i", "/opt/můj editor/ed", {QStringLiteral("--new")}},
        {"ed --zoom 100%% %F", "ed", {QStringLiteral("--zoom"), QStringLiteral("100%")}},
        {"", "", {}},
    };
    for (const auto& p : pripady) {
        const TObsluznaAplikace aplikace = AplikaceZPrikazu(QString::fromUtf8(p.exec));
        EXPECT_EQ(aplikace.Program, QString::fromUtf8(p.program)) << p.exec;
        EXPECT_EQ(aplikace.Volby, p.volby) << p.exec;
    }
}

} // namespace
