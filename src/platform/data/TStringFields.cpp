/*
 * Implements the text data fields, which keep every value as text. The setters pass a value on to
 * SetAsVariant, and ConvertVariant gives it its text form, cut to Size. The numeric and date
 * getters parse the text that GetAsString returns, so a reading depends on the text and not on the
 * type once set.
 */
#include "platform/data/TStringFields.h"

#include "platform/FormatUtils.h"
#include "platform/data/DataConvert.h"

namespace {

// A value in the system's text form.
QString TextOf(const QVariant& value)
{
    // Currency gets its type id at run time, so it cannot be a case label and is tested before the
    // switch.
    if (value.typeId() == qMetaTypeId<Currency>())
        return CurrToStr(value.value<Currency>());
    switch (value.typeId()) {
    case QMetaType::Double:
        return DataConvert::FloatToText(value.toDouble());
    case QMetaType::QDate:
        return DataConvert::DateToText(value.toDate());
    case QMetaType::QDateTime:
        return DataConvert::DateTimeToText(value.toDateTime());
    default:
        return value.toString();
    }
}

} // namespace

TStringField::TStringField(TComponent* owner) : TField(owner)
{
    SetDataType(TFieldType::ftString);
    SetSize(20);
}

void TStringField::SetFieldType(TFieldType type)
{
    // Other types are ignored without an error; the derived classes therefore set theirs through
    // SetDataType.
    if (type == TFieldType::ftString || type == TFieldType::ftFixedChar)
        SetDataType(type);
}

QString TStringField::GetAsString() const
{
    if (QString text; GetString(text))
        return text;
    return GetAsVariant().toString();
}

int TStringField::GetAsInteger() const
{
    return static_cast<int>(GetAsLargeInt());
}

qint64 TStringField::GetAsLargeInt() const
{
    return DataConvert::TextToInt(GetAsString());
}

double TStringField::GetAsFloat() const
{
    return DataConvert::TextToFloat(GetAsString());
}

bool TStringField::GetAsBoolean() const
{
    const QString text = GetAsString();
    // Only the first character counts: "Yes" and "10" are true, "0", " T" and an empty text are
    // false. SetAsBooleanValue writes "T" or "F", which read back correctly.
    return !text.isEmpty() && QStringLiteral("TtYyAa1").contains(text.front());
}

QDateTime TStringField::GetAsDateTime() const
{
    return DataConvert::TextToDateTime(GetAsString());
}

QVariant TStringField::ConvertVariant(const QVariant& value) const
{
    const QString text = TextOf(value);
    // With Size 5, "abcdefg" becomes "abcde"; a Size of 0 or less means no limit.
    return Size() > 0 ? text.left(Size()) : text;
}

void TStringField::SetAsStringValue(const QString& value)
{
    SetAsVariant(value);
}

void TStringField::SetAsIntegerValue(int value) { SetAsVariant(QString::number(value)); }
void TStringField::SetAsLargeIntValue(qint64 value) { SetAsVariant(QString::number(value)); }
// The double goes on as a number, for TextOf to format; integers become text here.
void TStringField::SetAsFloatValue(double value) { SetAsVariant(value); }
void TStringField::SetAsBooleanValue(bool value) { SetAsVariant(value ? QStringLiteral("T") : QStringLiteral("F")); }
void TStringField::SetAsDateTimeValue(const QDateTime& value) { SetAsVariant(value); }

TWideStringField::TWideStringField(TComponent* owner) : TStringField(owner)
{
    SetDataType(TFieldType::ftWideString);
}

TGuidField::TGuidField(TComponent* owner) : TStringField(owner)
{
    SetDataType(TFieldType::ftGuid);
    SetSize(38);
}
