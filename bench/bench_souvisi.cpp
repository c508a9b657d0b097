// The list of the "Souvisí" card (any class, urgency 3, side B, by name)
// of an organisation with 10,000, 100,000 and 1,000,000 relations (a branch
// of its own for each size), for the administrator and an ordinary user:
// the first page (64 rows) of the list as the card sets it up, beside the
// same SELECT (the dialect's translation of the list's statement and order,
// the master's id in place of its host variable) through a plain libpq
// server cursor of the same login. Each iteration closes the list and opens
// it again; the two sides run in turn, which goes first alternating. Goal:
// a card's first page under 25 ms, within 1.2x of the twin;
// LUMRA_BENCH_ITERATIONS sets the iterations (else three seconds of them).
// Starts a private server in a temporary folder and imports the built
// master branch into it; the rows are written with the triggers off.
#include "BenchSeznam.h"
#include "BenchSession.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"

namespace {

using namespace bench;

const char* const application = "bench_souvisi";
const char* const ordinaryUser = "bench_uzivatel";
// The first organisation is the master; every other one is related to it.
const char* const Master = "100000001";

void SetupSize(const char* aplikace, int related)
{
    ImportBranch(aplikace);
    PGconn* admin = BranchConnect(aplikace);
    FillOrganisations(admin, related + 1, "'Firma ' || lpad(g::text, 7, '0')");
    Exec(admin, "SET session_replication_role = replica");
    const std::string vazby = "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                              "TRIDA_B_VAZBY) SELECT 200000000 + g, 141, 100000001 + g, " + std::string(Master) +
                              ", 'OBSUOR', 'OBSUOR' FROM generate_series(1, " + std::to_string(related) + ") g";
    Exec(admin, vazby.c_str());
    Exec(admin, "SET session_replication_role = origin");
    Exec(admin, "VACUUM ANALYZE TOBJCT");
    Exec(admin, "VACUUM ANALYZE TVAZBY");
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
    seznam.SetPrimaryKey(QStringLiteral("ID_VAZBY"));
    seznam.SetMasterNalehavost(u'3');
    seznam.SetStranaSeskup(QStringLiteral("B"));
    seznam.SetSeznamKomplet(false);
    seznam.SetVyhlSlozkaObsah(false);
    seznam.SetOrder(QStringLiteral("NAZEV_OBJCT"));
    seznam.SetKodTridy(QStringLiteral("OB"));
    seznam.SetMasterIdObjct(QString::fromLatin1(Master));
    QByteArray select = PrelozenyDotazSeznamu(seznam);
    select.replace("$1", Master);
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
