#pragma once

#include <QFrame>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QKeyEvent;
class QMenu;
class QSplitter;
class TBasicAction;
class TDataSource;
class TDeleteDialog;
class TFormPanelFiltry;
class TKActCinnost;
class TKDBGrid;
class TKDatObjekt;
class TKDatovaTrida;
class TKIniFile;
class TKSubMnCinnosti;
class TKVazba;
class TKWQuery;
class TKWQuerySezDO;
class TKZadostOprohlizec;

// What the linked-object list (TFmManyView) and the child-object list
// (TFmManyChild) share: a content class under a base class, the list and
// object queries the descendant gives with their data sources, the object
// the list belongs to (the master or the parent), the grid (grey without
// that object, coloured by the link state), the viewer request and its
// opening, the delete dialog, the filters, the activities of the grid's
// popup and the settings of the preview panel.
class TFmManyBase : public QFrame {
    Q_OBJECT
public:
    ~TFmManyBase() override;

    // The settings section and the prefix of the frame's messages.
    QString DejJmenoSekce() const;
    QString KodTridyZaklad() const { return FKodTridyZaklad; }
    TKDatovaTrida* TridaObsahu() const { return FTridaObsahu; }
    TKWQuerySezDO* GetQueSeznamDO() const { return FSeznam.get(); }
    TKWQuery* GetQueObjekt() const { return FObjekt.get(); }
    TDataSource* DsSeznamDO() const { return FDsSeznamDO.get(); }
    TDataSource* DsObjekt() const { return FDsObjekt.get(); }
    TKDatObjekt* GetAktObj() const;
    TKDBGrid* DBGrid() const { return FGrid; }
    TDeleteDialog* DelDialog() const { return FDelDialog.get(); }
    QAction* ActZaznFiltrPanel() const { return FActFiltrPanel; }
    QAction* ActZaznFiltryVypnout() const { return FActFiltryVypnout; }
    TKSubMnCinnosti* SubMnCinnosti() const { return FSubMnCinnosti; }
    // The activities of the grid's popup: history, process manager, notice, properties.
    const std::vector<TKActCinnost*>& CinnostiPopupu() const { return FCinnosti; }

    // Raises ExceptLumravia (reported, the class kept) outside the base class.
    virtual void SetKodTridyAktual(const QString& kod);
    virtual void RefreshSeznam();
    // The preview panel: VISIBLE_PANEL and WIDTH_PANEL.
    virtual void NactiIni(TKIniFile* ini);
    virtual void UlozIni(TKIniFile* ini);

    void ActZaznFiltrPanelExecute();
    void ActZaznFiltryVypnoutExecute();
    void ItMenuFiltryInfoClick();

    // Host forms may use it: Esc closes the form that got the key.
    static void FormKeyDownEscape(QWidget* sender, QKeyEvent* event);

    // Where the viewers open; by default the opener (modal) and the global actions.
    std::function<void(TKZadostOprohlizec& zadost, bool modalne)> OnOtevriProhlizec;

protected:
    // Every content class must begin with kodTridyZaklad; an empty one is
    // told in a plain message.
    TFmManyBase(QWidget* owner, const QString& jmeno, const QString& kodTridyZaklad,
                std::unique_ptr<TKWQuerySezDO> seznam, std::unique_ptr<TKWQuery> objekt);
    // The descendant's constructor ends with it: the content class goes to
    // the queries and the menus.
    void DokonciVytvoreni();

    // The object the list belongs to (never null).
    TKDatObjekt& Master() const { return *FMaster; }
    // Without that object: the queries closed, the grid grey.
    void ZavriBezMastera();
    // A content class applied once the frame stands.
    virtual void PoNastaveniTridy() {}
    virtual void PoZmeneTridy() {}
    virtual void RefrEnabAkce() = 0;
    virtual void QueSeznamDOAfterScroll() {}
    virtual void QueSeznamDOAfterRefresh() {}
    virtual void PoVytvoreniFiltru() {}
    // A filter was set or switched off.
    virtual void PoZmeneFiltru() {}

    // A command of the frame, disabled until its state is known.
    QAction* NovaAkce(const char* jmeno, const QString& titulek, const QString& napoveda);
    // The grid's key and click actions run the command when it may.
    TBasicAction* Most(QAction* akce);
    TBasicAction* Most(std::function<void()> obsluha);
    // Opens a viewer for the request, by the host or the opener.
    void OtevriProhlizec(bool modalne);
    TKZadostOprohlizec& Zadost() const { return *FZadost; }
    // The preview panel beside the grid, its toggle and its default width.
    void NastavNahled(QSplitter* splitter, QWidget* panel, QAction* prepinac, int sirka);
    // The activities submenu and the popup's activities, appended to the menu.
    void VytvorCinnosti(QMenu* menu, const QString& titulek);
    // Hands them the current object (none while the list is closed), the
    // counter-object and the link.
    void NastavCinnosti(const TKDatObjekt* protiObjekt, const TKVazba* vazba);

private:
    QString FKodTridyZaklad;
    TKDatovaTrida* FTridaObsahu = nullptr;
    bool FNacteno = false;
    std::unique_ptr<TKWQuerySezDO> FSeznam;
    std::unique_ptr<TKWQuery> FObjekt;
    std::unique_ptr<TDataSource> FDsSeznamDO;
    std::unique_ptr<TDataSource> FDsObjekt;
    std::unique_ptr<TKDatObjekt> FMaster;
    std::unique_ptr<TKZadostOprohlizec> FZadost;
    std::unique_ptr<TDeleteDialog> FDelDialog;
    std::unique_ptr<TFormPanelFiltry> FFiltry;
    std::vector<std::unique_ptr<TBasicAction>> FMosty;
    TKDBGrid* FGrid = nullptr;
    QAction* FActFiltrPanel = nullptr;
    QAction* FActFiltryVypnout = nullptr;
    TKSubMnCinnosti* FSubMnCinnosti = nullptr;
    // Owned by their menu items.
    std::vector<TKActCinnost*> FCinnosti;
    QSplitter* FSplitterNahledu = nullptr;
    QWidget* FPanelNahledu = nullptr;
    QAction* FPrepinacNahledu = nullptr;
    int FSirkaNahledu = 0;
};
