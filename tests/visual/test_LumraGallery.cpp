// The gallery's pictures: logged in to a demonstration branch of the test
// server, every page and dialog is written as a PNG without a Qt warning.
#include "common/TestBranch.h"
#include "common/TestServer.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "platform/TRegistry.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Without the private server or with an unknown one the gallery says which
// server is missing and how to get it, before it asks anyone to log in.
TEST(LumraGallery, MissingServerIsNamed)
{
    // A new, empty folder stands for a machine where nothing has been installed or registered. It
    // also receives the pictures, and it is deleted when the test ends.
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    // The program gets a copy of the test's environment with a few variables replaced. The
    // environment of the test process itself stays as it was, so later tests do not see these
    // values.
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    // Settings and data both have to point into the empty folder. With only one of them moved, a
    // private server or a registration already present on the developer's machine could change the
    // answer. Neither subfolder is created here.
    prostredi.insert(QStringLiteral("LUMRA_CONFIG_DIR"), slozka.filePath(QStringLiteral("nastaveni")));
    prostredi.insert(QStringLiteral("XDG_DATA_HOME"), slozka.filePath(QStringLiteral("data")));
    // The offscreen platform lets the program start on a machine without a display, where a
    // failure to open one would end up in the error output instead of the expected message.
    prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Argumenty holds only what differs between the cases. Chyba is the complete error output,
    // including the newline at its end.
    struct TPripad {
        QStringList Argumenty;
        QString Chyba;
    };
    // Without arguments the message is about the server "local" and names the command that
    // installs it. With an unknown name the message repeats that name and points to the command
    // that registers a server.
    const TPripad pripady[] = {
        {{}, QStringLiteral("Chyba: Soukromý databázový server „local“ není nainstalován; nainstalujte jej příkazem "
                            "lumra-demo.\n")},
        {{QStringLiteral("--server"), QStringLiteral("nikde")},
            QStringLiteral("Chyba: Server „nikde“ není zaregistrován; zaregistrujte jej příkazem lumra-servers add.\n")},
    };
    for (const TPripad& p : pripady) {
        QProcess galerie;
        galerie.setProcessEnvironment(prostredi);
        // The program's path is a string macro set when the test is built. The shots option
        // follows the arguments of the case, so it is given in both runs and the missing server is
        // reported even when pictures were asked for.
        galerie.start(QStringLiteral(LUMRA_GALLERY_PROGRAM), p.Argumenty + QStringList{QStringLiteral("--shots"),
                                                                                     slozka.path()});
        // The wait gives up after 60 seconds and also returns false if the program could not be
        // started. The test then stops here, because the exit code and the output would say
        // nothing about the message.
        ASSERT_TRUE(galerie.waitForFinished(60000));
        EXPECT_EQ(galerie.exitCode(), 1);
        // The whole error output is compared, not searched for the message, so a Qt warning
        // printed next to it fails the test as well.
        EXPECT_EQ(QString::fromUtf8(galerie.readAllStandardError()), p.Chyba);
    }
}

TEST(LumraGallery, ShotsOfEveryPageWithoutAWarning)
{
    // The database is declared before the branch that uses it, so it outlives the branch when the
    // test ends. The process is declared later still and is gone before either of them.
    test::TTestDatabase db;
    test::TLumraBranch demo(db, test::DemoBranchFile(QStringLiteral("LUMRA_DEMO.apl")), 19);
    // The same password constant is written to the registry below. The two have to agree, or the
    // program could not log in as the users prepared here.
    test::PrepareDemoLogins(demo.Admin(), test::DemoPassword);
    // A fatal failure inside a helper ends only the helper. The macro passes it on and ends the
    // test too, before the program is started on a branch that was not prepared.
    ASSERT_NO_FATAL_FAILURE(test::OznacInicializovany(demo.Admin()));
    // The demo settings of the test's settings folder, which the program
    // inherits.
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    // The second argument creates the key when it does not exist yet, which is the case in a new
    // settings folder.
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Zornetsoft\\Lumravia\\Demo"), true));
    // The logins are stored as one string separated by commas, next to the password. Both must be
    // written before the program starts, since it is a separate process and gets nothing from this
    // one but its arguments, its environment and what is stored.
    reg.WriteString(QStringLiteral("Users"), test::DemoLogins().join(u','));
    reg.WriteString(QStringLiteral("Password"), test::DemoPassword);

    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    // A private runtime folder keeps Qt quiet where the session has none.
    const QString runtime = slozka.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    // Qt prints a warning when the runtime folder is open to anyone but its owner. The test
    // accepts no error output at all, so the permissions are narrowed before the program starts.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Only the runtime folder is replaced this time. The settings folder must stay the inherited
    // one, because the demo values written above are there; the empty folder of the first test
    // would hide them.
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    QProcess galerie;
    galerie.setProcessEnvironment(prostredi);
    // The server and the branch are passed by name, so the program opens its own connection to the
    // database prepared above.
    galerie.start(QStringLiteral(LUMRA_GALLERY_PROGRAM),
                  {QStringLiteral("--server"), db.ServerName(), QStringLiteral("--branch"), demo.Application(),
                   QStringLiteral("--shots"), slozka.path()});
    // One run draws every page and dialog, hence four minutes instead of the one minute of the
    // first test.
    ASSERT_TRUE(galerie.waitForFinished(240000));
    // QProcess keeps the two outputs apart: warnings and errors come here, the list of files comes
    // on the standard output. Both are buffered, so the second can still be read after this one.
    const QString chyby = QString::fromUtf8(galerie.readAllStandardError());
    // The password is removed as soon as the program has ended, ahead of the checks on its result.
    reg.DeleteValue(QStringLiteral("Password"));
    EXPECT_EQ(galerie.exitCode(), 0) << chyby.toStdString();
    // A warning does not change the exit code, so the empty error output is checked separately.
    // Neither check stops the test, and the pictures are still compared after a warning, which
    // helps to find the page it came from.
    EXPECT_TRUE(chyby.isEmpty()) << chyby.toStdString();

    // The program prints one path per line. Skipping empty parts drops the one that follows the
    // last newline.
    const QStringList soubory =
        QString::fromUtf8(galerie.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QStringList jmena;
    // The start-up log of the user comes first.
    for (const QString& soubor : soubory.filter(QRegularExpression(QStringLiteral("\\.png$")))) {
        // Only lines ending in ".png" get here, which leaves out the log. The folder has a
        // different name in each run, so just the file name is kept: a path ending in
        // "/panely.png" gives "panely.png".
        jmena << QFileInfo(soubor).fileName();
        // Loading the file proves more than its presence: a missing, empty or damaged file gives a
        // null image. Its width is then 0, so the width check fails too.
        const QImage obrazek(soubor);
        EXPECT_FALSE(obrazek.isNull()) << soubor.toStdString();
        EXPECT_GT(obrazek.width(), 100) << soubor.toStdString();
    }
    // The lists must agree in order, number and spelling, so a picture that is missing, added,
    // repeated or moved fails the test. A new page or dialog needs its name here at the place
    // where the program prints it: "dialogy-zprava.png", for example, comes right after
    // "dialogy.png", the page it belongs to. The names come from the program's output, not from
    // the folder, so a file written but not printed goes unnoticed.
    EXPECT_EQ(jmena, (QStringList{QStringLiteral("panely.png"), QStringLiteral("stavovy-radek.png"),
                                  QStringLiteral("zdroj-dat.png"), QStringLiteral("modul.png"), QStringLiteral("stromy.png"),
                                  QStringLiteral("datumy.png"), QStringLiteral("datumy-datum.png"),
                                  QStringLiteral("edity.png"), QStringLiteral("akce.png"),
                                  QStringLiteral("kombo.png"),
                                  QStringLiteral("kombo-obdobi.png"),
                                  QStringLiteral("vyber-objektu.png"), QStringLiteral("mrizka.png"),
                                  QStringLiteral("seznamy-ii.png"), QStringLiteral("seznamy-ii-druh.png"),
                                  QStringLiteral("texty.png"), QStringLiteral("texty-tisk-textu.png"),
                                  QStringLiteral("formatovany-text.png"),
                                  QStringLiteral("html-editor.png"), QStringLiteral("html-editor-obrazek.png"),
                                  QStringLiteral("html-editor-tabulka.png"),
                                  QStringLiteral("nastroje.png"), QStringLiteral("nastroje-hledani.png"),
                                  QStringLiteral("nastroje-cislo.png"), QStringLiteral("nastroje-soucet.png"),
                                  QStringLiteral("nastroje-historie.png"), QStringLiteral("nastroje-sql.png"),
                                  QStringLiteral("nastroje-operace.png"), QStringLiteral("nastroje-sloupec.png"),
                                  QStringLiteral("nastroje-kalkulacka.png"),
                                  QStringLiteral("listy.png"), QStringLiteral("listy-nastaveni-panelu.png"),
                                  QStringLiteral("dialogy.png"),
                                  QStringLiteral("dialogy-zprava.png"), QStringLiteral("dialogy-seznam.png"),
                                  QStringLiteral("dialogy-volba.png"), QStringLiteral("objektove-dialogy.png"),
                                  QStringLiteral("objektove-dialogy-smazani.png"),
                                  QStringLiteral("objektove-dialogy-avizo.png"),
                                  QStringLiteral("objektove-dialogy-strany.png"),
                                  QStringLiteral("objektove-dialogy-kopie.png"),
                                  QStringLiteral("volba-slozky.png"), QStringLiteral("volba-slozky-vyber.png"),
                                  QStringLiteral("volba-slozky-propojeni.png"),
                                  QStringLiteral("tisk.png"), QStringLiteral("tisk-nahled-tisku.png"),
                                  QStringLiteral("tisk-parametry-tisku.png"), QStringLiteral("tisk-mrizky.png"),
                                  QStringLiteral("tisk-mrizky-volba-tisku.png"),
                                  QStringLiteral("tisk-mrizky-export-tabulky.png"),
                                  QStringLiteral("sestava-faktury.png"), QStringLiteral("sestava-faktury-parametry.png"),
                                  QStringLiteral("sestava-faktury-tisk.png"), QStringLiteral("tisk-adres.png"),
                                  QStringLiteral("tisk-adres-obalka.png"), QStringLiteral("tisk-adres-stitky.png"),
                                  QStringLiteral("tiskovy-manazer.png"),
                                  QStringLiteral("tiskovy-manazer-manazer.png"), QStringLiteral("filtry.png"),
                                  QStringLiteral("filtry-doklady.png"), QStringLiteral("filtry-posta.png"), QStringLiteral("filtry-objednavky.png"),
                                  QStringLiteral("filtry-vyroba.png"), QStringLiteral("filtry-majetek.png"),
                                  QStringLiteral("filtry-produkty.png"), QStringLiteral("filtry-zpravy.png"),
                                  QStringLiteral("filtry-obecny.png"), QStringLiteral("filtry-obecny-editor.png"),
                                  QStringLiteral("souhrn-kontakty.png"), QStringLiteral("souhrn-doklady.png"),
                                  QStringLiteral("souhrn-procesy.png"), QStringLiteral("souhrn-slozky.png"),
                                  QStringLiteral("nastroje-prohlizecu.png"), QStringLiteral("nastroje-prohlizecu-vyber.png"),
                                  QStringLiteral("nastroje-prohlizecu-info-query.png"),
                                  QStringLiteral("boxy-prohlizece.png"), QStringLiteral("box-vlastnosti.png"), QStringLiteral("ucastnici-udalosti.png"),
                                  QStringLiteral("diskuse.png"),
                                  QStringLiteral("adresati.png"),
                                  QStringLiteral("radky-dokladu.png"), QStringLiteral("radky-dokladu-nova-cena.png"),
                                  QStringLiteral("radky-dokladu-vyrobni-cisla.png"),
                                  QStringLiteral("radky-dokladu-radek-dodaciho-listu.png"),
                                  QStringLiteral("radky-dokladu-radek-pokladniho-dokladu.png"),
                                  QStringLiteral("obsah-objednavky.png"), QStringLiteral("obsah-objednavky-protiobjednavka.png"),
                                  QStringLiteral("obsah-objednavky-potvrzeni-terminu.png"),
                                  QStringLiteral("obsah-objednavky-rozpis-plateb.png"),
                                  QStringLiteral("obsah-objednavky-volba-procedury.png"),
                                  QStringLiteral("obsah-objednavky-zpracovani-odvolavky.png"),
                                  QStringLiteral("obsah-objednavky-zpracovani-expedice.png"),
                                  QStringLiteral("nakupni-cenik.png"), QStringLiteral("nakupni-cenik-vlozeni.png"),
                                  QStringLiteral("nakupni-cenik-externi.png"),
                                  QStringLiteral("prodejni-cenik.png"), QStringLiteral("prodejni-cenik-vlozeni.png"),
                                  QStringLiteral("ucetnictvi.png"), QStringLiteral("stranky-dokladu.png"), QStringLiteral("dph.png"),
                                  QStringLiteral("kontroly-vystaveni.png"), QStringLiteral("kontroly-vystaveni-prazdny.png"),
                                  QStringLiteral("kontroly-vystaveni-overeni-dic.png"),
                                  QStringLiteral("kontroly-vystaveni-predkontace.png"),
                                  QStringLiteral("kontroly-vystaveni-limit.png"),
                                  QStringLiteral("cinnosti-dokladu.png"), QStringLiteral("cinnosti-dokladu-modifikace.png"),
                                  QStringLiteral("cinnosti-dokladu-zanedbatelny.png"),
                                  QStringLiteral("kontakty.png"), QStringLiteral("kontakty-eladresy.png"),
                                  QStringLiteral("kontakty-vyskyt.png"), QStringLiteral("kontakty-slouceni.png"),
                                  QStringLiteral("kontakty-ico.png"), QStringLiteral("dopis.png"),
                                  QStringLiteral("dopis-prohlizec.png"), QStringLiteral("dopis-obchod.png"),
                                  QStringLiteral("dopis-adresati.png"), QStringLiteral("hovor.png"),
                                  QStringLiteral("hovor-prohlizec.png"), QStringLiteral("anketa.png"),
                                  QStringLiteral("anketa-prohlizec.png"), QStringLiteral("posta.png"),
                                  QStringLiteral("posta-konfigurace.png"), QStringLiteral("posta-antispam.png"),
                                  QStringLiteral("posta-spamy.png"), QStringLiteral("prilohy.png"),
                                  QStringLiteral("prilohy-odeslani.png"), QStringLiteral("prilohy-nahled.png"),
                                  QStringLiteral("prilohy-adresati.png"), QStringLiteral("prilohy-odesilatel.png"),
                                  QStringLiteral("prilohy-hlavicka.png"), QStringLiteral("prilohy-struktura.png"),
                                  QStringLiteral("posta-html.png"), QStringLiteral("posta-html-odkaz.png"),
                                  QStringLiteral("posta-html-pravopis.png"),
                                  QStringLiteral("kalendar.png"),
                                  QStringLiteral("kalendar-navigator.png"), QStringLiteral("kalendar-starsi.png"),
                                  QStringLiteral("kalendar-balonky.png"), QStringLiteral("casova-osa.png"),
                                  QStringLiteral("casova-osa-rocni-kalendar.png"),
                                  QStringLiteral("seznam-ukolu.png"),
                                  QStringLiteral("chybove-dialogy.png"), QStringLiteral("chybove-dialogy-vyjimka.png"),
                                  QStringLiteral("chybove-dialogy-sql-vyjimka.png"),
                                  QStringLiteral("inicializace-serveru.png"), QStringLiteral("inicializace-serveru-okno.png"),
                                  QStringLiteral("vyvojarska-okna.png"), QStringLiteral("vyvojarska-okna-tester.png"),
                                  QStringLiteral("vyvojarska-okna-testformzornet.png"),
                                  QStringLiteral("vyvojarska-okna-uzavreni-dph.png")}));
}

} // namespace
