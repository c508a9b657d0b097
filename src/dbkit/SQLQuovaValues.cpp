#include "dbkit/SQLQuovaValues.h"

#include "dbkit/ESQLQuovaException.h"
#include "platform/Exception.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using kernel::Load;
using kernel::Store;

qint64 Pow10(int n)
{
    qint64 r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

int Capacity(quint32 spec)
{
    return static_cast<int>(spec & 0xFFFF);
}

[[noreturn]] void RaiseTimestampRange()
{
    RaiseSQLQuova(TSQLQuovaError::Create(nullptr, CDK_TIMESTAMP_RANGE, nullptr));
}

// Field writes say so in a plain exception.
[[noreturn]] void ThrowTimestampRange()
{
    throw Exception(QStringLiteral("Hodnota je mimo rozsah typu Timestamp"));
}

bool InTimestampRange(double value)
{
    return value >= QuovaMinTimestamp && value <= QuovaMaxTimestamp;
}

QDate CalendarDateOf(TDateTime value)
{
    return QDate(1, 1, 1).addDays(DateTimeToTimeStamp(value).Date - 1);
}

int MsecOf(TDateTime value)
{
    return DateTimeToTimeStamp(value).Time;
}

TDateTime DateTimeOf(const QDate& date, int msecOfDay = 0)
{
    return TimeStampToDateTime({msecOfDay, static_cast<int>(QDate(1, 1, 1).daysTo(date)) + 1});
}

// False, storing nothing, for a date-time the timestamp cannot hold.
bool StoreTimestampOf(TDateTime value, uchar* at)
{
    return InTimestampRange(value) && kernel::StoreTimestamp(at, CalendarDateOf(value), MsecOf(value) / 1000);
}

// A date-time as the kernel's date, time or timestamp; 0.0 is the null value.
quint32 EncodeDateTime(int kernelType, TDateTime value)
{
    if (value == 0.0)
        return QuovaNullDate;
    switch (kernelType) {
    case qktDate: return EncodeQuovaDate(CalendarDateOf(value));
    case qktTime: return static_cast<quint32>(MsecOf(value));
    default: return QuovaTimestampOfDateTime(value);
    }
}

// ---- column converters -----------------------------------------------------

bool ReadBoolean(const uchar* r, uchar* f, quint32)
{
    if (f)
        Store<qint16>(f, r[0]);
    return r[0] != QuovaNullBoolean;
}

void WriteBoolean(const uchar* f, uchar* r, quint32)
{
    r[0] = f ? static_cast<uchar>(Load<qint16>(f) & 0xFF) : QuovaNullBoolean;
}

bool ReadChar(const uchar* r, uchar* f, quint32)
{
    if (f) {
        f[0] = r[0];
        f[1] = 0;
    }
    return r[0] != 0;
}

void WriteChar(const uchar* f, uchar* r, quint32)
{
    r[0] = f ? f[0] : 0;
}

template <class T, T Null>
bool ReadCopy(const uchar* r, uchar* f, quint32)
{
    if (f)
        std::memcpy(f, r, sizeof(T));
    return Load<T>(r) != Null;
}

template <class T, T Null>
void WriteCopy(const uchar* f, uchar* r, quint32)
{
    if (f)
        std::memcpy(r, f, sizeof(T));
    else
        Store<T>(r, Null);
}

bool ReadInt8(const uchar* r, uchar* f, quint32)
{
    const auto v = static_cast<qint8>(r[0]);
    if (f)
        Store<qint16>(f, v);
    return v != QuovaNullInt8;
}

void WriteInt8(const uchar* f, uchar* r, quint32)
{
    r[0] = f ? static_cast<uchar>(Load<qint16>(f) & 0xFF) : static_cast<uchar>(QuovaNullInt8);
}

bool ReadMoney(const uchar* r, uchar* f, quint32)
{
    const qint64 v = LoadQuovaMoney(r);
    if (v == QuovaNullMoney)
        return false;
    if (f)
        Store<double>(f, static_cast<double>(v) / 100.0);
    return true;
}

void WriteMoney(const uchar* f, uchar* r, quint32)
{
    StoreQuovaMoney(f ? RealToMoney(Load<double>(f)) : QuovaNullMoney, r);
}

bool ReadReal(const uchar* r, uchar* f, quint32)
{
    if (f)
        std::memcpy(f, r, 8);
    return !IsQuovaNullReal(Load<double>(r));
}

void WriteReal(const uchar* f, uchar* r, quint32)
{
    Store<double>(r, f ? Load<double>(f) : QuovaNullReal());
}

bool ReadString(const uchar* r, uchar* f, quint32 spec)
{
    const int cap = Capacity(spec);
    if (f) {
        const auto* end = static_cast<const uchar*>(std::memchr(r, 0, cap));
        const int n = end ? static_cast<int>(end - r) : cap;
        std::memcpy(f, r, n);
        f[n] = 0;
    }
    return r[0] != 0;
}

void WriteString(const uchar* f, uchar* r, quint32 spec)
{
    const int cap = Capacity(spec);
    int n = 0;
    if (f)
        while (n < cap && f[n])
            ++n;
    if (n)
        std::memcpy(r, f, n);
    r[n] = 0;
}

bool ReadWide(const uchar* r, uchar* f, quint32 spec)
{
    const auto n = kernel::WideLength(r, Capacity(spec));
    if (f) {
        std::memcpy(f, r, 2 * n);
        Store<char16_t>(f + 2 * n, 0);
    }
    return Load<char16_t>(r) != 0;
}

void WriteWide(const uchar* f, uchar* r, quint32 spec)
{
    const auto n = f ? kernel::WideLength(f, Capacity(spec)) : 0;
    if (n)
        std::memcpy(r, f, 2 * n);
    Store<char16_t>(r + 2 * n, 0);
}

// Fixed: the size of a type of fixed size, 0 for the capacity.
template <int Fixed>
bool ReadBinary(const uchar* r, uchar* f, quint32 spec)
{
    const int n = Fixed ? Fixed : Capacity(spec);
    if (f)
        std::memcpy(f, r, n);
    for (int i = 0; i < n; ++i)
        if (r[i])
            return true;
    return false;
}

template <int Fixed>
void WriteBinary(const uchar* f, uchar* r, quint32 spec)
{
    const int n = Fixed ? Fixed : Capacity(spec);
    if (f)
        std::memcpy(r, f, n);
    else
        std::memset(r, 0, n);
}

bool ReadDate(const uchar* r, uchar* f, quint32)
{
    const quint32 v = Load<quint32>(r);
    if (v == QuovaNullDate)
        return false;
    if (f)
        Store<double>(f, DateTimeOf(DecodeQuovaDate(v)));
    return true;
}

void WriteDate(const uchar* f, uchar* r, quint32)
{
    Store<quint32>(r, EncodeDateTime(qktDate, f ? Load<double>(f) : 0.0));
}

bool ReadNativeDate(const uchar* r, uchar* f, quint32)
{
    const quint32 v = Load<quint32>(r);
    if (v == QuovaNullDate)
        return false;
    if (f)
        Store<qint32>(f, DateTimeToTimeStamp(DateTimeOf(DecodeQuovaDate(v))).Date);
    return true;
}

void WriteNativeDate(const uchar* f, uchar* r, quint32)
{
    const qint32 day = f ? Load<qint32>(f) : 0;
    Store<quint32>(r, day == 0 ? QuovaNullDate : EncodeQuovaDate(QDate(1, 1, 1).addDays(day - 1)));
}

bool ReadTime(const uchar* r, uchar* f, quint32)
{
    const quint32 v = Load<quint32>(r);
    if (v == QuovaNullDate)
        return false;
    if (f)
        Store<double>(f, static_cast<double>(v) / MSecsPerDay);
    return true;
}

void WriteTime(const uchar* f, uchar* r, quint32)
{
    Store<quint32>(r, EncodeDateTime(qktTime, f ? Load<double>(f) : 0.0));
}

bool ReadTimestamp(const uchar* r, uchar* f, quint32)
{
    const quint32 v = Load<quint32>(r);
    if (v == QuovaNullDate)
        return false;
    if (f)
        Store<double>(f, DateTimeOfQuovaTimestamp(v));
    return true;
}

void WriteTimestamp(const uchar* f, uchar* r, quint32)
{
    const double v = f ? Load<double>(f) : 0.0;
    if (v == 0.0) {
        Store<quint32>(r, QuovaNullDate);
        return;
    }
    if (!StoreTimestampOf(v, r))
        ThrowTimestampRange();
}

bool ReadNativeTimestamp(const uchar* r, uchar* f, quint32)
{
    const quint32 v = Load<quint32>(r);
    if (v == QuovaNullDate)
        return false;
    if (f) {
        int seconds = 0;
        const QDate date = DecodeQuovaTimestamp(v, seconds);
        const qint64 day = QDate(1, 1, 1).daysTo(date) + 1;
        Store<double>(f, static_cast<double>(day * MSecsPerDay + seconds * qint64(1000)));
    }
    return true;
}

void WriteNativeTimestamp(const uchar* f, uchar* r, quint32)
{
    const auto ms = f ? static_cast<qint64>(Load<double>(f)) : 0;
    if (ms == 0) {
        Store<quint32>(r, QuovaNullDate);
        return;
    }
    const QDate date = QDate(1, 1, 1).addDays(ms / MSecsPerDay - 1);
    if (!kernel::StoreTimestamp(r, date, static_cast<int>((ms % MSecsPerDay) / 1000)))
        ThrowTimestampRange();
}

// Scaled integers: the field holds a currency count of ten-thousandths.
template <class T, T Null>
bool ReadScaled(const uchar* r, uchar* f, quint32 spec)
{
    const T v = Load<T>(r);
    if (f)
        Store<qint64>(f, ScaledToCurrency(v, spec & 0xFF).Raw());
    return v != Null;
}

template <class T, T Null>
void WriteScaled(const uchar* f, uchar* r, quint32 spec)
{
    Store<T>(r, f ? static_cast<T>(CurrencyToScaled(Currency::FromRaw(Load<qint64>(f)), spec & 0xFF)) : Null);
}

// ---- Variant converters ----------------------------------------------------

enum class TVariantKind { Null, SignedSmall, UnsignedSmall, Int64, Bool, Real, Money, Text, Date, Bytes, Other };

// Signed integers of up to 32 bits, unsigned ones (bytes, words, long words).
TVariantKind KindOf(const QVariant& v, int* bits = nullptr)
{
    if (!v.isValid() || v.isNull())
        return TVariantKind::Null;
    if (v.metaType() == QMetaType::fromType<Currency>())
        return TVariantKind::Money;
    auto set = [&](int b) {
        if (bits)
            *bits = b;
    };
    switch (v.metaType().id()) {
    case QMetaType::SChar:
    case QMetaType::Char: set(8); return TVariantKind::SignedSmall;
    case QMetaType::Short: set(16); return TVariantKind::SignedSmall;
    case QMetaType::Int: set(32); return TVariantKind::SignedSmall;
    case QMetaType::UChar: set(8); return TVariantKind::UnsignedSmall;
    case QMetaType::UShort: set(16); return TVariantKind::UnsignedSmall;
    case QMetaType::UInt: set(32); return TVariantKind::UnsignedSmall;
    case QMetaType::LongLong: return TVariantKind::Int64;
    case QMetaType::Bool: return TVariantKind::Bool;
    case QMetaType::Float:
    case QMetaType::Double: return TVariantKind::Real;
    case QMetaType::QString: return TVariantKind::Text;
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime: return TVariantKind::Date;
    case QMetaType::QByteArray: return TVariantKind::Bytes;
    default: return TVariantKind::Other;
    }
}

TDateTime DateValue(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::QDate: return FromQDate(v.toDate());
    case QMetaType::QTime: return FromQTime(v.toTime());
    case QMetaType::QDateTime: return FromQDateTime(v.toDateTime());
    default: return v.toDouble();
    }
}

// A date-time from a Variant for kernel types 11 to 17; false when the text
// is no date or time.
bool VariantDateTime(int kernelType, const QVariant& v, double& value)
{
    const TVariantKind kind = KindOf(v);
    if (kind == TVariantKind::Real || kind == TVariantKind::Date) {
        value = DateValue(v);
        return true;
    }
    if (kind != TVariantKind::Text)
        return false;
    const QString text = v.toString().trimmed();
    if (kernelType == qktDate)
        return TryStrToDate(text, value);
    if (kernelType == qktTime)
        return TryStrToTime(text, value);
    return TryStrToDateTime(text, value);
}

bool StoreDateVariant(int kernelType, uchar* buffer, const QVariant& v)
{
    double value = 0.0;
    if (!VariantDateTime(kernelType, v, value))
        return false;
    Store<quint32>(buffer, EncodeDateTime(kernelType, value));
    return true;
}

bool StoreBooleanVariant(uchar* buffer, const QVariant& v)
{
    switch (KindOf(v)) {
    case TVariantKind::SignedSmall:
    case TVariantKind::UnsignedSmall: buffer[0] = v.toLongLong() != 0; return true;
    case TVariantKind::Bool: buffer[0] = v.toBool(); return true;
    case TVariantKind::Text: {
        const QString t = v.toString();
        if (t.compare(u"true", Qt::CaseInsensitive) && t.compare(u"false", Qt::CaseInsensitive))
            return false;
        buffer[0] = t.compare(u"true", Qt::CaseInsensitive) == 0;
        return true;
    }
    default: return false;
    }
}

bool StoreCharVariant(uchar* buffer, const QVariant& v)
{
    switch (KindOf(v)) {
    case TVariantKind::SignedSmall:
    case TVariantKind::UnsignedSmall: buffer[0] = static_cast<uchar>(v.toLongLong() & 0xFF); return true;
    case TVariantKind::Text: {
        const QString t = v.toString();
        buffer[0] = t.isEmpty() ? 0 : static_cast<uchar>(t[0].toLatin1());
        return true;
    }
    default: return false;
    }
}

// 16- and 32-bit integers; a value outside the type is refused.
bool StoreIntVariant(int kernelType, uchar* buffer, const QVariant& v)
{
    qint64 value = 0;
    switch (KindOf(v)) {
    case TVariantKind::SignedSmall:
    case TVariantKind::UnsignedSmall: value = v.toLongLong(); break;
    case TVariantKind::Bool: value = v.toBool() ? 1 : 0; break;
    case TVariantKind::Text: value = StrToInt64(v.toString()); break;
    default: return false;
    }
    if (kernelType == qktInt16) {
        if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
            return false;
        Store<qint16>(buffer, static_cast<qint16>(value));
    } else {
        if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
            return false;
        Store<qint32>(buffer, static_cast<qint32>(value));
    }
    return true;
}

bool StoreMoneyVariant(uchar* buffer, const QVariant& v)
{
    switch (KindOf(v)) {
    case TVariantKind::Real: StoreQuovaMoney(RealToMoney(v.toDouble()), buffer); return true;
    case TVariantKind::Money: StoreQuovaMoney(CurrencyToMoney(v.value<Currency>()), buffer); return true;
    case TVariantKind::Text: StoreQuovaMoney(CurrencyToMoney(StrToCurr(v.toString())), buffer); return true;
    default: return false;
    }
}

bool StoreRealVariant(uchar* buffer, const QVariant& v)
{
    switch (KindOf(v)) {
    case TVariantKind::Real: Store<double>(buffer, v.toDouble()); return true;
    case TVariantKind::Text: Store<double>(buffer, StrToFloat(v.toString())); return true;
    default: return false;
    }
}

bool StoreTextVariant(uchar* buffer, int size, const QVariant& v)
{
    QString text;
    switch (KindOf(v)) {
    case TVariantKind::SignedSmall:
    case TVariantKind::UnsignedSmall:
    case TVariantKind::Int64:
    case TVariantKind::Real:
    case TVariantKind::Text:
    case TVariantKind::Date: text = v.toString(); break;
    case TVariantKind::Money: text = v.value<Currency>().ToString(); break;
    case TVariantKind::Bool: text = v.toBool() ? QStringLiteral("True") : QStringLiteral("False"); break;
    default: return false;
    }
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() >= size)
        return false;
    std::memcpy(buffer, bytes.constData(), bytes.size());
    buffer[bytes.size()] = 0;
    return true;
}

bool StoreBinaryVariant(uchar* buffer, int size, const QVariant& v)
{
    if (KindOf(v) != TVariantKind::Bytes)
        return false;
    const QByteArray bytes = v.toByteArray();
    if (bytes.size() > size)
        return false;
    std::memcpy(buffer, bytes.constData(), bytes.size());
    return true;
}

bool StoreInt8Variant(uchar* buffer, const QVariant& v)
{
    int bits = 0;
    const TVariantKind kind = KindOf(v, &bits);
    const bool lowByte = (kind == TVariantKind::SignedSmall && (bits == 8 || bits == 32))
                      || (kind == TVariantKind::UnsignedSmall && (bits == 8 || bits == 32));
    if (lowByte) {
        buffer[0] = static_cast<uchar>(v.toLongLong() & 0xFF);
        return true;
    }
    if (kind != TVariantKind::Text)
        return false;
    const qint64 value = StrToInt64(v.toString());
    if (value < -127 || value > 255)
        return false;
    buffer[0] = static_cast<uchar>(value & 0xFF);
    return true;
}

bool StoreInt64Variant(uchar* buffer, const QVariant& v)
{
    switch (KindOf(v)) {
    case TVariantKind::SignedSmall:
    case TVariantKind::UnsignedSmall:
    case TVariantKind::Int64: Store<qint64>(buffer, v.toLongLong()); return true;
    case TVariantKind::Text: Store<qint64>(buffer, StrToInt64(v.toString())); return true;
    default: return false;
    }
}

// ---- parameter values ------------------------------------------------------

// A parameter's value as currency.
Currency CurrencyOfVariant(const QVariant& v)
{
    switch (KindOf(v)) {
    case TVariantKind::SignedSmall:
    case TVariantKind::UnsignedSmall:
    case TVariantKind::Int64: return Currency::FromInteger(v.toLongLong());
    case TVariantKind::Money: return v.value<Currency>();
    case TVariantKind::Text: return StrToCurr(v.toString());
    default: return Currency::FromDouble(v.toDouble());
    }
}

// Null, or an empty text, is no value for integer parameters.
bool NoIntegerValue(const QVariant& v)
{
    const TVariantKind kind = KindOf(v);
    return kind == TVariantKind::Null || (kind == TVariantKind::Text && v.toString().isEmpty());
}

void StoreParamText(const QVariant& v, uchar* buffer, int size, bool wide)
{
    const int zero = wide ? 2 : 1;
    if (size >= zero)
        kernel::StoreText(buffer, v.toString(), (size - zero) / zero, wide);
}

template <class T>
void StoreParamInteger(const QVariant& v, uchar* buffer, T null)
{
    Store<T>(buffer, NoIntegerValue(v) ? null : static_cast<T>(v.toLongLong()));
}

template <class T>
void StoreParamScaled(const QVariant& v, uchar* buffer, int scale, T null)
{
    Store<T>(buffer, KindOf(v) == TVariantKind::Null ? null
                                                   : static_cast<T>(CurrencyToScaled(CurrencyOfVariant(v), scale)));
}

void StoreParamScaledAny(int kernelType, const QVariant& v, uchar* buffer, int scale)
{
    switch (kernelType) {
    case qktInt8: StoreParamScaled<qint8>(v, buffer, scale, QuovaNullInt8); break;
    case qktInt16: StoreParamScaled<qint16>(v, buffer, scale, QuovaNullInt16); break;
    case qktInt32: StoreParamScaled<qint32>(v, buffer, scale, QuovaNullInt32); break;
    default: StoreParamScaled<qint64>(v, buffer, scale, QuovaNullInt64); break;
    }
}

// An integer of its width; false for the width's null value.
template <class T>
bool LoadInteger(const uchar* buffer, T null, qint64& value)
{
    const T v = Load<T>(buffer);
    value = v;
    return v != null;
}

// The integer variant of the kernel type's width.
QVariant IntegerVariant(int kernelType, qint64 value)
{
    switch (kernelType) {
    case qktInt8: return QVariant::fromValue(qint8(value));
    case qktInt16: return QVariant::fromValue(qint16(value));
    case qktInt32: return QVariant::fromValue(qint32(value));
    default: return QVariant::fromValue(value);
    }
}

bool IsScaledInteger(int kernelType, quint32 spec)
{
    return (spec & 0xFF) != 0
        && (kernelType == qktInt8 || kernelType == qktInt16 || kernelType == qktInt32 || kernelType == qktInt64);
}

} // namespace

quint32 QuovaTimestampOfDateTime(TDateTime value)
{
    if (value == 0.0)
        return QuovaNullDate;
    uchar code[4];
    if (!StoreTimestampOf(value, code))
        RaiseTimestampRange();
    return Load<quint32>(code);
}

TDateTime DateTimeOfQuovaTimestamp(quint32 value)
{
    int seconds = 0;
    const QDate date = DecodeQuovaTimestamp(value, seconds);
    if (!date.isValid())
        throw EConvertError(QStringLiteral("Neplatná hodnota typu Timestamp"));
    return DateTimeOf(date, seconds * 1000);
}

qint64 RealToMoney(double value)
{
    const double hundredths = std::round(value * 100.0);
    // Money holds 47 bits and a sign; what does not fit would be stored wrong.
    if (!(std::abs(hundredths) < std::ldexp(1.0, 47)))
        throw EConvertError(QStringLiteral("Hodnota je mimo rozsah typu Money"));
    return static_cast<qint64>(hundredths);
}

qint64 CurrencyToMoney(Currency value)
{
    return value.Raw() / 100;
}

int BcdWidth(int precision)
{
    return precision >= 10 ? 8 : precision >= 5 ? 4 : precision >= 3 ? 2 : 1;
}

TQuovaKernelType BcdKernelType(int precision)
{
    switch (BcdWidth(precision)) {
    case 8: return qktInt64;
    case 4: return qktInt32;
    case 2: return qktInt16;
    default: return qktInt8;
    }
}

qint64 CurrencyToScaled(Currency value, int scale)
{
    return value.Raw() / Pow10(4 - scale);
}

Currency ScaledToCurrency(qint64 value, int scale)
{
    return Currency::FromRaw(value * Pow10(4 - scale));
}

int KernelValueSize(int kernelType, quint32 spec)
{
    return kernel::ValueSize(kernelType, spec);
}

bool VariantToQuova(int kernelType, uchar* buffer, int size, const QVariant& value)
{
    const int needed = KernelValueSize(kernelType, 0);
    if (needed > size)
        return false;
    if (KindOf(value) == TVariantKind::Null)
        return kernel::StoreNullValue(kernelType, 0, buffer, size);
    switch (kernelType) {
    case qktBoolean: return StoreBooleanVariant(buffer, value);
    case qktChar: return StoreCharVariant(buffer, value);
    case qktInt16: case qktInt32: case qktInt32b: case qktInt32c: return StoreIntVariant(kernelType, buffer, value);
    case qktMoney: return StoreMoneyVariant(buffer, value);
    case qktReal: return StoreRealVariant(buffer, value);
    case qktString: case qktString8: case qktString9: return StoreTextVariant(buffer, size, value);
    case qktBinary: case qktBinary12: return StoreBinaryVariant(buffer, size, value);
    case qktDate: case qktTime: case qktTimestamp: case qktDateTime: return StoreDateVariant(kernelType, buffer, value);
    case qktInt8: return StoreInt8Variant(buffer, value);
    case qktInt64: return StoreInt64Variant(buffer, value);
    default: return false;
    }
}

void ParamToQuova(int kernelType, quint32 spec, const QVariant& value, uchar* buffer, int size)
{
    if (IsScaledInteger(kernelType, spec)) {
        StoreParamScaledAny(kernelType, value, buffer, spec & 0xFF);
        return;
    }
    const bool null = KindOf(value) == TVariantKind::Null;
    switch (kernelType) {
    case qktString: StoreParamText(value, buffer, size, spec & QuovaWideSpec); break;
    case qktInt8: StoreParamInteger<qint8>(value, buffer, QuovaNullInt8); break;
    case qktInt16: StoreParamInteger<qint16>(value, buffer, QuovaNullInt16); break;
    case qktInt32: StoreParamInteger<qint32>(value, buffer, QuovaNullInt32); break;
    case qktInt64: StoreParamInteger<qint64>(value, buffer, QuovaNullInt64); break;
    case qktBoolean: buffer[0] = null ? QuovaNullBoolean : static_cast<uchar>(value.toBool()); break;
    case qktReal: Store<double>(buffer, null ? QuovaNullReal() : value.toDouble()); break;
    case qktMoney: StoreQuovaMoney(null ? QuovaNullMoney : CurrencyToMoney(CurrencyOfVariant(value)), buffer); break;
    case qktBinary: {
        std::memset(buffer, 0, size);
        const QByteArray bytes = null ? QByteArray() : value.toByteArray();
        std::memcpy(buffer, bytes.constData(), std::min<int>(bytes.size(), size));
        break;
    }
    case qktDate:
    case qktTime:
    case qktTimestamp:
    case qktDateTime:
        Store<quint32>(buffer, EncodeDateTime(kernelType, null ? 0.0 : DateValue(value)));
        break;
    default: break;
    }
}

bool QuovaToNumber(int kernelType, quint32 spec, const uchar* buffer, TFieldNumber& number)
{
    qint64 value = 0;
    bool present = false;
    switch (kernelType) {
    case qktInt8: present = LoadInteger<qint8>(buffer, QuovaNullInt8, value); break;
    case qktInt16: present = LoadInteger<qint16>(buffer, QuovaNullInt16, value); break;
    case qktInt32: present = LoadInteger<qint32>(buffer, QuovaNullInt32, value); break;
    case qktInt64: present = LoadInteger<qint64>(buffer, QuovaNullInt64, value); break;
    case qktMoney:
        value = LoadQuovaMoney(buffer);
        present = value != QuovaNullMoney;
        break;
    default: return false;
    }
    const int scale = kernelType == qktMoney ? 2 : int(spec & 0xFF);
    number.IsNull = !present;
    number.IsCurrency = scale != 0;
    number.Value = !present ? 0 : number.IsCurrency ? ScaledToCurrency(value, scale).Raw() : value;
    return true;
}

QString QuovaToText(quint32 spec, const uchar* buffer, int size)
{
    if (spec & QuovaWideSpec) {
        const auto n = kernel::WideLength(buffer, size / 2);
        return n == 0 ? QString() : kernel::WideText(buffer, n);
    }
    const auto* end = static_cast<const uchar*>(std::memchr(buffer, 0, size));
    const int n = end ? static_cast<int>(end - buffer) : size;
    return n == 0 ? QString() : QString::fromUtf8(reinterpret_cast<const char*>(buffer), n);
}

QVariant QuovaToParam(int kernelType, quint32 spec, const uchar* buffer, int size)
{
    if (TFieldNumber number; QuovaToNumber(kernelType, spec, buffer, number)) {
        if (number.IsNull)
            return {};
        return number.IsCurrency ? QVariant::fromValue(Currency::FromRaw(number.Value))
                                 : IntegerVariant(kernelType, number.Value);
    }
    switch (kernelType) {
    case qktString: {
        const QString text = QuovaToText(spec, buffer, size);
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case qktBoolean: return buffer[0] == QuovaNullBoolean ? QVariant() : QVariant(buffer[0] != 0);
    case qktReal: {
        const double v = Load<double>(buffer);
        return IsQuovaNullReal(v) ? QVariant() : QVariant(v);
    }
    case qktBinary: {
        const QByteArray bytes(reinterpret_cast<const char*>(buffer), size);
        return bytes.count('\0') == size ? QVariant() : QVariant(bytes);
    }
    case qktDate:
    case qktTime:
    case qktTimestamp:
    case qktDateTime: {
        const quint32 v = Load<quint32>(buffer);
        if (v == QuovaNullDate)
            return {};
        if (kernelType == qktDate)
            return DecodeQuovaDate(v);
        if (kernelType == qktTime)
            return QTime::fromMSecsSinceStartOfDay(static_cast<int>(v));
        int seconds = 0;
        const QDate date = DecodeQuovaTimestamp(v, seconds);
        return QDateTime(date, QTime::fromMSecsSinceStartOfDay(seconds * 1000));
    }
    default: return {};
    }
}

TQuovaColumnConverter QuovaColumnConverter(int kernelType, quint32 spec, bool native)
{
    const bool scaled = (spec & 0xFF) != 0;
    switch (kernelType) {
    case qktBoolean: return {ReadBoolean, WriteBoolean};
    case qktChar: return {ReadChar, WriteChar};
    case qktInt8:
        return scaled ? TQuovaColumnConverter{ReadScaled<qint8, QuovaNullInt8>, WriteScaled<qint8, QuovaNullInt8>}
                      : TQuovaColumnConverter{ReadInt8, WriteInt8};
    case qktInt16:
        return scaled ? TQuovaColumnConverter{ReadScaled<qint16, QuovaNullInt16>, WriteScaled<qint16, QuovaNullInt16>}
                      : TQuovaColumnConverter{ReadCopy<qint16, QuovaNullInt16>, WriteCopy<qint16, QuovaNullInt16>};
    case qktInt32:
        if (scaled)
            return {ReadScaled<qint32, QuovaNullInt32>, WriteScaled<qint32, QuovaNullInt32>};
        [[fallthrough]];
    case qktInt32b:
    case qktInt32c: return {ReadCopy<qint32, QuovaNullInt32>, WriteCopy<qint32, QuovaNullInt32>};
    case qktInt64:
        return scaled ? TQuovaColumnConverter{ReadScaled<qint64, QuovaNullInt64>, WriteScaled<qint64, QuovaNullInt64>}
                      : TQuovaColumnConverter{ReadCopy<qint64, QuovaNullInt64>, WriteCopy<qint64, QuovaNullInt64>};
    case qktMoney: return {ReadMoney, WriteMoney};
    case qktReal: return {ReadReal, WriteReal};
    case qktString:
        if (spec & QuovaWideSpec)
            return {ReadWide, WriteWide};
        [[fallthrough]];
    case qktString8:
    case qktString9: return {ReadString, WriteString};
    case qktBinary: return {ReadBinary<0>, WriteBinary<0>};
    case qktBinary12: return {ReadBinary<12>, WriteBinary<12>};
    case qktDate: return native ? TQuovaColumnConverter{ReadNativeDate, WriteNativeDate} : TQuovaColumnConverter{ReadDate, WriteDate};
    case qktTime:
        return native ? TQuovaColumnConverter{ReadCopy<quint32, QuovaNullDate>, WriteCopy<quint32, QuovaNullDate>}
                      : TQuovaColumnConverter{ReadTime, WriteTime};
    case qktTimestamp:
    case qktDateTime:
        return native ? TQuovaColumnConverter{ReadNativeTimestamp, WriteNativeTimestamp}
                      : TQuovaColumnConverter{ReadTimestamp, WriteTimestamp};
    default: return {};
    }
}
