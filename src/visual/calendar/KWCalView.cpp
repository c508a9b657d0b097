/*
 * Implements a calendar widget whose day, week, month and year pages are scroll areas over one
 * paint box, topped by a button header and held by a container that builds one page at a time.
 * Painting and mouse input go from the paint box to the page, which answers from a layout computed
 * beforehand. Changes to date, records or settings run through PrepareRecords, then RecalcLayout,
 * then a repaint, and that order matters because the layout works on prepared data. Header and
 * page point at each other and are linked from either side. The container keeps the settings and
 * reapplies them to each page it builds.
 */
#include "visual/calendar/KWCalView.h"

#include "platform/widgets/TCustomImageList.h"
#include "visual/calendar/KWCalInfoWindow.h"
#include "visual/calendar/KWCalKresleni.h"
#include "visual/calendar/KWCalLayout3.h"
#include "visual/style/KBarvy.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyleOption>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The view's paint box: its painting and mouse go to the view, in the
// content's coordinates.
class TKWCalendarPaintBox : public QWidget {
public:
    explicit TKWCalendarPaintBox(TKWCalendarScrollBox* view) : QWidget(nullptr), FView(view)
    {
        // Without tracking, Qt reports moves only while a button is held, and the view's
        // resting-mouse timer would never learn where the pointer is.
        setMouseTracking(true);
        // Qt no longer clears the background before a paint, so a view's PaintView has to cover
        // the whole box itself; the views do so with a full fillRect before drawing anything else.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        FView->PaintView(p);
    }
    void mousePressEvent(QMouseEvent* event) override { FView->ViewMouseDown(event); }
    // A double click takes the same path as a press, and the views tell them apart by
    // event->type(). The first press of a double click has already gone through ViewMouseDown by
    // then.
    void mouseDoubleClickEvent(QMouseEvent* event) override { FView->ViewMouseDown(event); }
    void mouseMoveEvent(QMouseEvent* event) override { FView->ViewMouseMove(event); }
    void leaveEvent(QEvent*) override { FView->ViewMouseLeave(); }

private:
    TKWCalendarScrollBox* FView;
};

QFont PismoKalendare(const QString& rodina, int body, bool tucne)
{
    QFont f(rodina);
    f.setPointSize(body);
    f.setBold(tucne);
    return f;
}

QFont PismoPruhu()
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    // Set in pixels rather than points, so the height of the bar text does not follow the screen's
    // logical resolution.
    f.setPixelSize(13);
    return f;
}

using kal::Dole;
using kal::KresliObrazek;
using kal::Vpravo;

// A caption written upwards from the bar's bottom left, clipped to the bar.
void NapisNahoru(QPainter& p, const QRect& pruh, int x, int y, const QString& text, const QFont& pismo)
{
    // Clip, font and the turned coordinate system all belong to this one caption; without the save
    // and restore they would spoil whatever the caller draws next.
    p.save();
    p.setClipRect(pruh);
    p.setFont(pismo);
    // After the move and the quarter turn, the text's own x axis runs up the screen from (x, y)
    // and its y axis runs to the right. The text box is therefore as long as the way from y up to
    // the bar's top: y = 100 in a bar starting at 20 gives 80. A start above the bar gives 0, not
    // a negative length.
    p.translate(x, y);
    p.rotate(-90);
    p.drawText(QRect(0, 0, std::max(y - pruh.y(), 0), pruh.width()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
               text);
    p.restore();
}


// The header's own pictures, in button order: arrows, double arrows and
// sheets with the view's number of days.
QIcon IkonaTlacitka(THeaderButtonsType tlacitko)
{
    QPixmap obraz(16, 16);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    // The triangle spans five pixels from x, with the tip on the side it points to: x = 5 to the
    // left has its tip at 5 and its base at 10, x = 6 to the right has its base at 6 and its tip
    // at 11.
    const auto sipka = [&](int x, bool vlevo) {
        const int hrot = vlevo ? x : x + 5;
        const int zaklad = vlevo ? x + 5 : x;
        const QPoint body[] = {{hrot, 8}, {zaklad, 3}, {zaklad, 13}};
        p.drawPolygon(body, 3);
    };
    // Leaves its own pen, brush and font on the painter. That has no effect on the arrows, since a
    // button gets either arrows or one sheet.
    const auto list = [&](const QString& text) {
        p.setPen(QColor(40, 40, 40));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.fillRect(QRectF(2, 2, 12, 3), QColor(200, 60, 60));
        QFont f = p.font();
        f.setPixelSize(8);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(1, 5, 14, 10), Qt::AlignCenter, text);
    };
    switch (tlacitko) {
    case hbLeft:
        sipka(5, true);
        break;
    case hbLeft2:
        sipka(2, true);
        sipka(8, true);
        break;
    case hbDay:
        list(QStringLiteral("1"));
        break;
    case hbWeek:
        list(QStringLiteral("7"));
        break;
    // The title button never shows a picture, but it needs one in the list: pictures are looked up
    // by button number, and a gap here would shift the ones after it.
    case hbTitle:
    case hbMonth:
        list(QStringLiteral("31"));
        break;
    case hbYear:
        list(QStringLiteral("12"));
        break;
    case hbRight2:
        sipka(3, false);
        sipka(9, false);
        break;
    case hbRight:
        sipka(6, false);
        break;
    }
    return QIcon(obraz);
}

} // namespace

// ---- the base ----

TKWCalendarScrollBox::TKWCalendarScrollBox(TCalendarViewType viewType, QWidget* parent)
    : QScrollArea(parent), FDay(::Date()), FViewType(viewType)
{
    SetDefaults();
    // The scroll area takes ownership of the paint box, which is why the box is created without a
    // parent.
    setWidget(new TKWCalendarPaintBox(this));
    // The views set the paint box's size themselves, in SizePaintBox or RecalcLayout. A resizable
    // widget would be stretched by the scroll area over that size.
    setWidgetResizable(false);
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::StyledPanel);
    resize(300, 316);
    FInfoTimer.setInterval(1000);
    connect(&FInfoTimer, &QTimer::timeout, this, [this] { InfoTimer(); });
    FInfoTimer.start();
}

TKWCalendarScrollBox::~TKWCalendarScrollBox()
{
    // Detaches the header, so that its caption is cleared and its buttons no longer reach this
    // view. A header that has moved on to another view is left alone.
    if (FHeader && FHeader->CalendarView() == this)
        FHeader->SetCalendarView(nullptr);
}

void TKWCalendarScrollBox::SetRecords(TCalendarRecordBuffer value)
{
    // The buffer becomes the view's own, because PrepareRecords sorts it in place. Layout items
    // refer to records by index, so a new buffer must be followed at once by the refresh that
    // rebuilds those items.
    FRecords = std::move(value);
    RefreshRecords();
}

void TKWCalendarScrollBox::SetLineColor(quint32 value)
{
    FLineColor = value;
    RecalcLayout();
}

void TKWCalendarScrollBox::SetSizeType(TCVSize value)
{
    FSizeType = value;
    // The box is sized first because the week, month and year layouts read their width and height
    // from it.
    SizePaintBox();
    PrepareRecords();
    RecalcLayout();
}

void TKWCalendarScrollBox::SetMinimalWidth(int value)
{
    FMinimalWidth = std::max(value, 0);
    SizePaintBox();
    RecalcLayout();
}

void TKWCalendarScrollBox::SetAllIntervalRecords(bool value)
{
    FAllIntervalRecords = value;
    RefreshRecords();
}

void TKWCalendarScrollBox::SetUserID(qint64 value)
{
    FUserID = value;
    RefreshRecords();
}

TKWCalendarHeader* TKWCalendarScrollBox::Header() const
{
    return FHeader;
}

void TKWCalendarScrollBox::SetHeader(TKWCalendarHeader* value)
{
    // Stored before the header is told. SetCalendarView calls back here only if Header() differs,
    // so the field already being set is what ends the mutual calls.
    FHeader = value;
    if (value && value->CalendarView() != this)
        value->SetCalendarView(this);
    RefreshHeaderCaption();
}

void TKWCalendarScrollBox::PaintView(QPainter&)
{
    // Loads lazily on the first paint if no refresh has happened yet. The views call this before
    // they draw, since it may replace the layout they are about to read.
    if (!FRecordsLoaded)
        RefreshRecords();
}

void TKWCalendarScrollBox::SetDefaults()
{
    FMinimalWidth = 200;
    FLineColor = 0x98D0EA;
    FSizeType = TCVSize::Fixed;
}

void TKWCalendarScrollBox::NextPeriod()
{
    AfterStep();
}

void TKWCalendarScrollBox::PriorPeriod()
{
    AfterStep();
}

void TKWCalendarScrollBox::AfterStep()
{
    // The views move FDay before they get here. The event comes last, so its handler finds
    // records, layout and caption already on the new period.
    RefreshRecords();
    RefreshHeaderCaption();
    if (OnChangeDateEvent)
        OnChangeDateEvent(this, FDay);
}

void TKWCalendarScrollBox::SetDay(TDateTime) {}

void TKWCalendarScrollBox::InfoTimer()
{
    // Tells of a resting mouse only with focus, with the pointer over the box, and once per rest:
    // the armed flag is cleared below and set again by Rearm.
    if (!hasFocus() || !OnCalStopEvent || !FMouseInside || !FInfoArmed)
        return;
    // The hit tests take the paint box's point, the arrow the view's.
    const int i = RecordAtPoint(FLastMouse);
    bool nalezeno = false;
    const TDateTime kdy = DateAtPoint(FLastMouse, nalezeno);
    const QPoint posun(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const int sipka = ArrowTypeAt(FLastMouse, posun, viewport()->size());
    // No record under the mouse gives a null pointer here, and the handler then receives -1 for
    // both ids and an empty class name.
    const TCalendarRecord* r = i >= 0 ? &FRecords[size_t(i)] : nullptr;
    OnCalStopEvent(this, r ? r->RecordID : -1, r ? r->ObjctID : -1, r ? r->ObjctClass : QString(), kdy, sipka);
    FInfoArmed = false;
}

int TKWCalendarScrollBox::RecordAtPoint(const QPoint&) const
{
    return -1;
}

TDateTime TKWCalendarScrollBox::DateAtPoint(const QPoint&, bool& found) const
{
    found = false;
    return EncodeDate(100, 1, 1);
}

void TKWCalendarScrollBox::RefreshRecords()
{
    // Set before the work, so the repaint requested by RecalcLayout does not make PaintView
    // refresh again.
    FRecordsLoaded = true;
    PrepareRecords();
    RecalcLayout();
}

void TKWCalendarScrollBox::ViewMouseDown(QMouseEvent*)
{
    setFocus(Qt::MouseFocusReason);
    Rearm();
}

void TKWCalendarScrollBox::ViewMouseMove(QMouseEvent* event)
{
    FMouseInside = true;
    const QPoint bod = event->position().toPoint();
    // A move event reporting the same point does not count as movement; otherwise it would restart
    // the wait and hide an info window that is already up.
    if (bod == FLastMouse)
        return;
    FLastMouse = bod;
    Rearm();
}

void TKWCalendarScrollBox::ViewMouseLeave()
{
    // The timer keeps running; this flag alone keeps InfoTimer silent until the next move over the
    // box.
    FMouseInside = false;
}

TCalendarKeySteps TKWCalendarScrollBox::KeySteps() const
{
    return {viewport()->height(), horizontalScrollBar()->singleStep(), verticalScrollBar()->singleStep(), false};
}

void TKWCalendarScrollBox::SizePaintBox()
{
    PaintBox()->resize(std::max(viewport()->width(), FMinimalWidth), viewport()->height());
}

void TKWCalendarScrollBox::RaiseClick(QMouseEvent* event)
{
    if (!OnCalClickEvent)
        return;
    const QPoint bod = event->position().toPoint();
    const int i = RecordAtPoint(bod);
    // The flag is required by the signature but not looked at here. Off the grid the day, week and
    // month views return -1, and the click is still raised with that value as its time.
    bool nalezeno = false;
    const TDateTime kdy = DateAtPoint(bod, nalezeno);
    const TCalendarRecord* r = i >= 0 ? &FRecords[size_t(i)] : nullptr;
    OnCalClickEvent(this, r ? r->RecordID : -1, r ? r->ObjctID : -1, r ? r->ObjctClass : QString(), event->button(),
                    event->modifiers(), kdy);
}

void TKWCalendarScrollBox::Rearm()
{
    // Without a start handler the rest is told once in the view's life.
    if (OnCalStartEvent) {
        OnCalStartEvent(this);
        FInfoArmed = true;
    }
    // Starting a running timer restarts it, so the full second is counted from the last move,
    // press or key.
    FInfoTimer.start();
}

void TKWCalendarScrollBox::RefreshHeaderCaption()
{
    if (FHeader)
        FHeader->RefreshCaption();
}

void TKWCalendarScrollBox::keyPressEvent(QKeyEvent* event)
{
    // Keys without text, such as the arrows, skip the handler. If the character is null after the
    // call, the key ends here: no rearming, scrolling or stepping follows.
    if (OnKeyPress && !event->text().isEmpty()) {
        QChar znak = event->text().at(0);
        OnKeyPress(this, znak);
        if (znak.isNull()) {
            event->accept();
            return;
        }
    }
    Rearm();
    // The key is first turned into an action with a distance, using the step sizes of the current
    // view from KeySteps; the switch then only carries it out.
    const TCalendarKey akce = CalendarKeyAction(event->key(), event->modifiers() & Qt::ControlModifier,
                                                event->modifiers() & Qt::KeypadModifier, KeySteps());
    QScrollBar* svisla = verticalScrollBar();
    QScrollBar* vodorovna = horizontalScrollBar();
    switch (akce.Kind) {
    case ckNone:
        // Keys without a calendar meaning go on to the scroll area, which decides itself whether
        // to accept them; hence the return before accept().
        QScrollArea::keyPressEvent(event);
        return;
    case ckVertBy:
        svisla->setValue(svisla->value() + akce.Delta);
        break;
    case ckVertTop:
        svisla->setValue(svisla->minimum());
        break;
    case ckVertBottom:
        svisla->setValue(svisla->maximum());
        break;
    case ckHorzBy:
        vodorovna->setValue(vodorovna->value() + akce.Delta);
        break;
    case ckHorzStart:
        vodorovna->setValue(vodorovna->minimum());
        break;
    case ckHorzEnd:
        vodorovna->setValue(vodorovna->maximum());
        break;
    case ckPrior:
        PriorPeriod();
        break;
    case ckNext:
        NextPeriod();
        break;
    case ckFiner:
    case ckCoarser:
        ChangeGranularity(akce.Kind == ckFiner);
        break;
    }
    event->accept();
}

void TKWCalendarScrollBox::wheelEvent(QWheelEvent* event)
{
    // One pixel per angle unit: a usual wheel notch of 120 away from the user lowers the value by
    // 120. The scroll bar clamps the result to its range.
    verticalScrollBar()->setValue(verticalScrollBar()->value() - event->angleDelta().y());
    event->accept();
}

void TKWCalendarScrollBox::focusOutEvent(QFocusEvent* event)
{
    // Losing focus counts as activity too. In TKWCalendar the start event raised by Rearm hides
    // the info window.
    Rearm();
    QScrollArea::focusOutEvent(event);
}

void TKWCalendarScrollBox::resizeEvent(QResizeEvent* event)
{
    // The base goes first, then the box is fitted to the viewport, and only then is the layout
    // computed from the box.
    QScrollArea::resizeEvent(event);
    SizePaintBox();
    RecalcLayout();
}

// ---- the grid views' base ----

TKWCustomCalendarView::TKWCustomCalendarView(TCalendarViewType viewType, QWidget* parent)
    : TKWCalendarScrollBox(viewType, parent), FDayHeaderFont(PismoKalendare(font().family(), 8, true)),
      FItemFont(PismoKalendare(font().family(), 8, false)), FBarFont(PismoPruhu())
{
}

void TKWCustomCalendarView::SetMinimalHeight(int value)
{
    FMinimalHeight = std::max(value, 0);
    SizePaintBox();
    RecalcLayout();
}

void TKWCustomCalendarView::SetColors(const TCalendarViewColors& value)
{
    FColors = value;
    PrepareRecords();
    RecalcLayout();
}

void TKWCustomCalendarView::SetDayHeaderFont(const QFont& value)
{
    FDayHeaderFont = value;
    PrepareRecords();
    RecalcLayout();
}

void TKWCustomCalendarView::SetImages(TCustomImageList* value)
{
    // A repaint is enough here, as the picture size is read while painting. The day view has to
    // lay out again instead, because its layout takes the picture size through Metrics.
    FImages = value;
    PaintBox()->update();
}

void TKWCustomCalendarView::SizePaintBox()
{
    // In Fixed mode the box follows the viewport, otherwise it keeps its present size. Either way
    // it is widened to the minimums: a 180 x 400 viewport with minimums 200 and 0 gives 200 x 400,
    // and the surplus is reached by scrolling.
    QSize velikost = SizeType() == TCVSize::Fixed ? viewport()->size() : PaintBox()->size();
    velikost = velikost.expandedTo(QSize(MinimalWidth(), FMinimalHeight));
    PaintBox()->resize(velikost);
}

void TKWCustomCalendarView::PaintPointItem(QPainter& p, const TCalendarRecord& r, const QRect& box) const
{
    // Flags is a bit set: 2 asks for a filled and framed box, 1 for a picture, and both may be
    // set.
    if (r.Flags & 2) {
        p.setPen(Qt::black);
        p.setBrush(BarvaZCisla(r.Color));
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so the
        // rectangle is made smaller by one to keep the frame inside the item's box.
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.setBrush(Qt::NoBrush);
    }
    QRect text = box.adjusted(1, 1, -1, -1);
    if ((r.Flags & 1) && FImages) {
        KresliObrazek(p, FImages, r.ImageIndex, box.x() + 2, box.y() + 1);
        // The text starts two pixels after the picture: a box at x = 10 with 16-pixel pictures
        // puts it at 30.
        text.setLeft(box.x() + 2 + FImages->Size().width() + 2);
    }
    p.setPen(Qt::black);
    p.setFont(FItemFont);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, RecordText(r));
}

void TKWCustomCalendarView::PaintBar(QPainter& p, const TCalendarRecord& r, const QRect& bar, quint32 color) const
{
    p.fillRect(bar, BarvaZCisla(color));
    p.setPen(Qt::black);
    NapisNahoru(p, bar, bar.x() + 1, Dole(bar) - 1, r.Caption, FBarFont);
}

void TKWCustomCalendarView::PaintDayHeader(QPainter& p, const TDayInfo& day) const
{
    p.setFont(FDayHeaderFont);
    p.setPen(Qt::black);
    const QRect pas(day.Rect.x(), day.Rect.y(), day.Rect.width(), FColors.DayHeaderHeight);
    p.save();
    // Clips to the header band of this one day, so a long caption cannot run into the neighbouring
    // cell.
    p.setClipRect(pas);
    p.drawText(pas.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, day.Caption);
    p.restore();
}

// ---- the day ----

TKWDayCalendarView::TKWDayCalendarView(QWidget* parent)
    : TKWCalendarScrollBox(TypeDay, parent), FPointRecordsFont(PismoKalendare(font().family(), 8, false)),
      FTimePanelFont(PismoKalendare(font().family(), 8, false)), FBarFont(PismoPruhu())
{
    FDay = ::Date();
    FMinuteTimer.setInterval(60 * 1000);
    // Repaints once a minute to move the line marking the current time.
    connect(&FMinuteTimer, &QTimer::timeout, this, [this] { PaintBox()->update(); });
    FMinuteTimer.start();
    RecalcLayout();
}

void TKWDayCalendarView::SetSettings(const TDayViewSettings& value)
{
    // Compared before the settings are overwritten, since afterwards the old value is gone. The
    // event then reports only a real change of granularity.
    const bool jinaMrizka = value.Granularity != FSettings.Granularity;
    FSettings = value;
    PrepareRecords();
    RecalcLayout();
    if (jinaMrizka && OnChangeGranularity)
        OnChangeGranularity(this, value.Granularity);
}

void TKWDayCalendarView::SetGranularity(TDayGranularity value)
{
    // Setting the same value again does nothing, so a handler that passes the value back does not
    // start a loop.
    if (value == FSettings.Granularity)
        return;
    FSettings.Granularity = value;
    // The records need no new preparation, as that depends on the day alone; only their places in
    // the grid change.
    RecalcLayout();
    if (OnChangeGranularity)
        OnChangeGranularity(this, value);
}

void TKWDayCalendarView::SetImages(TCustomImageList* value)
{
    FImages = value;
    RecalcLayout();
}

void TKWDayCalendarView::SetPointRecordsFont(const QFont& value)
{
    FPointRecordsFont = value;
    PrepareRecords();
    RecalcLayout();
}

TTextMetrics TKWDayCalendarView::Metrics() const
{
    const QFontMetrics miry(FPointRecordsFont);
    // The font metrics are captured by copy, because the returned function is used after this
    // method has ended. Without pictures the size is a default QSize, which is -1 x -1 and thus
    // invalid rather than zero.
    return {[miry](const QString& text) { return miry.horizontalAdvance(text); },
            miry.boundingRect(QStringLiteral("0123456789")).height(), FImages ? FImages->Size() : QSize()};
}

void TKWDayCalendarView::UpdateCaption()
{
    FCaption = CalendarCaption(cvt3Day, FDay);
}

void TKWDayCalendarView::PrepareRecords()
{
    SortRecords(FRecords);
    PrepareDayRecords(FRecords, FDay);
}

void TKWDayCalendarView::RecalcLayout()
{
    UpdateCaption();
    // Works on a copy, so that the minimal width held by the base takes effect without being
    // written into the caller's settings.
    TDayViewSettings s = FSettings;
    s.MinimalWidth = MinimalWidth();
    FLayout = LayOutDay(s, FDay, FRecords, viewport()->width(), Metrics());
    // The grid decides the size of the box here, the reverse of the other views, where the box
    // decides the size of the cells.
    PaintBox()->resize(FLayout.GridWidth, FLayout.GridHeight);
    PaintBox()->update();
}

// Empty on purpose of the size: RecalcLayout sets it, and the base's callers of this method call
// RecalcLayout right afterwards.
void TKWDayCalendarView::SizePaintBox() {}

void TKWDayCalendarView::PaintView(QPainter& p)
{
    TKWCalendarScrollBox::PaintView(p);
    const TDayViewSettings& s = FSettings;
    const int w = PaintBox()->width();
    const int h = PaintBox()->height();
    // Covers everything first, including any space the rows leave free. The rest is painted in
    // layers: rows, time panel, labels and lines, the current time, point records and finally the
    // bars.
    p.fillRect(PaintBox()->rect(), BarvaZCisla(s.BkColorEnd));
    for (const TTimeRow& r : FLayout.Rows)
        p.fillRect(QRect(s.TimePanelWidth, r.Top, w - s.TimePanelWidth, r.Height), BarvaZCisla(r.Color));
    p.fillRect(QRect(0, 0, s.TimePanelWidth, h), BarvaZCisla(s.TimePanelColor));
    p.setFont(FTimePanelFont);
    const int vyskaTextu = QFontMetrics(FTimePanelFont).height();
    // The first row gets neither label nor line. Each label is centred on its row's top line: with
    // a text height of 14 and a top of 40 it spans 33 to 47.
    for (size_t i = 1; i < FLayout.Rows.size(); ++i) {
        const TTimeRow& r = FLayout.Rows[i];
        p.setPen(Qt::black);
        p.drawText(QRect(0, r.Top - vyskaTextu / 2, s.TimePanelWidth, vyskaTextu), Qt::AlignCenter,
                   HourMinuteText(r.Hour, r.Minute));
        p.setPen(BarvaZCisla(LineColor()));
        p.drawLine(s.TimePanelWidth - 4, r.Top, w, r.Top);
    }
    // An exact comparison works because FDay is kept as a whole day without a time part.
    if (DateOf(Now()) == FDay) {
        const int y = MinuteToY(TimeToMinutes(TimeOf(Now())), FLayout.Rows, s);
        if (y > 0 && y < FLayout.GridHeight) {
            p.setPen(Qt::red);
            p.drawLine(0, y, w, y);
        }
        // Restarts the minute with the paint just done, so the next timed repaint comes a full
        // minute after it.
        FMinuteTimer.start();
    }
    p.setFont(FPointRecordsFont);
    // Point records are drawn in a first pass and bars in a second, so a bar lies on top where the
    // two meet.
    for (const TCalendarRecord& r : FRecords) {
        if (!r.Visible || r.RecordType != 0)
            continue;
        if (r.Flags & 2) {
            p.setPen(Qt::black);
            p.setBrush(BarvaZCisla(r.Color));
            p.drawRect(r.Rect.adjusted(0, 0, -1, -1));
            p.setBrush(Qt::NoBrush);
        }
        p.setPen(Qt::black);
        p.drawText(QRect(r.TextX, r.TextY, Vpravo(r.Rect) - r.TextX, s.RowHeight), Qt::AlignLeft | Qt::AlignTop,
                   RecordText(r));
        if (r.Flags & 1)
            KresliObrazek(p, FImages, r.ImageIndex, r.ImageX, r.ImageY);
    }
    for (const TCalendarRecord& r : FRecords) {
        if (!r.Visible || r.RecordType != 1)
            continue;
        const auto pruh = [&](const QRect& box, quint32 barva) {
            // A phase without a rectangle is skipped. The caption is written again in each phase
            // that has one.
            if (box.isNull())
                return;
            p.fillRect(box, BarvaZCisla(barva));
            p.setPen(Qt::black);
            NapisNahoru(p, box, r.TextX, Dole(box) - 2, r.Caption, FBarFont);
        };
        if (r.Phased == 1) {
            pruh(r.Phase1Rect, r.Color);
            pruh(r.Phase2Rect, r.Color2);
            pruh(r.Phase3Rect, r.Color3);
        } else {
            pruh(r.Rect, r.Color);
        }
    }
}

void TKWDayCalendarView::NextPeriod()
{
    FDay = FDay + 1;
    TKWCalendarScrollBox::NextPeriod();
}

void TKWDayCalendarView::PriorPeriod()
{
    // Day 0 is the lower limit. Stepping back from it leaves the day unchanged, yet the refresh
    // and the change event still follow.
    FDay = std::max(FDay - 1, 0.0);
    TKWCalendarScrollBox::PriorPeriod();
}

void TKWDayCalendarView::SetDay(TDateTime value)
{
    // The time of day is dropped, and a date already shown causes no refresh. As in the other
    // views, SetDay does not raise the change event; only the period steps do.
    if (DateOf(value) == FDay)
        return;
    FDay = DateOf(value);
    RefreshHeaderCaption();
    RefreshRecords();
}

int TKWDayCalendarView::RecordAtPoint(const QPoint& point) const
{
    return DayRecordAt(FRecords, point);
}

TDateTime TKWDayCalendarView::DateAtPoint(const QPoint& point, bool& found) const
{
    const int radek = DayRowAt(FLayout, FSettings, point);
    found = radek >= 0;
    if (!found)
        return -1;
    const TTimeRow& r = FLayout.Rows[size_t(radek)];
    // A date is a day number with the time as its fraction. The row for 10:30 gives 630 minutes of
    // 1440, so 0.4375 is added to the day. The cast avoids an integer division, which would always
    // give 0.
    return FDay + (r.Hour * 60 + r.Minute) / double(MinsPerDay);
}

void TKWDayCalendarView::ViewMouseDown(QMouseEvent* event)
{
    TKWCalendarScrollBox::ViewMouseDown(event);
    RaiseClick(event);
}

TCalendarKeySteps TKWDayCalendarView::KeySteps() const
{
    // Takes the place of the scroll bars' single steps: the time panel's width sideways and one
    // row up or down.
    return {viewport()->height(), FSettings.TimePanelWidth, FSettings.RowHeight, true};
}

void TKWDayCalendarView::ChangeGranularity(bool finer)
{
    SetGranularity(StepGranularity(FSettings.Granularity, finer));
}

// ---- the work week ----

TKWWDayCalendarView::TKWWDayCalendarView(QWidget* parent) : TKWCustomCalendarView(TypeWeek, parent)
{
    // Builds the seven day cells at once, as painting and hit tests read them from the layout.
    SetDay(::Date());
}

void TKWWDayCalendarView::SetRecordWidth(int value)
{
    if (value == FRecordWidth)
        return;
    FRecordWidth = value;
    RecalcLayout();
}

void TKWWDayCalendarView::UpdateCaption()
{
    FCaption = CalendarCaption(cvt3Week, FDay);
}

void TKWWDayCalendarView::PrepareRecords()
{
    // Sorting has to come first: the day items made next hold indexes into FRecords, and a later
    // sort would make them point at other records.
    SortRecords(FRecords);
    PrepareWeekRecords(FRecords, FLayout.Days, FDay);
}

void TKWWDayCalendarView::RecalcLayout()
{
    UpdateCaption();
    LayOutWeek(FLayout, FRecords, FDay, PaintBox()->width(), PaintBox()->height(), FColors.DayHeaderHeight,
               FRecordWidth);
    PaintBox()->update();
}

void TKWWDayCalendarView::PaintView(QPainter& p)
{
    TKWCalendarScrollBox::PaintView(p);
    const TDayInfos& dny = FLayout.Days;
    // The lines below take cells 1, 2, 3 and 6 by index, so nothing is drawn from a layout that
    // does not have all seven.
    if (dny.size() != 7)
        return;
    p.fillRect(PaintBox()->rect(), BarvaZCisla(FColors.StandardBkColor));
    for (const TDayInfo& d : dny)
        p.fillRect(d.Rect, BarvaZCisla(DayColor(d.Kind)));
    p.setPen(BarvaZCisla(LineColor()));
    const int w = PaintBox()->width();
    const int h = PaintBox()->height();
    // Day 3 opens the right column, and its left edge is the dividing line. The lines at days 1
    // and 2 cross the full width, while the one at day 6 belongs to the right column only.
    const int x = dny[3].Rect.x();
    const int hlavicka = FColors.DayHeaderHeight;
    p.drawLine(x, 0, x, h);
    p.drawLine(0, dny[1].Rect.y(), w, dny[1].Rect.y());
    p.drawLine(0, dny[2].Rect.y(), w, dny[2].Rect.y());
    p.drawLine(x, dny[6].Rect.y(), w, dny[6].Rect.y());
    for (const TDayInfo& d : dny)
        p.drawLine(d.Rect.x(), d.Rect.y() + hlavicka, Vpravo(d.Rect), d.Rect.y() + hlavicka);
    for (const TDayInfo& d : dny)
        PaintDayHeader(p, d);
    for (const TDayInfo& d : dny)
        for (const TDayItem& polozka : d.Items) {
            // A negative index marks an item without a record. It has to be skipped before the
            // cast, which would turn it into a huge index.
            if (polozka.RecordIndex < 0)
                continue;
            const TCalendarRecord& r = FRecords[size_t(polozka.RecordIndex)];
            if (r.RecordType == 0) {
                PaintPointItem(p, r, polozka.Rect1);
                continue;
            }
            // A bar may be split into up to three parts with their own colours; a null rectangle
            // means that part does not show on this day.
            if (!polozka.Rect1.isNull())
                PaintBar(p, r, polozka.Rect1, r.Color);
            if (!polozka.Rect2.isNull())
                PaintBar(p, r, polozka.Rect2, r.Color2);
            if (!polozka.Rect3.isNull())
                PaintBar(p, r, polozka.Rect3, r.Color3);
        }
}

void TKWWDayCalendarView::Step(int days)
{
    TDateTime novy = FDay + days;
    // Not before the first week the server stores.
    if (novy < 7)
        novy = WeekStart(7);
    FDay = novy;
    // The cells carry the items of the old week, so they are made anew before AfterStep, whose
    // refresh fills them with records for the new one.
    FLayout.Days = MakeWeekDays(FDay, ::Date());
    AfterStep();
}

void TKWWDayCalendarView::NextPeriod()
{
    Step(7);
}

void TKWWDayCalendarView::PriorPeriod()
{
    Step(-7);
}

void TKWWDayCalendarView::SetDay(TDateTime value)
{
    // Only the first day of the week is kept, so Day() returns that day and not the date passed
    // in. Cell numbers are offsets from it: cell 2 is FDay + 2.
    FDay = WeekStart(value);
    RefreshHeaderCaption();
    FLayout.Days = MakeWeekDays(FDay, ::Date());
    PrepareRecords();
    RecalcLayout();
}

int TKWWDayCalendarView::RecordAtPoint(const QPoint& point) const
{
    return DayItemAt(FLayout.Days, point, false);
}

TDateTime TKWWDayCalendarView::DateAtPoint(const QPoint& point, bool& found) const
{
    const int i = DayCellAt(FLayout.Days, point);
    found = i >= 0;
    return found ? FDay + i : -1;
}

void TKWWDayCalendarView::ViewMouseDown(QMouseEvent* event)
{
    TKWCalendarScrollBox::ViewMouseDown(event);
    const QPoint bod = event->position().toPoint();
    const int i = DayCellAt(FLayout.Days, bod);
    // A double click in the band at the top of a day cell is reported as one on its date, and the
    // return keeps it from being raised as a click as well. Anywhere else it goes out as an
    // ordinary click.
    if (event->type() == QEvent::MouseButtonDblClick && OnDateLabelDblClickEvent && i >= 0
        && bod.y() <= FLayout.Days[size_t(i)].Rect.y() + FColors.DayHeaderHeight) {
        OnDateLabelDblClickEvent(this, FDay + i, TypeDay);
        return;
    }
    RaiseClick(event);
}

// ---- the month ----

TKWMonthCalendarView::TKWMonthCalendarView(QWidget* parent) : TKWCustomCalendarView(TypeMonth, parent)
{
    SetDay(::Date());
}

void TKWMonthCalendarView::UpdateCaption()
{
    FCaption = CalendarCaption(cvt3Month, FDay);
}

void TKWMonthCalendarView::PrepareRecords()
{
    SortRecords(FRecords);
    PrepareMonthRecords(FRecords, FDays, FDay);
}

void TKWMonthCalendarView::RecalcLayout()
{
    UpdateCaption();
    LayOutMonth(FDays, PaintBox()->width(), PaintBox()->height(), FColors.DayHeaderHeight, FItemHeight);
    PaintBox()->update();
}

void TKWMonthCalendarView::PaintView(QPainter& p)
{
    TKWCalendarScrollBox::PaintView(p);
    p.fillRect(PaintBox()->rect(), BarvaZCisla(FColors.StandardBkColor));
    for (const TDayInfo& d : FDays)
        p.fillRect(d.Rect, BarvaZCisla(DayColor(d.Kind)));
    p.setPen(BarvaZCisla(LineColor()));
    const int h = PaintBox()->height();
    for (size_t i = 1; i < 7 && i < FDays.size(); ++i)
        p.drawLine(FDays[i].Rect.x(), 0, FDays[i].Rect.x(), h);
    for (size_t radek = 0; radek * 7 < FDays.size(); ++radek) {
        // Counts on whole weeks, since cells 5 and 6 of a row are read once its first cell exists.
        // The long line follows the bottom of Monday's cell; Saturday gets a second one at the
        // bottom of its own cell.
        const TDayInfo& pondeli = FDays[radek * 7];
        const TDayInfo& sobota = FDays[radek * 7 + 5];
        const TDayInfo& nedele = FDays[radek * 7 + 6];
        p.drawLine(pondeli.Rect.x(), Dole(pondeli.Rect) - 1, Vpravo(nedele.Rect), Dole(pondeli.Rect) - 1);
        p.drawLine(sobota.Rect.x(), Dole(sobota.Rect), Vpravo(sobota.Rect), Dole(sobota.Rect));
    }
    for (const TDayInfo& d : FDays)
        PaintDayHeader(p, d);
    for (const TDayInfo& d : FDays) {
        // A day flagged as overflowing shows a red block below its header in place of its items.
        if (d.Overflow) {
            p.fillRect(QRect(d.Rect.x(), d.Rect.y() + FColors.DayHeaderHeight, d.Rect.width(),
                             d.Rect.height() - FColors.DayHeaderHeight),
                       Qt::red);
            continue;
        }
        for (const TDayItem& polozka : d.Items)
            PaintPointItem(p, FRecords[size_t(polozka.RecordIndex)], polozka.Rect1);
    }
}

void TKWMonthCalendarView::ShowMonth(TDateTime value)
{
    // FDay is the first day of the grid, which may belong to the previous month; the month really
    // shown is kept apart in FShownMonth and FShownYear. The new cells hold no records yet, so
    // callers must prepare and lay out afterwards.
    FDay = MonthGridStart(value);
    RefreshHeaderCaption();
    FShownMonth = MonthOf(value);
    FShownYear = YearOf(value);
    FDays = MakeMonthDays(FDay, ::Date());
}

void TKWMonthCalendarView::NextPeriod()
{
    // A week past the grid's start is sure to lie in the shown month. If March begins on a Friday,
    // the grid starts on Monday 26 February of a leap year; 7 days on is 4 March, its month start
    // is 1 March, and one month more gives 1 April.
    ShowMonth(IncMonth(MonthStart(FDay + 7), 1));
    TKWCalendarScrollBox::NextPeriod();
}

void TKWMonthCalendarView::PriorPeriod()
{
    ShowMonth(IncMonth(MonthStart(FDay + 7), -1));
    TKWCalendarScrollBox::PriorPeriod();
}

void TKWMonthCalendarView::SetDay(TDateTime value)
{
    ShowMonth(value);
    PrepareRecords();
    RecalcLayout();
}

int TKWMonthCalendarView::RecordAtPoint(const QPoint& point) const
{
    return DayItemAt(FDays, point, true);
}

TDateTime TKWMonthCalendarView::DateAtPoint(const QPoint& point, bool& found) const
{
    const int i = DayCellAt(FDays, point);
    found = i >= 0;
    return found ? FDay + i : -1;
}

void TKWMonthCalendarView::ViewMouseDown(QMouseEvent* event)
{
    TKWCalendarScrollBox::ViewMouseDown(event);
    const QPoint bod = event->position().toPoint();
    const int i = DayCellAt(FDays, bod);
    if (event->type() == QEvent::MouseButtonDblClick && OnDateLabelDblClickEvent && i >= 0
        && bod.y() <= FDays[size_t(i)].Rect.y() + FColors.DayHeaderHeight) {
        OnDateLabelDblClickEvent(this, FDay + i, TypeDay);
        return;
    }
    RaiseClick(event);
}

// ---- the year ----

TKWYearCalendarView::TKWYearCalendarView(QWidget* parent) : TKWCustomCalendarView(TypeYear, parent)
{
    // These minimums hold for a year view used by itself; TKWCalendar::BuildView replaces them
    // with its own.
    SetMinimalWidth(100);
    SetMinimalHeight(100);
    SetDay(::Date());
}

void TKWYearCalendarView::SetVMonths(int value)
{
    // FVMonths is the number of months side by side and FHMonths the number of rows: with 4
    // across, month index 6 is the third in the second row. Zero and negative counts are refused
    // because painting computes indexes from both.
    if (value == FVMonths || value <= 0)
        return;
    FVMonths = value;
    RefreshHeaderCaption();
    RecalcLayout();
}

void TKWYearCalendarView::SetHMonths(int value)
{
    if (value == FHMonths || value <= 0)
        return;
    FHMonths = value;
    RefreshHeaderCaption();
    RecalcLayout();
}

void TKWYearCalendarView::SetBoldDays(const TDayList& days)
{
    FBoldDays = days;
    RecalcLayout();
}

void TKWYearCalendarView::SetMarkedDays(const TDayList& days)
{
    FMarkedDays = days;
    RecalcLayout();
}

void TKWYearCalendarView::BuildMonths()
{
    // The months are made from scratch for every layout, with marked and bold days worked in, so a
    // change to either list only needs RecalcLayout.
    FLayout = MakeYearMonths(FDay, FHMonths, FVMonths, ::Date(), FMarkedDays, FBoldDays);
}

void TKWYearCalendarView::UpdateCaption()
{
    FCaption = YearCaption(FDay, FHMonths, FVMonths);
}

void TKWYearCalendarView::RecalcLayout()
{
    UpdateCaption();
    BuildMonths();
    LayOutYear(FLayout, FHMonths, FVMonths, PaintBox()->width(), PaintBox()->height());
    PaintBox()->update();
}

void TKWYearCalendarView::PaintView(QPainter& p)
{
    TKWCalendarScrollBox::PaintView(p);
    p.fillRect(PaintBox()->rect(), BarvaZCisla(FColors.StandardBkColor));
    for (const TMonthInfo& m : FLayout.Months)
        for (const TYearDay& d : m.Days)
            p.fillRect(d.Rect, BarvaZCisla(DayColor(d.Kind)));
    p.setPen(BarvaZCisla(LineColor()));
    const auto& mesice = FLayout.Months;
    const int pocet = int(mesice.size());
    // Draws a line under each row but the last. The index expects a full page of FHMonths *
    // FVMonths months, the counts BuildMonths passes on.
    for (int r = 0; r + 1 < FHMonths; ++r) {
        const QRect& prvni = mesice[size_t(r * FVMonths)].Rect;
        const QRect& posledni = mesice[size_t(r * FVMonths + FVMonths - 1)].Rect;
        p.drawLine(prvni.x(), Dole(prvni) - 1, Vpravo(posledni), Dole(prvni) - 1);
    }
    if (FLayout.HasCaptions)
        for (int r = 0; r < FHMonths; ++r) {
            const QRect& prvni = mesice[size_t(r * FVMonths)].Rect;
            const QRect& posledni = mesice[size_t(r * FVMonths + FVMonths - 1)].Rect;
            p.drawLine(prvni.x(), prvni.y() + FLayout.CellHeight, Vpravo(posledni), prvni.y() + FLayout.CellHeight);
        }
    for (int c = 0; c + 1 < FVMonths && c < pocet; ++c) {
        const QRect& horni = mesice[size_t(c)].Rect;
        const QRect& dolni = mesice[size_t((FHMonths - 1) * FVMonths + c)].Rect;
        p.drawLine(Vpravo(horni) - 1, horni.y(), Vpravo(horni) - 1, Dole(dolni));
    }
    QFont pismo = FDayHeaderFont;
    // The digits follow the cell: a height of 18 gives 9 points. Qt does not accept a point size
    // of 0, which a cell height of 1 would give, hence the lower limit.
    pismo.setPointSize(std::max(FLayout.CellHeight / 2, 1));
    QFont obycejne = pismo;
    obycejne.setBold(false);
    p.setPen(Qt::black);
    p.setFont(pismo);
    for (const TMonthInfo& m : mesice) {
        if (FLayout.HasCaptions)
            p.drawText(QRect(m.Rect.x(), m.Rect.y(), m.Rect.width(), FLayout.CellHeight), Qt::AlignCenter,
                       m.Caption);
        for (size_t d = 0; d < m.Days.size(); ++d) {
            p.setFont(m.Days[d].Bold ? pismo : obycejne);
            p.drawText(m.Days[d].Rect, Qt::AlignCenter, QString::number(d + 1));
        }
        // The last day may have left the plain font set, and the next month's caption needs the
        // heading font.
        p.setFont(pismo);
    }
}

void TKWYearCalendarView::NextPeriod()
{
    // FDay is the first of a month, so adding months cannot be cut short by a shorter month. The
    // step may differ from the number of months shown.
    FDay = IncMonth(FDay, FStep);
    TKWCalendarScrollBox::NextPeriod();
}

void TKWYearCalendarView::PriorPeriod()
{
    FDay = IncMonth(FDay, -FStep);
    TKWCalendarScrollBox::PriorPeriod();
}

void TKWYearCalendarView::SetDay(TDateTime value)
{
    FDay = MonthStart(value);
    RefreshHeaderCaption();
    RecalcLayout();
}

int TKWYearCalendarView::RecordAtPoint(const QPoint&) const
{
    return -1;
}

TDateTime TKWYearCalendarView::DateAtPoint(const QPoint& point, bool& found) const
{
    // Always reports a hit; a point outside the days shows in the returned date, which
    // ViewMouseDown tests with den >= 0.
    found = true;
    return YearDateAt(FLayout, point);
}

void TKWYearCalendarView::ViewMouseDown(QMouseEvent* event)
{
    TKWCalendarScrollBox::ViewMouseDown(event);
    const QPoint bod = event->position().toPoint();
    const TDateTime den = YearDateAt(FLayout, bod);
    // The plain click is raised for double clicks too, before the label event, and without a
    // record, as this view has none to hit. A double click on a day then asks for the day view,
    // one on a month's caption for the month view.
    if (OnCalClickEvent)
        OnCalClickEvent(this, -1, -1, QString(), event->button(), event->modifiers(), den);
    if (event->type() != QEvent::MouseButtonDblClick || !OnDateLabelDblClickEvent)
        return;
    if (den >= 0) {
        OnDateLabelDblClickEvent(this, den, TypeDay);
        return;
    }
    const TDateTime mesic = YearCaptionAt(FLayout, bod);
    if (mesic >= 0)
        OnDateLabelDblClickEvent(this, mesic, TypeMonth);
}

// ---- the header ----

TKWCalendarHeader::TKWCalendarHeader(QWidget* parent)
    : QWidget(parent), FOwnImages(std::make_unique<TCustomImageList>(QSize(16, 16)))
{
    // Only the two arrows and the title are visible until SetButtons says otherwise.
    FButtons[hbLeft] = FButtons[hbTitle] = FButtons[hbRight] = true;
    // Adding the pictures in button order makes a picture's index equal to its button's number,
    // which paintEvent relies on. A list given through SetImages has to follow the same order.
    for (int t = hbLeft; t <= hbRight; ++t)
        FOwnImages->Add(IkonaTlacitka(THeaderButtonsType(t)));
    FImages = FOwnImages.get();
    setFixedHeight(Height);
    QFont tucne = font();
    tucne.setBold(true);
    setFont(tucne);
}

TKWCalendarHeader::~TKWCalendarHeader()
{
    if (FView && FView->Header() == this)
        FView->SetHeader(nullptr);
}

void TKWCalendarHeader::SetButtonWidth(int value)
{
    FButtonWidth = value;
    update();
}

void TKWCalendarHeader::SetButtons(const THeaderButtons& value)
{
    FButtons = value;
    update();
}

void TKWCalendarHeader::SetCalendarView(TKWCalendarScrollBox* value)
{
    // Stored first for the same reason as in SetHeader: the view calls back only while
    // CalendarView() differs.
    FView = value;
    if (value && value->Header() != this)
        value->SetHeader(this);
    RefreshCaption();
}

void TKWCalendarHeader::SetImages(TCustomImageList* value)
{
    if (value == FImages)
        return;
    // The pointer moves to the new list before our own is freed, so it never refers to a deleted
    // one. A list from outside is not owned; with null the buttons simply stay without pictures.
    FImages = value;
    // Our own list goes once another is given.
    if (FOwnImages && value != FOwnImages.get())
        FOwnImages.reset();
    update();
}

void TKWCalendarHeader::RefreshCaption()
{
    FCaption.clear();
    if (FView) {
        // The view works out its caption afresh from its current date, so callers need only change
        // the date and then ask for this refresh.
        FView->UpdateCaption();
        FCaption = FView->Caption();
    }
    update();
}

std::array<QRect, 9> TKWCalendarHeader::ButtonRects() const
{
    return HeaderButtonRects(FButtons, width(), height(), FButtonWidth);
}

void TKWCalendarHeader::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    const std::array<QRect, 9> obdelniky = ButtonRects();
    for (int t = hbLeft; t <= hbRight; ++t) {
        if (!FButtons[size_t(t)])
            continue;
        QStyleOptionButton volby;
        volby.initFrom(this);
        volby.rect = obdelniky[size_t(t)];
        volby.state |= FPressed == t ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &volby, &p, this);
        // The outer arrows are drawn by the widget style and ignore the picture list. The title
        // gets only its panel here; its text follows after the loop.
        if (t == hbLeft || t == hbRight) {
            QStyleOption sipka = volby;
            sipka.rect = volby.rect.adjusted(6, 6, -6, -6);
            style()->drawPrimitive(t == hbLeft ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowRight,
                                   &sipka, &p, this);
        } else if (t != hbTitle && FImages) {
            const QSize velikost = FImages->Size();
            // Centres the picture: in a button 24 wide starting at 0 the centre is 11, less 7
            // gives 4, which leaves 4 pixels on both sides of a 16-pixel picture.
            const QPoint roh = volby.rect.center() - QPoint(velikost.width() / 2 - 1, velikost.height() / 2 - 1);
            KresliObrazek(p, FImages, t, roh.x(), roh.y());
        }
    }
    const QRect titul = obdelniky[hbTitle].adjusted(2, 2, -2, -2);
    p.setPen(palette().color(QPalette::ButtonText));
    p.setClipRect(titul);
    p.drawText(titul, Qt::AlignCenter | Qt::TextSingleLine, FCaption);
}

void TKWCalendarHeader::mousePressEvent(QMouseEvent* event)
{
    // Only the x position counts, so a button reacts over the header's full height.
    const int t = HeaderButtonAt(FButtons, ButtonRects(), event->position().toPoint().x());
    if (t < 0)
        return;
    FPressed = t;
    // A handler replaces the built-in behaviour entirely. Without one, just the two single arrows
    // act; the other buttons only look pressed.
    if (OnButtonPressed)
        OnButtonPressed(this, event->button(), event->modifiers(), THeaderButtonsType(t));
    else if (FView && t == hbLeft)
        FView->PriorPeriod();
    else if (FView && t == hbRight)
        FView->NextPeriod();
    update();
}

void TKWCalendarHeader::mouseReleaseEvent(QMouseEvent*)
{
    FPressed = -1;
    update();
}

// ---- the calendar ----

TKWCalendar::TKWCalendar(QWidget* parent) : QWidget(parent), FHeader(new TKWCalendarHeader(this))
{
    // In this class FDay holds the day view's settings, whereas in the views the same name is the
    // date shown.
    FDay.Granularity = Min60;
    FHeader->OnButtonPressed = [this](TKWCalendarHeader*, Qt::MouseButton, Qt::KeyboardModifiers,
                                      THeaderButtonsType t) { ButtonPressed(t); };
    resize(200, 316);
    BuildView();
}

TKWCalendar::~TKWCalendar()
{
    FHeader->SetCalendarView(nullptr);
}

void TKWCalendar::UkazInfo(qint64 recordID, int arrowType)
{
    const TCalendarRecordBuffer& polozky = FView->Records();
    // The event carries a record id, not an index, so the record is looked up among the view's
    // records. An id that is negative or no longer present shows nothing.
    const auto polozka = std::find_if(polozky.begin(), polozky.end(),
                                      [recordID](const TCalendarRecord& r) { return r.RecordID == recordID; });
    if (recordID < 0 || polozka == polozky.end())
        return;
    if (!FInfo)
        FInfo = std::make_unique<TCalendarInfoWindow>(this);
    const QString cas =
        polozka->RecordType == 1 ? TimeRangeText(polozka->Start, polozka->End) : TimeText(polozka->Start);
    FInfo->ShowInfo(polozka->Caption, cas, polozka->Start, polozka->Note, arrowType, 8454143, 200);
}

void TKWCalendar::SetViewType(TCalendarViewType value)
{
    if (value == FViewType)
        return;
    // BuildView chooses the view by this field, so it has to be set first; the event follows once
    // the new view is in place.
    FViewType = value;
    BuildView();
    if (OnViewTypeChange)
        OnViewTypeChange(this, value);
}

TDateTime TKWCalendar::Date() const
{
    // This is the start of what is shown, not necessarily the date last set: the week's first day,
    // the first day of the month grid or the first of a month in the year view.
    return FView->Day();
}

void TKWCalendar::SetDate(TDateTime value)
{
    FView->SetDay(value);
    FHeader->RefreshCaption();
}

TCVSize TKWCalendar::SizeType() const
{
    return FView ? FView->SizeType() : TCVSize::Fixed;
}

void TKWCalendar::SetSizeType(TCVSize value)
{
    FView->SetSizeType(value);
}

const THeaderButtons& TKWCalendar::HeaderButtons() const
{
    return FHeader->Buttons();
}

void TKWCalendar::SetHeaderButtons(const THeaderButtons& value)
{
    FHeader->SetButtons(value);
}

const TCalendarRecordBuffer& TKWCalendar::Records() const
{
    return FView->Records();
}

void TKWCalendar::SetRecords(TCalendarRecordBuffer value)
{
    FView->SetRecords(std::move(value));
}

void TKWCalendar::SetYearHMonths(int value)
{
    if (value == FYearHMonths || value < 1 || value > 12)
        return;
    // The value is kept for a year view built later and passed on now only if one is showing, as
    // the cast gives null for other views. The other settings here follow the same pattern.
    FYearHMonths = value;
    if (auto* rok = qobject_cast<TKWYearCalendarView*>(FView))
        rok->SetHMonths(value);
}

void TKWCalendar::SetYearVMonths(int value)
{
    if (value == FYearVMonths || value < 1 || value > 12)
        return;
    FYearVMonths = value;
    if (auto* rok = qobject_cast<TKWYearCalendarView*>(FView))
        rok->SetVMonths(value);
}

void TKWCalendar::SetYearStep(int value)
{
    if (value == FYearStep || value <= 0)
        return;
    FYearStep = value;
    if (auto* rok = qobject_cast<TKWYearCalendarView*>(FView))
        rok->SetStep(value);
}

void TKWCalendar::SetMinimalWidth(int value)
{
    FMinimalWidth = std::max(value, 0);
    FView->SetMinimalWidth(FMinimalWidth);
    FView->PaintBox()->update();
}

void TKWCalendar::SetMinimalHeight(int value)
{
    FMinimalHeight = std::max(value, 0);
    if (auto* mrizka = qobject_cast<TKWCustomCalendarView*>(FView))
        mrizka->SetMinimalHeight(FMinimalHeight);
    FView->PaintBox()->update();
}

void TKWCalendar::SetDayGranularity(TDayGranularity value)
{
    if (value == FDay.Granularity)
        return;
    FDay.Granularity = value;
    if (auto* den = qobject_cast<TKWDayCalendarView*>(FView))
        den->SetGranularity(value);
}

void TKWCalendar::SetDaySettings(const TDayViewSettings& value)
{
    FDay = value;
    if (auto* den = qobject_cast<TKWDayCalendarView*>(FView))
        den->SetSettings(value);
}

void TKWCalendar::SetWeekColors(const TCalendarViewColors& value)
{
    if (value == FWeek)
        return;
    FWeek = value;
    // The cast is valid because FView is always built to match FViewType, and the week view
    // derives from TKWCustomCalendarView.
    if (FViewType == TypeWeek)
        static_cast<TKWCustomCalendarView*>(FView)->SetColors(value);
}

void TKWCalendar::SetMonthColors(const TCalendarViewColors& value)
{
    if (value == FMonth)
        return;
    FMonth = value;
    if (FViewType == TypeMonth)
        static_cast<TKWCustomCalendarView*>(FView)->SetColors(value);
}

void TKWCalendar::SetYearColors(const TCalendarViewColors& value)
{
    if (value == FYear)
        return;
    FYear = value;
    if (FViewType == TypeYear)
        static_cast<TKWCustomCalendarView*>(FView)->SetColors(value);
}

void TKWCalendar::SetImages(TCustomImageList* value)
{
    FImages = value;
    // The day view does not derive from TKWCustomCalendarView, so it needs its own branch; the
    // other three do, which makes the static cast correct.
    if (auto* den = qobject_cast<TKWDayCalendarView*>(FView))
        den->SetImages(value);
    else
        static_cast<TKWCustomCalendarView*>(FView)->SetImages(value);
}

void TKWCalendar::SetUserID(qint64 value)
{
    if (value == FUserID)
        return;
    FUserID = value;
    FView->SetUserID(value);
}

TKeyPressEvent TKWCalendar::OnKeyPress() const
{
    return FView->OnKeyPress;
}

void TKWCalendar::SetOnKeyPress(TKeyPressEvent value)
{
    // Unlike the other events, this handler lives in the view itself, so BuildView has to carry it
    // over by hand.
    FView->OnKeyPress = std::move(value);
}

void TKWCalendar::SetBoldDays(const TDayList& days)
{
    // Kept for a year view built later too.
    FBoldDays = days;
    if (auto* rok = qobject_cast<TKWYearCalendarView*>(FView))
        rok->SetBoldDays(days);
}

void TKWCalendar::RefreshRecords()
{
    FView->RefreshRecords();
}

void TKWCalendar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Arrange();
}

void TKWCalendar::BuildView()
{
    // A date inside the shown period: the month grid's first day may lie in
    // the month before, and would turn a month view back to it.
    TDateTime datum = Now();
    TCalendarRecordBuffer zaznamy;
    TKeyPressEvent klavesy;
    TCVSize velikost = TCVSize::Fixed;
    if (FView) {
        datum = FView->CalendarViewType() == TypeMonth ? FView->Day() + 7 : FView->Day();
        // A copy is needed, as Records() refers to the buffer inside the view deleted just below.
        zaznamy = FView->Records();
        klavesy = FView->OnKeyPress;
        velikost = FView->SizeType();
        delete FView;
        // Cleared so that nothing reached before the new view is assigned, such as Arrange, uses
        // the deleted one.
        FView = nullptr;
    }
    TKWCalendarScrollBox* pohled = nullptr;
    switch (FViewType) {
    case TypeDay: {
        auto* den = new TKWDayCalendarView(this);
        den->SetSettings(FDay);
        den->SetImages(FImages);
        // Granularity can change inside the view, by keyboard for instance. Writing it back keeps
        // the choice when the view is thrown away and built again. It is attached after
        // SetSettings, so applying the settings does not echo back here.
        den->OnChangeGranularity = [this](QObject*, TDayGranularity g) { FDay.Granularity = g; };
        pohled = den;
        break;
    }
    case TypeWeek:
    case TypeMonth: {
        TKWCustomCalendarView* mrizka = FViewType == TypeWeek ? static_cast<TKWCustomCalendarView*>(new TKWWDayCalendarView(this))
                                                               : new TKWMonthCalendarView(this);
        mrizka->SetColors(FViewType == TypeWeek ? FWeek : FMonth);
        mrizka->SetMinimalHeight(FMinimalHeight);
        mrizka->SetImages(FImages);
        pohled = mrizka;
        break;
    }
    case TypeYear: {
        auto* rok = new TKWYearCalendarView(this);
        rok->SetHMonths(FYearHMonths);
        rok->SetVMonths(FYearVMonths);
        rok->SetStep(FYearStep);
        rok->SetColors(FYear);
        rok->SetMinimalHeight(FMinimalHeight);
        rok->SetImages(FImages);
        rok->SetBoldDays(FBoldDays);
        pohled = rok;
        break;
    }
    }
    pohled->OnKeyPress = std::move(klavesy);
    pohled->SetSizeType(velikost);
    // The outer handler is looked up at the time of the call, so it may be set or changed after
    // the view was built. The same goes for the forwarders below.
    pohled->OnChangeDateEvent = [this](QObject* s, TDateTime d) {
        if (OnChangeDateEvent)
            OnChangeDateEvent(s, d);
    };
    pohled->OnCalClickEvent = [this](auto... a) {
        if (OnCalClickEvent)
            OnCalClickEvent(a...);
    };
    pohled->OnCalStartEvent = [this](QObject* s) {
        // Any renewed activity in the view hides the info window, even if no outer start handler
        // is set.
        if (FInfo)
            FInfo->HideInfo();
        if (OnCalStartEvent)
            OnCalStartEvent(s);
    };
    pohled->OnCalStopEvent = [this](QObject* s, qint64 recordID, qint64 objctID, const QString& objctClass,
                                    TDateTime dt, int arrowType) {
        if (FShowInfoType == IWHint)
            UkazInfo(recordID, arrowType);
        if (OnCalStopEvent)
            OnCalStopEvent(s, recordID, objctID, objctClass, dt, arrowType);
    };
    pohled->OnCalDblClickEventRecord = [this](auto... a) {
        if (OnCalDblClickEventRecord)
            OnCalDblClickEventRecord(a...);
    };
    pohled->OnCalDblClickEventTime = [this](auto... a) {
        if (OnCalDblClickEventTime)
            OnCalDblClickEventTime(a...);
    };
    pohled->OnCalClickEventRecord = [this](auto... a) {
        if (OnCalClickEventRecord)
            OnCalClickEventRecord(a...);
    };
    pohled->OnCalClickEventTime = [this](auto... a) {
        if (OnCalClickEventTime)
            OnCalClickEventTime(a...);
    };
    pohled->SetUserID(FUserID);
    // The date comes before the records, so these are prepared for the right period. Setting it
    // raises no change event, although the forwarder is already attached.
    pohled->SetDay(datum);
    pohled->SetMinimalWidth(FMinimalWidth);
    FView = pohled;
    pohled->SetRecords(std::move(zaznamy));
    Arrange();
    FHeader->SetCalendarView(pohled);
    pohled->OnDateLabelDblClickEvent = [this](QObject*, TDateTime d, TCalendarViewType u) { DateLabelDblClick(d, u); };
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    pohled->show();
}

void TKWCalendar::Arrange()
{
    FHeader->setGeometry(0, 0, width(), TKWCalendarHeader::Height);
    if (FView)
        FView->setGeometry(0, TKWCalendarHeader::Height, width(), std::max(height() - TKWCalendarHeader::Height, 0));
}

void TKWCalendar::ButtonPressed(THeaderButtonsType button)
{
    // The double arrows jump 7 days in the day view, 28 in the week view and a year in the month
    // view. SetDate raises no change event, so it is raised here by hand.
    const auto dlouhyKrok = [this](int smer) {
        switch (FViewType) {
        case TypeDay:
            SetDate(Date() + 7 * smer);
            break;
        case TypeWeek:
            SetDate(Date() + 28 * smer);
            break;
        case TypeMonth:
            // The grid's first day + 7 lies in the shown month.
            SetDate(AddYears(smer, Date() + 7));
            break;
        case TypeYear: {
            auto* rok = static_cast<TKWYearCalendarView*>(FView);
            const int krok = rok->Step();
            // Sets the step to a whole page for one move, 12 months for 3 rows of 4, then restores
            // it so that the single arrows keep their own step. The period methods raise the
            // change event themselves, hence the return instead of a break.
            rok->SetStep(rok->HMonths() * rok->VMonths());
            smer < 0 ? rok->PriorPeriod() : rok->NextPeriod();
            rok->SetStep(krok);
            return;
        }
        }
        if (OnChangeDateEvent)
            OnChangeDateEvent(this, Date());
    };
    switch (button) {
    case hbLeft:
        FView->PriorPeriod();
        break;
    case hbRight:
        FView->NextPeriod();
        break;
    case hbLeft2:
        dlouhyKrok(-1);
        break;
    case hbRight2:
        dlouhyKrok(1);
        break;
    case hbDay:
    case hbWeek:
    case hbMonth:
    case hbYear:
        SetViewType(button == hbDay    ? TypeDay
                    : button == hbWeek ? TypeWeek
                    : button == hbMonth ? TypeMonth
                                        : TypeYear);
        // SetViewType does nothing if that view is already showing, so this refresh makes the
        // button reload it. FView is read anew, as the switch may have replaced it.
        FView->RefreshRecords();
        break;
    case hbTitle:
        break;
    }
}

void TKWCalendar::DateLabelDblClick(TDateTime date, TCalendarViewType unitType)
{
    // The day view has nothing finer to open. In both cases the outer event below is not raised
    // either.
    if (FViewType == TypeDay || !FStandardDblClick)
        return;
    // The view that reported the click is thrown away by the switch: the
    // switch waits until its mouse handler has returned.
    const TDateTime den = DateOf(date);
    QMetaObject::invokeMethod(
        this,
        [this, den, unitType] {
            // The view has to be switched first, since SetDate works on whichever view is current.
            // Date and type are captured by value because this runs after the method has returned;
            // with the calendar as context, Qt drops the call if the calendar is gone by then.
            SetViewType(unitType);
            SetDate(den);
            if (OnChangeDateEvent)
                OnChangeDateEvent(this, Date());
        },
        Qt::QueuedConnection);
    // Raised before the queued switch runs, so the handler still finds the old view and its date.
    if (OnDateLabelDblClickEvent)
        OnDateLabelDblClickEvent(this, date, unitType);
}
