#pragma once

#include "app/documents/FmeViewKnihaDokladu.h"
#include "app/stock/model/KSkladPV.h"
#include "visual/actions/TKActCinnost.h"

class QLabel;
class QPushButton;
class QTabWidget;
class TFmManyViewPredmet;
class TFmManyViewProduObr;
class TFrameInventuraSkladu;
class TKLabel;

// "Prohlížeč skladu": a warehouse with its settings, its stock state since
// the last closing (computed on request), the valuation check of the cards
// against the ledger's stock account, and the sheets of its documents, its
// stock cards, the items stored (with the items' support on) and, while one
// is open, its stock-taking.
class TFmViewSkladPV : public TFmViewKnihaDokladu {
    Q_OBJECT
public:
    explicit TFmViewSkladPV(QWidget* owner);
    ~TFmViewSkladPV() override;

    static void Registruj();

    void NactiDataPoZmeneObjektu() override;
    // The stock state (after "Zobrazit") and the valuation of the current warehouse.
    void RefreshStavuSkladu();
    void RefreshOceneni();
    void LbZobrazitStavSkladuClick();
    // Shows the stock-taking sheet and loads it again.
    void ZobrazInventuru();

    QTabWidget* PgCtrSklad() const { return FPgCtrSklad; }
    QWidget* TabShProdukty() const { return FTabShProdukty; }
    QWidget* TabShPredmety() const { return FTabShPredmety; }
    QWidget* TabShInventura() const { return FTabShInventura; }
    bool InventuraViditelna() const;
    TFrameInventuraSkladu* FrameInventura() const { return FInventura; }
    TFmManyViewProduObr* FmProdukty() const { return FProdukty; }
    TFmManyViewPredmet* FmPredmety() const { return FPredmety; }
    QLabel* LbPocZust() const { return FLbPocZust; }
    TKLabel* KLbAktZust() const { return FKLbAktZust; }
    QLabel* LblRozdil() const { return FLblRozdil; }
    TKLabel* LbPocRozdil() const { return FLbPocRozdil; }
    TKLabel* LbKoncRozdil() const { return FLbKoncRozdil; }
    const TStavSkladu& Stav() const { return FStav; }
    const TOceneniSkladu& Oceneni() const { return FStav.Oceneni; }

protected:
    void QueObjektNewRecord(TDataSet* dataSet) override;
    void QueObjektBeforePost(TDataSet* dataSet) override;
    void DoClose(TCloseAction& action) override;

private:
    void VytvorNastaveni();
    void VytvorStavSkladu();
    void VytvorOceneni();
    // Both the state and the valuation, read together; false on an error
    // (reported under the routine's name, the labels keep their values).
    bool NactiStav(const QString& rutina);
    void ObnovZalozky();
    void ObnovProdukty();
    void ObnovPredmety();
    void ObnovInventuru();
    QString Pole(const QString& jmeno) const;

    QTabWidget* FPgCtrSklad = nullptr;
    QPushButton* FLbZobrazit = nullptr;
    QWidget* FPnlLabelsStavSkladu = nullptr;
    QLabel* FLbPocZust = nullptr;
    QLabel* FLbPrijmy = nullptr;
    QLabel* FLbVydaje = nullptr;
    TKLabel* FKLbZustatekZav = nullptr;
    TKLabel* FKLbPrijmy = nullptr;
    TKLabel* FKLbVydaje = nullptr;
    TKLabel* FKLbAktZust = nullptr;
    QLabel* FStTxtOceneniInfo = nullptr;
    TKLabel* FLbPocOper = nullptr;
    TKLabel* FLbKoncOper = nullptr;
    TKLabel* FLbPocUcet = nullptr;
    TKLabel* FLbKoncUcet = nullptr;
    TKLabel* FLbPocRozdil = nullptr;
    TKLabel* FLbKoncRozdil = nullptr;
    QLabel* FLblRozdil = nullptr;
    QLabel* FLbPoslUzavDatum = nullptr;
    QWidget* FTabShProdukty = nullptr;
    QWidget* FTabShPredmety = nullptr;
    QWidget* FTabShInventura = nullptr;
    TFmManyViewProduObr* FProdukty = nullptr;
    TFmManyViewPredmet* FPredmety = nullptr;
    TFrameInventuraSkladu* FInventura = nullptr;
    QString FIdProdukty;
    QString FIdPredmety;
    QString FIdInventura;
    TStavSkladu FStav;
};

// Sets the purchase prices of the warehouse's products from their stock prices.
class TKActCinnostNakCenyPodleSkl : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostNakCenyPodleSkl(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;
};

// Closes the warehouse to a part period in the closing dialog.
class TKActCinnostUzavSkl : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostUzavSkl(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;
    void SetAktObjekt(const TKDatObjekt* objekt) override;
};

// Starts a stock-taking of the warehouse, or switches its viewer to the
// open one. The server checks the activity's right.
class TKActCinnostInventuraSkladu : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostInventuraSkladu(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;
    void ZmenaStavuObjektu(TDataSet* dataSet) override;
    bool Otevrena() const { return FOtevrena; }
    // The viewer the activity works in; by default the active window.
    static TFmViewSkladPV*& Prohlizec();

private:
    bool FOtevrena = false;
};

// Ends the warehouse's operation, or renews an ended one: top and account
// administrators only.
class TKActCinnostUkonciProvozSkladu : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostUkonciProvozSkladu(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;
    void SetAktObjekt(const TKDatObjekt* objekt) override;
    bool GetEnabledPrava() override;
};
