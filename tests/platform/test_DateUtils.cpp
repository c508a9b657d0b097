/*
 * Checks the conversions between calendar parts, Qt date types, millisecond counts, time stamps
 * and TDateTime, a double that counts days from 30 December 1899. Several tests walk a table of
 * literal cases, and many convert there and back, so an encoder and its decoder must agree with
 * the table and with each other. Values before day zero get their own cases, because there the
 * number is negative while the time of day still runs forward. The tests share no state, and only
 * the last one reads the system clock.
 */
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "common/QtPrint.h"

#include <gtest/gtest.h>

namespace {

struct Ymd { int y, m, d; };

TEST(DateUtils, DayNumbers)
{
    struct Case { Ymd date; double day; };
    const Case cases[] = {
        {{1899, 12, 30}, 0}, {{1899, 12, 31}, 1}, {{1900, 1, 1}, 2}, {{1899, 12, 29}, -1},
        {{2000, 1, 1}, 36526}, {{2032, 12, 31}, 48579}, {{1, 1, 1}, -693593},
        {{9999, 12, 31}, 2958465}, {{2024, 2, 29}, 45351}, {{2026, 12, 16}, 46372},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeDate(c.date.y, c.date.m, c.date.d), c.day) << c.date.y << '-' << c.date.m;
        int y, m, d;
        DecodeDate(c.day, y, m, d);
        // Packing the parts into one number, such as 20240229, lets a single comparison cover
        // year, month and day.
        EXPECT_EQ(y * 10000 + m * 100 + d, c.date.y * 10000 + c.date.m * 100 + c.date.d) << c.day;
    }
}

TEST(DateUtils, TimeBeforeDayZeroAddsToTheDay)
{
    // -1.25 is 1899-12-29 06:00: the whole part is the day, the fraction the time.
    const TDateTime value = EncodeDateTime(1899, 12, 29, 6, 0, 0, 0);
    EXPECT_DOUBLE_EQ(value, -1.25);
    int y, m, d, h, n, s, ms;
    DecodeDateTime(-1.25, y, m, d, h, n, s, ms);
    EXPECT_EQ(QDate(y, m, d), QDate(1899, 12, 29));
    EXPECT_EQ(h, 6);
    // The day part is cut toward zero: rounding down would give -2, a day too early.
    EXPECT_DOUBLE_EQ(DateOf(-1.25), -1);
    EXPECT_DOUBLE_EQ(TimeOf(-1.25), 0.25);
    // Time arithmetic cannot add straight to the double here. Day -1 plus 0.25 is -0.75 on a
    // continuous scale; an hour more gives about -0.7083, which is stored as day -1 with fraction
    // 0.2917, so about -1.2917.
    EXPECT_DOUBLE_EQ(IncHour(-1.25, 1), EncodeDateTime(1899, 12, 29, 7, 0, 0, 0));
    EXPECT_DOUBLE_EQ(IncHour(0.25, -12), -1.75); // 06:00 on day 0 back to 18:00 the day before
    // The millisecond count is continuous, unlike the double: -86400000 + 21600000 = -64800000.
    EXPECT_EQ(DateTimeToMSecs(-1.25), -MSecsPerDay + 6 * 3600000);
    EXPECT_DOUBLE_EQ(MSecsToDateTime(DateTimeToMSecs(-1.25)), -1.25);
    // Plain addition would give 0.75 (18:00); the right answer keeps 06:00 and lands on day 1.
    EXPECT_DOUBLE_EQ(IncDay(-1.25, 2), 1.25);
}

TEST(DateUtils, TimesRoundToTheMillisecond)
{
    EXPECT_DOUBLE_EQ(EncodeTime(12, 0, 0, 0), 0.5);
    int h, n, s, ms;
    DecodeTime(EncodeTime(23, 59, 59, 999), h, n, s, ms);
    EXPECT_EQ(QTime(h, n, s, ms), QTime(23, 59, 59, 999));
    // Just under midnight rounds up to the next day, never to 24:00.
    const TDateTime almost = 1.0 - 0.1 / MSecsPerDay;
    DecodeTime(almost, h, n, s, ms);
    // An hour left at 23 or 24, or any leftover milliseconds, would make this sum non-zero.
    EXPECT_EQ(h * 1000 + ms, 0);
    // The rounding carries into the date as well: day 0 is the 30th, day 1 the 31st.
    EXPECT_EQ(DayOf(almost), 31);
    // Every millisecond of a day survives a trip through QTime.
    for (int msec = 0; msec < 1000; ++msec) {
        const QTime t(13, 45, 7, msec);
        ASSERT_EQ(ToQTime(FromQTime(t)), t) << msec;
        // With a day number of 46372 in front, fewer bits are left for the time, so milliseconds
        // survive only if decoding rounds instead of truncating.
        ASSERT_EQ(MilliSecondOf(EncodeDateTime(2026, 12, 16, 13, 45, 7, msec)), msec);
    }
}

TEST(DateUtils, TimeStamps)
{
    struct Case { TDateTime value; int date; int time; };
    // Date counts from 1 January 0001 as day 1, so it is the TDateTime day plus 693594; Time is
    // milliseconds since midnight. For the last case 46372 + 693594 = 739966, and 20:15:30.250 is
    // 72930250 ms.
    const Case cases[] = {
        {EncodeDate(1, 1, 1), 1, 0}, {0.0, 693594, 0}, {-1.25, 693593, 21600000},
        {EncodeDateTime(2026, 12, 16, 20, 15, 30, 250), 739966, 72930250},
    };
    for (const Case& c : cases) {
        const TTimeStamp ts = DateTimeToTimeStamp(c.value);
        EXPECT_EQ(ts.Date, c.date) << c.value;
        EXPECT_EQ(ts.Time, c.time) << c.value;
        EXPECT_DOUBLE_EQ(TimeStampToDateTime(ts), c.value);
        const TTimeStamp back = MSecsToTimeStamp(TimeStampToMSecs(ts));
        EXPECT_EQ(back.Date * MSecsPerDay + back.Time, TimeStampToMSecs(ts));
    }
    EXPECT_THROW(TimeStampToDateTime(TTimeStamp{0, 0}), EConvertError);
    // As a day number 86400000 lies far beyond 3652059, which stands for 31 December 9999.
    EXPECT_THROW(TimeStampToDateTime(TTimeStamp{int(MSecsPerDay), 5}), EConvertError);
    EXPECT_THROW(MSecsToTimeStamp(-1), EConvertError);
}

TEST(DateUtils, QtTypes)
{
    const QDateTime moment(QDate(2026, 12, 16), QTime(20, 15, 30, 250));
    const TDateTime value = FromQDateTime(moment);
    EXPECT_DOUBLE_EQ(value, EncodeDateTime(2026, 12, 16, 20, 15, 30, 250));
    EXPECT_EQ(ToQDateTime(value), moment);
    EXPECT_EQ(ToQDate(value), QDate(2026, 12, 16));
    EXPECT_EQ(ToQDate(-1.25), QDate(1899, 12, 29));
    // Null Qt values become 0.0, the same number as 30 December 1899, so a caller cannot tell the
    // two apart afterwards.
    EXPECT_EQ(FromQDate(QDate()), 0.0);
    EXPECT_EQ(FromQDateTime(QDateTime()), 0.0);
    // A day out of range gives an invalid QDate here, whereas YearOf throws for such a value.
    EXPECT_FALSE(ToQDate(1e9).isValid());
}

TEST(DateUtils, InvalidPartsRaise)
{
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
    EXPECT_THROW(EncodeDate(2024, 13, 1), EConvertError);
    EXPECT_THROW(EncodeDate(0, 1, 1), EConvertError);
    EXPECT_THROW(EncodeDate(10000, 1, 1), EConvertError);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(1, 60, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(1, 0, 0, 1000), EConvertError);
    EXPECT_THROW(YearOf(3e6), EConvertError);
    EXPECT_THROW(YearOf(std::numeric_limits<double>::quiet_NaN()), EConvertError);
    // The default step is one month, which would lead into year 10000.
    EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 1)), EConvertError);
    // The Try form reports failure by its result alone and must leave the caller's variable as it
    // was.
    TDateTime untouched = 7;
    EXPECT_FALSE(TryEncodeDate(1900, 2, 29, untouched));
    EXPECT_EQ(untouched, 7);
    try {
        EncodeDate(2023, 2, 29);
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Neplatné datum (den 29, měsíc 2, rok 2023)"));
    }
}

TEST(DateUtils, IncMonthKeepsTimeAndClampsTheDay)
{
    struct Case { Ymd from; int months; Ymd to; };
    // The day is clamped to the length of the target month, and month steps carry over years both
    // ways: May 2024 minus 17 months is December 2022.
    const Case cases[] = {
        {{2024, 1, 31}, 1, {2024, 2, 29}}, {{2023, 1, 31}, 1, {2023, 2, 28}},
        {{2024, 3, 31}, -1, {2024, 2, 29}}, {{2024, 2, 29}, 12, {2025, 2, 28}},
        {{2024, 12, 15}, 1, {2025, 1, 15}}, {{2024, 1, 15}, -1, {2023, 12, 15}},
        {{2024, 5, 31}, -17, {2022, 12, 31}}, {{2024, 8, 31}, 1, {2024, 9, 30}},
        {{2024, 1, 1}, 0, {2024, 1, 1}},
    };
    for (const Case& c : cases) {
        const TDateTime from = EncodeDateTime(c.from.y, c.from.m, c.from.d, 10, 30, 0, 0);
        EXPECT_DOUBLE_EQ(IncMonth(from, c.months), EncodeDateTime(c.to.y, c.to.m, c.to.d, 10, 30, 0, 0))
            << c.from.y << '-' << c.from.m << '-' << c.from.d << " + " << c.months;
    }
    EXPECT_DOUBLE_EQ(IncYear(EncodeDate(2024, 2, 29)), EncodeDate(2025, 2, 28));
}

TEST(DateUtils, CalendarQuestions)
{
    // dayOfWeek runs from Sunday = 1 to Saturday = 7, isoDay from Monday = 1 to Sunday = 7.
    struct Case { Ymd date; int dayOfWeek; int isoDay; int daysInMonth; };
    const Case cases[] = {
        {{1899, 12, 30}, 7, 6, 31}, {{2026, 12, 13}, 1, 7, 31}, {{2026, 12, 14}, 2, 1, 31},
        {{2024, 2, 10}, 7, 6, 29}, {{1900, 2, 1}, 5, 4, 28}, {{2000, 2, 1}, 3, 2, 29},
        {{2026, 4, 30}, 5, 4, 30},
    };
    for (const Case& c : cases) {
        // At 23:00 a function that rounded to the nearest day would already answer for the next
        // one.
        const TDateTime value = EncodeDateTime(c.date.y, c.date.m, c.date.d, 23, 0, 0, 0);
        EXPECT_EQ(DayOfWeek(value), c.dayOfWeek) << c.date.y << '-' << c.date.m << '-' << c.date.d;
        EXPECT_EQ(DayOfTheWeek(value), c.isoDay);
        EXPECT_EQ(DaysInMonth(value), c.daysInMonth);
    }
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_EQ(DayOfTheYear(EncodeDate(2024, 12, 31)), 366);

    const TDateTime mid = EncodeDateTime(2024, 2, 10, 15, 0, 0, 0);
    EXPECT_DOUBLE_EQ(StartOfTheMonth(mid), EncodeDate(2024, 2, 1));
    EXPECT_DOUBLE_EQ(EndOfTheMonth(mid), EncodeDateTime(2024, 2, 29, 23, 59, 59, 999));
    EXPECT_DOUBLE_EQ(StartOfTheYear(mid), EncodeDate(2024, 1, 1));
    EXPECT_DOUBLE_EQ(EndOfTheYear(mid), EncodeDateTime(2024, 12, 31, 23, 59, 59, 999));
    // Only whole days count: 47 hours give 1, although the dates are two apart.
    EXPECT_EQ(DaysBetween(EncodeDateTime(2024, 1, 1, 12, 0, 0, 0), EncodeDateTime(2024, 1, 3, 11, 0, 0, 0)), 1);
    EXPECT_TRUE(SameDate(EncodeDateTime(2024, 1, 1, 0, 0, 0, 0), EncodeDateTime(2024, 1, 1, 23, 0, 0, 0)));
    EXPECT_EQ(YearOf(mid) * 10000 + MonthOf(mid) * 100 + DayOf(mid), 20240210);
    EXPECT_EQ(HourOf(mid), 15);
}

TEST(DateUtils, ClockFollowsTheSystem)
{
    const TDateTime now = Now();
    EXPECT_EQ(ToQDate(Date()), QDate::currentDate());
    // The clock is read a second time here, so the check allows five seconds between the readings.
    EXPECT_LE(std::abs(DateTimeToMSecs(now) - DateTimeToMSecs(FromQDateTime(QDateTime::currentDateTime()))), 5000);
    EXPECT_GE(Time(), 0.0);
    EXPECT_LT(Time(), 1.0);
}

} // namespace
