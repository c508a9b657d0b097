/*
 * Checks how values pass between the client's types and the kernel's binary forms. The plain
 * encodings of dates, timestamps, money and scaled integers come first, then the column converters
 * between a record and a field buffer, and last the conversions of a QVariant into a kernel buffer
 * and of a parameter into a host variable and back. The cases mostly sit in tables run by one loop
 * and are compared byte by byte, with some literals written in little-endian order. For many types
 * null is a reserved value inside the type's own range and not a separate flag, which is behind
 * many of the edge cases.
 */
#include "dbkit/SQLQuovaValues.h"
#include "common/QtPrint.h"
#include "dbkit/ESQLQuovaException.h"
#include "dbkit/support/Raised.h"
#include "platform/DateUtils.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The result counts days as a double, with the time as the fraction. Day 0 is 30 December 1899,
// which is why a time alone is written with that date further on.
TDateTime DT(int y, int m, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return EncodeDateTime(y, m, d, h, mi, s, ms);
}

// Gives the day number used by the native field forms, which is counted from year 1 and so differs
// from the whole part of a TDateTime.
qint32 NativeDay(TDateTime value)
{
    return DateTimeToTimeStamp(value).Date;
}

// Copies the bytes out instead of casting the pointer, because a position inside a byte buffer
// need not be aligned for T.
template <class T>
T As(const uchar* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

} // namespace

TEST(SQLQuovaValues, DateAndTimestampEncodings)
{
    struct Case {
        QDate date;
        int seconds;
        quint32 date32;
        quint32 stamp;
    };
    // A date is year * 372 + (month - 1) * 31 + (day - 1), so 5 March 2024 is 752928 + 62 + 4 =
    // 752994. Each month takes 31 numbers whatever its length: the order of dates is kept, but a
    // difference is not a count of days. A timestamp uses the same scheme in seconds with years
    // from 1900: 32140800 is 372 days and 2678400 is 31 days. 12:07:09 adds 43629. The last case
    // is the moment at which 32 bits are used up.
    const Case cases[] = {
        {QDate(1900, 1, 1), 0, 1900 * 372, 0},
        {QDate(2024, 3, 5), 12 * 3600 + 7 * 60 + 9, 2024 * 372 + 2 * 31 + 4,
         124 * 32140800u + 2 * 2678400u + 4 * 86400u + 43629u},
        {QDate(2033, 8, 18), 6 * 3600 + 28 * 60 + 15, 2033 * 372 + 7 * 31 + 17, 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeQuovaDate(c.date), c.date32) << c.date.toString().toStdString();
        EXPECT_EQ(DecodeQuovaDate(c.date32), c.date);
        EXPECT_EQ(EncodeQuovaTimestamp(c.date, c.seconds), c.stamp);
        // Starts at a value that no time of day has, so a decoder that leaves it alone is noticed.
        int seconds = -1;
        EXPECT_EQ(DecodeQuovaTimestamp(c.stamp, seconds), c.date);
        EXPECT_EQ(seconds, c.seconds);
    }
}

TEST(SQLQuovaValues, TimestampRange)
{
    const double smallest = DT(1900, 1, 1);
    const double largest = DT(2033, 8, 18, 6, 28, 15);
    EXPECT_EQ(QuovaTimestampOfDateTime(smallest), 0u);
    EXPECT_EQ(QuovaTimestampOfDateTime(largest), 0xFFFFFFFFu);
    // 0.0 is 30 December 1899 and lies below the range, yet it is not refused: it stands for no
    // value and gives the null number.
    EXPECT_EQ(QuovaTimestampOfDateTime(0.0), QuovaNullDate);
    // One second outside either end raises an error; the 32-bit number must not wrap round to a
    // valid but wrong moment.
    EXPECT_EQ(test::RaisedNumber([&] { QuovaTimestampOfDateTime(DT(1899, 12, 31, 23, 59, 59)); }), 825);
    EXPECT_EQ(test::RaisedNumber([&] { QuovaTimestampOfDateTime(DT(2033, 8, 18, 6, 28, 16)); }), 825);
    // The one moment whose number is the null value would come back as no value.
    EXPECT_EQ(QuovaTimestampOfDateTime(DT(1966, 10, 25, 3, 14, 7)), 0x7FFFFFFFu);
    EXPECT_EQ(test::RaisedNumber([&] { QuovaTimestampOfDateTime(DT(1966, 10, 25, 3, 14, 8)); }), 825);
    EXPECT_DOUBLE_EQ(DateTimeOfQuovaTimestamp(0xFFFFFFFFu), largest);

    // Milliseconds are dropped on the way in.
    const double withMs = DT(2024, 3, 5, 10, 20, 30, 999);
    EXPECT_DOUBLE_EQ(DateTimeOfQuovaTimestamp(QuovaTimestampOfDateTime(withMs)), DT(2024, 3, 5, 10, 20, 30));
}

TEST(SQLQuovaValues, MoneyAndScaledIntegers)
{
    uchar money[6];
    // Negative values check the sign: -1 fills the six bytes with ones and has to be extended to
    // 64 bits again on loading.
    for (qint64 v : {qint64(0), qint64(123), qint64(-1), qint64(-123456789012), QuovaNullMoney}) {
        StoreQuovaMoney(v, money);
        EXPECT_EQ(LoadQuovaMoney(money), v);
    }
    StoreQuovaMoney(QuovaNullMoney, money);
    // The low four bytes come first and the high two after them. Null has just the top bit set,
    // which is the lowest 48-bit number.
    EXPECT_EQ(As<quint32>(money), 0u);
    EXPECT_EQ(As<quint16>(money + 4), 0x8000);

    EXPECT_EQ(RealToMoney(1.239), 124);                          // the kernel rounds a double
    // Money counts hundredths and the raw Currency value ten-thousandths, so 12390 is 1.239 and
    // the 90 is dropped. The cut goes towards zero: the negative value gives -123 and not -124.
    EXPECT_EQ(CurrencyToMoney(Currency::FromRaw(12390)), 123);   // a currency parameter is cut
    EXPECT_EQ(CurrencyToMoney(Currency::FromRaw(-12390)), -123);
    EXPECT_THROW(RealToMoney(1e300), EConvertError);

    // Precision 9, scale 2: a 32-bit integer of hundredths.
    EXPECT_EQ(BcdKernelType(9), qktInt32);
    // The raw value 123400 is 12.34, which at scale 2 is 1234. 123456 is 12.3456 and gives the
    // same 1234, because the digits past the scale are cut.
    EXPECT_EQ(CurrencyToScaled(Currency::FromRaw(123400), 2), 1234);
    EXPECT_EQ(ScaledToCurrency(1234, 2), Currency::FromRaw(123400));
    EXPECT_EQ(CurrencyToScaled(Currency::FromRaw(123456), 2), 1234);
    // The type is the narrowest one that holds the given number of digits: 99 fits in 8 bits but
    // 999 does not, 9999 fits in 16 but 99999 does not, and ten digits are too many for 32.
    const struct {
        int precision;
        TQuovaKernelType type;
    } widths[] = {{18, qktInt64}, {10, qktInt64}, {5, qktInt32}, {4, qktInt16}, {3, qktInt16}, {2, qktInt8}};
    for (const auto& w : widths)
        EXPECT_EQ(BcdKernelType(w.precision), w.type) << w.precision;
}

TEST(SQLQuovaValues, KernelValueSizes)
{
    // A text has room for its terminator, so a length of 30 takes 31 bytes, or 62 when it is wide
    // with two bytes a character; binary data has none. qktText gives -1 and the type numbers 40
    // and 47 give 0, so a caller that allocates by this result has to deal with both.
    const struct {
        int type;
        quint32 spec;
        int size;
    } cases[] = {
        {qktBoolean, 0, 1}, {qktInt16, 0, 2}, {qktMoney, 0, 6}, {qktReal, 0, 8}, {qktString, 30, 31},
        {qktString, 30 | QuovaWideSpec, 62}, {qktBinary, 30, 30}, {qktBinary12, 0, 12}, {qktDateTime, 0, 4},
        {qktText, 0, -1}, {qktInt8, 0x0902, 1}, {qktInt64, 0, 8}, {40, 0, 0}, {47, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KernelValueSize(c.type, c.spec), c.size) << c.type;
}

TEST(SQLQuovaValues, ColumnConvertersRoundTrip)
{
    struct Case {
        int type;
        quint32 spec;
        bool native;
        QByteArray field; // the field's form of the value
    };
    auto bytesOf = [](auto v) { return QByteArray(reinterpret_cast<const char*>(&v), sizeof v); };
    // The field can be wider than the stored value: a boolean and an 8-bit integer take 16 bits
    // there, and money is a double. A spec with a precision in its upper byte and a scale in the
    // lower one makes the field a raw Currency value: 123400 at scale 2 is stored as 1234, and
    // -12000 at scale 1 as -12 in one byte. The native time is in milliseconds, so 13:14:15 is
    // 47655 seconds times 1000.
    const Case cases[] = {
        {qktBoolean, 0, false, bytesOf(qint16(1))},
        {qktChar, 0, false, QByteArray("A\0", 2)},
        {qktInt16, 0, false, bytesOf(qint16(-5))},
        {qktInt32, 0, false, bytesOf(qint32(70000))},
        {qktInt8, 0, false, bytesOf(qint16(-7))},
        {qktInt64, 0, false, bytesOf(qint64(1) << 40)},
        {qktMoney, 0, false, bytesOf(12.34)},
        {qktReal, 0, false, bytesOf(3.5)},
        {qktString, 10, false, QByteArray("Žlutý\0", 8)},
        {qktBinary, 4, false, QByteArray("\1\0\2\0", 4)},
        {qktDate, 0, false, bytesOf(DT(2024, 2, 29))},
        {qktDate, 0, true, bytesOf(qint32(NativeDay(DT(2024, 2, 29))))},
        {qktTime, 0, false, bytesOf(DT(1899, 12, 30, 13, 14, 15))},
        {qktTime, 0, true, bytesOf(qint32(47655000))},
        {qktTimestamp, 0, false, bytesOf(DT(2024, 2, 29, 23, 59, 59))},
        {qktDateTime, 0, true, bytesOf(double(NativeDay(DT(2024, 2, 29)) * 86400000.0 + 3600000.0))},
        {qktInt32, (9 << 8) | 2, false, bytesOf(qint64(123400))},
        {qktInt8, (2 << 8) | 1, false, bytesOf(qint64(-12000))},
    };
    for (const Case& c : cases) {
        const TQuovaColumnConverter conv = QuovaColumnConverter(c.type, c.spec, c.native);
        ASSERT_TRUE(conv.Read && conv.Write) << c.type;
        uchar record[64] = {};
        conv.Write(reinterpret_cast<const uchar*>(c.field.constData()), record, c.spec);
        uchar field[64] = {};
        EXPECT_TRUE(conv.Read(record, field, c.spec)) << c.type;
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(field), c.field.size()), c.field) << c.type;
        // No field buffer writes the null value, which reads as null.
        std::memset(record, 0x55, sizeof record);
        // The filling with 0x55 proves that Write really stores the null form and does not just
        // leave the record as it was. Read with no field buffer tells only whether there is a
        // value.
        conv.Write(nullptr, record, c.spec);
        EXPECT_FALSE(conv.Read(record, nullptr, c.spec)) << c.type;
    }
    // qktText has no converter, so a caller has to test the members before calling them.
    EXPECT_FALSE(QuovaColumnConverter(qktText, 0, false).Read);
}

TEST(SQLQuovaValues, ColumnWriterEdgeCases)
{
    uchar record[16] = {};
    // A timestamp field with milliseconds loses them.
    const double withMs = DT(2024, 3, 5, 10, 20, 30, 750);
    auto ts = QuovaColumnConverter(qktTimestamp, 0, false);
    ts.Write(reinterpret_cast<const uchar*>(&withMs), record, 0);
    double back = 0;
    ts.Read(record, reinterpret_cast<uchar*>(&back), 0);
    EXPECT_DOUBLE_EQ(back, DT(2024, 3, 5, 10, 20, 30));
    // Out of range: a plain exception with the layer's text; 0.0 is null.
    const double early = 1.0;
    // 1.0 is 31 December 1899, one day before the range. Handlers are tried in order, so the
    // layer's own exception is listed first to tell it from the plain one.
    try {
        ts.Write(reinterpret_cast<const uchar*>(&early), record, 0);
        ADD_FAILURE();
    } catch (const ESQLQuovaException&) {
        ADD_FAILURE() << "a plain exception is expected";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Hodnota je mimo rozsah typu Timestamp");
    }
    const double zero = 0.0;
    ts.Write(reinterpret_cast<const uchar*>(&zero), record, 0);
    EXPECT_FALSE(ts.Read(record, nullptr, 0));
    // The native form (milliseconds of days from year 1) refuses the same way.
    auto native = QuovaColumnConverter(qktTimestamp, 0, true);
    // One day lies before the first timestamp of 1900, the other after the last one in August
    // 2033.
    for (const double day : {DT(1850, 6, 1), DT(2040, 1, 1)}) {
        const double field = NativeDay(day) * 86400000.0;
        // A known pattern shows even a partly written value: the range has to be checked before
        // the record is touched.
        std::memcpy(record, "\x5A\x5A\x5A\x5A", 4);
        EXPECT_THROW(native.Write(reinterpret_cast<const uchar*>(&field), record, 0), Exception);
        EXPECT_EQ(std::memcmp(record, "\x5A\x5A\x5A\x5A", 4), 0); // nothing stored
    }

    // A wide text whose first character has a zero low byte is not empty.
    auto wide = QuovaColumnConverter(qktString, 5 | QuovaWideSpec, false);
    // In memory U+0100 is the bytes 00 01. A check for an empty text has to look at the whole
    // 16-bit unit, since its first byte alone looks like a terminator.
    const char16_t text[] = u"\u0100a";
    wide.Write(reinterpret_cast<const uchar*>(text), record, 5 | QuovaWideSpec);
    char16_t out[8] = {};
    EXPECT_TRUE(wide.Read(record, reinterpret_cast<uchar*>(out), 5 | QuovaWideSpec));
    EXPECT_EQ(std::u16string(out), std::u16string(text));

    // Texts longer than the capacity are cut, never overrun.
    uchar small[4] = {9, 9, 9, 9};
    // A capacity of 3 takes 4 bytes with the terminator, so the last 9 has to become zero. The
    // column writer cuts without an error, whereas VariantToQuova refuses a text that does not
    // fit.
    QuovaColumnConverter(qktString, 3, false).Write(reinterpret_cast<const uchar*>("abcdef"), small, 3);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(small), 4), QByteArray("abc\0", 4));
}

TEST(SQLQuovaValues, VariantConverters)
{
    struct Case {
        int type;
        QVariant value;
        bool ok;
        QByteArray bytes; // expected start of the buffer when ok
    };
    auto le32 = [](qint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    auto le16 = [](qint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    auto le64 = [](qint64 v) { return QByteArray(reinterpret_cast<const char*>(&v), 8); };
    // Expected bytes that contain zeros give their length, because a QByteArray made from a bare
    // literal ends at the first zero. The double 1.239 is rounded to 124, or 0x7c, while the same
    // number as text and the Currency 1.2399 are cut to 123, or 0x7b. 0x141 keeps its low byte
    // 0x41, the letter A. 12:30 is 45000 seconds, stored in milliseconds. For qktInt8 the source
    // type counts: the signed char -128 passes, the text -128 does not, the text 255 does, and a
    // short is refused even when it is 1.
    const Case cases[] = {
        {qktBoolean, 5, true, "\1"},
        {qktBoolean, "FALSE", true, QByteArray(1, 0)},
        {qktBoolean, "ano", false, {}},
        {qktBoolean, 2.0, false, {}},
        {qktBoolean, QVariant(), true, "\x80"},
        {qktChar, "Xy", true, "X"},
        {qktChar, QString(), true, QByteArray(1, 0)},
        {qktChar, 0x141, true, "A"},
        {qktInt16, "-12", true, le16(-12)},
        {qktInt16, true, true, le16(1)},
        {qktInt16, 70000, false, {}},
        {qktInt32, QVariant(uint(7)), true, le32(7)},
        {qktInt32, 1.5, false, {}},
        {qktMoney, 1.239, true, QByteArray("\x7c\0\0\0\0\0", 6)},
        {qktMoney, "1,239", true, QByteArray("\x7b\0\0\0\0\0", 6)},
        {qktMoney, QVariant::fromValue(Currency::FromRaw(12399)), true, QByteArray("\x7b\0\0\0\0\0", 6)},
        {qktString, 42, true, QByteArray("42\0", 3)},
        {qktString, true, true, QByteArray("True\0", 5)},
        {qktString, "12345678", false, {}}, // must be shorter than the size
        {qktString, "1234567", true, "1234567"},
        {qktBinary, QByteArray("\1\2"), true, "\1\2"},
        {qktBinary, QByteArray("123456789"), false, {}},
        {qktDate, QDate(2024, 3, 5), true, le32(2024 * 372 + 2 * 31 + 4)},
        {qktDate, "5.3.2024", true, le32(2024 * 372 + 2 * 31 + 4)},
        {qktDate, "třetího března", false, {}},
        {qktDate, 0.0, true, le32(qint32(QuovaNullDate))},
        {qktTime, "12:30", true, le32(45000000)},
        {qktTimestamp, "1.1.1900 00:00:01", true, le32(1)},
        {qktInt8, QVariant::fromValue<signed char>(-128), true, "\x80"},
        {qktInt8, "-128", false, {}},
        {qktInt8, "255", true, "\xff"},
        {qktInt8, QVariant::fromValue<short>(1), false, {}},
        {qktInt64, "-9000000000", true, le64(-9000000000LL)},
        {qktInt64, 2.5, false, {}},
        {qktInt64, QVariant(), true, le64(QuovaNullInt64)},
    };
    for (const Case& c : cases) {
        uchar buffer[8];
        // The filling makes a byte that was not written visible, above all where a zero is
        // expected.
        std::memset(buffer, 0xEE, sizeof buffer);
        // The size is 8 for each type, which leaves a text seven bytes and its terminator, and
        // shows that a short type accepts a larger buffer.
        EXPECT_EQ(VariantToQuova(c.type, buffer, 8, c.value), c.ok) << c.type << " " << c.value.toString().toStdString();
        if (c.ok) {
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(buffer), c.bytes.size()), c.bytes)
                << c.type << " " << c.value.toString().toStdString();
        }
    }
    // An 8-bit -128 is stored as the kernel's null value.
    uchar b = 0;
    VariantToQuova(qktInt8, &b, 1, QVariant::fromValue<signed char>(-128));
    EXPECT_FALSE(QuovaColumnConverter(qktInt8, 0, false).Read(&b, nullptr, 0));

    // A buffer too small for the type is refused, not overrun.
    uchar two[2] = {};
    // The check has to cover null too, since the null form is as wide as any other value.
    EXPECT_FALSE(VariantToQuova(qktInt64, two, 2, 5));
    EXPECT_FALSE(VariantToQuova(qktInt64, two, 2, QVariant()));

    uchar buffer[8] = {};
    // An unreadable number raises an error, although the unreadable date in the table made the
    // call return false. Callers have to expect both.
    EXPECT_THROW(VariantToQuova(qktInt32, buffer, 4, "12a"), EConvertError);
    EXPECT_EQ(test::RaisedNumber([&] { VariantToQuova(qktTimestamp, buffer, 4, QDate(1899, 12, 31)); }), 825);
}

TEST(SQLQuovaValues, ParameterValuesInHostVariables)
{
    struct Case {
        int type;
        quint32 spec;
        QVariant value;
        QByteArray bytes;  // start of the host variable
        QVariant readBack; // invalid: null
    };
    auto le = [](auto v) { return QByteArray(reinterpret_cast<const char*>(&v), sizeof v); };
    const QDateTime stamp(QDate(2024, 3, 5), QTime(10, 20, 30));
    // The text variable for 9 bytes shows the cut: Žluťou takes 8, and the two bytes of the next
    // letter would be split, so it is left out. An empty text comes back as null, also for a
    // number. The double nearest to 1.23 lies just below it, yet the cut must still give 123.
    // 10:20:30 is 37230 seconds, and the 999 milliseconds are lost. Binary data that is too short
    // is filled with zeros and comes back at the full length; a null one is stored as zeros.
    const Case cases[] = {
        {qktString, 10, "Žluť", QByteArray("Žluť\0", 7), "Žluť"},
        {qktString, 10, "", QByteArray(1, 0), QVariant()},
        {qktString, 2 | QuovaWideSpec, QString(QChar(0x100)), QByteArray("\0\1\0\0", 4), QString(QChar(0x100))},
        // Texts too long for the variable are cut between characters.
        {qktString, 9, "Žluťoučký", QByteArray("Žluťou\0", 9), "Žluťou"},
        {qktString, 4 | QuovaWideSpec, "Čápi!", QByteArray(reinterpret_cast<const char*>(u"Čápi\0"), 10), "Čápi"},
        {qktInt16, 0, "", le(QuovaNullInt16), QVariant()},
        {qktInt16, 0, -5, le(qint16(-5)), QVariant::fromValue(qint16(-5))},
        {qktInt32, 0, QVariant(), le(QuovaNullInt32), QVariant()},
        {qktInt64, 0, qlonglong(1) << 40, le(qint64(1) << 40), QVariant::fromValue(qint64(1) << 40)},
        {qktBoolean, 0, true, "\1", true},
        {qktBoolean, 0, QVariant(), "\x80", QVariant()},
        {qktReal, 0, 2.5, le(2.5), 2.5},
        // Money is cut to hundredths, not rounded.
        {qktMoney, 0, 1.239, QByteArray("\x7b\0\0\0\0\0", 6), QVariant::fromValue(Currency::FromRaw(12300))},
        {qktMoney, 0, 1.23, QByteArray("\x7b\0\0\0\0\0", 6), QVariant::fromValue(Currency::FromRaw(12300))},
        {qktMoney, 0, QVariant::fromValue(Currency::FromRaw(-12399)), QByteArray("\x85\xff\xff\xff\xff\xff", 6),
         QVariant::fromValue(Currency::FromRaw(-12300))},
        // BCD of precision 9 and scale 2 travels as a 32-bit integer.
        {qktInt32, (9 << 8) | 2, 12.34, le(qint32(1234)), QVariant::fromValue(Currency::FromRaw(123400))},
        {qktInt32, (9 << 8) | 2, QVariant::fromValue(Currency::FromRaw(123490)), le(qint32(1234)),
         QVariant::fromValue(Currency::FromRaw(123400))},
        {qktInt16, (4 << 8) | 1, QVariant(), le(QuovaNullInt16), QVariant()},
        {qktDate, 0, QDate(2024, 3, 5), le(quint32(2024 * 372 + 2 * 31 + 4)), QDate(2024, 3, 5)},
        {qktDate, 0, 0.0, le(QuovaNullDate), QVariant()},
        {qktTime, 0, QTime(1, 0, 0, 5), le(quint32(3600005)), QTime(1, 0, 0, 5)},
        {qktTimestamp, 0, 0.0, le(QuovaNullDate), QVariant()},
        {qktTimestamp, 0, QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30, 999)),
         le(EncodeQuovaTimestamp(QDate(2024, 3, 5), 37230)), stamp},
        {qktBinary, 4, QByteArray("\1\2"), QByteArray("\1\2\0\0", 4), QByteArray("\1\2\0\0", 4)},
        {qktBinary, 4, QVariant(), QByteArray(4, 0), QVariant()},
    };
    for (const Case& c : cases) {
        // The size follows from the type and spec, so the text of 9 bytes gets a variable of 10.
        // The lower bound of 1 covers types whose size is reported as 0 or -1.
        const int size = std::max(KernelValueSize(c.type, c.spec), 1);
        QByteArray buffer(size, '\xEE');
        auto* data = reinterpret_cast<uchar*>(buffer.data());
        // Unlike VariantToQuova this takes the spec, which it needs for the scale of a BCD value
        // and the capacity of a text.
        ParamToQuova(c.type, c.spec, c.value, data, size);
        EXPECT_EQ(buffer.left(c.bytes.size()), c.bytes) << c.type << " " << c.value.toString().toStdString();
        // Reads from the stored bytes, so what the first conversion cut off is missing here too,
        // and the expected value often differs from the one passed in.
        const QVariant back = QuovaToParam(c.type, c.spec, data, size);
        if (!c.readBack.isValid()) {
            EXPECT_FALSE(back.isValid()) << c.type << " " << c.value.toString().toStdString();
        } else if (c.readBack.metaType() == QMetaType::fromType<Currency>()) {
            // The raw numbers are compared, which makes the check exact to the ten-thousandth.
            EXPECT_EQ(back.value<Currency>().Raw(), c.readBack.value<Currency>().Raw()) << c.type;
        } else {
            EXPECT_EQ(back, c.readBack) << c.type << " " << c.value.toString().toStdString();
        }
    }
    // A date-time out of the timestamp range is the layer's error 825.
    uchar b[4];
    // A date without a time counts as its midnight, here one day before the first timestamp.
    EXPECT_EQ(test::RaisedNumber([&] { ParamToQuova(qktTimestamp, 0, QDate(1899, 12, 31), b, 4); }), 825);
}
