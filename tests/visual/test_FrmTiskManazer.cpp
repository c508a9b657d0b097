// "Tiskový manažer" offscreen over the demo branch: the tabs by kind and
// class, the enabling table of a definition, a new query definition with
// its stored query and a second sub-report, a query text the translator
// refuses, a filter whose "?" values are asked before the print, an
// original definition kept, and the class's default report.
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TBasicAction.h"
#include "report/KDefiniceTisku.h"
#include "report/KWQueryTisk.h"
#include "report/Presentation.h"
#include "visual/filters/TFormFilterEditace.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/report/FrmEditorTextu.h"
#include "visual/report/FrmTiskManazer.h"
#include "visual/support/DemoVisualFixture.h"
#include "visual/support/MrizkaTisku.h"
#include "visual/trees/TKDBTreeView.h"
#include "visual/trees/TKTreeVsechnyTridy.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// SetUp stores this text as T_DK and the tests compare it whole, so it has to remain a query the
// translator accepts. The sub-report test also types it into the editor.
const char* const DotazManazeru = "SELECT ID_OBJCT, NAZEV_OBJCT, CISLO_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT .= \"OBDODD\" AND NOT SABLONA_OBJCT";

// Captions are collected in index order with hidden tabs skipped, so one list comparison checks
// both which tabs show and their order.
QStringList ViditelneZalozky(const QTabWidget& zalozky)
{
    QStringList viditelne;
    for (int i = 0; i < zalozky.count(); ++i)
        if (zalozky.isTabVisible(i))
            viditelne << zalozky.tabText(i);
    return viditelne;
}

} // namespace

// Each test starts from the same chain of definitions: the folder T-SLOZKA holds the query
// T-DOTAZ, which holds the overview T-PREHLED and the document T-DOKLAD. Their types run from 1 to
// 4 in that order, and both reports share the stored query T_DK.
class FrmTiskManazerTest : public DemoVisualTest {
protected:
    // The cleanup runs before each test and not after it, so rows left by a failed or aborted run
    // cannot disturb the next one.
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        // AND binds tighter than OR: T- rows go whatever their origin, other OBDODD rows only when
        // they are not original. Definitions created by a test get ids without the T- prefix and
        // are caught by the second condition, while DEMO-FAKTURA stays. The pattern on object
        // names removes their queries and views, such as DK12 or PK12_2.
        Pg(QStringLiteral(
            "DELETE FROM TDEFPR WHERE ID_DEFPR LIKE 'T-%' OR KOD_TRIDY_DEFPR = 'OBDODD' AND NOT ORIG_DEFPR;"
            "DELETE FROM TDEFPF; DELETE FROM TDEFPS;"
            "DELETE FROM _lumra_sys.objects WHERE obj_name LIKE 'T\\_%' OR obj_name ~ '^[DP]K[0-9]';"
            "INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, ORIG_DEFPR, QVNM_DOTAZ_DEFPR, "
            "QVNM_POHLED_DEFPR, OTEC_DEFPR, SLOZKA_DEFPR, DIRECTION_DEFPR) VALUES "
            "('T-SLOZKA', 'OBDODD', 'A složka', 1, false, NULL, NULL, 'OBDODD', true, NULL),"
            "('T-DOTAZ', 'OBDODD', 'B dotaz', 2, false, 'T_DK', NULL, 'T-SLOZKA', true, NULL),"
            "('T-PREHLED', 'OBDODD', 'C přehled', 3, false, 'T_DK', 'Pkvs_faktura', 'T-DOTAZ', false, NULL),"
            "('T-DOKLAD', 'OBDODD', 'D doklad', 4, false, 'T_DK', 'T_PK', 'T-DOTAZ', false, 2)"));
        // The query text lands inside a single-quoted SQL literal, so any quote in it must be
        // doubled; the present text has none. The view is written as an E'' literal because its
        // line breaks are \n escapes that the database has to resolve.
        Pg(QStringLiteral("SELECT _lumra_sys.create_front_object(current_schema()::text, 'T_DK', 27, '%1', false);"
                          "SELECT _lumra_sys.create_front_object(current_schema()::text, 'T_PK', 3, "
                          "E'`T_PK` CURSORVIEW 0 0 677 100\\nBEGIN\\n LTEXT 1,0,0 400 14 0 0\\n  VALUE _ NAZEV_OBJCT _\\n"
                          "END', false)")
               .arg(QString::fromLatin1(DotazManazeru).replace('\'', "''")));
    }

    // The window over the class, shown (its datasets open), as a caller sets it up.
    std::unique_ptr<TFormTiskManazer> Okno(const QString& kodTridy, int itemTyp = 0)
    {
        // Kind and class are set before show(), since showing the window opens its datasets and
        // these have to be filtered already. The caller owns the window, which closes with the
        // caller's scope.
        auto okno = std::make_unique<TFormTiskManazer>();
        okno->SetItemTyp(itemTyp);
        okno->SetKodTridy(kodTridy);
        okno->show();
        return okno;
    }

    // The action is looked up by name and used at once, so the name must be one the window knows.
    static bool Povolena(const TFormTiskManazer& f, const char* akce)
    {
        return f.Akce(QLatin1String(akce))->Enabled();
    }

    // The lowest id makes the choice repeatable from run to run. Templates are left out, and the
    // prefix match takes in classes whose code merely begins with OBDODD.
    static QString PrvniFaktura()
    {
        return Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBDODD%' AND NOT SABLONA_OBJCT");
    }
};

TEST_F(FrmTiskManazerTest, TheTabsFollowTheKindAndTheClass)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    {
        // Kind 4 narrows the window to documents: only the list tab is left, without tree or
        // classes.
        auto f = Okno(QStringLiteral("OBDODD"), 4);
        EXPECT_EQ(ViditelneZalozky(*f->KPageCtrNabidka()), QStringList{"Seznam"});
        ASSERT_TRUE(f->QueDefPr()->Active());
        // The rows are counted as well as checked, because an empty list would pass the loop
        // without testing anything.
        int dokladu = 0;
        for (f->QueDefPr()->First(); !f->QueDefPr()->Eof(); f->QueDefPr()->Next()) {
            EXPECT_EQ(f->QueDefPr()->FieldByName("TYP_DEFPR")->AsInteger(), 4);
            ++dokladu;
        }
        EXPECT_GE(dokladu, 2); // the demo invoice and the test document
    }
    {
        auto f = Okno(QStringLiteral("OBDODD"));
        EXPECT_EQ(ViditelneZalozky(*f->KPageCtrNabidka()), (QStringList{"Strom", "Seznam"}));
        // Indexes count hidden tabs too: 0 is the tree, 1 the list and 2 the classes.
        EXPECT_EQ(f->KPageCtrNabidka()->currentIndex(), 0);
        f->KDBTreeView()->SelectNodeById("T-DOKLAD"); // a small tree opens whole
        EXPECT_EQ(f->Definice().Id, "T-DOKLAD");
    }
    {
        // Without a class the classes come first; a chosen class fills the tree.
        auto f = Okno(QString());
        EXPECT_EQ(f->KPageCtrNabidka()->currentIndex(), 2);
        // Choosing a class does two things at once: it sets the window's class code and moves from
        // the classes back to the tree, which can then find the class's definitions.
        f->KTreeVsechnyTridy()->SelectKodTridy("OBDODD");
        EXPECT_EQ(f->KodTridy(), "OBDODD");
        EXPECT_EQ(f->KPageCtrNabidka()->currentIndex(), 0);
        f->KDBTreeView()->SelectNodeById("T-SLOZKA");
        EXPECT_EQ(f->Definice().Nazev, "A složka");
    }
}

TEST_F(FrmTiskManazerTest, TheEnablingTableOfADefinition)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    auto f = Okno(QStringLiteral("OBDODD"));
    // One flag stands for a group of actions that are enabled together; tisk, for example, covers
    // print, preview and editing the SQL text. T-DOTAZ reads as: prints, cannot be the default,
    // takes new definitions below it, can be deleted, has its filters edited but not applied,
    // opens the query designer but not the view designer, and shows sub-reports.
    struct Case {
        const char* id;
        bool tisk, vychozi, nova, smazat, upravyFiltru, pouzitiFiltru, navrharDotazu, navrharPohledu, podsestavy;
    };
    const Case cases[] = {
        {"T-SLOZKA", false, false, true, true, false, false, false, false, false},
        {"T-DOTAZ", true, false, true, true, true, false, true, false, true},
        {"T-PREHLED", true, false, false, true, false, true, false, true, false},
        {"T-DOKLAD", true, true, false, true, false, true, false, true, false},
        {"DEMO-FAKTURA", true, true, false, false, false, true, false, true, false}, // original
        {"", false, false, true, false, false, false, false, false, false},           // none: a first one at the top
    };
    for (const Case& c : cases) {
        // An empty id shows no definition, which is the last row of the table.
        f->ZobrazDefinici(QString::fromLatin1(c.id));
        EXPECT_EQ(Povolena(*f, "KActTisk"), c.tisk) << c.id;
        EXPECT_EQ(Povolena(*f, "ActMonitor"), c.tisk) << c.id;
        EXPECT_EQ(Povolena(*f, "KActEditDotazSql"), c.tisk) << c.id;
        EXPECT_EQ(Povolena(*f, "ActDefault"), c.vychozi) << c.id;
        EXPECT_EQ(Povolena(*f, "KActNovaDefiniceStd"), c.nova) << c.id;
        EXPECT_EQ(Povolena(*f, "KActDelete"), c.smazat) << c.id;
        for (const char* akce : {"KActNovyFiltr", "KActEditFiltr", "KActDeleteFiltr", "KActNovySort"})
            EXPECT_EQ(Povolena(*f, akce), c.upravyFiltru) << c.id << akce;
        for (const char* akce : {"ActFiltrovat", "ActNeFiltrovat", "ActSortovat", "ActNeSortovat"})
            EXPECT_EQ(Povolena(*f, akce), c.pouzitiFiltru) << c.id << akce;
        EXPECT_EQ(Povolena(*f, "KActEditDotazNavrhar"), c.navrharDotazu) << c.id;
        EXPECT_EQ(Povolena(*f, "KActEditPohled"), c.navrharPohledu) << c.id;
        // Tab 4 holds the sub-reports; it is hidden rather than disabled, so its visibility is
        // checked.
        EXPECT_EQ(f->KPageCtrDefinice()->isTabVisible(4), c.podsestavy) << c.id;
    }
    // The list offers no new or deleted definitions.
    f->KPageCtrNabidka()->setCurrentIndex(1);
    // The table above found both actions enabled for T-DOTAZ in the tree, so it is the list tab
    // alone that turns them off here.
    f->ZobrazDefinici("T-DOTAZ");
    EXPECT_FALSE(Povolena(*f, "KActNovaDefiniceStd"));
    EXPECT_FALSE(Povolena(*f, "KActDelete"));
    f->KActNovaDefiniceCopyExecute();
    EXPECT_EQ(interaction->Requests().back().Text, "Nová definice - kopie - zatím nefunguje");

    // Who does not configure reports only prints.
    f.reset();
    // The administrator's window is already gone, so the new one is built wholly under the other
    // user's rights.
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    auto g = Okno(QStringLiteral("OBDODD"));
    g->ZobrazDefinici("T-DOTAZ");
    EXPECT_TRUE(Povolena(*g, "KActTisk"));
    for (const char* akce : {"KActNovaDefiniceStd", "KActDelete", "KActEditZaznam", "KActNovyFiltr", "KActEditDotazSql"})
        EXPECT_FALSE(Povolena(*g, akce)) << akce;
    // The table allows this action on T-DOKLAD for the administrator, so the difference comes from
    // the user and not from the definition.
    g->ZobrazDefinici("T-DOKLAD");
    EXPECT_FALSE(Povolena(*g, "ActDefault"));
}

TEST_F(FrmTiskManazerTest, ANewQueryDefinitionAndItsSecondSubReport)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    auto f = Okno(QStringLiteral("OBDODD"));
    // The selected node becomes the parent of the new definition, which the stored OTEC_DEFPR
    // confirms further down.
    f->KDBTreeView()->SelectNodeById("T-SLOZKA");
    f->KActNovaDefiniceStdExecute();
    // Under a folder: a folder or a query, the query chosen.
    EXPECT_TRUE(f->RadioTypu(tdp_Dotaz)->isChecked());
    EXPECT_FALSE(f->RadioTypu(tdp_Prehled)->isEnabled());
    f->KDBEditNazev()->setText("Nový dotaz");
    interaction->AnswerMessage(mrYes); // the class's standard SELECT
    QString vychoziText;
    // The save runs the editor as a modal dialog, so the callback and the answer must both be
    // ready before it. The cast is to a reference: any other dialog throws here instead of passing
    // unnoticed.
    runner->OnZobrazeno = [&](QDialog& okno) { vychoziText = dynamic_cast<TFormEditorTextu&>(okno).Text(); };
    runner->Odpovez(mrOk);
    f->ActDefiniceSaveExecute();
    // The id is copied because Definice() moves on to the report created at the end, which is
    // still compared with this query's name.
    const QString id = f->Definice().Id;
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(f->Definice().Dotaz, "DK" + id);
    EXPECT_EQ(f->Definice().Typ, tdp_Dotaz);
    EXPECT_EQ(Hodnota("SELECT OTEC_DEFPR || '|' || ORIG_DEFPR::text FROM TDEFPR WHERE ID_DEFPR = $1", {id}), "T-SLOZKA|false");
    EXPECT_TRUE(vychoziText.contains("SELECT", Qt::CaseInsensitive)) << vychoziText.toStdString();
    // The stored object must equal what the editor showed, so the default text reaches the
    // database unchanged.
    EXPECT_EQ(Hodnota("SELECT definition FROM _lumra_sys.objects WHERE category = 27 AND obj_name = $1", {"DK" + id}),
              vychoziText);
    EXPECT_TRUE(Session()->OverSyntaxiSQL(vychoziText, false));

    // Two sub-reports: the second is the query's name and 2, its view P in place of D.
    runner->OnZobrazeno = [](QDialog& okno) {
        if (auto* editor = dynamic_cast<TFormEditorTextu*>(&okno))
            editor->SetText(QString::fromLatin1(DotazManazeru));
    };
    // The answer is queued anew in each round, as each sub-report's save goes through the text
    // editor again.
    for (const char* nazev : {"První", "Druhá"}) {
        f->KActPodsestavaInsExecute();
        f->EditNazevPodsestavy()->setText(QString::fromUtf8(nazev));
        runner->Odpovez(mrOk);
        f->ActPodsestavySaveExecute();
    }
    runner->OnZobrazeno = nullptr;
    // Ordering inside string_agg makes the joined text predictable. With id 12 the expected value
    // is "První=DK12_1/PK12_1;Druhá=DK12_2/PK12_2", since arg fills each %1 with the same id.
    EXPECT_EQ(Hodnota("SELECT string_agg(NAZEV_DEFPD || '=' || WBNM_DOTAZ_DEFPD || '/' || WBNM_POHLED_DEFPD, ';' "
                      "ORDER BY WBNM_DOTAZ_DEFPD) FROM TDEFPD WHERE SID_DEFPD = $1",
                      {id}),
              QStringLiteral("První=DK%1_1/PK%1_1;Druhá=DK%1_2/PK%1_2").arg(id));
    EXPECT_TRUE(TextObjektuSestavy(*Session(), "PK" + id + "_2", KategoriePohledu).startsWith("`PK" + id + "_2`"));
    // The definition's own row carries the number of its sub-reports, so saving one must update
    // the parent too.
    EXPECT_EQ(Hodnota("SELECT DET_COUNT_DEFPR FROM TDEFPR WHERE ID_DEFPR = $1", {id}), "2");

    // A report under the new query gets its default view.
    f->KActNovaDefiniceStdExecute();
    // The query is still the current node, so the choice is the reverse of the one under a folder:
    // reports are offered and a query is not.
    EXPECT_TRUE(f->RadioTypu(tdp_Prehled)->isChecked());
    EXPECT_FALSE(f->RadioTypu(tdp_Dotaz)->isEnabled());
    f->RadioTypu(tdp_Doklad)->setChecked(true);
    f->KDBEditNazev()->setText("Nový doklad");
    f->ActDefiniceSaveExecute();
    // The view is named after the report's own id, the query after the parent's: a report 13 under
    // query 12 has PK13 and DK12.
    EXPECT_EQ(f->Definice().Pohled, "PK" + f->Definice().Id);
    EXPECT_EQ(f->Definice().Dotaz, "DK" + id);
    EXPECT_TRUE(TextObjektuSestavy(*Session(), f->Definice().Pohled, KategoriePohledu).contains("CURSORVIEW"));
}

TEST_F(FrmTiskManazerTest, AnEditedQueryTheTranslatorRefusesIsKept)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    auto f = Okno(QStringLiteral("OBDODD"));
    f->ZobrazDefinici("T-DOTAZ");
    EXPECT_EQ(f->MemoDefin()->toPlainText(), DotazManazeru);
    f->KActEditDotazSqlExecute();
    EXPECT_FALSE(f->MemoDefin()->isReadOnly());
    // The unclosed parenthesis is what makes the translator refuse the text.
    f->MemoDefin()->setPlainText("SELECT * FROM (TOBJCT");
    f->ActSQLSaveExecute();
    ASSERT_FALSE(interaction->Requests().empty());
    EXPECT_TRUE(interaction->Requests().back().Text.contains("Syntaktická chyba v SQL příkazu"));
    // A refused save must lose nothing: the typed text stays in the editor, saving stays possible,
    // and the database still holds the former query.
    EXPECT_EQ(f->MemoDefin()->toPlainText(), "SELECT * FROM (TOBJCT");
    EXPECT_TRUE(Povolena(*f, "ActSQLSave"));
    EXPECT_EQ(TextObjektuSestavy(*Session(), "T_DK", KategorieDotazu), DotazManazeru);
    f->MemoDefin()->setPlainText("SELECT * FROM TOBJCT");
    f->ActSQLSaveExecute();
    // The save action goes off only once the text has been accepted and stored.
    EXPECT_FALSE(Povolena(*f, "ActSQLSave"));
    EXPECT_EQ(TextObjektuSestavy(*Session(), "T_DK", KategorieDotazu), "SELECT * FROM TOBJCT");
}

TEST_F(FrmTiskManazerTest, AFilterWithQuestionMarksAsksBeforeThePrint)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString idFaktury = PrvniFaktura();
    const QString faktura = Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint", {idFaktury});
    auto f = Okno(QStringLiteral("OBDODD"));
    f->ZobrazDefinici("T-DOTAZ");
    // A text column's value asked for is a quoted question mark.
    UlozFiltrDotazu(*Session(), "T_DK", QString(), "Podle názvu", "( NAZEV_OBJCT = \"?\" )");
    // The filter belongs to the query T_DK and not to one definition. T-DOKLAD is built over that
    // query, so showing it after the filter is stored must list the filter.
    f->ZobrazDefinici("T-DOKLAD");
    ASSERT_FALSE(f->QueFiltry()->IsEmpty());
    f->ActFiltrovatExecute();
    EXPECT_EQ(f->LbFiltr()->text(), "Podle názvu");
    f->KEditIdObj()->setText(idFaktury);
    Set_printer(0, 9999999, 1, 9999, 2, 0, 999);
    // The value is typed into the one editable row. A value that would
    // widen the condition stays a value: it matches nothing.
    struct Case {
        QString hodnota;
        bool vytiskne;
    };
    // Pasted raw into the condition, the second value would give ( NAZEV_OBJCT = "Nikdo" OR "" =
    // "" ), with a second comparison that has nothing to do with the name. Kept as one value, it
    // is just a name that no invoice bears.
    const Case cases[] = {
        {faktura, true},
        {QStringLiteral("Nikdo\" OR \"\" = \""), false},
    };
    for (const Case& c : cases) {
        f->ActFiltrovatExecute(); // each print resets the filter
        QString nazevFiltru;
        // The callback holds references to locals of this round, so it is cleared after the print,
        // before they go out of scope.
        runner->OnZobrazeno = [&](QDialog& okno) {
            auto* editor = dynamic_cast<TFormFilterEditace*>(&okno);
            if (!editor)
                return;
            nazevFiltru = editor->EditNazev()->text();
            // Only the enabled edit still showing "?" gets the value; the other fields of the
            // filter row are left as they are.
            for (QLineEdit* edit : editor->findChildren<QLineEdit*>())
                if (edit->isEnabled() && edit->text() == "?")
                    edit->setText(c.hodnota);
        };
        const int spusteno = runner->Spustena().size();
        runner->Odpovez(mrOk); // the filter editor
        // The second round may write no file, and LastFile() would then still name the first
        // round's PDF, which does contain the invoice. Comparing with the earlier name keeps that
        // file from being read as the new result.
        const QString predtim = TPresentation::Current().LastFile();
        f->KActTiskExecute();
        runner->OnZobrazeno = nullptr;
        // Exactly one dialog may have been shown: the filter's value is asked for once per print.
        ASSERT_EQ(runner->Spustena().size(), spusteno + 1);
        EXPECT_EQ(runner->Spustena().back(), "Editace filtru");
        EXPECT_EQ(nazevFiltru, "Podle názvu");
        // A print without rows may write nothing.
        const QString soubor = TPresentation::Current().LastFile();
        EXPECT_EQ(soubor != predtim && test::PdfText(soubor).contains(faktura), c.vytiskne)
            << c.hodnota.toStdString() << okno->Volani().join(u'\n').toStdString()
            << (interaction->Requests().empty() ? std::string() : interaction->Requests().back().Text.toStdString());
    }
}

TEST_F(FrmTiskManazerTest, AnOriginalDefinitionIsNotDeleted)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    auto f = Okno(QStringLiteral("OBDODD"));
    f->KDBTreeView()->SelectNodeById("DEMO-FAKTURA");
    f->ZobrazDefinici("DEMO-FAKTURA");
    EXPECT_FALSE(Povolena(*f, "KActDelete"));
    // The method is called although its action is disabled, so this tests the refusal inside it
    // and not just the state of the button.
    f->KActDeleteExecute();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDEFPR WHERE ID_DEFPR = 'DEMO-FAKTURA'"), "1");

    // Another one goes, after the question.
    f->KDBTreeView()->SelectNodeById("T-DOKLAD");
    // A wrong selection stops the test here, before another definition could be deleted.
    ASSERT_EQ(f->Definice().Id, "T-DOKLAD");
    runner->Odpovez(mrYes); // "Opravdu chcete smazat uzel ...?"
    f->KActDeleteExecute();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDEFPR WHERE ID_DEFPR = 'T-DOKLAD'"), "0");
    EXPECT_EQ(runner->Spustena().back(), "Potvrzení");
}

TEST_F(FrmTiskManazerTest, TheDefaultReportOfTheClass)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    // SetUp does not reset this column, so the test has to put it back itself. A NULL is read as
    // an empty text and NULLIF turns it into NULL again at the end. The checks between are
    // EXPECTs, so a failed one does not skip the restoring.
    const QString puvodni = Hodnota("SELECT coalesce(STD_ID_DEFPR_SMTRI, '') FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OBDODD'");
    auto f = Okno(QStringLiteral("OBDODD"));
    f->ZobrazDefinici("T-DOKLAD");
    f->ActDefaultExecute();
    EXPECT_EQ(interaction->Requests().back().Text,
              "Pro druh objektu OBDODD byla nastavena jako výchozí tisková sestava D doklad");
    EXPECT_EQ(Hodnota("SELECT STD_ID_DEFPR_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OBDODD'"), "T-DOKLAD");
    Pg(QStringLiteral("UPDATE TSMTRI SET STD_ID_DEFPR_SMTRI = NULLIF('%1', '') WHERE KOD_TRIDY_SMTRI = 'OBDODD'").arg(puvodni));
}

TEST_F(FrmTiskManazerTest, AnUnsavedDefinitionIsAskedAboutBeforeClosing)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    auto f = Okno(QStringLiteral("OBDODD"));
    f->ZobrazDefinici("T-SLOZKA");
    f->KActEditZaznamExecute();
    f->KDBEditNazev()->setText("Přejmenovaná složka");
    struct Case {
        TModalResult odpoved;
        bool zavre;
        const char* nazev;
    };
    // The order matters: Cancel leaves the window open with the edit still pending, and that same
    // edit is what Yes then saves. The reverse order would leave no open window to cancel.
    const Case cases[] = {
        {mrCancel, false, "A složka"},
        {mrYes, true, "Přejmenovaná složka"},
    };
    for (const Case& c : cases) {
        interaction->AnswerMessage(c.odpoved);
        // close() returns false when the window refuses to close.
        EXPECT_EQ(f->close(), c.zavre);
        EXPECT_EQ(interaction->Requests().back().Text, "QueDefprDetail: nejsou uložená data. Uložit?");
        EXPECT_EQ(Hodnota("SELECT NAZEV_DEFPR FROM TDEFPR WHERE ID_DEFPR = 'T-SLOZKA'"), c.nazev);
    }
}
