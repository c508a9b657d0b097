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

// $tag$ text $tag$ on lines of their own, with a tag built from `name`
// that the text (its string literals included) does not hold.
QString DollarQuoted(const QString& text, const QString& name);

} // namespace SqlText
