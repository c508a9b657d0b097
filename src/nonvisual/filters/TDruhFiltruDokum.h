#pragma once

#include "nonvisual/filters/TDruhFiltru.h"

// Lists of documents ("OBDM" and longer codes without a kind of their own):
// the document kind, the file extension and the partner's reference number.
class TDruhFiltruDokum {
public:
    static const TDruhFiltru& Druh();

    // "HTM" also finds "HTML": that extension is compared as a beginning.
    static bool JeZacatekPripony(const QString& pripona);

private:
    // The kind's functions.
    static void Deklaruj(TKFilterParams& params);
    static QString Vyraz(const TKFilterParams& params, const QString& kodTridy, QStringList* chyby,
                         TKSQLConnection* session);
    static QString Popis(const TKFilterParams& params, const QString& kodTridy, TKSQLConnection* session);
    static QString Pole(const TKFilterParams& params, const QString& pole, const QString& kodTridy,
                        TKSQLConnection* session);
};
