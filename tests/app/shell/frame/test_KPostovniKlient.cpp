/*
 * Checks the registration as the desktop's mailto handler with the real xdg-mime, in temporary
 * folders instead of the user's own. RegistrujMailTo looks for the program in an install folder,
 * writes a desktop entry and makes it the default; its result carries a kind and the message for
 * the user. TXdgSlozky redirects the environment, which the started xdg-mime processes inherit, so
 * it must live as long as any of them may run. The tests ask xdg-mime itself who the handler is,
 * and the last one goes through the menu command and reads the recorded dialogs.
 */
#include "app/shell/frame/KPostovniKlient.h"

#include "app/shell/support/ShellFixture.h"
#include "nonvisual/model/TKGlobInfo.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace {

// The desktop's folders of the user and of the system point into a
// temporary folder, and no desktop environment is named, so xdg-mime keeps
// its defaults in XDG_CONFIG_HOME/mimeapps.list. The variables come back as
// they were.
class TXdgSlozky {
public:
    TXdgSlozky()
    {
        Nastav("XDG_DATA_HOME", koren.filePath(QStringLiteral("data")));
        Nastav("XDG_CONFIG_HOME", koren.filePath(QStringLiteral("config")));
        // The two system folders are named but never created, so no entry or default of the
        // machine can show up in a result.
        Nastav("XDG_DATA_DIRS", koren.filePath(QStringLiteral("system")));
        Nastav("XDG_CONFIG_DIRS", koren.filePath(QStringLiteral("system-config")));
        for (const char* jmeno : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                                  "MATE_DESKTOP_SESSION_ID", "DISPLAY"})
            Nastav(jmeno, std::nullopt);
        // Just the user's two folders are made; tests that need one to be missing remove it.
        QDir().mkpath(Aplikace());
        QDir().mkpath(Konfigurace());
    }
    // Runs before the members are destroyed, so the environment no longer points into the
    // temporary folder when that is deleted.
    ~TXdgSlozky()
    {
        for (const auto& [jmeno, hodnota] : puvodni) {
            if (hodnota)
                qputenv(jmeno.c_str(), *hodnota);
            else
                qunsetenv(jmeno.c_str());
        }
    }
    // A copy would put the variables back a second time, at the end of its own life.
    TXdgSlozky(const TXdgSlozky&) = delete;
    TXdgSlozky& operator=(const TXdgSlozky&) = delete;

    void Nastav(const char* jmeno, const std::optional<QString>& hodnota)
    {
        // Only the first call for a name saves its value. A later one would save the test's own
        // value and restore that at the end. No value means that the variable was not set, which
        // differs from set but empty.
        if (!puvodni.count(jmeno))
            puvodni[jmeno] = qEnvironmentVariableIsSet(jmeno) ? std::optional(qgetenv(jmeno)) : std::nullopt;
        if (hodnota)
            qputenv(jmeno, hodnota->toUtf8());
        else
            qunsetenv(jmeno);
    }
    // Puts a variable back in the middle of a test. The name must have gone through Nastav before,
    // otherwise at() throws. One that was not set comes back empty here, and the destructor unsets
    // it later.
    void Obnov(const char* jmeno) { qputenv(jmeno, puvodni.at(jmeno).value_or(QByteArray())); }

    QString Aplikace() const { return koren.filePath(QStringLiteral("data/applications")); }
    QString Konfigurace() const { return koren.filePath(QStringLiteral("config")); }
    QString NasZaznam() const { return QDir(Aplikace()).filePath(QLatin1String(DesktopSouborMailTo)); }

private:
    QTemporaryDir koren;
    std::map<std::string, std::optional<QByteArray>> puvodni;
};

// A mail-to program (a script) in a temporary install folder.
QString VytvorProgram(const QTemporaryDir& instalace)
{
    const QString cesta = QDir(instalace.path()).filePath(QLatin1String(ProgramMailTo));
    QFile soubor(cesta);
    // A fatal assertion cannot be used in a function that returns a value, so a failed open is
    // just noted.
    EXPECT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write("#!/bin/sh\n");
    soubor.close();
    // The execute permission makes it a program; the script itself does nothing and no test starts
    // it.
    soubor.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return cesta;
}

class PostovniKlient : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without the tool every test would fail with a misleading message; a fatal failure here
        // skips the test's body.
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty())
            << "xdg-mime is missing: scripts/install-deps installs xdg-utils";
    }

    QString Aplikace() const { return xdg.Aplikace(); }
    QString NasZaznam() const { return xdg.NasZaznam(); }
    QString Program() { return VytvorProgram(instalace); }

    // A desktop entry of another mail program, made the handler.
    void JinyKlient(const QString& exec)
    {
        QFile soubor(QDir(Aplikace()).filePath(QStringLiteral("jina-posta.desktop")));
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Jiná pošta\nExec=%1\n"
                                    "MimeType=x-scheme-handler/mailto;\n")
                         .arg(exec)
                         .toUtf8());
        // Closed first, so that the entry is complete on disk when the other process reads it.
        soubor.close();
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdg-mime"),
                                    {QStringLiteral("default"), QStringLiteral("jina-posta.desktop"),
                                     QStringLiteral("x-scheme-handler/mailto")}),
                  0);
    }

    static QString Handler()
    {
        // Asks anew each time in a separate process, so the answer comes from the files and not
        // from anything kept in memory. With no handler set the text is empty.
        QProcess dotaz;
        dotaz.start(QStringLiteral("xdg-mime"),
                    {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/mailto")});
        dotaz.waitForFinished();
        // The tool ends its answer with a line break, which would spoil the comparison with the
        // entry's name.
        return QString::fromUtf8(dotaz.readAllStandardOutput()).trimmed();
    }

    // Members are constructed before SetUp, so the environment already points to the temporary
    // folders when a test begins.
    TXdgSlozky xdg;
    QTemporaryDir instalace;
};

const QString Nezdar = QStringLiteral("Lumraviu se nepodařilo zaregistrovat jako výchozího poštovního klienta - ");

TEST_F(PostovniKlient, RegistersOnceAndThenSaysItIsThere)
{
    const QString program = Program();
    const TVysledekRegistrace prvni = RegistrujMailTo(instalace.path());
    EXPECT_EQ(prvni.Druh, TVysledekRegistrace::Zaregistrovano);
    EXPECT_EQ(prvni.Zprava, QStringLiteral("Lumravia byla zaregistrována jako výchozí poštovní klient"));
    EXPECT_EQ(Handler(), QLatin1String(DesktopSouborMailTo));
    QFile zaznam(NasZaznam());
    ASSERT_TRUE(zaznam.open(QIODevice::ReadOnly));
    const QByteArray obsah = zaznam.readAll();
    zaznam.close();
    EXPECT_EQ(QString::fromUtf8(obsah), DesktopZaznamMailTo(program));
    // The line breaks on both sides make this a match of the whole line.
    EXPECT_TRUE(obsah.contains(QStringLiteral("\nExec=%1 %u\n").arg(program).toUtf8()));
    EXPECT_TRUE(obsah.contains("\nMimeType=x-scheme-handler/mailto;\n"));

    // With the program gone, the second call still reports an existing registration: the current
    // handler is examined before the program is looked for.
    ASSERT_TRUE(QFile::remove(program));
    const TVysledekRegistrace druhy = RegistrujMailTo(instalace.path());
    EXPECT_EQ(druhy.Druh, TVysledekRegistrace::JizZaregistrovano);
    EXPECT_EQ(druhy.Zprava,
              QStringLiteral("Na tomto počítači je Lumravia jako výchozí poštovní klient již zaregistrována."));
}

TEST_F(PostovniKlient, AnotherHandlerIsReplacedUnlessItStartsOurProgram)
{
    Program();
    // This command starts a different program, so the entry is replaced as the handler.
    JinyKlient(QStringLiteral("/usr/bin/posta --compose %u"));
    EXPECT_EQ(RegistrujMailTo(instalace.path()).Druh, TVysledekRegistrace::Zaregistrovano);
    EXPECT_EQ(Handler(), QLatin1String(DesktopSouborMailTo));

    // Nothing is written then: the other entry stays the handler.
    ASSERT_TRUE(QFile::remove(NasZaznam()));
    // The folder differs from the install folder, but the program's file name is ours, and that is
    // enough to count as registered.
    JinyKlient(QStringLiteral("/opt/starsi/lumra-mailto %u"));
    EXPECT_EQ(RegistrujMailTo(instalace.path()).Druh, TVysledekRegistrace::JizZaregistrovano);
    EXPECT_EQ(Handler(), QStringLiteral("jina-posta.desktop"));
    EXPECT_FALSE(QFile::exists(NasZaznam()));
}

TEST_F(PostovniKlient, MissingProgramIsReportedAndNothingWritten)
{
    // An existing folder without the program and an empty folder path end in the same message.
    for (const QString& slozka : {instalace.path(), QString()}) {
        const TVysledekRegistrace vysledek = RegistrujMailTo(slozka);
        EXPECT_EQ(vysledek.Druh, TVysledekRegistrace::Chyba);
        EXPECT_EQ(vysledek.Zprava, Nezdar + QStringLiteral("nebyl nalezen soubor lumra-mailto"));
    }
    EXPECT_FALSE(QFile::exists(NasZaznam()));
    // No default was set either, so a failed attempt leaves the desktop as it was.
    EXPECT_EQ(Handler(), QString());
}

// A registration that fails says why, never that the program is missing.
TEST_F(PostovniKlient, FailedRegistrationSaysWhatFailed)
{
    // The program is there from the start, so each failure below comes from a later step.
    Program();
    // The defaults cannot be written where a file stands for the folder.
    ASSERT_TRUE(QDir(xdg.Konfigurace()).removeRecursively());
    QFile prekazka(xdg.Konfigurace());
    ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
    prekazka.close();
    const TVysledekRegistrace vychozi = RegistrujMailTo(instalace.path());
    EXPECT_EQ(vychozi.Druh, TVysledekRegistrace::Chyba);
    // What follows the prefix is the tool's own text, which may differ between systems, so just
    // the beginning is compared.
    EXPECT_TRUE(vychozi.Zprava.startsWith(Nezdar + QStringLiteral("xdg-mime ohlásil chybu: ")))
        << vychozi.Zprava.toStdString();

    QTemporaryDir prazdna;
    // A search path with nothing in it makes xdg-mime impossible to find, while the program is
    // still reached by its full path.
    xdg.Nastav("PATH", prazdna.path());
    EXPECT_EQ(RegistrujMailTo(instalace.path()).Zprava, Nezdar + QStringLiteral("nelze spustit xdg-mime"));

    // The user's applications folder cannot be made.
    xdg.Obnov("PATH");
    // The file standing for the configuration folder is still in place, so this message also shows
    // that the applications folder is made before the default is set.
    ASSERT_TRUE(QDir(Aplikace()).removeRecursively());
    QFile soubor(Aplikace());
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.close();
    const TVysledekRegistrace zapis = RegistrujMailTo(instalace.path());
    EXPECT_TRUE(zapis.Zprava.startsWith(Nezdar + QStringLiteral("nelze vytvořit složku "))) << zapis.Zprava.toStdString();
}

TEST(PostovniKlientZaznam, ProgramPathIsOneQuotedArgument)
{
    // Two rules apply in turn: inside quotes a backslash goes before a quote, a backtick, a dollar
    // and a backslash, and then each backslash is doubled for the entry's string value. So $ is
    // written as two backslashes and $, and one backslash becomes four; the literals here double
    // them once more. A percent sign is doubled because it starts a field code, but needs no
    // quotes. A space or an apostrophe needs the quotes alone.
    const std::pair<const char*, const char*> pripady[] = {
        {"/opt/lumravia/lumra-mailto", "Exec=/opt/lumravia/lumra-mailto %u"},
        {"/opt/Moje programy/lumra-mailto", "Exec=\"/opt/Moje programy/lumra-mailto\" %u"},
        {"/opt/a\"b/lumra-mailto", "Exec=\"/opt/a\\\\\"b/lumra-mailto\" %u"},
        {"/opt/$HOME/`x`/lumra-mailto", "Exec=\"/opt/\\\\$HOME/\\\\`x\\\\`/lumra-mailto\" %u"},
        {"/opt/a\\b/lumra-mailto", "Exec=\"/opt/a\\\\\\\\b/lumra-mailto\" %u"},
        {"/opt/100%/lumra-mailto", "Exec=/opt/100%%/lumra-mailto %u"},
        {"/opt/a'b/lumra-mailto", "Exec=\"/opt/a'b/lumra-mailto\" %u"},
    };
    for (const auto& [cesta, exec] : pripady)
        EXPECT_TRUE(DesktopZaznamMailTo(QString::fromUtf8(cesta)).contains(QLatin1Char('\n') + QString::fromUtf8(exec) + QLatin1Char('\n')))
            << cesta << "\n" << DesktopZaznamMailTo(QString::fromUtf8(cesta)).toStdString();
}

// The menu command tells the outcome: information when registered or
// already there, an error message when it failed.
class PostovniKlientMenu : public ShellTest {
protected:
    // Needed here too, since the menu command registers for real.
    TXdgSlozky xdg;
    QTemporaryDir instalace;
};

TEST_F(PostovniKlientMenu, TellsTheUserTheOutcome)
{
    TDbZakl& dbZakl = VytvorDbZakl({});
    // The command takes the install folder from here, not as an argument.
    dbZakl.GlobInfo().InstalacniAdresar = instalace.path();
    // Three calls, three outcomes: no program yet, then registered, then already there. The order
    // matters, as each call builds on what the one before left behind.
    NastavVychozihoPostovnihoKlienta(dbZakl);
    VytvorProgram(instalace);
    NastavVychozihoPostovnihoKlienta(dbZakl);
    NastavVychozihoPostovnihoKlienta(dbZakl);
    // Messages are kept by kind, so the lists also prove that the failure gave no information and
    // the two successes no error.
    EXPECT_EQ(dialog->Texty(test::TRecordingDialog::dChyba),
              QStringList{Nezdar + QStringLiteral("nebyl nalezen soubor lumra-mailto")});
    EXPECT_EQ(dialog->Texty(test::TRecordingDialog::dInformace),
              (QStringList{QStringLiteral("Lumravia byla zaregistrována jako výchozí poštovní klient"),
                           QStringLiteral("Na tomto počítači je Lumravia jako výchozí poštovní klient již zaregistrována.")}));
}

} // namespace
