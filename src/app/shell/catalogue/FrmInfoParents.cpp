/*
 * Builds a text description of a widget and its chain of parents, then shows it in a read-only
 * memo that can be copied. RadkyInfoKomponenty produces the lines and works without a window; the
 * constructor calls it once, so the memo is a snapshot that does not follow later changes.
 */
#include "app/shell/catalogue/FrmInfoParents.h"

#include "platform/UserInteraction.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Dereferences w unchecked, so callers pass only non-null widgets.
QString Radek(const QWidget* w)
{
    const QString velikost = w->isWindow()
                                 ? QStringLiteral("   ( Client %1 x %2 )").arg(w->contentsRect().width()).arg(w->contentsRect().height())
                                 : QStringLiteral("   ( %1 x %2 )").arg(w->width()).arg(w->height());
    return w->objectName() + QStringLiteral(" - ") + QString::fromLatin1(w->metaObject()->className()) + velikost;
}

// Pixels per line and a fixed allowance for the rest of the window. With no active control there
// are 3 lines, so the height is 13 * 3 + 90 = 129.
constexpr int VyskaRadku = 13;
constexpr int VyskaOkraju = 90;

} // namespace

QStringList RadkyInfoKomponenty(const QWidget* aktivni)
{
    QStringList radky{QStringLiteral("*** ActiveControl (WxH) ***")};
    if (aktivni)
        radky << Radek(aktivni);
    radky << QString() << QStringLiteral("*** Parents (WxH) ***");
    // A null control gives only the two headings and the blank line between them. The walk stops
    // only at a widget without a parent, so it goes on through a window that has an owner.
    for (const QWidget* w = aktivni ? aktivni->parentWidget() : nullptr; w; w = w->parentWidget())
        radky << Radek(w);
    return radky;
}

TFormInfoParents::TFormInfoParents(QWidget* owner, const QWidget* aktivni) : TKForm(owner)
{
    setObjectName(QStringLiteral("FormInfoParents"));
    setWindowTitle(QStringLiteral("Info"));
    SetZavirejEsc(true);
    const QStringList radky = RadkyInfoKomponenty(aktivni);
    FMemo = new QPlainTextEdit(radky.join(u'\n'));
    FMemo->setReadOnly(true);
    auto* schranka = new QPushButton(QStringLiteral("All to Clipboard"));
    connect(schranka, &QPushButton::clicked, this, [this] { DoSchranky(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FMemo, 1);
    layout->addWidget(schranka, 0, Qt::AlignRight);
    resize(480, VyskaRadku * int(radky.size()) + VyskaOkraju);
    Loaded();
}

void TFormInfoParents::DoSchranky()
{
    QGuiApplication::clipboard()->setText(FMemo->toPlainText());
    SetModalResult(mrOk);
}
