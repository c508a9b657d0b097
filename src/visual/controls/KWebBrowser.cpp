/*
 * Shows HTML without following links or loading what it refers to, and lets a monitor focus the
 * browser when its page is pressed. SetWebBrowser introduces the two to each other, and the next
 * LoadHtml then hooks the monitor to the viewport.
 */
#include "visual/controls/KWebBrowser.h"

#include "platform/Exception.h"

#include <QEvent>

TKWebBrowser::TKWebBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

void TKWebBrowser::LoadHtml(const QString& html)
{
    FHtml = html;
    setHtml(html);
    FTextZobrazen = true;
    // HookChildren raises when the page is already hooked, so a second text must not call it
    // again.
    if (FMonitor && !FMonitor->HooksSet())
        FMonitor->HookChildren();
}

// An empty answer leaves images and style sheets named in the text unloaded.
QVariant TKWebBrowser::loadResource(int, const QUrl&)
{
    return {};
}

TWebBrowserFocusMonitor::TWebBrowserFocusMonitor(QObject* owner) : QObject(owner) {}

void TWebBrowserFocusMonitor::SetWebBrowser(QTextBrowser* browser)
{
    FWebBrowser = browser;
    if (auto* k = qobject_cast<TKWebBrowser*>(browser))
        k->SetFocusMonitor(this);
}

void TWebBrowserFocusMonitor::HookChildren()
{
    if (FHooked)
        throw Exception(QStringLiteral("Child already hooked"));
    if (!FWebBrowser || FHooksSet || !FWebBrowser->viewport())
        return;
    FHooksSet = true;
    FHooked = FWebBrowser->viewport();
    FHooked->installEventFilter(this);
}

// FHooksSet stays true, so a later HookChildren returns without hooking.
void TWebBrowserFocusMonitor::UnhookChildren()
{
    if (FHooked)
        FHooked->removeEventFilter(this);
    FHooked = nullptr;
}

bool TWebBrowserFocusMonitor::eventFilter(QObject* watched, QEvent* event)
{
    // A destroyed page unhooks by itself (the guarded pointer empties).
    const bool doStranky = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn;
    if (watched == FHooked && doStranky && FWebBrowser && !FWebBrowser->hasFocus())
        FWebBrowser->setFocus(Qt::MouseFocusReason);
    // The event is not swallowed, so the page still handles the press.
    return QObject::eventFilter(watched, event);
}
