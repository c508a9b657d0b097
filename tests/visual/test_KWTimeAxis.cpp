// The time axis offscreen: the scale of each view type, dates to pixels
// and back, the month arrows, the rows drawn and their pitch, sorting, the
// bars and labels of each mode, clicks (the last period wins) and the
// timer of now.
#include "visual/calendar/KWTimeAxis.h"
#include "visual/support/VisualFixture.h"

#include <QImage>
#include <QTest>

namespace {

TDateTime CasOsy(int year, int month, int day, int hour = 0, int minute = 0)
{
    return EncodeDateTime(year, month, day, hour, minute, 0, 0);
}

TAxisDataSubRecord ObdobiOsy(TDateTime od, TDateTime doCasu, qint64 id = 0)
{
    TAxisDataSubRecord s;
    s.ObjctID = id;
    s.DateFrom = od;
    s.EndDate1 = doCasu;
    s.EndDate2 = od;
    s.Color = 0xFFFF00;
    return s;
}

TAxisDataRecord RadekOsy(const char* nazev, std::initializer_list<TAxisDataSubRecord> obdobi, qint64 id = 0)
{
    TAxisDataRecord r;
    r.ObjctID = id;
    r.Caption = QString::fromUtf8(nazev);
    r.Enabled = true;
    r.Color = 0xFFFFFF;
    r.SubRecords = obdobi;
    return r;
}

using KWTimeAxisTest = VisualTest;

TEST_F(KWTimeAxisTest, ScaleAndCaptionOfEachViewType)
{
    struct TPripadOsy {
        TTimeAxisViewType Typ;
        TDateTime Start;
        double Unit;
        int Ticks;
        double Range;
        int Units;
        const char* Titulek;
    };
    const TPripadOsy pripady[] = {
        {avt1Day, CasOsy(2027, 1, 13), 4.0 / 24, 4, 1, 6, "středa 13.ledna 2027"},
        {avt1Week, CasOsy(2027, 1, 11), 1, 2, 7, 7, "2.týden 2027"},
        {avt1Month, CasOsy(2027, 4, 1), 1, 1, 30, 30, "duben 2027"},
        {avt1Month, CasOsy(2028, 2, 1), 1, 1, 29, 29, "únor 2028"},
    };
    for (const TPripadOsy& p : pripady) {
        SCOPED_TRACE(p.Titulek);
        const TAxisScale s = AxisScale(p.Typ, p.Start);
        EXPECT_DOUBLE_EQ(s.Unit, p.Unit);
        EXPECT_EQ(s.Ticks, p.Ticks);
        EXPECT_DOUBLE_EQ(s.Range, p.Range);
        EXPECT_EQ(AxisGeometry(p.Start, s, 700, 700).Units, p.Units);
        EXPECT_EQ(AxisCaption(p.Typ, p.Start), QString::fromUtf8(p.Titulek));
    }
    EXPECT_TRUE(AxisCaption(avt1Day, 0).isEmpty());
}

TEST_F(KWTimeAxisTest, DateToPositionAndBack)
{
    const TDateTime start = CasOsy(2027, 1, 13);
    // A day over 605 pixels: six units of 100, five pixels left unused.
    const TAxisGeometry g = AxisGeometry(start, AxisScale(avt1Day, start), 605, 620);
    ASSERT_EQ(g.UnitWidth, 100);
    ASSERT_EQ(g.UsedWidth, 600);
    const std::pair<TDateTime, int> pripady[] = {
        {start, -2},                       // the start, two pixels left of the first line
        {CasOsy(2027, 1, 13, 4), 98},      // a unit on
        {CasOsy(2027, 1, 13, 12), 298},    // the middle
        {CasOsy(2027, 1, 12, 20), -2},     // before the start: held at the start
        {start + 1, 598},                  // the end of the range
        {CasOsy(2027, 1, 14, 1), 620},     // after the range: the paint box's width
    };
    for (const auto& [datum, x] : pripady)
        EXPECT_EQ(g.DateToX(datum), x) << datum;
    EXPECT_DOUBLE_EQ(g.XToDate(298), CasOsy(2027, 1, 13, 12));
    EXPECT_DOUBLE_EQ(g.XToDate(-2), start);
    // No room for a unit: every date at 0.
    const TAxisGeometry uzky = AxisGeometry(start, AxisScale(avt1Day, start), 5, 5);
    EXPECT_EQ(uzky.UsedWidth, 0);
    EXPECT_EQ(uzky.DateToX(CasOsy(2027, 1, 13, 12)), 0);
}

TEST_F(KWTimeAxisTest, MonthArrowsTakeTheMonthsLength)
{
    TKWTimeAxis osa;
    osa.SetStartDate(CasOsy(2005, 1, 17));
    osa.SetViewType(avt1Month);
    EXPECT_EQ(osa.StartDate(), CasOsy(2005, 1, 1));
    EXPECT_DOUBLE_EQ(osa.Range(), 31);
    osa.Step(true);
    EXPECT_EQ(osa.StartDate(), CasOsy(2005, 2, 1));
    EXPECT_DOUBLE_EQ(osa.Range(), 28);
    osa.SetStartDate(CasOsy(2005, 12, 1));
    osa.Step(true);
    EXPECT_EQ(osa.StartDate(), CasOsy(2006, 1, 1));
    osa.Step(false);
    osa.Step(false);
    EXPECT_EQ(osa.StartDate(), CasOsy(2005, 11, 1));
    EXPECT_DOUBLE_EQ(osa.Range(), 30);
    TDateTime od = 0;
    TDateTime po = 0;
    osa.GetViewInterval(od, po);
    EXPECT_EQ(od, CasOsy(2005, 11, 1));
    EXPECT_EQ(po, CasOsy(2005, 12, 1));

    // The week view starts on Monday, its arrows step by seven days.
    osa.SetStartDate(CasOsy(2027, 1, 14));
    osa.SetViewType(avt1Week);
    EXPECT_EQ(osa.StartDate(), CasOsy(2027, 1, 11));
    int zmeny = 0;
    osa.OnChangeDate = [&](QObject*) { ++zmeny; };
    osa.Step(false);
    EXPECT_EQ(osa.StartDate(), CasOsy(2027, 1, 4));
    osa.SetStartDate(osa.StartDate());
    EXPECT_EQ(zmeny, 1);
}

TEST_F(KWTimeAxisTest, RowsShownTheirPitchAndSorting)
{
    const TDateTime den = CasOsy(2027, 1, 13);
    TAxisData data{RadekOsy("Před a po", {ObdobiOsy(den - 2, den - 1.5), ObdobiOsy(den + 2, den + 3)}),
                   RadekOsy("Uvnitř", {ObdobiOsy(den + 0.5, den + 0.6)}), RadekOsy("Bez období", {})};
    data[1].Enabled = false;
    ComputeAxisSpans(data);
    EXPECT_EQ(data[0].MinStart, den - 2);
    EXPECT_EQ(data[0].MaxEnd, den + 3);
    EXPECT_EQ(data[0].SubRecords[0].DateTo, den - 1.5);
    EXPECT_TRUE(AxisRowShown(data[0], den, 1, true));
    EXPECT_FALSE(AxisRowShown(data[0], den, 1, false));
    EXPECT_FALSE(AxisRowShown(data[1], den, 1, true));
    EXPECT_FALSE(AxisRowShown(data[1], den, 1, false));

    EXPECT_EQ(AxisRowPitch(10, 24, 4, 100, TCVSize::Fixed), 10);
    EXPECT_EQ(AxisRowPitch(3, 24, 4, 100, TCVSize::Fixed), 28);
    EXPECT_EQ(AxisRowPitch(10, 24, 4, 100, TCVSize::Variable), 28);

    SortAxisData(data, 1);
    EXPECT_EQ(data[0].Caption, QStringLiteral("Před a po"));
    EXPECT_EQ(data[1].Caption, QStringLiteral("Uvnitř"));
    EXPECT_EQ(data[2].Caption, QStringLiteral("Bez období"));
    EXPECT_DOUBLE_EQ(data[2].MinStart, 2958465.99999);
    SortAxisData(data, 0);
    EXPECT_EQ(data[0].Caption, QStringLiteral("Bez období"));
    TAxisData prazdna;
    SortAxisData(prazdna, 1);
    EXPECT_TRUE(prazdna.empty());
}

// The journal's mode: thin bars at each row's top, a bar of one pixel for
// a period that maps to one, a click on overlapping bars takes the last.
TEST_F(KWTimeAxisTest, BarsOfTheJournalModeAndClicks)
{
    const TDateTime den = CasOsy(2027, 1, 13);
    TKWTimeAxis osa;
    osa.resize(640, 300);
    osa.SetStartDate(den);
    osa.SetViewMode(avmMode2);
    osa.SetSizeType(TCVSize::Variable);
    osa.SetViewAllRecords(true);
    osa.Now = [den] { return den + 0.5; };
    osa.SetData({RadekOsy("Faktura 1", {ObdobiOsy(den + 8.0 / 24, den + 10.0 / 24, 1), ObdobiOsy(den + 9.0 / 24, den + 11.0 / 24, 2)}, 11),
                 RadekOsy("Okamžik", {ObdobiOsy(den + 14.0 / 24, den + 14.0 / 24, 3)}, 12),
                 RadekOsy("Skrytý", {ObdobiOsy(den + 15.0 / 24, den + 16.0 / 24, 4)}, 13)});
    osa.DataRef()[2].Enabled = false;
    osa.show();
    QImage obraz(osa.View()->PaintBox()->size(), QImage::Format_ARGB32);
    osa.View()->PaintBox()->render(&obraz);

    const TAxisData& d = osa.Data();
    ASSERT_TRUE(d[0].Shown && d[1].Shown);
    EXPECT_FALSE(d[2].Shown);
    EXPECT_TRUE(d[2].SubRecords[0].Bounds.isNull());
    EXPECT_EQ(d[0].SubRecords[0].Bounds.top(), 0);
    EXPECT_EQ(d[0].SubRecords[0].Bounds.height(), 6);
    EXPECT_EQ(d[1].SubRecords[0].Bounds.top(), 28);
    EXPECT_EQ(d[1].SubRecords[0].Bounds.width(), 1);
    const TAxisGeometry g = osa.View()->Geometry();
    EXPECT_EQ(d[0].SubRecords[0].Bounds.left(), g.DateToX(den + 8.0 / 24));

    struct TKlik {
        TKlik() = default;
        qint64 Objekt = 0;
        int Obdobi = -2;
        TDateTime Kdy = 0;
    } klik;
    osa.OnAxisClickEvent = [&](QObject*, const TAxisDataRecord& r, int obdobi, Qt::MouseButton, Qt::KeyboardModifiers,
                               bool, TDateTime kdy) {
        klik.Objekt = r.ObjctID;
        klik.Obdobi = obdobi;
        klik.Kdy = kdy;
    };
    const int spolecne = g.DateToX(den + 9.5 / 24);
    QTest::mouseClick(osa.View()->PaintBox(), Qt::LeftButton, {}, QPoint(spolecne, 3));
    EXPECT_EQ(klik.Objekt, 11);
    EXPECT_EQ(klik.Obdobi, 1);
    // Under the bars, in the row's label band: the row without a period.
    QTest::mouseClick(osa.View()->PaintBox(), Qt::LeftButton, {}, QPoint(5, 15));
    EXPECT_EQ(klik.Objekt, 11);
    EXPECT_EQ(klik.Obdobi, -1);
    // Below every row: nothing, with the date rounded to five minutes.
    QTest::mouseClick(osa.View()->PaintBox(), Qt::LeftButton, {}, QPoint(spolecne, 200));
    EXPECT_EQ(klik.Objekt, -1);
    EXPECT_EQ(klik.Obdobi, -1);
    EXPECT_DOUBLE_EQ(klik.Kdy, RoundTo5Minutes(g.XToDate(spolecne)));
}

TEST_F(KWTimeAxisTest, TimerRepaintsAndTellsTheOwner)
{
    TKWTimeAxis osa;
    EXPECT_EQ(osa.ActualTimeTimer()->interval(), 300000);
    EXPECT_TRUE(osa.ActualTimeTimer()->isActive());
    int tiky = 0;
    osa.OnActualTimeTimer = [&](QObject* odesilatel) {
        EXPECT_EQ(odesilatel, &osa);
        ++tiky;
    };
    QMetaObject::invokeMethod(osa.ActualTimeTimer(), "timeout");
    EXPECT_EQ(tiky, 1);
    int obnovy = 0;
    osa.OnRefreshEvent = [&](QObject*) { ++obnovy; };
    EXPECT_EQ(osa.View()->RefreshRequest(), 1);
    EXPECT_EQ(obnovy, 1);
}

} // namespace
