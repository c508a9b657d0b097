/*
 * Tests TKDataSlice from a slice definition to the finished package, against a database of their
 * own. SetUp() fills the tables, writes one file per definition into an input folder and prepares
 * a slice that reads there and writes balicek.xml into an output folder. A test names a slice,
 * calls Load(), sets parameters, calls CreatePackage() and then examines OutputXML(), the written
 * file or the error list in Chyby(). Two tests compare whole packages with golden files, which are
 * rewritten first when LUMRA_UPDATE_GOLDEN is set.
 */
#include "dataslice/KDataSlice.h"

#include "common/TestServer.h"
#include "dbkit/support/SuperuserConnection.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "platform/CodePage.h"

#include <QDir>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

// Firms with their people and a tree of nodes; the firms' names hold
// Czech letters, the euro sign, a character outside Windows-1250 and markup.
const char* const Fixture[] = {
    "CREATE TABLE ds_firma (id integer PRIMARY KEY, nazev varchar(60), mesto varchar(30), druh varchar(2), "
    "zalozeno timestamp, _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)",
    "INSERT INTO ds_firma (id, nazev, mesto, druh, zalozeno) VALUES "
    "(1, 'Modrásek s.r.o.', 'Brno', '1', '2009-12-31 23:59:59'), "
    "(2, 'Žluťoučký kůň & syn', 'Ústí nad Labem', '2', NULL), "
    "(3, 'Cena 5 € <akce> Ωmega', 'brno', NULL, '2026-01-02 03:04:05')",
    "CREATE TABLE ds_osoba (id integer PRIMARY KEY, id_firma integer, jmeno varchar(40), "
    "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)",
    "INSERT INTO ds_osoba (id, id_firma, jmeno) VALUES (10, 1, 'Jana Nováková'), (11, 1, 'Petr Černý'), "
    "(12, 2, 'Řehoř \"Rudy\" Dvořák')",
    "CREATE TABLE ds_uzel (id integer PRIMARY KEY, otec integer, nazev varchar(20), "
    "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)",
    "INSERT INTO ds_uzel VALUES (1, NULL, 'kořen'), (2, 1, 'větev A'), (3, 1, 'větev B'), (4, 3, 'list')",
    "CREATE TABLE ds_mesto (kod varchar(30), nazev varchar(40), _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)",
    "INSERT INTO ds_mesto (kod, nazev) VALUES ('Brno', 'Statutární město Brno'), ('brno', 'malé brno')",
    "CREATE TABLE ds_definice (nazev varchar(30), xml text, _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)",
};

// The query is escaped because texts such as "id <= :<DO_ID" would break the XML, while dalsi is
// put in as it stands, being XML already. The arg() call with several values replaces them in one
// pass, so a percent sign inside a query, as in LIKE 'Cena%', is not taken for a placeholder.
QString Definice(const QString& nazev, const QString& sql, const QString& dalsi = QString())
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data_slice name=\"%1\">\n <sql>%2</sql>\n%3"
                          "</data_slice>\n")
        .arg(nazev, sql.toHtmlEscaped(), dalsi);
}

// Asks for a child slice below each record, with the parameter taken from the record's column
// pole. FIRMY inserts OSOBY with ID_FIRMA from ID, so the record of firm 1 holds the two people
// whose id_firma is 1.
QString Vlozeni(const QString& nazev, const QString& parametr, const QString& pole)
{
    return QStringLiteral(" <row_insert><slice_insert name=\"%1\"><param name=\"%2\">%3</param></slice_insert>"
                          "</row_insert>\n")
        .arg(nazev, parametr, pole);
}

// The slice definitions of the tests: firms with their people, a tree, a
// cycle of two definitions and a child whose definition is missing.
const struct {
    // The file name, and the key in ds_definice. It may differ from the name inside the
    // definition: ZLE_JMENO is a valid file name whose definition calls itself "../x".
    const char* Nazev;
    QString Text;
} Definice_[] = {
    {"FIRMY", Definice(QStringLiteral("FIRMY"),
                  QStringLiteral("SELECT id, nazev, mesto, druh, zalozeno FROM ds_firma WHERE id <= :<DO_ID ORDER BY id"),
                  QStringLiteral(" <filters><filter name=\"mesto\" sql=\"mesto = :Mesto\"/></filters>\n")
                      + Vlozeni(QStringLiteral("OSOBY"), QStringLiteral("ID_FIRMA"), QStringLiteral("ID")))},
    {"OSOBY", Definice(QStringLiteral("OSOBY"),
                  QStringLiteral("SELECT jmeno FROM ds_osoba WHERE id_firma = :ID_FIRMA ORDER BY id"))},
    {"UZLY", Definice(QStringLiteral("UZLY"),
                 QStringLiteral("SELECT id, nazev FROM ds_uzel WHERE otec = :OTEC OR (:OTEC IS NULL AND otec IS NULL) "
                                "ORDER BY id"),
                 Vlozeni(QStringLiteral("UZLY"), QStringLiteral("OTEC"), QStringLiteral("ID")))},
    {"CYKL_A", Definice(QStringLiteral("CYKL_A"), QStringLiteral("SELECT 1 AS a"),
                   Vlozeni(QStringLiteral("CYKL_B"), QStringLiteral("X"), QStringLiteral("A")))},
    {"CYKL_B", Definice(QStringLiteral("CYKL_B"), QStringLiteral("SELECT 2 AS b"),
                   Vlozeni(QStringLiteral("cykl_a"), QStringLiteral("X"), QStringLiteral("B")))},
    {"SIROTEK", Definice(QStringLiteral("SIROTEK"), QStringLiteral("SELECT id FROM ds_firma WHERE id < 3 ORDER BY id"),
                    Vlozeni(QStringLiteral("CHYBI"), QStringLiteral("X"), QStringLiteral("ID")))},
    {"RAZENE", Definice(QStringLiteral("RAZENE"),
                   QStringLiteral("SELECT id, nazev, mesto FROM ds_firma ORDER BY @PAR_ORDER"))},
    {"PISMENA", Definice(QStringLiteral("PISMENA"),
                    QStringLiteral("SELECT id FROM ds_firma WHERE mesto = \"Brno\" OR nazev LIKE 'Cena%' ORDER BY id"))},
    {"ZLY_DOTAZ", Definice(QStringLiteral("ZLY_DOTAZ"), QStringLiteral("SELECT neni FROM ds_firma"))},
    {"ZLE_DITE", Definice(QStringLiteral("ZLE_DITE"), QStringLiteral("SELECT 1 AS a"),
                     Vlozeni(QStringLiteral("../FIRMY"), QStringLiteral("X"), QStringLiteral("A")))},
    {"DATUMY", Definice(QStringLiteral("DATUMY"),
                   QStringLiteral("SELECT DATE'2009-12-31' AS den, TIMESTAMP'2009-12-31 23:59:59' AS konec, "
                                  "CAST(NULL AS TIMESTAMP) AS nic, 'x' AS `Text`"))},
    {"KOMENTAR", Definice(QStringLiteral("KOMENTAR"), QStringLiteral("SELECT 'a--b' AS a, 1 - -1 AS b --- konec -"))},
    {"ZLE_JMENO", Definice(QStringLiteral("../x"), QStringLiteral("SELECT 1 AS a"))},
};

// The package's time stamp is the only part that changes from run to run.
QByteArray BezCasu(const QByteArray& balicek)
{
    // The two groups keep the tags and only the time between them becomes CAS. Latin-1 maps each
    // byte to one character and back, so packages in UTF-8 and Windows-1250 both come through
    // unchanged.
    static const QRegularExpression cas(QStringLiteral("(<time_stamp format=\"[^\"]*\">)[^<]*(</time_stamp>)"));
    return QString::fromLatin1(balicek).replace(cas, QStringLiteral("\\1CAS\\2")).toLatin1();
}

// Whether the package is well-formed XML, read by the parser as it stands.
bool JeSpravneXml(const QString& balicek)
{
    using namespace xercesc;
    XMLPlatformUtils::Initialize();
    bool spravne = true;
    {
        // The inner block destroys the parser before Terminate(), since Xerces objects must not
        // outlive the library's shutdown.
        XercesDOMParser parser;
        // HandlerBase throws SAXParseException on a fatal error, which is what text that is not
        // well formed causes; its handler for mere validity errors does nothing.
        HandlerBase chyby;
        parser.setErrorHandler(&chyby);
        // The length is in bytes, two for each UTF-16 unit. The source reads the string's own
        // memory, so balicek must stay alive during the parse.
        MemBufInputSource zdroj(reinterpret_cast<const XMLByte*>(balicek.utf16()), XMLSize_t(balicek.size()) * 2, "p");
        // Overrides the encoding that the package declares: that one describes the written bytes,
        // not the UTF-16 text held in memory.
        zdroj.setEncoding(reinterpret_cast<const XMLCh*>(u"UTF-16LE"));
        try {
            parser.parse(zdroj);
        } catch (const SAXParseException&) {
            spravne = false;
        }
    }
    XMLPlatformUtils::Terminate();
    return spravne;
}

QByteArray Precti(const QString& cesta)
{
    // An unreadable file gives an empty array, so a missing package or golden file shows up as a
    // failed comparison in the test.
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class DataSlice : public ::testing::Test {
protected:
    // A failed ASSERT in here keeps the test body from running, so the tests may rely on the
    // tables, files and slice being there.
    void SetUp() override
    {
        Admin = Db.LoginSuperuser();
        for (const char* sql : Fixture)
            ASSERT_FALSE(test::Sql(Admin, sql)) << sql;
        ASSERT_TRUE(Vstup.isValid() && Vystup.isValid());
        for (const auto& d : Definice_) {
            // The file is closed, and so written out, at the end of each pass, before any slice
            // reads it.
            QFile f(Vstup.filePath(QString::fromLatin1(d.Nazev) + QStringLiteral(".xml")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(d.Text.toUtf8());
        }
        Connection = SuperuserConnection(Db);
        Slice = NovyRez();
    }

    // The output type is left at its default, under which the package goes to the named file;
    // tests that want only the text choose k_otString themselves. The slice gets a bare pointer to
    // the connection, so Connection must be set before this is called.
    std::unique_ptr<TKDataSlice> NovyRez()
    {
        auto slice = std::make_unique<TKDataSlice>();
        slice->SetDatabase(Connection.get());
        slice->SetInputPath(Vstup.path());
        slice->SetOutputPath(Vystup.path());
        slice->SetOutputFileName(QStringLiteral("balicek.xml"));
        return slice;
    }

    // Loads the slice, writes its package to the output file and answers it.
    QByteArray Balicek(const char* nazev)
    {
        Slice->SetSliceName(QString::fromLatin1(nazev));
        // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return
        // nothing.
        EXPECT_TRUE(Slice->Load()) << Slice->Chyby().join(QLatin1Char('\n')).toStdString();
        Slice->CreatePackage();
        // Tests that chose k_otString ignore this answer and read OutputXML() instead.
        return Precti(Vystup.filePath(QStringLiteral("balicek.xml")));
    }

    // A dictionary of the firm's columns: labels, hints and a code list.
    void NastavSlovnik()
    {
        // Here the first argument is true and the entries are added by hand; the test of the large
        // list passes false and names a table to ask. The ampersand in the second entry has to be
        // escaped in the package.
        Druhy.Nastav(true, QStringLiteral("DRUH_FIRMY"), 0, {}, {}, {}, {}, {}, {});
        Druhy.PridejZaznam(QStringLiteral("1"), QStringLiteral("Dodavatel"));
        Druhy.PridejZaznam(QStringLiteral("2"), QStringLiteral("Odběratel & spol."));
        const struct {
            const char* Nazev;
            QString Label;
            QString Hint;
            TKStdCiselnik* Ciselnik;
        } pole[] = {
            {"NAZEV", QStringLiteral("Název"), QStringLiteral("Obchodní jméno <firmy>"), nullptr},
            {"DRUH", QStringLiteral("Druh"), QStringLiteral("Dodavatel či odběratel"), &Druhy},
            {"ZALOZENO", QStringLiteral("Založeno"), QString(), nullptr},
        };
        // The names are in upper case while the query's columns are in lower case, so the
        // dictionary has to match them regardless of case.
        for (const auto& p : pole) {
            auto f = std::make_unique<TWbField>();
            f->NazevTech = QString::fromLatin1(p.Nazev);
            f->Label = p.Label;
            f->Hint = p.Hint;
            // The field only points at the code list. Druhy is therefore a member declared ahead
            // of Slovnik, which makes it outlive the dictionary.
            f->CiselnikObj = p.Ciselnik;
            Slovnik.PridejField(std::move(f));
        }
        Slice->SetDatovySlovnik(&Slovnik);
    }

    // Members are destroyed in reverse order, so the slice goes before the connection it points
    // to, and both go before the database is dropped.
    test::TTestDatabase Db;
    cdp_t Admin = nullptr;
    QTemporaryDir Vstup;
    QTemporaryDir Vystup;
    std::unique_ptr<TSQLQuovaConnection> Connection;
    std::unique_ptr<TKDataSlice> Slice;
    TKStdCiselnik Druhy;
    TKDatovySlovnik Slovnik;
};

// Runs one nested slice through each encoding and compares the bytes written, the well-formedness
// of the text and the agreement of the two.
TEST_F(DataSlice, PackageOfNestedSlicesInEachEncoding)
{
    NastavSlovnik();
    // The quotes in the style sheet's name must not break the markup that refers to it.
    Slice->SetXSL(QStringLiteral("StyleSheets/QuickView \"OB\".xsl"));
    const struct {
        DataSliceOutputCode Kodovani;
        const char* Soubor;
    } cases[] = {
        {DataSliceOutputCode::encUTF8, "firmy_utf8.xml"},
        {DataSliceOutputCode::enc1250, "firmy_1250.xml"},
        {DataSliceOutputCode::encHTML, "firmy_html.xml"},
    };
    for (const auto& c : cases) {
        Slice->SetEncoding(c.Kodovani);
        Slice->SetSliceName(QStringLiteral("FIRMY"));
        ASSERT_TRUE(Slice->Load());
        // The limit of 3 lets in all three firms, and with them the Czech letters, the euro sign,
        // the Omega outside Windows-1250 and the markup in their names.
        Slice->Params().ParamByName(QStringLiteral("DO_ID"))->SetAsInteger(3);
        Slice->CreatePackage();
        const QByteArray balicek = Precti(Vystup.filePath(QStringLiteral("balicek.xml")));
        const QString golden = QStringLiteral(LUMRA_DATASLICE_GOLDEN "/") + QString::fromLatin1(c.Soubor);
        // Updating stores the package with its time already masked, so the comparison below masks
        // only the fresh one. In such a run the test compares the file with what it has just
        // written.
        if (qEnvironmentVariableIsSet("LUMRA_UPDATE_GOLDEN")) {
            QFile f(golden);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(BezCasu(balicek));
        }
        EXPECT_EQ(BezCasu(balicek).toStdString(), Precti(golden).toStdString()) << c.Soubor;
        EXPECT_TRUE(JeSpravneXml(Slice->OutputXML())) << c.Soubor;
        // OutputXML() is Unicode text whatever the encoding, so the file's bytes must decode back
        // to it. The HTML form is decoded as Windows-1250 too.
        EXPECT_EQ(Slice->OutputXML(), c.Kodovani == DataSliceOutputCode::encUTF8 ? QString::fromUtf8(balicek)
                                                                                 : Cp1250ToUnicode(balicek));
    }
}

TEST_F(DataSlice, RecursiveSliceWritesTheTreeUntilLeaves)
{
    // OTEC is not set and so is NULL, which selects the root through the second half of the
    // condition. From node 1 the recursion goes to 2 and 3, and from 3 to 4; a node without
    // children ends its branch.
    const QByteArray balicek = Balicek("UZLY");
    const QString golden = QStringLiteral(LUMRA_DATASLICE_GOLDEN "/uzly.xml");
    if (qEnvironmentVariableIsSet("LUMRA_UPDATE_GOLDEN")) {
        QFile f(golden);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(BezCasu(balicek));
    }
    EXPECT_EQ(BezCasu(balicek).toStdString(), Precti(golden).toStdString());
    // A slice may insert itself, unlike a cycle over two definitions, which Load() refuses.
    // SelfRef() tells such a child from one with a definition of its own.
    ASSERT_EQ(Slice->ChildSlices().Count(), 1);
    EXPECT_TRUE(static_cast<TKChildSlice*>(Slice->ChildSlices().Objects(0))->SelfRef());
}

TEST_F(DataSlice, RecursionOverCyclicRowsStops)
{
    // Makes node 4 the parent of the root, so the rows form the loop 1, 3, 4, 1 with node 2 as a
    // side branch. The definition stays valid; only the data has no end.
    ASSERT_FALSE(test::Sql(Admin, "UPDATE ds_uzel SET otec = 4 WHERE id = 1"));
    Slice->SetOutputType(DataSliceOutputType::k_otString);
    Slice->SetSliceName(QStringLiteral("UZLY"));
    ASSERT_TRUE(Slice->Load());
    // Starting below node 4, the top result (level 0) holds row 1, level 1 holds rows 2 and 3,
    // level 2 holds row 4, and then it repeats every three levels. As 64 = 3 * 21 + 1, level 64
    // again holds rows 2 and 3. Each of them is refused a further level, which makes the two
    // errors expected below.
    Slice->Params().ParamByName(QStringLiteral("OTEC"))->SetAsInteger(4);
    Slice->CreatePackage();
    // Rows 2 and 3 stand at the deepest level; each stops there, and every
    // element that opened is closed.
    const QString xml = Slice->OutputXML();
    EXPECT_EQ(xml.count(QStringLiteral("<error>Datový řez UZLY je vnořen hlouběji než 64 úrovní.</error>")), 2);
    // Equal counts show that the limit cuts the recursion between elements, not in the middle of
    // one.
    EXPECT_EQ(xml.count(QStringLiteral("<dr_result ")), xml.count(QStringLiteral("</dr_result>")));
    EXPECT_EQ(xml.count(QStringLiteral("<record>")), xml.count(QStringLiteral("</record>")));
    EXPECT_TRUE(JeSpravneXml(xml));
}

// CYKL_B names its child "cykl_a" in lower case. It must still be recognised as CYKL_A, so names
// are compared regardless of case, while the message keeps the spelling of the definition.
TEST_F(DataSlice, CycleOfDefinitionsIsRefused)
{
    Slice->SetSliceName(QStringLiteral("CYKL_A"));
    EXPECT_FALSE(Slice->Load());
    EXPECT_FALSE(Slice->Loaded());
    EXPECT_EQ(Slice->Chyby(),
        QStringList{QStringLiteral("TKDataSlice.Load(CYKL_A) - Definice datových řezů tvoří cyklus: CYKL_A -> CYKL_B -> cykl_a")});
    // The next load starts afresh, and the refused package says why.
    Slice->SetOutputType(DataSliceOutputType::k_otString);
    // A package can be asked for even after a failed load; it then carries an error element
    // instead of rows.
    Slice->CreatePackage();
    EXPECT_TRUE(Slice->OutputXML().contains(QStringLiteral("<error>DataSlice &quot;CYKL_A&quot; not loaded.</error>")));
    Balicek("OSOBY");
    EXPECT_TRUE(Slice->Chyby().isEmpty());
    EXPECT_TRUE(Slice->OutputXML().contains(QStringLiteral(" <errors> </errors>")));
}

TEST_F(DataSlice, HostileSliceNamesNeverReachAPath)
{
    // A definition outside the folder that a name could point at.
    QFile venku(Vstup.filePath(QStringLiteral("../venku.xml")));
    // The definition outside is a valid one, so a loader that followed the path would succeed and
    // the test would fail.
    ASSERT_TRUE(venku.open(QIODevice::WriteOnly));
    venku.write(Definice(QStringLiteral("venku"), QStringLiteral("SELECT 1 AS a")).toUtf8());
    venku.close();
    // Besides paths, the names cover the empty one, one with an extension and one with a
    // separator. The name ending in a line break is there because a pattern closed by $ would also
    // match just before it.
    for (const char* nazev : {"../venku", "..", "", "FIRMY/../OSOBY", "OSOBY.xml", "OSOBY\n", "OSOBY;x"}) {
        Slice->SetSliceName(QString::fromUtf8(nazev));
        EXPECT_FALSE(Slice->Load()) << nazev;
        // Exactly one error each time shows that a load clears the errors of the one before.
        ASSERT_EQ(Slice->Chyby().size(), 1) << nazev;
        EXPECT_TRUE(Slice->Chyby()[0].contains(QStringLiteral("Neplatný název datového řezu"))) << nazev;
    }
    venku.remove();
    // A definition may name no child and no slice outside the folder either.
    Slice->SetSliceName(QStringLiteral("ZLE_DITE"));
    // A bad child name does not fail the parent's load: the child stays without a slice and the
    // error is listed.
    EXPECT_TRUE(Slice->Load());
    EXPECT_EQ(static_cast<TKChildSlice*>(Slice->ChildSlices().Objects(0))->Slice(), nullptr);
    ASSERT_EQ(Slice->Chyby().size(), 1);
    EXPECT_TRUE(Slice->Chyby()[0].startsWith(QStringLiteral("TKDataSlice.Load(../FIRMY) - Neplatný název")));
    Slice->SetSliceName(QStringLiteral("ZLE_JMENO"));
    // The file name is acceptable here, but the name written inside the definition is checked as
    // well.
    EXPECT_FALSE(Slice->Load());
    EXPECT_TRUE(Slice->Chyby()[0].contains(QStringLiteral("Neplatný název datového řezu \"../x\" v definici")));
}

// An ORDER BY expression cannot be passed as a bound value, so the text of PAR_ORDER becomes part
// of the query. The test fixes which texts are let through (columns, directions, positions) and
// which are refused.
TEST_F(DataSlice, OrderValueOnlyOrdersTheRows)
{
    Slice->SetOutputType(DataSliceOutputType::k_otString);
    Slice->SetSliceName(QStringLiteral("RAZENE"));
    ASSERT_TRUE(Slice->Load());
    const struct {
        const char* Razeni;
        const char* Prvni; // the first firm's id, or null when refused
    } cases[] = {
        {"id DESC", "3"},
        {"nazev", "3"},
        {"MESTO desc, id", "2"},
        {"1", "1"},
        {"id; DROP TABLE ds_firma", nullptr},
        {"(SELECT count(*) FROM pg_shadow)", nullptr},
        {"id -- comment", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        Slice->Params().ParamByName(QStringLiteral("PAR_ORDER"))->SetAsString(QString::fromUtf8(c.Razeni));
        Slice->CreatePackage();
        const QString xml = Slice->OutputXML();
        // The indentation of two spaces singles out a record of the top result.
        static const QRegularExpression prvni(QStringLiteral("\r\n  <record>\r\n   <id>(\\d+)</id>"));
        if (c.Prvni) {
            EXPECT_EQ(prvni.match(xml).captured(1), QString::fromLatin1(c.Prvni)) << c.Razeni;
            EXPECT_TRUE(xml.contains(QStringLiteral("ORDER BY ") + QString::fromUtf8(c.Razeni))) << c.Razeni;
        } else {
            // A refused order yields no rows at all, rather than rows in some default order.
            EXPECT_FALSE(prvni.match(xml).hasMatch()) << c.Razeni;
            EXPECT_TRUE(xml.contains(QStringLiteral("<error>Neplatné řazení datového řezu RAZENE"))) << c.Razeni;
        }
    }
    // All three firms are still there, so the DROP TABLE was not carried out.
    EXPECT_EQ(test::SqlValue(Admin, "SELECT count(*) FROM ds_firma"), QStringLiteral("3"));
}

TEST_F(DataSlice, LiteralsKeepTheirCase)
{
    Slice->SetOutputType(DataSliceOutputType::k_otString);
    Balicek("PISMENA");
    const QString xml = Slice->OutputXML();
    // Firm 1 comes in by its city and firm 3 by the start of its name.
    EXPECT_EQ(xml.count(QStringLiteral("<record>")), 2); // "Brno" but not "brno", and "Cena..."
    EXPECT_TRUE(xml.contains(QStringLiteral("<!-- SQL: SELECT id FROM ds_firma WHERE mesto = \"Brno\" OR nazev LIKE 'Cena%' "
                                            "ORDER BY id-->")));
}

TEST_F(DataSlice, ActiveFilterNarrowsTheQueryBeforeItsOrder)
{
    Slice->SetOutputType(DataSliceOutputType::k_otString);
    Slice->SetSliceName(QStringLiteral("FIRMY"));
    ASSERT_TRUE(Slice->Load());
    Slice->Params().ParamByName(QStringLiteral("DO_ID"))->SetAsInteger(3);
    // The filter is called "mesto" in the definition, so the lookup must ignore case.
    TKDsFilter* filtr = Slice->DejFiltr(QStringLiteral("Mesto"));
    ASSERT_NE(filtr, nullptr);
    // The value is set while the filter is still inactive; the package made next must not be
    // affected by it.
    filtr->Params().ParamByName(QStringLiteral("Mesto"))->SetAsString(QStringLiteral("brno"));
    Slice->CreatePackage();
    // Inactive: the slice attribute only.
    EXPECT_TRUE(Slice->OutputXML().contains(QStringLiteral("<dr_result slice=\"FIRMY(3)\">")));
    // People nested under a firm are indented further, so only the firms are counted.
    EXPECT_EQ(Slice->OutputXML().count(QStringLiteral("\r\n  <record>\r\n")), 3);
    filtr->SetAktivni(1);
    Slice->CreatePackage();
    const QString xml = Slice->OutputXML();
    // The condition has to go in front of ORDER BY, as appending it to the end would make the
    // query invalid. An active filter also adds two attributes: the query with its condition, and
    // the filter's name with its value.
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "<dr_result slice=\"FIRMY(3)\" sql=\"SELECT id, nazev, mesto, druh, zalozeno FROM ds_firma WHERE id &lt;= :&lt;DO_ID "
        "and (mesto = :Mesto) ORDER BY id\" filters=\"mesto(brno)\">")))
        << xml.toStdString();
    // Only firm 3 has the city "brno"; firm 1 has "Brno", so the comparison respects case.
    EXPECT_EQ(xml.count(QStringLiteral("\r\n  <record>\r\n")), 1);
    EXPECT_TRUE(xml.contains(QStringLiteral("<nazev>Cena 5 € &lt;akce&gt; Ωmega</nazev>")));
}

TEST_F(DataSlice, DatesAndTimesInTheXmlForm)
{
    Slice->SetOutputType(DataSliceOutputType::k_otString);
    Balicek("DATUMY");
    // A date without a time is written with midnight, NULL becomes an empty element and the alias
    // in backquotes gives an element name in lower case.
    EXPECT_TRUE(Slice->OutputXML().contains(QStringLiteral("   <den>2009-12-31T00:00:00</den>\r\n"
                                                           "   <konec>2009-12-31T23:59:59</konec>\r\n"
                                                           "   <nic />\r\n"
                                                           "   <text>x</text>\r\n")))
        << Slice->OutputXML().toStdString();
}

TEST_F(DataSlice, LargeCodeListIsAskedPerValue)
{
    TKStdCiselnik mesta;
    // The arguments name the table, the column with the text to show and the column with the code.
    // The codes "Brno" and "brno" differ only in case, so a lookup that ignored case would show
    // the wrong text for one of them.
    mesta.Nastav(false, QStringLiteral("ds_mesto"), 0, {}, {}, {}, {}, QStringLiteral("nazev"), QStringLiteral("kod"));
    auto mesto = std::make_unique<TWbField>();
    mesto->NazevTech = QStringLiteral("MESTO");
    mesto->Label = QStringLiteral("Město");
    mesto->CiselnikObj = &mesta;
    Slovnik.PridejField(std::move(mesto));
    Slice->SetDatovySlovnik(&Slovnik);
    Slice->SetOutputType(DataSliceOutputType::k_otString);
    Slice->SetSliceName(QStringLiteral("FIRMY"));
    ASSERT_TRUE(Slice->Load());
    Slice->Params().ParamByName(QStringLiteral("DO_ID"))->SetAsInteger(3);
    Slice->CreatePackage();
    QString xml = Slice->OutputXML();
    EXPECT_TRUE(xml.contains(QStringLiteral("<mesto value=\"Brno\">Statutární město Brno</mesto>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<mesto value=\"brno\">malé brno</mesto>")));
    // The list has no entry for this city, so the bare value is written without a value attribute,
    // and that is not an error.
    EXPECT_TRUE(xml.contains(QStringLiteral("<mesto>Ústí nad Labem</mesto>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("  <mesto>\r\n   <type>BigEnum</type>\r\n   <label>Město</label>")));
    EXPECT_TRUE(Slice->Chyby().isEmpty());

    // A list whose table is missing: the values stay, each failure is listed.
    mesta.Kod = QStringLiteral("ds_neni");
    ASSERT_TRUE(Slice->Load());
    // With the limit of 1 only the firm in Brno is read, so the missing table causes exactly one
    // failure.
    Slice->Params().ParamByName(QStringLiteral("DO_ID"))->SetAsInteger(1);
    Slice->CreatePackage();
    xml = Slice->OutputXML();
    EXPECT_TRUE(xml.contains(QStringLiteral("<mesto>Brno</mesto>")));
    ASSERT_EQ(Slice->Chyby().size(), 1);
    EXPECT_TRUE(Slice->Chyby()[0].startsWith(QStringLiteral("OutField(\"mesto\", \"Brno\") - ")));
    EXPECT_TRUE(xml.contains(QStringLiteral(" <errors><error>OutField(&quot;mesto&quot;, &quot;Brno&quot;) - ")));
    // The next package lists its own failures, not those of the one before.
    Slice->CreatePackage();
    // The count stays at one; errors carried over from the previous package would make it two.
    EXPECT_EQ(Slice->Chyby().size(), 1);
}

// An XML comment may not contain two hyphens in a row or end in one. So 'a--b' becomes 'a- -b',
// the three hyphens are spread out, and the last one gets a space before the closing mark, while
// "1 - -1" needs no change.
TEST_F(DataSlice, QueryTextStaysAWellFormedComment)
{
    Slice->SetOutputType(DataSliceOutputType::k_otString);
    Balicek("KOMENTAR");
    const QString xml = Slice->OutputXML();
    EXPECT_TRUE(xml.contains(QStringLiteral("<!-- SQL: SELECT 'a- -b' AS a, 1 - -1 AS b - - - konec - -->")))
        << xml.toStdString();
    // Only the quoted query is altered; the value itself comes from the query as it was written.
    EXPECT_TRUE(xml.contains(QStringLiteral("<a>a--b</a>")));
    EXPECT_TRUE(JeSpravneXml(xml));
}

TEST_F(DataSlice, ChildWithoutDefinitionLeavesTheRowsAndAnError)
{
    Slice->SetOutputType(DataSliceOutputType::k_otString);
    Balicek("SIROTEK");
    const QString xml = Slice->OutputXML();
    // Two firms have an id below 3, and the single result element shows that the missing child
    // leaves no empty element in their records.
    EXPECT_EQ(xml.count(QStringLiteral("<record>")), 2);
    EXPECT_EQ(xml.count(QStringLiteral("<dr_result")), 1);
    ASSERT_EQ(Slice->Chyby().size(), 1);
    EXPECT_TRUE(Slice->Chyby()[0].startsWith(QStringLiteral("TKDataSlice.Load(CHYBI) - Soubor ")));
    EXPECT_TRUE(xml.contains(QStringLiteral(" <errors><error>TKDataSlice.Load(CHYBI) - Soubor ")));
    // The load's errors stay with every package until the next load.
    Slice->CreatePackage();
    // Contrast this with the errors found while writing fields, which are dropped when the next
    // package starts.
    EXPECT_EQ(Slice->Chyby().size(), 1);
}

TEST_F(DataSlice, QueryErrorGoesIntoThePackage)
{
    Slice->SetOutputType(DataSliceOutputType::k_otString);
    // The load succeeds although the column does not exist, because the query first runs when the
    // package is made. The error then stands inside the slice's result, and the elements around it
    // are still closed.
    Balicek("ZLY_DOTAZ");
    const QString xml = Slice->OutputXML();
    EXPECT_TRUE(xml.contains(QStringLiteral(" <dr_result slice=\"ZLY_DOTAZ()\">\r\n  <error>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("</error>\r\n </dr_result>\r\n</package>")));
    EXPECT_TRUE(JeSpravneXml(xml));
}

TEST_F(DataSlice, DefinitionsFromTheDatabase)
{
    for (const auto& d : Definice_) {
        ASSERT_FALSE(test::Sql(Admin, "INSERT INTO ds_definice (nazev, xml) VALUES ($1, $2)",
            {QString::fromLatin1(d.Nazev), d.Text}));
    }
    // With the input folder gone, a definition that loads can only have come from the table.
    QDir(Vstup.path()).removeRecursively();
    Slice->SetInputType(DataSliceInputType::k_itSQL);
    Slice->SetSliceName(QStringLiteral("FIRMY"));
    // A missing setting is thrown as an exception, while a missing definition, tested below, makes
    // Load() answer false and list an error. The slice stays usable after the exception.
    EXPECT_THROW(Slice->Load(), ExceptLumravia); // no query given
    Slice->SetInputGetSQL(QStringLiteral("SELECT xml FROM ds_definice WHERE nazev = :<SliceName"));
    Slice->SetOutputType(DataSliceOutputType::k_otString);
    ASSERT_TRUE(Slice->Load()) << Slice->Chyby().join(QLatin1Char('\n')).toStdString();
    Slice->Params().ParamByName(QStringLiteral("DO_ID"))->SetAsInteger(1);
    Slice->CreatePackage();
    const QString xml = Slice->OutputXML();
    // The nested result shows that the child's definition was fetched through the same query, with
    // its own name as SliceName.
    EXPECT_TRUE(xml.contains(QStringLiteral("<dr_result slice=\"OSOBY(1)\">")));
    EXPECT_EQ(xml.count(QStringLiteral("<jmeno>")), 2);
    Slice->SetSliceName(QStringLiteral("NENI"));
    EXPECT_FALSE(Slice->Load());
    // A query that finds no row counts as an empty definition.
    EXPECT_EQ(Slice->Chyby(), QStringList{QStringLiteral("TKDataSlice.Load(NENI) - Definice datového řezu je prázdná.")});
}

TEST_F(DataSlice, OutputThatCannotBeWrittenIsReported)
{
    Slice->SetSliceName(QStringLiteral("OSOBY"));
    ASSERT_TRUE(Slice->Load());
    // The folder does not exist, so the file cannot be opened.
    Slice->SetOutputPath(Vystup.filePath(QStringLiteral("neni/slozka")));
    EXPECT_THROW(Slice->CreatePackage(), ExceptLumravia);
    // The text is complete in spite of the exception, because the package is built before it is
    // written.
    EXPECT_TRUE(Slice->OutputXML().endsWith(QStringLiteral("</package>")));
    Slice->SetOutputPath(Vystup.path());
    Slice->SetOutputFileName(QString());
    EXPECT_THROW(Slice->CreatePackage(), ExceptLumravia);
    Slice->SetOutputFileName(QStringLiteral("ok.xml"));
    // The same loaded slice writes its package once the name is valid, so a failed write does not
    // call for a new load.
    EXPECT_NO_THROW(Slice->CreatePackage());
    EXPECT_TRUE(QFile::exists(Vystup.filePath(QStringLiteral("ok.xml"))));
}

TEST_F(DataSlice, PackageToStandardOutputInItsEncoding)
{
    Slice->SetOutputType(DataSliceOutputType::k_otStdOut);
    Slice->SetEncoding(DataSliceOutputCode::enc1250);
    Slice->SetSliceName(QStringLiteral("OSOBY"));
    ASSERT_TRUE(Slice->Load());
    Slice->Params().ParamByName(QStringLiteral("ID_FIRMA"))->SetAsInteger(2);
    const QString soubor = Vystup.filePath(QStringLiteral("stdout.xml"));
    // Empties the buffer first, so that earlier output of the test program does not land in the
    // file.
    std::fflush(stdout);
    // Keeps the real standard output under a second descriptor while stdout points at the file.
    const int puvodni = dup(fileno(stdout));
    ASSERT_NE(std::freopen(QFile::encodeName(soubor).constData(), "wb", stdout), nullptr);
    Slice->CreatePackage();
    // The package must leave the buffer before the descriptor is switched back, or its end would
    // go to the real output.
    std::fflush(stdout);
    dup2(puvodni, fileno(stdout));
    close(puvodni);
    const QByteArray balicek = Precti(soubor);
    EXPECT_EQ(Cp1250ToUnicode(balicek), Slice->OutputXML());
    // Compares raw bytes: the letters Ř and ř must be single Windows-1250 bytes, and the quotes
    // around Rudy entities.
    EXPECT_TRUE(balicek.contains(UnicodeToCp1250(QStringLiteral("<jmeno>Řehoř &quot;Rudy&quot; Dvořák</jmeno>"))));
}

TEST_F(DataSlice, PathsGetOneTrailingDelimiter)
{
    // The empty path stays empty; adding a delimiter would turn it into the root folder.
    for (const auto& [zadana, ocekavana] : {std::pair{"/a/b", "/a/b/"}, std::pair{"/a/b/", "/a/b/"}, std::pair{"", ""}}) {
        Slice->SetInputPath(QString::fromLatin1(zadana));
        EXPECT_EQ(Slice->InputPath(), QString::fromLatin1(ocekavana));
        Slice->SetOutputPath(QString::fromLatin1(zadana));
        EXPECT_EQ(Slice->OutputPath(), QString::fromLatin1(ocekavana));
    }
}

} // namespace
