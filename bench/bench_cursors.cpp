// Cursors over 1,000,000 rows: opening one and reading its first record, and
// reading 100,000 records in turn, each beside the same through plain libpq
// (a server cursor fetched in the same windows). Prints the ratios and the
// process's peak memory. Starts a private server in a temporary folder.
#include "BenchServer.h"

#include <vector>

namespace {

using namespace bench;

constexpr const char* Select = "SELECT id, kod, cena FROM velka";
constexpr int Records = 100000;
// id (4), kod varchar(20) as wide text (42), cena numeric(12,2) (8)
constexpr int RecordSize = 4 + 42 + 8;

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
    OpenFirstThroughLibpq(state, Select);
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
    ReadRecordsThroughLibpq(state, Select, Records, 3);
}
BENCHMARK(Read100k_Libpq)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, [] { bench::CreateBigTable(1000000); },
                                {{"OpenFirst_Kernel", "OpenFirst_Libpq"}, {"Read100k_Kernel", "Read100k_Libpq"}}, true);
}
