#include "kernel/ClientState.h"

#include "kernel/KernelDeferred.h"
#include "kernel/KernelErrorContext.h"
#include "kernel/TConnectAhead.h"

#include <cstring>
#include <new>
#include <utility>

namespace kernel {

QString ErrorField(const PGresult* result, int code)
{
    const char* value = result ? PQresultErrorField(result, code) : nullptr;
    return value ? QString::fromUtf8(value) : QString();
}

QString RoutineName(const QString& context)
{
    // The innermost routine comes first; the kernel's own block functions
    // (pg_temp) only carry the caller's text, and raise_exception of the
    // system schema raises for its caller.
    static const QLatin1String prefix("PL/pgSQL function ");
    for (qsizetype start = context.indexOf(prefix); start >= 0; start = context.indexOf(prefix, start + 1)) {
        const qsizetype end = context.indexOf(QLatin1Char('('), start);
        const QString name = context.mid(start + prefix.size(), end < 0 ? -1 : end - start - prefix.size());
        if (!name.startsWith(QLatin1String("pg_temp")) && !name.endsWith(QLatin1String("raise_exception")))
            return name;
    }
    return QString();
}

bool Ok(cdp_t cdp)
{
    cdp->LastError = 0;
    cdp->ServerMessage.clear();
    cdp->ErrorSuppl.clear();
    cdp->ErrorContext.clear();
    return false;
}

bool Fail(cdp_t cdp, int num, const QString& serverMessage)
{
    Ok(cdp);
    cdp->LastError = num;
    cdp->ServerMessage = serverMessage;
    return true;
}

bool RequireLogin(cdp_t cdp)
{
    if (RequireCursorLogin(cdp))
        return true;
    // Ending the kernel's reading transaction may be the first word to the
    // server since the connection died: what it found counts.
    return EndCursorReading(cdp) && RequireCursorLogin(cdp);
}

bool RequireCursorLogin(cdp_t cdp)
{
    // Every call that may talk to the server (a reader's connection too,
    // which is to see its effect) goes after the answer still due.
    TakeDeferred(cdp);
    const int error = LoginError(cdp);
    return error ? Fail(cdp, error) : false;
}

int LoginError(const cd_t* cdp)
{
    if (!cdp->Conn)
        return KSE_NOT_LOGGED_IN;
    if (PQstatus(cdp->Conn) == CONNECTION_BAD)
        return KSE_CONNECTION_LOST;
    if (!cdp->LoggedIn)
        return cdp->PasswordMustChange ? KSE_PASSWORD_EXPIRED : KSE_NOT_LOGGED_IN;
    return 0;
}

int ErrorNumForSqlState(const QByteArray& sqlState)
{
    struct Entry {
        const char* State;
        int Num;
    };
    // Exact states first, then classes (two characters).
    static const Entry map[] = {
        {"23505", KSE_KEY_DUPLICITY}, {"23502", KSE_NOT_NULL}, {"23514", KSE_CHECK_VIOLATED},
        {"23503", KSE_REF_INTEGRITY}, {"42501", KSE_NO_RIGHT}, {"42601", KSE_SQL_SYNTAX},
        {"42P01", KSE_OBJECT_NOT_FOUND}, {"42883", KSE_OBJECT_NOT_FOUND}, {"3F000", KSE_OBJECT_NOT_FOUND},
        {"42704", KSE_OBJECT_NOT_FOUND}, {"42703", KSE_NO_COLUMN}, {"42P07", KSE_OBJECT_EXISTS},
        {"42710", KSE_OBJECT_EXISTS}, {"42P06", KSE_OBJECT_EXISTS}, {"40P01", KSE_DEADLOCK},
        {"40001", KSE_SERIALIZATION}, {"55P03", KSE_RECORD_LOCKED}, {"57014", KSE_CANCELLED},
        {"25006", KSE_READ_ONLY}, {"57P01", KSE_CONNECTION_LOST}, {"57P02", KSE_CONNECTION_LOST}, {"57P03", KSE_CONNECTION_LOST},
        {"25P03", KSE_CONNECTION_LOST},
        {"28P01", KSE_BAD_LOGIN}, {"28000", KSE_BAD_LOGIN}, {"P0001", KSE_ROUTINE_EXCEPTION},
        {"08", KSE_CONNECTION_LOST}, {"22", KSE_BAD_DATA}, {"23", KSE_CHECK_VIOLATED},
        {"25", KSE_TRANSACTION_STATE}, {"42", KSE_SQL_SYNTAX},
    };
    for (const Entry& entry : map)
        if (sqlState.startsWith(entry.State) && (std::strlen(entry.State) == 2 || sqlState == entry.State))
            return entry.Num;
    return KSE_SERVER_ERROR;
}

namespace {

// A lost connection shows in the connection's state, not in a message. A
// server that went away without a word (an immediate stop) leaves libpq's
// state as it was: a failure the server did not report (no SQLSTATE) then
// reads the socket once more, which finds it closed. The connection is the
// one the statement ran on (a cursor's reader is not the handle's own).
bool ConnectionLost(PGconn* conn, const PGresult* result)
{
    if (!conn || PQstatus(conn) == CONNECTION_BAD)
        return true;
    return ErrorField(result, PG_DIAG_SQLSTATE).isEmpty()
        && (PQconsumeInput(conn) == 0 || PQstatus(conn) == CONNECTION_BAD);
}

} // namespace

void RecordFailure(cdp_t cdp, const PGresult* result, PGconn* conn)
{
    // A lost connection gives the system's message alone: libpq's account of
    // the broken socket is no word of the server's, and after an immediate
    // stop it holds the same lines twice.
    if (ConnectionLost(conn ? conn : cdp->Conn, result)) {
        Fail(cdp, KSE_CONNECTION_LOST);
        return;
    }
    const QByteArray sqlState = ErrorField(result, PG_DIAG_SQLSTATE).toLatin1();
    QString message = ErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
    if (message.isEmpty())
        message = QString::fromUtf8(PQerrorMessage(cdp->Conn)).trimmed();
    Fail(cdp, ErrorNumForSqlState(sqlState), message);
    FillErrorContext(cdp, result, sqlState);
}

namespace {

// Records the outcome of a statement on the handle; true when it succeeded.
bool Succeeded(cdp_t cdp, const PGresult* result, PGconn* conn)
{
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY) {
        Ok(cdp);
        return true;
    }
    RecordFailure(cdp, result, conn);
    return false;
}

// Runs one statement with its values bound; the result whatever its status.
// Bytes go as they are (binary format), not as twice as long hex text: a
// document's content is the largest value a client sends.
TPgResult Send(PGconn* conn, const char* sql, const QVariantList& params)
{
    std::vector<QByteArray> values(params.size());
    std::vector<const char*> pointers(params.size(), nullptr);
    std::vector<int> lengths(params.size(), 0);
    std::vector<int> formats(params.size(), 0);
    for (qsizetype i = 0; i < params.size(); ++i) {
        const QVariant& value = params[i];
        if (value.isNull())
            continue;
        if (value.typeId() == QMetaType::QByteArray) {
            values[i] = value.toByteArray();
            formats[i] = 1;
        } else if (value.typeId() == QMetaType::Bool) {
            values[i] = value.toBool() ? "true" : "false";
        } else {
            values[i] = value.toString().toUtf8();
        }
        pointers[i] = values[i].constData();
        lengths[i] = int(values[i].size());
    }
    return TPgResult(
        PQexecParams(conn, sql, int(params.size()), nullptr, pointers.data(), lengths.data(), formats.data(), 0));
}

} // namespace

TPgResult Exec(cdp_t cdp, const char* sql, const QVariantList& params)
{
    if (!cdp->Conn) {
        Fail(cdp, KSE_NOT_LOGGED_IN);
        return nullptr;
    }
    BeforeStatement(cdp, sql);
    return ExecOn(cdp, cdp->Conn, sql, params);
}

TPgResult ExecOn(cdp_t cdp, PGconn* conn, const char* sql, const QVariantList& params)
{
    cdp->Busy = true;
    TPgResult result = Send(conn, sql, params);
    cdp->Busy = false;
    return Succeeded(cdp, result.get(), conn) ? std::move(result) : nullptr;
}

TPgResult ExecAside(cdp_t cdp, const char* sql, const QVariantList& params)
{
    if (!cdp->Conn)
        return nullptr;
    TPgResult result = Send(cdp->Conn, sql, params);
    return PQresultStatus(result.get()) == PGRES_TUPLES_OK ? std::move(result) : nullptr;
}

TPgResult ExecRow(cdp_t cdp, const QByteArray& sql, const QVariantList& params, int missingError)
{
    TPgResult result = Exec(cdp, sql, params);
    if (result && PQntuples(result.get()) == 0) {
        Fail(cdp, missingError);
        return nullptr;
    }
    return result;
}

TPgResult ExecSimple(cdp_t cdp, const char* sql)
{
    if (!cdp->Conn) {
        Fail(cdp, KSE_NOT_LOGGED_IN);
        return nullptr;
    }
    BeforeStatement(cdp, sql);
    cdp->Busy = true;
    TPgResult result(PQexec(cdp->Conn, sql));
    cdp->Busy = false;
    return Succeeded(cdp, result.get(), cdp->Conn) ? std::move(result) : nullptr;
}

bool ExecScript(cdp_t cdp, const QByteArray& sql)
{
    return !ExecSimple(cdp, sql.constData());
}

namespace {

QByteArray Escaped(cdp_t cdp, const QString& text, char* (*escape)(PGconn*, const char*, size_t))
{
    const QByteArray utf8 = text.toUtf8();
    char* quoted = escape(cdp->Conn, utf8.constData(), size_t(utf8.size()));
    if (!quoted)
        throw std::bad_alloc();
    QByteArray out(quoted);
    PQfreemem(quoted);
    return out;
}

} // namespace

QString SearchPath(cdp_t cdp)
{
    if (cdp->PathText.isEmpty() || cdp->PathApplication != cdp->Application) {
        const QString schema = cdp->Application.isEmpty() ? QStringLiteral("public") : cdp->Application;
        cdp->PathText = QString::fromUtf8(QuoteIdent(cdp, schema)) + QStringLiteral(", _lumra_sys, public");
        cdp->PathApplication = cdp->Application;
    }
    return cdp->PathText;
}

PGconn* ConnectAgain(cdp_t cdp)
{
    const std::shared_ptr<TConnectAhead> ahead = std::exchange(cdp->ConnectAhead, nullptr);
    PGconn* conn = ahead ? ahead->Take(SearchPath(cdp).toUtf8()) : ConnectLike(cdp->Conn);
    if (!conn || PQstatus(conn) != CONNECTION_OK) {
        Fail(cdp, KSE_CONNECTION_LOST, conn ? QString::fromUtf8(PQerrorMessage(conn)).trimmed() : QString());
        PQfinish(conn);
        return nullptr;
    }
    QuietNotices(conn);
    if (!ExecOn(cdp, conn, "SELECT set_config('search_path', $1, false)", {SearchPath(cdp)})) {
        PQfinish(conn);
        return nullptr;
    }
    // As the connection made ahead: a failed preparation only costs the
    // first list its speed.
    if (!ahead)
        PQclear(PQexec(conn, ReaderWarmUp));
    return conn;
}

void QuietNotices(PGconn* conn)
{
    PQsetNoticeProcessor(conn, [](void*, const char*) {}, nullptr);
}

QByteArray QuoteIdent(cdp_t cdp, const QString& name)
{
    return Escaped(cdp, name, PQescapeIdentifier);
}

QByteArray QuoteLiteral(cdp_t cdp, const QString& text)
{
    return Escaped(cdp, text, PQescapeLiteral);
}

QString ServerName(const QString& name)
{
    return name.trimmed().toLower();
}

bool CheckedName(cdp_t cdp, const QString& name, QString& serverName)
{
    serverName = ServerName(name);
    if (serverName.contains(QChar(0)) || serverName.toUtf8().size() > MaxNameBytes)
        return Fail(cdp, KSE_BAD_ARGUMENT);
    return false;
}

bool BadPassword(cdp_t cdp, const QString& password)
{
    return password.contains(QChar(0)) && Fail(cdp, KSE_BAD_ARGUMENT);
}

QString Text(const PGresult* result, int row, int column)
{
    return QString::fromUtf8(PQgetvalue(result, row, column));
}

int Int(const PGresult* result, int row, int column)
{
    return IsNull(result, row, column) ? -1 : QByteArray(PQgetvalue(result, row, column)).toInt();
}

bool IsNull(const PGresult* result, int row, int column)
{
    return PQgetisnull(result, row, column) != 0;
}

QByteArray Bytes(const PGresult* result, int row, int column)
{
    const QByteArray text(PQgetvalue(result, row, column));
    return text.startsWith("\\x") ? QByteArray::fromHex(text.mid(2)) : text;
}

} // namespace kernel
