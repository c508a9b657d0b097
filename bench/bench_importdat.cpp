// A supplier's price list of 100,000 rows (Windows-1250, semicolons, a
// header line, decimal point) loaded into its external list's table by the
// import (the table emptied, the file read and converted, one COPY in one
// transaction), beside the same file sent by plain libpq COPY FROM STDIN
// in one transaction, as psql's \copy sends it. The same rows as the first
// sheet of an XLSX book go through the import beside the same twin. Goal:
// the CSV within 1.5x, the book within 3x. LUMRA_BENCH_ITERATIONS sets the
// iterations (else three seconds of them). Starts a private server in a
// temporary folder and imports the built master branch into it.
#include "BenchSession.h"
#include "platform/CodePage.h"
#include "report/ImportDat.h"

#include <QFile>
#include <QTemporaryDir>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace {

using namespace bench;

const char* const application = "bench_importdat";
constexpr int Rows = 100000;
QTemporaryDir* folder = nullptr;

const QStringList Columns = {"KOD_PRODU_CICEN", "NAZEV_PRODU_CICEN", "CENA_NAKUP_CICEN", "CENA_DOPOR_CICEN",
                             "CENA_PRODEJ_CICEN", "MER_JED_CICEN", "BALENI_CICEN", "MIN_ODBER_CICEN"};

QString File(const char* name)
{
    return folder->filePath(QString::fromLatin1(name));
}

struct TRow {
    QString Kod;
    QString Nazev;
    QString Nakup;
    QString Dopor;
    QString Prodej;
    QString Baleni;
};

TRow Row(int i)
{
    return {QStringLiteral("K%1").arg(i, 7, 10, QLatin1Char('0')),
            QStringLiteral("Žluťoučký výrobek číslo %1, balení po %2 kusech").arg(i).arg(i % 50 + 1),
            QStringLiteral("%1.%2").arg(i % 9000 + 10).arg(i % 100, 2, 10, QLatin1Char('0')),
            QStringLiteral("%1.50").arg(i % 9000 + 20), QStringLiteral("%1.90").arg(i % 9000 + 25),
            QString::number(i % 50 + 1)};
}

void WriteCsv()
{
    QString text = Columns.join(u';') + QStringLiteral("\r\n");
    for (int i = 1; i <= Rows; ++i) {
        const TRow r = Row(i);
        text += QStringLiteral("%1;\"%2\";%3;%4;%5;ks;%6;1\r\n").arg(r.Kod, r.Nazev, r.Nakup, r.Dopor, r.Prodej, r.Baleni);
    }
    QFile f(File("cenik.csv"));
    if (!f.open(QIODevice::WriteOnly) || f.write(UnicodeToCp1250(text)) < 0)
        std::fprintf(stderr, "cenik.csv not written\n");
}

// The sheet as a spreadsheet program writes it: texts inline, numbers as values.
void WriteXlsx()
{
    const auto text = [](const char* column, int row, const QString& value) {
        return QStringLiteral("<c r=\"%1%2\" t=\"inlineStr\"><is><t>%3</t></is></c>")
            .arg(QLatin1String(column)).arg(row).arg(value.toHtmlEscaped());
    };
    const auto number = [](const char* column, int row, const QString& value) {
        return QStringLiteral("<c r=\"%1%2\"><v>%3</v></c>").arg(QLatin1String(column)).arg(row).arg(value);
    };
    const char* const letters[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
    QString rows = QStringLiteral("<row r=\"1\">");
    for (int c = 0; c < Columns.size(); ++c)
        rows += text(letters[c], 1, Columns[c]);
    rows += QStringLiteral("</row>");
    for (int i = 1; i <= Rows; ++i) {
        const TRow r = Row(i);
        const int n = i + 1;
        rows += QStringLiteral("<row r=\"%1\">").arg(n) + text("A", n, r.Kod) + text("B", n, r.Nazev)
            + number("C", n, r.Nakup) + number("D", n, r.Dopor) + number("E", n, r.Prodej) + text("F", n, QStringLiteral("ks"))
            + number("G", n, r.Baleni) + number("H", n, QStringLiteral("1")) + QStringLiteral("</row>");
    }
    const std::pair<const char*, QString> parts[] = {
        {"xl/workbook.xml",
         QStringLiteral("<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/"
                        "2006/main\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                        "<sheets><sheet name=\"Ceník\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>")},
        {"xl/_rels/workbook.xml.rels",
         QStringLiteral("<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/"
                        "2006/relationships\"><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
                        "</Relationships>")},
        {"xl/worksheets/sheet1.xml",
         QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/"
                        "spreadsheetml/2006/main\"><sheetData>%1</sheetData></worksheet>")
             .arg(rows)}};
    QuaZip zip(File("cenik.xlsx"));
    if (!zip.open(QuaZip::mdCreate))
        std::fprintf(stderr, "cenik.xlsx not written\n");
    for (const auto& [name, content] : parts) {
        QuaZipFile f(&zip);
        if (f.open(QIODevice::WriteOnly, QuaZipNewInfo(QString::fromLatin1(name))))
            f.write(content.toUtf8());
    }
    zip.close();
}

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    Exec(admin, "CREATE TABLE TCICEN_BENCH (KOD_PRODU_CICEN char(20) PRIMARY KEY, NAZEV_PRODU_CICEN varchar(64), "
                "CENA_NAKUP_CICEN numeric(14,2), CENA_DOPOR_CICEN numeric(14,2), CENA_PRODEJ_CICEN numeric(14,2), "
                "MER_JED_CICEN char(4), BALENI_CICEN real, MIN_ODBER_CICEN real, "
                "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)");
    Exec(admin, "CREATE INDEX IDX_NAZEV_PRODU_CICEN ON TCICEN_BENCH (NAZEV_PRODU_CICEN)");
    Exec(admin, "CREATE INDEX IDX_CENA_NAKUP_CICEN ON TCICEN_BENCH (CENA_NAKUP_CICEN)");
    PQfinish(admin);
    WriteCsv();
    WriteXlsx();
}

// psql's \copy: the table emptied and the file's bytes sent as they are,
// in one transaction.
void CopyThroughLibpq(PGconn* conn, const QByteArray& file)
{
    Exec(conn, "BEGIN; TRUNCATE TCICEN_BENCH");
    const QByteArray copy = "COPY TCICEN_BENCH (" + Columns.join(u',').toLatin1()
        + ") FROM STDIN (FORMAT csv, DELIMITER ';', HEADER, ENCODING 'WIN1250')";
    PGresult* result = PQexec(conn, copy.constData());
    PQclear(result);
    constexpr qsizetype Chunk = 65536;
    for (qsizetype at = 0; at < file.size(); at += Chunk)
        PQputCopyData(conn, file.constData() + at, int(std::min(Chunk, file.size() - at)));
    PQputCopyEnd(conn, nullptr);
    while ((result = PQgetResult(conn))) {
        if (PQresultStatus(result) != PGRES_COMMAND_OK)
            std::fprintf(stderr, "COPY: %s", PQerrorMessage(conn));
        PQclear(result);
    }
    Exec(conn, "COMMIT");
}

void Load(benchmark::State& state, TTypImportu typ, const char* name)
{
    TSezeni sezeni(application);
    TPopisImportu popis = NovyPopisImportu(typ, File(name), QStringLiteral("TCICEN_BENCH"), Columns);
    popis.RadkuHlavicky = 1;
    popis.DesetinnyOddelovac = u'.';
    popis.Kodovani = TKodovaniImportu::Windows1250;
    PGconn* conn = BranchConnect(application);
    Alternate(
        state,
        [&] {
            try {
                if (NactiImport(*sezeni.Session, popis, File(name)) != Rows)
                    state.SkipWithError("not every row loaded");
            } catch (const std::exception& e) {
                state.SkipWithError(e.what());
            }
        },
        [&] {
            QFile csv(File("cenik.csv"));
            CopyThroughLibpq(conn, csv.open(QIODevice::ReadOnly) ? csv.readAll() : QByteArray());
        });
    PQfinish(conn);
}

void LoadCsv(benchmark::State& state)
{
    Load(state, TTypImportu::Csv, "cenik.csv");
}

void LoadXlsx(benchmark::State& state)
{
    Load(state, TTypImportu::Xlsx, "cenik.xlsx");
}

void Iterations(benchmark::internal::Benchmark* b)
{
    b->UseManualTime()->Unit(benchmark::kMillisecond);
    if (const int n = qEnvironmentVariableIntValue("LUMRA_BENCH_ITERATIONS"); n > 0)
        b->Iterations(n);
    else
        b->MinTime(3.0);
}

BENCHMARK(LoadCsv)->Apply(Iterations);
BENCHMARK(LoadXlsx)->Apply(Iterations);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    folder = &dir;
    return bench::RunWithServer(argc, argv, Setup, false);
}
