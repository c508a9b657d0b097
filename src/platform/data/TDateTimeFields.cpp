/*
 * Converts date and time values between their stored form, moments, texts and numbers of days.
 * Writing goes through ConvertVariant, which turns the input into a QDateTime and lets the virtual
 * Store cut it to what the class keeps; reading goes back through DateTimeOf. The date and time
 * classes reuse these paths and replace just the steps for parsing, default text and storing.
 */
#include "platform/data/TDateTimeFields.h"

#include "platform/FormatUtils.h"
#include "platform/data/DBConsts.h"
#include "platform/data/DataConvert.h"

namespace {

// The date given to a value that is only a time. TTimeField drops it again in Store, but a QTime
// of 14:30 written to a TDateTimeField is kept as 1899-12-30 14:30.
const QDate TimeOnlyDate(1899, 12, 30);

} // namespace

TDateTimeField::TDateTimeField(TComponent* owner)
    : TDateTimeField(owner, TFieldType::ftDateTime)
{
}

TDateTimeField::TDateTimeField(TComponent* owner, TFieldType type) : TField(owner)
{
    SetDataType(type);
}

QDateTime TDateTimeField::GetAsDateTime() const
{
    // Null gives an invalid QDateTime, through the default branch of DateTimeOf. Unlike the texts,
    // a date or time is placed in local time here.
    return DateTimeOf(GetAsVariant());
}

// A text takes only the parts of the moment (Qt::UTC): a stored date or
// time is then not placed in the local zone, whose look-up cost more than
// the text and whose gaps would move or lose a time.
QDateTime TDateTimeField::DateTimeOf(const QVariant& value, Qt::TimeSpec spec)
{
    // The spec matters only for a bare date or time; a stored QDateTime keeps its own.
    switch (value.typeId()) {
    case QMetaType::QDate:
        return QDateTime(value.toDate(), QTime(0, 0), spec);
    case QMetaType::QTime:
        return QDateTime(TimeOnlyDate, value.toTime(), spec);
    default:
        return value.toDateTime();
    }
}

QString TDateTimeField::GetAsString() const
{
    const QVariant value = GetAsVariant();
    return value.isNull() ? QString() : DefaultText(DateTimeOf(value, Qt::UTC));
}

double TDateTimeField::GetAsFloat() const
{
    // Null reads as 0.0, so a caller who must tell it from a real zero has to ask IsNull.
    return IsNull() ? 0.0 : DataConvert::DateTimeToDays(GetAsDateTime());
}

// Null does not come here from SetAsVariant, because TypedValue holds it back.
QVariant TDateTimeField::ConvertVariant(const QVariant& value) const
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return Store(ParseText(value.toString()));
    case QMetaType::QDate:
        return Store(QDateTime(value.toDate(), QTime(0, 0)));
    case QMetaType::QTime:
        return Store(QDateTime(TimeOnlyDate, value.toTime()));
    case QMetaType::QDateTime:
        return Store(value.toDateTime());
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
        // A number is a count of days, whole or with a fraction for the time of day.
        return Store(DataConvert::DaysToDateTime(value.toDouble()));
    default:
        throw EConvertError(DBMessage(DBConsts::SCannotConvert,
                                      QString::fromLatin1(value.typeName()), DisplayName()));
    }
}

void TDateTimeField::SetAsStringValue(const QString& value)
{
    // Text of blanks only means null and must not reach ParseText.
    if (value.trimmed().isEmpty())
        Clear();
    else
        SetAsVariant(value);
}

void TDateTimeField::SetAsFloatValue(double value) { SetAsVariant(value); }
void TDateTimeField::SetAsDateTimeValue(const QDateTime& value) { SetAsVariant(value); }

// The value is read once for the cell: a null reads as a null variant.
void TDateTimeField::GetText(QString& text, bool displayText) const
{
    const QVariant value = GetAsVariant();
    if (value.isNull())
        text.clear();
    else
        text = TextOf(DateTimeOf(value, Qt::UTC), displayText);
}

QString TDateTimeField::TextOf(const QDateTime& value, bool displayText) const
{
    // DisplayFormat shapes only the shown text; the text to be edited stays in the default form.
    if (displayText && !DisplayFormat().isEmpty())
        return FormatDateTime(DisplayFormat(), DataConvert::DateTimeToDays(value));
    return DefaultText(value);
}

QString TDateTimeField::DefaultText(const QDateTime& value) const
{
    return DataConvert::DateTimeToText(value);
}

QDateTime TDateTimeField::ParseText(const QString& text) const
{
    return DataConvert::TextToDateTime(text);
}

TDateField::TDateField(TComponent* owner) : TDateTimeField(owner, TFieldType::ftDate)
{
}

QString TDateField::DefaultText(const QDateTime& value) const
{
    return DataConvert::DateToText(value.date());
}

QDateTime TDateField::ParseText(const QString& text) const
{
    // Midnight only fills up the moment, since Store keeps the date alone.
    return QDateTime(DataConvert::TextToDate(text), QTime(0, 0));
}

TTimeField::TTimeField(TComponent* owner) : TDateTimeField(owner, TFieldType::ftTime)
{
}

QString TTimeField::DefaultText(const QDateTime& value) const
{
    return DataConvert::TimeToText(value.time());
}

QDateTime TTimeField::ParseText(const QString& text) const
{
    // The date is a filler that Store removes.
    return QDateTime(TimeOnlyDate, DataConvert::TextToTime(text));
}

TSQLTimeStampField::TSQLTimeStampField(TComponent* owner)
    : TDateTimeField(owner, TFieldType::ftTimeStamp)
{
}
