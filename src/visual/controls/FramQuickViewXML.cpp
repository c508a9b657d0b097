/*
 * Shows an HTML preview of one object, chosen by its id, in an embedded browser. A new id only
 * starts a half-second timer; when that fires, the preview is built over an SQL connection, loaded
 * into the browser and announced by a signal. Exceptions are handled in the timer's slot, so a
 * direct call of GenerujQV lets them through.
 */
#include "visual/controls/FramQuickViewXML.h"

#include "nonvisual/framework/KRychlyNahled.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "visual/controls/KWebBrowser.h"

#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>

TFrameQuickViewXML::TFrameQuickViewXML(QWidget* parent)
    : QFrame(parent), FProhlizec(new TKWebBrowser(this)), FTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("FrameQuickViewXML"));
    FProhlizec->setObjectName(QStringLiteral("WebBrowserQuickView"));
    FTimer->setObjectName(QStringLiteral("TimerGenerujQV"));
    FTimer->setSingleShot(true);
    FTimer->setInterval(500);
    connect(FTimer, &QTimer::timeout, this, &TFrameQuickViewXML::TimerGenerujQVTimer);
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->addWidget(FProhlizec);
    auto* monitor = new TWebBrowserFocusMonitor(this);
    monitor->setObjectName(QStringLiteral("WebBrowserFocusMonitor"));
    monitor->SetWebBrowser(FProhlizec);
}

QString TFrameQuickViewXML::Html() const
{
    return FProhlizec->Html();
}

void TFrameQuickViewXML::ZobrazHtml(const QString& html)
{
    FProhlizec->LoadHtml(html);
}

void TFrameQuickViewXML::SetObjekt(const QString& id)
{
    if (id == FIdObjektu)
        return;
    FIdObjektu = id;
    // Restarts a running countdown: ids set at 0, 200 and 400 ms give one build, at about 900 ms,
    // for the last.
    FTimer->start();
}

void TFrameQuickViewXML::TimerGenerujQVTimer()
{
    FTimer->stop();
    if (!parentWidget() || !parentWidget()->isVisible())
        return;
    try {
        GenerujQV();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TimerGenerujQVTimer"));
    }
}

void TFrameQuickViewXML::GenerujQV()
{
    // An empty id clears the view without needing a connection.
    if (FIdObjektu.isEmpty()) {
        ZobrazHtml(QString());
        Q_EMIT Vygenerovano(FIdObjektu);
        return;
    }
    TKSQLConnection* session = FSession ? FSession : DejKSQLConnection();
    if (!session)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor restores the cursor even when building or loading throws; override cursors
    // stack, so each set needs its restore.
    struct TKurzorZpet {
        ~TKurzorZpet() { QApplication::restoreOverrideCursor(); }
    } zpet;
    const QString html = SestavRychlyNahled(*session, FIdObjektu, FVertical);
    // Without a definition or a style sheet the view keeps what it showed.
    if (!html.isNull())
        ZobrazHtml(html);
    // Emitted even when the HTML was null and the view is unchanged.
    Q_EMIT Vygenerovano(FIdObjektu);
}
