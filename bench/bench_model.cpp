// The object model loaded at login: the data dictionary of the master
// branch with all its code lists, entities and relation types
// (TKDatovySlovnik::NaplnData), beside the plain libpq queries that read the
// same rows. The user works in English, which the branch has translations
// for (every field's name and label, every code list's name), so both sides
// read the texts translated: the fields through the load's own statement as
// the dialect translates it. Each iteration runs both in turn (which goes
// first alternates); the counters give each side's mean and their ratio.
// Starts a private server in a temporary folder and imports the built
// master branch into it.
#include "BenchServer.h"
#include "kernel/KernelApplTransfer.h"
#include "kernel/TServerRegistry.h"
#include "kernel/sql/TSqlTranslator.h"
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
const char* const language = "ENU";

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
    // A server the programs may log in to is an initialised one.
    if (cd_Set_property_value(cdp, QStringLiteral("@LUMRAVIA"), QStringLiteral("EnableChangePeriod"), 0,
                              QStringLiteral("1")))
        std::fprintf(stderr, "server settings failed: %d\n", cd_Sz_error(cdp));
    cdp_free(cdp);
    TServerRegistry::Register(QStringLiteral("bench"), server->Profile());
    PGconn* conn = BranchConnect();
    Exec(conn, "INSERT INTO TPREKL (ID_OBJCT_PREKL, SLOUPEC_PREKL, JAZYK_PREKL, TEXT_PREKL) "
               "SELECT ID_SMFLD, s, 'ENU', 'EN ' || NAZEV_OBJCT FROM TSMFLD JOIN TOBJCT ON ID_OBJCT = ID_SMFLD, "
               "(VALUES ('NAZEV_OBJCT'), ('LABEL_SMFLD')) AS x(s) "
               "UNION ALL SELECT ID_SMCIS, 'NAZEV_OBJCT', 'ENU', 'EN ' || NAZEV_OBJCT FROM TSMCIS "
               "JOIN TOBJCT ON ID_OBJCT = ID_SMCIS");
    // The statistics a server keeps of a branch in use.
    Exec(conn, "ANALYZE");
    PQfinish(conn);
}

// A code list's name in the language, as the load reads it.
#define LIST_NAME "CAST(coalesce((SELECT TEXT_PREKL FROM TPREKL WHERE ID_OBJCT_PREKL = ID_SMCIS AND " \
                  "SLOUPEC_PREKL = 'NAZEV_OBJCT' AND JAZYK_PREKL = 'ENU'), " \
                  "(SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = ID_SMCIS)) AS VARCHAR(1000))"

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
// one, the large ones, the fields with their types (the load's statement),
// the entities and the relation types.
void PlainQueries(PGconn* conn, const char* fields)
{
    PGresult* kody = PQexec(conn, "SELECT KOD_SMCIS, " LIST_NAME " FROM TSMCIS WHERE MALY_CISHL_SMCIS ORDER BY KOD_SMCIS");
    std::vector<std::string> male;
    for (int row = 0; row < PQntuples(kody); ++row)
        male.emplace_back(PQgetvalue(kody, row, 0));
    PQclear(kody);
    for (const std::string& kod : male)
        ReadAll(conn, "SELECT * FROM TCISOB WHERE KOD_SMCIS_CISOB = $1 ORDER BY PORADI_CISOB, NAZEV_CISOB", kod.c_str());
    ReadAll(conn, "SELECT (SELECT CASE WHEN TYPOVY_SMFLD THEN (SELECT TYP_SMTFL FROM TSMTFL WHERE ID_SMTFL = "
                  "ID_TYPPOLE_SMFLD) ELSE TYP_SMFLD END FROM TSMFLD WHERE ID_SMFLD = ID_SMKOM) AS TYP_FIELDU, TSMCIS.*, "
                  LIST_NAME " "
                  "FROM TSMCIS, TSMKOM WHERE NOT MALY_CISHL_SMCIS AND NAZEV_TECH_SMKOM = FLD_KLIC_SMCIS ORDER BY KOD_SMCIS");
    ReadAll(conn, fields);
    ReadAll(conn, "SELECT ID_OBJCT, NAZEV_TECH_SMKOM, NAZEV_OBJCT FROM TOBJCT, TSMKOM, TSMENT WHERE ID_SMKOM = "
                  "ID_OBJCT AND ID_SMENT = ID_OBJCT AND TRIDA_OBJCT LIKE 'OBSMEN%'");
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
        auto* user = new TKUserLumra(session.get());
        user->SetJazyk(QString::fromLatin1(language));
        session->SetUserLumra(user);
        session->SetGlobInfo(new TKBaseGlobInfo(session.get()));
        session->SetApplication(QString::fromLatin1(application));
        session->SetConnected(true);
        if (!session->Connected())
            std::fprintf(stderr, "the session did not connect\n");
    }
};

void DictionaryAndCodeLists(benchmark::State& state)
{
    TSezeni sezeni;
    PGconn* conn = BranchConnect();
    TSqlTranslator translator;
    const QByteArray fields =
        translator.Translate(TKDatovySlovnik::SelectFieldu(QString::fromLatin1(language)))->statements.front().sql.toUtf8();
    int pole = 0;
    int ciselniky = 0;
    int prelozene = 0;
    Alternate(
        state,
        [&] {
            TKDatovySlovnik slovnik;
            slovnik.SetConnection(sezeni.session.get());
            slovnik.NaplnData(3, 4, false);
            pole = slovnik.PocetFieldu();
            ciselniky = slovnik.SeznamCiselniku()->Polozky().Count();
            prelozene = 0;
            for (int i = 0; i < pole; ++i)
                prelozene += slovnik.Field(i)->Nazev.startsWith(QLatin1String("EN "));
        },
        [&] { PlainQueries(conn, fields.constData()); });
    state.counters["fields"] = pole;
    state.counters["translated"] = prelozene;
    state.counters["code_lists"] = ciselniky;
    PQfinish(conn);
}
BENCHMARK(DictionaryAndCodeLists)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, Setup, false);
}
