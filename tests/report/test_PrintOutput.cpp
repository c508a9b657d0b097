// A listing view with two group levels over a table of a test branch,
// printed to PDF and read back with pdftotext and pdfinfo: the title from a
// client variable, the stored report header and page footer of the master
// branch on every page, diacritics, subtotals per group and in the report
// footer, page breaks; the printer road gives the same text.
#include "common/TestBranch.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "dbkit/support/SuperuserConnection.h"
#include "kernel/KernelTestSql.h"
#include "platform/AppContext.h"
#include "platform/ScriptedUserInteraction.h"
#include "report/Presentation.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs a tool and returns its standard output. If it does not finish within 60 seconds, cannot be
// started or ends with a non-zero code, the result is a text beginning with "!!" that holds its
// error output, so the comparison in the test shows the reason instead of an empty string.
QString Output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("!! %1 failed: %2").arg(program, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The pages in the returned text are separated by form feeds, on which the listing test splits it.
QString PdfText(const QString& file)
{
    return Output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
}

// Takes the value from the "key: value" line of pdfinfo. MultilineOption lets ^ and $ match at
// line ends, so the key must open its line. A key that is not there gives an empty string. The key
// goes into the pattern as it is, so it must hold no characters special to a regular expression.
QString PdfInfo(const QString& file, const QString& key)
{
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(key), QRegularExpression::MultilineOption);
    return line.match(Output(QStringLiteral("pdfinfo"), {file})).captured(1).trimmed();
}

// The listing print's text for columns of a document table, grouped by the
// currency (D) and the kind (E), summing the amount.
const QString ListingView = QStringLiteral(
    "`xxx` CURSORVIEW 0 0 1134 713\r\n_PROJECT_NAME `DROBNE_FUNKCE`\r\nSTYLE 265\r\nHDFTSTYLE 131072\r\n_STYLE3 1\r\n"
    "FONT 10 238 34 \"Arial\"\r\nCAPTION \" \"\r\nGROUP E DRUH\r\nGROUP D MENA\r\nBEGIN\r\n\r\n"
    " SUBVIEW 4,0,0 677 26 66560 0\r\n  PANE PAGEFOOTER\r\n  DEFAULT _ \"Pkvs_pata_stranky\" _\r\n  NAME `VIEW4`\r\n"
    " SUBVIEW 5,0,0 708 40 66560 0\r\n  PANE REPORTHEADER\r\n  DEFAULT _ \"Pkvs_zahl_interni\" _\r\n"
    " CTEXT 1,0,60 677 18 513 0\r\n  PANE REPORTHEADER\r\n  VALUE _ TiskSestNadpis _\r\n  NAME `STRING3`\r\n"
    "  FONT 10 238 34 \"Arial\" BOLD \r\n"
    " LTEXT \"Název\" 7 0 20 300 14  0  0 \r\n  PANE PAGEHEADER\r\n  FONT 8 238 34 \"Arial\" BOLD\r\n  NAME `STRING7`\r\n"
    " LTEXT 8 0 0 300 14  65536  0 \r\n  VALUE _ NAZEV _\r\n  FONT 8 238 34 \"Arial\" \r\n  NAME `NAZEV_VAL8`\r\n"
    " RTEXT \"Odběratel\" 9 300 20 200 14  0  0 \r\n  PANE PAGEHEADER\r\n  FONT 8 238 34 \"Arial\" BOLD\r\n"
    " RTEXT 10 300 0 200 14  65536  0 \r\n  VALUE _ upper(ODBERATEL) _\r\n  FONT 8 238 34 \"Arial\" \r\n"
    " RTEXT \"Částka\" 11 500 20 120 14  0  0 \r\n  PANE PAGEHEADER\r\n  FONT 8 238 34 \"Arial\" BOLD\r\n"
    " RTEXT 12 500 0 120 14  65538  0 \r\n  PRECISION 102 \r\n  VALUE _ CASTKA _\r\n  FONT 8 238 34 \"Arial\" \r\n"
    " RTEXT 13 500 10 120 14 65538 0\r\n\r\n PANE EFOOTER \r\n  PRECISION 102 \r\n  VALUE _ sum(CASTKA) _\r\n"
    "  FONT 8 238 34 \"Arial\"  BOLD\r\n"
    " RTEXT 14 500 10 120 14 65538 0\r\n\r\n PANE DFOOTER \r\n  PRECISION 102 \r\n  VALUE _ sum(CASTKA) _\r\n"
    "  FONT 8 238 34 \"Arial\"  BOLD\r\n"
    " RTEXT 15 500 10 120 14 65538 0\r\n\r\n PANE REPORTFOOTER \r\n  PRECISION 102 \r\n  VALUE _ sum(CASTKA) _\r\n"
    "  FONT 8 238 34 \"Arial\"  BOLD\r\n"
    "LTEXT 16,0,32 72 5 0 0\r\nPANE PAGEHEADER\r\n"
    "LTEXT 17,0,5 677 14 65536 0\r\nPANE EHEADER\r\nVALUE _ \"Druh \" + DRUH _ \r\nFONT 8 238 34 \"Arial\" BOLD\r\n"
    "LTEXT 18,0,5 677 1 7 0\r\n\r\nPANE EFOOTER\r\n"
    "LTEXT 19,0,5 677 20 65536 0\r\nPANE DHEADER\r\nVALUE _ \"Měna \" + MENA _ \r\nFONT 8 238 34 \"Arial\" BOLD\r\n"
    "BACKGROUND *13948116\r\n"
    "LTEXT \"\"20,0,5 677 2 65536 0\r\nPANE DFOOTER\r\nBACKGROUND *13948116\r\n"
    "\r\nLTEXT 21,0,2 677 1 7 0\r\n\r\nPANE REPORTFOOTER\r\n\r\nEND");

// A view of the rows' name, a value of the server and the customer.
QString ValueView(const char* value)
{
    // The value is printed between the name and the upper-cased customer of the same row, so a
    // test can find it between two known texts. It is read as UTF-8 because a caller passes Czech
    // letters in it.
    return QStringLiteral("`x` CURSORVIEW 0 0 677 713\r\nFONT 8 238 34 \"Arial\"\r\nBEGIN\r\n"
                          " LTEXT 1,0,0 300 14 0 0\r\n  VALUE _ NAZEV _\r\n"
                          " LTEXT 2,330,0 170 14 0 0\r\n  VALUE _ %1 _\r\n"
                          " LTEXT 3,500,0 100 14 0 0\r\n  VALUE _ upper(ODBERATEL) _\r\nEND\r\n")
        .arg(QString::fromUtf8(value));
}

} // namespace

// The database and the branch are shared by the whole suite, while each test gets its own context,
// connection, dataset and temporary folder. What a test creates in the branch stays there for the
// tests after it, so such objects need names of their own, and TTISKY must keep its 75 rows, which
// many of the checks count.
class PrintOutputTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Db = new test::TTestDatabase;
        Branch = new test::TLumraBranch(*Db);
        // 45 rows in CZK (kinds FA and ZF), 30 in EUR: more than one page.
        ASSERT_FALSE(test::Sql(Branch->Admin(),
            "CREATE TABLE TTISKY (MENA text, DRUH text, NAZEV text, ODBERATEL text, CASTKA numeric(14, 2))"));
        // Rows 1 to 25 are CZK/FA, 26 to 45 CZK/ZF, 46 to 60 EUR/ZF and 61 to 75 EUR/FA. The
        // amount is i + 0.25, so row 7 costs 7.25. The number in the name is padded to three
        // digits, so sorting by name within a group is sorting by i.
        ASSERT_FALSE(test::Sql(Branch->Admin(), "INSERT INTO TTISKY SELECT CASE WHEN i <= 45 THEN 'CZK' ELSE 'EUR' END, "
            "CASE WHEN i <= 25 OR i > 60 THEN 'FA' ELSE 'ZF' END, "
            "'Faktura č. ' || lpad(i::text, 3, '0') || ' – žluťoučký kůň', 'Modrásek s.r.o.', i + 0.25 "
            "FROM generate_series(1, 75) i"));
    }
    static void TearDownTestSuite()
    {
        // The branch was built on the database, so it goes first.
        delete Branch;
        delete Db;
    }

    void SetUp() override
    {
        auto scripted = std::make_unique<TScriptedUserInteraction>();
        scripted->SetDefaultMessageAnswer(mrOk);
        interaction = scripted.get();
        context.Context().SetUserInteraction(std::move(scripted));
        connection = SuperuserConnection(*Db, Branch->Application());
        connection->SetProject(QStringLiteral("DROBNE_FUNKCE"));
        // The title item of ListingView prints TiskSestNadpis, which is no column of TTISKY; its
        // value comes from this project variable and must be set before the print.
        connection->SetProjectVariable(QStringLiteral("TiskSestNadpis"), QStringLiteral("Přehled faktur Modrásku"));
        data.SetConnection(connection.get());
        // Sorted by the outer group D (MENA) and then by the inner group E (DRUH), so the rows of
        // a group stand together and its header and subtotal come once.
        data.SetCommandText(QStringLiteral("SELECT * FROM TTISKY ORDER BY MENA, DRUH, NAZEV"));
        data.Open();
        presentation().SetConnection(connection.get());
    }

    static TPresentation& presentation() { return TPresentation::Current(); }

    // Prints the view over data and returns the text of the file. The path goes to SetPdfFile for
    // a file and to the settings' PrinterFile for a printer; in both cases the output is read back
    // as a PDF. The number of pages is left in pages. A failure is recorded without stopping the
    // test, so the file is still read afterwards.
    QString Print(TPrintDirection direction, const QString& file, const QString& view = ListingView)
    {
        Set_printer(0, 9999999, 1, 9999, int(direction), 0, 999);
        if (direction == TPrintDirection::File)
            presentation().SetPdfFile(file);
        else
            presentation().Settings().PrinterFile = file;
        TPrintViewResult result;
        EXPECT_TRUE(Print_view(view, &data, -1, -1, result)) << presentation().LastError().toStdString();
        EXPECT_EQ(result.Outcome, 0);
        pages = result.Pages;
        return PdfText(file);
    }

    static test::TTestDatabase* Db;
    static test::TLumraBranch* Branch;
    TScopedAppContext context;
    TScriptedUserInteraction* interaction = nullptr;
    // Declared before data, so the dataset is destroyed first, while its connection still exists.
    std::unique_ptr<TSQLQuovaConnection> connection;
    TSQLQuovaDataSet data;
    QTemporaryDir dir;
    // Pages of the latest Print; the next call overwrites it.
    int pages = 0;
};

test::TTestDatabase* PrintOutputTest::Db = nullptr;
test::TLumraBranch* PrintOutputTest::Branch = nullptr;

TEST_F(PrintOutputTest, ListingWithTwoGroupLevelsToPdf)
{
    const QString file = dir.filePath(QStringLiteral("vypis.pdf"));
    const QString text = Print(TPrintDirection::File, file);
    const QStringList pageTexts = text.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages, 2);
    // Three counts have to agree: the one the print reports, the one pdfinfo reads from the file,
    // and the number of pieces between form feeds.
    EXPECT_EQ(PdfInfo(file, QStringLiteral("Pages")), QString::number(pages));
    EXPECT_TRUE(PdfInfo(file, QStringLiteral("Page size")).endsWith(QStringLiteral("(A4)")))
        << PdfInfo(file, QStringLiteral("Page size")).toStdString();
    EXPECT_EQ(pageTexts.size(), pages);
    // The faces are Liberation's, embedded with their Unicode map (the Czech text reads back).
    const QStringList fonts = Output(QStringLiteral("pdffonts"), {file}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    // mid(2) dropped the two heading lines of pdffonts. Without this check an empty list would let
    // the loop below pass with nothing tested.
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts) {
        EXPECT_TRUE(font.contains(QStringLiteral("LiberationSans"))) << font.toStdString();
        // The three words are the columns emb, sub and uni of pdffonts: the face must be embedded
        // and have a Unicode map, while a subset is as good as the whole face. The digits after
        // them begin the object ID.
        EXPECT_TRUE(font.contains(QRegularExpression(QStringLiteral("\\s(yes)\\s+(yes|no)\\s+yes\\s+\\d+"))))
            << font.toStdString();
    }

    // The title once, the header and footer parts on every page.
    EXPECT_EQ(text.count(QStringLiteral("Přehled faktur Modrásku")), 1);
    // "Název" is a heading of ListingView itself. "Strana" and "Lumravia, " are not written there:
    // they come from the stored parts that its SUBVIEW items name by DEFAULT, so finding them
    // shows that the parts were read and laid out. Page numbers start at 1, the index at 0.
    for (int page = 0; page < pageTexts.size(); ++page) {
        EXPECT_TRUE(pageTexts[page].contains(QStringLiteral("Název"))) << page;
        EXPECT_TRUE(pageTexts[page].contains(QStringLiteral("Strana %1").arg(page + 1))) << page;
        EXPECT_TRUE(pageTexts[page].contains(QStringLiteral("Lumravia, "))) << page;
    }
    // This text comes from a stored part too, but belongs to what is printed once at the start of
    // the report, so the second page must not have it.
    EXPECT_TRUE(pageTexts[0].contains(QStringLiteral("Vytištěno ")));
    EXPECT_FALSE(pageTexts[1].contains(QStringLiteral("Vytištěno ")));

    // Every row once, its server value upper-cased with the rows.
    for (int i = 1; i <= 75; ++i)
        EXPECT_EQ(text.count(QStringLiteral("Faktura č. %1 – žluťoučký kůň").arg(i, 3, 10, QChar(u'0'))), 1) << i;
    // The column holds "Modrásek s.r.o." in mixed case, so capitals can come only from the
    // evaluated upper(ODBERATEL), not from the plain field.
    EXPECT_EQ(text.count(QStringLiteral("MODRÁSEK S.R.O.")), 75);

    // Group headers and subtotals: sums of i + 0.25 over each group.
    auto total = [](int from, int to) { return QString::number((from + to) * (to - from + 1) / 2.0 + 0.25 * (to - from + 1), 'f', 2).replace(u'.', u','); };
    // A header repeated after a page break, or a group opened twice, would raise these counts.
    EXPECT_EQ(text.count(QStringLiteral("Měna CZK")), 1);
    EXPECT_EQ(text.count(QStringLiteral("Měna EUR")), 1);
    // FA and ZF both occur under CZK and under EUR, and the inner group starts anew with each
    // currency, hence two headers of each kind.
    EXPECT_EQ(text.count(QStringLiteral("Druh FA")), 2);
    EXPECT_EQ(text.count(QStringLiteral("Druh ZF")), 2);
    // Thousands may be set apart by a no-break space or a narrow no-break space. Both are turned
    // into plain spaces so that one spelling of a sum is enough for the comparison.
    const QString flat = QString(text).replace(QChar(0xA0), u' ').replace(u'\u202F', u' ');
    // For rows 1 to 25 the sum is 26 * 25 / 2 + 0.25 * 25 = 331.25, sought as "331,25". For all 75
    // rows it is 2850 + 18.75 = 2868.75; the pattern puts a space before each run of three digits
    // that ends at the comma, giving "2 868,75".
    for (const QString& sum : {total(1, 25), total(26, 45), total(1, 45), total(46, 60), total(61, 75), total(46, 75),
             total(1, 75)})
        EXPECT_TRUE(flat.contains(QString(sum).replace(QRegularExpression(QStringLiteral("(\\d)(?=(\\d{3})+,)")),
            QStringLiteral("\\1 ")))) << sum.toStdString() << "\n" << flat.toStdString();
    // The rows stay in the query's order.
    EXPECT_LT(text.indexOf(QStringLiteral("Faktura č. 025")), text.indexOf(QStringLiteral("Faktura č. 026")));
    // Row 25 closes CZK/FA and row 26 opens CZK/ZF, so the check above looks across a border of
    // the inner group and this one across the outer.
    EXPECT_LT(text.indexOf(QStringLiteral("Měna CZK")), text.indexOf(QStringLiteral("Měna EUR")));
}

TEST_F(PrintOutputTest, ThePrinterRoadGivesTheSameText)
{
    const QString pdf = Print(TPrintDirection::File, dir.filePath(QStringLiteral("soubor.pdf")));
    // The second Print overwrites pages, so the count of the first is kept here.
    const int pdfPages = pages;
    const QString printed = Print(TPrintDirection::Printer, dir.filePath(QStringLiteral("tiskarna.pdf")));
    // The two prints may fall into different minutes, so clock times such as 9:05 are cut from
    // both texts before they are compared.
    const QRegularExpression time(QStringLiteral("\\d+:\\d\\d"));
    EXPECT_EQ(QString(printed).remove(time), QString(pdf).remove(time));
    EXPECT_EQ(pages, pdfPages);
}

// The settings are changed before Print, which leaves paper and orientation alone. In the size
// that pdfinfo reports, 1191 x 842 points, the longer side comes first, which is A3 laid across.
TEST_F(PrintOutputTest, LandscapePaperComesFromTheSettings)
{
    presentation().Settings().Orientation = 2;
    presentation().Settings().Paper = 8;
    const QString file = dir.filePath(QStringLiteral("a3.pdf"));
    Print(TPrintDirection::File, file);
    EXPECT_EQ(PdfInfo(file, QStringLiteral("Page size")), QStringLiteral("1191 x 842 pts (A3)"))
        << PdfInfo(file, QStringLiteral("Page size")).toStdString();
}

TEST_F(PrintOutputTest, FailuresAreToldInCzechAndNothingIsWritten)
{
    // Says is a piece of the expected message, not necessarily all of it.
    struct TCase {
        QString View;
        const char* Says;
    };
    // Except for the first, each case breaks ListingView in one place by a replacement. In the
    // last one the pattern '%070%' matches a single name, that of row 70, which stands 55th in the
    // query's order, so the value can be computed for the rows before it.
    const TCase cases[] = {
        {QStringLiteral("* Neexistujici_pohled"), "Uložený pohled tisku „Neexistujici_pohled“ v aplikaci není."},
        {QString(ListingView).replace(QStringLiteral("Pkvs_pata_stranky"), QStringLiteral("Zadna_cast")), "Zadna_cast"},
        {QString(ListingView).replace(QStringLiteral("GROUP D MENA"), QStringLiteral("GROUP D MENAX")),
            "Skupina D: pole „MENAX“ v datech tisku není."},
        {QString(ListingView).replace(QStringLiteral("upper(ODBERATEL)"), QStringLiteral("1); DROP TABLE TTISKY; SELECT (1")),
            "uzavírá závorku"},
        {QString(ListingView).replace(QStringLiteral("upper(ODBERATEL)"), QStringLiteral("neznama_funkce(ODBERATEL)")),
            "neznama_funkce"},
        // Fails on the server while the rows are read: no half file either.
        {QString(ListingView).replace(QStringLiteral("upper(ODBERATEL)"),
             QStringLiteral("CASE WHEN NAZEV LIKE '%070%' THEN 1 / 0 END")), "division by zero"},
    };
    for (const TCase& c : cases) {
        const QString file = dir.filePath(QStringLiteral("chyba.pdf"));
        Set_printer(0, 9999999, 1, 9999, 2, 0, 999);
        presentation().SetPdfFile(file);
        TPrintViewResult result;
        EXPECT_FALSE(Print_view(c.View, &data, -1, -1, result));
        EXPECT_TRUE(presentation().LastError().contains(QString::fromUtf8(c.Says)))
            << presentation().LastError().toStdString();
        // All cases share one path, so a file left by an earlier case would be found here as well.
        EXPECT_FALSE(QFile::exists(file));
    }
    // The DROP TABLE written into one of the values did not run: the table is there with its 75
    // rows.
    EXPECT_EQ(test::SqlValue(Branch->Admin(), "SELECT count(*) FROM TTISKY"), QStringLiteral("75"));
}

// A PDF the folder of which is missing, or is no folder, is told in Czech
// to its end (the file device's English text ended the message).
TEST_F(PrintOutputTest, AFileThatCannotBeWrittenIsToldInCzech)
{
    // An ordinary file that is then used as if it were a folder. Opening it for writing creates
    // it; its content does not matter.
    QFile soubor(dir.filePath(QStringLiteral("soubor.txt")));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.close();
    const struct {
        QString Slozka;
        const char* Duvod;
    } cases[] = {
        {dir.filePath(QStringLiteral("chybi")), "složka %1 neexistuje"},
        {soubor.fileName(), "%1 není složka"},
    };
    for (const auto& c : cases) {
        const QString file = c.Slozka + QStringLiteral("/tisk.pdf");
        Set_printer(0, 9999999, 1, 9999, 2, 0, 999);
        presentation().SetPdfFile(file);
        TPrintViewResult result;
        EXPECT_FALSE(Print_view(ListingView, &data, -1, -1, result));
        // The whole message is compared, not a part of it, so any text added after the reason
        // would fail the test. The reason names the folder with native separators, while the file
        // keeps the path as it was passed.
        EXPECT_EQ(presentation().LastError(),
                  QStringLiteral("Soubor %1 nelze zapsat: ").arg(file)
                      + QString::fromUtf8(c.Duvod).arg(QDir::toNativeSeparators(c.Slozka)));
    }
}

TEST_F(PrintOutputTest, AStoredViewPrintsByItsName)
{
    ASSERT_FALSE(test::Sql(Branch->Admin(), "SELECT _lumra_sys.create_front_object(current_schema(), 'PK_zkouska', 3, "
        "E'`PK_zkouska` CURSORVIEW 0 0 677 100\nBEGIN\n LTEXT 1,0,0 300 14 0 0\n  VALUE _ NAZEV _\nEND', true)"));
    // A text that starts with a star names a stored view; other texts are read as the view itself.
    const QString text = Print(TPrintDirection::File, dir.filePath(QStringLiteral("ulozeny.pdf")), QStringLiteral("* PK_zkouska"));
    EXPECT_EQ(text.count(QStringLiteral("žluťoučký kůň")), 75);
}

TEST_F(PrintOutputTest, WithoutAFileThePdfGoesToThePrivateFolder)
{
    // Set before the print, so that the default folder falls into the temporary one and nothing is
    // written to the data of the user who runs the tests.
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
    Set_printer(0, 9999999, 1, 9999, 2, 0, 999);
    // With no file named, the print chooses the place itself, and LastFile() tells where the PDF
    // went.
    presentation().SetPdfFile(QString());
    TPrintViewResult result;
    ASSERT_TRUE(Print_view(ListingView, &data, -1, -1, result)) << presentation().LastError().toStdString();
    const QFileInfo written(presentation().LastFile());
    EXPECT_TRUE(written.exists());
    EXPECT_EQ(written.absolutePath(), dir.filePath(QStringLiteral("data/lumravia/tisk")));
    // The mask 0x0077 covers the permission bits of the group and of others. None of them may be
    // set, so the folder is open to its owner alone.
    EXPECT_EQ(QFileInfo(written.absolutePath()).permissions() & 0x0077, QFileDevice::Permissions());
    qunsetenv("XDG_DATA_HOME");
}

TEST_F(PrintOutputTest, TheShippedLabelReportPrintsThreeAcross)
{
    // Each address is a single value with two line breaks in it, so a label has three lines. The
    // number stands in the first two, which tells the labels apart; the town is the same on all
    // 30.
    ASSERT_FALSE(test::Sql(Branch->Admin(),
        "CREATE TABLE TADRESY AS SELECT i AS ID, 'Odběratel ' || i || E'\\nKvětná ' || i || E'\\n602 00 Brno' AS Adresa "
        "FROM generate_series(1, 30) i"));
    TSQLQuovaDataSet adresy;
    adresy.SetConnection(connection.get());
    adresy.SetCommandText(QStringLiteral("SELECT ID, Adresa FROM TADRESY ORDER BY ID"));
    adresy.Open();
    const QString file = dir.filePath(QStringLiteral("stitky.pdf"));
    Set_printer(0, 9999999, 1, 9999, 2, 0, 999);
    presentation().SetPdfFile(file);
    TPrintViewResult result;
    ASSERT_TRUE(Print_view(QStringLiteral("*PK_stitky"), &adresy, -1, -1, result))
        << presentation().LastError().toStdString();
    // Eight rows of three on a page: 30 labels take two pages.
    EXPECT_EQ(result.Pages, 2);
    const QString text = PdfText(file);
    for (int i = 1; i <= 30; ++i) {
        // Without the \b, "Odběratel 1" would be found 11 times: in label 1 and in labels 10 to
        // 19.
        EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("Odběratel %1\\b").arg(i))), 1) << i;
        EXPECT_TRUE(text.contains(QStringLiteral("Květná %1").arg(i))) << i;
    }
    EXPECT_EQ(text.count(QStringLiteral("602 00 Brno")), 30);
    // Three across: the first row of labels is one line of the text.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Odběratel 1\\s+Odběratel 2\\s+Odběratel 3\\n"))))
        << text.toStdString();
}

TEST_F(PrintOutputTest, NoRowsStillGiveTheHeadersAndFooters)
{
    TSQLQuovaDataSet prazdna;
    prazdna.SetConnection(connection.get());
    // No row of TTISKY has USD, so the dataset is open but holds nothing.
    prazdna.SetCommandText(QStringLiteral("SELECT * FROM TTISKY WHERE MENA = 'USD'"));
    prazdna.Open();
    const QString file = dir.filePath(QStringLiteral("prazdny.pdf"));
    Set_printer(0, 9999999, 1, 9999, 2, 0, 999);
    presentation().SetPdfFile(file);
    TPrintViewResult result;
    ASSERT_TRUE(Print_view(ListingView, &prazdna, -1, -1, result)) << presentation().LastError().toStdString();
    EXPECT_EQ(result.Pages, 1);
    const QString text = PdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("Přehled faktur Modrásku")));
    EXPECT_TRUE(text.contains(QStringLiteral("Strana 1")));
    // A sum over no rows is printed as zero, not left blank.
    EXPECT_TRUE(text.contains(QStringLiteral("0,00")));
    // With no row there is no value to group by, so no group header comes out.
    EXPECT_FALSE(text.contains(QStringLiteral("Měna ")));
}

TEST_F(PrintOutputTest, WithoutADatasetTheViewsStoredQueryGivesTheRows)
{
    ASSERT_FALSE(test::Sql(Branch->Admin(), "SELECT _lumra_sys.create_front_object(current_schema(), 'DK_zkouska', 27, "
        "'SELECT * FROM TTISKY WHERE MENA = ''EUR'' ORDER BY NAZEV', true)"));
    // The CURSOR line goes into the header, ahead of the GROUP lines. Print_view gets nullptr for
    // the dataset, so the rows have to come from the query stored under this name.
    const QString view = QString(ListingView).replace(QStringLiteral("CAPTION \" \"\r\n"),
        QStringLiteral("CAPTION \" \"\r\nCURSOR `DK_zkouska`\r\n"));
    const QString file = dir.filePath(QStringLiteral("dotaz.pdf"));
    Set_printer(0, 9999999, 1, 9999, 2, 0, 999);
    presentation().SetPdfFile(file);
    TPrintViewResult result;
    ASSERT_TRUE(Print_view(view, nullptr, -1, -1, result)) << presentation().LastError().toStdString();
    const QString text = PdfText(file);
    // Rows 46 to 75 are in EUR, which makes 30. The fixture's own dataset is open over all 75 rows
    // at this time, so a higher count would mean that the wrong rows were printed.
    EXPECT_EQ(text.count(QStringLiteral("žluťoučký kůň")), 30);
    EXPECT_EQ(text.count(QStringLiteral("MODRÁSEK S.R.O.")), 30);
    EXPECT_FALSE(text.contains(QStringLiteral("Měna CZK")));
}

TEST_F(PrintOutputTest, ServerValuesCostNoStatementPerRow)
{
    // The server values come with the rows, so the login's round trips
    // (the parts read, the print's read-only transaction, the evaluating
    // statement, described at its first open, and its windows of rows,
    // read on the login's own connection: 2 rows fit the first, 75 need one
    // more) do not grow row by row.
    auto trips = [&](const char* condition) {
        // The dataset is closed, given its new condition and opened again outside the measured
        // call, so the count covers the print and not the reading of data itself.
        data.Close();
        data.SetCommandText(QStringLiteral("SELECT * FROM TTISKY WHERE %1 ORDER BY MENA, DRUH, NAZEV")
                                .arg(QString::fromLatin1(condition)));
        data.Open();
        return test::RoundTrips(connection->Handle(),
            [&] { Print(TPrintDirection::File, dir.filePath(QStringLiteral("cesty.pdf"))); });
    };
    trips("CASTKA < 3"); // the first print reads what the session then keeps
    // The condition keeps the amounts 1.25 and 2.25, so two rows; CASTKA > 0 keeps all 75.
    const int few = trips("CASTKA < 3");
    // The allowance of 2 is far below what a statement for each row would cost: 73 more rows would
    // add at least 73 trips.
    EXPECT_LE(trips("CASTKA > 0"), few + 2);
    // pages belongs to the latest print, the one with 75 rows, so this shows that the long listing
    // was the one measured.
    EXPECT_EQ(pages, 2);
}

TEST_F(PrintOutputTest, AServerValueThatReadsNoRowIsEvaluatedOnce)
{
    // A random number beside each row: the server gives it once for the
    // whole print (one row or none asks for it), not row by row, so every
    // row shows the same one.
    const QString text = Print(TPrintDirection::File, dir.filePath(QStringLiteral("poradi.pdf")),
                               ValueView("to_char(random() * 1000000000, 'FM000000000')"));
    // The format writes nine digits with leading zeros, for instance 42 as 000000042, so the
    // number can be picked out between the end of the name and the customer.
    const QRegularExpression row(QStringLiteral("žluťoučký kůň\\s+(\\d{9})\\s+MODRÁSEK S.R.O."));
    QSet<QString> numbers;
    int rows = 0;
    for (auto match = row.globalMatch(text); match.hasNext(); ++rows)
        numbers.insert(match.next().captured(1));
    // The count comes first because a set of one number says little if few rows matched. With 75
    // matches and one number, all the rows show the same value; an evaluation for each row would
    // give many.
    EXPECT_EQ(rows, 75) << text.toStdString();
    EXPECT_EQ(numbers.size(), 1) << text.toStdString();
}

TEST_F(PrintOutputTest, APrintsServerValuesWriteNothing)
{
    // The next number of a sequence and a routine that writes as its owner
    // (the superuser's login prints): refused, with or without a row to
    // read, and whatever they would write stays as it was.
    ASSERT_FALSE(test::Sql(Branch->Admin(), "CREATE SEQUENCE TISK_PORADI START 501"));
    // SECURITY DEFINER lets the function insert with the rights of its owner, so missing rights on
    // the table would not be what stops the write.
    ASSERT_FALSE(test::Sql(Branch->Admin(), "CREATE FUNCTION tisk_zapis(n text) RETURNS text LANGUAGE plpgsql "
                                            "SECURITY DEFINER AS $$BEGIN INSERT INTO ttisky (nazev) VALUES (n); "
                                            "RETURN n; END$$"));
    // The first two values read no column, the third reads NAZEV, so both the value evaluated once
    // and the one evaluated with the rows are tried.
    const char* const values[] = {"nextval('TISK_PORADI')", "tisk_zapis('zapsáno')", "tisk_zapis(NAZEV)"};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        Set_printer(0, 9999999, 1, 9999, int(TPrintDirection::File), 0, 999);
        presentation().SetPdfFile(dir.filePath(QStringLiteral("zapis.pdf")));
        TPrintViewResult result;
        EXPECT_FALSE(Print_view(ValueView(value), &data, -1, -1, result));
        EXPECT_EQ(presentation().LastError(), "Pohled tisku „x“ se při tisku pokusil zapisovat do databáze. Tisk "
                                              "data jen čte, proto nebyl proveden; nic nebylo změněno.");
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("zapis.pdf"))));
        // The transaction the print opened for reading must be ended after the refusal too, or the
        // connection's next statements would run inside it.
        EXPECT_FALSE(connection->InTransaction());
    }
    // A sequence that was never advanced shows its start value with is_called false. nextval would
    // turn that to true, and a rollback does not take a sequence back, so this shows that the call
    // was refused and not merely undone.
    EXPECT_EQ(test::SqlValue(Branch->Admin(), "SELECT last_value || ' ' || is_called FROM TISK_PORADI"), "501 false");
    EXPECT_EQ(test::SqlValue(Branch->Admin(), "SELECT count(*) FROM ttisky"), "75");
    // The next print of the connection goes on as ever.
    EXPECT_TRUE(Print(TPrintDirection::File, dir.filePath(QStringLiteral("dale.pdf"))).contains("Měna EUR"));
    // Inside a transaction that may write, a print cannot read as a print.
    connection->StartTransaction();
    TPrintViewResult result;
    // upper(NAZEV) writes nothing, so the refusal here is due to the open transaction alone.
    EXPECT_FALSE(Print_view(ValueView("upper(NAZEV)"), &data, -1, -1, result));
    EXPECT_EQ(presentation().LastError(), "Tisk nelze spustit uprostřed neukončené transakce.");
    // The transaction belongs to the caller: the refused print must neither commit it nor roll it
    // back.
    EXPECT_TRUE(connection->InTransaction());
    connection->Rollback();
}
