/*
 * Shows a balloon with a title, a text and a note, its arrow pointing at the cursor. ShowInfoAt
 * measures the three texts, InfoWindowLayout stacks them and gives the window's size, and
 * position, arrow and mask all follow from that size. paintEvent draws from the stored layout. The
 * arrow type runs clockwise from 0 at the top middle to the top left corner, which is the default
 * case, and has to mean the same in every function that takes it.
 */
#include "visual/calendar/KWCalInfoWindow.h"

#include "visual/style/KBarvy.h"

#include <QCursor>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace {

// The balloon's body starts 20 pixels inside the window (InfoWindowRegion), so a margin of 30
// leaves 10 between the body's edge and the text; the outer 20 are the arrow's room.
constexpr int Okraj = 30;
constexpr int Mezera = 10;

// Measuring and painting share these flags; if they differed, the text would break its lines
// otherwise than the room measured for it.
int TextFlags(bool wrap)
{
    return Qt::AlignLeft | Qt::AlignTop | (wrap ? Qt::TextWordWrap : Qt::TextSingleLine);
}

} // namespace

// Expects rectangles that start at 0,0. A title of 80 x 15 and a text of 100 x 30 with no note
// give a width of 100, the title at y 30, the text at y 55 (30 + 15 + 10) and a window of 160 x
// 115.
TInfoWindowLayout InfoWindowLayout(const QRect& title, const QRect& text, const QRect& note, int arrowType)
{
    TInfoWindowLayout l{title, text, note, {}};
    // QRect::right() is one less than the width here, and -1 for an empty rectangle, which
    // therefore adds nothing.
    const int sirka = std::max({title.right() + 1, text.right() + 1, note.right() + 1});
    int y = Okraj;
    int vyska = 0;
    bool prvni = true;
    for (QRect* r : {&l.Title, &l.Text, &l.Note}) {
        const bool prazdny = r->height() <= 0;
        r->setRight(sirka - 1);
        // The gap goes only between two parts that have a height, so a missing title or note
        // leaves no hole.
        if (!prazdny && !prvni) {
            y += Mezera;
            vyska += Mezera;
        }
        r->translate(Okraj, y);
        if (prazdny)
            continue;
        prvni = false;
        y += r->height();
        vyska += r->height();
    }
    l.Size = QSize(sirka + 2 * Okraj, vyska + 2 * Okraj);
    // Side arrows sit at half the height with a base of 30 pixels; a window of 100 gives a body of
    // 60, enough for the base between the rounded corners.
    if ((arrowType == 2 || arrowType == 6) && l.Size.height() < 100)
        l.Size.setHeight(100);
    return l;
}

// Places the window so that the arrow's tip meets the cursor: type 3 with a size of 160 x 115 and
// the cursor at 500,400 gives 340,285. Arrows in the middle of a side stand 2 pixels off.
QPoint InfoWindowPosition(const QPoint& cursor, const QSize& size, int arrowType)
{
    const int x = cursor.x();
    const int y = cursor.y();
    const int w = size.width();
    const int h = size.height();
    switch (arrowType) {
    case 0: return {x - w / 2, y + 2};
    case 1: return {x - w, y};
    case 2: return {x - w - 2, y - h / 2};
    case 3: return {x - w, y - h};
    case 4: return {x - w / 2, y - h - 2};
    case 5: return {x, y - h};
    case 6: return {x + 2, y - h / 2};
    default: return {x, y};
    }
}

// In window coordinates: the tip touches the window's border and the base reaches the body about
// 20 pixels in. Changing the body's inset in InfoWindowRegion without these numbers would part the
// two.
QPolygon InfoWindowArrow(const QSize& size, int arrowType)
{
    const int w = size.width();
    const int h = size.height();
    switch (arrowType) {
    case 0: return QPolygon({{w / 2 - 15, 20}, {w / 2, 0}, {w / 2 + 15, 20}});
    case 1: return QPolygon({{w - 36, 21}, {w, 0}, {w - 21, 35}});
    case 2: return QPolygon({{w - 21, h / 2 - 15}, {w, h / 2}, {w - 21, h / 2 + 15}});
    case 3: return QPolygon({{w - 21, h - 35}, {w, h}, {w - 36, h - 21}});
    case 4: return QPolygon({{w / 2 - 15, h - 21}, {w / 2 + 15, h - 21}, {w / 2, h}});
    case 5: return QPolygon({{0, h}, {20, h - 35}, {35, h - 21}});
    case 6: return QPolygon({{0, h / 2}, {20, h / 2 - 15}, {20, h / 2 + 15}});
    default: return QPolygon({{0, 0}, {35, 20}, {20, 35}});
    }
}

QRegion InfoWindowRegion(const QSize& size, int arrowType)
{
    QPainterPath obrys;
    obrys.addRoundedRect(QRectF(20, 20, size.width() - 40, size.height() - 40), 10, 10);
    // The mask alone gives the balloon its shape: whatever lies outside body and arrow is cut off,
    // and no outline is painted.
    return QRegion(obrys.toFillPolygon().toPolygon()).united(QRegion(InfoWindowArrow(size, arrowType), Qt::OddEvenFill));
}

TCalendarInfoWindow::TCalendarInfoWindow(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("CalendarInfoWindow"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, move events would come only with a button held, and mouseMoveEvent could
    // not hide the balloon on a plain movement.
    setMouseTracking(true);
    // Qt fills the window with the palette's Window colour before paintEvent, which draws just the
    // texts; this is how the colour given to ShowInfoAt gets on the screen.
    setAutoFillBackground(true);
    FTextFont = QToolTip::font();
    FTitleFont = FTextFont;
    FTitleFont.setBold(true);
    FNoteFont = FTextFont;
    FNoteFont.setItalic(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, BarvaZCisla(8454143));
    setPalette(paleta);
}

TCalendarInfoWindow::~TCalendarInfoWindow() = default;

QRect TCalendarInfoWindow::Measure(const QFont& font, const QString& text, int maxWidth, bool wrap)
{
    if (text.isEmpty())
        return {};
    // The height of 0 is no limit, as the result may grow past it. The width matters only for
    // wrapping, so a title longer than maxWidth widens the whole balloon.
    return QFontMetrics(font).boundingRect(QRect(0, 0, maxWidth, 0), TextFlags(wrap), text);
}

void TCalendarInfoWindow::ShowInfo(const QString& title, const QString& text, TDateTime key, const QString& note,
                                   int arrowType, quint32 color, int maxWidth)
{
    ShowInfoAt(QCursor::pos(), title, text, key, note, arrowType, color, maxWidth);
}

void TCalendarInfoWindow::ShowInfoAt(const QPoint& cursor, const QString& title, const QString& text, TDateTime key,
                                     const QString& note, int arrowType, quint32 color, int maxWidth)
{
    FTitle = title;
    FText = text;
    FNote = note;
    FKey = key;
    FArrowType = arrowType;
    FMaxWidth = maxWidth;
    // Comes before the geometry and the mask, which both use FLayout.Size. The title stays on one
    // line, the other two wrap, as in paintEvent.
    FLayout = InfoWindowLayout(Measure(FTitleFont, title, maxWidth, false), Measure(FTextFont, text, maxWidth, true),
                               Measure(FNoteFont, note, maxWidth, true), arrowType);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, BarvaZCisla(color));
    setPalette(paleta);
    setGeometry(QRect(InfoWindowPosition(cursor, FLayout.Size, arrowType), FLayout.Size));
    setMask(InfoWindowRegion(FLayout.Size, arrowType));
    show();
    raise();
    // A balloon already shown may get new texts at the same size and place, so the repaint is
    // asked for explicitly.
    update();
    FShown = true;
}

void TCalendarInfoWindow::HideInfo()
{
    if (!FShown)
        return;
    hide();
    FShown = false;
}

void TCalendarInfoWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    // The tuples hold references to the members, so nothing is copied; the last value is the wrap
    // flag and has to match the one given to Measure.
    const std::tuple<const QString&, const QFont&, const QRect&, bool> texty[] = {
        {FTitle, FTitleFont, FLayout.Title, false}, {FText, FTextFont, FLayout.Text, true},
        {FNote, FNoteFont, FLayout.Note, true}};
    for (const auto& [text, pismo, misto, zalomit] : texty) {
        if (text.isEmpty())
            continue;
        p.setFont(pismo);
        p.drawText(misto, TextFlags(zalomit), text);
    }
}

void TCalendarInfoWindow::mousePressEvent(QMouseEvent*)
{
    HideInfo();
}

// The pointer moving over the balloon hides it as a press does, so it does not stay in the way of
// what it covers.
void TCalendarInfoWindow::mouseMoveEvent(QMouseEvent*)
{
    HideInfo();
}
