/*
 * Drives the rich edit controls as a user would, through menu items, keys, clicks and links, and
 * checks the resulting document, stored RTF and outgoing requests. The first fixture works on the
 * widgets alone, with datasets held in memory; the second uses a session on the test server for
 * stored texts, signatures and object numbers. Both put a recording window in place of the
 * application's main window, so a link or menu item that would open something leaves a record to
 * compare instead. Answers to questions are queued before the call that asks them. Menu states are
 * read after PriOtevreniMenu, which the tests call by hand.
 */
#include "visual/controls/TKRichEdit.h"

#include "common/QtPrint.h"
#include "common/RecordingViewerWindow.h"
#include "common/TestServer.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/RtfNaHtml.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/FormatUtils.h"
#include "platform/data/TBasicAction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/support/TMemDataSet.h"
#include "platform/widgets/TCustomImageList.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/KRichEditMenu.h"
#include "visual/controls/TKDBRichEdit.h"
#include "visual/forms/TKStatusAction.h"
#include "visual/forms/TKUserDialog.h"
#include "visual/support/VisualFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QPixmap>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace {

using MenuRichEditu = TKRichMenu;

// Puts the anchor at pozice and the caret at pozice + delka, so (2, 3) selects positions 2 to 5
// and the default length leaves a bare caret. Both must lie within the document.
void KurzorRichEditu(QTextEdit& edit, int pozice, int delka = 0)
{
    // textCursor() returns a copy; moving it has no effect on the edit until setTextCursor hands
    // it back.
    QTextCursor kurzor = edit.textCursor();
    kurzor.setPosition(pozice);
    kurzor.setPosition(pozice + delka, QTextCursor::KeepAnchor);
    edit.setTextCursor(kurzor);
}

// The messages the user was shown or asked, in order.
QStringList ZpravyUzivateli(const TScriptedUserInteraction& interaction)
{
    QStringList zpravy;
    for (const TUserRequest& r : interaction.Requests())
        zpravy << r.Text;
    return zpravy;
}

// Fixture for the tests that need no server. Requests to open something end up in zadosti, while
// messages and questions go through the interaction object.
class RichEditControlTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        // The context keeps a pointer to a member of this fixture, so TearDown takes it back
        // before the window is destroyed.
        context.Context().SetMainWindow(&zadosti);
    }
    void TearDown() override { context.Context().SetMainWindow(nullptr); }

    test::TRecordingViewerWindow zadosti;
};

// A read-only edit offers what leaves the text as it is; the index items
// change it and are off too.
TEST_F(RichEditControlTest, AReadOnlyEditsMenuOffersOnlyWhatKeepsTheText)
{
    TKRichEdit edit;
    edit.setPlainText(QStringLiteral("Faktura FV-2012/0045"));
    // The text is 20 characters long, so the caret stands right behind the object number, which
    // still counts as being at the number.
    KurzorRichEditu(edit, 20);
    const QList<int> zustavaji{MenuRichEditu::piKopirovat,   MenuRichEditu::piVyberVse, MenuRichEditu::piNoveHledani,    MenuRichEditu::piDalsiHledani,
                               MenuRichEditu::piUlozJako,    MenuRichEditu::piTisk,     MenuRichEditu::piZobrazitObjekt};
    // The same edit goes from read-only to writable, which also shows that the items switched off
    // in the first pass come back on in the second.
    for (bool jenProCteni : {true, false}) {
        edit.SetReadOnly(jenProCteni);
        edit.PriOtevreniMenu();
        for (int cislo = 1; cislo < MenuRichEditu::piOtevreneObjekty; ++cislo) {
            QAction* polozka = edit.Menu().DejPolozku(cislo);
            // The item numbers have a gap at 13: DejPolozku returns null there, and the loop must
            // skip it before it reads the item's state.
            if (cislo == 13) {
                EXPECT_EQ(polozka, nullptr);
                continue;
            }
            ASSERT_NE(polozka, nullptr) << cislo;
            // Writable expects each item enabled; read-only expects just those listed in
            // zustavaji. Piling item number, caption and mode into the message tells which of the
            // many combinations failed.
            EXPECT_EQ(polozka->isEnabled(), !jenProCteni || zustavaji.contains(cislo))
                << cislo << " " << polozka->text().toStdString() << " read-only " << jenProCteni;
        }
        // The submenu for inserting an object number stands last and has no number in the loop
        // above, so its state is checked through the popup's own actions.
        const QList<QAction*> hlavni = edit.Menu().Popup()->actions();
        EXPECT_EQ(hlavni.size(), 21);
        EXPECT_EQ(hlavni.last()->text(), QStringLiteral("Vložit číslo objektu"));
        EXPECT_EQ(hlavni.last()->isEnabled(), !jenProCteni);
    }
    EXPECT_TRUE(edit.Menu().DejPolozku(MenuRichEditu::piZobrazitObjekt)->isVisible());
    EXPECT_EQ(edit.Menu().DejPolozku(MenuRichEditu::piZobrazitObjekt)->text(), QStringLiteral("Zobrazit objekt FV-2012/0045"));
    // Position 3 is inside the word "Faktura", where there is no object number, so the item is
    // hidden, not just disabled.
    KurzorRichEditu(edit, 3);
    edit.PriOtevreniMenu();
    EXPECT_FALSE(edit.Menu().DejPolozku(MenuRichEditu::piZobrazitObjekt)->isVisible());
}

// The images follow the first image; "Zarovnat do bloku" keeps its own.
TEST_F(RichEditControlTest, MenuImagesStartAtTheFirstImage)
{
    TCustomImageList obrazky;
    for (int i = 0; i < 50; ++i) {
        QPixmap obrazek(16, 16);
        obrazek.fill(QColor(i * 5, 0, 0));
        obrazky.Add(QIcon(obrazek));
    }
    TKRichEdit edit;
    edit.SetImageList(&obrazky);
    edit.SetPrvniImageIndex(5);
    // With the first index 5, bold takes image 5 (offset 0), select all image 25 (offset 20) and
    // print image 36 (offset 31).
    const std::pair<int, int> pripady[] = {{MenuRichEditu::piTucne, 5},
                                           {MenuRichEditu::piTisk, 36},
                                           {MenuRichEditu::piVyberVse, 25},
                                           {MenuRichEditu::piDoBloku, 30}};
    // Copies of a QIcon share its cache key, so equal keys mean the item carries the very icon
    // from the list and not one that merely looks alike.
    for (const auto& [cislo, obrazek] : pripady)
        EXPECT_EQ(edit.Menu().DejPolozku(cislo)->icon().cacheKey(), obrazky.Icon(obrazek).cacheKey()) << cislo;
    EXPECT_TRUE(edit.Menu().DejPolozku(MenuRichEditu::piBeznyText)->icon().isNull());
    // Switching shortcuts off strips them from the existing items, and switching them on must
    // restore the same key sequence.
    edit.SetUseShortCuts(false);
    EXPECT_TRUE(edit.Menu().DejPolozku(MenuRichEditu::piTucne)->shortcut().isEmpty());
    edit.SetUseShortCuts(true);
    EXPECT_EQ(edit.Menu().DejPolozku(MenuRichEditu::piTucne)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
}

TEST_F(RichEditControlTest, TheSquareBulletGoesInOnceAndTheSelectionStays)
{
    TKRichEdit edit;
    edit.setPlainText(QStringLiteral("První řádek\nDruhý"));
    // The selection is kept by position, not by letters: 2 to 5 covers "vní" before the bullet and
    // "Prv" after it, because "q" and a tab push the text two places on.
    KurzorRichEditu(edit, 2, 3);
    edit.ProvedPolozkuMenu(MenuRichEditu::piCtverecek);
    // The second run finds the bullet already there and must not add another "q" and tab.
    edit.ProvedPolozkuMenu(MenuRichEditu::piCtverecek);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("q\tPrvní řádek\nDruhý"));
    EXPECT_EQ(edit.textCursor().selectionStart(), 2);
    EXPECT_EQ(edit.textCursor().selectionEnd(), 5);
    QTextCursor ctverec(edit.document());
    // A cursor's charFormat describes the character before it, so position 1 reads the "q" and
    // position 4 reads the "r" of the first word.
    ctverec.setPosition(1);
    EXPECT_EQ(ctverec.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Wingdings"));
    ctverec.setPosition(4);
    // The symbol font must stay on the bullet; if it spread to the text, the letters would turn
    // into symbols.
    EXPECT_NE(ctverec.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Wingdings"));
    EXPECT_EQ(ctverec.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(ctverec.blockFormat().topMargin(), 8);
    // The second paragraph was not touched.
    EXPECT_EQ(edit.document()->lastBlock().text(), QStringLiteral("Druhý"));
}

// A heading reaches into the next paragraph's own format (its mark is
// styled with it); the bullet of a list there has the text's look again.
TEST_F(RichEditControlTest, ABulletUnderAHeadingHasTheTextsLook)
{
    TKRichEdit edit;
    edit.setPlainText(QStringLiteral("Nadpis\nbod"));
    KurzorRichEditu(edit, 0);
    edit.ProvedPolozkuMenu(MenuRichEditu::piHlavniNadpis);
    // "Nadpis" and its paragraph mark take positions 0 to 6, so 8 is inside "bod" and the bullet
    // goes to the second paragraph.
    KurzorRichEditu(edit, 8);
    edit.StylOdrazka();
    const QTextBlock bod = edit.document()->lastBlock();
    // Stops the test when no list was made, since the checks below would then say nothing about a
    // bullet.
    ASSERT_NE(bod.textList(), nullptr);
    // The block's own character format is what Qt uses to draw the list marker, so it is checked
    // here rather than the format of the letters.
    EXPECT_EQ(bod.charFormat().fontPointSize(), edit.Menu().DejVelikost(MenuRichEditu::dtBezny));
    EXPECT_NE(bod.charFormat().fontWeight(), QFont::Bold);
    // Resetting the second paragraph must leave the heading above at its own size.
    EXPECT_EQ(edit.document()->firstBlock().begin().fragment().charFormat().fontPointSize(),
              edit.Menu().DejVelikost(MenuRichEditu::dtHlavniNadpis));
}

TEST_F(RichEditControlTest, TheSizeClassSetsTheSizesAndTheIndentStep)
{
    // Expected values for one size class: the five text sizes, indexed by the kind passed to
    // DejVelikost, and the indent step of the menu.
    struct Pripad {
        TKVelikostPisma Trida;
        std::array<int, 5> Velikosti;
        int Krok;
    };
    const Pripad pripady[] = {{k_vpMale, {8, 9, 10, 12, 12}, 14},
                              {k_vpStredni, {10, 11, 12, 14, 14}, 17},
                              {k_vpVelke, {12, 14, 16, 20, 20}, 20}};
    for (const Pripad& p : pripady) {
        TKRichEdit edit;
        edit.setPlainText(QStringLiteral("odstavec"));
        edit.SetVelikostPisma(p.Trida);
        EXPECT_EQ(edit.VelikostPisma(), p.Trida);
        for (int druh = 0; druh < 5; ++druh)
            EXPECT_EQ(edit.Menu().DejVelikost(druh), p.Velikosti[druh]) << p.Trida << " " << druh;
        // The edit's own IndentStep stays 12 in all three classes; the step that follows the class
        // is the menu's, which the margins below show.
        EXPECT_EQ(edit.IndentStep(), 12);
        edit.ProvedPolozkuMenu(MenuRichEditu::piOdsaditDoprava);
        edit.ProvedPolozkuMenu(MenuRichEditu::piOdsaditDoprava);
        // Two steps to the right give 28, 34 or 40 depending on the class.
        EXPECT_EQ(edit.textCursor().blockFormat().leftMargin(), 2 * p.Krok);
        // Three steps back after two forward: the margin goes from 2 steps to 1 to 0, and the
        // third must not make it negative.
        for (int i = 0; i < 3; ++i)
            edit.ProvedPolozkuMenu(MenuRichEditu::piOdsaditDoleva);
        EXPECT_EQ(edit.textCursor().blockFormat().leftMargin(), 0) << "the indent stops at 0";
    }
    // The size items choose the class as the setter does.
    TKRichEdit edit;
    // Choosing the size from the menu has to reach both the edit's class and the menu's indent
    // step.
    edit.ProvedPolozkuMenu(MenuRichEditu::piVelke);
    EXPECT_EQ(edit.VelikostPisma(), k_vpVelke);
    EXPECT_EQ(edit.Menu().IndentStep(), 20);
}

// Find goes forward from the selection and never wraps; with nothing
// selected it starts with the word at the caret.
TEST_F(RichEditControlTest, FindGoesForwardWithoutWrapping)
{
    TKRichEdit edit;
    edit.setPlainText(QStringLiteral("alfa beta\nAlfa gama alfa"));
    // Position 23 is inside the last "alfa", which begins at 20, so that word becomes the search
    // text without being typed.
    KurzorRichEditu(edit, 23);
    edit.ProvedPolozkuMenu(MenuRichEditu::piNoveHledani);
    EXPECT_EQ(edit.Menu().HledanyText(), QStringLiteral("alfa"));

    KurzorRichEditu(edit, 0);
    // The matches start at 0, 10 and 20. From a bare caret at 0 the first one is found in place;
    // afterwards the search goes on from the selection, otherwise it would find the same word
    // again.
    EXPECT_TRUE(edit.Menu().DalsiHledani());
    EXPECT_EQ(edit.textCursor().selectionStart(), 0);
    EXPECT_TRUE(edit.Menu().DalsiHledani());
    EXPECT_EQ(edit.textCursor().selectionStart(), 10) << "case ignored";
    // Setting new search terms keeps the place, so the next find continues behind the match at 10
    // and reaches 20.
    edit.Menu().SetHledani(QStringLiteral("alfa"), true, false);
    EXPECT_TRUE(edit.Menu().DalsiHledani());
    EXPECT_EQ(edit.textCursor().selectionStart(), 20);
    // Matches at 0 and 10 lie behind the selection, so a search that wrapped would return true
    // here.
    EXPECT_FALSE(edit.Menu().DalsiHledani());
    EXPECT_EQ(edit.textCursor().selectionStart(), 20) << "the selection stays";
    EXPECT_EQ(ZpravyUzivateli(*interaction).last(), QStringLiteral("Hledaný výraz \"alfa\" nenalezen"));
}

TEST_F(RichEditControlTest, SaveAsAppendsTheRtfExtension)
{
    QTemporaryDir adresar;
    TKRichEdit edit;
    edit.setPlainText(QStringLiteral("Poznámka"));
    // UlozDoSouboru returns the name it really wrote to. A name without the extension gets ".RTF",
    // while one that already ends in lower-case ".rtf" is kept as it is.
    EXPECT_EQ(edit.Menu().UlozDoSouboru(adresar.filePath(QStringLiteral("poznamka"))),
              adresar.filePath(QStringLiteral("poznamka.RTF")));
    EXPECT_EQ(edit.Menu().UlozDoSouboru(adresar.filePath(QStringLiteral("poznamka.rtf"))),
              adresar.filePath(QStringLiteral("poznamka.rtf")));
    QFile soubor(adresar.filePath(QStringLiteral("poznamka.rtf")));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    const QByteArray rtf = soubor.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    // The header alone would pass for an empty document; converting the file back shows that the
    // accented text was written too.
    EXPECT_TRUE(RtfNaHtml(rtf, false).contains(QStringLiteral("Poznámka")));
    // The suggested file name is built from the widget's object name and today's date as yyMMdd.
    edit.setObjectName(QStringLiteral("EditPoznamka"));
    EXPECT_EQ(edit.NavrhUlozeni().Soubor,
              QStringLiteral("EditPoznamka_") + QDate::currentDate().toString(QStringLiteral("yyMMdd")) + QStringLiteral(".rtf"));
}

// Czech text, bullets, super- and subscript and the square bullet come
// back from the edit's RTF as they went in.
TEST_F(RichEditControlTest, RichTextGoesRoundTrip)
{
    TKRichEdit edit;
    edit.setPlainText(QStringLiteral("Příliš žluťoučký kůň\nm2 a H2O\nodrážka jedna\nodrážka dvě\nčtvereček"));
    const QTextBlock treti = edit.document()->findBlockByNumber(2);
    // A block's length includes its paragraph mark, so length + 3 reaches three characters into
    // the next paragraph and both become list items.
    KurzorRichEditu(edit, treti.position(), treti.length() + 3);
    edit.StylOdrazka();
    // One character after the start of "m2" and one character long selects just the "2". Positions
    // are looked up again before each step instead of being counted once.
    KurzorRichEditu(edit, int(edit.toPlainText().indexOf(QStringLiteral("m2"))) + 1, 1);
    edit.ProvedPolozkuMenu(MenuRichEditu::piHorniIndex);
    KurzorRichEditu(edit, int(edit.toPlainText().indexOf(QStringLiteral("H2O"))) + 1, 1);
    edit.ProvedPolozkuMenu(MenuRichEditu::piDolniIndex);
    // The square bullet comes last and in the last paragraph, so the two characters it inserts
    // shift none of the text formatted before.
    KurzorRichEditu(edit, int(edit.toPlainText().indexOf(QStringLiteral("čtvereček"))));
    edit.ProvedPolozkuMenu(MenuRichEditu::piCtverecek);

    const QByteArray rtf = edit.SaveToStream();
    TKRichEdit zpet;
    zpet.LoadFromStream(rtf);
    EXPECT_EQ(zpet.toPlainText(), edit.toPlainText());
    // Returns the format of the character at pozice in the reloaded edit. The + 1 is needed
    // because charFormat looks at the character before the cursor.
    auto format = [&](int pozice) {
        QTextCursor k(zpet.document());
        k.setPosition(pozice + 1);
        return k.charFormat();
    };
    const QString text = zpet.toPlainText();
    EXPECT_EQ(format(int(text.indexOf(QStringLiteral("m2"))) + 1).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(format(int(text.indexOf(QStringLiteral("H2O"))) + 1).verticalAlignment(), QTextCharFormat::AlignSubScript);
    // The "H" next to the subscript must be normal, which shows that the index did not spread to
    // its neighbour.
    EXPECT_EQ(format(int(text.indexOf(QStringLiteral("H2O")))).verticalAlignment(), QTextCharFormat::AlignNormal);
    EXPECT_EQ(format(int(text.indexOf(QStringLiteral("q\t")))).fontFamilies().toStringList().value(0),
              QStringLiteral("Wingdings"));
    // Blocks 2 and 3 are the list items. Block 4, with the square bullet, is ordinary text
    // starting with "q" and a tab, so it must not come back as a list.
    for (int blok = 0; blok < 5; ++blok)
        EXPECT_EQ(zpet.document()->findBlockByNumber(blok).textList() != nullptr, blok == 2 || blok == 3) << blok;
    // The mail programs read the same RTF without widgets.
    EXPECT_TRUE(RtfNaHtml(rtf, false).contains(QStringLiteral("žluťoučký")));
}

TEST_F(RichEditControlTest, PrintingGivesTheCzechText)
{
    QTemporaryDir adresar;
    TKRichEdit edit;
    edit.setPlainText(QStringLiteral("Úterní porada: žluťoučký kůň úpěl ďábelské ódy"));
    QPrinter tiskarna;
    // Printing into a PDF needs no printer and leaves a file whose text can be read back.
    tiskarna.setOutputFormat(QPrinter::PdfFormat);
    tiskarna.setOutputFileName(adresar.filePath(QStringLiteral("tisk.pdf")));
    edit.Menu().Tiskni(tiskarna);
    EXPECT_EQ(tiskarna.docName(), QStringLiteral("Lumravia RTF"));
    QProcess pdftotext;
    // The "-" sends the extracted text to standard output. The pdftotext program has to be
    // installed: waitForFinished returns false when it cannot start, and the test stops there.
    pdftotext.start(QStringLiteral("pdftotext"), {tiskarna.outputFileName(), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(pdftotext.readAllStandardOutput()).contains(QStringLiteral("žluťoučký kůň úpěl ďábelské ódy")));
}

// A link with "@" opens the system's new mail, the plain edit with the
// whole link, the data-aware one without the scheme; a file link is
// opened only after a yes, and a no opens nothing.
TEST_F(RichEditControlTest, ClickedLinksOpenMailOrAskFirst)
{
    TKRichEdit edit;
    edit.resize(400, 200);
    edit.setPlainText(QStringLiteral("piš na jan@firma.cz prosím"));
    // The edit is shown so that the clicks below go to a widget that is laid out and on screen.
    edit.show();
    QStringList kliknute;
    edit.OnURLClick = [&](const QString& u) { kliknute << u; };
    QTextCursor k = edit.textCursor();
    // The address starts at 7 and position 10 is in front of its "@", so the click lands inside
    // the link. Position 2, used later, is in the first word.
    k.setPosition(10);
    QTest::mouseClick(edit.viewport(), Qt::LeftButton, {}, edit.cursorRect(k).center());
    // The count must be checked before back() is used, since back() on an empty container is
    // undefined.
    ASSERT_EQ(zadosti.Zadosti.size(), 1u);
    EXPECT_EQ(zadosti.Zadosti.back().KodTridy, QStringLiteral("OBKOEM"));
    EXPECT_EQ(zadosti.Zadosti.back().Rezim, 4);
    EXPECT_EQ(zadosti.Zadosti.back().Hodnota(QStringLiteral("Adresa_Komu")), QStringLiteral("jan@firma.cz"));
    EXPECT_EQ(kliknute, QStringList{QStringLiteral("jan@firma.cz")});
    // A click beside the link opens nothing.
    k.setPosition(2);
    QTest::mouseClick(edit.viewport(), Qt::LeftButton, {}, edit.cursorRect(k).center());
    EXPECT_EQ(zadosti.Zadosti.size(), 1u);

    edit.URLClick(QStringLiteral("mailto:petr@firma.cz"));
    EXPECT_EQ(zadosti.Zadosti.back().Hodnota(QStringLiteral("Adresa_Komu")), QStringLiteral("mailto:petr@firma.cz"));
    TKDBRichEdit dbEdit;
    dbEdit.URLClick(QStringLiteral("mailto:petr@firma.cz"));
    EXPECT_EQ(zadosti.Zadosti.back().Hodnota(QStringLiteral("Adresa_Komu")), QStringLiteral("petr@firma.cz"));

    // The answer is queued first because the question is asked inside URLClick. No pending answer
    // afterwards confirms that the question really came up.
    interaction->AnswerMessage(mrNo);
    edit.URLClick(QStringLiteral("file:///etc/passwd"));
    EXPECT_EQ(ZpravyUzivateli(*interaction).last(),
              QStringLiteral("Adresa file:///etc/passwd není webová stránka. Opravdu ji otevřít?"));
    EXPECT_EQ(interaction->PendingAnswers(), 0);
    // OnURLClick hears of the link even though the user refused to open it.
    EXPECT_EQ(kliknute.last(), QStringLiteral("file:///etc/passwd"));
}

TEST_F(RichEditControlTest, ARightClickPutsTheCaretWhereItHitUnlessTextIsSelected)
{
    TKRichEdit edit;
    edit.resize(400, 200);
    edit.setPlainText(QStringLiteral("jedna dva tři"));
    edit.show();
    QTextCursor k = edit.textCursor();
    k.setPosition(8);
    // The point is computed once and used for both clicks. Position 8 is in "dva", outside the
    // later selection of "jedna", so the second click would drop that selection if it moved the
    // caret.
    const QPoint misto = edit.cursorRect(k).center();
    QTest::mousePress(edit.viewport(), Qt::RightButton, {}, misto);
    QTest::mouseRelease(edit.viewport(), Qt::RightButton, {}, misto);
    EXPECT_EQ(edit.textCursor().position(), 8);
    KurzorRichEditu(edit, 0, 5);
    QTest::mousePress(edit.viewport(), Qt::RightButton, {}, misto);
    QTest::mouseRelease(edit.viewport(), Qt::RightButton, {}, misto);
    EXPECT_EQ(edit.textCursor().selectedText(), QStringLiteral("jedna"));
}

// The Insert key flips the mode; the status bar shows it while the edit
// has the focus.
TEST_F(RichEditControlTest, TheInsertKeyFlipsTheModeShownOnTheStatusBar)
{
    TKRichEdit edit;
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    // Focus changes arrive as events, so they have to be processed before hasFocus or the status
    // bar state says anything.
    QApplication::processEvents();
    ASSERT_TRUE(edit.hasFocus());
    // The status action is one global object: it shows esIns or esOvr for the focused edit and
    // goes to esNone when the focus leaves.
    EXPECT_EQ(TKStatusAction::Globalni().EditState(), esIns);
    QTest::keyClick(&edit, Qt::Key_Insert);
    EXPECT_FALSE(edit.InsertMode());
    EXPECT_EQ(TKStatusAction::Globalni().EditState(), esOvr);
    edit.clearFocus();
    QApplication::processEvents();
    EXPECT_EQ(TKStatusAction::Globalni().EditState(), esNone);
}

TEST_F(RichEditControlTest, TheDataEditFollowsItsDatasetAndRunsItsEditAction)
{
    // The memo field holds RTF as text, so a plain edit is used to produce a valid value for the
    // record.
    TKRichEdit zdrojovy;
    zdrojovy.setPlainText(QStringLiteral("Poznámka k objektu"));
    TMemDataSet data;
    data.AddFieldDef(QStringLiteral("POZNAMKA"), TFieldType::ftMemo);
    data.Open();
    data.AppendRecord({QString::fromUtf8(zdrojovy.SaveToStream())});
    TDataSource zdroj;
    zdroj.SetDataSet(&data);

    // The window owns the panel and the panel owns the edit. Being declared after the dataset and
    // the data source, it is destroyed first, so the edit goes while both still exist.
    QWidget okno;
    auto* panel = new TKPanel(&okno);
    auto* edit = new TKDBRichEdit(panel);
    edit->SetDataField(QStringLiteral("POZNAMKA"));
    edit->SetDataSource(&zdroj);
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("Poznámka k objektu"));
    // An open dataset that is just browsing makes the edit uneditable, which also shows in the
    // grey background.
    EXPECT_FALSE(edit->JeEditovatelny());
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(0xDF, 0xDF, 0xDF));
    edit->PriOtevreniMenu();
    EXPECT_FALSE(edit->Menu().DejPolozku(MenuRichEditu::piTucne)->isEnabled()) << "browsing: the editing items are off";
    EXPECT_EQ(edit->DejDataset().Druh, 1);
    EXPECT_EQ(edit->DejDataset().DataSet, &data);

    // A double click on the browsing edit starts editing through the action.
    TAction upravit;
    // The action does the switch to editing; the edit merely runs it and then follows the
    // dataset's new state.
    upravit.OnExecute = [&](TObject*) { data.Edit(); };
    int dvojkliky = 0;
    edit->OnDblClick = [&](QWidget*) { ++dvojkliky; };
    edit->SetEditAction(&upravit);
    QTest::mouseDClick(edit->viewport(), Qt::LeftButton);
    EXPECT_TRUE(JeVEditaci(&data));
    // With an edit action set, the double click on a browsing edit is used up by the action and
    // OnDblClick is not called.
    EXPECT_EQ(dvojkliky, 0);
    EXPECT_TRUE(edit->JeEditovatelny());
    edit->PriOtevreniMenu();
    EXPECT_TRUE(edit->Menu().DejPolozku(MenuRichEditu::piTucne)->isEnabled());

    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, QStringLiteral(" doplneno"));
    // Neither Escape nor StylTlacitka may lose the typed words: the record stored by Post must
    // contain them.
    QTest::keyClick(edit, Qt::Key_Escape);
    edit->StylTlacitka();
    data.Post();
    TKRichEdit ulozeny;
    ulozeny.LoadFromStream(data.FieldByName(QStringLiteral("POZNAMKA"))->AsString().toUtf8());
    EXPECT_EQ(ulozeny.toPlainText(), QStringLiteral("Poznámka k objektu doplneno"));
}

// ---- stored texts, signatures and object links on the server

class RichEditServerTest : public BranchVisualTest {
protected:
    void SetUp() override
    {
        BranchVisualTest::SetUp();
        // The base SetUp runs first, and TearDown goes the opposite way: the window is withdrawn
        // before the base class takes down its part.
        context.Context().SetMainWindow(&zadosti);
    }
    void TearDown() override
    {
        context.Context().SetMainWindow(nullptr);
        BranchVisualTest::TearDown();
    }
    TKSQLConnection& Session() const { return *prihlaseni->Session; }
    // Counts the stored texts of the user's object under all codes together, so a second save that
    // added a row instead of replacing it would give 2.
    int PocetRadku()
    {
        return Session().DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM TCLOBY WHERE ID_OBJCT_CLOBY = :<Id)"),
                                   -1, {SQLArgId(QStringLiteral("Id"), idUzivatele)});
    }
    // A folder object of the given number.
    QString ObjektCisla(const QString& cislo)
    {
        // The object is created by the server function and then given the wanted number, so that a
        // test can write a link to a number it knows. The id is returned as text.
        const QString id = test::SqlValue(Admin, "SELECT CREATE_OBJCT('OBSLPS', 'Spisy', $1::bigint)", {idUzivatele});
        test::Pg(Admin, QStringLiteral("UPDATE TOBJCT SET CISLO_OBJCT = '%1' WHERE ID_OBJCT = %2").arg(cislo, id));
        return id;
    }

    test::TRecordingViewerWindow zadosti;
};

TEST_F(RichEditServerTest, TheObjectsTextIsSavedLoadedAndDeletedWhenEmpty)
{
    // A code with quotes travels as a value, not as SQL.
    const QString kod = QStringLiteral("EX\"T'D");
    TKRichEdit edit;
    edit.setPlainText(QStringLiteral("Návod k použití"));
    edit.selectAll();
    edit.ProvedPolozkuMenu(MenuRichEditu::piTucne);
    edit.SaveAsObjClob(idUzivatele, kod);
    EXPECT_EQ(PocetRadku(), 1);
    edit.setPlainText(QStringLiteral("Návod k použití, změněný"));
    // Saving again under the same object and code replaces the text, so the count stays at 1.
    edit.SaveAsObjClob(idUzivatele, kod);
    EXPECT_EQ(PocetRadku(), 1);

    TKRichEdit cteni;
    cteni.LoadAsObjClob(idUzivatele, kod);
    EXPECT_EQ(cteni.toPlainText(), QStringLiteral("Návod k použití, změněný"));
    // A code with nothing stored must empty the edit; the text loaded just before would otherwise
    // remain and look like the stored one.
    cteni.LoadAsObjClob(idUzivatele, QStringLiteral("NIC"));
    EXPECT_TRUE(cteni.toPlainText().isEmpty());

    edit.clear();
    edit.SaveAsObjClob(idUzivatele, kod);
    EXPECT_EQ(PocetRadku(), 0) << "an emptied text removes the row";
    // The leftover text is there on purpose: without it an empty edit would not show whether the
    // load cleared it.
    cteni.setPlainText(QStringLiteral("zbytek"));
    cteni.LoadAsObjClob(idUzivatele, kod);
    EXPECT_TRUE(cteni.toPlainText().isEmpty());

    // An empty id clears the edit and saves nothing.
    QStringList poslane;
    // Tracing starts after the earlier saves and loads, so the list holds just what the two calls
    // with an empty id send, which must be nothing.
    Session().OnTraceSQL = [&](const QString& text) { poslane << text; };
    edit.setPlainText(QStringLiteral("něco"));
    edit.SaveAsObjClob(QString(), kod);
    cteni.setPlainText(QStringLiteral("něco"));
    cteni.LoadAsObjClob(QString(), kod);
    EXPECT_TRUE(cteni.toPlainText().isEmpty());
    EXPECT_TRUE(poslane.isEmpty()) << poslane.join(u'\n').toStdString();
}

// The signature is typed in; the clipboard keeps what the user put there;
// a read-only edit takes none.
TEST_F(RichEditServerTest, CtrlAltJTypesTheSignatureAndLeavesTheClipboard)
{
    TKRichEdit edit;
    edit.setPlainText(QStringLiteral("Text "));
    edit.moveCursor(QTextCursor::End);
    // The clipboard gets a known text beforehand, so a signature inserted by way of the clipboard
    // without restoring it would be noticed.
    QApplication::clipboard()->setText(QStringLiteral("původní"));
    QTest::keyClick(&edit, Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("Text ") + Session().LoginFullName() + QStringLiteral(", ") + DateToStr(Date()));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("původní"));
    edit.SetReadOnly(true);
    const QString pred = edit.toPlainText();
    QTest::keyClick(&edit, Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(edit.toPlainText(), pred);
}

// "lumra:" links: the number as written, then with dashes for dots; a
// number no object has is named with dashes in the warning.
TEST_F(RichEditServerTest, LumraLinksOpenTheObjectOfTheNumber)
{
    const QString id = ObjektCisla(QStringLiteral("RT-26-0001"));
    TKDBRichEdit edit;
    edit.URLClick(QStringLiteral("lumra:RT.26.0001"));
    // Comparing the whole filtered list checks both the id and that the viewer was asked for
    // exactly once.
    EXPECT_EQ(zadosti.Volani().filter(QStringLiteral("ProhlObjct")), QStringList{QStringLiteral("ProhlObjct ") + id});
    // The record of calls is cleared so that the check after the next link cannot match the call
    // made by the first one.
    zadosti.VymazVolani();
    runner->Odpovez(mrYes);
    edit.URLClick(QStringLiteral("lumra:RT.26.9999"));
    EXPECT_TRUE(zadosti.Volani().filter(QStringLiteral("ProhlObjct")).isEmpty());
    EXPECT_TRUE(dialog->DejTextZpravy().startsWith(QStringLiteral("Objekt s číslem RT-26-9999 neexistuje")))
        << dialog->DejTextZpravy().toStdString();

    // The menu opens the number at the caret, and types a number in.
    TKRichEdit poznamka;
    poznamka.setPlainText(QStringLiteral("Viz RT-26-0001."));
    // The number takes positions 4 to 13, so 8 is in the middle of it; the full stop behind it
    // must not be taken as part of the number.
    KurzorRichEditu(poznamka, 8);
    poznamka.PriOtevreniMenu();
    zadosti.VymazVolani();
    poznamka.ProvedPolozkuMenu(MenuRichEditu::piZobrazitObjekt);
    EXPECT_EQ(zadosti.Volani().filter(QStringLiteral("ProhlObjct")), QStringList{QStringLiteral("ProhlObjct ") + id});
    // "Vložit číslo objektu" lists the objects open in viewers: one
    // disabled empty line without any.
    QMenu* otevrene = poznamka.Menu().Popup()->actions().last()->menu();
    ASSERT_NE(otevrene, nullptr);
    // The submenu is filled when it is about to show, so the signal is emitted by hand instead of
    // opening the menu.
    Q_EMIT otevrene->aboutToShow();
    ASSERT_EQ(otevrene->actions().size(), 1);
    EXPECT_FALSE(otevrene->actions().first()->isEnabled());
    EXPECT_TRUE(otevrene->actions().first()->text().isEmpty());
    // Each entry pairs a caption with an object id. After the second signal there is still one
    // action, so the old empty line was replaced and not added to.
    zadosti.OtevreneVProhlizecich = {{QStringLiteral("Spis RT-26-0001"), id}};
    Q_EMIT otevrene->aboutToShow();
    ASSERT_EQ(otevrene->actions().size(), 1);
    EXPECT_EQ(otevrene->actions().first()->text(), QStringLiteral("Spis RT-26-0001"));
    poznamka.moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QStringLiteral("původní"));
    // What gets inserted is the bare number, without the word "Spis" from the caption, and it
    // lands at the caret, which was moved behind the full stop.
    otevrene->actions().first()->trigger();
    EXPECT_EQ(poznamka.toPlainText(), QStringLiteral("Viz RT-26-0001.RT-26-0001"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("původní"));
}

} // namespace
