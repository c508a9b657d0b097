#include "visual/style/KRamyVObrazku.h"

#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabWidget>
#include <algorithm>

namespace {

// At most this many bytes of frames are kept; a full store starts again
// (a window has a few sizes of boxes, and one resized by the mouse makes
// new ones at every step).
constexpr qsizetype k_MaxBajtu = 32 * 1024 * 1024;
// Qt's raster engine splits a blend of more than about a hundred rows over
// its thread pool, a drawn image too: the kept image is drawn in bands of
// this many rows, each on the painting thread.
constexpr int k_RadkuPasu = 64;

// A frame's image cut into bands of k_RadkuPasu rows, top to bottom.
using TPasy = QList<QImage>;

struct TObrazky {
    QHash<QString, TPasy> Pasy;
    qsizetype Bajtu = 0;
};

TObrazky& Obrazky()
{
    static TObrazky obrazky;
    return obrazky;
}

TPasy DoPasu(const QImage& obrazek)
{
    TPasy pasy;
    for (int y = 0; y < obrazek.height(); y += k_RadkuPasu)
        pasy.append(obrazek.copy(0, y, obrazek.width(), std::min(k_RadkuPasu, obrazek.height() - y)));
    return pasy;
}

// The image stands on the same device pixels only under a painter that
// moves by whole pixels onto a device of scale 1 and composes as usual.
bool LzeObrazem(const QPainter& painter)
{
    const QTransform& t = painter.deviceTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == int(t.dx()) && t.dy() == int(t.dy())
        && painter.device() && painter.device()->devicePixelRatio() == 1.0
        && painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() == 1.0;
}

// Everything the style's frame depends on: the element, size, state,
// direction, colours, font, render hints, and the group box's title and
// check box (Fusion lowers a titled or checkable box's frame) or the tab
// widget frame's shape and tab bar.
QString Klic(QStyle::PrimitiveElement element, const QStyleOption& option, const QPainter& painter,
             const QWidget* widget)
{
    QString klic = QStringLiteral("%1/%2x%3/%4/%5/%6/%7/%8")
                       .arg(int(element))
                       .arg(option.rect.width())
                       .arg(option.rect.height())
                       .arg(int(option.state))
                       .arg(int(option.direction))
                       .arg(option.palette.cacheKey())
                       .arg(option.fontMetrics.height())
                       .arg(int(painter.renderHints()));
    if (const auto* box = qobject_cast<const QGroupBox*>(widget))
        klic += QStringLiteral("/%1%2").arg(box->title().isEmpty()).arg(box->isCheckable());
    if (const auto* ram = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(&option)) {
        const QRect& lista = ram->tabBarRect;
        klic += QStringLiteral("/%1/%2,%3,%4,%5/%6x%7/%8x%9/%10x%11")
                    .arg(int(ram->shape))
                    .arg(lista.x())
                    .arg(lista.y())
                    .arg(lista.width())
                    .arg(lista.height())
                    .arg(ram->tabBarSize.width())
                    .arg(ram->tabBarSize.height())
                    .arg(ram->leftCornerWidgetSize.width())
                    .arg(ram->leftCornerWidgetSize.height())
                    .arg(ram->rightCornerWidgetSize.width())
                    .arg(ram->rightCornerWidgetSize.height());
        klic += QStringLiteral("/%1,%2,%3,%4/%5/%6")
                    .arg(ram->selectedTabRect.x())
                    .arg(ram->selectedTabRect.y())
                    .arg(ram->selectedTabRect.width())
                    .arg(ram->selectedTabRect.height())
                    .arg(ram->lineWidth)
                    .arg(ram->midLineWidth);
    }
    return klic;
}

} // namespace

TKRamyVObrazku::TKRamyVObrazku()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    , FFusion(baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
{
}

TKRamyVObrazku& TKRamyVObrazku::Instance()
{
    static QPointer<TKRamyVObrazku> styl;
    if (!styl) {
        styl = new TKRamyVObrazku;
        styl->setParent(qApp);
    }
    return *styl;
}

void TKRamyVObrazku::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    const bool ram = element == PE_FrameGroupBox || element == PE_FrameTabWidget;
    if (!ram || !FFusion || !option || !painter || option->rect.isEmpty() || !LzeObrazem(*painter)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    TObrazky& obrazky = Obrazky();
    const QString klic = Klic(element, *option, *painter, widget);
    auto it = obrazky.Pasy.constFind(klic);
    if (it == obrazky.Pasy.constEnd()) {
        QImage obrazek(option->rect.size(), QImage::Format_ARGB32_Premultiplied);
        obrazek.fill(Qt::transparent);
        {
            QPainter kresba(&obrazek);
            kresba.setRenderHints(painter->renderHints());
            kresba.translate(-option->rect.topLeft());
            QProxyStyle::drawPrimitive(element, option, &kresba, widget);
        }
        if (obrazky.Bajtu + obrazek.sizeInBytes() > k_MaxBajtu) {
            obrazky.Pasy.clear();
            obrazky.Bajtu = 0;
        }
        obrazky.Bajtu += obrazek.sizeInBytes();
        it = obrazky.Pasy.insert(klic, DoPasu(obrazek));
    }
    QPoint roh = option->rect.topLeft();
    for (const QImage& pas : *it) {
        painter->drawImage(roh, pas);
        roh.ry() += pas.height();
    }
}

void RamyZObrazku(QWidget& okno)
{
    const QStyle* aplikace = QApplication::style();
    const auto prirad = [aplikace](QWidget* prvek) {
        if (prvek->style() == aplikace && prvek->styleSheet().isEmpty())
            prvek->setStyle(&TKRamyVObrazku::Instance());
    };
    for (QGroupBox* box : okno.findChildren<QGroupBox*>())
        prirad(box);
    for (QTabWidget* zalozky : okno.findChildren<QTabWidget*>())
        prirad(zalozky);
}
