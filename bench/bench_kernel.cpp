// The kernel's cost over plain libpq: a whole connect, login and logout, and
// one round trip (cd_Who_am_I), each beside the same done through libpq.
// Starts a private server in a temporary folder for the run.
#include "BenchServer.h"
#include "platform/Exception.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

namespace {

using namespace bench;

void LoginLogout_Kernel(benchmark::State& state)
{
    for (auto _ : state) {
        cdp_t cdp = KernelLogin();
        cd_Logout(cdp);
        cd_disconnect(cdp);
        cdp_free(cdp);
    }
}
BENCHMARK(LoginLogout_Kernel)->Unit(benchmark::kMillisecond);

void LoginLogout_Libpq(benchmark::State& state)
{
    for (auto _ : state)
        PQfinish(PlainConnect());
}
BENCHMARK(LoginLogout_Libpq)->Unit(benchmark::kMillisecond);

void WhoAmI_Kernel(benchmark::State& state)
{
    cdp_t cdp = KernelLogin();
    QString name;
    for (auto _ : state)
        benchmark::DoNotOptimize(cd_Who_am_I(cdp, name));
    cdp_free(cdp);
}
BENCHMARK(WhoAmI_Kernel)->Unit(benchmark::kMicrosecond);

void WhoAmI_Libpq(benchmark::State& state)
{
    PGconn* conn = PlainConnect();
    for (auto _ : state) {
        PGresult* result = PQexec(conn, "SELECT session_user");
        benchmark::DoNotOptimize(PQgetvalue(result, 0, 0));
        PQclear(result);
    }
    PQfinish(conn);
}
BENCHMARK(WhoAmI_Libpq)->Unit(benchmark::kMicrosecond);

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
        TRatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.PrintRatio("LoginLogout_Kernel", "LoginLogout_Libpq");
        reporter.PrintRatio("WhoAmI_Kernel", "WhoAmI_Libpq");
        local.Drop();
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        local.Drop();
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
