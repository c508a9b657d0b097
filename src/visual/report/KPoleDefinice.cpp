/*
 * Builds the named Qt editors of a form; each belongs to the parent passed in, which deletes it
 * along with itself.
 */
#include "visual/report/KPoleDefinice.h"

#include <QLineEdit>
#include <QPlainTextEdit>

QLineEdit* EditDefinice(QWidget* parent, const QString& jmeno, int delka)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(jmeno);
    edit->setMaxLength(delka);
    return edit;
}

QPlainTextEdit* MemoDefinice(QWidget* parent, const QString& jmeno)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(jmeno);
    return memo;
}
