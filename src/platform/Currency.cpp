#include "platform/Currency.h"

#include "platform/DecimalText.h"
#include "platform/Exception.h"
#include "platform/FormatSettings.h"
#include "platform/FormatUtils.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace {

using Wide = __int128;

constexpr qint64 kMin = std::numeric_limits<qint64>::min();
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

[[noreturn]] void RaiseOverflow()
{
    throw EOverflow(QStringLiteral("Přetečení peněžní hodnoty"));
}

[[noreturn]] void RaiseZeroDivide()
{
    throw EZeroDivide(QStringLiteral("Dělení nulou"));
}

qint64 Checked(Wide value)
{
    if (value < kMin || value > kMax)
        RaiseOverflow();
    return qint64(value);
}

// Quotient rounded to the nearest integer; a remainder of exactly one half
// goes to the even neighbour or away from zero as asked.
Wide DivRound(Wide n, Wide d, TRoundingMode mode)
{
    if (d == 0)
        RaiseZeroDivide();
    if (d < 0) {
        n = -n;
        d = -d;
    }
    Wide q = n / d;
    Wide r = n % d;
    if (r == 0)
        return q;
    const Wide twice = (r < 0 ? -r : r) * 2;
    const int sign = n < 0 ? -1 : 1;
    const bool up = twice > d
        || (twice == d && (mode == TRoundingMode::HalfAwayFromZero || q % 2 != 0));
    return up ? q + sign : q;
}

// Powers of ten up to 10^20 (more than 64 bits).
constexpr auto kPow10 = [] {
    std::array<Wide, 21> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

// A double's value as its 15 (17) significant decimal digits, rounded to
// ten-thousandths half to even: the same as through its decimal text, in
// exact integer arithmetic. False where that text would have to decide
// (the double lies exactly halfway between two such digit strings).
bool FromUnitsExact(double value, int precision, Currency& result)
{
    const double magnitude = std::fabs(value);
    // Below 0.00001 even the rounded digits stay under half a ten-thousandth.
    if (magnitude < 1e-5) {
        result = Currency();
        return true;
    }
    // magnitude = mantissa / 2^shift exactly (a normal double; 3 <= shift <= 70 in range).
    const auto bits = std::bit_cast<quint64>(magnitude);
    const quint64 mantissa = (bits & ((quint64(1) << 52) - 1)) | (quint64(1) << 52);
    const int binaryExponent = int(bits >> 52) - 1022;
    const int shift = 53 - binaryExponent;
    const Wide half = Wide(1) << (shift - 1);
    const Wide lowest = kPow10[precision - 1];
    // At most one below the decimal exponent, since magnitude >= 2^(binaryExponent - 1).
    int exponent = int(std::floor((binaryExponent - 1) * 0.30102999566398120));
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int decimals = precision - 1 - exponent;
        // Exact: mantissa < 2^53 and 10^decimals <= 10^20, below 2^120.
        const Wide scaled = Wide(mantissa) * kPow10[decimals];
        const Wide whole = scaled >> shift;
        if (whole < lowest) {
            --exponent;
            continue;
        }
        if (whole >= lowest * 10) {
            ++exponent;
            continue;
        }
        const Wide rest = scaled & ((half << 1) - 1);
        if (rest == half)
            return false;
        // At most 10^17: the rest is 64-bit arithmetic.
        const auto digits = quint64(whole) + (rest > half ? 1 : 0);
        quint64 raw = 0;
        if (decimals <= 4) {
            raw = digits * quint64(kPow10[4 - decimals]);
        } else {
            const auto unit = quint64(kPow10[decimals - 4]);
            raw = digits / unit;
            const quint64 twice = digits % unit * 2;
            raw += twice > unit || (twice == unit && raw % 2 != 0) ? 1 : 0;
        }
        result = Currency::FromRaw(Checked(value < 0 ? -Wide(raw) : Wide(raw)));
        return true;
    }
    return false;
}

// A double result in whole units, taken at the digits it faithfully holds
// (15 significant, 17 for amounts whose ten-thousandths need more) so that
// 0.00015 counts as the half it was meant to be, then rounded half to even.
// The decimal text decides only the rare doubles exactly halfway between
// two digit strings.
Currency FromUnits(long double units)
{
    if (!(std::fabs(units) < 922337203685478.0L))
        RaiseOverflow();
    const double value = double(units);
    const int precision = std::fabs(value) < 1e11 ? 15 : 17;
    Currency result;
    if (FromUnitsExact(value, precision, result))
        return result;
    if (!DecimalText::FromDouble(value, precision).ToCurrency(result))
        RaiseOverflow();
    return result;
}

} // namespace

Currency Currency::FromInteger(qint64 whole)
{
    return FromRaw(Checked(Wide(whole) * Scale));
}

Currency Currency::FromDouble(double value)
{
    return FromUnits(value);
}

Currency Currency::FromString(const QString& text)
{
    return StrToCurr(text);
}

Currency Currency::FromString(const QString& text, const TFormatSettings& settings)
{
    return StrToCurr(text, settings);
}

QString Currency::ToString() const
{
    return CurrToStr(*this);
}

QString Currency::ToString(const TFormatSettings& settings) const
{
    return CurrToStr(*this, settings);
}

Currency Currency::RoundTo(int decimals, TRoundingMode mode) const
{
    if (decimals >= 4)
        return *this;
    if (decimals < -14)
        return Currency();
    const Wide unit = kPow10[4 - decimals];
    return FromRaw(Checked(DivRound(FRaw, unit, mode) * unit));
}

Currency Currency::MulDiv(Currency a, Currency b, Currency c, int decimals, TRoundingMode mode)
{
    // Both products stay below 2^127: |a x b| < 2^126, |c| x 10^18 < 2^123.
    const Wide unit = kPow10[4 - std::clamp(decimals, -14, 4)];
    return FromRaw(Checked(DivRound(Wide(a.FRaw) * b.FRaw, Wide(c.FRaw) * unit, mode) * unit));
}

Currency Currency::RoundToMultiple(Currency step, TRoundingMode mode) const
{
    const Wide unit = step.FRaw < 0 ? -Wide(step.FRaw) : Wide(step.FRaw);
    return FromRaw(Checked(DivRound(FRaw, unit, mode) * unit));
}

qint64 Currency::Round() const
{
    return qint64(DivRound(FRaw, Scale, TRoundingMode::HalfEven));
}

Currency Currency::Abs() const
{
    return FRaw < 0 ? -*this : *this;
}

Currency Currency::operator-() const
{
    return FromRaw(Checked(-Wide(FRaw)));
}

Currency& Currency::operator+=(Currency other)
{
    FRaw = Checked(Wide(FRaw) + other.FRaw);
    return *this;
}

Currency& Currency::operator-=(Currency other)
{
    FRaw = Checked(Wide(FRaw) - other.FRaw);
    return *this;
}

Currency& Currency::operator*=(Currency other)
{
    FRaw = Checked(DivRound(Wide(FRaw) * other.FRaw, Scale, TRoundingMode::HalfEven));
    return *this;
}

Currency& Currency::operator*=(qint64 factor)
{
    FRaw = Checked(Wide(FRaw) * factor);
    return *this;
}

Currency& Currency::operator*=(double factor)
{
    *this = FromUnits(static_cast<long double>(FRaw) / Scale * factor);
    return *this;
}

Currency& Currency::operator/=(Currency divisor)
{
    FRaw = Checked(DivRound(Wide(FRaw) * Scale, divisor.FRaw, TRoundingMode::HalfEven));
    return *this;
}

Currency& Currency::operator/=(qint64 divisor)
{
    FRaw = Checked(DivRound(FRaw, divisor, TRoundingMode::HalfEven));
    return *this;
}

Currency& Currency::operator/=(double divisor)
{
    if (divisor == 0.0)
        RaiseZeroDivide();
    *this = FromUnits(static_cast<long double>(FRaw) / Scale / divisor);
    return *this;
}
