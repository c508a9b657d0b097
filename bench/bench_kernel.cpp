// The kernel's cost over plain libpq: a whole connect, login and logout, one
// round trip (cd_Who_am_I) and one dialect statement with host variables
// (cd_SQL_host_execute, translated and prepared once) and a block run in a
// transaction of its own, each beside the same done through libpq.
// Server events: latency from raising an event on one login to the wait of
// another login returning with it; record lock and unlock round trips.
// Starts a private server in a temporary folder for the run.
#include "BenchServer.h"
#include "kernel/ClientState.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace bench;

void LoginLogout(benchmark::State& state)
{
    const auto kernel = [] {
        cdp_t cdp = KernelLogin();
        cd_Logout(cdp);
        cd_disconnect(cdp);
        cdp_free(cdp);
    };
    Alternate(state, kernel, [] { PQfinish(PlainConnect()); });
}
BENCHMARK(LoginLogout)->UseManualTime()->Unit(benchmark::kMillisecond);

void WhoAmI(benchmark::State& state)
{
    cdp_t cdp = KernelLogin();
    PGconn* conn = PlainConnect();
    QString name;
    const auto libpq = [&] {
        PGresult* result = PQexec(conn, "SELECT session_user");
        benchmark::DoNotOptimize(PQgetvalue(result, 0, 0));
        PQclear(result);
    };
    Alternate(state, [&] { benchmark::DoNotOptimize(cd_Who_am_I(cdp, name)); }, libpq);
    PQfinish(conn);
    cdp_free(cdp);
}
BENCHMARK(WhoAmI)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Every iteration raises one event on the sender's login (a round trip
// that ends with the commit that sends it) and waits for it on the other.
void EventLatency(benchmark::State& state)
{
    cdp_t sender = KernelLogin();
    cdp_t listener = cdp_alloc();
    cd_Login_event_client(listener, sender);
    int handle = 0;
    cd_Register_event(listener, QStringLiteral("@BENCH"), QString(), false, handle);
    std::vector<double> latencies;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        kernel::Exec(sender, "SELECT _lumra_sys.invoke_event('@BENCH', 'OBDO:1')");
        int event = 0;
        int value = 0;
        int result = -1;
        QString param;
        if (cd_Wait_for_event(listener, 5000, event, value, param, 1024, result) || result != WAIT_EVENT) {
            state.SkipWithError("the event did not arrive");
            break;
        }
        latencies.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    if (!latencies.empty()) {
        std::sort(latencies.begin(), latencies.end());
        state.counters["median_us"] = latencies[latencies.size() / 2];
        state.counters["p99_us"] = latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)];
    }
    cdp_free(listener);
    cdp_free(sender);
}
BENCHMARK(EventLatency)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void LockUnlock(benchmark::State& state)
{
    cdp_t cdp = KernelLogin();
    tobjnum table = NOOBJECT;
    cd_Find_object(cdp, QStringLiteral("_lumra_sys.properties"), CATEG_TABLE, table);
    trecnum record = 0;
    for (auto _ : state) {
        if (cd_Write_lock_record(cdp, table, record) || cd_Write_unlock_record(cdp, table, record)) {
            state.SkipWithError("lock failed");
            break;
        }
        ++record;
    }
    cdp_free(cdp);
}
BENCHMARK(LockUnlock)->Unit(benchmark::kMicrosecond);

constexpr int BenchRows = 1000;

void CreateBenchTable(PGconn* conn)
{
    PQclear(PQexec(conn, "CREATE TABLE IF NOT EXISTS bench_objct (id_objct bigint PRIMARY KEY, nazev_objct text); "
                         "INSERT INTO bench_objct SELECT i, 'Objekt ' || i FROM generate_series(1, 1000) i "
                         "ON CONFLICT DO NOTHING"));
}

// A dialect text that reads an object's name by its number, beside the same
// SELECT prepared through libpq; both sides in a transaction of their own
// when asked.
void NameById(benchmark::State& state, const QString& text, bool transaction)
{
    cdp_t cdp = KernelLogin();
    char result[101] = {};
    int64_t id = 0;
    THostVariable vars[2];
    std::strcpy(vars[0].Name, "Result");
    vars[0].Direction = HV_OUTPUT;
    vars[0].Type = KT_STRING;
    vars[0].Specif = 100;
    vars[0].Value = result;
    vars[0].Size = sizeof result;
    std::strcpy(vars[1].Name, "Id");
    vars[1].Direction = HV_INPUT;
    vars[1].Type = KT_INT64;
    vars[1].Value = &id;
    vars[1].Size = sizeof id;
    uint32_t results[SQL_RESULT_COUNT];
    const auto kernel = [&] {
        id = id % BenchRows + 1;
        if ((transaction && cd_Start_transaction(cdp)) || cd_SQL_host_execute(cdp, text, results, vars, 2)
            || (transaction && cd_Commit(cdp)))
            state.SkipWithError("cd_SQL_host_execute failed");
        benchmark::DoNotOptimize(result[0]);
    };

    PGconn* conn = PlainConnect();
    const Oid types[] = {20};
    PQclear(PQprepare(conn, "s", "SELECT (SELECT nazev_objct FROM bench_objct WHERE id_objct = $1)", 1, types));
    char plain[101] = {};
    int64_t plainId = 0;
    const auto libpq = [&] {
        plainId = plainId % BenchRows + 1;
        const QByteArray value = QByteArray::number(qint64(plainId));
        const char* values[] = {value.constData()};
        if (transaction)
            PQclear(PQexec(conn, "BEGIN"));
        PGresult* r = PQexecPrepared(conn, "s", 1, values, nullptr, nullptr, 0);
        std::strncpy(plain, PQgetvalue(r, 0, 0), sizeof plain - 1);
        benchmark::DoNotOptimize(plain[0]);
        PQclear(r);
        if (transaction)
            PQclear(PQexec(conn, "COMMIT"));
    };
    Alternate(state, kernel, libpq);
    PQfinish(conn);
    cdp_free(cdp);
}

void HostExecute(benchmark::State& state)
{
    NameById(state, QStringLiteral("SET :Result = (SELECT NAZEV_OBJCT FROM BENCH_OBJCT WHERE ID_OBJCT = :<Id)"), false);
}
BENCHMARK(HostExecute)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A block runs as a function of the session, made once.
void BlockInTransaction(benchmark::State& state)
{
    NameById(state, QStringLiteral("BEGIN SET :Result = (SELECT NAZEV_OBJCT FROM BENCH_OBJCT WHERE ID_OBJCT = :<Id); END"),
             true);
}
BENCHMARK(BlockInTransaction)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    const auto setup = [] {
        PGconn* conn = bench::PlainConnect();
        CreateBenchTable(conn);
        PQfinish(conn);
    };
    return bench::RunWithServer(argc, argv, setup, false);
}
