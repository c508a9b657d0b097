#pragma once

#include "nonvisual/filters/TDruhFiltru.h"

// Lists of contracts ("OBDMSM" and longer codes without a kind of their
// own): the partner, contracts near their end, started and ended contracts,
// the reference number, and one choice each for payment orders ("OBDMSMPL")
// and call-offs ("OBDMSMOD").
class TDruhFiltruSmlouvy {
public:
    static const TDruhFiltru& Druh();

    // Whole-code comparisons: a longer code has neither choice.
    static bool MaOdeslaniPrikazu(const QString& kodTridy);
    static bool MaZpracovaniOdvolavky(const QString& kodTridy);
    // Today lies within the warning days before the contract's end.
    static QString PodminkaPredUkoncenim();

private:
    // The kind's functions.
    static void Deklaruj(TKFilterParams& params);
    static QString Vyraz(const TKFilterParams& params, const QString& kodTridy, QStringList* chyby,
                         TKSQLConnection* session);
    static QString Popis(const TKFilterParams& params, const QString& kodTridy, TKSQLConnection* session);
    static QString Pole(const TKFilterParams& params, const QString& pole, const QString& kodTridy,
                        TKSQLConnection* session);
};
