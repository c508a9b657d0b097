#pragma once

#include "kernel/KernelTypes.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// Record locks that every client of the server sees. A read lock may be
// shared by several clients, a write lock excludes every other client's
// lock of the record; a lock held by another client answers 136. Locks
// stack: each lock is released by its own unlock. They belong to the login
// and vanish with it, however it ends.
//
// The table is a table number (cd_Find_object) or an open cursor's number;
// the record number is then the cursor's and is mapped to its table record.

bool cd_Read_lock_record(cdp_t cdp, tobjnum table, trecnum record);
bool cd_Write_lock_record(cdp_t cdp, tobjnum table, trecnum record);
bool cd_Read_unlock_record(cdp_t cdp, tobjnum table, trecnum record);
bool cd_Write_unlock_record(cdp_t cdp, tobjnum table, trecnum record);
// Commits the transaction and then releases the write lock, in one round
// trip. A commit that fails (or a transaction that failed before) keeps the
// lock; a failed release after a commit that went through answers as
// cd_Write_unlock_record does, the transaction ended.
bool cd_Commit_write_unlock_record(cdp_t cdp, tobjnum table, trecnum record);
// How many write locks of the record this login holds (stacked locks count
// each); the server's lock list shows a stacked lock once.
bool cd_Own_write_locks(cdp_t cdp, tobjnum table, trecnum record, int& count);

// Locks the server for this client alone: refused (173) while another client
// is logged in; meanwhile no other login gets through. Database admins only.
bool cd_Lock_server(cdp_t cdp);
bool cd_Unlock_server(cdp_t cdp);

// Another session that holds a lock on a table of a schema, as the server's
// lock list shows it: who keeps an administrator's change of the schema
// (DROP SCHEMA, an upgrade) waiting until the lock wait gives up (136).
struct TLockHolder {
    int Pid = 0;
    QString User;
    QString Program;
    QString State;      // active, idle in transaction...
    QDateTime Since;    // start of its transaction
    QString Description() const;
};
// The other sessions holding locks on the tables of the schema (named as
// the server knows it, case ignored), by process number.
bool cd_Schema_lock_holders(cdp_t cdp, const QString& schema, std::vector<TLockHolder>& holders);
// Ends those sessions (the server's administrator, or a member of
// pg_signal_backend, may); each waits until its session has gone.
bool cd_End_sessions(cdp_t cdp, const std::vector<int>& pids);

// Who keeps the login's statement waiting for a lock while the object
// lives: once the statement has waited a tenth of a second, a connection of
// its own asks the server every tenth of a second which sessions block the
// login's (pg_blocking_pids). When the lock wait gives up (136), they are
// the ones to name. A statement that ends sooner costs no connection and
// no thread: one thread of the process watches every login's statements.
class TLockWaitWatch {
public:
    explicit TLockWaitWatch(cdp_t cdp);
    ~TLockWaitWatch();
    TLockWaitWatch(const TLockWaitWatch&) = delete;
    TLockWaitWatch& operator=(const TLockWaitWatch&) = delete;

    // Ends the watch: the sessions last seen blocking the login, by process
    // number; empty when none did.
    std::vector<TLockHolder> Blockers();

private:
    struct TWatch;
    std::unique_ptr<TWatch> FWatch;
};
