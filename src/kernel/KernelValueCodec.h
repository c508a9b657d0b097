#pragma once

// The platform's fixed binary value encodings of the kernel types (KT_* of
// KernelSql.h) and their server text forms: one codec for host variables,
// cursor records and the database access layer's converters.

#include "kernel/KernelSql.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <cstring>
#include <optional>

namespace kernel {

// Server type numbers the kernel binds and reads.
enum : unsigned {
    PG_BOOL = 16, PG_BYTEA = 17, PG_CHAR = 18, PG_NAME = 19, PG_INT8 = 20, PG_INT2 = 21, PG_INT4 = 23,
    PG_TEXT = 25, PG_OID = 26, PG_FLOAT4 = 700, PG_FLOAT8 = 701, PG_BPCHAR = 1042, PG_VARCHAR = 1043,
    PG_DATE = 1082, PG_TIME = 1083, PG_TIMESTAMP = 1114, PG_TIMESTAMPTZ = 1184, PG_NUMERIC = 1700,
};

// The kernel's null values; integers use their type's minimum.
constexpr uint8_t NullBoolean = 0x80;
constexpr uint32_t NullDate = 0x80000000u; // dates, times and timestamps
constexpr int64_t NullMoney = -(int64_t(1) << 47);
constexpr uint64_t NullRealBits = 0xFFEE4345D8E6CB89ull;
double NullReal();
bool IsNullReal(double value);

// Values stand unaligned in records and host variables.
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

// Bytes of a value of a type of fixed size; -1 for large objects, 0 for
// texts, KT_BINARY (sized by the type modifier) and unknown types.
int FixedSize(int type);
bool IsScaledInteger(int type);
bool IsStringType(int type);
bool IsLargeObject(int type);
// Bytes of a value in a record or host variable: texts their capacity in
// characters and a terminating zero, two bytes each when wide; binaries
// their capacity; other types as FixedSize.
int ValueSize(int type, uint32_t specif);

// Writes the type's null value: texts get a terminating zero (two bytes
// when wide), binaries size zero bytes. False for types with no null value.
bool StoreNullValue(int type, uint32_t specif, void* at, int size);

// Integers of 1, 2, 4 or 8 bytes; nullopt for the null value. A value that
// does not fit the width, or is its null value, is not stored.
std::optional<int64_t> LoadInteger(const void* at, int width);
bool StoreInteger(void* at, int width, int64_t value);

// An integer of the scale as decimal text: 12345 at scale 2 is "123.45";
// and decimal text as an integer of the scale, cut below its last digit.
QByteArray ScaledText(int64_t value, int scale);
bool ParseScaled(QByteArrayView text, int scale, int64_t& value);

// Money: 48-bit count of hundredths in 6 bytes, low 32 bits first.
int64_t LoadMoney(const void* at);
void StoreMoney(void* at, int64_t hundredths);

// Dates: year*372 + (month-1)*31 + day-1. Timestamps: seconds from 1900 in
// years of twelve 31-day months, so 32 bits hold 1900-01-01 00:00:00 to
// 2033-08-18 06:28:15. Decoding gives an invalid date for a value that
// encodes none.
uint32_t EncodeDate(const QDate& date);
QDate DecodeDate(uint32_t value);
// EncodeTimestamp takes a moment within the range. StoreTimestamp stores
// one; false, storing nothing, for a moment outside it or one whose number
// is the null value.
uint32_t EncodeTimestamp(const QDate& date, int secondsOfDay);
bool StoreTimestamp(void* at, const QDate& date, int secondsOfDay);
QDate DecodeTimestamp(uint32_t value, int& secondsOfDay);

// The server's "2024-02-29" (what follows is not read), or an invalid date
// for any other text. StoreServerTimestamp stores the server's
// "2026-12-16 10:20:30.5+01" to the second, without the zone; false for any
// other text. The moment is read as it stands, not as a local time, so an
// hour that the clocks skip is still a value.
QDate ServerDate(QByteArrayView text);
bool StoreServerTimestamp(QByteArrayView text, void* buffer);

// Server text of a date, time (milliseconds of the day) and timestamp;
// empty for a value that encodes none.
QByteArray DateText(uint32_t value);
QByteArray TimeText(uint32_t value);
QByteArray TimestampText(uint32_t value);

// Characters of a zero-terminated 16-bit text within room characters, and
// the first length characters of such a text.
qsizetype WideLength(const void* at, qsizetype room);
QString WideText(const void* at, qsizetype length);

// Stores the text zero-terminated: at most room 16-bit characters when wide,
// else room bytes of UTF-8, cut before a character that would not fit whole.
// The zero takes a character more.
void StoreText(void* at, const QString& text, qsizetype room, bool wide);

// A column type of a cursor.
struct TKernelType {
    int Type = KT_TEXT;
    uint32_t Spec = 0;
    // Bytes of a value in a record; -1 for a large object.
    int Size = -1;
    bool IsLarge() const { return Size < 0; }
};

// The kernel type of a server column type (type oid and modifier).
TKernelType KernelTypeOf(unsigned typeOid, int typeMod);

// A server value (text form, or null) stored in the kernel's encoding into
// size bytes; false when the value does not fit.
bool EncodeValue(const TKernelType& type, QByteArrayView text, bool isNull, void* buffer, int size);
// A kernel value turned into a parameter for the server (null QVariant for
// the kernel's null value); false for a value that cannot be decoded.
bool DecodeValue(const TKernelType& type, const void* buffer, int size, QVariant& value);

} // namespace kernel
