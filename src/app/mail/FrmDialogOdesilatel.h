#pragma once

#include "nonvisual/mail/TAdresatZasilky.h"
#include "visual/forms/TKForm.h"

#include <QString>
#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class QTreeWidgetItem;
class TFormPanelFiltry;
class TKDBTreeFolders;
class TKDBTreeKontakty;
class TKEditObjekt;
class TKSQLConnection;

// "Přiřazení el.adresy ke kontaktu": the sender address of a received mail
// that no contact holds (or an address alone) is given to a contact the
// user picks in the contact edit, or to a contact or a person's connection
// with an organisation picked in the contacts tree; the mail is then
// linked with it, and the other unlinked mails of the address after it.
class TFormDialogOdesilatel : public TKForm {
    Q_OBJECT
public:
    TFormDialogOdesilatel(QWidget* owner, TKSQLConnection& session);
    ~TFormDialogOdesilatel() override;

    // Each type item checked exactly when its letter occurs in the text.
    void SetTypyAdres(const QString& typy);
    // The checked letters in the order E, M, T, F.
    QString DejTypyAdres() const;
    // The mail whose sender address is to be assigned; empty for none.
    void SetZasilka(const QString& idMailu);
    // An address to assign without a mail.
    void SetAdresa(const QString& adresa);
    // Shows the dialog and assigns; true when an address was assigned.
    bool Execute();

    const TAdresatZasilky& Prirazena() const { return FPrirazena; }
    TKEditObjekt* EditKontakt() const { return FEdKontakt; }
    TKDBTreeKontakty* StromKontaktu() const { return FStrom; }
    TKDBTreeFolders* StromSlozek() const { return FSlozky; }
    QRadioButton* VolbaSlozky() const { return FRBSlozka; }
    QLabel* Rekapitulace() const { return FRekapitulace; }
    QPushButton* TlacitkoPriradit() const { return FPriradit; }
    // The contact edit is where the choice is taken from (else the tree).
    void NastavVolbuEditem(bool edit);
    // The filter panel of the contacts, taken over when confirmed.
    void ActFiltrPanelExecute();
    // Opens the contact of the selected tree node.
    void ActViewKontaktExecute();
    // A new person ("OBSUOS") or organisation ("OBSUOR") under the picked
    // contact or in the chosen folder; once saved it is offered the address.
    void KActQueInsertSubjectExecute(const QString& kodTridy);
    // "Zobrazit filtrovací panel" and the descriptions of the filters the tree has.
    QString NapovedaFiltru() const;
    QAction* ActViewKontakt() const { return FActViewKontakt; }

private:
    // The tree's top level for the contact edit: its contact alone.
    QString DejFiltrKontaktu() const;
    void ZobrazKontakt();
    // The tree lists the contacts of the folder chosen above it.
    void ZobrazSlozku();
    void ObnovRekapitulaci();
    QString CistaAdresa() const;
    // The contact and the connection the choice names; both empty when none.
    bool DejVolbu(QString& idKontaktu, QString& idVazby) const;
    bool Prirad(const QString& idKontaktu, const QString& idVazby);
    void DoresDalsiZasilky();

    TKSQLConnection& FSession;
    QString FIdMailu;
    QString FAdresa;
    TAdresatZasilky FPrirazena;
    bool FVolbaEditem = true;

    QLabel* FKomentar;
    QLabel* FLbZasilka;
    QLabel* FLbOdesilatel;
    TKEditObjekt* FEdKontakt;
    QRadioButton* FRBKontakt;
    QRadioButton* FRBSlozka;
    TKDBTreeFolders* FSlozky;
    TKDBTreeKontakty* FStrom;
    QToolButton* FTypy[4];
    QToolButton* FVcetnePrazdnych;
    QLabel* FRekapitulace;
    QPushButton* FPriradit;
    QAction* FActFiltrPanel;
    QAction* FActViewKontakt;
    std::unique_ptr<TFormPanelFiltry> FFiltry;
};
