#pragma once

#include "platform/Currency.h"
#include "platform/DateUtils.h"
#include "platform/FormatSettings.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

// Conversions between values and text with the system's classic semantics.
// Every function without explicit settings uses the process-wide ones.
// Text that is not a valid number, date or format raises EConvertError.

QString IntToStr(qint64 value);
QString IntToHex(qint64 value, int digits);
// Decimal, or hexadecimal with a leading "$" or "0x"; blanks around are ignored.
int StrToInt(const QString& text);
int StrToIntDef(const QString& text, int defaultValue);
bool TryStrToInt(const QString& text, int& value);
qint64 StrToInt64(const QString& text);
qint64 StrToInt64Def(const QString& text, qint64 defaultValue);
bool TryStrToInt64(const QString& text, qint64& value);

// Up to 15 significant digits, scientific form only for very large or small values.
QString FloatToStr(double value, const TFormatSettings& settings = FormatSettings());
QString CurrToStr(Currency value, const TFormatSettings& settings = FormatSettings());

// Numbers in the settings' decimal form, an optional exponent, thousands
// separators only between whole groups of three digits.
double StrToFloat(const QString& text, const TFormatSettings& settings = FormatSettings());
double StrToFloatDef(const QString& text, double defaultValue,
    const TFormatSettings& settings = FormatSettings());
bool TryStrToFloat(const QString& text, double& value,
    const TFormatSettings& settings = FormatSettings());
// Read exactly from the digits, rounded to four places with halves to even.
Currency StrToCurr(const QString& text, const TFormatSettings& settings = FormatSettings());
Currency StrToCurrDef(const QString& text, Currency defaultValue,
    const TFormatSettings& settings = FormatSettings());
bool TryStrToCurr(const QString& text, Currency& value,
    const TFormatSettings& settings = FormatSettings());

// Picture formats: up to three sections (positive;negative;zero) of "0" and
// "#" digit places, "." decimal point, "," thousands, "E+00" exponent and
// quoted literals. Rounds halves away from zero on the shown digits.
QString FormatFloat(const QString& format, double value,
    const TFormatSettings& settings = FormatSettings());
QString FormatCurr(const QString& format, Currency value,
    const TFormatSettings& settings = FormatSettings());

// Date pictures: d dd ddd dddd ddddd dddddd, m mm mmm mmmm (minutes after h),
// yy yyyy, h hh, n nn, s ss, z zzz, t tt, c, am/pm a/p ampm, "/" and ":" as
// the settings' separators, quoted literals; an empty format means "c".
QString FormatDateTime(const QString& format, TDateTime value,
    const TFormatSettings& settings = FormatSettings());
QString DateToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());
QString TimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());
// Date and long time; the time is left out at midnight.
QString DateTimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());

// Dates in the order of the short date format; a missing year is the current
// one, a two-digit year falls in the settings' century window.
TDateTime StrToDate(const QString& text, const TFormatSettings& settings = FormatSettings());
TDateTime StrToDateDef(const QString& text, TDateTime defaultValue,
    const TFormatSettings& settings = FormatSettings());
bool TryStrToDate(const QString& text, TDateTime& value,
    const TFormatSettings& settings = FormatSettings());
TDateTime StrToTime(const QString& text, const TFormatSettings& settings = FormatSettings());
bool TryStrToTime(const QString& text, TDateTime& value,
    const TFormatSettings& settings = FormatSettings());
TDateTime StrToDateTime(const QString& text, const TFormatSettings& settings = FormatSettings());
TDateTime StrToDateTimeDef(const QString& text, TDateTime defaultValue,
    const TFormatSettings& settings = FormatSettings());
bool TryStrToDateTime(const QString& text, TDateTime& value,
    const TFormatSettings& settings = FormatSettings());

// printf-like formatting: %[index:][-][width][.precision]type with the types
// d u x s f e g n m and "*" for a width or precision taken from the arguments.
// Integers go to d u x, numbers and Currency to f e g n m, text to s.
QString Format(const QString& format, const QVariantList& args,
    const TFormatSettings& settings = FormatSettings());
