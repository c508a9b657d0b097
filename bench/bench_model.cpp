// The object model loaded at login: the data dictionary of the master
// branch with all its code lists, entities and relation types
// (TKDatovySlovnik::NaplnData), beside the plain libpq queries that read the
// same rows. Each iteration runs both in turn (which goes first
// alternates); the counters give each side's mean and their ratio.
// Starts a private server in a temporary folder and imports the built
// master branch into it.
#include "BenchServer.h"
#include "kernel/KernelApplTransfer.h"
#include "kernel/TServerRegistry.h"
#include "nonvisual/framework/TKBaseGlobInfo.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/LoggingUserInteraction.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace bench;

const char* const application = "bench_lumra";

PGconn* BranchConnect()
{
    const TServerProfile profile = server->Profile();
    const QByteArray host = profile.Host.toUtf8();
    const QByteArray port = QByteArray::number(profile.Port);
    const QByteArray database = profile.Database.toUtf8();
    const QByteArray secret = password.toUtf8();
    const char* keywords[] = {"host", "port", "dbname", "user", "password", "options", nullptr};
    const char* values[] = {host.constData(), port.constData(), database.constData(), TLocalServer::SuperUser,
        secret.constData(), "-c search_path=bench_lumra,_lumra_sys,public", nullptr};
    return PQconnectdbParams(keywords, values, 0);
}

void Setup()
{
    cdp_t cdp = KernelLogin();
    if (!Import_appl_ex(cdp, QStringLiteral(LUMRA_MASTER_FILE), 20, QString::fromLatin1(application)))
        std::fprintf(stderr, "import failed: %d\n", cd_Sz_error(cdp));
    cdp_free(cdp);
    TServerRegistry::Register(QStringLiteral("bench"), server->Profile());
}

// Reads every value of every row of the query; the rows' count.
int ReadAll(PGconn* conn, const char* sql, const char* param = nullptr)
{
    PGresult* result = param ? PQexecParams(conn, sql, 1, nullptr, &param, nullptr, nullptr, 0) : PQexec(conn, sql);
    if (PQresultStatus(result) != PGRES_TUPLES_OK)
        std::fprintf(stderr, "%s: %s", sql, PQerrorMessage(conn));
    const int rows = PQntuples(result);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < PQnfields(result); ++column)
            benchmark::DoNotOptimize(PQgetvalue(result, row, column));
    PQclear(result);
    return rows;
}

// The rows the load reads, as plain queries: the small code lists one by
// one, the large ones, the fields with their types, the entities and the
// relation types.
void PlainQueries(PGconn* conn)
{
    PGresult* kody = PQexec(conn, "SELECT KOD_SMCIS FROM TSMCIS WHERE MALY_CISHL_SMCIS ORDER BY KOD_SMCIS");
    std::vector<std::string> male;
    for (int row = 0; row < PQntuples(kody); ++row)
        male.emplace_back(PQgetvalue(kody, row, 0));
    PQclear(kody);
    for (const std::string& kod : male)
        ReadAll(conn, "SELECT * FROM TCISOB WHERE KOD_SMCIS_CISOB = $1 ORDER BY PORADI_CISOB, NAZEV_CISOB", kod.c_str());
    ReadAll(conn, "SELECT (SELECT CASE WHEN TYPOVY_SMFLD THEN (SELECT TYP_SMTFL FROM TSMTFL WHERE ID_SMTFL = "
                  "ID_TYPPOLE_SMFLD) ELSE TYP_SMFLD END FROM TSMFLD WHERE ID_SMFLD = ID_SMKOM) AS TYP_FIELDU, TSMCIS.* "
                  "FROM TSMCIS, TSMKOM WHERE NOT MALY_CISHL_SMCIS AND NAZEV_TECH_SMKOM = FLD_KLIC_SMCIS ORDER BY KOD_SMCIS");
    ReadAll(conn, "SELECT * FROM (SELECT * FROM TOBJCT, TSMKOM, TSMFLD WHERE ID_SMKOM = ID_OBJCT AND ID_SMFLD = "
                  "ID_OBJCT AND TRIDA_OBJCT LIKE 'OBSMFL%') x LEFT JOIN TSMTFL ON ID_TYPPOLE_SMFLD = ID_SMTFL "
                  "ORDER BY NAZEV_TECH_SMKOM");
    ReadAll(conn, "SELECT * FROM TOBJCT, TSMKOM, TSMENT WHERE ID_SMKOM = ID_OBJCT AND ID_SMENT = ID_OBJCT AND "
                  "TRIDA_OBJCT LIKE 'OBSMEN%'");
    ReadAll(conn, "SELECT * FROM TROLES");
}

// A session of the superuser in the branch, as the programs open it.
struct TSezeni {
    TScopedAppContext context;
    std::unique_ptr<TKSQLConnection> session;

    TSezeni()
    {
        context.Context().SetUserInteraction(std::make_unique<TLoggingUserInteraction>());
        session = std::make_unique<TKSQLConnection>();
        session->SetServerName(QStringLiteral("bench"));
        session->SetUserName(QString::fromLatin1(TLocalServer::SuperUser));
        session->SetPassword(password);
        session->SetUserLumra(new TKUserLumra(session.get()));
        session->SetGlobInfo(new TKBaseGlobInfo(session.get()));
        session->SetApplication(QString::fromLatin1(application));
        session->SetConnected(true);
    }
};

void DictionaryAndCodeLists(benchmark::State& state)
{
    TSezeni sezeni;
    PGconn* conn = BranchConnect();
    int pole = 0;
    int ciselniky = 0;
    Alternate(
        state,
        [&] {
            TKDatovySlovnik slovnik;
            slovnik.SetConnection(sezeni.session.get());
            slovnik.NaplnData(3, 4, false);
            pole = slovnik.PocetFieldu();
            ciselniky = slovnik.SeznamCiselniku()->Polozky().Count();
        },
        [&] { PlainQueries(conn); });
    state.counters["fields"] = pole;
    state.counters["code_lists"] = ciselniky;
    PQfinish(conn);
}
BENCHMARK(DictionaryAndCodeLists)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, Setup, false);
}
