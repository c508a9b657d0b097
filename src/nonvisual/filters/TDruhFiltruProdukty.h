#pragma once

#include "nonvisual/filters/TDruhFiltru.h"

// Lists of products ("OBPD" and its stock and non-stock classes): price
// bounds and group, kinds of product, VAT, warranty, saleability and
// availability, stock in a warehouse, supplier and manufacturer, code
// prefixes, presence in orders, the reorder up to a stock limit and stock
// outside the limits.
class TDruhFiltruProdukty {
public:
    static const TDruhFiltru& Druh();

    // The states of order items counted towards a reorder: the parameter
    // when the user chose another range, else the global default of
    // products ("DFLT_RSP_OBJ_DODAV", "DFLT_RSP_OBJ_ZAKAZ" of "OBPD"), else
    // the parameter's start value.
    static QString RozsahDodav(const TKFilterParams& params, TKSQLConnection* session);
    static QString RozsahZakaz(const TKFilterParams& params, TKSQLConnection* session);
    // The reorder date's start: the pickers' "Neomezeno".
    static QDate Neomezeno() { return QDate(2032, 12, 31); }

private:
    // The kind's functions.
    static void Deklaruj(TKFilterParams& params);
    static QString Vyraz(const TKFilterParams& params, const QString& kodTridy, QStringList* chyby,
                         TKSQLConnection* session);
    static QString Popis(const TKFilterParams& params, const QString& kodTridy, TKSQLConnection* session);
    static QString Pole(const TKFilterParams& params, const QString& pole, const QString& kodTridy,
                        TKSQLConnection* session);
};
