#pragma once

#include "platform/Currency.h"

#include <QChar>
#include <QDate>

// How the VAT contained in an amount that includes it is worked out. Until
// 31 March 2019 the law used the coefficient rate / (100 + rate) rounded to
// four decimals, then the product rounded to hundredths (121 at 21 % holds
// 21.01); since 1 April 2019 the tax is amount x rate / (100 + rate) rounded
// once to hundredths (121 at 21 % holds 21.00).
enum class TZakonDph { Koeficient, Presne };

// The two rates of a VAT period or of a document, in percent.
struct TSazbyDph {
    Currency Zakladni;
    Currency Snizena;

    // The rate of a taxation letter: 'Z' basic, 'S' reduced, any other
    // letter (untaxed, reverse charge...) 0.
    Currency Sazba(QChar pismeno) const;
};

// The one home of VAT arithmetic: the document head, its content and item
// rows and the VAT periods all compute through these. Every rounding goes
// through Currency::MulDiv, once, halves to even.
namespace Dph {

// The first day of the exact formula.
QDate PrvniDenPresneho();
// The law in force on a date of taxable supply; a document without a date
// falls under the law of today.
TZakonDph ZakonKDatu(const QDate& datumPlneni);

// VAT on a base without VAT: base x rate / 100, to ten-thousandths.
Currency Zdola(Currency sazba, Currency zaklad);
// VAT contained in an amount that includes it, to hundredths, by the law given.
Currency Shora(Currency sazba, Currency celkem, TZakonDph zakon);
// The base of an amount that includes VAT: amount x 100 / (100 + rate), to
// ten-thousandths (prices of price lists, not a tax document's VAT).
Currency Zaklad(Currency sazba, Currency celkem);

} // namespace Dph
