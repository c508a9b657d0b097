#pragma once

#include "nonvisual/filters/TDruhFiltru.h"

// Lists of documents ("OBDM" and longer codes without a kind of their own):
// the document kind, the file extension and the partner's reference number.
class TDruhFiltruDokum {
public:
    static const TDruhFiltru& Druh();

    // "HTM" also finds "HTML": that extension is compared as a beginning.
    static bool JeZacatekPripony(const QString& pripona);
};
