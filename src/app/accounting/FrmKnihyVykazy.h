#pragma once

#include "app/accounting/DialogTiskUctu.h"
#include "app/accounting/model/KVykazy.h"
#include "app/shell/modules/FrmModul.h"
#include "nonvisual/datasets/TKWQuery.h"

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QMenu;
class TFrameKnVykDetail;
class TKComboCiselnik;
class QTabWidget;
class QTreeWidget;
class TFrameObraty;
class TFrameUcetniDenik;
class TKComboDilciObdobi;
class TKComboUcObdobi;
class TKTabSheet;

// The books and statements module ("UKV"): the ledger of an accounting
// period (the tree of classes and groups, its synthetic accounts in the
// module table, their analytic accounts in the content table, the
// turnovers of the chosen node or account) and its statements (the list
// with the range and scope of the last generation, the rows in their
// display variant, the assigned accounts, the generation), over a range of
// part periods and the whole organisation, a division or a cost centre.
class TFormKnihyVykazy : public TFormModul {
    Q_OBJECT
public:
    explicit TFormKnihyVykazy(QWidget* owner = nullptr);
    ~TFormKnihyVykazy() override;

    // Refused during a server backup and for a user without accounting
    // access, with the reason told.
    static bool MuzeOtevrit();

    bool RezimVykazu() const { return FRezimVykazu; }
    QTabWidget* PgCtr() const { return FPgCtr; }
    QTreeWidget* DbTreeViewUcto() const { return FStrom; }
    TKComboUcObdobi* KComboUcObdobi() const { return FComboObdobi; }
    TKComboDilciObdobi* ComboDilciObdobiStart() const { return FComboOd; }
    TKComboDilciObdobi* ComboDilciObdobiEnd() const { return FComboDo; }
    QComboBox* ComboUsekStred() const { return FComboUsekStred; }
    QComboBox* ComboUS() const { return FComboUS; }
    QComboBox* ComboTypA() const { return FComboTypA; }
    QComboBox* ComboTypB() const { return FComboTypB; }
    QWidget* PanelVykazDolni() const { return FPanelVykazDolni; }
    TFrameObraty* FrameObraty() const { return FObraty; }
    TFrameUcetniDenik* FrameDenik() const { return FDenik; }
    TKWQuery& QueUctySynt() { return FQueUctySynt; }
    TKWQuery& QueUctyAnal() { return FQueUctyAnal; }
    TKWQuery& QueVykazy() { return FQueVykazy; }
    TKWQuery& QueVykazyObsah() { return FQueVykazyObsah; }
    // The synthetic accounts' filter of the type combos.
    QString FiltrUctu() const;
    // Whether the footer tells that the figures are of another range.
    bool VykazNesouhlasi() const { return FNesouhlasi; }

    // The list that last had the focus: 1 the tree or the statement list,
    // 2 the module table, 3 the content table.
    int AktivniPanel() const { return FAktivniPanel; }

    void OtevriData() override;
    void ZavriData() override;
    void ActGenVykazExecute();
    void ActTiskVykazuExecute();
    void ActKontrolaKonzistenceExecute();
    void ActViewUcetExecute();
    void ActTiskHlkniExecute();
    void ActTiskInvUctExecute();
    void ActTiskPohybyExecute();
    TKComboCiselnik* CoCisDruh() const { return FCoCisDruh; }
    TFrameKnVykDetail* FrameDetail() const { return FDetail; }
    // Refused while a statement print runs or a print dialog is open.
    bool CloseQuery() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void PostavLevyPanel();
    void PostavZalozky();
    void PostavAkce();
    void PostavAkceTabulek();
    void PostavTisk();
    void ObnovDetail();
    void AktualizujTiskMenu();
    // A plain print of the print menu: a stored report printed by its id
    // with the variables it reads.
    struct TProstyTisk {
        enum TPromenne { prZadna, prObdobi, prPohledavky, prZavazky };
        const char* Akce;
        const char* Popis;
        const char* IdDefinice;
        const char* Napoveda;
        TPromenne Promenne;
        // The submenu this item opens (the later ones follow it there).
        const char* Podmenu = nullptr;
        // A separator before the item (before its submenu when it opens one).
        bool OddelitPred = false;
    };
    static const std::vector<TProstyTisk>& ProsteTisky();
    void PridejProstyTisk(QMenu* menu, const TProstyTisk& t);
    void TiskniProstouSestavu(const TProstyTisk& t);
    // The selection kind of the print dialogs: 0 root, 1 class, 2 group,
    // 3 synthetic account, 4 analytic account.
    int DruhVyberu() const;
    // Whether the chosen node is a class (a child of the root).
    bool UzelJeTrida() const;
    QString TextUzlu() const;
    TVyberUctu VyberUctu();
    QString PoleSynt(const char* pole);
    QString PoleAnal(const char* pole);
    int IdiUcObd() const;
    int DucobOd() const;
    int DucobDo() const;
    KVykazy::TRozsah Rozsah() const;
    QString HodnotaRozsahu() const;

    void KComboUcObdobiClick();
    void ComboUsekStredChange();
    void ZmenaRozsahu();
    void PgCtrChange();
    void DbTreeViewUctoChange();
    void NactiSynteticke();
    void SyncObsah();
    void OtevriVykazy();
    void NastavDotazObsahuVykazu();
    void OznacShoduVykazu();
    // The journal and turnovers of the node or account in the range and
    // scope; the tab shown reads them.
    void ObnovZalozky(const QString& ucet, bool jeUcet = false);
    void NactiAktivniZalozku();
    QString KlicUzlu() const;

    bool FRezimVykazu = false;
    bool FZobrazeno = false;
    bool FNesouhlasi = false;
    bool FTiskVykazu = false;
    bool FDialogInventury = false;
    bool FDialogPohybu = false;
    int FAktivniPanel = 0;
    TKWQuery FQueUctySynt;
    TKWQuery FQueUctyAnal;
    TKWQuery FQueVykazy;
    TKWQuery FQueVykazyObsah;
    TDataSource FDsUctySynt;
    TDataSource FDsVykazy;
    TDataSource FDsVykazyObsah;

    TKComboUcObdobi* FComboObdobi = nullptr;
    TKComboDilciObdobi* FComboOd = nullptr;
    TKComboDilciObdobi* FComboDo = nullptr;
    QComboBox* FComboUsekStred = nullptr;
    QComboBox* FComboUS = nullptr;
    QTabWidget* FPgCtr = nullptr;
    QTreeWidget* FStrom = nullptr;
    QWidget* FPnlFiltrik = nullptr;
    QComboBox* FComboTypA = nullptr;
    QComboBox* FComboTypB = nullptr;
    TKComboCiselnik* FCoCisDruh = nullptr;
    TKDBGrid* FGridVykazy = nullptr;
    QWidget* FPanelVykazDolni = nullptr;
    QLabel* FLblGenerovano = nullptr;
    QLabel* FLblRozsah = nullptr;
    QLabel* FLblObdobi = nullptr;
    QAction* FActGenVykaz = nullptr;
    QAction* FActTiskVykazu = nullptr;
    QAction* FActKonfigVykazy = nullptr;
    QAction* FActTiskHlkni = nullptr;
    QAction* FActTiskInvUct = nullptr;
    QAction* FActTiskPohyby = nullptr;
    TFrameKnVykDetail* FDetail = nullptr;
    TKTabSheet* FTabShObraty = nullptr;
    TFrameObraty* FObraty = nullptr;
    TKTabSheet* FTabShDenik = nullptr;
    TFrameUcetniDenik* FDenik = nullptr;
};
