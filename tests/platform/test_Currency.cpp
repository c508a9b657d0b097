#include "platform/Currency.h"
#include "platform/Exception.h"
#include "platform/FormatSettings.h"
#include "common/QtPrint.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

Currency Raw(qint64 raw) { return Currency::FromRaw(raw); }

TEST(Currency, SumsAndDifferencesAreExact)
{
    Currency total;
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

TEST(Currency, FromDoubleRoundsToTenThousandths)
{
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
    EXPECT_THROW(-min, EOverflow);
    EXPECT_THROW(max * 2, EOverflow);
    EXPECT_THROW(max * Currency(2), EOverflow);
    EXPECT_THROW(max * 1.5, EOverflow);
    EXPECT_THROW(max / Raw(5000), EOverflow);
    EXPECT_THROW(Currency::FromDouble(1e15), EOverflow);
    EXPECT_THROW(Currency::FromDouble(std::numeric_limits<double>::quiet_NaN()), EOverflow);
    EXPECT_THROW(Currency::FromInteger(922337203685478), EOverflow);
    EXPECT_EQ(Currency::FromInteger(922337203685477).Raw(), 9223372036854770000);
    EXPECT_EQ((max - Raw(1) + Raw(1)), max);
    EXPECT_EQ(max * Currency(1), max);
}

TEST(Currency, DivisionByZeroRaises)
{
    EXPECT_THROW(Currency(1) / Currency(), EZeroDivide);
    EXPECT_THROW(Currency(1) / 0, EZeroDivide);
    EXPECT_THROW(Currency(1) / 0.0, EZeroDivide);
    EXPECT_THROW(Currency(1).RoundToMultiple(Currency()), EZeroDivide);
}

TEST(Currency, Rounding)
{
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

    const Currency half = Raw(5000);
    EXPECT_EQ(Raw(12250).RoundToMultiple(half), Raw(10000));    // 1.225 -> 1.00
    EXPECT_EQ(Raw(12500).RoundToMultiple(half), Raw(10000));    // 1.25 -> 1.00 (even multiple)
    EXPECT_EQ(Raw(17500).RoundToMultiple(half), Raw(20000));    // 1.75 -> 2.00
    EXPECT_EQ(Raw(12500).RoundToMultiple(half, TRoundingMode::HalfAwayFromZero), Raw(15000));
    EXPECT_EQ(Raw(-17400).RoundToMultiple(half), Raw(-15000));
    EXPECT_THROW(Currency::MaxValue().RoundTo(0), EOverflow);

    EXPECT_EQ(Raw(25000).Round(), 2);
    EXPECT_EQ(Raw(-35000).Round(), -4);
    EXPECT_EQ(Raw(-39999).Trunc(), -3);
    EXPECT_EQ(Raw(-5).Abs(), Raw(5));
}

TEST(Currency, TextUsesTheSettings)
{
    EXPECT_EQ(Currency::FromString(QStringLiteral("1 234,56")), Raw(12345600));
    EXPECT_EQ(Currency::FromString(QStringLiteral("1234.56"), TFormatSettings::Invariant()), Raw(12345600));
    EXPECT_THROW(Currency::FromString(QStringLiteral("1234.56")), EConvertError);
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

} // namespace
