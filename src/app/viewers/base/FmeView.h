#pragma once

#include "platform/Currency.h"
#include "platform/DateUtils.h"
#include "platform/data/TDataSource.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/forms/IViewObjct.h"
#include "visual/forms/TKForm.h"

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

class QAction;
class TAdresatZasilky;
class QLabel;
class QLayout;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTabWidget;
class QTimer;
class TCopyMoveDialog;
class TDataSet;
class TDeleteDialog;
class TField;
class TDbZakl;
class IFrameEditace;
class IFrameSouvisi;
class TKartaSouvisi;
class TFrameAviZprac;
class TKActCinnost;
class TKXDock;
class TKXToolBar;
class TKAppVazbaAVI;
class TKDatObjekt;
class TKHostVars;
class TKDefExportProc;
class IKNavazanyProhlizec;
class TKDragObject;
class TKSubMnCinnosti;
class TKZnackaTazeni;
class TKXMediaPlayerBar;
class TPanelProcesu;
class TKSQLConnection;
class TKWQueryTisk;
class TKDatovaTrida;
class TKVazba;
class TKWQuerySezDO;
class TKWQueryTrida;
class TSQLQuovaDataSet;
class TSQLQuovaEvent;

// The commands of every viewer (FmeViewAkce.cpp builds them; the enabling
// rules are RefrEnabEdit's and ResetEnabVisib's).
struct TAkceProhlizece {
    QAction* KActQueInsert = nullptr;
    QAction* KActQueInsKopie = nullptr;
    QAction* KActQueInsSablona = nullptr;
    QAction* KActQueInsImport = nullptr;
    QAction* KActQueEditObjekt = nullptr;
    QAction* ActCancelObjekt = nullptr;
    QAction* ActSaveObjekt = nullptr;
    QAction* ActSaveObjektAndNext = nullptr;
    QAction* ActDeleteDialog = nullptr;
    QAction* KActQueDeleteObjekt = nullptr;
    QAction* ActDeletePropojeni = nullptr;
    QAction* ActRefresh = nullptr;
    QAction* ActPrintStd = nullptr;
    QAction* ActPrintObalkaAkter = nullptr;
    QAction* ActPrintStitekAkter = nullptr;
    QAction* ActSeznamDiskusi = nullptr;
    QAction* ActPravoCteniVsem = nullptr;
    QAction* ActConfigTrida = nullptr;
    QAction* ActCiselnaRada = nullptr;
    QAction* ActMediaPlayer = nullptr;
    QAction* ActMediaPlayerPlayStop = nullptr;
    QAction* ActObjExport = nullptr;
    QAction* ActObjImport = nullptr;
    QAction* KActQueViewSouvisi = nullptr;
    QAction* KActQueInsZprava = nullptr;
    QAction* KActQueInsZpravaAttach = nullptr;
    QAction* KActQueInsDatZprava = nullptr;
    QAction* KActQueInsPostaBezna = nullptr;
    QAction* KActQueInsHovor = nullptr;
    QAction* KActQueInsDokum = nullptr;
    QAction* DsSeznamPrior = nullptr;
    QAction* DsSeznamNext = nullptr;
    QAction* SpendlikDrziSe = nullptr;
    QAction* ActPropojProjektVlastni = nullptr;
    QAction* ActPropojDoSlozek = nullptr;
    QAction* ActPropojitSeSchrankou = nullptr;
    QAction* ActVlozitDoSchranky = nullptr;
    QAction* ActViewParentObjct = nullptr;
    QAction* ItMnObjRozcestnik = nullptr;
    QAction* ZobrazitSouvisi = nullptr;
    QAction* ZobrazitStatusBar = nullptr;
    QAction* Zamknout = nullptr;
    QAction* VlastniListy = nullptr;
    QAction* UlozStav = nullptr;
    QAction* PonechStav = nullptr;
    QAction* SmazatStav = nullptr;
    QAction* ZavritProhlizec = nullptr;
    QAction* AlignViewNearMon = nullptr;
    QAction* AlignViewDeskTop = nullptr;
};

// Where a viewer lands on the screen: the stored client size and position
// (none: -9999) fitted into an area, and a window without a stored place
// put a third of the free space in with a few pixels of the clock so that
// viewers opened in a row do not cover each other exactly.
struct TUmisteniProhlizece {
    QSize Velikost;         // the frame's size wanted
    int Vlevo = -9999;      // stored left, -9999 none
    int Nahore = -9999;     // stored top, -9999 none
    QRect PracovniPlocha;   // the chosen monitor's work area
    QRect Oblast;           // the area kept in (work area or whole desktop)
    int SekundyDne = 0;     // seconds since midnight

    QRect Spocitej() const;
};

// The receivables and payables of an object's actor and the warning the
// viewer shows about them: negative totals are netted against the other
// side, and overdue amounts above 10 currency units are told.
struct TKSaldoKontaktu {
    Currency PohlNormal;
    Currency ZavazNormal;
    Currency PohlPoSplat;
    Currency ZavazPoSplat;

    // Moves negative amounts to the other side, in the system's order.
    void Zapocti();
    // "P/Z po splatnosti", "Pohledávky po splatnosti", "Závazky po
    // splatnosti" or empty.
    QString Varovani() const;
    // The label's hint: the receivables when sales (or economic) data may
    // be shown, the payables when purchase (or economic) data may.
    QString Napoveda(bool infoEkonom, bool infoProdej, bool infoNakup) const;
};

// What a viewer's text tab edits: the object's text as plain text, or, when
// the descendant asks for it, the rich text (RTF) of the field it names.
struct TTextZalozky {
    bool Bohaty = false;
    QString Pole = QStringLiteral("TEXT_OBJCT");
};

// The text tab's rich-text edit of a field.
inline TTextZalozky BohatyText(const QString& pole = QStringLiteral("TEXT_OBJCT"))
{
    return {true, pole};
}

// The base of every object viewer: one window that shows one object of
// TOBJCT (the current object) through its class query, with the tabs
// "Detail", "Text" (when the descendant asks for it) and "Souvisí", the
// caption of the object and its class, the receivables warning of its
// actor, its entry in the "Objekty" menu and the open log (TOBJES). It
// follows the server's events: another session's change reloads it, a
// delete closes it, both only while it is not being edited. A viewer is
// made by the viewer opener only (KOtviracProhlizecu.h), which hands it
// the request through Pripojit and then lets it initialise itself from
// the event loop (CMViewerInit), so that the opener returns first.
class TFmView : public TKForm, public IViewObjct {
    Q_OBJECT
public:
    // The descendant gives the data class it serves (raises ExceptLumravia
    // for an empty or unknown one), whether it wants the text tab and on it
    // the stages of the object's workflow process, and what that tab
    // edits; it makes its object query and hands it over by SetQueObjekt.
    TFmView(QWidget* owner, const QString& kodTridyVieweru, bool zalozkaText, bool panelProcesu = false,
            const TTextZalozky& text = {});
    ~TFmView() override;

    // The class-level check of a request, before any viewer exists: false
    // when nothing is to be opened (the reason has been told). The
    // descendant's amendment of the request runs in it.
    static bool ZpracujZadost(TKBaseZadostOprohlizec& zadost,
                              const std::function<void(TKBaseZadostOprohlizec&)>& upravZadost = {});

    TKDatovaTrida* GetTridaVieweru() const { return FTridaVieweru; }
    TKWQueryTrida* QueObjekt() const { return FQueObjekt; }
    TDataSource* DsObjekt() const { return FDsObjekt.get(); }
    QTabWidget* PgCtrViewObjct() const { return FPgCtrViewObjct; }
    QWidget* TabShDetail() const { return FTabShDetail; }
    QWidget* TabShText() const { return FTabShText; }
    // Null unless the descendant asked for it.
    TPanelProcesu* PanelProcesu() const { return FPanelProcesu; }
    QWidget* TabShSouvisi() const { return FTabShSouvisi; }
    // The related-objects card, made on the first showing of its tab (null
    // before, and without a registered maker).
    IFrameSouvisi* FrameSouvisi() const;
    QLabel* LblZPwarning() const { return FLblZPwarning; }
    QLabel* LblModalWarning() const { return FLblModalWarning; }
    bool Inicializovan() const { return FInicializovan; }
    bool NovyObjekt() const { return FNovyObjekt; }
    bool Modalni() const { return FModalni; }
    const TAkceProhlizece& Akce() const { return FAkce; }
    QMenuBar* MainMenu() const { return FMainMenu; }
    QStatusBar* StatusBar() const { return FStatusBar; }
    // The cascade offset of this viewer (10 when it moved off the last one).
    int PosunOkna() const { return FPosunOkna; }
    TKZadostOprohlizec* Zadost() const { return FZadost; }
    TTBXItemProhlizec* PolozkaOkna() const { return FPolozkaOkna; }
    // The id of the open-log row of the current object; 0 while none.
    qint64 IdLogOtevreni() const { return FIdLogOtevreni; }
    const TKSaldoKontaktu& Saldo() const { return FSaldo; }

    // IViewObjct.
    TKDatObjekt* GetAktObj() override { return FAktObj.get(); }
    void SetAktObj(const TKDatObjekt* objekt) override;
    TKDatObjekt* GetMasterObj() override { return FMasterObj.get(); }
    void SetMasterObj(const TKDatObjekt* objekt) override;
    TKVazba* GetVazba() override { return FVazba.get(); }
    void SetAktVazba(const TKVazba* vazba) override;
    bool JePrispendlen() const override { return FPrispendlen; }
    // Also the pin toggle shows it.
    void SetPrispendlen(bool value) override;
    TDataSource* GetSeznam() override { return FSeznam; }
    void SetSeznam(TDataSource* seznam) override;
    QWidget* GetForm() override { return this; }
    void Pripojit(TKBaseZadostOprohlizec& zadost) override;
    // The registration the opener made this viewer by: its code and entry.
    // A viewer without one is never kept after its closing.
    void SetRegistrace(const QString& kod, const void* popiska);
    // A viewer kept after its closing taken for the next request of its
    // class: owned as a new one would be, back on the default pages and at
    // the placement of the form settings, then given the request as a new
    // one is (the object, its load, caption, menu item and open log).
    void PripojitZnovu(QWidget* vlastnik, TKBaseZadostOprohlizec& zadost);
    // The viewer takes an object, master and link set on it: while it
    // starts (or starts again), or pinned and shown while it follows a list.
    bool PrebiraObjekt() const;
    int ShowProhlizec(bool modalne) override;
    bool JeObjektEditovan(const QString& id) override;
    QWidget* GetDockHost() override { return FDockHost; }
    void SetDockHost(QWidget* host) override { FDockHost = host; }
    // Docks the viewer into its dock host: a page of a tab widget (captioned
    // "&Prohlížeč - " and the viewer's caption), else a child of the host's
    // layout; while docked its menu bar and status bar are hidden.
    void Zadokuj();
    bool JeZadokovan() const { return FDockHost && parentWidget() && FDockHost->isAncestorOf(this); }

    // The current object's class code (the window's class code for the help).
    QString DejKodTridy() const override;
    // Reloads what depends on the current object: the receivables, the
    // caption and every tab.
    virtual void NactiDataPoZmeneObjektu();
    // Builds the caption and gives it to the window, its "Objekty" item and
    // a tab that hosts the viewer.
    virtual void ObnovTitulek(QString& titulek);
    // The caption of the current state (ObnovTitulek without setting it).
    QString SestavTitulek() const;

    // The columns that read the receivables of an actor: receivables, their
    // overdue part, payables, their overdue part, over the actor bound as
    // the parameter akter (the payments agenda sets it and is told the
    // actor asked); unset, no warning is shown.
    static std::function<QString(const QString& idActor, const QString& akter)>& SloupceSaldaKontaktu();

    // The initialisation the opener posts: editing in mode 3, a new object
    // in modes 4 to 7.
    virtual void CMViewerInit();

    // New objects and editing (FmeViewEditace.cpp).
    // Starts a new object in this viewer as the request's mode says.
    virtual void InsertExecute(QObject* sender);
    // Whether a new object may be made now, else why not.
    virtual bool LzeZalozitObjekt(QString& duvod);
    // Pre-fills a new row from the master object.
    virtual void PredvyplnNovyObjekt();
    // Fills a new row from the request after the master's pre-fill, with
    // or without a master.
    virtual void InitNovyObjekt() {}
    virtual void FokusNaPrvniEdit();
    // A new object from a file; the base cannot.
    virtual bool ImportujNovyObjekt(QObject* sender);
    // True when the viewer may leave the current object: nothing edited,
    // the edit cancelled (no change) or saved.
    virtual bool ZkontrolujUlozeni();
    void KActQueEditObjektExecute();
    void ActCancelObjektExecute();
    // The object query's new-record and number events.
    virtual void QueObjektNewRecord(TDataSet* dataSet);
    virtual void QueObjektGenerujCislo(TKWQueryTrida* query, TField* field);
    // The tabs' frames that follow the object's edit, cancel and save.
    std::vector<IFrameEditace*> RamceEditace() const;
    // Hands them the object's state: in its edit or not.
    void ObnovRamceEditace();
    // Posts the edited row (the close query knows a post is running).
    void UlozObjekt();

    // Saving and deleting (FmeViewUlozeni.cpp).
    virtual void QueObjektBeforePost(TDataSet* dataSet);
    virtual void QueObjektPostDependent(TDataSet* dataSet);
    // Descendants post their dependent rows here; empty in the base.
    virtual void DoPostDependent(TDataSet* dataSet);
    virtual void QueObjektAfterPost(TDataSet* dataSet);
    // After a new object was saved (descendants start follow-up work).
    virtual void PoZalozeniObjektu();
    void ZrusAktObj();
    void ActDeleteDialogExecute();
    void KActQueDeleteObjektExecute();
    void ActDeletePropojeniExecute();
    // The dialogs of saving and deleting (made on first use).
    TCopyMoveDialog& CopyMoveDialog();
    TDeleteDialog& DelDialog();
    // The shared folders the object is linked with.
    static int PocetSdilenychSlozek(const QString& idObjektu);
    // The question of the object's data-box address and crossroads link,
    // with the open logged since a time (its log's id the first answer), the
    // read right, whether the object was ever printed and the user's
    // developer mode as further answers (in this order) when asked for,
    // and the descendant's fact (an expression of :<Id) when given, and
    // last the actor's receivables by their columns (SloupceSaldaKontaktu).
    static QString SqlSchrankyARozcestniku(bool sPravemCteni, bool sOtevrenim, bool sTiskem = false,
                                           bool sVyvojarem = false, const QString& fakt = {},
                                           const QString& saldo = {});
    // Links the object into folders (the shared-folder filing asks it);
    // unset, the filing cannot be done here and the user is told where
    // the object is.
    std::function<void(TFmView* prohlizec)> OnPropojDoSlozek;

    // Commands and their state (FmeViewAkce.cpp).
    virtual void RefrEnabEdit();
    virtual void ResetEnabVisib();
    // The print definition of the object (the class's, else the template's).
    virtual QString DejIdDefTisku();
    virtual void PoTiskuStd(bool vysledek);
    virtual void ActPrintStdExecute();
    // A new mail linked to the object, to the addressee DejAdresataMailu
    // gives when it gives one.
    void KActQueInsZpravaExecute(bool priloha);
    // The only addressee of a new mail from this viewer; none by default.
    virtual std::optional<TAdresatZasilky> DejAdresataMailu() const;
    void KActQueInsDatZpravaExecute();
    // A new related object of the class in a viewer of its own, linked to
    // this one by the role; the viewer, null when none opened.
    IViewObjct* NovySouvisejici(const QString& kodTridy, int role, quint8 priznak = 0, const QString& tridaOkna = {},
                         const std::function<void(TKZadostOprohlizec&)>& doplnit = {});
    void KActQueViewSouvisiExecute();
    // The viewer's own report query, made on first use.
    TKWQueryTisk& TiskQuery();

    // Window commands (FmeView.cpp).
    void ActSaveObjektExecute(bool zavrit);
    // The tab is one on which the object can be edited.
    bool EditovatelnaZalozka(QWidget* zalozka) const;
    // The edit that a new object's focus goes to (descendants name it).
    void SetPrvniEdit(QWidget* edit) { FPrvniEdit = edit; }
    // A viewer's own controls below the detail rows of the base viewer,
    // taking the height left.
    static void VlozPodDetail(QWidget* detail, QLayout* rozvrh);
    // The alignment choice within the nearest monitor (true) or the whole
    // desktop: stores the user's preference when it changes.
    void NastavZarovnaniNaMonitor(bool naMonitor);
    // Marks a label print of this viewer as running.
    void SetTiskStitku(bool value) { FTiskStitku = value; }

    // Address prints (FmeViewTisk.cpp).
    // The actor's address on an envelope.
    virtual void TiskObalky(const QString& idActor);
    // The actor's address on the next free label of a sheet.
    virtual void ActPrintStitekAkterExecute();
    // The rows the address prints read (adresa_protistrany,
    // adresa_odesilatele, compsmalllogo, adresa): the actor's address; a
    // viewer with addressees of its own gives theirs, empty for nothing to print.
    virtual QString SelectAdresTisku(qint64 idActor);
    // The labels from the position the user confirms: the rows of
    // SelectAdresTisku, the next free position stored after them.
    void TiskStitkuAktera(qint64 idActor);

    // Print by a chosen definition, export and import (FmeViewExport.cpp).
    // Builds the submenu of the definitions once per current object.
    void KXSubMnTiskVolbaPopup();
    QMenu* SubMnTiskVolba() const { return FSubMnTiskVolba; }
    void TiskniDleVolby(const QString& idDefinice);
    // The object to a file by a chosen export definition, then the
    // definition's application after export.
    virtual void ActObjExportExecute();
    // Content from a file into the object by the class's one import definition.
    virtual void ActObjImportExecute();

    // Service commands (FmeViewServis.cpp).
    void ActSeznamDiskusiExecute();
    // The read right on the object for the default group of the settings.
    void ActPravoCteniVsemExecute();
    void ActConfigTridaExecute();
    // The number series of the object's class, through the user's callback.
    void ActCiselnaRadaExecute();
    // The viewer's sound player bar, made once, asking for a file.
    void ActMediaPlayerExecute();
    // Pauses a playing bar; without a bar makes one.
    void ActMediaPlayerPlayStopExecute();
    TKXMediaPlayerBar* MediaPlayer() const { return FMediaPlayer; }

    // Notices (FmeViewAvizo.cpp).
    // Whether the viewer's link is an open notice for the user (or a task
    // or meeting that has one) and the tab "K avízu" with it; with the check
    // a notice link deleted elsewhere is dropped first.
    void RefrActAvi(bool kontrolaExistence);
    // The notice is about a contribution to a discussion.
    bool JeToAvizoDiskuse();
    // Whether this viewer offers notice processing at all.
    virtual bool LzeZpracovatAvizo() { return true; }
    // Run when the notice tab goes away.
    virtual void PoVyrizeniAviza() {}
    // The answers: the note window (modal when the author wants to hear of
    // the answer), a folder for a shared folder, then the server's answer.
    void ActAviPrevzitExecute(QAction* akce);
    void ActAviVratitExecute(QAction* akce);
    // The open-log timer's step: marks the notice as opened.
    void OznacAvizoOtevrene();
    bool RezimAviza() const { return FRezimAviza; }
    bool OznacitOtevreni() const { return FOznacitOtevreni; }
    TKVazba* VazbaAvi() const { return FVazbaAvi.get(); }
    const TKAppVazbaAVI& Avizo() const { return *FAvizo; }
    QWidget* TabShAvizo() const { return FTabShAvizo; }
    TFrameAviZprac* FramAviZprac() const { return FFramAviZprac; }
    // The accept (true) or reject action of a notice type; "" the other types.
    QAction* AkceAviza(const QString& typ, bool prijmout) const;
    // The object activities of the "Objekt" menu (history, notice...).
    const std::vector<TKActCinnost*>& CinnostiObjektu() const { return FCinnostiObjektu; }

    // Pinning, navigation and linking (FmeViewSpendlik.cpp).
    // The pin toggled: refused while the object is edited; over a linked
    // list the viewer moves to the list's current row.
    virtual void TBXItemSpendlikDrziSeClick();
    // One row back or forth in the list the viewer came from.
    void TBXItemSpendlikPriorClick();
    void TBXItemSpendlikNextClick();
    // Whether the pinned viewer follows the list to the object; false
    // while the viewer itself repositions the list (a move to another
    // object then unpins it).
    virtual bool PovolitPresunSeznamu(const TKDatObjekt* objekt);
    void ActPropojProjektVlastniExecute();
    void ActPropojDoSlozekExecute();
    void ActPropojitSeSchrankouExecute();
    void ActVlozitDoSchrankyExecute();
    // The drag of the mark carries the current object (sending allowed,
    // moving not, as if with the right button).
    TKDragObject* ImgDaDStartDrag();
    TKZnackaTazeni* ImgDaD() const { return FImgDaD; }
    // The dock of the viewer's toolbars; "Soubor" is its first toolbar.
    TKXDock* DockProhlizec() const { return FDockProhlizec; }
    TKXToolBar* ToolbarSoubor() const { return FToolbarSoubor; }
    // "Vlastní ...": the toolbar customising dialog over the dock.
    void ItMnZobrTBarVlastniClick();
    void ActViewParentObjctExecute();
    void ItMnObjRozcestnikClick();
    // Whether the current object has a link of the role to the logged-in user.
    bool JeVazbaUzivatele(int role);
    void SubMnOdstranitPopup();
    void SubMnCinnostiClick();
    TKSubMnCinnosti* SubMnCinnosti() const { return FSubMnCinnosti; }

    // Placement (FmeViewRozvrh.cpp).
    void NactiFormProperty() override;
    void UlozFormProperty() override;
    // The clock of the placement (tests give a fixed one).
    static std::function<int()>& SekundyDne();

protected:
    // The descendant's object query (not owned; usually a child component).
    void SetQueObjekt(TKWQueryTrida* query);
    // Whether a new object is linked to the master when it is saved; a
    // descendant that filled a field of its own relation with the master
    // turns it off.
    void SetPredvyplnitVazbu(bool value) { FPredvyplnitVazbu = value; }
    // A server event of the object query.
    virtual void QueObjektSQLQuovaEvent(TSQLQuovaDataSet* dataSet, TSQLQuovaEvent* event);

    void DoClose(TCloseAction& action) override;
    // A close that hid the viewer to be kept refuses Qt's close event: an
    // accepted one destroys the native window, which the next showing
    // would make, lay out and fit on the screen again. close() answers
    // false then (the window is hidden all the same); the closings that ask
    // (the program's end) never keep a viewer.
    void closeEvent(QCloseEvent* event) override;
    // Whether the keeper holds this viewer, hidden for the next opening.
    bool JePonechan() const;
    // Whether this kind of viewer may be kept hidden after its closing and
    // given the next request of its class; the descendant says so once
    // moving to another object resets all it shows.
    virtual bool LzePonechat() const { return false; }
    // Whether a kept viewer's class query may stay open while hidden (its
    // server events ignored): the next opening reads the row again into
    // the same fields, so nothing the class reads only when the query
    // opens may depend on the row.
    virtual bool PonechatQueryOtevrenou() const { return false; }
    // Forgets what was read for the last object and is read again only for
    // another one (a sheet's rows, a showing chosen for it): a kept viewer
    // taken again reads it anew, as a new viewer does.
    virtual void ZapomenPosledniObjekt() {}
    // Whether saving the object may change its actor's receivables and
    // payables (a document's save does); the reload after a save of an
    // object stored before reads them again only then.
    virtual bool UlozeniMeniSaldo() const { return true; }
    // Whether saving the object may change its default data-box address
    // (its own electronic addresses); the reload after a save of an object
    // stored before asks the data-box question again only then, or when
    // the save changed what the server's read right reads.
    virtual bool UlozeniMeniSchranku() const { return true; }
    // The actor of the shown object for the receivables warning, empty for
    // none; a descendant whose class query reads it answers without asking.
    virtual QString IdAkteraObjektu() const;
    // A fact of the object the descendant still lacks for the row just
    // read, asked with the load's data-box question instead of by a round
    // trip of its own: an integer expression of :<Id, none when nothing is
    // lacking. Its answer goes to PrevezmiFakt; a failed question gives none.
    virtual QString SqlChybejicihoFaktu() const { return {}; }
    virtual void PrevezmiFakt(int /*odpoved*/) {}
    // Escape closes a viewer on its own that edits nothing (while editing
    // it is the user's to save or cancel first).
    bool ZaviraEscape() const override;
    // Shows the card "Souvisí" for the current object when its tab is the
    // current one.
    void ObnovKartuSouvisi();
    // The card's urgency stored with the window, else the user's preference.
    QString UlozenaNalehavostSouvisi();
    void DoShow() override;
    void Activate() override;
    bool CloseQuery() override;
    bool IsShortCut(QKeyEvent* event) override;

private:
    static TDbZakl& DbZakl();
    static TKSQLConnection& Session();
    // A Boolean of the user's viewer preferences (section PROB).
    static bool PrefBool(const QString& nazev, bool def);
    // Whether the object was ever printed (the load's data-box question
    // asks it; an object this viewer has just created was not).
    QString NapovedaTisku() const;
    void VytvorZalozky(bool zalozkaText, bool panelProcesu, const TTextZalozky& druhTextu);
    QWidget* VytvorEditText(const TTextZalozky& druhTextu);
    // The text tab's edit, made on the tab's first showing unless the
    // process panel needs it from the start.
    void VytvorTextZalozky();
    // The text tab's content follows the object while the tab is shown.
    void ObnovZalozkuText();
    void OdpojUdalostiQuery();
    void PripojUdalostiQuery();
    // The request taken over and the object loaded (Pripojit's work).
    void PripojitZadost(TKBaseZadostOprohlizec& zadost);
    // Closed by the user as it opened: a plain view of a saved object that
    // edits and changed nothing, neither modal, docked nor pinned.
    bool LzePonechatPoZavreni() const;
    // Hidden and kept for the next request of its class (no server events,
    // no list, no related card): false when the keeper refused it.
    bool PonechejPoZavreni();
    // The tab widgets' pages back to those of the first opening.
    void ZobrazVychoziStranky();
    // The record of the last active viewer (class and place) for the cascade.
    void ZaznamenejPosledni(bool aktivni);
    bool VarujPriZavirani(const QString& operace) const;
    bool NactiObjekt(const TKDatObjekt& objekt);
    void OtevritQuery();
    // What a load reads of the actor's receivables: the actor and the
    // columns of its amounts.
    struct TCteniSalda {
        QString IdActor;
        QString Sloupce;
    };
    // The receivables shown reset; none when there is nothing to read.
    std::optional<TCteniSalda> ZacniSaldo();
    // The receivables read alone.
    void CtiSaldo(const TCteniSalda& cteni);
    // The outputs of the amounts, in the order of their columns.
    static void PridejVystupySalda(TKHostVars& vars);
    // The amounts answered from the index odpoved on, and the warning.
    void PrevezmiSaldo(const TKHostVars& vars, int odpoved);
    // Asked once per object; true when it was asked (and read saldo).
    bool NactiSchrankuARozcestnik(const TCteniSalda* saldo);
    // The question of NactiSchrankuARozcestnik; with otevreniOd it logs the
    // open in the same call (FIdLogOtevreni), since then, or from now for 0,
    // and with saldo it reads the receivables too (after a failure the
    // question and the receivables are asked apart, so that each fails as
    // it does alone). False when the question failed.
    bool ZjistiSchrankuARozcestnik(std::optional<TDateTime> otevreniOd, const TCteniSalda* saldo = nullptr);
    bool CinnostBezPrav() const;
    // The values of the row's columns that the server's read right reads
    // (owner, owning group, their rights, class); none without all of them
    // or while the row is edited.
    std::optional<QStringList> SloupcePravaCteni() const;
    // After a save of an object stored before: the last data-box question's
    // answers stand (the read right given again for the reload's scope).
    bool PonechOdpovediSchranky();
    void RestartujTimer();
    void TimerOtevreni();
    // The open logged; with the time the user began to create the object
    // the open starts then.
    qint64 LogujOtevreni(TDateTime zacatek = 0);
    void LogujZavreni();
    void VytvorAkce();
    void VytvorMenu();
    // The menus whose items or submenus the toolbars carry (the program's
    // windows menu may be missing without the global actions).
    struct TMenuListu {
        const QMenu* Soubor;
        const QMenu* Upravy;
        const QMenu* Objekt;
        const QMenu* Nastroje;
        QMenu* Okna;
        QMenu* Napoveda;
    };
    void VytvorListy(QMenu* panely, const TMenuListu& menu);
    bool UkladaSe() const;
    void VolbaPredlohy();
    bool Edituje() const;
    void PoOdstraneni(bool odstranenaVazba, bool objekt, const QString& rutina);
    void ObnovSeznam(const QString& rutina);
    void ZaradDoSdileneSlozky();
    void PrepocitejVazbuPredUlozenim();
    void VytvorAkceAviza();
    void VytvorAkceTiskuAdres(QMenu* tisk);
    // The discussions and the read right into the object menu, the class
    // configuration, the number series and the sound player into the tools.
    void VytvorAkceServisu(QMenu* objekt, QMenu* nastroje);
    void VytvorAkceTiskuDleVolby(QMenu* tisk, QMenu* soubor);
    // False (the user told) for an object without an actor.
    bool AkterZnam(const QString& idActor);
    void VytvorCinnostiObjektu(QMenu* menu);
    // Hands the activities the current object, master, link and state.
    void NastavCinnostiObjektu();
    bool NajdiAvizo();
    void ZobrazZalozkuAviza();
    void SkryjZalozkuAviza();
    void OdpovezNaAvizo(QAction* akce, bool souhlasi);
    void VytvorAkcePropojeni();
    // Hooks the viewer to the linked list of the data source (or unhooks it).
    void NavazSeznam(TDataSource* seznam);
    void KrokSeznamu(bool dalsi);
    class TNavazani;
    std::unique_ptr<IKNavazanyProhlizec> FNavazani;
    QPointer<TKWQuerySezDO> FNavazanySeznam;
    std::unique_ptr<TKDragObject> FDragObjekt;
    TKZnackaTazeni* FImgDaD = nullptr;
    TKXDock* FDockProhlizec = nullptr;
    TKXToolBar* FToolbarSoubor = nullptr;
    TKSubMnCinnosti* FSubMnCinnosti = nullptr;

    TKDatovaTrida* FTridaVieweru = nullptr;
    TKWQueryTrida* FQueObjekt = nullptr;
    std::unique_ptr<TDataSource> FDsObjekt;
    QTabWidget* FPgCtrViewObjct = nullptr;
    QWidget* FTabShDetail = nullptr;
    QWidget* FTabShText = nullptr;
    // What the text tab will edit, until its edit is made.
    std::optional<TTextZalozky> FOdlozenyText;
    TPanelProcesu* FPanelProcesu = nullptr;
    QWidget* FTabShSouvisi = nullptr;
    TKartaSouvisi* FKartaSouvisi = nullptr;
    QLabel* FLblZPwarning = nullptr;
    QLabel* FLblModalWarning = nullptr;
    QPointer<TTBXItemProhlizec> FPolozkaOkna;
    QPointer<QTimer> FTimerOtevreni;
    qint64 FIdLogOtevreni = 0;
    // The first load of a request logs the open with its data-box question.
    bool FLogovatSOtazkou = false;
    // The object whose read right the request's check found, during that
    // first load.
    QString FCteniOvereno;

    std::unique_ptr<TKDatObjekt> FAktObj;
    std::unique_ptr<TKDatObjekt> FMasterObj;
    std::unique_ptr<TKVazba> FVazba;
    QPointer<TDataSource> FSeznam;
    // The caller's request when modal, else the copy that FVlastniZadost holds.
    TKZadostOprohlizec* FZadost = nullptr;
    std::unique_ptr<TKZadostOprohlizec> FVlastniZadost;
    TKSaldoKontaktu FSaldo;

    bool FNovyObjekt = false;
    bool FInicializovan = false;
    bool FInicializuje = false;
    bool FZavira = false;
    QPointer<QWidget> FDockHost;
    bool FModalni = false;
    bool FPrispendlen = false;
    quint8 FPriznakyZadosti = 0;

    TAkceProhlizece FAkce;
    QMenuBar* FMainMenu = nullptr;
    QStatusBar* FStatusBar = nullptr;
    std::unique_ptr<TCopyMoveDialog> FCopyMoveDialog;
    std::unique_ptr<TDeleteDialog> FDelDialog;
    std::unique_ptr<TKWQueryTisk> FTiskQuery;
    TDateTime FCasZalozeni = 0;
    // Asked with the first load's data-box question.
    mutable std::optional<bool> FVyvojarskyRezim;
    // Set by the save of a new object for the reload after it.
    bool FPraveZalozeny = false;
    // A kept viewer taken again with its query open: the next load reads
    // the row even of the same object.
    bool FCistZnovu = false;
    // Set by a save that cannot change the balance shown: the reload keeps it.
    bool FSaldoPlati = false;
    QPointer<QWidget> FPrvniEdit;
    bool FPredvyplnitVazbu = false;
    bool FVytvoritVazbu = false;
    bool FRezimAviza = false;
    bool FOznacitOtevreni = false;
    std::unique_ptr<TKVazba> FVazbaAvi;
    std::unique_ptr<TKAppVazbaAVI> FAvizo;
    QWidget* FTabShAvizo = nullptr;
    TFrameAviZprac* FFramAviZprac = nullptr;
    // The answer pairs by notice type ("" the other types).
    std::vector<std::tuple<QString, QAction*, QAction*>> FAkceAviza;
    // Owned by their menu items.
    std::vector<TKActCinnost*> FCinnostiObjektu;
    bool FUkladaSe = false;
    bool FUkladaNovy = false;
    bool FNastavujeAktObj = false;
    bool FPresunSeznamu = false;
    bool FTiskStitku = false;
    QMenu* FSubMnTiskVolba = nullptr;
    TKXMediaPlayerBar* FMediaPlayer = nullptr; // a child of the viewer, made on first use
    QString FTiskVolbaObjekt; // the object the print-by-choice submenu was built for
    bool FStavRadkuVisible = true;
    // The current object has a default data-box address.
    bool FMaDatovouSchranku = false;
    // The current object was printed at least once.
    bool FByloTisteno = false;
    // The object whose data-box question a save asked with its open log:
    // the reload after it asks no more.
    QString FSchrankaZjistena;
    // The last data-box question's answers with the read-right columns of
    // the row they were given for.
    struct TOdpovedSchranky {
        QString IdObjektu;
        bool Schranka = false;
        std::optional<bool> Cist;
        std::optional<QStringList> SloupcePrava;
    };
    TOdpovedSchranky FOdpovedSchranky;
    int FPosunOkna = 0;
    // The registration the opener made the viewer by (KOtviracProhlizecu).
    QString FKodRegistrace;
    const void* FRegistrace = nullptr;
    // The object was saved or deleted in this opening.
    bool FZmenen = false;
    // The pages each tab widget showed at the first opening.
    std::vector<std::pair<QPointer<QTabWidget>, int>> FVychoziStranky;
};

// The statement of the address prints' one row: the actor's postal address
// (as adresa_protistrany and adresa), the firm's own (adresa_odesilatele)
// and its logo (compsmalllogo).
QString SelectAdresAktera(qint64 idActor);
// The definitions of the print-by-choice submenu for the class :<KodTridy.
QString SelectTiskuDleVolby();
// The export definitions for the class :<KodTridy of the kinds :<Druhy;
// with a PDF printer, HTML exports only from the general "OB" ones.
QString SelectExportu(bool pdfTiskarna);
// The file with the extension, unless it already ends with it (any case).
QString SouborSPriponou(const QString& soubor, const QString& pripona);

// The captions, hints and images of the registered activities from the
// branch's TTRCIN, and the user's list of the activities that are enabled
// there; an activity without its row is told and left out. Run once after
// the login.
void NactiTextyCinnosti();
