// A report's filter parameters: the definition's sections become controls
// (unknown names in red, hidden ones without a row), their values go to the
// print variables as bound values with the filter's words in PrnClob, and
// the dialog asks only for a report that has parameters.
#include "nonvisual/framework/TKSQLConnection.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/report/FramDefParams.h"
#include "visual/report/FrmExportDefDialog.h"
#include "visual/report/FrmPrintPreview.h"
#include "report/KWQueryTisk.h"
#include "visual/support/VisualFixture.h"

#include <QLabel>

namespace {

// Eight sections that cover the kinds of parameters. The names are written in mixed and upper case
// on purpose of the lookup below, which expects them all in upper case; one default carries both
// kinds of quotes, one section has no default, one is hidden and the last name is not known.
const QString Definice = QStringLiteral(
    "[PrnDatumOd]\nCaption=Datum od\nDefault=DATE'2026-01-31'\n"
    "[PRNBOOL1]\nCaption=Jen zaplacené\nDefault=true\n"
    "[PrnString1]\nCaption=Text\nDefault=O'Neil \"x\"\n"
    "[PrnString2]\nCaption=Skrytý\nVisible=ne\nDefault=tajné\n"
    "[PrnMoney1]\nCaption=Částka\n"
    "[PrnStred]\nCaption=Středisko\n"
    "[PrnBigInt1]\nCaption=Číslo\nDefault=12\n"
    "[PrnNeznama]\nCaption=Neznámá\n");

} // namespace

// Reads the print variables back through the logged-in session, so the tests see what arrived on
// the server and not what the controls hold. Server wraps an expression into an assignment to
// :Result and returns it as text, which is why dates and amounts are cast in the tests.
class FrmExportDefDialogTest : public BranchVisualTest {
protected:
    TKSQLConnection& Session() { return *prihlaseni->Session; }
    QString Server(const QString& vyraz) { return Session().DejSQLStr(QStringLiteral("SET :Result = ") + vyraz); }
};

TEST_F(FrmExportDefDialogTest, SectionsBecomeControlsAndStatements)
{
    TFrameDefParams frame;
    frame.SetDefinice(Definice);
    const auto& p = frame.Parametry();
    // The cost centre is left out without cost-centre accounting.
    ASSERT_EQ(p.size(), 7u);
    struct Case {
        const char* promenna;
        const char* trida;
        bool viditelny;
    };
    // The order is that of the sections in the definition, with PrnStred dropped between PRNMONEY1
    // and PRNBIGINT1.
    const Case cases[] = {{"PRNDATUMOD", "TKSpecialDatePicker", true}, {"PRNBOOL1", "TKCheckBox", true},
                          {"PRNSTRING1", "TKEdit", true},              {"PRNSTRING2", "TKEdit", false},
                          {"PRNMONEY1", "TKEdit", true},               {"PRNBIGINT1", "TKEdit", true},
                          {"PRNNEZNAMA", "QLabel", true}};
    for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p[i].Popis.Promenna, cases[i].promenna);
        EXPECT_TRUE(p[i].Ovladac->inherits(cases[i].trida)) << cases[i].promenna;
        // The frame itself is never shown, so plain isVisible would be false for every control;
        // isVisibleTo asks whether it would be seen if the frame were.
        EXPECT_EQ(p[i].Ovladac->isVisibleTo(&frame), cases[i].viditelny) << cases[i].promenna;
    }
    EXPECT_EQ(qobject_cast<QLabel*>(p[6].Ovladac)->text(), "Neznámý parametr PrnNeznama");
    // Rows go 24 pixels apart; the hidden parameter takes none.
    EXPECT_EQ(p[4].Popisek->y() - p[2].Popisek->y(), 24);
    EXPECT_EQ(qobject_cast<TKEdit*>(p[2].Ovladac)->text(), "O'Neil \"x\"");
    EXPECT_TRUE(qobject_cast<TKCheckBox*>(p[1].Ovladac)->isChecked());
    EXPECT_EQ(qobject_cast<TKEdit*>(p[5].Ovladac)->text(), "12");

    // Typed with a decimal comma; the description keeps the comma, while the server further down
    // returns 1250.5000.
    qobject_cast<TKEdit*>(p[4].Ovladac)->setText("1250,5");
    const std::vector<TPrikazParametru> prikazy = frame.Prikazy();
    // There is a command for each parameter, the unknown one included, so indexes here match those
    // of Parametry.
    ASSERT_EQ(prikazy.size(), 7u);
    // The statement holds just a placeholder; the value travels beside it in Hodnoty.
    EXPECT_EQ(prikazy[0].Text, "SET PRNDATUMOD = :<Hodnota");
    EXPECT_EQ(prikazy[0].Popis, "Datum od = 31.1.2026");
    EXPECT_EQ(prikazy[1].Popis, "Jen zaplacené = ANO");
    // In the words of the filter a text stands in quotes and its own quotes are doubled: O'Neil
    // "x" becomes "O'Neil ""x""".
    EXPECT_EQ(prikazy[2].Popis, "Text = \"O'Neil \"\"x\"\"\"");
    EXPECT_EQ(prikazy[4].Popis, "Částka = 1250,5");
    // An unknown name keeps its place in the list but has nothing to run.
    EXPECT_TRUE(prikazy[6].Text.isEmpty());

    frame.UlozParametry();
    EXPECT_EQ(Server("CAST(PrnDatumOd AS text)"), "2026-01-31");
    EXPECT_EQ(Server("PrnString1"), "O'Neil \"x\"");
    EXPECT_EQ(Server("PrnString2"), "tajné"); // hidden, still sent
    EXPECT_EQ(Server("CAST(PrnMoney1 AS text)"), "1250.5000");
    EXPECT_EQ(Server("BigInt2Str(PrnBigInt1)"), "12");
    // Joins the descriptions with " a zároveň ". The hidden parameter is among them, the unknown
    // one is not, so seven parameters give six parts.
    EXPECT_EQ(Server("PrnClob"), "Datum od = 31.1.2026 a zároveň Jen zaplacené = ANO a zároveň Text = \"O'Neil "
                                 "\"\"x\"\"\" a zároveň Skrytý = \"tajné\" a zároveň Částka = 1250,5 a zároveň Číslo = 12");
}

TEST_F(FrmExportDefDialogTest, EmptyValuesAndTheUndeterminedCode)
{
    TParametrTisku kod;
    kod.Promenna = "PRNSTRING1";
    kod.Popisek = "Druh";
    kod.Druh = TDruhParametru::Ciselnik;
    // A code made up of X alone means undetermined, whatever its length here. One value is still
    // bound, but it is null, so the variable is cleared rather than left as it was.
    for (const char* neurceno : {"", "X", "XX", "XXXX"}) {
        const TPrikazParametru prikaz = PrikazParametru(kod, QString::fromLatin1(neurceno), "<neurčeno>");
        ASSERT_EQ(prikaz.Hodnoty.size(), 1u);
        EXPECT_TRUE(prikaz.Hodnoty[0].Value.isNull()) << neurceno;
    }
    EXPECT_EQ(PrikazParametru(kod, "FA", "Faktura").Hodnoty[0].Value.toString(), "FA");
    TParametrTisku datum{.Sekce = "PrnDatumDo", .Promenna = "PRNDATUMDO", .Popisek = "Do", .Druh = TDruhParametru::Datum};
    // The wording for a missing value depends on the kind: a date "je neurčeno", a text "není
    // určeno".
    EXPECT_EQ(PrikazParametru(datum, QVariant(), QString()).Popis, "Do je neurčeno");
    TParametrTisku text{.Sekce = "PrnTitle", .Promenna = "PRNTITLE", .Popisek = "Nadpis", .Druh = TDruhParametru::Text};
    EXPECT_EQ(PrikazParametru(text, QString(), QString()).Popis, "Nadpis není určeno");
    // A text's default is a value, bound; another's is the report's expression.
    text.Vychozi = "a\" + (SELECT 1) + \"";
    EXPECT_EQ(TextVychoziHodnoty(text), "SET :RESULT = :<Vychozi");
    EXPECT_EQ(HodnotyVychoziHodnoty(text)[0].Value.toString(), text.Vychozi);
    datum.Vychozi = "Curr_Lumra_Date()";
    // For a date the default is itself an expression of the report and goes into the statement in
    // parentheses, to be evaluated by the server.
    EXPECT_EQ(TextVychoziHodnoty(datum), "SET :RESULT = (Curr_Lumra_Date())");
    // With no default the statement reads the variable itself, so the parameter starts from the
    // value it has in the session.
    datum.Vychozi.clear();
    EXPECT_EQ(TextVychoziHodnoty(datum), "SET :RESULT = PRNDATUMDO");
}

TEST_F(FrmExportDefDialogTest, TheDialogAsksOnlyForAReportWithParameters)
{
    // The old definitions are deleted first, so the test can be repeated over the same database.
    test::PgPrikazy(Admin, QStringLiteral(
        "DELETE FROM TDEFPR WHERE ID_DEFPR LIKE 'T-D%';"
        "INSERT INTO TDEFPR (ID_DEFPR, NAZEV_DEFPR) VALUES ('T-D0', 'Bez parametrů');"
        "INSERT INTO TDEFPR (ID_DEFPR, NAZEV_DEFPR, FILT_PARS_DEF_DEFPR) VALUES ('T-D1', 'Faktury', "
        "E'[PrnString1]\\nCaption=Odběratel\\nDefault=Modrásek\\n')"));
    TKExportDefDialog dialog;
    dialog.IdDefPr = "T-D0";
    // No answer is queued: a report without parameters succeeds at once, and the form is not even
    // created.
    EXPECT_TRUE(dialog.Execute(true));
    EXPECT_FALSE(dialog.Formular());

    dialog.IdDefPr = "T-D1";
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(dialog.Execute(true));
    EXPECT_EQ(dialog.Formular()->KDBTxtNazev()->text(), "Faktury");
    // Cancelling sends nothing; the default that the form offered has not reached the variable.
    EXPECT_EQ(Server("coalesce(PrnString1, '')"), "");

    // The value is changed once the form is up, after the defaults have been filled in. The cast
    // to a reference throws if some other dialog is shown instead.
    runner->OnZobrazeno = [](QDialog& okno) {
        auto& formular = dynamic_cast<TFormExportDefDialog&>(okno);
        qobject_cast<TKEdit*>(formular.FrameDefParams()->Parametry()[0].Ovladac)->setText("Jiný odběratel");
    };
    runner->Odpovez(mrOk);
    EXPECT_TRUE(dialog.Execute(true));
    EXPECT_EQ(Server("PrnString1"), "Jiný odběratel");
    // Not shown: the values as they stand are sent.
    Session().ProvedSQL("Call Set_PrnVar_Defaults();");
    EXPECT_TRUE(dialog.Execute(false));
    // The value typed into the form earlier is sent again, not the default from the definition.
    EXPECT_EQ(Server("PrnString1"), "Jiný odběratel");
    EXPECT_EQ(Server("PrnClob"), "Odběratel = \"Jiný odběratel\"");
}

// A definition longer than a single value of the session (255 characters)
// is read whole: every parameter gets its row.
TEST_F(FrmExportDefDialogTest, ALongDefinitionGivesEveryParameter)
{
    QString definice;
    for (const char* promenna : {"PrnString1", "PrnString2", "PrnBigInt1", "PRNBOOL1", "PrnMoney1", "PrnDatumOd"})
        definice += QStringLiteral("[%1]\nCaption=Parametr %1 s popisem, který se do jedné hodnoty nevejde\n")
                        .arg(QString::fromLatin1(promenna));
    // Guards the test itself: a shorter definition would pass without touching the limit.
    ASSERT_GT(definice.size(), 255);
    // The line breaks are turned into backslash sequences, which the E'' literal turns back into
    // line breaks when the row is stored.
    test::PgPrikazy(Admin, QStringLiteral("DELETE FROM TDEFPR WHERE ID_DEFPR = 'T-DL';"
                                          "INSERT INTO TDEFPR (ID_DEFPR, NAZEV_DEFPR, FILT_PARS_DEF_DEFPR) VALUES "
                                          "('T-DL', 'Dlouhé parametry', E'%1')")
                               .arg(QString(definice).replace(QStringLiteral("\n"), QStringLiteral("\\n"))));
    TKExportDefDialog dialog;
    dialog.IdDefPr = "T-DL";
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(dialog.Execute(true));
    ASSERT_TRUE(dialog.Formular());
    const auto& p = dialog.Formular()->FrameDefParams()->Parametry();
    ASSERT_EQ(p.size(), 6u);
    // The last section is the one a cut-off text would lose first.
    EXPECT_EQ(p[5].Popis.Promenna, "PRNDATUMOD");
}

TEST_F(FrmExportDefDialogTest, AStoredReportAsksForItsParametersInTheWindowedClient)
{
    test::PgPrikazy(Admin, QStringLiteral(
        "DELETE FROM TDEFPR WHERE ID_DEFPR = 'T-DW';"
        "INSERT INTO TDEFPR (ID_DEFPR, NAZEV_DEFPR, TYP_DEFPR, FILT_PARS_DEF_DEFPR) VALUES ('T-DW', 'Přehled', 5, "
        "E'[PrnString1]\\nCaption=Odběratel\\nDefault=Modrásek\\n')"));
    // Needed before Tiskni, since the query is then expected to open the parameter window.
    InstallPrintWindows();
    TKWQueryTisk query;
    query.SetIdDefPrint("T-DW");
    query.SetPredatVlastniData(false);
    runner->Odpovez(mrCancel);
    // Cancelling the parameters ends the print with 0, and the list below shows that no further
    // window, such as a preview, was started.
    EXPECT_EQ(query.Tiskni(nullptr, false, "`p` CURSORVIEW 0 0 10 10\nBEGIN\nEND", nullptr, true), 0);
    EXPECT_EQ(runner->Spustena(), QStringList({"Parametry tiskové sestavy"}));
}
