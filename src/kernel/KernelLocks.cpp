#include "kernel/KernelLocks.h"

#include "kernel/ClientState.h"
#include "kernel/KernelCursorState.h"
#include "kernel/KernelCursors.h"
#include "kernel/KernelDeferred.h"
#include "kernel/KernelErrorContext.h"
#include "kernel/KernelPipeline.h"
#include "kernel/KernelSession.h"
#include "kernel/TConnectAhead.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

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

bool cd_Commit_write_unlock_record(cdp_t cdp, tobjnum table, trecnum record)
{
    uint32_t tableOid = 0;
    uint32_t tableRecord = 0;
    qint64 key = 0;
    if (RecordKey(cdp, table, record, tableOid, tableRecord, key))
        return true;
    // Outside a sound transaction the commit's answer decides alone.
    if (PQtransactionStatus(cdp->Conn) != PQTRANS_INTRANS)
        return cd_Commit(cdp) || cd_Write_unlock_record(cdp, table, record);
    // Sent as one text: a commit the server refuses skips the release.
    BeforeStatement(cdp, "COMMIT");
    std::vector<TPgResult> results;
    const bool failed = Pipeline(cdp, cdp->Conn,
                                 {{"COMMIT"}, {"SELECT pg_advisory_unlock(" + QByteArray::number(key) + "::bigint)"}},
                                 results);
    if (PQtransactionStatus(cdp->Conn) == PQTRANS_IDLE)
        cdp->InTransaction = cdp->ReadOnlyTransaction = false;
    if (failed)
        return true;
    if (Text(results[1].get(), 0, 0) != QLatin1String("t"))
        return Fail(cdp, KSE_BAD_ARGUMENT);
    if (--cdp->WriteLocks[key] <= 0)
        cdp->WriteLocks.remove(key);
    return false;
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

namespace {

// A session as the lock calls describe it, from pg_stat_activity a.
constexpr const char* HolderColumns =
    "SELECT DISTINCT a.pid, a.usename::text, a.application_name, a.state, "
    "to_char(a.xact_start AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS\"Z\"') ";

std::vector<TLockHolder> HoldersOf(const PGresult* result)
{
    std::vector<TLockHolder> holders;
    for (int row = 0; row < PQntuples(result); ++row)
        holders.push_back({Int(result, row, 0), Text(result, row, 1), Text(result, row, 2), Text(result, row, 3),
                           QDateTime::fromString(Text(result, row, 4), Qt::ISODate)});
    return holders;
}

} // namespace

bool cd_Schema_lock_holders(cdp_t cdp, const QString& schema, std::vector<TLockHolder>& holders)
{
    holders.clear();
    if (RequireLogin(cdp))
        return true;
    TPgResult result = Exec(cdp,
        QByteArray(HolderColumns)
            + "FROM pg_catalog.pg_locks l JOIN pg_catalog.pg_class c ON c.oid = l.relation "
              "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
              "JOIN pg_catalog.pg_stat_activity a ON a.pid = l.pid "
              "WHERE l.granted AND l.pid <> pg_backend_pid() AND lower(n.nspname) = lower($1) ORDER BY a.pid",
        {schema});
    if (!result)
        return true;
    holders = HoldersOf(result.get());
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

namespace {

// Most statements end before the first look; one that waits for a lock
// waits a second or more, long enough for a look to see who blocks it.
constexpr std::chrono::milliseconds Look{100};
// The watcher stops ticking after this many ticks (five seconds) without a
// statement.
constexpr int IdleTicks = 50;

// One watched statement. The watcher's thread talks only to the watch's own
// connection, and only while Busy; the rest is shared under the watcher's
// mutex.
struct TWatched {
    int Pid = 0;
    std::shared_ptr<const TConnectSettings> Settings;
    std::chrono::steady_clock::time_point NextLook;
    PGconn* Conn = nullptr;
    bool GaveUp = false;   // no connection to look with
    bool Busy = false;     // the thread is looking on its behalf
    std::atomic<bool> Ending = false;
    std::vector<TLockHolder> Blockers;
};

// The process's one watcher: a thread that sleeps while no statement runs,
// ticks while statements come, and looks on behalf of a statement only once
// it has waited a tenth of a second. Starting or ending a watch takes the
// mutex and no more, so a statement that ends sooner costs no thread, no
// connection and no wake-up.
class TLockWatcher {
public:
    // Made at the first watch and never destroyed: its thread may outlive
    // every other static of the process, so nothing waits for it at exit.
    static TLockWatcher& Instance()
    {
        static TLockWatcher* const watcher = new TLockWatcher;
        return *watcher;
    }

    void Add(TWatched& watch)
    {
        watch.NextLook = std::chrono::steady_clock::now() + Look;
        bool sleeping = false;
        {
            std::lock_guard lock(FMutex);
            FWatches.push_back(&watch);
            sleeping = FSleeping;
        }
        if (sleeping)
            FWake.notify_all();
    }

    // Waits while the thread looks on the watch's behalf; its connection,
    // if it got one, is then the caller's to close.
    void Remove(TWatched& watch)
    {
        watch.Ending = true;
        std::unique_lock lock(FMutex);
        FLooked.wait(lock, [&watch] { return !watch.Busy; });
        FWatches.erase(std::find(FWatches.begin(), FWatches.end(), &watch));
    }

private:
    TLockWatcher() { std::thread([this] { Run(); }).detach(); }

    void Run()
    {
        std::unique_lock lock(FMutex);
        int idle = 0;
        for (;;) {
            const auto now = std::chrono::steady_clock::now();
            auto next = now + Look;
            TWatched* due = nullptr;
            for (TWatched* watch : FWatches) {
                if (watch->GaveUp || watch->Ending)
                    continue;
                if (watch->NextLook <= now) {
                    due = watch;
                    break;
                }
                next = std::min(next, watch->NextLook);
            }
            if (due) {
                due->Busy = true;
                lock.unlock();
                LookAt(*due);
                lock.lock();
                due->Busy = false;
                due->NextLook = std::chrono::steady_clock::now() + Look;
                FLooked.notify_all();
                continue;
            }
            idle = FWatches.empty() ? idle + 1 : 0;
            if (idle < IdleTicks) {
                FWake.wait_until(lock, next);
                continue;
            }
            FSleeping = true;
            FWake.wait(lock, [this] { return !FWatches.empty(); });
            FSleeping = false;
            idle = 0;
        }
    }

    // Outside the mutex: connects at the first look, then asks who blocks
    // the login's process; a look that sees nobody keeps the last seen.
    static void LookAt(TWatched& watch)
    {
        if (!watch.Conn) {
            watch.Conn = ConnectWith(*watch.Settings);
            if (!watch.Conn || PQstatus(watch.Conn) != CONNECTION_OK) {
                watch.GaveUp = true;
                return;
            }
        }
        if (watch.Ending)
            return;
        const QByteArray sql = QByteArray(HolderColumns)
            + "FROM pg_catalog.pg_stat_activity a WHERE a.pid = ANY (pg_catalog.pg_blocking_pids($1)) ORDER BY a.pid";
        const QByteArray process = QByteArray::number(watch.Pid);
        const char* values[] = {process.constData()};
        TPgResult result(PQexecParams(watch.Conn, sql.constData(), 1, nullptr, values, nullptr, nullptr, 0));
        if (PQresultStatus(result.get()) != PGRES_TUPLES_OK) {
            watch.GaveUp = PQstatus(watch.Conn) != CONNECTION_OK;
            return;
        }
        std::vector<TLockHolder> seen = HoldersOf(result.get());
        if (!seen.empty())
            watch.Blockers = std::move(seen);
    }

    std::mutex FMutex;
    std::condition_variable FWake;   // to the thread: a watch while it sleeps
    std::condition_variable FLooked; // to a watch's end: a look has finished
    std::vector<TWatched*> FWatches;
    bool FSleeping = false;
};

} // namespace

struct TLockWaitWatch::TWatch : TWatched {
    bool Watched = false;
};

TLockWaitWatch::TLockWaitWatch(cdp_t cdp) : FWatch(std::make_unique<TWatch>())
{
    if (!cdp->Conn || PQstatus(cdp->Conn) != CONNECTION_OK)
        return;
    // The settings are read on the login's thread, once per login, after
    // the answer still due.
    if (!cdp->WatchSettings) {
        TakeDeferred(cdp);
        cdp->WatchSettings = std::make_shared<const TConnectSettings>(SettingsOf(cdp->Conn));
    }
    FWatch->Pid = PQbackendPID(cdp->Conn);
    FWatch->Settings = cdp->WatchSettings;
    FWatch->Watched = true;
    TLockWatcher::Instance().Add(*FWatch);
}

TLockWaitWatch::~TLockWaitWatch()
{
    Blockers();
}

std::vector<TLockHolder> TLockWaitWatch::Blockers()
{
    if (FWatch->Watched) {
        FWatch->Watched = false;
        TLockWatcher::Instance().Remove(*FWatch);
        PQfinish(FWatch->Conn);
        FWatch->Conn = nullptr;
    }
    return FWatch->Blockers;
}
