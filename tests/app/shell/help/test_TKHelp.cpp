/*
 * Drives TKHelp over small help folders written to temporary directories, and over the shipped
 * folder at LUMRA_HELP_DIR. A keyword, a menu action, a key press or a WhatsThis event goes in.
 * What comes out is read from the help window's source and title, from the popup's text, or from
 * the URLs caught on their way to the desktop. KHelpTest holds the folder and the help object, and
 * Skryj hides both windows between steps so that a visible one stems from the latest step. The
 * menu tests put a TKHelp into TAppContext instead and remove it at the end.
 */
#include "app/shell/frame/KNapovedaKOknu.h"
#include "app/shell/help/FrmNapoveda.h"
#include "app/shell/help/TKCHMParser.h"
#include "app/shell/help/TKHelp.h"
#include "app/shell/upgrade/FrmDialogReIndex.h"
#include "app/shell/upgrade/FrmUserRights.h"
#include "common/QtPrint.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/AppContext.h"
#include "platform/TRegistry.h"
#include "platform/TTempFiles.h"
#include "visual/forms/IModulLumra.h"
#include "visual/forms/TKForm.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWhatsThis>
#include <gtest/gtest.h>

namespace {

void ZapisStranku(const QString& cesta, const QByteArray& obsah)
{
    // QFile::open creates no missing folders, so the Html folder has to be made first.
    QDir().mkpath(QFileInfo(cesta).path());
    QFile soubor(cesta);
    // ASSERT_TRUE needs a function returning void and leaves just this helper: after a failed open
    // the calling test runs on with the failure recorded.
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The destructor of soubor flushes and closes the file on return, so the caller can have the
    // page read at once.
    soubor.write(obsah);
}

// Records what the desktop is asked to open instead of opening it.
class TZapisovacOtevreni : public QObject {
    Q_OBJECT
public:
    // The handler applies to the whole process and is called by name, so Otevri has to stay a slot
    // of a Q_OBJECT class that takes a QUrl.
    TZapisovacOtevreni() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Otevri"); }
    // Gives file URLs back to the desktop for the tests that follow.
    ~TZapisovacOtevreni() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // Kept in the order of the requests, which the shell test compares too.
    QList<QUrl> Otevrene;
public Q_SLOTS:
    void Otevri(const QUrl& url) { Otevrene << url; }
};

// The settings folder of a test: the registry files live there.
class TNastaveniTestu {
public:
    // The old value is read in the initializer list, before the body overwrites the variable.
    TNastaveniTestu() : FPuvodni(qgetenv("LUMRA_CONFIG_DIR")), FMelo(qEnvironmentVariableIsSet("LUMRA_CONFIG_DIR"))
    {
        qputenv("LUMRA_CONFIG_DIR", FSlozka.path().toLocal8Bit());
    }
    ~TNastaveniTestu()
    {
        // qgetenv returns an empty array both for an unset and for an empty variable; FMelo tells
        // the two apart, so an unset one is unset again.
        if (FMelo)
            qputenv("LUMRA_CONFIG_DIR", FPuvodni);
        else
            qunsetenv("LUMRA_CONFIG_DIR");
    }

private:
    // Members are destroyed after the destructor's body, so the folder is deleted once the
    // variable no longer points to it.
    QTemporaryDir FSlozka;
    QByteArray FPuvodni;
    bool FMelo;
};

// A help folder of a few pages, the help over it with the global actions'
// topic hook: a keyword's first "#" makes the rest an anchor.
class KHelpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each page has its topic's name as its title, so window titles and menu captions can be
        // compared with that name.
        for (const char* tema : {"MOD_FormModul_H", "FormLoginServer_H", "X_pokus_H", "FormUpgraWizard_H", "index"})
            ZapisStranku(Napoveda(QStringLiteral("Html/%1.htm").arg(QString::fromLatin1(tema))),
                         QByteArray("<html><head><title>") + tema + "</title></head><body>" + tema + "</body></html>");
        // The popup page lies in the root of the folder, not under Html, and is a bare fragment
        // without a title.
        ZapisStranku(Napoveda(QStringLiteral("Polozka_p.htm")), "<b>Krátký</b> popis položky");
        help.SetSouborNapovedy(slozka.path());
        help.OnUpravTema = [](QString& klic, QString& soubor, const QString&) {
            // "FormLoginServer_H#REGISTRACE" gives the file "FormLoginServer_H.htm#REGISTRACE".
            // The replacement works on a copy, so klic keeps its value; without a "#" the index is
            // -1 and soubor stays as it came.
            if (const qsizetype kotva = klic.indexOf(u'#'); kotva >= 0)
                soubor = QString(klic).replace(kotva, 1, QStringLiteral(".htm#"));
        };
    }

    QString Napoveda(const QString& cesta) const { return slozka.filePath(cesta); }
    QUrl Tema(const QString& soubor, const QString& kotva = QString()) const
    {
        QUrl url = QUrl::fromLocalFile(Napoveda(QStringLiteral("Html/") + soubor));
        // QUrl tells an empty, non-null fragment from a missing one, so the fragment is set just
        // when there is an anchor.
        if (!kotva.isEmpty())
            url.setFragment(kotva);
        return url;
    }
    // A help window that does not exist yet counts as not visible.
    bool OknoViditelne() const { return help.Okno() && help.Okno()->isVisible(); }
    bool PopupViditelny() const { return help.Popup() && help.Popup()->isVisible(); }
    // Hides the windows without deleting them; either may still be null if nothing has opened it.
    void Skryj()
    {
        if (help.Okno())
            help.Okno()->hide();
        if (help.Popup())
            help.Popup()->hide();
    }

    // Declared before help and therefore destroyed after it: the pages stay on disk as long as the
    // help object lives.
    QTemporaryDir slozka;
    TKHelp help;
};

} // namespace

TEST_F(KHelpTest, KeywordsChooseATopicAPopupOrTheContents)
{
    struct TPripad {
        const char* Klic;
        const char* Stranka; // null: a popup
        const char* Kotva;
    };
    // The ending of the keyword decides, in upper or lower case: "_h" means a page under Html,
    // "_p" a popup. "Obecne", "abc_ph" and the empty keyword have neither ending and lead to the
    // contents page.
    const TPripad pripady[] = {
        {"MOD_FormModul_H", "MOD_FormModul_H.htm", nullptr},
        {"mod_formmodul_h", "MOD_FormModul_H.htm", nullptr}, // pages are named without regard to case
        {"FormLoginServer_H#REGISTRACE", "FormLoginServer_H.htm", "REGISTRACE"},
        {"X_pokus_H", "X_pokus_H.htm", nullptr}, // "_p" not at the end: the "_h" rule
        {"Obecne", "index.htm", nullptr},
        {"abc_ph", "index.htm", nullptr},
        {"", "index.htm", nullptr},
        {"Polozka_p", nullptr, nullptr},
        {"Polozka_P", nullptr, nullptr},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Klic);
        // A help window left open by a page row would fail the popup rows, which demand that it is
        // not visible.
        Skryj();
        help.ZpracujKlicoveSlovo(QString::fromLatin1(p.Klic));
        if (!p.Stranka) {
            EXPECT_TRUE(PopupViditelny());
            EXPECT_FALSE(OknoViditelne());
            continue;
        }
        // ASSERT, because the lines below dereference Okno().
        ASSERT_TRUE(OknoViditelne());
        EXPECT_FALSE(PopupViditelny());
        // The comparison uses the spelling of the file on disk, so "mod_formmodul_h" has to come
        // back as MOD_FormModul_H.htm.
        EXPECT_EQ(help.Okno()->Zdroj(),
                  Tema(QString::fromLatin1(p.Stranka), p.Kotva ? QString::fromLatin1(p.Kotva) : QString()));
    }
    Skryj();
    help.ZpracujKlicoveSlovo(QStringLiteral("Polozka_p"));
    // The popup takes over the content of the page unchanged, markup included.
    EXPECT_EQ(help.Popup()->text(), QStringLiteral("<b>Krátký</b> popis položky"));
}

TEST_F(KHelpTest, TopicsByNameAndAnchor)
{
    help.ZobrazTema(QStringLiteral("FormUpgraWizard_H"));
    EXPECT_EQ(help.Okno()->Zdroj(), Tema(QStringLiteral("FormUpgraWizard_H.htm")));
    // The part after the dash is the title element of the page, which SetUp made equal to the
    // topic.
    EXPECT_EQ(help.Okno()->windowTitle(), QStringLiteral("Nápověda - FormUpgraWizard_H"));
    help.ZobrazTema(QStringLiteral("FormLoginServer_H#REGISTRACE"));
    EXPECT_EQ(help.Okno()->Zdroj(), Tema(QStringLiteral("FormLoginServer_H.htm"), QStringLiteral("REGISTRACE")));
    help.ZobrazObsah();
    EXPECT_EQ(help.Okno()->Zdroj(), Tema(QStringLiteral("index.htm")));
    // The title of a topic, for the help menus.
    help.PripravObsah();
    // The title is asked for by file name with the extension but without the Html folder.
    EXPECT_EQ(help.DejTitulekTematu(QStringLiteral("FormLoginServer_H.htm")), QStringLiteral("FormLoginServer_H"));
}

// "Nápověda k tomuto oknu": the window's topic first, then those of the
// controls down to the focused one, each by its page's title; a keyword
// without a page keeps the keyword as its caption.
TEST_F(KHelpTest, TheWindowsHelpListsTheTopicsFromTheWindowDownToTheFocus)
{
    TKForm okno;
    okno.SetHelpKeyword(QStringLiteral("FormLoginServer_H"));
    // Parents are declared before their children on the stack, so each child is destroyed first
    // and leaves its parent; in the opposite order the parent would delete an object it does not
    // own.
    QWidget panel(&okno);
    panel.setProperty("HelpKeyword", QStringLiteral("X_pokus_H#KOTVA"));
    // A control without a keyword is passed over: four widgets from okno down to pole give three
    // entries.
    QWidget bezKlice(&panel);
    QLineEdit pole(&bezKlice);
    pole.setProperty("HelpKeyword", QStringLiteral("Chybi_H"));
    QMenu menu;
    NaplnNapoveduKOknu(&menu, &pole, help);
    const QList<QAction*> polozky = menu.actions();
    ASSERT_EQ(polozky.size(), 3);
    const struct {
        const char* Titulek;
        const char* Klic;
    } ocekavane[] = {{"FormLoginServer_H", "FormLoginServer_H"}, {"X_pokus_H", "X_pokus_H#KOTVA"}, {"Chybi_H", "Chybi_H"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(polozky[i]->text(), QString::fromLatin1(ocekavane[i].Titulek)) << i;
        // The tooltip carries the whole keyword with its anchor, while the caption is the title of
        // the page alone: "X_pokus_H#KOTVA" is shown as "X_pokus_H".
        EXPECT_EQ(polozky[i]->toolTip(), QString::fromLatin1(ocekavane[i].Klic)) << i;
    }
    // Triggering the entry has to keep the anchor, which its caption no longer shows.
    polozky[1]->trigger();
    ASSERT_TRUE(OknoViditelne());
    EXPECT_EQ(help.Okno()->Zdroj(), Tema(QStringLiteral("X_pokus_H.htm"), QStringLiteral("KOTVA")));
    Skryj();

    // A window without any keyword offers nothing to open.
    QWidget holy;
    // The same menu is filled a second time. A size of one afterwards proves that the three
    // earlier entries were cleared, not added to.
    NaplnNapoveduKOknu(&menu, &holy, help);
    ASSERT_EQ(menu.actions().size(), 1);
    // The single entry left is a disabled one, so the submenu is not empty but has nothing to
    // trigger.
    EXPECT_FALSE(menu.actions()[0]->isEnabled());
}

// A module window of the simplest kind.
class TOknoModulu : public TKForm, public IModulLumra {
public:
    QString Podtitulek() const override { return {}; }
    void SetPodtitulek(const QString&) override {}
    QString TextRozhrani() const override { return {}; }
    void SetTextRozhrani(const QString&) override {}
    void Zobraz() override {}
    void PredZavrenim() override {}
    void PripojilSeServer() override {}
    QWidget* Okno() override { return this; }
};

// A module window ends the list with the general page of modules.
TEST_F(KHelpTest, AModuleWindowAddsTheGeneralPageOfModules)
{
    TOknoModulu okno;
    okno.SetHelpKeyword(QStringLiteral("FormLoginServer_H"));
    QLineEdit pole(&okno);
    QMenu menu;
    NaplnNapoveduKOknu(&menu, &pole, help);
    const QList<QAction*> polozky = menu.actions();
    // The window's own topic, a separator and the general page; pole has no keyword and adds
    // nothing.
    ASSERT_EQ(polozky.size(), 3);
    EXPECT_TRUE(polozky[1]->isSeparator());
    EXPECT_EQ(polozky[2]->text(), QStringLiteral("Modul - všeobecný popis"));
    EXPECT_EQ(polozky[2]->toolTip(), QLatin1String(TemaModulu));
    polozky[2]->trigger();
    ASSERT_TRUE(OknoViditelne());
    EXPECT_EQ(help.Okno()->Zdroj(), Tema(QStringLiteral("MOD_FormModul_H.htm")));
    Skryj();
}

// The help menu of every window, in its order; without the global actions
// of a run their three items are left out. "Jak použít nápovědu" opens its
// topic, "Co to je?" the floating help.
TEST(MenuNapovedy, TheItemsInTheirOrderOpenTheirTopicsAndTheFloatingHelp)
{
    QTemporaryDir slozka;
    ZapisStranku(slozka.filePath(QStringLiteral("Html/K_UsporadaniNapoved_H.htm")),
                 "<html><head><title>Jak</title></head><body>Jak</body></html>");
    // The context owns the help and Set returns a reference to it. VytvorMenuNapovedy receives no
    // help as an argument, so this one has to be in place before the menu is used.
    TKHelp& help = TAppContext::Current().Set(std::make_unique<TKHelp>());
    help.SetSouborNapovedy(slozka.path());
    // Created without a parent, so the menu has to be deleted by the test.
    std::unique_ptr<QMenu> menu(VytvorMenuNapovedy(nullptr));
    QStringList polozky;
    // A submenu carries its name on the QMenu, not on the action that opens it, hence the three
    // cases.
    for (QAction* a : menu->actions())
        polozky << (a->isSeparator() ? QStringLiteral("-") : a->menu() ? a->menu()->objectName() : a->objectName());
    EXPECT_EQ(polozky, (QStringList{QStringLiteral("ActHlpJakPouzit"), QStringLiteral("ItHelpForThisWin"),
                                    QStringLiteral("ActHlpKontext"), QStringLiteral("ActHlpObsah"),
                                    QStringLiteral("ActHlpCoJeTo"), QStringLiteral("-"),
                                    QStringLiteral("ItMnUserAssistance"), QStringLiteral("-"),
                                    QStringLiteral("ActHlpAutorskyTym")}));

    menu->findChild<QAction*>(QStringLiteral("ActHlpJakPouzit"))->trigger();
    ASSERT_TRUE(help.Okno());
    EXPECT_EQ(help.Okno()->Zdroj(), QUrl::fromLocalFile(slozka.filePath(QStringLiteral("Html/K_UsporadaniNapoved_H.htm"))));
    menu->findChild<QAction*>(QStringLiteral("ActHlpCoJeTo"))->trigger();
    EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
    // The mode belongs to the whole application and would still be on for the next tests.
    QWhatsThis::leaveWhatsThisMode();
    // Ends the life of the object behind the reference help, which must not be used below this
    // line.
    TAppContext::Current().Remove<TKHelp>();
}

TEST_F(KHelpTest, TheShellSwitchHandsTopicsToTheDesktop)
{
    // Has to come before the first TRegistry, so that the switch is written to a temporary folder
    // and not to the user's settings.
    TNastaveniTestu nastaveni;
    TZapisovacOtevreni desktop;
    {
        // The block destroys the registry object before the help loads the value.
        TRegistry reg;
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Zornetsoft\\Lumravia"), true));
        reg.WriteInteger(QStringLiteral("HelpRunShell"), 1);
    }
    // The help takes the switch over on this call, so it is repeated below after the value changes
    // back to 0.
    help.NactiHelpRunShell();
    ASSERT_TRUE(help.SpoustetShellem());
    help.ZobrazTema(QStringLiteral("FormLoginServer_H#REGISTRACE"));
    help.ZpracujKlicoveSlovo(QStringLiteral("MOD_FormModul_H"));
    help.ZobrazObsah();
    // One URL for each of the three calls, in their order; the anchor has to survive as the
    // fragment.
    EXPECT_EQ(desktop.Otevrene, (QList<QUrl>{Tema(QStringLiteral("FormLoginServer_H.htm"), QStringLiteral("REGISTRACE")),
                                             Tema(QStringLiteral("MOD_FormModul_H.htm")), Tema(QStringLiteral("index.htm"))}));
    EXPECT_FALSE(OknoViditelne());

    {
        TRegistry reg;
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Zornetsoft\\Lumravia"), false));
        reg.WriteInteger(QStringLiteral("HelpRunShell"), 0);
    }
    help.NactiHelpRunShell();
    EXPECT_FALSE(help.SpoustetShellem());
    help.ZobrazTema(QStringLiteral("MOD_FormModul_H"));
    // Still the three URLs from before: the fourth topic went to the help window, not to the
    // desktop.
    EXPECT_EQ(desktop.Otevrene.size(), 3);
    EXPECT_TRUE(OknoViditelne());
}

TEST_F(KHelpTest, KeysAndTheQuestionMarkReachTheHelp)
{
    TKForm okno;
    okno.SetHelpKeyword(QStringLiteral("MOD_FormModul_H"));
    // Has no keyword of its own, so F1 in it has to fall back on that of the window; jine below
    // brings its own.
    auto* pole = new QLineEdit(&okno);
    auto* jine = new QLineEdit(&okno);
    jine->setProperty("HelpKeyword", QStringLiteral("X_pokus_H"));
    auto* layout = new QVBoxLayout(&okno);
    layout->addWidget(pole);
    layout->addWidget(jine);
    okno.show();
    // A widget receives the keyboard focus just while its window is the active one.
    QApplication::setActiveWindow(&okno);
    pole->setFocus();

    // The form is never given the help object; the key press by itself has to reach it.
    QTest::keyClick(pole, Qt::Key_F1);
    ASSERT_TRUE(OknoViditelne());
    EXPECT_EQ(help.Okno()->Zdroj(), Tema(QStringLiteral("MOD_FormModul_H.htm")));
    Skryj();
    jine->setFocus();
    QTest::keyClick(jine, Qt::Key_F1);
    EXPECT_EQ(help.Okno()->Zdroj(), Tema(QStringLiteral("X_pokus_H.htm")));
    Skryj();

    // Shift+F1: the focused control's text; a control without one says so.
    QTest::keyClick(jine, Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(PopupViditelny());
    // Although jine has a keyword with a page, Shift+F1 does not use it: the popup is about the
    // control's text, and no OnDejPopisek is set yet.
    EXPECT_EQ(help.Popup()->text(), QStringLiteral("Položka nemá nápovědu..."));
    EXPECT_FALSE(OknoViditelne());
    Skryj();
    // Leaves text untouched for other controls. It captures pole by reference, so the help may
    // call it just while this test body runs.
    help.OnDejPopisek = [&](QWidget* prvek, QString& text) {
        if (prvek == pole)
            text = QStringLiteral("Název <firmy>");
    };
    // The question-mark button asks the control under the mouse.
    QHelpEvent otaznik(QEvent::WhatsThis, QPoint(2, 2), pole->mapToGlobal(QPoint(2, 2)));
    // sendEvent delivers the event before it returns, so the popup can be checked on the next
    // line.
    QApplication::sendEvent(pole, &otaznik);
    ASSERT_TRUE(PopupViditelny());
    // The popup's text is rich text, as the "Polozka_p" page shows, so a plain description has to
    // be escaped; unescaped, "<firmy>" would be taken for a tag and vanish.
    EXPECT_EQ(help.Popup()->text(), QStringLiteral("Název &lt;firmy&gt;"));
    EXPECT_TRUE(help.Popup()->font().bold());
    Skryj();
}

// F1 in a window whose page was not written: the help window names the
// window by its title (never the page's file), offers the contents and
// closes on Escape; a help folder that is not there at all is said so.
TEST_F(KHelpTest, AMissingPageIsNamedByItsWindowAndEscapeClosesTheHelp)
{
    TKForm okno;
    okno.setWindowTitle(QStringLiteral("Prohlížeč objektu - Modrásek s.r.o."));
    // SetUp writes no page of this name, which is what makes the topic a missing one.
    okno.SetHelpKeyword(QStringLiteral("FmViewObjct_H"));
    auto* pole = new QLineEdit(&okno);
    (new QVBoxLayout(&okno))->addWidget(pole);
    okno.show();
    QApplication::setActiveWindow(&okno);
    pole->setFocus();

    QTest::keyClick(pole, Qt::Key_F1);
    ASSERT_TRUE(OknoViditelne());
    // The pointer is used until the end of the test, so the help window and its browser have to
    // survive each close.
    QTextBrowser* text = help.Okno()->Prohlizec();
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Nápověda k oknu Prohlížeč objektu - Modrásek s.r.o. zatím není "
                                                  "k dispozici.\nObsah nápovědy"));
    EXPECT_EQ(help.Okno()->windowTitle(), QStringLiteral("Nápověda - Prohlížeč objektu - Modrásek s.r.o."));
    EXPECT_TRUE(text->toHtml().contains(Tema(QStringLiteral("index.htm")).toString())) << "the contents' link";

    EXPECT_EQ(help.Okno()->windowModality(), Qt::NonModal) << "beside the windows";
    // Escape has to arrive in the help window's own browser, so that window is made active first.
    QApplication::setActiveWindow(help.Okno());
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_FALSE(OknoViditelne());

    // From a modal window (the first start's task list) the help comes
    // modal above it, else it would take no key.
    TKForm dialog;
    dialog.setWindowTitle(QStringLiteral("Aktuální seznam úkolů"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_F1);
    ASSERT_TRUE(OknoViditelne());
    // The same window was modeless before. Qt applies a changed modality when a hidden window is
    // shown again, and the Escape above has hidden it.
    EXPECT_EQ(help.Okno()->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), help.Okno());
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_FALSE(OknoViditelne());
    // While the dialog is modal, okno gets no input, and the next step presses a key there.
    dialog.hide();

    // The folder does not exist. The same control and keyword now have to give the message about
    // the whole help, not the one about a single page.
    help.SetSouborNapovedy(slozka.filePath(QStringLiteral("neni")));
    QApplication::setActiveWindow(&okno);
    pole->setFocus();
    QTest::keyClick(pole, Qt::Key_F1);
    ASSERT_TRUE(OknoViditelne());
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Nápověda Lumravie není na tomto počítači nainstalována."));
    Skryj();
}

TEST(KCHMParser, TitlesComeFromThePagesTitleElements)
{
    QTemporaryDir slozka;
    // The opening and closing tags differ in case on purpose: the title has to be found all the
    // same.
    ZapisStranku(slozka.filePath(QStringLiteral("Html/FormLoginAppl_H.htm")),
                 "<HTML><HEAD><TITLE>Přihlášení do větve</Title></HEAD></HTML>");
    ZapisStranku(slozka.filePath(QStringLiteral("Html/BezTitulku_H.htm")), "<html><body>Nic</body></html>");
    TKCHMParser ctenar;
    ctenar.NactiSoubor(slozka.path());
    // The Html folder counts as a row of its own, followed by its two pages. Cesta names the
    // parent folder: empty for Html, "Html" for a page in it.
    ASSERT_EQ(ctenar.Radky().size(), 3u);
    EXPECT_EQ(ctenar.Radky()[0].Jmeno, QStringLiteral("Html"));
    EXPECT_EQ(ctenar.Radky()[0].Cesta, QString());
    EXPECT_EQ(ctenar.Radky()[1].Cesta, QStringLiteral("Html"));
    EXPECT_EQ(ctenar.DejTitulek(QStringLiteral("formloginappl_h.htm")), QStringLiteral("Přihlášení do větve"));
    // An unknown page gives an empty title and no exception.
    EXPECT_EQ(ctenar.DejTitulek(QStringLiteral("Neni_H.htm")), QString());
    // A page without a title is read again the next time.
    EXPECT_EQ(ctenar.DejTitulek(QStringLiteral("BezTitulku_H.htm")), QString());
    ZapisStranku(slozka.filePath(QStringLiteral("Html/BezTitulku_H.htm")), "<title>Už s titulkem</title>");
    EXPECT_EQ(ctenar.DejTitulek(QStringLiteral("BezTitulku_H.htm")), QStringLiteral("Už s titulkem"));
    // Nothing outside the help is read.
    ZapisStranku(slozka.filePath(QStringLiteral("../mimo.htm")), "<title>Cizí</title>");
    // The file does exist beside the help folder, so the empty result means a refusal, not a
    // missing file.
    EXPECT_TRUE(ctenar.NactiProud(QStringLiteral("../mimo.htm")).isEmpty());
    // The counterpart: the same call does return data for a page inside the folder.
    EXPECT_FALSE(ctenar.NactiProud(QStringLiteral("Html/BezTitulku_H.htm")).isEmpty());
    // It lies outside slozka, so QTemporaryDir would leave it behind.
    QFile::remove(slozka.filePath(QStringLiteral("../mimo.htm")));
}

TEST(KCHMParser, LoadingAnotherHelpEmptiesTheTemporaryFolder)
{
    QTemporaryDir zaklad;
    QTemporaryDir prvni;
    QTemporaryDir druha;
    // The parser is given a pointer to temp, so temp is declared first and outlives it.
    TTempFiles temp(zaklad.path());
    ASSERT_FALSE(temp.Slozka().isEmpty());
    TKCHMParser ctenar(&temp);
    // The name is appended directly, which relies on Slozka() ending in a separator.
    const QString soubor = temp.Slozka() + QStringLiteral("stranka.htm");
    ZapisStranku(soubor, "x");
    ctenar.NactiSoubor(prvni.path());
    // Loading a help clears the files an earlier one may have left in the temporary folder.
    EXPECT_FALSE(QFile::exists(soubor));

    // The same help again is not read again.
    ZapisStranku(soubor, "x");
    ZapisStranku(prvni.filePath(QStringLiteral("nova.htm")), "<title>Nová</title>");
    ctenar.NactiSoubor(prvni.path());
    EXPECT_TRUE(QFile::exists(soubor));
    // prvni was empty at its first load, and nova.htm came later. No rows means that the second
    // call with the same path returned without listing the folder.
    EXPECT_TRUE(ctenar.Radky().empty());

    // A different path does count as another help, so the stray file has to go this time.
    ctenar.NactiSoubor(druha.path());
    EXPECT_FALSE(QFile::exists(soubor));
    EXPECT_EQ(ctenar.Soubor(), druha.path());
}

TEST(KHelpPages, TheShellsWindowsHaveTheirInstalledPages)
{
    // Not connected in this test: the two forms are built for their HelpKeyword and are not shown.
    TKSQLConnection bezSpojeni;
    TFormDialogReIndex revize(nullptr, bezSpojeni);
    TFormUserRights prava(nullptr, bezSpojeni);
    TKCHMParser ctenar;
    // LUMRA_HELP_DIR has to be a string literal, as QStringLiteral demands and as the joining with
    // "/Html/" in the next test needs.
    ctenar.NactiSoubor(QStringLiteral(LUMRA_HELP_DIR));
    for (const QString& tema : {QStringLiteral("index"), revize.HelpKeyword(), prava.HelpKeyword()}) {
        SCOPED_TRACE(tema.toStdString());
        EXPECT_FALSE(ctenar.DejTitulek(tema + QStringLiteral(".htm")).isEmpty());
    }
    EXPECT_EQ(ctenar.DejTitulek(revize.HelpKeyword() + QStringLiteral(".htm")), QStringLiteral("Revize indexů tabulek"));
}

// Every topic the help menus open is a shipped page with its title: the
// menu's own items (triggered, the page they show), the general pages of
// "Nápověda k tomuto oknu" and the anchor of the logged-in users' window.
TEST(KHelpPages, EveryTopicOfTheHelpMenusIsAShippedPage)
{
    TKHelp& help = TAppContext::Current().Set(std::make_unique<TKHelp>());
    help.SetSouborNapovedy(QStringLiteral(LUMRA_HELP_DIR));
    // A parser of the test's own, so the titles are checked apart from what the help object has
    // loaded.
    TKCHMParser ctenar;
    ctenar.NactiSoubor(QStringLiteral(LUMRA_HELP_DIR));
    const struct {
        const char* Polozka; // the menu item that opens it; none for the window's submenu
        QString Tema;
        const char* Titulek;
    } temata[] = {
        {"ActHlpJakPouzit", QStringLiteral("K_UsporadaniNapoved_H"), "Jak použít nápovědu"},
        {"ActHlpAutorskyTym", QStringLiteral("K_licence_H"), "Licence a autorský tým"},
        {nullptr, QLatin1String(TemaModulu), "Modul - všeobecný popis"},
        {nullptr, QLatin1String(TemaProhlizece), "Prohlížeč - všeobecný popis"},
        {nullptr, QStringLiteral("index"), "Nápověda Lumravia"},
    };
    std::unique_ptr<QMenu> menu(VytvorMenuNapovedy(nullptr));
    for (const auto& t : temata) {
        SCOPED_TRACE(t.Tema.toStdString());
        const QString soubor = QStringLiteral(LUMRA_HELP_DIR "/Html/") + t.Tema + QStringLiteral(".htm");
        EXPECT_TRUE(QFile::exists(soubor));
        EXPECT_EQ(ctenar.DejTitulek(t.Tema + QStringLiteral(".htm")), QString::fromUtf8(t.Titulek));
        // The general pages and the contents have no item here to trigger; for them the file and
        // its title are all that is checked.
        if (!t.Polozka)
            continue;
        auto* polozka = menu->findChild<QAction*>(QLatin1String(t.Polozka));
        ASSERT_NE(polozka, nullptr);
        polozka->trigger();
        ASSERT_TRUE(help.Okno());
        // From the second item on, the window already exists, so it is the source that proves the
        // trigger worked.
        EXPECT_EQ(help.Okno()->Zdroj(), QUrl::fromLocalFile(soubor));
        help.Okno()->hide();
    }
    QFile stranka(QStringLiteral(LUMRA_HELP_DIR "/Html/K_UsporadaniNapoved_H.htm"));
    ASSERT_TRUE(stranka.open(QIODevice::ReadOnly));
    // Looked up in the raw page, because a link to a lost anchor still opens the page and no title
    // check would notice.
    EXPECT_TRUE(stranka.readAll().contains("id=\"INFO_KDO_PRIHLASEN\""));
    TAppContext::Current().Remove<TKHelp>();
}

#include "test_TKHelp.moc"
