#pragma once

#include <QPointer>
#include <QString>
#include <vector>

class TKForm;

// Windows the user closed, kept hidden for the next opening of the same
// kind so that they need not be made again: at most one a key and a few in
// all. The keeper owns what it keeps: a window dropped, or still kept when
// the keeper goes, is freed (its owner goes before the session the windows
// read through).
class TKPonechanaOkna {
public:
    static constexpr int Limit = 4;

    TKPonechanaOkna() = default;
    TKPonechanaOkna(const TKPonechanaOkna&) = delete;
    TKPonechanaOkna& operator=(const TKPonechanaOkna&) = delete;
    ~TKPonechanaOkna();

    // Keeps the hidden window under the key, made by the maker named; false
    // (nothing kept) when the key has a window already or the limit is full.
    bool Ponechej(const QString& klic, const void* puvod, TKForm* okno);
    // The window kept under the key by the same maker, no longer kept; null
    // when there is none. One made by another maker (the registration
    // changed) is freed.
    TKForm* Vezmi(const QString& klic, const void* puvod);
    // Frees every kept window.
    void Zahod();
    bool Drzi(const TKForm* okno) const;
    int Pocet() const;

private:
    struct TPolozka {
        QString Klic;
        const void* Puvod = nullptr;
        QPointer<TKForm> Okno;
    };
    // Forgets the windows freed by someone else meanwhile.
    void Vycisti();
    std::vector<TPolozka> FOkna;
};
