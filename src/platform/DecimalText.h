#pragma once

#include "platform/Currency.h"

#include <QByteArray>
#include <QString>

struct TFormatSettings;

// A decimal number held as its significant digits, value = 0.d1d2... x 10^Exponent,
// so that formatting rounds on the digits a user sees and money is read and
// written without passing through binary fractions.
class DecimalText {
public:
    // The double rounded to precision significant digits.
    static DecimalText FromDouble(double value, int precision);
    static DecimalText FromCurrency(Currency value);
    // [sign]digits[decimal separator digits][E[sign]digits], blanks around;
    // thousands separators only between complete groups of three.
    static bool Parse(const QString& text, const TFormatSettings& settings, DecimalText& result);

    bool Negative() const { return FNegative; }
    bool IsZero() const { return FDigits.isEmpty(); }
    int Exponent() const { return FExponent; }
    int DigitCount() const { return int(FDigits.size()); }

    // Halves away from zero, as displays round.
    void RoundToDecimals(int decimals);
    void RoundToSignificant(int count);
    // Whole digits ("" below one) and the first count digits after the point.
    QByteArray IntegerDigits() const;
    QByteArray FractionDigits(int count) const;
    // The first count significant digits, padded with zeros.
    QByteArray SignificantDigits(int count) const;

    bool ToDouble(double& result) const;
    // Rounded to four places with halves to even; false when out of range.
    bool ToCurrency(Currency& result) const;

    // Fixed form unless the exponent passes precision or the value is below 0.0001.
    QString General(int precision, int minExponentDigits, const TFormatSettings& settings) const;
    QString Fixed(int decimals, bool thousands, const TFormatSettings& settings) const;
    // d.ddd...E+ddd with precision significant digits.
    QString Scientific(int precision, int minExponentDigits, const TFormatSettings& settings) const;

private:
    void Normalize();
    char DigitAt(int index) const;

    bool FNegative = false;
    QByteArray FDigits; // no leading or trailing zeros; empty for zero
    int FExponent = 0;
};

QString GroupThousands(const QByteArray& digits, QChar separator);
QString ExponentText(int exponent, int minDigits, bool plusSign);
