// The export writers, each file read back: dBase IV and FoxPro 2 through
// the independent reader of python3-dbfread (types, widths, Czech text in
// the file's code page, nulls), CSV and fixed columns byte for byte, and
// the system's .tdt through its own reader; the text formats and dates of
// rows of the server.
#include "common/TestServer.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "dbkit/support/SuperuserConnection.h"
#include "platform/AppContext.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"
#include "platform/ScriptedUserInteraction.h"
#include "platform/support/TMemDataSet.h"
#include "report/DataExport.h"
#include "report/ExportDbf.h"
#include "report/Presentation.h"
#include "report/TdtFile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Prints the header data, the fields and the records as one JSON object. Strict decoding makes a
// byte outside the file's code page an error instead of a replacement character. Values other than
// None become strings, so a number reads as "12" and a logical value as "True", while None stays a
// JSON null.
const char* const ReadDbf = R"(
import dbfread, json, sys
t = dbfread.DBF(sys.argv[1], char_decode_errors='strict')
print(json.dumps({'encoding': t.encoding, 'version': t.header.dbversion, 'language': t.header.language_driver,
    'fields': [[f.name, f.type, f.length, f.decimal_count] for f in t.fields],
    'records': [[None if v is None else str(v) for v in r.values()] for r in t]}, ensure_ascii=False))
)";

// Runs the script on the file and parses its output. A script that fails is reported with its own
// error text, and the object returned is then empty, so the comparisons in the caller fail too.
QJsonObject DbfContent(const QString& file)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(ReadDbf), file});
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

// Opened without the Text flag, so line ends are compared just as they stand in the file.
QByteArray Content(const QString& file)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

// Three records shared by the tests of all formats: one with characters that need quoting, one
// with values that are too long, negative or broken over lines, and one that is null except for
// its code.
class DataExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto scripted = std::make_unique<TScriptedUserInteraction>();
        scripted->SetDefaultMessageAnswer(mrOk);
        context.Context().SetUserInteraction(std::move(scripted));
        data.AddFieldDef(QStringLiteral("KOD"), TFieldType::ftString, 6);
        // NAZEV_PRODUKTU and NAZEV_PRODEJCE share their first ten characters, the longest name a
        // dBase field can have. The pair makes the export shorten the second one differently, to
        // NAZEV_PRO1.
        data.AddFieldDef(QStringLiteral("NAZEV_PRODUKTU"), TFieldType::ftString, 30);
        data.AddFieldDef(QStringLiteral("POCET"), TFieldType::ftInteger);
        data.AddFieldDef(QStringLiteral("CENA"), TFieldType::ftCurrency);
        data.AddFieldDef(QStringLiteral("DATUM"), TFieldType::ftDate);
        data.AddFieldDef(QStringLiteral("AKTIVNI"), TFieldType::ftBoolean);
        data.AddFieldDef(QStringLiteral("NAZEV_PRODEJCE"), TFieldType::ftString, 20);
        data.Open();
        data.AppendRecord({QStringLiteral("ZK-001"), QStringLiteral("Žluťoučký kůň; \"úpěl\""), 12,
            QVariant::fromValue(Currency::FromDouble(1234.5)), QDate(2026, 3, 1), true, QStringLiteral("Šťastný")});
        // The code has 13 characters in a field of 6, the name holds a line break and the last
        // text has spaces at both ends; each format has its own way with them.
        data.AppendRecord({QStringLiteral("ZK-002-DLOUHY"), QStringLiteral("Dva\r\nřádky"), -3,
            QVariant::fromValue(Currency::FromDouble(-0.25)), QDate(2026, 12, 31), false, QStringLiteral(" okraj ")});
        data.AppendRecord({QStringLiteral("ZK-003"), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
    }

    // Exports the shared records into the temporary directory and gives the path back. The tests
    // use format 0 for .tdt, 1 for fixed columns, 2 for CSV, 3 for dBase and 4 for FoxPro. A
    // failure shows the exporter's last error.
    QString Export(const char* name, int format, int flags = 0)
    {
        const QString file = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(Data_export(&data, 27, file, format, flags)) << TPresentation::Current().LastError().toStdString();
        return file;
    }

    TScopedAppContext context;
    TMemDataSet data;
    QTemporaryDir dir;
};

TEST_F(DataExportTest, DBaseFilesReadBackWithTheirTypesCodePageAndNulls)
{
    struct TCase {
        const char* File;
        int Format;
        int Flags;
        const char* Encoding;
        int Language;
        const char* RealType;
    };
    // Flag 4 gives cp852 with language byte 0x64, and no flags give cp1250 with 0xC8. The reader
    // picks its encoding from that byte, so a wrong byte would garble the Czech texts compared
    // below.
    const TCase cases[] = {{"dbase.dbf", 3, 4, "cp852", 0x64, "N"}, {"foxpro.dbf", 4, 4, "cp852", 0x64, "N"},
        {"dbase1250.dbf", 3, 0, "cp1250", 0xC8, "N"}};
    for (const TCase& c : cases) {
        const QJsonObject dbf = DbfContent(Export(c.File, c.Format, c.Flags));
        EXPECT_EQ(dbf[QStringLiteral("encoding")].toString(), QString::fromLatin1(c.Encoding)) << c.File;
        EXPECT_EQ(dbf[QStringLiteral("language")].toInt(), c.Language) << c.File;
        EXPECT_EQ(dbf[QStringLiteral("version")].toInt(), 3);
        // Names are cut to ten characters: NAZEV_PRODUKTU becomes NAZEV_PROD, and NAZEV_PRODEJCE,
        // which would be cut to the same name, becomes NAZEV_PRO1. The numbers after the type are
        // the width and the decimal places, so money takes 20 with 4 decimals.
        const QJsonArray expectedFields = QJsonDocument::fromJson(R"([["KOD","C",6,0],["NAZEV_PROD","C",30,0],
            ["POCET","N",11,0],["CENA","N",20,4],["DATUM","D",8,0],["AKTIVNI","L",1,0],["NAZEV_PRO1","C",20,0]])")
                                              .array();
        EXPECT_EQ(dbf[QStringLiteral("fields")].toArray(), expectedFields) << c.File;
        const QJsonArray records = dbf[QStringLiteral("records")].toArray();
        ASSERT_EQ(records.size(), 3) << c.File;
        EXPECT_EQ(records[0].toArray(), QJsonDocument::fromJson(R"(["ZK-001","Žluťoučký kůň; \"úpěl\"","12",
            "1234.5","2026-03-01","True","Šťastný"])").array()) << c.File;
        // Cut to the width; a line break stays inside the text.
        EXPECT_EQ(records[1].toArray()[0].toString(), QStringLiteral("ZK-002"));
        EXPECT_EQ(records[1].toArray()[1].toString(), QStringLiteral("Dva\r\nřádky"));
        EXPECT_EQ(records[1].toArray()[3].toString(), QStringLiteral("-0.25"));
        // Nulls: blank text, no number, no date, no logical value.
        EXPECT_EQ(records[2].toArray(), QJsonDocument::fromJson(R"(["ZK-003","",null,null,null,null,""])").array())
            << c.File;
    }
}

TEST_F(DataExportTest, FoxProWritesRealNumbersAsFloats)
{
    // A dataset of its own, because the shared one has no real number. The money field above stays
    // type N even in FoxPro format; a float field is written as type F.
    TMemDataSet real;
    real.AddFieldDef(QStringLiteral("KOEF"), TFieldType::ftFloat);
    real.Open();
    real.AppendRecord({2.5});
    const QString file = dir.filePath(QStringLiteral("float.dbf"));
    ASSERT_TRUE(Data_export(&real, 27, file, 4, 4));
    const QJsonObject dbf = DbfContent(file);
    EXPECT_EQ(dbf[QStringLiteral("fields")].toArray()[0].toArray()[1].toString(), QStringLiteral("F"));
    EXPECT_EQ(dbf[QStringLiteral("records")].toArray()[0].toArray()[0].toString(), QStringLiteral("2.5"));
}

TEST_F(DataExportTest, CsvQuotesWhatWouldBreakItsLines)
{
    // A value is quoted when it holds a semicolon, a quote or a line break, or has spaces at its
    // ends, and inner quotes are doubled. Money has a decimal comma and no trailing zeros, logical
    // values are A and N, and a null leaves nothing between the semicolons.
    const QByteArray expected = QByteArrayLiteral("\xEF\xBB\xBF") + QStringLiteral(
        "KOD;NAZEV_PRODUKTU;POCET;CENA;DATUM;AKTIVNI;NAZEV_PRODEJCE\r\n"
        "ZK-001;\"Žluťoučký kůň; \"\"úpěl\"\"\";12;1234,5;1.3.2026;A;Šťastný\r\n"
        "ZK-002;\"Dva\r\nřádky\";-3;-0,25;31.12.2026;N;\" okraj \"\r\n"
        "ZK-003;;;;;;\r\n").toUtf8();
    EXPECT_EQ(Content(Export("seznam.csv", 2)).toStdString(), expected.toStdString());
}

// Texts a spreadsheet would run as formulas stay texts; numbers, and a
// text that is a negative number, stay numbers.
TEST_F(DataExportTest, CsvKeepsFormulasOfTextsFromSpreadsheets)
{
    TMemDataSet vzorce;
    vzorce.AddFieldDef(QStringLiteral("TEXT"), TFieldType::ftString, 60);
    vzorce.AddFieldDef(QStringLiteral("POCET"), TFieldType::ftInteger);
    vzorce.AddFieldDef(QStringLiteral("CENA"), TFieldType::ftCurrency);
    vzorce.Open();
    // Each pair holds the stored text and the cell expected in the file. A text starting with =,
    // +, @, a tab or a carriage return gets an apostrophe and quotes. With a minus it depends on
    // the rest: -2+3 is guarded, while -12 and -3,5 are whole numbers and stay bare. In a=b the
    // sign isn't first, so nothing changes.
    const std::pair<const char*, const char*> texty[] = {
        {"=1+1", "\"'=1+1\""},
        {"+420 603 123 456", "\"'+420 603 123 456\""},
        {"-2+3", "\"'-2+3\""},
        {"@SUM(A1:A9)", "\"'@SUM(A1:A9)\""},
        {"=HYPERLINK(\"http://x.example\";\"klik\")", "\"'=HYPERLINK(\"\"http://x.example\"\";\"\"klik\"\")\""},
        {"\t=1+1", "\"'\t=1+1\""},
        {"\r=1+1", "\"'\r=1+1\""},
        {"-12", "-12"},
        {"-3,5", "-3,5"},
        {"a=b", "a=b"},
    };
    // The expected file grows together with the records, one line for each pair. The numeric
    // columns repeat -7 and -0,25 on each line to show that a leading minus in a number field gets
    // no apostrophe.
    QString expected = QStringLiteral("TEXT;POCET;CENA\r\n");
    for (const auto& [text, csv] : texty) {
        vzorce.AppendRecord({QString::fromUtf8(text), -7, QVariant::fromValue(Currency::FromDouble(-0.25))});
        expected += QString::fromUtf8(csv) + QStringLiteral(";-7;-0,25\r\n");
    }
    const QString file = dir.filePath(QStringLiteral("vzorce.csv"));
    ASSERT_TRUE(Data_export(&vzorce, 27, file, 2, 0));
    EXPECT_EQ(Content(file).toStdString(), (QByteArrayLiteral("\xEF\xBB\xBF") + expected.toUtf8()).toStdString());
}

TEST_F(DataExportTest, FixedColumnsAlignAndCutLongValues)
{
    // A column is as wide as its field or its name, whichever is longer, plus one space between
    // columns: AKTIVNI takes 7 though its value is one letter. Numbers and money stand at the
    // right under a heading at the left. A line break would split the row, so it is written as a
    // single space.
    const QByteArray expected = QByteArrayLiteral("\xEF\xBB\xBF") + QStringLiteral(
        "KOD    NAZEV_PRODUKTU                 POCET       CENA                 DATUM      AKTIVNI NAZEV_PRODEJCE      \r\n"
        "ZK-001 Žluťoučký kůň; \"úpěl\"                   12               1234,5 1.3.2026   A       Šťastný             \r\n"
        "ZK-002 Dva řádky                               -3                -0,25 31.12.2026 N        okraj              \r\n"
        "ZK-003                                                                                                        \r\n")
                                   .toUtf8();
    EXPECT_EQ(Content(Export("sloupce.txt", 1)).toStdString(), expected.toStdString());

    // A long text is cut to the 254 characters of its column, in text and in dBase.
    TMemDataSet memo;
    memo.AddFieldDef(QStringLiteral("POPIS"), TFieldType::ftMemo);
    memo.Open();
    // The letter takes two bytes in UTF-8, so a cut made by bytes would leave 127 letters and
    // fail. Expected are 254 whole characters out of 300.
    memo.AppendRecord({QString(300, u'ř')});
    const QString text = dir.filePath(QStringLiteral("memo.txt"));
    const QString dbf = dir.filePath(QStringLiteral("memo.dbf"));
    ASSERT_TRUE(Data_export(&memo, 27, text, 1, 0));
    ASSERT_TRUE(Data_export(&memo, 27, dbf, 3, 4));
    // Element 0 is the line of headings, with the byte order mark before it; element 1 is the one
    // record.
    EXPECT_EQ(QString::fromUtf8(Content(text)).split(QStringLiteral("\r\n"))[1], QString(254, u'ř'));
    EXPECT_EQ(DbfContent(dbf)[QStringLiteral("records")].toArray()[0].toArray()[0].toString(), QString(254, u'ř'));
}

TEST_F(DataExportTest, TdtRoundTrip)
{
    // Unlike CSV and fixed columns, this format has to bring back types and widths as well as the
    // values, with the line break kept inside its text.
    QFile file(Export("interni.tdt", 0));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const TTdtTable table = ReadTdt(file);
    ASSERT_EQ(table.Columns.size(), 7u);
    EXPECT_EQ(table.Columns[3].Name, QStringLiteral("CENA"));
    EXPECT_EQ(table.Columns[3].Type, TExportType::Money);
    EXPECT_EQ(table.Columns[1].Width, 30);
    ASSERT_EQ(table.Rows.size(), 3u);
    EXPECT_EQ(table.Rows[0][1].toString(), QStringLiteral("Žluťoučký kůň; \"úpěl\""));
    EXPECT_EQ(table.Rows[0][2].toLongLong(), 12);
    EXPECT_EQ(table.Rows[0][3].value<Currency>(), Currency::FromDouble(1234.5));
    EXPECT_EQ(table.Rows[0][4].toDate(), QDate(2026, 3, 1));
    EXPECT_TRUE(table.Rows[0][5].toBool());
    EXPECT_EQ(table.Rows[1][1].toString(), QStringLiteral("Dva\r\nřádky"));
    EXPECT_EQ(table.Rows[1][3].value<Currency>(), Currency::FromDouble(-0.25));
    // A null must come back as an invalid variant, not as an empty text or zero. Column 0 is left
    // out because the third record has its code filled in.
    for (size_t i = 1; i < table.Rows[2].size(); ++i)
        EXPECT_FALSE(table.Rows[2][i].isValid()) << i;
}

TEST_F(DataExportTest, ADamagedTdtNamesItsLine)
{
    QFile file(dir.filePath(QStringLiteral("poskozeny.tdt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("LUMRA-TDT 1\nFIELDS 2\nA\tI\t11\t0\nB\tS\t5\t0\nROWS\n1\tx\n2\n");
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    try {
        ReadTdt(file);
        // Reached when the damaged file was read without an exception, which has to count as a
        // failure.
        ADD_FAILURE() << "read";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Soubor .tdt je poškozen, řádek 7: řádek má 1 hodnot místo 2"));
    }
}

TEST_F(DataExportTest, AFailedExportLeavesNoFile)
{
    // Two nested folders are missing, and the message must name the whole missing folder, not just
    // its last part.
    const QString file = dir.filePath(QStringLiteral("chybi/slozka/x.csv"));
    EXPECT_FALSE(Data_export(&data, 27, file, 2, 0));
    EXPECT_EQ(TPresentation::Current().LastError(),
              QStringLiteral("Soubor %1 nelze zapsat: složka %2 neexistuje")
                  .arg(file, QDir::toNativeSeparators(dir.filePath(QStringLiteral("chybi/slozka")))))
        << "the reason in Czech";
    EXPECT_FALSE(QFile::exists(file));
    // A dataset that was never opened is refused before any format matters, with a message of its
    // own.
    TMemDataSet closed;
    EXPECT_FALSE(Data_export(&closed, 27, dir.filePath(QStringLiteral("y.csv")), 2, 0));
    EXPECT_EQ(TPresentation::Current().LastError(), QStringLiteral("Export: data nejsou otevřena."));
}

// Rows of the server, whose values the text formats read as the dataset
// holds them: the same text as the fields give, edge values included.
class ServerRowsExportTest : public DataExportTest {
protected:
    void SetUp() override
    {
        // The base sets up the application context, which the connection and the export work in,
        // so it has to run first.
        DataExportTest::SetUp();
        // A failed assertion inside CreateApplication ends just that function; the wrapper makes
        // SetUp stop too. The rows hold edge values: a number beyond 32 bits, the year 1,
        // midnight, the largest value of numeric(14,4), a row of nulls, and an empty string beside
        // a null one.
        ASSERT_NO_FATAL_FAILURE(CreateApplication(db, QStringLiteral("Vyvoz"),
            {"CREATE TABLE vyvoz.tvyvoz (poradi integer, kod varchar(20), cena numeric(14,4), velke bigint, "
             "datum date, okamzik timestamp, cas time)",
             "INSERT INTO vyvoz.tvyvoz VALUES "
             "(1, 'A;1', 1234.5, 9000000000, '2026-03-01', '2026-03-01 08:05:09', '07:04:03'), "
             "(2, ' okraj ', -0.25, -1, '0001-01-01', '2030-12-31 23:59:59', '00:00:00'), "
             "(3, NULL, NULL, NULL, NULL, NULL, NULL), "
             "(4, '\"uvozovky\"', 0.0001, 0, '2026-12-31', '2026-10-24 22:30:00', '12:00:00'), "
             "(5, '', 9999999999.9999, 42, '2026-01-09', '2026-03-28 00:00:01', '23:59:59')"}));
        connection = SuperuserConnection(db, QStringLiteral("VYVOZ"));
        rows.SetConnection(connection.get());
        // The order is fixed because the tests address the records by their position.
        rows.SetCommandText(QStringLiteral("SELECT * FROM TVYVOZ ORDER BY PORADI"));
        rows.Open();
    }
    void TearDown() override
    {
        // Closed by hand while the connection is surely alive, before the base takes down its
        // part.
        rows.Close();
        DataExportTest::TearDown();
    }

    // Does for the server's rows what Export does for the shared records, but returns the bytes of
    // the file.
    QByteArray Exported(const char* name, int format)
    {
        const QString file = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(Data_export(&rows, 27, file, format, 0)) << TPresentation::Current().LastError().toStdString();
        return Content(file);
    }

    // The order of the members matters at the end: the dataset is destroyed first, then its
    // connection, then the database.
    test::TTestDatabase db;
    std::unique_ptr<TSQLQuovaConnection> connection;
    TSQLQuovaDataSet rows;
};

TEST_F(ServerRowsExportTest, TextFormatsWriteWhatTheFieldsShow)
{
    // Days, months and hours lose their leading zero and the year keeps four digits, so 0001-01-01
    // is 1.1.0001 and 08:05:09 is 8:05:09. The null code of row 3 and the empty code of row 5 both
    // come out as nothing.
    const QByteArray csv = QByteArrayLiteral("\xEF\xBB\xBF") + QStringLiteral(
        "PORADI;KOD;CENA;VELKE;DATUM;OKAMZIK;CAS\r\n"
        "1;\"A;1\";1234,5;9000000000;1.3.2026;1.3.2026 8:05:09;7:04:03\r\n"
        "2;\" okraj \";-0,25;-1;1.1.0001;31.12.2030 23:59:59;0:00:00\r\n"
        "3;;;;;;\r\n"
        "4;\"\"\"uvozovky\"\"\";0,0001;0;31.12.2026;24.10.2026 22:30:00;12:00:00\r\n"
        "5;;9999999999,9999;42;9.1.2026;28.3.2026 0:00:01;23:59:59\r\n").toUtf8();
    EXPECT_EQ(Exported("radky.csv", 2).toStdString(), csv.toStdString());

    // Each value as its field gives it, in the columns of the fixed text.
    const QStringList lines = QString::fromUtf8(Exported("radky.txt", 1).mid(3)).split(QStringLiteral("\r\n"));
    const std::vector<TExportColumn> columns = ExportColumns(rows);
    int line = 1;
    for (rows.First(); !rows.Eof(); rows.Next(), ++line) {
        QStringList values;
        for (const TExportColumn& column : columns) {
            const TField* field = column.Field;
            // Builds the expected text from the field itself, by a path independent of the
            // exporter's own reading of the rows. Null is tested first, as the As methods would
            // otherwise turn it into some value.
            QString value = field->IsNull() ? QString()
                : column.Type == TExportType::Money ? CurrToStr(field->AsCurrency())
                : column.Type == TExportType::Date ? field->AsDateTime().date().toString(QStringLiteral("d.M.yyyy"))
                : column.Type == TExportType::DateTime ? field->AsDateTime().toString(QStringLiteral("d.M.yyyy H:mm:ss"))
                : column.Type == TExportType::Time ? field->AsDateTime().time().toString(QStringLiteral("H:mm:ss"))
                                                   : field->AsString();
            // The same rule as in the fixed columns above: PORADI and other short columns are at
            // least as wide as their heading.
            const int width = std::max<int>(column.Width, int(column.Name.size()));
            const bool number = column.Type == TExportType::Money || column.Type == TExportType::Integer;
            values << (number ? value.rightJustified(width) : value.leftJustified(width));
        }
        // value() gives an empty string past the end of the list, so a missing line is reported as
        // a difference and doesn't crash the test.
        EXPECT_EQ(lines.value(line), values.join(u' ')) << line;
    }
}

TEST_F(ServerRowsExportTest, DBaseHasTheDatesAndMoments)
{
    Exported("radky.dbf", 3);
    const QJsonArray records = DbfContent(dir.filePath(QStringLiteral("radky.dbf")))[QStringLiteral("records")].toArray();
    ASSERT_EQ(records.size(), 5);
    // Positions 4, 5 and 6 are DATUM, OKAMZIK and CAS. The texts are in the ISO form that the
    // script's str() gives for dates, not in the Czech form of the text formats.
    EXPECT_EQ(records[0].toArray()[4].toString(), QStringLiteral("2026-03-01"));
    EXPECT_EQ(records[0].toArray()[5].toString(), QStringLiteral("2026-03-01 08:05:09"));
    EXPECT_EQ(records[0].toArray()[6].toString(), QStringLiteral("07:04:03"));
    EXPECT_EQ(records[1].toArray()[4].toString(), QStringLiteral("0001-01-01"));
    EXPECT_TRUE(records[2].toArray()[4].isNull());
    // A JSON null reads as an empty string here, so the check accepts a null moment as well as a
    // field of blanks.
    EXPECT_EQ(records[2].toArray()[5].toString().trimmed(), QString());
}
