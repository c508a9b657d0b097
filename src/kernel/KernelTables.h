#pragma once

#include "kernel/KernelTypes.h"

#include <QString>
#include <cstdint>

// Whole-table calls: saving and restoring a table's rows through a file of
// the client, checking and rebuilding indexes, database checks and compacting.
// Tables are given by their object numbers; the caller must own the table or
// be a database administrator for the checks and rebuilds.

// Writes the table's rows (without their record numbers) to a CSV file with
// a header line of column names.
bool cd_xSave_table(cdp_t cdp, tobjnum table, const QString& fileName);
// Appends the rows of a file written by cd_xSave_table; the header must name
// the table's columns (168 otherwise). flags: reserved, 0.
bool cd_Restore_table(cdp_t cdp, tobjnum table, const QString& fileName, int flags);
// result 1: every index is sound; 0: index (its object number) is not;
// -1 no right to check; -3 no such table.
bool cd_Check_indices(cdp_t cdp, tobjnum table, int& result, int& index);
// enable 1 builds the index (or, for index -1, all of the table's indexes)
// again; enable 0 is accepted and changes nothing, as the server keeps its
// indexes up to date and has no switched-off state.
bool cd_Enable_index(cdp_t cdp, tobjnum table, int index, int enable);

// Counters of cd_Database_integrity; a null pointer is not counted. Storage
// faults of the platform's own file have no counterpart on this server and
// stay 0; damaged definitions count indexes that fail their check, which
// repair builds again.
struct TIntegrityCounters {
    uint32_t* LostBlocks = nullptr;
    uint32_t* LostPieces = nullptr;
    uint32_t* NonexistentLinks = nullptr;
    uint32_t* DoubleUse = nullptr;
    uint32_t* DamagedDefinitions = nullptr;
};
bool cd_Database_integrity(cdp_t cdp, bool repair, const TIntegrityCounters& counters);
// Reclaims the space of deleted rows in the tables the user may vacuum.
bool cd_Compact_database(cdp_t cdp, int value);
