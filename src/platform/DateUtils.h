#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// A moment as the system counts it: days since 1899-12-30 with the time of
// day as the fraction. Before that day the whole part counts back and the
// fraction still adds time, so -1.25 is 1899-12-29 06:00.
// Decoding a value outside years 1 to 9999, NaN or an infinity raises EConvertError.
using TDateTime = double;

inline constexpr int HoursPerDay = 24;
inline constexpr int MinsPerDay = 24 * 60;
inline constexpr int SecsPerDay = 24 * 60 * 60;
inline constexpr qint64 MSecsPerDay = qint64(SecsPerDay) * 1000;

// Invalid parts raise EConvertError.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec);
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& result);
bool IsValidDate(int year, int month, int day);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec);
void DecodeDateTime(TDateTime value, int& year, int& month, int& day,
    int& hour, int& minute, int& second, int& msec);
// A date part and a time part put together, honouring the rule for days before 1899-12-30.
TDateTime ComposeDateTime(TDateTime date, TDateTime time);

// Names the system's own zone in TZ when nothing names one. Without it the
// C library reads the zone file again at every local-time conversion, one
// per timestamp a list or a save converts. Call at the start of main,
// before any thread.
void UstalMistniZonu();

TDateTime Date();
TDateTime Time();
TDateTime Now();
TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);
int YearOf(TDateTime value);
int MonthOf(TDateTime value);
int DayOf(TDateTime value);
int HourOf(TDateTime value);
int MinuteOf(TDateTime value);
int SecondOf(TDateTime value);
int MilliSecondOf(TDateTime value);

bool IsLeapYear(int year);
int DaysInAMonth(int year, int month);
int DaysInMonth(TDateTime value);
// Sunday = 1 ... Saturday = 7.
int DayOfWeek(TDateTime value);
// Monday = 1 ... Sunday = 7.
int DayOfTheWeek(TDateTime value);
int DayOfTheYear(TDateTime value);

// Calendar steps keep the time of day; a day past the target month's end
// becomes its last day.
TDateTime IncMonth(TDateTime value, int months = 1);
TDateTime IncYear(TDateTime value, int years = 1);
TDateTime IncDay(TDateTime value, int days = 1);
TDateTime IncHour(TDateTime value, qint64 hours = 1);
TDateTime IncMinute(TDateTime value, qint64 minutes = 1);
TDateTime IncSecond(TDateTime value, qint64 seconds = 1);
TDateTime IncMilliSecond(TDateTime value, qint64 msecs = 1);
// Whole days between two moments, counted down from the exact difference.
int DaysBetween(TDateTime a, TDateTime b);
bool SameDate(TDateTime a, TDateTime b);

TDateTime StartOfTheMonth(TDateTime value);
// The last millisecond of the month.
TDateTime EndOfTheMonth(TDateTime value);
TDateTime StartOfTheYear(TDateTime value);
TDateTime EndOfTheYear(TDateTime value);

// Milliseconds since 1899-12-30 00:00 on the local wall clock, rounded to
// the nearest millisecond; the inverse of MSecsToDateTime.
qint64 DateTimeToMSecs(TDateTime value);
TDateTime MSecsToDateTime(qint64 msecs);

// The native form of moments in field buffers: days counted from 0001-01-01
// as day 1, and milliseconds of the day.
struct TTimeStamp {
    int Time = 0;
    int Date = 0;
};

// Day number of 1899-12-30 in the TTimeStamp count.
inline constexpr int DateDelta = 693594;

TTimeStamp DateTimeToTimeStamp(TDateTime value);
// A day number below 1 or a time outside the day raises EConvertError.
TDateTime TimeStampToDateTime(const TTimeStamp& value);
qint64 TimeStampToMSecs(const TTimeStamp& value);
TTimeStamp MSecsToTimeStamp(qint64 msecs);

// Qt's types on the local wall clock. A null or invalid QDate/QDateTime is
// the date-time 0; outside years 1 to 9999 ToQDate gives a null date.
QDate ToQDate(TDateTime value);
QTime ToQTime(TDateTime value);
QDateTime ToQDateTime(TDateTime value);
TDateTime FromQDate(const QDate& date);
TDateTime FromQTime(const QTime& time);
TDateTime FromQDateTime(const QDateTime& value);
