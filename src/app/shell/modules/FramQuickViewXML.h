#pragma once

#include <QFrame>
#include <QString>

class QTextBrowser;

// The rich quick view of an object: the HTML that the install folder's
// style sheet made of the object's data slice. Links do not open.
class TFrameQuickViewXML : public QFrame {
    Q_OBJECT
public:
    explicit TFrameQuickViewXML(QWidget* parent = nullptr);

    QTextBrowser* Prohlizec() const { return FProhlizec; }
    // The HTML shown; empty shows a blank page.
    QString Html() const { return FHtml; }
    void ZobrazHtml(const QString& html);

private:
    QTextBrowser* FProhlizec;
    QString FHtml;
};
