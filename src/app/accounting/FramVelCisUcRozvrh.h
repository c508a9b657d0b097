#pragma once

#include "app/viewers/dialogs/FramVelCis.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QTabWidget;
class QTreeWidget;
class TDataSource;
class TEditorUctu;
class TFrameUcetAnal;
class TFrameUcetSynt;
class TKComboCiselnik;
class TKDBGrid;
class TKWQuery;

// The chart of accounts of one accounting period (the frame's parameter):
// the tree of classes and groups, the synthetic accounts of the chosen node
// (with their filter) and the analytic accounts of the chosen synthetic
// one, the analytic account's assignment to a statement, its detail and
// the accounting adviser.
class TFrameVelCisUcRozvrh : public TFrameVelCis {
    Q_OBJECT
public:
    explicit TFrameVelCisUcRozvrh(QWidget* parent = nullptr);
    ~TFrameVelCisUcRozvrh() override;

    void Pripojit(bool proVyber) override;
    void Odpojit() override;
    // The synthetic frame first; the analytic one only when it holds.
    bool CanChangeAktObj() override;

    // The tree's node (an account prefix; "-" or the root "X" all).
    void ZvolUzel(const QString& kod);
    void Filtruj();
    void VychoziFiltr();
    void ZobrazFiltry(bool zobrazit);
    void ZvolVykaz(int index);
    void OtevriDetail();
    // The chart of the shown period through the report "317553".
    void TiskniRozvrh();
    // The outline window; the chart read again after a fill.
    void NaplnRozvrh();
    // F2 and Ctrl+S belong to the editor of the panel holding the focus,
    // none outside both panels.
    void PrirazKlavesy(QWidget* fokus);

    QTreeWidget* Strom() const { return FStrom; }
    TKWQuery* QueUctySynt() const { return FQueSynt.get(); }
    TKWQuery* QueUctyAnal() const { return FQueAnal.get(); }
    QLabel* LblObdobi() const { return FLblObdobi; }
    QLabel* LblSynt() const { return FLblSynt; }
    QLabel* LblAnal() const { return FLblAnal; }
    QCheckBox* ChBoxKorekce() const { return FKorekce; }
    QComboBox* ComboTypRV() const { return FComboTyp; }
    QComboBox* ComboTrzbovy() const { return FComboVynosy; }
    TKComboCiselnik* ComboDruhUctu() const { return FComboDruh; }
    QComboBox* ComboVykaz() const { return FComboVykaz; }
    QLabel* LblPlus() const { return FLblPlus; }
    QLabel* LblMinus() const { return FLblMinus; }
    QLabel* LblTitulekPlus() const { return FLblTitPlus; }
    QLabel* LblTitulekMinus() const { return FLblTitMinus; }
    QWidget* PanelFiltr() const { return FPanelFiltr; }
    TFrameUcetSynt* FrameUcetSynt() const { return FSyntFrame; }
    TFrameUcetAnal* FrameUcetAnal() const { return FAnalFrame; }
    QAction* Akce(const QString& jmeno) const;

private:
    void VytvorStrom();
    void NactiSynteticke();
    void NactiAnalyticke();
    void ObnovPrirazeni();
    void TypZmenen();
    QString PrefixUzlu() const;
    // Double click edits; Insert, Delete and Escape start, delete and cancel.
    void PripojKlavesy(TKDBGrid* mrizka, TEditorUctu* editor, const char* akce, const char* nova);
    // The commands of the accounts, none while their editor edits.
    void ObnovTlacitka();

    std::unique_ptr<TKWQuery> FQueSynt;
    std::unique_ptr<TDataSource> FDsSynt;
    std::unique_ptr<TKWQuery> FQueAnal;
    std::unique_ptr<TDataSource> FDsAnal;
    QWidget* FPanelSynt = nullptr;
    QWidget* FPanelAnal = nullptr;
    QLabel* FLblObdobi = nullptr;
    QTreeWidget* FStrom = nullptr;
    QLabel* FLblSynt = nullptr;
    QLabel* FLblAnal = nullptr;
    TKDBGrid* FGridSynt = nullptr;
    TKDBGrid* FGridAnal = nullptr;
    QWidget* FPanelFiltr = nullptr;
    QCheckBox* FKorekce = nullptr;
    QComboBox* FComboTyp = nullptr;
    QComboBox* FComboVynosy = nullptr;
    TKComboCiselnik* FComboDruh = nullptr;
    QTabWidget* FZalozkyAnal = nullptr;
    QComboBox* FComboVykaz = nullptr;
    QLabel* FLblTitPlus = nullptr;
    QLabel* FLblPlus = nullptr;
    QLabel* FLblTitMinus = nullptr;
    QLabel* FLblMinus = nullptr;
    TFrameUcetSynt* FSyntFrame = nullptr;
    TFrameUcetAnal* FAnalFrame = nullptr;
    bool FVykazyNacteny = false;
};

// The chart of accounts of the logged-in period in the code-list window,
// standing on the account.
void EditujUcetniRozvrh(QWidget* vlastnik, const QString& ucet);
// Fills the tree with the period's classes and groups (the root "X"
// first), each item's key (the prefix) in its user data; the first level
// open, nothing selected.
void NaplnStromUctu(QTreeWidget& strom, int idiUcObd);
