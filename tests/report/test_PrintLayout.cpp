// The layout over an in-memory dataset, without a server: a text's default
// for an empty value, wrapped text growing its band, the print date in the
// print language, and a value the server would evaluate refused for rows
// that are no server query.
#include "platform/AppContext.h"
#include "platform/ScriptedUserInteraction.h"
#include "platform/support/TMemDataSet.h"
#include "report/Presentation.h"

#include <QDate>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs pdftotext with "-" as the target, so the text comes back on standard output and no second
// file is needed. With -layout the words keep their places on the paper, which the test that
// compares the order of lines relies on. Pages are separated by form feeds.
QString TextOfPdf(const QString& file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Prints small views over one dataset of four rows: a short text, a null, a text too long for a
// narrow column, and a last row that shows where the wrapped one has ended.
class PrintLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Messages are answered with mrOk by default, so a message raised during a print needs
        // nobody at the screen.
        auto scripted = std::make_unique<TScriptedUserInteraction>();
        scripted->SetDefaultMessageAnswer(mrOk);
        context.Context().SetUserInteraction(std::move(scripted));
        data.AddFieldDef(QStringLiteral("NAZEV"), TFieldType::ftString, 200);
        data.Open();
        data.AppendRecord({QStringLiteral("Krátký")});
        data.AppendRecord({QVariant()});
        data.AppendRecord({QStringLiteral("Velmi dlouhý název položky, který se do jednoho řádku úzkého sloupce "
                                          "nevejde a musí se zalomit do několika řádků pod sebou")});
        data.AppendRecord({QStringLiteral("Poslední")});
        Set_printer(0, 9999999, 1, 9999, 2, 0, 999);
    }

    // Wraps the items in a minimal view without groups, prints it over data and returns the text
    // of the PDF. Whether the print succeeded stays in ok, and the reason of a failure in
    // LastError(). A failed print returns an empty string and pdftotext is not run. Repeated calls
    // within one test write to the same path.
    QString Print(const QString& items, TPrintViewResult& result)
    {
        const QString file = dir.filePath(QStringLiteral("vypis.pdf"));
        TPresentation::Current().SetPdfFile(file);
        const QString view = QStringLiteral("`v` CURSORVIEW 0 0 677 100\nFONT 10 238 34 \"Arial\"\nBEGIN\n") + items
            + QStringLiteral("\nEND");
        ok = Print_view(view, &data, -1, -1, result);
        return ok ? TextOfPdf(file) : QString();
    }

    // Being the first member, the context is built before the dataset and the folder and destroyed
    // after them.
    TScopedAppContext context;
    TMemDataSet data;
    QTemporaryDir dir;
    bool ok = false;
};

// Item 1 is 150 wide, too narrow for the third row's text, and its DEFAULT stands in for the null
// of the second row.
TEST_F(PrintLayoutTest, AnEmptyValueShowsTheDefaultAndWrappedTextGrowsItsBand)
{
    TPrintViewResult result;
    const QString text = Print(QStringLiteral(
        " LTEXT 1,0,0 150 14 512 0\n  VALUE _ NAZEV _\n  DEFAULT _ \"(bez názvu)\" _\n"
        " LTEXT 2,200,0 100 14 0 0\n  VALUE _ \"•\" _"), result);
    ASSERT_TRUE(ok) << TPresentation::Current().LastError().toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("(bez názvu)")));
    EXPECT_TRUE(text.contains(QStringLiteral("nevejde")));
    // The last row comes below every line of the wrapped one.
    const QStringList lines = text.split(u'\n');
    int last = -1, wrapped = -1;
    // "pod sebou" ends the long text, so its line is the bottom of the wrapped row.
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(QStringLiteral("Poslední")))
            last = i;
        if (lines[i].contains(QStringLiteral("pod sebou")))
            wrapped = i;
    }
    // Fails both when the tail was not found (-1) and when it stands on the very first line (0).
    EXPECT_GT(wrapped, 0);
    EXPECT_GT(last, wrapped);
}

TEST_F(PrintLayoutTest, ThePrintDateFollowsThePrintLanguage)
{
    const QDate today = QDate::currentDate();
    // For 5 March 2024 the three languages would give 5.3.2024, 2024-03-05 and 05.03.2024.
    const std::pair<int, QString> cases[] = {{0, today.toString(QStringLiteral("d.M.yyyy"))},
        {1, today.toString(QStringLiteral("yyyy-MM-dd"))}, {2, today.toString(QStringLiteral("dd.MM.yyyy"))}};
    for (const auto& [language, date] : cases) {
        ASSERT_TRUE(Select_language(nullptr, language));
        TPrintViewResult result;
        const QString text = Print(QStringLiteral(" LTEXT 1,0,0 300 14 0 0\n  PANE REPORTHEADER\n"
                                                  "  VALUE _ \"Datum: \" + PrintDate() _"), result);
        EXPECT_TRUE(text.contains(QStringLiteral("Datum: ") + date)) << language << text.toStdString();
    }
    // 3 lies past the languages tried above and is refused by the return value, without an
    // exception.
    EXPECT_FALSE(Select_language(nullptr, 3));
}

// upper() is left to the server, but the rows of a TMemDataSet have no server query behind them,
// so the print must stop with a message that quotes the expression.
TEST_F(PrintLayoutTest, ServerValuesNeedRowsOfAServerQuery)
{
    TPrintViewResult result;
    Print(QStringLiteral(" LTEXT 1,0,0 300 14 0 0\n  VALUE _ upper(NAZEV) _"), result);
    EXPECT_FALSE(ok);
    EXPECT_EQ(TPresentation::Current().LastError(),
        QStringLiteral("Výraz „upper(NAZEV)“ vyhodnocuje server, ale data tisku nejsou dotazem serveru."));
}

// With a price of 1 in each row, a sum equals a number of rows. A page with 40 rows must therefore
// say "Na stránce 40", whatever the pages before it held.
TEST_F(PrintLayoutTest, APageFootersSumHoldsTheRowsOfItsPage)
{
    TMemDataSet rows;
    rows.AddFieldDef(QStringLiteral("CISLO"), TFieldType::ftInteger);
    rows.AddFieldDef(QStringLiteral("CENA"), TFieldType::ftCurrency);
    rows.Open();
    for (int i = 1; i <= 150; ++i)
        rows.AppendRecord({i, QVariant::fromValue(Currency::FromInteger(1))});
    const QString file = dir.filePath(QStringLiteral("stranky.pdf"));
    TPresentation::Current().SetPdfFile(file);
    TPrintViewResult result;
    ASSERT_TRUE(Print_view(QStringLiteral("`v` CURSORVIEW 0 0 677 100\nBEGIN\n"
                                          " LTEXT 1,0,0 100 14 0 0\n  VALUE _ \"Řádek \" + CISLO _\n"
                                          " LTEXT 2,0,0 300 14 0 0\n  PANE PAGEFOOTER\n"
                                          "  VALUE _ \"Na stránce \" + sum(CENA) _\n  PRECISION 100\n"
                                          " LTEXT 3,0,0 300 14 0 0\n  PANE REPORTFOOTER\n"
                                          "  VALUE _ \"Celkem \" + sum(CENA) _\n  PRECISION 100\nEND"),
        &rows, -1, -1, result))
        << TPresentation::Current().LastError().toStdString();
    // On a single page the page's sum and the report's sum would be the same number and prove
    // nothing about the reset between pages.
    ASSERT_GE(result.Pages, 2);
    const QStringList pages = TextOfPdf(file).split(u'\f', Qt::SkipEmptyParts);
    int all = 0;
    for (const QString& page : pages) {
        const int onPage = int(page.count(QStringLiteral("Řádek ")));
        all += onPage;
        // The line end after the number keeps a sum of 4 from being found in 40.
        EXPECT_TRUE(page.contains(QStringLiteral("Na stránce %1\n").arg(onPage))) << page.toStdString();
    }
    // Rows lost or printed twice at a page break would change this total.
    EXPECT_EQ(all, 150);
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Celkem 150")));
}
