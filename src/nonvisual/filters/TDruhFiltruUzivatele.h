#pragma once

#include "nonvisual/filters/TDruhFiltru.h"

// The list of users ("OBSUOSUZ"): home group, rights template and twelve
// yes/no properties of the account.
class TDruhFiltruUzivatele {
public:
    static const TDruhFiltru& Druh();
    // The rights templates of the user class, ID and name.
    static QString DotazSablon();

private:
    // The kind's functions.
    static void Deklaruj(TKFilterParams& params);
    static QString Vyraz(const TKFilterParams& params, const QString& kodTridy, QStringList* chyby,
                         TKSQLConnection* session);
    static QString Popis(const TKFilterParams& params, const QString& kodTridy, TKSQLConnection* session);
    static QString Pole(const TKFilterParams& params, const QString& pole, const QString& kodTridy,
                        TKSQLConnection* session);
};
