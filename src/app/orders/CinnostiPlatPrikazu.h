#pragma once

#include "visual/actions/TKActCinnost.h"

#include <memory>

class TKRadioButtonDialog;

// The activities of a payment order: sending it to the bank (as the file
// of the bank's export procedure or as a printed order, then marked as
// sent) and the split of a summed order's payments per recipient.

// "Odeslat": a sent order becomes not sent again (after a question);
// another is exported or printed as the user chooses.
class TKActCinnostOdeslat : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostOdeslat(TComponent* owner = nullptr);
    ~TKActCinnostOdeslat() override;
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    void SetAktObjekt(const TKDatObjekt* objekt) override;
    bool ExecuteCinnost() override;

    // The file of the bank's procedure, written where the user says; true
    // when written.
    bool ExecuteExport(const TKDatObjekt& prikaz);
    // The order's default print; true when printed.
    bool ExecuteTisk(const TKDatObjekt& prikaz);

    TKRadioButtonDialog* DialogVolby() const { return FVolba; }

private:
    // Offers to mark the order as sent after it went out, unless it is.
    void NabidniOdeslani(const TKDatObjekt& prikaz, const QString& zprava, const QString& dotaz);
    TKRadioButtonDialog* FVolba = nullptr;
};

// "Rozpis plateb podle příjemce": the payments of a summed order that go
// to one account as one item.
class TKActCinnostRozPlatPrij : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostRozPlatPrij(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    void SetAktObjekt(const TKDatObjekt* objekt) override;
    bool ExecuteCinnost() override;
};

// Registers both, sending first.
void RegistrujCinnostiPlatPrikazu();
