// The note window: the notice sentence per kind and answer, inserted once,
// the mandatory text and the validation, and the question about an
// unsaved note when the window is closed otherwise.
#include "app/viewers/dialogs/FrmPripominka.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/PdfText.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "report/KWQueryTisk.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/TKRichEdit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

// The sentence is built by a static function from its arguments alone, so this test needs neither
// the fixture nor a login.
TEST(FrmPripominkaVeta, TheSentenceNamesTheAnswerOfEachKind)
{
    // Kinds 0 and 2 speak of a "Referent", the others of an "Osoba". Kind 7 has no sentence and
    // must give an empty text.
    const struct {
        int Druh;
        bool Prijato;
        const char* Veta;
    } pripady[] = {
        {0, true, "Referent Eva vzal na vědomí věc Zakázka"},
        {0, false, "Referent Eva nevzal na vědomí věc Zakázka"},
        {1, true, "Osoba Eva schválila spolupráci na procesu Zakázka"},
        {1, false, "Osoba Eva odmítla spolupráci na procesu Zakázka"},
        {2, true, "Referent Eva převzal odpovědnost za etapu \"Příprava\" procesu \"Zakázka\"."},
        {2, false, "Referent Eva vrátil odpovědnost za etapu \"Příprava\" procesu \"Zakázka\"."},
        {3, true, "Osoba Eva schválila sdílení složky Zakázka"},
        {3, false, "Osoba Eva odmítla sdílení složky Zakázka"},
        {4, true, "Osoba Eva nastavila procesní vlastnost \"Schváleno\" procesu \"Zakázka\""},
        {4, false, "Osoba Eva odmítla nastavit procesní vlastnost \"Schváleno\" procesu \"Zakázka\""},
        {5, true, "Osoba Eva přijala účast na schůzce Zakázka"},
        {5, false, "Osoba Eva odmítla účast na schůzce Zakázka"},
        {6, true, "Osoba Eva přijala úkol u objektu Zakázka"},
        {6, false, "Osoba Eva odmítla úkol u objektu Zakázka"},
        {7, true, ""},
    };
    // Every kind gets the same stage and property name, so the cases also show that a kind which
    // does not use them leaves them out. The last argument is the value of the property: true sets
    // it.
    for (const auto& p : pripady)
        EXPECT_EQ(TFormPripominka::SestavTextOdezvy(p.Druh, p.Prijato, QStringLiteral("Eva"), QStringLiteral("Zakázka"),
                                                    QStringLiteral("Příprava"), QStringLiteral("Schváleno"), true),
                  QString::fromUtf8(p.Veta))
            << p.Druh << p.Prijato;
    // A process without a stage, and a value to be cleared.
    EXPECT_EQ(TFormPripominka::SestavTextOdezvy(2, true, QStringLiteral("Eva"), QStringLiteral("Zakázka"), QString(),
                                                QString(), true),
              QStringLiteral("Referent Eva převzal odpovědnost za proces Zakázka"));
    // With the value false only the verb changes: "nastavila" becomes "ODnastavila", and in the
    // refusal below "nastavit" becomes "ODnastavit".
    EXPECT_EQ(TFormPripominka::SestavTextOdezvy(4, true, QStringLiteral("Eva"), QStringLiteral("Z"), QString(),
                                                QStringLiteral("V"), false),
              QStringLiteral("Osoba Eva ODnastavila procesní vlastnost \"V\" procesu \"Z\""));
    EXPECT_EQ(TFormPripominka::SestavTextOdezvy(4, false, QStringLiteral("Eva"), QStringLiteral("Z"), QString(),
                                                QStringLiteral("V"), false),
              QStringLiteral("Osoba Eva odmítla ODnastavit procesní vlastnost \"V\" procesu \"Z\""));
}

class FrmPripominkaTest : public ProhlizeceTest {
protected:
    // The base class has to prepare its environment first, because the login depends on it.
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
};

TEST_F(FrmPripominkaTest, TheNoticeSentenceIsInsertedOnceAndOnlyForALoadedNotice)
{
    // The name holds a line break on purpose. The carriage return and the line feed each become
    // one space, hence the two spaces in the expected sentence.
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma\r\npoznámky"));
    // The notice is addressed to the logged-in user, whose full name the sentence then carries.
    const QString ja = TDbZakl::Current().UserLumra().IdUzivatele();
    const QString avizo = QString::number(Session().DejSQLInt64(QStringLiteral("SET :Result = Create_Avizo(:<Komu, :<Objekt)"), 0,
                                                                {SQLArgId(QStringLiteral("Komu"), ja),
                                                                 SQLArgId(QStringLiteral("Objekt"), firma)}));
    TKDatObjekt objekt;
    ASSERT_TRUE(objekt.Stabilizuj(firma));
    TKAppVazbaAVI zaznam;
    // Setting the id loads the record, which Nacteno confirms. Only a loaded notice gives the
    // window a sentence to insert.
    zaznam.SetIDVazby(avizo);
    ASSERT_TRUE(zaznam.Nacteno());
    const QString veta = QStringLiteral("Referent ") + TDbZakl::Current().UserLumra().CeleJmeno()
                         + QStringLiteral(" vzal na vědomí věc Firma  poznámky");
    // The same steps run over the plain editor and over the rich one, as each has its own control
    // and both must give the same text.
    for (const bool prosty : {true, false}) {
        TFormPripominka okno;
        okno.SetProstyText(prosty);
        okno.SetObjekt(&objekt);
        okno.SetAvizo(&zaznam);
        EXPECT_EQ(okno.DejTextOdezvy(), veta);
        if (prosty)
            okno.KMemo()->setPlainText(QStringLiteral("Hotovo"));
        else
            okno.KRichEdit()->setPlainText(QStringLiteral("Hotovo"));
        // The second call must find the sentence already there. A result with it twice would fail
        // the comparison below.
        okno.VlozText();
        okno.VlozText();
        // The sentence goes before what the user wrote, on a line of its own.
        EXPECT_EQ(okno.DejText(), veta + QStringLiteral("\nHotovo")) << prosty;
    }
    // Without a notice nothing is inserted, and VlozText returns the typed text as it is.
    TFormPripominka bezAviza;
    bezAviza.SetProstyText(true);
    bezAviza.KMemo()->setPlainText(QStringLiteral("Jen text"));
    EXPECT_EQ(bezAviza.VlozText(), QStringLiteral("Jen text"));
}

TEST_F(FrmPripominkaTest, OkWantsTheMandatoryTextAndTheCallersConsent)
{
    // Each refusal is provoked separately: in the first case the caller agrees and only the
    // missing text stops OK, in the third the text may be empty and only the caller's check says
    // no.
    const struct {
        const char* Popis;
        bool Povinny;
        const char* Text;
        bool Souhlas;
        bool Zavreno;
        const char* Varovani;
    } pripady[] = {
        {"mandatory and empty", true, "", true, false, "Není zadán text. Zadejte jej a potom znovu použijte toto tlačítko"},
        {"mandatory and written", true, "Text", true, true, ""},
        {"refused by the check", false, "Text", false, false, "Text je špatně"},
        {"free and empty", false, "", true, true, ""},
    };
    for (const auto& p : pripady) {
        VymazZpravy();
        TFormPripominka okno;
        okno.SetProstyText(true);
        okno.SetTextPovinny(p.Povinny);
        okno.HlaskaKontroly = QStringLiteral("Text je špatně");
        // The lambda holds p by reference. That works because the window, which owns the callback,
        // ends with the same pass of the loop.
        okno.OnKontrolaTextu = [&](const QString&) { return p.Souhlas; };
        okno.KMemo()->setPlainText(QString::fromUtf8(p.Text));
        okno.BitBtnOkClick();
        // The closing reason is 1 only when OK was accepted. After a refusal the window has to
        // stay open.
        EXPECT_EQ(okno.DuvodZavreni() == 1, p.Zavreno) << p.Popis;
        // All recorded messages are joined, so the comparison also fails when a second message
        // appears or when an accepted text brings one.
        EXPECT_EQ(dialog->Texty().join(QString()), QString::fromUtf8(p.Varovani)) << p.Popis;
    }
}

// The note's stored report prints its text; a rich note prints as text,
// never as its markup.
TEST_F(FrmPripominkaTest, TheNoteIsPrintedByItsStoredReportAsText)
{
    // The directory disappears with the test. Two file names keep the second pass from reading the
    // PDF of the first.
    QTemporaryDir slozka;
    for (const bool prosty : {true, false}) {
        TFormPripominka okno;
        okno.SetProstyText(prosty);
        if (prosty)
            okno.KMemo()->setPlainText(QStringLiteral("Zavolat panu Novákovi\nve středu v 10:00"));
        else
            okno.KRichEdit()->setHtml(QStringLiteral("<p><b>Zavolat</b> panu Novákovi</p><p>ve středu v 10:00</p>"));
        TKWQueryTisk tisk;
        // The report gets its connection before the window prepares it.
        tisk.SetConnection(&Session());
        okno.PripravTisk(tisk);
        tisk.SetExportPDF(true);
        tisk.PdfSoubor = slozka.filePath(prosty ? QStringLiteral("prosta.pdf") : QStringLiteral("formatovana.pdf"));
        // Tiskni returns 1 when the report was printed. The test stops otherwise, since there
        // would be no PDF to read.
        ASSERT_EQ(tisk.Tiskni(nullptr, false, QString(), nullptr, false), 1) << Zpravy().join(u'\n').toStdString();
        const QString text = test::PdfText(tisk.PdfSoubor);
        // The two lines of the note are looked for separately, so the check does not depend on how
        // the PDF breaks them.
        for (const char* cast : {"Poznámka", "Zavolat panu Novákovi", "ve středu v 10:00"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(cast))) << prosty << "\n" << text.toStdString();
        // Markup printed instead of text would bring the format's own name with it.
        EXPECT_FALSE(text.contains(QStringLiteral("rtf"))) << text.toStdString();
    }
}

// The support report's description: the report shown read-only above the
// user's text, the caller's captions, the text written back only after OK.
TEST_F(FrmPripominkaTest, TheSituationForSupportIsDescribedBesideTheReport)
{
    // The same dialog is run twice, closed once by OK and once by Storno, with the same text typed
    // both times.
    for (const bool potvrzeno : {true, false}) {
        SCOPED_TRACE(potvrzeno);
        TKHakyChybovychOken::TPopis popis;
        popis.Report = QStringLiteral("E: ESQLQuovaException - duplicitní klíč");
        popis.Titulek = QStringLiteral("Popis okolností");
        popis.TlacitkoOk = QStringLiteral("Odeslat");
        popis.Popisek = QStringLiteral("Popis okolností, za jakých k chybě došlo");
        popis.Text = QStringLiteral("Co jsem dělal:");
        // Runs while the dialog is shown and plays the user. A failed ASSERT_NE leaves only this
        // lambda, so no button is pressed then.
        runner->OnZobrazeno = [&](QDialog& okno) {
            EXPECT_EQ(okno.windowTitle(), popis.Titulek);
            auto* report = okno.findChild<QPlainTextEdit*>(QStringLiteral("MemoReport"));
            ASSERT_NE(report, nullptr);
            EXPECT_TRUE(report->isReadOnly());
            EXPECT_EQ(report->toPlainText(), popis.Report);
            // The cast is unchecked: it relies on PopisSituace opening this very window.
            auto& pripominka = static_cast<TFormPripominka&>(okno);
            EXPECT_EQ(pripominka.BitBtnOk()->text(), QStringLiteral("Odeslat"));
            EXPECT_EQ(pripominka.LbPripominka()->text(), popis.Popisek);
            pripominka.KMemo()->setPlainText(QStringLiteral("Co jsem dělal: uložil doklad"));
            (potvrzeno ? pripominka.BitBtnOk() : pripominka.BitBtnStorno())->click();
        };
        // No result is prescribed: the runner waits until the button clicked in the callback
        // closes the dialog, for 2000 ms at most.
        TKModalniOdpoved samo;
        samo.CekatNaZavreni = true;
        samo.MaxCekaniMs = 2000;
        runner->PridejOdpoved(samo);
        EXPECT_EQ(PopisSituace(nullptr, popis), potvrzeno);
        // The callback refers to popis and potvrzeno of this pass, so it must not outlive them.
        runner->OnZobrazeno = nullptr;
        // After Storno the caller's text is the original one, although the editor already held the
        // longer version.
        EXPECT_EQ(popis.Text, potvrzeno ? QStringLiteral("Co jsem dělal: uložil doklad") : QStringLiteral("Co jsem dělal:"));
    }
}

TEST_F(FrmPripominkaTest, ClosingAnUnsavedNoteAsksWhetherToKeepIt)
{
    // Dotaz says whether the question is expected and Vysledek what the window's result is
    // afterwards.
    const struct {
        const char* Popis;
        const char* Text;
        bool ReadOnly;
        int Odpoved;
        bool Dotaz;
        int Vysledek;
    } pripady[] = {
        {"yes keeps it", "Rozepsáno", false, mrYes, true, mrOk},
        {"no drops it", "Rozepsáno", false, mrNo, true, mrCancel},
        {"cancel stays", "Rozepsáno", false, mrCancel, true, -1},
        {"an empty note", "  ", false, mrYes, false, mrCancel},
        {"a read-only note", "Rozepsáno", true, mrYes, false, mrCancel},
    };
    for (const auto& p : pripady) {
        VymazZpravy();
        TFormPripominka okno;
        okno.SetProstyText(true);
        // The text is put in before the window is made read-only, so the last case holds a note
        // that would otherwise bring up the question.
        okno.KMemo()->setPlainText(QString::fromUtf8(p.Text));
        okno.SetReadOnly(p.ReadOnly);
        // A mark that no closing leaves behind. When the answer is Cancel, done() returns without
        // closing and the -1 is still there.
        okno.setResult(-1);
        // The three-way question is a warning box: its answer is the default one.
        dialog->VychoziOdpoved = p.Odpoved;
        // The window is closed with mrCancel each time, yet after Yes the result is mrOk: the
        // answer overrides the code passed in.
        okno.done(mrCancel);
        // Puts the default answer back to mrNo, so later questions are not answered by this case.
        dialog->VychoziOdpoved = mrNo;
        // A note of two spaces counts as empty and is dropped without a question.
        EXPECT_EQ(!dialog->Texty().isEmpty(), p.Dotaz) << p.Popis;
        if (p.Dotaz) {
            EXPECT_EQ(dialog->Texty().first(), QStringLiteral("Poznámka je rozpracovaná, chcete ji uložit?"));
        }
        EXPECT_EQ(okno.result(), p.Vysledek) << p.Popis;
    }
}

} // namespace
