/*
 * Keeps closed windows by key and owns them until they are handed out again. Ponechej takes one
 * in, Vezmi returns it to the same maker or deletes it, and Zahod deletes the rest. Entries hold
 * guarded pointers, and both adding and taking first drop those whose window is gone.
 */
#include "visual/forms/KPonechanaOkna.h"

#include "visual/forms/TKForm.h"

#include <algorithm>
#include <utility>

TKPonechanaOkna::~TKPonechanaOkna()
{
    Zahod();
}

void TKPonechanaOkna::Vycisti()
{
    std::erase_if(FOkna, [](const TPolozka& polozka) { return polozka.Okno.isNull(); });
}

bool TKPonechanaOkna::Ponechej(const QString& klic, const void* puvod, TKForm* okno)
{
    Vycisti();
    // On false the window stays the caller's.
    if (!okno || klic.isEmpty() || Drzi(okno) || int(FOkna.size()) >= Limit)
        return false;
    if (std::any_of(FOkna.begin(), FOkna.end(), [&](const TPolozka& polozka) { return polozka.Klic == klic; }))
        return false;
    FOkna.push_back({klic, puvod, okno});
    return true;
}

TKForm* TKPonechanaOkna::Vezmi(const QString& klic, const void* puvod)
{
    Vycisti();
    const auto it = std::find_if(FOkna.begin(), FOkna.end(), [&](const TPolozka& polozka) { return polozka.Klic == klic; });
    if (it == FOkna.end())
        return nullptr;
    TPolozka polozka = std::move(*it);
    // Erased before the delete, so that the window's destruction no longer finds itself listed.
    FOkna.erase(it);
    if (polozka.Puvod == puvod)
        return polozka.Okno;
    delete polozka.Okno.data();
    return nullptr;
}

void TKPonechanaOkna::Zahod()
{
    // A window's destruction may let others go: each is taken out first.
    while (!FOkna.empty()) {
        const QPointer<TKForm> okno = FOkna.back().Okno;
        FOkna.pop_back();
        delete okno.data();
    }
}

bool TKPonechanaOkna::Drzi(const TKForm* okno) const
{
    return std::any_of(FOkna.begin(), FOkna.end(), [&](const TPolozka& polozka) { return polozka.Okno == okno; });
}

int TKPonechanaOkna::Pocet() const
{
    // A const method cannot purge, so dead entries are skipped in the count.
    return int(std::count_if(FOkna.begin(), FOkna.end(), [](const TPolozka& polozka) { return !polozka.Okno.isNull(); }));
}
