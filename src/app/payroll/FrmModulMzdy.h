#pragma once

#include "app/shell/modules/FrmModulAgendy.h"
#include "platform/data/TDataSource.h"

#include <QColor>
#include <functional>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QStyledItemDelegate;
class IFolderViewMzdyOsoby;
class TDataSet;
class TKDBGrid;
class TKGlobInfo;
class TKSQLConnection;
struct TKVychoziUdajeMezd;
class TKUserLumra;

// The payroll module ("MZD"): beside the folder tree the working payroll
// period, which the user changes in the combo at the top of the navigation
// panel, the period labels over the content, and the page "Osoby" listing
// the persons of the current payroll folder with their processing state.
// A branch without any payroll period is initialised first, through the
// dialog "Výchozí údaje pro inicializaci mzdové agendy". Only payroll
// accountants open it.
class TFormModulMzdy : public TFormModulAgendy {
    Q_OBJECT
public:
    explicit TFormModulMzdy(QWidget* owner);
    ~TFormModulMzdy() override;

    // Payroll accountants only ("Modul je dostupný pouze pro mzdové účetní.
    // To Vy nejste."), then the template's check.
    static bool LzeOtevrit();
    // Who counts as a payroll accountant: an accounting administrator or the
    // top administrator (the server lets only them start the agenda).
    static bool JeMzdovaUcetni(const TKUserLumra& user);
    // The image of the global image list for a person's processing state;
    // -1 draws nothing.
    static int ObrazekStavu(int stav);
    // The payroll periods: number as text and the period as text, in order.
    static std::vector<std::pair<QString, QString>> NactiObdobi(TKSQLConnection& session);
    // Starts the payroll agenda with the dialog's values (Mz_Init_Global).
    static void InicializujAgendu(TKSQLConnection& session, const TKVychoziUdajeMezd& udaje);

    QComboBox* KLoCoPracMzdObdobi() const { return FComboObdobi; }
    QWidget* KPnlVolbaPracMzdObd() const { return FPanelVolby; }
    QWidget* KPnlIndikaceMzdObdobi() const { return FPanelIndikace; }
    QLabel* KLblPracMzdObd() const { return FLblPracovni; }
    QLabel* KLblOtevreneMzdObd() const { return FLblOtevrene; }
    QWidget* TabSheetSeznamOsob() const { return FTabOsoby; }
    TKDBGrid* KDBGridOsoby() const { return FGridOsoby; }
    TDataSource* DsOsoby() { return &FDsOsoby; }
    QComboBox* KCoBoxFiltrOsoby() const { return FComboFiltr; }
    QPushButton* BtnRefrVycetky() const { return FBtnPrepocet; }
    QAction* KActQueInsOsoba() const { return FInsOsoba; }
    // Whether the persons page is offered (the grid has a list).
    bool OsobyViditelne() const;

    // The global recount of the payroll summaries of the open period for
    // the persons' list ("Přep"); the button is disabled while unset.
    std::function<void(TDataSet* osoby)> OnPrepocetVsechVycetek;

    void NaplnComboObdobi();
    void KLoCoPracMzdObdobiClick();
    void CMMzdObdobiPracChange();
    void CMMzdObdobiPrepocetVse();
    void ObnovPopiskyObdobi();
    void KCoBoxFiltrOsobyClick();
    void ZmenaFiltruOsob(int index);
    void BtnRefrVycetkyClick();
    void PgCtrStromyChange();

    void PripojilSeServer() override;
    void PrevezmiAkceFolderView() override;
    void StromSlozekChanging(TKDBTreeFolders* strom, TKTreeFolderNode* uzel, bool& povolitZmenu) override;

protected:
    bool event(QEvent* udalost) override;

private:
    void PostavVolbuObdobi();
    void PostavIndikaci();
    void PostavOsoby();
    // The cached persons frames, in the order they were made.
    std::vector<IFolderViewMzdyOsoby*> FramyOsob() const;
    IFolderView* PrvniFramOsob() const;
    void DsOsobyStateChange();
    void RozmerSloupcuOsob();
    void KDBTrViSlozkyDblClick();

    TDataSource FDsOsoby;
    bool FMeniSeObdobi = false;
    QWidget* FPanelVolby = nullptr;
    QComboBox* FComboObdobi = nullptr;
    QWidget* FPanelIndikace = nullptr;
    QLabel* FLblPracovni = nullptr;
    QLabel* FLblOtevrene = nullptr;
    QWidget* FTabOsoby = nullptr;
    QComboBox* FComboFiltr = nullptr;
    QPushButton* FBtnPrepocet = nullptr;
    TKDBGrid* FGridOsoby = nullptr;
    QStyledItemDelegate* FStavDelegate = nullptr;
    QAction* FInsOsoba = nullptr;
};
