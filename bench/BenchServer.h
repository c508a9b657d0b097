#pragma once

// What the kernel benchmarks share: a private server for the run, logins
// through the kernel and through plain libpq, and a reporter that prints the
// kernel's time beside its libpq twin's, measured in turn.
#include "kernel/Kernel.h"
#include "kernel/TSqlSession.h"
#include "kernel/TLocalServer.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"

#include <QCoreApplication>
#include <memory>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <libpq-fe.h>
#include <string>
#include <sys/resource.h>
#include <time.h>
#include <vector>

namespace bench {

inline TLocalServer* server = nullptr;
inline QString password;

// A plain libpq connection of the superuser, or of another login with the
// same password.
inline PGconn* PlainConnect(const char* user = TLocalServer::SuperUser)
{
    const TServerProfile profile = server->Profile();
    const QByteArray host = profile.Host.toUtf8();
    const QByteArray port = QByteArray::number(profile.Port);
    const QByteArray database = profile.Database.toUtf8();
    const QByteArray secret = password.toUtf8();
    const char* keywords[] = {"host", "port", "dbname", "user", "password", nullptr};
    const char* values[] = {host.constData(), port.constData(), database.constData(), user, secret.constData(), nullptr};
    return PQconnectdbParams(keywords, values, 0);
}

// Runs a statement on a plain libpq connection; a failure is printed.
inline void Exec(PGconn* conn, const char* sql)
{
    PGresult* result = PQexec(conn, sql);
    if (PQresultStatus(result) != PGRES_COMMAND_OK && PQresultStatus(result) != PGRES_TUPLES_OK)
        std::fprintf(stderr, "%s: %s", sql, PQerrorMessage(conn));
    PQclear(result);
}

// The peak resident memory of the process so far.
inline long PeakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// What the kernel's cursors are measured against: the same query read
// through a plain libpq server cursor, 2000 rows a fetch, every column. The
// transaction's start, the declaration and the first fetch go in one send,
// the close and the commit in another, as the kernel sends them.
inline void ReadThroughLibpqCursor(PGconn* conn, const char* select, int records, int columns)
{
    const std::string open = std::string("BEGIN; DECLARE c SCROLL CURSOR WITH HOLD FOR ") + select
        + "; FETCH FORWARD 2000 FROM c";
    PGresult* result = PQexec(conn, open.c_str());
    for (int read = 0; read < records;) {
        const int rows = PQntuples(result);
        for (int row = 0; row < rows; ++row, ++read)
            for (int column = 0; column < columns; ++column)
                benchmark::DoNotOptimize(PQgetvalue(result, row, column));
        PQclear(result);
        if (rows == 0 || read >= records)
            break;
        result = PQexec(conn, "FETCH FORWARD 2000 FROM c");
    }
    Exec(conn, "CLOSE c; COMMIT");
}

// The libpq twin of opening a cursor: the first window of a plain server
// cursor over the query, in two round trips (start, declaration and first
// fetch in one send; close and commit in the other).
inline void OpenFirstThroughLibpq(PGconn* conn, const char* select)
{
    const std::string open = std::string("BEGIN; DECLARE c SCROLL CURSOR WITH HOLD FOR ") + select
        + "; FETCH FORWARD 64 FROM c";
    PGresult* result = PQexec(conn, open.c_str());
    if (PQresultStatus(result) != PGRES_TUPLES_OK)
        std::fprintf(stderr, "%s: %s", open.c_str(), PQerrorMessage(conn));
    else
        benchmark::DoNotOptimize(PQgetvalue(result, 0, 0));
    PQclear(result);
    Exec(conn, "CLOSE c; COMMIT");
}

// The table "velka" of the cursor benchmarks: rows numbered from 1 with a
// code and a price.
inline void CreateBigTable(int rows)
{
    PGconn* conn = PlainConnect();
    Exec(conn, "CREATE TABLE velka (id integer, kod varchar(20), cena numeric(12,2), "
               "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)");
    const std::string fill = "INSERT INTO velka (id, kod, cena) SELECT g, 'K' || g, g / 100.0 FROM generate_series(1, "
                             + std::to_string(rows) + ") g";
    Exec(conn, fill.c_str());
    Exec(conn, "VACUUM ANALYZE velka");
    PQfinish(conn);
}

inline cdp_t KernelLogin()
{
    cdp_t cdp = cdp_alloc();
    cd_connect_profile(cdp, QStringLiteral("bench"), server->Profile());
    if (cd_Login(cdp, QString::fromLatin1(TLocalServer::SuperUser), password))
        std::fprintf(stderr, "login failed: %d\n", cd_Sz_error(cdp));
    return cdp;
}

// A dialect text as the login translates it: the kernel's translation
// depends on what the login read of the server's columns (a prefix test on
// plain text is starts_with), so a twin that runs it sends the client's
// very statement.
inline std::shared_ptr<const TSqlTranslation> PrekladPrihlaseni(cdp_t cdp, const QString& text)
{
    return kernel::TSqlSession::Of(cdp).Translate(cdp, text);
}

// The processor time this process has used so far, in seconds.
inline double ProcessSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The middle of the times (the upper one of an even count); 0 for none.
inline double Median(std::vector<double> times)
{
    if (times.empty())
        return 0;
    std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
    return times[times.size() / 2];
}

// Runs the kernel's step and its libpq twin in turn, iteration by
// iteration (which goes first alternates too), so that the machine's load
// falls on both alike. The iteration's time is the pair's; the counters give
// each side's mean, their ratio and each side's own processor time (the
// client's share; the rest is the server's and the wire's). The ratio of the
// medians leaves out the iterations that a stall of the machine hit.
// prepareKernel and prepareLibpq, when given, run untimed before each
// kernel and libpq step.
inline void Alternate(benchmark::State& state, const std::function<void()>& kernel, const std::function<void()>& libpq,
                      const std::function<void()>& prepareKernel = {}, const std::function<void()>& prepareLibpq = {})
{
    using Clock = std::chrono::steady_clock;
    struct TSide {
        const std::function<void()>* Step;
        double Time = 0;
        double Cpu = 0;
        std::vector<double> Times;
        double Median() const { return bench::Median(Times); }
    };
    const auto timed = [&](TSide& side) {
        if (prepareKernel && side.Step == &kernel)
            prepareKernel();
        if (prepareLibpq && side.Step == &libpq)
            prepareLibpq();
        const auto start = Clock::now();
        const double cpu = ProcessSeconds();
        (*side.Step)();
        side.Cpu += ProcessSeconds() - cpu;
        const double time = std::chrono::duration<double>(Clock::now() - start).count();
        side.Time += time;
        side.Times.push_back(time);
        return time;
    };
    TSide kernelSide{&kernel};
    TSide libpqSide{&libpq};
    bool kernelFirst = true;
    for (auto _ : state) {
        const double first = timed(kernelFirst ? kernelSide : libpqSide);
        const double second = timed(kernelFirst ? libpqSide : kernelSide);
        state.SetIterationTime(first + second);
        kernelFirst = !kernelFirst;
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["kernel_us"] = kernelSide.Time / n * 1e6;
    state.counters["libpq_us"] = libpqSide.Time / n * 1e6;
    state.counters["kernel_cpu_us"] = kernelSide.Cpu / n * 1e6;
    state.counters["libpq_cpu_us"] = libpqSide.Cpu / n * 1e6;
    if (libpqSide.Time > 0)
        state.counters["ratio"] = kernelSide.Time / libpqSide.Time;
    if (const double median = libpqSide.Median(); median > 0)
        state.counters["ratio_median"] = kernelSide.Median() / median;
}

// A benchmark program's main: starts a private server in a temporary folder,
// lets setup fill it, runs the benchmarks and, when asked, prints the peak
// memory.
inline int RunWithServer(int& argc, char** argv, const std::function<void()>& setup, bool peakMemory)
{
    UstalMistniZonu();
    // A benchmark of widgets makes its own application first.
    std::unique_ptr<QCoreApplication> app(QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv));
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    qputenv("LUMRA_CONFIG_DIR", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    TLocalServer local(dir.filePath(QStringLiteral("server")));
    try {
        local.Start(true);
        server = &local;
        password = local.Password();
        setup();
        const long before = PeakKiB();
        benchmark::RunSpecifiedBenchmarks();
        if (peakMemory)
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

} // namespace bench
