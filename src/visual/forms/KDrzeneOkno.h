#pragma once

#include <QPointer>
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

private:
    QPointer<T> FOkno;
};
