#pragma once

#include "nonvisual/filters/TDruhFiltru.h"

// Lists of folders ("OBSL"): the search, must-be-empty and posting flags,
// the orders of sub-folders and content, the file number and
// specialisation of databox folders, and the parent folder.
class TDruhFiltruSlozky {
public:
    static const TDruhFiltru& Druh();
    // The folder kinds the choice of a parent offers for a list's class.
    static QList<int> DruhySlozek(const QString& kodTridy);

private:
    // The kind's functions.
    static void Deklaruj(TKFilterParams& params);
    static QString Vyraz(const TKFilterParams& params, const QString& kodTridy, QStringList* chyby,
                         TKSQLConnection* session);
    static QString Popis(const TKFilterParams& params, const QString& kodTridy, TKSQLConnection* session);
    static QString Pole(const TKFilterParams& params, const QString& pole, const QString& kodTridy,
                        TKSQLConnection* session);
};
