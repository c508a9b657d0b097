#pragma once

#include <QString>

// What a query of the dialect says at its top level, read from the parser's
// tree: a keyword in a literal, a comment, a subquery or a quoted name does
// not count. A dataset decides by it whether a condition or an order can be
// appended to the query or the query must be wrapped as a sub-select.
struct TSqlQueryClauses {
    bool readable = false;   // one query statement that the parser reads
    bool takesWhere = false; // one SELECT without WHERE, GROUP BY, HAVING, ORDER BY, LIMIT
    bool takesOrder = false; // no ORDER BY, LIMIT or OFFSET of the whole query
    QString singleTable;     // the one table of a SELECT that joins and groups nothing, as written
};

// The clauses of a query text. A text that is no readable query takes both
// a condition and an order as it stands (the server then reports its own
// error about the text as written).
TSqlQueryClauses QueryClauses(const QString& text);
