#pragma once

#include "app/documents/model/KZuctZanedbatelny.h"
#include "visual/forms/TKForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TKEdit;
class TKEditCisObj;

// "Zúčtování zanedbatelného zůstatku": writes a small remaining balance of
// a pairable document off by one pairing row in an internal document,
// made now from a template or chosen by its number, against the account
// the user gives on the other side. The choices are the user's between
// uses.
class TFormZuctZanedbatelny : public TKForm {
    Q_OBJECT
public:
    explicit TFormZuctZanedbatelny(QWidget* owner = nullptr);
    ~TFormZuctZanedbatelny() override;

    // The source document: its side fixes one account and the amount.
    void SetDoklad(const QString& idDokladu);
    // Makes the row; false when there was no target to write into.
    bool Proved();

    void NactiFormProperty() override;
    void UlozFormProperty() override;

    QRadioButton* RbNovy() const { return FRbNovy; }
    QRadioButton* RbExistujici() const { return FRbExistujici; }
    QComboBox* CmbSablona() const { return FCmbSablona; }
    TKEditCisObj* EdCilovy() const { return FEdCilovy; }
    QCheckBox* ChkOtevrit() const { return FChkOtevrit; }
    QLabel* LblCastka() const { return FLblCastka; }
    TKEdit* EdUcetMd() const { return FEdUcetMd; }
    TKEdit* EdUcetDal() const { return FEdUcetDal; }
    TKEdit* EdText() const { return FEdText; }
    TKEdit* EdStredMd() const { return FEdStredMd; }
    TKEdit* EdStredDal() const { return FEdStredDal; }
    QPushButton* BtnOK() const { return FOk; }

private:
    TKEdit* NovyEdit(const char* jmeno);
    void NaplnSablony(const QString& vybrana);
    void RefreshAct();
    // On leaving: an account (or a centre) that does not exist keeps the
    // focus and opens the code list.
    void OverUcet(TKEdit* edit);
    void OverStredisko(TKEdit* edit);
    void Ciselnik(TKEdit* edit, const QString& tabulka);
    QString NovyCilovyDoklad();
    void PridejRadek(const QString& idCile);
    Currency Castka() const;

    QString FIdZdroje;
    KZuctZanedbatelny::TZdroj FZdroj;
    QLabel* FLblCislo;
    QLabel* FLblNazev;
    QLabel* FLblTrida;
    QRadioButton* FRbNovy;
    QComboBox* FCmbSablona;
    QRadioButton* FRbExistujici;
    TKEditCisObj* FEdCilovy;
    QCheckBox* FChkOtevrit;
    QLabel* FLblCastka;
    TKEdit* FEdUcetMd;
    TKEdit* FEdUcetDal;
    TKEdit* FEdText;
    TKEdit* FEdStredMd;
    TKEdit* FEdStredDal;
    QPushButton* FOk;
    QPushButton* FStorno;
};
