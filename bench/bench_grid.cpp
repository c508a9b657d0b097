// The list grid over 1,000,000 rows (offscreen): its first screen beside
// a plain QTableView over a table model that reads the same 64 rows from a
// libpq server cursor and paints the same columns; how long the event loop
// goes without answering from the first screen until the list's count has
// come (the server counts meanwhile), with the program's own processor
// time of the longest gap and the same loop left idle beside it; Ctrl+End
// at once after opening
// (at_once:1, the count still on its way) and once the count came
// (at_once:0); and the memory the grid holds beyond an empty one after it
// has shown the start, the end and the middle. The *_us counters split a
// step into its phases. The second grid shows the first screen and jumps
// to the end over the same list (SecondGrid/...). Starts a private server
// in a temporary folder.
#include "BenchDataset.h"
#include "BenchPlainView.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/grid/TKcxGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QTableView>
#include <QTimer>
#include <chrono>
#include <fstream>
#include <map>
#include <string>

namespace {

using namespace bench;

constexpr const char* Select = "SELECT id, kod, cena FROM velka";
constexpr int Records = 1000000;
constexpr int RecordSize = 4 + 42 + 8;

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
    void Report(benchmark::State& state, const std::string& side = {}) const
    {
        for (const auto& [phase, total] : seconds)
            state.counters[side + phase + "_us"] = total / std::max(runs, 1) * 1e6;
    }
};

// The processor time of the calling thread so far, in seconds.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The longest time the event loop did not answer, and the longest
// processor time of the thread between two of its answers, in seconds.
struct TStall {
    double wall = 0;
    double work = 0;
};

// Paints a window as its backing store does, into one image kept for the
// window's life (a new picture each time would pay its memory).
void PaintInto(QWidget& window, QImage& screen)
{
    window.render(&screen);
    benchmark::DoNotOptimize(screen.constBits());
}

template <class Grid>
struct TGridOf {
    TSQLQuovaDataSet data;
    TDataSource source;
    Grid grid;
    TPhases phases;
    QImage screen{1000, 700, QImage::Format_ARGB32_Premultiplied};

    explicit TGridOf(TSQLQuovaConnection* connection)
    {
        data.SetConnection(connection);
        data.SetCommandText(QString::fromLatin1(Select));
        source.SetDataSet(&data);
        grid.resize(1000, 700);
        grid.show();
    }
    ~TGridOf() { source.SetDataSet(nullptr); }

    void Paint() { PaintInto(grid, screen); }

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
    // Ctrl+End and the last screen painted.
    void JumpToEnd()
    {
        grid.setCurrentIndex(grid.Model()->index(0, 0));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_End, Qt::ControlModifier);
        phases.Time("key", [&] {
            QCoreApplication::sendEvent(&grid, &press);
            QCoreApplication::sendEvent(&grid, &release);
        });
        phases.Time("paint", [&] { Paint(); });
    }
    // Runs the event loop until the count has come, ticking every
    // millisecond; the longest time between two ticks is how long the window
    // did not answer, and the longest processor time of the program's
    // thread between two ticks is the part of it that the program's own
    // work took (the rest is the machine's: on a busy one the thread waits
    // for a core). Given a time, runs it that long whatever comes: a grid
    // with nothing to do shows how long the machine itself holds the loop up.
    TStall LongestStall(int idleFor = 0)
    {
        using Clock = std::chrono::steady_clock;
        QEventLoop loop;
        QTimer tick;
        tick.setInterval(1);
        const auto first = Clock::now();
        auto last = first;
        double lastWork = ThreadSeconds();
        TStall longest;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const auto now = Clock::now();
            const double work = ThreadSeconds();
            longest.wall = std::max(longest.wall, std::chrono::duration<double>(now - last).count());
            longest.work = std::max(longest.work, work - lastWork);
            last = now;
            lastWork = work;
            if (idleFor > 0 ? now - first >= std::chrono::milliseconds(idleFor) : grid.Model()->AllRowsKnown())
                loop.quit();
        });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        tick.start();
        loop.exec();
        return longest;
    }
};

using TGrid = TGridOf<TKDBGrid>;

template <class Grid>
void FirstScreen(benchmark::State& state)
{
    auto connection = DatasetConnect();
    PGconn* conn = PlainConnect();
    TGridOf<Grid> grid(connection.get());
    TCursorModel model(conn);
    QTableView view;
    view.setModel(&model);
    view.resize(1000, 700);
    view.show();
    QImage screen{1000, 700, QImage::Format_ARGB32_Premultiplied};
    TPhases twin;
    const auto showGrid = [&] {
        grid.FirstScreen();
        grid.phases.Time("close", [&] { grid.data.Close(); });
    };
    // The twin paints the cells the grid paints: its rows as high and its
    // columns as wide.
    std::vector<int> widths;
    const auto showView = [&] {
        ++twin.runs;
        twin.Time("open", [&] {
            model.Open(Select);
            for (size_t column = 0; column < widths.size(); ++column)
                view.horizontalHeader()->resizeSection(int(column), widths[column]);
        });
        twin.Time("paint", [&] { PaintInto(view, screen); });
        twin.Time("close", [&] { model.Close(); });
    };
    // Both sides once before timing: the first open of a login pays its
    // catalogue cache and the table's first pass, on either side.
    grid.FirstScreen();
    view.verticalHeader()->setDefaultSectionSize(grid.grid.verticalHeader()->defaultSectionSize());
    for (int column = 0; column < grid.grid.Model()->columnCount(); ++column)
        widths.push_back(grid.grid.horizontalHeader()->sectionSize(column));
    grid.data.Close();
    showView();
    grid.phases = {};
    twin = {};
    Alternate(state, showGrid, showView);
    grid.phases.Report(state, "kernel_");
    twin.Report(state, "libpq_");
    state.counters["rows_read"] = double(grid.grid.Model()->RowsRead());
    PQfinish(conn);
}
BENCHMARK(FirstScreen<TKDBGrid>)->Name("FirstScreen")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FirstScreen<TKcxGrid>)->Name("SecondGrid/FirstScreen")->UseManualTime()->Unit(benchmark::kMillisecond);

// The list grid timing its paints of the cells, and the rows its view
// takes at one turn of the event loop, each the longest since Reset.
class TTimedGrid : public TKDBGrid {
public:
    TTimedGrid()
    {
        connect(Model(), &QAbstractItemModel::rowsAboutToBeInserted, this, [this] { FInsertStart = Clock::now(); });
        connect(Model(), &QAbstractItemModel::rowsInserted, this,
                [this] { FInsertMax = std::max(FInsertMax, Since(FInsertStart)); });
    }
    void Reset() { FPaintMax = FInsertMax = 0; }
    double PaintMax() const { return FPaintMax; }
    double InsertMax() const { return FInsertMax; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const auto start = Clock::now();
        TKDBGrid::paintEvent(event);
        FPaintMax = std::max(FPaintMax, Since(start));
    }

private:
    using Clock = std::chrono::steady_clock;
    static double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }
    Clock::time_point FInsertStart;
    double FPaintMax = 0;
    double FInsertMax = 0;
};

// From the first screen until the list's count has come: the longest time
// the event loop did not answer, how long the count took, and the longest
// paint of the cells and insertion of counted rows meanwhile.
void NoFreeze(benchmark::State& state)
{
    auto connection = DatasetConnect();
    TGridOf<TTimedGrid> grid(connection.get());
    // The first pass over the freshly loaded table writes its rows' hint
    // bits (several times a later pass): a list a user opens has had that.
    grid.FirstScreen();
    grid.grid.Model()->KnowAllRows();
    grid.data.Close();
    std::vector<double> stalls;
    std::vector<double> works;
    std::vector<double> paints;
    std::vector<double> inserts;
    double counting = 0;
    for (auto _ : state) {
        // The first screen as the window shows it: the view's layout after
        // the new rows and its paint through the backing store.
        grid.data.Open();
        grid.grid.SetDataSource(&grid.source);
        QCoreApplication::processEvents();
        grid.grid.Reset();
        const auto start = std::chrono::steady_clock::now();
        const TStall stall = grid.LongestStall();
        const double time = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        counting += time;
        stalls.push_back(stall.wall);
        works.push_back(stall.work);
        paints.push_back(grid.grid.PaintMax());
        inserts.push_back(grid.grid.InsertMax());
        state.SetIterationTime(stall.wall);
        if (grid.grid.Model()->rowCount() != Records)
            state.SkipWithError("the count did not come");
        grid.data.Close();
    }
    const auto report = [&](const char* name, std::vector<double>& times) {
        std::sort(times.begin(), times.end());
        state.counters[std::string(name) + "_max_ms"] = times.empty() ? 0 : times.back() * 1e3;
        state.counters[std::string(name) + "_median_ms"] = times.empty() ? 0 : times[times.size() / 2] * 1e3;
    };
    report("stall", stalls);
    report("work", works);
    report("paint", paints);
    report("insert", inserts);
    const double meanCount = counting / double(std::max<size_t>(stalls.size(), 1));
    state.counters["count_ms"] = meanCount * 1e3;
    // The same time of the loop with nothing to do, as many times.
    std::vector<double> idle;
    for (size_t run = 0; run < stalls.size(); ++run)
        idle.push_back(grid.LongestStall(int(meanCount * 1e3)).wall);
    report("idle", idle);
}
BENCHMARK(NoFreeze)->UseManualTime()->Unit(benchmark::kMillisecond);

// Ctrl+End at once after the first screen (the count still on its way) and
// once the count came; the time is the key's and the last screen's paint.
template <class Grid>
void JumpToEnd(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    auto connection = DatasetConnect();
    TGridOf<Grid> grid(connection.get());
    grid.FirstScreen();
    grid.grid.Model()->KnowAllRows();
    grid.data.Close();
    qint64 read = 0;
    TPhases jump;
    const bool atOnce = state.range(0) != 0;
    std::vector<double> times;
    for (auto _ : state) {
        grid.FirstScreen();
        // The paint asks the count in the next idle moment.
        QCoreApplication::processEvents();
        if (!atOnce)
            grid.LongestStall();
        grid.phases = {};
        const qint64 before = grid.grid.Model()->RowsRead();
        const auto start = Clock::now();
        grid.JumpToEnd();
        const double time = std::chrono::duration<double>(Clock::now() - start).count();
        times.push_back(time);
        state.SetIterationTime(time);
        for (const auto& [phase, seconds] : grid.phases.seconds)
            jump.seconds[phase] += seconds;
        ++jump.runs;
        read = grid.grid.Model()->RowsRead() - before;
        if (grid.data.RecNo() != Records)
            state.SkipWithError("not on the last record");
        grid.data.Close();
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times.empty() ? 0 : times[times.size() / 2] * 1e3;
    state.counters["rows_read"] = double(read);
    jump.Report(state);
}
BENCHMARK(JumpToEnd<TKDBGrid>)
    ->Name("JumpToEnd")
    ->ArgName("at_once")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(JumpToEnd<TKcxGrid>)
    ->Name("SecondGrid/JumpToEnd")
    ->ArgName("at_once")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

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
