/*
 * Exercises the memo controls from plain text functions up to texts stored on the server. The
 * first tests take a word out of a line and clean an address, the two steps by which a memo turns
 * the word at its caret into a mail request. KMemoTest makes a recording window the main window to
 * catch that request, and follows a data memo through editing, posting and double clicks.
 * KMemoServerTest uses a logged-in session and reads the table itself to see what a memo has
 * saved. Line ends matter throughout: the editor holds "\n" and stored text "\r\n".
 */
#include "visual/controls/KMemo.h"

#include "common/QtPrint.h"
#include "common/RecordingViewerWindow.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"
#include "nonvisual/model/TKBaseZadostOprohlizec.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/FormatUtils.h"
#include "platform/data/TBasicAction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TParams.h"
#include "platform/support/TMemDataSet.h"
#include "visual/controls/KPanely.h"
#include "visual/support/VisualFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>

namespace {

TEST(KMemoSlovo, WordsAreSeparatedBySpacesOnly)
{
    struct Pripad {
        const char* Radek;
        int Sloupec;
        const char* Slovo;
        int Zacatek;
    };
    // A column between two characters belongs to the word on its left if there is one. In "abc
    // def" column 3 stands on the space but still gives "abc", while column 4 starts "def". Where
    // no word touches the column, the word is empty and the start is the column itself, as with 4
    // in "abc  def".
    const Pripad pripady[] = {
        {"abc def", 0, "abc", 0},
        {"abc def", 2, "abc", 0},
        {"abc def", 3, "abc", 0},  // right after the word
        {"abc def", 4, "def", 4},
        {"abc def", 7, "def", 4},  // the line end
        {"abc  def", 4, "", 4},    // a space preceded by a space
        {" abc", 0, "", 0},
        {"", 0, "", 0},
        {"a\tb c", 1, "a\tb", 0},  // a tab belongs to the word
        {"pište na jan@firma.cz, díky", 12, "jan@firma.cz,", 9},
        {"x", 5, "x", 0},          // beyond the line: its end
    };
    for (const Pripad& p : pripady) {
        // Starts at a value no case expects, so a function that leaves it unset is noticed.
        int zacatek = -1;
        const QString radek = QString::fromUtf8(p.Radek);
        EXPECT_EQ(DejSlovoRadku(radek, p.Sloupec, zacatek), QString::fromUtf8(p.Slovo)) << p.Radek << " " << p.Sloupec;
        EXPECT_EQ(zacatek, p.Zacatek) << p.Radek << " " << p.Sloupec;
    }
}

TEST(KMemoSlovo, AddressesLoseThePunctuationAroundThem)
{
    const std::pair<const char*, const char*> adresy[] = {
        {"jan@firma.cz,", "jan@firma.cz"},      {"<jan@firma.cz>.", "jan@firma.cz"},
        {"(petr@x.cz);", "petr@x.cz"},          {"\"a@b.cz\"", "a@b.cz"},
        {"jan.novak@firma.cz", "jan.novak@firma.cz"}, {"...", ""},
    };
    for (const auto& [slovo, adresa] : adresy)
        EXPECT_EQ(OcistiAdresu(QString::fromUtf8(slovo)), QString::fromUtf8(adresa)) << slovo;
}

class KMemoTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        // Viewer requests go to the main window, so the recorder has to stand there before a memo
        // acts.
        context.Context().SetMainWindow(&zadosti);
    }
    // The recorder is a member and dies with the fixture after TearDown(); the context must not
    // keep a pointer to it.
    void TearDown() override { context.Context().SetMainWindow(nullptr); }

    // textCursor() returns a copy, so moving it has no effect on the memo until it is set back.
    void Kurzor(TKMemoZaklad& memo, int pozice)
    {
        QTextCursor kurzor = memo.textCursor();
        kurzor.setPosition(pozice);
        memo.setTextCursor(kurzor);
    }

    test::TRecordingViewerWindow zadosti;
};

TEST_F(KMemoTest, TheWordUnderTheCaretStartsAMail)
{
    TKMemo memo;
    memo.setPlainText(QStringLiteral("Dobrý den,\nodpovězte na jan@firma.cz, díky."));
    int zacatek = 0, delka = 0;
    // Positions count through the whole text, not from the start of a line. The first line with
    // its line end takes 11 characters, so the word starts at 24 and "firma" at 28.
    const int pozice = int(memo.toPlainText().indexOf(QStringLiteral("firma")));
    EXPECT_EQ(memo.DejSlovo(pozice, zacatek, delka), QStringLiteral("jan@firma.cz,"));
    EXPECT_EQ(zacatek, pozice - 4);
    // The length covers the word as it stands in the text, with the comma; only the mail request
    // below gets the cleaned address.
    EXPECT_EQ(delka, 13);

    Kurzor(memo, pozice);
    memo.AkceEmail()->Execute();
    EXPECT_EQ(memo.AkceEmail()->Caption(), QStringLiteral("Poslat e-mail"));
    EXPECT_EQ(zadosti.Volani(), QStringList{QStringLiteral("ProhlZadost")});
    ASSERT_EQ(zadosti.Zadosti.size(), 1u);
    const test::TZadostOkna& zadost = zadosti.Zadosti.front();
    EXPECT_EQ(zadost.KodTridy, QStringLiteral("OBKOEM"));
    EXPECT_EQ(zadost.Rezim, 4);
    EXPECT_EQ(zadost.Predat, 0);
    EXPECT_EQ(zadost.Hodnota(QStringLiteral("Adresa_Komu")), QStringLiteral("jan@firma.cz"));

    // A word without "@" starts nothing.
    zadosti.VymazVolani();
    // Inside "Dobrý" on the first line.
    Kurzor(memo, 3);
    memo.PoslatEmail();
    EXPECT_TRUE(zadosti.Volani().isEmpty());
}

TEST_F(KMemoTest, TheDataMemoKeepsTypedTextOnEscapeAndHandsDoubleClicksUp)
{
    TMemDataSet data;
    data.AddFieldDef(QStringLiteral("POZNAMKA"), TFieldType::ftMemo);
    data.Open();
    // Stored with "\r\n"; the memo shows it with "\n" and puts the "\r" back when the record is
    // posted.
    data.AppendRecord({QStringLiteral("první\r\ndruhý")});
    TDataSource zdroj;
    zdroj.SetDataSet(&data);

    // Declared after the data set and its source, so the window and the memo bound to them are
    // destroyed first.
    QWidget okno;
    auto* vnejsi = new TKPanel(&okno);
    auto* panel = new TKPanel(vnejsi);
    auto* memo = new TKDBMemo(panel);
    memo->SetDataField(QStringLiteral("POZNAMKA"));
    memo->SetDataSource(&zdroj);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("první\ndruhý"));
    EXPECT_FALSE(memo->JeEditovatelny());
    EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(0xDF, 0xDF, 0xDF));
    // Nothing is typed while the record is not being edited.
    QTest::keyClicks(memo, QStringLiteral("x"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("první\ndruhý"));

    data.Edit();
    EXPECT_TRUE(memo->JeEditovatelny());
    // Typing goes in at the caret, and the expected text has the addition at the end.
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, QStringLiteral(" radek"));
    // Escape must not throw away what was typed; the text is still there and Post() below stores
    // it.
    QTest::keyClick(memo, Qt::Key_Escape);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("první\ndruhý radek"));
    data.Post();
    EXPECT_EQ(data.FieldByName(QStringLiteral("POZNAMKA"))->AsString(), QStringLiteral("první\r\ndruhý radek"));

    // The panel's edit action ends the travel: no handler above it runs.
    TAction upravit;
    int upravy = 0, vnejsiKliky = 0;
    upravit.OnExecute = [&](TObject*) { ++upravy; };
    panel->SetEditAction(&upravit);
    vnejsi->OnDblClick = [&](QWidget*) { ++vnejsiKliky; };
    // A text edit gets its mouse events through its viewport, so the click is sent there and not
    // to the memo itself.
    QTest::mouseDClick(memo->viewport(), Qt::LeftButton);
    EXPECT_EQ(upravy, 1);
    EXPECT_EQ(vnejsiKliky, 0);
    // In edit mode the panel no longer runs its edit action, so the same double click travels on
    // to the outer panel: upravy stays at 1 and vnejsiKliky rises.
    panel->SetInEditMode(true);
    QTest::mouseDClick(memo->viewport(), Qt::LeftButton);
    EXPECT_EQ(upravy, 1);
    EXPECT_EQ(vnejsiKliky, 1);
}

// ---- object texts and signatures on the server

class KMemoServerTest : public BranchVisualTest {
protected:
    TKSQLConnection& Session() const { return *prihlaseni->Session; }
    // The stored text; null without a row.
    QVariant Ulozeny(const QString& kod)
    {
        TKCteni cteni(&Session(), QStringLiteral("SELECT TXT_CLOBY FROM TCLOBY WHERE ID_OBJCT_CLOBY=:<Id AND KOD_CLOBY=:<Kod"),
                      {SQLArgId(QStringLiteral("Id"), idUzivatele), SQLArgText(QStringLiteral("Kod"), kod)});
        return cteni.Data().IsEmpty() ? QVariant() : QVariant(cteni.Data().Fields()[0]->AsString());
    }
    int PocetRadku()
    {
        // The -1 is returned when no value comes back, so a failed count cannot pass for 0 rows.
        return Session().DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM TCLOBY WHERE ID_OBJCT_CLOBY = :<Id)"),
                                   -1, {SQLArgId(QStringLiteral("Id"), idUzivatele)});
    }
};

TEST_F(KMemoServerTest, SavingDeletesInsertsAndUpdatesTheText)
{
    // A code with quotes travels as a value, not as SQL.
    const QString kod = QStringLiteral("PO\"Z'N");
    TKMemo memo;
    // Saving an empty memo that has no row yet must not create one.
    memo.SaveAsObjClob(idUzivatele, kod);
    EXPECT_EQ(PocetRadku(), 0);
    EXPECT_TRUE(Ulozeny(kod).isNull());

    memo.setPlainText(QStringLiteral("Řádek jedna\nŘádek dvě"));
    memo.SaveAsObjClob(idUzivatele, kod);
    EXPECT_EQ(PocetRadku(), 1);
    EXPECT_EQ(Ulozeny(kod).toString(), QStringLiteral("Řádek jedna\r\nŘádek dvě"));

    // A long text goes whole both ways.
    const QString dlouhy = QStringLiteral("Změněno ") + QString(2000, u'ž');
    memo.setPlainText(dlouhy);
    memo.SaveAsObjClob(idUzivatele, kod);
    // Still one row: the second save under the same id and code changed the row instead of adding
    // another.
    EXPECT_EQ(PocetRadku(), 1);
    EXPECT_EQ(Ulozeny(kod).toString(), dlouhy);

    // Another code is another row.
    TKMemo jiny;
    jiny.setPlainText(QStringLiteral("jiný"));
    jiny.SaveAsObjClob(idUzivatele, QStringLiteral("JINY"));
    EXPECT_EQ(PocetRadku(), 2);

    // A fresh memo, so the text can only have come from the server.
    TKMemo cteni;
    cteni.LoadAsObjClob(idUzivatele, kod);
    EXPECT_EQ(cteni.toPlainText(), dlouhy);
    // A code without a row empties the memo; the long text loaded before must not stay.
    cteni.LoadAsObjClob(idUzivatele, QStringLiteral("NIC"));
    EXPECT_TRUE(cteni.toPlainText().isEmpty());

    memo.clear();
    // Saving an empty text deletes the row of this code alone. The one row left is "JINY".
    memo.SaveAsObjClob(idUzivatele, kod);
    EXPECT_EQ(PocetRadku(), 1);
    EXPECT_TRUE(Ulozeny(kod).isNull());
}

TEST_F(KMemoServerTest, AnEmptyIdClearsWithoutAskingTheServer)
{
    QStringList poslane;
    Session().OnTraceSQL = [&](const QString& text) { poslane << text; };
    TKMemo memo;
    // Filled first, otherwise the clearing could not be seen.
    memo.setPlainText(QStringLiteral("něco"));
    memo.LoadAsObjClob(QString(), QStringLiteral("POZN"));
    EXPECT_TRUE(memo.toPlainText().isEmpty());
    EXPECT_TRUE(poslane.isEmpty());
}

TEST_F(KMemoServerTest, CtrlAltJPutsTheSignatureIn)
{
    TKMemo memo;
    memo.setPlainText(QStringLiteral("Text"));
    memo.moveCursor(QTextCursor::End);
    // Other text is put on the clipboard so that the check below shows the signature replacing it.
    QApplication::clipboard()->setText(QStringLiteral("původní"));
    QTest::keyClick(&memo, Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    const QString podpis = Session().LoginFullName() + QStringLiteral(", ") + DateToStr(Date());
    EXPECT_EQ(QApplication::clipboard()->text(), podpis);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("Text ") + podpis) << "not glued to the last word";
    // After a blank or on an empty line it stands as it is.
    memo.setPlainText(QStringLiteral("Text \n"));
    // The caret is on the empty second line, so the signature goes in there without a leading
    // space. It then moves up to the end of "Text ", where the blank already separates the words.
    // A space added in either place would break the final comparison.
    memo.moveCursor(QTextCursor::End);
    QTest::keyClick(&memo, Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    memo.moveCursor(QTextCursor::Up);
    memo.moveCursor(QTextCursor::EndOfBlock);
    QTest::keyClick(&memo, Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("Text ") + podpis + QStringLiteral("\n") + podpis);
}

} // namespace

namespace {

// The unnamed namespace opened again is the same one within this source, so the fixture above can
// be used here.
TEST_F(KMemoServerTest, TheBindingQueryNamesTheHelpField)
{
    TKMemo memo;
    // 0 means no binding; WbField is looked at only where Druh is 2.
    EXPECT_EQ(memo.DejDataset().Druh, 0);
    memo.SetDataFieldHelp(QStringLiteral("NAZEV_OBJCT"));
    const TKVazbaDat vazba = memo.DejDataset();
    EXPECT_EQ(vazba.Druh, 2);
    ASSERT_NE(vazba.WbField, nullptr);
    // Upper-cased so that the test does not depend on how the dictionary writes the name.
    EXPECT_EQ(vazba.WbField->NazevTech.toUpper(), QStringLiteral("NAZEV_OBJCT"));
    // A name the dictionary does not know leads back to 0, so the binding found before is not
    // kept.
    memo.SetDataFieldHelp(QStringLiteral("NENI_VE_SLOVNIKU"));
    EXPECT_EQ(memo.DejDataset().Druh, 0);
}

} // namespace
