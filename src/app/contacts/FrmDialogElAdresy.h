#pragma once

#include "nonvisual/mail/TAdresatZasilky.h"
#include "visual/forms/TKForm.h"

#include <QString>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TKComboCiselnik;
class TKComboTypyVazeb;
class TKSQLQuovaEventAction;
class TKDBTreeKontakty;
class TKDatObjekt;
class TKSQLConnection;
class TKTreeNodeKont;
class TSeznamAdresatu;

// "Elektronické adresy kontaktu": the addresses of one contact (a person,
// an organisation, an organisational unit or a distribution list) and
// those it has in its relations to other contacts, in one tree: the
// contact at the root, its addresses under it, the linked contacts under
// it with the relation's addresses under each. The user adds, edits,
// deletes and makes addresses the default; in the selection mode he picks
// addresses into a recipient list instead. Every write goes through the
// server's routines, which refuse an owner the user may not write.
class TFormDialogElAdresy : public TKForm {
    Q_OBJECT
public:
    enum TRezim { RezimProhlizeni = 1, RezimEditace = 3, RezimNova = 4 };
    // The selected node: none, the contact, a linked contact, an address of
    // the contact, an address of a relation.
    enum TDruhUzlu { UzelZadny, UzelKontakt, UzelPropojeny, UzelAdresaKontaktu, UzelAdresaVazby };

    explicit TFormDialogElAdresy(QWidget* owner, TKSQLConnection& session);
    ~TFormDialogElAdresy() override;

    // The contact is copied when it is loaded, else the dialog has none.
    void SetKontakt(const TKDatObjekt* kontakt);
    void SetIdKontaktu(const QString& id);
    // The types by their letters (upper-cased): the filter buttons of those
    // letters are checked, the others not.
    void SetTypyAdres(const QString& typy);
    void SetVyberAdresata(bool vyber);

    // Shows the dialog modally; false only without a contact.
    bool Zobraz();
    // What Zobraz does before the modal run: browse, the tree filled and
    // the caller's node selected. False without a contact (warned).
    bool PripravZobrazeni();

    // Set by the caller before Zobraz.
    QString IdKontaktVyber;
    QString IdEladrVyber;
    TSeznamAdresatu* SeznamAdresatu = nullptr;
    TDruhKopieZasilky DruhKopie = k_dkOrig;

    TRezim Rezim() const { return FRezim; }
    TDruhUzlu DruhUzlu() const;
    bool PravoZapisu() const { return FPravoZapisu; }
    qint64 IdVychozi() const { return FIdVychozi; }
    // The letters of the checked filter buttons, in the order E M T F I D.
    QString TypyAdres() const;
    TKDatObjekt* Kontakt() const { return FKontakt.get(); }
    TKDBTreeKontakty* Strom() const { return FStrom; }
    QLabel* LblKomentar() const { return FLblKomentar; }
    QLabel* LblPopis() const { return FLblPopis; }
    QLabel* LblAutor() const { return FLblAutor; }
    QLineEdit* EdtAdresa() const { return FEdtAdresa; }
    QLineEdit* EdtPoznamka() const { return FEdtPoznamka; }
    TKComboCiselnik* CmbTyp() const { return FCmbTyp; }
    TKComboCiselnik* CmbUtajeni() const { return FCmbUtajeni; }
    TKComboCiselnik* CmbCharset() const { return FCmbCharset; }
    QCheckBox* ChbVychozi() const { return FChbVychozi; }
    QCheckBox* ChbVnitrni() const { return FChbVnitrni; }
    QCheckBox* ChbNoSpam() const { return FChbNoSpam; }
    QToolButton* BtnTyp(QChar typ) const;
    TKComboTypyVazeb* ComboTypyVazeb() const { return FComboTypyVazeb; }
    // While shown, the server's news of the contact's changed addresses
    // (another session's default, say) reread the default and the tree.
    bool SledujeZmeny() const;
    QAction* ActNova() const { return FActNova; }
    QAction* ActUpravit() const { return FActUpravit; }
    QAction* ActOdvolat() const { return FActOdvolat; }
    QAction* ActUlozit() const { return FActUlozit; }
    QAction* ActSmazat() const { return FActSmazat; }
    QAction* ActVychozi() const { return FActVychozi; }
    QAction* ActZobrazitKontakt() const { return FActZobrazitKontakt; }
    QAction* ActVyskyt() const { return FActVyskyt; }

    // Selects the first node whose address has the id; false when none has.
    bool VyberAdresu(qint64 idEladr);
    // Leaving the edited address (before another node or closing): true
    // when the dialog is in browse afterwards.
    bool LzeOpustitAdresu();
    // The selection mode's pick of the selected node's address.
    void PrevezmiAdresu(bool zavrit);

protected:
    bool eventFilter(QObject* cil, QEvent* udalost) override;
    void keyPressEvent(QKeyEvent* udalost) override;
    void reject() override;
    void showEvent(QShowEvent* udalost) override;

private:
    void Vytvor();
    void VytvorAkce();
    void NastavKontakt();
    void NactiDefltElAdr();
    TKTreeNodeKont* Uzel() const;
    TKTreeNodeKont* KontaktUzlu(TKTreeNodeKont* uzel) const;
    void ZobrazUzel();
    void VymazPole();
    void NastavPopis();
    void ObnovAkce();
    bool LzeLokalni() const;
    void Nova();
    void Upravit();
    void Odvolat();
    void Ulozit();
    bool UlozAdresu();
    bool Zkontroluj(const TAdresatZasilky& nova);
    void PoUlozeni(qint64 idEladr, bool bylaEditace, bool vychozi);
    void Smazat();
    void JakoVychozi();
    void ZobrazitKontakt();
    void Vyskyt();
    void ZmenaFiltru(QToolButton* tlacitko);
    void ZmenaTypuVazby();
    void SledujZmeny(bool sledovat);
    void ZmenaNaServeru(const QString& parametr);
    void PrvniUzel();
    void PsaniAdresy(const QString& text);
    TAdresatZasilky SebranaAdresa() const;
    QString TypVCombu() const;

    TKSQLConnection& FSession;
    std::unique_ptr<TKDatObjekt> FKontakt;
    TRezim FRezim = RezimProhlizeni;
    qint64 FIdVychozi = 0;
    bool FPravoZapisu = false;
    bool FVyber = false;
    bool FMeniVyber = false;
    QString FAdresaPredEditaci;

    QLabel* FLblKomentar = nullptr;
    TKDBTreeKontakty* FStrom = nullptr;
    QWidget* FPanelFiltru = nullptr;
    TKComboTypyVazeb* FComboTypyVazeb = nullptr;
    std::unique_ptr<TKSQLQuovaEventAction> FUdalost;
    QWidget* FPanelAdresy = nullptr;
    QLabel* FLblAdresa = nullptr;
    QLineEdit* FEdtAdresa = nullptr;
    TKComboCiselnik* FCmbTyp = nullptr;
    QLineEdit* FEdtPoznamka = nullptr;
    TKComboCiselnik* FCmbUtajeni = nullptr;
    QLabel* FLblCharset = nullptr;
    TKComboCiselnik* FCmbCharset = nullptr;
    QCheckBox* FChbVychozi = nullptr;
    QCheckBox* FChbVnitrni = nullptr;
    QCheckBox* FChbNoSpam = nullptr;
    QLabel* FLblAutor = nullptr;
    QLabel* FLblPopis = nullptr;
    QToolButton* FBtnUpravit = nullptr;
    QToolButton* FBtnSmazat = nullptr;
    std::vector<QToolButton*> FTlacitkaTypu;
    QAction* FActNova = nullptr;
    QAction* FActUpravit = nullptr;
    QAction* FActOdvolat = nullptr;
    QAction* FActUlozit = nullptr;
    QAction* FActSmazat = nullptr;
    QAction* FActVychozi = nullptr;
    QAction* FActZobrazitKontakt = nullptr;
    QAction* FActVyskyt = nullptr;
};
