/*
 * Paints tree rows, drawing the plain ones itself and leaving the others to the style. paint fills
 * the option, Jednoduchy judges it by state, features and layout, and KresliJednoduchy measures
 * the caption and draws. KresliJednoduchy can still refuse, but does so before it touches the
 * painter, so the style then draws the whole row from the same option.
 */
#include "visual/trees/TKKresbaUzlu.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

namespace {

constexpr Qt::Alignment Vlevo = Qt::AlignLeft | Qt::AlignVCenter;

QPalette::ColorGroup SkupinaBarev(const QStyleOptionViewItem& opt)
{
    if (!(opt.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return opt.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

} // namespace

TKKresbaUzlu::TKKresbaUzlu(QObject* parent) : QStyledItemDelegate(parent) {}

void TKKresbaUzlu::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QStyle* styl = opt.widget ? opt.widget->style() : QApplication::style();
    if (Jednoduchy(opt, styl) && KresliJednoduchy(painter, opt, styl))
        return;
    styl->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
}

bool TKKresbaUzlu::Jednoduchy(const QStyleOptionViewItem& opt, const QStyle* styl)
{
    // These states and features need parts that are not drawn here, such as a focus frame, a check
    // box or highlighted text.
    constexpr QStyle::State stavy = QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing;
    constexpr QStyleOptionViewItem::ViewItemFeatures rysy =
        QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::WrapText;
    // The base delegate turns line breaks of the caption into line separators, so finding one
    // means more than one line.
    return !(opt.state & stavy) && !(opt.features & rysy) && (opt.features & QStyleOptionViewItem::HasDisplay)
           && !opt.text.isEmpty() && !opt.text.contains(QChar::LineSeparator)
           && opt.decorationPosition == QStyleOptionViewItem::Left && opt.direction == Qt::LeftToRight
           && opt.displayAlignment == Vlevo && !styl->inherits("QStyleSheetStyle");
}

// The places follow the style's layout of an item view's row: the image in
// its margins at the left, the caption's rectangle of its measured size in
// the rest (the whole rest when the style selects the image too), the text
// in that less its margins, centred upright.
bool TKKresbaUzlu::KresliJednoduchy(QPainter* painter, const QStyleOptionViewItem& opt, const QStyle* styl)
{
    // With a style metric of 2 the margin is 3, and an image 16 wide takes 22 from the row.
    const int okraj = styl->pixelMetric(QStyle::PM_FocusFrameHMargin, &opt, opt.widget) + 1;
    const int okrajTextu = styl->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
    const bool obrazek = (opt.features & QStyleOptionViewItem::HasDecoration) && !opt.decorationSize.isEmpty();
    const int sirkaObrazku = obrazek ? opt.decorationSize.width() + 2 * okraj : 0;
    const QRect& r = opt.rect;
    const QRect misto(r.x() + sirkaObrazku, r.y(), r.width() - sirkaObrazku, r.height());

    // Manual wrap breaks at explicit separators alone, so the single line made below holds the
    // whole caption and its natural width is the full width.
    QTextOption volby;
    volby.setWrapMode(QTextOption::ManualWrap);
    volby.setTextDirection(opt.direction);
    volby.setAlignment(Vlevo);
    QTextLayout text(opt.text, opt.font);
    text.setTextOption(volby);
    text.beginLayout();
    QTextLine radek = text.createLine();
    radek.setLineWidth(misto.width() - 2 * okrajTextu);
    text.endLayout();

    // A caption 60.2 wide with margins of 3 gets 61 + 6 = 67, and 61 is left for the text once the
    // margins are taken off again. The size is bounded by the free space, so a caption too long
    // for it shows up in the test below.
    const QSize velikost(qCeil(radek.naturalTextWidth()) + 2 * okraj, qCeil(radek.height()));
    const QRect obdelnik = opt.showDecorationSelected
                               ? misto
                               : QStyle::alignedRect(opt.direction, Vlevo, velikost.boundedTo(misto.size()), misto);
    const QRect plocha = obdelnik.adjusted(okrajTextu, 0, -okrajTextu, 0);
    if (radek.naturalTextWidth() > plocha.width())
        return false;
    const QRect umisteni = QStyle::alignedRect(opt.direction, Vlevo, text.boundingRect().size().toSize(), plocha);

    // Nothing was painted up to here; from here on the row is ours and the result is true.
    painter->save();
    painter->setClipRect(r, Qt::IntersectClip);
    styl->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);
    if (obrazek) {
        const QIcon::Mode rezim = opt.state & QStyle::State_Enabled ? QIcon::Normal : QIcon::Disabled;
        const QIcon::State stav = opt.state & QStyle::State_Open ? QIcon::On : QIcon::Off;
        const QRect ramObrazku(r.x(), r.y(), sirkaObrazku, r.height());
        const QRect mistoObrazku =
            QStyle::alignedRect(opt.direction, opt.decorationAlignment, opt.decorationSize, ramObrazku);
        opt.icon.paint(painter, mistoObrazku, opt.decorationAlignment, rezim, stav);
    }
    // The text is skipped when its line would end above the text area.
    if (radek.height() + umisteni.top() > plocha.top()) {
        // The plain text colour is enough, because selected rows were turned away by Jednoduchy.
        painter->setPen(opt.palette.color(SkupinaBarev(opt), QPalette::Text));
        radek.draw(painter, umisteni.topLeft());
    }
    painter->restore();
    return true;
}
