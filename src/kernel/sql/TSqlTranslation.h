#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// A text that starts with U+00DC asks the kernel to run it unprepared.
inline constexpr QChar UnpreparedMark = u'\u00DC';

// A host variable of a dialect text as the statements use it.
struct TSqlHostVariable {
    enum Direction { In = 1, Out = 2, InOut = 3 };
    QString name;             // as first written, without the colon and mark
    Direction direction = In; // In: only read; Out: only written
};

// A table that a query reads in its own FROM (joins included, subqueries
// not): its name as the server knows it (folded) and how the translated
// text names it there (its alias, else the table as written). A derived
// table of that FROM whose select list brings a record number (the record
// number itself, a column or alias of its name, a star over a source that
// brings one) is a source with no table name. The record number
// unqualified names a table's only when one source brings it: none leaves
// it unknown to the server, two make it ambiguous.
struct TSqlSource {
    QString table;
    QString qualifier;
    bool operator==(const TSqlSource&) const = default;
};

// One PostgreSQL statement translated from a dialect text. Host variables
// travel as $1..$n; Params[k] is the host variable (an index into
// TSqlTranslation::HostVariables) bound to $k+1.
struct TSqlStatementText {
    enum Kind {
        Rows,    // a query whose rows the caller reads (a cursor)
        Values,  // one row into the host variables of Outputs (SET :x, SELECT ... INTO)
        Command, // no result
        Call,    // CALL of a procedure; Arguments tells which argument is which host variable
        Block    // a compiled block: create its function (CreateFunctionSql), then run Sql
    };

    Kind kind = Command;
    QString sql;
    QList<int> params;
    QList<int> outputs;   // result column i -> host variable
    QString routine;      // Call: the routine as written (folded), for the catalogue
    QList<int> arguments; // Call: host variable of each argument, -1 when it is an expression
    bool detached = false;
    // Command: the one value of its row is the outcome (the rows a DELETE
    // through _lumra_sys.delete_rows deleted), not the rows it returned.
    bool countInValue = false;
    // An UPDATE of OBJTAB that writes DEFIN; it returns the category,
    // application's schema, name and new definition of each row, and the kernel
    // compiles the routines among them from their new definitions.
    bool definitions = false;
    std::vector<TSqlSource> sources; // Rows: the tables of the query's own FROM (see TSqlSource)
    // Rows: no row is one record of a table (DISTINCT, GROUP BY, HAVING or an
    // aggregate in the list at the top, or a set operation), so the cursor
    // cannot carry record numbers.
    bool grouped = false;

    // Block: PL/pgSQL body of a function whose INOUT parameters are Params.
    QString functionName; // pg_temp.<name>, one per distinct body
    QString functionBody;
    QStringList calledRoutines; // routines the body CALLs (folded), for the catalogue

    // The CREATE FUNCTION text for the PostgreSQL types of Params (one type
    // per parameter). Overloads by type live side by side in pg_temp.
    QString CreateFunctionSql(const QStringList& types) const;
};

// The translation of one dialect text: its statements, run in order.
struct TSqlTranslation {
    QList<TSqlHostVariable> hostVariables;
    std::vector<TSqlStatementText> statements;
    bool unprepared = false; // the text began with the byte 0xDC
    QStringList collatedColumns; // columns its CREATE TABLEs give a collation of their own
    bool asksPlainTextColumns = false; // a prefix test named a column before they were read
    QStringList plainTextColumns; // columns its prefix tests took for plain text (starts_with)

    int HostVariableIndex(const QString& name) const;
};
