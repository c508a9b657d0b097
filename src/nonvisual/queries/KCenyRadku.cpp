/*
 * Keeps the linked prices of a row in step. A setter on the side of the price mode derives the
 * discount and the actual unit price, and true asks the caller for Prepocti, which settles the
 * totals and carries them to the other side through VAT. Nacti instead rebuilds unit prices from
 * stored amounts. Computed doubles become Currency through Fix, so a result that is not finite
 * raises before it is stored.
 */
#include "nonvisual/queries/KCenyRadku.h"

#include "platform/Exception.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// A computed number as a fixed value; a result that is no number (a
// division by a zero catalogue price) raises like any arithmetic overflow.
Currency Fix(double value)
{
    if (!std::isfinite(value))
        throw EOverflow(QCoreApplication::translate("KCenyRadku", "Výsledek výpočtu ceny není číslo"));
    return Currency::FromDouble(value);
}

bool Nula(double value, double tolerance)
{
    return std::fabs(value) <= tolerance;
}

} // namespace

double TKCenyRadku::Faktor() const
{
    // Quantity 0 counts as 1, so NaJednotku never divides by zero and the total equals the unit
    // price.
    return Mnozstvi == Currency() ? 1.0 : Mnozstvi.ToDouble();
}

double TKCenyRadku::NaJednotku(Currency celkem) const
{
    return celkem.ToDouble() / Faktor();
}

Currency TKCenyRadku::Celkem(double jednotka) const
{
    return Fix(Faktor() * jednotka);
}

// Catalogue price 200 with a discount of 15 percent gives a discount of 30 and a price of 170;
// quantity 3 makes the total 510.
void TKCenyRadku::ZeSlevyBez()
{
    SlJednBez = Fix(CkJednBez * SlevaProc.ToDouble() / 100);
    CnJednBez = CkJednBez - SlJednBez.ToDouble();
    CnCelkBez = Celkem(CnJednBez);
}

void TKCenyRadku::ZeSlevyVcet()
{
    SlJednVcet = Fix(CkJednVcet * SlevaProc.ToDouble() / 100);
    CnJednVcet = CkJednVcet - SlJednVcet.ToDouble();
    CnCelkVcet = Celkem(CnJednVcet);
}

bool TKCenyRadku::SetCkJednBez(double value)
{
    CkJednBez = value;
    // In the other mode the value is only stored: Prepocti would derive this side from the prices
    // including VAT and overwrite it.
    if (!JeRezimBez())
        return false;
    ZeSlevyBez();
    return true;
}

bool TKCenyRadku::SetSlevaProc(Currency value)
{
    SlevaProc = value;
    if (JeRezimBez())
        ZeSlevyBez();
    else
        ZeSlevyVcet();
    return true;
}

bool TKCenyRadku::SetSlJednBez(Currency value)
{
    SlJednBez = value;
    if (!JeRezimBez())
        return false;
    // A catalogue price of 0 makes the quotient infinite or not a number, and Fix raises before
    // SlevaProc is assigned. The entered discount stays stored, while the percentage, price and
    // total keep their former values.
    try {
        SlevaProc = Fix(SlJednBez.ToDouble() / (CkJednBez / 100));
        CnJednBez = CkJednBez - SlJednBez.ToDouble();
        CnCelkBez = Celkem(CnJednBez);
    } catch (const EMathError&) {
        return false;
    }
    return true;
}

bool TKCenyRadku::SetCnJednBez(double value)
{
    CnJednBez = value;
    if (!JeRezimBez())
        return false;
    try {
        SlJednBez = Fix(CkJednBez - CnJednBez);
        // A price above the catalogue gives a negative discount: 230 against 200 is -30, or -15
        // percent. Near a zero catalogue price no percentage can be computed, so -100 is used.
        SlevaProc = Nula(CkJednBez, 0.0001) ? Currency(-100) : Fix(SlJednBez.ToDouble() / (CkJednBez / 100));
    } catch (const EMathError&) {
        return false;
    }
    return true;
}

bool TKCenyRadku::SetCkJednVcet(double value)
{
    CkJednVcet = value;
    if (JeRezimBez())
        return false;
    ZeSlevyVcet();
    return true;
}

bool TKCenyRadku::SetSlJednVcet(Currency value)
{
    SlJednVcet = value;
    if (JeRezimBez())
        return false;
    try {
        SlevaProc = Fix(SlJednVcet.ToDouble() / (CkJednVcet / 100));
        CnJednVcet = CkJednVcet - SlJednVcet.ToDouble();
        CnCelkVcet = Celkem(CnJednVcet);
    } catch (const EMathError&) {
        return false;
    }
    return true;
}

bool TKCenyRadku::SetCnJednVcet(double value)
{
    CnJednVcet = value;
    if (JeRezimBez())
        return false;
    try {
        SlJednVcet = Fix(CkJednVcet - CnJednVcet);
        SlevaProc = Nula(CkJednVcet, 0.0001) ? Currency(-100) : Fix(SlJednVcet.ToDouble() / (CkJednVcet / 100));
    } catch (const EMathError&) {
        return false;
    }
    return true;
}

bool TKCenyRadku::SetDphCelk(Currency value)
{
    DphCelk = value;
    return true;
}

bool TKCenyRadku::SetMnozstvi(Currency value)
{
    Mnozstvi = value;
    // Both totals follow the quantity at once. Otherwise Prepocti with basis 'C' would spread the
    // old total over the new quantity and change the unit price.
    CnCelkBez = Celkem(CnJednBez);
    CnCelkVcet = Celkem(CnJednVcet);
    return true;
}

bool TKCenyRadku::SetCnCelkBez(Currency value)
{
    CnCelkBez = value;
    const double jednotka = NaJednotku(value);
    // The comparison is exact. A total of 510 for quantity 3 with the price already 170 answers
    // false, and no discount is derived again.
    return jednotka != CnJednBez && SetCnJednBez(jednotka);
}

bool TKCenyRadku::SetCnCelkVcet(Currency value)
{
    CnCelkVcet = value;
    const double jednotka = NaJednotku(value);
    return jednotka != CnJednVcet && SetCnJednVcet(jednotka);
}

void TKCenyRadku::PrepoctiBez()
{
    if (ZakladnaCen == QLatin1Char('C'))
        CnJednBez = NaJednotku(CnCelkBez);
    else
        CnCelkBez = Celkem(CnJednBez);
    CkCelkBez = Celkem(CkJednBez);
    SlCelkBez = CkCelkBez - CnCelkBez;
    // With AutoDph off, or no callback set, the DphCelk already held is used as it is.
    if (AutoDph && DphZdola)
        DphCelk = DphZdola(CnCelkBez);
    DphJedn = Fix(NaJednotku(DphCelk));
    CnJednVcet = CnJednBez + DphJedn.ToDouble();
    // Added from totals rather than multiplied from the unit price, so the rounding in DphJedn is
    // not multiplied by the quantity.
    CnCelkVcet = CnCelkBez + DphCelk;
    // The catalogue total grows in the ratio of the actual totals: 510 with VAT 107.10 is 617.10,
    // so 600 becomes 726. A zero actual total has no ratio and gives 0.
    CkCelkVcet = Nula(CnCelkBez.ToDouble(), 0.0000001)
        ? Currency()
        : Fix(CnCelkVcet.ToDouble() / CnCelkBez.ToDouble() * CkCelkBez.ToDouble());
    CkJednVcet = NaJednotku(CkCelkVcet);
    SlCelkVcet = CkCelkVcet - CnCelkVcet;
    SlJednVcet = Fix(CkJednVcet - CnJednVcet);
}

void TKCenyRadku::PrepoctiVcet()
{
    if (ZakladnaCen == QLatin1Char('C'))
        CnJednVcet = NaJednotku(CnCelkVcet);
    else
        CnCelkVcet = Celkem(CnJednVcet);
    CkCelkVcet = Celkem(CkJednVcet);
    SlCelkVcet = CkCelkVcet - CnCelkVcet;
    if (AutoDph && DphShora)
        DphCelk = DphShora(CnCelkVcet);
    DphJedn = Fix(NaJednotku(DphCelk));
    CnJednBez = CnJednVcet - DphJedn.ToDouble();
    // The base is what VAT leaves of the total, so the two add up to it exactly: 617.10 less
    // 107.10 is 510.
    CnCelkBez = CnCelkVcet - DphCelk;
    CkCelkBez = Nula(CnCelkVcet.ToDouble(), 0.0000001)
        ? Currency()
        : Fix(CnCelkBez.ToDouble() / CnCelkVcet.ToDouble() * CkCelkVcet.ToDouble());
    CkJednBez = NaJednotku(CkCelkBez);
    SlCelkBez = CkCelkBez - CnCelkBez;
    SlJednBez = Fix(CkJednBez - CnJednBez);
}

void TKCenyRadku::Prepocti()
{
    if (JeRezimBez())
        PrepoctiBez();
    else
        PrepoctiVcet();
}

void TKCenyRadku::Nacti(const TKUlozeneCastky& ulozene)
{
    Mnozstvi = ulozene.Mnozstvi;
    CnCelkBez = ulozene.CnCelkBez;
    DphCelk = ulozene.DphCelk;
    CnJednBez = ulozene.CnJednBez;
    DphJedn = ulozene.DphJedn;
    SlJednBez = ulozene.SlJednBez;
    SlJednVcet = ulozene.SlJednVcet;
    // A stored unit price of 0 is replaced from the total, and the unit VAT with it, even if one
    // was loaded.
    if (CnJednBez == 0) {
        CnJednBez = NaJednotku(CnCelkBez);
        DphJedn = Fix(NaJednotku(DphCelk));
    }
    // Catalogue prices are not among the stored amounts; adding the discount back restores them,
    // as 170 and 30 give 200.
    CkJednBez = CnJednBez + SlJednBez.ToDouble();
    CnJednVcet = CnJednBez + DphJedn.ToDouble();
    CnCelkVcet = Celkem(CnJednVcet);
    CkJednVcet = CnJednVcet + SlJednVcet.ToDouble();
    const double sleva = JeRezimBez() ? SlJednBez.ToDouble() : SlJednVcet.ToDouble();
    const double katalog = JeRezimBez() ? CkJednBez : CkJednVcet;
    // Unlike the price setters, a zero catalogue price gives 0 percent here.
    SlevaProc = Nula(katalog, 0.0000001) ? Currency() : Fix(sleva / (katalog / 100));
}

TKUlozeneCastky TKCenyRadku::DejUlozene() const
{
    // The values are matched by position, so their order must follow the fields of
    // TKUlozeneCastky.
    return {Mnozstvi, CnCelkBez, DphCelk, CnJednBez, DphJedn, SlJednBez, SlJednVcet};
}

void TKCenyRadku::Vynuluj()
{
    // Mode, basis and AutoDph stay as well, so the emptied row still computes the same way.
    SlevaProc = CkCelkBez = SlJednBez = SlCelkBez = CnCelkBez = DphJedn = DphCelk = CnCelkVcet = SlJednVcet =
        SlCelkVcet = CkCelkVcet = Currency();
    CkJednBez = CnJednBez = CnJednVcet = CkJednVcet = 0;
}
