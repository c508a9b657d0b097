#pragma once

#include "nonvisual/filters/TDruhFiltru.h"

// Lists of contacts ("OBSU" and longer codes without a kind of their own):
// the region of the first address, receivables, the customer class and the
// salesperson on every list; organisation data on "OBSUOR", person data on
// every code beginning "OBSUOS" (users too), the kinds on the mixed list
// "OBSU" and the rights template on users.
class TDruhFiltruKontakt {
public:
    static const TDruhFiltru& Druh();

    static bool MaOrganizace(const QString& kodTridy);
    static bool MaOsoby(const QString& kodTridy);
    static bool MaDruhy(const QString& kodTridy);
    static bool MaElAdresy(const QString& kodTridy);

private:
    // The kind's functions.
    static void Deklaruj(TKFilterParams& params);
    static QString Vyraz(const TKFilterParams& params, const QString& kodTridy, QStringList* chyby,
                         TKSQLConnection* session);
    static QString Popis(const TKFilterParams& params, const QString& kodTridy, TKSQLConnection* session);
    static QString Pole(const TKFilterParams& params, const QString& pole, const QString& kodTridy,
                        TKSQLConnection* session);
};
