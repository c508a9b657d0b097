#pragma once

#include "app/shell/start/FrmLogAppl.h"
#include "app/shell/start/IFolderView.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "visual/actions/TKPopiskaOkna.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

struct TKPrirazeniVazeb;
class TKDatObjekt;
class TKSQLConnection;
class IKDialogObjekt;
class IModulLumra;
class IViewObjct;
class TDataSet;
class TDocCacheBase;
class TDocInfoCache;
class TKActCinnost;
class TKEveActChangeAvizo;
class TKEveActVazba;
class TKDatovaTrida;
class TKDatovySlovnik;
class TKGlobInfo;
class TKOleDataObject;
class TKSQLConnection;
class TKUserDialog;
class TKUserLumra;
class TKZadostOprohlizec;

// The viewer opener of the viewers folder, which the shell does not link:
// opens or reuses the viewer of a request, owned by the given widget;
// null when nothing was opened. It does not show the viewer.
using TKOtviracProhlizecu = std::function<IViewObjct*(QWidget* vlastnik, TKZadostOprohlizec& zadost)>;

// The main client's command-line switches ("/DB=", "/APPL=", "/USR=",
// "/PWD=", "/MOD=", "/UPGRA", "/NOPDF"; "/IDE" is accepted). Every value
// but the password is upper-cased and cut to 50 characters; later
// switches overwrite earlier ones. The password is kept as typed:
// "/PWD=@file" reads it from a file that only its owner may read,
// "/PWD=-" from the first line of standard input, and one written on the
// command line itself (which every user of the machine sees) is noted in
// Varovani.
struct TPrepinace {
    QString Server;
    QString Vetev;
    QString Uzivatel;
    QString Heslo;
    QString Modul;
    bool Upgra = false;
    bool BezPdf = false;
    QStringList Varovani;

    // Raises ExceptLumravia for a password file that cannot be read or that
    // others may read; stdin is read only for "/PWD=-".
    static TPrepinace Rozeber(const QStringList& argumenty);
};

// Reads the password of "/PWD=@file": the file's first line; the file must
// be a regular file readable by its owner only.
QString CtiSouborHesla(const QString& soubor);

// The window of the run that pops up the logged-in user's alarms.
class IOknoAlarmu {
public:
    virtual ~IOknoAlarmu();
    // Lists the alarms; with one at least the window shows (modally when
    // asked), else nothing happens.
    virtual void ZobrazAlarmy(bool modalne) = 0;
};

// The frame of the catalogue texts assigned to an object (and its free
// text), which the stock agenda gives to the viewers of other agendas.
class IRamecPrirazenychTextu {
public:
    virtual ~IRamecPrirazenychTextu() = default;
    virtual QWidget* Widget() = 0;
    // Null for no object (a new one not saved yet).
    virtual void NastavObjekt(const TKDatObjekt* objekt) = 0;
    // The free text follows the host's edit: it becomes writable when the
    // host starts one, is read again on a cancel and stored after the
    // host's save.
    virtual void ZacniEditaciTextu() = 0;
    virtual void ZrusEditaciTextu() = 0;
    virtual void UlozText() = 0;
};

// The five registries through which the agenda folders plug into the shell
// before login: modules, windows, viewers, folder views and object
// activities. Kept in the process context; the descriptors live as long as
// it. Codes are cut to 20 characters.
class TRegistryShellu {
public:
    // The current context's registries, made on first use.
    static TRegistryShellu& Current();

    std::vector<std::unique_ptr<TKPopiskaModulu>> Moduly;
    std::vector<std::unique_ptr<TKPopiskaOkna>> Okna;
    std::vector<std::unique_ptr<TKPopiskaProhlizece>> Prohlizece;
    std::vector<std::unique_ptr<TKPopiskaFolderView>> FolderViews;
    // Not owned: an activity belongs to the agenda that registers it.
    std::vector<TKActCinnost*> Cinnosti;
    // Set by the viewers folder's registration: the viewer opener, the
    // object choice dialog and the object history.
    TKOtviracProhlizecu CreateProhlizec;
    std::function<std::unique_ptr<IKDialogObjekt>(QWidget* vlastnik)> VytvorDialogObjekt;
    // The object's history window, modal (typ: its event filter's preset, 0 to 5).
    std::function<void(const QString& idObjektu, QWidget* rodic, int typ)> ZobrazHistoriiObjektu;
    // The activities' texts from the branch, read once after the login
    // (set by the viewers folder's registration).
    std::function<void()> NactiTextyCinnosti;
    // The deleted object's and the relation's information windows, modal
    // (set by the viewers folder's registration).
    std::function<void(const QString& idObjektu, QWidget* rodic)> ZobrazSmazanyObjekt;
    std::function<void(const QString& idVazby, QWidget* rodic)> ZobrazVazbu;
    // The reduced relation window of an address box: only the relation's
    // default addresses (set by the viewers folder's registration).
    std::function<void(const QString& idVazby, QWidget* rodic)> ZobrazVychoziAdresyVazby;
    // The number series of a class, the given series located, modal (set by
    // the viewers folder's registration).
    std::function<void(QWidget* rodic, const TKDatovaTrida& trida, const QString& kodRady)> ZobrazCiselneRady;
    // The object actions of a module window's "Objekt" menu (set by the
    // viewers folder's registration): history, process manager, integrity,
    // notice, language, signature, related objects, properties.
    std::function<std::vector<std::unique_ptr<TKActCinnost>>()> VytvorAkceObjektu;
    // The relation assignment window "Výběr přiřazení", modal (set by the
    // viewers folder's registration).
    std::function<void(QWidget* vlastnik, const TKPrirazeniVazeb& prirazeni)> ZobrazPrirazeniVazeb;
    // The object basket window, modal, to link its objects with the master
    // (set by the viewers folder's registration).
    std::function<void(QWidget* vlastnik, const TKDatObjekt& master)> PropojitSKosikem;
    // The object basket window for no object, modal (set by the viewers
    // folder's registration).
    std::function<void(QWidget* vlastnik)> ZobrazKosik;
    // "Konfigurace mail-systému", modal, or its daily review of the refused
    // mails (set by the mail agenda's registration).
    std::function<void(QWidget* vlastnik, bool kontrolaSpamu)> KonfiguraceMailu;
    // "Konfigurace účetnictví", modal (set by the accounting agenda's
    // registration).
    std::function<void(QWidget* vlastnik)> KonfiguraceUcetnictvi;
    // The related-objects card on a module window's page "Souvisí" for the
    // page's object dataset (set by the viewers folder's registration).
    std::function<void(QWidget* zalozka, TDataSet* objekt)> ZobrazSouvisejici;
    // The accounting image of an object, modal (set by the accounting's
    // registration; a viewer offers it only when set).
    std::function<void(QWidget* vlastnik, const TKDatObjekt& objekt)> ZobrazUcetniObraz;
    // The alarm window over the session, made once after the login (set
    // by the calendar agenda's registration; without it alarms are not shown).
    std::function<std::unique_ptr<IOknoAlarmu>(TKSQLConnection& session)> VytvorOknoAlarmu;
    // The assigned-texts frame on a viewer's page, owned by the page, for
    // the text groups separated by ";" (set by the stock agenda's
    // registration; without it a viewer shows no assigned texts).
    std::function<IRamecPrirazenychTextu*(QWidget* stranka, const QString& skupiny)> VytvorRamecTextu;
};

void RegistrujModul(const QString& kod, const TKTridaOkna& tridaOkna);
// The first module of exactly this code (case-sensitive), or null.
TKPopiskaModulu* DejPopiskuModulu(const QString& kod);
// True when a module of the code is registered. With novaInstance and an
// open window, one more window of its class is made; otherwise the
// module's window is opened (or brought back).
bool OtevriModul(const QString& kod, bool novaInstance);
void RegistrujOkno(const QString& kod, const TKTridaOkna& tridaOkna);
TKPopiskaOkna* DejPopiskuOkna(const QString& kod);
// An empty description keeps "Běžný prohlížeč".
void RegistrujProhlizec(const QString& kodTridy, const QString& nazevTridy, const QString& popis,
                        const TKTridaOkna& tridaOkna, bool vychozi, quint8 varianta);
// The viewer of a class: by the class name when given (a name nobody
// registered is told and the class code tried), else by the class code
// shortened by two characters at a time, variant-0 viewers first and a
// default one preferred. With volba (Shift held and choice allowed) the
// user chooses among every candidate; null when cancelled or none.
TKPopiskaProhlizece* DejPopiskuProhlizece(const QString& kodTridy, const QString& nazevTridy, bool volba);
// The class name tells frames apart: a module window reuses a frame of
// exactly the registered class.
void RegistrujFolderView(const QString& kod, const QString& nazevTridy, const TKTridaFolderView& trida);
// The view registered for the folder code, else the default ("*"); the
// system folders always get the default.
TKPopiskaFolderView* DejPopiskuFolderView(const QString& kod);
void RegistrujCinnost(TKActCinnost* cinnost);
// An agenda's activity, held by the application context until a login's
// activity list takes it (taking one makes the list its parent); those no
// login took go with the context.
void RegistrujCinnostAgendy(TKActCinnost* cinnost);

// The window messages the main data module sends to every window: the
// working payroll period changed, and the payroll summaries of the open
// period were recounted.
inline constexpr QEvent::Type CMMzdObdobiPracChangeEvent = QEvent::Type(33582);
inline constexpr QEvent::Type CMMzdObdobiPrepocetVseEvent = QEvent::Type(33583);
// Sends the message to every top-level window, at once.
void PosliVsemOknum(QEvent::Type zprava);

// The main data module: owns for the whole run the session WDbLumravia
// with its dictionary, global settings and logged-in user, holds the
// parsed switches, fills the module descriptors after login, titles the
// program, wraps the user's message boxes, feeds the client log window
// and sets the exception hook. One per process, kept in the context.
class TDbZakl : public QObject {
    Q_OBJECT
public:
    explicit TDbZakl(const TPrepinace& prepinace);
    ~TDbZakl() override;

    // The current context's module; raises EAppContext when there is none.
    static TDbZakl& Current();

    TKSQLConnection& WDbLumravia() const { return *FSession; }
    TKGlobInfo& GlobInfo() const { return *FGlobInfo; }
    TKUserLumra& UserLumra() const { return *FUserLumra; }
    // The clipboard data object of the run, flushed when the module ends.
    TKOleDataObject& OleDataObject() const { return *FOleDataObject; }
    // The document information cache: the context's document cache, which
    // the module puts there at its start.
    TDocInfoCache& DocInfoCache() const;
    const TPrepinace& Prepinace() const { return FPrepinace; }
    // The branch asked for by "/APPL=", forgotten when it proves wrong.
    QString PozadovanaVetev() const { return FPozadovanaVetev; }
    // The start logs in by the switches: server, branch, user and password
    // given, and no /UPGRA.
    bool PrihlaseniPrepinaci() const;
    void SetPozadovanaVetev(const QString& value) { FPozadovanaVetev = value; }
    // The main window, owner of the log window; null before it exists.
    QWidget* HlavniOkno() const { return FHlavniOkno; }
    void SetHlavniOkno(QWidget* okno) { FHlavniOkno = okno; }
    // The active module window; null when none is.
    IModulLumra* AktivniModul() const { return FAktivniModul; }
    void SetAktivniModul(IModulLumra* value) { FAktivniModul = value; }
    // The client log window, made with the first line the user's switch lets through.
    TFormLogAppl* LogOkno() const { return FLogOkno; }
    // The program's title after login ("Lumravia, SERVER, VĚTEV, LOGIN").
    QString Titulek() const { return FTitulek; }

    // Message boxes of the logged-in user; the results are modal results
    // (6 Yes, 7 No, 2 Cancel).
    int ZpravaInfo(const QString& text, const QString& idObjct = {}, const QString& nazev = {},
                   kve_Vaznost vaznost = kve_0, int helpContext = 0);
    int DotazAnoNe(const QString& text, const QString& idObjct = {}, const QString& nazev = {},
                   kve_Vaznost vaznost = kve_0, int helpContext = 0, int casovac = 0);
    int DotazAnoNeStorno(const QString& text, const QString& idObjct = {}, const QString& nazev = {},
                         kve_Vaznost vaznost = kve_0, int helpContext = 0);
    int ZpravaVarovani(const QString& text, const QString& idObjct = {}, const QString& nazev = {},
                       kve_Vaznost vaznost = kve_0, int helpContext = 0);

    // After the basic settings are read: the developer flag, for every
    // module row its registered descriptor's name, object id and enabled
    // flag ("SWM" for developers only), and the relation events, which
    // reach the lists and every open window that hears them.
    void PripojilSeServer();
    // The end of the login: the title, the user's preferences, the
    // exception hooks and the global image list handed to the document cache.
    void InitKomplet();
    // What the user's preferences set program-wide (at the end of the
    // login and after the user changes them): the system's own search
    // window is the preferred one.
    void InitFromUserPref();
    // The session's client-log lines go to the log window while the
    // user's switch is on.
    void LogWriteLumraKlient(const QString& text, double start);
    // The user switched the client log off: the window hides.
    void LogKliEnabChange();

    // The exception hook of a duplicate key (error 172): the key and the
    // object that already holds it, when the unique index has one column
    // of an object table.
    bool NajdiDuplicitniObjekt(ELumraSQLException& e, QString& klic, QString& idObjct);

    // How many icons the program-wide image list holds.
    static constexpr int PocetIkonGlobal = 270;

private:
    void PrihlasUdalostiVazeb();
    void PrihlasUdalostAviz();
    void PublikujImageListGlobal();

    std::unique_ptr<TKSQLConnection> FSession;
    std::unique_ptr<TKDatovySlovnik> FSlovnik;
    std::unique_ptr<TKGlobInfo> FGlobInfo;
    std::unique_ptr<TKUserLumra> FUserLumra;
    std::unique_ptr<TKOleDataObject> FOleDataObject;
    // Only to tell whether the context's cache is still the module's own
    // (a later module replaces it); never dereferenced.
    const TDocCacheBase* FVlastniCache = nullptr;
    TPrepinace FPrepinace;
    QString FPozadovanaVetev;
    QString FTitulek;
    bool FVyvojar = false;
    QPointer<QWidget> FHlavniOkno;
    QPointer<TFormLogAppl> FLogOkno;
    IModulLumra* FAktivniModul = nullptr;
    std::vector<std::unique_ptr<TKEveActVazba>> FUdalostiVazeb;
    std::unique_ptr<TKEveActChangeAvizo> FEveActChangeAvizo;
};

// The text that the /PWD= warning writes into the client log.
QString VarovaniHeslaNaPrikazoveRadce();
