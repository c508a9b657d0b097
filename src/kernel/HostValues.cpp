#include "kernel/HostValues.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>
#include <cstring>

namespace kernel {

namespace {

constexpr quint8 NullBoolean = 0x80;
constexpr qint8 NullInt8 = -128;
constexpr qint16 NullInt16 = -32768;
constexpr qint32 NullInt32 = -2147483647 - 1;
constexpr qint64 NullInt64 = -9223372036854775807LL - 1;
constexpr quint32 NullDate = 0x80000000u;
constexpr quint64 NullRealBits = 0xFFEE4345D8E6CB89ull;
constexpr quint32 SecPerDay = 86400;
constexpr quint32 SecPerMonth = 31 * SecPerDay;
constexpr quint32 SecPerYear = 12 * SecPerMonth;

template <typename T>
T Load(const void* at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <typename T>
void Store(void* at, T value)
{
    std::memcpy(at, &value, sizeof value);
}

int Scale(const THostVariable& v)
{
    return int(v.Specif & 0xFF);
}

bool IsScaledInteger(int type)
{
    return type == KT_INT8 || type == KT_INT16 || type == KT_INT32 || type == KT_INT64 || type == KT_INT32B
           || type == KT_INT32C;
}

bool IsString(int type)
{
    return type == KT_STRING || type == KT_STRING8 || type == KT_STRING9;
}

bool IsLargeObject(int type)
{
    return type == KT_BLOB || type == KT_PICTURE || type == KT_TEXT || type == KT_BLOB21 || type == KT_BLOB22;
}

int Capacity(const THostVariable& v)
{
    return int(v.Specif & 0xFFFF);
}

// An integer of the scale as decimal text: 12345 at scale 2 is "123.45".
QByteArray ScaledText(qint64 value, int scale)
{
    if (scale == 0)
        return QByteArray::number(value);
    const bool negative = value < 0;
    const quint64 magnitude = negative ? quint64(-(value + 1)) + 1 : quint64(value); // no overflow at the minimum
    const QByteArray digits = QByteArray::number(magnitude).rightJustified(scale + 1, '0');
    return (negative ? "-" : "") + digits.left(digits.size() - scale) + '.' + digits.right(scale);
}

// Decimal text as an integer of the scale, cut below its last digit.
bool ParseScaled(const QByteArray& text, int scale, qint64& value)
{
    QByteArray t = text.trimmed();
    const bool negative = t.startsWith('-');
    if (negative || t.startsWith('+'))
        t.remove(0, 1);
    const qsizetype point = t.indexOf('.');
    QByteArray whole = point < 0 ? t : t.left(point);
    QByteArray fraction = point < 0 ? QByteArray() : t.mid(point + 1);
    fraction = fraction.leftJustified(scale, '0', true);
    bool ok = false;
    const qint64 magnitude = (whole + fraction).toLongLong(&ok);
    if (!ok)
        return false;
    value = negative ? -magnitude : magnitude;
    return true;
}

QDateTime ParseTimestamp(const char* text)
{
    const QString s = QString::fromLatin1(text);
    QDateTime result = QDateTime::fromString(s.left(23), Qt::ISODateWithMs);
    if (!result.isValid())
        result = QDateTime::fromString(s.left(19), Qt::ISODate);
    if (!result.isValid())
        result = QDateTime(QDate::fromString(s.left(10), Qt::ISODate), QTime(0, 0));
    return result;
}

quint32 EncodeDate(const QDate& d)
{
    return quint32(d.year() * 372 + (d.month() - 1) * 31 + d.day() - 1);
}

QDate DecodeDate(quint32 value)
{
    const auto v = qint32(value);
    return QDate(v / 372, (v / 31) % 12 + 1, v % 31 + 1);
}

quint32 EncodeTimestamp(const QDateTime& t)
{
    const QDate d = t.date();
    return quint32(d.year() - 1900) * SecPerYear + quint32(d.month() - 1) * SecPerMonth
           + quint32(d.day() - 1) * SecPerDay + quint32(t.time().msecsSinceStartOfDay() / 1000);
}

QDateTime DecodeTimestamp(quint32 value)
{
    const QDate d(int(value / SecPerYear) + 1900, int((value / SecPerMonth) % 12) + 1, int((value / SecPerDay) % 31) + 1);
    return QDateTime(d, QTime::fromMSecsSinceStartOfDay(int(value % SecPerDay) * 1000));
}

std::optional<qint64> LoadInteger(const THostVariable& v)
{
    switch (v.Type) {
    case KT_INT8: {
        const auto x = Load<qint8>(v.Value);
        return x == NullInt8 ? std::nullopt : std::optional<qint64>(x);
    }
    case KT_INT16: {
        const auto x = Load<qint16>(v.Value);
        return x == NullInt16 ? std::nullopt : std::optional<qint64>(x);
    }
    case KT_INT64: {
        const auto x = Load<qint64>(v.Value);
        return x == NullInt64 ? std::nullopt : std::optional<qint64>(x);
    }
    default: {
        const auto x = Load<qint32>(v.Value);
        return x == NullInt32 ? std::nullopt : std::optional<qint64>(x);
    }
    }
}

// Stores an integer; false when it does not fit the variable's width.
bool StoreInteger(THostVariable& v, qint64 x)
{
    switch (v.Type) {
    case KT_INT8:
        if (x <= NullInt8 || x > 127)
            return false;
        Store<qint8>(v.Value, qint8(x));
        return true;
    case KT_INT16:
        if (x <= NullInt16 || x > 32767)
            return false;
        Store<qint16>(v.Value, qint16(x));
        return true;
    case KT_INT64:
        Store<qint64>(v.Value, x);
        return true;
    default:
        if (x <= NullInt32 || x > 2147483647)
            return false;
        Store<qint32>(v.Value, qint32(x));
        return true;
    }
}

void StoreNull(THostVariable& v)
{
    switch (v.Type) {
    case KT_BOOLEAN: Store<quint8>(v.Value, NullBoolean); break;
    case KT_CHAR: Store<char>(v.Value, 0); break;
    case KT_MONEY: Store<quint32>(v.Value, 0); Store<quint16>(static_cast<char*>(v.Value) + 4, 0x8000); break;
    case KT_FLOAT: Store<quint64>(v.Value, NullRealBits); break;
    case KT_DATE: case KT_TIME: case KT_TIMESTAMP: case KT_DATETIME: Store<quint32>(v.Value, NullDate); break;
    case KT_BINARY: case KT_BINARY12: std::memset(v.Value, 0, size_t(v.Size)); v.Length = 0; break;
    case KT_INT8: Store<qint8>(v.Value, NullInt8); break;
    case KT_INT16: Store<qint16>(v.Value, NullInt16); break;
    case KT_INT64: Store<qint64>(v.Value, NullInt64); break;
    case KT_INT32: case KT_INT32B: case KT_INT32C: Store<qint32>(v.Value, NullInt32); break;
    default:
        if (IsString(v.Type))
            std::memset(v.Value, 0, size_t(std::min(v.Size, (v.Specif & KT_WIDE) ? 2 : 1)));
    }
}

qint64 LoadMoney(const void* at)
{
    const quint32 low = Load<quint32>(at);
    const qint16 high = Load<qint16>(static_cast<const char*>(at) + 4);
    return (qint64(high) << 32) | low;
}

void StoreMoney(void* at, qint64 hundredths)
{
    Store<quint32>(at, quint32(hundredths & 0xFFFFFFFF));
    Store<qint16>(static_cast<char*>(at) + 4, qint16(hundredths >> 32));
}

std::optional<QByteArray> StringText(const THostVariable& v)
{
    QString text;
    if (v.Specif & KT_WIDE) {
        const auto* chars = static_cast<const char16_t*>(v.Value);
        qsizetype n = 0;
        while (n < v.Size / 2 && chars[n])
            ++n;
        text = QString::fromUtf16(chars, n);
    } else {
        const auto* bytes = static_cast<const char*>(v.Value);
        text = QString::fromUtf8(bytes, qstrnlen(bytes, size_t(v.Size)));
    }
    // The platform knows no empty text apart from null.
    if (text.isEmpty())
        return std::nullopt;
    return text.toUtf8();
}

void StoreString(THostVariable& v, const QString& text)
{
    const int capacity = Capacity(v);
    if (v.Specif & KT_WIDE) {
        const int room = std::min(capacity, v.Size / 2 - 1);
        const QString cut = text.left(std::max(room, 0));
        std::memcpy(v.Value, cut.utf16(), size_t(cut.size()) * 2);
        static_cast<char16_t*>(v.Value)[cut.size()] = 0;
        return;
    }
    const int room = std::max(std::min(capacity, v.Size - 1), 0);
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() > room) {
        qsizetype end = room;
        while (end > 0 && (uchar(utf8[end]) & 0xC0) == 0x80) // a whole character or none
            --end;
        utf8.truncate(end);
    }
    std::memcpy(v.Value, utf8.constData(), size_t(utf8.size()));
    static_cast<char*>(v.Value)[utf8.size()] = 0;
}

QByteArray DecodedBytes(const char* text, unsigned pgType)
{
    const QByteArray raw(text);
    if (pgType == PG_BYTEA && raw.startsWith("\\x"))
        return QByteArray::fromHex(raw.mid(2));
    return raw;
}

void StoreLargeObject(THostVariable& v, const QByteArray& bytes)
{
    if (coresize(v.Value) < size_t(bytes.size()) + 1) {
        void* grown = corerealloc(v.Value, size_t(bytes.size()) + 1);
        if (!grown)
            throw std::bad_alloc();
        v.Value = grown;
    }
    std::memcpy(v.Value, bytes.constData(), size_t(bytes.size()));
    static_cast<char*>(v.Value)[bytes.size()] = 0;
    v.Size = int32_t(coresize(v.Value));
    v.Length = int32_t(bytes.size());
}

QByteArray BinaryBytes(const THostVariable& v)
{
    if (v.Type == KT_BINARY12)
        return QByteArray(static_cast<const char*>(v.Value), 12);
    const int length = v.Length > 0 ? v.Length : Capacity(v);
    return QByteArray(static_cast<const char*>(v.Value), std::min(length, v.Size));
}

bool StoreBinary(THostVariable& v, const QByteArray& bytes)
{
    const int room = v.Type == KT_BINARY12 ? 12 : std::min(Capacity(v), v.Size);
    std::memset(v.Value, 0, size_t(room));
    const int n = std::min(int(bytes.size()), room);
    std::memcpy(v.Value, bytes.constData(), size_t(n));
    v.Length = n;
    return true;
}

} // namespace

bool IsSupportedType(int type)
{
    return (type >= KT_BOOLEAN && type <= KT_BLOB22) || type == KT_INT8 || type == KT_INT64;
}

bool HasRoom(const THostVariable& v)
{
    if (IsLargeObject(v.Type))
        return true;
    if (!v.Value)
        return false;
    if (IsString(v.Type))
        return v.Size >= ((v.Specif & KT_WIDE) ? 2 : 1);
    switch (v.Type) {
    case KT_BOOLEAN: case KT_CHAR: case KT_INT8: return v.Size >= 1;
    case KT_INT16: return v.Size >= 2;
    case KT_MONEY: return v.Size >= 6;
    case KT_FLOAT: case KT_INT64: return v.Size >= 8;
    case KT_BINARY12: return v.Size >= 12;
    case KT_BINARY: return v.Size >= 0;
    default: return v.Size >= 4;
    }
}

unsigned ParamType(const THostVariable& v)
{
    if (IsScaledInteger(v.Type) && Scale(v) > 0)
        return PG_NUMERIC;
    switch (v.Type) {
    case KT_BOOLEAN: return PG_BOOL;
    case KT_INT8: case KT_INT16: return PG_INT2;
    case KT_INT32: case KT_INT32B: case KT_INT32C: return PG_INT4;
    case KT_INT64: return PG_INT8;
    case KT_MONEY: return PG_NUMERIC;
    case KT_FLOAT: return PG_FLOAT8;
    case KT_DATE: return PG_DATE;
    case KT_TIME: return PG_TIME;
    case KT_TIMESTAMP: case KT_DATETIME: return PG_TIMESTAMP;
    case KT_BINARY: case KT_BINARY12: case KT_BLOB: case KT_PICTURE: case KT_BLOB21: case KT_BLOB22: return PG_BYTEA;
    default: return 0;
    }
}

QString ParamTypeName(const THostVariable& v)
{
    switch (ParamType(v)) {
    case PG_NUMERIC: return QStringLiteral("numeric");
    case PG_BOOL: return QStringLiteral("boolean");
    case PG_INT2: return QStringLiteral("smallint");
    case PG_INT4: return QStringLiteral("integer");
    case PG_INT8: return QStringLiteral("bigint");
    case PG_FLOAT8: return QStringLiteral("double precision");
    case PG_DATE: return QStringLiteral("date");
    case PG_TIME: return QStringLiteral("time");
    case PG_TIMESTAMP: return QStringLiteral("timestamp");
    case PG_BYTEA: return QStringLiteral("bytea");
    default: return QStringLiteral("text");
    }
}

void KernelTypeOf(unsigned pgType, int32_t& type, uint32_t& specif)
{
    specif = 0;
    switch (pgType) {
    case PG_BOOL: type = KT_BOOLEAN; break;
    case PG_INT2: type = KT_INT16; break;
    case PG_INT4: type = KT_INT32; break;
    case PG_INT8: type = KT_INT64; break;
    case PG_NUMERIC: type = KT_INT64; specif = 18 * 256 + 4; break;
    case PG_FLOAT4: case PG_FLOAT8: type = KT_FLOAT; break;
    case PG_DATE: type = KT_DATE; break;
    case PG_TIME: type = KT_TIME; break;
    case PG_TIMESTAMP: case PG_TIMESTAMPTZ: type = KT_TIMESTAMP; break;
    case PG_BYTEA: type = KT_BLOB21; break;
    default: type = KT_STRING; specif = 4090; break;
    }
}

std::optional<QByteArray> HostValueText(const THostVariable& v)
{
    if (IsLargeObject(v.Type)) {
        if (!v.Value || v.Length <= 0)
            return std::nullopt;
        QByteArray bytes(static_cast<const char*>(v.Value), v.Length);
        return v.Type == KT_TEXT ? bytes : "\\x" + bytes.toHex();
    }
    if (!v.Value)
        return std::nullopt;
    if (IsScaledInteger(v.Type)) {
        const auto x = LoadInteger(v);
        return x ? std::optional<QByteArray>(ScaledText(*x, Scale(v))) : std::nullopt;
    }
    if (IsString(v.Type))
        return StringText(v);
    switch (v.Type) {
    case KT_BOOLEAN: {
        const auto b = Load<quint8>(v.Value);
        return b == NullBoolean ? std::nullopt : std::optional<QByteArray>(b ? "true" : "false");
    }
    case KT_CHAR: {
        const char c = Load<char>(v.Value);
        return c ? std::optional<QByteArray>(QString(QChar::fromLatin1(c)).toUtf8()) : std::nullopt;
    }
    case KT_MONEY: {
        const qint64 m = LoadMoney(v.Value);
        return m == -(qint64(1) << 47) ? std::nullopt : std::optional<QByteArray>(ScaledText(m, 2));
    }
    case KT_FLOAT: {
        const auto d = Load<double>(v.Value);
        if (Load<quint64>(v.Value) == NullRealBits)
            return std::nullopt;
        return QByteArray::number(d, 'g', 17);
    }
    case KT_DATE: {
        const auto x = Load<quint32>(v.Value);
        return x == NullDate ? std::nullopt : std::optional<QByteArray>(DecodeDate(x).toString(Qt::ISODate).toLatin1());
    }
    case KT_TIME: {
        const auto x = Load<quint32>(v.Value);
        if (x == NullDate)
            return std::nullopt;
        return QTime::fromMSecsSinceStartOfDay(int(x)).toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
    }
    case KT_TIMESTAMP: case KT_DATETIME: {
        const auto x = Load<quint32>(v.Value);
        if (x == NullDate)
            return std::nullopt;
        return DecodeTimestamp(x).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
    }
    case KT_BINARY: case KT_BINARY12:
        return "\\x" + BinaryBytes(v).toHex();
    default:
        return std::nullopt;
    }
}

bool StoreHostValue(THostVariable& v, const char* text, unsigned pgType)
{
    if (IsLargeObject(v.Type)) {
        if (!text) {
            v.Length = 0;
            return true;
        }
        StoreLargeObject(v, DecodedBytes(text, pgType));
        return true;
    }
    if (!v.Value)
        return false;
    if (!text) {
        StoreNull(v);
        return true;
    }
    const QByteArray value(text);
    if (IsScaledInteger(v.Type)) {
        qint64 x = 0;
        if (pgType == PG_BOOL)
            return StoreInteger(v, value == "t" ? 1 : 0);
        return ParseScaled(value, Scale(v), x) && StoreInteger(v, x);
    }
    if (IsString(v.Type)) {
        StoreString(v, pgType == PG_BOOL ? QString::fromLatin1(value == "t" ? "1" : "0")
                                         : QString::fromUtf8(DecodedBytes(text, pgType)));
        return true;
    }
    switch (v.Type) {
    case KT_BOOLEAN:
        if (pgType == PG_BOOL) {
            Store<quint8>(v.Value, value == "t" ? 1 : 0);
            return true;
        } else {
            bool ok = false;
            const double d = value.toDouble(&ok);
            Store<quint8>(v.Value, d != 0.0 ? 1 : 0);
            return ok;
        }
    case KT_CHAR: {
        const QString s = QString::fromUtf8(value);
        Store<char>(v.Value, s.isEmpty() ? 0 : s.at(0).toLatin1());
        return true;
    }
    case KT_MONEY: {
        qint64 hundredths = 0;
        if (!ParseScaled(value, 2, hundredths) || std::llabs(hundredths) >= (qint64(1) << 47))
            return false;
        StoreMoney(v.Value, hundredths);
        return true;
    }
    case KT_FLOAT: {
        bool ok = false;
        Store<double>(v.Value, value.toDouble(&ok));
        return ok;
    }
    case KT_DATE: {
        const QDateTime t = ParseTimestamp(text);
        Store<quint32>(v.Value, EncodeDate(t.date()));
        return t.isValid();
    }
    case KT_TIME: {
        QTime t = QTime::fromString(QString::fromLatin1(value.left(12)), Qt::ISODateWithMs);
        if (!t.isValid())
            t = ParseTimestamp(text).time();
        Store<quint32>(v.Value, quint32(t.msecsSinceStartOfDay()));
        return t.isValid();
    }
    case KT_TIMESTAMP: case KT_DATETIME: {
        const QDateTime t = ParseTimestamp(text);
        if (!t.isValid() || t.date().year() < 1900)
            return false;
        Store<quint32>(v.Value, EncodeTimestamp(t));
        return true;
    }
    case KT_BINARY: case KT_BINARY12:
        return StoreBinary(v, DecodedBytes(text, pgType));
    default:
        return false;
    }
}

QString LiteralText(int type, uint32_t specif, const void* value)
{
    THostVariable v;
    v.Type = type;
    v.Specif = specif;
    v.Value = const_cast<void*>(value);
    v.Size = IsString(type) ? int32_t((specif & 0xFFFF) * ((specif & KT_WIDE) ? 2 : 1) + 2) : 64;
    if (type == KT_BINARY)
        v.Size = int32_t(specif & 0xFFFF);
    if (IsLargeObject(type) || !IsSupportedType(type))
        return QString();
    const std::optional<QByteArray> text = HostValueText(v);
    if (!text)
        return QStringLiteral("NULL");
    switch (ParamType(v)) {
    case PG_BYTEA: return QStringLiteral("X'%1'").arg(QString::fromLatin1(text->mid(2)));
    case PG_DATE: return QStringLiteral("DATE'%1'").arg(QString::fromLatin1(*text));
    case PG_TIME: return QStringLiteral("TIME'%1'").arg(QString::fromLatin1(*text));
    case PG_TIMESTAMP: return QStringLiteral("TIMESTAMP'%1'").arg(QString::fromLatin1(*text));
    case PG_BOOL: return *text == "true" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case 0: {
        QString s = QString::fromUtf8(*text);
        s.replace(QLatin1Char('\''), QLatin1String("''"));
        return QLatin1Char('\'') + s + QLatin1Char('\'');
    }
    default: return QString::fromLatin1(*text);
    }
}

} // namespace kernel
