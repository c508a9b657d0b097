/*
 * Implements the number fields: each setter passes a variant to SetAsVariant, and the
 * ConvertVariant overrides bring values to the type the field class stores. Integer fields store
 * whole numbers checked against a range, float fields a double, and BCD fields a Currency rounded
 * to Size decimals. For text, GetText handles null and leaves the rest to FormatValue, which tries
 * a picture first and then the class's own default form. The getters of each class build on one
 * basic getter, so a change in that one reaches the others.
 */
#include "platform/data/TNumericFields.h"

#include "platform/FormatUtils.h"
#include "platform/data/DBConsts.h"
#include "platform/data/DataConvert.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A variant as a whole number; text goes through the Czech parser.
qint64 ToInt64(const QVariant& value, const QString& fieldName)
{
    // Currency is a custom metatype whose id is known only at run time, so it cannot be a case
    // label in the switch below.
    if (value.typeId() == qMetaTypeId<Currency>())
        return value.value<Currency>().Round();
    switch (value.typeId()) {
    case QMetaType::QString:
        return DataConvert::TextToInt(value.toString());
    case QMetaType::Double:
    case QMetaType::Float:
        // Rounds by the current floating-point mode, by default halves to even: 2.5 gives 2 and
        // 3.5 gives 4.
        return std::llrint(value.toDouble());
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    default:
        break;
    }
    bool ok = false;
    const qint64 result = value.toLongLong(&ok);
    // An empty QVariant ends here too, as it has no conversion to a number.
    if (!ok)
        throw EConvertError(DBMessage(DBConsts::SCannotConvert,
                                      QString::fromLatin1(value.typeName()), fieldName));
    return result;
}

double ToDouble(const QVariant& value, const QString& fieldName)
{
    if (value.typeId() == QMetaType::QString)
        return DataConvert::TextToFloat(value.toString());
    if (value.typeId() == qMetaTypeId<Currency>())
        return value.value<Currency>().ToDouble();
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
    // Blank text means null, not zero, and never reaches the parser: "  " clears the field while
    // "0" stores 0.
    if (value.trimmed().isEmpty())
        Clear();
    else
        SetFromText(value);
}

void TNumericField::GetText(QString& text, bool displayText) const
{
    text = IsNull() ? QString() : FormatValue(displayText);
}

QString TNumericField::Picture(bool displayText) const
{
    // The || binds before the ?:, so DisplayFormat is used for display and also for editing when
    // no EditFormat is set.
    return displayText || EditFormat().isEmpty() ? DisplayFormat() : EditFormat();
}

TIntegerField::TIntegerField(TComponent* owner)
    : TIntegerField(owner, TFieldType::ftInteger, std::numeric_limits<qint32>::min(),
                    std::numeric_limits<qint32>::max())
{
}

// The range given here is the type's own; CheckValue applies it until a MinValue or MaxValue is
// set.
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
qint64 TIntegerField::GetAsLargeInt() const
{
    TFieldNumber number;
    // Takes the number directly where the field can supply it, without a QVariant. One flagged
    // IsCurrency holds Currency's raw scaled value, not a whole number, so it is left to the
    // variant path.
    if (GetNumber(number) && !number.IsCurrency)
        return number.Value;
    return GetAsVariant().toLongLong();
}
double TIntegerField::GetAsFloat() const { return static_cast<double>(GetAsLargeInt()); }
Currency TIntegerField::GetAsCurrency() const { return Currency::FromInteger(GetAsLargeInt()); }
void TIntegerField::SetAsCurrencyValue(Currency value) { SetAsVariant(value.Round()); }

QVariant TIntegerField::ConvertVariant(const QVariant& value) const
{
    const qint64 number = ToInt64(value, DisplayName());
    if (DataType() == TFieldType::ftLargeint)
        return QVariant(number);
    // The check comes before the cast to int, so with the default integer range 3000000000 raises
    // a range error and does not wrap round.
    CheckValue(QVariant(number));
    return QVariant(static_cast<int>(number));
}

void TIntegerField::SetAsIntegerValue(int value) { SetAsVariant(value); }
void TIntegerField::SetAsLargeIntValue(qint64 value) { SetAsVariant(value); }
void TIntegerField::SetAsFloatValue(double value) { SetAsVariant(std::llrint(value)); }

void TIntegerField::CheckValue(const QVariant& value) const
{
    const qint64 number = value.toLongLong();
    // One nonzero limit is enough to replace both ends of the type's range. Limits 0 and 100 admit
    // 0 to 100; a caller that sets MinValue above 0 must set MaxValue as well.
    const bool own = FMinValue != 0 || FMaxValue != 0;
    const qint64 low = own ? FMinValue : FLow;
    const qint64 high = own ? FMaxValue : FHigh;
    if (number < low || number > high)
        DatabaseError(DBMessage(DBConsts::SFieldRangeError, QString::number(number), DisplayName(),
                                QString::number(low), QString::number(high)));
}

QString TIntegerField::FormatValue(bool displayText) const
{
    const QString picture = Picture(displayText);
    // Without a picture the digits come straight from the 64-bit number and do not pass through a
    // double.
    if (picture.isEmpty())
        return QString::number(GetAsLargeInt());
    return FormatFloat(picture, static_cast<double>(GetAsLargeInt()));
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
    // Keeps the precision within 2 to 15 digits, 15 being what a double holds reliably: 1 becomes
    // 2 and 20 becomes 15.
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
    // Plain text of the value by FPrecision; pictures and the currency flag affect FormatValue
    // only.
    return IsNull() ? QString() : DataConvert::FloatToText(GetAsFloat(), FPrecision);
}

int TFloatField::GetAsInteger() const { return static_cast<int>(std::llrint(GetAsFloat())); }
qint64 TFloatField::GetAsLargeInt() const { return std::llrint(GetAsFloat()); }
double TFloatField::GetAsFloat() const { return GetAsVariant().toDouble(); }
::Currency TFloatField::GetAsCurrency() const { return ::Currency::FromDouble(GetAsFloat()); }
// The leading :: is needed because inside this class Currency names the member function, which
// hides the type.
void TFloatField::SetAsCurrencyValue(::Currency value) { SetAsVariant(value.ToDouble()); }

QVariant TFloatField::ConvertVariant(const QVariant& value) const
{
    return ToDouble(value, DisplayName());
}

void TFloatField::SetAsIntegerValue(int value) { SetAsVariant(static_cast<double>(value)); }
void TFloatField::SetAsLargeIntValue(qint64 value) { SetAsVariant(static_cast<double>(value)); }
void TFloatField::SetAsFloatValue(double value) { SetAsVariant(value); }

namespace {

// Money without a picture: with the currency for display, with the
// currency's decimals for editing.
QString MoneyText(double value, bool displayText)
{
    const int decimals = FormatSettings().CurrencyDecimals;
    // The * takes the number of decimals from the argument list, so decimals must stand before
    // value.
    if (displayText)
        return Format(QStringLiteral("%.*m"), {decimals, value});
    // Builds the picture from the setting: 2 decimals give "0.00", with neither a currency sign
    // nor thousands apart.
    return FormatFloat(QStringLiteral("0.") + QString(decimals, u'0'), value);
}

} // namespace

QString TFloatField::FormatValue(bool displayText) const
{
    const QString picture = Picture(displayText);
    // The order decides: a picture wins over the currency flag, and the flag over the plain
    // digits.
    if (!picture.isEmpty())
        return FormatFloat(picture, GetAsFloat());
    if (FCurrency)
        return MoneyText(GetAsFloat(), displayText);
    return DataConvert::FloatToText(GetAsFloat(), FPrecision);
}

void TFloatField::SetFromText(const QString& text)
{
    SetAsVariant(DataConvert::TextToFloat(text));
}

TCurrencyField::TCurrencyField(TComponent* owner) : TFloatField(owner)
{
    // The base constructor has already set ftFloat, and this replaces it.
    SetDataType(TFieldType::ftCurrency);
    SetCurrency(true);
}

TBCDField::TBCDField(TComponent* owner) : TNumericField(owner)
{
    SetDataType(TFieldType::ftBCD);
    // Four decimals are the most that ConvertVariant keeps, so a new field rounds no further than
    // that until a smaller size is set.
    SetSize(4);
}

void TBCDField::SetCurrency(bool value)
{
    FCurrency = value;
    PropertyChanged(false);
}

::Currency TBCDField::GetAsCurrency() const
{
    TFieldNumber number;
    // The number is already in raw scaled form, so FromRaw takes it over without arithmetic. Any
    // other case goes through the stored variant.
    if (GetNumber(number) && number.IsCurrency)
        return ::Currency::FromRaw(number.Value);
    return GetAsVariant().value<::Currency>();
}

QString TBCDField::GetAsString() const
{
    return IsNull() ? QString() : CurrToStr(GetAsCurrency());
}

int TBCDField::GetAsInteger() const { return static_cast<int>(GetAsCurrency().Round()); }
qint64 TBCDField::GetAsLargeInt() const { return GetAsCurrency().Round(); }
double TBCDField::GetAsFloat() const { return GetAsCurrency().ToDouble(); }

// Picks the route by the source type. Text is parsed directly to Currency, so a decimal such as
// 0.1 does not pass through a double; what is neither Currency, text nor floating point must
// convert to a whole number.
QVariant TBCDField::ConvertVariant(const QVariant& value) const
{
    ::Currency number;
    if (value.typeId() == qMetaTypeId<::Currency>())
        number = value.value<::Currency>();
    else if (value.typeId() == QMetaType::QString)
        number = StrToCurr(value.toString());
    else if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        number = ::Currency::FromDouble(value.toDouble());
    else
        number = ::Currency::FromInteger(ToInt64(value, DisplayName()));
    // Size is clamped for the rounding only. A Size of 2 turns 1.127 into 1.13, and a Size above 4
    // rounds to 4.
    return QVariant::fromValue(number.RoundTo(std::clamp(Size(), 0, 4)));
}

void TBCDField::SetAsIntegerValue(int value) { SetAsVariant(value); }
void TBCDField::SetAsLargeIntValue(qint64 value) { SetAsVariant(value); }
void TBCDField::SetAsFloatValue(double value) { SetAsVariant(value); }
// Currency is not a built-in QVariant type, so it has to be wrapped with fromValue.
void TBCDField::SetAsCurrencyValue(::Currency value) { SetAsVariant(QVariant::fromValue(value)); }

QString TBCDField::FormatValue(bool displayText) const
{
    // Display goes through the public DisplayTextOf, so a value from outside the field gets the
    // same look as the field's own.
    if (displayText)
        return DisplayTextOf(GetAsCurrency());
    const QString picture = Picture(false);
    if (!picture.isEmpty())
        return FormatCurr(picture, GetAsCurrency());
    if (FCurrency)
        return MoneyText(GetAsFloat(), false);
    // The editor's text has no thousands separators, unlike the default form for display.
    return CurrToStr(GetAsCurrency());
}

QString TBCDField::DisplayTextOf(::Currency value) const
{
    const QString picture = Picture(true);
    if (!picture.isEmpty())
        return FormatCurr(picture, value);
    if (FCurrency)
        return MoneyText(value.ToDouble(), true);
    // The thousands apart and the decimals kept, at least two; the pictures
    // are made once, not for every cell.
    static const QString pictures[] = {QStringLiteral(",0"), QStringLiteral(",0.0"), QStringLiteral(",0.00"),
                                       QStringLiteral(",0.00#"), QStringLiteral(",0.00##")};
    // The index is Size, and # shows a digit only when it is needed: at Size 4, 1876.9 shows two
    // decimals and 871.9417 all four.
    return FormatCurr(pictures[std::clamp(Size(), 0, 4)], value);
}

void TBCDField::SetFromText(const QString& text)
{
    // The text goes on unparsed, as ConvertVariant reads it with StrToCurr.
    SetAsVariant(text);
}

TFMTBCDField::TFMTBCDField(TComponent* owner) : TFloatField(owner)
{
    SetDataType(TFieldType::ftFMTBcd);
    SetSize(8);
}

QVariant TFMTBCDField::ConvertVariant(const QVariant& value) const
{
    const double scale = std::pow(10.0, Size());
    // Scales up, rounds and scales back: at Size 2, 1.126 becomes 112.6, then 113, then 1.13.
    // std::round takes halves away from zero, so at Size 0 a 2.5 gives 3, where TBCDField gives 2.
    return std::round(TFloatField::ConvertVariant(value).toDouble() * scale) / scale;
}
