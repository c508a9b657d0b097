#pragma once

#include "nonvisual/filters/TDruhFiltru.h"

// Lists of accounting documents ("OBDO" and every longer code): a term
// with its dates, the person who answers for, refers, issued or posted the
// document, the document's states, the direction of cash and warehouse
// documents with their cash desk or warehouse, the account, currency,
// area, actor's VAT number and region, purpose, payment form, the
// reference number, and what delivery notes, advance invoices and
// internal documents add.
class TDruhFiltruDoklady {
public:
    static const TDruhFiltru& Druh();

    // The term combo's items: 0 none, 1 issue, 2 taxable supply, 3 posting,
    // 4 due date; the date column of a term, empty for none.
    static QString SloupecTerminu(int index);
    static QString ChybaTerminu() { return QStringLiteral("Nesoulad hodnot v CoBoxTermin.Items!"); }

    // The classes that have the direction and the parent (cash documents,
    // warehouse documents), delivery notes, advance invoices, internal
    // documents.
    static bool MaSmer(const QString& kodTridy);
    static bool JeDodaciList(const QString& kodTridy);
    static bool JeZaloha(const QString& kodTridy);
    static bool JeInterni(const QString& kodTridy);

private:
    // The kind's functions.
    static void Deklaruj(TKFilterParams& params);
    static QString Vyraz(const TKFilterParams& params, const QString& kodTridy, QStringList* chyby,
                         TKSQLConnection* session);
    static QString Popis(const TKFilterParams& params, const QString& kodTridy, TKSQLConnection* session);
    static QString Pole(const TKFilterParams& params, const QString& pole, const QString& kodTridy,
                        TKSQLConnection* session);
};
