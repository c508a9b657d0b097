// A data slice of 10,000 rows with one nested level (two child rows for
// every row) written as a package to a file, beside the same queries through
// plain libpq (the row query and one prepared child query per row, every
// value read); and the same queries through the dataset alone, beside
// libpq, which shows what the slice adds to reading. Prints the ratios and
// the process's peak memory. Starts a private server in a temporary folder.
#include "BenchDataset.h"
#include "dataslice/KDataSlice.h"
#include "dbkit/TSQLQuovaDataSet.h"

#include <QTemporaryDir>

namespace {

using namespace bench;

constexpr int Rows = 10000;
constexpr const char* RowSelect = "SELECT id, nazev, cena, datum FROM bs_hlava ORDER BY id";
constexpr const char* ChildSelect = "SELECT text, mnozstvi FROM bs_radek WHERE id_hlava = $1 ORDER BY id";

void CreateTables()
{
    PGconn* conn = PlainConnect();
    Exec(conn, "CREATE TABLE bs_hlava (id integer PRIMARY KEY, nazev varchar(40), cena numeric(12,2), "
               "datum timestamp, _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)");
    Exec(conn, "INSERT INTO bs_hlava (id, nazev, cena, datum) SELECT g, 'Doklad č. ' || g, g / 100.0, "
               "timestamp '2026-01-01' + g * interval '1 hour' FROM generate_series(1, 10000) g");
    Exec(conn, "CREATE TABLE bs_radek (id integer PRIMARY KEY, id_hlava integer, text varchar(40), mnozstvi integer, "
               "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)");
    Exec(conn, "INSERT INTO bs_radek (id, id_hlava, text, mnozstvi) SELECT g, (g + 1) / 2, 'Řádek ' || g, g % 7 "
               "FROM generate_series(1, 20000) g");
    Exec(conn, "CREATE INDEX bs_radek_hlava ON bs_radek (id_hlava)");
    Exec(conn, "VACUUM ANALYZE");
    PQfinish(conn);
}

void WriteDefinitions(const QTemporaryDir& dir)
{
    const auto write = [&](const char* name, const char* text) {
        QFile f(dir.filePath(QString::fromLatin1(name) + QStringLiteral(".xml")));
        f.open(QIODevice::WriteOnly);
        f.write(text);
    };
    write("DOKLADY", "<data_slice name=\"DOKLADY\"><sql>SELECT id, nazev, cena, datum FROM bs_hlava ORDER BY id</sql>"
                     "<row_insert><slice_insert name=\"RADKY\"><param name=\"ID_HLAVA\">ID</param></slice_insert>"
                     "</row_insert></data_slice>");
    write("RADKY", "<data_slice name=\"RADKY\"><sql>SELECT text, mnozstvi FROM bs_radek WHERE id_hlava = :ID_HLAVA "
                   "ORDER BY id</sql></data_slice>");
}

// The queries of the slice through plain libpq: the rows, then the child
// rows of each through one prepared statement.
void QueriesThroughLibpq(PGconn* conn)
{
    PGresult* rows = PQexec(conn, RowSelect);
    for (int r = 0; r < PQntuples(rows); ++r) {
        for (int c = 0; c < 4; ++c)
            benchmark::DoNotOptimize(PQgetvalue(rows, r, c));
        const char* id = PQgetvalue(rows, r, 0);
        PGresult* children = PQexecPrepared(conn, "radky", 1, &id, nullptr, nullptr, 0);
        for (int k = 0; k < PQntuples(children); ++k) {
            benchmark::DoNotOptimize(PQgetvalue(children, k, 0));
            benchmark::DoNotOptimize(PQgetvalue(children, k, 1));
        }
        PQclear(children);
    }
    PQclear(rows);
}

PGconn* PreparedConnection()
{
    PGconn* conn = PlainConnect();
    PQclear(PQprepare(conn, "radky", ChildSelect, 1, nullptr));
    return conn;
}

void SliceToFile(benchmark::State& state)
{
    auto connection = DatasetConnect();
    PGconn* conn = PreparedConnection();
    QTemporaryDir dir;
    WriteDefinitions(dir);
    TKDataSlice slice;
    slice.SetDatabase(connection.get());
    slice.SetInputPath(dir.path());
    slice.SetOutputPath(dir.path());
    slice.SetOutputFileName(QStringLiteral("DOKLADY_out.xml"));
    slice.SetSliceName(QStringLiteral("DOKLADY"));
    if (!slice.Load()) {
        state.SkipWithError("the slice did not load");
        return;
    }
    qint64 bytes = 0;
    const auto package = [&] {
        slice.CreatePackage();
        bytes = QFileInfo(dir.filePath(QStringLiteral("DOKLADY_out.xml"))).size();
    };
    Alternate(state, package, [&] { QueriesThroughLibpq(conn); });
    state.counters["package_KiB"] = double(bytes) / 1024;
    PQfinish(conn);
}
BENCHMARK(SliceToFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

// Every value of the dataset's record, read as text.
void ReadRecord(TSQLQuovaDataSet& data)
{
    for (int c = 0; c < data.Fields().Count(); ++c)
        benchmark::DoNotOptimize(data.Fields()[c]->AsString());
}

// The child query of the slice on the connection; its parameter, the row's ID.
TParam* PrepareChildren(TSQLQuovaDataSet& children, TSQLQuovaConnection* connection)
{
    children.SetConnection(connection);
    children.SetCommandText(QStringLiteral("SELECT text, mnozstvi FROM bs_radek WHERE id_hlava = :ID_HLAVA ORDER BY id"));
    return children.Params()->CreateParam(TFieldType::ftInteger, QStringLiteral("ID_HLAVA"), TParamType::ptInput);
}

void ReadChildren(TSQLQuovaDataSet& children)
{
    children.Open();
    for (; !children.Eof(); children.Next())
        ReadRecord(children);
}

// The slice's rows through the dataset, each read and then its children
// through readChildren(the row's ID).
template <class TReadChildren>
void ReadRows(TSQLQuovaConnection* connection, TReadChildren readChildren)
{
    TSQLQuovaDataSet rows;
    rows.SetConnection(connection);
    rows.SetCommandText(QString::fromLatin1(RowSelect));
    rows.Open();
    for (; !rows.Eof(); rows.Next()) {
        ReadRecord(rows);
        readChildren(rows.Fields()[0]->AsInteger());
    }
}

void QueriesThroughDataSet(benchmark::State& state)
{
    auto connection = DatasetConnect();
    PGconn* conn = PreparedConnection();
    const auto dataset = [&] {
        ReadRows(connection.get(), [&](int id) {
            TSQLQuovaDataSet children;
            PrepareChildren(children, connection.get())->SetAsInteger(id);
            ReadChildren(children);
        });
    };
    Alternate(state, dataset, [&] { QueriesThroughLibpq(conn); });
    PQfinish(conn);
}
BENCHMARK(QueriesThroughDataSet)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

void QueriesThroughReusedDataSet(benchmark::State& state)
{
    auto connection = DatasetConnect();
    PGconn* conn = PreparedConnection();
    TSQLQuovaDataSet children;
    TParam* param = PrepareChildren(children, connection.get());
    const auto dataset = [&] {
        ReadRows(connection.get(), [&](int id) {
            param->SetAsInteger(id);
            ReadChildren(children);
            children.Close();
        });
    };
    Alternate(state, dataset, [&] { QueriesThroughLibpq(conn); });
    PQfinish(conn);
}
BENCHMARK(QueriesThroughReusedDataSet)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, CreateTables, true);
}
