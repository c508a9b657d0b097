// The calendar navigator: the cells of a month, the ISO weeks of a year and
// the months, bold days, and the three tabs kept in step by clicks and arrows.
#include "visual/calendar/KWCalenNavig.h"
#include "visual/support/VisualFixture.h"

#include <QTest>

namespace {

TDateTime Datum(int year, int month, int day)
{
    return EncodeDate(year, month, day);
}

// February 2010 begins on a Monday and has 28 days.
TEST(KWCalenNavig, TheDaysOfAMonthWithAndWithoutWeekdayNames)
{
    // With the names shown, the first seven cells hold them, so day d of this month sits at 7 + d
    // - 1: 10 February at 7 + 9. Its 28 days from a Monday fill the other four columns exactly.
    const TNavigMrizka s = MakeNavigCells(cvt3Day, Datum(2010, 2, 14), Datum(2010, 2, 10), true, {Datum(2010, 2, 26)});
    EXPECT_EQ(s.Sloupcu, 5);
    EXPECT_EQ(s.Radku, 7);
    ASSERT_EQ(s.Bunky.size(), 35u);
    EXPECT_EQ(s.Bunky[0].Caption, QStringLiteral("po"));
    EXPECT_EQ(s.Bunky[6].Caption, QStringLiteral("ne"));
    // A weekday name stands for no day, so its cell carries -1 instead of a date.
    EXPECT_EQ(s.Bunky[0].Date, -1);
    EXPECT_EQ(s.Bunky[7].Date, Datum(2010, 2, 1));
    EXPECT_EQ(s.Bunky[7 + 9].Caption, QStringLiteral("10"));
    EXPECT_EQ(s.Bunky[7 + 9].Color, 0xBCF4FFu); // today
    EXPECT_EQ(s.Bunky[7 + 5].Color, 0xD5FFF0u); // Saturday
    EXPECT_TRUE(s.Bunky[7 + 25].Bold);
    EXPECT_FALSE(s.Bunky[7 + 24].Bold);

    // December 2026 begins on a Tuesday, so the grid opens with Monday 30 November in grey.
    // Without the name column cell i is i days later, which puts 24 December at 24.
    const TNavigMrizka bez = MakeNavigCells(cvt3Day, Datum(2026, 12, 30), Datum(2000, 1, 1), false, {});
    EXPECT_EQ(bez.Sloupcu, 5);
    EXPECT_EQ(bez.Bunky[0].Date, Datum(2026, 11, 30));
    EXPECT_EQ(bez.Bunky[0].FontColor, 0xC0C0C0u);
    EXPECT_EQ(bez.Bunky[24].Color, 0xD5F0FFu); // Christmas Eve
}

// A year whose 31 December lies in week 1 of the next year has 52 weeks.
TEST(KWCalenNavig, TheWeeksAndMonthsOfAYear)
{
    // Counts the cells that carry a week. The size of Bunky would not do, because a year of 52
    // weeks still has a cell 52, left empty.
    const auto tydnu = [](int rok) {
        const TNavigMrizka t = MakeNavigCells(cvt3Week, Datum(rok, 6, 1), Datum(2000, 1, 1), true, {});
        return int(std::count_if(t.Bunky.begin(), t.Bunky.end(), [](const TNavigRec& b) { return b.Date >= 0; }));
    };
    EXPECT_EQ(tydnu(2026), 53);
    EXPECT_EQ(tydnu(2024), 52);
    EXPECT_EQ(tydnu(2020), 53);
    EXPECT_EQ(tydnu(2025), 52);

    const TNavigMrizka t = MakeNavigCells(cvt3Week, Datum(2025, 6, 1), Datum(2025, 3, 5), true, {Datum(2025, 12, 28)});
    // Week 1 of 2025 opens in the old year, and cell i starts 7 * i days later: cell 9 on 3 March,
    // cell 51 on 22 December. The bold 28 December is the Sunday of cell 51, so the last day of a
    // week must count too.
    EXPECT_EQ(t.Bunky[0].Date, Datum(2024, 12, 30));
    EXPECT_EQ(t.Bunky[9].Color, 0xBCF4FFu); // the week of 5 March
    EXPECT_TRUE(t.Bunky[51].Bold);
    EXPECT_TRUE(t.Bunky[52].Caption.isEmpty());

    const TNavigMrizka m = MakeNavigCells(cvt3Month, Datum(2026, 6, 1), Datum(2026, 12, 30), true, {Datum(2026, 2, 28)});
    ASSERT_EQ(m.Bunky.size(), 12u);
    EXPECT_EQ(m.Bunky[1].DateTo, Datum(2026, 2, 28));
    EXPECT_TRUE(m.Bunky[1].Bold);
    EXPECT_EQ(m.Bunky[11].Color, 0xBCF4FFu);
    EXPECT_EQ(NavigCaption(cvt3Week, Datum(2026, 1, 1), Datum(2026, 3, 2)), QStringLiteral("2.3.2026 až 8.3.2026"));
    // With -1 for the selected date the caption falls back to the year of the page.
    EXPECT_EQ(NavigCaption(cvt3Month, Datum(2026, 1, 1), -1), QStringLiteral("2026"));
}

class KWCalenNavigTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        navigator.resize(320, 280);
        navigator.SetDate(Datum(2026, 12, 30));
        navigator.show();
    }

    // The centre of a cell, cells numbered down the columns.
    static QPoint Stred(TKWNavigView* v, int index)
    {
        // The quotient by the rows is the column and the remainder the row: with seven rows cell 9
        // lies in column 1, row 2. The size is read at the call, so the view must be laid out
        // before.
        const TNavigMrizka& m = v->Cells();
        const int w = v->width() / m.Sloupcu;
        const int h = v->height() / m.Radku;
        return {(index / m.Radku) * w + w / 2, (index % m.Radku) * h + h / 2};
    }

    TKWCalenNavigator navigator;
};

// A click on a week selects its Monday everywhere and turns the day tab to
// its month.
TEST_F(KWCalenNavigTest, AClickKeepsTheTabsInStep)
{
    std::vector<std::pair<TDateTime, TCalendar3ViewType>> vybery;
    navigator.OnSelectDate = [&](TKWCalenNavigator*, Qt::MouseButton, Qt::KeyboardModifiers, TDateTime d,
                                 TCalendar3ViewType t) { vybery.emplace_back(d, t); };
    navigator.SetViewType(cvt3Week);
    TKWNavigView* tydny = navigator.View(cvt3Week);
    // Week 1 of 2026 starts on 29 December 2025, and cell 9 is 63 days later, on 2 March.
    QTest::mouseClick(tydny, Qt::LeftButton, {}, Stred(tydny, 9));
    const TDateTime pondeli = Datum(2026, 3, 2);
    ASSERT_EQ(vybery.size(), 1u);
    EXPECT_EQ(vybery[0], std::make_pair(pondeli, cvt3Week));
    EXPECT_EQ(navigator.SelectedDate(), pondeli);
    // Date() is the first day of the page shown, while SelectedDate() keeps the Monday. The month
    // tab rounds its selection to the first of the month.
    EXPECT_EQ(navigator.View(cvt3Day)->Date(), Datum(2026, 3, 1));
    EXPECT_EQ(navigator.View(cvt3Day)->SelectedDate(), pondeli);
    EXPECT_EQ(navigator.View(cvt3Month)->SelectedDate(), Datum(2026, 3, 1));
    EXPECT_EQ(navigator.Header(cvt3Week)->Caption(), QStringLiteral("2.3.2026 až 8.3.2026"));
}

TEST_F(KWCalenNavigTest, TheArrowsStepAllTabs)
{
    navigator.SetViewType(cvt3Month);
    TKWCalendarHeader3* mesice = navigator.Header(cvt3Month);
    QTest::mouseClick(mesice, Qt::LeftButton, {}, mesice->ButtonRect(hb3Left).center());
    // From December 2026 a year back lands on January 2025, not on December 2025.
    EXPECT_EQ(navigator.View(cvt3Month)->Date(), Datum(2025, 1, 1));
    EXPECT_EQ(navigator.View(cvt3Week)->Date(), Datum(2025, 1, 1));
    EXPECT_EQ(navigator.View(cvt3Day)->Date(), Datum(2025, 1, 1));
    EXPECT_EQ(mesice->Caption(), QStringLiteral("2025"));

    navigator.SetViewType(cvt3Day);
    TKWCalendarHeader3* dny = navigator.Header(cvt3Day);
    // On the day tab the right button steps a whole year, from January 2025 to January 2026, and
    // the left button one month.
    QTest::mouseClick(dny, Qt::RightButton, {}, dny->ButtonRect(hb3Right).center());
    EXPECT_EQ(navigator.Date(), Datum(2026, 1, 1));
    QTest::mouseClick(dny, Qt::LeftButton, {}, dny->ButtonRect(hb3Right).center());
    EXPECT_EQ(navigator.Date(), Datum(2026, 2, 1));
    EXPECT_EQ(dny->Caption(), QStringLiteral("únor 2026"));

    int obnoveni = 0;
    navigator.OnRefreshEvent = [&](TKWCalenNavigator*) { ++obnoveni; };
    QTest::keyClick(&navigator, Qt::Key_F5);
    EXPECT_EQ(obnoveni, 1);
}

TEST_F(KWCalenNavigTest, BoldDaysAndTheWeekdayColumn)
{
    navigator.SetBoldDays({Datum(2026, 12, 24)});
    // The names take seven cells and the days start at 30 November, so 24 December is at 7 + 24.
    const TNavigMrizka& dny = navigator.View(cvt3Day)->Cells();
    EXPECT_TRUE(dny.Bunky[7 + 24].Bold);
    EXPECT_TRUE(navigator.View(cvt3Month)->Cells().Bunky[11].Bold);
    navigator.SetDayLabelVisible(false);
    EXPECT_FALSE(navigator.DayLabelVisible());
    EXPECT_EQ(navigator.View(cvt3Day)->Cells().Bunky[0].Date, Datum(2026, 11, 30));
}

} // namespace
