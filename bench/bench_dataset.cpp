// A dataset over 100,000 rows: opening it and reading its first record, and
// scrolling through every record reading its fields, each beside the same
// through plain libpq (a server cursor fetched in windows). Prints the
// ratios and the process's peak memory. Starts a private server in a
// temporary folder.
#include "BenchDataset.h"
#include "dbkit/TSQLQuovaDataSet.h"


namespace {

using namespace bench;

constexpr const char* Select = "SELECT id, kod, cena FROM velka";
constexpr int Records = 100000;

void Prepare(TSQLQuovaDataSet& data, TSQLQuovaConnection* connection)
{
    data.SetConnection(connection);
    data.SetCommandText(QString::fromLatin1(Select));
}

void OpenFirst(benchmark::State& state)
{
    auto connection = DatasetConnect();
    PGconn* conn = PlainConnect();
    TSQLQuovaDataSet data;
    Prepare(data, connection.get());
    const auto dataset = [&] {
        data.Open();
        benchmark::DoNotOptimize(data.FieldByName(QStringLiteral("kod"))->AsString());
        data.Close();
    };
    Alternate(state, dataset, [&] { OpenFirstThroughLibpq(conn, Select); });
    PQfinish(conn);
}
BENCHMARK(OpenFirst)->UseManualTime()->Unit(benchmark::kMillisecond);

void Scroll100k(benchmark::State& state)
{
    auto connection = DatasetConnect();
    PGconn* conn = PlainConnect();
    TSQLQuovaDataSet data;
    Prepare(data, connection.get());
    const auto dataset = [&] {
        data.Open();
        TField* id = data.FieldByName(QStringLiteral("id"));
        TField* kod = data.FieldByName(QStringLiteral("kod"));
        TField* cena = data.FieldByName(QStringLiteral("cena"));
        int read = 0;
        for (; !data.Eof(); data.Next(), ++read) {
            benchmark::DoNotOptimize(id->AsInteger());
            benchmark::DoNotOptimize(kod->AsString());
            benchmark::DoNotOptimize(cena->AsCurrency());
        }
        if (read != Records)
            state.SkipWithError("not every record was read");
        data.Close();
    };
    Alternate(state, dataset, [&] { ReadThroughLibpqCursor(conn, Select, Records, 3); });
    PQfinish(conn);
}
BENCHMARK(Scroll100k)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, [] { bench::CreateBigTable(Records); }, true);
}
