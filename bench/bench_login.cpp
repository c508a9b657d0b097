// The start-up of an ordinary user whose InBox holds 0, 100 and 1,000
// advices (relations of the advice type to the user, from objects he may
// read): the whole login as a program makes it, beside the count of the
// user's advices by class in plain SQL (the session's statement, as the
// login's session translates it) through libpq as the same login. The login's time
// should grow with the advices about as much as the plain count does.
// Starts a private server in a temporary folder and imports the built
// master branch into it; the rows are written with the triggers off.
#include "BenchSession.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"

#include <string>

namespace {

using namespace bench;

const char* const application = "bench_login";
constexpr int Counts[] = {0, 100, 1000};

std::string Login(int advices)
{
    return "bench_avizo_" + std::to_string(advices);
}

// The user's ID in the branch.
std::string UserId(PGconn* admin, const std::string& login)
{
    return Value(admin, "SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = lower($1)", login.c_str());
}

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    Exec(admin, "SET session_replication_role = replica");
    Exec(admin, "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, PRAVA_OTH_OBJCT) "
                "SELECT 100000000 + g, 'OBSUOR', 'Firma ' || g, Dej_Id_Uziv(), 'R' FROM generate_series(1, 1000) g");
    Exec(admin, "INSERT INTO TSUBJC (ID_SUBJC) SELECT ID_OBJCT FROM TOBJCT WHERE ID_OBJCT > 100000000");
    Exec(admin, "INSERT INTO TORGAN (ID_ORGAN) SELECT ID_OBJCT FROM TOBJCT WHERE ID_OBJCT > 100000000");
    Exec(admin, "SET session_replication_role = origin");
    PQfinish(admin);
    for (int advices : Counts) {
        const std::string login = Login(advices);
        CreateBranchUser(application, login.c_str());
        admin = BranchConnect(application);
        const std::string fill =
            "SET session_replication_role = replica; "
            "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
            "SELECT 200000000 + " + std::to_string(advices) + " * 10000 + g, 171, 100000000 + g, "
            + UserId(admin, login) + ", 'OBSUOR', 'OBSUOSUZ' FROM generate_series(1, " + std::to_string(advices)
            + ") g; SET session_replication_role = origin";
        Exec(admin, fill.c_str());
        PQfinish(admin);
    }
    admin = BranchConnect(application);
    Exec(admin, "VACUUM ANALYZE TOBJCT");
    Exec(admin, "VACUUM ANALYZE TVAZBY");
    PQfinish(admin);
}

void Start(benchmark::State& state)
{
    const std::string login = Login(int(state.range(0)));
    PGconn* admin = BranchConnect(application);
    const std::string id = UserId(admin, login);
    PQfinish(admin);
    // As the login's session translates it (its plain text columns read), once.
    const QByteArray count = [&] {
        TSezeni sezeni(application, login.c_str());
        return PrekladPrihlaseni(sezeni.Session->Handle(), TKUserLumra::PocetAvizSql(QString::fromStdString(id)))
            ->statements.front()
            .sql.toUtf8();
    }();
    std::fprintf(stderr, "libpq twin: %s\n", count.constData());
    PGconn* conn = BranchConnect(application, login.c_str());
    int advices = 0;
    Alternate(
        state,
        [&] {
            TSezeni sezeni(application, login.c_str());
            advices = sezeni.User->DatoveTridy()->DejTriduPodleKodu(QStringLiteral("OB"))->PocetAviz();
        },
        [&] { benchmark::DoNotOptimize(Value(conn, count.constData())); });
    state.counters["advices"] = advices;
    PQfinish(conn);
}
BENCHMARK(Start)->Arg(0)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, Setup, false);
}
