#pragma once

#include "kernel/KernelTypes.h"

#include <QString>
#include <memory>

// Error numbers of the kernel. Calls answer true on failure; cd_Sz_error then
// gives one of these.
enum : int {
    KSE_OK = 0,
    KSE_NO_DATA = 129,           // a variable-length value has nothing to read
    KSE_NO_PROPERTY = 130,       // no such property
    KSE_NO_RECORD = 131,         // no such record, end of a cursor
    KSE_NO_INSERT = 135,         // the cursor takes no inserts
    KSE_RECORD_LOCKED = 136,     // locked by another client
    KSE_RECORD_DELETED = 140,    // the record was deleted through the cursor
    KSE_TABLE_RECORD_GONE = 146, // the cursor's table record is gone
    KSE_NOT_IN_QUERY = 147,      // the record is no longer a row of the query
    KSE_OBJECT_NOT_FOUND = 149,  // no such object
    KSE_NOT_LOGGED_IN = 150,
    KSE_BUSY = 151,
    KSE_NO_RIGHT = 154,
    KSE_SQL_SYNTAX = 155,
    KSE_CONNECTION_LOST = 156,   // connection to the server lost
    KSE_BAD_LOGIN = 157,
    KSE_SERVER_NOT_FOUND = 158,
    KSE_NOT_CONNECTED = 159,
    KSE_NOT_NULL = 160,          // a mandatory column got no value
    KSE_DEADLOCK = 161,
    KSE_SERIALIZATION = 162,
    KSE_TRANSACTION_STATE = 163,
    KSE_BAD_DATA = 164,
    KSE_NO_COLUMN = 165,
    KSE_CANCELLED = 166,
    KSE_SERVER_ERROR = 167,
    KSE_FILE_FORMAT = 168,
    KSE_FILE_ERROR = 169,
    KSE_BAD_ARGUMENT = 170,
    KSE_OBJECT_EXISTS = 171,
    KSE_KEY_DUPLICITY = 172,     // a unique index refused the value
    KSE_SERVER_IN_USE = 173,     // other clients are logged in
    KSE_CHECK_VIOLATED = 174,    // a check of the table refused the value
    KSE_REF_INTEGRITY = 175,     // a reference to or from another record refused it
    KSE_TLS_FAILED = 176,        // the connection could not be secured as registered
    KSE_SERVER_UNREACHABLE = 177, // no server answered at the registered address
    KSE_SQL_TEXT_SYNTAX = 183,   // the kernel cannot read a statement text
    KSE_READ_ONLY = 184,         // a read-only transaction refused a write
    KSE_PASSWORD_EXPIRED = 192,  // password expired; log in again with a new one
    KSE_ROUTINE_EXCEPTION = 209, // an exception that server code raised
};

// Server error context types.
enum : int {
    EKT_NO = 0,
    EKT_TABLE = 1,
    EKT_INDEX = 2,
    EKT_PROCEDURE = 3,
    EKT_TRIGGER = 4,
    EKT_SQLSTMT = 5,
    EKT_LOCK = 6,
    EKT_COMP = 7,
    EKT_RECORD = 8,
    EKT_KEY = 9,
};

// The number of the last error of the handle, 0 after a success.
int cd_Sz_error(cdp_t cdp);
// The Czech text of an error number; false for an unknown number. For the
// handle's last error the server's own message follows on a new line.
bool Get_error_num_text(cdp_t cdp, int num, QString& text);
// The context of the last error at a level (0 is the innermost); true when
// there is none at that level.
bool Get_server_error_context(cdp_t cdp, int level, int& type, int& par1, int& par2, int& par3, int& par4);
bool Get_server_error_context_text(cdp_t cdp, int level, QString& text);
// Supplementary name of the last error (the violated constraint, the raising
// routine); true when there is none.
bool Get_server_error_suppl(cdp_t cdp, QString& text);

// Keeps the handle's last error with its context and supplement across the
// calls made to describe it: the database exception names a failure's
// objects with kernel calls of its own, whose success would clear what it
// has still to read.
class TKeptLastError {
public:
    explicit TKeptLastError(cdp_t cdp);
    ~TKeptLastError();
    TKeptLastError(const TKeptLastError&) = delete;
    TKeptLastError& operator=(const TKeptLastError&) = delete;

private:
    struct TState;
    cdp_t FCdp;
    std::unique_ptr<TState> FState;
};
