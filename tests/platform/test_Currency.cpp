/*
 * Pins down the arithmetic of a money amount kept as a whole number of ten-thousandths in 64 bits.
 * Expected values are mostly written as that raw count, so a check compares integers and does not
 * depend on printing or on doubles. Results that need rounding go half to even unless a mode is
 * passed, and a result outside the range or a zero divisor raises instead of wrapping. The last
 * two tests hold the conversion from double to the digits of its decimal text, first on a fixed
 * table and then on random values.
 */
#include "platform/Currency.h"
#include "platform/DecimalText.h"
#include "platform/Exception.h"
#include "platform/FormatSettings.h"
#include "common/QtPrint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <random>

namespace {

// Takes the count of ten-thousandths as it is, so Raw(12345) is 1.2345, while Currency(7) scales
// its integer to 70000.
Currency Raw(qint64 raw) { return Currency::FromRaw(raw); }

TEST(Currency, SumsAndDifferencesAreExact)
{
    Currency total;
    // Ten times 1000 is exactly 10000, the raw count of 1. The same sum in doubles ends just below
    // 1, because 0.1 has no exact binary form.
    for (int i = 0; i < 10; ++i)
        total += Raw(1000); // 0.1 ten times
    EXPECT_EQ(total, Currency(1));
    EXPECT_EQ(Raw(12345) - Raw(20000), Raw(-7655));
    EXPECT_EQ(-Raw(5), Raw(-5));
    EXPECT_LT(Raw(-1), Currency());
    EXPECT_EQ(Currency(7).Raw(), 70000);
}

TEST(Currency, ProductsAndQuotientsRoundHalfToEven)
{
    // A product of two raw counts carries the scale twice and is divided by 10000 once: 12345 *
    // 5000 = 61725000, which gives 6172.5 and goes to the even 6172. A quotient of two amounts
    // needs the scale put back: 10000 * 10000 / 30000 gives 3333. Integer factors and divisors
    // need no rescaling, so Raw(3) / 2 is 1.5 and goes to 2.
    struct Case { Currency result; qint64 expectedRaw; const char* what; };
    const Case cases[] = {
        {Raw(12345) * Raw(5000), 6172, "1.2345 * 0.5 = 0.61725 -> even 0.6172"},
        {Raw(12355) * Raw(5000), 6178, "1.2355 * 0.5 = 0.61775 -> even 0.6178"},
        {Raw(-12345) * Raw(5000), -6172, "negative half goes to even too"},
        {Raw(10001) * Raw(10001), 10002, "1.0001^2 = 1.00020001"},
        {Raw(10000) / Raw(30000), 3333, "1/3"},
        {Raw(20000) / Raw(30000), 6667, "2/3"},
        {Raw(1) / 2, 0, "0.0001 / 2 -> 0"},
        {Raw(3) / 2, 2, "0.0003 / 2 -> 0.0002"},
        {Raw(-3) / 2, -2, "negative division"},
        {Raw(5) / Raw(-10000), -5, "negative divisor"},
        {Raw(10000) * 0.00005, 0, "0.00005 -> even 0"},
        {Raw(10000) * 0.00015, 2, "0.00015 -> even 0.0002"},
        {Raw(105000) * 3.0, 315000, "10.5 * 3"},
        {Raw(10000) / 8.0, 1250, "by double"},
        {Raw(25) * qint64(4), 100, "by integer"},
        {2 * Raw(7), 14, "integer on the left"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result.Raw(), c.expectedRaw) << c.what;
}

// a x b / c is rounded once, so a half made by an intermediate rounding
// never decides the result.
TEST(Currency, MulDivRoundsOnce)
{
    // The scales of b and c cancel, so the exact quotient a * b / c is already in ten-thousandths.
    // For 93800 * 120000 / 1120000 it is 10050; two places means a step of 100, and 100.5 steps go
    // to 100, giving 10000, or to 101 when halves go away from zero.
    struct Case { qint64 a, b, c; int decimals; TRoundingMode mode; qint64 expected; const char* what; };
    const Case cases[] = {
        {862, 1736, 10000, 2, TRoundingMode::HalfEven, 100,
         "0.0862 x 0.1736 = 0.01496432 -> 0.01 (four places first would give 0.0150 -> 0.02)"},
        {93800, 120000, 1120000, 2, TRoundingMode::HalfEven, 10000, "9.38 x 12 / 112 = 1.005 -> even 1.00"},
        {96600, 120000, 1120000, 2, TRoundingMode::HalfEven, 10400, "9.66 x 12 / 112 = 1.035 -> even 1.04"},
        {93800, 120000, 1120000, 2, TRoundingMode::HalfAwayFromZero, 10100, "1.005 away from zero -> 1.01"},
        {-93800, 120000, 1120000, 2, TRoundingMode::HalfEven, -10000, "negative half goes to even too"},
        {93800, 120000, -1120000, 2, TRoundingMode::HalfEven, -10000, "negative divisor"},
        {10000, 10000, 30000, 4, TRoundingMode::HalfEven, 3333, "1 / 3 to four places"},
        {10000, 10000, 30000, 9, TRoundingMode::HalfEven, 3333, "more than four places are four"},
        {1250000, 10000, 10000, -1, TRoundingMode::HalfEven, 1200000, "125 to tens -> even 120"},
        {std::numeric_limits<qint64>::max(), 210000, 210000, 4, TRoundingMode::HalfEven,
         std::numeric_limits<qint64>::max(), "the product beyond 64 bits is exact"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Currency::MulDiv(Raw(c.a), Raw(c.b), Raw(c.c), c.decimals, c.mode).Raw(), c.expected) << c.what;
    // A default amount is zero, so it serves as the zero divisor here.
    EXPECT_THROW(Currency::MulDiv(Currency(1), Currency(1), Currency()), EZeroDivide);
    // Only the final quotient has to fit. The last case of the table passes 64 bits in its product
    // and comes back into range; here the result itself is twice the maximum.
    EXPECT_THROW(Currency::MulDiv(Currency::MaxValue(), Currency(2), Currency(1)), EOverflow);
}

TEST(Currency, FromDoubleRoundsToTenThousandths)
{
    // Ties are judged on the decimal value meant, not on the binary one nearby: 0.00015 is 1.5
    // ten-thousandths and goes to 2, and 0.00025 is 2.5 and goes to 2 as well.
    struct Case { double value; qint64 raw; };
    const Case cases[] = {
        {1.23456, 12346}, {0.00005, 0}, {0.00015, 2}, {0.00025, 2}, {-0.00015, -2},
        {12.34, 123400}, {-12.34, -123400}, {1.239, 12390}, {0.0, 0},
        {922337203685477.0, 9223372036854770000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Currency::FromDouble(c.value).Raw(), c.raw) << c.value;
    EXPECT_DOUBLE_EQ(Raw(-12345).ToDouble(), -1.2345);
}

TEST(Currency, LeavingTheRangeRaisesOverflow)
{
    const Currency max = Currency::MaxValue();
    const Currency min = Currency::MinValue();
    EXPECT_THROW(max + Raw(1), EOverflow);
    EXPECT_THROW(min - Raw(1), EOverflow);
    // The negative side reaches one ten-thousandth further than the positive one (…5808 against
    // …5807), so the minimum has no counterpart.
    EXPECT_THROW(-min, EOverflow);
    EXPECT_THROW(max * 2, EOverflow);
    EXPECT_THROW(max * Currency(2), EOverflow);
    EXPECT_THROW(max * 1.5, EOverflow);
    // Dividing by 0.5 doubles the amount, so a division can leave the range too.
    EXPECT_THROW(max / Raw(5000), EOverflow);
    EXPECT_THROW(Currency::FromDouble(1e15), EOverflow);
    // NaN compares false with both limits, so a plain range comparison could let it through; it
    // has to end as an overflow as well.
    EXPECT_THROW(Currency::FromDouble(std::numeric_limits<double>::quiet_NaN()), EOverflow);
    // 922337203685478 * 10000 is 9223372036854780000, above the 64-bit maximum of
    // 9223372036854775807. One unit less still fits, as the next check shows.
    EXPECT_THROW(Currency::FromInteger(922337203685478), EOverflow);
    EXPECT_EQ(Currency::FromInteger(922337203685477).Raw(), 9223372036854770000);
    // The order matters: going down first keeps each step in range, whereas adding first would
    // raise.
    EXPECT_EQ((max - Raw(1) + Raw(1)), max);
    // The raw product is 10000 times the maximum before it is scaled back, so the multiplication
    // must not be done in 64 bits alone.
    EXPECT_EQ(max * Currency(1), max);
}

TEST(Currency, DivisionByZeroRaises)
{
    // An amount, an integer and a double as divisor are separate cases. The double one must raise
    // too, although floating-point division by 0.0 would yield infinity.
    EXPECT_THROW(Currency(1) / Currency(), EZeroDivide);
    EXPECT_THROW(Currency(1) / 0, EZeroDivide);
    EXPECT_THROW(Currency(1) / 0.0, EZeroDivide);
    EXPECT_THROW(Currency(1).RoundToMultiple(Currency()), EZeroDivide);
}

TEST(Currency, Rounding)
{
    // The rounding step is 10000 divided by ten to the number of decimals. Two places make it 100,
    // and -1 makes it 100000, so 1250000 is 12.5 steps and goes to 12, or 1200000. From four
    // places on there is nothing to round and the amount stays as it is.
    struct Case { qint64 raw; int decimals; TRoundingMode mode; qint64 expected; };
    const Case cases[] = {
        {12345, 2, TRoundingMode::HalfEven, 12300},  // 1.2345 -> 1.23 (not a half)
        {12350, 2, TRoundingMode::HalfEven, 12400},  // 1.235 -> 1.24 (even)
        {12250, 2, TRoundingMode::HalfEven, 12200},  // 1.225 -> 1.22 (even)
        {12250, 2, TRoundingMode::HalfAwayFromZero, 12300},
        {-12250, 2, TRoundingMode::HalfAwayFromZero, -12300},
        {-12250, 2, TRoundingMode::HalfEven, -12200},
        {25000, 0, TRoundingMode::HalfEven, 20000},  // 2.5 -> 2
        {35000, 0, TRoundingMode::HalfEven, 40000},  // 3.5 -> 4
        {1250000, -1, TRoundingMode::HalfEven, 1200000}, // 125 -> 120
        {12345, 4, TRoundingMode::HalfEven, 12345},
        {12345, 7, TRoundingMode::HalfEven, 12345},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Raw(c.raw).RoundTo(c.decimals, c.mode).Raw(), c.expected) << c.raw << " to " << c.decimals;

    // The amount is counted in multiples of 5000 and that count is rounded: 12250 is 2.45
    // multiples and goes to 2, 12500 is 2.5 and goes to the even 2, 17500 is 3.5 and goes to 4.
    const Currency half = Raw(5000);
    EXPECT_EQ(Raw(12250).RoundToMultiple(half), Raw(10000));    // 1.225 -> 1.00
    EXPECT_EQ(Raw(12500).RoundToMultiple(half), Raw(10000));    // 1.25 -> 1.00 (even multiple)
    EXPECT_EQ(Raw(17500).RoundToMultiple(half), Raw(20000));    // 1.75 -> 2.00
    EXPECT_EQ(Raw(12500).RoundToMultiple(half, TRoundingMode::HalfAwayFromZero), Raw(15000));
    EXPECT_EQ(Raw(-17400).RoundToMultiple(half), Raw(-15000));
    // The maximum ends in .5807, so whole units round it up to 922337203685478, which no longer
    // fits.
    EXPECT_THROW(Currency::MaxValue().RoundTo(0), EOverflow);

    // Round and Trunc return whole units, not raw counts. Round sends halves to the even unit,
    // while Trunc drops the fraction towards zero, so -3.9999 becomes -3.
    EXPECT_EQ(Raw(25000).Round(), 2);
    EXPECT_EQ(Raw(-35000).Round(), -4);
    EXPECT_EQ(Raw(-39999).Trunc(), -3);
    EXPECT_EQ(Raw(-5).Abs(), Raw(5));
}

TEST(Currency, TextUsesTheSettings)
{
    EXPECT_EQ(Currency::FromString(QStringLiteral("1 234,56")), Raw(12345600));
    EXPECT_EQ(Currency::FromString(QStringLiteral("1234.56"), TFormatSettings::Invariant()), Raw(12345600));
    // With the default settings a decimal point is an error; it is neither skipped nor read as a
    // separator.
    EXPECT_THROW(Currency::FromString(QStringLiteral("1234.56")), EConvertError);
    // Trailing zeros of the four places are left out and thousands are not grouped, so the text is
    // not always the one that was read.
    EXPECT_EQ(Raw(-12345600).ToString(), QStringLiteral("-1234,56"));
    EXPECT_EQ(Currency::MinValue().ToString(TFormatSettings::Invariant()),
        QStringLiteral("-922337203685477.5808"));
    EXPECT_EQ(Currency().ToString(), QStringLiteral("0"));
}

TEST(Currency, TravelsInAVariant)
{
    const QVariant v = QVariant::fromValue(Raw(15));
    EXPECT_EQ(v.value<Currency>(), Raw(15));
}

// Ties on the ten-thousandths (decimal ones and exact binary ones), ties on
// the fifteenth digit, the switch to 17 digits at 1e11, the smallest values
// that still count and the edge of the range; results as the conversion
// through the decimal text gave them.
TEST(Currency, FromDoubleKeepsItsRoundingOnTrickyValues)
{
    // Values below 1e11 are first taken to fifteen digits, which can create a tie:
    // 0.00005000000000000001 becomes 0.00005, half a ten-thousandth, and goes to the even 0, where
    // rounding the double directly would give 1.
    struct Case { double value; qint64 raw; };
    const Case cases[] = {
        {0.00005, 0}, {0.00015, 2}, {0.00025, 2}, {0.00035, 4}, {-0.00035, -4}, {1.00005, 10000}, {-1.00005, -10000},
        {2.50005, 25000}, {1234.56785, 12345678}, {1234.56795, 12345680}, {-1234.56785, -12345678}, {1.03125, 10312},
        {1.09375, 10938}, {-1.03125, -10312}, {0.00006103515625, 1}, {0.000030517578125, 0},
        {0.1000213623046875, 1000}, {0.30000000000000004, 3000}, {1.0049999999999999, 10050}, {2.675, 26750},
        {1.4999999999999999, 15000}, {0.99995, 10000}, {0.99994999999999999, 10000}, {9.99999999999999e-6, 0},
        {0.00000999999999999999, 0}, {0.00001, 0}, {0.000049999999999999996, 0}, {0.00005000000000000001, 0},
        {0.0001, 1}, {99999999999.99995, 1000000000000000}, {99999999999.9999, 999999999999999},
        {100000000000.00005, 1000000000000000}, {100000000000.00015, 1000000000000002},
        {123456789012.3456, 1234567890123456}, {123456789012.34565, 1234567890123457},
        {99999999999999.98, 999999999999999840}, {922337203685477.5, 9223372036854775000},
        {-922337203685477.5, -9223372036854775000}, {1e14, 1000000000000000000}, {5e-324, 0}, {-0.0, 0},
        {4503599627.370496, 45035996273705}, {0.1, 1000}, {0.7, 7000}, {19.99995, 200000}, {-19.99995, -200000},
        {7.00015, 70002}, {314.15925, 3141592}, {314.15935, 3141594}, {922337203685477.0, 9223372036854770000},
        {0.49999999999999994, 5000}, {0.00004999999999999999, 0}, {5e-5, 0}, {-5e-5, 0}, {1.00015, 10002},
        {-2.00025, -20002}, {0.123456789012345, 1235}, {12345678.98765, 123456789876}, {1e-4, 1},
        {1e10, 100000000000000}, {1e11, 1000000000000000}, {1e11 - 0.015625, 999999999999844},
        {99999999999.999985, 1000000000000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Currency::FromDouble(c.value).Raw(), c.raw) << std::setprecision(17) << c.value;
    // Doubles of this size are 0.125 apart. 922337203685477.5 is accepted above, and its next
    // neighbour, .625, already lies beyond the maximum of .5807, so the limit is tested on
    // adjacent values.
    const double refused[] = {922337203685477.6, 922337203685477.75, 922337203685477.7, -922337203685477.625,
                              9.2233720368547758e14, std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::quiet_NaN()};
    for (double value : refused)
        EXPECT_THROW(Currency::FromDouble(value), EOverflow) << std::setprecision(17) << value;
}

// Random doubles of every magnitude in range, decimal amounts with up to six
// places (many of them ties), binary fractions (some exactly halfway on the
// fifteenth digit) and neighbours of powers of ten, against the decimal
// text's digits.
TEST(Currency, FromDoubleMatchesTheDecimalText)
{
    // The fixed seed repeats the same sequence of the generator, so a difference can be
    // reproduced.
    std::mt19937_64 random(20261217);
    // Ten to the power 14.96 is about 9.12e14, just under the limit of about 9.22e14, so no
    // generated value should overflow.
    std::uniform_real_distribution<double> exponent(-6.0, 14.96);
    std::uniform_int_distribution<qint64> units(-999999999999, 999999999999);
    std::uniform_int_distribution<int> places(0, 6);
    std::uniform_int_distribution<int> decade(-5, 14);
    std::uniform_int_distribution<int> ulps(-3, 3);
    static const double scale[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    int differences = 0;
    for (int i = 0; i < 400000 && differences < 10; ++i) {
        // Setting the lowest bit makes the number odd and thus never zero. Its sign is reused by
        // the first case, and in the third an odd numerator makes the binary fraction exactly as
        // long as the shift, from 16 to 40 places.
        double value = double(units(random) | 1);
        switch (i % 4) {
        case 0: value = std::pow(10.0, exponent(random)) * (value < 0 ? -1 : 1); break;
        case 1: value /= scale[places(random)]; break;
        case 2: value = std::ldexp(value, -places(random) * 4 - 16); break;
        default: // a few steps off a power of ten
            value = std::pow(10.0, decade(random));
            // Moves one representable double at a time, up or down by the sign of the step, while
            // the counter runs back to zero. A draw of 0 leaves the power of ten itself.
            for (int step = ulps(random); step != 0; step -= step > 0 ? 1 : -1)
                value = std::nextafter(value, step > 0 ? 1e300 : 0.0);
        }
        Currency expected;
        // The reference must switch its digits at the same magnitude as the conversion, or values
        // around 1e11 would differ for no fault of the rounding.
        const int precision = std::fabs(value) < 1e11 ? 15 : 17;
        ASSERT_TRUE(DecimalText::FromDouble(value, precision).ToCurrency(expected)) << value;
        const qint64 raw = Currency::FromDouble(value).Raw();
        // EXPECT_EQ does not stop the loop, so differences are counted separately and the loop
        // ends after ten.
        if (raw != expected.Raw())
            ++differences;
        EXPECT_EQ(raw, expected.Raw()) << std::setprecision(17) << value;
    }
}

} // namespace
