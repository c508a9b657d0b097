#pragma once

#include <QString>

// Writing values and names into PostgreSQL text safely.
namespace SqlText {

// 'value' with quotes doubled (standard_conforming_strings is on).
QString QuoteString(const QString& value);

// A name folded to lower case as PostgreSQL folds unquoted names; quoted
// when it is a reserved word, written in backquotes or not a plain name.
QString Identifier(const QString& name, bool forceQuotes = false);

} // namespace SqlText
