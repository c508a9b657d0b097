#pragma once

#include "app/viewers/base/FmeView.h"

#include <QString>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class TKLookupCombo;
class TFmManyViewDListUsers;
class TFmManyViewObjct;
class TKDBEdit;

// The viewer of a distribution list ("OBSUDL"): an e-mail list with up to
// two addresses through which its mail arrives, or a data box of the ISDS
// system (its box id its address of type "D"). It edits the list's name,
// who is told of what arrives and who may send in its name, its
// addresses, its members (TFmManyViewDListUsers), and lists the list's
// unsent, received and sent mail.
class TFmViewDistrList : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewDistrList(QWidget* owner);
    ~TFmViewDistrList() override;

    static void Registruj();

    bool JeDatovaSchranka() const { return FDatovaSchranka; }
    TFmManyViewDListUsers* FmManyViewDListUsers() const { return FClenove; }
    TKDBEdit* EdNazev() const { return FEdNazev; }
    QLineEdit* EdEladr(int poradi) const { return poradi == 1 ? FEdEladr1 : FEdEladr2; }
    QGroupBox* GrBoxNazev() const { return FGrBoxNazev; }
    QButtonGroup* RgAvizo() const { return FRgAvizo; }
    QButtonGroup* RgOdesilani() const { return FRgOdesilani; }
    // The list of a mail tab (0 unsent, 1 received, 2 sent); null before
    // the tab first showed.
    TFmManyViewObjct* SeznamPosty(int zalozka) const { return FSeznamy[zalozka]; }
    TKLookupCombo* CbPlatnost() const { return FCbPlatnost; }
    QMenu* PopMnElAdr() const { return FPopMnElAdr; }
    QAction* ItMnEladrDefaultDS() const { return FItMnEladrDefaultDS; }
    QAction* ItMnEladrDefaultOrgan() const { return FItMnEladrDefaultOrgan; }
    QAction* ActDialogElAdr() const { return FActDialogElAdr; }
    // Readies the default-address items for the address edit the menu
    // belongs to (its address is the candidate when it has text).
    void PopMnElAdrPopup(QLineEdit* edit);
    QWidget* ZalozkaPosty(int zalozka) const { return FZalozky[zalozka]; }

    void NactiDataPoZmeneObjektu() override;
    void QueObjektNewRecord(TDataSet* dataSet) override;
    void QueObjektBeforePost(TDataSet* dataSet) override;
    void DoPostDependent(TDataSet* dataSet) override;
    void RefrEnabEdit() override;
    // Loads the shown addresses and colours them.
    void NactiElAdresy();

protected:
    void DoClose(TCloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void VytvorDetail();
    QGroupBox* VytvorVolby(const QString& titulek, QButtonGroup*& skupina, const QStringList& volby);
    void VytvorZalozkyPosty();
    void ObnovZalozkuPosty();
    void NastavPopisky();
    // Fuchsia for the own organisation's default address, blue for the
    // list's, the organisation first.
    void NastavBarvyEditu();
    QString IdSeznamu() const;
    void VytvorPopMnElAdr();
    // The candidate's address id: 0 without a candidate or a stored row.
    qint64 IdKandidata() const;
    // Fixes the candidate as the contact's default, or cancels the fixed
    // default when it already is; then reloads.
    void PrepniVychozi(const QString& idKontaktu);
    void ActDialogElAdrExecute();

    bool FDatovaSchranka = false;
    bool FUkladaNovy = false;
    qint64 FIdDfltOrganizace = 0;
    qint64 FIdDfltSeznamu = 0;
    qint64 FIdEladr[2] = {};
    QString FDomena;

    TKDBEdit* FEdNazev = nullptr;
    QGroupBox* FGrBoxNazev = nullptr;
    QGroupBox* FGrBoxAvizo = nullptr;
    QGroupBox* FGrBoxOdesilani = nullptr;
    QGroupBox* FGrBoxAdresy = nullptr;
    QButtonGroup* FRgAvizo = nullptr;
    QButtonGroup* FRgOdesilani = nullptr;
    QLabel* FLblEladr1 = nullptr;
    QLabel* FLblEladr2 = nullptr;
    QLabel* FLblPlatnost = nullptr;
    QLineEdit* FEdEladr1 = nullptr;
    QLineEdit* FEdEladr2 = nullptr;
    QLineEdit* FEdKandidat = nullptr;
    TKLookupCombo* FCbPlatnost = nullptr;
    QMenu* FPopMnElAdr = nullptr;
    QAction* FItMnEladrDefaultDS = nullptr;
    QAction* FItMnEladrDefaultOrgan = nullptr;
    QAction* FActDialogElAdr = nullptr;
    TFmManyViewDListUsers* FClenove = nullptr;
    QWidget* FZalozky[3] = {};
    TFmManyViewObjct* FSeznamy[3] = {};
    QMetaObject::Connection FZmenaZalozky;
};
