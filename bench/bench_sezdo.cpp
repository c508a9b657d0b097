// The object list over 1,000,000 organisations (three levels: TOBJCT,
// TSUBJC, TORGAN): the first page (the first window of its cursor, 64
// rows) of the list with a user filter and an order, beside the same
// SELECT (the dialect's translation of the list's statement and order)
// through a plain libpq server cursor of the same login. Each iteration
// closes the list and opens it again; the two sides run in turn, which goes
// first alternating. Measured for the server's administrator and for an
// ordinary user, whose rows pass the rights rules one by one.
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
constexpr int Objects = 1000000;

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    FillOrganisations(admin, Objects, "'Firma ' || lpad(g::text, 7, '0')");
    Exec(admin, "VACUUM ANALYZE TOBJCT");
    Exec(admin, "VACUUM ANALYZE TSUBJC");
    Exec(admin, "VACUUM ANALYZE TORGAN");
    PQfinish(admin);
    CreateBranchUser(application, ordinaryUser);
}

void FirstPage(benchmark::State& state, const char* login)
{
    TSezeni sezeni(application, login);
    TKWQuerySezDO seznam;
    seznam.SetConnection(sezeni.Session.get());
    seznam.SetKodTridy(QStringLiteral("OBSUOR"));
    TKFilter filtr;
    filtr.SetVyraz(QStringLiteral("NAZEV_OBJCT >= \"Firma 0500000\""));
    filtr.SetPopis(QStringLiteral("druhá polovina"));
    seznam.SetFilterUziv(&filtr);
    const QByteArray select = PrelozenyDotazSeznamu(seznam);
    PGconn* conn = BranchConnect(application, login);
    PrvniStrankaProtiLibpq(state, seznam, conn, select.constData());
    PQfinish(conn);
}
BENCHMARK_CAPTURE(FirstPage, Administrator, TLocalServer::SuperUser)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK_CAPTURE(FirstPage, OrdinaryUser, ordinaryUser)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, Setup, false);
}
