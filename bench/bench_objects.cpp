// The object model on the server: creating an object with CREATE_OBJCT plus
// a relation and a log row, beside plain INSERTs of the same rows; and one
// Pravo_Objct_Uziv call of an ordinary user, beside a plain SELECT of the
// object's row by the tables' owner (no read policy). Each iteration runs the measured step and then its
// baseline (which goes first alternates), so both meet the same server
// state; the counters give each side's mean and their ratio.
// Starts a private server in a temporary folder and imports the built
// master branch into it.
#include "BenchServer.h"
#include "kernel/KernelApplTransfer.h"
#include "kernel/KernelObjects.h"

#include <chrono>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_lumra";
const char* const userName = "bench_uzivatel";
std::string folderId; // a folder of the user: the relations' side A and the rights' object

PGconn* Connect(const char* user, const std::string& secret)
{
    const TServerProfile profile = server->Profile();
    const QByteArray host = profile.Host.toUtf8();
    const QByteArray port = QByteArray::number(profile.Port);
    const QByteArray database = profile.Database.toUtf8();
    const char* keywords[] = {"host", "port", "dbname", "user", "password", "options", nullptr};
    const char* values[] = {host.constData(), port.constData(), database.constData(), user, secret.c_str(),
        "-c search_path=bench_lumra,_lumra_sys,public", nullptr};
    return PQconnectdbParams(keywords, values, 0);
}

PGconn* UserConnect()
{
    return Connect(userName, "heslo");
}

std::string Value(PGconn* conn, const std::string& sql)
{
    PGresult* result = PQexec(conn, sql.c_str());
    if (PQresultStatus(result) != PGRES_TUPLES_OK)
        std::fprintf(stderr, "%s: %s", sql.c_str(), PQerrorMessage(conn));
    const std::string value = PQntuples(result) > 0 ? PQgetvalue(result, 0, 0) : "";
    PQclear(result);
    return value;
}

// The branch, a relation type, a user of it and his folder.
void Setup()
{
    cdp_t cdp = KernelLogin();
    if (!Import_appl_ex(cdp, QStringLiteral(LUMRA_MASTER_FILE), 20, QString::fromLatin1(application)))
        std::fprintf(stderr, "import failed: %d\n", cd_Sz_error(cdp));
    cdp_free(cdp);
    PGconn* admin = Connect(TLocalServer::SuperUser, password.toStdString());
    Exec(admin, "CREATE ROLE bench_uzivatel LOGIN PASSWORD 'heslo' IN ROLE everybody");
    Exec(admin, "INSERT INTO TROLES (ID_ROLES, NAZEV_ROLES) VALUES (9001, 'Měřená vazba')");
    Value(admin, "SELECT Create_Uzivatel('bench_uzivatel', 'Měřící uživatel')");
    PQfinish(admin);
    PGconn* user = UserConnect();
    folderId = Value(user, "SELECT CREATE_OBJCT('OBSL', 'Měřená složka')");
    PQfinish(user);
}

void CreateObject(benchmark::State& state)
{
    PGconn* conn = UserConnect();
    const std::string measured = "DO $$ DECLARE i bigint := CREATE_OBJCT('OBSUOR', 'Firma'); v bigint; BEGIN "
                                 "CALL Create_Vazba(" + folderId + ", i, 9001, v); "
                                 "PERFORM OBJCT_LOG_EVENT(i, 'V', 'VAL', 'R', '', 1, 'bench'); END $$";
    // The same rows written directly (the user's own INSERTs, through the
    // same row-level security), IDs from the same sequences.
    const std::string baseline =
        "DO $$ DECLARE i bigint := DEJ_CIS_ID(); u bigint := Dej_Id_Uziv(); BEGIN "
        "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, ID_AUTOR_OBJCT) "
        "VALUES (i, 'OBSUOR', 'Firma', u, u); "
        "INSERT INTO TSUBJC (ID_SUBJC) VALUES (i); INSERT INTO TORGAN (ID_ORGAN) VALUES (i); "
        "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
        "VALUES (DEJ_CIS_ID(), 9001, " + folderId + ", i, 'OBSL', 'OBSUOR'); "
        "PERFORM OBJCT_LOG_EVENT(i, 'V', 'VAL', 'R', '', 1, 'bench'); END $$";
    Alternate(state, [&] { Exec(conn, measured.c_str()); }, [&] { Exec(conn, baseline.c_str()); });
    PQfinish(conn);
}
BENCHMARK(CreateObject)->UseManualTime()->Unit(benchmark::kMicrosecond);

void ObjectRight(benchmark::State& state)
{
    PGconn* user = UserConnect();
    // The owner of the tables reads past the read policy, which would run
    // the same rule again inside the twin.
    PGconn* owner = Connect(TLocalServer::SuperUser, password.toStdString());
    const char* params[] = {folderId.c_str()};
    auto run = [&](PGconn* conn, const char* sql) {
        PGresult* result = PQexecParams(conn, sql, 1, nullptr, params, nullptr, nullptr, 0);
        if (PQresultStatus(result) != PGRES_TUPLES_OK || PQntuples(result) != 1)
            state.SkipWithError(PQerrorMessage(conn));
        else
            benchmark::DoNotOptimize(PQgetvalue(result, 0, 0));
        PQclear(result);
    };
    Alternate(state, [&] { run(user, "SELECT Pravo_Objct_Uziv($1::bigint, 'R')"); },
        [&] {
            run(owner, "SELECT ID_OWNUSR_OBJCT, ID_OWNGRP_OBJCT, PRAVA_OWN_OBJCT, PRAVA_GRP_OBJCT, PRAVA_OTH_OBJCT, "
                       "TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint");
        });
    PQfinish(owner);
    PQfinish(user);
}
BENCHMARK(ObjectRight)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, Setup, false);
}
