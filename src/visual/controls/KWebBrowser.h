#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextBrowser>

class TWebBrowserFocusMonitor;

// The control that shows HTML the system made (quick views, previews): the
// text is shown as it is, nothing it names is loaded (no local files, no
// network, no scripts), and links do not open.
class TKWebBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit TKWebBrowser(QWidget* parent = nullptr);

    // Replaces what was shown by the HTML text.
    void LoadHtml(const QString& html);
    QString Html() const { return FHtml; }
    // Whether a text was shown since the control was made.
    bool TextZobrazen() const { return FTextZobrazen; }
    // Set by the monitor that watches this browser.
    TWebBrowserFocusMonitor* FocusMonitor() const { return FMonitor; }
    void SetFocusMonitor(TWebBrowserFocusMonitor* monitor) { FMonitor = monitor; }

    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString FHtml;
    bool FTextZobrazen = false;
    QPointer<TWebBrowserFocusMonitor> FMonitor;
};

// Watches the page of a browser (its viewport) so that a click into the
// page makes the browser its window's focused control, whatever focus
// policy the browser was given. It hooks once in its life: after the page
// was destroyed it does not hook again.
class TWebBrowserFocusMonitor : public QObject {
    Q_OBJECT
public:
    explicit TWebBrowserFocusMonitor(QObject* owner = nullptr);

    QTextBrowser* WebBrowser() const { return FWebBrowser; }
    // A TKWebBrowser hooks its monitor itself after each text it shows.
    void SetWebBrowser(QTextBrowser* browser);
    bool HooksSet() const { return FHooksSet; }
    // Raises "Child already hooked" while the page is hooked.
    void HookChildren();
    void UnhookChildren();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QTextBrowser> FWebBrowser;
    QPointer<QWidget> FHooked;
    bool FHooksSet = false;
};
