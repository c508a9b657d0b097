// The HTML editor control: the modified flag of its commands, block kinds,
// tables and style sheets through the document, the ready-state wait
// against a server that never answers, and saving over an existing file.
#include "visual/controls/LumraHTMLEditor.h"

#include "platform/AppContext.h"
#include "platform/Exception.h"
#include "platform/ScriptedUserInteraction.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/forms/KModalRunner.h"
#include "visual/support/VisualFixture.h"

#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontDialog>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextTable>
#include <QWheelEvent>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Before each test the fixture puts a scripted modal runner and a scripted user interaction into
// the application context, so that windows and messages are answered from the test instead of
// waiting for a person. The context is declared before the editor, so it is built first and
// destroyed last, and the editor never outlives it.
class HtmlEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        context.Context().Set(std::make_unique<TKModalRunner>(TKModalRunner::TRezim::Skriptovany));
        auto skriptovana = std::make_unique<TScriptedUserInteraction>();
        // The plain pointer is taken before the move, because the unique_ptr is empty afterwards.
        // The context owns the object; the fixture uses the pointer to queue answers and to read
        // the recorded requests.
        interaction = skriptovana.get();
        context.Context().SetUserInteraction(std::move(skriptovana));
        editor.SetEditing(true);
    }
    // The caret put right after the first occurrence of the text.
    void KurzorZa(const QString& text)
    {
        // The cursor returned by find selects the match with its position at the end, so clearing
        // the selection leaves the caret behind the text. For "ce" in "cena" it stands between
        // "ce" and "na".
        QTextCursor nalez = editor.document()->find(text);
        // A fatal assertion in a helper returns from the helper alone: the test is marked as
        // failed but goes on with the caret where it was.
        ASSERT_FALSE(nalez.isNull()) << text.toStdString();
        nalez.clearSelection();
        editor.setTextCursor(nalez);
    }
    // Counts in the HTML the editor gives out, not in the text. Callers leave a tag open, as in
    // "<tr", so that it matches with or without attributes, while the closing "</tr" does not
    // count.
    int Pocet(const QString& co) const { return editor.GetHtmlText().count(co); }

    TScopedAppContext context;
    TScriptedUserInteraction* interaction = nullptr;
    TLumraHTMLEditor editor;
};

TEST_F(HtmlEditorTest, CommandsKeepTheModifiedFlagAndTheOwnersControls)
{
    // Each row gives a command, whether a document is loaded, and the expected flag and refresh.
    // Bold without a document still marks the editor and refreshes, Underline without one does
    // neither. On a loaded document Undo leaves the flag clear, while Redo sets it.
    const struct {
        THtmlPrikaz Prikaz;
        bool SDokumentem; // whether a document is loaded first
        bool Zmeneno;
        bool Aktualizace;
    } pripady[] = {
        {THtmlPrikaz::Bold, false, true, true},   {THtmlPrikaz::Underline, false, false, false},
        {THtmlPrikaz::Bold, true, true, true},    {THtmlPrikaz::Underline, true, true, true},
        {THtmlPrikaz::StrikeThrough, true, false, true}, {THtmlPrikaz::Undo, true, false, true},
        {THtmlPrikaz::Copy, true, false, true},   {THtmlPrikaz::Redo, true, true, true},
        {THtmlPrikaz::Cut, true, true, true},     {THtmlPrikaz::Paste, true, true, true},
        {THtmlPrikaz::JustifyFull, true, true, true}, {THtmlPrikaz::OrderedList, true, true, true},
        {THtmlPrikaz::SelectAll, true, false, true},
    };
    for (const auto& pripad : pripady) {
        // A new editor for each row, so that the flag set by one command cannot pass for the
        // result of the next.
        TLumraHTMLEditor novy;
        if (pripad.SDokumentem)
            novy.SetHtmlText(QStringLiteral("<p>Text</p>"));
        // Attached after the document is loaded, so a refresh caused by the loading itself is not
        // counted for the command.
        QSignalSpy aktualizace(&novy, &TLumraHTMLEditor::UpdateControls);
        novy.Proved(pripad.Prikaz);
        EXPECT_EQ(novy.Modified(), pripad.Zmeneno) << int(pripad.Prikaz) << " " << pripad.SDokumentem;
        // Compares whether the signal came, not how often: a command may refresh more than once
        // and still pass.
        EXPECT_EQ(aktualizace.count() > 0, pripad.Aktualizace) << int(pripad.Prikaz) << " " << pripad.SDokumentem;
    }
}

// The commands with a window: what each does without a document, and the
// window's answer applied to the document.
TEST_F(HtmlEditorTest, DialogCommandsWithAndWithoutADocument)
{
    TKModalRunner& runner = TKModalRunner::Current();
    {
        TLumraHTMLEditor prazdny;
        QSignalSpy aktualizace(&prazdny, &TLumraHTMLEditor::UpdateControls);
        EXPECT_FALSE(prazdny.ShowSource());
        EXPECT_FALSE(prazdny.PrintPreview());
        EXPECT_FALSE(prazdny.Print());
        prazdny.ChooseFont();
        EXPECT_EQ(aktualizace.count(), 1) << "without a document only the update and the focus";
        EXPECT_TRUE(runner.Spustena().isEmpty()) << "and no window";
        EXPECT_FALSE(prazdny.Modified());
    }

    // One paragraph outside a table and one cell inside it give a caret position for both outcomes
    // of the border colour command.
    editor.SetHtmlText(QStringLiteral("<p>Vážený pane</p><table border=\"1\"><tr><td>cena</td></tr></table>"));
    const QColor cervena(0xc0, 0x10, 0x20);
    // One hook serves both kinds of window; the cast tells which one is open. It only presets the
    // choice, and the queued answer decides whether the choice is taken.
    runner.OnZobrazeno = [&](QDialog& okno) {
        if (auto* barvy = qobject_cast<QColorDialog*>(&okno))
            barvy->setCurrentColor(cervena);
        if (auto* pisma = qobject_cast<QFontDialog*>(&okno))
            pisma->setCurrentFont(QFont(QStringLiteral("Serif"), 17));
    };

    // Outside a table the border colour has nowhere to go.
    KurzorZa(QStringLiteral("Vážený"));
    // The count runs on through the next two colour commands: 1 after the one outside the table, 2
    // after the cancelled one.
    QSignalSpy aktualizace(&editor, &TLumraHTMLEditor::UpdateControls);
    runner.Odpovez(mrOk);
    editor.ChooseBorderColor();
    EXPECT_FALSE(editor.Modified());
    EXPECT_EQ(aktualizace.count(), 1);

    // Puts the caret inside the cell's "cena", so that from here on the cursor has a current table
    // whose border can be coloured.
    KurzorZa(QStringLiteral("ce"));
    runner.Odpovez(mrCancel);
    editor.ChooseBorderColor();
    EXPECT_FALSE(editor.Modified()) << "cancelled";
    EXPECT_EQ(aktualizace.count(), 2) << "a cancelled colour still refreshes the owner's controls";
    runner.Odpovez(mrOk);
    editor.ChooseBorderColor();
    // The flag was still clear after the two attempts before, so it is this accepted colour that
    // sets it.
    EXPECT_TRUE(editor.Modified());
    ASSERT_TRUE(editor.textCursor().currentTable());
    EXPECT_EQ(editor.textCursor().currentTable()->format().borderBrush().color(), cervena);

    // A changed font marks the document, so that its owner offers to save it.
    TLumraHTMLEditor pismo;
    pismo.SetHtmlText(QStringLiteral("<p>nadpis</p>"));
    // The font goes to the selected characters; their format is read back below through the same
    // cursor.
    pismo.selectAll();
    runner.Odpovez(mrCancel);
    pismo.ChooseFont();
    EXPECT_FALSE(pismo.Modified());
    runner.Odpovez(mrOk);
    pismo.ChooseFont();
    EXPECT_TRUE(pismo.Modified());
    EXPECT_EQ(pismo.textCursor().charFormat().font().pointSize(), 17);

    // The source window shows the document's HTML; the print dialog cancelled prints nothing.
    QString zdroj;
    runner.OnZobrazeno = [&](QDialog& okno) {
        if (auto* text = okno.findChild<QPlainTextEdit*>())
            zdroj = text->toPlainText();
    };
    // The same cancel gives true from the source window and the preview, which only show the
    // document, but false from the print, where cancelling means that nothing was printed.
    runner.Odpovez(mrCancel);
    EXPECT_TRUE(editor.ShowSource());
    EXPECT_EQ(zdroj, editor.GetHtmlText());
    runner.Odpovez(mrCancel);
    EXPECT_TRUE(editor.PrintPreview());
    runner.Odpovez(mrCancel);
    EXPECT_FALSE(editor.Print());
    // No answer left over means that each queued one met its window, including the colour window
    // opened outside the table.
    EXPECT_EQ(runner.ZbyvaOdpovedi(), 0);
    // The hook holds a reference to a local of this test, so it is taken off before that local
    // goes out of scope.
    runner.OnZobrazeno = nullptr;
}

TEST_F(HtmlEditorTest, FindSearchesOnFromTheSelectionAndTellsAMiss)
{
    editor.SetHtmlText(QStringLiteral("<p>faktura a druhá faktura</p>"));
    KurzorZa(QStringLiteral("fakt"));
    // Nothing is selected, so the word around the caret becomes the searched text: from "fakt|ura"
    // the whole "faktura" is taken, as the message at the end shows.
    editor.Find();
    EXPECT_EQ(editor.textCursor().selectedText(), QString()) << "the window opens, nothing is found yet";
    EXPECT_TRUE(editor.FindNext());
    // "faktura a druhá " has 16 characters, so the second occurrence starts at 16. The search goes
    // on from the caret at 4 and therefore passes over the first occurrence, which starts at 0.
    EXPECT_EQ(editor.textCursor().selectionStart(), QStringLiteral("faktura a druhá ").size())
        << "the word at the caret, found after the caret";
    // Behind the second occurrence there is no other, and the search does not wrap round to the
    // first. The miss is told by a single message that quotes the searched word.
    EXPECT_FALSE(editor.FindNext());
    ASSERT_EQ(interaction->Requests().size(), 1u);
    EXPECT_EQ(interaction->Requests()[0].Text, QStringLiteral("Hledaný výraz \"faktura\" nenalezen"));
}

TEST_F(HtmlEditorTest, OpenLoadsAChosenFileByItsCharsetAndRefusesAMissingOne)
{
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("nabidka.htm"));
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The accented letters are single windows-1250 bytes, so the text comes out right only if the
    // charset of the meta tag is used. The literal is split after some escapes because a hex
    // escape swallows any hex digits that follow: "\xEDdka" would take the "d" as well. The "k"
    // after \x9A is no hex digit, so no split is needed there.
    f.write("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\"></head>"
            "<body><p>Nab\xED" "dka \x9Akoln\xED" "ch pot\xF8" "eb</p></body></html>");
    // Closing flushes the buffered bytes to the disk before the editor reads the file by its name.
    f.close();

    TKModalRunner& runner = TKModalRunner::Current();
    QString vybrany = soubor;
    // The path is captured by reference, so assigning another one later makes the same hook choose
    // the missing file.
    runner.OnZobrazeno = [&](QDialog& okno) {
        if (auto* dialog = qobject_cast<QFileDialog*>(&okno))
            dialog->selectFile(vybrany);
    };
    QSignalSpy aktualizace(&editor, &TLumraHTMLEditor::UpdateControls);
    runner.Odpovez(mrOk);
    editor.Open();
    EXPECT_EQ(editor.GetPlainText(), QStringLiteral("Nabídka školních potřeb"));
    EXPECT_EQ(aktualizace.count(), 1);

    vybrany = slozka.filePath(QStringLiteral("neni.htm"));
    runner.Odpovez(mrOk);
    editor.Open();
    EXPECT_EQ(editor.GetPlainText(), QStringLiteral("Nabídka školních potřeb")) << "the document stays";
    // One message in all, so the successful opening before it asked and reported nothing.
    ASSERT_EQ(interaction->Requests().size(), 1u);
    EXPECT_EQ(interaction->Requests()[0].Text, QStringLiteral("Uvedený soubor nebyl nalezen!"));
    runner.OnZobrazeno = nullptr;
}

TEST_F(HtmlEditorTest, BlockKindAndTablesEditTheDocumentAtTheCaret)
{
    editor.SetHtmlText(QStringLiteral("<html><body><p>Úvod</p><p>Druhý</p></body></html>"));
    KurzorZa(QStringLiteral("Úv"));
    // Index 0 makes a first-level heading. Nothing is selected, so the whole paragraph with the
    // caret changes, while the second one and the text of both stay as they were.
    editor.SetBlockFormat(0);
    EXPECT_EQ(Pocet(QStringLiteral("<h1")), 1) << editor.GetHtmlText().toStdString();
    EXPECT_TRUE(editor.GetPlainText().startsWith(QStringLiteral("Úvod\nDruhý")));
    EXPECT_TRUE(editor.Modified());

    // Three columns: "ab" spans two of them and "c" takes the third, with "d", "e" and "f" below.
    editor.SetHtmlText(QStringLiteral("<table border=\"1\"><tr><td colspan=\"2\">ab</td><td>c</td></tr>"
                                      "<tr><td>d</td><td>e</td><td>f</td></tr></table>"));
    KurzorZa(QStringLiteral("ab"));
    // The new column becomes a cell of its own beside the merged one instead of widening it. Once
    // the second row is deleted, the remaining row holds three cells, one still with colspan 2, so
    // four columns in all.
    editor.InsertColumn();
    KurzorZa(QStringLiteral("e"));
    editor.DeleteRow();
    EXPECT_EQ(Pocet(QStringLiteral("<tr")), 1) << editor.GetHtmlText().toStdString();
    EXPECT_EQ(Pocet(QStringLiteral("<td")), 3);
    EXPECT_EQ(Pocet(QStringLiteral("colspan=\"2\"")), 1);

    // Outside a table the table commands change nothing but still mark the edit.
    editor.SetHtmlText(QStringLiteral("<p>bez tabulky</p>"));
    // Taken from the editor after loading rather than from the literal, because the editor writes
    // its HTML in its own form.
    const QString pred = editor.GetHtmlText();
    QSignalSpy aktualizace(&editor, &TLumraHTMLEditor::UpdateControls);
    editor.InsertRow();
    EXPECT_EQ(editor.GetHtmlText(), pred);
    EXPECT_EQ(aktualizace.count(), 1);
}

// A structural edit is undone in one step, and typing before it stays
// undoable behind it.
TEST_F(HtmlEditorTest, StructuralEditsAreUndoneInOneStep)
{
    editor.SetHtmlText(QStringLiteral("<table border=\"1\"><tr><td>a</td><td>b</td></tr>"
                                      "<tr><td>c</td><td>d</td></tr></table>"));
    KurzorZa(QStringLiteral("a"));
    // The cursor returned is a copy, but it works on the same document, so the insertion turns "a"
    // into "ax" and takes its own place on the undo stack.
    editor.textCursor().insertText(QStringLiteral("x"));
    KurzorZa(QStringLiteral("d"));
    editor.DeleteRow();
    ASSERT_EQ(Pocet(QStringLiteral("<tr")), 1) << editor.GetHtmlText().toStdString();
    EXPECT_TRUE(editor.IsCommandEnabled(15));

    // The first undo must bring the row back and keep "ax", the second takes the "x" away and
    // keeps both rows. Two redos then repeat the typing and the deletion, so the row count goes 1,
    // 2, 2, 1.
    editor.Proved(THtmlPrikaz::Undo);
    EXPECT_EQ(Pocet(QStringLiteral("<tr")), 2) << editor.GetHtmlText().toStdString();
    EXPECT_TRUE(editor.GetPlainText().contains(QStringLiteral("ax")));
    editor.Proved(THtmlPrikaz::Undo);
    EXPECT_FALSE(editor.GetPlainText().contains(QStringLiteral("ax")));
    EXPECT_EQ(Pocet(QStringLiteral("<tr")), 2);
    editor.Proved(THtmlPrikaz::Redo);
    editor.Proved(THtmlPrikaz::Redo);
    EXPECT_EQ(Pocet(QStringLiteral("<tr")), 1);
}

// The mouse over the document: its position on a move, the document
// position under it at a press, and a wheel the owner may keep to itself.
TEST_F(HtmlEditorTest, MouseEventsTellWhereAndTheWheelCanBeKept)
{
    // The size and the showing give the viewport a real geometry. The 80 paragraphs below are far
    // higher than 300 pixels, so there is something to scroll.
    editor.resize(400, 300);
    editor.show();
    QString text;
    for (int i = 0; i < 80; ++i)
        text += QStringLiteral("<p>řádek %1</p>").arg(i);
    editor.SetHtmlText(text);
    // In a scroll area it is the viewport that receives the mouse, and the points below are in its
    // coordinates.
    QWidget* plocha = editor.viewport();

    QSignalSpy pohyb(&editor, &TLumraHTMLEditor::MouseMove);
    QTest::mouseMove(plocha, QPoint(40, 30));
    // At least one and not exactly one, since showing the window or moving the pointer may bring
    // further move events.
    ASSERT_GE(pohyb.count(), 1);
    EXPECT_EQ(editor.PoziceMysi(), QPoint(40, 30));

    // Before the first press there is no clicked position, which is told by -1, a value no
    // document position can have.
    EXPECT_EQ(editor.KliknutaPozice(), -1);
    QSignalSpy stisk(&editor, &TLumraHTMLEditor::MouseDown);
    // The caret rectangle of the second paragraph is in viewport coordinates too, so its centre
    // can be clicked as it is.
    const QPoint bod = editor.cursorRect(QTextCursor(editor.document()->findBlockByNumber(1))).center();
    QTest::mouseClick(plocha, Qt::LeftButton, {}, bod);
    ASSERT_EQ(stisk.count(), 1);
    // Compared by paragraph and not by character, because the exact position near a line's start
    // depends on the font.
    EXPECT_EQ(editor.document()->findBlock(editor.KliknutaPozice()).blockNumber(), 1);

    // One notch of the wheel towards the end of the document. sendEvent delivers it at once and
    // does not take the event over, so a local object is enough and the scroll bar can be read
    // right after.
    const auto toc = [&] {
        QWheelEvent kolecko(QPointF(40, 30), plocha->mapToGlobal(QPointF(40, 30)), {}, QPoint(0, -120), Qt::NoButton,
                            {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(plocha, &kolecko);
    };
    // The owner answers through the pointer while the signal is being emitted; false keeps the
    // wheel from scrolling the document.
    QObject::connect(&editor, &TLumraHTMLEditor::MouseWheel, &editor, [](bool* pokracovat) { *pokracovat = false; });
    toc();
    EXPECT_EQ(editor.verticalScrollBar()->value(), 0) << "kept by the owner";
    // Without the slot the same event does scroll, which shows that the zero above came from the
    // owner's answer and not from a document too short to scroll.
    QObject::disconnect(&editor, &TLumraHTMLEditor::MouseWheel, nullptr, nullptr);
    toc();
    EXPECT_GT(editor.verticalScrollBar()->value(), 0);
}

TEST_F(HtmlEditorTest, AnElementByItsIdIgnoringCase)
{
    EXPECT_TRUE(editor.GetElementById(QStringLiteral("frame")).isNull()) << "no document";
    editor.SetHtmlText(QStringLiteral("<p>obsah</p>"));
    EXPECT_TRUE(editor.GetElementById(QStringLiteral("frame")).isNull()) << "no structure outside mode 2";
    // Changing the mode gives the already loaded text its structure; it need not be set again.
    editor.SetDocumentMode(2);
    // The ids differ from those in the document in case alone. Each element holds the text because
    // they are nested, "frame" being the outermost.
    for (const char* id : {"frame", "FRAME", "Obsah_Dokum_Bezny"})
        EXPECT_TRUE(editor.GetElementById(QLatin1String(id)).contains(QStringLiteral("obsah"))) << id;
    EXPECT_TRUE(editor.GetElementById(QStringLiteral("nic")).isNull());
}

TEST_F(HtmlEditorTest, NewTableAndPictureAtTheCaret)
{
    editor.SetHtmlText(QStringLiteral("<p>x</p>"));
    editor.InsertTable(2, 3);
    // Two rows of three cells each: the first argument counts rows, the second columns.
    EXPECT_EQ(Pocet(QStringLiteral("<tr")), 2);
    EXPECT_EQ(Pocet(QStringLiteral("<td")), 6);

    EXPECT_TRUE(editor.VlozObrazek(QStringLiteral("file:///obrazky/logo.png")));
    EXPECT_EQ(Pocet(QStringLiteral("logo.png")), 1);
    // The marker must not stay behind in the document's HTML once the picture is in.
    EXPECT_FALSE(editor.GetHtmlText().contains(QStringLiteral("LUMRAVIANI_MARKER")));
}

TEST_F(HtmlEditorTest, StyleSheetsAndLinksOnce)
{
    editor.SetHtmlText(QStringLiteral("<html><head><title>T</title></head><body><p>odkaz</p></body></html>"));
    editor.AddCssTextToHeader(QStringLiteral("p { color: #123456; }"));
    // Differs from the first rule in the number of spaces alone and must be recognised as the
    // same, so the rule stays in the header once.
    editor.AddCssTextToHeader(QStringLiteral("p {   color: #123456; }"));
    EXPECT_EQ(Pocet(QStringLiteral("p { color: #123456; }")), 1) << editor.GetHtmlText().toStdString();
    EXPECT_EQ(Pocet(QStringLiteral("<title>")), 1);
    editor.AddStyleSheetLink(QStringLiteral("posta.css"));
    editor.AddStyleSheetLink(QStringLiteral("posta.css"));
    EXPECT_EQ(Pocet(QStringLiteral("posta.css")), 1);

    // The selection is kept here, unlike in KurzorZa, because the link is laid over the selected
    // word.
    QTextCursor vyber = editor.document()->find(QStringLiteral("odkaz"));
    editor.setTextCursor(vyber);
    // The quote and the bracket in the address would end the attribute if they were written as
    // they are. Escaped, they leave a single anchor, no script element and the visible text
    // unchanged.
    editor.CreateLink(QStringLiteral("http://x.cz/?a=1&b=\"><script>alert(1)</script>"));
    const QString html = editor.GetHtmlText();
    EXPECT_FALSE(html.contains(QStringLiteral("<script"))) << html.toStdString();
    EXPECT_EQ(html.count(QStringLiteral("<a ")), 1);
    EXPECT_EQ(editor.GetPlainText(), QStringLiteral("odkaz"));
}

TEST_F(HtmlEditorTest, InternalDocumentGetsItsStructureAndCharset)
{
    editor.SetHtmlText(QStringLiteral("<p>obsah</p>"));
    // Outside mode 2 there is no inner content and no charset to report, even though a text is
    // loaded.
    EXPECT_TRUE(editor.GetDocumentContent().isEmpty());
    EXPECT_TRUE(editor.GetCharset().isEmpty());

    editor.SetDocumentMode(2);
    EXPECT_TRUE(editor.GetDocumentContent().contains(QStringLiteral("obsah")));
    EXPECT_EQ(editor.GetCharset(), QStringLiteral("windows-1250"));
    const QString html = editor.GetHtmlText();
    // The three elements must follow one another directly; even a space between the tags would
    // break the match.
    EXPECT_TRUE(html.contains(QStringLiteral("<div id=\"frame\"><div id=\"content\"><div id=\"obsah_dokum_bezny\">")))
        << html.toStdString();
}

TEST_F(HtmlEditorTest, ReadyStateWaitEndsAtItsLimit)
{
    // A server that takes the connection and never answers.
    QTcpServer server;
    // No port is given, so the system picks a free one. It also completes the connection by
    // itself, so the client is connected although nobody reads its request.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QSignalSpy stavy(&editor, &TLumraHTMLEditor::ReadyStateChange);
    editor.Navigate(QStringLiteral("http://127.0.0.1:%1/pomala.html").arg(server.serverPort()));
    EXPECT_TRUE(editor.IsBusy());
    QElapsedTimer hodiny;
    hodiny.start();
    // Running out of time is an ordinary false, not an exception. State 4 is never reached here,
    // so the whole 300 ms must pass; the upper bound is loose to allow for a slow machine.
    EXPECT_FALSE(editor.WaitForReadyState(4, 300));
    EXPECT_GE(hodiny.elapsed(), 300);
    EXPECT_LT(hodiny.elapsed(), 5000);
    EXPECT_TRUE(editor.WaitForReadyState(-1, 0)) << "a negative state waits one pass";
    // The one change reported is to state 1, so the page was never announced as finished.
    ASSERT_EQ(stavy.count(), 1);
    EXPECT_EQ(stavy[0][0].toInt(), 1);
    // While loading the toolbar's queries have no answer.
    EXPECT_FALSE(editor.QueryCommandValue(QStringLiteral("Bold")).isValid());

    // NactiAUloz takes no limit as an argument, so a short one is set on the editor beforehand.
    editor.SetCasovyLimit(200);
    QTemporaryDir slozka;
    // A try block instead of EXPECT_THROW, because the text of the exception is checked too.
    try {
        editor.NactiAUloz(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()),
                          slozka.filePath(QStringLiteral("x.txt")), false, false);
        ADD_FAILURE() << "a page that never came was saved";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("nepřišla"))) << e.Message().toStdString();
    }
}

// Writing into the folder refused: read-only for a user, immutable for root.
class TZamcenaSlozka {
public:
    // Sets FZamceno only when the lock really took hold. A failure is not reported here, so the
    // caller has to ask Zamceno before relying on it.
    explicit TZamcenaSlozka(const QString& cesta) : FCesta(cesta.toLocal8Bit())
    {
        // Permission bits do not stop root, hence the other way further down. With 0555 the folder
        // can still be read and entered, but no file can be created or renamed in it.
        if (geteuid() != 0) {
            FZamceno = chmod(FCesta.constData(), 0555) == 0;
            return;
        }
        const int fd = open(FCesta.constData(), O_RDONLY | O_DIRECTORY);
        int priznaky = 0;
        // The present flags are read first and one bit is added, so the folder's other attributes
        // survive. A file system without such flags, or a process without the capability, fails
        // here and leaves the folder unlocked.
        if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &priznaky) == 0) {
            priznaky |= FS_IMMUTABLE_FL;
            FZamceno = ioctl(fd, FS_IOC_SETFLAGS, &priznaky) == 0;
        }
        if (fd >= 0)
            close(fd);
    }
    // The lock must be gone before the temporary folder is deleted, so the object has to be
    // declared after its QTemporaryDir and is thereby destroyed before it.
    ~TZamcenaSlozka()
    {
        if (!FZamceno)
            return;
        if (geteuid() != 0) {
            chmod(FCesta.constData(), 0755);
            return;
        }
        const int fd = open(FCesta.constData(), O_RDONLY | O_DIRECTORY);
        int priznaky = 0;
        if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &priznaky) == 0) {
            // Clears the one bit the constructor added and writes the rest back.
            priznaky &= ~FS_IMMUTABLE_FL;
            ioctl(fd, FS_IOC_SETFLAGS, &priznaky);
        }
        if (fd >= 0)
            close(fd);
    }
    bool Zamceno() const { return FZamceno; }

private:
    // A copy of its own, because the destructor needs the path again long after the argument is
    // gone.
    QByteArray FCesta;
    bool FZamceno = false;
};

TEST_F(HtmlEditorTest, SaveAsAsksAndAFailedWriteKeepsTheOldFile)
{
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("dopis.htm"));
    editor.SetHtmlText(QStringLiteral("<p>Vážený pane</p>"));
    editor.Proved(THtmlPrikaz::Bold);
    ASSERT_TRUE(editor.Modified());

    // The file does not exist yet, so nothing is asked; the single request counted further down
    // belongs to the second call.
    ASSERT_TRUE(editor.SaveAs(soubor, false));
    EXPECT_FALSE(editor.Modified()) << "saved, so no longer modified";
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The exact bytes of the first save, against which the file is compared after the failed one.
    const QByteArray ulozeny = f.readAll();
    f.close();
    EXPECT_TRUE(QString::fromUtf8(ulozeny).contains(QStringLiteral("Vážený pane")));

    // Answered No: nothing written.
    editor.SetHtmlText(QStringLiteral("<p>Jiný text</p>"));
    interaction->AnswerMessage(mrNo);
    EXPECT_FALSE(editor.SaveAs(soubor, false));
    ASSERT_EQ(interaction->Requests().size(), 1u);
    EXPECT_EQ(interaction->Requests()[0].Text, QStringLiteral("Soubor již existuje, přepsat?"));

    // Yes, but the folder refuses the new file: the old one stays whole.
    TZamcenaSlozka zamek(slozka.path());
    // The checks above have already run, so skipping leaves out the failing write alone.
    if (!zamek.Zamceno())
        GTEST_SKIP() << "the folder cannot be locked here";
    // Sets the flag on the new text, so that it can be seen to survive the failed save.
    editor.Proved(THtmlPrikaz::Bold);
    interaction->AnswerMessage(mrYes);
    // The lock covers the folder, while the existing file itself could still be written. The
    // exception therefore shows that the new content goes to a new file first, and that is what
    // keeps the old one whole.
    EXPECT_THROW(editor.SaveAs(soubor, false), Exception);
    EXPECT_TRUE(editor.Modified());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), ulozeny);
}

// Ctrl+Alt+J of a mail puts the logged-in user's signature in as text.
class HtmlEditorPodpisTest : public BranchVisualTest {};

TEST_F(HtmlEditorPodpisTest, SignatureKeyInMailsOnlyAndEscaped)
{
    // The fixture gives the user by a more general type. The check after the cast ends the test
    // before a null pointer is used.
    auto* uzivatel = dynamic_cast<TKUserLumra*>(DejUzivatele());
    ASSERT_NE(uzivatel, nullptr);
    // The signature holds the characters that mean something in HTML, a line break and quotes, so
    // text inserted without escaping would show.
    uzivatel->SetPodpis(QStringLiteral("Jan <Novák> & syn\r\n\"Ředitel\""));
    for (const int rezim : {0, 3}) {
        TLumraHTMLEditor editor;
        editor.SetEditing(true);
        editor.SetDocumentMode(rezim);
        editor.SetHtmlText(QStringLiteral("<p>Text</p>"));
        QTest::keyClick(&editor, Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
        const QString html = editor.GetHtmlText();
        // One comparison covers both modes: in mode 3 the escaped signature must be there, in mode
        // 0 it must not.
        EXPECT_EQ(html.contains(QStringLiteral("Jan &lt;Novák&gt; &amp; syn")), rezim == 3) << html.toStdString();
        EXPECT_FALSE(html.contains(QStringLiteral("<novák"), Qt::CaseInsensitive));
        if (rezim == 3) {
            // The quotes are looked for in the plain text, where it does not matter how the HTML
            // writes them.
            EXPECT_TRUE(editor.GetPlainText().contains(QStringLiteral("\"Ředitel\""))) << editor.GetPlainText().toStdString();
        }
    }
}

} // namespace
