#pragma once

#include <QString>

// Dialect texts built from names and values, so that a name stays one name
// and a text one literal whatever they hold: every back quote put around a
// name goes through SQLQuovaQuotedName, every apostrophe around a text
// through SQLQuovaStringLiteral.

// A name in back quotes, its own back quotes doubled.
QString SQLQuovaQuotedName(const QString& name);
// A string literal, its apostrophes doubled.
QString SQLQuovaStringLiteral(const QString& text);
// A table name whose application (schema) may precede a dot; each part
// quoted whole (names run to the server's 63 characters).
QString SQLQuovaTableName(const QString& name);
