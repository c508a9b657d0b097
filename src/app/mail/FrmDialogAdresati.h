#pragma once

#include "nonvisual/mail/TSeznamAdresatu.h"
#include "visual/forms/TKForm.h"

#include <QString>
#include <memory>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;
class QSplitter;
class QToolButton;
class TKDBTreeFolders;
class TKDBTreeKontakty;
class TFormPanelFiltry;
class TKEditObjekt;
class TKSQLConnection;

// "Adresáti zásilky": the addressees of a mail in three lists (to, copy,
// blind copy), filled from the contact edit (a contact or a typed
// address), from the contacts of a folder with their addresses, and from
// plain address lists in a file or on the clipboard; the lists are
// written out the same way.
class TFormDialogAdresati : public TKForm {
    Q_OBJECT
public:
    TFormDialogAdresati(QWidget* owner, TKSQLConnection& session);
    ~TFormDialogAdresati() override;

    // Where inserts go (0 to, 1 copy, 2 blind); its insert button is bold.
    void SetVychoziSeznam(int druh);
    int VychoziSeznam() const { return FVychozi; }
    // The address types shown in the tree (letters of E, F, M, T, D).
    void SetTypyAdres(const QString& typy);
    // Edits a copy of the list; true on OK, when the copy goes back.
    bool Execute(TSeznamAdresatu& seznam);

    // Inserts into the default list: the contact edit's address, else the
    // tree's selected addresses in the tree's order.
    void Vloz();
    // The list with the focus; -1 when none of the three has it.
    int DruhSeznamuSFokusem() const;
    // Imports lines into the list of the kind / exports its addresses.
    int VlozAdresyDo(int druh, const QStringList& radky);
    QStringList AdresyZ(int druh) const;
    // The clipboard and file commands on the focused list.
    void ActVlozZClipBoarduExecute();
    void ActUlozitDoClipboarduExecute();
    void ActVlozitZeSouboruExecute();
    void ActUlozitDoSouboruExecute();
    // The filter panel of the contacts; the heading says when one applies.
    void ActFiltrExecute();
    // The selected tree address becomes its contact's default (asked first).
    void ActNastavDefaultExecute();
    // Opens the contact of the selected tree node.
    void ActViewKontaktExecute();
    // A new person ("OBSUOS") or organisation ("OBSUOR"), placed into the
    // chosen folder.
    void ActNewKontaktExecute(const QString& kodTridy);
    // The contact of the address selected in the list of the kind (the
    // person or the firm, asked when both).
    void ActViewKontFromAdresatiExecute(int druh);
    // The hint of the insert button of the kind: what it would insert from
    // the last choice control; empty when the tree has nothing selected.
    QString NapovedaVlozeni(int druh);
    // "Ok" is the default button except while the contact edit holds text
    // or the tree has the focus, where Enter inserts.
    void ObnovVychoziTlacitko();
    QPushButton* ButtonOk() const { return FOk; }

    // What the tree's popup offers for its selected node.
    void PopMnTreeKontaktyPopup();
    QAction* ActNastavDefault() const { return FActNastavDefault; }
    QLabel* NadpisSeznamu() const { return FNadpis; }

    TSeznamAdresatu& Seznam() { return FSeznam; }
    TKEditObjekt* EditKontakt() const { return FEdKontakt; }
    TKDBTreeKontakty* StromKontaktu() const { return FStrom; }
    QListWidget* ListBox(int druh) const { return FListy[druh]; }
    bool Zmeneno() const { return FZmeneno; }

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void NaplnListy();
    void Odeber(int druh);
    bool VlozZEditu();
    void VlozZeStromu();
    QString TypyZTlacitek() const;
    // The folder the tree lists; empty for none.
    QString IdSlozky() const;

    TKSQLConnection& FSession;
    TSeznamAdresatu FSeznam;
    int FKlicSeznamu = -1;
    int FVychozi = 0;
    bool FZmeneno = false;
    bool FPosledniEdit = true;
    QString FTypy;

    TKEditObjekt* FEdKontakt;
    TKDBTreeFolders* FSlozky;
    TKDBTreeKontakty* FStrom;
    QToolButton* FTypyTlacitka[5];
    QToolButton* FVcetnePrazdnych;
    QListWidget* FListy[3];
    QPushButton* FVlozit[3];
    QLabel* FNadpis;
    QPushButton* FOk;
    QSplitter* FDelic;
    // The form's width over the left panel's, kept as the splitter leaves it.
    double FPomerSirky = 0;
    QToolButton* FButFiltr;
    QAction* FActViewKontakt;
    QAction* FActNastavDefault;
    QAction* FActVymazat;
    QAction* FActViewKontFromAdresati;
    // The list the lists' popup was opened on.
    int FMenuSeznam = 0;
    std::unique_ptr<TFormPanelFiltry> FFiltry;
};
