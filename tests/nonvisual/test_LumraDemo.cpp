// The demo command against a server of its own, run three times.
#include "kernel/KernelProperties.h"
#include "kernel/KernelSession.h"
#include "kernel/TLocalServer.h"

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

struct TBeh {
    int Kod = -1;
    QStringList Radky;
    QString Chyby;
};

class LumraDemo : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pracovni.isValid()); }

    void TearDown() override
    {
        QProcess::execute(QStringLiteral(LUMRA_LOCALSERVER_PROGRAM), {QStringLiteral("drop"), Server()});
    }

    QString Server() const { return pracovni.filePath(QStringLiteral("server")); }

    TBeh Spust(const QString& nastaveni)
    {
        QProcess program;
        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        prostredi.insert(QStringLiteral("LUMRA_CONFIG_DIR"), pracovni.filePath(nastaveni));
        program.setProcessEnvironment(prostredi);
        program.start(QStringLiteral(LUMRA_DEMO_PROGRAM), {QStringLiteral("--server-dir"), Server()});
        TBeh beh;
        if (!program.waitForFinished(300000))
            return beh;
        beh.Kod = program.exitCode();
        beh.Radky = QString::fromUtf8(program.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        beh.Chyby = QString::fromUtf8(program.readAllStandardError());
        return beh;
    }

    QTemporaryDir pracovni;
};

bool Obsahuje(const QStringList& radky, const QString& zacatek)
{
    return std::any_of(radky.begin(), radky.end(), [&](const QString& r) { return r.startsWith(zacatek); });
}

// The start-up of the demo user's models is one Czech line; its steps are
// the developer's client log, never the user's terminal.
void OverSpusteni(const QStringList& radky)
{
    EXPECT_TRUE(radky.contains(QStringLiteral("Modely uživatele DEMOSPRAVCE spuštěny."))) << radky.join('\n').toStdString();
    for (const char* vyvojarsky : {"TKUserLumra.", "QuovaSQL connected", "CALL After_login_lumra", "GlobInfo.",
                                   "UserLumra."})
        EXPECT_FALSE(std::any_of(radky.begin(), radky.end(),
                                 [&](const QString& r) { return r.contains(QLatin1String(vyvojarsky)); }))
            << vyvojarsky << "\n" << radky.join('\n').toStdString();
}

TEST_F(LumraDemo, SecondRunChangesNothingButAnotherBuildsDemoIsRenewed)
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

    // The server names the demo branch of another build: it is installed again.
    {
        const TLocalServer server(Server());
        const std::unique_ptr<cd_t, void (*)(cdp_t)> cdp(cdp_alloc(), cdp_free);
        cd_connect_profile(cdp.get(), QString(), server.Profile());
        ASSERT_FALSE(cd_Login(cdp.get(), QString::fromLatin1(TLocalServer::SuperUser), server.Password()));
        ASSERT_FALSE(cd_Set_property_value(cdp.get(), QStringLiteral("@LUMRAVIA"), QStringLiteral("ApplDemoCheck"), 0,
                                           QStringLiteral("jiné sestavení")));
    }
    const TBeh treti = Spust(QStringLiteral("nastaveni"));
    ASSERT_EQ(treti.Kod, 0) << treti.Chyby.toStdString();
    EXPECT_TRUE(Obsahuje(treti.Radky, QStringLiteral("Demonstrační datová větev LUMRA_DEMO je z jiného sestavení "
                                                     "programu, instaluje se znovu.")));
    EXPECT_TRUE(Obsahuje(treti.Radky, QStringLiteral("Demonstrační datová větev LUMRA_DEMO nainstalována.")));
    OverSpusteni(treti.Radky);

    // The settings folder, which keeps the demo password, is its owner's only.
    EXPECT_EQ(QFile::permissions(pracovni.filePath(QStringLiteral("nastaveni"))),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
            | QFileDevice::WriteUser | QFileDevice::ExeUser);
    // A password file that others may read is refused, not used.
    const TLocalServer server(Server());
    for (const QString& tajny : {soubor.fileName(), server.PasswordFile()}) {
        SCOPED_TRACE(tajny.toStdString());
        const QFileDevice::Permissions prava = QFile::permissions(tajny);
        ASSERT_TRUE(QFile::setPermissions(tajny, prava | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        const TBeh ctene = Spust(QStringLiteral("nastaveni"));
        EXPECT_EQ(ctene.Kod, 1);
        EXPECT_TRUE(ctene.Chyby.startsWith(QStringLiteral("Chyba: Soubor s heslem %1 smějí číst nebo měnit i jiní "
                                                          "uživatelé (práva 0644), proto se nepoužije.")
                                               .arg(tajny)))
            << ctene.Chyby.toStdString();
        ASSERT_TRUE(QFile::setPermissions(tajny, prava));
    }

    // Settings without the kept password: the demo users cannot log in.
    const TBeh bezHesla = Spust(QStringLiteral("jine-nastaveni"));
    EXPECT_NE(bezHesla.Kod, 0);
    EXPECT_FALSE(bezHesla.Chyby.isEmpty());
}

// The import runs what the branch files say as the server's administrator,
// and their end mark is no signature: an installation others may change is
// refused before anything is installed.
TEST(LumraDemoInstallation, RefusesFilesOthersMayChange)
{
    QTemporaryDir koren;
    ASSERT_TRUE(koren.isValid());
    const QString program = koren.filePath(QStringLiteral("bin/lumra-demo"));
    const QString instalace = koren.filePath(QStringLiteral("share/lumravia"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(program).path()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUMRA_DEMO_PROGRAM), program));
    const QString vetev = instalace + QStringLiteral("/ApplLumraDemo/LUMRA_DEMO.apl");
    ASSERT_TRUE(QDir().mkpath(instalace + QStringLiteral("/ApplLumraMaster")));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(vetev).path()));
    {
        QFile soubor(vetev);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write("-- branch\n");
    }
    const QFileDevice::Permissions bezne = QFile::permissions(vetev);
    const QFileDevice::Permissions slozka = QFile::permissions(instalace);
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
        EXPECT_EQ(QString::fromUtf8(demo.readAllStandardError()),
            QStringLiteral("Chyba: %1 smějí měnit i jiní uživatelé než správce serveru; datové větve z instalačního "
                           "adresáře %2 se proto neinstalují. Omezte práva (chmod go-w) a vlastníka.\n")
                .arg(cesta, instalace));
        EXPECT_FALSE(QFileInfo::exists(koren.filePath(QStringLiteral("server"))));
        ASSERT_TRUE(QFile::setPermissions(cesta, cesta == vetev ? bezne : slozka));
    }
}

} // namespace
