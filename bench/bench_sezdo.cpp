// The object list over 10,000, 100,000 and 1,000,000 organisations (three
// levels: TOBJCT, TSUBJC, TORGAN; a branch of its own for each size): the
// first page (the first window of its cursor, 64 rows) of the list with a
// user filter (the second half by name) and an order, beside the same
// SELECT (the dialect's translation of the list's statement and order)
// through a plain libpq server cursor of the same login. Each iteration
// closes the list and opens it again; the two sides run in turn, which goes
// first alternating. Measured for the server's administrator and for an
// ordinary user, whose rows pass the rights rules one by one;
// LUMRA_BENCH_ITERATIONS sets the iterations (else three seconds of them).
// Starts a private server in a temporary folder and imports the built
// master branch into it; the rows are written with the triggers off.
#include "BenchSeznam.h"
#include "BenchSession.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKFilter.h"

namespace {

using namespace bench;

const char* const application = "bench_sezdo";
const char* const ordinaryUser = "bench_uzivatel";

void SetupSize(const char* aplikace, int objects)
{
    ImportBranch(aplikace);
    PGconn* admin = BranchConnect(aplikace);
    FillOrganisations(admin, objects, "'Firma ' || lpad(g::text, 7, '0')");
    Exec(admin, "VACUUM ANALYZE TOBJCT");
    Exec(admin, "VACUUM ANALYZE TSUBJC");
    Exec(admin, "VACUUM ANALYZE TORGAN");
    PQfinish(admin);
    CreateBranchUser(aplikace, ordinaryUser);
}

void Setup()
{
    for (const int size : ListSizes())
        SetupSize(SizedApplication(application, size).c_str(), size);
}

void FirstPage(benchmark::State& state, const char* login)
{
    const std::string aplikace = SizedApplication(application, state.range(0));
    TSezeni sezeni(aplikace.c_str(), login);
    TKWQuerySezDO seznam;
    seznam.SetConnection(sezeni.Session.get());
    seznam.SetKodTridy(QStringLiteral("OBSUOR"));
    TKFilter filtr;
    filtr.SetVyraz(QStringLiteral("NAZEV_OBJCT >= \"Firma %1\"").arg(state.range(0) / 2, 7, 10, QLatin1Char('0')));
    filtr.SetPopis(QStringLiteral("druhá polovina"));
    seznam.SetFilterUziv(&filtr);
    const QByteArray select = PrelozenyDotazSeznamu(seznam);
    PGconn* conn = BranchConnect(aplikace.c_str(), login);
    PrvniStrankaProtiLibpq(state, seznam, conn, select.constData());
    PQfinish(conn);
}
BENCHMARK_CAPTURE(FirstPage, Administrator, TLocalServer::SuperUser)->Apply(ListBenchmark);
BENCHMARK_CAPTURE(FirstPage, OrdinaryUser, ordinaryUser)->Apply(ListBenchmark);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, Setup, false);
}
