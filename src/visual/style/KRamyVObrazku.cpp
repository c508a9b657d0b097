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
#include <cstring>
#include <numeric>
#include <vector>

namespace {

// At most this many bytes of frames are kept; a full store starts again
// (a window has a few sizes of boxes, and one resized by the mouse makes
// new ones at every step).
constexpr qsizetype k_MaxBajtu = 32 * 1024 * 1024;
// Qt's raster engine splits a blend of more than about a hundred rows over
// its thread pool, a drawn image too: the kept image is drawn in bands of
// this many rows, each on the painting thread.
constexpr int k_RadkuPasu = 64;

// A part of a frame's image at its place in the frame: the image's pixels,
// or when it has none, one opaque colour.
struct TKus {
    QRect Misto;
    QImage Obrazek;
    QColor Barva;
};
using TKusy = QList<TKus>;

struct TObrazky {
    QHash<QString, TKusy> Kusy;
    qsizetype Bajtu = 0;
};

TObrazky& Obrazky()
{
    static TObrazky obrazky;
    return obrazky;
}

// The rows of the part in bands of k_RadkuPasu rows, each the image's
// pixels or, when the colour is valid, filled with it.
void PridejPasy(TKusy& kusy, const QImage& obrazek, const QRect& cast, const QColor& barva = QColor())
{
    for (int y = cast.top(); y <= cast.bottom(); y += k_RadkuPasu) {
        const QRect pas(cast.left(), y, cast.width(), std::min(k_RadkuPasu, cast.bottom() + 1 - y));
        kusy.append({pas, barva.isValid() ? QImage() : obrazek.copy(pas), barva});
    }
}

// The width of the edge around the image's inside, where every pixel is
// the middle one (stred); -1 when the middle one is not opaque. A row's
// inside is compared whole; only a row that differs is searched.
int SirkaOkraje(const QImage& obrazek, QRgb& stred)
{
    const int sirka = obrazek.width();
    const int vyska = obrazek.height();
    // Premultiplied, an opaque pixel is its own colour.
    stred = reinterpret_cast<const QRgb*>(obrazek.constScanLine(vyska / 2))[sirka / 2];
    if (qAlpha(stred) != 255)
        return -1;
    const std::vector<QRgb> vzor(size_t(sirka), stred);
    int okraj = 0;
    for (int y = 0; y < vyska; ++y) {
        const int odKraje = std::min(y, vyska - 1 - y);
        const int delka = sirka - 2 * okraj;
        if (odKraje < okraj || delka <= 0)
            continue;
        const auto* radek = reinterpret_cast<const QRgb*>(obrazek.constScanLine(y));
        if (std::memcmp(radek + okraj, vzor.data(), size_t(delka) * sizeof(QRgb)) == 0)
            continue;
        for (int x = okraj; x < sirka - okraj; ++x)
            if (radek[x] != stred)
                okraj = std::max(okraj, 1 + std::min({odKraje, x, sirka - 1 - x}));
    }
    return okraj;
}

// A tab widget's pane is its edges around a large inside of one opaque
// colour, and blending that inside from the image was most of its
// painting. Only the edges are drawn from the image; the inside is filled
// with its colour, which a blend of opaque pixels gives exactly. Any other
// frame (Fusion's group box has a faintly translucent inside) is drawn
// whole from the image.
TKusy NaKusy(const QImage& obrazek)
{
    TKusy kusy;
    const QRect cely = obrazek.rect();
    QRgb stred = 0;
    const int okraj = SirkaOkraje(obrazek, stred);
    const QRect uvnitr = okraj < 0 ? QRect() : cely.adjusted(okraj, okraj, -okraj, -okraj);
    if (uvnitr.isEmpty()) {
        PridejPasy(kusy, obrazek, cely);
        return kusy;
    }
    PridejPasy(kusy, obrazek, QRect(0, 0, cely.width(), okraj));
    PridejPasy(kusy, obrazek, QRect(0, uvnitr.top(), okraj, uvnitr.height()));
    PridejPasy(kusy, obrazek, uvnitr, QColor::fromRgb(stred));
    PridejPasy(kusy, obrazek, QRect(uvnitr.right() + 1, uvnitr.top(), okraj, uvnitr.height()));
    PridejPasy(kusy, obrazek, QRect(0, uvnitr.bottom() + 1, cely.width(), okraj));
    return kusy;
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
    auto it = obrazky.Kusy.constFind(klic);
    if (it == obrazky.Kusy.constEnd()) {
        QImage obrazek(option->rect.size(), QImage::Format_ARGB32_Premultiplied);
        obrazek.fill(Qt::transparent);
        {
            QPainter kresba(&obrazek);
            kresba.setRenderHints(painter->renderHints());
            kresba.translate(-option->rect.topLeft());
            QProxyStyle::drawPrimitive(element, option, &kresba, widget);
        }
        const TKusy kusy = NaKusy(obrazek);
        const qsizetype bajtu = std::accumulate(kusy.begin(), kusy.end(), qsizetype(0),
                                                [](qsizetype b, const TKus& kus) { return b + kus.Obrazek.sizeInBytes(); });
        if (obrazky.Bajtu + bajtu > k_MaxBajtu) {
            obrazky.Kusy.clear();
            obrazky.Bajtu = 0;
        }
        obrazky.Bajtu += bajtu;
        it = obrazky.Kusy.insert(klic, kusy);
    }
    for (const TKus& kus : *it) {
        const QRect misto = kus.Misto.translated(option->rect.topLeft());
        if (kus.Obrazek.isNull())
            painter->fillRect(misto, kus.Barva);
        else
            painter->drawImage(misto.topLeft(), kus.Obrazek);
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
