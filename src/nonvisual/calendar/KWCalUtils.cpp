/*
 * Calculates and words the calendar's days: Easter and public holidays, day kinds, week numbers,
 * grid starts, day and range texts, rounding and limit dates. The movable days all hang on
 * EasterMonday: VelikonocniNedele steps back from it, and the holiday test and the feast texts
 * count days from that Sunday. Days are compared as QDate where the time must not matter; several
 * functions compare the raw TDateTime, so there the caller's time part counts. The functions keep
 * no state between calls.
 */
#include "nonvisual/calendar/KWCalUtils.h"

#include "nonvisual/calendar/KTextyDnu.h"
#include "platform/Exception.h"

#include <QDate>

#include <algorithm>
#include <array>

namespace {

const std::array<TMonthDay, 11> FixedHolidays{{
    {1, 1}, {5, 1}, {5, 8}, {7, 5}, {7, 6}, {9, 28}, {10, 28}, {11, 17}, {12, 24}, {12, 25}, {12, 26},
}};

// Offset is negative before Easter Sunday and positive after it: -2 is Good Friday, 1 Easter
// Monday.
struct THolidayName {
    int Offset;
    const char* Name;
};

// Days from Easter Sunday.
const std::array<THolidayName, 21> MovableFeasts{{
    {-49, "Masopustní neděle"},
    {-46, "Popeleční středa"},
    {-42, "1.neděle postní (černá)"},
    {-35, "2.neděle postní (pražná)"},
    {-28, "3.neděle postní (kýchavná)"},
    {-21, "4.neděle postní (družebná)"},
    {-14, "5.neděle postní (smrtelná)"},
    {-7, "6.neděle postní (květná)"},
    {-6, "Počátek pašijového týdne"},
    {-4, "Škaredá středa"},
    {-3, "Zelený čtvrtek"},
    {-2, "Velký pátek"},
    {-1, "Bílá sobota"},
    {0, "Boží hod velikonoční"},
    {1, "Pondělí velikonoční"},
    {7, "Bílá neděle"},
    {35, "Křížová neděle"},
    {39, "Nanebevstoupení páně"},
    {49, "Boží hod svatodušní"},
    {50, "Svatodušní pondělí"},
    {60, "Svátek božího těla"},
}};

QDate Den(TDateTime date)
{
    return ToQDate(DateOf(date));
}

QDate VelikonocniNedele(int year)
{
    const TMonthDay pondeli = EasterMonday(year);
    // Going back through QDate handles the turn of the month: in 2024 the Monday is 1 April and
    // the Sunday 31 March.
    return QDate(year, pondeli.Month, pondeli.Day).addDays(-1);
}

// The first year in which Good Friday is a public holiday by law.
constexpr int VelkyPatekOdRoku = 2016;

bool JeStatniSvatek(const QDate& den)
{
    const bool pevny = std::any_of(FixedHolidays.begin(), FixedHolidays.end(), [&](const TMonthDay& svatek) {
        return svatek.Month == den.month() && svatek.Day == den.day();
    });
    const QDate nedele = VelikonocniNedele(den.year());
    // With Easter Sunday on 31 March 2024, 29 March and 1 April are holidays. In 2015 the Friday
    // was 3 April, which is not one because of the year limit.
    return pevny || den == nedele.addDays(1) || (den.year() >= VelkyPatekOdRoku && den == nedele.addDays(-2));
}

// Appends a holiday to a day text: after the "$" the text already has, or
// with one of its own.
void PridejSvatek(QString& text, const QString& svatek)
{
    text += text.contains(QLatin1Char('$')) ? QStringLiteral(" ") : QStringLiteral(" $");
    text += svatek;
}

QString Datum(const QDate& den)
{
    return QStringLiteral("%1.%2.").arg(den.day()).arg(den.month());
}

QString DatumACas(TDateTime value)
{
    return Datum(ToQDate(value)) + QLatin1Char(' ') + TimeText(value);
}

bool MaCas(TDateTime value)
{
    // Counts in whole milliseconds, so the fraction of a floating-point day does not have to be
    // compared with zero.
    return DateTimeToMSecs(value) % MSecsPerDay != 0;
}

qint64 Sekundy(TDateTime value)
{
    return DateTimeToMSecs(value) / 1000;
}

} // namespace

// Gauss's method for the Gregorian calendar. For 2024, m is 24, d is 4, n is 5 and e is 5; d + e
// is 9, so Sunday is 31 March and the result 1 April.
TMonthDay EasterMonday(int year)
{
    const int k = year / 100;
    const int p = (8 * k + 13) / 25;
    const int q = k / 4;
    const int m = (k - p - q + 15) % 30;
    const int d = (19 * (year % 19) + m) % 30;
    const int n = (k - q + 4) % 7;
    const int e = (2 * (year % 4) + 4 * (year % 7) + 6 * d + n) % 7;
    TMonthDay nedele = d + e > 9 ? TMonthDay{4, d + e - 9} : TMonthDay{3, d + e + 22};
    // The two exceptions of the method, each a week earlier than the plain sum: 1981 has d 29 and
    // e 6, giving 19 April instead of 26, and 1954 has d 28 and e 6, giving 18 instead of 25.
    if (d == 29 && e == 6)
        nedele = {4, 19};
    else if (d == 28 && e == 6 && year % 19 > 10)
        nedele = {4, 18};
    if (nedele.Month == 3 && nedele.Day == 31)
        return {4, 1};
    return {nedele.Month, nedele.Day + 1};
}

bool IsWorkDay(int year, int month, int day)
{
    const QDate den(year, month, day);
    return den.dayOfWeek() < Qt::Saturday && !JeStatniSvatek(den);
}

bool IsWorkDate(TDateTime date)
{
    const QDate den = Den(date);
    return IsWorkDay(den.year(), den.month(), den.day());
}

// The order of the tests is the priority: a marked day wins over a holiday or Sunday, these over
// today, and today over a Saturday. Marks are found by exact equality, so a date with a time does
// not match a mark at midnight.
TDayKind GetDayKind(bool markToday, const TDayList& marked, TDateTime date)
{
    if (std::find(marked.begin(), marked.end(), date) != marked.end())
        return dkMarked;
    const QDate den = Den(date);
    if (den.dayOfWeek() == Qt::Sunday || JeStatniSvatek(den))
        return dkHoliday;
    if (markToday && DateOf(date) == ::Date())
        return dkToday;
    return den.dayOfWeek() == Qt::Saturday ? dkSaturday : dkWorkDay;
}

// Unlike GetDayKind, today comes before a holiday. The equality is exact, so both values should be
// whole days.
TDayKind GetDateKind(TDateTime date, TDateTime today)
{
    if (date == today)
        return dkToday;
    const QDate den = Den(date);
    if (JeStatniSvatek(den) || den.dayOfWeek() == Qt::Sunday)
        return dkHoliday;
    return den.dayOfWeek() == Qt::Saturday ? dkSaturday : dkWorkDay;
}

int WeekOfYear(TDateTime date)
{
    // The ISO week number: the first days of January can belong to the previous year's last week,
    // so 1 January 2021 gives 53.
    return Den(date).weekNumber();
}

TDateTime DateOfWeek(int year, int week, int day)
{
    // 4 January lies in ISO week 1 of its year. In 2024 it is a Thursday, index 3, so week 1, day
    // 1 gives 4 - 3 = 1 January; day counts from 1 for Monday.
    const TDateTime ctvrtyLedna = EncodeDate(year, 1, 4);
    return ctvrtyLedna + (week - 1) * 7 - WeekDayIndex(ctvrtyLedna) + day - 1;
}

QString GetDayText(TDateTime date)
{
    const QDate den = Den(date);
    QString text = TextDne(den.month() * 100 + den.day());
    const qint64 odVelikonoc = VelikonocniNedele(den.year()).daysTo(den);
    const auto svatek = std::find_if(MovableFeasts.begin(), MovableFeasts.end(),
                                     [&](const THolidayName& radek) { return radek.Offset == odVelikonoc; });
    // Called for days without a feast too, so from here on the text holds a "$".
    PridejSvatek(text, svatek == MovableFeasts.end() ? QString() : QString::fromUtf8(svatek->Name));
    // The second Sunday of May.
    const QDate prvniKveten(den.year(), 5, 1);
    // If 1 May is a Wednesday, 7 - 3 + 7 = 11 days lead to 12 May; if it is itself a Sunday, 7
    // days lead to 8 May.
    if (den == prvniKveten.addDays((Qt::Sunday - prvniKveten.dayOfWeek()) + 7))
        PridejSvatek(text, QStringLiteral("Svátek matek"));
    return text;
}

QString HourMinuteText(int hour, int minute)
{
    return QStringLiteral("%1:%2").arg(hour).arg(minute, 2, 10, QLatin1Char('0'));
}

QString MinutesText(int minutes)
{
    return HourMinuteText(minutes / 60, minutes % 60);
}

QString TimeText(TDateTime value)
{
    return HourMinuteText(HourOf(value), MinuteOf(value));
}

QString TimeRangeText(TDateTime from, TDateTime to)
{
    return from == to ? TimeText(from) : TimeText(from) + QLatin1Char('-') + TimeText(to);
}

QString DateRangeText(TDateTime start, TDateTime end)
{
    QString text = MaCas(start) ? DatumACas(start) : Datum(ToQDate(start));
    // An end at midnight exactly one day after the start is left out: 5 March to 6 March reads
    // "5.3.", while 5 March to 7 March reads "5.3. - 7.3.".
    if (MaCas(end))
        text += QStringLiteral(" - ") + DatumACas(end);
    else if (DateTimeToMSecs(end) != DateTimeToMSecs(IncDay(start)))
        text += QStringLiteral(" - ") + Datum(ToQDate(end));
    return text;
}

TDateTime WeekStart(TDateTime date)
{
    return DateOf(date) - WeekDayIndex(date);
}

TDateTime MonthStart(TDateTime date)
{
    return StartOfTheMonth(DateOf(date));
}

TDateTime MonthGridStart(TDateTime date)
{
    // The Monday on or before the first of the month: 1 March 2024 is a Friday, so the grid starts
    // on 26 February.
    return WeekStart(MonthStart(date));
}

TDateTime YearStart(TDateTime date)
{
    return StartOfTheYear(DateOf(date));
}

int WeekDayIndex(TDateTime date)
{
    return Den(date).dayOfWeek() - 1;
}

TDateTime AddYears(int years, TDateTime date)
{
    const QDate den = Den(date);
    return ComposeDateTime(EncodeDate(den.year() + years, den.month(), den.day()), TimeOf(date));
}

int TimeToMinutes(TDateTime time)
{
    // Exactly 1.0 is the end of the day, 24:00; HourOf would see midnight and give 0.
    // MinutesToTime makes the same pair of 1440 and 1.0.
    if (time >= 1.0)
        return MinsPerDay;
    try {
        return HourOf(time) * 60 + MinuteOf(time);
    } catch (const EConvertError&) {
        return 0;
    }
}

TDateTime MinutesToTime(int minutes)
{
    if (minutes >= MinsPerDay)
        return 1.0;
    if (minutes < 0)
        return 0;
    return EncodeTime(minutes / 60, minutes % 60, 0, 0);
}

TDateTime RoundToMinutes(int step, TDateTime value)
{
    // A step below 1 becomes 1, so the divisions below cannot divide by zero.
    step = std::max(step, 1);
    const int minuta = MinuteOf(value);
    int kroku = minuta / step;
    const int zbytek2 = 2 * (minuta % step);
    // Twice the remainder is compared with the step to stay in whole numbers, and a tie goes to
    // the even multiple: with step 10, both 12:15 and 12:25 give 12:20.
    if (zbytek2 > step || (zbytek2 == step && kroku % 2 != 0))
        ++kroku;
    // Counted from midnight, so the sum may pass the day: 23:58 with step 5 gives 1440 minutes,
    // midnight of the next day. Seconds are dropped.
    return IncMinute(DateOf(value), HourOf(value) * 60 + kroku * step);
}

TDateTime RoundTo5Minutes(TDateTime value)
{
    return RoundToMinutes(5, value);
}

bool IntervalsOverlap(bool inclusive, TDateTime start1, TDateTime end1, TDateTime start2, TDateTime end2)
{
    // Needed in both modes: the tests below look for an end of the first interval inside the
    // second, which misses a second one lying within the first. Its comparisons include equality,
    // so two identical intervals overlap even when not inclusive, while 9-10 and 10-11 overlap
    // only when inclusive.
    const bool obsahuje = start1 <= start2 && end2 <= end1;
    if (inclusive)
        return (start2 <= start1 && start1 <= end2) || (start2 <= end1 && end1 <= end2) || obsahuje;
    return (start2 < start1 && start1 < end2) || (start2 < end1 && end1 < end2) || obsahuje;
}

bool IsOutOfDateRange(TDateTime value)
{
    // The limit dates themselves count as outside, since they stand for an empty date. They are
    // compared in whole seconds, so a lost fraction of a second does not turn one into a real
    // date.
    return YearOf(value) < 1900 || Sekundy(value) == Sekundy(MinCalendarDate)
        || Sekundy(value) == Sekundy(MaxCalendarDate) || value > MaxCalendarDate;
}

TDateTime EmptyIfOutOfRange(TDateTime value)
{
    return IsOutOfDateRange(value) ? 0 : value;
}

// The counterpart of EmptyIfOutOfRange: the limit date given here for an empty value is read back
// there as 0.
TDateTime MaxIfEmpty(TDateTime value)
{
    return value > 0 ? value : MaxCalendarDate;
}
