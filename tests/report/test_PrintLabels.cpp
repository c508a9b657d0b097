// Label sheets and placed items of the view language: the LABEL header,
// EDITTEXT items with their ACCESS value, a sheet printed from a chosen
// label and read back with pdftotext -bbox, the print margins and the
// geometry of a printer that writes PDF.
#include "common/PdfWords.h"
#include "platform/AppContext.h"
#include "platform/ScriptedUserInteraction.h"
#include "platform/support/TMemDataSet.h"
#include "report/Presentation.h"
#include "report/PrintViewReader.h"
#include "report/PrinterGeometry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// View units are 1/96 inch, so 96 units make 25.4 mm. The expected positions on paper are
// calculated with this factor.
constexpr double MmPerUnit = 25.4 / 96;

// Builds a view with one EDITTEXT item around the given LABEL line. That line is the fourth of the
// text, which the error test relies on when it expects "řádek 4:"; another header line before it
// would shift the number.
QString LabelView(const QString& label)
{
    return QStringLiteral("`Dk_stitky` CURSORVIEW 20 20 273 207\r\n_STYLE3 0\r\nFONT 9 238 34 \"Arial\"\r\n") + label
        + QStringLiteral("\r\nBEGIN\r\n EDITTEXT 1,26,72 215 109 65664 15\r\n ACCESS _ ADRESA _\r\n"
                         " FONT 9 238 34 \"Arial\" BOLD\r\nEND");
}

} // namespace

TEST(PrintLabelsReader, TheLabelLineAndEditTexts)
{
    const TPrintView view = ReadPrintView(LabelView(QStringLiteral("LABEL 336 87 0 9 1 12 227 0")));
    ASSERT_TRUE(view.Labels.has_value());
    const TPrintLabels& labels = *view.Labels;
    // The vertical gap comes before the horizontal one in the LABEL line: 0 is GapY and 9 is GapX.
    // One column of twelve rows then gives PerSheet() its 12.
    EXPECT_EQ(std::tie(labels.Width, labels.Height, labels.GapY, labels.GapX, labels.Columns, labels.Rows, labels.Left,
                  labels.Top),
        std::make_tuple(336, 87, 0, 9, 1, 12, 227, 0));
    EXPECT_EQ(labels.PerSheet(), 12);
    ASSERT_EQ(view.Items.size(), 1u);
    const TPrintItem& item = view.Items[0];
    EXPECT_EQ(item.Align, TPrintAlign::Left);
    // The box is left, top, width and height, so 215 and 109 are sizes, not the opposite corner.
    EXPECT_EQ(item.Box, QRect(26, 72, 215, 109));
    EXPECT_EQ(item.Value, QStringLiteral("ADRESA"));
    EXPECT_TRUE(item.Font->Bold);

    // Each line breaks one rule: seven numbers instead of eight, a zero width, a negative gap, no
    // column, and a word in place of a number.
    const struct {
        const char* Label;
        const char* Message;
    } broken[] = {
        {"LABEL 264 181 0 0 3 6 0", "štítky mají tvar LABEL"},
        {"LABEL 0 181 0 0 3 6 0 0", "kladnou šířku a výšku"},
        {"LABEL 264 181 -1 0 3 6 0 0", "nezáporné mezery"},
        {"LABEL 264 181 0 0 0 6 0 0", "1 až 20 sloupců"},
        {"LABEL 264 x 0 0 3 6 0 0", "„x“ není celé číslo"},
    };
    for (const auto& c : broken) {
        try {
            ReadPrintView(LabelView(QString::fromUtf8(c.Label)));
            ADD_FAILURE() << c.Label;
        } catch (const EPrintView& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Message))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Pohled tisku, řádek 4:"))) << e.Message().toStdString();
        }
    }
}

// Prints five address rows into a PDF in a temporary directory and gives the tests the words found
// there. Messages are answered with mrOk, so no print waits for a user.
class PrintLabelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto scripted = std::make_unique<TScriptedUserInteraction>();
        scripted->SetDefaultMessageAnswer(mrOk);
        context.Context().SetUserInteraction(std::move(scripted));
        // The field is defined before Open and the records are appended after it; their numbered
        // texts let a test find each row on paper.
        data.AddFieldDef(QStringLiteral("ADRESA"), TFieldType::ftString, 200);
        data.Open();
        for (int i = 1; i <= 5; ++i)
            data.AppendRecord({QStringLiteral("Adresát%1").arg(i)});
        Set_printer(0, 9999999, 1, 9999, 2, 0, 999);
    }

    // Returns the words of the PDF and leaves the page count in pages. Each call uses the same
    // file name, so pages and the file belong to the latest print. Success is checked with EXPECT
    // because the fatal ASSERT macros cannot be used in a function that returns a value.
    std::vector<test::TPdfWord> Print(const QString& view)
    {
        const QString file = dir.filePath(QStringLiteral("stitky.pdf"));
        TPresentation::Current().SetPdfFile(file);
        TPrintViewResult result;
        EXPECT_TRUE(Print_view(view, &data, -1, -1, result)) << TPresentation::Current().LastError().toStdString();
        pages = result.Pages;
        return test::PdfWords(file);
    }

    TScopedAppContext context;
    TMemDataSet data;
    QTemporaryDir dir;
    int pages = 0;
};

TEST_F(PrintLabelsTest, ASheetFromAChosenLabelGoesOnToTheNextSheet)
{
    // With zero margins a word's position depends on the label grid and the item's offset alone.
    Print_margins(0, 0, 0, 0);
    // Both arguments count from zero, column first. On a sheet of 3 × 6 labels, rows 1 and 2 fill
    // columns 1 and 2 of the last line, and row 3 opens page 2 at the top left.
    Set_first_label(1, 5); // the second label of the sixth row
    const std::vector<test::TPdfWord> words = Print(LabelView(QStringLiteral("LABEL 264 181 0 0 3 6 0 0")));
    EXPECT_EQ(pages, 2);
    const struct {
        int Row;
        int Page;
        int Column;
        int SheetRow;
    } expected[] = {{1, 1, 1, 5}, {2, 1, 2, 5}, {3, 2, 0, 0}, {4, 2, 1, 0}, {5, 2, 2, 0}};
    for (const auto& e : expected) {
        const test::TPdfWord word = test::PdfWord(words, QStringLiteral("Adresát%1").arg(e.Row));
        ASSERT_FALSE(word.Text.isEmpty()) << e.Row;
        EXPECT_EQ(word.Page, e.Page) << e.Row;
        // The item starts 26 units right of its label's left edge and 72 below its top. For row 1
        // that is (264 + 26) × 25.4 / 96, about 76.7 mm from the left. The tolerances leave room
        // for the placing of the glyphs.
        EXPECT_NEAR(word.X, (e.Column * 264 + 26) * MmPerUnit, 1.0) << e.Row;
        EXPECT_NEAR(word.Y, (e.SheetRow * 181 + 72) * MmPerUnit, 1.5) << e.Row;
    }
    // The position serves one print: the next starts at the first label.
    Print(LabelView(QStringLiteral("LABEL 264 181 0 0 3 6 0 0")));
    // Five labels fit on a sheet of 18, so one page proves that the chosen position was dropped.
    EXPECT_EQ(pages, 1);
}

TEST_F(PrintLabelsTest, TheMarginsMoveThePrintAndReadBack)
{
    // Margins are in millimetres, in the order left, right, top, bottom. Four values with only one
    // repeated make most swaps visible when they are read back.
    Print_margins(18, 10, 15, 10);
    int left = 0, right = 0, top = 0, bottom = 0;
    Get_print_margins(&left, &right, &top, &bottom);
    EXPECT_EQ(std::tie(left, right, top, bottom), std::make_tuple(18, 10, 15, 10));
    Get_print_margins(&left, nullptr, nullptr, nullptr); // skipped margins stay untouched
    const std::vector<test::TPdfWord> words = Print(LabelView(QStringLiteral("LABEL 264 181 0 0 3 6 0 0")));
    const test::TPdfWord first = test::PdfWord(words, QStringLiteral("Adresát1"));
    // The margin is added to the item's offset: 18 + 26 units gives about 24.9 mm, and 15 + 72
    // units about 34.1 mm.
    EXPECT_NEAR(first.X, 18 + 26 * MmPerUnit, 1.0);
    EXPECT_NEAR(first.Y, 15 + 72 * MmPerUnit, 1.5);
    // A negative margin is stored as zero.
    Print_margins(-3, 0, 0, 0);
    Get_print_margins(&left, nullptr, nullptr, nullptr);
    EXPECT_EQ(left, 0);
}

// A listing that asks to fit the width and passes the printable area is
// drawn smaller, its right edge at the right margin; a view that does not
// ask keeps its size (what passes the margin is cut).
TEST_F(PrintLabelsTest, AViewThatFitsTheWidthEndsAtTheMargin)
{
    // The box is 1200 units wide, about 317.5 mm, and RTEXT sets the word at its right end, far
    // beyond the margin unless the view is scaled down. %1 takes the optional header line.
    const QString pohled = QStringLiteral("`w` CURSORVIEW 0 0 1200 100\n%1BEGIN\n RTEXT 1,0,0 1200 14 0 0\n"
                                          "  VALUE _ ADRESA _\nEND");
    const struct {
        const char* Hlavicka;
        bool NaStrance; // the word ends within the right margin (195 mm)
    } pripady[] = {{"FITWIDTH\n", true}, {"", false}};
    for (const auto& p : pripady) {
        const test::TPdfWord slovo = test::PdfWord(Print(pohled.arg(QString::fromLatin1(p.Hlavicka))), QStringLiteral("Adresát1"));
        // The word must start in the last 15 mm before the margin. For the view that does not fit,
        // a missing word and one outside this range both count as false.
        EXPECT_EQ(!slovo.Text.isEmpty() && slovo.X > 180 && slovo.X < 195, p.NaStrance) << p.Hlavicka << slovo.X;
    }
}

TEST_F(PrintLabelsTest, APdfPrinterPrintsTheWholePaper)
{
    // The settings are filled in before GetPrinterGeometry is called, since the geometry is
    // expected to reflect this file, paper and orientation.
    TPresentation::Current().Settings().PrinterFile = dir.filePath(QStringLiteral("tiskarna.pdf"));
    TPresentation::Current().Settings().Paper = 27; // DL, lying
    TPresentation::Current().Settings().Orientation = 2;
    TPrinterGeometry geometry;
    ASSERT_TRUE(GetPrinterGeometry(geometry));
    EXPECT_GT(geometry.DpiX, 0);
    // Zero offsets mean that the printable area starts at the corner of the paper; the lying sheet
    // must measure 220 × 110 mm once its dots are converted.
    EXPECT_EQ(geometry.OffsetX, 0);
    EXPECT_EQ(geometry.OffsetY, 0);
    EXPECT_EQ(geometry.MmX(geometry.Paper.width()), 220);
    EXPECT_EQ(geometry.MmY(geometry.Paper.height()), 110);
}

TEST(PrinterGeometry, DotsAndUnitsRoundToTheNearest)
{
    // Dots are divided by the resolution and multiplied by 25.4, then rounded once: 2.497 gives 2.
    // Negative values round by the same rule, and a zero resolution gives 0 instead of a division
    // by zero.
    EXPECT_EQ(TPrinterGeometry::DotsToMm(600, 600), 25);  // 25.4
    EXPECT_EQ(TPrinterGeometry::DotsToMm(100, 600), 4);   // 4.23
    EXPECT_EQ(TPrinterGeometry::DotsToMm(59, 600), 2);    // 2.497
    EXPECT_EQ(TPrinterGeometry::DotsToMm(-100, 600), -4);
    EXPECT_EQ(TPrinterGeometry::DotsToMm(100, 0), 0);
    // The reverse direction is mm × 96 / 25.4: 7 mm is 26.46 units and gives 26, 19 mm is 71.8 and
    // gives 72, where cutting off the fraction would give 71.
    EXPECT_EQ(MmToViewUnits(7), 26);
    EXPECT_EQ(MmToViewUnits(19), 72);
    EXPECT_EQ(MmToViewUnits(-5), -19);
}
