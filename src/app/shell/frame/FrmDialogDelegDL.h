#pragma once

#include "visual/forms/TKForm.h"

#include <QString>
#include <vector>

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TKSQLConnection;

// One membership of the logged-in user in a distribution list that has
// delegates, as read when the dialog opened.
struct TObjektik {
    QString IdDlist;
    QString IdVazby;
    QString Nazev;
    // DELEGAT_VADLU: 0 none, -1 permanent, else the client number of the
    // connection on which the user made himself delegate.
    int Delegat = 0;
    bool Zaskrtnuto = false;
    bool JinePripojeni = false;
};

// The user's memberships of lists that announce to their delegates only,
// by list name; klient is this connection's client number.
std::vector<TObjektik> NactiClenstviDL(TKSQLConnection& session, int klient);

// "Delegát distribučních seznamů": the lists for which the user takes the
// mail in hand while this program runs, and whether the dialog comes at
// start-up. A permanent delegation is shown checked and cannot be changed.
class TFormDialogDelegDL : public TKForm {
    Q_OBJECT
public:
    TFormDialogDelegDL(QWidget* owner, TKSQLConnection& session);
    ~TFormDialogDelegDL() override;

    // Fills the check list from the memberships and the preference.
    void Inicializace(std::vector<TObjektik> seznamy, bool priStartu);

    QListWidget* ChLBSeznamy() const { return FSeznamy; }
    QCheckBox* ChBPriStartu() const { return FPriStartu; }
    QPushButton* BitBtnOK() const { return FOK; }
    QPushButton* BtnProhlizec() const { return FProhlizec; }

    // Writes every changed membership (each error reported, the others
    // still written), then the start-up preference.
    void BitBtnOKClick();
    // The selected list's viewer, modally; the lists are read again when
    // nothing was changed yet.
    void BtnProhlizecClick();

private:
    void Vytvor();
    void ItemChanged(QListWidgetItem* polozka);
    bool NecoZmeneno() const;
    void ObnovOK();

    TKSQLConnection& FSession;
    std::vector<TObjektik> FPolozky;
    bool FPriStartuKliknuto = false;
    QListWidget* FSeznamy = nullptr;
    QCheckBox* FPriStartu = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FProhlizec = nullptr;
};

// Offers the dialog; false, showing nothing, when the user is a member of
// no list that has delegates. At start-up it opens only when some
// membership is not a permanent delegation.
bool ZobrazDelegatDL(bool naStartu, QWidget* owner);
// The catalogue's "Uživatel jako delegát...": the dialog, or the
// information that the user is in no list.
void UzivatelJakoDelegat(QWidget* owner);
// At the first login of a run, when the user's preference
// UNIV/DELEGAT_PRI_STARTU (default true) asks for it.
void NabidniDelegataPriStartu(QWidget* owner);
