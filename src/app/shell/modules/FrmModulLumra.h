#pragma once

#include "app/shell/modules/FrmModulZaklad.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class IViewObjct;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QModelIndex;
class QStyleOptionViewItem;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class TDeleteDialog;
class TFrameQuickViewDelphi;
class TFrameQuickViewXML;
class TKActCinnost;
class TKActQueInsert;
class TKComboPocetAviz;
class TKDBGrid;
class TKDatObjekt;
class TKDatovaTrida;
class TKDBTreeViewTrida;
class TKFolderNamePanel;
class TKPageControl;
class TKPanelFiltry;
class TKSpeedSearchEdit;
class TKSubMnCinnosti;
class TKTabSheet;
class TKXDock;
class TKXSubMenuVsechnyTridy;
class TKXSubmenuItem;
class TKXToolBar;
class TKZadostOprohlizec;

// What a descendant of the newer module template decides before the
// window is built.
struct TKVolbyModuluLumra {
    // The technical module code ("DOC") and the class of its objects ("OBDM").
    QString KodModulu;
    QString KodTridyModulu;
    // The viewer page the docked viewer shows first; empty: its own first.
    QString StrankaProhlizece;
    // Dock a viewer of the current row beside the list when data are attached.
    bool OtevritProhlizec = true;
    // The quick view of the current object under the list may be used.
    bool PovolitRychlyNahled = true;
    // Make the filter panel on the sheet SetRodicPanelFiltru gives.
    bool PanelFiltru = false;
    // No page control: the list fills the window and no viewer is docked.
    bool BezZalozek = false;
};

// The newer template of an agenda module window: the objects of one data
// class in the module table, narrowed by a grouping tree (a folder tree,
// the multi-folder tree or a class tree) on the left; a viewer of the
// current object docked as a page beside the list; a quick view of the
// current object under the list; the notice-count combo and the quick
// search; the list, object, print and configuration commands.
//
// Re-attaching the data to another class parks the docked viewer and takes
// a parked one of the same viewer class when there is one, so switching
// classes to and fro makes no new windows. The docked viewer and the quick
// view follow the list after the module's sync pause, not on every row.
//
// A descendant fills TKVolbyModuluLumra, places its tree and extra pages in
// its constructor and, in its OtevriData override, calls
// NastavStromSeskupeni and then the inherited OtevriData. Whoever makes it
// calls Loaded().
class TFormModulLumra : public TFormModulZaklad {
    Q_OBJECT
public:
    TFormModulLumra(QWidget* owner, TKVolbyModuluLumra volby);
    ~TFormModulLumra() override;

    const TKVolbyModuluLumra& Volby() const { return FVolby; }
    QString KodTridyModulu() const { return FVolby.KodTridyModulu; }
    // The class attached by PripojitData; null without data.
    TKDatovaTrida* AktTrida() const { return FAktTrida; }
    QString DejKodTridy() const override;
    // The template's own commands by name ("ActNahledXML", "KActQueInsUniversal"...);
    // raises for a name it does not make.
    QAction* Akce(const QString& jmeno) const;

    TKDBGrid* DBGridModulu() const { return FDBGridModulu; }
    // Null with BezZalozek.
    TKPageControl* PgCtrModul() const { return FPgCtrModul; }
    QWidget* TabShSeznam() const { return FTabShSeznam; }
    QWidget* PanelLevy() const { return FPanelLevy; }
    QWidget* PanelQuickView() const { return FPanelQuickView; }
    QMenuBar* TBXMenuModul() const { return FMenu; }
    TKXDock* TBXDockModul() const { return FDock; }
    TKComboPocetAviz* KCmbPocAviz() const { return FKCmbPocAviz; }
    TKSpeedSearchEdit* EdtSpeedSearch() const { return FEdtSpeedSearch; }
    QLabel* ImgDown() const { return FImgDown; }
    QLabel* ImgTop() const { return FImgTop; }

    // The docked viewer, or null; the viewers parked when the data were
    // detached, oldest first.
    IViewObjct* ProhlizecModulu() const { return FProhlizecModulu; }
    const std::vector<IViewObjct*>& CacheProhlizecu() const { return FCacheProhlizecu; }
    // The quick views, made on first use.
    TFrameQuickViewDelphi* FrameQuickViewDelphi() const { return FFrameQuickViewDelphi; }
    TFrameQuickViewXML* FrameQuickViewXML() const { return FFrameQuickViewXML; }

    QTreeWidget* StromSeskupeni() const;
    // Stores the descendant's tree and places it in PanelLevy; "Odstranit ..."
    // is offered only for a folder tree.
    void NastavStromSeskupeni(QTreeWidget* strom);

    // Searches objects of the class by the edit's text; unset until the
    // quick search exists (then "Vyhledání" is disabled).
    std::function<void(TKSpeedSearchEdit& edit, const QString& kodTridy)> OnRychleHledani;
    // Opens the module "PRJ" on the user's notices of the class; unset, a
    // total that the window cannot show itself does nothing.
    std::function<void(const QString& kodTridy)> OnZobrazAvizaTridy;

    // The virtual operations of the template, in the order descendants know.
    virtual void StromSeskupeniChange(QTreeWidget* strom, QTreeWidgetItem* uzel);
    virtual void StromSeskNastavMastera(QTreeWidget* strom, QTreeWidgetItem* uzel);
    void ObnovDetail() override;
    virtual void AplikujPreference(bool /*priVytvoreni*/) {}
    virtual void PrepojitData(const QString& kodTridy, bool pripojitProhlizec);
    virtual void OdpojitData();
    virtual void PripojitData(const QString& kodTridy, bool pripojitProhlizec, const QString& stranka);
    virtual void PoZmeneTridy() {}
    void ZavriData() override;
    virtual void OtevriData();
    virtual void PriVstupuDoSeznamu(int /*hodnota*/) {}
    virtual void NastavAkciOdstranit(QAction* /*akce*/) {}

    void NactiFormProperty() override;
    void UlozFormProperty() override;

    // Commands (FrmModulLumraPrikazy.cpp).
    void ActTiskOnePrintExecute();
    void ActEditObjektExecute();
    // The new-object commands of the current class into "Soubor" and the popup.
    void NaplnMenuNovy();
    // Ctrl+N 1 (new), Ctrl+Alt+N 2 (a copy of the current row), Shift+Ctrl+N 3
    // (from a template).
    void NovyObjekt(int rezim, bool primo);
    void NewObjSubMnPrimo(const QString& kodTridy);
    void ActDelDialogExecute();
    void ActDelObjektExecute();
    void ActDelPropojeniExecute();
    void ActNewSlozkaExecute();
    void ActDelSlozkaExecute();
    void ActRefrSlozkaNodeExecute();
    void PosunSlozku(int smer);
    // "Vlastnosti ..." (sdileni false) and "Sdílení složky" (true).
    void OtevriProhlizecSlozky(bool sdileni);
    void PopMnTreePopup();
    // "Činnosti" gets the current object; the grid's popup also its
    // activities between the separators tagged 666 and the new-object commands.
    void SubMnCinnostiPopup();
    void KXSubMnPopUpPopup();
    void ActNewSlozkaDoklExecute();
    void KCmbPocAvizChange();
    void TBXItemVyhledavacClick();
    void ItMenuUserPrefPopup();
    void ItMenuUserPrefVychoziModulClick();
    void ItMenuResetPozicVsechModuluClick();
    // The quick view (FrmModulLumraData.cpp).
    void ActNahledXMLExecute();
    void ActUkazStromExecute();
    void ObnovRychlyNahled();
    // The quick view's HTML from the object's data slice and the style sheet.
    void ZobrazXml(const QByteArray& xml, const QString& souborXsl);

protected:
    // A page of a descendant's navigation panel, its content in one column.
    static QWidget* StrankaNavigace(TKPageControl* stranky, const char* jmeno, const QString& titulek);

    void DoLoaded() override;
    void DoShow() override;
    void DoClose(TCloseAction& action) override;
    bool IsShortCut(QKeyEvent* event) override;
    // The module grid's focus and keys, the footer's move arrows.
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    // Construction (FrmModulLumra.cpp).
    void Postav();
    QWidget* PostavSeznam();
    void VytvorAkce();
    QAction* PridejAkci(const char* jmeno, const QString& titulek, std::function<void()> prikaz);
    void VytvorMenu();
    void VytvorListy();
    void VytvorAkceObjektu(QMenu* objekt);
    void ZrusZalozky();
    bool PrepniSekciFiltru(QKeyEvent* event);
    void NastavStavUkladani();
    // The module table follows (FrmModulLumraData.cpp).
    void QueTabulkaModuluAfterScroll() override;
    IViewObjct* VyjmiProhlizecZCache();
    void SchovejProhlizec();
    void DBGridModuluEnter();
    void DBGridModuluDrawColumnCell(const QModelIndex& index, QStyleOptionViewItem& volby);
    bool DBGridModuluKeyDown(QKeyEvent* event);
    QString CestaInstalace() const;
    // The delete dialog over the current row (FrmModulLumraPrikazy.cpp).
    void Odstran(int volby, bool objektRadku);
    bool MaSlozkovyStrom() const;
    // The tree's popup offers a new folder: a folder or multi-folder tree.
    bool NabiziNovouSlozku() const;
    void NovyUzelTridy(TKDBTreeViewTrida& strom);
    // The module table's current object; null while it is closed or empty.
    TKDatObjekt* AktObjektRadku();

    TKVolbyModuluLumra FVolby;
    TKDatovaTrida* FAktTrida = nullptr;
    int FVyskaQuickView = 150;
    bool FListyVynulovany = false;

    std::unique_ptr<TKZadostOprohlizec> FZadost;
    std::unique_ptr<TDeleteDialog> FDelDialog;
    std::unique_ptr<TKActQueInsert> FKActQueInsUniversal;
    std::map<QString, QAction*> FAkce;
    std::vector<TKActCinnost*> FAkceObjektu;
    IViewObjct* FProhlizecModulu = nullptr;
    std::vector<IViewObjct*> FCacheProhlizecu;

    QPointer<QTreeWidget> FStromSeskupeni;
    QMenuBar* FMenu = nullptr;
    TKXSubmenuItem* FItSoubor = nullptr;
    TKXSubmenuItem* FKXSubMnPopUp = nullptr;
    TKSubMnCinnosti* FSubMnCinnosti = nullptr;
    TKXSubMenuVsechnyTridy* FKXSubMnPodTridy = nullptr;
    QAction* FItMenuInsertExt = nullptr;
    QAction* FItPopupInsertExt = nullptr;
    QAction* FItMenuVychoziModul = nullptr;
    QAction* FItMenuUlozPozici = nullptr;
    QAction* FItMenuPonechPozici = nullptr;
    QAction* FItMenuSmazatPozici = nullptr;
    QAction* FVisTglLevyPanel = nullptr;
    QAction* FVisTglPanelQuickView = nullptr;
    QMenu* FItMenuPanely = nullptr;
    QMenu* FPopMnTree = nullptr;
    TKXDock* FDock = nullptr;
    std::vector<TKXToolBar*> FListy;
    TKXToolBar* FTBarSeznam = nullptr;
    TKComboPocetAviz* FKCmbPocAviz = nullptr;
    TKSpeedSearchEdit* FEdtSpeedSearch = nullptr;
    QWidget* FPanelLevy = nullptr;
    QSplitter* FSplitterSvisly = nullptr;
    QSplitter* FSplitterVodorovny = nullptr;
    TKPageControl* FPgCtrModul = nullptr;
    QWidget* FTabShSeznam = nullptr;
    QWidget* FPanelPravy = nullptr;
    QWidget* FPanelQuickView = nullptr;
    TKFolderNamePanel* FKFolderNamePanel = nullptr;
    TKDBGrid* FDBGridModulu = nullptr;
    QLabel* FImgDown = nullptr;
    QLabel* FImgTop = nullptr;
    QWidget* FPanelPataL = nullptr;
    TFrameQuickViewDelphi* FFrameQuickViewDelphi = nullptr;
    TFrameQuickViewXML* FFrameQuickViewXML = nullptr;
};
