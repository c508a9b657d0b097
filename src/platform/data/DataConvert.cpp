/*
 * Joins the text conversions of FormatUtils to Qt's date and time types, passing through the
 * day-number form of DateUtils on the way. Numbers need no such middle step.
 */
#include "platform/data/DataConvert.h"

#include "platform/DateUtils.h"
#include "platform/FormatUtils.h"

namespace DataConvert {

qint64 TextToInt(const QString& text)
{
    return StrToInt64(text);
}

double TextToFloat(const QString& text)
{
    return StrToFloat(text);
}

QString FloatToText(double value, int precision)
{
    // Fewer significant digits than FloatToStr's 15 are rounded off first.
    if (precision < 15)
        value = QString::number(value, 'g', precision).toDouble();
    // The rounding above goes through text and back, so its exponent form never reaches the
    // caller: 1234.5 at precision 2 becomes "1.2e+03", then 1200, which is formatted here.
    return FloatToStr(value);
}

QDate TextToDate(const QString& text)
{
    return ToQDate(StrToDate(text));
}

QTime TextToTime(const QString& text)
{
    return ToQTime(StrToTime(text));
}

QDateTime TextToDateTime(const QString& text)
{
    return ToQDateTime(StrToDateTime(text));
}

QString DateToText(const QDate& value)
{
    return DateToStr(FromQDate(value));
}

QString TimeToText(const QTime& value)
{
    return TimeToStr(FromQTime(value));
}

QString DateTimeToText(const QDateTime& value)
{
    return DateTimeToStr(FromQDateTime(value));
}

double DateTimeToDays(const QDateTime& value)
{
    return FromQDateTime(value);
}

QDateTime DaysToDateTime(double days)
{
    return ToQDateTime(days);
}

} // namespace DataConvert
