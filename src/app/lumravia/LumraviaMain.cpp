// The main client. Its arguments are the system's switches ("/DB=server
// /APPL=branch /USR=user /PWD=@password-file /MOD=module ..."); --demo logs
// in to the demonstration branch of the private server as a demo user
// with the demo password; --shots DIR logs in (by the switches, else as
// --demo), writes pictures of the main window, the data-branch form and the
// help window into DIR and ends, with no display needed; --bez-obsluhy
// runs the client as usual with nobody at it (messages on the output,
// questions answered with what does nothing).
#include "app/lumravia/ObrazkyKlienta.h"
#include "app/lumravia/RegistraceKlienta.h"
#include "app/shell/BehKlienta.h"
#include "app/shell/errors/ChyboveDialogy.h"
#include "app/shell/errors/ZaznamChyb.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/KBehAplikace.h"
#include "app/shell/frame/Main.h"
#include "app/shell/help/TKHelp.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/FmeView.h"
#include "kernel/TServerRegistry.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KDemoNastaveni.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "platform/AppContext.h"
#include "platform/DateUtils.h"
#include "platform/KontrolaUniku.h"
#include "platform/LoggingUserInteraction.h"
#include "platform/widgets/QtPreklady.h"
#include "platform/widgets/WidgetUserInteraction.h"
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

LUMRA_POTLACENE_UNIKY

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
    const TKontrolaUnikuNaKonci kontrolaUniku;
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
    // output and every question gets the answer that does nothing. An
    // error box of the shots run fails it.
    const bool bezObsluhy = obrazky || volby.BezObsluhy;
    QStringList chybyObrazku;
    if (bezObsluhy)
        kontext.SetUserInteraction(
            std::make_unique<TLoggingUserInteraction>([&chybyObrazku, obrazky](QtMsgType typ, const QString& radek) {
                QTextStream(stdout) << radek << Qt::endl;
                if (obrazky && typ == QtCriticalMsg)
                    chybyObrazku << radek;
            }));
    else
        kontext.SetUserInteraction(std::make_unique<TWidgetUserInteraction>());
    TKModalRunner::Current().SetRezim(bezObsluhy ? TKModalRunner::TRezim::Bezobsluzny
                                                 : TKModalRunner::TRezim::Interaktivni);
    if (!bezObsluhy)
        InstallPrintWindows();

    // Every folder registers what it brings, lowest first.
    RegistrujKlienta();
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
        std::unique_ptr<IChyboveDialogy> dialogy = std::make_unique<TChyboveDialogy>();
        if (obrazky)
            dialogy = std::make_unique<TZaznamChyb>(std::move(dialogy), chybyObrazku);
        TBehKlienta beh(prepinace, volby.Prepinace, std::move(dialogy));
        if (!beh.Start()) {
            vysledek = 1;
        } else if (obrazky) {
            QTextStream(stdout) << UlozObrazky(beh.MainForm(), beh.Okna(), napoveda, beh.DbZakl(), beh.GlobAkce(),
                                               volby.Obrazky)
                                       .join(u'\n')
                                << Qt::endl;
        } else {
            if (volby.BezObsluhy)
                beh.GlobAkce().BehAplikace().OnZprava = [](const QString& text, int) {
                    TAppContext::Current().UserInteraction().ShowMessage(text);
                };
            beh.Zobraz();
            vysledek = app.exec();
        }
    } catch (const std::exception& e) {
        QTextStream(stderr) << "Chyba: " << DejTextVyjimky(e).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                            << "\n";
        vysledek = 1;
    }
    kontext.Remove<TKHelp>();
    if (obrazky && !Varovani.isEmpty()) {
        QTextStream(stderr) << "Varování Qt:\n" << Varovani.join(u'\n') << "\n";
        return 3;
    }
    if (!chybyObrazku.isEmpty()) {
        QTextStream(stderr) << "Chybová hlášení během kreslení:\n" << chybyObrazku.join(u'\n') << "\n";
        return 4;
    }
    return vysledek;
}
