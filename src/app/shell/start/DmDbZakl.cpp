/*
 * Builds and tears down the objects a client run shares: the session, dictionary, global settings
 * and user, wired together by pointers and callbacks. The constructor prepares them and may start
 * the login early; PripojilSeServer then fills the module descriptors, and InitKomplet sets the
 * title, exception hook and notice event. Icons, the document cache and the hook are published in
 * the application context, from which the destructor removes them. Server events and client log
 * lines reach the windows through callbacks set here.
 */
#include "app/shell/start/DmDbZakl.h"

#include "app/shell/start/FrmLogAppl.h"
#include "app/shell/start/FrmUpgraSettings.h"
#include "app/shell/start/KDocInfoCache.h"
#include "app/shell/start/KModuly.h"
#include "app/shell/start/KOleDataObject.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "visual/actions/TKEveAkce.h"
#include "visual/actions/TKFormBaseSearch.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/forms/TKUserDialog.h"

#include <QApplication>


TDbZakl::TDbZakl(const TPrepinace& prepinace)
    : FSession(std::make_unique<TKSQLConnection>()), FSlovnik(std::make_unique<TKDatovySlovnik>()),
      FGlobInfo(std::make_unique<TKGlobInfo>()), FUserLumra(std::make_unique<TKUserLumra>()),
      FPrepinace(prepinace), FPozadovanaVetev(prepinace.Vetev)
{
    // Server, user and password must be set before LoginAhead, which starts connecting.
    FSession->SetServerName(prepinace.Server);
    FSession->SetUserName(prepinace.Uzivatel);
    FSession->SetPassword(prepinace.Heslo);
    // The login by the switches connects while the rest of the module and
    // the main window are built.
    if (PrihlaseniPrepinaci())
        FSession->LoginAhead();
    FSession->SetReaderAhead(true);
    FSession->SetUdalostiPoStartu(true);
    FSlovnik->SetConnection(FSession.get());
    FGlobInfo->SetDatovySlovnik(FSlovnik.get());
    FGlobInfo->SetDatabase(FSession.get());
    FGlobInfo->BezPdf = prepinace.BezPdf;
    if (prepinace.BezPdf)
        FGlobInfo->PdfPovoleno = false;
    FUserLumra->SetConnection(FSession.get());
    FUserLumra->SetDialog(new TKUserDialog());
    FSession->OnLogWriteLumraKlient = [this](const QString& text, double start) { LogWriteLumraKlient(text, start); };
    // The main window is read when the callback runs, not now, because it does not exist yet while
    // this constructor works.
    FSession->OnLumraInitNeeded = [this](TKSQLConnection* session) { SpustInicializaciServeru(*session, FHlavniOkno); };
    FUserLumra->OnLogKliEnabChange = [this](TObject*) { LogKliEnabChange(); };
    FGlobInfo->OnMzdObdPracChange = [](TKGlobInfo*) { PosliVsemOknum(CMMzdObdobiPracChangeEvent); };
    PublikujImageListGlobal();
    RegistrujFormatySchranky();
    FOleDataObject = std::make_unique<TKOleDataObject>();
    // The address is kept so that the destructor can tell whether the context still holds this
    // cache.
    FVlastniCache = &TAppContext::Current().Set<TDocCacheBase>(std::make_unique<TDocInfoCache>());
}

// Tests FPozadovanaVetev rather than the switch itself, so clearing the branch through
// SetPozadovanaVetev turns the automatic login off.
bool TDbZakl::PrihlaseniPrepinaci() const
{
    const TPrepinace& p = FPrepinace;
    return !p.Server.isEmpty() && !FPozadovanaVetev.isEmpty() && !p.Uzivatel.isEmpty() && !p.Heslo.isEmpty() && !p.Upgra;
}

// Synchronous, so that a window that changed the value itself still knows
// it when the message comes back.
void PosliVsemOknum(QEvent::Type zprava)
{
    for (QWidget* okno : QApplication::topLevelWidgets()) {
        // sendEvent does not take ownership, so the event can live on the stack; a fresh one for
        // each window keeps one receiver's accepted state from reaching the next.
        QEvent udalost(zprava);
        QCoreApplication::sendEvent(okno, &udalost);
    }
}

TDbZakl::~TDbZakl()
{
    // The main window owns the log window and may have deleted it already; the QPointer is null
    // then and the delete does nothing.
    delete FLogOkno;
    // Text the user copied stays on the clipboard after the program ends.
    FOleDataObject->UvolniSchranku();
    FOleDataObject.reset();
    if (TAppContext::Current().Find<TDocCacheBase>() == FVlastniCache)
        TAppContext::Current().Remove<TDocCacheBase>();
    TAppContext::Current().Remove<TKHakyVyjimek>();
    TAppContext::Current().Remove<TKTBImageList>();
    // Finalizace runs while the session is still connected, so it must stay ahead of
    // SetConnected(false).
    if (FSession->Connected())
        FUserLumra->Finalizace();
    // Undone in the reverse order of creation: the login came last, so its
    // datasets close while the user, settings and dictionary they use live.
    FSession->SetConnected(false);
    FUserLumra.reset();
    FGlobInfo.reset();
    FSlovnik.reset();
    FSession.reset();
}

// The system's icons for every window of the run, loaded once from the
// icon library beside the program.
void TDbZakl::PublikujImageListGlobal()
{
    auto ikony = std::make_unique<TKTBImageList>();
    ikony->SetIconDllName(CestaKnihovnyIkon());
    ikony->SetIconCount(PocetIkonGlobal);
    ikony->SetAktivni(true);
    TAppContext::Current().Set(std::move(ikony));
}

TDocInfoCache& TDbZakl::DocInfoCache() const
{
    // The context stores the cache under its base type, and another kind may have replaced it,
    // hence the checked cast and the exception.
    auto* cache = dynamic_cast<TDocInfoCache*>(&TAppContext::Current().Get<TDocCacheBase>());
    if (!cache)
        throw EAppContext(QStringLiteral("Kontext nemá informace o dokumentech hlavního klienta."));
    return *cache;
}

TDbZakl& TDbZakl::Current()
{
    return TAppContext::Current().Get<TDbZakl>();
}

// The four message methods only reorder their arguments for the user object. The names do not
// match one to one: DotazAnoNeStorno goes to MsgWarning and ZpravaVarovani to MsgError. Only
// DotazAnoNe passes a timer on; ZpravaInfo gives 0 in that place.
int TDbZakl::ZpravaInfo(const QString& text, const QString& idObjct, const QString& nazev, kve_Vaznost vaznost,
                        int helpContext)
{
    return FUserLumra->MsgInfo(text, idObjct, 0, helpContext, vaznost, nazev);
}

int TDbZakl::DotazAnoNe(const QString& text, const QString& idObjct, const QString& nazev, kve_Vaznost vaznost,
                        int helpContext, int casovac)
{
    return FUserLumra->MsgConfirm(text, idObjct, casovac, helpContext, vaznost, nazev);
}

int TDbZakl::DotazAnoNeStorno(const QString& text, const QString& idObjct, const QString& nazev,
                              kve_Vaznost vaznost, int helpContext)
{
    return FUserLumra->MsgWarning(text, idObjct, helpContext, vaznost, nazev);
}

int TDbZakl::ZpravaVarovani(const QString& text, const QString& idObjct, const QString& nazev,
                            kve_Vaznost vaznost, int helpContext)
{
    return FUserLumra->MsgError(text, idObjct, helpContext, vaznost, nazev);
}

void TDbZakl::PripojilSeServer()
{
    // The start has read the user's bits in his branch, the developer's too.
    FVyvojar = FUserLumra->GetVyvojar();
    for (const TRadekModulu& radek : NactiModuly(*FSession)) {
        // The inner loop does not stop at the first match, so several descriptors with one code
        // are all filled. A descriptor without a row in the database keeps its previous values.
        for (const auto& popiska : TRegistryShellu::Current().Moduly) {
            if (popiska->Kod() != radek.Kod)
                continue;
            popiska->SetNazev(radek.Nazev);
            popiska->SetIdObjektu(radek.Id);
            popiska->SetPovolen(radek.Kod != QLatin1String("SWM") || FVyvojar);
        }
    }
    PrihlasUdalostiVazeb();
}

void TDbZakl::PrihlasUdalostiVazeb()
{
    // The events are created once; a repeated call must not subscribe them again, or each relation
    // change would be handled twice.
    if (!FUdalostiVazeb.empty())
        return;
    FUdalostiVazeb.push_back(std::make_unique<TKEveActInsVazba>());
    FUdalostiVazeb.push_back(std::make_unique<TKEveActUpdVazba>());
    FUdalostiVazeb.push_back(std::make_unique<TKEveActDelVazba>());
    for (const auto& akce : FUdalostiVazeb) {
        akce->SetConnection(FSession.get());
        akce->SetDispatchToForms(true);
        akce->SetActive(true);
    }
}

void TDbZakl::InitKomplet()
{
    FTitulek = QStringLiteral("Lumravia, %1, %2, %3")
                   .arg(FSession->ServerName().toUpper(), FSession->Application().toUpper(), FSession->UserName());
    InitFromUserPref();
    auto haky = std::make_unique<TKHakyVyjimek>();
    haky->OnDuplicitaKlice = [this](ELumraSQLException& e, QString& klic, QString& id) {
        return NajdiDuplicitniObjekt(e, klic, id);
    };
    TAppContext::Current().Set(std::move(haky));
    DocInfoCache().NastavSeznamIkon(ImageListGlobal());
    PrihlasUdalostAviz();
}

void TDbZakl::PrihlasUdalostAviz()
{
    const QString uzivatel = FUserLumra->IdUzivatele();
    if (uzivatel.isEmpty())
        return;
    // The event object is made once, but the mask below is set on each call, so it follows the
    // user who is logged in now.
    if (!FEveActChangeAvizo) {
        FEveActChangeAvizo = std::make_unique<TKEveActChangeAvizo>();
        FEveActChangeAvizo->SetConnection(FSession.get());
        FEveActChangeAvizo->Event()->SetEventName(QStringLiteral("@UK_AVIZO"));
    }
    // The server tells every session of every notice; the user's own begin
    // with the user's id.
    FEveActChangeAvizo->Event()->SetParamMask(uzivatel + u':');
    FEveActChangeAvizo->Event()->SetParamExact(false);
    FEveActChangeAvizo->SetActive(true);
    // The user object gets a plain pointer; this module keeps the ownership.
    FUserLumra->SetAkceAviz(FEveActChangeAvizo.get());
}

void TDbZakl::InitFromUserPref()
{
    VyberVyhledavac(NazevVychozihoVyhledavace);
}

void TDbZakl::LogWriteLumraKlient(const QString& text, double start)
{
    // Testing the switch first means that no log window is made for a user who has the log off.
    if (!FUserLumra->LogKliEnab())
        return;
    // The QPointer becomes null if the window is destroyed, so the next line then creates a new
    // one.
    if (!FLogOkno) {
        FLogOkno = new TFormLogAppl(FHlavniOkno);
        FLogOkno->Loaded();
    }
    FLogOkno->PridejRadek(text, start);
}

void TDbZakl::LogKliEnabChange()
{
    // Hides the window without deleting it; turning the switch on shows nothing here.
    if (!FUserLumra->LogKliEnab() && FLogOkno)
        FLogOkno->hide();
}

QString VarovaniHeslaNaPrikazoveRadce()
{
    return QStringLiteral("Heslo bylo zadáno na příkazové řádce, kde je vidí každý uživatel počítače. "
                          "Použijte raději /PWD=@soubor (soubor čitelný jen pro vás) nebo /PWD=- (heslo ze "
                          "standardního vstupu).");
}

// Finds the holder of a duplicate key in steps: the key value, the violated index, its column, the
// table derived from that column, and the row's id. Each step that yields nothing usable ends with
// false, and klic may be filled by then, so a caller should rely on idObjct only after true.
bool TDbZakl::NajdiDuplicitniObjekt(ELumraSQLException& e, QString& klic, QString& idObjct)
{
    try {
        e.SetContextLevel(0);
        klic = e.GetKeyValue();
        // The server leaves the key out where row security hides the row.
        if (klic.isEmpty())
            return false;
        // The two context levels carry different details: level 0 gave the key value, level 1
        // gives the index name.
        e.SetContextLevel(1);
        const QString index = e.GetIndexName();
        const QString sloupec = FSession->DejSQLStr(
            QStringLiteral("SET :Result = (SELECT DEFINITION FROM _IV_INDICIES WHERE SCHEMA_NAME = CURRENT_APPLICATION "
                           "AND CONSTRAINT_NAME = :<Index AND INDEX_TYPE IN (1, 2))"),
            QString(), {SQLArgText(QStringLiteral("Index"), index)}).toUpper();
        // A comma means an index over several columns, where one key value cannot identify the
        // row.
        if (sloupec.isEmpty() || sloupec.contains(u','))
            return false;
        // The column's last five characters name its table (ID_xxxxx, Txxxxx).
        const QString pripona = sloupec.right(5);
        // For a column KOD_FIRMA the suffix is FIRMA, the table TFIRMA and the id column ID_FIRMA.
        const QString tabulka = QStringLiteral("T") + pripona;
        // The derived name is only a guess until TSMTRI lists it, so this check comes before the
        // table is queried.
        if (!FSession->DejSQLBool(QStringLiteral("SET :Result = EXISTS (SELECT * FROM TSMTRI WHERE TABULKA_SMTRI = :<T)"),
                                  false, {SQLArgText(QStringLiteral("T"), tabulka)}))
            return false;
        // Table and column names cannot be bound as parameters, so they are inserted as quoted
        // identifiers, while the key value is bound. MIN makes the subquery return exactly one
        // value, even when no row matches.
        idObjct = FSession->DejSQLStr(QStringLiteral("SET :Result = (SELECT MIN(%1) FROM %2 WHERE %3 = :<Klic)")
                                          .arg(QuotedSQLIdent(QStringLiteral("ID_") + pripona), QuotedSQLIdent(tabulka),
                                               QuotedSQLIdent(sloupec)),
                                      QString(), {SQLArgText(QStringLiteral("Klic"), klic)});
        return !idObjct.isEmpty() && idObjct != QLatin1String("0");
    } catch (...) {
        // A hook never raises: the exception stays without the object.
        return false;
    }
}
