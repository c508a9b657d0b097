#pragma once

// Inner state of a client handle and the helpers every kernel unit uses to
// talk to the server. Only kernel units include this header: it brings in
// libpq, which stays below the kernel's public calls.

#include "kernel/KernelErrors.h"
#include "kernel/KernelProgress.h"
#include "kernel/KernelTypes.h"
#include "kernel/TConnectAhead.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <atomic>
#include <libpq-fe.h>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace kernel {

struct TCursorTable;

struct TErrorContextLevel {
    int Type = EKT_NO;
    int Par[4] = {-1, -1, -1, -1};
    QString Text;
};

class TSqlSession;

struct TPgResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using TPgResult = std::unique_ptr<PGresult, TPgResultDeleter>;

class TEventState;
struct TProjectState;
struct TDeferred;

// The kernel's own schema in every server database (catalogue, bookkeeping).
inline constexpr const char* SystemSchema = "_lumra_sys";

} // namespace kernel

// One client handle. A handle serves one thread at a time.
struct cd_t {
    // Set by cd_connect.
    QString ServerName;
    TServerProfile Server;
    bool Connected = false;

    // Set by cd_Login.
    PGconn* Conn = nullptr;
    bool LoggedIn = false;
    bool PasswordMustChange = false; // logged in only to change an expired password
    QString UserName;
    int ClientNumber = 0;

    QString Application; // selected application (schema), empty for none
    // The search path of the application PathApplication names, as
    // SearchPath wrote it last (quoted once, asked at every cursor's open).
    QString PathApplication;
    QString PathText;
    WBUUID ApplUuid{};
    bool InTransaction = false;
    bool ReadOnlyTransaction = false; // the transaction cd_Start_transaction began refuses writes
    std::atomic<bool> Busy = false; // read by other threads (cd_answered)
    int ProgressModulus = 0;
    TProgressCallback ProgressCallback = nullptr; // kept across logins
    int LockWaitMs = 30000; // lock timeout of the next login (cd_Set_lock_wait)
    int IdleTransactionMs = 600000; // idle-in-transaction limit of the next login (cd_Set_idle_transaction_limit)
    int OpenCursors = 0;
    bool CursorsForAllRows = false; // cursors opened now are read to their end (cd_Plan_cursors_for_all_rows)
    bool CursorsForCount = false;   // cursors opened now are counted first (cd_Plan_cursors_for_count)
    bool CursorsByKey = false;      // cursors opened now read one row by its key (cd_Plan_cursors_by_key)
    std::shared_ptr<kernel::TCursorTable> Cursors; // see KernelCursorState.h
    // Changes of the schema the login ran (cd_Schema_changes).
    uint64_t SchemaChanges = 0;
    // The login's next connection made in the background (cd_Connect_ahead),
    // until ConnectAgain takes it.
    std::shared_ptr<kernel::TConnectAhead> ConnectAhead;
    // The login's connection settings a lock-wait watch connects with, read
    // at the first statement watched and shared by every later watch.
    std::shared_ptr<const kernel::TConnectSettings> WatchSettings;
    // A login connects its reader beside its own connection (cd_Set_connect_ahead).
    bool ConnectAheadAtLogin = false;

    // The server's properties while a caller keeps them (cd_Keep_properties),
    // by owner, name and index; read at the first question.
    bool KeepProperties = false;
    std::optional<std::map<std::tuple<QString, QString, int>, QString>> Properties;

    // Write locks this login holds, by advisory key, with how often each is
    // held (the server shows a stacked lock once).
    QHash<qint64, int> WriteLocks;

    // A statement sent without waiting whose answer is still due on Conn
    // (KernelDeferred.h).
    std::shared_ptr<kernel::TDeferred> Deferred;

    // Server events registered on this handle (KernelEvents).
    std::shared_ptr<kernel::TEventState> Events;

    // Last error.
    int LastError = 0;
    QString ServerMessage;
    QString ErrorSuppl;
    std::vector<kernel::TErrorContextLevel> ErrorContext;

    // Dialect statements of the login (TSqlSession.h); gone with the login.
    std::shared_ptr<kernel::TSqlSession> Sql;

    // The open project (KernelProjects); gone with the login.
    std::shared_ptr<kernel::TProjectState> Project;
};

namespace kernel {

// A call's success: clears the handle's last error and answers false.
bool Ok(cdp_t cdp);
// A call's failure with a number: records it (without server context) and
// answers true.
bool Fail(cdp_t cdp, int num, const QString& serverMessage = {});
// True (with the error set) unless the handle holds a full login. Ends the
// kernel's own cursor-reading transaction first (EndCursorReading).
bool RequireLogin(cdp_t cdp);
// The same check for the cursor calls, which keep that transaction.
bool RequireCursorLogin(cdp_t cdp);
// RequireLogin for a statement that may follow the answer still due
// (KernelDeferred.h): with the login in order and no such transaction to
// end, RequireLogin's only word to the server would be taking that answer,
// which is then left due (KernelCursorState.h).
bool RequireLoginBeforeFollowing(cdp_t cdp);
// Why the handle holds no full login (0 when it does), read without a word
// to the server and without touching the handle's error: another thread may
// be using the handle meanwhile.
int LoginError(const cd_t* cdp);
bool EndCursorReading(cdp_t cdp);
// Called before a statement of the handle's own connection: a change of the
// schema is counted and forgets the shapes of cursor queries, and one that
// takes strong locks first lets the cursors' connection release its
// (KernelCursorState.h). It goes after the answer still due.
void BeforeStatement(cdp_t cdp, const char* sql);
// BeforeStatement for a statement that may follow the answer still due.
void CountStatement(cdp_t cdp, const char* sql);

// Runs one statement with every value bound as a parameter ($1, $2...; a
// null QVariant is SQL NULL, a QByteArray goes as bytea). On failure the
// handle's error is set from the server's SQLSTATE with the error context
// filled, or 156 when the connection is lost, and the result is null.
TPgResult Exec(cdp_t cdp, const char* sql, const QVariantList& params = {});
inline TPgResult Exec(cdp_t cdp, const QByteArray& sql, const QVariantList& params = {})
{
    return Exec(cdp, sql.constData(), params);
}
// The same on another connection of the handle's login.
TPgResult ExecOn(cdp_t cdp, PGconn* conn, const char* sql, const QVariantList& params = {});
// The same for a statement that must give a row: without one the handle's
// error is missingError and the result is null.
TPgResult ExecRow(cdp_t cdp, const QByteArray& sql, const QVariantList& params, int missingError);
// Runs a script of several statements without parameters; same failure rules.
bool ExecScript(cdp_t cdp, const QByteArray& sql);
// Runs a constant text by the simple protocol (one message, no statement to
// parse, bind and describe apart): the result of its last statement, null
// on failure as Exec.
TPgResult ExecSimple(cdp_t cdp, const char* sql);
// Runs a query apart from the handle's last error, which stays as it was:
// the kernel's own lookups while it reports a failure. Null on failure.
TPgResult ExecAside(cdp_t cdp, const char* sql, const QVariantList& params = {});
// Another connection of the handle's login, with the search path of its
// selected application; null with the error set. libpq holds the login's
// credentials in memory, and they are taken from there. The connection made
// ahead (cd_Connect_ahead) is taken first, its failure reported alike.
// Either way the connection has run ReaderWarmUp.
PGconn* ConnectAgain(cdp_t cdp);
// What another connection of a login runs first: the branch's routine that
// lets a new server process pay the first use of the rights and takes the
// lists' planner settings, where the branch has one (a database without it
// runs nothing).
inline constexpr const char* ReaderWarmUp = "DO $$BEGIN IF to_regprocedure('priprav_spojeni()') IS NOT NULL THEN "
                                            "PERFORM priprav_spojeni(); END IF; END$$";
// The search path of the handle's selected application.
QString SearchPath(cdp_t cdp);
// A new connection of the kernel: the server's notices ("already exists,
// skipping"...) are not for the user and are not printed.
void QuietNotices(PGconn* conn);
// A name quoted as an identifier (never spliced in unquoted).
QByteArray QuoteIdent(cdp_t cdp, const QString& name);
// A text quoted as an SQL literal, for scripts that are written to files.
QByteArray QuoteLiteral(cdp_t cdp, const QString& text);
// Folds a platform name (case-insensitive) to the server's form.
QString ServerName(const QString& name);
// The longest name the server keeps whole, in bytes.
inline constexpr int MaxNameBytes = 63;
// A name entering the kernel, folded (ServerName); true with 170 when the
// server could not take it whole: a NUL would end it early, and the server
// cuts a name after MaxNameBytes bytes without a word.
bool CheckedName(cdp_t cdp, const QString& name, QString& serverName);
// True with 170 when a password holds a NUL, which would end it early.
bool BadPassword(cdp_t cdp, const QString& password);

QString Text(const PGresult* result, int row, int column);
int Int(const PGresult* result, int row, int column);
bool IsNull(const PGresult* result, int row, int column);
QByteArray Bytes(const PGresult* result, int row, int column);

int ErrorNumForSqlState(const QByteArray& sqlState);
// A field of the server's report of a failure; empty when it has none.
QString ErrorField(const PGresult* result, int code);
// The routine that raised, from the server's context ("PL/pgSQL function
// app.f(integer) line 3 at RAISE" gives "app.f").
QString RoutineName(const QString& context);
// Records a failed result (or a failed call without one) on the handle; conn
// is the connection it came from when that is not the handle's own.
void RecordFailure(cdp_t cdp, const PGresult* result, PGconn* conn = nullptr);

} // namespace kernel
