#include "kernel/KernelLocks.h"

#include "kernel/ClientState.h"
#include "kernel/KernelCursorState.h"
#include "kernel/KernelCursors.h"
#include "kernel/KernelErrorContext.h"

using namespace kernel;

namespace {

// Cursor numbers of the platform lie in this range; table numbers never do.
constexpr tobjnum FirstCursorNumber = -32768;
constexpr tobjnum LastCursorNumber = -16385;

// The table and its record that a lock call names. A cursor's record is
// mapped to the record of its first base table.
bool TableRecord(cdp_t cdp, tobjnum table, trecnum record, uint32_t& tableOid, uint32_t& tableRecord)
{
    if (table >= FirstCursorNumber && table <= LastCursorNumber) {
        const TCursor* cursor = FindCursor(cdp, table);
        if (!cursor)
            return true;
        if (cursor->Bases.empty())
            return Fail(cdp, KSE_OBJECT_NOT_FOUND);
        trecnum baseRecord = NORECNUM;
        if (cd_Translate(cdp, table, record, 0, baseRecord))
            return true;
        tableOid = cursor->Bases.front().Oid;
        tableRecord = uint32_t(baseRecord);
        return false;
    }
    tableOid = uint32_t(table);
    tableRecord = record;
    return false;
}

// One 64-bit advisory key per record: the table in the high half, so that
// the catalogue (_IV_LOCKS) can read both back.
qint64 LockKey(uint32_t tableOid, uint32_t tableRecord)
{
    return qint64((uint64_t(tableOid) << 32) | tableRecord);
}

// The key of the record a lock call names, on a logged-in handle.
bool RecordKey(cdp_t cdp, tobjnum table, trecnum record, uint32_t& tableOid, uint32_t& tableRecord, qint64& key)
{
    if (RequireLogin(cdp) || TableRecord(cdp, table, record, tableOid, tableRecord))
        return true;
    key = LockKey(tableOid, tableRecord);
    return false;
}

// change: +1 a write lock taken, -1 one released, 0 a read lock.
bool RecordLockCall(cdp_t cdp, tobjnum table, trecnum record, const char* sql, int refusal, int change = 0)
{
    uint32_t tableOid = 0;
    uint32_t tableRecord = 0;
    qint64 key = 0;
    if (RecordKey(cdp, table, record, tableOid, tableRecord, key))
        return true;
    TPgResult result = Exec(cdp, sql, {QString::number(key)});
    if (!result)
        return true;
    if (Text(result.get(), 0, 0) == QLatin1String("t")) {
        if (change != 0 && (cdp->WriteLocks[key] += change) <= 0)
            cdp->WriteLocks.remove(key);
        return false;
    }
    Fail(cdp, refusal);
    if (refusal == KSE_RECORD_LOCKED)
        AddLockContext(cdp, tableOid, tableRecord);
    return true;
}

} // namespace

bool cd_Read_lock_record(cdp_t cdp, tobjnum table, trecnum record)
{
    return RecordLockCall(cdp, table, record, "SELECT pg_try_advisory_lock_shared($1::bigint)", KSE_RECORD_LOCKED);
}

bool cd_Write_lock_record(cdp_t cdp, tobjnum table, trecnum record)
{
    return RecordLockCall(cdp, table, record, "SELECT pg_try_advisory_lock($1::bigint)", KSE_RECORD_LOCKED, 1);
}

// Releasing a lock the client does not hold is the caller's fault.
bool cd_Read_unlock_record(cdp_t cdp, tobjnum table, trecnum record)
{
    return RecordLockCall(cdp, table, record, "SELECT pg_advisory_unlock_shared($1::bigint)", KSE_BAD_ARGUMENT);
}

bool cd_Write_unlock_record(cdp_t cdp, tobjnum table, trecnum record)
{
    return RecordLockCall(cdp, table, record, "SELECT pg_advisory_unlock($1::bigint)", KSE_BAD_ARGUMENT, -1);
}

bool cd_Own_write_locks(cdp_t cdp, tobjnum table, trecnum record, int& count)
{
    count = 0;
    uint32_t tableOid = 0;
    uint32_t tableRecord = 0;
    qint64 key = 0;
    if (RecordKey(cdp, table, record, tableOid, tableRecord, key))
        return true;
    count = cdp->WriteLocks.value(key);
    return Ok(cdp);
}

namespace {

bool ServerCall(cdp_t cdp, const char* sql, int refusal)
{
    if (RequireLogin(cdp))
        return true;
    TPgResult result = Exec(cdp, sql);
    if (!result)
        return true;
    return Text(result.get(), 0, 0) == QLatin1String("t") ? false : Fail(cdp, refusal);
}

} // namespace

bool cd_Lock_server(cdp_t cdp)
{
    return ServerCall(cdp, "SELECT _lumra_sys.lock_server()", KSE_SERVER_IN_USE);
}

bool cd_Unlock_server(cdp_t cdp)
{
    return ServerCall(cdp, "SELECT _lumra_sys.unlock_server()", KSE_BAD_ARGUMENT);
}

QString TLockHolder::Description() const
{
    return QStringLiteral("proces %1: uživatel %2, program %3, %4 od %5")
        .arg(QString::number(Pid), User, Program.isEmpty() ? QStringLiteral("neuveden") : Program, State,
             Since.toLocalTime().toString(QStringLiteral("d.M.yyyy H:mm:ss")));
}

bool cd_Schema_lock_holders(cdp_t cdp, const QString& schema, std::vector<TLockHolder>& holders)
{
    holders.clear();
    if (RequireLogin(cdp))
        return true;
    TPgResult result = Exec(cdp,
        "SELECT DISTINCT a.pid, a.usename::text, a.application_name, a.state, "
        "to_char(a.xact_start AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS\"Z\"') "
        "FROM pg_catalog.pg_locks l JOIN pg_catalog.pg_class c ON c.oid = l.relation "
        "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
        "JOIN pg_catalog.pg_stat_activity a ON a.pid = l.pid "
        "WHERE l.granted AND l.pid <> pg_backend_pid() AND lower(n.nspname) = lower($1) ORDER BY a.pid",
        {schema});
    if (!result)
        return true;
    for (int row = 0; row < PQntuples(result.get()); ++row)
        holders.push_back({Int(result.get(), row, 0), Text(result.get(), row, 1), Text(result.get(), row, 2),
                           Text(result.get(), row, 3),
                           QDateTime::fromString(Text(result.get(), row, 4), Qt::ISODate)});
    return Ok(cdp);
}

bool cd_End_sessions(cdp_t cdp, const std::vector<int>& pids)
{
    if (RequireLogin(cdp))
        return true;
    // A session that has ended meanwhile answers false: it is ended as well.
    for (const int pid : pids)
        if (!Exec(cdp, "SELECT pg_terminate_backend($1::integer, 10000)", {pid}))
            return true;
    return Ok(cdp);
}
