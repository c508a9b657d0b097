#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// The parsed form of a dialect text: expressions, queries and statements.
// Names keep their spelling; the emitter folds and quotes them.

struct TSqlQuery;
struct TSqlStatement;
using TSqlQueryPtr = std::shared_ptr<TSqlQuery>;
using TSqlStatementPtr = std::shared_ptr<TSqlStatement>;
using TSqlStatementList = std::vector<TSqlStatementPtr>;

struct TSqlName {
    QString text;
    bool quoted = false; // written in backquotes
};
using TSqlNamePath = std::vector<TSqlName>;

struct TSqlExpr;
using TSqlExprPtr = std::shared_ptr<TSqlExpr>;

struct TSqlExpr {
    enum Kind {
        Literal,      // text: PostgreSQL form, ready to emit
        String,       // text: value
        HostVariable, // text: name, mark
        SystemVariable, // @@name
        Recnum,       // @
        Column,       // path: a bare name or a dotted path
        Star,         // path: qualifier, may be empty
        Function,     // path: name; args (null = omitted); distinct
        Binary,       // op, args[0], args[1]
        Unary,        // op (NOT, -, +), args[0]
        IsNull,       // args[0] IS [NOT] text: NULL, TRUE or FALSE; negated
        InList,       // args[0] in args[1..]; negated
        InQuery,      // args[0] in query; negated
        Between,      // args[0] between args[1] and args[2]; negated
        Like,         // args[0] like args[1] [escape args[2]]; negated
        Exists,       // query
        Subquery,     // query
        Case,         // args: [operand or null], when, then, ..., [else]; hasElse
        Cast,         // args[0]; type; collation
        Substring,    // args: value, from, [for]
        Paren,        // args[0]
        Keyword       // text: CURRENT_DATE and the like, already PostgreSQL
    };

    Kind kind = Literal;
    int offset = 0;
    QString text;
    QString op;
    int mark = 0;
    TSqlNamePath path;
    std::vector<TSqlExprPtr> args;
    TSqlQueryPtr query;
    bool negated = false;
    bool distinct = false;
    bool hasElse = false;
    QString type;      // PostgreSQL type of a cast
    QString collation; // platform collation of a cast
};

struct TSqlSelectItem {
    TSqlExprPtr expr;
    TSqlName alias;
};

struct TSqlTableRef;
using TSqlTableRefPtr = std::shared_ptr<TSqlTableRef>;

struct TSqlTableRef {
    enum Kind { Table, Derived, Join };
    Kind kind = Table;
    TSqlNamePath name;
    TSqlName alias;
    TSqlQueryPtr query;
    TSqlTableRefPtr left;
    TSqlTableRefPtr right;
    QString joinType; // "JOIN", "LEFT JOIN", ...
    TSqlExprPtr on;
    std::vector<TSqlName> usingColumns;
};

struct TSqlSelect {
    bool distinct = false;
    std::vector<TSqlSelectItem> items;
    std::vector<TSqlExprPtr> into;
    std::vector<TSqlTableRefPtr> from;
    TSqlExprPtr where;
    std::vector<TSqlExprPtr> groupBy;
    TSqlExprPtr having;
};

struct TSqlOrderItem {
    TSqlExprPtr expr;
    QString direction; // "", "ASC", "DESC" and NULLS placement
};

struct TSqlQuery {
    // A single SELECT, or the operands of a chain of set operations.
    std::shared_ptr<TSqlSelect> select;
    std::vector<TSqlQueryPtr> operands;
    QStringList operators; // "UNION", "UNION ALL", "INTERSECT", "EXCEPT"
    std::vector<TSqlOrderItem> orderBy;
    TSqlExprPtr limit;
    TSqlExprPtr offset;
    bool parenthesized = false;
};

struct TSqlColumnDef {
    TSqlName name;
    QString type;
    QStringList constraints; // PostgreSQL text of NOT NULL, UNIQUE...
    QString collation;       // platform collation
    TSqlExprPtr defaultValue;
    QString mode;            // a routine's parameter: IN, OUT or INOUT
};

struct TSqlTableConstraint {
    TSqlName name;
    QString kind; // PRIMARY KEY, UNIQUE, INDEX, FOREIGN KEY, CHECK
    std::vector<TSqlName> columns;
    TSqlNamePath references;
    std::vector<TSqlName> referencedColumns;
    QString actions;
    TSqlExprPtr check;
};

struct TSqlHandler {
    bool exit = false;
    QStringList sqlStates; // empty with notFound
    bool notFound = false;
    bool sqlException = false;
    TSqlStatementList body;
};

struct TSqlStatement {
    enum Kind {
        Query, Insert, Update, Delete, Set, Call, CreateTable, CreateSequence, CreateProcedure,
        CreateFrontObject, Drop, Grant, Block, If, While, Loop, For, Leave, Return, Open, Fetch, Close,
        DeclareVariable, DeclareCursor, DeclareHandler, Empty
    };

    Kind kind = Empty;
    int offset = 0;
    QString label;
    TSqlNamePath name;                // table, routine, sequence, cursor, variable
    TSqlName alias;
    TSqlName cursor;                  // WHERE CURRENT OF; the cursor a FOR names
    TSqlQueryPtr query;
    TSqlExprPtr target;               // SET target, also of SET x = CALL f()
    TSqlExprPtr expr;                 // SET value, WHERE, IF/WHILE condition, DEFAULT
    std::vector<TSqlExprPtr> args;    // CALL arguments (null = omitted), FETCH targets,
                                      // a front object's category and definition (null = none)
    std::vector<TSqlName> columns;    // INSERT columns, UPDATE targets, DECLAREd variables
    std::vector<TSqlExprPtr> values;  // UPDATE values
    std::vector<std::vector<TSqlExprPtr>> rows; // INSERT VALUES
    std::vector<TSqlColumnDef> columnDefs; // CREATE TABLE columns, CREATE PROCEDURE parameters
    std::vector<TSqlTableConstraint> constraints;
    QStringList options;              // sequence options, privileges, grantees
    QString objectKind;               // DROP TABLE/SCHEMA..., PostgreSQL type of DECLARE
    bool ifExists = false;            // IF [NOT] EXISTS
    bool temporary = false;           // CREATE TEMPORARY TABLE: the session's own, gone with it
    bool detached = false;
    TSqlStatementList body;           // of a block, loop or procedure
    std::vector<std::pair<TSqlExprPtr, TSqlStatementList>> branches; // IF/ELSEIF
    TSqlStatementList elseBody;
    bool hasElse = false;
    std::shared_ptr<TSqlHandler> handler;
};
