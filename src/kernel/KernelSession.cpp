#include "kernel/KernelSession.h"

#include "kernel/ClientState.h"
#include "kernel/KernelDeferred.h"
#include "kernel/KernelProperties.h"
#include "kernel/KernelTls.h"
#include "kernel/KernelUsers.h"
#include "kernel/TConnectAhead.h"
#include "kernel/TLocalServer.h"
#include "kernel/TServerRegistry.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <iterator>
#include <new>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

using namespace kernel;

namespace {

void CloseLogin(cdp_t cdp)
{
    // The server frees a session's locks when the session has ended, after
    // PQfinish returns: freeing them first leaves the client's records and
    // number to the others at once.
    cdp->ConnectAhead.reset();
    cdp->WatchSettings.reset();
    TakeDeferred(cdp);
    if (cdp->Conn && PQstatus(cdp->Conn) == CONNECTION_OK)
        PQclear(PQexec(cdp->Conn, "SELECT pg_advisory_unlock_all()"));
    if (cdp->Conn)
        PQfinish(cdp->Conn);
    cdp->Conn = nullptr;
    cdp->Sql.reset();
    cdp->LoggedIn = false;
    cdp->PasswordMustChange = false;
    cdp->UserName.clear();
    cdp->ClientNumber = 0;
    cdp->Application.clear();
    cdp->ApplUuid = {};
    cdp->InTransaction = cdp->ReadOnlyTransaction = false;
    cdp->OpenCursors = 0;
    cdp->WriteLocks.clear();
    cdp->Properties.reset();
    cdp->Cursors.reset();
    cdp->Project.reset();
}

// Whether libpq's message says that no server answered at all (a closed
// port, a missing socket, an unknown host, no route): a server that answered
// and refused says FATAL, one that went away says it closed the connection.
bool NotReached(const QString& message)
{
    static const char* const phrases[] = {"Connection refused", "No such file or directory",
        "could not translate host name", "Name or service not known", "No route to host",
        "Network is unreachable", "timeout expired", "Connection timed out"};
    if (message.contains(QLatin1String("FATAL")) || message.contains(QLatin1String("closed the connection")))
        return false;
    return std::any_of(std::begin(phrases), std::end(phrases),
        [&](const char* phrase) { return message.contains(QLatin1String(phrase)); });
}

// A failed connection attempt: refused credentials, no server reached, or
// a connection lost on the way.
int LoginFailure(PGconn* conn, const QString& message)
{
    if (PQconnectionUsedPassword(conn) || PQconnectionNeedsPassword(conn))
        return KSE_BAD_LOGIN;
    return NotReached(message) ? KSE_SERVER_UNREACHABLE : KSE_CONNECTION_LOST;
}

// The login's bookkeeping, one round trip: a lock timeout where the role
// sets none (a login queued behind a table lock gives up with 55P03, record
// locked, instead of hanging; so does a later statement of the session), an
// idle-in-transaction limit where the role sets none or a longer one, then
// client number, password expiry, search path. Both limits are the handle's
// in milliseconds, numbers the kernel formats itself. The role's limit is
// read as an interval from its text ("0", "250ms", "5min"): pg_settings
// would build the view of every setting at each login.
QByteArray LoginBookkeeping(int lockWaitMs, int idleTransactionMs)
{
    const QByteArray idle = QByteArray::number(idleTransactionMs);
    return QByteArrayLiteral("SELECT set_config('lock_timeout', CASE current_setting('lock_timeout') WHEN '0' THEN '")
        + QByteArray::number(lockWaitMs)
        + QByteArrayLiteral("' ELSE current_setting('lock_timeout') END, false), "
                            "set_config('idle_in_transaction_session_timeout', (SELECT CASE WHEN l.ms = 0 OR l.ms > ")
        + idle + QByteArrayLiteral(" THEN '") + idle
        + QByteArrayLiteral("' ELSE current_setting('idle_in_transaction_session_timeout') END FROM (SELECT "
                            "extract(epoch FROM current_setting('idle_in_transaction_session_timeout')::interval) "
                            "* 1000 AS ms) l), false); "
                            "SELECT _lumra_sys.claim_client_number(), "
                            "(SELECT expires <= now() FROM _lumra_sys.password_expiry WHERE role_name = session_user), "
                            "set_config('search_path', '_lumra_sys, public', false)");
}

// Whether a failed bookkeeping says the database has no system schema (a
// bare one that is being set up): such a database takes the login without
// client number or password bookkeeping.
bool WithoutSystemSchema(const PGresult* result)
{
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    return state && (qstrcmp(state, "3F000") == 0 || qstrcmp(state, "42883") == 0);
}

TConnectSettings LoginSettings(const TServerProfile& server, const QString& user, const QString& password)
{
    TConnectSettings keywords = {
        {"host", server.Host.toStdString()},
        {"port", std::to_string(server.Port)},
        {"dbname", server.Database.toStdString()},
        {"user", user.toStdString()},
        {"password", password.toStdString()},
        {"application_name", "lumravia"},
        {"client_encoding", "UTF8"},
        {"connect_timeout", "10"},
    };
    for (const auto& [name, value] : TlsKeywords(server))
        keywords.emplace_back(name, value.toStdString());
    if (!server.TargetSessionAttrs.isEmpty())
        keywords.emplace_back("target_session_attrs", server.TargetSessionAttrs.toStdString());
    return keywords;
}

PGconn* Connect(const TConnectSettings& keywords)
{
    std::vector<const char*> names;
    std::vector<const char*> values;
    for (const auto& [name, value] : keywords) {
        names.push_back(name.c_str());
        values.push_back(value.c_str());
    }
    names.push_back(nullptr);
    values.push_back(nullptr);
    return PQconnectdbParams(names.data(), values.data(), 0);
}

bool FinishLogin(cdp_t cdp)
{
    // The user is the connection's own, as session_user would say.
    cdp->UserName = QString::fromUtf8(PQuser(cdp->Conn));
    cdp->Busy = true;
    TPgResult bookkeeping(PQexec(cdp->Conn, LoginBookkeeping(cdp->LockWaitMs, cdp->IdleTransactionMs).constData()));
    cdp->Busy = false;
    if (PQresultStatus(bookkeeping.get()) == PGRES_TUPLES_OK) {
        cdp->ClientNumber = Int(bookkeeping.get(), 0, 0);
        if (Text(bookkeeping.get(), 0, 1) == QLatin1String("t")) {
            cdp->PasswordMustChange = true;
            return Fail(cdp, KSE_PASSWORD_EXPIRED);
        }
    } else if (!WithoutSystemSchema(bookkeeping.get())) {
        RecordFailure(cdp, bookkeeping.get());
        return true;
    }
    cdp->LoggedIn = true;
    return Ok(cdp);
}

// The reader a login starts beside its own connection, when the handle asks
// for it; without a thread it is made when it is needed.
std::shared_ptr<TConnectAhead> ReaderBesideLogin(cdp_t cdp, const TConnectSettings& settings)
{
    if (!cdp->ConnectAheadAtLogin)
        return nullptr;
    try {
        return std::make_shared<TConnectAhead>(settings, ReaderWarmUp);
    } catch (const std::system_error&) {
        return nullptr;
    }
}

bool IsLocalServerName(const QString& serverName)
{
    return serverName.compare(QLatin1String(TServerRegistry::LocalServerName), Qt::CaseInsensitive) == 0;
}

// A registered server, else the private server "local" where it is made.
bool FindServer(const QString& serverName, TServerProfile& profile)
{
    if (TServerRegistry::Find(serverName, profile))
        return true;
    if (!IsLocalServerName(serverName))
        return false;
    TLocalServer local(TLocalServer::DefaultDir());
    if (!local.Exists())
        return false;
    profile = local.Profile();
    return true;
}

bool Execute(cdp_t cdp, const char* sql)
{
    if (RequireLogin(cdp))
        return true;
    return !Exec(cdp, sql);
}

} // namespace

cdp_t cdp_alloc()
{
    return new (std::nothrow) cd_t;
}

void cdp_free(cdp_t cdp)
{
    if (!cdp)
        return;
    CloseLogin(cdp);
    delete cdp;
}

int cd_connect(cdp_t cdp, const QString& serverName, int /*flags*/)
{
    TServerProfile profile;
    if (FindServer(serverName, profile))
        return cd_connect_profile(cdp, serverName, profile);
    Fail(cdp, KSE_SERVER_NOT_FOUND, cd_Missing_server_text(serverName));
    return KSE_SERVER_NOT_FOUND;
}

QString cd_Missing_server_text(const QString& serverName)
{
    TServerProfile profile;
    if (FindServer(serverName, profile))
        return {};
    if (const QString error = TServerRegistry::NameError(serverName); !error.isEmpty())
        return error;
    if (IsLocalServerName(serverName))
        return QStringLiteral("Soukromý databázový server „%1“ není nainstalován; nainstalujte jej příkazem lumra-demo.")
            .arg(serverName);
    return QStringLiteral("Server „%1“ není zaregistrován; zaregistrujte jej příkazem lumra-servers add.")
        .arg(serverName);
}

int cd_connect_profile(cdp_t cdp, const QString& serverName, const TServerProfile& profile)
{
    CloseLogin(cdp);
    cdp->ServerName = serverName;
    cdp->Server = profile;
    cdp->Connected = true;
    Ok(cdp);
    return 0;
}

bool cd_disconnect(cdp_t cdp)
{
    CloseLogin(cdp);
    cdp->Connected = false;
    return Ok(cdp);
}

bool cd_Login(cdp_t cdp, const QString& userName, const QString& password)
{
    if (!cdp->Connected)
        return Fail(cdp, KSE_NOT_CONNECTED);
    QString name;
    if (CheckedName(cdp, userName, name) || BadPassword(cdp, password))
        return true;
    // After 192 the same user retries with a new password: the open login
    // (made with the old one) changes it first.
    if (cdp->PasswordMustChange && name == cdp->UserName && cd_Set_password(cdp, userName, password))
        return true;
    CloseLogin(cdp);
    const TConnectSettings settings = LoginSettings(cdp->Server, name, password);
    PGconn* conn = TakeLoginAhead(settings);
    if (!conn)
        conn = Connect(settings);
    if (!conn)
        return Fail(cdp, KSE_CONNECTION_LOST);
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        const QString tlsReason = TlsFailureText(message, cdp->Server);
        const int num = tlsReason.isEmpty() ? LoginFailure(conn, message) : KSE_TLS_FAILED;
        PQfinish(conn);
        return Fail(cdp, num, tlsReason.isEmpty() ? message : tlsReason);
    }
    QuietNotices(conn);
    cdp->Conn = conn;
    // Started once the login is authenticated: the two handshakes' key
    // derivations run one after the other, not on the same locks of the
    // crypto library at once, and the reader's overlaps the login's
    // bookkeeping round trips. A login that fails closes it here.
    std::shared_ptr<TConnectAhead> reader = ReaderBesideLogin(cdp, settings);
    if (FinishLogin(cdp))
        return true;
    cdp->ConnectAhead = std::move(reader);
    return false;
}

void cd_Login_ahead(const QString& serverName, const QString& userName, const QString& password)
{
    TServerProfile profile;
    const QString name = ServerName(userName);
    if (!FindServer(serverName, profile) || name.contains(QChar(0)) || password.contains(QChar(0)))
        return;
    StartLoginAhead(LoginSettings(profile, name, password));
}

bool cd_Logout(cdp_t cdp)
{
    CloseLogin(cdp);
    return Ok(cdp);
}

bool cd_Connect_ahead(cdp_t cdp)
{
    if (RequireLogin(cdp))
        return true;
    try {
        cdp->ConnectAhead = std::make_shared<TConnectAhead>(cdp->Conn, ReaderWarmUp);
        // Before an application is selected the thread only connects and
        // waits for the application's path (cd_Set_application_ex).
        if (!cdp->Application.isEmpty())
            cdp->ConnectAhead->SelectPath(SearchPath(cdp).toUtf8());
    } catch (const std::system_error&) {
        // Without a thread the connection is made when it is needed.
        cdp->ConnectAhead.reset();
    }
    return Ok(cdp);
}

bool cd_Set_connect_ahead(cdp_t cdp, bool atLogin)
{
    cdp->ConnectAheadAtLogin = atLogin;
    return Ok(cdp);
}

bool cd_Who_am_I(cdp_t cdp, QString& userName)
{
    if (RequireLogin(cdp))
        return true;
    TPgResult result = ExecSimple(cdp, "SELECT session_user");
    if (!result)
        return true;
    userName = Text(result.get(), 0, 0);
    return false;
}

int cd_Client_number(cdp_t cdp)
{
    return cdp && cdp->LoggedIn ? cdp->ClientNumber : 0;
}

bool cd_answered(cdp_t cdp)
{
    return !cdp->Busy;
}

bool cd_Set_progress_report_modulus(cdp_t cdp, int modulus)
{
    cdp->ProgressModulus = modulus;
    return Ok(cdp);
}

bool cd_Set_lock_wait(cdp_t cdp, int milliseconds)
{
    if (milliseconds <= 0)
        return Fail(cdp, KSE_BAD_ARGUMENT);
    cdp->LockWaitMs = milliseconds;
    return Ok(cdp);
}

bool cd_Set_idle_transaction_limit(cdp_t cdp, int milliseconds)
{
    if (milliseconds <= 0)
        return Fail(cdp, KSE_BAD_ARGUMENT);
    cdp->IdleTransactionMs = milliseconds;
    return Ok(cdp);
}

bool cd_Get_server_info(cdp_t cdp, int item, int& value)
{
    if (RequireLogin(cdp))
        return true;
    // PostgreSQL fixes no pages for its clients: item 20 is always 0. Nor
    // does it profile source lines (item 43).
    if (item == 19 || item == 20 || item == 43) {
        value = item == 19 ? cdp->OpenCursors : 0;
        return Ok(cdp);
    }
    if (item == 49) {
        // Backups running: base backups of the cluster and dumps of this
        // database. The statistics functions under pg_stat_activity and
        // pg_stat_progress_basebackup, asked directly: a new server process
        // plans the views' joins in about 5 ms more, and this is asked at
        // every login.
        TPgResult result = Exec(cdp,
            "SELECT (SELECT count(*) FROM pg_catalog.pg_stat_get_progress_info('BASEBACKUP'))::integer"
            " + (SELECT count(*) FROM pg_catalog.pg_stat_get_activity(NULL) a"
            " WHERE a.datid = (SELECT oid FROM pg_catalog.pg_database WHERE datname = current_database())"
            " AND a.application_name IN ('pg_dump', 'pg_dumpall'))::integer");
        if (!result)
            return true;
        value = Int(result.get(), 0, 0);
        return false;
    }
    if (item == 42) {
        // Profiling of every session: the statement statistics are loaded
        // with the server and always count every session.
        TPgResult result = Exec(cdp, "SELECT _lumra_sys.statements_preloaded()::integer");
        if (!result)
            return true;
        value = Int(result.get(), 0, 0);
        return false;
    }
    if (item == 41) {
        TPgResult result = Exec(cdp, "SELECT extract(epoch FROM now() - pg_postmaster_start_time())::integer");
        if (!result)
            return true;
        value = Int(result.get(), 0, 0);
        return false;
    }
    if (item < 10 || item > 13)
        return Fail(cdp, KSE_BAD_ARGUMENT);
    // 150018 reads as 15.0.18.0.
    const int version = PQserverVersion(cdp->Conn);
    const int parts[] = {version / 10000, 0, version % 10000, 0};
    value = parts[item - 10];
    return Ok(cdp);
}

bool Get_server_info(cdp_t cdp, int item, QString& value)
{
    if (RequireLogin(cdp))
        return true;
    const char* property = item == 6 ? "serialnumber" : item == 15 ? "servername" : nullptr;
    if (!property)
        return Fail(cdp, KSE_BAD_ARGUMENT);
    if (!cd_Get_property_value(cdp, QStringLiteral("@SQLSERVER"), QString::fromLatin1(property), 0, value))
        return false;
    if (cd_Sz_error(cdp) != KSE_NO_PROPERTY)
        return true;
    value = item == 15 ? cdp->ServerName : QString();
    return Ok(cdp);
}

bool cd_Get_info(cdp_t cdp, TCdInfo& info)
{
    if (RequireLogin(cdp))
        return true;
    info.ServerName = cdp->ServerName;
    info.UserName = cdp->UserName;
    info.Application = cdp->Application;
    info.ClientNumber = cdp->ClientNumber;
    info.ServerVersion = PQserverVersion(cdp->Conn);
    return Ok(cdp);
}

uint32_t Get_client_version()
{
    return (uint32_t(LUMRA_VERSION_MAJOR) << 24) | (uint32_t(LUMRA_VERSION_MINOR) << 16) | (uint32_t(LUMRA_VERSION_PATCH) << 8);
}

bool cd_Start_transaction(cdp_t cdp, bool readOnly)
{
    if (RequireLogin(cdp))
        return true;
    if (PQtransactionStatus(cdp->Conn) != PQTRANS_IDLE)
        return Fail(cdp, KSE_TRANSACTION_STATE);
    if (Execute(cdp, readOnly ? "BEGIN READ ONLY" : "BEGIN"))
        return true;
    cdp->InTransaction = true;
    cdp->ReadOnlyTransaction = readOnly;
    return false;
}

bool cd_Commit(cdp_t cdp)
{
    if (RequireLogin(cdp))
        return true;
    // COMMIT of a failed transaction rolls back and says so only in its tag.
    const bool failed = PQtransactionStatus(cdp->Conn) == PQTRANS_INERROR;
    TPgResult result = Exec(cdp, "COMMIT");
    // A COMMIT the server refused (a held cursor's rows failing) ended the
    // transaction all the same.
    if (PQtransactionStatus(cdp->Conn) == PQTRANS_IDLE)
        cdp->InTransaction = cdp->ReadOnlyTransaction = false;
    if (!result)
        return true;
    if (failed || qstrcmp(PQcmdStatus(result.get()), "ROLLBACK") == 0)
        return Fail(cdp, KSE_TRANSACTION_STATE);
    return false;
}

bool cd_Roll_back(cdp_t cdp)
{
    if (Execute(cdp, "ROLLBACK"))
        return true;
    cdp->InTransaction = cdp->ReadOnlyTransaction = false;
    return false;
}

bool Install_system_schema(cdp_t cdp)
{
    if (RequireLogin(cdp))
        return true;
    QDir dir(QStringLiteral(":/db/system"));
    const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return Fail(cdp, KSE_FILE_ERROR);
        if (ExecScript(cdp, file.readAll()))
            return true;
    }
    return Ok(cdp);
}

bool Get_setup_shortfall(cdp_t cdp, bool& systemSchema, QStringList& missing)
{
    if (RequireLogin(cdp))
        return true;
    // pg_has_role fails for a role that does not exist yet, hence the CASE.
    TPgResult result = Exec(cdp,
        "SELECT r.rolsuper, r.rolcreaterole, has_database_privilege(current_database(), 'CREATE'),"
        " to_regnamespace('_lumra_sys') IS NOT NULL,"
        " CASE WHEN EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = 'db_admin')"
        " THEN pg_catalog.pg_has_role(session_user, 'db_admin', 'MEMBER') ELSE false END,"
        " current_database()"
        " FROM pg_catalog.pg_roles r WHERE r.rolname = session_user");
    if (!result)
        return true;
    const auto flag = [&](int column) { return Text(result.get(), 0, column) == QLatin1String("t"); };
    systemSchema = flag(3);
    missing.clear();
    if (flag(0))
        return Ok(cdp);
    const QString database = Text(result.get(), 0, 5);
    if (!systemSchema)
        missing << QStringLiteral("SUPERUSER: systémové schéma v databázi %1 ještě není a nainstalovat je smí "
                                  "jen superuživatel").arg(database);
    if (!flag(1))
        missing << QStringLiteral("CREATEROLE: zakládání uživatelů a rolí datových větví");
    if (!flag(2))
        missing << QStringLiteral("CREATE na databázi %1: schémata datových větví").arg(database);
    if (systemSchema && !flag(4))
        missing << QStringLiteral("členství v roli db_admin: správa datových větví");
    return Ok(cdp);
}
