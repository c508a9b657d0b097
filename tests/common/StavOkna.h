#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace test {

// What the user sees of a window and may do in it: the named edits (with
// their read-only state and focus policy), combos (with their items),
// labels, plain texts and check boxes, the actions, the sheets of its page
// control, the title and the size; sorted, so that a kept window and a new
// one compare line by line. The scroll buttons of a tab bar are Qt's own:
// hidden (the sheets fit), they keep whatever the bar's last scroll left
// them, a new window's too, and Qt enables them anew when it shows them, so
// only a shown one tells whether it is enabled.
inline QStringList StavOkna(const QWidget& okno, const QTabWidget& stranky)
{
    QStringList stav;
    const auto viditelny = [&okno](const QWidget* w) { return w->isVisibleTo(&okno) ? u'v' : u'-'; };
    const auto povoleny = [&okno](const QWidget* w) {
        const bool posuvnik = qobject_cast<const QTabBar*>(w->parentWidget())
            && (w->objectName() == QLatin1String("ScrollLeftButton") || w->objectName() == QLatin1String("ScrollRightButton"));
        if (posuvnik && !w->isVisibleTo(&okno))
            return u'?';
        return w->isEnabled() ? u'e' : u'-';
    };
    for (const QWidget* w : okno.findChildren<QWidget*>()) {
        const QString jmeno = w->objectName();
        if (jmeno.isEmpty() || jmeno.startsWith(QLatin1String("qt_")))
            continue;
        QString radek = jmeno + u' ' + viditelny(w) + povoleny(w);
        if (const auto* e = qobject_cast<const QLineEdit*>(w))
            radek += u' ' + e->text() + (e->isReadOnly() ? u'r' : u'w') + QString::number(e->focusPolicy());
        else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            radek += u' ' + c->currentText() + u':';
            for (int i = 0; i < c->count(); ++i)
                radek += c->itemText(i) + u'|';
        } else if (const auto* t = qobject_cast<const QPlainTextEdit*>(w))
            radek += u' ' + t->toPlainText() + (t->isReadOnly() ? u'r' : u'w');
        else if (const auto* l = qobject_cast<const QLabel*>(w))
            radek += u' ' + l->text();
        else if (const auto* b = qobject_cast<const QCheckBox*>(w))
            radek += b->isChecked() ? QStringLiteral(" x") : QStringLiteral(" o");
        stav << radek;
    }
    for (const QAction* a : okno.findChildren<QAction*>())
        if (!a->objectName().isEmpty())
            stav << a->objectName() + u' ' + (a->isVisible() ? u'v' : u'-') + (a->isEnabled() ? u'e' : u'-')
                    + (a->isChecked() ? u'x' : u'o');
    for (int i = 0; i < stranky.count(); ++i)
        stav << QStringLiteral("sheet %1 %2").arg(i).arg(stranky.isTabVisible(i));
    stav << QStringLiteral("shown sheet %1").arg(stranky.currentIndex()) << okno.windowTitle()
         << QStringLiteral("%1x%2").arg(okno.width()).arg(okno.height());
    stav.sort();
    return stav;
}

} // namespace test
