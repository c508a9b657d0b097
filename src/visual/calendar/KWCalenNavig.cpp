#include "visual/calendar/KWCalenNavig.h"

#include "platform/FormatSettings.h"
#include "platform/FormatUtils.h"
#include "visual/style/KBarvy.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

struct TBarvyNavigace {
    quint32 Mrizka = 0x98D0EA;
    quint32 PracovniDen = 0xD5FFFF;
    quint32 Svatek = 0xD5F0FF;
    quint32 Sobota = 0xD5FFF0;
    quint32 Dnes = 0xBCF4FF;
    quint32 Vybrany = 0x00FFFF;
    quint32 JinyMesic = 0xC0FFFF;
    quint32 Pismo = 0x000000;
    quint32 PismoJinyMesic = 0xC0C0C0;
    quint32 PopisekDne = 0xEEEEEE;
};
const TBarvyNavigace Barvy;

quint32 BarvaDne(TDayKind druh)
{
    switch (druh) {
    case dkSaturday:
        return Barvy.Sobota;
    case dkHoliday:
        return Barvy.Svatek;
    case dkToday:
        return Barvy.Dnes;
    default:
        return Barvy.PracovniDen;
    }
}

bool JeVRozsahu(const TDayList& dny, TDateTime od, TDateTime po)
{
    return std::any_of(dny.begin(), dny.end(), [&](TDateTime d) { return DateOf(d) >= od && DateOf(d) <= po; });
}

// Weeks of the ISO year: the week of the last day of December that is not
// already week 1 of the next year.
int PocetTydnu(int rok)
{
    for (int den = 31;; --den) {
        const int tyden = WeekOfYear(EncodeDate(rok, 12, den));
        if (tyden >= 2)
            return tyden;
    }
}

TNavigMrizka Dny(TDateTime date, TDateTime today, bool popisky, const TDayList& tucne)
{
    const TDateTime mesic = MonthStart(date);
    const TDateTime prvniPondeli = WeekStart(mesic);
    const int tydnu = MonthStart(prvniPondeli + 35) == mesic ? 6 : MonthStart(prvniPondeli + 28) == mesic ? 5 : 4;
    TNavigMrizka m{TNavigArray(size_t((tydnu + (popisky ? 1 : 0)) * 7)), tydnu + (popisky ? 1 : 0), 7};
    const int posun = popisky ? 7 : 0;
    for (int k = 0; k < int(m.Bunky.size()); ++k) {
        TNavigRec& b = m.Bunky[size_t(k)];
        if (k < posun) {
            b.Caption = FormatSettings().ShortDayNames[size_t((k + 1) % 7)];
            b.Bold = true;
            b.Color = Barvy.PopisekDne;
            b.FontColor = Barvy.Pismo;
            continue;
        }
        b.Date = prvniPondeli - posun + k;
        b.Caption = QString::number(DayOf(b.Date));
        const bool jiny = MonthStart(b.Date) != mesic;
        b.Color = jiny ? Barvy.JinyMesic : BarvaDne(GetDateKind(b.Date, today));
        b.FontColor = jiny ? Barvy.PismoJinyMesic : Barvy.Pismo;
        b.Bold = JeVRozsahu(tucne, b.Date, b.Date);
    }
    return m;
}

TNavigMrizka Tydny(TDateTime date, TDateTime today, const TDayList& tucne)
{
    const int rok = YearOf(date);
    const int tydnu = PocetTydnu(rok);
    const TDateTime prvni = WeekStart(DateOfWeek(rok, 1, 1));
    TNavigMrizka m{TNavigArray(56), 8, 7};
    for (int i = 0; i < 56; ++i) {
        TNavigRec& b = m.Bunky[size_t(i)];
        if (i >= tydnu) {
            b.Color = Barvy.JinyMesic;
            continue;
        }
        b.Date = prvni + 7 * i;
        b.Caption = QString::number(i + 1);
        b.Color = b.Date == WeekStart(today) ? Barvy.Dnes : Barvy.PracovniDen;
        b.FontColor = Barvy.Pismo;
        b.Bold = JeVRozsahu(tucne, b.Date, b.Date + 6);
    }
    return m;
}

TNavigMrizka Mesice(TDateTime date, TDateTime today, const TDayList& tucne)
{
    const int rok = YearOf(date);
    TNavigMrizka m{TNavigArray(12), 3, 4};
    for (int i = 0; i < 12; ++i) {
        TNavigRec& b = m.Bunky[size_t(i)];
        b.Date = EncodeDate(rok, i + 1, 1);
        b.DateTo = IncMonth(b.Date) - 1;
        b.Caption = QString::number(i + 1);
        b.Color = MonthStart(today) == b.Date ? Barvy.Dnes : Barvy.PracovniDen;
        b.FontColor = Barvy.Pismo;
        b.Bold = JeVRozsahu(tucne, b.Date, b.DateTo);
    }
    return m;
}

int IndexPohledu(TCalendar3ViewType view)
{
    return view == cvt3Day ? 0 : view == cvt3Month ? 2 : 1;
}

} // namespace

TNavigMrizka MakeNavigCells(TCalendar3ViewType view, TDateTime date, TDateTime today, bool dayLabels,
                            const TDayList& boldDays)
{
    switch (view) {
    case cvt3Day:
        return Dny(date, today, dayLabels, boldDays);
    case cvt3Week:
        return Tydny(date, today, boldDays);
    case cvt3Month:
        return Mesice(date, today, boldDays);
    case cvt3WorkDays:
        break;
    }
    return {};
}

TDateTime NavigViewDate(TCalendar3ViewType view, TDateTime value)
{
    return view == cvt3Day ? MonthStart(value) : YearStart(value);
}

TDateTime NavigSelectedDate(TCalendar3ViewType view, TDateTime value)
{
    if (value < 0)
        return -1;
    switch (view) {
    case cvt3Week:
        return WeekStart(value);
    case cvt3Month:
        return MonthStart(value);
    default:
        return DateOf(value);
    }
}

QString NavigCaption(TCalendar3ViewType view, TDateTime date, TDateTime selectedDate)
{
    if (selectedDate < 0)
        return FormatDateTime(view == cvt3Day ? QStringLiteral("mmmm yyyy") : QStringLiteral("yyyy"), date);
    switch (view) {
    case cvt3Day:
        return FormatDateTime(QStringLiteral("d.mmmm yyyy"), selectedDate);
    case cvt3Week:
        return FormatDateTime(QStringLiteral("d.m.yyyy"), selectedDate) + QStringLiteral(" až ")
               + FormatDateTime(QStringLiteral("d.m.yyyy"), selectedDate + 6);
    default:
        return FormatDateTime(QStringLiteral("mmmm yyyy"), selectedDate);
    }
}

// ---- a view ----

TKWNavigView::TKWNavigView(TCalendar3ViewType view, TKWCalendarHeader3* header, TKWCalenNavigator* navigator,
                           QWidget* parent)
    : QWidget(parent), FViewType(view), FHeader(header), FNavigator(navigator)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetDate(::Date());
}

void TKWNavigView::SetDate(TDateTime value)
{
    if (FViewType == cvt3WorkDays)
        return;
    FDate = NavigViewDate(FViewType, value);
    Rebuild();
}

void TKWNavigView::SetSelectedDate(TDateTime value)
{
    FSelectedDate = NavigSelectedDate(FViewType, value);
    update();
}

void TKWNavigView::SetDayLabelVisible(bool value)
{
    if (value == FDayLabelVisible)
        return;
    FDayLabelVisible = value;
    Rebuild();
}

void TKWNavigView::Rebuild()
{
    FMrizka = MakeNavigCells(FViewType, FDate, ::Date(), FDayLabelVisible,
                             FNavigator ? FNavigator->FBoldDays : TDayList{});
    if (FHeader)
        FHeader->SetCaption(NavigCaption(FViewType, FDate, -1));
    update();
}

void TKWNavigView::Step(THeader3ButtonsType button, bool large)
{
    if (button == hb3Title)
        return;
    const int smer = button == hb3Right ? 1 : -1;
    SetDate(FViewType == cvt3Day && !large ? IncMonth(FDate, smer) : IncYear(FDate, smer));
    if (OnChangeViewEvent)
        OnChangeViewEvent(this, FDate);
}

QRect TKWNavigView::Bunka(int index) const
{
    const int sirka = width() / FMrizka.Sloupcu;
    const int vyska = height() / FMrizka.Radku;
    const int sloupec = index / FMrizka.Radku;
    const int radek = index % FMrizka.Radku;
    const int vpravo = sloupec == FMrizka.Sloupcu - 1 ? width() : (sloupec + 1) * sirka;
    const int dole = radek == FMrizka.Radku - 1 ? height() : (radek + 1) * vyska;
    return QRect(sloupec * sirka, radek * vyska, vpravo - sloupec * sirka, dole - radek * vyska);
}

void TKWNavigView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    if (FMrizka.Bunky.empty())
        return;
    QFont pismo = font();
    pismo.setPointSize(std::max(int(height() / FMrizka.Radku / 2.5), 6));
    for (int i = 0; i < int(FMrizka.Bunky.size()); ++i) {
        const TNavigRec& b = FMrizka.Bunky[size_t(i)];
        const QRect r = Bunka(i);
        const bool vybrany = FSelectedDate >= 0 && b.Date == FSelectedDate;
        p.fillRect(r, BarvaZCisla(vybrany ? Barvy.Vybrany : b.Color));
        pismo.setBold(b.Bold);
        p.setFont(pismo);
        p.setPen(BarvaZCisla(b.FontColor));
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, b.Caption);
    }
    p.setPen(BarvaZCisla(Barvy.Mrizka));
    for (int s = 1; s < FMrizka.Sloupcu; ++s)
        p.drawLine(Bunka(s * FMrizka.Radku).left(), 0, Bunka(s * FMrizka.Radku).left(), height());
    for (int r = 1; r < FMrizka.Radku; ++r)
        p.drawLine(0, Bunka(r).top(), width(), Bunka(r).top());
}

void TKWNavigView::mousePressEvent(QMouseEvent* event)
{
    const QPoint bod = event->position().toPoint();
    if (FMrizka.Bunky.empty() || !rect().contains(bod))
        return;
    const int sloupec = std::min(bod.x() / (width() / FMrizka.Sloupcu), FMrizka.Sloupcu - 1);
    const int radek = std::min(bod.y() / (height() / FMrizka.Radku), FMrizka.Radku - 1);
    const TNavigRec& b = FMrizka.Bunky[size_t(sloupec * FMrizka.Radku + radek)];
    if (b.Date < 0)
        return;
    FSelectedDate = b.Date;
    if (OnChangeSelectedDateEvent)
        OnChangeSelectedDateEvent(this, FSelectedDate);
    update();
    if (FNavigator && FNavigator->OnSelectDate)
        FNavigator->OnSelectDate(FNavigator, event->button(), event->modifiers(), b.Date, FViewType);
    if (FHeader)
        FHeader->SetCaption(NavigCaption(FViewType, FDate, FSelectedDate));
}

// ---- the navigator ----

TKWCalenNavigator::TKWCalenNavigator(QWidget* parent) : QTabWidget(parent)
{
    setDocumentMode(true);
    setMinimumHeight(200);
    const std::array<std::pair<TCalendar3ViewType, QString>, 3> karty{
        {{cvt3Day, QStringLiteral("Den")}, {cvt3Week, QStringLiteral("Týden")}, {cvt3Month, QStringLiteral("Měsíc")}}};
    for (size_t i = 0; i < karty.size(); ++i) {
        auto* karta = new QWidget(this);
        auto* sloupec = new QVBoxLayout(karta);
        sloupec->setContentsMargins(0, 0, 0, 0);
        sloupec->setSpacing(0);
        FHeaders[i] = new TKWCalendarHeader3(nullptr, karta);
        FViews[i] = new TKWNavigView(karty[i].first, FHeaders[i], this, karta);
        sloupec->addWidget(FHeaders[i]);
        sloupec->addWidget(FViews[i], 1);
        TKWNavigView* pohled = FViews[i];
        FHeaders[i]->OnButtonPressed = [pohled](TKWCalendarHeader3*, Qt::MouseButton tlacitko, Qt::KeyboardModifiers,
                                                THeader3ButtonsType kam) {
            pohled->Step(kam, tlacitko == Qt::RightButton);
        };
        pohled->OnChangeSelectedDateEvent = [this](TKWNavigView* v, TDateTime d) { VybranoV(v, d); };
        pohled->OnChangeViewEvent = [this](TKWNavigView* v, TDateTime d) { ZmenenoV(v, d); };
        addTab(karta, karty[i].second);
    }
}

TKWNavigView* TKWCalenNavigator::View(TCalendar3ViewType view) const
{
    return FViews[size_t(IndexPohledu(view))];
}

TKWCalendarHeader3* TKWCalenNavigator::Header(TCalendar3ViewType view) const
{
    return FHeaders[size_t(IndexPohledu(view))];
}

TCalendar3ViewType TKWCalenNavigator::ViewType() const
{
    return currentIndex() == 1 ? cvt3Week : currentIndex() == 2 ? cvt3Month : cvt3Day;
}

void TKWCalenNavigator::SetViewType(TCalendar3ViewType value)
{
    setCurrentIndex(IndexPohledu(value));
}

TDateTime TKWCalenNavigator::Date() const
{
    return View(ViewType())->Date();
}

void TKWCalenNavigator::SetDate(TDateTime value)
{
    for (TKWNavigView* v : FViews)
        v->SetDate(value);
}

TDateTime TKWCalenNavigator::SelectedDate() const
{
    return View(ViewType())->SelectedDate();
}

void TKWCalenNavigator::SetSelectedDate(TDateTime value)
{
    for (TKWNavigView* v : FViews)
        v->SetSelectedDate(value);
}

bool TKWCalenNavigator::DayLabelVisible() const
{
    return View(cvt3Day)->DayLabelVisible();
}

void TKWCalenNavigator::SetDayLabelVisible(bool value)
{
    View(cvt3Day)->SetDayLabelVisible(value);
}

void TKWCalenNavigator::SetBoldDays(const TDayList& days)
{
    FBoldDays = days;
    for (TKWNavigView* v : FViews)
        v->Rebuild();
}

void TKWCalenNavigator::VybranoV(TKWNavigView* view, TDateTime date)
{
    for (TKWNavigView* v : FViews)
        if (v != view)
            v->SetSelectedDate(date);
    if (view->ViewType() != cvt3Day)
        View(cvt3Day)->SetDate(date);
}

void TKWCalenNavigator::ZmenenoV(TKWNavigView* view, TDateTime date)
{
    for (TKWNavigView* v : FViews)
        if (v != view)
            v->SetDate(date);
}

void TKWCalenNavigator::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F5 && OnRefreshEvent) {
        OnRefreshEvent(this);
        return;
    }
    QTabWidget::keyPressEvent(event);
}
