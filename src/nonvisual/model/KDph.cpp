/*
 * Computes VAT in Currency: ZakonKDatu picks the formula from the date of supply, Shora applies
 * it, and TSazbyDph::Sazba supplies the percentage.
 */
#include "nonvisual/model/KDph.h"

Currency TSazbyDph::Sazba(QChar pismeno) const
{
    if (pismeno == QLatin1Char('Z'))
        return Zakladni;
    if (pismeno == QLatin1Char('S'))
        return Snizena;
    return Currency();
}

namespace Dph {

QDate PrvniDenPresneho()
{
    return QDate(2019, 4, 1);
}

TZakonDph ZakonKDatu(const QDate& datumPlneni)
{
    // An invalid QDate sorts before every valid one and would otherwise select Koeficient.
    const QDate den = datumPlneni.isValid() ? datumPlneni : QDate::currentDate();
    return den < PrvniDenPresneho() ? TZakonDph::Koeficient : TZakonDph::Presne;
}

Currency Zdola(Currency sazba, Currency zaklad)
{
    return Currency::MulDiv(zaklad, sazba, Currency(100));
}

Currency Shora(Currency sazba, Currency celkem, TZakonDph zakon)
{
    if (zakon == TZakonDph::Presne)
        return Currency::MulDiv(celkem, sazba, sazba + Currency(100), 2);
    // The coefficient is a division to four places, the product rounded once more.
    const Currency koeficient = Currency::MulDiv(sazba, Currency(1), sazba + Currency(100));
    // At 21 % the coefficient is 21 / 121 = 0.1736, and 121 x 0.1736 = 21.0056 becomes 21.01.
    return Currency::MulDiv(celkem, koeficient, Currency(1), 2);
}

Currency Zaklad(Currency sazba, Currency celkem)
{
    return Currency::MulDiv(celkem, Currency(100), sazba + Currency(100));
}

} // namespace Dph
