#pragma once

#include <QString>

// Writing values and names into PostgreSQL text safely.
namespace SqlText {

// 'value' with quotes doubled (standard_conforming_strings is on).
QString QuoteString(const QString& value);

// A name in double quotes as it is, its double quotes doubled.
QString QuotedIdentifier(const QString& name);

// A name folded to lower case as PostgreSQL folds unquoted names; quoted
// when it is a reserved word, written in backquotes or not a plain name.
QString Identifier(const QString& name, bool forceQuotes = false);

// A name the server gives back (a column of a result, a table) as the
// platform reports it: the dialect folds every name it writes, so a name
// without an upper-case letter is reported in upper case, as the data
// dictionary writes it; one with an upper-case letter was created quoted
// outside the dialect and keeps its case.
QString ReportedName(const QString& name);

// $tag$ text $tag$ on lines of their own, with a tag built from `name`
// that the text (its string literals included) does not hold.
QString DollarQuoted(const QString& text, const QString& name);

} // namespace SqlText
