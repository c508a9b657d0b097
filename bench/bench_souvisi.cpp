// The list of the "Souvisí" card (any class, urgency 3, side B, by name)
// of an organisation with 10,000 relations: the first page (64 rows) of the
// list as the card sets it up, beside the same SELECT (the dialect's
// translation of the list's statement and order, the master's id in place
// of its host variable) through a plain libpq server cursor of the same
// login. Each iteration closes the list and opens it again; the two sides
// run in turn, which goes first alternating. Goal: within 1.2x.
// Starts a private server in a temporary folder and imports the built
// master branch into it; the rows are written with the triggers off.
#include "BenchSeznam.h"
#include "BenchSession.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"

namespace {

using namespace bench;

const char* const application = "bench_souvisi";
constexpr int Related = 10000;
// The first organisation is the master; every other one is related to it.
const char* const Master = "100000001";

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    FillOrganisations(admin, Related + 1, "'Firma ' || lpad(g::text, 6, '0')");
    Exec(admin, "SET session_replication_role = replica");
    const std::string vazby = "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                              "TRIDA_B_VAZBY) SELECT 200000000 + g, 141, 100000001 + g, " + std::string(Master) +
                              ", 'OBSUOR', 'OBSUOR' FROM generate_series(1, " + std::to_string(Related) + ") g";
    Exec(admin, vazby.c_str());
    Exec(admin, "SET session_replication_role = origin");
    Exec(admin, "VACUUM ANALYZE TOBJCT");
    Exec(admin, "VACUUM ANALYZE TVAZBY");
    PQfinish(admin);
}

void FirstPage(benchmark::State& state)
{
    TSezeni sezeni(application);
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
    PGconn* conn = BranchConnect(application);
    PrvniStrankaProtiLibpq(state, seznam, conn, select.constData());
    PQfinish(conn);
}
BENCHMARK(FirstPage)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, Setup, false);
}
