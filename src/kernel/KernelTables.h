#pragma once

#include "kernel/KernelTypes.h"

#include <QString>
#include <cstdint>

// Whole-table calls: saving and restoring a table's rows through a file of
// the client, checking and rebuilding indexes, database checks and compacting.
// Tables are given by their object numbers; the caller must own the table or
// be a database administrator for the checks and rebuilds.

// Writes the table's rows (without their record numbers) to a CSV file with
// a header line of column names. Both report progress by rows.
bool cd_xSave_table(cdp_t cdp, tobjnum table, const QString& fileName);
// Appends the rows of a file written by cd_xSave_table; the header must name
// the table's columns (168 otherwise). flags: reserved, 0.
bool cd_Restore_table(cdp_t cdp, tobjnum table, const QString& fileName, int flags);
// Appends rows given as CSV text (UTF-8, comma separated, no header, the
// table's columns in their order) in one COPY: a refused row appends none.
bool cd_Append_rows(cdp_t cdp, tobjnum table, const QByteArray& csvRows);
// result 1: every index is sound; 0: index (its object number) is not;
// -1 no right to check; -3 no such table.
bool cd_Check_indices(cdp_t cdp, tobjnum table, int& result, int& index);
// enable 1 builds the index (or, for index -1, all of the table's indexes)
// again; enable 0 is accepted and changes nothing, as the server keeps its
// indexes up to date and has no switched-off state.
bool cd_Enable_index(cdp_t cdp, tobjnum table, int index, int enable);

// Counts faults of the database; a null counter is not counted. Storage
// faults of the platform's own file (lost blocks and pieces, links to no
// block, blocks used twice) have no counterpart on this server and stay 0;
// damaged definitions count indexes that fail their check, which repair
// builds again. Reports progress by tables checked.
bool cd_Database_integrity(cdp_t cdp, bool repair, uint32_t* lostBlocks, uint32_t* lostPieces,
    uint32_t* nonexistentLinks, uint32_t* doubleUse, uint32_t* damagedDefinitions);
// Reclaims the space of deleted rows in the tables the user may vacuum.
bool cd_Compact_database(cdp_t cdp, int value);

// Storage of the database, in the server's blocks.
struct TFilBlocks {
    uint32_t BlockSize = 0;         // bytes of a block
    uint32_t DatabaseBlocks = 0;    // the whole database
    uint32_t ApplicationBlocks = 0; // tables and indexes of the selected application
    uint32_t TempLimitBlocks = 0;   // temporary files a session may fill; 0 no limit
};
// get 1 reads the block; get 0 sets TempLimitBlocks (the other fields are
// ignored) for this session and the logins that follow: database
// administrators only (154 otherwise), 170 for a limit the server cannot take.
bool cd_GetSet_fil_blocks(cdp_t cdp, int get, TFilBlocks& block);
// Makes the selected application read-only, as on a read-only medium: every
// right to insert, change, delete or empty its tables is revoked (the owner
// may grant them again; superusers keep writing). Database administrators
// only; 149 without a selected application.
bool cd_CD_ROM(cdp_t cdp);
