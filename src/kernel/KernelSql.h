#pragma once

#include "kernel/KernelTypes.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>

// Statements in the platform's SQL dialect, run with host variables: the
// caller's storage that the kernel reads before and writes after a
// statement. Values always travel as bound parameters.

// Kernel value types of host variables (and of described parameters).
enum : int32_t {
    KT_BOOLEAN = 1,    // 1 byte: 0, 1, null 0x80
    KT_CHAR = 2,       // 1 byte, null 0
    KT_INT16 = 3,      // scaled by the low byte of the type modifier
    KT_INT32 = 4,
    KT_MONEY = 5,      // 48-bit count of hundredths, low 32 bits first
    KT_FLOAT = 6,      // double
    KT_STRING = 7,     // zero-terminated UTF-8 (UTF-16 with KT_WIDE)
    KT_STRING8 = 8,
    KT_STRING9 = 9,
    KT_BINARY = 10,    // capacity in the type modifier, used bytes in Length
    KT_DATE = 11,      // year*372 + (month-1)*31 + day-1
    KT_TIME = 12,      // milliseconds of the day
    KT_TIMESTAMP = 13, // seconds from 1900 in 31-day months
    KT_INT32B = 14,
    KT_INT32C = 15,
    KT_BINARY12 = 16,
    KT_DATETIME = 17,
    KT_BLOB = 18,      // large objects: Value points to corealloc storage of Length bytes
    KT_PICTURE = 19,
    KT_TEXT = 20,
    KT_BLOB21 = 21,
    KT_BLOB22 = 22,
    KT_INT8 = 45,
    KT_INT64 = 46,
};
// Bit 25 of a string's type modifier: 16-bit characters.
constexpr uint32_t KT_WIDE = 0x2000000;

// Direction of a host variable or parameter.
enum : int32_t { HV_UNKNOWN = 0, HV_INPUT = 1, HV_OUTPUT = 2, HV_INOUT = 3 };

// A host variable descriptor: name (at most 18 characters, matched ignoring
// case), direction, kernel type, type modifier (capacity of texts and
// binaries; precision * 256 + scale of scaled integers), the caller's
// storage and its size, and the length of a large object.
struct THostVariable {
    char Name[20] = {};
    int32_t Direction = HV_UNKNOWN;
    int32_t Type = 0;
    uint32_t Specif = 0;
    void* Value = nullptr;
    int32_t Size = 0;
    int32_t Length = 0;
};

// Room for the results of one text: one per statement (rows affected or read).
constexpr int SQL_RESULT_COUNT = 10;
// A prepared statement; 0 is none.
using tstmt = uint32_t;

// Storage of the kernel's results and of large-object host variables.
void* corealloc(size_t size);
void* corerealloc(void* block, size_t size);
size_t coresize(const void* block);
void corefree(void* block);

// Runs a text of one or more statements. results (may be null) gets one
// entry per statement, up to SQL_RESULT_COUNT.
bool cd_SQL_execute(cdp_t cdp, const QString& text, uint32_t* results);
bool cd_SQL_host_execute(cdp_t cdp, const QString& text, uint32_t* results, THostVariable* vars, int count);
// Runs a text of one statement that gives nothing back (a command or a
// call with input host variables only) without waiting for its answer:
// outside a transaction, with nothing else due on the connection and the
// statement prepared by an earlier run of the text, it is sent and the
// call returns at once. Its answer is taken before the handle's next word
// to the server (any kernel call that may talk to it, the logout too), so
// order and effects are as if it had waited; a failure found then calls
// failed with the handle's error set to it (cd_Sz_error and the context,
// the text at the last level) and is no failure of the call that found
// it. Otherwise the text runs as cd_SQL_host_execute runs it and a failure
// is this call's.
bool cd_SQL_host_execute_deferred(cdp_t cdp, const QString& text, THostVariable* vars, int count,
                                  std::function<void()> failed);
// Prepares a text for repeated runs; the host variables stay the caller's
// and are read and written at every cd_SQL_exec_prepared.
bool cd_SQL_prepare(cdp_t cdp, const QString& text, tstmt& handle);
bool cd_SQL_host_prepare(cdp_t cdp, const QString& text, tstmt& handle, THostVariable* vars, int count);
bool cd_SQL_exec_prepared(cdp_t cdp, tstmt handle, uint32_t* results, int& resultCount);
bool cd_SQL_drop(cdp_t cdp, tstmt handle);
// How many changes of the schema (CREATE, ALTER, DROP, DO...) the handle
// has run: what a caller keeps of the catalogue for the login holds while
// the number stays. Another login's changes are not counted.
bool cd_Schema_changes(cdp_t cdp, uint64_t& changes);

// One described parameter place ("?" or a host variable, in order of
// appearance) of a prepared statement.
struct TSqlParamInfo {
    int32_t Type;
    uint32_t Specif;
    int32_t Direction;
    int32_t Reserved;
};
// A block (freed with corefree): a 32-bit count, then one TSqlParamInfo per place.
bool cd_SQL_get_param_info(cdp_t cdp, tstmt handle, void*& block);

// A value in kernel form written as a literal of the dialect (texts
// quoted with inner quotes doubled, binaries as X'..', the null value as
// NULL), for conditions that the programs compose.
bool cd_convert_to_SQL_literal(cdp_t cdp, QString& literal, const void* value, int type, uint32_t specif);
