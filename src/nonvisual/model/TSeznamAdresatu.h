#pragma once

#include "nonvisual/model/TAdresatZasilky.h"

#include <QString>
#include <functional>
#include <map>
#include <vector>

// The addressees of one consignment in the order they were given, each
// with its kind of copy. Controls that show the list watch it: every change
// calls their callbacks once (a held list calls them once when released).
// Copying a list copies its addressees only, never its watchers.
class TSeznamAdresatu {
public:
    TSeznamAdresatu() = default;
    TSeznamAdresatu(const TSeznamAdresatu& jiny) : FAdresati(jiny.FAdresati) {}
    TSeznamAdresatu& operator=(const TSeznamAdresatu& jiny);

    void Clear();
    int Count() const { return static_cast<int>(FAdresati.size()); }
    const TAdresatZasilky& Item(int index) const { return FAdresati.at(index); }
    void Pridej(const TAdresatZasilky& adresat);
    void Smaz(int index);
    // Adds an addressee with an address that the list does not hold yet for
    // the same kind of copy; false (nothing added) otherwise.
    bool AddAdresa(const TAdresatZasilky& adresat);
    // The texts joined by "; ", as an address line shows them.
    QString Text() const;

    // A watcher's key for Odpoj.
    int Pripoj(std::function<void()> zmena);
    void Odpoj(int klic);
    // Holds the change calls until the matching Uvolni.
    void Podrz() { ++FPodrzeno; }
    void Uvolni();

private:
    void Zmena();

    std::vector<TAdresatZasilky> FAdresati;
    std::map<int, std::function<void()>> FSledujici;
    int FDalsiKlic = 0;
    int FPodrzeno = 0;
    bool FZmenaPodrzena = false;
};
