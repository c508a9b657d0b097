#pragma once

#include <QString>

// Names and literals written into texts of the platform's dialect, one rule
// each, so that a name stays one name and a text one literal whatever they
// hold. PostgreSQL's own quoting is SqlText's.
namespace DialectText {

// A name in back quotes, its own back quotes doubled. The dialect refuses an
// empty name.
QString QuotedName(const QString& name);
// A table name whose application (schema) may precede a dot; each part
// quoted whole (names run to the server's 63 characters).
QString TableName(const QString& name);
// A string literal in apostrophes, its apostrophes doubled.
QString StringLiteral(const QString& text);
// A string literal in double quotes, its double quotes doubled and line
// breaks turned into blanks (the dialect reads an apostrophe inside double
// quotes as it stands).
QString DoubleQuotedLiteral(const QString& text);

} // namespace DialectText
