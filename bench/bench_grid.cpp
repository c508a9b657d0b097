// The list grid over 1,000,000 rows (offscreen): its first screen beside
// the kernel cursor's first page (the cursor opened and its first 64 records
// read), a jump to the last row after the idle moment in which the grid
// learns the list's length (idle:1) and at once (idle:0), and the memory
// the grid holds beyond an empty one after it has shown the start, the end
// and the middle. The *_us counters split a step into its phases. Starts a
// private server in a temporary folder.
#include "BenchDataset.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "visual/grid/TKDBGrid.h"

#include <QApplication>
#include <QImage>
#include <chrono>
#include <fstream>
#include <map>
#include <string>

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

// Seconds spent in the named phases of a step, summed over its runs.
struct TPhases {
    std::map<std::string, double> seconds;
    int runs = 0;

    template <class Step>
    void Time(const std::string& phase, Step step)
    {
        const auto start = std::chrono::steady_clock::now();
        step();
        seconds[phase] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // The mean of each phase as a counter, in microseconds.
    void Report(benchmark::State& state) const
    {
        for (const auto& [phase, total] : seconds)
            state.counters[phase + "_us"] = total / std::max(runs, 1) * 1e6;
    }
};

struct TGrid {
    TSQLQuovaDataSet data;
    TDataSource source;
    TKDBGrid grid;
    TPhases phases;
    QImage screen{1000, 700, QImage::Format_ARGB32_Premultiplied};

    explicit TGrid(TSQLQuovaConnection* connection)
    {
        data.SetConnection(connection);
        data.SetCommandText(QString::fromLatin1(Select));
        source.SetDataSet(&data);
        grid.resize(1000, 700);
        grid.show();
    }
    ~TGrid() { source.SetDataSet(nullptr); }

    // Paints the window as its backing store does, into one image kept
    // for the window's life (a new picture each time would pay its memory).
    void Paint()
    {
        grid.render(&screen);
        benchmark::DoNotOptimize(screen.constBits());
    }

    // Opens the list and paints the first screen.
    // Opening reads the first page: the model follows the dataset.
    void FirstScreen()
    {
        ++phases.runs;
        phases.Time("open", [&] {
            data.Open();
            grid.SetDataSource(&source);
        });
        phases.Time("paint", [&] { Paint(); });
    }
    void JumpToEnd()
    {
        ++phases.runs;
        phases.Time("count", [&] { grid.Model()->KnowAllRows(); });
        phases.Time("move", [&] { grid.setCurrentIndex(grid.Model()->index(grid.Model()->rowCount() - 1, 0)); });
        phases.Time("paint", [&] { Paint(); });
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
        grid.phases.Time("close", [&] { grid.data.Close(); });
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
    // Both sides once before timing: the first open of a login pays its
    // catalogue cache and the table's first pass, on either side.
    showGrid();
    firstPage();
    grid.phases = {};
    Alternate(state, showGrid, firstPage);
    grid.phases.Report(state);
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
    TPhases jump;
    const bool idle = state.range(0) != 0;
    for (auto _ : state) {
        grid.FirstScreen();
        grid.phases = {};
        // The count the grid asks once its first screen is painted, while
        // the user looks at it; without that moment the jump asks it.
        if (idle)
            grid.phases.Time("idle_count", [] { QCoreApplication::processEvents(); });
        const qint64 before = grid.grid.Model()->RowsRead();
        const auto start = Clock::now();
        grid.JumpToEnd();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        for (const auto& [phase, seconds] : grid.phases.seconds)
            jump.seconds[phase] += seconds;
        ++jump.runs;
        read = grid.grid.Model()->RowsRead() - before;
        if (grid.data.RecNo() != Records)
            state.SkipWithError("not on the last record");
        grid.data.Close();
    }
    state.counters["rows_read"] = double(read);
    jump.Report(state);
}
BENCHMARK(JumpToEnd)->ArgName("idle")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

// Memory beyond an empty grid after showing the start, the end and a few
// places between.
void Memory(benchmark::State& state)
{
    auto connection = DatasetConnect();
    for (auto _ : state) {
        TGrid grid(connection.get());
        grid.Paint();
        const long empty = ResidentKiB();
        grid.FirstScreen();
        grid.JumpToEnd();
        for (int row : {Records / 2, Records / 4, 3 * Records / 4, 10}) {
            grid.grid.setCurrentIndex(grid.grid.Model()->index(row, 0));
            grid.Paint();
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
