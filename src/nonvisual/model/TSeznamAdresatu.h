#pragma once

#include "nonvisual/model/TAdresatZasilky.h"

#include <QString>
#include <vector>

// The recipients in the order they were given.
class TSeznamAdresatu {
public:
    void Clear() { FAdresati.clear(); }
    int Count() const { return static_cast<int>(FAdresati.size()); }
    const TAdresatZasilky& Item(int index) const { return FAdresati.at(index); }
    void Pridej(const TAdresatZasilky& adresat) { FAdresati.push_back(adresat); }
    void Smaz(int index) { FAdresati.erase(FAdresati.begin() + index); }
    // The texts joined by "; ", as an address line shows them.
    QString Text() const;

private:
    std::vector<TAdresatZasilky> FAdresati;
};
