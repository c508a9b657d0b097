#pragma once

#include "app/shell/start/IFolderView.h"

#include <QChar>
#include <QFrame>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QPlainTextEdit;
class QTextBrowser;
class QTreeWidgetItem;
class TDataSource;
class TField;
class TDeleteDialog;
class TFormVazba;
class TFrameRPcache;
class TKDatObjekt;
class TKDatovaTrida;
class TKMemIniData;
class TKRichEdit;
class TKSubMnCinnosti;
class TKVazba;
class TKWQuerySezDO;
class TKZadostOprohlizec;

// Quick-view modes of a folder view.
enum : quint8 {
    krnPanelPrazdny = 0, // the panel without content
    krnSouhrn = 1,       // the summary frame of the current object
    krnText = 2,         // the current object's text
    krnZadny = 3         // no quick view
};

// The base of every folder view: the frame a module window shows for the
// folder selected in its folder tree. A descendant gives its folder-view
// code, binds DsSeznam to its list query, places the grid and the
// quick-view panel and calls RefrEnabAkce after each row change. The base
// keeps the content class, the folder and its selection mode, the refresh
// lock and the quick view, and carries out the commands on the current
// object and on its link to the folder. Module windows drive it through
// IFolderView, whose operations are the members of the same names.
class TFmFolderView : public QFrame, public IFolderView {
    Q_OBJECT
public:
    // An empty folder-view code raises ExceptLumravia: the view could not
    // be registered or found again by its host.
    TFmFolderView(QWidget* owner, const QString& folderCode);
    ~TFmFolderView() override;

    QWidget* Ramec() override { return this; }
    QString FolderCode() const { return FFolderCode; }
    // The host's handlers into the events below.
    void PripojHostitele(const TKHostitelFolderView& hostitel) override;
    TDataSource* DsSeznam() const { return FDsSeznam.get(); }
    // The list behind DsSeznam; null without a dataset. A dataset of
    // another type is reported and raises EInvalidCast.
    TKWQuerySezDO* GetQueSeznam() const;

    // The context filter a folder-tree node kind puts on the list: none for
    // most kinds, an empty one for kind 12.
    static std::optional<QString> FiltrVyberu(quint8 rezimVyberu);
    // The context filter of the shown selection: the kind's, or an empty
    // list for a link type without its folder.
    std::optional<QString> KontextVyberu(int typVazby) const;

    // Content class.
    QString KodTridyObsahZaklad() const { return FKodTridyObsahZaklad; }
    virtual void SetKodTridyObsahZaklad(const QString& kod);
    TKDatovaTrida* TridaObsahu() const { return FTridaObsahu; }
    // Switches the listed class; a code outside the base class is reported
    // and keeps the previous class.
    virtual void SetKodTridyObsahAktual(const QString& kod);
    virtual void OhlasZmenuTridy();
    virtual void NastavTriduSeznamu();
    virtual void ZrusFiltry();
    virtual bool LzeFiltrovat() { return true; }
    virtual bool LzeVkladat() { return true; }
    virtual bool LzeZavrit() { return true; }

    // The folder.
    virtual void ZobrazSlozku(const TKDatObjekt* slozka, int typVazby, QTreeWidgetItem* uzel, const QString& kodTridy,
                              quint8 rezimVyberu);
    // The link type and the stored selection mode onto the list.
    void NastavVyber(int typVazby);
    TKDatObjekt* SlozkaObjekt() const { return FSlozka.get(); }
    quint8 RezimVyberu() const { return FRezimVyberu; }
    int TypVazby() const { return FTypVazby; }

    // Urgency of the listed links; '2' without a list.
    QChar DejNalehavost() const;
    virtual void SetNalehavost(QChar kod);

    // Refresh lock: the list is refreshed only while no lock is held.
    virtual void ZakazRefresh();
    // Releases one lock (never below zero); true when none is left.
    virtual bool PovolRefresh();
    int PocetZakazuRefresh() const { return FPocetZakazu; }
    virtual void RefreshData();

    // The current row.
    virtual TKVazba* GetVazba();
    virtual TKDatObjekt* GetAktObj();
    // After the current row changed: quick view, commands, captions, event.
    void RefrEnabAkce();
    // When visible, the two events for a host that shows this view again.
    void OhlasZmeny();

    // Quick view.
    virtual quint8 GetRezimNahledu();
    virtual void SetRezimNahledu(quint8 rezim);
    virtual QWidget* DejPanelNahledu() { return nullptr; }
    virtual void ZobrazNahled();
    void ZobrazTextObjektu(const QString& idObjektu);
    TFrameRPcache* CacheSouhrnu() const { return FCacheSouhrnu.get(); }
    // The text controls of the quick view; null until first needed.
    QTextBrowser* HtmlEdit() const;
    QPlainTextEdit* Memo() const;
    TKRichEdit* RichEdit() const;

    // Viewer requests.
    virtual void NaplnZadost(TKZadostOprohlizec& zadost, quint8 rezim, const QString& kodTridy);
    TKZadostOprohlizec& Zadost() const { return *FZadost; }

    // Commands.
    QAction* ActProhlizec() const { return FActProhlizec; }
    QAction* ActDelObjekt() const { return FActDelObjekt; }
    QAction* ActDelPropojeni() const { return FActDelPropojeni; }
    QAction* ActDelDialog() const { return FActDelDialog; }
    QAction* ActInfoFiltry() const { return FActInfoFiltry; }
    QAction* KActQueInsZprava() const { return FKActQueInsZprava; }
    QAction* KActQueInsHovor() const { return FKActQueInsHovor; }
    QAction* KActQueInsDokum() const { return FKActQueInsDokum; }
    QAction* KActQueInsPostaBezna() const { return FKActQueInsPostaBezna; }
    QString KodTridyNovehoObjektu() const { return FKodTridyNoveho; }
    TDeleteDialog* DelDialog() const { return FDelDialog.get(); }

    QAction* ActDelViceObjektu() const { return FActDelViceObjektu; }
    QAction* ActDelVicePropojeni() const { return FActDelVicePropojeni; }
    QAction* ActMarkAsUnread() const { return FActMarkAsUnread; }
    QAction* ActTiskStdSestav() const { return FActTiskStdSestav; }
    QAction* ActObjExport() const override { return FActObjExport; }
    QAction* ActUkazPropojeni() const override { return FActUkazPropojeni; }
    // The registered activity of the menu item's name ("ItMenuHistorieObjct",
    // "ItMenuSpravceProcesu"...); null when the program registered none.
    QAction* AkceObjektu(const QString& jmeno) const override;

    virtual void ActProhlizecExecute();
    virtual void ActDelObjektExecute();
    virtual void ActDelPropojeniExecute();
    virtual void ActDelDialogExecute();
    // Several marked rows; nothing in the base, whose list has one row.
    virtual void ActDelViceObjektuExecute() {}
    virtual void ActDelVicePropojeniExecute() {}
    virtual void ActTiskStdSestavExecute() {}
    void ActInfoFiltryExecute();
    // The current notice shown as not yet read.
    void ActMarkAsUnreadExecute();
    // The current object into a file by an export definition of its class.
    void ActObjExportExecute();
    // The current link's window: tasks and calendar links their own, any
    // other the link information with the list's next and previous rows.
    void ActUkazPropojeniExecute();

    // The list's popup menu. "Odstranit" (ItMenuOdstranit) opens
    // SubMnOdstranit; a descendant with marked rows points it to
    // SubMnOdstranVice. SubMnZobrazeni holds view options the host shows.
    QMenu* FolderViewPopupMenu() const { return FPopup; }
    QMenu* SubMnOdstranit() const { return FSubMnOdstranit; }
    QMenu* SubMnOdstranVice() const { return FSubMnOdstranVice; }
    QMenu* SubMnZobrazeni() const override { return FSubMnZobrazeni; }
    TKSubMnCinnosti* SubMnCinnosti() const { return FSubMnCinnosti; }
    QAction* ItMenuOdstranit() const { return FItMenuOdstranit; }
    // Each time the popup opens: the activities and the notice command
    // follow the current row.
    virtual void KXSubMnPopUpPopup();

    // What the host asks of the shown view; nothing in the base.
    virtual void Aktivuj() {}
    virtual void NactiPreference(TKMemIniData* /*preference*/, const QString& /*sekce*/) {}
    virtual QWidget* DejDokFiltruObecneho() { return nullptr; }
    virtual QWidget* DejDokFiltruStandardniho() { return nullptr; }
    virtual TField* DejAktualniSloupec() { return nullptr; }
    virtual void Setrid() {}
    virtual void SetridDalsi() {}
    virtual void TiskniSeznam() {}
    virtual void ExportujSeznam() {}
    virtual void TiskniStitky() {}
    // A descendant prints the report for several marked rows and answers
    // true; false lets the host print its current object.
    virtual bool TiskniVybrane(const QString& /*idDefpr*/) { return false; }
    // A new object of the class linked to the current object.
    void InsObjctSouvisi(const QString& kodTridy);
    // A new mail about the current object, not modal.
    void InsZpravu();
    // A new object of a subclass the user picked, in the shown folder.
    void NewObjSubMnPrimo(const QString& kodTridy);
    virtual void ObnovPoNavratu() {}

    // Host events: the base fires the first two, descendants the others.
    std::function<void()> OnZmenaAktObjektu;
    std::function<void()> OnZmenaTridy;
    std::function<void(const QString& kodTridy, const QString& kontext)> OnNadrazenaSlozka;
    std::function<void(const QString& idObjektu)> OnPodslozka;
    std::function<void(int druhUzlu)> OnVyberDruhUzlu;
    std::function<bool(int, int, const QString&)> OnDotazHostitele;
    std::function<bool(const QString& kodTridy)> OnZobrazitTridu;
    std::function<void()> OnFokusNaStrom;
    // The builder of the new-object commands of a class (the global
    // actions' "Nový" menu): it fills them for the list and answers the
    // default class code of a new object; empty when none may be created.
    std::function<QString(const QString& kodTridy, TDataSource* seznam)> OnAkceNovychObjektu;
    // Where viewers open; by default the global actions' opener.
    std::function<void(TKZadostOprohlizec& zadost, bool modalne)> OnOtevriProhlizec;

protected:
    void SetRezimVyberu(quint8 rezim) { FRezimVyberu = rezim; }
    quint8 PrvniZobrazeni = 1;
    QString DalsiPodminka;
    QString FiltrText;

private:
    void VytvorAkce();
    void VytvorMenu();
    QAction* Akce(const char* jmeno, const QString& titulek, const QString& napoveda,
                  void (TFmFolderView::*obsluha)());
    QAction* AkceSouvisi(const char* jmeno, const QString& titulek, const QString& napoveda, const QString& kodTridy);
    void NastavAkceNovych();
    void VytvorAkceObjektu();
    void PredejObjektCinnostem(TKDatObjekt* objekt, TKVazba* vazba);
    void PovolProhlizec(const TKDatObjekt* objekt);
    // Moves the list a row on (or back) and shows that row's link in the
    // link information window.
    void JinaVazba(bool dalsi);
    // Runs the delete dialog; a failure reaches the user.
    void Odstran(const QString& rutina, int volby, bool sProtiObjektem);
    void OtevriProhlizec(bool modalne);
    void UvolniTexty();

    QString FFolderCode;
    QString FKodTridyObsahZaklad;
    TKDatovaTrida* FTridaObsahu = nullptr;
    std::unique_ptr<TDataSource> FDsSeznam;
    std::unique_ptr<TKDatObjekt> FSlozka;
    std::unique_ptr<TKZadostOprohlizec> FZadost;
    std::unique_ptr<TDeleteDialog> FDelDialog;
    std::unique_ptr<TFrameRPcache> FCacheSouhrnu;
    QPointer<QTextBrowser> FHtmlEdit;
    QPointer<QPlainTextEdit> FMemo;
    QPointer<TKRichEdit> FRichEdit;
    int FTypVazby = 0;
    quint8 FRezimVyberu = 0;
    int FPocetZakazu = 0;
    quint8 FRezimNahledu = krnPanelPrazdny;
    QString FKodTridyNoveho = QStringLiteral("OB");

    QAction* FActProhlizec = nullptr;
    QAction* FActDelObjekt = nullptr;
    QAction* FActDelPropojeni = nullptr;
    QAction* FActDelDialog = nullptr;
    QAction* FActInfoFiltry = nullptr;
    QAction* FActNewObjekt = nullptr;
    QAction* FKActQueInsZprava = nullptr;
    QAction* FKActQueInsHovor = nullptr;
    QAction* FKActQueInsDokum = nullptr;
    QAction* FKActQueInsPostaBezna = nullptr;
    QAction* FActDelViceObjektu = nullptr;
    QAction* FActDelVicePropojeni = nullptr;
    QAction* FActMarkAsUnread = nullptr;
    QAction* FActTiskStdSestav = nullptr;
    QAction* FActObjExport = nullptr;
    QAction* FActUkazPropojeni = nullptr;
    // The registered activities' items, by their menu item names.
    std::vector<QAction*> FAkceObjektu;
    // The link information window while it is shown.
    TFormVazba* FFormVazba = nullptr;

    QMenu* FPopup = nullptr;
    QMenu* FSubMnOdstranit = nullptr;
    QMenu* FSubMnOdstranVice = nullptr;
    QMenu* FSubMnZobrazeni = nullptr;
    QMenu* FSubMnNovySouvisi = nullptr;
    TKSubMnCinnosti* FSubMnCinnosti = nullptr;
    QAction* FItMenuOdstranit = nullptr;
};
