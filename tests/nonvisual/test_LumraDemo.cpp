// The demo command against a server of its own, run three times.
#include "kernel/ClientState.h"
#include "kernel/KernelProperties.h"
#include "kernel/KernelSession.h"
#include "kernel/KernelTestSql.h"
#include "kernel/TLocalServer.h"
#include "nonvisual/model/TKGlobInfo.h"

#include <algorithm>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The outcome of one run of the demo command: exit code, standard output cut into lines, and error
// output as one text.
struct TBeh {
    // Stays -1 when the program did not start or finish in time, so such a run matches neither the
    // expected 0 nor the expected 1.
    int Kod = -1;
    QStringList Radky;
    QString Chyby;
};

// One temporary directory holds both the server and the settings folders. Runs within a test share
// them, so each run meets what the previous one left on the server.
class LumraDemo : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pracovni.isValid()); }

    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so the server directory still
        // exists when the drop command gets its path. Its exit code is not checked.
        QProcess::execute(QStringLiteral(LUMRA_LOCALSERVER_PROGRAM), {QStringLiteral("drop"), Server()});
    }

    QString Server() const { return pracovni.filePath(QStringLiteral("server")); }

    // Runs the command to its end and returns what it printed. The nastaveni argument is a folder
    // name under the temporary directory, handed over in LUMRA_CONFIG_DIR; volby are appended
    // after the server directory.
    TBeh Spust(const QString& nastaveni, const QStringList& volby = {})
    {
        QProcess program;
        // Starts from the inherited environment and changes one variable, because an environment
        // built from nothing would also take PATH and the like from the program.
        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        prostredi.insert(QStringLiteral("LUMRA_CONFIG_DIR"), pracovni.filePath(nastaveni));
        program.setProcessEnvironment(prostredi);
        program.start(QStringLiteral(LUMRA_DEMO_PROGRAM), QStringList{QStringLiteral("--server-dir"), Server()} + volby);
        TBeh beh;
        // Waits at most 300000 ms, which is five minutes. On failure the untouched TBeh is
        // returned, and the QProcess destructor kills a program that is still running.
        if (!program.waitForFinished(300000))
            return beh;
        beh.Kod = program.exitCode();
        // Skipping empty parts drops the piece after the final newline, so Radky.last() is the
        // last line really printed.
        beh.Radky = QString::fromUtf8(program.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        beh.Chyby = QString::fromUtf8(program.readAllStandardError());
        return beh;
    }

    // The superuser of the command's server, logged in; the demo branch is
    // its schema lumra_demo.
    std::unique_ptr<cd_t, void (*)(cdp_t)> Spravce() const
    {
        // Profile and password are read from the server directory at each call, so this works only
        // after a run has created the server. The returned pointer owns the connection and frees
        // it with cdp_free. A failed login is reported, but the handle is still returned.
        const TLocalServer server(Server());
        std::unique_ptr<cd_t, void (*)(cdp_t)> cdp(cdp_alloc(), cdp_free);
        cd_connect_profile(cdp.get(), QString(), server.Profile());
        EXPECT_FALSE(cd_Login(cdp.get(), QString::fromLatin1(TLocalServer::SuperUser), server.Password()));
        return cdp;
    }
    void Sql(std::initializer_list<const char*> prikazy) const
    {
        // All commands of one call share a connection. A failing command is reported with the
        // server's message and the following ones still run.
        const auto cdp = Spravce();
        for (const char* prikaz : prikazy)
            EXPECT_FALSE(test::Sql(cdp.get(), prikaz)) << prikaz << ": " << cdp->ServerMessage.toStdString();
    }
    // The temporary handle lives until the end of the full expression, so the connection stays
    // open while the query runs and is freed right after.
    QString Hodnota(const char* dotaz) const { return test::SqlValue(Spravce().get(), dotaz); }
    // The server's record of the demo branch file installed last.
    QString KontrolaDema() const
    {
        QString kontrola;
        EXPECT_FALSE(cd_Get_property_value(Spravce().get(), QStringLiteral("@LUMRAVIA"),
            QStringLiteral("ApplDemoCheck"), 0, kontrola));
        return kontrola;
    }

    QTemporaryDir pracovni;
};

bool Obsahuje(const QStringList& radky, const QString& zacatek)
{
    // Compares only the beginning of a line, so a message may go on with details such as a path.
    return std::any_of(radky.begin(), radky.end(), [&](const QString& r) { return r.startsWith(zacatek); });
}

// The start-up of the demo user's models is one Czech line; its steps are
// the developer's client log, never the user's terminal.
void OverSpusteni(const QStringList& radky)
{
    // QStringList::contains compares whole lines, so this line must match exactly, while the names
    // below are searched for anywhere within a line.
    EXPECT_TRUE(radky.contains(QStringLiteral("Modely uživatele DEMOSPRAVCE spuštěny."))) << radky.join('\n').toStdString();
    for (const char* vyvojarsky : {"TKUserLumra.", "QuovaSQL connected", "CALL After_login_lumra", "GlobInfo.",
                                   "UserLumra."})
        EXPECT_FALSE(std::any_of(radky.begin(), radky.end(),
                                 [&](const QString& r) { return r.contains(QLatin1String(vyvojarsky)); }))
            << vyvojarsky << "\n" << radky.join('\n').toStdString();
}

// One story told in order on a single server: install, find in place, keep another build's branch,
// stop in an upgrade, resume it, replace. Each step depends on the state left by the one before,
// and the values prace and kontrola read early are compared again later, so steps cannot be
// reordered or dropped alone.
TEST_F(LumraDemo, SecondRunChangesNothingAnOldDemoIsUpgradedAndReplacedOnlyWhenAsked)
{
    const TBeh prvni = Spust(QStringLiteral("nastaveni"));
    ASSERT_EQ(prvni.Kod, 0) << prvni.Chyby.toStdString() << prvni.Radky.join('\n').toStdString();
    EXPECT_TRUE(Obsahuje(prvni.Radky, QStringLiteral("Matriční datová větev _LUMRA_MASTER naimportována.")));
    EXPECT_TRUE(Obsahuje(prvni.Radky, QStringLiteral("Demonstrační datová větev LUMRA_DEMO nainstalována.")));
    EXPECT_TRUE(Obsahuje(prvni.Radky, QStringLiteral("Přihlášen demonstrační uživatel DEMOSPRAVCE do datové větve "
                                                     "LUMRA_DEMO.")));
    EXPECT_TRUE(Obsahuje(prvni.Radky, QStringLiteral("Heslo demonstračních uživatelů")));
    // The line names the file that keeps the password, never the password.
    QFile soubor(pracovni.filePath(QStringLiteral("nastaveni/demo-heslo")));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    const QString heslo = QString::fromUtf8(soubor.readAll()).trimmed();
    // Must come before the search below: an empty text is found in any output, which would then be
    // reported as a printed password.
    ASSERT_FALSE(heslo.isEmpty());
    EXPECT_FALSE(prvni.Radky.join('\n').contains(heslo));
    OverSpusteni(prvni.Radky);
    EXPECT_EQ(prvni.Radky.last(), QStringLiteral("Hotovo."));

    const TBeh druhy = Spust(QStringLiteral("nastaveni"));
    ASSERT_EQ(druhy.Kod, 0) << druhy.Chyby.toStdString();
    EXPECT_TRUE(Obsahuje(druhy.Radky, QStringLiteral("Matriční datová větev _LUMRA_MASTER je aktuální.")));
    EXPECT_TRUE(Obsahuje(druhy.Radky, QStringLiteral("Demonstrační datová větev LUMRA_DEMO už na serveru je.")));
    EXPECT_FALSE(Obsahuje(druhy.Radky, QStringLiteral("Server zatím není připraven")));
    OverSpusteni(druhy.Radky);
    EXPECT_EQ(druhy.Radky.last(), QStringLiteral("Hotovo."));

    // The work done in the demo branch: a setting of its user and the firm's documents.
    Sql({"INSERT INTO lumra_demo.TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('UZIVATEL', "
         "'ZK_PRACE', 'moje nastavení')"});
    // Joins the user's setting and the number of documents into one value, for example "moje
    // nastavení 5" with five documents. A lost setting makes the whole value null and a lost
    // document changes the number, so one comparison covers both.
    const char* const prace = "SELECT (SELECT HODNOTA_GLINF FROM lumra_demo.TGLINF WHERE PROMENNA_GLINF = 'ZK_PRACE') "
                              "|| ' ' || (SELECT count(*) FROM lumra_demo.TDOKLA)";
    const QString praceUzivatele = Hodnota(prace);
    ASSERT_TRUE(praceUzivatele.startsWith(QStringLiteral("moje nastavení "))) << praceUzivatele.toStdString();
    const char* const verze = "SELECT HODNOTA_GLINF FROM lumra_demo.TGLINF WHERE SEKCE_GLINF = 'LUMRAVIA' AND "
                              "PROMENNA_GLINF = 'LAST_UPGRA'";

    // The server names the demo branch of another build at this data
    // version: it stays, with the work done in it.
    const QString kontrola = KontrolaDema();
    // An empty record would make the comparison after the upgrade meaningless.
    ASSERT_FALSE(kontrola.isEmpty());
    {
        // The inner block closes this connection before the command is run again.
        const auto cdp = Spravce();
        ASSERT_FALSE(cd_Set_property_value(cdp.get(), QStringLiteral("@LUMRAVIA"), QStringLiteral("ApplDemoCheck"), 0,
                                           QStringLiteral("jiné sestavení")));
    }
    const TBeh treti = Spust(QStringLiteral("nastaveni"));
    ASSERT_EQ(treti.Kod, 0) << treti.Chyby.toStdString();
    EXPECT_TRUE(Obsahuje(treti.Radky, QStringLiteral("Demonstrační datová větev LUMRA_DEMO je z jiného sestavení "
                                                     "programu a zůstává i s prací v ní; dodanou ji nahradí volba "
                                                     "--replace-demo.")))
        << treti.Radky.join('\n').toStdString();
    EXPECT_FALSE(Obsahuje(treti.Radky, QStringLiteral("Demonstrační datová větev LUMRA_DEMO nainstalována.")));
    // The document count and the setting are unchanged, so the branch was not reinstalled behind
    // the message.
    EXPECT_EQ(Hodnota(prace), praceUzivatele);
    OverSpusteni(treti.Radky);

    // A demo branch of an older data version: before the banks, the number
    // proposal and the classes' contents. Its own function of the proposal's
    // name fails the proposal's step: the steps stop there, the branch stays
    // at the step before and the command fails with the step's message.
    Sql({"UPDATE lumra_demo.TGLINF SET HODNOTA_GLINF = '17238' WHERE SEKCE_GLINF = 'LUMRAVIA' AND "
         "PROMENNA_GLINF = 'LAST_UPGRA'",
         "DELETE FROM lumra_demo.TUPGRA WHERE ID_UPGRA > 17238",
         "DROP FUNCTION lumra_demo.NAVRH_CISLA_OBJCT",
         "CREATE FUNCTION lumra_demo.NAVRH_CISLA_OBJCT(CisRada text, Obdobi bigint) RETURNS integer LANGUAGE sql "
         "AS 'SELECT 1'"});
    // From the recorded 17238 the steps through 17242 take hold and 17243 fails, so the branch has
    // to report 17242, neither the starting version nor the required one.
    const TBeh zastavena = Spust(QStringLiteral("nastaveni"));
    EXPECT_EQ(zastavena.Kod, 1);
    // The beginning and the end of the error text are checked separately, because the server's own
    // message for the failed step lies between them.
    EXPECT_TRUE(zastavena.Chyby.startsWith(QStringLiteral("Chyba: Demonstrační datová větev LUMRA_DEMO zůstává ve "
                                                          "verzi dat 17242, aktualizace se zastavila. Krok 17243 se "
                                                          "nepodařil: ")))
        << zastavena.Chyby.toStdString();
    EXPECT_TRUE(zastavena.Chyby.endsWith(QStringLiteral("\nDodanou větví ji nahradí volba --replace-demo.\n")))
        << zastavena.Chyby.toStdString();
    EXPECT_EQ(Hodnota(verze), "17242");
    // PostgreSQL does not replace a function by one with the same arguments and another return
    // type, so "integer" means the test's own function is still there. The regproc cast also fails
    // if several functions carry the name, so a second one would not go unnoticed.
    EXPECT_EQ(Hodnota("SELECT format_type(prorettype, NULL) FROM pg_proc WHERE oid = "
                      "'lumra_demo.navrh_cisla_objct'::regproc"),
        "integer")
        << "the failed step left nothing";
    // Lists the steps above 17238 whose EXEC_TARGET_UPGRA is null or not 0, ordered by number, and
    // keeps the number of the first: "17243:- 17244:-" is cut to "17243:-" and then to "17243".
    // The coalesce is needed because a null would make the joined text null and string_agg would
    // skip that step.
    EXPECT_EQ(Hodnota("SELECT string_agg(ID_UPGRA || ':' || coalesce(EXEC_TARGET_UPGRA::text, '-'), ' ' ORDER BY "
                      "ID_UPGRA) FROM lumra_demo.TUPGRA WHERE ID_UPGRA > 17238 AND (EXEC_TARGET_UPGRA IS NULL OR "
                      "EXEC_TARGET_UPGRA <> 0)")
                  .section(u' ', 0, 0)
                  .section(u':', 0, 0),
        "17243");
    EXPECT_EQ(Hodnota(prace), praceUzivatele);

    // Its own function gone, the next run goes on from the failed step.
    Sql({"DROP FUNCTION lumra_demo.NAVRH_CISLA_OBJCT"});
    const TBeh aktualizovana = Spust(QStringLiteral("nastaveni"));
    ASSERT_EQ(aktualizovana.Kod, 0) << aktualizovana.Chyby.toStdString();
    // The starting version in the message is 17242, not 17238: the steps finished before the
    // failure are not run again. The target comes from PozadovanaVerzeDat, so the expectation
    // follows that constant.
    EXPECT_TRUE(Obsahuje(aktualizovana.Radky, QStringLiteral("Demonstrační datová větev LUMRA_DEMO aktualizována z "
                                                             "verze dat 17242 na %1, práce v ní zůstala.")
                                                  .arg(PozadovanaVerzeDat)))
        << aktualizovana.Radky.join('\n').toStdString();
    EXPECT_FALSE(Obsahuje(aktualizovana.Radky, QStringLiteral("Demonstrační datová větev LUMRA_DEMO nainstalována.")));
    EXPECT_EQ(Hodnota(verze), QString::number(PozadovanaVerzeDat));
    // The return type changed from integer to text, which shows that the step failing before has
    // now created its function.
    EXPECT_EQ(Hodnota("SELECT format_type(prorettype, NULL) FROM pg_proc WHERE oid = "
                      "'lumra_demo.navrh_cisla_objct'::regproc"),
        "text");
    EXPECT_EQ(Hodnota(prace), praceUzivatele);
    OverSpusteni(aktualizovana.Radky);
    // Upgraded, it is this build's demo branch: the next run finds it in place.
    EXPECT_EQ(KontrolaDema(), kontrola);

    // Asked, the shipped branch replaces it and the work done in it.
    const TBeh nahrazena = Spust(QStringLiteral("nastaveni"), {QStringLiteral("--replace-demo")});
    ASSERT_EQ(nahrazena.Kod, 0) << nahrazena.Chyby.toStdString();
    EXPECT_TRUE(Obsahuje(nahrazena.Radky, QStringLiteral("Demonstrační datová větev LUMRA_DEMO se nahrazuje dodanou "
                                                         "(volba --replace-demo).")));
    EXPECT_TRUE(Obsahuje(nahrazena.Radky, QStringLiteral("Demonstrační datová větev LUMRA_DEMO nainstalována.")));
    // Counts the rows instead of reading prace, whose value would be null once the setting is
    // gone.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM lumra_demo.TGLINF WHERE PROMENNA_GLINF = 'ZK_PRACE'"), "0");
    OverSpusteni(nahrazena.Radky);

    // The settings folder, which keeps the demo password, is its owner's only.
    EXPECT_EQ(QFile::permissions(pracovni.filePath(QStringLiteral("nastaveni"))),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
            | QFileDevice::WriteUser | QFileDevice::ExeUser);
    // A password file that others may read is refused, not used.
    const TLocalServer server(Server());
    // Takes the two password files in turn, the demo users' one in the settings folder and the
    // server's own, so each is refused by itself.
    for (const QString& tajny : {soubor.fileName(), server.PasswordFile()}) {
        SCOPED_TRACE(tajny.toStdString());
        const QFileDevice::Permissions prava = QFile::permissions(tajny);
        // Adds only the two read bits: an owner-only 0600 plus 0040 and 0004 gives the 0644 named
        // in the expected message.
        ASSERT_TRUE(QFile::setPermissions(tajny, prava | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        const TBeh ctene = Spust(QStringLiteral("nastaveni"));
        EXPECT_EQ(ctene.Kod, 1);
        EXPECT_TRUE(ctene.Chyby.startsWith(QStringLiteral("Chyba: Soubor s heslem %1 smějí číst nebo měnit i jiní "
                                                          "uživatelé (práva 0644), proto se nepoužije.")
                                               .arg(tajny)))
            << ctene.Chyby.toStdString();
        // Puts the rights back, or the next pass and the last run would be refused because of this
        // file and not for the reason they test.
        ASSERT_TRUE(QFile::setPermissions(tajny, prava));
    }

    // Settings without the kept password: the demo users cannot log in.
    const TBeh bezHesla = Spust(QStringLiteral("jine-nastaveni"));
    // A run that timed out would also pass this check with its -1; the error text below rules that
    // out, since Spust leaves it empty in that case.
    EXPECT_NE(bezHesla.Kod, 0);
    EXPECT_FALSE(bezHesla.Chyby.isEmpty());
}

// The import runs what the branch files say as the server's administrator,
// and their end mark is no signature: an installation others may change is
// refused before anything is installed.
TEST(LumraDemoInstallation, RefusesFilesOthersMayChange)
{
    // Uses its own directory without the LumraDemo fixture, since no server may come into being
    // here and there is nothing to drop.
    QTemporaryDir koren;
    ASSERT_TRUE(koren.isValid());
    const QString program = koren.filePath(QStringLiteral("bin/lumra-demo"));
    const QString instalace = koren.filePath(QStringLiteral("share/lumravia"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(program).path()));
    // The program is copied because no option names the installation: it has to find
    // share/lumravia from its own place beside bin. The expected message, which names that
    // directory, depends on this layout.
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUMRA_DEMO_PROGRAM), program));
    const QString vetev = instalace + QStringLiteral("/ApplLumraDemo/LUMRA_DEMO.apl");
    ASSERT_TRUE(QDir().mkpath(instalace + QStringLiteral("/ApplLumraMaster")));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(vetev).path()));
    {
        QFile soubor(vetev);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        // One comment line is enough content, as the refusal has to come before the branch is
        // installed; the master folder even stays empty.
        soubor.write("-- branch\n");
    }
    // The original rights are read once, before any case changes them, and serve both to build the
    // cases and to restore the paths.
    const QFileDevice::Permissions bezne = QFile::permissions(vetev);
    const QFileDevice::Permissions slozka = QFile::permissions(instalace);
    // Write access for others and for the group is tried on the branch file, then for others on
    // the installation folder, because whoever may write to a folder can replace what lies in it.
    const std::pair<QString, QFileDevice::Permissions> pripady[] = {
        {vetev, bezne | QFileDevice::WriteOther},
        {vetev, bezne | QFileDevice::WriteGroup},
        {instalace, slozka | QFileDevice::WriteOther},
    };
    for (const auto& [cesta, prava] : pripady) {
        SCOPED_TRACE(cesta.toStdString());
        ASSERT_TRUE(QFile::setPermissions(cesta, prava));
        QProcess demo;
        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        prostredi.insert(QStringLiteral("LUMRA_CONFIG_DIR"), koren.filePath(QStringLiteral("nastaveni")));
        demo.setProcessEnvironment(prostredi);
        demo.start(program, {QStringLiteral("--server-dir"), koren.filePath(QStringLiteral("server"))});
        ASSERT_TRUE(demo.waitForFinished(60000));
        EXPECT_EQ(demo.exitCode(), 1);
        // Compares the whole error output, so no further message may appear. In the folder case
        // both places in the text hold the same path. Passing both values to one arg call keeps a
        // percent sign in the first path from being taken for a placeholder.
        EXPECT_EQ(QString::fromUtf8(demo.readAllStandardError()),
            QStringLiteral("Chyba: %1 smějí měnit i jiní uživatelé než správce serveru; datové větve z instalačního "
                           "adresáře %2 se proto neinstalují. Omezte práva (chmod go-w) a vlastníka.\n")
                .arg(cesta, instalace));
        // The server directory must not exist even after the refusal, which shows that the rights
        // are checked before the server is set up.
        EXPECT_FALSE(QFileInfo::exists(koren.filePath(QStringLiteral("server"))));
        // Each case must leave a single loosened path; with an earlier one still open, the message
        // could name that path instead.
        ASSERT_TRUE(QFile::setPermissions(cesta, cesta == vetev ? bezne : slozka));
    }
}

} // namespace
