#pragma once

#include <QString>
#include <QVariant>

class TDataSet;
class TField;

// The lock a row dataset holds on its header's record from the row's first
// change until the row is posted, cancelled or deleted.
class TKZamekHlavicky {
public:
    // Locks the header's current record; nothing without a header, while
    // the header is itself being inserted or when this session already
    // holds its lock. A refused lock aborts silently (the lock service has
    // named the holders).
    void Zamkni(TDataSet* hlavicka);
    // Releases the lock when Zamkni took it.
    void Odemkni(TDataSet* hlavicka);
    // After a row's post: released, unless a run of "Uložení a další"
    // keeps it for the next row's insert.
    void OdemkniPoUlozeni(TDataSet* hlavicka);
    // A run of "Uložení a další" keeps the lock from a row's post to the
    // next row's insert (released and taken again, it cost two statements
    // a row); the run's end releases it unless a row is being edited.
    void DrzDoDalsihoRadku(TDataSet* hlavicka, bool drzet, bool edituje);
    bool Zamcena() const { return FZamcena; }

private:
    bool FZamcena = false;
    bool FDoDalsihoRadku = false;
};

// A save and the next row's insert of a "Uložení a další" run, the
// header's lock kept between them (a row query's SetZamekDoDalsihoRadku);
// the lock goes with the run however the insert ends.
template <class TRadek, class TKrok>
void UlozADalsiSeZamkem(TRadek& radek, TKrok&& krok)
{
    radek.SetZamekDoDalsihoRadku(true);
    try {
        krok();
    } catch (...) {
        radek.SetZamekDoDalsihoRadku(false);
        throw;
    }
    radek.SetZamekDoDalsihoRadku(false);
}

enum class TKDesMista { Cena, Mnozstvi };

// Decimal places of a row's prices or quantities: the product's (the field
// `pole` keeps them; a new row reads them from the product first), the
// global number without a product or without the product's own.
int DejDesMistaRadku(TDataSet* radek, TField* pole, TKDesMista druh, const QString& idProdu, int globalni);

// Writes a value the row's text computes (the cursor never writes such a
// column back), past the field's read-only mark.
void ZapisVypocteny(TField* pole, const QVariant& hodnota);

// The display format ",0.00..." and the edit format "0.00..." with the given
// decimals; each is assigned only when it differs.
void NastavFormatCisla(TField* pole, int mist);
