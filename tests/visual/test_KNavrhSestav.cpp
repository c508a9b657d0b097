// The report manager's design calls over the demo branch: a default view
// generated from a stored query and printed to PDF (read back: every
// field's label and every row's values), its refusals, and the text
// editor of a query and of a view keeping a text that does not read.
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "report/KDefiniceTisku.h"
#include "report/KWQueryTisk.h"
#include "report/Presentation.h"
#include "report/PrintViewReader.h"
#include "visual/report/FrmEditorTextu.h"
#include "visual/report/KNavrhSestav.h"
#include "visual/support/DemoVisualFixture.h"
#include "visual/support/MrizkaTisku.h"

#include <QPlainTextEdit>

namespace {

const char* const DotazFaktur = "SELECT NAZEV_OBJCT, CISLO_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT .= \"OBDODD\" AND NOT SABLONA_OBJCT "
                                "ORDER BY CISLO_OBJCT";

// The dictionary's label for a field. It is empty when the global info is of another type or the
// field is unknown, so callers check for that first: every text contains an empty string, and a
// search for one would succeed.
QString Titulek(const char* pole)
{
    const auto* globInfo = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    const TWbField* field = globInfo ? globInfo->DatovySlovnik()->DejField(QLatin1String(pole)) : nullptr;
    return field ? field->Titulek : QString();
}

} // namespace

class KNavrhSestavTest : public DemoVisualTest {
protected:
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        // Clears what an earlier run may have left, so that names can be created again. The
        // underscore is escaped because LIKE would take it for any single character.
        Pg(QStringLiteral("DELETE FROM TDEFPR WHERE ID_DEFPR LIKE 'T-%';"
                          "DELETE FROM _lumra_sys.objects WHERE obj_name LIKE 'T\\_%' OR obj_name LIKE 'PK\\_T%'"));
        // Stored through the session, hence after the login and after the clean-up that would
        // delete it.
        UlozObjektSestavy(*Session(), "T_DK_FAKTURY", KategorieDotazu, DotazFaktur);
    }

    TVlastnostiPohledu Vlastnosti(const QString& dotaz)
    {
        // Properties are set by number with their values as text. Only the query differs between
        // the tests; an empty one is used to provoke a refusal.
        TVlastnostiPohledu vlastnosti;
        for (const auto& [cislo, hodnota] : {std::pair{1, "64"}, std::pair{3, "3"}, std::pair{10, "1"},
                                            std::pair{22, "1"}})
            Set_create_view_props(vlastnosti, cislo, QLatin1String(hodnota));
        Set_create_view_props(vlastnosti, kvp_Dotaz, dotaz);
        return vlastnosti;
    }
};

TEST_F(KNavrhSestavTest, TheDefaultViewOfAQueryPrintsEveryFieldWithItsLabel)
{
    TKSQLConnection& s = *Session();
    Create_view(s, Vlastnosti("T_DK_FAKTURY"), "PK_T_FAKTURY", DruhPohleduUlozeny);
    const QString pohled = TextObjektuSestavy(s, "PK_T_FAKTURY", KategoriePohledu);
    EXPECT_TRUE(pohled.startsWith("`PK_T_FAKTURY` CURSORVIEW")) << pohled.left(60).toStdString();
    // The stored text must be readable by the same reader that takes views written by hand.
    EXPECT_NO_THROW(ReadPrintView(pohled));

    // The print definition ties the stored query to the generated view; the print below finds both
    // through its id.
    Pg(QStringLiteral("INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, "
                      "QVNM_POHLED_DEFPR, DIRECTION_DEFPR) VALUES ('T-VYCHOZI', 'OBDODD', 'Výchozí pohled', 5, "
                      "'T_DK_FAKTURY', 'PK_T_FAKTURY', 2)"));
    Set_printer(0, 9999999, 1, 9999, 2, 0, 999);
    TKWQueryTisk tisk;
    tisk.SetIdDefPrint("T-VYCHOZI");
    // Answers in place of the definition dialogue, so the print goes on without a user.
    tisk.OnDialogDefinice = [](TKWQueryTisk&, bool, bool&) { return true; };
    ASSERT_EQ(tisk.Tiskni(nullptr, false, QString(), nullptr, false), 1);
    const QString text = test::PdfText(TPresentation::Current().LastFile());
    for (const char* pole : {"NAZEV_OBJCT", "CISLO_OBJCT"}) {
        ASSERT_FALSE(Titulek(pole).isEmpty()) << pole;
        EXPECT_TRUE(text.contains(Titulek(pole))) << pole << text.toStdString();
    }
    // The values are read from the table independently of the report. They come joined by "|" and
    // empty parts are dropped, since an empty string would be found in any text.
    const QStringList hodnoty =
        Hodnota("SELECT string_agg(concat_ws('|', NAZEV_OBJCT, CISLO_OBJCT), '|' ORDER BY CISLO_OBJCT) FROM TOBJCT "
                "WHERE TRIDA_OBJCT LIKE 'OBDODD%' AND NOT SABLONA_OBJCT")
            .split(u'|', Qt::SkipEmptyParts);
    // With no rows the loop below would pass without checking a single value.
    ASSERT_FALSE(hodnoty.isEmpty());
    for (const QString& hodnota : hodnoty)
        EXPECT_TRUE(text.contains(hodnota)) << hodnota.toStdString();
}

TEST_F(KNavrhSestavTest, AViewThatCannotBeMadeIsToldAndNothingIsStored)
{
    TKSQLConnection& s = *Session();
    // A query can be stored although its column does not exist; the error comes when a view is
    // made from it.
    UlozObjektSestavy(s, "T_DK_ROZBITY", KategorieDotazu, "SELECT NENI_SLOUPEC FROM TOBJCT");
    struct Case {
        TVlastnostiPohledu vlastnosti;
        int druh;
        const char* zprava;
    };
    // One refusal each for a missing query, an unsupported kind and a query the server rejects.
    // The server reports the column in lower case, so the messages are compared without regard to
    // case.
    const Case cases[] = {
        {Vlastnosti(QString()), DruhPohleduUlozeny, "není zadán dotaz"},
        {Vlastnosti("T_DK_FAKTURY"), 1, "Pohled druhu 1 nelze vytvořit."},
        {Vlastnosti("T_DK_ROZBITY"), DruhPohleduUlozeny, "neni_sloupec"},
    };
    for (const Case& c : cases) {
        try {
            Create_view(s, c.vlastnosti, "PK_T_NIC", c.druh);
            // Reached only if nothing was thrown. It marks the test as failed and lets the
            // remaining cases run.
            ADD_FAILURE() << c.zprava;
        } catch (std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.zprava), Qt::CaseInsensitive))
                << e.what();
        }
    }
    // A refused view must leave no trace, not even an unfinished object under its name.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM _lumra_sys.objects WHERE obj_name = 'PK_T_NIC'"), "0");
}

TEST_F(KNavrhSestavTest, TheEditorKeepsATextThatDoesNotRead)
{
    TKSQLConnection& s = *Session();
    UlozObjektSestavy(s, "T_PK_POHLED", KategoriePohledu, "`T_PK_POHLED` CURSORVIEW 0 0 677 100\nBEGIN\nEND");
    struct Case {
        bool dotaz;
        const char* nazev;
        const char* spatny;
        const char* zprava;
        const char* dobry;
    };
    const Case cases[] = {
        {true, "T_DK_FAKTURY", "SELECT * FROM (TOBJCT", "Syntaktická chyba v SQL příkazu", "SELECT * FROM TOBJCT"},
        {false, "T_PK_POHLED", "`T_PK_POHLED` CURSORVIEW 0 0 677 100\nNESMYSL\nBEGIN\nEND", "Pohled tisku, řádek 2",
         "`T_PK_POHLED` CURSORVIEW 0 0 677 120\nBEGIN\nEND"},
    };
    for (const Case& c : cases) {
        const int kategorie = c.dotaz ? KategorieDotazu : KategoriePohledu;
        const QString puvodni = TextObjektuSestavy(s, c.nazev, kategorie);
        bool zustal = false;
        QString text;
        // Remembered so that the check further down proves a new message and not one from an
        // earlier case.
        const size_t pozadavku = interaction->Requests().size();
        // Runs while the editor is shown. It enters the bad text and confirms, the editor refuses
        // and stays open with that text, and both facts are kept in locals because the window
        // closes before they are checked.
        runner->OnZobrazeno = [&](QDialog& okno) {
            auto& editor = dynamic_cast<TFormEditorTextu&>(okno);
            EXPECT_EQ(editor.Text(), puvodni);
            editor.SetText(QString::fromUtf8(c.spatny));
            editor.done(mrOk);
            zustal = editor.isVisible();
            text = editor.Text();
        };
        // Used after the handler has returned: once OK has been refused, this answer cancels the
        // editor, so the call gives false.
        runner->Odpovez(mrCancel);
        EXPECT_FALSE(c.dotaz ? Edit_query(nullptr, s, c.nazev) : Edit_view(nullptr, s, c.nazev));
        EXPECT_TRUE(zustal) << c.nazev;
        EXPECT_EQ(text, QString::fromUtf8(c.spatny));
        ASSERT_GT(interaction->Requests().size(), pozadavku);
        EXPECT_TRUE(interaction->Requests().back().Text.contains(QString::fromUtf8(c.zprava)))
            << interaction->Requests().back().Text.toStdString();
        // Neither the refused OK nor the cancel may touch the stored text.
        EXPECT_EQ(TextObjektuSestavy(s, c.nazev, kategorie), puvodni);

        // The second round enters a good text and leaves the confirming to the queued mrOk, which
        // now stores it.
        runner->OnZobrazeno = [&](QDialog& okno) { dynamic_cast<TFormEditorTextu&>(okno).SetText(QString::fromUtf8(c.dobry)); };
        runner->Odpovez(mrOk);
        EXPECT_TRUE(c.dotaz ? Edit_query(nullptr, s, c.nazev) : Edit_view(nullptr, s, c.nazev));
        EXPECT_EQ(TextObjektuSestavy(s, c.nazev, kategorie), QString::fromUtf8(c.dobry));
        // The handler refers to variables of this pass of the loop, so it is dropped before they
        // go out of scope.
        runner->OnZobrazeno = nullptr;
    }
}
