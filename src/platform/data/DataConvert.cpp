#include "platform/data/DataConvert.h"

#include "platform/Exception.h"
#include "platform/data/DBConsts.h"

#include <cmath>

namespace {

const QDate DayZero(1899, 12, 30);
constexpr qint64 MSecsPerDay = 86400000;

QDate ParseDate(const QString& text)
{
    for (const char* format : {"d.M.yyyy", "yyyy-MM-dd"}) {
        const QDate date = QDate::fromString(text, QString::fromLatin1(format));
        if (date.isValid())
            return date;
    }
    return {};
}

QTime ParseTime(const QString& text)
{
    for (const char* format : {"H:mm:ss", "H:mm", "H:mm:ss.zzz"}) {
        const QTime time = QTime::fromString(text, QString::fromLatin1(format));
        if (time.isValid())
            return time;
    }
    return {};
}

} // namespace

namespace DataConvert {

qint64 TextToInt(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw EConvertError(DBMessage(DBConsts::SNotAnInteger, text));
    return value;
}

double TextToFloat(const QString& text)
{
    QString plain = text.trimmed();
    plain.remove(u' ').remove(QChar(0xA0));
    plain.replace(u',', u'.');
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throw EConvertError(DBMessage(DBConsts::SNotAFloat, text));
    return value;
}

QString FloatToText(double value, int precision)
{
    return QString::number(value, 'g', precision).replace(u'.', u',');
}

QDate TextToDate(const QString& text)
{
    const QDate date = ParseDate(text.trimmed());
    if (!date.isValid())
        throw EConvertError(DBMessage(DBConsts::SNotADate, text));
    return date;
}

QTime TextToTime(const QString& text)
{
    const QTime time = ParseTime(text.trimmed());
    if (!time.isValid())
        throw EConvertError(DBMessage(DBConsts::SNotATime, text));
    return time;
}

QDateTime TextToDateTime(const QString& text)
{
    const QString plain = text.trimmed();
    const qsizetype space = plain.indexOf(u' ');
    const QDate date = ParseDate(space < 0 ? plain : plain.left(space));
    const QTime time = space < 0 ? QTime(0, 0) : ParseTime(plain.mid(space + 1).trimmed());
    if (!date.isValid() || !time.isValid()) {
        const QDateTime iso = QDateTime::fromString(plain, Qt::ISODate);
        if (iso.isValid())
            return iso;
        throw EConvertError(DBMessage(DBConsts::SNotADateTime, text));
    }
    return QDateTime(date, time);
}

QString DateToText(const QDate& value)
{
    return value.toString(QStringLiteral("d.M.yyyy"));
}

QString TimeToText(const QTime& value)
{
    return value.toString(QStringLiteral("H:mm:ss"));
}

QString DateTimeToText(const QDateTime& value)
{
    // A midnight value shows as the date alone, as the original does.
    if (value.time() == QTime(0, 0))
        return DateToText(value.date());
    return DateToText(value.date()) + u' ' + TimeToText(value.time());
}

double DateTimeToDays(const QDateTime& value)
{
    const double days = static_cast<double>(DayZero.daysTo(value.date()));
    const double fraction = static_cast<double>(value.time().msecsSinceStartOfDay()) / MSecsPerDay;
    return days + fraction;
}

QDateTime DaysToDateTime(double days)
{
    const double whole = std::trunc(days);
    const auto msecs = static_cast<qint64>(std::llround(std::fabs(days - whole) * MSecsPerDay));
    return QDateTime(DayZero.addDays(static_cast<qint64>(whole)), QTime(0, 0).addMSecs(static_cast<int>(msecs)));
}

} // namespace DataConvert
