#pragma once

#include "app/documents/FmeViewDoklFaktura.h"

class QGroupBox;
class QLabel;
class TFrameObsahZalTemp;
class TKDBComboBanUcet;
class TKDBComboObjekt;
class TKRadioButtonDialog;
class TKWQueryTridaDoklZL;

// What the received and issued advance invoice viewers share. An advance
// lives first as a request for payment outside the VAT agenda, its content
// the expected amounts of the settlement frame; once its payment is taxed
// it is a tax document with ordinary rows, the paid amount and the VAT
// date. The header shows which, colours the required amount of an issued
// unpaid advance past its due date, and after the first save a dialog
// offers the next step: entering the content or editing it.
class TFmViewDoklZaloha : public TFmViewDoklFaktura {
    Q_OBJECT
public:
    ~TFmViewDoklZaloha() override;

    TKWQueryTridaDoklZL* QueZaloha() const;
    QLabel* LbDph() const { return FLbDph; }
    QLabel* LbCastka() const { return FLbCastka; }
    QLabel* LbAktualni() const { return FLbAktualni; }
    QWidget* EdPozadovana() const { return FEdPozadovana; }
    QWidget* EdDatPlneni() const { return FEdDatPlneni; }
    QWidget* CmbObdobiDph() const { return FCmbObdobiDph; }
    QLabel* LbMimoDph() const { return FLbMimoDph; }
    TKDBComboBanUcet* CmbUcetDodavatele() const { return FCmbUcetDodavatele; }
    TKDBComboObjekt* CmbObjednavka() const { return FCmbObjednavka; }
    // The settlement frame of a request on the content page; null before
    // it was first shown.
    TFrameObsahZalTemp* FramObsahZalTemp() const { return FObsahZal; }
    TKRadioButtonDialog* DlgDalsiKrok() const { return FDlgDalsiKrok.get(); }

    // An advance in the VAT agenda is a tax document.
    bool JeDanovyDoklad() const;
    void NactiDataPoZmeneObjektu() override;

protected:
    TFmViewDoklZaloha(QWidget* owner, const QString& kodTridy, const QString& partner, const QString& tridaObjednavky);

    void PredvyplnNovyObjekt() override;
    // The advance's own next steps after its first save.
    void NabidniZadaniObsahu() override;
    // Further items of the next-step dialog (the issued advance's order sum).
    virtual void DoplnDalsiKroky(QStringList& polozky) { Q_UNUSED(polozky); }
    // Carries out an item this viewer added; false for the shared ones.
    virtual bool ProvedDalsiKrok(const QString& volba) { Q_UNUSED(volba); return false; }

private:
    void VytvorDetail(const QString& partner);
    void ZobrazStavDph();
    void ZobrazPoSplatnosti();
    // The content page holds the settlement frame for a request and the
    // document rows for a tax document.
    void NastavObsah();

    QString FTridaObjednavky;
    QLabel* FLbDph = nullptr;
    QLabel* FLbCastka = nullptr;
    QLabel* FLbAktualni = nullptr;
    QLabel* FLbAktualniPopis = nullptr;
    QWidget* FEdPozadovana = nullptr;
    QWidget* FEdDatPlneni = nullptr;
    QLabel* FLbDatPlneni = nullptr;
    QWidget* FCmbObdobiDph = nullptr;
    QLabel* FLbObdobiDph = nullptr;
    QLabel* FLbMimoDph = nullptr;
    // The received advance's supplier account, none on the issued one.
    TKDBComboBanUcet* FCmbUcetDodavatele = nullptr;
    TKDBComboObjekt* FCmbObjednavka = nullptr;
    TFrameObsahZalTemp* FObsahZal = nullptr;
    QString FIdObsahuZal;
    std::unique_ptr<TKRadioButtonDialog> FDlgDalsiKrok;
};
