#include "nonvisual/calendar/KWCalUtils.h"

#include "nonvisual/calendar/KTextyDnu.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TDateTime D(int year, int month, int day, int hour = 0, int minute = 0)
{
    return EncodeDateTime(year, month, day, hour, minute, 0, 0);
}

std::string Text(TDateTime value)
{
    return ToQDateTime(value).toString(Qt::ISODate).toStdString();
}

// Easter Sunday by the anonymous Gregorian algorithm, a rule independent
// of Gauss's.
QDate NedeleJinak(int y)
{
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
    return QDate(y, (h + l - 7 * m + 114) / 31, (h + l - 7 * m + 114) % 31 + 1);
}

TEST(KWCalUtils, EasterMondayByGaussInTheYearsOfItsExceptions)
{
    const struct {
        int Rok, Mesic, Den;
    } pripady[] = {{2013, 4, 1}, {2024, 4, 1}, {2008, 3, 24}, {1981, 4, 20},
                   {1954, 4, 19}, {2025, 4, 21}, {2026, 4, 6}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Rok);
        const TMonthDay pondeli = EasterMonday(p.Rok);
        EXPECT_EQ(pondeli.Month, p.Mesic);
        EXPECT_EQ(pondeli.Day, p.Den);
    }
    for (int rok = 1583; rok <= 4099; ++rok) {
        const TMonthDay pondeli = EasterMonday(rok);
        ASSERT_EQ(QDate(rok, pondeli.Month, pondeli.Day), NedeleJinak(rok).addDays(1)) << rok;
    }
}

// Weekends and public holidays are not work days; Good Friday became a
// public holiday in 2016 and stays a work day before.
TEST(KWCalUtils, WorkDaysAndTheKindOfADay)
{
    const struct {
        TDateTime Den;
        bool Pracovni;
        TDayKind Druh;
    } pripady[] = {
        {D(2026, 10, 28), false, dkHoliday}, // Wednesday, a fixed holiday
        {D(2026, 4, 6), false, dkHoliday},   // Easter Monday
        {D(2026, 4, 3), false, dkHoliday},   // Good Friday
        {D(2015, 4, 3), true, dkWorkDay},    // Good Friday before the law
        {D(2026, 4, 2), true, dkWorkDay},    // Maundy Thursday
        {D(2026, 12, 12), false, dkSaturday},
        {D(2026, 12, 13), false, dkHoliday}, // Sunday
        {D(2026, 12, 31), true, dkWorkDay},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(Text(p.Den));
        EXPECT_EQ(IsWorkDate(p.Den), p.Pracovni);
        EXPECT_EQ(GetDayKind(false, {}, p.Den), p.Druh);
        EXPECT_EQ(GetDateKind(p.Den, D(2000, 1, 3)), p.Druh);
    }
}

TEST(KWCalUtils, TodayAndMarkedDaysTakePrecedenceInTheirOrder)
{
    const TDateTime nedele = D(2026, 12, 13);
    EXPECT_EQ(GetDateKind(nedele, nedele), dkToday);
    EXPECT_EQ(GetDayKind(false, {D(2026, 12, 1), nedele}, nedele), dkMarked);
    EXPECT_EQ(GetDayKind(false, {nedele + 0.5}, nedele), dkHoliday);

    const TDateTime dnes = Date();
    // A Sunday or holiday stays one, whatever day the test runs.
    const bool volno = GetDateKind(dnes, 0) == dkHoliday;
    EXPECT_EQ(GetDayKind(true, {}, dnes), volno ? dkHoliday : dkToday);
    EXPECT_EQ(GetDayKind(true, {dnes}, dnes), dkMarked);
    EXPECT_EQ(GetDateKind(dnes, dnes), dkToday);
}

TEST(KWCalUtils, IsoWeeksAtTheYearsEnds)
{
    EXPECT_EQ(WeekOfYear(D(2021, 1, 3)), 53);
    EXPECT_EQ(WeekOfYear(D(2020, 12, 31)), 53);
    EXPECT_EQ(WeekOfYear(D(2026, 1, 1)), 1);
    EXPECT_EQ(WeekOfYear(D(2024, 12, 30, 23, 59)), 1);
    EXPECT_EQ(DateOfWeek(2020, 53, 7), D(2021, 1, 3));
    EXPECT_EQ(DateOfWeek(2026, 1, 1), D(2025, 12, 29));
    for (TDateTime den = D(2024, 12, 20); den < D(2027, 1, 10); den += 1)
        ASSERT_EQ(DateOfWeek(ToQDate(den).addDays(3 - WeekDayIndex(den)).year(), WeekOfYear(den),
                             WeekDayIndex(den) + 1),
                  den)
            << Text(den);
}

TEST(KWCalUtils, StartsOfWeeksMonthsAndYears)
{
    const TDateTime nedele = D(2026, 11, 1, 15, 30);
    EXPECT_EQ(WeekStart(nedele), D(2026, 10, 26));
    EXPECT_EQ(WeekStart(D(2026, 10, 26, 8)), D(2026, 10, 26));
    EXPECT_EQ(WeekDayIndex(nedele), 6);
    EXPECT_EQ(MonthStart(nedele), D(2026, 11, 1));
    EXPECT_EQ(MonthGridStart(nedele), D(2026, 10, 26));
    EXPECT_EQ(MonthGridStart(D(2027, 2, 14)), D(2027, 2, 1));
    EXPECT_EQ(YearStart(nedele), D(2026, 1, 1));
    EXPECT_EQ(AddYears(3, D(2026, 3, 1, 9)), D(2029, 3, 1, 9));
    EXPECT_EQ(AddYears(4, D(2024, 2, 29)), D(2028, 2, 29));
    EXPECT_THROW(AddYears(1, D(2024, 2, 29)), EConvertError);
}

// The name days, "$", then the fixed holiday, the movable feast and Mother's Day.
TEST(KWCalUtils, TheTextOfADay)
{
    const struct {
        TDateTime Den;
        const char* Text;
    } pripady[] = {
        {D(2026, 1, 1), "Mečislav, Mečislava$Nový rok "},
        {D(2026, 1, 2), "Karina, Ábel, Dětmar $"},
        {D(2026, 4, 5, 10), "Miroslava $Boží hod velikonoční"},
        {D(2025, 5, 11), "Svatava $ Svátek matek"},
        {D(2026, 5, 10), "Blažena $Křížová neděle Svátek matek"},
        {D(2024, 2, 29), "Horymír, Horymíra $"},
        {D(2025, 12, 25), "Boží hod vánoční$1.svátek vánoční "},
        {D(2027, 3, 26), "Emanuel $Velký pátek"},
        {D(2027, 2, 10), "Mojmír $Popeleční středa"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(GetDayText(p.Den).toStdString(), p.Text) << Text(p.Den);
}

// Every day of a leap year has its name days; fifteen have a holiday.
TEST(KWCalUtils, TheDayTextsCoverALeapYear)
{
    int sDnem = 0;
    for (TDateTime den = D(2024, 1, 1); den < D(2025, 1, 1); den += 1) {
        const QDate d = ToQDate(den);
        const QString text = TextDne(d.month() * 100 + d.day());
        EXPECT_FALSE(text.section(QLatin1Char('$'), 0, 0).trimmed().isEmpty()) << Text(den);
        sDnem += text.contains(QLatin1Char('$'));
    }
    EXPECT_EQ(sDnem, 15);
    EXPECT_EQ(TextDne(115), QStringLiteral("Alice"));
    EXPECT_EQ(TextDne(1231), QStringLiteral("Silvestr, Horst, Silván"));
    for (int klic : {0, 100, 132, 230, 1232, 1301, -101})
        EXPECT_TRUE(TextDne(klic).isEmpty()) << klic;
}

TEST(KWCalUtils, ShortTimeAndRangeTexts)
{
    EXPECT_EQ(HourMinuteText(7, 5), QStringLiteral("7:05"));
    EXPECT_EQ(MinutesText(600), QStringLiteral("10:00"));
    EXPECT_EQ(TimeText(D(2026, 3, 1, 23, 59)), QStringLiteral("23:59"));
    EXPECT_EQ(TimeRangeText(D(2026, 3, 1, 9), D(2026, 3, 1, 9)), QStringLiteral("9:00"));
    EXPECT_EQ(TimeRangeText(D(2026, 3, 1, 9), D(2026, 3, 1, 10, 30)), QStringLiteral("9:00-10:30"));
    const struct {
        TDateTime Od, Do;
        const char* Text;
    } pripady[] = {
        {D(2026, 3, 1), D(2026, 3, 2), "1.3."},
        {D(2026, 3, 1), D(2026, 3, 4), "1.3. - 4.3."},
        {D(2026, 3, 1, 9), D(2026, 3, 1, 10, 30), "1.3. 9:00 - 1.3. 10:30"},
        {D(2026, 12, 31, 22), D(2027, 1, 1), "31.12. 22:00 - 1.1."},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(DateRangeText(p.Od, p.Do).toStdString(), p.Text);
}

TEST(KWCalUtils, MinutesRoundingAndOverlaps)
{
    EXPECT_EQ(TimeToMinutes(1.0), 1440);
    EXPECT_EQ(TimeToMinutes(EncodeTime(13, 7, 30, 0)), 13 * 60 + 7);
    EXPECT_EQ(MinutesToTime(1440), 1.0);
    EXPECT_EQ(MinutesToTime(-5), 0.0);
    EXPECT_EQ(MinutesToTime(605), EncodeTime(10, 5, 0, 0));

    const struct {
        int Krok;
        TDateTime Cas, Vysledek;
    } zaokrouhleni[] = {
        {10, D(2026, 3, 1, 9, 5), D(2026, 3, 1, 9, 0)},
        {10, D(2026, 3, 1, 9, 15), D(2026, 3, 1, 9, 20)},
        {5, D(2026, 3, 1, 23, 58), D(2026, 3, 2)},
        {15, D(2026, 3, 1, 9, 52), D(2026, 3, 1, 9, 45)},
        {5, D(2026, 3, 1, 9, 7) + 45.0 / SecsPerDay, D(2026, 3, 1, 9, 5)},
    };
    for (const auto& z : zaokrouhleni)
        EXPECT_EQ(Text(RoundToMinutes(z.Krok, z.Cas)), Text(z.Vysledek)) << z.Krok << " " << Text(z.Cas);
    EXPECT_EQ(Text(RoundTo5Minutes(D(2026, 3, 1, 9, 8))), Text(D(2026, 3, 1, 9, 10)));

    const TDateTime h9 = D(2026, 3, 1, 9), h10 = D(2026, 3, 1, 10), h11 = D(2026, 3, 1, 11);
    EXPECT_TRUE(IntervalsOverlap(true, h9, h10, h10, h11));
    EXPECT_FALSE(IntervalsOverlap(false, h9, h10, h10, h11));
    EXPECT_TRUE(IntervalsOverlap(false, h9, h11, h9, h10));
    EXPECT_TRUE(IntervalsOverlap(false, h9, h11, D(2026, 3, 1, 9, 30), h10));
    EXPECT_FALSE(IntervalsOverlap(true, h9, h10, D(2026, 3, 1, 10, 1), h11));
}

// The server stores dates strictly between 1.1.1900 0:00 and 18.8.2033 6:28:15.
TEST(KWCalUtils, TheStorableRange)
{
    const struct {
        TDateTime Hodnota;
        bool Mimo;
    } pripady[] = {
        {D(1899, 12, 31, 12), true},
        {D(1900, 1, 1), true},
        {D(1900, 1, 1) + 0.4 / SecsPerDay, true},
        {D(1900, 1, 1) + 1.0 / SecsPerDay, false},
        {D(2026, 12, 30, 10), false},
        {EncodeDateTime(2033, 8, 18, 6, 28, 14, 0), false},
        {EncodeDateTime(2033, 8, 18, 6, 28, 15, 0), true},
        {EncodeDateTime(2033, 8, 18, 6, 28, 16, 0), true},
        {D(2100, 1, 1), true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(Text(p.Hodnota));
        EXPECT_EQ(IsOutOfDateRange(p.Hodnota), p.Mimo);
        EXPECT_EQ(EmptyIfOutOfRange(p.Hodnota), p.Mimo ? 0.0 : p.Hodnota);
    }
    EXPECT_EQ(MaxIfEmpty(0), MaxCalendarDate);
    EXPECT_EQ(MaxIfEmpty(-3), MaxCalendarDate);
    EXPECT_EQ(MaxIfEmpty(D(2026, 1, 1)), D(2026, 1, 1));
}

} // namespace
