#include "visual/calendar/KWTimeAxis.h"

#include "platform/FormatUtils.h"
#include "platform/widgets/TCustomImageList.h"
#include "visual/style/KBarvy.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace {

constexpr int VyskaHlavicky = 60;
constexpr double BezZacatku = 2958465.99999;

QColor Barva(quint32 bgr)
{
    return BarvaZCisla(bgr);
}

TAxisDataRecord PrazdnyZaznam()
{
    TAxisDataRecord r;
    r.RecordID = -1;
    r.ObjctID = -1;
    return r;
}

} // namespace

// ---- the scale ----

TAxisScale AxisScale(TTimeAxisViewType type, TDateTime start)
{
    switch (type) {
    case avt1Week: return {1, 2, 7};
    case avt1Month: return {1, 1, double(DaysInMonth(start))};
    default: return {4.0 / 24, 4, 1};
    }
}

QString AxisCaption(TTimeAxisViewType type, TDateTime start)
{
    if (start == 0)
        return {};
    switch (type) {
    case avt1Week:
        return QString::number(ToQDate(start).weekNumber()) + QStringLiteral(".týden ")
               + FormatDateTime(QStringLiteral("yyyy"), start);
    case avt1Month: return FormatDateTime(QStringLiteral("mmmm yyyy"), start);
    default: return FormatDateTime(QStringLiteral("dddd d.mmmm yyyy"), start);
    }
}

TDateTime AxisArrowStart(TTimeAxisViewType type, TDateTime start, bool forward, double& range)
{
    switch (type) {
    case avt1Week: return start + (forward ? 7 : -7);
    case avt1Month: {
        const TDateTime den = IncMonth(MonthStart(start), forward ? 1 : -1);
        range = DaysInMonth(den);
        return den;
    }
    default: return start + (forward ? 1 : -1);
    }
}

int TAxisGeometry::DateToX(TDateTime date) const
{
    if (UsedWidth <= 0)
        return 0;
    if (date > Start + Range)
        return PaintWidth;
    const double podil = std::clamp((date - Start) / (Range / UsedWidth), 0.0, double(UsedWidth));
    return int(std::lround(podil)) - 2;
}

TDateTime TAxisGeometry::XToDate(int x) const
{
    return UsedWidth > 0 ? (x + 2) * Range / UsedWidth + Start : Start;
}

TAxisGeometry AxisGeometry(TDateTime start, const TAxisScale& scale, int width, int paintWidth)
{
    TAxisGeometry g;
    g.Start = start;
    g.Range = scale.Range;
    g.Units = int(std::trunc(scale.Range / scale.Unit + 1e-9));
    g.UnitWidth = g.Units > 0 ? width / g.Units : 0;
    g.UsedWidth = g.UnitWidth * g.Units;
    g.PaintWidth = paintWidth;
    return g;
}

void ComputeAxisSpans(TAxisData& data)
{
    for (TAxisDataRecord& r : data) {
        r.MinStart = 4294967295.0;
        r.MaxEnd = 0;
        for (TAxisDataSubRecord& s : r.SubRecords) {
            s.DateTo = std::max(s.EndDate1, s.EndDate2);
            r.MinStart = std::min(r.MinStart, s.DateFrom);
            r.MaxEnd = std::max(r.MaxEnd, s.DateTo);
        }
    }
}

bool AxisRowShown(const TAxisDataRecord& row, TDateTime start, double range, bool viewAll)
{
    if (!row.Enabled)
        return false;
    if (viewAll)
        return start + range >= row.MinStart && start <= row.MaxEnd;
    return std::any_of(row.SubRecords.begin(), row.SubRecords.end(), [&](const TAxisDataSubRecord& s) {
        return start + range >= s.DateFrom && start <= s.DateTo;
    });
}

int AxisRowPitch(int shownRows, int recordHeight, int recordDistance, int clientHeight, TCVSize sizeType)
{
    const int pitch = recordHeight + recordDistance;
    if (sizeType == TCVSize::Fixed && shownRows > 0 && shownRows * pitch > clientHeight)
        return clientHeight / shownRows;
    return pitch;
}

void SortAxisData(TAxisData& data, quint8 mode)
{
    if (mode == 0) {
        std::sort(data.begin(), data.end(),
                  [](const TAxisDataRecord& a, const TAxisDataRecord& b) { return a.Caption < b.Caption; });
    } else if (mode == 1) {
        for (TAxisDataRecord& r : data) {
            r.MinStart = BezZacatku;
            for (const TAxisDataSubRecord& s : r.SubRecords)
                r.MinStart = std::min(r.MinStart, s.DateFrom);
        }
        std::sort(data.begin(), data.end(),
                  [](const TAxisDataRecord& a, const TAxisDataRecord& b) { return a.MinStart < b.MinStart; });
    }
}

std::pair<int, int> AxisHit(const TAxisData& data, const QPoint& point, TAxisViewMode mode)
{
    std::pair<int, int> zasah{-1, -1};
    for (size_t i = 0; i < data.size(); ++i) {
        if (!data[i].Shown)
            continue;
        for (size_t j = 0; j < data[i].SubRecords.size(); ++j)
            if (data[i].SubRecords[j].Bounds.contains(point))
                zasah = {int(i), int(j)};
    }
    if (zasah.first >= 0 || mode == avmStandard)
        return zasah;
    for (size_t i = 0; i < data.size(); ++i)
        if (data[i].Shown && data[i].Bounds.contains(point))
            zasah = {int(i), -1};
    return zasah;
}

// ---- the header ----

TKWTimeAxisHeader::TKWTimeAxisHeader(TKWTimeAxis* axis) : QWidget(axis), FAxis(axis)
{
    setObjectName(QStringLiteral("TimeAxisHeader"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    FTitleBar = new TKWCalendarHeader(this);
    THeaderButtons tlacitka{};
    tlacitka[hbLeft] = tlacitka[hbTitle] = tlacitka[hbRight] = true;
    FTitleBar->SetButtons(tlacitka);
    FTitleBar->OnButtonPressed = [this](TKWCalendarHeader*, Qt::MouseButton, Qt::KeyboardModifiers,
                                        THeaderButtonsType tlacitko) {
        if (tlacitko == hbLeft || tlacitko == hbRight)
            FAxis->Step(tlacitko == hbRight);
    };
}

TAxisGeometry TKWTimeAxisHeader::Geometry() const
{
    return AxisGeometry(FAxis->StartDate(), FAxis->Scale(), width(), width());
}

void TKWTimeAxisHeader::resizeEvent(QResizeEvent*)
{
    FTitleBar->setGeometry(0, 0, width(), FTitleBar->height());
}

void TKWTimeAxisHeader::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Barva(FAxis->ColorBackground()));
    p.setPen(Barva(FAxis->ColorLine()));
    p.drawLine(0, height() - 1, width(), height() - 1);
    const TAxisGeometry g = Geometry();
    const TAxisScale& s = FAxis->Scale();
    const int u = g.UnitWidth;
    const int horni = FTitleBar->isVisible() ? FTitleBar->height() : 0;
    const QRect pas(0, horni, width(), std::max(0, height() - 21 - horni));
    for (int k = 0; k <= g.Units && g.Units > 0; ++k) {
        const int x = u * k;
        p.setPen(Barva(FAxis->ColorLine()));
        p.drawLine(x, height() - 1, x, height() - 21);
        for (int m = 1; m < s.Ticks; ++m)
            p.drawLine(x + (u / s.Ticks) * m, height() - 1, x + (u / s.Ticks) * m, height() - 11);
        p.setPen(Qt::black);
        const TDateTime kdy = g.Start + k * s.Unit;
        if (s.Unit >= 1) {
            if (k == g.Units)
                continue;
            const QString text = FormatDateTime(FAxis->ViewType() == avt1Week ? QStringLiteral("ddd d.m")
                                                                               : QStringLiteral("d"),
                                                kdy);
            p.drawText(QRect(x, pas.top(), u, pas.height()), Qt::AlignHCenter | Qt::AlignBottom, text);
        } else {
            p.drawText(QRect(x - 50, pas.top(), 100, pas.height()), Qt::AlignHCenter | Qt::AlignBottom,
                       FormatDateTime(QStringLiteral("h:nn"), kdy));
        }
    }
    const TDateTime ted = FAxis->Now();
    if (ted >= g.Start && ted <= g.Start + g.Range) {
        const int x = FAxis->View()->Geometry().DateToX(ted) + 2;
        p.setPen(Qt::red);
        p.drawLine(x, 0, x, height());
    }
}

void TKWTimeAxisHeader::mousePressEvent(QMouseEvent* event)
{
    if (!FAxis->OnAxisClickEvent)
        return;
    const TDateTime kdy = RoundTo5Minutes(Geometry().XToDate(event->position().toPoint().x()));
    FAxis->OnAxisClickEvent(this, PrazdnyZaznam(), -1, event->button(), event->modifiers(),
                            event->type() == QEvent::MouseButtonDblClick, kdy);
}

// ---- the view ----

TKWTimeAxisView::TKWTimeAxisView(TKWTimeAxis* axis) : TKWCalendarScrollBox(TypeDay, axis), FAxis(axis)
{
    setObjectName(QStringLiteral("TimeAxisView"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetLineColor(0x98D0EA);
}

TAxisGeometry TKWTimeAxisView::Geometry() const
{
    return AxisGeometry(FAxis->StartDate(), FAxis->Scale(), viewport()->width(), PaintBox()->width());
}

int TKWTimeAxisView::RefreshRequest()
{
    if (FAxis->OnRefreshEvent)
        FAxis->OnRefreshEvent(this);
    return 1;
}

void TKWTimeAxisView::UpdateCaption()
{
    FCaption = AxisCaption(FAxis->ViewType(), FAxis->StartDate());
}

void TKWTimeAxisView::SizePaintBox()
{
    int pocet = 0;
    for (const TAxisDataRecord& r : FAxis->Data())
        pocet += AxisRowShown(r, FAxis->StartDate(), FAxis->Range(), FAxis->ViewAllRecords()) ? 1 : 0;
    const int roztec = FAxis->RecordHeight() + FAxis->RecordDistance();
    int vyska = viewport()->height();
    if (SizeType() == TCVSize::Variable && pocet * roztec > vyska)
        vyska = pocet * roztec;
    PaintBox()->resize(viewport()->width(), vyska);
}

void TKWTimeAxisView::PaintView(QPainter& p)
{
    const QRect plocha = PaintBox()->rect();
    const TAxisGeometry g = Geometry();
    p.fillRect(plocha, Barva(FAxis->ColorBackground()));
    if (FAxis->ViewType() == avt1Day
        && ((FAxis->WorkTimeView() && FAxis->WorkingDayShown()) || FAxis->WorkTimeViewAlways())) {
        const int od = g.DateToX(g.Start + FAxis->WorkTimeStart());
        const int po = g.DateToX(g.Start + FAxis->WorkTimeEnd());
        p.fillRect(QRect(QPoint(od, 0), QPoint(po, plocha.height())), Barva(FAxis->ColorWorkTime()));
    }
    if (FAxis->ColorLine() != TKWTimeAxis::NoColor) {
        for (int k = 0; k <= g.Units && g.Units > 0; ++k) {
            const int x = g.UnitWidth * k - 2;
            if (FAxis->ViewType() != avt1Day && k < g.Units && k < 32
                && FAxis->DayColor(k) != TKWTimeAxis::NoColor)
                p.fillRect(QRect(QPoint(x + 1, 0), QPoint(g.UnitWidth * (k + 1) - 2, plocha.height())),
                           Barva(FAxis->DayColor(k)));
            p.setPen(QPen(Barva(FAxis->ColorLine()), 1, FAxis->LineStyle()));
            p.drawLine(x, 0, x, plocha.height());
        }
    }
    const TDateTime ted = FAxis->Now();
    if (ted >= g.Start && ted <= g.Start + g.Range) {
        const int x = g.DateToX(ted);
        if (x > 0 && x < plocha.width()) {
            p.setPen(Qt::red);
            p.drawLine(x, 0, x, plocha.height());
        }
        FAxis->ActualTimeTimer()->start();
    }
    int vsazeni = 0;
    int misto = 0;
    if (TCustomImageList* obrazky = FAxis->Images()) {
        const QSize velikost = obrazky->Size();
        if (FAxis->ViewMode() == avmMode2) {
            vsazeni = 1;
            misto = velikost.width() + 1;
        } else {
            vsazeni = (FAxis->RecordHeight() - velikost.height()) / 2;
            misto = 2 * vsazeni + velikost.width();
        }
    }
    TAxisData& data = FAxis->DataRef();
    int pocet = 0;
    for (TAxisDataRecord& r : data) {
        r.Shown = AxisRowShown(r, g.Start, g.Range, FAxis->ViewAllRecords());
        pocet += r.Shown ? 1 : 0;
    }
    const int roztec = AxisRowPitch(pocet, FAxis->RecordHeight(), FAxis->RecordDistance(), viewport()->height(),
                                    SizeType());
    int y = 0;
    for (TAxisDataRecord& r : data) {
        for (TAxisDataSubRecord& s : r.SubRecords)
            s.Bounds = QRect();
        r.Bounds = QRect();
        if (!r.Shown)
            continue;
        PaintRow(p, r, y, vsazeni, misto);
        y += roztec;
    }
}

void TKWTimeAxisView::PaintRow(QPainter& p, TAxisDataRecord& row, int y, int& imageInset, int& imageSpace)
{
    const TAxisGeometry g = Geometry();
    const int h = FAxis->RecordHeight();
    const int c = y + (2 * FAxis->RecordDistance() + h) / 2;
    const auto obdelnik = [&](const TAxisDataSubRecord& s, int horni, int dolni) {
        // Up to the end's pixel and one more, exclusive: a moment is one pixel wide.
        return QRect(QPoint(g.DateToX(s.DateFrom), horni), QPoint(g.DateToX(s.DateTo), dolni - 1));
    };
    switch (FAxis->ViewMode()) {
    case avmStandard:
        p.setPen(QPen(Barva(FAxis->ColorLine()), 1, FAxis->LineStyle()));
        p.drawLine(g.DateToX(row.MinStart), c, g.DateToX(row.MaxEnd), c);
        for (size_t j = 0; j < row.SubRecords.size(); ++j) {
            TAxisDataSubRecord& s = row.SubRecords[j];
            const QRect r = obdelnik(s, c - h / 2, c + h / 2);
            if (r.width() <= 0 || r.height() <= 0)
                continue;
            p.setPen(QPen(Barva(FAxis->ColorLine())));
            p.setBrush(Barva(s.Color));
            p.drawRect(r.adjusted(0, 0, -1, -1));
            s.Bounds = r;
            p.setPen(Qt::black);
            p.drawText(r.adjusted(1, 1, -1, -1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, row.Caption);
        }
        break;
    case avmMode1: {
        const QRect pruh(QPoint(g.DateToX(row.MinStart), c - h / 2), QPoint(g.DateToX(row.MaxEnd), c + h / 2 - 1));
        p.setPen(Qt::black);
        p.setBrush(Barva(row.Color));
        p.drawRect(pruh.adjusted(0, 0, -1, -1));
        row.Bounds = pruh;
        for (size_t j = 0; j < row.SubRecords.size(); ++j) {
            TAxisDataSubRecord& s = row.SubRecords[j];
            const QRect r = obdelnik(s, c - h / 2, c + h / 2);
            if (r.width() <= 0)
                continue;
            p.setBrush(Barva(s.Color));
            p.drawRect(r.adjusted(0, 0, -1, -1));
            s.Bounds = r;
        }
        int textOd = pruh.left() + 1;
        if (FAxis->Images() && pruh.width() >= imageSpace) {
            FAxis->Images()->Icon(row.ImageIndex).paint(&p, QRect(QPoint(pruh.left() + imageInset, pruh.top() + imageInset),
                                                              FAxis->Images()->Size()));
            textOd = pruh.left() + imageSpace;
        }
        p.drawText(QRect(QPoint(textOd, pruh.top() + 1), pruh.bottomRight() - QPoint(1, 1)),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, row.Caption);
        break;
    }
    case avmMode2:
        for (size_t j = 0; j < row.SubRecords.size(); ++j) {
            TAxisDataSubRecord& s = row.SubRecords[j];
            const QRect r = obdelnik(s, y, y + 6);
            p.setPen(Qt::black);
            p.setBrush(Barva(s.Color));
            p.drawRect(r.adjusted(0, 0, -1, -1));
            s.Bounds = r;
        }
        PaintLabels(p, row, y, imageInset);
        break;
    }
}

// Each period's label under its bar, when it does not run into the
// previous label; one that does not fit to the right goes left of its bar
// and ends the row's labels.
void TKWTimeAxisView::PaintLabels(QPainter& p, TAxisDataRecord& row, int y, int imageInset)
{
    const int sirkaPlochy = PaintBox()->width();
    const QFontMetrics metriky(p.font());
    const int obrazek = FAxis->Images() ? FAxis->Images()->Size().width() + 1 : 0;
    const int sirkaTextu = metriky.horizontalAdvance(row.Caption) + obrazek;
    int konec = 0;
    int dole = y + 6;
    for (const TAxisDataSubRecord& s : row.SubRecords) {
        const int vlevo = std::max(0, s.Bounds.left());
        if (vlevo < konec)
            continue;
        const int horni = y + 6;
        const int dolni = y + FAxis->RecordHeight();
        dole = dolni;
        const bool vpravo = vlevo < sirkaPlochy - sirkaTextu || (vlevo - konec) < (sirkaPlochy - vlevo) - 20;
        QRect pas = vpravo ? QRect(QPoint(vlevo, horni), QPoint(sirkaPlochy - 1, dolni - 1))
                           : QRect(QPoint(0, horni), QPoint(std::max(0, s.Bounds.left() - 3), dolni - 1));
        p.setPen(Qt::black);
        if (FAxis->Images()) {
            const int x = vpravo ? pas.left() : std::max(0, pas.right() - sirkaTextu + 1);
            FAxis->Images()->Icon(row.ImageIndex)
                .paint(&p, QRect(QPoint(x, horni + imageInset), FAxis->Images()->Size()));
            if (vpravo)
                pas.setLeft(pas.left() + obrazek);
        }
        p.drawText(pas, (vpravo ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter | Qt::TextSingleLine,
                   row.Caption);
        if (!vpravo) {
            konec = sirkaPlochy;
            break;
        }
        konec = vlevo + sirkaTextu;
    }
    row.Bounds = QRect(QPoint(0, y), QPoint(sirkaPlochy - 1, dole - 1));
}

int TKWTimeAxisView::RecordAtPoint(const QPoint& point) const
{
    const auto [radek, obdobi] = AxisHit(FAxis->Data(), point, avmStandard);
    if (radek < 0)
        return -1;
    // The hover reports through the item buffer: one item for the period.
    const TAxisDataRecord& r = FAxis->Data()[size_t(radek)];
    const TAxisDataSubRecord& s = r.SubRecords[size_t(obdobi)];
    auto& polozky = const_cast<TCalendarRecordBuffer&>(FRecords);
    TCalendarRecord polozka;
    polozka.RecordID = r.RecordID;
    polozka.ObjctID = s.ObjctID;
    polozka.ObjctClass = s.ObjctClass;
    polozky.assign(1, polozka);
    return 0;
}

TDateTime TKWTimeAxisView::DateAtPoint(const QPoint& point, bool& found) const
{
    found = true;
    return Geometry().XToDate(point.x());
}

void TKWTimeAxisView::ViewMouseDown(QMouseEvent* event)
{
    TKWCalendarScrollBox::ViewMouseDown(event);
    if (!FAxis->OnAxisClickEvent)
        return;
    const QPoint bod = event->position().toPoint();
    const auto [radek, obdobi] = AxisHit(FAxis->Data(), bod, FAxis->ViewMode());
    const TAxisDataRecord zaznam = radek >= 0 ? FAxis->Data()[size_t(radek)] : PrazdnyZaznam();
    FAxis->OnAxisClickEvent(this, zaznam, obdobi, event->button(), event->modifiers(),
                            event->type() == QEvent::MouseButtonDblClick,
                            RoundTo5Minutes(Geometry().XToDate(bod.x())));
}

// ---- the axis ----

TKWTimeAxis::TKWTimeAxis(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TimeAxis"));
    Now = [] { return ::Now(); };
    FHeader = new TKWTimeAxisHeader(this);
    FView = new TKWTimeAxisView(this);
    FHeader->TitleBar()->SetCalendarView(FView);
    FView->SetSizeType(TCVSize::Fixed);
    FTimer = new QTimer(this);
    FTimer->setInterval(300000);
    connect(FTimer, &QTimer::timeout, this, &TKWTimeAxis::ActualTimeTick);
    FTimer->start();
    FStart = DateOf(::Now());
    FScale = AxisScale(FViewType, FStart);
    FWorkingDay = IsWorkDate(FStart);
    RebuildDayColors();
    resize(250, 250);
}

TKWTimeAxis::~TKWTimeAxis() = default;

void TKWTimeAxis::resizeEvent(QResizeEvent*)
{
    Relayout();
}

void TKWTimeAxis::Relayout()
{
    const int vyska = FTitleHeight > 0 ? VyskaHlavicky : VyskaHlavicky - TKWCalendarHeader::Height;
    FHeader->TitleBar()->setVisible(FTitleHeight > 0);
    FHeader->setGeometry(0, 0, width(), vyska);
    FView->setGeometry(0, vyska - 1, width(), std::max(0, height() - vyska + 1));
    Changed();
}

void TKWTimeAxis::Changed()
{
    FView->SizePaintBox();
    FHeader->TitleBar()->RefreshCaption();
    FHeader->update();
    FView->PaintBox()->update();
}

void TKWTimeAxis::SetStartDate(TDateTime value)
{
    if (value == FStart)
        return;
    FStart = value;
    if (FViewType == avt1Month)
        FScale.Range = DaysInMonth(value);
    FWorkingDay = FViewType == avt1Day && IsWorkDate(FStart);
    RebuildDayColors();
    if (OnChangeDate)
        OnChangeDate(this);
    Changed();
}

void TKWTimeAxis::SetViewType(TTimeAxisViewType value)
{
    if (value == FViewType)
        return;
    FViewType = value;
    FScale = AxisScale(value, FStart);
    if (value == avt1Month)
        SetStartDate(MonthStart(FStart));
    else if (value == avt1Week)
        SetStartDate(WeekStart(FStart));
    FScale = AxisScale(value, FStart);
    FWorkingDay = FViewType == avt1Day && IsWorkDate(FStart);
    RebuildDayColors();
    Changed();
    if (OnChangeDate)
        OnChangeDate(this);
}

void TKWTimeAxis::GetViewInterval(TDateTime& from, TDateTime& to) const
{
    from = DateOf(FStart);
    switch (FViewType) {
    case avt1Week: to = from + 7; break;
    case avt1Month: to = IncMonth(from, 1); break;
    default: to = from + 1; break;
    }
}

void TKWTimeAxis::Step(bool forward)
{
    double rozsah = FScale.Range;
    const TDateTime start = AxisArrowStart(FViewType, FStart, forward, rozsah);
    FScale.Range = rozsah;
    SetStartDate(start);
}

void TKWTimeAxis::SetData(TAxisData value)
{
    FData = std::move(value);
    ComputeAxisSpans(FData);
    FView->SizePaintBox();
    FView->PaintBox()->update();
}

void TKWTimeAxis::SetViewAllRecords(bool value)
{
    FViewAllRecords = value;
    FView->SizePaintBox();
    FView->PaintBox()->update();
}

TCVSize TKWTimeAxis::SizeType() const
{
    return FView->SizeType();
}

void TKWTimeAxis::SetSizeType(TCVSize value)
{
    FView->SetSizeType(value);
    FView->SizePaintBox();
    FView->PaintBox()->update();
}

void TKWTimeAxis::SetRecordHeight(int value)
{
    FRecordHeight = value;
    FView->PaintBox()->update();
}

void TKWTimeAxis::SetRecordDistance(int value)
{
    FRecordDistance = value;
    FView->PaintBox()->update();
}

void TKWTimeAxis::SetColorLine(quint32 value)
{
    FColorLine = value;
    Changed();
}

void TKWTimeAxis::SetLineStyle(Qt::PenStyle value)
{
    FLineStyle = value;
    FView->PaintBox()->update();
}

void TKWTimeAxis::SetColorBackground(quint32 value)
{
    FColorBackground = value;
    RebuildDayColors();
    Changed();
}

void TKWTimeAxis::SetWorkTimeStart(double value)
{
    FWorkTimeStart = value;
    Changed();
}

void TKWTimeAxis::SetWorkTimeEnd(double value)
{
    FWorkTimeEnd = value;
    Changed();
}

void TKWTimeAxis::SetWorkTimeView(bool value)
{
    FWorkTimeView = value;
    Changed();
}

void TKWTimeAxis::SetWorkTimeViewAlways(bool value)
{
    FWorkTimeViewAlways = value;
    Changed();
}

void TKWTimeAxis::RebuildDayColors()
{
    for (int i = 0; i < 32; ++i) {
        switch (GetDayKind(true, {}, FStart + i)) {
        case dkSaturday: FDayColors[size_t(i)] = FColorSaturday; break;
        case dkHoliday: FDayColors[size_t(i)] = FColorSunday; break;
        case dkToday: FDayColors[size_t(i)] = FColorActualDay; break;
        default: FDayColors[size_t(i)] = NoColor; break;
        }
    }
}

void TKWTimeAxis::SetAssocCalendar(TKWCalendar* value)
{
    FAssocCalendar = value;
    if (value) {
        FTitleHeight = 0;
        switch (value->ViewType()) {
        case TypeDay: SetViewType(avt1Day); break;
        case TypeWeek: SetViewType(avt1Week); break;
        case TypeMonth: SetViewType(avt1Month); break;
        default: break;
        }
    } else {
        FTitleHeight = TKWCalendarHeader::Height;
    }
    Relayout();
}

void TKWTimeAxis::ScrollToEnd()
{
    FView->SizePaintBox();
    FView->verticalScrollBar()->setValue(FView->verticalScrollBar()->maximum());
}

void TKWTimeAxis::ActualTimeTick()
{
    FHeader->update();
    FView->PaintBox()->update();
    if (OnActualTimeTimer)
        OnActualTimeTimer(this);
}
