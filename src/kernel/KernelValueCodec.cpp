/*
 * Translates single column values between the server's text form and fixed-width binary fields, in
 * both directions. KernelTypeOf turns a server type and modifier into a TKernelType, whose Spec
 * and Size then steer EncodeValue (text to bytes) and DecodeValue (bytes to a parameter). Both
 * dispatch on the type to smaller helpers for integers, dates, times and strings, which report
 * failure by a false result or an empty text. Null has no flag of its own in the bytes: each type
 * gives up one of its values for it, so the helpers keep ordinary integers and timestamps off that
 * value. The functions share no changing state, so calls need no order beyond having the type
 * first.
 */
#include "kernel/KernelValueCodec.h"

#include <QTime>
#include <algorithm>
#include <iterator>
#include <limits>

namespace kernel {

namespace {

// Calendar units of the timestamp count, not real durations: with 31 days to a month, a year is
// 372 days or 32140800 seconds, and some counts name no real day.
constexpr uint32_t SecPerDay = 86400;
constexpr uint32_t SecPerMonth = 31 * SecPerDay;
constexpr uint32_t SecPerYear = 12 * SecPerMonth;

// Reads a T and widens it with its sign; for int8_t, -128 gives nullopt and -127 gives -127.
template <typename T>
std::optional<int64_t> LoadUnlessNull(const void* at)
{
    const T value = Load<T>(at);
    return value == std::numeric_limits<T>::min() ? std::nullopt : std::optional<int64_t>(value);
}

// The null value is the type's minimum, so the range starts above it.
template <typename T>
bool StoreInRange(void* at, int64_t value)
{
    // For int8_t this admits -127 to 127. Storing -128 would make a real number read back as null.
    if (value <= std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        return false;
    Store<T>(at, T(value));
    return true;
}

// The type of the limit passed to Store decides how many bytes are written, so the width must
// match the field: a width other than 1, 2 or 4 writes eight bytes.
void StoreNullInteger(void* at, int width)
{
    switch (width) {
    case 1: Store(at, std::numeric_limits<int8_t>::min()); break;
    case 2: Store(at, std::numeric_limits<int16_t>::min()); break;
    case 4: Store(at, std::numeric_limits<int32_t>::min()); break;
    default: Store(at, std::numeric_limits<int64_t>::min()); break;
    }
}

// Takes the size from FixedSize, so a large object gets -1 and answers IsLarge(). Strings would
// get 0 here, which is why WideString builds its type through ValueSize.
TKernelType Of(int type, uint32_t spec = 0)
{
    return {type, spec, FixedSize(type)};
}

// Integers by precision as the platform sizes them; the scale in the low byte.
TKernelType Scaled(int precision, int scale)
{
    // Precision 12 and scale 2 give 12 * 256 + 2 = 3074; Scale() reads the 2 back from the low
    // byte.
    const uint32_t spec = uint32_t(precision) * 256 + uint32_t(scale);
    // Tested from the widest down. Each limit keeps the largest number of that precision within
    // its type: 9 digits fit 32 bits, 4 digits fit 16 (9999 of 32767) and 2 digits fit 8 (99 of
    // 127).
    if (precision >= 10)
        return Of(KT_INT64, spec);
    if (precision >= 5)
        return Of(KT_INT32, spec);
    if (precision >= 3)
        return Of(KT_INT16, spec);
    return Of(KT_INT8, spec);
}

TKernelType WideString(int capacity)
{
    // The capacity sits in the low 16 bits beside the wide flag. A capacity of 63 gives a Size of
    // 63 * 2 + 2 = 128 bytes.
    const uint32_t spec = uint32_t(capacity) | KT_WIDE;
    return {KT_STRING, spec, ValueSize(KT_STRING, spec)};
}

int64_t TimestampSeconds(const QDate& date, int secondsOfDay)
{
    // The year is widened to signed 64 bits first, so a year before 1900 gives a negative count
    // that StoreTimestamp can refuse instead of a wrapped one. 1900-02-01 00:00:01 gives 2678400 +
    // 1 = 2678401.
    return int64_t(date.year() - 1900) * SecPerYear + (date.month() - 1) * SecPerMonth + (date.day() - 1) * SecPerDay
           + secondsOfDay;
}

// A cut that keeps the pieces of a character together: UTF-8 continuation
// bytes and the low half of a surrogate pair.
qsizetype CharacterCut(const QByteArray& utf8, qsizetype room)
{
    // room is the index of the first byte left out. While that byte continues a character, the cut
    // moves back to the character's first byte: for the two bytes C3 A9 and room 1, the result is
    // 0.
    while (room > 0 && room < utf8.size() && (uchar(utf8[room]) & 0xC0) == 0x80)
        --room;
    return room;
}

qsizetype CharacterCut(const QString& text, qsizetype room)
{
    // A pair has just two halves, so one step back is enough.
    return room > 0 && room < text.size() && text[room].isLowSurrogate() ? room - 1 : room;
}

int Scale(const TKernelType& type)
{
    return int(type.Spec & 0xFF);
}

// A decoded server text as a parameter: false for a value that encodes none.
bool TextParam(const QByteArray& text, QVariant& value)
{
    // The text functions return an empty text for a code that is no date or time, and this turns
    // it into a failed decode.
    if (text.isEmpty())
        return false;
    value = QString::fromLatin1(text);
    return true;
}

} // namespace

double NullReal()
{
    double value;
    // The null is defined by its bit pattern, so it is copied as bits and IsNullReal compares
    // bits, not numbers.
    std::memcpy(&value, &NullRealBits, sizeof value);
    return value;
}

bool IsNullReal(double value)
{
    return Load<uint64_t>(&value) == NullRealBits;
}

int FixedSize(int type)
{
    // The sign carries meaning: IsLargeObject and TKernelType::IsLarge both test for a negative
    // size, so a new large type must return -1 here.
    switch (type) {
    case KT_BOOLEAN: case KT_CHAR: case KT_INT8: return 1;
    case KT_INT16: return 2;
    case KT_INT32: case KT_INT32B: case KT_INT32C: case KT_DATE: case KT_TIME: case KT_TIMESTAMP: case KT_DATETIME:
        return 4;
    case KT_MONEY: return 6;
    case KT_FLOAT: case KT_INT64: return 8;
    case KT_BINARY12: return 12;
    case KT_BLOB: case KT_PICTURE: case KT_TEXT: case KT_BLOB21: case KT_BLOB22: return -1;
    default: return 0;
    }
}

bool IsScaledInteger(int type)
{
    return type == KT_INT8 || type == KT_INT16 || type == KT_INT32 || type == KT_INT64 || type == KT_INT32B
           || type == KT_INT32C;
}

bool IsStringType(int type)
{
    return type == KT_STRING || type == KT_STRING8 || type == KT_STRING9;
}

bool IsLargeObject(int type)
{
    return FixedSize(type) < 0;
}

int ValueSize(int type, uint32_t specif)
{
    // Capacity 10 takes 22 bytes when wide and 11 otherwise, the terminating zero included.
    const int capacity = int(specif & 0xFFFF);
    if (IsStringType(type))
        return (specif & KT_WIDE) ? capacity * 2 + 2 : capacity + 1;
    return type == KT_BINARY ? capacity : FixedSize(type);
}

bool StoreNullValue(int type, uint32_t specif, void* at, int size)
{
    // size matters only to strings and binaries. The other types write their full width whatever
    // size says, so the caller must have that room.
    if (IsScaledInteger(type)) {
        StoreNullInteger(at, FixedSize(type));
        return true;
    }
    if (IsStringType(type)) {
        // A field smaller than the terminator gets only the zero bytes that fit.
        std::memset(at, 0, size_t(std::min(size, (specif & KT_WIDE) ? 2 : 1)));
        return true;
    }
    switch (type) {
    case KT_BOOLEAN: Store<uint8_t>(at, NullBoolean); return true;
    case KT_CHAR: Store<char>(at, 0); return true;
    case KT_MONEY: StoreMoney(at, NullMoney); return true;
    case KT_FLOAT: Store<uint64_t>(at, NullRealBits); return true;
    case KT_DATE: case KT_TIME: case KT_TIMESTAMP: case KT_DATETIME: Store<uint32_t>(at, NullDate); return true;
    case KT_BINARY: case KT_BINARY12: std::memset(at, 0, size_t(size)); return true;
    default: return false;
    }
}

std::optional<int64_t> LoadInteger(const void* at, int width)
{
    switch (width) {
    case 1: return LoadUnlessNull<int8_t>(at);
    case 2: return LoadUnlessNull<int16_t>(at);
    case 4: return LoadUnlessNull<int32_t>(at);
    default: return LoadUnlessNull<int64_t>(at);
    }
}

bool StoreInteger(void* at, int width, int64_t value)
{
    // The width picks the range as well as the bytes written: 40000 is refused at width 2 and
    // stored at width 4.
    switch (width) {
    case 1: return StoreInRange<int8_t>(at, value);
    case 2: return StoreInRange<int16_t>(at, value);
    case 4: return StoreInRange<int32_t>(at, value);
    default: return StoreInRange<int64_t>(at, value);
    }
}

QByteArray ScaledText(int64_t value, int scale)
{
    if (scale == 0)
        return QByteArray::number(value);
    const bool negative = value < 0;
    // Adding 1 before the negation keeps it within int64_t; the 1 is put back once the number is
    // unsigned.
    const uint64_t magnitude = negative ? uint64_t(-(value + 1)) + 1 : uint64_t(value); // no overflow at the minimum
    // Padding to scale + 1 digits leaves at least one before the point: 5 at scale 2 becomes
    // "005", then "0.05".
    const QByteArray digits = QByteArray::number(magnitude).rightJustified(scale + 1, '0');
    return (negative ? "-" : "") + digits.left(digits.size() - scale) + '.' + digits.right(scale);
}

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// magnitude * 10 + digit, false past the largest int64_t.
bool AppendDigit(uint64_t& magnitude, int digit)
{
    // Tested before multiplying, as the product itself could wrap. 922337203685477580 still takes
    // a 7, which gives the largest int64_t, but not an 8.
    if (magnitude > (uint64_t(INT64_MAX) - uint64_t(digit)) / 10)
        return false;
    magnitude = magnitude * 10 + uint64_t(digit);
    return true;
}

} // namespace

namespace {

// Its length bounds the scales ParsePlain accepts, 0 to 4, the same limit KernelTypeOf sets for
// scaled integers.
constexpr uint64_t PowersOfTen[] = {1, 10, 100, 1000, 10000};

// Digits from at on into magnitude; where they end.
const char* TakeDigits(const char* at, const char* end, uint64_t& magnitude)
{
    // The number goes on from what magnitude already holds, so a second call after the point joins
    // the fraction to the whole part. Characters below '0' wrap to large unsigned values and end
    // the run. Overflow is not checked here; ParsePlain discards results that are too long.
    for (; at < end && unsigned(*at - '0') < 10; ++at)
        magnitude = magnitude * 10 + uint64_t(*at - '0');
    return at;
}

// The server's own text of an integer or of a number with at most the
// scale's digits after the point, short enough that it cannot overflow,
// read in one pass: every number of every record read comes this way.
// Anything else (blanks, a sign, more digits) is left to the full reading.
bool ParsePlain(QByteArrayView text, int scale, int64_t& value)
{
    const char* at = text.data();
    const char* end = at + text.size();
    // A leading minus is read here. A plus stops the digits at once, and the text is left to
    // ParseScaled.
    const bool negative = at < end && *at == '-';
    at += negative ? 1 : 0;
    uint64_t magnitude = 0;
    const char* point = TakeDigits(at, end, magnitude);
    const char* last = point;
    if (point < end && *point == '.')
        last = TakeDigits(point + 1, end, magnitude);
    const qsizetype whole = point - at;
    const qsizetype fraction = last == point ? 0 : last - point - 1;
    // The limits protect the next step: fraction <= scale and the table's length keep its index in
    // range, and whole + scale <= 18 keeps the result below 10^18. value is untouched on false, so
    // the caller can try the full reading.
    if (last != end || whole + fraction == 0 || fraction > scale || scale >= qsizetype(std::size(PowersOfTen))
        || whole + scale > 18)
        return false;
    // "12.5" at scale 2 has gathered 125 with one fraction digit, so it is multiplied by 10 to
    // give 1250.
    magnitude *= PowersOfTen[scale - fraction];
    value = negative ? -int64_t(magnitude) : int64_t(magnitude);
    return true;
}

} // namespace

bool ParseScaled(QByteArrayView text, int scale, int64_t& value)
{
    if (ParsePlain(text, scale, value))
        return true;
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end && IsBlank(*at))
        ++at;
    while (end > at && IsBlank(end[-1]))
        --end;
    // The sign is noted before it is skipped; a second sign then fails as a character that is no
    // digit.
    const bool negative = at < end && *at == '-';
    if (at < end && (*at == '-' || *at == '+'))
        ++at;
    uint64_t magnitude = 0;
    int digits = 0;
    int fraction = -1; // digits after the point so far, -1 before it
    for (; at < end; ++at) {
        if (*at == '.' && fraction < 0) {
            fraction = 0;
            continue;
        }
        if (*at < '0' || *at > '9')
            return false;
        // Digits past the scale are dropped, not rounded, but only after the test above, so
        // "1.29x" still fails. "-1.29" at scale 1 gives -12.
        if (fraction >= scale)
            continue;
        // Eighteen digits cannot overflow; only longer numbers are checked.
        if (digits < 18)
            magnitude = magnitude * 10 + uint64_t(*at - '0');
        else if (!AppendDigit(magnitude, *at - '0'))
            return false;
        ++digits;
        if (fraction >= 0)
            ++fraction;
    }
    if (digits == 0 && scale == 0)
        return false;
    // Fills the missing fraction digits: at scale 2, "7" gets two zeros and becomes 700, "7.5"
    // gets one and becomes 750. The zeros can overflow as well, so they pass the same check.
    for (int i = std::max(fraction, 0); i < scale; ++i)
        if (!AppendDigit(magnitude, 0))
            return false;
    // AppendDigit keeps magnitude within the largest int64_t, so the negation cannot overflow.
    value = negative ? -int64_t(magnitude) : int64_t(magnitude);
    return true;
}

int64_t LoadMoney(const void* at)
{
    const uint32_t low = Load<uint32_t>(at);
    // The high part is signed so that its sign spreads over the upper bits, while the low part
    // must stay unsigned. For -1 they are -1 and 0xFFFFFFFF, which join to -1 again.
    const int16_t high = Load<int16_t>(static_cast<const char*>(at) + 4);
    return (int64_t(high) << 32) | low;
}

void StoreMoney(void* at, int64_t hundredths)
{
    // Only the low 48 bits are kept, so hundredths must already lie within a signed 48-bit range.
    Store<uint32_t>(at, uint32_t(hundredths & 0xFFFFFFFF));
    Store<uint16_t>(static_cast<char*>(at) + 4, uint16_t((hundredths >> 32) & 0xFFFF));
}

namespace {

// A date's code: 31 days to every month, 372 to every year.
uint32_t DateCode(int year, int month, int day)
{
    // 2024-02-29 gives 2024 * 372 + 31 + 28 = 752987.
    return uint32_t(year * 372 + (month - 1) * 31 + day - 1);
}

} // namespace

uint32_t EncodeDate(const QDate& date)
{
    return DateCode(date.year(), date.month(), date.day());
}

QDate DecodeDate(uint32_t value)
{
    // A value with the top bit set (the null value among them) is no date.
    const auto v = int32_t(value);
    // 752987 / 372 is 2024; 752987 / 31 is 24289, whose remainder by 12 is 1, so February; the
    // remainder by 31 is 28, so day 29. A code for February 30 makes an invalid QDate.
    return QDate(v / 372, (v / 31) % 12 + 1, v % 31 + 1);
}

uint32_t EncodeTimestamp(const QDate& date, int secondsOfDay)
{
    return uint32_t(TimestampSeconds(date, secondsOfDay));
}

bool StoreTimestamp(void* at, const QDate& date, int secondsOfDay)
{
    const int64_t seconds = TimestampSeconds(date, secondsOfDay);
    // The count must be tested while it is still 64 bits wide. The null's number falls inside the
    // range, at 1966-10-25 03:14:08, so that one second cannot be stored.
    if (seconds < 0 || seconds > std::numeric_limits<uint32_t>::max() || seconds == NullDate)
        return false;
    Store<uint32_t>(at, uint32_t(seconds));
    return true;
}

QDate DecodeTimestamp(uint32_t value, int& secondsOfDay)
{
    // The time of day is set even when the date turns out invalid, so callers must test the date.
    // 2678401 gives 1 second here and 1900-02-01 below.
    secondsOfDay = int(value % SecPerDay);
    return QDate(int(value / SecPerYear) + 1900, int((value / SecPerMonth) % 12) + 1, int((value / SecPerDay) % 31) + 1);
}

QByteArray DateText(uint32_t value)
{
    return DecodeDate(value).toString(Qt::ISODate).toLatin1();
}

QByteArray TimeText(uint32_t value)
{
    return QTime::fromMSecsSinceStartOfDay(int(value)).toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
}

QByteArray TimestampText(uint32_t value)
{
    int seconds = 0;
    const QDate date = DecodeTimestamp(value, seconds);
    // Without this test the time alone would make the text non-empty, and DecodeValue would take
    // it for a value.
    if (!date.isValid())
        return {};
    return (date.toString(Qt::ISODate) + QLatin1Char(' ')
            + QTime::fromMSecsSinceStartOfDay(seconds * 1000).toString(QStringLiteral("HH:mm:ss")))
        .toLatin1();
}

qsizetype WideLength(const void* at, qsizetype room)
{
    const auto* chars = static_cast<const char*>(at);
    qsizetype length = 0;
    // Stops at room when there is no zero, so a result equal to room means the text is
    // unterminated within it. Load is used because the characters may be unaligned.
    while (length < room && Load<char16_t>(chars + 2 * length) != 0)
        ++length;
    return length;
}

QString WideText(const void* at, qsizetype length)
{
    // The caller vouches for length characters at the address; no zero is looked for.
    QString text(length, Qt::Uninitialized);
    std::memcpy(text.data(), at, size_t(length) * 2);
    return text;
}

void StoreText(void* at, const QString& text, qsizetype room, bool wide)
{
    if (wide) {
        // A negative room counts as 0. The buffer must hold one character beyond room for the
        // zero, and what follows that zero is left as it was.
        const qsizetype length = CharacterCut(text, std::clamp<qsizetype>(room, 0, text.size()));
        std::memcpy(at, text.utf16(), size_t(length) * 2);
        Store<char16_t>(static_cast<char*>(at) + 2 * length, 0);
        return;
    }
    // Converted before cutting, because room counts bytes here and one character may take several.
    const QByteArray utf8 = text.toUtf8();
    const qsizetype length = CharacterCut(utf8, std::clamp<qsizetype>(room, 0, utf8.size()));
    std::memcpy(at, utf8.constData(), size_t(length));
    static_cast<char*>(at)[length] = 0;
}

TKernelType KernelTypeOf(unsigned typeOid, int typeMod)
{
    switch (typeOid) {
    case PG_BOOL: return Of(KT_BOOLEAN);
    case PG_INT2: return Of(KT_INT16);
    case PG_INT4: case PG_OID: return Of(KT_INT32);
    case PG_INT8: return Of(KT_INT64);
    case PG_FLOAT4: case PG_FLOAT8: return Of(KT_FLOAT);
    case PG_CHAR: return Of(KT_CHAR);
    case PG_NAME: return WideString(63);
    case PG_DATE: return Of(KT_DATE);
    case PG_TIME: return Of(KT_TIME);
    case PG_TIMESTAMP: case PG_TIMESTAMPTZ: return Of(KT_TIMESTAMP);
    case PG_BYTEA: return Of(KT_BLOB);
    case PG_BPCHAR: case PG_VARCHAR:
        // The modifier holds the length plus 4; without one the text is unbounded.
        return typeMod >= 5 ? WideString(typeMod - 4) : Of(KT_TEXT);
    case PG_NUMERIC: {
        // A numeric without a declared precision has no fixed scale to store an integer by.
        if (typeMod < 4)
            return Of(KT_FLOAT);
        // The precision is in the upper half and the scale in the lower, after taking off 4:
        // 786438 gives 786434, so precision 12 and scale 2.
        const int precision = ((typeMod - 4) >> 16) & 0xFFFF;
        const int scale = (typeMod - 4) & 0xFFFF;
        // Eighteen digits fit a 64-bit integer; a larger precision or scale goes to a
        // floating-point value.
        return precision <= 18 && scale <= 4 ? Scaled(precision, scale) : Of(KT_FLOAT);
    }
    default: return Of(KT_TEXT);
    }
}

namespace {

// ASCII text widened straight into a wide string's buffer (zeroed before);
// false for other text or text longer than the capacity.
bool StoreAscii(QByteArrayView text, qsizetype capacity, void* buffer)
{
    // Counts bytes, so false is not final: four bytes of UTF-8 may be two characters. StoreString
    // then counts again in characters.
    if (text.size() > capacity)
        return false;
    char* out = static_cast<char*>(buffer);
    for (const char c : text) {
        // Characters before this one are already written; StoreString overwrites them or reports
        // failure.
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
        Store<char16_t>(out, char16_t(c));
        out += 2;
    }
    return true;
}

// A string of 16-bit characters, its room after them zeroed.
bool StoreString(QByteArrayView value, const TKernelType& type, void* buffer)
{
    const qsizetype capacity = type.Spec & 0xFFFF;
    qsizetype length = value.size();
    if (!StoreAscii(value, capacity, buffer)) {
        const QString string = QString::fromUtf8(value);
        // A text too long is refused, not cut as StoreText does.
        if (string.size() > capacity)
            return false;
        length = string.size();
        std::memcpy(buffer, string.utf16(), size_t(length) * 2);
    }
    // length is at most the capacity and Size has room for one character more, so at least the
    // terminator is written. "ab" at capacity 4 fills 4 of 10 bytes and zeroes the other 6.
    std::memset(static_cast<char*>(buffer) + length * 2, 0, size_t(type.Size - length * 2));
    return true;
}

} // namespace

namespace {

// Digits at the start of text, as a number; -1 where one is not a digit.
int FixedDigits(QByteArrayView text, qsizetype count)
{
    int number = 0;
    for (qsizetype i = 0; i < count; ++i) {
        // Characters below '0' wrap to large unsigned values, so one comparison covers both sides.
        // The caller must have checked that count characters are there.
        const unsigned digit = unsigned(text[i] - '0');
        if (digit > 9)
            return -1;
        number = number * 10 + int(digit);
    }
    return number;
}

// The parts of the server's "YYYY-MM-DD", false when it is no valid date.
bool ServerDateParts(QByteArrayView text, int& year, int& month, int& day)
{
    // The length is tested first, since the indexing and slices below rely on ten characters. A
    // year of five digits fails at the first dash.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-')
        return false;
    year = FixedDigits(text, 4);
    month = FixedDigits(text.sliced(5), 2);
    day = FixedDigits(text.sliced(8), 2);
    // The tests above zero also catch the -1 of FixedDigits.
    return year > 0 && month > 0 && day > 0 && QDate::isValid(year, month, day);
}

// Values other than the numbers and texts that most records are made of,
// off their path.
bool EncodeParsed(const TKernelType& type, QByteArrayView value, void* buffer)
{
    switch (type.Type) {
    case KT_FLOAT: {
        bool ok = false;
        Store<double>(buffer, value.toDouble(&ok));
        return ok;
    }
    case KT_DATE: {
        // Every date of a record read: its code comes from the parts, no QDate made.
        int year = 0, month = 0, day = 0;
        const bool valid = ServerDateParts(value, year, month, day);
        // Bad text still leaves the null code in the buffer, though the result is false; a
        // timestamp that fails below leaves the buffer untouched.
        Store<uint32_t>(buffer, valid ? DateCode(year, month, day) : NullDate);
        return valid;
    }
    case KT_TIME: {
        // Twelve characters are "HH:mm:ss.zzz", so "10:20:30.123456" is cut to milliseconds and
        // any zone after them is dropped.
        const QTime time = QTime::fromString(QString::fromLatin1(value.first(std::min<qsizetype>(12, value.size()))), Qt::ISODateWithMs);
        Store<uint32_t>(buffer, time.isValid() ? uint32_t(time.msecsSinceStartOfDay()) : NullDate);
        return time.isValid();
    }
    case KT_TIMESTAMP:
        return StoreServerTimestamp(value, buffer);
    }
    return false;
}

} // namespace

QDate ServerDate(QByteArrayView text)
{
    int year = 0, month = 0, day = 0;
    return ServerDateParts(text, year, month, day) ? QDate(year, month, day) : QDate();
}

bool StoreServerTimestamp(QByteArrayView text, void* buffer)
{
    const QDate date = ServerDate(text);
    // The length test must come before the indexing. Nineteen characters reach the end of the
    // seconds; a fraction or zone after them is ignored.
    if (!date.isValid() || text.size() < 19 || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return false;
    const int hour = FixedDigits(text.sliced(11), 2);
    const int minute = FixedDigits(text.sliced(14), 2);
    const int second = FixedDigits(text.sliced(17), 2);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return false;
    // 10:20:30 gives (10 * 60 + 20) * 60 + 30 = 37230. StoreTimestamp can still refuse the moment
    // as out of range.
    return StoreTimestamp(buffer, date, (hour * 60 + minute) * 60 + second);
}

bool EncodeValue(const TKernelType& type, QByteArrayView value, bool isNull, void* buffer, int size)
{
    if (type.IsLarge() || size < type.Size)
        return false;
    if (isNull) {
        // StoreNullValue writes only a string's terminator, so the rest of the field is zeroed
        // here and keeps no old characters.
        if (type.Type == KT_STRING)
            std::memset(buffer, 0, size_t(type.Size));
        return StoreNullValue(type.Type, type.Spec, buffer, type.Size);
    }
    switch (type.Type) {
    case KT_BOOLEAN:
        Store<uint8_t>(buffer, value == "t" ? 1 : 0);
        return true;
    case KT_CHAR:
        // An empty text is stored as 0, which is also the null character, so DecodeValue gives it
        // back as null.
        Store<char>(buffer, value.isEmpty() ? 0 : value.at(0));
        return true;
    case KT_INT8: case KT_INT16: case KT_INT32: case KT_INT64: {
        // The plain reading in line: the full one is for the rare rest.
        int64_t number = 0;
        // A number can parse and still fail here: "300" does not fit a one-byte integer, and
        // StoreInteger then leaves the buffer alone.
        return (ParsePlain(value, Scale(type), number) || ParseScaled(value, Scale(type), number))
            && StoreInteger(buffer, type.Size, number);
    }
    case KT_STRING:
        return StoreString(value, type, buffer);
    default:
        return EncodeParsed(type, value, buffer);
    }
}

bool DecodeValue(const TKernelType& type, const void* buffer, int size, QVariant& value)
{
    // Cleared first, so the cases below return true with value untouched to report the kernel's
    // null, and false leaves no old value behind.
    value = QVariant();
    if (type.IsLarge() || size < type.Size)
        return false;
    switch (type.Type) {
    case KT_BOOLEAN: {
        const uint8_t byte = Load<uint8_t>(buffer);
        if (byte != NullBoolean)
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
        const std::optional<int64_t> number = LoadInteger(buffer, type.Size);
        // Passed on as decimal text, so the scale is applied exactly, without floating point.
        if (number)
            value = QString::fromLatin1(ScaledText(*number, Scale(type)));
        return true;
    }
    case KT_FLOAT:
        if (!IsNullReal(Load<double>(buffer)))
            value = Load<double>(buffer);
        return true;
    case KT_STRING: {
        // The text ends at its zero, which must come within the capacity.
        const qsizetype capacity = type.Spec & 0xFFFF;
        // The search covers the terminator's place too: with capacity 4 and 10 bytes, a text
        // without a zero gives 5 and is refused.
        const qsizetype length = WideLength(buffer, size / 2);
        if (length > capacity)
            return false;
        // An empty string and a null string have the same bytes, so both become a null parameter.
        if (length > 0)
            value = WideText(buffer, length);
        return true;
    }
    case KT_DATE: {
        const uint32_t code = Load<uint32_t>(buffer);
        // The null code is tested first and succeeds with a null value; it must not reach
        // DateText, whose empty result would count as a failure.
        return code == NullDate || TextParam(DateText(code), value);
    }
    case KT_TIME: {
        const uint32_t code = Load<uint32_t>(buffer);
        return code == NullDate || TextParam(TimeText(code), value);
    }
    case KT_TIMESTAMP: {
        const uint32_t code = Load<uint32_t>(buffer);
        return code == NullDate || TextParam(TimestampText(code), value);
    }
    }
    return false;
}

} // namespace kernel
