#pragma once

#include "nonvisual/filters/TDruhFiltru.h"

// Lists of documents ("OBDM" and longer codes without a kind of their own):
// the document kind, the file extension and the partner's reference number.
class TDruhFiltruDokum : public TDruhFiltru {
public:
    static const TDruhFiltruDokum& Druh();

    QString GetFiltTrida() const override;
    void DeklarujParametry(TKFilterParams& params) const override;
    QString GetFiltVyraz(const TKFilterParams& params, const QString& kodTridy, QStringList* chyby = nullptr,
                         TKSQLConnection* session = nullptr) const override;
    QString GetFiltPopis(const TKFilterParams& params, const QString& kodTridy,
                         TKSQLConnection* session = nullptr) const override;
    QString GetFiltPole(const TKFilterParams& params, const QString& pole, const QString& kodTridy = QString(),
                        TKSQLConnection* session = nullptr) const override;

    // "HTM" also finds "HTML": that extension is compared as a beginning.
    static bool JeZacatekPripony(const QString& pripona);
};
