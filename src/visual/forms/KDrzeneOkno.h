#pragma once

#include "nonvisual/framework/ZpracujVyjimku.h"

#include <QPointer>
#include <QString>
#include <exception>
#include <memory>

// A modal window kept hidden between its openings, so that the next
// opening rebinds it instead of making its widgets again. It goes with its
// keeper, or with its Qt owner when that goes first (the pointer then
// turns null).
template <class T>
class TKDrzeneOkno {
public:
    TKDrzeneOkno() = default;
    ~TKDrzeneOkno() { Zahod(); }
    TKDrzeneOkno(const TKDrzeneOkno&) = delete;
    TKDrzeneOkno& operator=(const TKDrzeneOkno&) = delete;

    T* Okno() const { return FOkno.data(); }
    T& Vloz(std::unique_ptr<T> okno)
    {
        Zahod();
        FOkno = okno.release();
        return *FOkno;
    }
    void Zahod()
    {
        delete FOkno.data();
        FOkno.clear();
    }
    // The window for the next opening: the kept one where it serves (and is
    // hidden), bound anew by navaz, whose failure drops it; otherwise a new
    // one that vytvor makes, loaded.
    template <class Navaz, class Vytvor>
    T& Priprav(bool slouzi, Navaz navaz, Vytvor vytvor)
    {
        if (FOkno && slouzi && !FOkno->isVisible()) {
            try {
                navaz(*FOkno);
            } catch (...) {
                Zahod();
                throw;
            }
            return *FOkno;
        }
        T& nove = Vloz(vytvor());
        nove.Loaded();
        return nove;
    }
    // After a modal run: a window that may stay (closed normally) and is
    // hidden is kept, uklid dropping what it should not hold hidden, and its
    // settings are written as its going would write them; otherwise it goes.
    template <class Uklid>
    void Ponech(bool smi, Uklid uklid)
    {
        if (!FOkno)
            return;
        if (!smi || FOkno->isVisible()) {
            Zahod();
            return;
        }
        uklid(*FOkno);
        try {
            FOkno->SaveIniToField();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("SaveIniToField"));
        }
    }

private:
    QPointer<T> FOkno;
};
