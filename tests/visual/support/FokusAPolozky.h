#pragma once

// The focus entering and leaving a control as the focus chain sends it
// (no window needs to be active), and the texts of a combo's items.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QStringList>

namespace test {

inline void Vstup(QWidget* w)
{
    QFocusEvent udalost(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w, &udalost);
}

inline void Odchod(QWidget* w)
{
    QFocusEvent udalost(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &udalost);
}

inline QStringList Texty(const QComboBox& c)
{
    QStringList texty;
    for (int i = 0; i < c.count(); ++i)
        texty << c.itemText(i);
    return texty;
}

} // namespace test
