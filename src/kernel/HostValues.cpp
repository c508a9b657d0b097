/*
 * Converts by the variable's Type: large objects, scaled integers and strings go through helpers
 * of their own first, and a switch takes the rest. HostValueText turns a variable into parameter
 * text and StoreHostValue puts a server text back. ParamType names the server type that has to fit
 * the text HostValueText writes, so the two change together. LiteralText wraps a bare value in a
 * temporary variable and uses both. Nothing is kept between calls; Specif carries the scale or the
 * length limit that the conversions go by.
 */
#include "kernel/HostValues.h"

#include "kernel/sql/DialectText.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace kernel {

namespace {

int Scale(const THostVariable& v)
{
    // For scaled integers the low byte is the number of decimals: KernelTypeOf's 18 * 256 + 4 is
    // 4612, whose low byte gives 4.
    return int(v.Specif & 0xFF);
}

int Capacity(const THostVariable& v)
{
    return int(v.Specif & 0xFFFF);
}

// Tries the longest form first. The cut at 23 characters keeps milliseconds, so 2024-05-01
// 12:30:45.123456 is read as 12:30:45.123; 19 characters end at the seconds, and 10 leave a date
// alone, taken at midnight.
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

void StoreNull(THostVariable& v)
{
    StoreNullValue(v.Type, v.Specif, v.Value, v.Size);
    if (v.Type == KT_BINARY || v.Type == KT_BINARY12)
        v.Length = 0;
}

// The text of a date, time or timestamp; nullopt for the null value.
std::optional<QByteArray> DateTimeText(const THostVariable& v, QByteArray (*text)(uint32_t))
{
    const auto x = Load<uint32_t>(v.Value);
    return x == NullDate ? std::nullopt : std::optional<QByteArray>(text(x));
}

std::optional<QByteArray> StringText(const THostVariable& v)
{
    QString text;
    if (v.Specif & KT_WIDE) {
        text = WideText(v.Value, WideLength(v.Value, v.Size / 2));
    } else {
        const auto* bytes = static_cast<const char*>(v.Value);
        // The search for the terminator stops at Size, so a text that fills its storage without
        // one is not read past the end.
        text = QString::fromUtf8(bytes, qstrnlen(bytes, size_t(v.Size)));
    }
    // The platform knows no empty text apart from null.
    if (text.isEmpty())
        return std::nullopt;
    return text.toUtf8();
}

void StoreString(THostVariable& v, const QString& text)
{
    const bool wide = v.Specif & KT_WIDE;
    // One character of the storage is held back from the text: a wide variable of 20 bytes takes
    // at most 9 characters, a narrow one 19, and fewer when Specif sets a lower limit.
    StoreText(v.Value, text, std::min(Capacity(v), wide ? v.Size / 2 - 1 : v.Size - 1), wide);
}

QByteArray DecodedBytes(const char* text, unsigned pgType)
{
    const QByteArray raw(text);
    // A bytea arrives as hex digits after a backslash and x, so \x4869 becomes the two bytes 48
    // and 69. Values of other types keep their bytes, even when they begin the same way.
    if (pgType == PG_BYTEA && raw.startsWith("\\x"))
        return QByteArray::fromHex(raw.mid(2));
    return raw;
}

void StoreLargeObject(THostVariable& v, const QByteArray& bytes)
{
    // Storage grows but never shrinks here. The extra byte is for the closing zero, which Length
    // does not count: 10 bytes need a block of 11. Growing may move the block, so a pointer taken
    // from Value earlier must not be used afterwards.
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
    // The whole room is cleared first so that a short value leaves no old bytes behind it: 5 bytes
    // in a room of 8 end in three zeros, with Length 5.
    std::memset(v.Value, 0, size_t(room));
    const int n = std::min(int(bytes.size()), room);
    std::memcpy(v.Value, bytes.constData(), size_t(n));
    v.Length = n;
    return true;
}

} // namespace

bool IsSupportedType(int type)
{
    // The range takes in every number between its two constants, so a type added between them
    // counts as supported before the switches below have a case for it.
    return (type >= KT_BOOLEAN && type <= KT_BLOB22) || type == KT_INT8 || type == KT_INT64;
}

bool HasRoom(const THostVariable& v)
{
    // Asked before the null check, because a large object may have no storage yet.
    if (IsLargeObject(v.Type))
        return true;
    if (!v.Value)
        return false;
    if (IsStringType(v.Type))
        return v.Size >= ((v.Specif & KT_WIDE) ? 2 : 1);
    return v.Size >= FixedSize(v.Type);
}

unsigned ParamType(const THostVariable& v)
{
    // Must come before the switch, which would declare a plain integer: 1234 with scale 2 goes out
    // as 12.34, a text the server refuses for an integer parameter.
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
    // Derived from ParamType so that the name and the bound type cannot drift apart; its 0 becomes
    // text here.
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
    // A numeric is held as an integer of ten-thousandths, so 12.5 is stored as 125000.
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
        // An empty large object counts as null, as an empty string does in StringText.
        if (!v.Value || v.Length <= 0)
            return std::nullopt;
        QByteArray bytes(static_cast<const char*>(v.Value), v.Length);
        return v.Type == KT_TEXT ? bytes : "\\x" + bytes.toHex();
    }
    if (!v.Value)
        return std::nullopt;
    if (IsScaledInteger(v.Type)) {
        const auto x = LoadInteger(v.Value, FixedSize(v.Type));
        return x ? std::optional<QByteArray>(ScaledText(*x, Scale(v))) : std::nullopt;
    }
    if (IsStringType(v.Type))
        return StringText(v);
    switch (v.Type) {
    case KT_BOOLEAN: {
        const auto b = Load<quint8>(v.Value);
        return b == NullBoolean ? std::nullopt : std::optional<QByteArray>(b ? "true" : "false");
    }
    case KT_CHAR: {
        const char c = Load<char>(v.Value);
        // A zero character is the null value. Others are read as Latin-1 and sent as UTF-8, so the
        // byte E9 becomes the two bytes C3 A9.
        return c ? std::optional<QByteArray>(QString(QChar::fromLatin1(c)).toUtf8()) : std::nullopt;
    }
    case KT_MONEY: {
        const qint64 m = LoadMoney(v.Value);
        return m == NullMoney ? std::nullopt : std::optional<QByteArray>(ScaledText(m, 2));
    }
    case KT_FLOAT: {
        const auto d = Load<double>(v.Value);
        if (IsNullReal(d))
            return std::nullopt;
        // Seventeen significant digits are enough for any double to come back unchanged from its
        // text.
        return QByteArray::number(d, 'g', 17);
    }
    case KT_DATE: return DateTimeText(v, DateText);
    case KT_TIME: return DateTimeText(v, TimeText);
    case KT_TIMESTAMP: case KT_DATETIME: return DateTimeText(v, TimestampText);
    case KT_BINARY: case KT_BINARY12:
        return "\\x" + BinaryBytes(v).toHex();
    default:
        return std::nullopt;
    }
}

// On false the variable may already have been overwritten: the boolean, float, date and time cases
// store first and report afterwards whether the text was valid.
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
    // Read where libpq keeps it: a call's outputs are many short values.
    const QByteArrayView value(text);
    if (IsScaledInteger(v.Type)) {
        int64_t x = 0;
        const int width = FixedSize(v.Type);
        // The server writes booleans as t and f, which ParseScaled could not read as numbers.
        if (pgType == PG_BOOL)
            return StoreInteger(v.Value, width, value == "t" ? 1 : 0);
        return ParseScaled(value, Scale(v), x) && StoreInteger(v.Value, width, x);
    }
    if (IsStringType(v.Type)) {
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
            // Any number other than zero is true, so 0.5 stores 1.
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
        int64_t hundredths = 0;
        // The bound keeps the null marker, a negative number, from being stored as an amount;
        // 12.34 is stored as 1234 hundredths.
        if (!ParseScaled(value, 2, hundredths) || std::llabs(hundredths) >= -NullMoney)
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
        // Twelve characters reach the milliseconds, as in 12:30:45.123. A timestamp cut there is
        // no time, so its time of day is taken through ParseTimestamp instead.
        const QByteArrayView timeText = value.first(std::min<qsizetype>(value.size(), 12));
        QTime t = QTime::fromString(QString::fromLatin1(timeText), Qt::ISODateWithMs);
        if (!t.isValid())
            t = ParseTimestamp(text).time();
        Store<quint32>(v.Value, quint32(t.msecsSinceStartOfDay()));
        return t.isValid();
    }
    case KT_TIMESTAMP: case KT_DATETIME: {
        // The server's moment as it stands; a Qt local time would refuse the
        // hour the clocks skip in spring.
        if (StoreServerTimestamp(value, v.Value))
            return true;
        const QDateTime t = ParseTimestamp(text);
        // Fractions of a second are dropped by the integer division: 12:30:45.900 is stored as
        // second 45045 of the day.
        return t.isValid() && StoreTimestamp(v.Value, t.date(), t.time().msecsSinceStartOfDay() / 1000);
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
    // Size limits the reading of strings and KT_BINARY only, so these need their true size; the
    // other types accepted here are read by their own fixed widths.
    v.Size = IsStringType(type) || type == KT_BINARY ? ValueSize(type, specif) : 64;
    if (IsLargeObject(type) || !IsSupportedType(type))
        return QString();
    const std::optional<QByteArray> text = HostValueText(v);
    if (!text)
        return QStringLiteral("NULL");
    switch (ParamType(v)) {
    // The text starts with a backslash and x, which the dialect's form does not have: \x4869
    // becomes X'4869'.
    case PG_BYTEA: return QStringLiteral("X'%1'").arg(QString::fromLatin1(text->mid(2)));
    case PG_DATE: return QStringLiteral("DATE'%1'").arg(QString::fromLatin1(*text));
    case PG_TIME: return QStringLiteral("TIME'%1'").arg(QString::fromLatin1(*text));
    case PG_TIMESTAMP: return QStringLiteral("TIMESTAMP'%1'").arg(QString::fromLatin1(*text));
    case PG_BOOL: return *text == "true" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case 0: return DialectText::StringLiteral(QString::fromUtf8(*text));
    default: return QString::fromLatin1(*text);
    }
}

} // namespace kernel
