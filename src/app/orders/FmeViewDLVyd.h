#pragma once

#include "app/orders/FmeViewDodList.h"
#include "visual/actions/TKActCinnost.h"

#include <memory>

class QRadioButton;
class TKDBGrid;
class TKWQuery;

// "Prohlížeč dodacího listu vydaného" (OBDODLVY, also a receipt of the
// point of sale): goods handed to a customer. Besides the shared
// delivery-note viewer it shows the stock recapitulation with the sales
// value and the margin, the moment of delivery, the print form of the
// items and, when the branch shows it, the transport page with its payer.
class TFmViewDLVyd : public TFmViewDodList {
    Q_OBJECT
public:
    explicit TFmViewDLVyd(QWidget* owner);
    ~TFmViewDLVyd() override;

    static void Registruj();

    // The recapitulation of the stock items: count, cost, sales, margin.
    void RefrRekapitulace();
    // The payer's radio buttons from the note; the buttons' clicks.
    void RefrPlatceDopravy();
    void NastavPlatceDopravy(TPlatceDopravy platce);
    // "Přehled provizí" read again for the current note.
    void TabSheetPrehledProviziRefreshObsahu();

    QLineEdit* EdtCelkTrzby() const { return FEdtCelkTrzby; }
    QLineEdit* EdtMarze() const { return FEdtMarze; }
    QLabel* LbMarze() const { return FLbMarze; }
    QWidget* TabShDoprava() const { return FTabDoprava; }
    QWidget* TabSheetPrehledProvizi() const { return FTabProvize; }
    TKWQuery* QuePrehledProvizi() const { return FQueProvize.get(); }
    QRadioButton* RBtnPlatDopravy(TPlatceDopravy platce) const;
    TKDBEditObjekt* EdObjPlatceDopravy() const { return FEdPlatce; }

protected:
    void RefrEnabEdit() override;
    void NactiRekapitulaci() override { RefrRekapitulace(); }
    bool ObnovVlastniZalozku(QWidget* stranka) override;
    // A new note with rows takes the price lists' prices.
    void PoPrvnimUlozeni() override;

private:
    void VytvorDalsi(QFormLayout* dalsi, QWidget* rodic);
    void VytvorDopravu();
    void VytvorPrehledProvizi();

    QLineEdit* FEdtCelkTrzby = nullptr;
    QLineEdit* FEdtMarze = nullptr;
    QLabel* FLbMarze = nullptr;
    QWidget* FTabDoprava = nullptr;
    QRadioButton* FRBtn[3] = {};
    TKDBEditObjekt* FEdPlatce = nullptr;
    QWidget* FTabProvize = nullptr;
    std::unique_ptr<TKWQuery> FQueProvize;
    std::unique_ptr<TDataSource> FDsProvize;
};

// "Vytvořit obsah dle komplet.stavu skladu": fills an unissued issued note
// the user may write with everything its warehouse holds.
class TKActCinnostPlneniKompletSkladu : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostPlneniKompletSkladu(TComponent* owner = nullptr);

    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;
    void ZmenaStavuObjektu(TDataSet* dataSet) override;
};
