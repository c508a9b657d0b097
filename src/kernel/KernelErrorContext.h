#pragma once

// The server error context of a handle's last failure: the levels that
// Get_server_error_context reads, innermost first. Tables, columns and
// indexes are given by number as the catalogue numbers them (a table by its
// object number, a column from 1 as cd_Enum_attributes_ex lists them, an
// index as _IV_INDICIES numbers it with @), so that the database exception
// can name them. Where the server cannot be asked (a failed transaction takes
// no more statements) a level carries its description as text instead. Only
// kernel units include this header.

#include "kernel/ClientState.h"

namespace kernel {

// The levels of a failure that the server reported.
void FillErrorContext(cdp_t cdp, const PGresult* result, const QByteArray& sqlState);
// A record lock refused: the table and record, the kind of the locks that
// other clients hold on it and the user holding the first of them.
void AddLockContext(cdp_t cdp, uint32_t table, uint32_t record);
// The record whose write failed, where the server did not tell it.
void NoteContextRecord(cdp_t cdp, uint32_t table, trecnum record);

} // namespace kernel
