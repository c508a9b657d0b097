#pragma once

// Inner state of the cursors of a client handle. A cursor is a server-side
// scroll cursor whose rows are read in windows (a small query opened again
// is read whole, without one); each row carries, after its columns, the
// record numbers (hidden column _recnum) of its base tables, so that a
// record can be read again, written and deleted in its table. Only kernel
// units include this header.
//
// A helper of the cursor code that can fail answers as the kernel's calls
// do: true on failure, with the handle's error set (Fail), false otherwise
// (Ok). One that finds a result answers it or null with the error set; a
// question (Is..., Depends..., ...Hold) answers the question.

#include "kernel/ClientState.h"
#include "kernel/KernelCursors.h"
#include "kernel/KernelPipeline.h"
#include "kernel/KernelValueCodec.h"
#include "kernel/sql/TSqlTranslation.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace kernel {

// The hidden column that numbers the records of the system's tables.
inline constexpr const char* RecnumColumn = "_recnum";

using TSharedResult = std::shared_ptr<PGresult>;

// One row of a server result, valid until the next call on its cursor: a
// window row is the cursor's, a row read again keeps its own result. Taking
// one costs no reference count, as every record read takes one.
struct TRowRef {
    const PGresult* Result = nullptr;
    int Row = 0;
    TSharedResult Own; // the result of a row read again
    const char* Value(int column) const { return PQgetvalue(Result, Row, column); }
    QByteArrayView View(int column) const { return {PQgetvalue(Result, Row, column), PQgetlength(Result, Row, column)}; }
    bool IsNull(int column) const { return PQgetisnull(Result, Row, column) != 0; }
};

struct TCursorColumn {
    QString Name;
    QString Reported;     // the name as the platform reports it (SqlText::ReportedName)
    TKernelType Type;
    int Base = -1;        // index into the cursor's base tables, -1 for none
    QString BaseColumn;   // the column in that table, empty for an expression
    bool Updatable() const { return Base >= 0 && !BaseColumn.isEmpty(); }
};

struct TCursorBase {
    unsigned Oid = 0;
    QByteArray Name; // quoted and qualified
};


// A table behind a query's columns, as the catalogue describes it: a table,
// or a view that takes updates.
struct TBaseInfo {
    QByteArray Name;     // quoted, qualified
    QString RelName;
    bool HasRecnum = false;
    bool Insertable = false;        // a table, or a view that takes inserts
    std::map<int, QString> Columns; // attribute number -> name, of the columns that take updates
    bool operator==(const TBaseInfo&) const = default;
};

// What the analysis of a query finds. Rows of every cursor read (window,
// read again, appended, a subcursor's) have the same layout: the columns,
// then the record numbers of the base tables.
struct TCursorShape {
    QByteArray Keyed;          // the query with the base record numbers after its columns
    QByteArray RowList;        // select list over Keyed, its columns aliased a0..an, its record numbers _rk0..
    QByteArray ValueList;      // the same with large values whole, for conditions on them
    QByteArray AheadList;      // the large values of RowList's lengths, each up to LargeAheadBytes whole (else null)
    int KeyedWidth = 0;        // columns of Keyed
    // Its rows are Keyed's as they stand (no large value read as its
    // length, no record number of its select list left out): it is declared
    // over Keyed itself, without a select around it.
    bool Plain = true;
    std::vector<TCursorColumn> Columns;
    std::vector<TCursorBase> Bases;
    bool Insertable = false;
    QByteArray Signature;      // the description of Keyed, to see a shape gone stale
    bool KeysUnchecked = false; // Keyed is not yet described: its record numbers may be another table's
    bool Guessed = false;       // not described yet at all: its declaration's first window describes it
    std::vector<unsigned> TablesUnchecked; // tables described from the login's cache, to be checked
    bool Small = false;        // kept: its last cursor had all its rows in the first window
    bool SessionBound = false; // kept: its rows depend on the session (DependsOnSession of its text)
};

// A large value up to this length comes whole with a length asked of the
// server, or with a row read by its key.
constexpr int LargeAheadBytes = 65536;

// One large value of a record's table row, read with the length asked.
struct TLargeAheadValue {
    int Column = 0;
    bool Null = false;
    uint32_t Length = 0;
    bool Whole = false; // Value holds the whole value (short enough)
    QByteArray Value;
};

// The large values of a record's table row read together with the length
// asked (LargeLength), or with the row read whole by its key, for the
// lengths and pieces read next; they stand while the handle runs no other
// statement.
struct TLargeAhead {
    int64_t Physical = -1;  // the record's position, -1 none
    uint64_t Statement = 0; // the handle's statement they came with (TCursorTable::HandleStatements)
    std::vector<TLargeAheadValue> Values;
};

// A row looked for by a cursor's declaration (cd_Open_cursor_finding): the
// position of the first row satisfying a condition comes with the first
// window of record numbers, so that the rows are ordered once for both.
struct TCursorSought {
    QString Condition;      // as the caller wrote it
    QByteArray Sql;         // in PostgreSQL, until the cursor is declared
    bool Found = false;     // the declaration answered, until cd_Find_record takes it
    int64_t Position = -1;  // from 0, -1 for no such row
    std::vector<qlonglong> Keys;
};

struct TCursor : TCursorShape {
    int Handle = 0;
    bool IsTable = false;      // a table addressed by its record numbers
    QByteArray Portal;         // name of the server cursor
    PGconn* Conn = nullptr;    // the connection that holds the server cursor
    int Transaction = 0;       // the reading transaction it was declared in
    int Parent = 0;            // the cursor a subcursor was opened on
    TCursorParams Params;      // bound again to every query built on Keyed
    bool Dead = false;         // its server cursor went with a rolled back transaction
    bool Complete = false;     // read whole at its open: no server cursor, every row in Window
    bool Redeclared = false;   // its server cursor is declared already, to be closed and declared again
    bool AllRows = false;      // to be read to its end: planned for all its rows (cd_Plan_cursors_for_all_rows)
    bool ForCount = false;     // to be counted: planned for all its rows, declared without a window (cd_Plan_cursors_for_count)
    bool ByKey = false;        // reads one row by its key: read whole by a generic plan (cd_Plan_cursors_by_key)
    // Declared in the handle's read-only transaction: its rows are served as
    // that transaction computed them (its commit keeps them on the server),
    // never read again from its tables, which would run its query outside it.
    bool AsRead = false;
    // Its server cursor gives the record numbers alone (KeysQuery): moving
    // and counting compute none of the columns, and each window's rows are
    // read by their record numbers when the window is taken.
    bool ByKeys = false;
    TCursorSought Sought;

    // Rows of the server cursor: -1 while the end has not been reached.
    int64_t ServerRows = -1;
    int64_t ServerPos = 0;     // rows before the server cursor's position, -1 unknown
    TSharedResult Window;
    int64_t WindowStart = 0;
    std::vector<bool> Served;  // a window row already handed out is read again from its table
    TSharedResult Ahead;       // the next window, read ahead
    TSharedResult CountFailure; // the failure of its count sent ahead, told by the next count
    int64_t AheadStart = -1;   // where it starts, -1 when none was asked for
    int AheadSize = 0;         // the rows asked for
    std::vector<std::vector<QVariant>> Appended; // record numbers of records inserted through the cursor
    std::vector<int64_t> Deleted; // sorted positions deleted through the cursor
    std::vector<int64_t> Written; // sorted positions written through the cursor, read from their tables
    std::vector<int64_t> Freed;   // sorted positions no longer counted
    int64_t ReadAgainAt = -1;     // the position of the record last read again, until it is written
    TSharedResult ReadAgainRow;   // its row
    TLargeAhead LargeAhead;

    int Keys() const { return int(Bases.size()); }
    bool Updatable() const { return !Bases.empty(); }
};

// A statement the reader prepared to read a small query whole, and the
// query's own statement its description comes from at each read (the server
// analyses it again only after a change of what it reads); they go with the
// reader's connection.
struct TReaderStatement {
    QByteArray Name;
    QByteArray DescriptionName;
    uint64_t Used = 0;       // when it last ran: the oldest go first
    bool Made = false;       // the reader has it
    bool Described = false;  // the reader has the query's own statement
    int Runs = 0;            // runs of its plan
};

// The cursors of one handle. A cursor opened outside a transaction of the
// handle lives on the reader, a second connection of the same login, in a
// read transaction that stays open while it has cursors: the handle's own
// commits never touch them. A cursor opened in the handle's transaction (it
// must see the transaction's writes), or whose query depends on the session,
// lives on the handle's connection.
struct TCursorTable {
    PGconn* Conn = nullptr;
    PGconn* Reader = nullptr;
    QString ReaderPath;        // the search path the reader has
    int ReaderTransaction = 0; // counts the reader's transactions
    std::map<int, std::unique_ptr<TCursor>> Cursors;
    // Analysed queries of the login, by their text and parameter types:
    // hashed, for texts of one beginning compared at every open cost more.
    std::unordered_map<QByteArray, TCursorShape> Shapes;
    std::map<unsigned, TBaseInfo> Tables;      // tables behind them
    // Kept queries that a whole read found longer than one window, with the
    // values of their cursors that have had all their rows in the first
    // window since: opened with other values, they are declared at once.
    std::map<QByteArray, std::set<QByteArray>> LongQueries;
    std::set<unsigned> Unguessed;              // tables whose new queries are described before they are declared
    std::map<QByteArray, TReaderStatement> Statements; // the reader's whole reads, by their text and types
    uint64_t StatementClock = 0; // numbers the whole reads' names and uses
    bool OwnsTransaction = false; // a transaction the kernel opened only to read cursors
    int AheadOf = 0; // the cursor whose read-ahead the reader has yet to answer, 0 for none
    int CountOf = 0; // the cursor whose count the reader has yet to answer, 0 for none
    int64_t CountFrom = 0; // rows before its server cursor's position when the count was sent
    bool CountInSavepoint = false; // the count runs under a savepoint of the reader's transaction
    std::vector<TPgResult> CountAnswers; // the answers of its statements taken so far
    bool ClosePending = false; // a close sent to the reader (a pipeline of its own) whose answer is not read yet
    bool CloseCommits = false; // that close commits the reader's transaction
    TCursorSought NextSought; // the row the next cursor opened seeks (cd_Find_in_next_cursor)
    uint64_t HandleStatements = 0; // counts the statements of the handle's connection (BeforeStatement)
    ~TCursorTable();
};

// Reads on cursors of the handle's connection run in a transaction of the
// kernel's own while nothing else happens on the handle; any other call first
// commits it through EndCursorReading (ClientState.h), after which the server
// keeps the rest of the cursors' rows. It answers true when the cursors were
// lost instead.

TCursorTable& CursorTable(cdp_t cdp);
// The cursor of a handle (a negative number) or a table (its object number)
// with the table's rows numbered by their record numbers; null with the
// handle's error set.
TCursor* FindCursor(cdp_t cdp, int number);
// A table of the system (with record numbers) as a cursor without a server
// cursor; with views, a view's columns too (writable as far as the view
// takes updates).
std::unique_ptr<TCursor> DescribeTable(cdp_t cdp, unsigned oid, bool views = false);

// Opens a cursor on a PostgreSQL query with its parameters; the new handle
// or 0 with the error set. The sources are the tables of the query's FROM
// as the translator read them: a record of a join is read again through
// the names the query gives its tables. Without them only a query of one
// table has records. A grouped query (see TSqlStatementText) has none: its
// cursor is read-only.
// The first such cursor opened (not a subcursor) takes the row the handle
// seeks (cd_Find_in_next_cursor): one that goes by its record numbers
// (KeysQuery) looks for it in its declaration, any other leaves it to
// cd_Find_record.
int OpenCursor(cdp_t cdp, const QByteArray& query, const std::vector<TSqlSource>& sources, bool grouped,
               int parent = 0, const TCursorParams& params = {});
bool CloseCursor(cdp_t cdp, int handle);

// Count of the cursor's records, deleted ones included until freed.
bool RecordCount(cdp_t cdp, TCursor& cursor, int64_t& count);
// Sends the count of a cursor on the reader without waiting for it, and
// tells where its count stands (see cd_Rec_cnt_ahead); the reader's next
// statement, or RecordCount, takes the answer. Never waits for a count,
// its own or another cursor's.
bool CountAhead(cdp_t cdp, TCursor& cursor, TCountAhead& state);
// The row of a record: from the window, or read again from its tables. A
// window row is handed out once and read again after, as its tables have
// it now. asRead hands out the row as the record was last read (the
// values that come with the row, asked after the record itself): the row
// last read again, else the window row while the record was not written
// through the cursor since.
bool ReadRow(cdp_t cdp, TCursor& cursor, int64_t record, TRowRef& row, bool asRead = false);
// The base record numbers of a record.
bool RecordKeys(cdp_t cdp, TCursor& cursor, int64_t record, std::vector<QVariant>& keys);
// Forgets what the window holds of a record after it was written: from
// now on it is read from its tables.
void Touched(TCursor& cursor, int64_t record);
// Whether the record at a server position was written through the cursor.
bool IsWritten(const TCursor& cursor, int64_t physical);
// Server position of a record number (records freed are skipped).
int64_t Physical(const TCursor& cursor, int64_t record);
bool IsDeleted(const TCursor& cursor, int64_t physical);
void MarkDeleted(TCursor& cursor, int64_t physical);
void FreeDeleted(TCursor& cursor);

// The column of a record (1-based as the platform counts); null with 165.
const TCursorColumn* Column(cdp_t cdp, const TCursor& cursor, int column);
// Index of a column's value in a row, and of a base's record number: after
// the columns.
inline int RowIndex(const TCursor& /*cursor*/, int column) { return column - 1; }
inline int KeyIndex(const TCursor& cursor, int base) { return int(cursor.Columns.size()) + base; }

TSharedResult Shared(TPgResult result);
// Runs a statement of a cursor read; a failure inside the kernel's own
// transaction ends it, and with it the cursors declared in it.
TPgResult CursorExec(cdp_t cdp, const QByteArray& sql, const QVariantList& params = {});
// The same by a statement the session prepares once for its text (no binary
// values): a read the kernel repeats with other values, a record's large
// values by its number, is not planned again at every run.
TPgResult CursorPreparedExec(cdp_t cdp, const QByteArray& sql, const QVariantList& params);
// Runs a query built on the cursor's text: its own parameters take $1...,
// params follow them.
TPgResult CursorQueryExec(cdp_t cdp, const TCursor& cursor, const QByteArray& sql, const QVariantList& params = {});
// The same with the parameters given whole ($1... in their order).
TPgResult CursorQueryExec(cdp_t cdp, const TCursorParams& params, const QByteArray& sql);
// Runs a statement on the cursor's server cursor, on the connection that
// holds it; a failure inside a reading transaction ends it.
TPgResult PortalExec(cdp_t cdp, TCursor& cursor, const QByteArray& sql);
// The same for statements sent together in one round trip; the result of
// the last, or null after the first failure.
TPgResult PortalExec(cdp_t cdp, TCursor& cursor, const std::vector<QByteArray>& statements);
// Runs a query with its parameters on the connection that holds the
// cursor's server cursor, as PortalExec.
TPgResult PortalQuery(cdp_t cdp, TCursor& cursor, const QByteArray& sql, const TCursorParams& params);
// The query that gives a cursor's rows in their layout; with wholeValues
// large values come whole instead of as their lengths.
QByteArray RowQuery(const TCursor& cursor, bool wholeValues = false);
// A select of the list given (of RowList's aliases and record numbers) over
// the cursor's query.
QByteArray SelectOverKeyed(const TCursor& cursor, const QByteArray& list);
// The cursor's rows in their layout, large values whole (so that a
// condition can compare text), named by the cursor's columns and _k0...
// for the base record numbers, each followed by its position _super_pos.
QByteArray PositionedRows(const TCursor& cursor);
// The query of the position among a cursor's rows (from 0, and the base
// record numbers) of its first row satisfying condition (in PostgreSQL, over
// the cursor's column names). It names only the columns it needs, so the
// planner computes no others, and numbers rows of the keys alone.
QByteArray PositionQuery(const TCursor& cursor, const QByteArray& condition);
// Whether the select list of a query computes values (calls a function or
// reads a subquery): its cursor is declared over its record numbers.
bool ComputesColumns(const QByteArray& query);
// The query a cursor with record numbers is declared over when it goes by
// them: the record numbers alone, in the query's order. The planner leaves
// out every column but those the order needs.
QByteArray KeysQuery(const TCursor& cursor);
// The same for a cursor that seeks a row (TCursorSought): after the record
// numbers its first row has the position and record numbers of the first
// row satisfying the condition as an array ({position,keys...}), and the
// record numbers of a first window's rows from it on ({{keys...},...}),
// both null for none (and on every other row).
QByteArray SeekingKeysQuery(const TCursor& cursor);
// The query of the rows of the records whose numbers of a base are in an
// array parameter, for each of bases in turn from $parameter on (any of
// them; the rows in no particular order).
QByteArray RowsByKeysQuery(const TCursor& cursor, const std::vector<int>& bases, int parameter);
// A column name quoted as an identifier without a connection.
QByteArray QuoteName(const QString& name);

} // namespace kernel
