#include "platform/data/TNumericFields.h"

#include "platform/data/DBConsts.h"
#include "platform/data/DataConvert.h"

#include <cmath>
#include <limits>

namespace {

// A variant as a whole number; text goes through the Czech parser.
qint64 ToInt64(const QVariant& value, const QString& fieldName)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return DataConvert::TextToInt(value.toString());
    case QMetaType::Double:
    case QMetaType::Float:
        return std::llround(value.toDouble());
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    default:
        break;
    }
    bool ok = false;
    const qint64 result = value.toLongLong(&ok);
    if (!ok)
        throw EConvertError(DBMessage(DBConsts::SCannotConvert,
                                      QString::fromLatin1(value.typeName()), fieldName));
    return result;
}

double ToDouble(const QVariant& value, const QString& fieldName)
{
    if (value.typeId() == QMetaType::QString)
        return DataConvert::TextToFloat(value.toString());
    bool ok = false;
    const double result = value.toDouble(&ok);
    if (!ok)
        throw EConvertError(DBMessage(DBConsts::SCannotConvert,
                                      QString::fromLatin1(value.typeName()), fieldName));
    return result;
}

} // namespace

TNumericField::TNumericField(TComponent* owner) : TField(owner)
{
    SetAlignment(Qt::AlignRight);
}

void TNumericField::SetAsStringValue(const QString& value)
{
    if (value.trimmed().isEmpty())
        Clear();
    else
        SetFromText(value);
}

void TNumericField::GetText(QString& text, bool displayText) const
{
    text = IsNull() ? QString() : FormatValue(displayText);
}

TIntegerField::TIntegerField(TComponent* owner)
    : TIntegerField(owner, TFieldType::ftInteger, std::numeric_limits<qint32>::min(),
                    std::numeric_limits<qint32>::max())
{
}

TIntegerField::TIntegerField(TComponent* owner, TFieldType type, qint64 low, qint64 high)
    : TNumericField(owner), FLow(low), FHigh(high)
{
    SetDataType(type);
}

QString TIntegerField::GetAsString() const
{
    return IsNull() ? QString() : QString::number(GetAsLargeInt());
}

int TIntegerField::GetAsInteger() const { return static_cast<int>(GetAsLargeInt()); }
qint64 TIntegerField::GetAsLargeInt() const { return GetAsVariant().toLongLong(); }
double TIntegerField::GetAsFloat() const { return static_cast<double>(GetAsLargeInt()); }

QVariant TIntegerField::ConvertVariant(const QVariant& value) const
{
    const qint64 number = ToInt64(value, DisplayName());
    if (DataType() == TFieldType::ftLargeint)
        return QVariant(number);
    CheckValue(QVariant(number));
    return QVariant(static_cast<int>(number));
}

void TIntegerField::SetAsIntegerValue(int value) { SetAsVariant(value); }
void TIntegerField::SetAsLargeIntValue(qint64 value) { SetAsVariant(value); }
void TIntegerField::SetAsFloatValue(double value) { SetAsVariant(std::llround(value)); }

void TIntegerField::CheckValue(const QVariant& value) const
{
    const qint64 number = value.toLongLong();
    const bool own = FMinValue != 0 || FMaxValue != 0;
    const qint64 low = own ? FMinValue : FLow;
    const qint64 high = own ? FMaxValue : FHigh;
    if (number < low || number > high)
        DatabaseError(DBMessage(DBConsts::SFieldRangeError, QString::number(number), DisplayName(),
                                QString::number(low), QString::number(high)));
}

QString TIntegerField::FormatValue(bool) const
{
    return QString::number(GetAsLargeInt());
}

void TIntegerField::SetFromText(const QString& text)
{
    SetAsVariant(DataConvert::TextToInt(text));
}

TSmallintField::TSmallintField(TComponent* owner)
    : TIntegerField(owner, TFieldType::ftSmallint, -32768, 32767)
{
}

TWordField::TWordField(TComponent* owner) : TIntegerField(owner, TFieldType::ftWord, 0, 65535)
{
}

TAutoIncField::TAutoIncField(TComponent* owner)
    : TIntegerField(owner, TFieldType::ftAutoInc, std::numeric_limits<qint32>::min(),
                    std::numeric_limits<qint32>::max())
{
}

TLargeintField::TLargeintField(TComponent* owner)
    : TIntegerField(owner, TFieldType::ftLargeint, std::numeric_limits<qint64>::min(),
                    std::numeric_limits<qint64>::max())
{
}

TFloatField::TFloatField(TComponent* owner) : TNumericField(owner)
{
    SetDataType(TFieldType::ftFloat);
}

void TFloatField::SetPrecision(int value)
{
    FPrecision = value < 2 ? 2 : (value > 15 ? 15 : value);
    PropertyChanged(false);
}

void TFloatField::SetCurrency(bool value)
{
    FCurrency = value;
    PropertyChanged(false);
}

QString TFloatField::GetAsString() const
{
    return IsNull() ? QString() : DataConvert::FloatToText(GetAsFloat(), FPrecision);
}

int TFloatField::GetAsInteger() const { return static_cast<int>(std::llround(GetAsFloat())); }
qint64 TFloatField::GetAsLargeInt() const { return std::llround(GetAsFloat()); }
double TFloatField::GetAsFloat() const { return GetAsVariant().toDouble(); }

QVariant TFloatField::ConvertVariant(const QVariant& value) const
{
    return ToDouble(value, DisplayName());
}

void TFloatField::SetAsIntegerValue(int value) { SetAsVariant(static_cast<double>(value)); }
void TFloatField::SetAsLargeIntValue(qint64 value) { SetAsVariant(static_cast<double>(value)); }
void TFloatField::SetAsFloatValue(double value) { SetAsVariant(value); }

QString TFloatField::FormatValue(bool displayText) const
{
    if (FCurrency && displayText)
        return QString::number(GetAsFloat(), 'f', 2).replace(u'.', u',');
    return DataConvert::FloatToText(GetAsFloat(), FPrecision);
}

void TFloatField::SetFromText(const QString& text)
{
    SetAsVariant(DataConvert::TextToFloat(text));
}

TCurrencyField::TCurrencyField(TComponent* owner) : TFloatField(owner)
{
    SetDataType(TFieldType::ftCurrency);
    SetCurrency(true);
}

TBCDField::TBCDField(TComponent* owner) : TFloatField(owner)
{
    SetDataType(TFieldType::ftBCD);
    SetSize(4);
}

QVariant TBCDField::ConvertVariant(const QVariant& value) const
{
    const double scale = std::pow(10.0, Size());
    return std::round(TFloatField::ConvertVariant(value).toDouble() * scale) / scale;
}

TFMTBCDField::TFMTBCDField(TComponent* owner) : TBCDField(owner)
{
    SetDataType(TFieldType::ftFMTBcd);
    SetSize(8);
}
