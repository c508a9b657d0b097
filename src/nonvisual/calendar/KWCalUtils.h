#pragma once

#include "dbkit/SQLQuovaValues.h"
#include "platform/DateUtils.h"

#include <QString>

#include <vector>

// The calendar arithmetic every calendar component shares: Czech public
// holidays and Easter, the kind of a day that picks its colour, the text
// of a day, ISO weeks, week and month starts, short time texts, rounding
// to a time grid, the overlap of two intervals and the storable range.
// Pure functions over the system's date-time; weeks begin on Monday.

// A caller's marked days (whole dates).
using TDayList = std::vector<TDateTime>;

// What a day is to the views, each kind a background colour.
enum TDayKind : quint8 {
    dkWorkDay = 0,
    dkSaturday = 1,
    // A Sunday or a public holiday.
    dkHoliday = 2,
    // A day of a neighbouring month in a month grid; set by the month view.
    dkOtherMonth = 3,
    dkToday = 4,
    dkMarked = 5,
};

struct TMonthDay {
    int Month = 0;
    int Day = 0;
};

// The dates the server stores lie strictly between these two.
inline constexpr TDateTime MinCalendarDate = QuovaMinTimestamp;
inline constexpr TDateTime MaxCalendarDate = QuovaMaxTimestamp;

// Gauss's rule for the Gregorian calendar.
TMonthDay EasterMonday(int year);
// Not on weekends and public holidays: the eleven fixed ones, Easter
// Monday and, since 2016, Good Friday.
bool IsWorkDay(int year, int month, int day);
bool IsWorkDate(TDateTime date);
// A marked day first, then Sundays and holidays, then today.
TDayKind GetDayKind(bool markToday, const TDayList& marked, TDateTime date);
// Today first, then holidays and Sundays.
TDayKind GetDateKind(TDateTime date, TDateTime today);

// ISO 8601, 1 to 53.
int WeekOfYear(TDateTime date);
// Day: 1 Monday ... 7 Sunday.
TDateTime DateOfWeek(int year, int week, int day);

// The day's name days, "$", then its holidays and feasts ("Svátek matek"
// on the second Sunday of May); callers split at the first "$".
QString GetDayText(TDateTime date);

// "7:05".
QString HourMinuteText(int hour, int minute);
QString MinutesText(int minutes);
QString TimeText(TDateTime value);
QString TimeRangeText(TDateTime from, TDateTime to);
// "1.3. 9:00 - 1.3. 10:30"; an all-day item of one day shows one date.
QString DateRangeText(TDateTime start, TDateTime end);

// Monday of the date's week, 00:00.
TDateTime WeekStart(TDateTime date);
TDateTime MonthStart(TDateTime date);
// The first cell of a month grid: the Monday on or before the 1st.
TDateTime MonthGridStart(TDateTime date);
TDateTime YearStart(TDateTime date);
// Monday 0 ... Sunday 6.
int WeekDayIndex(TDateTime date);
// The same month and day (and time) years later; 29 February into a year
// without one raises EConvertError.
TDateTime AddYears(int years, TDateTime date);

// 0 to 1440; a value of a whole day or more is 1440, a failed decoding 0.
int TimeToMinutes(TDateTime time);
// 1440 or more is a whole day; negative minutes give 0.
TDateTime MinutesToTime(int minutes);
// To the nearest multiple of step minutes, ties to the even one; seconds
// dropped; past 23:59 into the next day.
TDateTime RoundToMinutes(int step, TDateTime value);
TDateTime RoundTo5Minutes(TDateTime value);
// Inclusive: closed intervals that touch overlap; otherwise they do not.
bool IntervalsOverlap(bool inclusive, TDateTime start1, TDateTime end1, TDateTime start2, TDateTime end2);

// Before 1900, on either bound to the second, or past the upper one.
bool IsOutOfDateRange(TDateTime value);
// 0 (no date) for a value the server cannot store.
TDateTime EmptyIfOutOfRange(TDateTime value);
// An open end (0 or less) as the upper bound.
TDateTime MaxIfEmpty(TDateTime value);
