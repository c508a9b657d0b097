#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class QAction;
class QMenu;
class QTreeWidgetItem;
class QWidget;
class TDataSource;
class TKDBGrid;
class TKDatObjekt;
class TKDatovaTrida;
class TKIniFile;
class TKMemIniData;
class TKVazba;
class TKWQuerySezDO;
class TKZadostOprohlizec;
class TSQLQuovaEvent;

// What a module window answers to the folder view it shows: the view's
// events and its requests to the tree and the window. Unset members are
// not asked.
struct TKHostitelFolderView {
    std::function<void()> OnZmenaAktObjektu;
    std::function<void()> OnZmenaTridy;
    // Select the parent folder of the selected node.
    std::function<void(const QString& kodTridy, const QString& kontext)> OnNadrazenaSlozka;
    // Expand the selected node and select its child folder of the id.
    std::function<void(const QString& idObjektu)> OnPodslozka;
    // Select the first tree node of the kind.
    std::function<void(int druhUzlu)> OnVyberDruhUzlu;
    std::function<bool(int, int, const QString&)> OnDotazHostitele;
    // Whether entries of the class are shown (the calendar asks).
    std::function<bool(const QString& kodTridy)> OnZobrazitTridu;
    // Put the focus back on the tree.
    std::function<void()> OnFokusNaStrom;
};

// A folder view as the module windows of the shell see it: the frame that
// shows the content of the folder selected in the window's tree. The
// viewers folder's TFmFolderView implements it; the shell makes views
// through the folder-view registry and never includes their headers.
// The operations with a body do nothing in a view that has no use for them.
class IFolderView {
public:
    virtual ~IFolderView();

    // The frame itself, placed into the window's content panel.
    virtual QWidget* Ramec() = 0;
    virtual QString FolderCode() const = 0;
    virtual void PripojHostitele(const TKHostitelFolderView& hostitel) = 0;

    // The folder: its object (copied), the node's relation role (-1 none),
    // the node, the content class code and the node kind.
    virtual void ZobrazSlozku(const TKDatObjekt* slozka, int typVazby, QTreeWidgetItem* uzel, const QString& kodTridy,
                              quint8 rezimVyberu) = 0;
    virtual void SetKodTridyObsahAktual(const QString& kod) = 0;
    virtual TKDatovaTrida* TridaObsahu() const = 0;
    virtual TKDatObjekt* GetAktObj() = 0;
    virtual TKVazba* GetVazba() = 0;
    virtual TDataSource* DsSeznam() const = 0;
    // The list behind DsSeznam; null when the view lists no folder query.
    virtual TKWQuerySezDO* GetQueSeznam() const = 0;
    // The grid of the list the module's "Tisk tabulky" and "Export tabulky"
    // take; null when the view shows no such list.
    virtual TKDBGrid* GridSeznamu() const { return nullptr; }
    // When visible, the object-changed and class-changed events again.
    virtual void OhlasZmeny() = 0;
    virtual void RefreshData() = 0;

    virtual bool LzeFiltrovat() = 0;
    virtual bool LzeVkladat() = 0;
    // Asked before the window closes; false keeps it open.
    virtual bool LzeZavrit() = 0;
    virtual void ZrusFiltry() = 0;

    // Fills the viewer request from the current row (mode 5: a copy).
    virtual void NaplnZadost(TKZadostOprohlizec& zadost, quint8 rezim, const QString& kodTridy) = 0;

    // Quick view: 1 summary, 2 text, 3 none.
    virtual quint8 GetRezimNahledu() = 0;
    virtual void SetRezimNahledu(quint8 rezim) = 0;
    virtual QWidget* DejPanelNahledu() = 0;

    virtual QAction* ActProhlizec() const = 0;
    virtual QAction* ActDelDialog() const = 0;
    virtual QAction* ActObjExport() const { return nullptr; }
    virtual QAction* ActUkazPropojeni() const { return nullptr; }
    // The object activity of the menu item's name ("ItMenuSpravceProcesu"...).
    virtual QAction* AkceObjektu(const QString& /*jmeno*/) const { return nullptr; }
    // The view's own items, shown in the window's "&Zobrazení" while it has any.
    virtual QMenu* SubMnZobrazeni() const { return nullptr; }

    // A control the window places into its detail panel; none by default.
    virtual QWidget* DejDetail() { return nullptr; }
    // Where the filter panel's general and standard filter bars dock.
    virtual QWidget* DejDokFiltruObecneho() { return nullptr; }
    virtual QWidget* DejDokFiltruStandardniho() { return nullptr; }

    // The view's settings in the window's form settings; its sections
    // begin with the given prefix (the module's base class code).
    virtual void NactiIni(TKIniFile& /*nastaveni*/, const QString& /*prefixSekce*/) {}
    virtual void UlozIni(TKIniFile& /*nastaveni*/) {}
    // The user changed the preferences of a module (or "IFC").
    virtual void NactiPreference(TKMemIniData* /*preference*/, const QString& /*sekce*/) {}
    // A server event; whether the window is the active one and whether
    // this view is the one it shows.
    virtual void ZpracujUdalost(TSQLQuovaEvent* /*udalost*/, bool /*oknoAktivni*/, bool /*zobrazeny*/) {}
    // The view is shown again or its window activated again.
    virtual void ObnovPoNavratu() {}
    // A new object in insert mode 1 (new), 2 (copy) or 3 (template).
    virtual void NovyObjekt(quint8 /*rezimVlozeni*/) {}
};

// Makes a folder view owned by the given widget.
using TKTridaFolderView = std::function<IFolderView*(QWidget* vlastnik)>;
