#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Where SQL texts stand in a source folder: the statements of a window
// belong to a unit below the widgets, so the check lists the files that
// still hold one.
//
// The files are read as the compiler reads them: comments and #include
// lines are left out, a character literal is skipped, ordinary and raw
// string literals are taken with their prefixes, and literals that follow
// one another with only blanks between them are one text (how the
// compiler joins them). A text is SQL when
//  - it begins (after blanks and opening brackets) with a statement:
//    SELECT, INSERT INTO, UPDATE <name> SET, DELETE FROM, CALL <name>,
//    EXEC[UTE] <name>, SET :<variable>, WITH <name> AS (, CREATE, DROP or
//    ALTER of a table, view, routine, index, trigger or sequence, TRUNCATE,
//    GRANT, REVOKE (in any case), or
//  - it holds a clause of one: SELECT ... FROM, INSERT INTO <name>,
//    DELETE FROM <name>, UPDATE <name> SET, FROM <name> ... WHERE / ORDER BY
//    / GROUP BY / JOIN, WHERE <column> <comparison>, ORDER BY <column>,
//    EXISTS (, or an input host variable ":<name", or
//  - it compares a column named as the system names them (upper case with
//    an underscore, TRIDA_OBJCT) by =, <>, <, >, <=, >=, .=, IN (, IS [NOT]
//    NULL, LIKE or BETWEEN: a piece of a condition.
// So a Czech message that names a keyword ("Vložit standardní SELECT ..."),
// a column name alone (FieldByName("ID_OBJCT")), a style sheet or a format
// is no SQL; a text built in pieces is found by its pieces. An operator
// word alone (" AND ", "LIKE") is not taken: it is as often a label.

namespace arch {

struct TSqlText {
    QString Soubor; // relative to the folder searched
    int Radek = 0;  // of the text's first piece
    QString Text;   // the pieces joined, escapes as written
};

// Whether a string literal's text is SQL by the rules above.
bool JeSqlText(const QString& text);

// Every SQL text of the .h and .cpp files under the folder, in path and
// line order.
std::vector<TSqlText> SqlTexty(const QString& slozka);

// The files under the folder (relative paths, sorted) that hold an SQL
// text, but those of the allow-list.
QStringList JednotkySeSql(const QString& slozka, const QStringList& povolene = {});

} // namespace arch
