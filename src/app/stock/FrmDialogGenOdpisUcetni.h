#pragma once

#include "platform/Currency.h"
#include "visual/forms/TKForm.h"

class QLabel;
class QPushButton;
class QRadioButton;
class TKComboCiselnik;
class TKDatObjekt;
class TKEdit;

// "Generování plánu účetních odpisů": how the server is to plan anew the
// accounting depreciation of an asset that has depreciation on its card,
// R a new plan, E the existing records recomputed, Z a new method and/or
// coefficient from the change period.
class TFormDialogGenOdpisUcetni : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogGenOdpisUcetni(QWidget* owner = nullptr);
    ~TFormDialogGenOdpisUcetni() override;

    void NastavMetodu(const QString& metoda);
    void NastavKoeficient(Currency koeficient);
    // The asset's current method and coefficient: of its last posted
    // depreciation, else its own; none shows "???".
    void NastavMajetek(const TKDatObjekt* majetek);
    void NastavNazevObdobi(const QString& nazev);
    // Shows the dialog through the modal runner; true on OK.
    bool Execute();

    QString DejRezim() const;
    QString DejNovouMetodu() const;
    Currency DejNovyKoeficient() const;

    // The coefficient's caption by the method's first letter; "<nemá
    // význam>" for a method without one.
    static QString PopisKoeficientu(const QString& metoda);

    QRadioButton* RBtnZcelaNovyPlan() const { return FNovyPlan; }
    QRadioButton* RBtnResetExistujici() const { return FExistujici; }
    QRadioButton* RBtnNovaMetoda() const { return FNovaMetoda; }
    TKComboCiselnik* KCoCisMetoda() const { return FMetoda; }
    TKEdit* KEditKoeficient() const { return FKoeficient; }
    QLabel* LbKoeficient() const { return FLbKoeficient; }
    QLabel* LbMetodaAkt() const { return FMetodaAkt; }
    QLabel* LbKoeficientAkt() const { return FKoeficientAkt; }
    QLabel* LbCislo() const { return FCislo; }
    QPushButton* BtnOK() const { return FOK; }

private:
    void AktualizujVolby();
    Currency Koeficient() const;
    QString PismenoMetody() const;

    QString FIdMajetku;
    QLabel* FCislo;
    QLabel* FNazev;
    QLabel* FMetodaAkt;
    QLabel* FKoeficientAkt;
    QRadioButton* FNovyPlan;
    QRadioButton* FExistujici;
    QRadioButton* FNovaMetoda;
    TKComboCiselnik* FMetoda;
    QLabel* FLbKoeficient;
    TKEdit* FKoeficient;
    QPushButton* FOK;
    QPushButton* FStorno;
};
