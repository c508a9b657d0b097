// The book of issued invoices with 100,000 invoices (TOBJCT, TDOKLA, TDADOK,
// TPRODE with their pairing rows TPARDO): the document list of the book's
// class opened to its first screen (the list's first window, 64 rows, in
// the list's own order) beside the same SELECT (the dialect's translation
// of the list's statement and order) through a plain libpq server cursor
// of the same login. Each iteration closes the list and opens it again;
// the two sides run in turn, which goes first alternating. Measured for
// the server's administrator and for an ordinary user, whose rows pass the
// rights rules one by one. Goal: within 1.2x; LUMRA_BENCH_SIZES may give
// other sizes, LUMRA_BENCH_ITERATIONS the iterations (else three seconds
// of them). Starts a private server in a temporary folder and imports the
// built master branch into it; the rows are written with the triggers off.
#include "BenchSeznam.h"
#include "BenchSession.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"

namespace {

using namespace bench;

const char* const application = "bench_knihadokladu";
const char* const ordinaryUser = "bench_uzivatel";

// The book's size unless LUMRA_BENCH_SIZES names others.
std::vector<int> Sizes()
{
    return qEnvironmentVariableIsSet("LUMRA_BENCH_SIZES") ? ListSizes() : std::vector<int>{100000};
}

void Setup()
{
    for (const int size : Sizes()) {
        const std::string aplikace = SizedApplication(application, size);
        ImportBranch(aplikace.c_str());
        PGconn* admin = BranchConnect(aplikace.c_str());
        FillIssuedInvoices(admin, size);
        PQfinish(admin);
        CreateBranchUser(aplikace.c_str(), ordinaryUser);
    }
}

void BookSizes(benchmark::internal::Benchmark* b)
{
    StepIterations(b);
    for (const int size : Sizes())
        b->Arg(size);
}

void FirstScreen(benchmark::State& state, const char* login)
{
    const std::string aplikace = SizedApplication(application, state.range(0));
    TSezeni sezeni(aplikace.c_str(), login);
    TKWQuerySezDO seznam;
    seznam.SetConnection(sezeni.Session.get());
    seznam.SetKodTridy(QStringLiteral("OBDODDPR"));
    const QByteArray select = PrelozenyDotazSeznamu(seznam);
    PGconn* conn = BranchConnect(aplikace.c_str(), login);
    PrvniStrankaProtiLibpq(state, seznam, conn, select.constData());
    PQfinish(conn);
}
BENCHMARK_CAPTURE(FirstScreen, Administrator, TLocalServer::SuperUser)->Apply(BookSizes);
BENCHMARK_CAPTURE(FirstScreen, OrdinaryUser, ordinaryUser)->Apply(BookSizes);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, Setup, false);
}
