#include "GalleryKalendarPage.h"

#include "nonvisual/calendar/TBoldData.h"
#include "visual/calendar/FrmKalenYear.h"
#include "visual/calendar/KWCalInfoWindow.h"
#include "visual/calendar/KWCalView.h"
#include "visual/calendar/KWCalView3.h"
#include "visual/calendar/KWCalenNavig.h"
#include "visual/calendar/KWTimeAxis.h"
#include "visual/style/KBarvy.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The month shown: fixed, so that the pictures do not change by the day.
TDateTime DenGalerie(int day, int hour = 0, int minute = 0)
{
    return EncodeDateTime(2027, 1, day, hour, minute, 0, 0);
}

TCalendar3Record Udalost(const QString& nazev, TDateTime od, TDateTime doCasu, quint32 barva, qint64 id)
{
    TCalendar3Record r;
    r.Caption = nazev;
    r.DateFrom = od;
    r.DateTo = doCasu;
    r.Color = barva;
    r.RecordID = id;
    return r;
}

TCalendar3RecordBuffer VygenerovanyMesic()
{
    TCalendar3RecordBuffer data;
    qint64 id = 1;
    for (int den = 4; den <= 29; ++den) {
        if (!IsWorkDate(DenGalerie(den)))
            continue;
        data.push_back(Udalost(QStringLiteral("Porada oddělení"), DenGalerie(den, 8, 30), DenGalerie(den, 9, 30),
                               0xFFE0C0, id++));
        if (den % 3 == 0)
            data.push_back(Udalost(QStringLiteral("Schůzka s odběratelem"), DenGalerie(den, 9), DenGalerie(den, 11),
                                   0xC0F0C0, id++));
        if (den % 4 == 1)
            data.push_back(Udalost(QStringLiteral("Telefonát s bankou"), DenGalerie(den, 13, 15),
                                   DenGalerie(den, 13, 30), 0xE0E0FF, id++));
    }
    data.push_back(Udalost(QStringLiteral("Služební cesta Brno"), DenGalerie(11, 14), DenGalerie(13, 18), 0xC0E0FF,
                           id++));
    data.push_back(Udalost(QStringLiteral("Inventura skladu"), DenGalerie(14), DenGalerie(16), 0xD0D0F0, id++));
    return data;
}

QWidget* Stranka(TGalerie&)
{
    auto* stranka = new QWidget;
    auto* mrizka = new QGridLayout(stranka);
    const TCalendar3ViewType pohledy[] = {cvt3Day, cvt3WorkDays, cvt3Week, cvt3Month};
    for (int i = 0; i < 4; ++i) {
        auto* kalendar = new TKWCalendar3(stranka);
        kalendar->SetViewType(pohledy[i]);
        kalendar->SetDate(DenGalerie(12));
        kalendar->SetData(VygenerovanyMesic());
        kalendar->SetTimes({6 * 60, 20 * 60, 8 * 60, 16 * 60, true, false});
        kalendar->SetSelectedRecord(3);
        kalendar->setMinimumSize(360, 330);
        mrizka->addWidget(kalendar, i / 2, i % 2);
    }
    return stranka;
}

// The navigator beside the work week, as the calendar folder shows them:
// the days with entries bold, a click turning the calendar to the day.
QWidget* StrankaNavigatoru(TGalerie&)
{
    auto* stranka = new QWidget;
    auto* radek = new QHBoxLayout(stranka);
    auto* navigator = new TKWCalenNavigator(stranka);
    auto* kalendar = new TKWCalendar3(stranka);
    kalendar->SetViewType(cvt3WorkDays);
    kalendar->SetDate(DenGalerie(12));
    kalendar->SetData(VygenerovanyMesic());
    TBoldData dny;
    for (const TCalendar3Record& r : kalendar->Data())
        dny.MarkRange(r.DateTo, r.DateFrom);
    TDayList tucne;
    dny.GetMarkedDays(tucne);
    navigator->SetDate(DenGalerie(12));
    navigator->SetBoldDays(tucne);
    navigator->SetSelectedDate(DenGalerie(12));
    navigator->OnSelectDate = [kalendar](TKWCalenNavigator*, Qt::MouseButton, Qt::KeyboardModifiers, TDateTime den,
                                         TCalendar3ViewType) { kalendar->SetDate(den); };
    navigator->setFixedWidth(260);
    radek->addWidget(navigator, 0, Qt::AlignTop);
    radek->addWidget(kalendar, 1);
    return stranka;
}

// The same month for the older calendar: the short entries as point items
// with their start time, the longer ones as bars, the trip in three phases.
TCalendarRecordBuffer StarsiMesic()
{
    TCalendarRecordBuffer data;
    for (const TCalendar3Record& u : VygenerovanyMesic()) {
        TCalendarRecord r;
        r.Caption = u.Caption;
        r.RecordID = u.RecordID;
        r.Color = u.Color;
        r.Start = u.DateFrom;
        r.End = u.DateTo;
        const bool dlouha = u.DateTo - u.DateFrom > 1.5 / 24;
        r.RecordType = dlouha ? 1 : 0;
        r.Flags = dlouha ? 0 : 2 | 4;
        if (r.Caption.startsWith(QStringLiteral("Služební"))) {
            r.Phased = 1;
            r.PhaseTime1 = r.Start + 0.25;
            r.PhaseTime2 = r.End - 0.25;
            r.Color2 = 0x90C0FF;
            r.Color3 = 0xC0E0FF;
        }
        data.push_back(r);
    }
    return data;
}

// The older calendar's four views, the month with all nine header buttons,
// beside the calendar with the all-day strip over the same days.
QWidget* StrankaStarsiho(TGalerie&)
{
    auto* stranka = new QWidget;
    auto* mrizka = new QGridLayout(stranka);
    const TCalendarViewType pohledy[] = {TypeDay, TypeWeek, TypeMonth, TypeYear};
    THeaderButtons tlacitka;
    tlacitka.fill(true);
    for (int i = 0; i < 4; ++i) {
        auto* kalendar = new TKWCalendar(stranka);
        if (pohledy[i] == TypeMonth)
            kalendar->SetHeaderButtons(tlacitka);
        TDayViewSettings den = kalendar->DaySettings();
        den.MinTime = 7 * 60;
        den.MaxTime = 19 * 60 + 30;
        kalendar->SetDaySettings(den);
        kalendar->SetYearHMonths(2);
        kalendar->SetYearVMonths(3);
        kalendar->SetViewType(pohledy[i]);
        kalendar->SetDate(DenGalerie(12));
        kalendar->SetRecords(StarsiMesic());
        TDayList tucne;
        for (int d = 4; d <= 29; d += 3)
            tucne.push_back(DenGalerie(d));
        kalendar->SetBoldDays(tucne);
        kalendar->setMinimumSize(280, 300);
        mrizka->addWidget(kalendar, i / 2, i % 2);
    }
    auto* novy = new TKWCalendar3(stranka);
    novy->SetViewType(cvt3Day);
    novy->SetDate(DenGalerie(12));
    novy->SetData(VygenerovanyMesic());
    novy->SetTimes({7 * 60, 19 * 60 + 30, 8 * 60, 16 * 60, true, false});
    novy->setMinimumSize(200, 300);
    mrizka->addWidget(novy, 0, 2, 2, 1);
    mrizka->setColumnStretch(0, 3);
    mrizka->setColumnStretch(1, 3);
    mrizka->setColumnStretch(2, 2);
    return stranka;
}

// A balloon as the window shows it, painted into the page: its shape in
// its colour, the three texts in their places.
class TNahledBalonku : public QWidget {
public:
    TNahledBalonku(int sipka, QWidget* parent) : QWidget(parent), FSipka(sipka)
    {
        TCalendarInfoWindow vzor;
        const QString nadpis = QStringLiteral("12.1.2027");
        const QString text = QStringLiteral("Porada oddělení\n8:30 - 9:30");
        const QString poznamka = QStringLiteral("Šipka %1").arg(sipka);
        FRozlozeni = InfoWindowLayout(TCalendarInfoWindow::Measure(vzor.TitleFont(), nadpis, 160, false),
                                      TCalendarInfoWindow::Measure(vzor.TextFont(), text, 160, true),
                                      TCalendarInfoWindow::Measure(vzor.NoteFont(), poznamka, 160, true), sipka);
        FTexty = {nadpis, text, poznamka};
        FPisma = {vzor.TitleFont(), vzor.TextFont(), vzor.NoteFont()};
        setFixedSize(FRozlozeni.Size);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setClipRegion(InfoWindowRegion(size(), FSipka));
        p.fillRect(rect(), BarvaZCisla(11072240));
        const QRect mista[] = {FRozlozeni.Title, FRozlozeni.Text, FRozlozeni.Note};
        for (int i = 0; i < 3; ++i) {
            p.setFont(FPisma[size_t(i)]);
            p.drawText(mista[i], Qt::AlignLeft | Qt::AlignTop | (i ? Qt::TextWordWrap : Qt::TextSingleLine),
                       FTexty[size_t(i)]);
        }
    }

private:
    int FSipka;
    TInfoWindowLayout FRozlozeni;
    std::array<QString, 3> FTexty;
    std::array<QFont, 3> FPisma;
};

QWidget* StrankaBalonku(TGalerie&)
{
    auto* stranka = new QWidget;
    auto* mrizka = new QGridLayout(stranka);
    for (int sipka = 0; sipka < 8; ++sipka)
        mrizka->addWidget(new TNahledBalonku(sipka, stranka), sipka / 4, sipka % 4, Qt::AlignCenter);
    return stranka;
}

// The journal's objects over a day, a week and a month, one mode each.
TAxisData DataOsy()
{
    const auto obdobi = [](int den, double od, double doHodin) {
        TAxisDataSubRecord s;
        s.DateFrom = DenGalerie(den) + od / 24;
        s.EndDate1 = s.EndDate2 = DenGalerie(den) + doHodin / 24;
        s.Color = 16776960;
        return s;
    };
    const auto radek = [](const char* nazev, TAxisSubRecords obdobi) {
        TAxisDataRecord r;
        r.Caption = QString::fromUtf8(nazev);
        r.Enabled = true;
        r.Color = 16777215;
        r.SubRecords = std::move(obdobi);
        return r;
    };
    return {radek("FV2027004, Dodávka kancelářských potřeb", {obdobi(12, 8.5, 9.25), obdobi(12, 13, 13.5)}),
            radek("Stavby Kolín s.r.o.", {obdobi(11, 10, 12), obdobi(12, 9.5, 11), obdobi(14, 8, 9)}),
            radek("Inventura skladu", {obdobi(12, 14, 16.5), obdobi(18, 8, 15)}),
            radek("Smlouva o dílo 12/2027", {obdobi(5, 9, 10), obdobi(12, 15, 15.75), obdobi(26, 10, 11)})};
}

QWidget* StrankaOsy(TGalerie&)
{
    auto* stranka = new QWidget;
    auto* sloupec = new QVBoxLayout(stranka);
    const std::tuple<TTimeAxisViewType, TAxisViewMode, const char*> osy[] = {
        {avt1Day, avmStandard, "Den, standardní režim"},
        {avt1Week, avmMode1, "Týden, souhrnné pruhy objektů"},
        {avt1Month, avmMode2, "Měsíc, režim deníku"}};
    for (const auto& [typ, rezim, popis] : osy) {
        sloupec->addWidget(new QLabel(QString::fromUtf8(popis), stranka));
        auto* osa = new TKWTimeAxis(stranka);
        osa->Now = [] { return DenGalerie(12, 10, 40); };
        osa->SetStartDate(DenGalerie(12));
        osa->SetViewType(typ);
        osa->SetViewMode(rezim);
        osa->SetViewAllRecords(true);
        osa->SetData(DataOsy());
        osa->setMinimumSize(740, 190);
        sloupec->addWidget(osa);
    }
    return stranka;
}

void DialogRocnihoKalendare(TGalerie&)
{
    const TDayList tucne{DenGalerie(12), DenGalerie(13), DenGalerie(20)};
    VyberDenZRocnihoKalendare(nullptr, BarvyRocnihoKalendare, &tucne, DenGalerie(12));
}

} // namespace

TStrankaGalerie StrankaBalonkuKalendare()
{
    return {QStringLiteral("kalendar-balonky"), QStringLiteral("Informační okno kalendáře: osm směrů šipky"),
            StrankaBalonku, {}};
}

TStrankaGalerie StrankaCasoveOsy()
{
    const std::vector<TStrankaGalerie::TDialog> dialogy{
        {QStringLiteral("rocni-kalendar"), QStringLiteral("Roční kalendář…"), DialogRocnihoKalendare}};
    return {QStringLiteral("casova-osa"), QStringLiteral("Časová osa: den, týden, měsíc; roční kalendář"),
            StrankaOsy, dialogy};
}

TStrankaGalerie StrankaKalendare()
{
    return {QStringLiteral("kalendar"), QStringLiteral("Kalendář: den, pracovní týden, týden, měsíc"), Stranka, {}};
}

TStrankaGalerie StrankaNavigatoruKalendare()
{
    return {QStringLiteral("kalendar-navigator"), QStringLiteral("Navigátor kalendáře"), StrankaNavigatoru, {}};
}

TStrankaGalerie StrankaStarsihoKalendare()
{
    return {QStringLiteral("kalendar-starsi"), QStringLiteral("Starší kalendář: den, pracovní týden, měsíc, rok"),
            StrankaStarsiho, {}};
}
