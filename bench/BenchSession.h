#pragma once

// What the benchmarks of the business queries share: a plain connection to
// an imported branch, one-value questions on it, and a session of the
// superuser as a program has it after its start-up.
#include "BenchServer.h"
#include "kernel/KernelApplTransfer.h"
#include "kernel/KernelObjects.h"
#include "kernel/KernelUsers.h"
#include "kernel/TServerRegistry.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"

#include <QString>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// A plain libpq connection working in the branch, prepared as the
// client's reader prepares its connection (Priprav_Spojeni: the lists'
// planner settings among others), so that a twin's cursor is planned as
// the client's is.
inline PGconn* BranchConnect(const char* application, const char* user = TLocalServer::SuperUser)
{
    PGconn* conn = PlainConnect(user);
    Exec(conn, (std::string("SET search_path = ") + application + ", _lumra_sys, public").c_str());
    Exec(conn, "SELECT Priprav_Spojeni()");
    return conn;
}

// The first value of a question with at most one parameter; a failure is printed.
inline std::string Value(PGconn* conn, const char* sql, const char* param = nullptr)
{
    PGresult* result = PQexecParams(conn, sql, param ? 1 : 0, nullptr, &param, nullptr, nullptr, 0);
    if (PQresultStatus(result) != PGRES_TUPLES_OK)
        std::fprintf(stderr, "%s: %s", sql, PQerrorMessage(conn));
    const std::string value = PQntuples(result) > 0 ? PQgetvalue(result, 0, 0) : "";
    PQclear(result);
    return value;
}

// Imports the built master branch under the name, marks the server
// initialised, makes the superuser a user of the branch and registers the
// server as "bench" for the sessions.
inline void ImportBranch(const char* application)
{
    cdp_t cdp = KernelLogin();
    if (!Import_appl_ex(cdp, QStringLiteral(LUMRA_MASTER_FILE), 20, QString::fromLatin1(application)))
        std::fprintf(stderr, "import failed: %d\n", cd_Sz_error(cdp));
    if (cd_Set_property_value(cdp, QStringLiteral("@LUMRAVIA"), QStringLiteral("ID_Offset"), 0, QStringLiteral("1")))
        std::fprintf(stderr, "ID_Offset failed: %d\n", cd_Sz_error(cdp));
    cdp_free(cdp);
    PGconn* admin = BranchConnect(application);
    const std::string superuser = TLocalServer::SuperUser;
    Value(admin, "SELECT Create_Uzivatel($1, $1)", superuser.c_str());
    PQfinish(admin);
    TServerRegistry::Register(QStringLiteral("bench"), server->Profile());
}

// A login of the server (with the superuser's password) that is an
// ordinary user of the branch. The login is the server's: the branches of
// a program's further sizes find it made.
inline void CreateBranchUser(const char* application, const char* login)
{
    PGconn* admin = BranchConnect(application);
    if (Value(admin, "SELECT count(*) FROM pg_roles WHERE rolname = $1", login) == "0") {
        cdp_t cdp = KernelLogin();
        tobjnum user = NOOBJECT;
        if (cd_Create_user(cdp, QString::fromLatin1(login), QString(), QString(), QString(), QString(), nullptr, password,
                           user))
            std::fprintf(stderr, "user failed: %d\n", cd_Sz_error(cdp));
        cdp_free(cdp);
    }
    Value(admin, "SELECT Create_Uzivatel($1, $1)", login);
    PQfinish(admin);
}

// Organisations (TOBJCT, TSUBJC, TORGAN) of the IDs 100000001 up to
// 100000000 + count, named by nameOfG (an expression of g, the number from 1),
// written with the triggers off.
inline void FillOrganisations(PGconn* admin, int count, const std::string& nameOfG)
{
    Exec(admin, "SET session_replication_role = replica");
    const std::string fill = "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, PRAVA_OTH_OBJCT) "
                             "SELECT 100000000 + g, 'OBSUOR', " + nameOfG + ", Dej_Id_Uziv(), 'R' "
                             "FROM generate_series(1, " + std::to_string(count) + ") g";
    Exec(admin, fill.c_str());
    Exec(admin, "INSERT INTO TSUBJC (ID_SUBJC) SELECT ID_OBJCT FROM TOBJCT WHERE ID_OBJCT > 100000000");
    Exec(admin, "INSERT INTO TORGAN (ID_ORGAN) SELECT ID_OBJCT FROM TOBJCT WHERE ID_OBJCT > 100000000");
    Exec(admin, "SET session_replication_role = origin");
}

// Links every organisation of FillOrganisations into the big folder but the
// first, which goes into the small one (as contents, relation type 101),
// written with the triggers off.
inline void LinkOrganisationsIntoFolders(PGconn* admin, const std::string& smallFolder, const std::string& bigFolder)
{
    Exec(admin, "SET session_replication_role = replica");
    const std::string links = "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                              "TRIDA_B_VAZBY) SELECT 200000000 + ID_OBJCT, 101, ID_OBJCT, CASE WHEN ID_OBJCT = "
                              "100000001 THEN " + smallFolder + " ELSE " + bigFolder +
                              " END, 'OBSUOR', 'OBSLDS' FROM TOBJCT WHERE ID_OBJCT > 100000000";
    Exec(admin, links.c_str());
    Exec(admin, "SET session_replication_role = origin");
}

// The sizes the list benchmarks run at: 10,000, 100,000 and 1,000,000
// objects in the list, each in a branch of its own (SizedApplication), or
// the sizes LUMRA_BENCH_SIZES lists (comma-separated), so that a run may
// leave the large ones out.
inline std::vector<int> ListSizes()
{
    std::vector<int> sizes;
    for (const QString& size : qEnvironmentVariable("LUMRA_BENCH_SIZES").split(u',', Qt::SkipEmptyParts))
        sizes.push_back(size.trimmed().toInt());
    return sizes.empty() ? std::vector<int>{10000, 100000, 1000000} : sizes;
}

// The branch of a list benchmark at one size.
inline std::string SizedApplication(const char* application, int64_t size)
{
    return std::string(application) + "_" + std::to_string(size);
}

// A list benchmark at every size (its argument): manual time in
// milliseconds, and LUMRA_BENCH_ITERATIONS iterations when it is set (a
// run of all sizes within minutes), else the benchmark's own count (none:
// three seconds of iterations).
inline void ListIterations(benchmark::internal::Benchmark* b, int iterations)
{
    b->UseManualTime()->Unit(benchmark::kMillisecond);
    for (const int size : ListSizes())
        b->Arg(size);
    const int fromEnvironment = qEnvironmentVariableIntValue("LUMRA_BENCH_ITERATIONS");
    if (fromEnvironment > 0)
        b->Iterations(fromEnvironment);
    else if (iterations > 0)
        b->Iterations(iterations);
    else
        b->MinTime(3.0);
}

// A benchmark of one step beside its twin: manual time in milliseconds,
// LUMRA_BENCH_ITERATIONS iterations when it is set (a short run by hand),
// else the count given (none: three seconds of iterations).
inline void StepIterationsFor(benchmark::internal::Benchmark* b, int iterations)
{
    b->UseManualTime()->Unit(benchmark::kMillisecond);
    const int fromEnvironment = qEnvironmentVariableIntValue("LUMRA_BENCH_ITERATIONS");
    if (fromEnvironment > 0)
        b->Iterations(fromEnvironment);
    else if (iterations > 0)
        b->Iterations(iterations);
    else
        b->MinTime(3.0);
}

inline void StepIterations(benchmark::internal::Benchmark* b)
{
    StepIterationsFor(b, 0);
}

template <int Count>
void StepIterationsOf(benchmark::internal::Benchmark* b)
{
    StepIterationsFor(b, Count);
}

inline void ListBenchmark(benchmark::internal::Benchmark* b)
{
    ListIterations(b, 0);
}

template <int Iterations>
void ListBenchmarkOf(benchmark::internal::Benchmark* b)
{
    ListIterations(b, Iterations);
}

// The session as a program has it after its start-up; the user and the
// global settings go before the session.
struct TSezeni {
    std::unique_ptr<TKSQLConnection> Session = std::make_unique<TKSQLConnection>();
    std::unique_ptr<TKDatovySlovnik> Slovnik = std::make_unique<TKDatovySlovnik>();
    std::unique_ptr<TKGlobInfo> GlobInfo = std::make_unique<TKGlobInfo>();
    std::unique_ptr<TKUserLumra> User = std::make_unique<TKUserLumra>();

    explicit TSezeni(const char* application, const char* login = TLocalServer::SuperUser)
    {
        Session->SetServerName(QStringLiteral("bench"));
        Session->SetUserName(QString::fromLatin1(login));
        Session->SetPassword(password);
        Slovnik->SetConnection(Session.get());
        GlobInfo->SetDatovySlovnik(Slovnik.get());
        GlobInfo->SetDatabase(Session.get());
        User->SetConnection(Session.get());
        Session->SetApplication(QString::fromLatin1(application));
        Session->SetReaderAhead(true);
        Session->SetUdalostiPoStartu(true);
        Session->SetConnected(true);
        if (!Session->Connected() || !User->StartujVsechno())
            std::fprintf(stderr, "session start failed\n");
    }
};

} // namespace bench
