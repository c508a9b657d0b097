// The gallery of the visual components over a data branch: one page per
// family of controls; with --shots DIR a PNG of each page (and of each
// dialog) instead of the window, with no display needed.
#include "TGalerie.h"
#include "app/lumravia/RegistraceKlienta.h"
#include "kernel/KernelSession.h"
#include "kernel/TServerRegistry.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KDemoNastaveni.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "platform/AppContext.h"
#include "platform/DateUtils.h"
#include "platform/KontrolaUniku.h"
#include "platform/widgets/QtPreklady.h"
#include "platform/widgets/WidgetUserInteraction.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <algorithm>
#include <memory>
#include <QDir>
#include <QTextStream>
#include <QWidget>

LUMRA_POTLACENE_UNIKY

namespace {

QStringList Varovani;

// In the shots run every Qt warning is kept and fails the run, but for the
// offscreen platform's notes that it has no window manager to raise or
// size a window: the client's start raises its windows as on a desktop.
void ZachytVarovani(QtMsgType typ, const QMessageLogContext&, const QString& text)
{
    if (typ != QtDebugMsg && typ != QtInfoMsg && !text.startsWith(QLatin1String("This plugin does not support ")))
        Varovani << text;
}

int Pouziti()
{
    QTextStream(stderr) << "Použití: lumra-gallery [--server jméno] [--branch větev] [--user login] "
                           "[--shots složka]\n";
    return 2;
}

struct TVolby {
    TPrihlaseniGalerie Kam{QString::fromLatin1(TServerRegistry::LocalServerName), QStringLiteral("LUMRA_DEMO"), {}, {}};
    QString Obrazky;
};

bool Rozeber(const QStringList& args, TVolby& volby)
{
    for (qsizetype i = 0; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            return false;
        const QString& hodnota = args.at(i + 1);
        if (args.at(i) == QLatin1String("--server"))
            volby.Kam.Server = hodnota;
        else if (args.at(i) == QLatin1String("--branch"))
            volby.Kam.Vetev = hodnota;
        else if (args.at(i) == QLatin1String("--user"))
            volby.Kam.Uzivatel = hodnota;
        else if (args.at(i) == QLatin1String("--shots"))
            volby.Obrazky = hodnota;
        else
            return false;
    }
    return true;
}

// A demo user logs in with the demo password; anyone else is asked.
void DoplnPrihlaseni(TPrihlaseniGalerie& kam)
{
    const QStringList demo = DejDemoUzivatele(QDir(DejInstalacniAdresar()).filePath(QStringLiteral("ApplLumraDemo"))
                                              + QLatin1Char('/'));
    if (kam.Uzivatel.isEmpty() && !demo.isEmpty())
        kam.Uzivatel = demo.first();
    if (demo.contains(kam.Uzivatel, Qt::CaseInsensitive)) {
        kam.Heslo = DejDemoHeslo(0);
        return;
    }
    if (!TAppContext::Current().UserInteraction().LoginPrompt(kam.Server, kam.Uzivatel, kam.Heslo))
        throw ExceptLumravia(QStringLiteral("Přihlášení bylo zrušeno."));
}

} // namespace

int main(int argc, char** argv)
{
    UstalMistniZonu();
    // The shots run keeps every Qt warning from the start.
    const bool obrazky = std::any_of(argv, argv + argc, [](const char* a) { return qstrcmp(a, "--shots") == 0; });
    if (obrazky)
        qInstallMessageHandler(ZachytVarovani);
    QApplication app(argc, argv);
    const TKontrolaUnikuNaKonci kontrolaUniku;
    NactiPrekladyQt(&app);
    TVolby volby;
    if (!Rozeber(app.arguments().mid(1), volby))
        return Pouziti();
    if (!obrazky)
        TAppContext::Current().SetUserInteraction(std::make_unique<TWidgetUserInteraction>());
    // Without a display nobody answers the login's messages; the pictures
    // are taken with the scripted runner.
    TKModalRunner::Current().SetRezim(obrazky ? TKModalRunner::TRezim::Bezobsluzny
                                              : TKModalRunner::TRezim::Interaktivni);
    // The client's viewers need what the client registers; its main window
    // comes with the login.
    RegistrujKlienta();
    QTextStream out(stdout);
    // Said before anyone is asked to log in to a server that is not there.
    if (const QString chybi = cd_Missing_server_text(volby.Kam.Server); !chybi.isEmpty()) {
        QTextStream(stderr) << "Chyba: " << chybi << "\n";
        return 1;
    }
    try {
        DoplnPrihlaseni(volby.Kam);
        TGalerie galerie;
        galerie.Prihlas(volby.Kam);
        if (!obrazky) {
            galerie.VytvorOkno()->show();
            return app.exec();
        }
        for (const QString& soubor : galerie.UlozObrazky(volby.Obrazky))
            out << soubor << Qt::endl;
    } catch (const std::exception& e) {
        QTextStream(stderr) << "Chyba: " << DejTextVyjimky(e).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                            << "\n";
        return 1;
    }
    if (!Varovani.isEmpty()) {
        QTextStream(stderr) << "Varování Qt:\n" << Varovani.join(u'\n') << "\n";
        return 3;
    }
    return 0;
}
