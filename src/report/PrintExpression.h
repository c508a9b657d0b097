#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// A term of a value expression that the client evaluates: a text literal
// in quotes, a name (a field of the rows or a client variable of the view's
// project), sum(field), or one of the print functions PageNo(),
// PrintDate() and PrintTime().
struct TPrintTerm {
    enum class TKind { Literal, Name, Sum, Function };
    TKind Kind = TKind::Literal;
    QString Text; // the literal's value, the name, the summed field or the function
};

// The terms of an expression joined by "+", which joins texts (numbers and
// arithmetic are the server's). False when the text is no such expression;
// the server then evaluates it.
bool ReadClientExpression(const QString& text, std::vector<TPrintTerm>& terms);

// Checks that a server expression is one expression of a select list: no
// statement end, comment, unbalanced bracket or quote, top-level comma or
// clause word. Raises EPrintView naming the view's line otherwise.
void CheckServerExpression(const QString& text, int line);

// Whether a server expression reads a value of its row: one of the names
// (the rows' fields; a quoted name too) or a parameter of the rows' query.
// One that reads none gives every row the same value.
bool ReadsRow(const QString& text, const QStringList& names);
