/*
 * Turns numbers from text, double or Currency into decimal digits with an exponent, and back.
 * FromDouble, FromCurrency and Parse build the value, and Normalize brings it to one form, so
 * rounding and output can rely on a nonzero first digit. The formatting methods round a copy and
 * cut its whole and fraction digits out, leaving the object itself unchanged.
 */
#include "platform/DecimalText.h"

#include "platform/FormatSettings.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Caps a typed exponent while its digits are read: 100000 * 10 + 9 still fits an int, so a long
// run of digits cannot overflow it.
constexpr int kExponentLimit = 100000;

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A space separator also matches the non-breaking space that formatted text may carry.
bool IsGroupSeparator(QChar c, QChar separator)
{
    const auto blank = [](QChar ch) { return ch == QLatin1Char(' ') || ch == QChar(0x00A0); };
    return c == separator || (blank(separator) && blank(c));
}

} // namespace

DecimalText DecimalText::FromDouble(double value, int precision)
{
    DecimalText d;
    // NaN and the infinities come back as zero, just as 0.0 does.
    if (value == 0.0 || !std::isfinite(value))
        return d;
    // With precision 6, 1234.5 prints as 1.23450e+03; without the point and with 1 added to the
    // exponent it is 0.12345 x 10^4 once Normalize cuts the zero.
    const QByteArray text = QByteArray::number(std::fabs(value), 'e', precision - 1);
    const qsizetype e = text.indexOf('e');
    d.FDigits = text.left(e);
    d.FDigits.replace(".", "");
    d.FExponent = text.mid(e + 1).toInt() + 1;
    d.FNegative = value < 0;
    d.Normalize();
    return d;
}

DecimalText DecimalText::FromCurrency(Currency value)
{
    DecimalText d;
    const qint64 raw = value.Raw();
    // Negating as unsigned covers the lowest qint64, whose magnitude has no signed counterpart.
    const quint64 magnitude = raw < 0 ? 0 - quint64(raw) : quint64(raw);
    d.FDigits = QByteArray::number(magnitude);
    // The raw value counts ten-thousandths: 12.5 is 125000, six digits, so the exponent is 2.
    d.FExponent = int(d.FDigits.size()) - 4;
    d.FNegative = raw < 0;
    d.Normalize();
    return d;
}

bool DecimalText::Parse(const QString& text, const TFormatSettings& settings, DecimalText& result)
{
    const QString s = text.trimmed();
    const qsizetype n = s.size();
    qsizetype i = 0;
    DecimalText d;
    if (i < n && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        d.FNegative = s[i++] == QLatin1Char('-');
    int whole = 0;
    int group = 0;
    bool grouped = false;
    while (i < n) {
        if (IsAsciiDigit(s[i])) {
            d.FDigits.append(char(s[i++].unicode()));
            ++whole;
            ++group;
        } else if (whole > 0 && i + 1 < n && IsAsciiDigit(s[i + 1])
                   && IsGroupSeparator(s[i], settings.ThousandSeparator)) {
            // The first group may have one to three digits, later ones exactly three: "1 234 567"
            // passes, "1234 567" and "1 23 456" fail. The last group has no separator after it, so
            // it is checked after the loop.
            if (grouped ? group != 3 : group > 3)
                return false;
            grouped = true;
            group = 0;
            ++i;
        } else {
            break;
        }
    }
    if (grouped && group != 3)
        return false;
    if (i < n && s[i] == settings.DecimalSeparator)
        for (++i; i < n && IsAsciiDigit(s[i]); ++i)
            d.FDigits.append(char(s[i].unicode()));
    if (d.FDigits.isEmpty())
        return false;
    int exponent = 0;
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        ++i;
        bool negative = false;
        if (i < n && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
            negative = s[i++] == QLatin1Char('-');
        if (i >= n || !IsAsciiDigit(s[i]))
            return false;
        for (; i < n && IsAsciiDigit(s[i]); ++i)
            exponent = std::min(exponent * 10 + (s[i].unicode() - '0'), kExponentLimit);
        if (negative)
            exponent = -exponent;
    }
    if (i != n)
        return false;
    // Only whole digits and the typed exponent place the point: "12,5E2" gives digits 125 and
    // exponent 2 + 2, that is 1250.
    d.FExponent = whole + exponent;
    d.Normalize();
    // Written only on success, so a failed parse leaves the caller's value as it was.
    result = d;
    return true;
}

void DecimalText::Normalize()
{
    qsizetype lead = 0;
    while (lead < FDigits.size() && FDigits[lead] == '0')
        ++lead;
    FDigits.remove(0, lead);
    // Each leading zero removed moves the point: "0,05" arrives as 005 with exponent 1 and leaves
    // as 5 with exponent -1.
    FExponent -= int(lead);
    while (!FDigits.isEmpty() && FDigits.back() == '0')
        FDigits.chop(1);
    // A value rounded away to nothing also loses its sign, so "-0" is not printed.
    if (FDigits.isEmpty()) {
        FExponent = 0;
        FNegative = false;
    }
}

char DecimalText::DigitAt(int index) const
{
    return index >= 0 && index < FDigits.size() ? FDigits[index] : '0';
}

void DecimalText::RoundToSignificant(int count)
{
    if (count >= FDigits.size())
        return;
    // Below zero the value is under a tenth of the rounding unit and can only become zero. A count
    // of 0 goes on, as the first digit may still round up: 0.06 to one decimal becomes 0.1.
    if (count < 0) {
        FDigits.clear();
        Normalize();
        return;
    }
    const bool up = FDigits[count] >= '5';
    FDigits.truncate(count);
    if (up) {
        // The carry runs left through nines and past the first digit puts a 1 in front: 9.96 to
        // one decimal goes from 99 to 100 with exponent 2, that is 10.
        int i = count - 1;
        while (i >= 0 && FDigits[i] == '9')
            FDigits[i--] = '0';
        if (i < 0) {
            FDigits.prepend('1');
            ++FExponent;
        } else {
            ++FDigits[i];
        }
    }
    Normalize();
}

void DecimalText::RoundToDecimals(int decimals)
{
    if (!IsZero())
        RoundToSignificant(FExponent + decimals);
}

QByteArray DecimalText::IntegerDigits() const
{
    QByteArray result;
    for (int i = 0; i < FExponent; ++i)
        result.append(DigitAt(i));
    return result;
}

QByteArray DecimalText::FractionDigits(int count) const
{
    QByteArray result;
    // For a negative exponent the first indexes fall below 0 and DigitAt supplies the zeros: 0.05
    // gives "05" for two places.
    for (int i = 0; i < count; ++i)
        result.append(DigitAt(FExponent + i));
    return result;
}

QByteArray DecimalText::SignificantDigits(int count) const
{
    return FDigits.left(count).leftJustified(count, '0');
}

bool DecimalText::ToDouble(double& result) const
{
    if (IsZero()) {
        result = 0.0;
        return true;
    }
    const QByteArray text = (FNegative ? "-0." : "0.") + FDigits + 'e' + QByteArray::number(FExponent);
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return false;
    result = value;
    return true;
}

bool DecimalText::ToCurrency(Currency& result) const
{
    const int keep = FExponent + 4; // digits down to the ten-thousandths
    if (IsZero() || keep < 0) {
        result = Currency();
        return true;
    }
    // Twenty digits or more, the first nonzero, are past the qint64 range; nineteen fit the
    // 128-bit sum.
    if (keep > 19)
        return false;
    __int128 q = 0;
    for (int i = 0; i < keep; ++i)
        q = q * 10 + (DigitAt(i) - '0');
    if (keep < FDigits.size()) {
        const char next = FDigits[keep];
        const bool restNonZero = FDigits.size() > keep + 1;
        // With trailing zeros stripped, a lone 5 is an exact tie and goes to the even neighbour:
        // 0.00025 gives 0.0002, 0.00035 gives 0.0004.
        if (next > '5' || (next == '5' && (restNonZero || q % 2 != 0)))
            ++q;
    }
    // The sign goes on before the range check because the negative side reaches one further.
    if (FNegative)
        q = -q;
    if (q < std::numeric_limits<qint64>::min() || q > std::numeric_limits<qint64>::max())
        return false;
    result = Currency::FromRaw(qint64(q));
    return true;
}

QString DecimalText::General(int precision, int minExponentDigits, const TFormatSettings& settings) const
{
    DecimalText d = *this;
    d.RoundToSignificant(precision);
    if (d.IsZero())
        return QStringLiteral("0");
    QString result = d.FNegative ? QStringLiteral("-") : QString();
    // The stored exponent is one above that of the E form, so 0.0001 (-3) stays fixed and 0.00001
    // (-4) becomes 1E-5. Rounding comes first, as its carry can raise the exponent.
    if (d.FExponent > precision || d.FExponent < -3) {
        result += QLatin1Char(d.FDigits[0]);
        if (d.FDigits.size() > 1)
            result += settings.DecimalSeparator + QString::fromLatin1(d.FDigits.mid(1));
        return result + QLatin1Char('E') + ExponentText(d.FExponent - 1, minExponentDigits, false);
    }
    const QByteArray whole = d.IntegerDigits();
    result += whole.isEmpty() ? QStringLiteral("0") : QString::fromLatin1(whole);
    if (d.FDigits.size() > d.FExponent)
        result += settings.DecimalSeparator
            + QString::fromLatin1(d.FractionDigits(int(d.FDigits.size()) - d.FExponent));
    return result;
}

QString DecimalText::Fixed(int decimals, bool thousands, const TFormatSettings& settings) const
{
    DecimalText d = *this;
    d.RoundToDecimals(decimals);
    QByteArray whole = d.IntegerDigits();
    if (whole.isEmpty())
        whole = "0";
    QString result = d.FNegative ? QStringLiteral("-") : QString();
    result += thousands ? GroupThousands(whole, settings.ThousandSeparator) : QString::fromLatin1(whole);
    if (decimals > 0)
        result += settings.DecimalSeparator + QString::fromLatin1(d.FractionDigits(decimals));
    return result;
}

QString DecimalText::Scientific(int precision, int minExponentDigits, const TFormatSettings& settings) const
{
    DecimalText d = *this;
    d.RoundToSignificant(precision);
    QString result = d.FNegative ? QStringLiteral("-") : QString();
    // The precision has to be at least 1, as the first digit is read next; zero has no digits and
    // is padded.
    const QByteArray digits = d.SignificantDigits(precision);
    result += QLatin1Char(digits[0]);
    if (precision > 1)
        result += settings.DecimalSeparator + QString::fromLatin1(digits.mid(1));
    const int exponent = d.IsZero() ? 0 : d.FExponent - 1;
    return result + QLatin1Char('E') + ExponentText(exponent, minExponentDigits, true);
}

QString GroupThousands(const QByteArray& digits, QChar separator)
{
    QString result;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        result += QLatin1Char(digits[i]);
        // A separator goes where whole groups remain: in 1234567 after the 1 (six left) and the 4
        // (three left).
        const qsizetype remaining = digits.size() - 1 - i;
        if (remaining > 0 && remaining % 3 == 0)
            result += separator;
    }
    return result;
}

QString ExponentText(int exponent, int minDigits, bool plusSign)
{
    QString sign = exponent < 0 ? QStringLiteral("-") : plusSign ? QStringLiteral("+") : QString();
    return sign + QString::number(std::abs(exponent)).rightJustified(minDigits, QLatin1Char('0'));
}
