// The main client. Its arguments are the system's switches ("/DB=server
// /APPL=branch /USR=user /PWD=@password-file /MOD=module ..."); --demo logs
// in to the demonstration branch of the private server as a demo user
// with the demo password; --shots DIR logs in (by the switches, else as
// --demo), writes pictures of the main window, the data-branch form and the
// help window into DIR and ends, with no display needed; --bez-obsluhy
// runs the client as usual with nobody at it (messages on the output,
// questions answered with what does nothing).
#include "app/assets/RegistrujMajetek.h"
#include "app/calendar/RegistrujKalendar.h"
#include "app/contacts/RegistrujKontakty.h"
#include "app/documents/RegistrujDoklady.h"
#include "app/groupware/RegistrujSkupinovouPraci.h"
#include "app/lumravia/ObrazkyKlienta.h"
#include "app/mail/RegistrujPostu.h"
#include "app/orders/RegistrujObjednavky.h"
#include "app/payroll/RegistrujMzdy.h"
#include "app/products/RegistrujProdukty.h"
#include "app/shell/RegistrujShell.h"
#include "app/shell/errors/ChyboveDialogy.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/KBehAplikace.h"
#include "app/shell/frame/KZpravyKlienta.h"
#include "app/shell/frame/Main.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/frame/StartAplikace.h"
#include "app/shell/frame/StartOkna.h"
#include "app/shell/help/TKHelp.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/tools/NastaveniStanice.h"
#include "app/shell/tools/NastrojePrvku.h"
#include "app/sysmodel/RegistrujSystemovyModel.h"
#include "app/viewers/RegistrujProhlizece.h"
#include "app/viewers/base/FmeView.h"
#include "kernel/TServerRegistry.h"
#include "nonvisual/filters/KDruhyFiltru.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KDemoNastaveni.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/DateUtils.h"
#include "platform/LoggingUserInteraction.h"
#include "platform/widgets/QtPreklady.h"
#include "platform/widgets/WidgetUserInteraction.h"
#include "visual/filters/KFramyFiltru.h"
#include "visual/forms/KModalRunner.h"
#include "visual/report/FrmPrintPreview.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTextStream>
#include <memory>

namespace {

QStringList Varovani;

// In the shots run every Qt warning is kept and fails the run, but for the
// offscreen platform's notes that it has no window manager to raise or
// size a window: the start raises its windows as it must on a desktop.
void ZachytVarovani(QtMsgType typ, const QMessageLogContext&, const QString& text)
{
    if (typ != QtDebugMsg && typ != QtInfoMsg && !text.startsWith(QLatin1String("This plugin does not support ")))
        Varovani << text;
}

struct TVolby {
    QStringList Prepinace;
    QString Obrazky;
    bool Demo = false;
    // The client runs as usual with nobody at it: its messages are lines of
    // the output and its questions get the answer that does nothing.
    bool BezObsluhy = false;
};

bool Rozeber(const QStringList& args, TVolby& volby)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--shots")) {
            if (++i >= args.size())
                return false;
            volby.Obrazky = args.at(i);
        } else if (args.at(i) == QLatin1String("--demo")) {
            volby.Demo = true;
        } else if (args.at(i) == QLatin1String("--bez-obsluhy")) {
            volby.BezObsluhy = true;
        } else if (args.at(i).startsWith(u'/')) {
            volby.Prepinace << args.at(i);
        } else {
            return false;
        }
    }
    return true;
}

// The demo login: the private server's demonstration branch, its first
// demo user and the demo password (never on the command line).
void DoplnDemo(TPrepinace& p)
{
    const QStringList demo =
        DejDemoUzivatele(QDir(DejInstalacniAdresar()).filePath(QStringLiteral("ApplLumraDemo")) + QLatin1Char('/'));
    if (demo.isEmpty())
        throw ExceptLumravia(QStringLiteral("Demonstrační větev nemá žádné uživatele."));
    p.Server = QString::fromLatin1(TServerRegistry::LocalServerName).toUpper();
    p.Vetev = QStringLiteral("LUMRA_DEMO");
    p.Uzivatel = demo.first().toUpper();
    p.Heslo = DejDemoHeslo(0);
}

int Pouziti()
{
    QTextStream(stderr) << "Použití: lumravia [/DB=server] [/APPL=větev] [/USR=uživatel] [/PWD=@soubor | /PWD=-] "
                           "[/MOD=modul] [/UPGRA] [/NOPDF] [/AVI=id] [/OBJCT=id] [/NEWMAIL] [--demo] "
                           "[--bez-obsluhy] [--shots složka]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    UstalMistniZonu();
    const bool obrazky = std::any_of(argv, argv + argc, [](const char* a) { return qstrcmp(a, "--shots") == 0; });
    if (obrazky)
        qInstallMessageHandler(ZachytVarovani);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumravia"));
    QApplication::setApplicationVersion(QStringLiteral(LUMRA_VERSION));
    // Qt's own dialogs and menus speak Czech too.
    NactiPrekladyQt(&app);
    // The program ends by its run state when the main window closes, not
    // when a last window (the login form) goes.
    QApplication::setQuitOnLastWindowClosed(false);
    TVolby volby;
    if (!Rozeber(app.arguments().mid(1), volby))
        return Pouziti();
    TAppContext& kontext = TAppContext::Current();
    // Without a display nobody answers: every message is a line of the
    // output and every question gets the answer that does nothing.
    const bool bezObsluhy = obrazky || volby.BezObsluhy;
    if (bezObsluhy)
        kontext.SetUserInteraction(std::make_unique<TLoggingUserInteraction>(
            [](QtMsgType, const QString& radek) { QTextStream(stdout) << radek << Qt::endl; }));
    else
        kontext.SetUserInteraction(std::make_unique<TWidgetUserInteraction>());
    TKModalRunner::Current().SetRezim(bezObsluhy ? TKModalRunner::TRezim::Bezobsluzny
                                                 : TKModalRunner::TRezim::Interaktivni);
    if (!bezObsluhy)
        InstallPrintWindows();

    // Every folder registers what it brings, lowest first.
    RegistrujShell();
    RegistrujProhlizece();
    RegistrujKontakty();
    RegistrujPostu();
    RegistrujKalendar();
    RegistrujProdukty();
    RegistrujDoklady();
    RegistrujObjednavky();
    RegistrujMajetek();
    RegistrujMzdy();
    RegistrujSkupinovouPraci();
    RegistrujSystemovyModel();
    RegistrujFramyFiltru();
    // One help for the whole run: F1 in every window.
    TKHelp& napoveda = kontext.Set(std::make_unique<TKHelp>());
    napoveda.NactiHelpRunShell();

    int vysledek = 0;
    try {
        TPrepinace prepinace = TPrepinace::Rozeber(volby.Prepinace);
        if (volby.Demo || (obrazky && prepinace.Server.isEmpty()))
            DoplnDemo(prepinace);
        for (const QString& varovani : prepinace.Varovani)
            QTextStream(stderr) << varovani << "\n";
        TDbZakl& dbZakl = kontext.Set(std::make_unique<TDbZakl>(prepinace));
        TGlobAkce& globAkce = kontext.Set(std::make_unique<TGlobAkce>(dbZakl));
        TNastrojePrvku& nastroje = kontext.Set(std::make_unique<TNastrojePrvku>(dbZakl));
        kontext.Set(std::make_unique<TNastaveniStanice>(dbZakl, &nastroje)).PripojKMenuProgramu(globAkce, nastroje);
        kontext.Set(std::make_unique<TSluzbyObjektu>(dbZakl));
        TMainForm mainForm(dbZakl, std::make_unique<TChyboveDialogy>());
        mainForm.Loaded();
        kontext.SetMainWindow(&mainForm);
        TStartOkna okna(&mainForm, prepinace.Upgra);
        TStartAplikace start(dbZakl, okna, mainForm, globAkce, volby.Prepinace);
        // Messages of the other programs go where the command line's requests go.
        TKZpravyKlienta zpravy(globAkce);
        if (!start.Proved()) {
            vysledek = 1;
        } else {
            zpravy.Spust(dbZakl.WDbLumravia());
            globAkce.ObnovPosledniModuly();
            globAkce.ObnovVlozeneTridy();
            globAkce.InitModulAkce();
            nastroje.PoPrihlaseni();
            // A search request filters its list by the kind its class has.
            PriradDruhyFiltPaneluTridam(*dbZakl.UserLumra().DatoveTridy());
            if (obrazky) {
                QTextStream(stdout) << UlozObrazky(mainForm, okna, napoveda, dbZakl, globAkce, volby.Obrazky)
                                           .join(u'\n')
                                    << Qt::endl;
                ZavriModuly();
            } else {
                if (volby.BezObsluhy)
                    globAkce.BehAplikace().OnZprava = [](const QString& text, int) {
                        TAppContext::Current().UserInteraction().ShowMessage(text);
                    };
                // The run watch starts with the user's commands.
                globAkce.RefreshActions();
                mainForm.show();
                vysledek = app.exec();
            }
        }
        kontext.SetMainWindow(nullptr);
    } catch (const std::exception& e) {
        QTextStream(stderr) << "Chyba: " << DejTextVyjimky(e).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                            << "\n";
        vysledek = 1;
    }
    kontext.Remove<TSluzbyObjektu>();
    kontext.Remove<TNastaveniStanice>();
    kontext.Remove<TNastrojePrvku>();
    kontext.Remove<TGlobAkce>();
    kontext.Remove<TDbZakl>();
    kontext.Remove<TKHelp>();
    if (obrazky && !Varovani.isEmpty()) {
        QTextStream(stderr) << "Varování Qt:\n" << Varovani.join(u'\n') << "\n";
        return 3;
    }
    return vysledek;
}
