#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The controls of the report definition windows over a definition's columns.

// A line edit named as the form names it, as long as its column.
QLineEdit* EditDefinice(QWidget* parent, const QString& jmeno, int delka);
// A memo of a long text, named as the form names it.
QPlainTextEdit* MemoDefinice(QWidget* parent, const QString& jmeno);
