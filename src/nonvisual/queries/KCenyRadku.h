#pragma once

#include "platform/Currency.h"

#include <QChar>
#include <functional>

// The amounts of a content row as its columns keep them.
struct TKUlozeneCastky {
    Currency Mnozstvi;
    Currency CnCelkBez;
    Currency DphCelk;
    double CnJednBez = 0;
    Currency DphJedn;
    Currency SlJednBez;
    Currency SlJednVcet;
};

// The sixteen linked prices of one content row (catalogue price, discount,
// actual price, VAT and prices including VAT; per unit and in total) and
// their arithmetic. Prices are entered without VAT in mode 'B' and
// including VAT in any other mode; basis 'J' lets the unit price drive the
// total, 'C' the total drive the unit price. Every computed value that is
// fixed rounds to ten-thousandths with halves to even; unit prices that are
// floats stay unrounded.
//
// A setter stores its value, derives its neighbours and answers whether the
// row must then be recomputed (Prepocti); the caller decides whether the
// row may change at all.
class TKCenyRadku {
public:
    // VAT of an amount for the row's VAT kind: from a base without VAT
    // (Zdola) or contained in a total including VAT (Shora); the document
    // head answers both through the VAT unit (KDph).
    std::function<Currency(Currency zaklad)> DphZdola;
    std::function<Currency(Currency celkem)> DphShora;

    QChar RezimCen = QLatin1Char('B');
    QChar ZakladnaCen = QLatin1Char('J');
    bool AutoDph = true;

    Currency SlevaProc;
    Currency Mnozstvi;
    double CkJednBez = 0;
    Currency CkCelkBez;
    Currency SlJednBez;
    Currency SlCelkBez;
    double CnJednBez = 0;
    Currency CnCelkBez;
    Currency DphJedn;
    Currency DphCelk;
    double CnJednVcet = 0;
    Currency CnCelkVcet;
    Currency SlJednVcet;
    Currency SlCelkVcet;
    double CkJednVcet = 0;
    Currency CkCelkVcet;

    bool JeRezimBez() const { return RezimCen == QLatin1Char('B'); }

    bool SetCkJednBez(double value);
    bool SetSlevaProc(Currency value);
    bool SetSlJednBez(Currency value);
    bool SetCnJednBez(double value);
    bool SetCkJednVcet(double value);
    bool SetSlJednVcet(Currency value);
    bool SetCnJednVcet(double value);
    bool SetDphCelk(Currency value);
    bool SetMnozstvi(Currency value);
    // Stores the total, then sets the unit price it gives (which may find
    // nothing to change).
    bool SetCnCelkBez(Currency value);
    bool SetCnCelkVcet(Currency value);

    // Recomputes the row from the values its mode and basis take as given.
    void Prepocti();
    // Loads the stored amounts and derives the rest; the discount percent
    // comes from the side of the price mode. Does not recompute.
    void Nacti(const TKUlozeneCastky& ulozene);
    TKUlozeneCastky DejUlozene() const;
    // Everything but the quantity to 0, without recomputing.
    void Vynuluj();

private:
    double Faktor() const;
    // A total divided by the quantity, or the total itself for quantity 0.
    double NaJednotku(Currency celkem) const;
    Currency Celkem(double jednotka) const;
    void ZeSlevyBez();
    void ZeSlevyVcet();
    void PrepoctiBez();
    void PrepoctiVcet();
};
