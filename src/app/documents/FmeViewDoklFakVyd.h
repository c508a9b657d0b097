#pragma once

#include "app/documents/FmeViewDoklFaktura.h"

class QButtonGroup;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class TKDBComboObjekt;
class TKDBEdit;
class TKWQueryFaktVyd;

// The viewer of issued invoices ("Prohlížeč faktury vydané"): its "Detail"
// page holds the header with the customer, the dates and VAT, the due date
// as days or a date (the one entered rules, the other follows while
// editing), the amounts, the receivable's symbols and payment and the
// recipient of the delivery; "Další detaily" the customer's bank account
// and the print options. A new invoice made for a customer takes the
// customer's target bank account, and a first save asks when the firm
// owes the customer money.
class TFmViewDoklFakVyd : public TFmViewDoklFaktura {
    Q_OBJECT
public:
    explicit TFmViewDoklFakVyd(QWidget* owner);
    ~TFmViewDoklFakVyd() override;

    static void Registruj();

    TKWQueryFaktVyd* QueFakVyd() const;
    KSplatnostFaktury::TRezimSplatnosti RezimSplatnosti() const { return FRezim; }
    TKDBEdit* EdDny() const { return FEdDny; }
    TKDBEdit* EdDatSplat() const { return FEdDatSplat; }
    QLabel* LbDny() const { return FLbDny; }
    QLabel* LbDatSplat() const { return FLbDatSplat; }
    QLabel* KLbPoSplat() const { return FKLbPoSplat; }
    QLabel* LbCelkemPocZust() const { return FLbCelkem; }
    QLabel* LbUhraditZbyva() const { return FLbZbyva; }
    QGroupBox* GrpDatumyDph() const { return FGrpDatumy; }
    QGroupBox* GrpCastky() const { return FGrpCastky; }
    QWidget* TabShDalsiDetaily() const { return FTabShDalsiDetaily; }
    // Null until "Další detaily" is first shown.
    QLineEdit* EdHmotnostBrutto() const { return FEdHmotnost; }
    QButtonGroup* UrceniPrijemce() const { return FUrceniPrijemce; }
    QWidget* CmbPrijemce() const { return FCmbPrijemce; }
    QWidget* EdPrijemceText() const { return FEdPrijemceText; }

    void NactiDataPoZmeneObjektu() override;

protected:
    // Another object resets all the viewer shows: a closed one is kept.
    bool LzePonechat() const override { return true; }
    void PredvyplnNovyObjekt() override;
    void QueObjektBeforePost(TDataSet* dataSet) override;
    void DoPostDependent(TDataSet* dataSet) override;

private:
    void VytvorDetail();
    void VytvorDalsiDetaily();
    void NaplnDalsiDetaily();
    QDate ZakladSplatnosti() const;
    // A field of the query changed: the due-date pair follows while editing.
    void PoleZmeneno(TField* pole);
    void ZapisSplatnost(const KSplatnostFaktury::TSplatnost& splatnost);
    void ZobrazSplatnost();
    void ZobrazPoSplatnosti();
    void ZobrazCastky();
    QWidget* VytvorUrceniPrijemce(QWidget* rodic);
    void ZobrazUrceniPrijemce();
    // The gross weight of the goods, read while "Další detaily" is shown.
    void ZobrazHmotnost();

    TKDBEdit* FEdDny = nullptr;
    TKDBEdit* FEdDatSplat = nullptr;
    QLabel* FLbDny = nullptr;
    QLabel* FLbDatSplat = nullptr;
    QLabel* FKLbPoSplat = nullptr;
    QLabel* FLbCelkem = nullptr;
    QLabel* FLbZbyva = nullptr;
    QLabel* FLbFakturovano = nullptr;
    QWidget* FEdFakturovano = nullptr;
    QWidget* FEdZbyva = nullptr;
    QLabel* FLbZbyvaPopis = nullptr;
    QGroupBox* FGrpDatumy = nullptr;
    QGroupBox* FGrpCastky = nullptr;
    QWidget* FTabShDalsiDetaily = nullptr;
    QLineEdit* FEdHmotnost = nullptr;
    QButtonGroup* FUrceniPrijemce = nullptr;
    QWidget* FCmbPrijemce = nullptr;
    QWidget* FEdPrijemceText = nullptr;
    QFormLayout* FFormPrijemce = nullptr;
    KSplatnostFaktury::TRezimSplatnosti FRezim = KSplatnostFaktury::TRezimSplatnosti::Zadny;
    bool FVazbaSplatnosti = true;
    bool FPrepocitava = false;
    bool FVkladaNovy = false;
};
