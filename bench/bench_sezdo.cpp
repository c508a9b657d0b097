// The object list over 1,000,000 organisations (three levels: TOBJCT,
// TSUBJC, TORGAN): the first page (the first window of its cursor, 64
// rows) of the list with a user filter and an order, beside the same
// SELECT (the dialect's translation of the list's statement and order)
// through a plain libpq server cursor. Each iteration closes the list and
// opens it again; the two sides run in turn, which goes first alternating.
// Starts a private server in a temporary folder and imports the built
// master branch into it; the rows are written with the triggers off.
#include "BenchServer.h"
#include "kernel/KernelApplTransfer.h"
#include "kernel/KernelObjects.h"
#include "kernel/TServerRegistry.h"
#include "kernel/sql/TSqlTranslator.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKWQuerySezDO.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"

#include <string>

namespace {

using namespace bench;

const char* const application = "bench_sezdo";
constexpr int Objects = 1000000;

PGconn* BranchConnect()
{
    PGconn* conn = PlainConnect();
    Exec(conn, "SET search_path = bench_sezdo, _lumra_sys, public");
    return conn;
}

void Setup()
{
    cdp_t cdp = KernelLogin();
    if (!Import_appl_ex(cdp, QStringLiteral(LUMRA_MASTER_FILE), 20, QString::fromLatin1(application)))
        std::fprintf(stderr, "import failed: %d\n", cd_Sz_error(cdp));
    if (cd_Set_property_value(cdp, QStringLiteral("@LUMRAVIA"), QStringLiteral("ID_Offset"), 0, QStringLiteral("1")))
        std::fprintf(stderr, "ID_Offset failed: %d\n", cd_Sz_error(cdp));
    cdp_free(cdp);
    PGconn* admin = BranchConnect();
    const std::string user = std::string("SELECT Create_Uzivatel('") + TLocalServer::SuperUser + "', 'Bench')";
    Exec(admin, user.c_str());
    Exec(admin, "SET session_replication_role = replica");
    const std::string fill = "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, PRAVA_OTH_OBJCT) "
                             "SELECT 100000000 + g, 'OBSUOR', 'Firma ' || lpad(g::text, 7, '0'), Dej_Id_Uziv(), 'R' "
                             "FROM generate_series(1, " + std::to_string(Objects) + ") g";
    Exec(admin, fill.c_str());
    Exec(admin, "INSERT INTO TSUBJC (ID_SUBJC) SELECT ID_OBJCT FROM TOBJCT WHERE ID_OBJCT > 100000000");
    Exec(admin, "INSERT INTO TORGAN (ID_ORGAN) SELECT ID_OBJCT FROM TOBJCT WHERE ID_OBJCT > 100000000");
    Exec(admin, "SET session_replication_role = origin");
    Exec(admin, "VACUUM ANALYZE TOBJCT");
    Exec(admin, "VACUUM ANALYZE TSUBJC");
    Exec(admin, "VACUUM ANALYZE TORGAN");
    PQfinish(admin);
    TServerRegistry::Register(QStringLiteral("bench"), server->Profile());
}

struct TSezeni {
    std::unique_ptr<TKSQLConnection> Session = std::make_unique<TKSQLConnection>();
    std::unique_ptr<TKDatovySlovnik> Slovnik = std::make_unique<TKDatovySlovnik>();
    std::unique_ptr<TKGlobInfo> GlobInfo = std::make_unique<TKGlobInfo>();
    std::unique_ptr<TKUserLumra> User = std::make_unique<TKUserLumra>();

    TSezeni()
    {
        Session->SetServerName(QStringLiteral("bench"));
        Session->SetUserName(QString::fromLatin1(TLocalServer::SuperUser));
        Session->SetPassword(password);
        Slovnik->SetConnection(Session.get());
        GlobInfo->SetDatovySlovnik(Slovnik.get());
        GlobInfo->SetDatabase(Session.get());
        User->SetConnection(Session.get());
        Session->SetApplication(QString::fromLatin1(application));
        Session->SetConnected(true);
        if (!Session->Connected() || !User->StartujVsechno())
            std::fprintf(stderr, "session start failed\n");
    }
};

void FirstPageFilteredOrdered(benchmark::State& state)
{
    TSezeni sezeni;
    TKWQuerySezDO seznam;
    seznam.SetConnection(sezeni.Session.get());
    seznam.SetKodTridy(QStringLiteral("OBSUOR"));
    TKFilter filtr;
    filtr.SetVyraz(QStringLiteral("NAZEV_OBJCT >= \"Firma 0500000\""));
    filtr.SetPopis(QStringLiteral("druhá polovina"));
    seznam.SetFilterUziv(&filtr);
    const QString dialekt = seznam.CommandText() + QStringLiteral("\r\nORDER BY ") + seznam.Order();
    TSqlTranslator translator;
    const QByteArray select = translator.Translate(dialekt)->statements.front().sql.toUtf8();
    std::fprintf(stderr, "libpq twin: %s\n", select.constData());
    PGconn* conn = BranchConnect();
    int rows = 0;
    Alternate(
        state,
        [&] {
            seznam.Close();
            seznam.Open();
            rows = 0;
            for (; !seznam.Eof() && rows < 64; seznam.Next())
                ++rows;
            benchmark::DoNotOptimize(seznam.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString());
        },
        [&] { OpenFirstThroughLibpq(conn, select.constData()); });
    state.counters["rows"] = rows;
    PQfinish(conn);
}
BENCHMARK(FirstPageFilteredOrdered)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, Setup, false);
}
