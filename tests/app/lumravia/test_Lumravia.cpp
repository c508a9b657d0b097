// The program lumravia over a demonstration branch of the test server:
// logged in by its switches (the password from a file only its owner
// reads), it writes the pictures of its main window, of the data-branch
// form and of the help window on that form's topic without a Qt warning.
#include "common/TestBranch.h"
#include "common/TestServer.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "platform/TRegistry.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The build folder stands for the install folder: its help/ holds the pages.
void NastavInstalacniAdresar(const QString& adresar)
{
    // Never the user's own settings.
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("LUMRA_CONFIG_DIR"));
    TRegistry registr;
    registr.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(registr.OpenKey(QStringLiteral("\\Software\\Zornetsoft\\Lumravia"), true));
    registr.WriteString(QStringLiteral("InstallDir"), adresar);
}

// The demonstration branch on the test server with its demo logins, the
// password in a file only its owner reads and a private runtime folder;
// the program runs offscreen as its first demo user.
class LumraviaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // After the database: it points the settings at the test's own folder.
        ASSERT_NO_FATAL_FAILURE(NastavInstalacniAdresar(QFileInfo(QStringLiteral(LUMRA_HELP_DIR)).path()));
        demo = std::make_unique<test::TLumraBranch>(db, test::DemoBranchFile(QStringLiteral("LUMRA_DEMO.apl")), 19);
        test::PrepareDemoLogins(demo->Admin(), test::DemoPassword);
        ASSERT_NO_FATAL_FAILURE(test::OznacInicializovany(demo->Admin()));
        test::Pg(demo->Admin(), QStringLiteral("INSERT INTO _lumra_sys.properties (owner, name, value) VALUES "
                                               "('@LUMRAVIA', 'id_offset', '1000000000000') ON CONFLICT (owner, name, idx) DO UPDATE SET value = excluded.value"));
        ASSERT_TRUE(slozka.isValid());
        const QString heslo = slozka.filePath(QStringLiteral("heslo"));
        QFile soubor(heslo);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(test::DemoPassword.toUtf8() + '\n');
        soubor.close();
        ASSERT_TRUE(soubor.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        // A private runtime folder keeps Qt quiet where the session has none.
        const QString runtime = slozka.filePath(QStringLiteral("runtime"));
        ASSERT_TRUE(QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        prostredi.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(prostredi);
        prepinace = {QStringLiteral("/DB=") + db.ServerName(), QStringLiteral("/APPL=") + demo->Application(),
                     QStringLiteral("/USR=") + test::DemoLogins().first(), QStringLiteral("/PWD=@") + heslo};
    }

    test::TTestDatabase db;
    std::unique_ptr<test::TLumraBranch> demo;
    QTemporaryDir slozka;
    QProcess program;
    QStringList prepinace;
};

TEST_F(LumraviaTest, ShotsOfTheMainWindowOverTheDemoBranch)
{
    const QString obrazky = slozka.filePath(QStringLiteral("obrazky"));
    program.start(QStringLiteral(LUMRA_LUMRAVIA_PROGRAM), prepinace + QStringList{QStringLiteral("--shots"), obrazky});
    ASSERT_TRUE(program.waitForFinished(240000));
    const QString chyby = QString::fromUtf8(program.readAllStandardError());
    const QString vystup = QString::fromUtf8(program.readAllStandardOutput());
    EXPECT_EQ(program.exitCode(), 0) << chyby.toStdString() << vystup.toStdString();
    EXPECT_TRUE(chyby.isEmpty()) << chyby.toStdString();
    // LUMRA_SHOTS_KEEP names a folder that keeps the pictures for a look.
    const QString kopie = qEnvironmentVariable("LUMRA_SHOTS_KEEP");
    for (const char* nazev : {"hlavni-okno.png", "prihlaseni-vetve.png", "napoveda.png", "prohlizec.png",
                             "prohlizec-novy-objekt.png", "prohlizec-propojene.png", "prohlizec-avizo.png", "prohlizec-osoba.png",
                             "postovni-adresy.png", "elektronicke-adresy.png",
                             "prohlizec-proces.png", "spravce-procesu.png", "diskuse.png", "uprava-produktu.png",
                             "prohlizec-slozky.png", "modul-sablona.png", "modul-lumra.png", "modul-mzdy.png",
                             "modul-dokumenty.png", "historie.png", "preklad-udaje.png",
                             "obrazek-produktu.png", "schranka.png", "vazba.png", "o-aplikaci.png",
                             "kdo-je-prihlasen.png", "profilovani.png", "prohlizec-souvisi.png",
                             "pokladna-doklady.png", "bankovni-ucet.png", "platebni-prikaz.png", "platebni-prikaz-obsah.png",
                             "konfigurace-ucetnictvi.png",
                             "bankovni-vypis.png", "penezni-vycetka.png", "modul-kalendar.png",
                             "vazba-kalendar.png", "denik.png", "dnes.png", "dnes-finance.png", "dnes-ucty.png",
                             "dnes-ucetni-denik.png", "dnes-oblibene-slozky.png", "dnes-prehledy.png", "alarmy.png",
                             "data-browser.png",
                             "modul.png", "radek-dokladu.png", "radek-dodaciho-listu.png", "prenos-radku-dokladu.png",
                             "radek-pokladniho-dokladu.png", "pokladni-doklad.png",
                             "nabidka-produktu.png", "rozdeleni-castky.png", "detail-uctu.png", "uctovy-rozvrh.png",
                             "radek-bankovniho-vypisu.png",
                             "prohlizec-bankovni-ucty.png", "prohlizec-blizsi-urceni.png", "prohlizec-spisy.png",
                             "prohlizec-organizacni-jednotky.png", "prohlizec-informace-o-is.png", "prohlizec-produkty.png", "prohlizec-produkty-ceny.png",
                             "prohlizec-rekapitulace.png", "prohlizec-finance.png", "prohlizec-provize.png",
                             "prohlizec-marketingova-akce.png", "prohlizec-distribucniho-seznamu.png", "prohlizec-databoxu.png",
                             "prohlizec-databoxu-web.png", "blok-webu.png", "prohlizec-slozky-dokumentu.png",
                             "prohlizec-zasilky.png", "prohlizec-zasilky-moznosti.png",
                             "prohlizec-zasilky-odpoved.png", "prohlizec-datove-zpravy.png",
                             "prohlizec-dopis.png", "prohlizec-dopis-obchod.png", "prohlizec-dopis-adresati.png", "prohlizec-anketa.png", "prohlizec-hovor.png",
                             "prohlizec-entita-fieldy.png",
                             "sklad-karty.png", "sklad-inventura.png", "nakupni-cenik.png", "zakladni-prodejni-cenik.png", "prohlizec-produktu.png",
                             "prohlizec-produktu-ceniky-prodejni.png", "prohlizec-produktu-dodavky.png",
                             "prohlizec-produktu-kusovnik.png", "prohlizec-produktu-kalkulace.png", "prohlizec-produktu-obrazek.png", "prohlizec-majetku.png", "prohlizec-predmetu.png",
                             "faktura-1.png", "faktura-4.png", "faktura-prijata.png", "zalohovy-list-prijaty.png",
                             "faktura-platebni-kalendar.png", "platebni-kalendar.png",
                             "radek-platebniho-kalendare.png", "obsah-dokladu.png", "parovani-dokladu.png",
                             "rekapitulace-dokladu.png", "ucetni-denik-dokladu.png", "obsah-objednavky.png", "prohlizec-objednavky.png",
                             "prohlizec-objednavky-obsah.png", "prohlizec-objednavky-texty.png", "objednane-produkty.png",
                             "prohlizec-dodaciho-listu-prijateho.png", "prohlizec-dodaciho-listu-vydaneho.png",
                             "prohlizec-smlouvy.png", "prohlizec-smlouvy-zakazky.png", "prohlizec-zakazky-obsah.png",
                             "rekapitulace-dodaciho-listu.png", "knihy-vykazy.png", "knihy-vykazy-vykazy.png", "vykaz-dph.png", "souhrnne-hlaseni.png",
                             "saldo-ke-dni.png", "seznam-produktu.png", "prohlizec-ukolu.png", "prohlizec-skupiny.png"}) {
        SCOPED_TRACE(nazev);
        const QString obrazek = QDir(obrazky).filePath(QString::fromLatin1(nazev));
        EXPECT_TRUE(vystup.contains(obrazek)) << vystup.toStdString();
        if (!kopie.isEmpty())
            QFile::copy(obrazek, QDir(kopie).filePath(QString::fromLatin1(nazev)));
        const QImage png(obrazek);
        ASSERT_FALSE(png.isNull());
        EXPECT_GE(png.width(), 300);
    }
    EXPECT_GE(QImage(QDir(obrazky).filePath(QStringLiteral("hlavni-okno.png"))).width(), 600);
    // A start on the demo branch is clean: no question about the server's
    // service sessions, no internal error of a column the object table no
    // longer has, and the start's developer lines stay in the client log.
    for (const char* text : {"Servisní vlákna", "OPENED_OBJCT", "TKUserLumra.", "QuovaSQL connected"})
        EXPECT_FALSE(vystup.contains(QString::fromUtf8(text)) || chyby.contains(QString::fromUtf8(text))) << text;
}

// A second session raises the server's event controller: the running
// client warns before the end, then ends at the order, closing its windows,
// logs the end of its run and exits with 0.
TEST_F(LumraviaTest, TheEventControllerEndsTheClient)
{
    program.start(QStringLiteral(LUMRA_LUMRAVIA_PROGRAM), prepinace + QStringList{QStringLiteral("--bez-obsluhy")});
    ASSERT_TRUE(program.waitForStarted());
    QString vystup;
    const QString varovani = QStringLiteral("Lumravia bude ukončena za 30 sec.");
    // The client hears the controller once it is logged in and running.
    QDeadlineTimer limit(180000);
    while (!vystup.contains(varovani) && !limit.hasExpired() && program.state() == QProcess::Running) {
        test::Pg(demo->Admin(), QStringLiteral("SELECT _lumra_sys.invoke_event('@EVENT_CONTROLLER', 'BEFORE_ABORT 30')"));
        program.waitForReadyRead(500);
        vystup += QString::fromUtf8(program.readAllStandardOutput());
    }
    ASSERT_TRUE(vystup.contains(varovani)) << vystup.toStdString() << program.readAllStandardError().toStdString();
    test::Pg(demo->Admin(), QStringLiteral("SELECT _lumra_sys.invoke_event('@EVENT_CONTROLLER', 'ABORT')"));
    ASSERT_TRUE(program.waitForFinished(120000));
    const QString chyby = QString::fromUtf8(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << chyby.toStdString() << vystup.toStdString();
    // The run's row in the objects' log got its end.
    EXPECT_EQ(test::SqlValue(demo->Admin(), "SELECT count(*) FROM TOBJES WHERE SUBSYS_OBJES = 'RUN' AND DT_END_OBJES IS NOT NULL"),
              QStringLiteral("1"));
}

} // namespace
