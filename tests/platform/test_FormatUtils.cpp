/*
 * Pins down the text forms of numbers, money, integers, dates and times in both directions, mainly
 * under Czech settings and in places under invariant ones. Tables pair an input with its exact
 * text or value. In the parser tables, a rejected text must make the Try form return false and the
 * plain form throw EConvertError, so both entry points keep to one grammar. Settings are passed
 * explicitly except for the integer calls, which take none, and the final test, which changes the
 * process-wide settings and has to put them back.
 */
#include "platform/FormatUtils.h"
#include "platform/Exception.h"
#include "common/QtPrint.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Default-constructed settings are the Czech ones: decimal comma, dates such as 6.12.2026.
const TFormatSettings kCzech;
const TFormatSettings kInvariant = TFormatSettings::Invariant();

// Literals go through UTF-8 because many expected texts hold Czech letters, such as "Kč" or
// "neděle".
QString S(const char* text) { return QString::fromUtf8(text); }

TEST(FormatFloat, ClassicPictures)
{
    // The reference table of picture formats, with "." and "," as in the classic documentation.
    struct Case { const char* format; double value; const char* expected; };
    // Sections split by ";" serve positive, negative and zero values. A negative section gets the
    // absolute value, so (1,234.00) has no minus, and an empty one falls back to the first. "#"
    // drops a digit that is not needed, which turns 0 under "#.##" into an empty text. "E+" writes
    // the sign of a positive exponent, "E-" only that of a negative one.
    const Case cases[] = {
        {"", 1234, "1234"}, {"0", 1234, "1234"}, {"0.00", 1234, "1234.00"},
        {"#.##", 1234, "1234"}, {"#,##0.00", 1234, "1,234.00"},
        {"#,##0.00;(#,##0.00)", -1234, "(1,234.00)"}, {"#,##0.00;;Zero", 0, "Zero"},
        {"0.000E+00", 1234, "1.234E+03"}, {"#.###E-0", 1234, "1.234E3"},
        {"0", -1234, "-1234"}, {"#.##", 0.5, ".5"}, {"0.000E+00", 0.5, "5.000E-01"},
        {"#.###E-0", 0.5, "5E-1"}, {"#.##", 0, ""}, {"0.000E+00", 0, "0.000E+00"},
        {"#.###E-0", 0, "0E0"}, {"#.###E-0", -1234, "-1.234E3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFloat(S(c.format), c.value, kInvariant), S(c.expected)) << c.format << " / " << c.value;
}

TEST(FormatFloat, CzechPicturesAndRounding)
{
    struct Case { const char* format; double value; const char* expected; };
    // Rounding works on decimal digits, halves away from zero: the double 2.675 is really a little
    // below that value, yet gives 2,68. The section is chosen after rounding, so -0.001 counts as
    // zero and shows "nula", and a result of zero carries no minus. A comma anywhere before the
    // digits turns on grouping, a ";" inside quotes is plain text, and an automatic minus goes
    // before leading literal text. "0" with 1e20 falls back to the general form.
    const Case cases[] = {
        {",0.00", 1234567.891, "1 234 567,89"}, {",0.", 1234.5, "1 235"}, {",0.", -1234.5, "-1 235"},
        {"0.00", 2.675, "2,68"}, {"0.00", 1.005, "1,01"}, {"0.00", 0.125, "0,13"},
        {"0.00", -0.001, "0,00"}, {"0.000######", 1.5, "1,500"}, {"0.000######", 0.1234567891, "0,123456789"},
        {"#,##0.00 Kč", 1234.5, "1 234,50 Kč"}, {"0.##", 1, "1"}, {"0.##", 1.999, "2"},
        {"0.##", 1.5, "1,5"}, {"00000", 42, "00042"}, {"#", 0, ""}, {"0", 0.4, "0"},
        {",0.00", 999999.999, "1 000 000,00"}, {"0", 1e20, "1E20"},
        {"0.00;-0.00;\"nula\"", 0, "nula"}, {"0.00;-0.00;\"nula\"", -0.001, "nula"},
        {"0.00;[0.00]", -5, "[5,00]"}, {"\"Kč \"0", -5, "-Kč 5"}, {"'a;b' 0", 7, "a;b 7"},
        {"0.0", 0.05, "0,1"}, {"0.0", -0.05, "-0,1"}, {"0.00E+00", 123456, "1,23E+05"},
        {"0.00E-00", 0.000123, "1,23E-04"}, {",0.00", 0.5, "0,50"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFloat(S(c.format), c.value, kCzech), S(c.expected)) << c.format << " / " << c.value;
    // Values that are not finite ignore the picture.
    EXPECT_EQ(FormatFloat(S("0.00"), std::numeric_limits<double>::quiet_NaN(), kCzech), S("NAN"));
    EXPECT_EQ(FormatFloat(S("0.00"), -std::numeric_limits<double>::infinity(), kCzech), S("-INF"));
}

TEST(FormatFloat, MoneyIsFormattedFromItsExactDigits)
{
    struct Case { const char* format; qint64 raw; const char* expected; };
    // Raw amounts are ten-thousandths, so 1250 is 0,1250 and rounds to 0,13. The two limits have
    // 19 digits, more than a double can hold, so a detour through floating point would change
    // them; the minimum also has no positive counterpart in qint64. Raw -50 rounds to 0,01 and
    // uses the negative section, while -49 rounds to zero and uses the first.
    const Case cases[] = {
        {",0.00", 12345678950, "1 234 567,90"}, {"0.00", 1250, "0,13"}, {"0.00", -1250, "-0,13"},
        {"0.0000", std::numeric_limits<qint64>::max(), "922337203685477,5807"},
        {",0.00 Kč", std::numeric_limits<qint64>::min(), "-922 337 203 685 477,58 Kč"},
        {"0.##", 10000, "1"}, {"0.00;(0.00)", -50, "(0,01)"}, {"0.00;(0.00)", -49, "0,00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatCurr(S(c.format), Currency::FromRaw(c.raw), kCzech), S(c.expected)) << c.format;
}

// Pictures split once are kept for the next values: many pictures taken in
// turn, more than are kept, each still gives its own text and sections.
TEST(FormatFloat, ManyPicturesInTurnKeepTheirOwnSections)
{
    constexpr int kPictures = 40;
    // The number k stands in all three sections, so a section taken from another picture shows up
    // in the text.
    const auto picture = [](int k) { return QStringLiteral("0.00\" k%1\";(0.0)\" k%1\";\"nula %1\"").arg(k); };
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < kPictures; ++i) {
            // The middle round goes backwards, the others in steps of 7: 0, 7, 14, 21, 28, 35, 2
            // and so on. As 7 and 40 share no factor, each round still visits all 40 pictures
            // once.
            const int k = round == 1 ? kPictures - 1 - i : (i * 7) % kPictures;
            EXPECT_EQ(FormatFloat(picture(k), 1.5, kCzech), QStringLiteral("1,50 k%1").arg(k));
            EXPECT_EQ(FormatFloat(picture(k), -1.5, kCzech), QStringLiteral("(1,5) k%1").arg(k));
            // A zero amount takes the third section, and the money formatter reads the same
            // picture the two float calls have just used.
            EXPECT_EQ(FormatCurr(picture(k), Currency(), kCzech), QStringLiteral("nula %1").arg(k));
        }
}

TEST(FloatText, FloatToStrAndCurrToStr)
{
    struct Case { double value; const char* expected; };
    // At most 15 significant digits are written, which hides the binary error of 0.1 + 0.2. The
    // exponent form starts at 1E15 on the large side and below 0,0001 on the small side; negative
    // zero loses its sign.
    const Case cases[] = {
        {1.5, "1,5"}, {0.1 + 0.2, "0,3"}, {1e15, "1E15"}, {123456789012345.0, "123456789012345"},
        {0.0001, "0,0001"}, {0.00001, "1E-5"}, {-2.5e-10, "-2,5E-10"}, {0, "0"}, {-0.0, "0"},
        {100, "100"}, {1.0 / 3, "0,333333333333333"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToStr(c.value, kCzech), S(c.expected)) << c.value;
    EXPECT_EQ(CurrToStr(Currency::FromRaw(15000), kCzech), S("1,5"));
    EXPECT_EQ(CurrToStr(Currency::FromRaw(-1), kCzech), S("-0,0001"));
    // The constructor takes whole units, unlike FromRaw; the text is written without grouping.
    EXPECT_EQ(CurrToStr(Currency(1000000), kCzech), S("1000000"));
}

TEST(FloatText, ParsingNumbers)
{
    struct Case { const char* text; bool ok; double value; };
    // Group separators are accepted only where they split off full threes, so "1 234,5" passes
    // while "1 23" and "1234 567" fail. Outer spaces and a missing digit on one side of the comma
    // are fine. A dot is not a Czech decimal separator, overflow is an error instead of infinity,
    // and digits outside ASCII are refused.
    const Case cases[] = {
        {"1,5", true, 1.5}, {" -1 234,5 ", true, -1234.5}, {"1,5E3", true, 1500}, {"1e-2", true, 0.01},
        {",5", true, 0.5}, {"1,", true, 1}, {"+7", true, 7}, {"12 345 678", true, 12345678},
        {"1\u00a0234", true, 1234},
        {"1e400", false, 0}, {"1.5", false, 0}, {"", false, 0}, {"  ", false, 0}, {"abc", false, 0},
        {"1 23", false, 0}, {"1234 567", false, 0}, {"1,2,3", false, 0}, {"-", false, 0},
        {"1e", false, 0}, {"5 Kč", false, 0}, {"--5", false, 0}, {"٣", false, 0},
    };
    for (const Case& c : cases) {
        double value = -99;
        EXPECT_EQ(TryStrToFloat(S(c.text), value, kCzech), c.ok) << c.text;
        if (c.ok)
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        else
            EXPECT_THROW(StrToFloat(S(c.text), kCzech), EConvertError) << c.text;
    }
    EXPECT_DOUBLE_EQ(StrToFloatDef(S("x"), 2.5, kCzech), 2.5);
    // The grammar follows the settings: the comma that is decimal in Czech separates groups here.
    EXPECT_DOUBLE_EQ(StrToFloat(S("1,234.5"), kInvariant), 1234.5);
    try {
        StrToFloat(S("abc"), kCzech);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), S("'abc' není platné číslo"));
    }
}

TEST(FloatText, ParsingMoneyIsExact)
{
    struct Case { const char* text; bool ok; qint64 raw; };
    // Digits past the fourth decimal round half to even, unlike formatting, which rounds halves
    // away from zero: 0,00005 is half a raw unit and gives 0, 0,00015 is one and a half and gives
    // 2. Just over half, 0,000051 goes up to 1. The range is lopsided, so ...5808 is valid only
    // with a minus.
    const Case cases[] = {
        {"1 234,56", true, 12345600}, {"0,00005", true, 0}, {"0,00015", true, 2}, {"-0,00025", true, -2},
        {"0,000051", true, 1}, {"922337203685477,5807", true, std::numeric_limits<qint64>::max()},
        {"-922337203685477,5808", true, std::numeric_limits<qint64>::min()}, {"1e-5", true, 0},
        {"12,3E2", true, 12300000}, {"0,1", true, 1000},
        {"922337203685477,5808", false, 0}, {"1e20", false, 0}, {"12,3.4", false, 0}, {"", false, 0},
    };
    for (const Case& c : cases) {
        Currency value = Currency(-99);
        EXPECT_EQ(TryStrToCurr(S(c.text), value, kCzech), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(value.Raw(), c.raw) << c.text;
        else
            EXPECT_THROW(StrToCurr(S(c.text), kCzech), EConvertError) << c.text;
    }
    EXPECT_EQ(StrToCurrDef(S("?"), Currency(3), kCzech), Currency(3));
}

TEST(IntegerText, ParsingAndWriting)
{
    struct Case { const char* text; bool ok; int value; };
    // "$" and "0x" both mark hexadecimal, and a sign must stand before the prefix: "-$10" is -16,
    // "0x-5" is refused. One past either limit of int would not fit, so 2147483648 fails rather
    // than wrapping.
    const Case cases[] = {
        {"42", true, 42}, {" -7 ", true, -7}, {"$FF", true, 255}, {"0x10", true, 16}, {"-$10", true, -16},
        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0}, {"12a", false, 0}, {"", false, 0}, {"+", false, 0}, {"- 5", false, 0},
        {"$", false, 0}, {"1,5", false, 0}, {"0x-5", false, 0},
    };
    for (const Case& c : cases) {
        int value = -99;
        EXPECT_EQ(TryStrToInt(S(c.text), value), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(value, c.value) << c.text;
        else
            EXPECT_THROW(StrToInt(S(c.text)), EConvertError) << c.text;
    }
    EXPECT_EQ(StrToIntDef(S("x"), 5), 5);
    EXPECT_EQ(StrToInt64(S("9223372036854775807")), std::numeric_limits<qint64>::max());
    EXPECT_EQ(StrToInt64(S("-9223372036854775808")), std::numeric_limits<qint64>::min());
    EXPECT_THROW(StrToInt64(S("9223372036854775808")), EConvertError);
    EXPECT_EQ(StrToInt64Def(S(""), -1), -1);
    EXPECT_EQ(IntToStr(-12), S("-12"));
    EXPECT_EQ(IntToHex(255, 4), S("00FF"));
    // The digit count is a minimum and never cuts: -1 is written as 64 bits, sixteen F's, even
    // when two digits are asked for.
    EXPECT_EQ(IntToHex(-1, 2), S("FFFFFFFFFFFFFFFF"));
}

// Gives each test a moment whose day, month, hour, minute, second and millisecond all differ, so a
// mixed-up field shows in the text, and whose one-digit parts reveal padding.
class DateText : public ::testing::Test {
protected:
    // Sunday 6 December 2026, 09:05:03.007
    const TDateTime FMorning = EncodeDateTime(2026, 12, 6, 9, 5, 3, 7);
};

TEST_F(DateText, FormatDateTime)
{
    struct Case { const char* format; const char* expected; };
    // "m" means minutes when it follows an hour, otherwise the month: "h mm" gives 9 05, but in "h
    // d m" the day comes between and the result is 9 6 12. A full month name beside a day takes
    // the genitive, "6. prosince", and alone the nominative, "prosinec". "/" prints the date
    // separator of the settings. The case of am/pm follows the picture, while "ampm" takes the
    // Czech text. An empty picture acts as "c".
    const Case cases[] = {
        {"dd.mm.yyyy hh:nn:ss.zzz", "06.12.2026 09:05:03.007"}, {"d.m.yyyy", "6.12.2026"},
        {"yyyy-mm-dd", "2026-12-06"}, {"yyyymmdd", "20261206"}, {"ddd", "ne"}, {"dddd", "neděle"},
        {"mmmm", "prosinec"}, {"mmm", "pro"}, {"d. mmmm yyyy", "6. prosince 2026"},
        {"ddddd", "6.12.2026"}, {"dddddd", "6. prosince 2026"}, {"h:mm", "9:05"}, {"hh:mm:ss", "09:05:03"},
        {"h mm", "9 05"}, {"h d m", "9 6 12"}, {"mm/yy", "12.26"}, {"y", "26"}, {"z", "7"},
        {"h:nn am/pm", "9:05 am"}, {"hh AM/PM", "09 AM"}, {"h:nn a/p", "9:05 a"}, {"h:nn ampm", "9:05 dop."},
        {"c", "6.12.2026 9:05:03"}, {"t", "9:05"}, {"tt", "9:05:03"}, {"'den' d", "den 6"},
        {"\"yyyy\" yyyy", "yyyy 2026"}, {"dd.mm. hh:nn:ss.zzz", "06.12. 09:05:03.007"},
        {"nn:ss.zzz", "05:03.007"}, {"d.m.yyyy hh:nn:ss", "6.12.2026 09:05:03"}, {"x!", "x!"}, {"", "6.12.2026 9:05:03"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDateTime(S(c.format), FMorning, kCzech), S(c.expected)) << c.format;
}

TEST_F(DateText, TwelveHourClockAndSpecialValues)
{
    struct Case { int hour; const char* expected; };
    // Hours 0 and 12 both show as 12, and only the marker tells them apart; 21 becomes 9 pm.
    const Case cases[] = {{0, "12 am"}, {11, "11 am"}, {12, "12 pm"}, {21, "9 pm"}};
    for (const Case& c : cases)
        EXPECT_EQ(FormatDateTime(S("h am/pm"), EncodeTime(c.hour, 30, 0, 0), kCzech), S(c.expected));
    // "c" leaves out the time when it is exactly midnight.
    EXPECT_EQ(FormatDateTime(S("c"), EncodeDate(2026, 12, 6), kCzech), S("6.12.2026"));
    EXPECT_EQ(FormatDateTime(S("dd.mm.yyyy hh:nn"), -1.25, kCzech), S("29.12.1899 06:00"));
    EXPECT_EQ(FormatDateTime(S("ddddd"), FMorning, kInvariant), S("12/06/2026"));
    EXPECT_EQ(DateToStr(FMorning, kCzech), S("6.12.2026"));
    EXPECT_EQ(TimeToStr(FMorning, kCzech), S("9:05:03"));
    EXPECT_EQ(DateTimeToStr(FMorning, kCzech), S("6.12.2026 9:05:03"));
    EXPECT_THROW(FormatDateTime(S("yyyy"), 1e9, kCzech), EConvertError);
}

TEST_F(DateText, ParsingDates)
{
    // Dates without a year take the current one and two-digit years depend on it, so expectations
    // are derived from today instead of being fixed.
    const int year = QDate::currentDate().year();
    struct Case { QString text; bool ok; QDate date; };
    // A two-digit year is placed in a window around today: if this year were 2026, "27" would mean
    // 2027 and "77" would mean 1977. Four digits are taken literally, so "0026" is year 26. Spaces
    // after the separators and a trailing dot are allowed, but a time or other text behind the
    // date is not.
    const Case cases[] = {
        {S("6.12.2026"), true, QDate(2026, 12, 6)}, {S(" 6. 12. 2026 "), true, QDate(2026, 12, 6)},
        {S("06.12.2026"), true, QDate(2026, 12, 6)}, {S("6.12."), true, QDate(year, 12, 6)},
        {S("6.12"), true, QDate(year, 12, 6)}, {S("29.2.2024"), true, QDate(2024, 2, 29)},
        {QString::asprintf("1.1.%02d", (year + 1) % 100), true, QDate(year + 1, 1, 1)},
        {QString::asprintf("1.1.%02d", (year - 49) % 100), true, QDate(year - 49, 1, 1)},
        {S("1.1.0026"), true, QDate(26, 1, 1)},
        {S("31.2.2026"), false, QDate()}, {S("29.2.2023"), false, QDate()}, {S("6-12-2026"), false, QDate()},
        {S(""), false, QDate()}, {S("6.12.2026x"), false, QDate()}, {S("6.12.2026 10:00"), false, QDate()},
        {S("6"), false, QDate()}, {S("0.1.2026"), false, QDate()}, {S("1.1.99999999999"), false, QDate()},
    };
    for (const Case& c : cases) {
        TDateTime value = -7;
        EXPECT_EQ(TryStrToDate(c.text, value, kCzech), c.ok) << c.text.toStdString();
        if (c.ok)
            EXPECT_EQ(ToQDate(value), c.date) << c.text.toStdString();
        else
            EXPECT_THROW(StrToDate(c.text, kCzech), EConvertError) << c.text.toStdString();
    }
    // The order of the parts comes from the settings: month first here, so this is 6 December and
    // not 12 June.
    EXPECT_EQ(ToQDate(StrToDate(S("12/06/2026"), kInvariant)), QDate(2026, 12, 6));
    TFormatSettings iso = kCzech;
    // The picture sets the order of the parts and DateSeparator the character between them, so
    // both are changed together.
    iso.ShortDateFormat = S("yyyy-mm-dd");
    iso.DateSeparator = QLatin1Char('-');
    EXPECT_EQ(ToQDate(StrToDate(S("2026-12-06"), iso)), QDate(2026, 12, 6));
    EXPECT_EQ(StrToDateDef(S("?"), 5, kCzech), 5);
    try {
        StrToDate(S("31.2.2026"), kCzech);
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), S("'31.2.2026' není platné datum"));
    }
}

// A text with only a date means midnight, and one with only a time falls on day zero.
// DateTimeToStr writes no milliseconds, so the last check first swaps the time of FMorning for one
// of whole seconds; otherwise 7 ms would be lost on the way.
TEST_F(DateText, ParsingTimesAndMoments)
{
    struct Case { const char* text; bool ok; QTime time; };
    // Digits after the seconds are a decimal fraction, so ",5" is 500 ms and ".007" is 7 ms. Czech
    // and English day-half markers are both read: 9:05 odp. is 21:05 and 12:00 AM is midnight. An
    // hour of 13 with a marker is refused.
    const Case cases[] = {
        {"9:05", true, QTime(9, 5)}, {"09:05:03", true, QTime(9, 5, 3)}, {"9:05:03,5", true, QTime(9, 5, 3, 500)},
        {"9:05:03.007", true, QTime(9, 5, 3, 7)}, {"9:05 odp.", true, QTime(21, 5)}, {"12:00 AM", true, QTime(0, 0)},
        {"12:30 pm", true, QTime(12, 30)}, {"9", true, QTime(9, 0)},
        {"25:00", false, QTime()}, {"9:60", false, QTime()}, {"13:00 PM", false, QTime()}, {"abc", false, QTime()},
        {"9:", false, QTime()}, {"", false, QTime()},
    };
    for (const Case& c : cases) {
        TDateTime value = -7;
        EXPECT_EQ(TryStrToTime(S(c.text), value, kCzech), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(ToQTime(value), c.time) << c.text;
        else
            EXPECT_THROW(StrToTime(S(c.text), kCzech), EConvertError) << c.text;
    }
    EXPECT_DOUBLE_EQ(StrToDateTime(S("6.12.2026 9:05:03"), kCzech), EncodeDateTime(2026, 12, 6, 9, 5, 3, 0));
    EXPECT_DOUBLE_EQ(StrToDateTime(S("6.12.2026"), kCzech), EncodeDate(2026, 12, 6));
    EXPECT_DOUBLE_EQ(StrToDateTime(S("9:05"), kCzech), EncodeTime(9, 5, 0, 0));
    // The reader must build the same split value as the encoder: day -1 with a quarter day gives
    // -1.25, not -0.75.
    EXPECT_DOUBLE_EQ(StrToDateTime(S("29.12.1899 06:00"), kCzech), -1.25);
    EXPECT_THROW(StrToDateTime(S("6.12.2026 x"), kCzech), EConvertError);
    EXPECT_EQ(StrToDateTimeDef(S(""), 3, kCzech), 3);
    // What the writer produces, the reader takes back.
    EXPECT_DOUBLE_EQ(StrToDateTime(DateTimeToStr(FMorning - TimeOf(FMorning) + EncodeTime(9, 5, 3, 0), kCzech), kCzech),
        EncodeDateTime(2026, 12, 6, 9, 5, 3, 0));
}

TEST(Format, Specifiers)
{
    struct Case { const char* format; QVariantList args; const char* expected; };
    // Precision means minimum digits for %d, decimals for %f, maximum length for %s and total
    // significant digits for %e, so "%.3e" gives -1,23E+003. "*" takes the width from the
    // arguments before the value. An explicit index also moves the running position: after "%0:s"
    // a plain "%s" reads argument 1. The width of the integer type matters, as -1 gives eight F's
    // as int and sixteen as qint64.
    const Case cases[] = {
        {"%s a %d", {S("x"), 5}, "x a 5"}, {"%5d", {42}, "   42"}, {"%-5d|", {42}, "42   |"},
        {"%.3d", {-5}, "-005"}, {"%x", {255}, "FF"}, {"%.8x", {-1}, "FFFFFFFF"},
        {"%x", {qint64(-1)}, "FFFFFFFFFFFFFFFF"}, {"%u", {-1}, "4294967295"}, {"%d", {qint64(1) << 40}, "1099511627776"},
        {"%f", {1234.5}, "1234,50"}, {"%.1f", {2.25}, "2,3"}, {"%.0f", {0.5}, "1"}, {"%f", {-0.001}, "0,00"},
        {"%n", {1234567.891}, "1 234 567,89"}, {"%.0n", {1234567.891}, "1 234 568"},
        {"%m", {1234.5}, "1 234,50 Kč"}, {"%m", {-1234.5}, "-1 234,50 Kč"},
        {"%m", {QVariant::fromValue(Currency::FromRaw(-12345))}, "-1,23 Kč"},
        {"%.4f", {QVariant::fromValue(Currency::MaxValue())}, "922337203685477,5807"},
        {"%e", {1234.5}, "1,23450000000000E+003"}, {"%.3e", {-1234.5}, "-1,23E+003"},
        {"%g", {1234.5}, "1234,5"}, {"%g", {1e20}, "1E20"}, {"%*d", {5, 42}, "   42"},
        {"%-*s|", {4, S("ab")}, "ab  |"}, {"%.2s", {S("abcdef")}, "ab"}, {"%1:s %0:s", {S("a"), S("b")}, "b a"},
        {"%0:s %s %0:s", {S("a"), S("b")}, "a b a"}, {"100%% %s", {S("x")}, "100% x"},
        {"Chybný druh DPH : %d", {7}, "Chybný druh DPH : 7"}, {"%s", {QChar(0x10D)}, "č"}, {"", {}, ""},
        {"%8.2f|", {3.14159}, "    3,14|"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(S(c.format), c.args, kCzech), S(c.expected)) << c.format;
}

TEST(Format, MismatchesRaise)
{
    struct Case { const char* format; QVariantList args; };
    // Argument types are not converted: an integer for %f or %s, or a bool for %d, raises just as
    // a missing argument does. An index past the list, a lone "%" and an absurdly large width are
    // errors too.
    const Case cases[] = {
        {"%d", {S("x")}}, {"%s", {5}}, {"%d", {}}, {"%", {1}}, {"%q", {1}}, {"%s", {1.5}},
        {"%f", {5}}, {"%d", {true}}, {"%s %s", {S("a")}}, {"%*d", {S("x"), 1}}, {"%5:d", {1}},
        {"%1234567d", {1}},
    };
    for (const Case& c : cases)
        EXPECT_THROW(Format(S(c.format), c.args, kCzech), EConvertError) << c.format;
}

TEST(FormatSettingsDefault, OverloadsWithoutSettingsUseTheProcessWideOnes)
{
    TFormatSettings& global = FormatSettings();
    // A copy, not a reference, so that it keeps the old values while the global ones change.
    const TFormatSettings saved = global;
    EXPECT_EQ(FloatToStr(1.5), S("1,5"));
    global.DecimalSeparator = QLatin1Char('.');
    EXPECT_EQ(FloatToStr(1.5), S("1.5"));
    EXPECT_DOUBLE_EQ(StrToFloat(S("2.5")), 2.5);
    // Later tests in the same process would otherwise read and write with a decimal dot. A failed
    // EXPECT does not end the test, so a wrong text above still lets this line run.
    global = saved;
    EXPECT_EQ(FormatFloat(S(",0.00"), 1234.5), S("1 234,50"));
}

} // namespace
