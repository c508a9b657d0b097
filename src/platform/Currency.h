#pragma once

#include <QMetaType>
#include <QString>

#include <compare>
#include <limits>

struct TFormatSettings;

// How a value that lies exactly half-way is rounded. Money arithmetic rounds
// halves to even; cash and printed totals sometimes want them away from zero.
enum class TRoundingMode { HalfEven, HalfAwayFromZero };

// Money: a signed 64-bit count of ten-thousandths, never a double inside.
// Sums and differences are exact; products and quotients round to four
// places with halves to even; a double enters at the 15 significant digits
// it faithfully holds, so 0.00015 rounds as a half. A result outside the range raises EOverflow,
// a division by zero EZeroDivide.
class Currency {
public:
    static constexpr qint64 Scale = 10000;

    constexpr Currency() = default;
    constexpr Currency(int whole) : FRaw(qint64(whole) * Scale) {}
    // No silent conversion from doubles or wider integers: use FromDouble or FromInteger.
    template <typename T>
    Currency(T) = delete;

    static constexpr Currency FromRaw(qint64 raw) { Currency c; c.FRaw = raw; return c; }
    static Currency FromInteger(qint64 whole);
    // Rounds to the nearest ten-thousandth, halves to even; NaN and values
    // out of range raise EOverflow.
    static Currency FromDouble(double value);
    // Text in the decimal form of the settings (StrToCurr); bad text raises EConvertError.
    static Currency FromString(const QString& text);
    static Currency FromString(const QString& text, const TFormatSettings& settings);
    static constexpr Currency MinValue() { return FromRaw(std::numeric_limits<qint64>::min()); }
    static constexpr Currency MaxValue() { return FromRaw(std::numeric_limits<qint64>::max()); }

    constexpr qint64 Raw() const { return FRaw; }
    double ToDouble() const { return double(FRaw) / Scale; }
    QString ToString() const;
    QString ToString(const TFormatSettings& settings) const;

    // Rounds to the given number of decimals (negative: to tens, hundreds...).
    Currency RoundTo(int decimals, TRoundingMode mode = TRoundingMode::HalfEven) const;
    // a x b / c worked out exactly and rounded once to the given number of
    // decimals (at most 4), so that no intermediate rounding shifts a half:
    // the one rounding division that VAT and price arithmetic build on.
    static Currency MulDiv(Currency a, Currency b, Currency c, int decimals = 4,
                           TRoundingMode mode = TRoundingMode::HalfEven);
    // Rounds to a multiple of step, e.g. Currency::FromRaw(5000) for cash in halves.
    Currency RoundToMultiple(Currency step, TRoundingMode mode = TRoundingMode::HalfEven) const;
    // Whole units: cut towards zero, or rounded with halves to even.
    qint64 Trunc() const { return FRaw / Scale; }
    qint64 Round() const;
    Currency Abs() const;

    Currency operator-() const;
    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);
    Currency& operator*=(Currency other);
    Currency& operator*=(qint64 factor);
    Currency& operator*=(int factor) { return *this *= qint64(factor); }
    Currency& operator*=(double factor);
    Currency& operator/=(Currency divisor);
    Currency& operator/=(qint64 divisor);
    Currency& operator/=(int divisor) { return *this /= qint64(divisor); }
    Currency& operator/=(double divisor);

    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    friend Currency operator*(Currency a, Currency b) { return a *= b; }
    friend Currency operator*(Currency a, qint64 b) { return a *= b; }
    friend Currency operator*(Currency a, int b) { return a *= b; }
    friend Currency operator*(Currency a, double b) { return a *= b; }
    friend Currency operator*(qint64 a, Currency b) { return b *= a; }
    friend Currency operator*(int a, Currency b) { return b *= a; }
    friend Currency operator*(double a, Currency b) { return b *= a; }
    friend Currency operator/(Currency a, Currency b) { return a /= b; }
    friend Currency operator/(Currency a, qint64 b) { return a /= b; }
    friend Currency operator/(Currency a, int b) { return a /= b; }
    friend Currency operator/(Currency a, double b) { return a /= b; }

    friend constexpr bool operator==(Currency a, Currency b) = default;
    friend constexpr auto operator<=>(Currency a, Currency b) = default;

private:
    qint64 FRaw = 0;
};

Q_DECLARE_METATYPE(Currency)
