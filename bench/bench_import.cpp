// A bank statement of 10,000 items in the ABO/GPC format (Windows-1250,
// records of 128 characters) imported into an empty statement as the
// statement viewer imports it: the file uploaded whole and the listed
// server procedure called, which checks the file, reads its items, finds
// the contacts of the counter-accounts and pairs the items with the open
// invoices of their variable symbols (1,000 of them paid whole, 1,000 more
// with a symbol but another amount). Beside it a plain libpq client parses
// the same records in C++ and inserts them into the imported rows with one
// COPY, in one transaction. Goal: within 2x. The paying rows of the
// previous run are removed before each import, outside its time.
// LUMRA_BENCH_ITERATIONS sets the iterations (else three seconds of them);
// LUMRA_BENCH_STATEMENTS names a file for the server's statement profile.
// The digest of the rows written is printed once.
// Starts a private server in a temporary folder and imports the built
// master branch into it.
#include "BenchSession.h"
#include "BenchStatistika.h"
#include "app/documents/model/KImportBanVyp.h"
#include "platform/CodePage.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_import";
constexpr int Items = 10000;
constexpr int Invoices = 1000;
constexpr int Contacts = 100;
QTemporaryDir* folder = nullptr;
std::string statementId;

QString File()
{
    return folder->filePath(QStringLiteral("vypis.gpc"));
}

// A record of 128 characters with the fields at their positions (from 1).
QByteArray Record(std::initializer_list<std::pair<int, QByteArray>> fields)
{
    QByteArray record(128, ' ');
    for (const auto& [position, value] : fields)
        record.replace(position - 1, value.size(), value);
    return record;
}

QByteArray Digits(qint64 value, int width)
{
    return QByteArray::number(value).rightJustified(width, '0');
}

// The item's amount in hundredths; the first invoices are open for the
// amounts of the first items.
qint64 Hundredths(int i)
{
    return qint64(i % 5000 + 1) * 100 + i % 100;
}

// The counter-account of an item: one of 200, of which the contacts hold the first 100.
QByteArray CounterAccount(int i)
{
    return Digits(1000000 + i % (2 * Contacts), 10);
}

qint64 VariableSymbol(int i)
{
    if (i <= Invoices)
        return 2027000000 + i;
    if (i <= 2 * Invoices)
        return 2027000000 + i - Invoices;
    return 8000000000 + i;
}

void WriteFile()
{
    QByteArray file = Record({{1, "074"}, {4, "0000000123456789"}, {20, "LAVICE S.R.O.       "}, {40, "311226"},
                              {46, "00000010000000"}, {60, "+"}, {61, "00000010000000"}, {75, "+"},
                              {76, "00000000000000"}, {90, "+"}, {91, "00000000000000"}, {105, "+"}, {106, "001"},
                              {109, "010127"}})
        + "\r\n";
    for (int i = 1; i <= Items; ++i) {
        // Income pairs with the issued invoices; every seventh item beyond them is an expense.
        const char* code = i > 2 * Invoices && i % 7 == 0 ? "1" : "2";
        const QByteArray name = UnicodeToCp1250(QStringLiteral("Žluťoučký kůň %1").arg(i % 1000)).leftJustified(20, ' ');
        file += Record({{1, "075"}, {4, "0000000123456789"}, {20, "000000" + CounterAccount(i)},
                        {36, Digits(i, 13)}, {49, Digits(Hundredths(i), 12)}, {61, code}, {62, Digits(VariableSymbol(i), 10)},
                        {72, "00"}, {74, "0800"}, {78, "0308"}, {82, Digits(i % 1000, 10)}, {92, "020127"},
                        {98, name.left(20)}, {118, "0"}, {119, "0203"}, {123, "020127"}})
            + "\r\n";
    }
    QFile f(File());
    if (!f.open(QIODevice::WriteOnly) || f.write(file) < 0)
        std::fprintf(stderr, "vypis.gpc not written\n");
}

// The bank account and its empty statement in crowns; the contacts with
// their accounts; the open issued invoices, each of one contact.
void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    Exec(admin, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
    const std::string account = Value(admin, "SELECT CREATE_OBJCT('OBSLDKBU', 'Účet lavice')");
    statementId = Value(admin, ("SELECT CREATE_OBJCT('OBDOPEBV', 'Výpis lavice', NULL, NULL, NULL, " + account + ")").c_str());
    Exec(admin, ("UPDATE TDOKLA SET MENA_DOKLA = 'CZK', VYSTAVEN_DOKLA = false WHERE ID_DOKLA = " + statementId +
                 "; UPDATE TPEDOK SET MENA_PEDOK = 'CZK', KURS_PEDOK = 1 WHERE ID_PEDOK = " + statementId)
                    .c_str());
    Exec(admin, ("CREATE TEMP TABLE kontakty AS SELECT g, CREATE_OBJCT('OBSUOR', 'Plátce ' || g) AS id "
                 "FROM generate_series(1, " + std::to_string(Contacts) + ") g").c_str());
    Exec(admin, "INSERT INTO TBANUC (SWIFT_BANUC, CISLO_BANUC) SELECT '0800', (1000000 + g)::text FROM kontakty "
                "ON CONFLICT DO NOTHING");
    Exec(admin, "INSERT INTO TSUBUC (ID_SUBJC_SUBUC, SWIFT_BANUC_SUBUC, CISLO_BANUC_SUBUC) "
                "SELECT id, '0800', (1000000 + g)::text FROM kontakty");
    Exec(admin, ("CREATE TEMP TABLE faktury AS SELECT g, CREATE_OBJCT('OBDODDPR', 'Faktura lavice ' || g) AS id "
                 "FROM generate_series(1, " + std::to_string(Invoices) + ") g").c_str());
    Exec(admin, "UPDATE TOBJCT o SET ID_ACTOR_OBJCT = k.id FROM faktury f JOIN kontakty k ON k.g = f.g % 100 + 1 "
                "WHERE o.ID_OBJCT = f.id");
    Exec(admin, "UPDATE TDOKLA SET MENA_DOKLA = 'CZK', VYSTAVEN_DOKLA = true, STRANA_PAROV_DOKLA = 'M' "
                "WHERE ID_DOKLA IN (SELECT id FROM faktury)");
    Exec(admin, "INSERT INTO TPARDO (ID_PARDO) SELECT id FROM faktury ON CONFLICT DO NOTHING");
    Exec(admin, "UPDATE TPARDO p SET VARS_PARDO = (2027000000 + f.g)::text, "
                "CASTKA_AKT_PARDO = ((f.g % 5000 + 1) * 100 + f.g % 100) / 100.0, VYROVNAN_PARDO = false "
                "FROM faktury f WHERE p.ID_PARDO = f.id");
    Exec(admin, "ANALYZE");
    PQfinish(admin);
    WriteFile();
}

// Text for COPY's text format: backslash, tab and line ends escaped.
QByteArray CopyText(const QByteArray& value)
{
    QByteArray text;
    for (const char c : value) {
        if (c == '\\' || c == '\t' || c == '\n' || c == '\r')
            text += '\\';
        text += c == '\t' ? 't' : c == '\n' ? 'n' : c == '\r' ? 'r' : c;
    }
    return text;
}

QByteArray TrimmedLeft(const QByteArray& value, const char* characters)
{
    qsizetype at = 0;
    while (at < value.size() && std::strchr(characters, value[at]))
        ++at;
    return value.mid(at);
}

QByteArray NullIfEmpty(const QByteArray& value)
{
    return value.isEmpty() ? QByteArray("\\N") : CopyText(value);
}

QByteArray GpcDate(const QByteArray& ddmmyy)
{
    return "20" + ddmmyy.mid(4, 2) + '-' + ddmmyy.mid(2, 2) + '-' + ddmmyy.left(2);
}

// The items of the file as rows of TBANOX in COPY's text format, the text
// left in Windows-1250.
QByteArray ParseItems(const QByteArray& file, const std::string& statement)
{
    QByteArray rows;
    int order = 0;
    for (const QByteArray& line : file.split('\n')) {
        const QByteArray record = line.endsWith('\r') ? line.chopped(1) : line;
        if (record.size() != 128 || !record.startsWith("075"))
            continue;
        const QByteArray field = record.mid(60, 1);
        const QByteArray amount = QByteArray::number(record.mid(48, 12).toLongLong() / 100.0, 'f', 2);
        const QByteArray counter = record.mid(19, 16);
        const QByteArray prefix = TrimmedLeft(counter.left(6), "0 ");
        QByteArray number = TrimmedLeft(counter.right(10), "0 ");
        if (number.isEmpty())
            number = "0";
        const QByteArray bank = TrimmedLeft(record.mid(73, 4), " ");
        rows += QByteArray(statement.c_str()) + '\t' + QByteArray::number(++order) + '\t' + amount + '\t'
            + (field == "2" || field == "4" ? "P" : "V") + '\t' + NullIfEmpty(TrimmedLeft(record.mid(61, 10), "0 "))
            + '\t' + NullIfEmpty(TrimmedLeft(record.mid(81, 10), "0 ")) + '\t'
            + NullIfEmpty(TrimmedLeft(record.mid(77, 4), "0 ")) + "\tCZK\t" + GpcDate(record.mid(91, 6)) + '\t'
            + NullIfEmpty(record.mid(97, 20).trimmed()) + '\t' + CopyText(prefix.isEmpty() ? number : prefix + '-' + number)
            + '\t' + (bank == "0000" ? QByteArray("\\N") : CopyText(bank)) + '\n';
    }
    return rows;
}

void CopyThroughLibpq(PGconn* conn, const QByteArray& rows)
{
    Exec(conn, ("BEGIN; DELETE FROM TBANOX WHERE ID_BANVY_BANOX = " + statementId).c_str());
    PGresult* result = PQexec(conn, "COPY TBANOX (ID_BANVY_BANOX, PORADI_IMP_BANOX, CASTKA_BANOX, PV_BANOX, VARS_BANOX, "
                                    "SPES_BANOX, KSYM_BANOX, MENA_BANOX, DATUM_BANOX, NAZEV_PROTISTRANY_BANOX, "
                                    "CISLO_BANUC_BANOX, SWIFT_BANUC_BANOX) FROM STDIN (ENCODING 'WIN1250')");
    PQclear(result);
    PQputCopyData(conn, rows.constData(), int(rows.size()));
    PQputCopyEnd(conn, nullptr);
    while ((result = PQgetResult(conn))) {
        if (PQresultStatus(result) != PGRES_COMMAND_OK)
            std::fprintf(stderr, "COPY: %s", PQerrorMessage(conn));
        PQclear(result);
    }
    Exec(conn, "COMMIT");
}

QByteArray ReadFile()
{
    QFile f(File());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A digest of every value the import wrote (the imported rows, the paying
// rows with their bank and payment parts), the generated keys left out and
// a paying row named by its order: a faster import must give the same one.
std::string WrittenDigest()
{
    return "SELECT md5(string_agg(t, E'\\n' ORDER BY t)) FROM ("
           "SELECT (to_jsonb(x) - '_recnum' - 'id_dokob_banox')::text || coalesce(r.PORADI_DOKOB::text, '') AS t "
           "FROM TBANOX x LEFT JOIN TDOKOB r ON r.ID_DOKOB = x.ID_DOKOB_BANOX WHERE x.ID_BANVY_BANOX = " + statementId +
           " UNION ALL SELECT (to_jsonb(r) - '_recnum' - 'id_dokob')::text || coalesce((to_jsonb(b) - '_recnum' - "
           "'id_banob')::text, '') || coalesce((to_jsonb(p) - '_recnum' - 'id_pedob')::text, '') FROM TDOKOB r "
           "LEFT JOIN TBANOB b ON b.ID_BANOB = r.ID_DOKOB LEFT JOIN TPEDOB p ON p.ID_PEDOB = r.ID_DOKOB "
           "WHERE r.ID_DOKLA_DOKOB = " + statementId + ") q";
}

void GpcImported(benchmark::State& state)
{
    TSezeni sezeni(application);
    PGconn* conn = BranchConnect(application);
    const QString id = QString::fromStdString(statementId);
    bool checked = false;
    PQclear(PQexec(conn, "SELECT pg_stat_statements_reset()"));
    Alternate(
        state,
        [&] {
            try {
                TKImportBanVyp::NahrajSoubor(*sezeni.Session, id, ReadFile());
                TKImportBanVyp::Spust(*sezeni.Session, QStringLiteral("Import_BV_GPC"), id);
            } catch (const std::exception& e) {
                state.SkipWithError(e.what());
            }
            if (!checked) {
                const TKImportBanVyp::TSouhrn souhrn = TKImportBanVyp::Souhrn(*sezeni.Session, id);
                if (souhrn.Celkem != Items || souhrn.Sparovano != Invoices)
                    state.SkipWithError("not every item imported or paired");
                std::fprintf(stderr, "rows written: %s\n", Value(conn, WrittenDigest().c_str()).c_str());
                checked = true;
            }
        },
        [&] { CopyThroughLibpq(conn, ParseItems(ReadFile(), statementId)); },
        [&] { Exec(conn, ("DELETE FROM TDOKOB WHERE ID_DOKLA_DOKOB = " + statementId).c_str()); });
    ZapisStatistiku(conn);
    PQfinish(conn);
}

BENCHMARK(GpcImported)->Apply(StepIterations);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    folder = &dir;
    return bench::RunWithServer(argc, argv, Setup, false);
}
