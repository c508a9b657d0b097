#pragma once

#include "app/viewers/base/TKActCinnostObjct.h"

class TFormDoklZapisDavka;

// The activities of the document viewers that open the batch transfer of
// rows ("Dávkové zpracování řádků dokladů") on their document: filling
// another document from it ("PLNENI_DO_DOKLADU", the document issued) or
// it from another ("PLNENI_Z_DOKLADU", not issued), the split of an amount
// by a received delivery ("NACTI_ROZDEL_CAST_Z_DOD" of purchase invoices),
// and the revaluation and the split of an amount onto a received delivery
// ("DOCENENI_DODAVKY", "ROZDEL_CASTKU_DO_DOD"). Each asks the issued state
// from the server first and tells the user when it does not fit.
class TKActCinnostZapisDavka : public TKActCinnostObjct {
    Q_OBJECT
public:
    enum class TDruh { PlneniDo, PlneniZ, RozdelZDodavky, DoceneniDodavky, RozdelDoDodavky };

    explicit TKActCinnostZapisDavka(TDruh druh, TComponent* owner = nullptr);

    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool JeProTridu(const QString& kodTridy, bool presne) const override;
    bool ExecuteCinnost() override;
    // The window set up for the document as this activity sets it.
    void Nastav(TFormDoklZapisDavka& okno, const TKDatObjekt& doklad) const;
    // Whether the document's issued state allows the activity (the server
    // asked); false tells the user why.
    bool LzeSpustit(const TKDatObjekt& doklad) const;

private:
    TDruh FDruh;
};
