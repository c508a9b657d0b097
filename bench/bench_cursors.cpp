// Cursors over 1,000,000 rows: opening one and reading its first record, and
// reading 100,000 records in turn, each beside the same through plain libpq
// (a server cursor fetched in the same windows). Prints the ratios and the
// process's peak memory. Starts a private server in a temporary folder.
#include "BenchServer.h"
#include "platform/Exception.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <vector>

namespace {

using namespace bench;

constexpr const char* Select = "SELECT id, kod, cena FROM velka";
constexpr int Records = 100000;
// id (4), kod varchar(20) as wide text (42), cena numeric(12,2) (8)
constexpr int RecordSize = 4 + 42 + 8;

void CreateTable()
{
    PGconn* conn = PlainConnect();
    Exec(conn, "CREATE TABLE velka (id integer, kod varchar(20), cena numeric(12,2), "
               "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)");
    Exec(conn, "INSERT INTO velka (id, kod, cena) SELECT g, 'K' || g, g / 100.0 FROM generate_series(1, 1000000) g");
    Exec(conn, "VACUUM ANALYZE velka");
    PQfinish(conn);
}

void OpenFirst_Kernel(benchmark::State& state)
{
    cdp_t cdp = KernelLogin();
    std::vector<char> buffer(RecordSize);
    for (auto _ : state) {
        tcursnum cursor = 0;
        if (cd_Open_cursor_direct(cdp, QString::fromLatin1(Select), cursor)
            || cd_Read_record(cdp, cursor, 0, buffer.data(), RecordSize))
            state.SkipWithError("cursor failed");
        cd_Close_cursor(cdp, cursor);
    }
    cdp_free(cdp);
}
BENCHMARK(OpenFirst_Kernel)->Unit(benchmark::kMillisecond);

void OpenFirst_Libpq(benchmark::State& state)
{
    PGconn* conn = PlainConnect();
    for (auto _ : state) {
        Exec(conn, "BEGIN");
        Exec(conn, (std::string("DECLARE c SCROLL CURSOR WITH HOLD FOR ") + Select).c_str());
        PGresult* result = PQexec(conn, "FETCH FORWARD 64 FROM c");
        benchmark::DoNotOptimize(PQgetvalue(result, 0, 0));
        PQclear(result);
        Exec(conn, "CLOSE c");
        Exec(conn, "COMMIT");
    }
    PQfinish(conn);
}
BENCHMARK(OpenFirst_Libpq)->Unit(benchmark::kMillisecond);

void Read100k_Kernel(benchmark::State& state)
{
    cdp_t cdp = KernelLogin();
    std::vector<char> buffer(RecordSize);
    for (auto _ : state) {
        tcursnum cursor = 0;
        if (cd_Open_cursor_direct(cdp, QString::fromLatin1(Select), cursor))
            state.SkipWithError("open failed");
        for (trecnum record = 0; record < Records; ++record)
            if (cd_Read_record(cdp, cursor, record, buffer.data(), RecordSize)) {
                state.SkipWithError("read failed");
                break;
            }
        cd_Close_cursor(cdp, cursor);
    }
    cdp_free(cdp);
}
BENCHMARK(Read100k_Kernel)->Unit(benchmark::kMillisecond);

void Read100k_Libpq(benchmark::State& state)
{
    PGconn* conn = PlainConnect();
    for (auto _ : state) {
        ReadThroughLibpqCursor(conn, Select, Records, 3);
    }
    PQfinish(conn);
}
BENCHMARK(Read100k_Libpq)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    TLocalServer local(dir.filePath(QStringLiteral("server")));
    try {
        local.Start(true);
        bench::server = &local;
        bench::password = local.Password();
        CreateTable();
        const long before = PeakKiB();
        TRatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.PrintRatio("OpenFirst_Kernel", "OpenFirst_Libpq");
        reporter.PrintRatio("Read100k_Kernel", "Read100k_Libpq");
        std::printf("peak memory: %ld KiB before the runs, %ld KiB after\n", before, PeakKiB());
        local.Drop();
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        local.Drop();
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
