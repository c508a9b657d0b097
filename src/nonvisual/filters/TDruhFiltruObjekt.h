#pragma once

#include "nonvisual/filters/TDruhFiltru.h"

#include <vector>

// Lists that mix objects of several kinds narrowed to chosen kinds; the kind
// of every object class without a filter of its own ("OB").
class TDruhFiltruObjekt {
public:
    // One kind that can be shown: its class code, check-box caption and the
    // word of the description.
    struct TDruhObjektu {
        QString KodTridy;
        QString Popisek;
        QString Slovo;
        QString Parametr() const { return QStringLiteral("UKAZ_") + KodTridy; }
    };
    static const std::vector<TDruhObjektu>& DruhyObjektu();
    static const TDruhFiltru& Druh();
    // Whether the name is a kind parameter ("UKAZ_" and four characters).
    static bool JeParametrDruhu(const QString& jmeno);

private:
    // The kind's functions.
    static void Deklaruj(TKFilterParams& params);
    static QString Vyraz(const TKFilterParams& params, const QString& kodTridy, QStringList* chyby,
                         TKSQLConnection* session);
    static QString Popis(const TKFilterParams& params, const QString& kodTridy, TKSQLConnection* session);
};
