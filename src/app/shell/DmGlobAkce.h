#pragma once

#include "app/shell/StartAplikace.h"
#include "platform/KMessage.h"
#include "platform/TObject.h"

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class TKSpeedSearchEdit;
class TKWQuerySezDO;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class IViewObjct;
class TComponent;
class TDataSet;
class TDataSource;
class TField;
struct TDadDefinice;
class TDbZakl;
class TKActQueInsert;
class TKXSubmenuItem;
class TObject;
class TKDatObjekt;
class TKFilter;
class TKIniFile;
class TKPopiskaModulu;
class TKZadostOprohlizec;
class TTBXItemProhlizec;
class TKBehAplikace;
class TKActCinnGlob;
class TKXItemAkce;

// Who sees which commands of the catalogue, by the user's administrator
// bits (TKUserLumra's kua_*).
struct TViditelnostAkci {
    bool TiskManazer = false;        // "Konfigurace tiskových sestav": developers
    bool ProfilSql = false;          // profiling and the upgrade service: developers and top administrators
    bool Monitor = false;            // "Monitor SQL serveru": any administrator bit
    bool VyvojarskeNastroje = false; // classes and roles, the test forms: developers

    bool operator==(const TViditelnostAkci&) const = default;
};
TViditelnostAkci DejViditelnostAkci(quint16 pravaAdmin);

// What the morning check says of the accounting periods: today lies after
// the last one, or (to the top and accounting administrators) the last one
// ends within 12 days.
enum class TUpozorneniObdobi { Zadne, MimoObdobi, KonecBlizko };
TUpozorneniObdobi DejUpozorneniObdobi(int dnyDoKonce, bool spravce);

// One run of the object choice dialog "Výběr objektu" of the viewers'
// framework, which the shell does not build: what the global actions set
// before the run and read after it.
class IKDialogObjekt {
public:
    virtual ~IKDialogObjekt();
    virtual void SetCaption(const QString& text) = 0;
    // 1 an object edit with search, 2 a drop-down list of objects.
    virtual void SetStyl(quint8 styl) = 0;
    virtual void NastavTridu(const QString& kodTridy) = 0;
    virtual void SetFiltr(const TKFilter& filtr) = 0;
    virtual void SetVybranyObjekt(const TKDatObjekt& objekt) = 0;
    // The modal result (1 OK).
    virtual int Spust() = 0;
    virtual void DejVybranyObjekt(TKDatObjekt& objekt) = 0;
};

// The application-wide actions of the main client, one for the run, made
// after the main data module and before the main window and kept in the
// process context: the viewer openers every window uses, the object
// choice, the search for a viewer that edits an object, the handler of
// the messages other programs send, the first-login tasks, the module's
// per-user settings (TGLIFK row "GlobAkce") and the "Okna" menu with its
// recent modules, the whole module tree and the "Objekty" list of open
// viewers, in which the viewer opener finds a viewer to reuse. It is the
// receiver of the command line's requests and of the other programs'
// messages.
class TGlobAkce : public QObject, public IPrijemceStartu {
    Q_OBJECT
public:
    explicit TGlobAkce(TDbZakl& dbZakl);
    ~TGlobAkce() override;

    // The current context's instance; raises EAppContext when there is none.
    static TGlobAkce& Current();
    static TGlobAkce* Find();

    // Viewer openers. None lets an exception out: it is shown in a message box.
    void OtevriProhlizec(TKZadostOprohlizec& zadost, QWidget* vlastnik);
    void OtevriProhlizecObjektu(const TKDatObjekt& objekt, QWidget* vlastnik);
    void OtevriProhlizecId(const QString& id, QWidget* vlastnik, bool modalne);
    void OtevriProhlizecTridy(const QString& kodTridy, quint8 priznaky);
    // A search folder from the list's current conditions, placed by the
    // user in the folder tree (DmGlobAkceSluzby.cpp); an unfiltered list
    // asks first. The folder's viewer opens when the user asked for it.
    void VytvorVyhledavaciSlozku(TKWQuerySezDO* seznam, QWidget* vlastnik);
    // A mail through the session's mail sending, under the hourglass.
    bool PosliMail(const QString& odesilatel, const QString& prijemce, const QString& predmet, const QString& text,
                   qint16 typMailu, const QString& idObjct);
    // The quick search of the edit's text within the context class
    // (DmGlobAkceHledani.cpp): opens the object it names, or the finder;
    // the edit keeps the text in its history and is cleared.
    void RychleHledani(TKSpeedSearchEdit& edit, const QString& kodKontextu, bool explicitniTrida);
    // Opens the object of a notice for its addressee, the logged-in user.
    void UkazAvizo(const QString& idAviza);
    // The registered window of the code, modal, with the object as its
    // context; an unregistered code does nothing.
    void OtevriOknoModalne(const QString& kodOkna, const TKDatObjekt* objekt);
    // The object choice; true with the chosen object copied in after OK.
    bool VyberObjekt(const QString& kodTridy, QWidget* vlastnik, TKDatObjekt& objekt, const QString& titulek,
                     quint8 styl, const TKFilter* filtr);
    // The first open viewer that edits the object (unsaved changes).
    bool NajdiOtevrenyProhlizec(const QString& id, QWidget*& okno) const;

    // The messages of other programs and of the command line. Both id
    // halves zero bring the most recently activated window up.
    void ZpracujZpravu(const TKZpravaOkna& zprava);
    // Opens the mail waiting in the new-mail hand-over file.
    void OtevriNovyMail();
    // A module window has opened: the first-login tasks, once per login
    // (only while the run state is "starting"; then it is "running").
    void PoOtevreniModulu();
    // Switching back to the program brings an active modal window up.
    void AktivaceAplikace();

    // IPrijemceStartu: each request as its message; the start module
    // through its descriptor.
    void OtevriAvizo(std::int64_t idAviza) override;
    void OtevriProhlizec(std::int64_t idObjektu) override;
    void NovaPosta() override;
    void OtevriModul(TKPopiskaModulu* popiska, const QString& kod) override;

    // The module's settings, loaded on first use; null while the server
    // is down.
    TKIniFile* GetFormProperty();
    // Writes the recent modules and the settings back; only after a module
    // or viewer window was shown in this run.
    void UlozNastaveni();
    // A module or viewer window was shown (the settings may be saved).
    void ZaznamenejZobrazeniOkna();

    // The "Okna" menu (DmGlobAkceMenu.cpp).
    QMenu* SubMnOkna() const { return FSubMnOkna; }
    QMenu* SubMnObjekty() const { return FSubMnObjekty; }
    QMenu* SubMnModuly() const { return FSubMnModuly; }
    // The recent modules, newest first.
    QList<QAction*> PosledniModuly() const;
    void OznacModulyOken(const QString& kodModulu);
    void ItemMenuModulClick(QAction* polozka);
    void NaplnOstatniModuly(QTreeWidget* strom);
    // The recent modules stored in "MODULES_LIST" (after login).
    void ObnovPosledniModuly();
    TTBXItemProhlizec* PridejProhlizecDoMenu(QWidget* okno, const QString& titulek, const QString& idVazby,
                                             const QString& idObjektu);
    void OdeberProhlizecZMenu(QWidget* okno);
    // The "Objekty" entries in menu order.
    QList<TTBXItemProhlizec*> PolozkyObjektu() const;
    void ItemMenuObjTbxClick(TTBXItemProhlizec* polozka);
    void ActWindowListExecute();
    // Fills the stores, cash desks or bank accounts on their first popup.
    void SubMnZasobnikyPopup(QMenu* podmenu);
    QMenu* SubMnSklady() const { return FSubMnSklady; }
    QMenu* SubMnPokladny() const { return FSubMnPokladny; }
    QMenu* SubMnBanUcty() const { return FSubMnBanUcty; }

    // The "Nový ..." commands (DmGlobAkceNovy.cpp) between the submenu's
    // two separators tagged TagOddelovaceInsAkci: the class's own commands,
    // then its creatable subclasses (the recently created ones for a big
    // subtree). Rebuilt only when forced, for another class or after the
    // recent list changed; prvniKodTridy gets the first command's class.
    // Without onExecute the commands run ActQueInsExecute.
    void VlozInsActDoMenu(TKXSubmenuItem* menu, const QString& kodTridy, TDataSource* dataSource, bool vynutit,
                          QString& prvniKodTridy, const TNotifyEvent& onExecute = {}, quint8 priznaky = 0);
    // Hides the commands; the next VlozInsActDoMenu rebuilds them.
    void SkryjInsAkce(TKXSubmenuItem* menu);
    // The class of the first command, empty (and said so) when none.
    QString DejPrvniInsTriduMenu(TKXSubmenuItem* menu);
    // The viewer of a new object for the insert action (the sender); a
    // failure is reported, never raised.
    void ActQueInsExecute(TObject* sender);
    // "Nová zásilka (e-mail)" and the mail to the support desk.
    void KActQueNewMailExecute();
    void ActMailPodporaExecute();
    QAction* KActQueNewMail() const { return FKActQueNewMail; }
    QAction* ActMailPodpora() const { return FActMailPodpora; }
    // The recently created classes stored in "INS_CLASS_LIST" (after login).
    void ObnovVlozeneTridy();
    static constexpr int TagOddelovaceInsAkci = 555;
    // Adds the two tagged separators that enclose the commands.
    static void PridejOddelovaceInsAkci(QMenu* menu);

    // Logs the start ('S') of this run in the objects' log under the user,
    // with the client's network address (the row's id is kept), and runs
    // the daily checks on the first run of the day; any other kind ends
    // the run's row.
    void LogujBeh(QChar druh);
    // The checks of the first start of the day (DmGlobAkceKontroly.cpp),
    // in their order; an exception ends the rest and is reported.
    void LogujChodLumravie(bool simulace);
    void ActStartCtrForceExecute() { LogujChodLumravie(true); }
    // The developers' check of the class declarations: the "DT" entities
    // without a class of their table, the classes without such an entity.
    static QString SqlNadbytecneTabulky();
    static QString SqlChybejiciTabulky();
    // The automatic reply: is it on, and switching it off.
    static QString SqlAutomatickaOdpovedZapnuta();
    static QString SqlVypniAutomatickouOdpoved();
    // Who clears the temporary tables each morning, and the clearing.
    static QString SqlJsemAutor();
    static QString SqlUklidDocasnychTabulek();
    // Read after login: the user's last run was not today.
    bool PrvniBehDnes() const { return FPrvniBehDnes; }
    void NactiPrvniBehDnes();

    // The run watch (KBehAplikace): the event controller, the inactivity
    // limit, the watchdog and the idle handler, bound to the main window.
    TKBehAplikace& BehAplikace() const { return *FBeh; }
    // The main window's close: the run state 2 and the run's end logged,
    // or back to 1 when the close was refused.
    void NastavKonec(bool konec);
    bool JeKonec() const;
    // Each from the last window to the first; false when one refused.
    bool ZavriProhlizece();
    // The module windows, then the module's settings saved and the event
    // controller stopped.
    bool ZavriModuly();

    // The action catalogue (DmGlobAkceKatalog.cpp): every command by its
    // name, the menus other windows link into their menu bars.
    QAction* Akce(const QString& jmeno) const;
    QMenu* SubMnNastroje() const { return FSubMnNastroje; }
    QMenu* SubMnKonfigurace() const { return FSubMnKonfigurace; }
    QMenu* SubMnKonfigLumravia() const { return FSubMnKonfigLumravia; }
    QMenu* SubMnKonfigTiskarna() const { return FSubMnKonfigTiskarna; }
    QMenu* SubMnKonfigProvozni() const { return FSubMnKonfigProvozni; }
    QMenu* TestForms() const { return FTestForms; }
    // After login: the module actions get their module descriptors.
    void InitModulAkce();
    // After login: captions, visibility, enabled state and short-cuts for
    // the user, and the run watch started.
    void RefreshActions();
    // Opens the module of the action's descriptor.
    void ActFrmIFOExecute(QAction* akce);
    // The own password: set on the server and kept by the connection for
    // its later logins of this run.
    void ActUserSetPasswordExecute();
    qint64 IdUdalostiBehu() const { return FIdUdalostiBehu; }
    // The status bar's user text: the user's name and the own organisation.
    QString TextUzivatele() const;

    // The settings' row name and the recent list's setting.
    static QString JmenoNastaveni() { return QStringLiteral("GlobAkce"); }
    // The text "LAST_VER_REL_HELP" compares: "Verze: major.minor" and the
    // release, of an application version "major.minor.release...".
    static QString TextVerze(const QString& verze);
    // The help topic of a version's news, "K_PPAktualInfo_V<major>_R<release, 3 digits>_H".
    static QString TemaNovinek(const QString& verze);
    // The SQL of the stores, cash desks or bank accounts still valid.
    static QString SqlZasobniku();
    static QString SqlInventury();

    // Export and print aids (DmGlobAkceExport.cpp).
    // The after-export settings window of the definition for this station
    // (a top administrator may choose every station's); its "continue" box.
    bool NastavApplPoExportu(const QString& idDefinice);
    // Starts the definition's application after an export of the file, as
    // its settings say (asking first unless they say to start); true when
    // started. A missing or not executable program is refused and told.
    bool ExecApplAfterExport(const QString& idDefinice, const QString& soubor);
    // The object to a file through the definition's SQL routine (the
    // command before export first, the file chosen in the definition's
    // last folder); true when anything was exported. A definition without
    // a routine, or one the branch does not have, raises ExceptLumravia.
    bool SqlExportObjctExec(const QString& idDefinice, const QString& idObjektu, const QString& soubor);
    // Rows to an XML file through the definition's DaD: the caller's
    // dataset, else the rows of the definition's query (with the condition,
    // on the user's own login), else the DaD's own source. The command
    // before export runs first, the file is chosen in the definition's last
    // folder and read back before the application after export starts;
    // with a blob field the file also goes into it. True when written. A
    // definition without a DaD, or with one the branch does not have,
    // raises ExceptLumravia.
    bool ExportujDleDaD(const QString& idDefinice, TDataSet* data, const QString& podminka, bool jenSDaty,
        const QString& idObjektu, const QString& soubor, TField* blob = nullptr);
    // The print margins the system recommends, in mm from the paper's edge.
    static constexpr QMargins DoporuceneOkraje{18, 15, 10, 10};
    // Once a day: offers to set the print margins to the recommended ones,
    // unless the user asked not to be asked again.
    void KontrolaOkrajuTisku();

    // Product labels (DmGlobAkceStitky.cpp): the user confirms the number
    // and picks the kind (empty or "XXXX": the product's own; without a
    // contact also each contact's own kind of it), the label source goes to
    // this station's data file through the branch's transfer program, and
    // the station's label application starts. Missing settings or product
    // id are told; a branch without the transfer program prints nothing.
    void TiskStitkuProduktu(const TKDatObjekt& produkt, const QString& idKontaktu, int pocet, const QString& druh);
    // "Nastavení tisku produktových štítků" of this station.
    void ActTiskExportStitkuExecute();
    // "Tisk produktových štítků": a product chosen, one label of its own kind.
    void ActTiskStitkuProduktuExecute();
    // The logged-in user's callbacks (bound by RefreshActions). An address
    // box shows its relation's default addresses in the reduced relation
    // window; without a relation it is told.
    void UserLumraUkazProhlVazby(const QString& idVazby, TComponent* owner);
    // The number series of the object dataset's class, its object's series
    // located; a dataset without a class is warned of.
    void UserLumraInfoCisRada(TDataSet* queObj);

private:
    void VytvorKatalog();
    QAction* NovaAkce(QMenu* seznam, const char* jmeno, const QString& titulek, int obrazek, const QString& zkratka,
                      std::function<void()> provedeni);
    TKXItemAkce* NovaAkceCinnosti(const char* jmeno, const QString& titulek, const QString& kodCinnosti,
                                  std::function<void()> provedeni);
    void VytvorMenuKatalogu();
    void PropojBehAplikace();
    void ObnovViditelnost();
    void ObnovZasobniky();
    void PripojUzivatele();
    QWidget* AktivniOkno() const;
    // A window over the session, modal, through the modal runner.
    template <class TOkno, class... TArgs>
    void SpustOkno(TArgs&&... argumenty);
    void ActFrmMonitorExecute();
    void ActAlarmSendExecute();
    void ActSqlProfilesExecute();
    void ActUserPrefExecute(const QString& modul);
    void ActTiskNastaveniExecute(bool stranka);
    void ProvedPrvniPrihlaseni();
    // The daily checks one by one (DmGlobAkceKontroly.cpp).
    void KontrolaDeklaraciTrid();
    void ZobrazKontrolniSlozky(bool simulace, bool& velkaPosta);
    void KontrolaVelkePosty();
    void ZobrazAktualniUkoly();
    void KontrolaUcetnihoObdobi();
    void KontrolaAutomatickeOdpovedi();
    void UklidDocasnychTabulek();
    void NabidniNovinky();
    void VyvolejOkno();
    void ZobrazChybu(const std::exception& e) const;
    void VytvorMenu();
    void PridejPevnouPolozku(const QString& titulek, const QString& kodModulu);
    QAction* NovaPolozkaModulu(TKPopiskaModulu* popiska);
    int IndexSeparatoru(QAction* separator) const;
    void PridejVetevModulu(QMenu* menu, QTreeWidgetItem* uzel);
    void ItemMenuZasobnikClick(TTBXItemProhlizec* polozka);
    void VytvorAkceMailu();
    // The viewer opener's viewer for the request, shown; raises when the
    // program has no viewers.
    void ZobrazNovyProhlizec(TKZadostOprohlizec& zadost, QWidget* vlastnik, bool modalne);
    void UlozVlozeneTridy(TKIniFile& nastaveni);
    // The definition's command before export, :IdObjct bound; false (told
    // under the routine's name) when it fails.
    bool ProvedPrikazPredExportem(const QString& idDefinice, const QString& idObjektu, const QString& rutina);
    // The save dialog in the folder remembered under the key; empty when cancelled.
    QString ZvolSouborExportu(const QString& klic, const QString& navrh);
    // The rows of the definition's query or the DaD's source, opened on the
    // user's login; raises when the name is no identifier.
    std::unique_ptr<TDataSet> OtevriDataDaD(const QString& idDefinice, const QString& zdroj, const QString& podminka);
    // The DaD's document into the file, read back; false (told) when it does not read back.
    bool ZapisSouborDaD(const TDadDefinice& dad, const QString& nazevDaD, TDataSet& data, const QString& soubor);

    TDbZakl& FDbZakl;
    std::unique_ptr<TKIniFile> FNastaveni;
    std::unique_ptr<TKZadostOprohlizec> FZadost;
    bool FOknoZobrazeno = false;
    qint64 FIdUdalostiBehu = 0;
    bool FPrvniBehDnes = false;
    TKBehAplikace* FBeh = nullptr;
    std::vector<TKActCinnGlob*> FAkceCinnosti;
    QMenu* FSubMnNastroje = nullptr;
    QMenu* FSubMnKonfigurace = nullptr;
    QMenu* FSubMnKonfigLumravia = nullptr;
    QMenu* FSubMnKonfigTiskarna = nullptr;
    QMenu* FSubMnKonfigProvozni = nullptr;
    QMenu* FTestForms = nullptr;
    QPointer<QWidget> FMonitor;
    QPointer<QWidget> FAlarmSend;
    QPointer<QWidget> FSqlProfily;

    QMenu* FSubMnOkna = nullptr;
    QMenu* FSubMnSklady = nullptr;
    QMenu* FSubMnPokladny = nullptr;
    QMenu* FSubMnBanUcty = nullptr;
    QMenu* FSubMnModuly = nullptr;
    QMenu* FSubMnObjekty = nullptr;
    QAction* FItMnSeparOknaNadZasobniky = nullptr;
    QAction* FItMnSeparOknaNadModuly = nullptr;
    QAction* FItMnSeparOknaPodModuly = nullptr;
    QAction* FItMnObjekty = nullptr;
    QAction* FKActQueNewMail = nullptr;
    QAction* FActMailPodpora = nullptr;
};
