#pragma once

#include "nonvisual/filters/TDruhFiltru.h"

// Lists of communications ("OBKO" and longer codes without a kind of their
// own): the business opportunity on every list, the post choices only on
// ordinary post ("OBKOBP"), the call states only on calls ("OBKOHV") and
// the kinds only on the mixed list ("OBKO").
class TDruhFiltruKomun {
public:
    static const TDruhFiltru& Druh();

    // Whole-code comparisons.
    static bool MaPostu(const QString& kodTridy);
    static bool MaHovory(const QString& kodTridy);
    static bool MaDruhy(const QString& kodTridy);

    // The direction of ordinary post: both, received, sent, neither.
    enum TSmerPosty { spZadna = 0, spPrijata = 1, spOdeslana = 2, spObe = 3 };

private:
    // The kind's functions.
    static void Deklaruj(TKFilterParams& params);
    static QString Vyraz(const TKFilterParams& params, const QString& kodTridy, QStringList* chyby,
                         TKSQLConnection* session);
    static QString Popis(const TKFilterParams& params, const QString& kodTridy, TKSQLConnection* session);
    static QString Pole(const TKFilterParams& params, const QString& pole, const QString& kodTridy,
                        TKSQLConnection* session);
};
