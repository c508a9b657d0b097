// The import of a supplier's file into a table: the description's text, the
// file types, one price list in every format loading to the same rows, code
// pages, decimal separators, header rows and the refusals that keep the
// table as it was.
#include "common/TestBranch.h"
#include "kernel/KernelTestSql.h"
#include "dbkit/TSQLQuovaConnection.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "dbkit/support/SuperuserConnection.h"
#include "platform/AppContext.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "report/ImportDat.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <shapefil.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace {

// The order counts: the columns are filled from the file by position, as the headings written into
// the files differ from these names.
const QStringList SloupceCeniku = {QStringLiteral("KOD_PRODU_CICEN"), QStringLiteral("NAZEV_PRODU_CICEN"),
    QStringLiteral("CENA_NAKUP_CICEN"), QStringLiteral("BALENI_CICEN")};

// The price list of every file: code, name, price, package.
struct TPolozkaCeniku {
    const char* Kod;
    const char* Nazev;
    // Kept as text with a decimal point; the writers of text files turn it into a comma and those
    // of dBase into a number. An empty package stands for null.
    const char* Cena;
    const char* Baleni;
};
constexpr TPolozkaCeniku Cenik[] = {{"A-1", "Žluťoučký kůň", "12.5", "1"}, {"B;2", "Šroub \"M6\"", "1234.75", ""},
    {"C3", "Ďábelské úhoří", "0.1", "2.5"}};
// The table's content as Radky() reads it back. The price column has two decimals, so 12.5 becomes
// 12.50 and 0.1 becomes 0.10; the missing package leaves the line ending with a bar.
const char* const OcekavaneRadky = "A-1|Žluťoučký kůň|12.50|1\nB;2|Šroub \"M6\"|1234.75|\nC3|Ďábelské úhoří|0.10|2.5";

QString Ceska(const char* cislo)
{
    return QString::fromUtf8(cislo).replace(u'.', u',');
}

// Replaces whatever the file held, so a test can write the same name again. It returns void
// because the ASSERT macros can't be used in a function with a result.
void Zapis(const QString& soubor, const QByteArray& obsah)
{
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

// The second item has a semicolon in its code and quotes in its name, so its line reads
// "B;2";"Šroub ""M6""";1234,75; and needs a reader that handles both.
QString Csv()
{
    QString text = QStringLiteral("Kód;Název;Cena;Balení\r\n");
    for (const TPolozkaCeniku& p : Cenik)
        text += QStringLiteral("\"%1\";\"%2\";%3;%4\r\n")
                    .arg(QString::fromUtf8(p.Kod), QString::fromUtf8(p.Nazev).replace(u'"', QStringLiteral("\"\"")),
                        Ceska(p.Cena), Ceska(p.Baleni));
    return text;
}

// Columns start at characters 0, 6, 23 and 33, for the headings as well as the values. Padding is
// done on the text and not on bytes; otherwise the Czech letters would shift the columns once
// encoded in UTF-8.
QString PevneSloupce()
{
    QString text = QStringLiteral("KOD   NAZEV            CENA      BALENI\n");
    for (const TPolozkaCeniku& p : Cenik)
        text += QString::fromUtf8(p.Kod).leftJustified(6) + QString::fromUtf8(p.Nazev).leftJustified(17)
            + Ceska(p.Cena).leftJustified(10) + Ceska(p.Baleni) + u'\n';
    return text;
}

void ZapisDbf(const QString& soubor, bool foxPro)
{
    // The language driver 200 marks the file as cp1250, so the names have to be written in that
    // code page further down.
    DBFHandle dbf = DBFCreateEx(QFile::encodeName(soubor).constData(), "LDID/200");
    ASSERT_NE(dbf, nullptr);
    DBFAddField(dbf, "KOD", FTString, 20, 0);
    DBFAddField(dbf, "NAZEV", FTString, 40, 0);
    DBFAddField(dbf, "CENA", FTDouble, 12, 2);
    DBFAddField(dbf, "BALENI", FTDouble, 8, 1);
    int i = 0;
    for (const TPolozkaCeniku& p : Cenik) {
        DBFWriteStringAttribute(dbf, i, 0, p.Kod);
        DBFWriteStringAttribute(dbf, i, 1, UnicodeToCp1250(QString::fromUtf8(p.Nazev)).constData());
        DBFWriteDoubleAttribute(dbf, i, 2, QByteArray(p.Cena).toDouble());
        // A missing package is written as null; a zero would load as a number and the row would
        // differ from the expected one.
        if (*p.Baleni)
            DBFWriteDoubleAttribute(dbf, i, 3, QByteArray(p.Baleni).toDouble());
        else
            DBFWriteNULLAttribute(dbf, i, 3);
        ++i;
    }
    DBFClose(dbf);
    if (foxPro) {
        // The same table, with the first byte, which tells the version of the file, overwritten.
        // ReadWrite keeps the rest of the content, where WriteOnly would empty the file.
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write("\xF5", 1);
    }
}

// A book of two sheets written as the spreadsheet programs write it: the
// first sheet second in the file, its texts shared or inline; or, as some
// writers do, every text inline and no shared texts at all.
// The book of the price list; a sheet's own rows in place of the list's
// when given.
void ZapisXlsx(const QString& soubor, bool sdilet = true, const QString& vlastniRadky = QString())
{
    QString sdilene;
    // A cell that carries its own text. Escaping matters for names with quotes and for any
    // character that means something in XML.
    const auto vlozeny = [](const QString& bunka, const QString& text) {
        return QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t>%2</t></is></c>").arg(bunka, text.toHtmlEscaped());
    };
    // The first two headings point to shared texts 0 and 1 when sharing is on, the third is inline
    // either way, so one sheet mixes both kinds. The package column has no heading cell at all.
    QString radky = (sdilet ? QStringLiteral("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>")
                            : QStringLiteral("<row r=\"1\">") + vlozeny(QStringLiteral("A1"), QStringLiteral("Kód"))
                                  + vlozeny(QStringLiteral("B1"), QStringLiteral("Název")))
        + QStringLiteral("<c r=\"C1\" t=\"inlineStr\"><is><t>Cena</t></is></c></row>");
    int r = 2;
    // Shared texts 0 and 1 are the headings, so the names start at 2: cell B2 refers to text 2, B3
    // to 3 and B4 to 4. This must match the order in which sdilene is filled.
    int index = 2;
    for (const TPolozkaCeniku& p : Cenik) {
        sdilene += QStringLiteral("<si><t>%1</t></si>").arg(QString::fromUtf8(p.Nazev).toHtmlEscaped());
        const QString nazev = sdilet ? QStringLiteral("<c r=\"B%1\" t=\"s\"><v>%2</v></c>").arg(r).arg(index++)
                                     : vlozeny(QStringLiteral("B%1").arg(r), QString::fromUtf8(p.Nazev));
        radky += QStringLiteral("<row r=\"%1\"><c r=\"A%1\" t=\"inlineStr\"><is><t>%2</t></is></c>")
                     .arg(r)
                     .arg(QString::fromUtf8(p.Kod).toHtmlEscaped())
            + nazev + QStringLiteral("<c r=\"C%1\"><v>%2</v></c>").arg(r).arg(QString::fromUtf8(p.Cena));
        // An empty package leaves the cell out of the row altogether; the import has to place
        // cells by their reference and take the gap as null.
        if (*p.Baleni)
            radky += QStringLiteral("<c r=\"D%1\"><v>%2</v></c>").arg(r).arg(QString::fromUtf8(p.Baleni));
        radky += QStringLiteral("</row>");
        ++r;
    }
    const QString list = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://schemas."
                                        "openxmlformats.org/spreadsheetml/2006/main\"><sheetData>%1</sheetData></worksheet>");
    // The sheet listed first has id rId7, which leads to sheet2.xml. Taking sheet1.xml by its name
    // would load the text that must not be read. One target is relative and the other absolute,
    // and the second shared text is split into two runs, Ná and zev, that have to be joined.
    std::vector<std::pair<const char*, QString>> casti = {
        {"xl/workbook.xml",
            QStringLiteral("<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/"
                           "2006/main\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                           "<sheets><sheet name=\"Ceník\" sheetId=\"1\" r:id=\"rId7\"/><sheet name=\"Jiný\" "
                           "sheetId=\"2\" r:id=\"rId1\"/></sheets></workbook>")},
        {"xl/_rels/workbook.xml.rels",
            QStringLiteral("<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/"
                           "2006/relationships\"><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
                           "<Relationship Id=\"rId7\" Target=\"/xl/worksheets/sheet2.xml\"/></Relationships>")},
        {"xl/sharedStrings.xml",
            QStringLiteral("<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/"
                           "main\"><si><t>Kód</t></si><si><r><t>Ná</t></r><r><t>zev</t></r></si>%1</sst>")
                .arg(sdilene)},
        {"xl/worksheets/sheet1.xml", list.arg(QStringLiteral("<row r=\"6\"><c r=\"A6\" t=\"inlineStr\"><is><t>nečíst"
                                                             "</t></is></c></row>"))},
        {"xl/worksheets/sheet2.xml", list.arg(vlastniRadky.isNull() ? radky : vlastniRadky)}};
    // The shared texts are the third part, so the order of the list above must hold for this
    // index.
    if (!sdilet)
        casti.erase(casti.begin() + 2);
    QuaZip zip(soubor);
    ASSERT_TRUE(zip.open(QuaZip::mdCreate));
    // A QuaZip can have one entry open at a time; f closes at the end of each turn, before the
    // next entry is opened.
    for (const auto& [jmeno, obsah] : casti) {
        QuaZipFile f(&zip);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly, QuaZipNewInfo(QString::fromLatin1(jmeno))));
        f.write(obsah.toUtf8());
    }
    // The directory of the archive is written on closing, so the error is asked for after it.
    zip.close();
    ASSERT_EQ(zip.getZipError(), 0);
}

} // namespace

TEST(ImportDat, TheDescriptionTextAndTheFileTypes)
{
    TPopisImportu popis = NovyPopisImportu(TTypImportu::Csv, QStringLiteral("/data/dodavatel \"X\"/ceník.csv"),
        QStringLiteral("TCICEN_ABC"), {QStringLiteral("KOD_PRODU_CICEN"), QStringLiteral("NAZEV_PRODU_CICEN")});
    // Quotes inside the path are doubled in the description, and columns given just by name are
    // numbered 1 and 2 in their order.
    EXPECT_EQ(TextPopisuImportu(popis),
        QStringLiteral("* 3\"/data/dodavatel \"\"X\"\"/ceník.csv\" 0\"TCICEN_ABC\" 0 0\"\"\r\n"
                       "* \"\" 0 0\"KOD_PRODU_CICEN\" 1 0 0 0\r\n"
                       "* \"\" 0 0\"NAZEV_PRODU_CICEN\" 2 0 0 0\r\n"
                       "+ 1 44 34 1 1 0\"\",\"\""));
    // Every setting is changed from what the new description had, so a value lost on the way
    // through the text can't be hidden by a default.
    popis.Sloupce[1] = {QStringLiteral("NAZEV_PRODU_CICEN"), 4, 30};
    popis.RadkuHlavicky = 2;
    popis.DesetinnyOddelovac = u'.';
    popis.Kodovani = TKodovaniImportu::Kamenicky;
    for (const TTypImportu typ :
        {TTypImportu::Text, TTypImportu::Csv, TTypImportu::DBase4, TTypImportu::FoxPro2, TTypImportu::Xlsx}) {
        popis.Typ = typ;
        const QString text = TextPopisuImportu(popis);
        EXPECT_TRUE(text.startsWith(QStringLiteral("* %1\"").arg(int(typ)))) << text.toStdString();
        const TPopisImportu zpet = CtiPopisImportu(QStringLiteral("D"), text);
        EXPECT_EQ(zpet.Typ, typ);
        EXPECT_EQ(zpet.Soubor, popis.Soubor);
        EXPECT_EQ(zpet.Tabulka, QStringLiteral("TCICEN_ABC"));
        ASSERT_EQ(zpet.Sloupce.size(), 2u);
        EXPECT_EQ(zpet.Sloupce[1].Pozice, 4);
        EXPECT_EQ(zpet.Sloupce[1].Sirka, 30);
        EXPECT_EQ(zpet.RadkuHlavicky, 2);
        EXPECT_EQ(zpet.DesetinnyOddelovac, u'.');
        EXPECT_EQ(zpet.Kodovani, TKodovaniImportu::Kamenicky);
    }
    // Texts that must be refused: an empty one, one without the leading star, an unknown type 9, a
    // letter in place of a number, and 59 where a valid text has 44.
    for (const char* chybny : {"", "xxx", "* 9\"f\" 0\"T\" 0 0\"\"\r\n+ 1 44 34 1 1 0\"\",\"\"",
             "* 3\"f\" 0\"T\" 0 0\"\"\r\n* \"\" 0 0\"A\" x 0 0 0\r\n+ 1 44 34 1 1 0\"\",\"\"",
             "* 3\"f\" 0\"T\" 0 0\"\"\r\n+ 1 59 34 1 1 0\"\",\"\""}) {
        EXPECT_THROW(CtiPopisImportu(QStringLiteral("D"), QString::fromUtf8(chybny)), Exception) << chybny;
    }

    // The open dialog's filter decides, "all files" the extension.
    const struct {
        int Filtr;
        const char* Soubor;
        int Typ;
    } typy[] = {{1, "a.dbf", 2}, {2, "a", 3}, {3, "a.csv", 4}, {4, "a.dbf", 5}, {5, "a", 6}, {6, "cenik.csv", 3},
        {6, "C.TXT", 2}, {6, "c.Dbf", 4}, {6, "c.xlsx", 6}, {6, "cenik.xls", 0}, {6, "cenik", 0}, {0, "a.csv", 0}};
    // Filters 1 to 5 give types 2 to 6 whatever the name, so filter 4 makes a .dbf type 5. Filter
    // 6 goes by the extension in any case of letters, where .dbf means 4. An unknown extension
    // such as .xls, a missing one, or filter 0 gives 0.
    for (const auto& t : typy)
        EXPECT_EQ(TypSouboruImportu(t.Filtr, QString::fromUtf8(t.Soubor)), t.Typ) << t.Filtr << " " << t.Soubor;
    EXPECT_EQ(FiltrySouboruImportu().size(), 6);
}

// The database, the branch and the table are made once for the suite, so rows left by one test are
// there for the next. Tests compare the whole table after an import, which replaces the former
// rows.
class ImportDatTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Db = new test::TTestDatabase;
        Branch = new test::TLumraBranch(*Db);
        // Made through the kernel, as the definition makes it.
        SuperuserConnection(*Db, Branch->Application())
            ->SQLExecute(QStringLiteral("CREATE TABLE TCICEN_T (KOD_PRODU_CICEN CHAR(20), NAZEV_PRODU_CICEN CHAR(64), "
                                        "CENA_NAKUP_CICEN NUMERIC(14,2), BALENI_CICEN Real, "
                                        "CONSTRAINT IDX_KOD PRIMARY KEY (KOD_PRODU_CICEN))"));
    }
    static void TearDownTestSuite()
    {
        // The branch was built on the database, so it has to go first.
        delete Branch;
        delete Db;
    }
    // A new connection for each test, so a session setting made by one test, such as a lock
    // timeout, doesn't reach the others.
    void SetUp() override { spojeni = SuperuserConnection(*Db, Branch->Application()); }

    TPopisImportu Popis(TTypImportu typ) const
    {
        // The description has no file name; the path is given to NactiImport directly.
        return NovyPopisImportu(typ, QString(), QStringLiteral("TCICEN_T"), SloupceCeniku);
    }
    QString Soubor(const char* jmeno) const { return adresar.filePath(QString::fromUtf8(jmeno)); }
    static QString Radky()
    {
        // concat_ws skips nulls together with their separator, so without coalesce a row with no
        // package would lose its last bar. The order by code makes the result comparable as one
        // text.
        return test::SqlValue(Branch->Admin(),
            "SELECT string_agg(concat_ws('|', KOD_PRODU_CICEN, NAZEV_PRODU_CICEN, CENA_NAKUP_CICEN, "
            "coalesce(BALENI_CICEN::text, '')), E'\\n' ORDER BY KOD_PRODU_CICEN) FROM TCICEN_T");
    }
    void Nacti(const TPopisImportu& popis, const QString& soubor, int radku = 3)
    {
        try {
            // The import returns the number of rows loaded. An exception is turned into a failure
            // with its message, so the test shows the reason and goes on.
            EXPECT_EQ(NactiImport(*spojeni, popis, soubor), radku);
        } catch (const Exception& e) {
            ADD_FAILURE() << e.Message().toStdString();
        }
    }
    // The refusal names the place; the rows loaded before stay.
    void Odmitnuto(const TPopisImportu& popis, const QString& soubor, const char* misto)
    {
        // The content is taken before the import and compared after the refusal, so rows that were
        // loaded before the bad place was found would show up as a difference.
        const QString pred = Radky();
        try {
            NactiImport(*spojeni, popis, soubor);
            ADD_FAILURE() << misto;
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(misto))) << e.Message().toStdString();
        }
        EXPECT_EQ(Radky(), pred) << misto;
    }

    static test::TTestDatabase* Db;
    static test::TLumraBranch* Branch;
    TScopedAppContext context;
    std::unique_ptr<TSQLQuovaConnection> spojeni;
    QTemporaryDir adresar;
};

test::TTestDatabase* ImportDatTest::Db = nullptr;
test::TLumraBranch* ImportDatTest::Branch = nullptr;

TEST_F(ImportDatTest, OnePriceListInEveryFormatLoadsToTheSameRows)
{
    // The CSV is in cp1250 and the fixed text in UTF-8 with a byte order mark, yet the loop below
    // sets no encoding for either.
    Zapis(Soubor("c.csv"), UnicodeToCp1250(Csv()));
    Zapis(Soubor("c.txt"), QByteArray("\xEF\xBB\xBF") + PevneSloupce().toUtf8());
    ZapisDbf(Soubor("c4.dbf"), false);
    ZapisDbf(Soubor("c5.dbf"), true);
    ZapisXlsx(Soubor("c.xlsx"));
    ZapisXlsx(Soubor("vlozene.xlsx"), false);
    const struct {
        TTypImportu Typ;
        const char* Soubor;
    } soubory[] = {{TTypImportu::Csv, "c.csv"}, {TTypImportu::Text, "c.txt"}, {TTypImportu::DBase4, "c4.dbf"},
        {TTypImportu::FoxPro2, "c5.dbf"}, {TTypImportu::Xlsx, "c.xlsx"}, {TTypImportu::Xlsx, "vlozene.xlsx"}};
    for (const auto& s : soubory) {
        SCOPED_TRACE(s.Soubor);
        // A row from an earlier load; it must be gone after each import, which shows that the
        // import replaces the content and doesn't add to it.
        ASSERT_FALSE(test::Sql(Branch->Admin(), "INSERT INTO TCICEN_T (KOD_PRODU_CICEN, NAZEV_PRODU_CICEN) "
                                                "VALUES ('STARY', 'z minula') ON CONFLICT DO NOTHING"));
        TPopisImportu popis = Popis(s.Typ);
        // A dBase file keeps its field names outside the records, so skipping a header row would
        // lose the first item.
        if (s.Typ == TTypImportu::DBase4 || s.Typ == TTypImportu::FoxPro2)
            popis.RadkuHlavicky = 0;
        Nacti(popis, Soubor(s.Soubor));
        EXPECT_EQ(Radky(), QString::fromUtf8(OcekavaneRadky));
    }
}

TEST_F(ImportDatTest, CodePagesSeparatorsAndRefusals)
{
    // Czech text in each code page, the decimal comma or point, no header.
    const QString radek = QStringLiteral("X1;Příliš žluťoučký kůň úpěl ďábelské ódy;%1;\r\n");
    const struct {
        TKodovaniImportu Kodovani;
        // The last literal is split after some escapes because a following letter from a to f
        // would be read as another hexadecimal digit of the escape.
        QByteArray Bajty;
    } stranky[] = {{TKodovaniImportu::Windows1250, UnicodeToCp1250(radek.arg(QStringLiteral("1,5")))},
        {TKodovaniImportu::Cp852, EncodeCharset(radek.arg(QStringLiteral("1,5")), "CP852")},
        {TKodovaniImportu::Utf8, radek.arg(QStringLiteral("1,5")).toUtf8()},
        {TKodovaniImportu::Kamenicky, QByteArray("X1;P\xA9\xA1li\xA8 \x91lu\x9Fou\x87k\x98 k\x96\xA4 \xA3p\x88l \x83\xA0"
                                                 "belsk\x82 \xA2"
                                                 "dy;1,5;\r\n")}};
    TPopisImportu popis = Popis(TTypImportu::Csv);
    popis.RadkuHlavicky = 0;
    for (const auto& s : stranky) {
        SCOPED_TRACE(int(s.Kodovani));
        popis.Kodovani = s.Kodovani;
        Zapis(Soubor("k.csv"), s.Bajty);
        Nacti(popis, Soubor("k.csv"), 1);
        EXPECT_EQ(Radky(), QStringLiteral("X1|Příliš žluťoučký kůň úpěl ďábelské ódy|1.50|"));
    }
    // These two settings stay for the refusals of the CSV files below, which is why 1,5 is no
    // number there.
    popis.DesetinnyOddelovac = u'.';
    popis.Kodovani = TKodovaniImportu::Utf8;
    // The space between thousands is accepted, so 1 234.5 loads as 1234.50, and the empty line at
    // the end isn't counted as a row.
    Zapis(Soubor("t.csv"), "Y;tečka;1 234.5;2\r\n\r\n");
    Nacti(popis, Soubor("t.csv"), 1);
    EXPECT_EQ(Radky(), QStringLiteral("Y|tečka|1234.50|2"));

    // A short line, a bad number, a broken book: named, the table kept.
    Zapis(Soubor("kratky.csv"), "A;a;1;1\r\nB;b\r\n");
    Odmitnuto(popis, Soubor("kratky.csv"), "Řádek 2 má málo sloupců (2)");
    // The first line is good and the second bad, so an import that kept the rows before the error
    // would change the table.
    Zapis(Soubor("cislo.csv"), "A;a;1;1\r\nB;b;1,5;1\r\n");
    Odmitnuto(popis, Soubor("cislo.csv"), "Řádek 2, sloupec CENA_NAKUP_CICEN: „1,5“ není číslo.");
    // Both lines can be read; it is the table's primary key that refuses the second A, and the
    // message names the table.
    Zapis(Soubor("dvakrat.csv"), "A;a;1;1\r\nA;b;1;1\r\n");
    Odmitnuto(popis, Soubor("dvakrat.csv"), "TCICEN_T");
    // A sheet's text: its runs without the phonetic one, characters by
    // number; a damaged sheet named with its part.
    ZapisXlsx(Soubor("runy.xlsx"), false,
        QStringLiteral("<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><r><t>&#268;</t></r><r><t xml:space=\"preserve\">&#xed;slo "
                       "&lt;1&gt;</t></r><rPh sb=\"0\" eb=\"1\"><t>x</t></rPh></is></c><!-- ? --><c r=\"B2\" t=\"inlineStr\"><is>"
                       "<t><![CDATA[a&b]]></t></is></c><c r=\"C2\"><f>1+1</f><v>2.5</v></c><c r=\"D2\"/></row>"));
    // The numeric references give Č and í, and the space kept at the end of slo separates the
    // words. For the cell with a formula the stored result 2.5 is taken, and the empty D2 is null.
    // The sheet has no row 1, yet its row 2 isn't skipped as a heading.
    Nacti(Popis(TTypImportu::Xlsx), Soubor("runy.xlsx"), 1);
    EXPECT_EQ(Radky(), QStringLiteral("Číslo <1>|a&b|2.50|"));
    // A cell that isn't closed, an entity that doesn't exist, and a sheet cut off inside an
    // attribute. The error names sheet2.xml because ZapisXlsx puts the given rows there.
    for (const char* list : {"<row r=\"2\"><c r=\"A2\"><v>1</v></row>", "<row r=\"2\"><c r=\"A2\"><v>1&x;</v></c></row>",
             "<row r=\"2\"><c r=\"A2\" t=\"s"}) {
        SCOPED_TRACE(list);
        ZapisXlsx(Soubor("poskozeny.xlsx"), false, QString::fromUtf8(list));
        Odmitnuto(Popis(TTypImportu::Xlsx), Soubor("poskozeny.xlsx"), "část xl/worksheets/sheet2.xml sešitu je poškozená");
    }
    ZapisXlsx(Soubor("rozbity.xlsx"));
    QFile kniha(Soubor("rozbity.xlsx"));
    ASSERT_TRUE(kniha.open(QIODevice::ReadWrite));
    // The directory of a zip archive stands at its end, so half of the file can't be opened as a
    // book at all.
    kniha.resize(kniha.size() / 2);
    kniha.close();
    Odmitnuto(Popis(TTypImportu::Xlsx), Soubor("rozbity.xlsx"), "rozbity.xlsx nelze načíst");
    // Begins with the two letters a zip archive starts with, but nothing of an archive follows.
    Zapis(Soubor("text.xlsx"), "PK nic");
    Odmitnuto(Popis(TTypImportu::Xlsx), Soubor("text.xlsx"), "není sešitem XLSX");
    Odmitnuto(Popis(TTypImportu::DBase4), Soubor("chybi.dbf"), "soubor neexistuje");
}

// A list of the table read while another list of the program stays open
// leaves its lock with the login's reader: the import ends the reader's
// transaction instead of waiting for it, and the other list reads on.
TEST_F(ImportDatTest, AListOpenBesideTheImportHoldsNoLockOnItsTable)
{
    // The limit is in milliseconds. If the import had to wait for the lock, it would fail after
    // three seconds and not hang the whole run.
    ASSERT_FALSE(test::Sql(spojeni->Handle(), "SET lock_timeout = 3000"));
    Zapis(Soubor("c.csv"), UnicodeToCp1250(Csv()));
    TSQLQuovaDataSet jina;
    TSQLQuovaDataSet radky;
    // Both lists read through the connection that the import uses too, and the one over the
    // imported table is opened last, while the other is still being read.
    for (const auto& [data, sql] : {std::pair{&jina, "SELECT * FROM TOBJCT"}, std::pair{&radky, "SELECT * FROM TCICEN_T"}}) {
        data->SetConnection(spojeni.get());
        data->SetReadOnly(true);
        data->SetCommandText(QString::fromLatin1(sql));
        data->Open();
    }
    radky.Close();
    Nacti(Popis(TTypImportu::Csv), Soubor("c.csv"));
    EXPECT_EQ(Radky(), QString::fromUtf8(OcekavaneRadky));
    ASSERT_TRUE(jina.Active());
    int precteno = 0;
    // Reads the other list to its end after the import; more than one row shows that ending the
    // reader's transaction didn't cut it short.
    for (; !jina.Eof(); jina.Next())
        ++precteno;
    EXPECT_GT(precteno, 1);
}
