#pragma once

#include "app/viewers/lists/FmeManyView.h"

#include <memory>

class IFrameKontaktRekapitulace;
class TKDBMemo;

// The categories a contact is put into (contact folders linked by type
// 104), with the link's note under the grid and the contact's
// recapitulation beside it. "Zařazení a vyřazení" puts the contact into
// categories and takes it out of them.
class TFmManyViewKategKont : public TFmManyView {
    Q_OBJECT
public:
    // Without the recapitulation's maker (the contacts' agenda) it raises.
    explicit TFmManyViewKategKont(QWidget* owner);
    ~TFmManyViewKategKont() override;

    // None closes the link query as well: the session may end first.
    void SetMasterObjekt(const TKDatObjekt* objekt) override;
    // The recapitulation counts anew with the list.
    void RefreshSeznam() override;
    void KActQueEdtSouvisiExecute() override;
    void KActQueZarazovaniExecute();

    // What the user may see of the contact, for the recapitulation.
    void SetInfoProdej(bool info);
    void SetInfoNakup(bool info);
    void SetInfoEkonom(bool info);

    IFrameKontaktRekapitulace* Rekapitulace() const { return FRekapitulace.get(); }
    QAction* KActQueZarazovani() const { return FActZarazovani; }
    TKWQuery* QueVazba() const { return FQueVazba.get(); }
    TKDBMemo* PoznamkaVazby() const { return FPoznamka; }

protected:
    void QueSeznamDOAfterScroll() override;
    void QueSeznamDOAfterOpen() override;
    // The note follows the current row after a refresh too.
    void QueSeznamDOAfterRefresh() override;
    void RefrEnabAkce() override;

private:
    void NactiVazbu();

    std::unique_ptr<TKWQuery> FQueVazba;
    std::unique_ptr<TDataSource> FDsVazba;
    std::unique_ptr<IFrameKontaktRekapitulace> FRekapitulace;
    TKDBMemo* FPoznamka = nullptr;
    QAction* FActZarazovani = nullptr;
};
