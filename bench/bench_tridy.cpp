// The class query over organisations (three levels: TOBJCT, TSUBJC,
// TORGAN): opening one object by its ID, and creating and posting 1,000
// objects, each beside plain libpq SQL that reads or writes the same rows
// (for the creation: the ID, one INSERT per level and the integrity check,
// each object in its own transaction). Each iteration runs the class query
// and its twin in turn (which goes first alternates); the counters give
// each side's mean and their ratio. Starts a private server in a temporary
// folder and imports the built master branch into it.
#include "BenchSession.h"
#include "nonvisual/datasets/TKWQueryTrida.h"

#include <string>

namespace {

using namespace bench;

const char* const application = "bench_tridy";
std::string objectId;

// The branch, the superuser as its user, and one organisation to open.
void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    objectId = Value(admin, "SELECT CREATE_OBJCT('OBSUOR', 'Otevíraná s.r.o.')");
    PQfinish(admin);
}

void OpenById(benchmark::State& state)
{
    TSezeni sezeni(application);
    TKWQueryTrida query;
    query.SetConnection(sezeni.Session.get());
    query.SetKodTridy(QStringLiteral("OBSUOR"));
    const QString id = QString::fromStdString(objectId);
    PGconn* conn = BranchConnect(application);
    const char* param = objectId.c_str();
    Alternate(
        state,
        [&] {
            query.Close();
            query.SetIdObjektu(QString());
            query.SetIdObjektu(id);
            query.Open();
            benchmark::DoNotOptimize(query.GetNazevObjektu());
        },
        [&] {
            PGresult* result = PQexecParams(conn,
                "SELECT * FROM TOBJCT, TSUBJC, TORGAN WHERE ID_OBJCT = $1::bigint AND ID_SUBJC = $1::bigint "
                "AND ID_ORGAN = $1::bigint", 1, nullptr, &param, nullptr, nullptr, 0);
            benchmark::DoNotOptimize(PQgetvalue(result, 0, 3));
            PQclear(result);
        });
    PQfinish(conn);
}
BENCHMARK(OpenById)->UseManualTime()->Unit(benchmark::kMicrosecond);

constexpr int Objects = 1000;

void Create1000(benchmark::State& state)
{
    TSezeni sezeni(application);
    TKWQueryTrida query;
    query.SetConnection(sezeni.Session.get());
    query.SetKodTridy(QStringLiteral("OBSUOR"));
    query.SetIdObjektu(QStringLiteral("0"));
    query.Open();
    PGconn* conn = BranchConnect(application);
    Alternate(
        state,
        [&] {
            for (int i = 0; i < Objects; ++i) {
                query.Insert();
                query.FldNazevObjct->SetAsString(QStringLiteral("Nová firma"));
                query.PostWithoutAsking();
            }
        },
        [&] {
            for (int i = 0; i < Objects; ++i) {
                Exec(conn, "BEGIN");
                const std::string id = Value(conn, "SELECT DEJ_CIS_ID()");
                const char* param = id.c_str();
                for (const char* sql :
                     {"INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, ID_AUTOR_OBJCT) "
                      "VALUES ($1::bigint, 'OBSUOR', 'Nová firma', Dej_Id_Uziv(), Dej_Id_Uziv())",
                      "INSERT INTO TSUBJC (ID_SUBJC) VALUES ($1::bigint)", "INSERT INTO TORGAN (ID_ORGAN) VALUES ($1::bigint)",
                      "CALL ICOBJ($1::bigint, 'OBSUOR')"}) {
                    PGresult* result = PQexecParams(conn, sql, 1, nullptr, &param, nullptr, nullptr, 0);
                    if (PQresultStatus(result) != PGRES_COMMAND_OK)
                        std::fprintf(stderr, "%s: %s", sql, PQerrorMessage(conn));
                    PQclear(result);
                }
                Exec(conn, "COMMIT");
            }
        });
    PQfinish(conn);
}
BENCHMARK(Create1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, Setup, false);
}
