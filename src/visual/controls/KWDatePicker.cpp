/*
 * Lays out and paints a drop-down month calendar and answers its mouse. Rectangles are worked out
 * afresh from the window size, the font, the month on show and the buttons switched on, and the
 * same ones serve painting and hit testing, so the two agree. A press either moves the month
 * through Posun or hands a value to OnVyber; it does not hide the panel. FMesic holds the first
 * day of the month on show, and the grid is counted in days from PrvniDen.
 */
#include "visual/controls/KWDatePicker.h"

#include "nonvisual/framework/KSystemUtils.h"
#include "platform/FormatSettings.h"
#include "platform/FormatUtils.h"
#include "platform/KKalendar.h"
#include "visual/style/KBarvy.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

namespace {

// The calendar's colours, as Windows numbers (0x00BBGGRR).
constexpr quint32 BarvaCar = 0x98D0EA;
constexpr quint32 BarvaPracovni = 0xD5FFFF;
constexpr quint32 BarvaSvatek = 0xD5F0FF;
constexpr quint32 BarvaSobota = 0xD5FFF0;
constexpr quint32 BarvaDnes = 0xBCF4FF;
// In this byte order 0x00FFFF has no blue and full green and red, so the chosen day is yellow.
constexpr quint32 BarvaVybrany = 0x00FFFF;
constexpr quint32 BarvaJinyMesic = 0xC0FFFF;
constexpr quint32 PismoMesic = 0x000000;
constexpr quint32 PismoJinyMesic = 0xC0C0C0;
constexpr quint32 BarvaZahlavi = 0xEEEEEE;

// The line height of the default font, for which the panel's sizes are drawn.
constexpr double VyskaVychozihoPisma = 14;
// A day's cell at the default font: the grid between the title and the buttons.
constexpr int VyskaBunky = (TKWPickerPanel::Vyska - 2 * TKWPickerPanel::VyskaRadku) / 7;

bool StejnyMesic(TDateTime a, TDateTime b)
{
    return YearOf(a) == YearOf(b) && MonthOf(a) == MonthOf(b);
}

} // namespace

TKWPickerPanel::TKWPickerPanel(QWidget* picker)
    : QWidget(picker, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Qt no longer clears the background, so paintEvent has to fill the whole window itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // A window of its own takes the picker's font only when asked to.
    setAttribute(Qt::WA_WindowPropagation);
    Prizpusob();
    FMesic = ZacatekMesice(DnesKalendare());
    FDnes = DnesKalendare();
    hide();
}

void TKWPickerPanel::ZobrazMesic(TDateTime datum)
{
    FMesic = ZacatekMesice(datum);
    update();
}

QString TKWPickerPanel::Titulek() const
{
    return FormatDateTime(QStringLiteral("mmmm yyyy"), FMesic);
}

TDateTime TKWPickerPanel::PrvniDen() const
{
    return ZacatekTydne(FMesic);
}

// Tests whether the Monday of a sixth, then of a fifth week still falls in the month. A month of
// 31 days that begins on a Sunday has its grid start six days earlier, so prvni + 35 is the 30th
// and six weeks are needed. A February of 28 days that begins on a Monday has prvni + 28 on 1
// March, so four are enough.
int TKWPickerPanel::PocetTydnu() const
{
    const TDateTime prvni = PrvniDen();
    if (StejnyMesic(prvni + 35, FMesic))
        return 6;
    return StejnyMesic(prvni + 28, FMesic) ? 5 : 4;
}

double TKWPickerPanel::Meritko() const
{
    // A smaller font does not shrink the panel; a font 21 pixels high gives 1.5.
    return std::max(1.0, QFontMetricsF(font()).height() / VyskaVychozihoPisma);
}

int TKWPickerPanel::Radek() const
{
    return int(std::ceil(VyskaRadku * Meritko()));
}

void TKWPickerPanel::Prizpusob()
{
    const double meritko = Meritko();
    resize(int(std::ceil(Sirka * meritko)), 2 * Radek() + 7 * int(std::ceil(VyskaBunky * meritko)));
}

void TKWPickerPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Prizpusob();
}

// What is left between the title row and the button row, over the full width.
QRect TKWPickerPanel::Mrizka() const
{
    return QRect(0, Radek(), width(), height() - 2 * Radek());
}

// Days run down a column and then on to the next one. Day number 9 of the grid has 9 / 7 + 1 = 2
// and 9 % 7 = 2, so it lies in the second week's column, on the Wednesday row; column 0 belongs to
// the weekday names.
QRect TKWPickerPanel::BunkaDne(TDateTime datum) const
{
    const int poradi = int(DateOf(datum) - PrvniDen());
    const int sloupce = PocetTydnu() + 1;
    if (poradi < 0 || poradi >= 7 * (sloupce - 1))
        return {};
    const QRect m = Mrizka();
    // KresliMrizku divides the grid in the same way, and the two must stay alike or the lines
    // would miss the cells. With six weeks 150 / 7 gives 21, and the 3 pixels left over at the
    // right belong to no cell.
    const int w = m.width() / sloupce;
    const int h = m.height() / 7;
    return QRect(m.left() + (poradi / 7 + 1) * w, m.top() + (poradi % 7) * h, w, h);
}

QRect TKWPickerPanel::SipkaZpet() const
{
    return QRect(0, 0, Radek(), Radek());
}

QRect TKWPickerPanel::SipkaVpred() const
{
    return QRect(width() - Radek(), 0, Radek(), Radek());
}

QRect TKWPickerPanel::TlacitkoDnes() const
{
    // The buttons that are on share the row. At a width of 150, "Dnes" alone takes all of it, with
    // one more button 75, and with both 50.
    const int pocet = 1 + int(FNeurceno) + int(FNeomezeno);
    return QRect(0, height() - Radek(), width() / pocet, Radek());
}

QRect TKWPickerPanel::TlacitkoNeurceno() const
{
    if (!FNeurceno)
        return {};
    const QRect dnes = TlacitkoDnes();
    // With all three buttons on, this one gets 42 % of the width: 50, 63 and 37 pixels of 150.
    // Without "***" it takes the rest of the row.
    const int sirka = FNeomezeno ? int(std::lround(width() * 0.42)) : width() - dnes.width();
    return QRect(dnes.right() + 1, dnes.top(), sirka, Radek());
}

QRect TKWPickerPanel::TlacitkoNeomezeno() const
{
    if (!FNeomezeno)
        return {};
    const QRect pred = FNeurceno ? TlacitkoNeurceno() : TlacitkoDnes();
    // Follows whichever button comes before it and takes the rest, so rounding leaves no gap at
    // the right edge. QRect::right() is the last pixel inside, hence the added 1.
    return QRect(pred.right() + 1, pred.top(), width() - pred.right() - 1, Radek());
}

// The order decides when several colours apply: the chosen day wins over everything, and a day of
// a neighbouring month is not marked as today, a holiday or a Saturday.
QColor TKWPickerPanel::BarvaPozadi(TDateTime datum) const
{
    // An FVybrany of -1 means no choice and must not be compared as a date.
    if (FVybrany >= 0 && SameDate(datum, FVybrany))
        return BarvaZCisla(BarvaVybrany);
    if (!StejnyMesic(datum, FMesic))
        return BarvaZCisla(BarvaJinyMesic);
    switch (DruhDne(FDnes, datum)) {
    case kddDnes:
        return BarvaZCisla(BarvaDnes);
    case kddSvatek:
        return BarvaZCisla(BarvaSvatek);
    case kddSobota:
        return BarvaZCisla(BarvaSobota);
    default:
        return BarvaZCisla(BarvaPracovni);
    }
}

QColor TKWPickerPanel::BarvaPisma(TDateTime datum) const
{
    return BarvaZCisla(StejnyMesic(datum, FMesic) ? PismoMesic : PismoJinyMesic);
}

bool TKWPickerPanel::Posun(int mesice)
{
    // FMesic is the first of a month, so adding months never has to shorten the day.
    const TDateTime cil = IncMonth(FMesic, mesice);
    // A bound of 0 means none, and only the bound in the direction of the move is tested. With a
    // maximum of 10 June, a step from May reaches 1 June and is allowed, while the next one, to 1
    // July, is refused and the month on show stays.
    const bool odmitnuto = mesice < 0 ? FMin > 0 && cil < DateOf(FMin) : FMax > 0 && cil > DateOf(FMax);
    if (odmitnuto) {
        PrehrajZvukUdalosti(ZvukVychozi);
        return false;
    }
    ZobrazMesic(cil);
    return true;
}

void TKWPickerPanel::KresliTlacitko(QPainter& p, const QRect& r, const QString& text, TTlacitko tlacitko) const
{
    QStyleOptionButton volba;
    volba.initFrom(this);
    volba.rect = r;
    volba.text = text;
    // The button held down is drawn sunken; FStisknuto is set on press and cleared on release.
    volba.state |= FStisknuto == tlacitko ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButton, &volba, &p, this);
}

void TKWPickerPanel::KresliSipku(QPainter& p, const QRect& r, QStyle::PrimitiveElement sipka) const
{
    QStyleOption volba;
    volba.initFrom(this);
    volba.rect = r.adjusted(4, 4, -4, -4);
    style()->drawPrimitive(sipka, &volba, &p, this);
}

// Fills and texts come first and the lines last, since the fill of a cell would cover a line drawn
// before it.
void TKWPickerPanel::KresliMrizku(QPainter& p) const
{
    const int sloupce = PocetTydnu() + 1;
    const QRect m = Mrizka();
    const int w = m.width() / sloupce;
    const int h = m.height() / 7;
    const QFont pismo = font();
    const auto& nastaveni = FormatSettings();
    for (int radek = 0; radek < 7; ++radek) {
        const QRect hlavicka(m.left(), m.top() + radek * h, w, h);
        p.fillRect(hlavicka, BarvaZCisla(BarvaZahlavi));
        QFont tucne = pismo;
        tucne.setBold(true);
        p.setFont(tucne);
        p.setPen(palette().color(QPalette::WindowText));
        // ShortDayNames begins with Sunday at index 0, while the rows begin with Monday: row 0
        // reads index 1 and row 6 reads index 7 % 7 = 0.
        p.drawText(hlavicka, Qt::AlignCenter, nastaveni.ShortDayNames[(radek + 1) % 7]);
    }
    p.setFont(pismo);
    for (int i = 0; i < 7 * (sloupce - 1); ++i) {
        const TDateTime den = PrvniDen() + i;
        const QRect r = BunkaDne(den);
        p.fillRect(r, BarvaPozadi(den));
        p.setPen(BarvaPisma(den));
        p.drawText(r, Qt::AlignCenter, QString::number(DayOf(den)));
    }
    p.setPen(BarvaZCisla(BarvaCar));
    for (int s = 1; s < sloupce; ++s)
        p.drawLine(m.left() + s * w, m.top(), m.left() + s * w, m.bottom());
    for (int r = 1; r < 7; ++r)
        p.drawLine(m.left(), m.top() + r * h, m.right(), m.top() + r * h);
}

void TKWPickerPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    KresliTlacitko(p, SipkaZpet(), QString(), TTlacitko::Zpet);
    KresliTlacitko(p, SipkaVpred(), QString(), TTlacitko::Vpred);
    // The arrows are painted after their buttons, which are drawn without text and would otherwise
    // cover them.
    KresliSipku(p, SipkaZpet(), QStyle::PE_IndicatorArrowLeft);
    KresliSipku(p, SipkaVpred(), QStyle::PE_IndicatorArrowRight);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(Radek(), 0, width() - 2 * Radek(), Radek()), Qt::AlignCenter, Titulek());
    KresliMrizku(p);
    KresliTlacitko(p, TlacitkoDnes(), QStringLiteral("Dnes"), TTlacitko::Dnes);
    if (FNeurceno)
        KresliTlacitko(p, TlacitkoNeurceno(), QStringLiteral("Neurčeno"), TTlacitko::Neurceno);
    if (FNeomezeno)
        KresliTlacitko(p, TlacitkoNeomezeno(), QStringLiteral("***"), TTlacitko::Neomezeno);
    p.setPen(palette().color(QPalette::Dark));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so without the
    // -1 the right and bottom edges would fall outside the window.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

TKWPickerPanel::TTlacitko TKWPickerPanel::Tlacitko(const QPoint& bod) const
{
    if (SipkaZpet().contains(bod))
        return TTlacitko::Zpet;
    if (SipkaVpred().contains(bod))
        return TTlacitko::Vpred;
    if (TlacitkoDnes().contains(bod))
        return TTlacitko::Dnes;
    // A button that is off has an empty rectangle, which contains no point, so its switch need not
    // be tested here.
    if (TlacitkoNeurceno().contains(bod))
        return TTlacitko::Neurceno;
    if (TlacitkoNeomezeno().contains(bod))
        return TTlacitko::Neomezeno;
    return TTlacitko::Zadne;
}

void TKWPickerPanel::Vyber(TDateTime hodnota)
{
    if (OnVyber)
        OnVyber(this, hodnota);
}

void TKWPickerPanel::mousePressEvent(QMouseEvent* event)
{
    const QPoint bod = event->position().toPoint();
    FStisknuto = Tlacitko(bod);
    // The right button counts only for the arrows, where a step becomes 12 months; elsewhere it
    // acts like the left one.
    const int krok = event->button() == Qt::RightButton ? 12 : 1;
    update();
    switch (FStisknuto) {
    case TTlacitko::Zpet:
        Posun(-krok);
        return;
    case TTlacitko::Vpred:
        Posun(krok);
        return;
    case TTlacitko::Dnes:
        FVybrany = FDnes;
        Vyber(FDnes);
        return;
    case TTlacitko::Neurceno:
        // This value and the unlimited date are reported without moving FVybrany, so the
        // highlighted day stays as it was.
        Vyber(0);
        return;
    case TTlacitko::Neomezeno:
        Vyber(DatumNeomezeno);
        return;
    case TTlacitko::Zadne:
        break;
    }
    // The press hit no button, so the day cells are searched. The weekday names belong to no day,
    // and a press there does nothing.
    const int sloupce = PocetTydnu() + 1;
    for (int i = 0; i < 7 * (sloupce - 1); ++i) {
        const TDateTime den = PrvniDen() + i;
        if (BunkaDne(den).contains(bod)) {
            FVybrany = den;
            Vyber(den);
            return;
        }
    }
}

void TKWPickerPanel::mouseReleaseEvent(QMouseEvent*)
{
    // Cleared wherever the mouse is released, so no button stays drawn sunken.
    FStisknuto = TTlacitko::Zadne;
    update();
}
