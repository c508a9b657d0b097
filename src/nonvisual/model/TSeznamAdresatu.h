#pragma once

#include <QString>
#include <vector>

// One recipient of a mail or notice: the text shown for it and either the
// person id of a user or the organisation id of a distribution list (or an
// organisation).
struct TAdresatZasilky {
    QString Adresa;
    QString IdOsoby;
    QString IdOrganizace;
};

// The recipients in the order they were given.
class TSeznamAdresatu {
public:
    void Clear() { FAdresati.clear(); }
    int Count() const { return static_cast<int>(FAdresati.size()); }
    const TAdresatZasilky& Item(int index) const { return FAdresati.at(index); }
    void Pridej(const TAdresatZasilky& adresat) { FAdresati.push_back(adresat); }
    // The texts joined by "; ", as an address line shows them.
    QString Text() const;

private:
    std::vector<TAdresatZasilky> FAdresati;
};
