/*
 * Checks how server values in text form become the fixed-size binary values of records and host
 * variables, and how they come back. The tests go through whole values first (EncodeValue,
 * DecodeValue, StoreHostValue) and then through the pieces: dates, timestamps, cut texts, sizes,
 * money, scaled integers and null values. Null has no flag of its own in the binary form; it is a
 * reserved number or an empty text, so a real value that would coincide with a reserved number has
 * to be refused. Several buffers are filled with a pattern or have a spare byte, to reveal writes
 * that are missing or go too far.
 */
#include "common/QtPrint.h"
#include "kernel/HostValues.h"
#include "kernel/KernelValueCodec.h"

#include <ctime>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using namespace kernel;

// A server value stored in a record and read back as the parameter the kernel
// would send for it.
struct TRoundTrip {
    unsigned Oid;
    // PostgreSQL's type modifier; -1 stands for a type without one.
    int TypeMod;
    const char* Text; // null: the null value
    // False means that the encoder must refuse the text, and Back is then not looked at.
    bool Fits;
    const char* Back; // null: the null value
};

// Packs a modifier the way PostgreSQL does for numeric: precision in the upper 16 bits, scale in
// the lower ones, plus 4. Numeric(4, 2) gives 4 * 65536 + 2 + 4 = 262150.
constexpr int Numeric(int precision, int scale)
{
    return ((precision << 16) | scale) + 4;
}

TEST(KernelValueCodec, ServerValuesSurviveRecords)
{
    // The limit of a varchar is its modifier less 4 and counts characters: "žluť" fits in 4
    // although it has 6 bytes in UTF-8, and does not fit in 3. An empty text comes back as null,
    // for the two are stored alike. Numerics are stored as scaled integers, so -12.7 with one
    // decimal is -127 in one byte, and -12.5 with two decimals returns as -12.50. Timestamps lose
    // fractions of a second and the zone offset, with no conversion of the hour.
    const std::vector<TRoundTrip> cases = {
        {PG_BOOL, -1, "t", true, "true"},
        {PG_BOOL, -1, "f", true, "false"},
        {PG_BOOL, -1, nullptr, true, nullptr},
        {PG_CHAR, -1, "E", true, "E"},
        {PG_CHAR, -1, nullptr, true, nullptr},
        {PG_INT2, -1, "32767", true, "32767"},
        {PG_INT2, -1, "-32767", true, "-32767"},
        {PG_INT2, -1, "-32768", false, nullptr}, // the null value itself
        {PG_INT2, -1, "32768", false, nullptr},
        {PG_INT2, -1, nullptr, true, nullptr},
        {PG_INT4, -1, "-2147483647", true, "-2147483647"},
        {PG_INT4, -1, "2147483648", false, nullptr},
        {PG_INT8, -1, "9223372036854775807", true, "9223372036854775807"},
        {PG_INT8, -1, nullptr, true, nullptr},
        {PG_NUMERIC, Numeric(2, 1), "-12.7", true, "-12.7"},
        {PG_NUMERIC, Numeric(2, 1), "12.8", false, nullptr}, // 128 is past a byte
        {PG_NUMERIC, Numeric(4, 2), "-12.5", true, "-12.50"},
        {PG_NUMERIC, Numeric(4, 2), "0.05", true, "0.05"},
        {PG_NUMERIC, Numeric(9, 3), "-0.001", true, "-0.001"},
        {PG_NUMERIC, Numeric(18, 4), "-922337203685477.5807", true, "-922337203685477.5807"},
        {PG_NUMERIC, Numeric(14, 2), nullptr, true, nullptr},
        {PG_FLOAT8, -1, "-1.5", true, "-1.5"},
        {PG_NUMERIC, -1, "2.25", true, "2.25"},
        {PG_FLOAT8, -1, "NaNx", false, nullptr},
        {PG_FLOAT8, -1, nullptr, true, nullptr},
        {PG_VARCHAR, 4 + 4, "žluť", true, "žluť"},
        {PG_VARCHAR, 3 + 4, "žluť", false, nullptr},
        {PG_VARCHAR, 8 + 4, "ab", true, "ab"},
        {PG_VARCHAR, 8 + 4, "", true, nullptr},
        {PG_VARCHAR, 8 + 4, "čaj", true, "čaj"},
        {PG_VARCHAR, 4 + 4, nullptr, true, nullptr},
        {PG_NAME, -1, "tobjct", true, "tobjct"},
        {PG_DATE, -1, "0001-01-01", true, "0001-01-01"},
        {PG_DATE, -1, "9999-12-31", true, "9999-12-31"},
        {PG_DATE, -1, "2024-02-29", true, "2024-02-29"},
        {PG_DATE, -1, "2024-02-30", false, nullptr},
        {PG_DATE, -1, "2024-2-29", false, nullptr},
        {PG_DATE, -1, "20240229", false, nullptr},
        {PG_DATE, -1, "0000-01-01", false, nullptr},
        {PG_DATE, -1, nullptr, true, nullptr},
        {PG_TIME, -1, "00:00:00", true, "00:00:00.000"},
        {PG_TIME, -1, "23:59:59.999", true, "23:59:59.999"},
        {PG_TIME, -1, nullptr, true, nullptr},
        {PG_TIMESTAMP, -1, "1900-01-01 00:00:00", true, "1900-01-01 00:00:00"},
        {PG_TIMESTAMP, -1, "2024-03-05 23:59:59.75", true, "2024-03-05 23:59:59"},
        {PG_TIMESTAMPTZ, -1, "2026-12-16 10:20:30+01", true, "2026-12-16 10:20:30"},
        // The hour the clocks skip in spring is a moment like any other.
        {PG_TIMESTAMP, -1, "2026-03-29 02:30:00", true, "2026-03-29 02:30:00"},
        {PG_TIMESTAMP, -1, "2026-03-29 24:00:00", false, nullptr},
        {PG_TIMESTAMP, -1, "2026-03-29T02:30:00", false, nullptr},
        {PG_TIMESTAMP, -1, "2026-03-29 02:30", false, nullptr},
        {PG_TIMESTAMP, -1, nullptr, true, nullptr},
    };
    for (const TRoundTrip& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Oid << " " << (c.Text ? c.Text : "NULL"));
        const TKernelType type = KernelTypeOf(c.Oid, c.TypeMod);
        ASSERT_FALSE(type.IsLarge());
        // One byte more than the value needs, so that it can start at an odd address; the filling
        // keeps unwritten bytes from passing for zeros.
        std::vector<char> record(size_t(type.Size) + 1, '\xEE');
        ASSERT_EQ(EncodeValue(type, c.Text, !c.Text, record.data() + 1, type.Size), c.Fits); // unaligned on purpose
        if (!c.Fits)
            continue;
        QVariant back;
        // A null is decoded successfully too; it is told apart by the invalid QVariant.
        ASSERT_TRUE(DecodeValue(type, record.data() + 1, type.Size, back));
        if (c.Back)
            EXPECT_EQ(back.toString(), QString::fromUtf8(c.Back));
        else
            EXPECT_FALSE(back.isValid());
    }
}

// Types without a bound have no fixed place in a record, and a fixed type needs its full size: an
// eight-byte integer must be refused when only 4 bytes are given, both in writing and in reading.
TEST(KernelValueCodec, LargeObjectsAndShortBuffersAreRefused)
{
    char buffer[8] = {};
    QVariant value;
    EXPECT_TRUE(KernelTypeOf(PG_BYTEA, -1).IsLarge());
    EXPECT_TRUE(KernelTypeOf(PG_VARCHAR, -1).IsLarge()); // unbounded text
    EXPECT_FALSE(EncodeValue(KernelTypeOf(PG_TEXT, -1), "x", false, buffer, sizeof buffer));
    EXPECT_FALSE(EncodeValue(KernelTypeOf(PG_INT8, -1), "1", false, buffer, 4));
    EXPECT_FALSE(DecodeValue(KernelTypeOf(PG_INT8, -1), buffer, 4, value));
}

TEST(KernelValueCodec, RecordsThatEncodeNoValueAreRefused)
{
    struct TBad {
        unsigned Oid;
        uint32_t Code;
    };
    // Dates count each month as 31 days and so each year as 372, which leaves codes that name no
    // day. 2024 * 372 + 31 + 29 is February 30, 2024. 86400000 is one millisecond past the last
    // one of a day. 2678400 is 31 days in seconds, so with 30 more days the last code is February
    // 31, 1900.
    for (const TBad& c : {TBad{PG_DATE, 2024 * 372 + 31 + 29}, TBad{PG_DATE, 0xFFFFFFFF}, TBad{PG_TIME, 86400000},
                          TBad{PG_TIMESTAMP, 2678400 + 30 * 86400}}) {
        SCOPED_TRACE(c.Code);
        QVariant value;
        EXPECT_FALSE(DecodeValue(KernelTypeOf(c.Oid, -1), &c.Code, 4, value));
    }
    // A wide text must end within its capacity.
    const char16_t text[4] = {u'a', u'b', u'c', 0};
    QVariant value;
    // The column holds two characters, but here the zero comes only after the third.
    EXPECT_FALSE(DecodeValue(KernelTypeOf(PG_VARCHAR, 2 + 4), text, sizeof text, value));
}

// Records and host variables alike refuse a moment that 32 bits of seconds
// from 1900 cannot hold, rather than store a wrapped-around number.
TEST(KernelValueCodec, TimestampsOutsideTheirRangeAreRefused)
{
    struct TStamp {
        const char* Text;
        bool Fits;
    };
    // The number of 1966-10-25 03:14:08 is 2147483648, the one reserved for null, so this single
    // second in the middle of the range cannot be stored. The range ends at 2033-08-18 06:28:15,
    // whose number is 4294967295; one second more would wrap to 0.
    for (const TStamp& c : {TStamp{"1850-06-01 12:00:00", false}, TStamp{"1899-12-31 23:59:59", false},
                            TStamp{"1900-01-01 00:00:00", true}, TStamp{"1966-10-25 03:14:07", true},
                            TStamp{"1966-10-25 03:14:08", false}, // its number is the null value
                            TStamp{"2033-08-18 06:28:15", true}, TStamp{"2033-08-18 06:28:16", false},
                            TStamp{"2150-01-01 00:00:00", false}}) {
        SCOPED_TRACE(c.Text);
        // A recognizable pattern, so that an untouched variable can be told from one that was
        // written.
        uint32_t record = 0x5A5A5A5A;
        EXPECT_EQ(EncodeValue(KernelTypeOf(PG_TIMESTAMP, -1), c.Text, false, &record, 4), c.Fits);
        uint32_t host = 0x5A5A5A5A;
        THostVariable v;
        v.Type = KT_TIMESTAMP;
        v.Value = &host;
        v.Size = 4;
        EXPECT_EQ(StoreHostValue(v, c.Text, PG_TIMESTAMP), c.Fits);
        // A refused value must leave the host variable as it was; an accepted one must have the
        // same number as in the record.
        EXPECT_EQ(host, c.Fits ? record : 0x5A5A5A5Au);
        if (c.Fits) {
            EXPECT_EQ(TimestampText(record), QByteArray(c.Text));
        }
    }
}

// A host variable takes the server's moment as it stands: in the Czech zone
// the hour the clocks skip in spring is no local time, yet a stored value.
TEST(KernelValueCodec, AHostTimestampInTheSkippedHourIsRead)
{
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Prague");
    // The C library takes up a changed TZ for certain only after tzset.
    tzset();
    uint32_t record = 0;
    ASSERT_TRUE(EncodeValue(KernelTypeOf(PG_TIMESTAMP, -1), "2026-03-29 02:30:00", false, &record, 4));
    uint32_t host = 0;
    THostVariable v;
    v.Type = KT_TIMESTAMP;
    v.Value = &host;
    v.Size = 4;
    // The result is only kept here; it is checked once the process has its former zone back.
    const bool stored = StoreHostValue(v, "2026-03-29 02:30:00", PG_TIMESTAMP);
    qputenv("TZ", zone);
    tzset();
    EXPECT_TRUE(stored);
    EXPECT_EQ(host, record);
}

TEST(KernelValueCodec, DatesAndTimestampsHaveTheirFixedNumbers)
{
    struct TStamp {
        QDate Date;
        int Seconds;
        uint32_t Code;
    };
    // A timestamp counts seconds from 1900 with the same 31-day months. For 2000-02-03 that is 100
    // * 372 + 31 + 2 = 37233 days, times 86400 is 3216931200, and 04:05:06 adds 14706, which gives
    // 3216945906.
    for (const TStamp& c : {TStamp{QDate(1900, 1, 1), 0, 0u}, TStamp{QDate(2000, 2, 3), 4 * 3600 + 5 * 60 + 6, 3216945906u},
                            TStamp{QDate(2033, 8, 18), 23295, 0xFFFFFFFFu}}) { // the last that 32 bits hold
        SCOPED_TRACE(c.Date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(EncodeTimestamp(c.Date, c.Seconds), c.Code);
        int seconds = -1;
        EXPECT_EQ(DecodeTimestamp(c.Code, seconds), c.Date);
        EXPECT_EQ(seconds, c.Seconds);
    }
    // Month and day are counted from zero, so December 16 adds 11 * 31 + 15 to the year's 2026 *
    // 372, together 754028.
    EXPECT_EQ(EncodeDate(QDate(2026, 12, 16)), 2026u * 372 + 11 * 31 + 15);
    EXPECT_EQ(DecodeDate(2026u * 372 + 11 * 31 + 15), QDate(2026, 12, 16));
    // The null code yields an invalid date and an empty text, not some day of the calendar.
    EXPECT_FALSE(DecodeDate(NullDate).isValid());
    EXPECT_EQ(DateText(NullDate), QByteArray());
}

TEST(KernelValueCodec, TextsAreCutBetweenCharacters)
{
    struct TCut {
        QString Text;
        // Counted in bytes for narrow text and in UTF-16 units for wide text; the terminating zero
        // comes on top of it.
        int Room;
        bool Wide;
        QByteArray Stored; // with the terminating zero
    };
    // Four units in all: with room for 2 only "a" is stored, since half a pair would be no
    // character, and with room for 3 the pair fits.
    const QString smile = QStringLiteral("a\U0001F600b"); // a surrogate pair between two letters
    // Builds the expected bytes of a wide text, including the two zero bytes at its end.
    const auto utf16 = [](const QString& text) {
        return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2) + QByteArray(2, 0);
    };
    const std::vector<TCut> cases = {
        {QStringLiteral("Žluťoučký"), 9, false, QByteArray("Žluťou\0", 9)}, // č would need bytes 9 and 10
        {QStringLiteral("Žluťoučký"), 10, false, QByteArray("Žluťouč\0", 11)},
        {QStringLiteral("ž"), 1, false, QByteArray(1, 0)},
        {QStringLiteral("abc"), 5, false, QByteArray("abc\0", 4)},
        {QStringLiteral("abc"), 0, false, QByteArray(1, 0)},
        {smile, 2, true, utf16(QStringLiteral("a"))},
        {smile, 3, true, utf16(smile.left(3))},
        {smile, 8, true, utf16(smile)},
        {QStringLiteral("Čáp"), 2, true, utf16(QStringLiteral("Čá"))},
        {QStringLiteral("abc"), 0, true, QByteArray(2, 0)},
    };
    for (const TCut& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Text.toStdString() << " " << c.Room << (c.Wide ? " wide" : ""));
        QByteArray buffer(32, '\xEE');
        StoreText(buffer.data(), c.Text, c.Room, c.Wide);
        // Compared as hexadecimal so that a failure shows the bytes legibly.
        EXPECT_EQ(buffer.left(c.Stored.size()).toHex(), c.Stored.toHex());
        EXPECT_EQ(buffer.at(c.Stored.size()), '\xEE'); // nothing written past the zero
    }
}

TEST(KernelValueCodec, ValueSizesOfRecordsAndHostVariables)
{
    struct TSize {
        int Type;
        uint32_t Specif;
        int Size;
    };
    // Strings have room for their zero: 30 gives 31 bytes, and the wide form (30 + 1) * 2 = 62.
    // Binary values have none. A type without a fixed size answers -1 and an unknown type number
    // 0.
    for (const TSize& c : {TSize{KT_STRING, 30, 31}, TSize{KT_STRING, 30 | KT_WIDE, 62}, TSize{KT_STRING8, 5, 6},
                           TSize{KT_BINARY, 30, 30}, TSize{KT_BINARY12, 0, 12}, TSize{KT_MONEY, 0, 6},
                           TSize{KT_TIMESTAMP, 0, 4}, TSize{KT_TEXT, 0, -1}, TSize{40, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.Type << " " << c.Specif);
        EXPECT_EQ(ValueSize(c.Type, c.Specif), c.Size);
    }
    // A cursor's text column takes what a host variable of its type takes.
    const TKernelType column = KernelTypeOf(PG_VARCHAR, 30 + 4);
    // Both sides must agree, or a value fetched through the cursor would not match the variable
    // that receives it.
    EXPECT_EQ(column.Size, ValueSize(column.Type, column.Spec));
}

TEST(KernelValueCodec, MoneyKeepsFortyEightBitsLowWordFirst)
{
    // Includes the largest 48-bit number, 2^47 - 1, its negative, and the null value, which must
    // come back as stored.
    for (const int64_t hundredths : {int64_t(0), int64_t(-1), int64_t(123456), (int64_t(1) << 47) - 1, -(int64_t(1) << 47) + 1, NullMoney}) {
        SCOPED_TRACE(hundredths);
        unsigned char bytes[7] = {0, 0, 0, 0, 0, 0, 0x5A};
        StoreMoney(bytes, hundredths);
        EXPECT_EQ(LoadMoney(bytes), hundredths);
        EXPECT_EQ(bytes[6], 0x5A); // six bytes, no more
    }
    unsigned char bytes[6];
    // The lowest byte comes first: 0x9A, 0x78, 0x56, 0x34, 0x12, and a zero fills the sixth.
    StoreMoney(bytes, 0x123456789ALL);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(bytes), 6), QByteArray("\x9A\x78\x56\x34\x12\x00", 6));
}

TEST(KernelValueCodec, ScaledIntegersAsDecimalText)
{
    struct TScaled {
        const char* Text;
        int Scale;
        bool Ok;
        int64_t Value;
        const char* Back;
    };
    // Surplus decimals are cut off, not rounded (1.239 with scale 2 is 123), and absent ones are
    // filled with zeros (7.25 with scale 4 is 72500). Spaces around the number, a plus sign and a
    // missing digit on one side of the point are accepted. With scale 4, 922337203685477.5808 is
    // one above the largest 64-bit number and is refused.
    for (const TScaled& c : {TScaled{"123.45", 2, true, 12345, "123.45"}, TScaled{"-0.05", 2, true, -5, "-0.05"},
                             TScaled{"1.239", 2, true, 123, "1.23"}, TScaled{" +7 ", 1, true, 70, "7.0"},
                             TScaled{"-.5", 3, true, -500, "-0.500"}, TScaled{"42", 0, true, 42, "42"},
                             TScaled{"1.", 2, true, 100, "1.00"}, TScaled{"7.25", 4, true, 72500, "7.2500"},
                             TScaled{"-3", 2, true, -300, "-3.00"}, TScaled{"12.345", 2, true, 1234, "12.34"},
                             TScaled{"1.2.3", 2, false, 0, nullptr}, TScaled{"-", 0, false, 0, nullptr},
                             TScaled{"12a", 0, false, 0, nullptr}, TScaled{"1.5", 6, true, 1500000, "1.500000"},
                             TScaled{"abc", 2, false, 0, nullptr}, TScaled{"", 0, false, 0, nullptr},
                             TScaled{"99999999999999999999", 0, false, 0, nullptr},
                             TScaled{"999999999999999999", 0, true, 999999999999999999, "999999999999999999"},
                             TScaled{"9223372036854775807", 0, true, INT64_MAX, "9223372036854775807"},
                             TScaled{"9223372036854775808", 0, false, 0, nullptr},
                             TScaled{"-922337203685477.5807", 4, true, -INT64_MAX, "-922337203685477.5807"},
                             TScaled{"922337203685477.5808", 4, false, 0, nullptr}}) {
        SCOPED_TRACE(c.Text);
        int64_t value = 0;
        ASSERT_EQ(ParseScaled(c.Text, c.Scale, value), c.Ok);
        if (!c.Ok)
            continue;
        EXPECT_EQ(value, c.Value);
        EXPECT_EQ(ScaledText(value, c.Scale), QByteArray(c.Back));
    }
    // The smallest 64-bit number has no positive counterpart, so its text cannot be made by simply
    // negating it.
    EXPECT_EQ(ScaledText(std::numeric_limits<int64_t>::min(), 4), QByteArray("-922337203685477.5808"));
}

TEST(KernelValueCodec, IntegersStayInsideTheirWidthAboveTheNullValue)
{
    struct TFit {
        int Width;
        int64_t Value;
        bool Fits;
    };
    // The lowest number of each width is reserved for null, so one byte takes -127 to 127 and
    // refuses -128.
    for (const TFit& c : {TFit{1, 127, true}, TFit{1, 128, false}, TFit{1, -127, true}, TFit{1, -128, false},
                          TFit{2, -32767, true}, TFit{2, 32768, false}, TFit{4, 2147483647, true},
                          TFit{4, -2147483648LL, false}, TFit{8, std::numeric_limits<int64_t>::max(), true},
                          TFit{8, std::numeric_limits<int64_t>::min(), false}}) {
        SCOPED_TRACE(testing::Message() << c.Width << " " << c.Value);
        // The extra byte lets the widest value, eight bytes, start at an odd address as well.
        char at[9] = {};
        ASSERT_EQ(StoreInteger(at + 1, c.Width, c.Value), c.Fits);
        if (c.Fits) {
            EXPECT_EQ(LoadInteger(at + 1, c.Width), c.Value);
        }
    }
}

TEST(KernelValueCodec, EveryFixedTypeHasItsNullValue)
{
    for (const int type : {KT_BOOLEAN, KT_CHAR, KT_INT8, KT_INT16, KT_INT32, KT_INT32B, KT_INT32C, KT_INT64, KT_MONEY,
                           KT_FLOAT, KT_DATE, KT_TIME, KT_TIMESTAMP, KT_DATETIME, KT_BINARY12}) {
        SCOPED_TRACE(type);
        // Filled with a value other than zero, so that a null made of zeros has to be really
        // written.
        std::vector<char> at(size_t(FixedSize(type)), '\x11');
        ASSERT_TRUE(StoreNullValue(type, 0, at.data(), int(at.size())));
        // The null of an integer loads as no value at all. Integers are tested before the check
        // for four bytes below, which is meant for dates and times.
        if (IsScaledInteger(type))
            EXPECT_FALSE(LoadInteger(at.data(), FixedSize(type)));
        else if (type == KT_MONEY)
            EXPECT_EQ(LoadMoney(at.data()), NullMoney);
        else if (type == KT_FLOAT)
            EXPECT_TRUE(IsNullReal(Load<double>(at.data())));
        else if (FixedSize(type) == 4)
            EXPECT_EQ(Load<uint32_t>(at.data()), NullDate);
        else if (type == KT_BOOLEAN)
            EXPECT_EQ(Load<uint8_t>(at.data()), NullBoolean);
        else
            EXPECT_EQ(at, std::vector<char>(at.size(), 0));
    }
    char wide[4] = {1, 1, 1, 1};
    // For a wide text the null is just the terminating zero of two bytes; the rest of the buffer
    // stays as it was.
    ASSERT_TRUE(StoreNullValue(KT_STRING, 10 | KT_WIDE, wide, sizeof wide));
    EXPECT_EQ(QByteArray(wide, 4), QByteArray("\0\0\1\1", 4));
    // A large object has no null value that could be written in place, so the call is refused.
    EXPECT_FALSE(StoreNullValue(KT_BLOB, 0, wide, sizeof wide));
    EXPECT_EQ(FixedSize(KT_TEXT), -1);
}

} // namespace
