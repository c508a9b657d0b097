#pragma once

#include "app/documents/FmeViewDoklFaktura.h"
#include "app/viewers/base/TKActCinnostObjct.h"

class QGroupBox;
class QLabel;
class TKDBComboDruhDph;
class TKWQueryFaktPrij;

// The viewer of received invoices ("Prohlížeč faktury přijaté"): the mirror
// of the issued invoice's with the supplier and its issuing branch, the
// purchase approval and payment permission, the payable shown as a
// positive amount, the supplier's bank account only for a bank payment
// form, and the days to or past maturity. A first save asks when the
// supplier owes the firm money.
class TFmViewDoklFakPrij : public TFmViewDoklFaktura {
    Q_OBJECT
public:
    explicit TFmViewDoklFakPrij(QWidget* owner);

    static void Registruj();

    TKWQueryFaktPrij* QueFaktPrij() const;
    QLabel* LbCelkem() const { return FLbCelkem; }
    QLabel* LbUhradit() const { return FLbUhradit; }
    QLabel* LbDnySplat() const { return FLbDnySplat; }
    QLabel* LbDnySplatPopis() const { return FLbDnySplatPopis; }
    QWidget* EdCastkaOrig() const { return FEdCastkaOrig; }
    QWidget* EdUcetDodavatele() const { return FEdUcetDodavatele; }
    QGroupBox* GrpDatumyDph() const { return FGrpDatumy; }
    // "Výchozí druh DPH" of "Datumy, DPH", beside the one of "Rekapitulace".
    TKDBComboDruhDph* KDBCmbDrDphDfltFakt() const { return FKDBCmbDrDphDfltFakt; }

    void NactiDataPoZmeneObjektu() override;

protected:
    void PredvyplnNovyObjekt() override;
    void QueDokladResetCmbDruhyDPH(TKWQueryTridaDokla* query) override;

private:
    void VytvorDetail();
    QWidget* VytvorDruhDphFaktury(QWidget* rodic);
    void ZobrazCastky();
    void ZobrazDnySplatnosti();

    QLabel* FLbCelkem = nullptr;
    QLabel* FLbUhradit = nullptr;
    QLabel* FLbUhraditPopis = nullptr;
    QLabel* FLbKomplet = nullptr;
    QWidget* FEdKomplet = nullptr;
    QLabel* FLbDnySplat = nullptr;
    QLabel* FLbDnySplatPopis = nullptr;
    QWidget* FEdCastkaOrig = nullptr;
    QWidget* FEdUcetDodavatele = nullptr;
    QGroupBox* FGrpDatumy = nullptr;
    TKDBComboDruhDph* FKDBCmbDrDphDfltFakt = nullptr;
};

// Approves the purchase of a received invoice or takes the approval back
// ("SCHVALEN_NAKUP"), after asking; the server checks the activity right.
class TKActCinnostSchvalenNakup : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostSchvalenNakup(TComponent* owner = nullptr);

    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;
};

// Makes the reverse-charge rows of a received invoice not yet issued: for
// each taxation mode of the VAT kinds its rows use, the row of the target
// kind declared by the buyer; with several candidate kinds the user
// chooses one, with none the mode is skipped with a warning.
class TKActCinnostGenRadkyRevers : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostGenRadkyRevers(TComponent* owner = nullptr);

    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool GetEnabledPrava() override;
    bool ExecuteCinnost() override;

private:
    // The chosen target kind of the mode; empty when there is none or the
    // choice was cancelled.
    QString VyberCilovyDruh(const QString& idDokla, const QString& zpusob, const QString& nazevZpusobu);
};
