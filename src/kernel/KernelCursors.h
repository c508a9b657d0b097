#pragma once

#include "kernel/KernelTypes.h"

#include <QString>
#include <cstdint>
#include <vector>

struct THostVariable;

// Cursors: numbered views of a query's rows, addressed by record number from
// 0. A cursor over tables of the system maps each record to the records of
// its tables (their hidden record numbers), so records are read again from
// their tables, written and deleted there. A record keeps its number when it
// is deleted and is still counted until cd_Free_deleted. Rows are read from
// the server in windows; a cursor holds its whole result only when it fits
// one (a small query opened again is read whole).
//
// Calls that take a "cursor or table" accept a cursor number or a table's
// object number; a table's records are numbered by their record numbers.
//
// A cursor opened in the handle's read-only transaction (cd_Start_transaction)
// is declared there and keeps the rows that transaction computed, the rest of
// them at its commit: its records are never read again from their tables nor
// written, and a subcursor over it is refused (163) once the transaction has
// ended, since either would run its query outside it.

// A cursor number (-32768 to -16385) or a table's object number.
using tcursnum = int;

// Opens a cursor on a SELECT. A cursor over one table takes inserts; a
// cursor over several tables (a join) reads and writes their records but
// takes no inserts (135); a cursor whose rows are not records of tables
// (aggregates, DISTINCT, set operations) is read-only.
bool cd_Open_cursor_direct(cdp_t cdp, const QString& select, tcursnum& cursor);
// The next cursor the handle opens (directly or by a statement; empty
// condition: none) is to be followed by cd_Find_record of condition (as for
// a subcursor). A cursor whose columns are computed (one that goes by its
// record numbers) finds that record in its declaration, as its rows stand
// there: the rows are ordered once for both and the search costs no round
// trip of its own. Its first cd_Find_record of the same condition takes the
// record; any other cursor, and any later search, asks the server then. No
// round trip of its own.
bool cd_Find_in_next_cursor(cdp_t cdp, const QString& condition);
// Whether the cursors the handle opens from now on (directly or by a
// statement) will be read to their end, as a reader of a statement's rows
// reads them: each is planned for all its rows. Otherwise a cursor is planned
// for the first rows a list shows (the database's cursor_tuple_fraction),
// which makes a plan that reads all rows slow. No round trip of its own: the
// declaration says it.
bool cd_Plan_cursors_for_all_rows(cdp_t cdp, bool allRows);
// Whether the cursors the handle opens from now on are opened to be counted
// (a list's count taken by a cursor of its own): each is planned for all
// its rows, as one read to its end, and declared without its first window,
// so that its open plans the query and runs none of it and the count
// (cd_Rec_cnt_ahead) makes the whole pass, in the background. Rows read
// from it later come as from any cursor.
bool cd_Plan_cursors_for_count(cdp_t cdp, bool forCount);
// Whether the cursors the handle opens from now on read one row by its key
// (their parameters the key's value): a small one read whole then runs the
// reader's kept statement by its generic plan, where the reader otherwise
// plans every read for its values. No round trip of its own.
bool cd_Plan_cursors_by_key(cdp_t cdp, bool byKey);
bool cd_Close_cursor(cdp_t cdp, tcursnum cursor);
// Records of a cursor (deleted ones included until freed) or of a table.
bool cd_Rec_cnt(cdp_t cdp, tcursnum number, trecnum& count);
// Where a cursor's count stands, as cd_Rec_cnt_ahead tells it.
enum class TCountAhead {
    Known,     // at hand: cd_Rec_cnt answers without the server (a failed count tells its error)
    Counting,  // on its way: cd_Rec_cnt waits only for what is left of it
    WouldWait, // not counted ahead: cd_Rec_cnt would count now, waiting for the whole pass
};
// Starts counting a cursor's records without waiting for the answer, so a
// program can go on while the server counts, and tells where the count
// stands; never waits for the server. The count runs on the reader, in the
// cursor's own snapshot; a count asked while the reader counts another
// cursor is sent by a later call once that one has come (Counting
// meanwhile). A cursor on the handle's connection and a table are not
// counted ahead (WouldWait). Asked again, it takes what the reader has sent
// so far. Any other statement that needs the reader waits for the count
// first; closing the cursor stops it.
bool cd_Rec_cnt_ahead(cdp_t cdp, tcursnum number, TCountAhead& state);
// Whether the cursor's count is known without asking the server (its rows
// came whole, or it was counted); never sends anything.
bool cd_Rec_cnt_known(cdp_t cdp, tcursnum number, bool& known);
// Forgets the deleted records of a cursor, so that the later ones move up;
// for a table the server reclaims the space of its deleted rows.
bool cd_Free_deleted(cdp_t cdp, tcursnum number);

// A cursor on the records of a cursor that satisfy a condition (an SQL
// expression over the cursor's column names); cd_Super_recnum maps back.
bool cd_Open_subcursor(cdp_t cdp, tcursnum cursor, const QString& condition, tcursnum& subcursor);
// The same with the condition's host variables (":Name"), bound by name as
// parameters: values never stand in the condition's text.
bool cd_Open_subcursor(cdp_t cdp, tcursnum cursor, const QString& condition, const THostVariable* vars, int count,
                       tcursnum& subcursor);
// The first record of a cursor that satisfies a condition (as for a
// subcursor), 131 when none does. The server counts the position over the
// record numbers and the columns the condition and the order need: the
// cursor's other columns are not computed (unless their expressions are
// volatile).
bool cd_Find_record(cdp_t cdp, tcursnum cursor, const QString& condition, trecnum& record);
// Whether a record of a cursor over tables is the first row that satisfies
// a condition as the server has the rows now (the query of
// cd_Find_record), told by its base record numbers: no other record is
// read. A cursor without records of tables gets 170.
bool cd_Is_first_found(cdp_t cdp, tcursnum cursor, trecnum record, const QString& condition, bool& first);
// The record of a subcursor in the cursor it was opened on, or the record
// number in a table (super is the table's object number) of a record of any
// cursor over that table; 131 when there is no such record.
bool cd_Super_recnum(cdp_t cdp, tcursnum subcursor, tcursnum super, trecnum subrecord, trecnum& superrecord);
// The record number in the base table with the index (as cd_Get_base_tables
// lists them) of a cursor record.
bool cd_Translate(cdp_t cdp, tcursnum cursor, trecnum record, int table, trecnum& tablerecord);
// The tables whose records a cursor's records are (object numbers).
bool cd_Get_base_tables(cdp_t cdp, tcursnum cursor, std::vector<tobjnum>& tables);

// Descriptor of a column of a cursor or table.
struct d_attr {
    QString name;
    int type = 0;          // kernel value type
    int multi = 1;         // multiplicity
    uint32_t specif = 0;   // type modifier
    int size = 0;          // bytes in a record, -1 for a large value
    bool updatable = false;
    int base_table = -1;   // index of its base table, -1 for an expression
    QString base_column;   // its column in that table
};
struct d_table {
    std::vector<d_attr> attrs; // the platform's column 1 is attrs[0]
    bool updatable = false;    // records can be written
    bool insertable = false;   // records can be inserted
    std::vector<tobjnum> base_tables;
    int record_size = 0;       // bytes of cd_Read_record
};
// The descriptor of a cursor (category CATEG_CURSOR) or a table (CATEG_TABLE
// or CATEG_VIEW with its object number); null on failure. Released with
// release_table_d.
d_table* cd_get_table_d(cdp_t cdp, tobjnum number, tcateg category);
void release_table_d(d_table* table);

// The definition of a view, procedure or trigger as the server holds it; for
// a table its column list as CREATE TABLE.
bool cd_Load_objdef(cdp_t cdp, tobjnum number, tcateg category, QString& definition);

// Brackets a group of reads. Every call of the group answers at once (its
// failure is its own), so cd_send_package has nothing left to report.
bool cd_start_package(cdp_t cdp);
bool cd_send_package(cdp_t cdp);

// Maintenance window of an administrator: 1 takes the server's maintenance
// lock (other administrators' maintenance waits), 2 gives it back.
bool cd_Operation_limits(cdp_t cdp, int operation);
