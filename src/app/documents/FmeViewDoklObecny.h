#pragma once

#include "app/documents/FmeViewDokl.h"

class QGroupBox;
class QLabel;
class TKBoxProcProperty;
class TKDBComboBanUcet;
class TKDBEdit;
class TKDBComboCiselnik;
class TKDBText;
class TKDBComboObjekt;

// The viewer of any accounting document in its general form, and of the
// internal documents ("Obecný prohlížeč libovolného dokladu", "Prohlížeč
// dokladu interního"): its query follows the class of each shown
// document, its "Detail" page shows the general header (VAT agenda,
// accounts with the pairing side, dates, the amount, the payment of a
// pairable document) and, for internal documents, their special purpose.
class TFmViewDoklObecny : public TFmViewDokl {
    Q_OBJECT
public:
    explicit TFmViewDoklObecny(QWidget* owner);

    // Registers the viewer for "OBDO" and "OBDOIN".
    static void Registruj();

    QGroupBox* GrpPlatba() const { return FGrpPlatba; }
    QLabel* LblSpecializace() const { return FLblSpecializace; }
    TKDBComboCiselnik* CmbSpecializace() const { return FCmbSpecializace; }
    TKDBText* TxtMzdSpecializace() const { return FTxtMzdSpecializace; }
    // The actor of the shown class (its own actor field).
    TKDBComboObjekt* CmbAkter() const { return FCmbAkter; }
    TKBoxProcProperty* BoxVlastnosti() const { return FBoxVlastnosti; }
    // "Náš úč/pok": the bank account or cash desk the document is paid from.
    TKDBComboObjekt* CmbPenKont() const { return FCmbPenKont; }
    TKDBComboBanUcet* CmbUcet() const { return FCmbUcet; }
    TKDBEdit* EdKons() const { return FEdKons; }
    TKDBEdit* EdSpes() const { return FEdSpes; }

    void SetAktObj(const TKDatObjekt* objekt) override;
    void NactiDataPoZmeneObjektu() override;

protected:
    void PredvyplnNovyObjekt() override;

private:
    void VytvorDetail();
    // The special purpose of an internal document: chosen, or a payroll
    // document's shown (its rows hidden but for the payroll accountants).
    void NastavSpecializaci(const TKDatObjekt* objekt);
    // The payment of a pairable document only; its controls follow the
    // form of payment.
    void NastavPlatbu();
    // The money account's class and the symbols by the form of payment;
    // while editing, the values it does not allow go (the combo's filter
    // of bank accounts and desks stays as made).
    void NastavKontejner(const QString& forma);

    QGroupBox* FGrpPlatba = nullptr;
    TKDBComboObjekt* FCmbAkter = nullptr;
    TKBoxProcProperty* FBoxVlastnosti = nullptr;
    QLabel* FLblSpecializace = nullptr;
    TKDBComboCiselnik* FCmbSpecializace = nullptr;
    TKDBText* FTxtMzdSpecializace = nullptr;
    TKDBComboObjekt* FCmbPenKont = nullptr;
    TKDBComboBanUcet* FCmbUcet = nullptr;
    TKDBEdit* FEdKons = nullptr;
    TKDBEdit* FEdSpes = nullptr;
    // Off while the adjustment runs: its own writes to the form of
    // payment's record do not start it again.
    bool FNastavujKontejner = true;
};

// The activities that fill an internal document from other agendas: shown
// only for the document's special purpose, allowed while it is not issued
// and the user may change it.
class TKActCinnostInterniDoklad : public TKActCinnost {
    Q_OBJECT
public:
    TKActCinnostInterniDoklad(TComponent* owner, const QString& kod, const QString& caption, const QString& specializace);

    void SetAktObjekt(const TKDatObjekt* objekt) override;
    bool GetEnabledPrava() override;

protected:
    // The stored document serves this activity's purpose.
    virtual bool JeProSpecializaci(const QString& idDokladu) const;

    QString FSpecializace;
};

// Fills the depreciation plan's rows into a depreciation document ("O").
class TKActCinnostImportOdpisy : public TKActCinnostInterniDoklad {
    Q_OBJECT
public:
    explicit TKActCinnostImportOdpisy(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;
};

// Settles the exchange rate differences of pairable documents in the
// document's currency into an exchange-difference document ("K"): all of
// them, those with a zero balance, or those in the object basket.
class TKActCinnostImportKurzRozdily : public TKActCinnostInterniDoklad {
    Q_OBJECT
public:
    explicit TKActCinnostImportKurzRozdily(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;
};

// Pays the unpaid cash payments of a payroll document of wages or wage
// advances by a new cash document of the chosen desk, made from one of its
// payroll templates (a payout, not one-row, "mzd" in the name); allowed
// once the payroll document is issued.
class TKActCinnostMzdNaplnPoklDokl : public TKActCinnostInterniDoklad {
    Q_OBJECT
public:
    explicit TKActCinnostMzdNaplnPoklDokl(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool GetEnabledPrava() override;
    bool ExecuteCinnost() override;

protected:
    bool JeProSpecializaci(const QString& idDokladu) const override;

private:
    // The chosen cash desk's id, empty when there is none or none was chosen.
    QString VyberPokladnu(const QString& idDokladu);
    // The new cash document stored from the desk's payroll template, empty
    // when none was.
    QString NovyPokladniDoklad(const QString& idPokladny, const QString& idDokladu);
};
