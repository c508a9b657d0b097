#pragma once

#include "platform/DateUtils.h"
#include "platform/TComponent.h"
#include "visual/forms/TKForm.h"

#include <QFlags>
#include <QString>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;
class TKBaseDatObjekt;
class TKBitBtn;
class TKComboCiselnik;
class TKEditElAdr;
class TKRichEdit;
class TKUserLumra;
class TKVazba;
class TSeznamAdresatu;

enum TAviPovolZmenu {
    pzmAdresat = 1 << 0,
    pzmObjekt = 1 << 1,
    pzmVazba = 1 << 2,
    pzmTypAviza = 1 << 3,
};
Q_DECLARE_FLAGS(TAviPovolZmeny, TAviPovolZmenu)
Q_DECLARE_OPERATORS_FOR_FLAGS(TAviPovolZmeny)

// Writes a notice: the recipients, which object it is about, whether it
// names the relation, its type (with the process property for "NPV"), the
// priority, the feedback wanted, the edit right for recipients who lack it
// and the note.
class TFormAviDialog : public TKForm {
    Q_OBJECT
public:
    explicit TFormAviDialog(QWidget* owner = nullptr);
    ~TFormAviDialog() override;

    void SetUserLumra(TKUserLumra* value);
    TKUserLumra* UserLumra() const { return FUser; }
    void SetPovolZmeny(TAviPovolZmeny value) { FPovolZmeny = value; }
    void SetAdresati(TSeznamAdresatu* seznam);
    void SetObjekty(TKBaseDatObjekt* objekt, const TKBaseDatObjekt* protiObjekt, const TKVazba* vazba);
    void SetTypAviza(const QString& value) { FTypAviza = value; }
    void SetProcVlastnost(const QString& value) { FProcVlastnost = value; }
    void SetPriorita(const QString& value) { FPriorita = value; }

    // Back to the first state: no objects, type "INF", priority "3".
    void Vycisti();
    void NactiZpetnouVazbu();
    // 2 on approval, plus 4 on refusal.
    int DejZpetnouVazbu() const;
    // The object chosen to be noticed.
    const TKBaseDatObjekt* VybranyObjekt() const;
    QString TypAviza() const;
    QString Priorita() const;
    // The chosen process property code; empty for "<neurčeno>".
    QString Vlastnost() const;
    bool Nastavit() const;
    bool AvizovatVazbu() const;
    bool PovolitEditaci() const;
    QByteArray Text() const;

    TKEditElAdr* KEditElAdrAdresati() const { return FAdresati; }
    QComboBox* ComboBoxAvizObjekt() const { return FAvizObjekt; }
    QWidget* PanelVazba() const { return FPanelVazba; }
    QLabel* LbTypPropojeniHodnota() const { return FTypPropojeni; }
    QLabel* LbProtiObjektHodnota() const { return FProtiObjektHodnota; }
    QCheckBox* CheckBoxAvizPropojeni() const { return FAvizPropojeni; }
    TKComboCiselnik* KComCisTypAviza() const { return FComTypAviza; }
    QComboBox* ComboBoxVlastnost() const { return FVlastnost; }
    QRadioButton* RdBtnNastavit() const { return FNastavit; }
    QRadioButton* RdBtnOdnastavit() const { return FOdnastavit; }
    TKRichEdit* KREText() const { return FText; }
    QCheckBox* ChBoxZpetVazba() const { return FZpetVazba; }
    QCheckBox* CheckBoxSchvaleni() const { return FSchvaleni; }
    QCheckBox* CheckBoxOdmitnuti() const { return FOdmitnuti; }
    TKComboCiselnik* KComCisPriorita() const { return FComPriorita; }
    QGroupBox* GrBoxPravoEdit() const { return FPravoEdit; }
    QCheckBox* ChBoxPovolEdit() const { return FPovolEdit; }
    TKBitBtn* BitBtnOdeslat() const { return FOdeslat; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ComboBoxAvizObjektChange();
    void KComCisTypAvizaChange();
    void NaplnComboVlastnost();
    void NastavRdBtnVlastnosti();
    void NastavPravoEdit();
    void ZpetVazbaClick();
    void VazbyClick();
    bool SmiUdelitPravo();

    TKUserLumra* FUser = nullptr;
    TAviPovolZmeny FPovolZmeny;
    TSeznamAdresatu* FSeznam = nullptr;
    TKBaseDatObjekt* FObjekt = nullptr;
    const TKBaseDatObjekt* FProtiObjekt = nullptr;
    const TKVazba* FVazba = nullptr;
    QString FTypAviza;
    QString FProcVlastnost;
    QString FPriorita;
    bool FVZpetneVazbe = false;

    TKEditElAdr* FAdresati;
    QComboBox* FAvizObjekt;
    QWidget* FPanelVazba;
    QLabel* FTypPropojeni;
    QLabel* FProtiObjektHodnota;
    QCheckBox* FAvizPropojeni;
    QWidget* FPanelTypAviza;
    TKComboCiselnik* FComTypAviza;
    QLabel* FLbVlastnost;
    QComboBox* FVlastnost;
    QRadioButton* FNastavit;
    QRadioButton* FOdnastavit;
    TKRichEdit* FText;
    QCheckBox* FZpetVazba;
    QCheckBox* FSchvaleni;
    QCheckBox* FOdmitnuti;
    TKComboCiselnik* FComPriorita;
    QGroupBox* FPravoEdit;
    QCheckBox* FPovolEdit;
    TKBitBtn* FOdeslat;
    TKBitBtn* FOdvolat;
};

// Sends notices about an object to users and distribution lists (expanded
// into their members) through the server's Create_Avizo, one per recipient,
// and grants the edit right on the object where the user wants it. Every
// recipient's outcome counts.
class TAviDialog : public TComponent {
    Q_OBJECT
public:
    explicit TAviDialog(TComponent* owner = nullptr);
    ~TAviDialog() override;

    TKUserLumra* UserLumra() const { return FUser; }
    void SetUserLumra(TKUserLumra* value) { FUser = value; }
    QString TypAviza() const { return FTypAviza; }
    void SetTypAviza(const QString& value) { FTypAviza = value; }
    TAviPovolZmeny PovolZmeny() const { return FPovolZmeny; }
    void SetPovolZmeny(TAviPovolZmeny value) { FPovolZmeny = value; }
    // The caller's objects, not owned; Objekt is required.
    TKBaseDatObjekt* Objekt = nullptr;
    const TKBaseDatObjekt* ProtiObjekt = nullptr;
    const TKVazba* Vazba = nullptr;
    QString ProcVlastnost;
    QString Priorita;
    TSeznamAdresatu& Adresati() const { return *FAdresati; }
    bool AvizovatVazbu() const { return FAvizovatVazbu; }
    void SetAvizovatVazbu(bool value);

    // Keeps TypAviza and PovolZmeny as the values Priprav restores.
    void Loaded();
    // Clears the objects, recipients and note before the next notice.
    void Priprav();
    // Shows the form and sends; true when every notice was created.
    bool Execute();
    // One notice to the recipient; the created relation's id, empty when
    // it failed (the failure is reported).
    QString VytvorVazbu(const QString& idSubjektu, bool pravoEditace, TDateTime skupina);
    TFormAviDialog* Form() const { return FForm.get(); }

private:
    void OverUzivatele() const;
    bool PosliClenum(const QString& idSeznamu, TDateTime skupina);

    TKUserLumra* FUser = nullptr;
    QString FTypAviza;
    TAviPovolZmeny FPovolZmeny;
    QString FTypAvizaNacteny;
    TAviPovolZmeny FPovolZmenyNactene;
    std::unique_ptr<TSeznamAdresatu> FAdresati;
    bool FAvizovatVazbu = false;
    std::unique_ptr<TFormAviDialog> FForm;
};
