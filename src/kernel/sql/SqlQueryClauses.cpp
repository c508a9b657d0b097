/*
 * Parses a query text and reduces the tree to a few facts about its top level. QueryClauses strips
 * a leading mark, parses, and hands a lone query statement to Describe; everything else gets one
 * fixed answer.
 */
#include "kernel/sql/SqlQueryClauses.h"

#include "kernel/sql/ESqlSyntaxError.h"
#include "kernel/sql/SqlParser.h"
#include "kernel/sql/TSqlTranslation.h"

namespace {

// Joins the bare name texts, so path parts s and T give s.T without any quoting.
QString WrittenName(const TSqlNamePath& path)
{
    QStringList parts;
    for (const TSqlName& name : path)
        parts << name.text;
    return parts.join(u'.');
}

// The one table of a SELECT that reads one table, joins nothing and groups
// nothing, so each of its rows is one record of the table.
QString SingleTable(const TSqlSelect& select)
{
    // The size is tested first, so front() is never called on an empty FROM list.
    if (select.from.size() != 1 || select.from.front()->kind != TSqlTableRef::Table
        || !select.groupBy.empty() || select.having)
        return QString();
    return WrittenName(select.from.front()->name);
}

TSqlQueryClauses Describe(const TSqlQuery& query)
{
    TSqlQueryClauses clauses;
    clauses.readable = true;
    clauses.takesOrder = query.orderBy.empty() && !query.limit && !query.offset;
    // Without a plain select here, takesWhere stays false and singleTable stays empty.
    if (const TSqlSelect* select = query.select.get()) {
        // Builds on takesOrder because a condition cannot be appended behind ORDER BY, LIMIT or
        // OFFSET.
        clauses.takesWhere = clauses.takesOrder && !select->where && select->groupBy.empty() && !select->having;
        clauses.singleTable = SingleTable(*select);
    }
    return clauses;
}

} // namespace

TSqlQueryClauses QueryClauses(const QString& text)
{
    const QString query = text.startsWith(UnpreparedMark) ? text.mid(1) : text;
    TSqlStatementList statements;
    try {
        statements = TSqlParser(query).Statements();
    } catch (const ESqlSyntaxError&) {
        statements.clear();
    }
    // Syntax errors, empty input and several statements all end here.
    if (statements.size() != 1 || statements.front()->kind != TSqlStatement::Query)
        return {false, true, true, QString()};
    return Describe(*statements.front()->query);
}
