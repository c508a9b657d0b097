#include "kernel/KernelValueCodec.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <cstring>
#include <limits>

namespace kernel {

namespace {

enum : unsigned {
    OidBool = 16, OidBytea = 17, OidChar = 18, OidName = 19, OidInt8 = 20, OidInt2 = 21, OidInt4 = 23,
    OidText = 25, OidOid = 26, OidFloat4 = 700, OidFloat8 = 701, OidBpchar = 1042, OidVarchar = 1043,
    OidDate = 1082, OidTime = 1083, OidTimestamp = 1114, OidTimestampTz = 1184, OidNumeric = 1700,
};

constexpr uint32_t NullDate = 0x80000000u;
constexpr uint64_t NullRealBits = 0xFFEE4345D8E6CB89ull;

TKernelType Fixed(int type, int size, uint32_t spec = 0)
{
    return {type, spec, size};
}

// Integers by precision as the platform sizes them; the scale in the low byte.
TKernelType Scaled(int precision, int scale)
{
    const uint32_t spec = uint32_t(precision) * 256 + uint32_t(scale);
    if (precision >= 10)
        return Fixed(KT_INT64, 8, spec);
    if (precision >= 5)
        return Fixed(KT_INT32, 4, spec);
    if (precision >= 3)
        return Fixed(KT_INT16, 2, spec);
    return Fixed(KT_INT8, 1, spec);
}

TKernelType WideString(int capacity)
{
    return Fixed(KT_STRING, capacity * 2 + 2, uint32_t(capacity) | WideSpec);
}

template <typename T>
void Store(void* buffer, T value)
{
    std::memcpy(buffer, &value, sizeof value);
}

template <typename T>
T Load(const void* buffer)
{
    T value;
    std::memcpy(&value, buffer, sizeof value);
    return value;
}

int Scale(const TKernelType& type)
{
    return int(type.Spec & 0xFF);
}

// "-12.5" at scale 2 gives -1250; digits beyond the scale are cut.
bool ScaledFromText(const QByteArray& text, int scale, int64_t& value)
{
    const qsizetype point = text.indexOf('.');
    QByteArray digits = point < 0 ? text : text.left(point);
    QByteArray fraction = point < 0 ? QByteArray() : text.mid(point + 1);
    fraction = fraction.left(scale).leftJustified(scale, '0');
    bool ok = false;
    value = (digits + fraction).toLongLong(&ok);
    return ok;
}

QString ScaledToText(int64_t value, int scale)
{
    if (scale == 0)
        return QString::number(value);
    const bool negative = value < 0;
    QString digits = QString::number(negative ? -(value + 1) + 1ull : uint64_t(value)).rightJustified(scale + 1, QLatin1Char('0'));
    digits.insert(digits.size() - scale, QLatin1Char('.'));
    return negative ? QLatin1Char('-') + digits : digits;
}

bool NullOfWidth(int size, void* buffer)
{
    switch (size) {
    case 1: Store<int8_t>(buffer, std::numeric_limits<int8_t>::min()); return true;
    case 2: Store<int16_t>(buffer, std::numeric_limits<int16_t>::min()); return true;
    case 4: Store<int32_t>(buffer, std::numeric_limits<int32_t>::min()); return true;
    case 8: Store<int64_t>(buffer, std::numeric_limits<int64_t>::min()); return true;
    }
    return false;
}

bool IntegerOfWidth(int64_t value, int size, void* buffer)
{
    switch (size) {
    case 1: Store<int8_t>(buffer, int8_t(value)); return value > -128 && value <= 127;
    case 2: Store<int16_t>(buffer, int16_t(value)); return value > -32768 && value <= 32767;
    case 4: Store<int32_t>(buffer, int32_t(value)); return value > std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
    case 8: Store<int64_t>(buffer, value); return value != std::numeric_limits<int64_t>::min();
    }
    return false;
}

int64_t LoadOfWidth(const void* buffer, int size, bool& isNull)
{
    int64_t value = 0;
    switch (size) {
    case 1: value = Load<int8_t>(buffer); isNull = value == std::numeric_limits<int8_t>::min(); break;
    case 2: value = Load<int16_t>(buffer); isNull = value == std::numeric_limits<int16_t>::min(); break;
    case 4: value = Load<int32_t>(buffer); isNull = value == std::numeric_limits<int32_t>::min(); break;
    default: value = Load<int64_t>(buffer); isNull = value == std::numeric_limits<int64_t>::min(); break;
    }
    return value;
}

uint32_t EncodeDate(const QDate& date)
{
    return uint32_t(date.year() * 372 + (date.month() - 1) * 31 + date.day() - 1);
}

uint32_t EncodeTimestamp(const QDate& date, const QTime& time)
{
    return uint32_t(date.year() - 1900) * 32140800u + uint32_t(date.month() - 1) * 2678400u + uint32_t(date.day() - 1) * 86400u
        + uint32_t(time.msecsSinceStartOfDay() / 1000);
}

// The server's "2026-12-16 10:20:30.5+01" without the zone.
QDateTime ServerDateTime(const QByteArray& text)
{
    QByteArray local = text.left(19);
    return QDateTime::fromString(QString::fromLatin1(local), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

TKernelType KernelTypeOf(unsigned typeOid, int typeMod)
{
    switch (typeOid) {
    case OidBool: return Fixed(KT_BOOLEAN, 1);
    case OidInt2: return Fixed(KT_INT16, 2);
    case OidInt4: case OidOid: return Fixed(KT_INT32, 4);
    case OidInt8: return Fixed(KT_INT64, 8);
    case OidFloat4: case OidFloat8: return Fixed(KT_REAL, 8);
    case OidChar: return Fixed(KT_CHAR, 1);
    case OidName: return WideString(63);
    case OidDate: return Fixed(KT_DATE, 4);
    case OidTime: return Fixed(KT_TIME, 4);
    case OidTimestamp: case OidTimestampTz: return Fixed(KT_TIMESTAMP, 4);
    case OidBytea: return Fixed(KT_BLOB, -1);
    case OidBpchar: case OidVarchar:
        // The modifier holds the length plus 4; without one the text is unbounded.
        return typeMod >= 5 ? WideString(typeMod - 4) : Fixed(KT_TEXT, -1);
    case OidNumeric: {
        if (typeMod < 4)
            return Fixed(KT_REAL, 8);
        const int precision = ((typeMod - 4) >> 16) & 0xFFFF;
        const int scale = (typeMod - 4) & 0xFFFF;
        return precision <= 18 && scale <= 4 ? Scaled(precision, scale) : Fixed(KT_REAL, 8);
    }
    default: return Fixed(KT_TEXT, -1);
    }
}

bool EncodeValue(const TKernelType& type, const char* text, bool isNull, void* buffer, int size)
{
    if (type.IsLarge() || size < type.Size)
        return false;
    const QByteArray value = isNull ? QByteArray() : QByteArray(text);
    switch (type.Type) {
    case KT_BOOLEAN:
        Store<uint8_t>(buffer, isNull ? 0x80 : value == "t" ? 1 : 0);
        return true;
    case KT_CHAR:
        Store<char>(buffer, isNull || value.isEmpty() ? 0 : value.at(0));
        return true;
    case KT_INT8: case KT_INT16: case KT_INT32: case KT_INT64: {
        if (isNull)
            return NullOfWidth(type.Size, buffer);
        int64_t number = 0;
        return ScaledFromText(value, Scale(type), number) && IntegerOfWidth(number, type.Size, buffer);
    }
    case KT_REAL: {
        if (isNull) {
            Store<uint64_t>(buffer, NullRealBits);
            return true;
        }
        bool ok = false;
        Store<double>(buffer, value.toDouble(&ok));
        return ok;
    }
    case KT_STRING: {
        std::memset(buffer, 0, size_t(type.Size));
        const QString string = QString::fromUtf8(value);
        const qsizetype capacity = type.Spec & 0xFFFF;
        if (string.size() > capacity)
            return false;
        std::memcpy(buffer, string.utf16(), size_t(string.size()) * 2);
        return true;
    }
    case KT_DATE: {
        const QDate date = QDate::fromString(QString::fromLatin1(value.left(10)), Qt::ISODate);
        Store<uint32_t>(buffer, isNull || !date.isValid() ? NullDate : EncodeDate(date));
        return isNull || date.isValid();
    }
    case KT_TIME: {
        const QTime time = QTime::fromString(QString::fromLatin1(value.left(12)), Qt::ISODateWithMs);
        Store<uint32_t>(buffer, isNull || !time.isValid() ? NullDate : uint32_t(time.msecsSinceStartOfDay()));
        return isNull || time.isValid();
    }
    case KT_TIMESTAMP: {
        const QDateTime stamp = ServerDateTime(value);
        Store<uint32_t>(buffer, isNull || !stamp.isValid() ? NullDate : EncodeTimestamp(stamp.date(), stamp.time()));
        return isNull || stamp.isValid();
    }
    }
    return false;
}

bool DecodeValue(const TKernelType& type, const void* buffer, int size, QVariant& value)
{
    value = QVariant();
    if (type.IsLarge() || size < type.Size)
        return false;
    switch (type.Type) {
    case KT_BOOLEAN: {
        const uint8_t byte = Load<uint8_t>(buffer);
        if (byte != 0x80)
            value = byte != 0;
        return true;
    }
    case KT_CHAR: {
        const char c = Load<char>(buffer);
        if (c != 0)
            value = QString(QLatin1Char(c));
        return true;
    }
    case KT_INT8: case KT_INT16: case KT_INT32: case KT_INT64: {
        bool isNull = false;
        const int64_t number = LoadOfWidth(buffer, type.Size, isNull);
        if (!isNull)
            value = ScaledToText(number, Scale(type));
        return true;
    }
    case KT_REAL:
        if (Load<uint64_t>(buffer) != NullRealBits)
            value = Load<double>(buffer);
        return true;
    case KT_STRING: {
        // The text ends at its zero, which must come within the capacity.
        const char16_t* chars = static_cast<const char16_t*>(buffer);
        const qsizetype capacity = type.Spec & 0xFFFF;
        const qsizetype room = size / 2;
        qsizetype length = 0;
        while (length < room && Load<char16_t>(chars + length) != 0)
            ++length;
        if (length > capacity)
            return false;
        QString text(length, Qt::Uninitialized);
        std::memcpy(text.data(), buffer, size_t(length) * 2);
        if (!text.isEmpty())
            value = text;
        return true;
    }
    case KT_DATE: {
        const uint32_t code = Load<uint32_t>(buffer);
        if (code == NullDate)
            return true;
        const QDate date(int(code / 372), int(code / 31 % 12) + 1, int(code % 31) + 1);
        if (!date.isValid())
            return false;
        value = date.toString(Qt::ISODate);
        return true;
    }
    case KT_TIME: {
        const uint32_t code = Load<uint32_t>(buffer);
        if (code == NullDate)
            return true;
        if (code >= 86400000u)
            return false;
        value = QTime::fromMSecsSinceStartOfDay(int(code)).toString(QStringLiteral("HH:mm:ss.zzz"));
        return true;
    }
    case KT_TIMESTAMP: {
        const uint32_t code = Load<uint32_t>(buffer);
        if (code == NullDate)
            return true;
        const QDate date(int(code / 32140800u) + 1900, int(code / 2678400u % 12) + 1, int(code / 86400u % 31) + 1);
        if (!date.isValid())
            return false;
        value = date.toString(Qt::ISODate) + QLatin1Char(' ') + QTime::fromMSecsSinceStartOfDay(int(code % 86400u) * 1000).toString(QStringLiteral("HH:mm:ss"));
        return true;
    }
    }
    return false;
}

} // namespace kernel
