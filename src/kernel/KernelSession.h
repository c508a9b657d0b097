#pragma once

#include "kernel/KernelTypes.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// Handles, connection to a registered server, login and transactions.

// A new client handle; null when out of memory.
cdp_t cdp_alloc();
// Logs out, disconnects and releases the handle.
void cdp_free(cdp_t cdp);

// Chooses the registered server for the handle; answers the error number,
// 0 on success (the one call that does not answer a Boolean).
int cd_connect(cdp_t cdp, const QString& serverName, int flags);
// Why cd_connect would not find the server, with how to register or
// install it, in the system's words; empty when it would.
QString cd_Missing_server_text(const QString& serverName);
// The same with a profile given directly (the local server, tools).
int cd_connect_profile(cdp_t cdp, const QString& serverName, const TServerProfile& profile);
bool cd_disconnect(cdp_t cdp);

// A real login on the server. An expired password answers 192 and leaves the
// handle able to call cd_Set_password for its own user only; a cd_Login of
// the same user that follows sets the password it is given, then logs in.
bool cd_Login(cdp_t cdp, const QString& userName, const QString& password);
// Starts the login's next connection (the cursors' reader) in a thread of
// its own, with the selected application's search path (one selected later
// is waited for), so that its connecting and first use overlap the login's
// own work; the first cursor that needs the reader takes it, its failure
// taken as a failed connect of the reader. For programs that open cursors
// right after their login.
bool cd_Connect_ahead(cdp_t cdp);
// The handle's next logins start their reader as cd_Connect_ahead does, but
// beside their own connection, with the same credentials: the two connect
// and authenticate at once. A login that fails closes it.
bool cd_Set_connect_ahead(cdp_t cdp, bool atLogin);
// Starts the connection of a login to come (the registered server, the user
// and the password) on a thread of its own, so that its connecting and
// authentication overlap what the program does before it logs in (its
// windows). The next cd_Login, of any handle, whose server, user and password
// are these takes it; one with others closes it and connects itself, and
// the program's end closes one never taken. Silent: a server not found or a
// bad name starts nothing, and a refused connection is the login's failure.
void cd_Login_ahead(const QString& serverName, const QString& userName, const QString& password);
bool cd_Logout(cdp_t cdp);
bool cd_Who_am_I(cdp_t cdp, QString& userName);
// This client's number on the server: small, unique among live clients,
// reused after a logout; 0 without a login.
int cd_Client_number(cdp_t cdp);
// True when the handle has no request in progress.
bool cd_answered(cdp_t cdp);
bool cd_Set_progress_report_modulus(cdp_t cdp, int modulus);
// How long a statement of the next login waits for a lock before it gives
// up with KSE_RECORD_LOCKED, where the user's role sets no lock timeout:
// 30 s unless set; kept across logins of the handle.
bool cd_Set_lock_wait(cdp_t cdp, int milliseconds);
// How long a login's transaction may stay idle: a client that hangs holding
// a number or a record lock would otherwise keep every other user of it
// waiting for ever. The server then ends the session, which the login's next
// call reports as a lost connection (156), and its locks go with it. The
// role's own limit stays where it is shorter; 10 min unless set; kept across
// logins of the handle.
bool cd_Set_idle_transaction_limit(cdp_t cdp, int milliseconds);

// Integer items: 10-13 server version parts, 19 open cursors, 20 fixed
// pages (always 0), 41 seconds since the server started, 42 and 43
// profiling (always 0), 49 backups running (base backups of the cluster and
// dumps of the database).
bool cd_Get_server_info(cdp_t cdp, int item, int& value);
// Text items: 6 serial number, 15 the server's own name.
bool Get_server_info(cdp_t cdp, int item, QString& value);

struct TCdInfo {
    QString ServerName;
    QString UserName;
    QString Application;
    int ClientNumber = 0;
    int ServerVersion = 0;
};
bool cd_Get_info(cdp_t cdp, TCdInfo& info);
// Version of the kernel: major in bits 24-31, minor 16-23, release 8-15.
uint32_t Get_client_version();

// A read-only transaction refuses every write, also inside the routines its
// statements call (definer routines too), with error 184; a cursor declared
// in it keeps the rows it computed there (see KernelCursors.h).
bool cd_Start_transaction(cdp_t cdp, bool readOnly = false);
bool cd_Commit(cdp_t cdp);
bool cd_Roll_back(cdp_t cdp);

// Applies the kernel's system schema (db/system) to the database of the
// login; done by a superuser when a server database is created.
bool Install_system_schema(cdp_t cdp);

// What the login lacks to prepare the server's database and import data
// branches into it, one Czech line a right; empty when nothing is missing.
// systemSchema says whether the database has the kernel's system schema
// (only a superuser can install it).
bool Get_setup_shortfall(cdp_t cdp, bool& systemSchema, QStringList& missing);
