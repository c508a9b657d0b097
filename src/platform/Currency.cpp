#include "platform/Currency.h"

#include "platform/DecimalText.h"
#include "platform/Exception.h"
#include "platform/FormatSettings.h"
#include "platform/FormatUtils.h"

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

// A double result in whole units, taken at the digits it faithfully holds
// (15 significant, 17 for amounts whose ten-thousandths need more) so that
// 0.00015 counts as the half it was meant to be, then rounded half to even.
Currency FromUnits(long double units)
{
    if (!(std::fabs(units) < 922337203685478.0L))
        RaiseOverflow();
    const double value = double(units);
    const int precision = std::fabs(value) < 1e11 ? 15 : 17;
    Currency result;
    if (!DecimalText::FromDouble(value, precision).ToCurrency(result))
        RaiseOverflow();
    return result;
}

Wide Pow10(int n)
{
    Wide p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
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
    const Wide unit = Pow10(4 - decimals);
    return FromRaw(Checked(DivRound(FRaw, unit, mode) * unit));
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
