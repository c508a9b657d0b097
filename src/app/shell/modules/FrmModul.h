#pragma once

#include "app/shell/modules/FrmModulZaklad.h"
#include "platform/data/TBasicAction.h"
#include "platform/data/TDataSource.h"

#include <QPointer>
#include <QTreeWidget>
#include <QString>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;
class QSplitter;
class TDeleteDialog;
class TKDBGrid;
class TKPageControl;
class TKPanelFiltry;
class TKTabSheet;
class TKWQueryTisk;
class TKXDock;
class QStatusBar;
class TKXToolBar;
class TKZadostOprohlizec;

// The older template of an agenda module window: the descendant's grouping
// tree on the left; on the right the detail pages of the current object
// over the module table and a content list beside it. The detail follows
// the module table after the module's sync pause, so scrolling quickly
// reads it once. The window keeps its own layout (position and size kept
// on the work area, the panels, the list toolbars, the display mode) in
// its form settings, the module's user preferences in TPREUS, and logs
// its opening and closing. Its common commands are TKPrikazyModulu's.
//
// A descendant passes its module code and class code, places its tree with
// SetStromSeskupeni, binds DsTabDet, DsObsah and DsObsDet to its queries,
// and overrides the virtual operations it needs; whoever makes it calls
// Loaded().
class TFormModul : public TFormModulZaklad {
    Q_OBJECT
public:
    // The display modes of the right side.
    enum TRezimZobrazeni { rzTabulkaIDetail = 1, rzPouzeTabulka = 2, rzPouzeDetail = 3 };

    TFormModul(QWidget* owner, const QString& kodModulu, const QString& kodTridy);
    ~TFormModul() override;

    QString KodTridy() const { return FKodTridy; }
    QString DejKodTridy() const override { return FKodTridy; }
    TRezimZobrazeni RezimZobrazeni() const { return FRezim; }
    void SetRezimZobrazeni(TRezimZobrazeni rezim);

    TDataSource* DsTabDet() { return &FDsTabDet; }
    TDataSource* DsObsah() { return &FDsObsah; }
    TDataSource* DsObsDet() { return &FDsObsDet; }
    TKDBGrid* DBGridModulu() const { return FDBGridModulu; }
    TKDBGrid* DBGridObsah() const { return FDBGridObsah; }
    // The grid last entered and its data source.
    TKDBGrid* AktivniGrid() const { return FAktivniGrid; }
    TKPageControl* PageCtr() const { return FPageCtr; }
    TKTabSheet* TabShDetail() const { return FTabShDetail; }
    TKTabSheet* TabShSouvisi() const { return FTabShSouvisi; }
    TKTabSheet* TabShPoznamky() const { return FTabShPoznamky; }
    QWidget* PanelLevy() const { return FPanelLevy; }
    QWidget* PanelPravyHorni() const { return FPanelPravyHorni; }
    QWidget* PanelPravyDolni() const { return FPanelPravyDolni; }
    QSplitter* SplitterVodorovny() const { return FSplitterVodorovny; }
    TKXDock* TBXDockModulSeznam() const { return FDockSeznam; }
    QStatusBar* StBarModulu() const { return FStBarModulu; }
    QMenuBar* KXMenuModul() const { return FMenu; }
    QAction* ActTabDet() const { return FActTabDet; }
    QAction* ActTabulka() const { return FActTabulka; }
    QAction* ActDetail() const { return FActDetail; }
    QAction* ActUlozitStav() const { return FActUlozitStav; }
    QAction* ActSmazatStav() const { return FActSmazatStav; }
    QAction* ActNeulozitStav() const { return FActNeulozitStav; }
    TAction& KActCinnDetailEdit() { return FKActCinnDetailEdit; }
    TAction& KActCinnPoznEdit() { return FKActCinnPoznEdit; }

    QTreeWidget* StromSeskupeni() const { return FStromSeskupeni; }
    void SetStromSeskupeni(QTreeWidget* strom);
    // Whether the class code makes the filter panel.
    void SetPanelFiltru(bool value) { FPanelFiltru = value; }

    // Commands of this template.
    void KActCinnEditAktualniExecute();
    void KActCinnDetailEditExecute();
    void KActCinnPoznEditExecute();
    void KActCinnDeleteExecute();
    void KActCinnObsahDeleteExecute();
    void KActProvIntegrityExecute();
    // The history of the module table's current object, modal.
    void KActHistObjctExecute();
    void ActTiskOnePrintExecute();
    void DBGridModuluEnter();
    void DBGridObsahEnter();
    void QueTabulkaModuluAfterScroll() override;
    void StromSeskupeniChange(int typVazby, const QString& idObjektu);

    virtual void SyncDet();
    void ObnovDetail() override;
    virtual void NastavKodTridy(const QString& kodTridy);
    virtual void UlozStavOkna();
    virtual void NactiStavOkna();
    void ZavriData() override;
    virtual void OtevriData();
    virtual void PriVstupuDoSeznamu(const QString& /*hodnota*/) {}
    virtual void NastavAkciOdstranit(QAction* /*akce*/) {}

    void NactiFormProperty() override { NactiStavOkna(); }
    void UlozFormProperty() override { UlozStavOkna(); }

protected:
    void DoLoaded() override;
    void DoShow() override;
    bool IsShortCut(QKeyEvent* event) override;

private:
    void Postav();
    QWidget* PostavPravyHorni();
    QWidget* PostavPravyDolni();
    void VytvorMenu();
    void VytvorListy();
    void VstupDoGridu(TKDBGrid* grid);
    void Edituj(TKTabSheet* list, const QString& titulek);

    QString FKodTridy;
    int FUlozenaVyska = 0;
    TRezimZobrazeni FRezim = rzTabulkaIDetail;
    bool FListyVynulovany = false;
    bool FPanelFiltru = false;

    TDataSource FDsTabDet;
    TDataSource FDsObsah;
    TDataSource FDsObsDet;
    TAction FKActCinnDetailEdit;
    TAction FKActCinnPoznEdit;
    std::unique_ptr<TKZadostOprohlizec> FZadost;
    std::unique_ptr<TKWQueryTisk> FQueTisk;
    std::unique_ptr<TDeleteDialog> FDelDialog;

    QPointer<QTreeWidget> FStromSeskupeni;
    QMenuBar* FMenu = nullptr;
    TKXDock* FDockModul = nullptr;
    TKXDock* FDockSeznam = nullptr;
    TKXToolBar* FKXBarSoubor = nullptr;
    TKXToolBar* FKXBarObjekt = nullptr;
    TKXToolBar* FKXBarSeznam = nullptr;
    QWidget* FPanelLevy = nullptr;
    QSplitter* FSplitterSvisly = nullptr;
    QWidget* FPanelPravyHorni = nullptr;
    QWidget* FPanelPravyDolni = nullptr;
    QSplitter* FSplitterVodorovny = nullptr;
    TKPageControl* FPageCtr = nullptr;
    TKTabSheet* FTabShDetail = nullptr;
    TKTabSheet* FTabShSouvisi = nullptr;
    TKTabSheet* FTabShPoznamky = nullptr;
    TKDBGrid* FDBGridModulu = nullptr;
    TKDBGrid* FDBGridObsah = nullptr;
    TKDBGrid* FAktivniGrid = nullptr;
    QStatusBar* FStBarModulu = nullptr;
    QAction* FActTabDet = nullptr;
    QAction* FActTabulka = nullptr;
    QAction* FActDetail = nullptr;
    QAction* FActUlozitStav = nullptr;
    QAction* FActNeulozitStav = nullptr;
    QAction* FActSmazatStav = nullptr;
    QAction* FKActProvIntegrity = nullptr;
    QAction* FKActHistObjct = nullptr;
};
