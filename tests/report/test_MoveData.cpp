// The stored transfer program: its formats, code pages and columns, its
// refusals, and the statement of its columns over the source.
#include "platform/Exception.h"
#include "report/MoveData.h"

#include <gtest/gtest.h>

// Follows a stored program along its path: ReadTransferProgram turns the XML text into a
// TTransferProgram or throws, and TransferSelect later writes the program's columns around a
// source query. The tests compare only the filled fields, the messages and the finished statement.
TEST(MoveData, TheProgramNamesTheFormatTheCodePageAndTheColumns)
{
    const TTransferProgram program = ReadTransferProgram(QStringLiteral("P"),
        QStringLiteral("<Prenos format=\"DBF4\" kodovani=\"852\">\n  <Sloupec zdroj=\"KOD_PRODU\" cil=\"KOD\"/>\n"
                       "  <Sloupec zdroj=\"NAZEV\"/>\n</Prenos>"));
    EXPECT_EQ(program.Format, TExportFormat::DBase4);
    EXPECT_EQ(program.CodePage, 852);
    // ASSERT ends the test on a wrong count, because the indexing below would read past the
    // vector.
    ASSERT_EQ(program.Columns.size(), 2u);
    EXPECT_EQ(program.Columns[0].Source, QStringLiteral("KOD_PRODU"));
    EXPECT_EQ(program.Columns[0].Target, QStringLiteral("KOD"));
    EXPECT_EQ(program.Columns[1].Target, QStringLiteral("NAZEV")); // the source's name

    // With "DBF4" above and "dbf4" here, format names must match in any case. A program without
    // kodovani gets code page 1250, and one without Sloupec an empty column list.
    const struct {
        const char* Format;
        TExportFormat Vysledek;
    } formaty[] = {{"tdt", TExportFormat::Tdt}, {"txt", TExportFormat::FixedText}, {"csv", TExportFormat::Csv},
        {"dbf4", TExportFormat::DBase4}, {"fox2", TExportFormat::FoxPro2}};
    for (const auto& f : formaty) {
        const TTransferProgram p = ReadTransferProgram(
            QStringLiteral("P"), QStringLiteral("<Prenos format=\"%1\"/>").arg(QLatin1String(f.Format)));
        EXPECT_EQ(p.Format, f.Vysledek) << f.Format;
        EXPECT_EQ(p.CodePage, 1250) << f.Format;
        EXPECT_TRUE(p.Columns.empty());
    }
}

TEST(MoveData, AWrongProgramIsRefusedWithItsReason)
{
    // A missing format is reported like an empty format name, and a missing zdroj like an empty
    // column name. Column names are restricted because TransferSelect puts them between
    // backquotes: the one inside B`C would end the quoting early.
    const struct {
        const char* Text;
        const char* Duvod;
    } chybne[] = {{"", "chybí element Prenos."},
        {"<DaD koren=\"A\" radek=\"B\"/>", "chybí element Prenos."},
        {"<Prenos format=\"xls\"/>", "neznámý formát „xls“"},
        {"<Prenos/>", "neznámý formát „“"},
        {"<Prenos format=\"dbf4\" kodovani=\"437\"/>", "neznámé kódování „437“"},
        {"<Prenos format=\"csv\"><Pole zdroj=\"A\"/></Prenos>", "neznámý element Pole."},
        {"<Prenos format=\"csv\"><Sloupec zdroj=\"A; DROP TABLE TOBJCT\"/></Prenos>",
            "„A; DROP TABLE TOBJCT“ není jménem sloupce."},
        {"<Prenos format=\"csv\"><Sloupec zdroj=\"A\" cil=\"B`C\"/></Prenos>", "„B`C“ není jménem sloupce."},
        {"<Prenos format=\"csv\"><Sloupec/></Prenos>", "„“ není jménem sloupce."},
        {"<Prenos format=\"csv\"><Sloupec zdroj=\"A\">", "Premature end of document."}};
    for (const auto& c : chybne) {
        try {
            ReadTransferProgram(QStringLiteral("Prg"), QString::fromUtf8(c.Text));
            // Reached only when the faulty program was accepted without an exception.
            ADD_FAILURE() << c.Text;
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Program přenosu dat Prg je chybný: ")))
                << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Duvod))) << e.Message().toStdString();
        }
    }
}

TEST(MoveData, TheColumnsAreSelectedOverTheSource)
{
    TTransferProgram program;
    // An empty column list selects everything through q.*. The source stands on lines of its own,
    // so a trailing "--" comment in it would end at the line break and not swallow the closing
    // parenthesis.
    EXPECT_EQ(TransferSelect(program, QStringLiteral("SELECT 1 AS A")),
        QStringLiteral("SELECT q.* FROM (\r\nSELECT 1 AS A\r\n) q"));
    program.Columns = {{QStringLiteral("KOD_PRODU"), QStringLiteral("KOD")}, {QStringLiteral("N"), QStringLiteral("N")}};
    EXPECT_EQ(TransferSelect(program, QStringLiteral("SELECT * FROM TPRODU")),
        QStringLiteral("SELECT q.`KOD_PRODU` AS `KOD`, q.`N` AS `N` FROM (\r\nSELECT * FROM TPRODU\r\n) q"));
}
