// The definition tabs of a stored report over the demo branch: a report and
// its stored query (however long) load into them, a query text the translator cannot read
// is refused with its message and nothing is written, the administrator's
// save reads back from the server, and an ordinary user's save is refused
// by the server, through the window and past it.
#include "nonvisual/framework/TKSQLConnection.h"
#include "visual/controls/KPanely.h"
#include "visual/report/FramDefParams.h"
#include "visual/report/FrmPrintDefDialog.h"
#include "visual/support/DemoVisualFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

// SetUp stores this text as the report's query, and the tests compare with it to prove that a
// refused save wrote nothing. It is pasted into an SQL literal as it stands, so it must not
// contain an apostrophe.
const char* const DotazSestavy = "SELECT * FROM VTISK_FAKTURY WHERE CASTKA > 0";

// Gathers the captions in tab order and skips the hidden tabs, so one comparison checks both which
// pages show and in what sequence.
QStringList ViditelneStranky(const QTabWidget& stranky)
{
    QStringList viditelne;
    for (int i = 0; i < stranky.count(); ++i)
        if (stranky.isTabVisible(i))
            viditelne << stranky.tabText(i);
    return viditelne;
}

} // namespace

// Each test starts from the same row T-DEF and the same stored query, so one test's save cannot
// change what another test loads.
class FrmPrintDefDialogTest : public DemoVisualTest {
protected:
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        // The UPDATE sets the text by itself, so the starting query does not depend on what the
        // create does with an object that already exists. The DELETE does the same job for the
        // report row. A single arg() fills both places of %1.
        Pg(QStringLiteral(
            "SELECT _lumra_sys.create_front_object(current_schema()::text, 'T_DOTAZ_FAKTURY', 27, '%1', true);"
            "UPDATE _lumra_sys.objects SET definition = '%1' WHERE category = 27 AND obj_name = 'T_DOTAZ_FAKTURY';"
            "DELETE FROM TDEFPR WHERE ID_DEFPR = 'T-DEF';"
            "INSERT INTO TDEFPR (ID_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR, "
            "DIRECTION_DEFPR, ORIENTACE_DEFPR, KLASIFIKACE_DEFPR, FILT_PARS_DEF_DEFPR, PRAVO_EXPR_DEFPR) "
            "VALUES ('T-DEF', 'Faktury nad nulou', 4, 'T_DOTAZ_FAKTURY', 'Pkvs_faktura', 1, 'V', 'AE', "
            "E'[PrnTitle]\\nCaption=Nadpis\\nDefault=Faktury\\n', 'true')")
               .arg(QString::fromLatin1(DotazSestavy)));
    }

    // The dialog of the test report, its form loaded in the mode.
    TFormPrintDefDialog& Nacti(TKPrintDefDialog& dialog, int rezim)
    {
        // The report and the mode are set before Execute, which loads the form from them. The
        // returned reference is reached through the dialog, so the caller keeps the dialog alive
        // as long as it uses the form.
        dialog.SetIdDefPr(QStringLiteral("T-DEF"));
        dialog.Rezim = rezim;
        EXPECT_TRUE(dialog.Execute(false));
        return *dialog.Formular();
    }

    // Reads the query from the server's own table and not from the form, so it shows what was
    // really saved.
    static QString UlozenyDotaz()
    {
        return Hodnota("SELECT definition FROM _lumra_sys.objects WHERE category = 27 AND obj_name = 'T_DOTAZ_FAKTURY'");
    }
};

TEST_F(FrmPrintDefDialogTest, TheTabsLoadTheDefinitionAndItsStoredQuery)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TKPrintDefDialog dialog;
    TFormPrintDefDialog& f = Nacti(dialog, 1);
    EXPECT_EQ(f.KDBTxtNazev()->text(), "Faktury nad nulou");
    EXPECT_EQ(f.KDBEditDotaz()->text(), "T_DOTAZ_FAKTURY");
    EXPECT_EQ(f.KDBEditPohled()->text(), "Pkvs_faktura");
    EXPECT_EQ(f.KDBEditKlasifikace()->text(), "AE");
    EXPECT_EQ(f.KDBComboTyp()->currentText(), "Doklad");
    // The output is shown one up: 1 (screen) is the third choice.
    EXPECT_EQ(f.KDBComboVystup()->currentText(), "Na obrazovku");
    // The orientation is compared by the item's data, which holds the stored code, and not by its
    // caption.
    EXPECT_EQ(f.KDBComboOrientace()->currentData().toString(), "V");
    EXPECT_EQ(f.KDBMemoPravo()->toPlainText(), "true");
    EXPECT_EQ(f.MemoDotaz()->toPlainText(), DotazSestavy);
    // One parameter, because the stored definition has one section, [PrnTitle]. The save test
    // below writes two sections and expects two.
    EXPECT_EQ(f.FrameDefParams()->Parametry().size(), 1u);
    // Nothing is editable, nor to save, before F2.
    EXPECT_TRUE(f.KDBEditNazev()->isReadOnly());
    EXPECT_TRUE(f.ActEditDef()->isEnabled());
    EXPECT_FALSE(f.ActSaveDef()->isEnabled());
    EXPECT_FALSE(f.DotazZmenen());

    struct Case {
        int rezim;
        QStringList stranky;
    };
    // Mode 0 leaves only the first tab and turns editing off.
    const Case cases[] = {
        {0, {"Parametry filtru"}},
        {1, {"Parametry filtru", "Def.param.", "Definice sestavy", "Dotaz"}},
        {2, {"Parametry filtru", "Def.param.", "Definice sestavy", "Dotaz"}},
        {7, {"Parametry filtru", "Def.param.", "Definice sestavy", "Dotaz"}}, // other values keep the tabs
    };
    // One form goes through the modes in a row. Mode 0 comes first, so the next case also proves
    // that the tabs it hid come back.
    for (const Case& c : cases) {
        f.SetRezim(c.rezim);
        EXPECT_EQ(ViditelneStranky(*f.KPgCtrlPrintDef()), c.stranky) << c.rezim;
        EXPECT_EQ(f.ActEditDef()->isEnabled(), c.rezim != 0) << c.rezim;
    }
    f.SetRezim(0);
    // The handler is called directly, past the disabled action, to show that it refuses mode 0 by
    // itself.
    f.ActEditDefExecute();
    EXPECT_FALSE(f.Editace()); // parameters only: no editing
}

// A stored query longer than a single value of the session (255
// characters) shows whole, so that a save does not cut it.
TEST_F(FrmPrintDefDialogTest, ALongStoredQueryShowsWhole)
{
    // The base text has 44 characters and each added condition 21, so the loop stops after 27
    // rounds at 44 + 567 = 611. The numbers differ from round to round, so a piece lost or
    // repeated in the middle would show in the comparison too.
    QString dlouhy = QString::fromLatin1(DotazSestavy);
    for (int i = 0; dlouhy.size() < 600; ++i)
        dlouhy += QStringLiteral(" AND CASTKA <> %1").arg(100000 + i);
    // The long text has to be stored before the dialog loads, since the memo is filled during
    // Nacti. Like the base text it has no apostrophe, so it fits the literal.
    Pg(QStringLiteral("UPDATE _lumra_sys.objects SET definition = '%1' WHERE category = 27 AND "
                      "obj_name = 'T_DOTAZ_FAKTURY'").arg(dlouhy));
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TKPrintDefDialog dialog;
    EXPECT_EQ(Nacti(dialog, 1).MemoDotaz()->toPlainText(), dlouhy);
}

TEST_F(FrmPrintDefDialogTest, AQueryTheTranslatorCannotReadIsRefused)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TKPrintDefDialog dialog;
    TFormPrintDefDialog& f = Nacti(dialog, 1);
    // By the tab order checked above, index 2 is "Definice sestavy" and not "Dotaz". Starting
    // there lets the check after the save prove that the refusal brought the user to the page with
    // the query.
    f.KPgCtrlPrintDef()->setCurrentIndex(2);
    // The bracket is left open. F2 was not pressed: changing the query is enough by itself to
    // enable the save.
    f.MemoDotaz()->setPlainText("SELECT * FROM VTISK_FAKTURY WHERE (CASTKA > 0");
    EXPECT_TRUE(f.DotazZmenen());
    EXPECT_TRUE(f.ActSaveDef()->isEnabled());
    f.ActSaveDefExecute();
    // ASSERT and not EXPECT, because back() of an empty list is undefined.
    ASSERT_FALSE(interaction->Requests().empty());
    EXPECT_TRUE(interaction->Requests().back().Text.contains("Syntaktická chyba v SQL příkazu"))
        << interaction->Requests().back().Text.toStdString();
    EXPECT_EQ(f.KPgCtrlPrintDef()->currentWidget()->findChild<QPlainTextEdit*>("MemoDotaz"), f.MemoDotaz());
    EXPECT_TRUE(f.DotazZmenen()); // the text stays to be mended
    EXPECT_EQ(UlozenyDotaz(), DotazSestavy);
}

TEST_F(FrmPrintDefDialogTest, TheAdministratorsSaveReadsBack)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TKPrintDefDialog dialog;
    TFormPrintDefDialog& f = Nacti(dialog, 1);
    f.ActEditDefExecute();
    ASSERT_TRUE(f.Editace());
    EXPECT_FALSE(f.ActEditDef()->isEnabled());
    // The apostrophe and the accented letters have to come through the save unharmed. An unescaped
    // apostrophe would end an SQL literal early.
    f.KDBEditNazev()->setText("Faktury v O'Neilově stylu");
    // The index is the stored value plus one: the loaded 1 showed as the third choice, and index 0
    // is read back below as -1.
    f.KDBComboVystup()->setCurrentIndex(0); // not given: the kind decides
    f.KDBComboTyp()->setCurrentIndex(0);
    f.KDBComboOrientace()->setCurrentIndex(0);
    f.KDBCheckDostupna()->setChecked(false);
    // An emptied expression is stored as NULL and not as an empty string, as the query below
    // checks.
    f.KDBMemoPravo()->setPlainText("");
    f.KDBMemoFiltrParams()->setPlainText("[PrnTitle]\nCaption=Titulek\n[PrnString1]\nCaption=Text\n");
    const QString novyDotaz = QStringLiteral("SELECT * FROM VTISK_FAKTURY WHERE PARTNER = 'Modrásek'");
    f.MemoDotaz()->setPlainText(novyDotaz);
    // The answer is queued before the save, because the question comes up while ActSaveDefExecute
    // runs.
    interaction->AnswerMessage(mrYes); // rebuild the parameters from the new definition
    f.ActSaveDefExecute();
    EXPECT_EQ(okno->Volani(), QStringList());
    // Zero left means that the question was really asked and took the queued answer.
    EXPECT_EQ(interaction->PendingAnswers(), 0);

    EXPECT_EQ(UlozenyDotaz(), novyDotaz);
    // concat_ws skips NULL arguments, which would shift the fields after them, so the right's
    // expression is compared as IS NULL and gives t. The f before it is the unticked availability
    // box.
    EXPECT_EQ(Hodnota("SELECT concat_ws('|', NAZEV_DEFPR, DIRECTION_DEFPR, TYP_DEFPR, ORIENTACE_DEFPR, ENABLED_DEFPR, "
                      "PRAVO_EXPR_DEFPR IS NULL, FILT_PARS_DEF_DEFPR) FROM TDEFPR WHERE ID_DEFPR = 'T-DEF'")
                  .toStdString(),
              "Faktury v O'Neilově stylu|-1|3|S|f|t|[PrnTitle]\nCaption=Titulek\n[PrnString1]\nCaption=Text\n");
    EXPECT_TRUE(f.DefiniceZmenena());
    EXPECT_FALSE(f.Editace());
    EXPECT_FALSE(f.DotazZmenen());
    EXPECT_FALSE(f.ActSaveDef()->isEnabled());
    EXPECT_EQ(f.FrameDefParams()->Parametry().size(), 2u);
    // Another dialog reads the definition as saved.
    TKPrintDefDialog znovu;
    // A second form rules out that the values are only those still held by the first one.
    TFormPrintDefDialog& g = Nacti(znovu, 1);
    EXPECT_EQ(g.KDBTxtNazev()->text(), "Faktury v O'Neilově stylu");
    EXPECT_EQ(g.MemoDotaz()->toPlainText(), novyDotaz);
    EXPECT_EQ(g.KDBComboVystup()->currentIndex(), 0);
    EXPECT_FALSE(g.KDBCheckDostupna()->isChecked());
}

TEST_F(FrmPrintDefDialogTest, AnOrdinaryUsersSaveIsRefusedByTheServer)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    TKPrintDefDialog dialog;
    TFormPrintDefDialog& f = Nacti(dialog, 1);
    // The window lets this user start editing; the refusal comes only with the save.
    f.ActEditDefExecute();
    f.KDBEditNazev()->setText("Přepsáno");
    f.ActSaveDefExecute();
    ASSERT_EQ(okno->Volani().size(), 1);
    EXPECT_TRUE(okno->Volani()[0].contains("měnit ji smí jen správce tisku, hlavní správce nebo vývojář")) << okno->Volani()[0].toStdString();
    EXPECT_TRUE(f.Editace()); // what was typed stays
    EXPECT_FALSE(f.DefiniceZmenena());
    EXPECT_EQ(Hodnota("SELECT NAZEV_DEFPR FROM TDEFPR WHERE ID_DEFPR = 'T-DEF'"), "Faktury nad nulou");

    // The recorded calls are cleared so that the next count belongs to the second save alone.
    okno->VymazVolani();
    // The query has a refusal message of its own, different from the one for the definition.
    f.MemoDotaz()->setPlainText("SELECT * FROM TOBJCT");
    f.ActSaveDefExecute();
    ASSERT_EQ(okno->Volani().size(), 1);
    EXPECT_TRUE(okno->Volani()[0].contains("Dotaz tiskové sestavy smí měnit jen správce tisku, hlavní správce nebo vývojář."))
        << okno->Volani()[0].toStdString();
    EXPECT_EQ(UlozenyDotaz(), DotazSestavy);

    // Past the window, the server refuses the same.
    EXPECT_ANY_THROW(Session()->ProvedSQL("CALL Uloz_Dotaz_Sestavy('T_DOTAZ_FAKTURY', 'SELECT 1')"));
    // The procedure raises an error, but a direct UPDATE is refused quietly: it runs and changes 0
    // rows. That is why the row count is checked here and not an exception.
    EXPECT_EQ(Session()->ProvedSQL("UPDATE TDEFPR SET NAZEV_DEFPR = 'x' WHERE ID_DEFPR = 'T-DEF'"), 0);
    // The condition takes in the stored queries of category 27 and not just the test's own, and
    // still no row may change.
    EXPECT_EQ(Session()->ProvedSQL("UPDATE _lumra_sys.objects SET definition = 'SELECT 1' WHERE category = 27"), 0);
    EXPECT_EQ(UlozenyDotaz(), DotazSestavy);
}

TEST_F(FrmPrintDefDialogTest, ClosingAnEditAsksAndCancelDropsIt)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TKPrintDefDialog dialog;
    TFormPrintDefDialog& f = Nacti(dialog, 1);
    f.ActEditDefExecute();
    f.KDBEditNazev()->setText("Neuloženo");
    // Queued first, because done() asks its question before it returns.
    interaction->AnswerMessage(mrCancel);
    f.done(mrOk);
    EXPECT_EQ(interaction->Requests().back().Text, "Definice sestavy je rozeditována. Uložit nyní?");
    EXPECT_TRUE(f.Editace()); // Cancel keeps the window open

    // The button drops the edit, unlike done() above, which kept it. The form goes back to the
    // loaded name and the server's row was never touched.
    f.BtnCancel()->click();
    EXPECT_EQ(interaction->PendingAnswers(), 0);
    EXPECT_FALSE(f.Editace());
    EXPECT_EQ(f.KDBEditNazev()->text(), "Faktury nad nulou");
    EXPECT_EQ(Hodnota("SELECT NAZEV_DEFPR FROM TDEFPR WHERE ID_DEFPR = 'T-DEF'"), "Faktury nad nulou");
}
