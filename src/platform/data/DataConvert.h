#pragma once

#include <QDateTime>
#include <QString>

// Text and number conversions the field classes share: Czech conventions
// (decimal comma, d.M.yyyy, H:mm:ss); bad text raises EConvertError.
namespace DataConvert {
qint64 TextToInt(const QString& text);
double TextToFloat(const QString& text);
QString FloatToText(double value, int precision = 15);
QDate TextToDate(const QString& text);
QTime TextToTime(const QString& text);
QDateTime TextToDateTime(const QString& text);
QString DateToText(const QDate& value);
QString TimeToText(const QTime& value);
QString DateTimeToText(const QDateTime& value);
// Day numbers counted from 30.12.1899, the time as the fraction of a day.
double DateTimeToDays(const QDateTime& value);
QDateTime DaysToDateTime(double days);
} // namespace DataConvert
