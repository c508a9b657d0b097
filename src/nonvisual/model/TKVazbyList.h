#pragma once

#include "nonvisual/framework/TKBaseDatObjList.h"

#include <QString>

class TKVazba;

// The relations a user chose (in a grid, say), as owned copies, each
// relation once.
class TKVazbyList : public TKBaseVazbyList {
public:
    TKVazbyList();
    ~TKVazbyList() override;

    // Adds a copy unless a relation with that ID is there; the new index,
    // or -1. With ohlasit the user is told the count afterwards.
    int Pridej(const TKVazba& vazba, bool ohlasit = false);
    // Removes every relation with the ID (OdeberVazbu).
    void OdeberPodleId(const QString& id) override;
    void OdeberVazbu(const QString& id) { OdeberPodleId(id); }
    void Vymaz() { Clear(); }
    void UkazPocet() const;
    TKVazba* Vazba(int index) const;
};
