#pragma once

#include <QDateTime>
#include <QString>

// The system's text forms (FormatUtils) for the Qt date and time values the
// field classes hold; bad text raises EConvertError.
namespace DataConvert {
qint64 TextToInt(const QString& text);
double TextToFloat(const QString& text);
// General form with at most precision significant digits.
QString FloatToText(double value, int precision = 15);
QDate TextToDate(const QString& text);
QTime TextToTime(const QString& text);
QDateTime TextToDateTime(const QString& text);
QString DateToText(const QDate& value);
QString TimeToText(const QTime& value);
// Date and long time; the time is left out at midnight.
QString DateTimeToText(const QDateTime& value);
// Day numbers from 30.12.1899 with the time as the fraction of a day.
double DateTimeToDays(const QDateTime& value);
QDateTime DaysToDateTime(double days);
} // namespace DataConvert
