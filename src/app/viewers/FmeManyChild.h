#pragma once

#include <QFrame>
#include <QString>
#include <functional>
#include <memory>

class QAction;
class QKeyEvent;
class QMenu;
class QModelIndex;
class QSplitter;
class QStyleOptionViewItem;
class QToolBar;
class TBasicAction;
class TDataSet;
class TDataSource;
class TDeleteDialog;
class TFormPanelFiltry;
class TKDBGrid;
class TKDatObjekt;
class TKDatovaTrida;
class TKIniFile;
class TKSubMnCinnosti;
class TKWQuery;
class TKWQuerySezDO;
class TKXSubMenuVsechnyTridy;
class TKZadostOprohlizec;

// The child objects of one parent (the objects whose OTEC_OBJCT is the
// parent): rows of a document, items of a closing, fields of an entity.
// A child is created, shown, edited and deleted here, never linked. The
// descendant gives the list query with its class's own SELECT and the
// class query of the current row's object, and fills the preview panel.
class TFmManyChild : public QFrame {
    Q_OBJECT
public:
    // Every content class must begin with kodTridyZaklad. A missing code
    // or query is told in a plain message; the frame then works as far as
    // its queries allow.
    TFmManyChild(QWidget* owner, const QString& jmeno, const QString& kodTridyZaklad,
                 std::unique_ptr<TKWQuerySezDO> seznam, std::unique_ptr<TKWQuery> objekt);
    ~TFmManyChild() override;

    QString DejJmenoSekce() const;
    TKDatovaTrida* TridaObsahu() const { return FTridaObsahu; }
    TKWQuerySezDO* GetQueSeznamDO() const { return FSeznam.get(); }
    TKWQuery* GetQueObjekt() const { return FObjekt.get(); }
    TDataSource* DsSeznamDO() const { return FDsSeznamDO.get(); }
    TDataSource* DsObjekt() const { return FDsObjekt.get(); }
    TKDatObjekt* ParentObjekt() const { return FParent.get(); }
    TKDatObjekt* GetAktObj() const;

    // Raises ExceptLumravia (reported, the class kept) outside the base class.
    void SetKodTridyAktual(const QString& kod);
    // Lists the parent's children; null or an object without an id
    // empties and greys the list. The grid takes the focus in every case.
    virtual void SetParentObjekt(const TKDatObjekt* objekt);
    void RefreshSeznam();
    virtual void NactiIni(TKIniFile* ini);
    virtual void UlozIni(TKIniFile* ini);

    // Host forms may use it: Esc closes the form that got the key.
    static void FormKeyDownEscape(QWidget* sender, QKeyEvent* event);

    QAction* KActQueEdtObjekt() const { return FActEdt; }
    QAction* KActQueDelObjekt() const { return FActDel; }
    QAction* KActQueView() const { return FActView; }
    QAction* ActNewObjekt() const { return FActNew; }
    QAction* ActNewObjektKopie() const { return FActKopie; }
    QAction* ActNewObjektSablona() const { return FActSablona; }
    QAction* ActNewObjektImport() const { return FActImport; }
    QAction* ActZaznFiltrPanel() const { return FActFiltrPanel; }
    QAction* ActZaznFiltryVypnout() const { return FActFiltryVypnout; }
    TKDBGrid* DBGrid() const { return FGrid; }
    QWidget* PanelQuickView() const { return FPanelQuickView; }
    QSplitter* SplitterRight() const { return FSplitter; }
    QMenu* KXPopMnSeznam() const { return FPopup; }
    QMenu* KXSubMnInsNovy() const { return FSubMnInsNovy; }
    TDeleteDialog* DelDialog() const { return FDelDialog.get(); }

    // A new child of the class in the mode (4 new, 5 copy of the current
    // child in its own class, 6 from a template, 7 by import).
    void NewObjExec(quint8 rezim, const QString& kodTridy);
    void KActQueEdtObjektExecute();
    void KActQueViewExecute();
    void KActQueDelObjektExecute();
    void ActZaznFiltrPanelExecute();
    void ActZaznFiltryVypnoutExecute();
    void ItMenuFiltryInfoClick();

    // Where the viewers open; by default the opener (new children, modal)
    // and the global actions.
    std::function<void(TKZadostOprohlizec& zadost, bool modalne)> OnOtevriProhlizec;

protected:
    virtual void QueSeznamDOAfterScroll();
    virtual void QueSeznamDOAfterRefresh();
    virtual void PoVytvoreniFiltru() {}
    // The order of the list after a parent change or a filter.
    virtual QString DejPoradi() const;
    virtual void PoZmeneTridy() {}
    // A descendant reacts to the list's current row (its preview).
    virtual void PriPrazdnemRadku() {}

private:
    void Rozvrhni();
    void VytvorAkce();
    void VytvorMenu();
    QAction* Akce(const char* jmeno, const QString& titulek, const QString& napoveda, const QString& klavesa);
    TBasicAction* Most(QAction* akce);
    void RefrEnabAkce();
    void NastavPopisky();
    void OtevriProhlizec(bool modalne);
    void PopupPopup();

    QString FKodTridyZaklad;
    TKDatovaTrida* FTridaObsahu = nullptr;
    QString FAplikovanyKod;
    bool FNacteno = false;
    bool FVysledekFiltru = false;
    std::unique_ptr<TKWQuerySezDO> FSeznam;
    std::unique_ptr<TKWQuery> FObjekt;
    std::unique_ptr<TDataSource> FDsSeznamDO;
    std::unique_ptr<TDataSource> FDsObjekt;
    std::unique_ptr<TKDatObjekt> FParent;
    std::unique_ptr<TKZadostOprohlizec> FZadost;
    std::unique_ptr<TDeleteDialog> FDelDialog;
    std::unique_ptr<TFormPanelFiltry> FFiltry;
    std::vector<std::unique_ptr<TBasicAction>> FMosty;
    std::vector<std::unique_ptr<TKXSubMenuVsechnyTridy>> FPodtridy;

    TKDBGrid* FGrid = nullptr;
    QToolBar* FBarFunkce = nullptr;
    QSplitter* FSplitter = nullptr;
    QWidget* FPanelQuickView = nullptr;
    QAction* FActEdt = nullptr;
    QAction* FActDel = nullptr;
    QAction* FActView = nullptr;
    QAction* FActNew = nullptr;
    QAction* FActKopie = nullptr;
    QAction* FActSablona = nullptr;
    QAction* FActImport = nullptr;
    QAction* FActFiltrPanel = nullptr;
    QAction* FActFiltryVypnout = nullptr;
    QAction* FQuickView = nullptr;
    QMenu* FPopup = nullptr;
    QMenu* FSubMnInsNovy = nullptr;
    QMenu* FSubMnInsNovyTridy = nullptr;
    TKSubMnCinnosti* FSubMnCinnosti = nullptr;
};
