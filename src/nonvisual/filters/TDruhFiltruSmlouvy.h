#pragma once

#include "nonvisual/filters/TDruhFiltru.h"

// Lists of contracts ("OBDMSM" and longer codes without a kind of their
// own): the partner, contracts near their end, started and ended contracts,
// the reference number, and one choice each for payment orders ("OBDMSMPL")
// and call-offs ("OBDMSMOD").
class TDruhFiltruSmlouvy : public TDruhFiltru {
public:
    static const TDruhFiltruSmlouvy& Druh();

    QString GetFiltTrida() const override;
    void DeklarujParametry(TKFilterParams& params) const override;
    QString GetFiltVyraz(const TKFilterParams& params, const QString& kodTridy, QStringList* chyby = nullptr,
                         TKSQLConnection* session = nullptr) const override;
    QString GetFiltPopis(const TKFilterParams& params, const QString& kodTridy,
                         TKSQLConnection* session = nullptr) const override;
    QString GetFiltPole(const TKFilterParams& params, const QString& pole, const QString& kodTridy = QString(),
                        TKSQLConnection* session = nullptr) const override;

    // Whole-code comparisons: a longer code has neither choice.
    static bool MaOdeslaniPrikazu(const QString& kodTridy);
    static bool MaZpracovaniOdvolavky(const QString& kodTridy);
};
