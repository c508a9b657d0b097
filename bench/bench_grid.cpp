// The list grid over 1,000,000 rows (offscreen): its first screen beside
// the kernel cursor's first page (the cursor opened and its first 64 records
// read), a jump to the last row, and the memory the grid holds beyond an
// empty one after it has shown the start, the end and the middle. Starts a
// private server in a temporary folder.
#include "BenchDataset.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "visual/grid/TKDBGrid.h"

#include <QApplication>
#include <chrono>
#include <fstream>

namespace {

using namespace bench;

constexpr const char* Select = "SELECT id, kod, cena FROM velka";
constexpr int Records = 1000000;
constexpr int RecordSize = 4 + 42 + 8;
constexpr int Page = 64;

// The resident memory of the process now, in KiB.
long ResidentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct TGrid {
    TSQLQuovaDataSet data;
    TDataSource source;
    TKDBGrid grid;

    explicit TGrid(TSQLQuovaConnection* connection)
    {
        data.SetConnection(connection);
        data.SetCommandText(QString::fromLatin1(Select));
        source.SetDataSet(&data);
        grid.resize(1000, 700);
        grid.show();
    }
    ~TGrid() { source.SetDataSet(nullptr); }

    // Opens the list and paints the first screen.
    void FirstScreen()
    {
        data.Open();
        grid.SetDataSource(&source);
        benchmark::DoNotOptimize(grid.grab());
    }
    void JumpToEnd()
    {
        grid.Model()->KnowAllRows();
        grid.setCurrentIndex(grid.Model()->index(grid.Model()->rowCount() - 1, 0));
        benchmark::DoNotOptimize(grid.grab());
    }
};

void FirstScreen(benchmark::State& state)
{
    auto connection = DatasetConnect();
    cdp_t cdp = KernelLogin();
    std::vector<char> buffer(RecordSize);
    TGrid grid(connection.get());
    const auto showGrid = [&] {
        grid.FirstScreen();
        grid.data.Close();
    };
    const auto firstPage = [&] {
        tcursnum cursor = 0;
        if (cd_Open_cursor_direct(cdp, QString::fromLatin1(Select), cursor))
            state.SkipWithError("cursor failed");
        for (int record = 0; record < Page; ++record)
            if (cd_Read_record(cdp, cursor, record, buffer.data(), RecordSize))
                state.SkipWithError("read failed");
        cd_Close_cursor(cdp, cursor);
    };
    Alternate(state, showGrid, firstPage);
    state.counters["rows_read"] = double(grid.grid.Model()->RowsRead());
    cdp_free(cdp);
}
BENCHMARK(FirstScreen)->UseManualTime()->Unit(benchmark::kMillisecond);

void JumpToEnd(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    auto connection = DatasetConnect();
    TGrid grid(connection.get());
    // The first pass over the freshly loaded table writes its rows' hint
    // bits (several times a later pass): a list a user opens has had that.
    grid.FirstScreen();
    grid.JumpToEnd();
    grid.data.Close();
    qint64 read = 0;
    for (auto _ : state) {
        grid.FirstScreen();
        const qint64 before = grid.grid.Model()->RowsRead();
        const auto start = Clock::now();
        grid.JumpToEnd();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        read = grid.grid.Model()->RowsRead() - before;
        if (grid.data.RecNo() != Records)
            state.SkipWithError("not on the last record");
        grid.data.Close();
    }
    state.counters["rows_read"] = double(read);
}
BENCHMARK(JumpToEnd)->UseManualTime()->Unit(benchmark::kMillisecond);

// Memory beyond an empty grid after showing the start, the end and a few
// places between.
void Memory(benchmark::State& state)
{
    auto connection = DatasetConnect();
    for (auto _ : state) {
        TGrid grid(connection.get());
        benchmark::DoNotOptimize(grid.grid.grab());
        const long empty = ResidentKiB();
        grid.FirstScreen();
        grid.JumpToEnd();
        for (int row : {Records / 2, Records / 4, 3 * Records / 4, 10}) {
            grid.grid.setCurrentIndex(grid.grid.Model()->index(row, 0));
            benchmark::DoNotOptimize(grid.grid.grab());
        }
        state.counters["extra_MiB"] = double(ResidentKiB() - empty) / 1024.0;
        state.counters["rows_kept"] = grid.grid.Model()->RowsKept();
        grid.data.Close();
    }
}
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, [] { bench::CreateBigTable(Records); }, true);
}
