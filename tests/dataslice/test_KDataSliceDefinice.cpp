/*
 * Checks the two steps of loading a slice definition: DekodujSouborDefinice turns file bytes into
 * text, and CtiDefiniciRezu parses text into a TKDefiniceRezu. Each step is tested on its own with
 * inline documents, so no file or database is needed. Unusable input has to raise Exception
 * instead of returning a partly filled result.
 */
#include "dataslice/KDataSliceDefinice.h"

#include "platform/CodePage.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>

namespace {

TEST(DataSliceDefinice, ReadsQueryFiltersAndChildSlices)
{
    // The text is already Unicode, so the declared encoding must not be applied again; a damaged Ž
    // would show it. The line breaks around the query must be trimmed and its escaped operator
    // decoded.
    const TKDefiniceRezu d = CtiDefiniciRezu(QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"Windows-1250\"?>\r\n"
        "<data_slice name=\"FIRMY\">\r\n"
        "  <sql>\r\n   SELECT id FROM ds_firma WHERE nazev &lt;&gt; \"Ž\"\r\n  </sql>\r\n"
        "  <filters><filter name=\"mesto\" sql=\"mesto = :Mesto\"/><filter name=\"druh\" sql=\"druh = 1\"/></filters>\r\n"
        "  <row_insert>\r\n"
        "    <slice_insert name=\"OSOBY\"><param name=\"ID_FIRMA\">ID</param><param name=\"X\"> MESTO </param></slice_insert>\r\n"
        "    <slice_insert name=\"FIRMY\"/>\r\n"
        "  </row_insert>\r\n"
        "</data_slice>\r\n"));
    EXPECT_EQ(d.Nazev, QStringLiteral("FIRMY"));
    EXPECT_EQ(d.Sql, QStringLiteral("SELECT id FROM ds_firma WHERE nazev <> \"Ž\""));
    ASSERT_EQ(d.Filtry.size(), 2u);
    EXPECT_EQ(d.Filtry[0].Nazev, QStringLiteral("mesto"));
    EXPECT_EQ(d.Filtry[0].Sql, QStringLiteral("mesto = :Mesto"));
    // Child slices keep document order, and FIRMY is accepted as a child of itself.
    ASSERT_EQ(d.Vlozeni.size(), 2u);
    EXPECT_EQ(d.Vlozeni[0].Nazev, QStringLiteral("OSOBY"));
    ASSERT_EQ(d.Vlozeni[0].Vazby.size(), 2u);
    // The name attribute becomes Parametr and the trimmed element text becomes Pole, so the spaces
    // around MESTO vanish.
    EXPECT_EQ(d.Vlozeni[0].Vazby[0].Parametr, QStringLiteral("ID_FIRMA"));
    EXPECT_EQ(d.Vlozeni[0].Vazby[0].Pole, QStringLiteral("ID"));
    EXPECT_EQ(d.Vlozeni[0].Vazby[1].Pole, QStringLiteral("MESTO"));
    EXPECT_TRUE(d.Vlozeni[1].Vazby.empty());
}

TEST(DataSliceDefinice, RefusesWhatIsNoDefinition)
{
    struct TCase {
        const char* Xml;
        const char* Zprava;
    };
    // In the last case each entity repeats the previous one ten times: 10, 100, 1000, then 10000
    // characters for d, which must be refused.
    const TCase cases[] = {
        {"<data_slice name=\"A\"><filters/></data_slice>", "'sql' node not found..."},
        {"<data_slice name=\"A\"><sql>  </sql></data_slice>", "prázdný"},
        {"<data_slice><sql>SELECT 1</sql></data_slice>", "'name'"},
        {"<slice name=\"A\"><sql>SELECT 1</sql></slice>", "'data_slice'"},
        {"<data_slice name=\"A\"><sql>SELECT 1</sql>", "řádek"},
        {"nic", "řádek"},
        // No outside entity is fetched.
        {"<!DOCTYPE d [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><data_slice name=\"A\"><sql>&e;</sql></data_slice>",
            ""},
        // Nor does an entity grow without bound.
        {"<!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
         "<data_slice name=\"A\"><sql>&d;</sql></data_slice>",
            "řádek"},
    };
    for (const TCase& c : cases) {
        try {
            const TKDefiniceRezu d = CtiDefiniciRezu(QString::fromUtf8(c.Xml));
            ADD_FAILURE() << c.Xml << " read as " << d.Sql.toStdString();
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Zprava))) << c.Xml << ": " << e.what();
        }
    }
}

TEST(DataSliceDefinice, FilesInWindows1250OrUtf8)
{
    const QString xml1250 = QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?><a>žluť</a>");
    // Each accented letter is one byte in Windows-1250 but two in UTF-8, so a wrong codec changes
    // the text. The declaration stays in the result.
    EXPECT_EQ(DekodujSouborDefinice(UnicodeToCp1250(xml1250)), xml1250);
    const QString xmlUtf8 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>žluť</a>");
    EXPECT_EQ(DekodujSouborDefinice(xmlUtf8.toUtf8()), xmlUtf8);
    EXPECT_EQ(DekodujSouborDefinice(QStringLiteral("<a>žluť</a>").toUtf8()), QStringLiteral("<a>žluť</a>"));
}

} // namespace
