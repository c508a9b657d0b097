/*
 * Converts between day-number values, whose whole part is a day and whose fraction is a time, and
 * calendar fields, Qt types, millisecond counts and time stamps. Values are read through Split,
 * and a date with a time is put together again by Join. Before day 0 the fraction still counts
 * forward from midnight, so -1.25 is day -1 at 06:00 and plain addition across day 0 would shift
 * the time. Arithmetic therefore works on the separate day, the calendar fields or a linear
 * millisecond count. Functions that need a real calendar date also go through CheckedDate.
 */
#include "platform/DateUtils.h"

#include "platform/Exception.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace {

// Julian day of 1899-12-30, the day numbered 0.
constexpr qint64 kJulianDayZero = 2415019;
constexpr qint64 kFirstDay = -693593; // 0001-01-01
constexpr qint64 kLastDay = 2958465;  // 9999-12-31

struct DayAndTime {
    qint64 day;
    qint64 msec; // of the day, 0 .. MSecsPerDay - 1
};

[[noreturn]] void RaiseBadValue(TDateTime value)
{
    throw EConvertError(QStringLiteral("Neplatná hodnota data a času (%1)").arg(value));
}

// Rounds to the millisecond first, so that 23:59:59.9999 becomes the next
// midnight rather than a time of 24:00.
DayAndTime Split(TDateTime value)
{
    // The bound keeps the product below 2^53, so the conversion to qint64 is defined and whole
    // milliseconds stay exact.
    if (!std::isfinite(value) || std::fabs(value) > double(kLastDay + 1))
        RaiseBadValue(value);
    const qint64 total = qint64(std::nearbyint(value * double(MSecsPerDay)));
    // Division cuts towards zero and the remainder loses its sign: -1.25 is -108000000 ms, giving
    // day -1 and 21600000 ms, which is 06:00.
    return {total / MSecsPerDay, std::llabs(total % MSecsPerDay)};
}

// Inverse of Split; msec must lie within one day. The time is subtracted on negative days, so day
// -1 at 06:00 gives -1.25, not -0.75.
TDateTime Join(qint64 day, qint64 msec)
{
    const double time = double(msec) / double(MSecsPerDay);
    return day < 0 ? double(day) - time : double(day) + time;
}

QDate DayToQDate(qint64 day)
{
    if (day < kFirstDay || day > kLastDay)
        return QDate();
    return QDate::fromJulianDay(day + kJulianDayZero);
}

// Stricter than Split, which also accepts day numbers before the year 1.
QDate CheckedDate(TDateTime value)
{
    const QDate date = DayToQDate(Split(value).day);
    if (!date.isValid())
        RaiseBadValue(value);
    return date;
}

TDateTime WithDate(TDateTime value, int year, int month, int day)
{
    return ComposeDateTime(EncodeDate(year, month, day), TimeOf(value));
}

} // namespace

bool IsValidDate(int year, int month, int day)
{
    // The month is tested before DaysInAMonth is called, because that raises on a month outside 1
    // to 12.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1
        && day <= DaysInAMonth(year, month);
}

bool TryEncodeDate(int year, int month, int day, TDateTime& result)
{
    if (!IsValidDate(year, month, day))
        return false;
    // 1900-01-01 gives 2. On failure result is left untouched.
    result = double(QDate(year, month, day).toJulianDay() - kJulianDayZero);
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime result = 0;
    if (!TryEncodeDate(year, month, day, result))
        throw EConvertError(QStringLiteral("Neplatné datum (den %1, měsíc %2, rok %3)")
                                .arg(day).arg(month).arg(year));
    return result;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& result)
{
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60
        || msec < 0 || msec >= 1000)
        return false;
    result = double(((hour * 60 + minute) * 60 + second) * 1000 + msec) / double(MSecsPerDay);
    return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec)
{
    TDateTime result = 0;
    if (!TryEncodeTime(hour, minute, second, msec, result))
        throw EConvertError(QStringLiteral("Neplatný čas (%1:%2:%3.%4)")
                                .arg(hour).arg(minute).arg(second).arg(msec));
    return result;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec)
{
    return ComposeDateTime(EncodeDate(year, month, day), EncodeTime(hour, minute, second, msec));
}

// Takes the day from date and the time from time, ignoring the rest of both: 10.75 and 3.25 give
// 10.25.
TDateTime ComposeDateTime(TDateTime date, TDateTime time)
{
    return Join(Split(DateOf(date)).day, Split(time).msec);
}

void DecodeDate(TDateTime value, int& year, int& month, int& day)
{
    CheckedDate(value).getDate(&year, &month, &day);
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec)
{
    const qint64 ms = Split(value).msec;
    hour = int(ms / 3600000);
    minute = int(ms / 60000 % 60);
    second = int(ms / 1000 % 60);
    msec = int(ms % 1000);
}

// Both halves round the same way, so a time just short of midnight yields the next day together
// with 00:00, never a mixed pair.
void DecodeDateTime(TDateTime value, int& year, int& month, int& day,
    int& hour, int& minute, int& second, int& msec)
{
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, msec);
}

void UstalMistniZonu()
{
    // A TZ that is already set wins, even an empty one.
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    qputenv("TZ", ":/etc/localtime");
    // Makes the C library take up the new TZ for later local-time calls.
    tzset();
}

TDateTime Date()
{
    return FromQDate(QDate::currentDate());
}

TDateTime Time()
{
    return FromQTime(QTime::currentTime());
}

TDateTime Now()
{
    // One clock reading supplies both parts; combining Date() and Time() could straddle midnight.
    return FromQDateTime(QDateTime::currentDateTime());
}

TDateTime DateOf(TDateTime value)
{
    return double(Split(value).day);
}

TDateTime TimeOf(TDateTime value)
{
    return double(Split(value).msec) / double(MSecsPerDay);
}

int YearOf(TDateTime value)
{
    return CheckedDate(value).year();
}

int MonthOf(TDateTime value)
{
    return CheckedDate(value).month();
}

int DayOf(TDateTime value)
{
    return CheckedDate(value).day();
}

int HourOf(TDateTime value)
{
    return int(Split(value).msec / 3600000);
}

int MinuteOf(TDateTime value)
{
    return int(Split(value).msec / 60000 % 60);
}

int SecondOf(TDateTime value)
{
    return int(Split(value).msec / 1000 % 60);
}

int MilliSecondOf(TDateTime value)
{
    return int(Split(value).msec % 1000);
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInAMonth(int year, int month)
{
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        throw EConvertError(QStringLiteral("Neplatný měsíc %1").arg(month));
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

int DaysInMonth(TDateTime value)
{
    return CheckedDate(value).daysInMonth();
}

int DayOfWeek(TDateTime value)
{
    // Qt counts Monday 1 to Sunday 7; here Sunday becomes 7 % 7 + 1 = 1 and Saturday 7.
    return CheckedDate(value).dayOfWeek() % 7 + 1;
}

int DayOfTheWeek(TDateTime value)
{
    return CheckedDate(value).dayOfWeek();
}

int DayOfTheYear(TDateTime value)
{
    return CheckedDate(value).dayOfYear();
}

TDateTime IncMonth(TDateTime value, int months)
{
    int year, month, day;
    DecodeDate(value, year, month, day);
    // Months are counted in one line: January 2023 plus 1 is 24277, which is year 2023, month 2.
    const qint64 index = qint64(year) * 12 + (month - 1) + months;
    // Rounds down for negative counts too, so newMonth stays within 1 to 12 even in the error
    // text: -1 gives year -1, month 12.
    const qint64 newYear = index >= 0 ? index / 12 : -((-index + 11) / 12);
    const int newMonth = int(index - newYear * 12) + 1;
    if (newYear < 1 || newYear > 9999)
        throw EConvertError(QStringLiteral("Neplatné datum (měsíc %1, rok %2)").arg(newMonth).arg(newYear));
    // The day is cut to the new month's length, so 31 January plus one month is 28 or 29 February,
    // and going back does not restore the 31st.
    return WithDate(value, int(newYear), newMonth, std::min(day, DaysInAMonth(int(newYear), newMonth)));
}

TDateTime IncYear(TDateTime value, int years)
{
    return IncMonth(value, years * 12);
}

TDateTime IncDay(TDateTime value, int days)
{
    const DayAndTime parts = Split(value);
    // Moves only the day number: -1.25 plus 2 days is 1.25, still 06:00, where adding doubles
    // would give 0.75.
    return Join(parts.day + days, parts.msec);
}

TDateTime IncHour(TDateTime value, qint64 hours)
{
    return IncMilliSecond(value, hours * 3600000);
}

TDateTime IncMinute(TDateTime value, qint64 minutes)
{
    return IncMilliSecond(value, minutes * 60000);
}

TDateTime IncSecond(TDateTime value, qint64 seconds)
{
    return IncMilliSecond(value, seconds * 1000);
}

TDateTime IncMilliSecond(TDateTime value, qint64 msecs)
{
    // The linear count crosses day 0 correctly: -1.25 plus 18 hours is -64800000 + 64800000 = 0,
    // midnight of day 0.
    return MSecsToDateTime(DateTimeToMSecs(value) + msecs);
}

// Counts full 24-hour spans in either order, not changes of date: 10.75 and 11.25 are 0 days apart
// although SameDate is false.
int DaysBetween(TDateTime a, TDateTime b)
{
    return int(std::llabs(DateTimeToMSecs(a) - DateTimeToMSecs(b)) / MSecsPerDay);
}

bool SameDate(TDateTime a, TDateTime b)
{
    return Split(a).day == Split(b).day;
}

TDateTime StartOfTheMonth(TDateTime value)
{
    int year, month, day;
    DecodeDate(value, year, month, day);
    return EncodeDate(year, month, 1);
}

TDateTime EndOfTheMonth(TDateTime value)
{
    int year, month, day;
    DecodeDate(value, year, month, day);
    // The last millisecond of the month, not the midnight after it.
    return EncodeDateTime(year, month, DaysInAMonth(year, month), 23, 59, 59, 999);
}

TDateTime StartOfTheYear(TDateTime value)
{
    return EncodeDate(YearOf(value), 1, 1);
}

TDateTime EndOfTheYear(TDateTime value)
{
    return EncodeDateTime(YearOf(value), 12, 31, 23, 59, 59, 999);
}

qint64 DateTimeToMSecs(TDateTime value)
{
    const DayAndTime parts = Split(value);
    return parts.day * MSecsPerDay + parts.msec;
}

TDateTime MSecsToDateTime(qint64 msecs)
{
    qint64 day = msecs / MSecsPerDay;
    qint64 rest = msecs % MSecsPerDay;
    // Rounds the day down so that the rest is a forward time, as Join needs: -64800000 becomes day
    // -1 and 21600000 ms.
    if (rest < 0) {
        --day;
        rest += MSecsPerDay;
    }
    return Join(day, rest);
}

TTimeStamp DateTimeToTimeStamp(TDateTime value)
{
    const DayAndTime parts = Split(value);
    return {int(parts.msec), int(parts.day + DateDelta)};
}

TDateTime TimeStampToDateTime(const TTimeStamp& value)
{
    // Join relies on a time within one day, so a stamp is checked before it is used.
    if (value.Date < 1 || value.Time < 0 || value.Time >= MSecsPerDay)
        throw EConvertError(QStringLiteral("Neplatné časové razítko (den %1, milisekunda %2)")
                                .arg(value.Date).arg(value.Time));
    return Join(qint64(value.Date) - DateDelta, value.Time);
}

qint64 TimeStampToMSecs(const TTimeStamp& value)
{
    // Counts from the stamp's own day numbering, so the result is DateDelta days ahead of
    // DateTimeToMSecs. Widening first keeps the product from overflowing int.
    return qint64(value.Date) * MSecsPerDay + value.Time;
}

TTimeStamp MSecsToTimeStamp(qint64 msecs)
{
    // Less than one day would give a stamp with Date 0, which TimeStampToDateTime refuses; the
    // upper limit protects the cast to int.
    if (msecs < MSecsPerDay || msecs / MSecsPerDay > std::numeric_limits<int>::max())
        throw EConvertError(QStringLiteral("Neplatný počet milisekund časového razítka (%1)").arg(msecs));
    return {int(msecs % MSecsPerDay), int(msecs / MSecsPerDay)};
}

QDate ToQDate(TDateTime value)
{
    // Repeats Split's own test so that a bad value gives an invalid date instead of raising.
    if (!std::isfinite(value) || std::fabs(value) > double(kLastDay + 1))
        return QDate();
    return DayToQDate(Split(value).day);
}

QTime ToQTime(TDateTime value)
{
    return QTime::fromMSecsSinceStartOfDay(int(Split(value).msec));
}

// A day outside the calendar gives an invalid result, but a value Split refuses still raises,
// through ToQTime.
QDateTime ToQDateTime(TDateTime value)
{
    return QDateTime(ToQDate(value), ToQTime(value));
}

TDateTime FromQDate(const QDate& date)
{
    // An invalid date becomes 0, which cannot be told apart from 1899-12-30.
    return date.isValid() ? double(date.toJulianDay() - kJulianDayZero) : 0.0;
}

TDateTime FromQTime(const QTime& time)
{
    return time.isValid() ? double(time.msecsSinceStartOfDay()) / double(MSecsPerDay) : 0.0;
}

TDateTime FromQDateTime(const QDateTime& value)
{
    if (!value.isValid())
        return 0.0;
    // Uses the date and time as value shows them, without converting its time zone; Join keeps the
    // time right before day 0.
    return Join(qint64(FromQDate(value.date())), value.time().msecsSinceStartOfDay());
}
