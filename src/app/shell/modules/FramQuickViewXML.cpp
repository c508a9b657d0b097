#include "app/shell/modules/FramQuickViewXML.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The page is the style sheet's output over the object's data: nothing it
// names (images, links) is read from a file or opened.
class TProhlizecBezZdroju : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

} // namespace

TFrameQuickViewXML::TFrameQuickViewXML(QWidget* parent) : QFrame(parent), FProhlizec(new TProhlizecBezZdroju(this))
{
    setObjectName(QStringLiteral("FrameQuickViewXML"));
    FProhlizec->setObjectName(QStringLiteral("WebBrowserQuickView"));
    FProhlizec->setOpenLinks(false);
    FProhlizec->setOpenExternalLinks(false);
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->addWidget(FProhlizec);
}

void TFrameQuickViewXML::ZobrazHtml(const QString& html)
{
    FHtml = html;
    FProhlizec->setHtml(html);
}
