/*
 * Opens object viewers, modules and dialogs for the whole client and runs the tasks of the first
 * login. Ids, classes, notices and messages from outside are turned into a TKZadostOprohlizec,
 * which OtevriProhlizec checks and hands to the viewer factory of TRegistryShellu. Opening a
 * module queues PoOtevreniModulu, which, while the program is still starting, logs the run, offers
 * the news, sets the running state and shows waiting alarms. Window settings are loaded from the
 * database once, kept in FNastaveni and written back by UlozNastaveni.
 */
#include "app/shell/frame/DmGlobAkce.h"

#include "app/shell/errors/OtevreniObjektu.h"
#include "app/shell/frame/FrmDialogDelegDL.h"
#include "app/shell/frame/KBehAplikace.h"
#include "app/shell/frame/KNovyMail.h"
#include "app/shell/frame/Main.h"
#include "app/shell/help/TKHelp.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/KInterakce.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKBaseGlobInfo.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KNastaveniOken.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/forms/IViewObjct.h"
#include "visual/forms/KStavOken.h"
#include "visual/forms/TKForm.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScopedValueRollback>

namespace {


// Notice relations (side A the object, side B the addressee).
constexpr int TypVazbyAvizo = 171;

} // namespace

IKDialogObjekt::~IKDialogObjekt() = default;

TGlobAkce::TGlobAkce(TDbZakl& dbZakl)
    : FDbZakl(dbZakl), FZadost(std::make_unique<TKZadostOprohlizec>()), FBeh(new TKBehAplikace(this))
{
    VytvorMenu();
    VytvorKatalog();
    // With this as the context object, Qt drops the connection when the module ends, so the
    // handler cannot run on a destroyed one.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState stav) {
        if (stav == Qt::ApplicationActive)
            AktivaceAplikace();
    });
    VytvorAkceMailu();
}

TGlobAkce::~TGlobAkce()
{
    // A call queued for later (the first login's tasks after a module
    // opened) must not run on a module that is ending, as it would when a
    // window closing below lets the loop run.
    QCoreApplication::removePostedEvents(this);
    // Open viewers read through the session, which goes after this module;
    // so do the kept ones.
    FPonechanaOkna.Zahod();
    // The windows are collected as QPointers before the first is deleted: one that goes down
    // together with another turns null, and deleting null does nothing.
    QList<QPointer<QWidget>> prohlizece;
    for (TTBXItemProhlizec* polozka : PolozkyObjektu())
        prohlizece << polozka->Okno();
    qDeleteAll(prohlizece);
    // So are the windows kept for the run.
    FOknoAlarmu.reset();
    delete FMonitor;
    delete FAlarmSend;
    delete FSqlProfily;
    delete FCfgLumraRS;
    delete FSqlComm;
    delete FSubMnOkna;
    delete FSubMnNastroje;
    delete FSubMnKonfigurace;
}

TGlobAkce& TGlobAkce::Current()
{
    return TAppContext::Current().Get<TGlobAkce>();
}

TGlobAkce* TGlobAkce::Find()
{
    return TAppContext::Current().Find<TGlobAkce>();
}

void TGlobAkce::ZobrazChybu(const std::exception& e) const
{
    Interakce().ShowMessage(DejTextVyjimky(e));
}

// ---- Viewer openers ------------------------------------------------------------------

void TGlobAkce::OtevriProhlizec(TKZadostOprohlizec& zadost, QWidget* vlastnik)
{
    // Every opener in this module ends here. Errors of the factory and of the viewer are shown and
    // not passed on, so callers cannot tell from a return whether a window opened.
    try {
        const quint8 rezim = zadost.GetRezim();
        // A new object, one from a template and an import have no stored object yet; the other
        // modes need one that was really read, otherwise the user is told to reload the data.
        const bool bezObjektu = rezim == kzp_Novy || rezim == kzp_ZeSablony || rezim == kzp_Import;
        if (!bezObjektu && !(zadost.Objekt() && zadost.Objekt()->Nacten())) {
            FDbZakl.ZpravaVarovani(QStringLiteral("Objekt neexistuje, byl asi smazán. Načtěte aktuální data."));
            return;
        }
        ZobrazNovyProhlizec(zadost, vlastnik, zadost.PredatZadost() != 0);
    } catch (const std::exception& e) {
        ZobrazChybu(e);
    }
}

void TGlobAkce::ZobrazNovyProhlizec(TKZadostOprohlizec& zadost, QWidget* vlastnik, bool modalne)
{
    // The viewers are registered from outside, so an unset factory is a normal case of a program
    // without them; OtevriProhlizec shows the exception thrown for it.
    const TKOtviracProhlizecu& otvirac = TRegistryShellu::Current().CreateProhlizec;
    if (!otvirac)
        throw ExceptLumravia(QStringLiteral("Prohlížeče objektů nejsou v tomto programu k dispozici."));
    // A null viewer is passed over in silence, and then no shown window is noted either.
    if (IViewObjct* prohlizec = otvirac(vlastnik, zadost)) {
        ZaznamenejZobrazeniOkna();
        prohlizec->ShowProhlizec(modalne);
    }
}

void TGlobAkce::OtevriProhlizecObjektu(const TKDatObjekt& objekt, QWidget* vlastnik)
{
    TKZadostOprohlizec zadost;
    zadost.SetObjekt(&objekt);
    OtevriProhlizec(zadost, vlastnik);
}

void TGlobAkce::OtevriProhlizecId(const QString& id, QWidget* vlastnik, bool modalne)
{
    TKZadostOprohlizec zadost;
    TKDatObjekt objekt;
    // On false the reason has already been shown, so nothing more is said here.
    if (PripravZadostObjektu(id, modalne, objekt, zadost))
        OtevriProhlizec(zadost, vlastnik);
}

void TGlobAkce::OtevriProhlizecTridy(const QString& kodTridy, quint8 priznaky)
{
    try {
        const TKDatovaTrida* trida =
            TKDatoveTridy::DejTriduPodleKodu(FDbZakl.UserLumra().DatoveTridy(), kodTridy, false);
        if (!trida) {
            Interakce().ShowMessage(
                QStringLiteral("TMainForm.OtevriProhlizecTridy - druh \"%1\" je neplatný").arg(kodTridy));
            return;
        }
        // The request is shared with UkazAvizo; without emptying it, the relation or master object
        // of an earlier notice would go along with this class.
        FZadost->Vycistit();
        TKDatObjekt objekt;
        objekt.Stabilizuj(trida->IdTridy(), QStringLiteral("OBSMTR"), false);
        FZadost->SetObjekt(&objekt);
        FZadost->SetPriznak(priznaky);
        OtevriProhlizec(*FZadost, FDbZakl.HlavniOkno());
    } catch (std::exception& e) {
        // The context is added before the text is shown, so that the message can tell where the
        // failure arose. Failures of the viewer itself do not get here, OtevriProhlizec shows
        // them.
        DoplnKontext(e, nullptr, QStringLiteral("OtevriProhlizecTridy"), QString());
        ZobrazChybu(e);
    }
}

void TGlobAkce::UkazAvizo(const QString& idAviza)
{
    // Catches only an empty text. A zero id is sorted out earlier, in ZpracujZpravu, because "0"
    // would pass this check.
    if (idAviza.isEmpty()) {
        Interakce().ShowMessage(QStringLiteral("TGlobAkce.UkazAvizo - prázdné IdAvi, nelze zobrazit"));
        return;
    }
    try {
        FZadost->Vycistit();
        TKSQLConnection& session = FDbZakl.WDbLumravia();
        TKVazba avizo(&session);
        // The id alone is not enough: relations of other types share TVAZBY, so the role must be
        // that of a notice before the relation is read.
        const bool existuje =
            session.DejSQLBool(QStringLiteral("SET :Result = Exists(SELECT * FROM TVAZBY WHERE ID_VAZBY = :<Id AND "
                                              "ID_ROLES_VAZBY = :<Typ)"),
                               false, {SQLArgId(QStringLiteral("Id"), idAviza), SQLArgInt(QStringLiteral("Typ"), TypVazbyAvizo)});
        if (!existuje || !avizo.Stabilizuj(idAviza)) {
            Interakce().ShowMessage(QStringLiteral("TGlobAkce.UkazAvizo\r\nNeznámé IdObjct pro IdAvi=%1, nelze zobrazit")
                                        .arg(idAviza));
            return;
        }
        const QString idUzivatele = TKBaseUser::DejIdUzivatele(&FDbZakl.UserLumra());
        // Side B is the addressee. The id may come from a message sent to the program, so a notice
        // addressed to somebody else is refused before its object is read.
        if (avizo.IdB() != idUzivatele) {
            Interakce().ShowMessage(QStringLiteral("TGlobAkce.UkazAvizo\r\nAvizo je pro někoho jiného, nelze zobrazit"));
            return;
        }
        FZadost->SetVazba(&avizo);
        TKDatObjekt objekt;
        objekt.Stabilizuj(avizo.IdA(), QString(), true);
        FZadost->SetObjekt(&objekt);
        TKDatObjekt uzivatel;
        uzivatel.Stabilizuj(idUzivatele, QString(), false);
        FZadost->SetMasterObjekt(&uzivatel);
        FZadost->SetPredatZadost(0);
    } catch (const std::exception& e) {
        ZobrazChybu(e);
        return;
    }
    OtevriProhlizec(*FZadost, nullptr);
}

void TGlobAkce::OtevriOknoModalne(const QString& kodOkna, const TKDatObjekt* objekt)
{
    // An unknown code or a window without a class is left without a message; a caller that needs
    // one must check the code first.
    TKPopiskaOkna* popiska = DejPopiskuOkna(kodOkna);
    if (!popiska || !popiska->TridaOkna())
        return;
    std::unique_ptr<TKForm> okno(popiska->TridaOkna().Vytvor(nullptr));
    if (!okno)
        return;
    // The context object is set before Loaded(), so that the form already has it when it loads.
    // The form is owned here and is destroyed when this method returns.
    okno->SetKontextovyObjekt(objekt);
    okno->Loaded();
    ZobrazFormular(okno.get(), true);
}

// objekt serves both ways: a filled one is offered as the current choice, and it is overwritten
// only when the dialog is confirmed. On false it keeps its former content.
bool TGlobAkce::VyberObjekt(const QString& kodTridy, QWidget* vlastnik, TKDatObjekt& objekt, const QString& titulek,
                            quint8 styl, const TKFilter* filtr)
{
    const auto& vytvor = TRegistryShellu::Current().VytvorDialogObjekt;
    if (!vytvor) {
        Interakce().ShowMessage(QStringLiteral("Výběr objektu není v tomto programu k dispozici."));
        return false;
    }
    const std::unique_ptr<IKDialogObjekt> dialog = vytvor(vlastnik);
    // Empty title, empty class and null filter mean that the dialog keeps its own defaults.
    if (!titulek.isEmpty())
        dialog->SetCaption(titulek);
    dialog->SetStyl(styl);
    if (!kodTridy.isEmpty())
        dialog->NastavTridu(kodTridy);
    if (filtr)
        dialog->SetFiltr(*filtr);
    if (!TKBaseDatObjekt::JePrazdny(&objekt))
        dialog->SetVybranyObjekt(objekt);
    // Only the result 1 counts as a choice.
    if (dialog->Spust() != 1)
        return false;
    dialog->DejVybranyObjekt(objekt);
    return true;
}

bool TGlobAkce::NajdiOtevrenyProhlizec(const QString& id, QWidget*& okno) const
{
    return ::NajdiOtevrenyProhlizec(id, okno);
}

// ---- Messages and the first login ----------------------------------------------------

void TGlobAkce::VyvolejOkno()
{
    // Brings back the window the user worked with last; a minimized one must be restored first, as
    // raising alone would leave it minimized.
    TKForm* okno = TKStavOken::Current().PosledniAktivni();
    if (!okno)
        return;
    if (okno->isMinimized())
        okno->showNormal();
    okno->show();
    okno->raise();
    okno->activateWindow();
}

// The one place where messages become actions; OtevriAvizo, OtevriProhlizec with an id and
// NovaPosta build the same message instead of acting themselves, so the rule for zero holds for
// them too.
void TGlobAkce::ZpracujZpravu(const TKZpravaOkna& zprava)
{
    const QString id = QString::number(zprava.Id());
    switch (zprava.Druh()) {
    case TKDruhZpravyOkna::OpenAvizo:
        // Id 0 names no notice and only calls the last active window to the front; id 25 opens
        // notice 25.
        if (zprava.Id() == 0)
            VyvolejOkno();
        else
            UkazAvizo(id);
        break;
    case TKDruhZpravyOkna::OpenViewer:
        if (zprava.Id() == 0)
            VyvolejOkno();
        else
            OtevriProhlizecId(id, nullptr, false);
        break;
    case TKDruhZpravyOkna::NewMail:
        OtevriNovyMail();
        break;
    }
}

void TGlobAkce::OtevriAvizo(std::int64_t idAviza)
{
    ZpracujZpravu(TKZpravaOkna(TKDruhZpravyOkna::OpenAvizo, idAviza));
}

void TGlobAkce::OtevriProhlizec(std::int64_t idObjektu)
{
    ZpracujZpravu(TKZpravaOkna(TKDruhZpravyOkna::OpenViewer, idObjektu));
}

// The mail handed over by the mail-to program opens as a new mail; a
// message without a waiting hand-over does nothing.
void TGlobAkce::OtevriNovyMail()
{
    if (const std::unique_ptr<TKZadostOprohlizec> zadost = PrevezmiZadostONovyMail(FDbZakl.GlobInfo()))
        OtevriProhlizec(*zadost, FDbZakl.HlavniOkno());
}

void TGlobAkce::NovaPosta()
{
    ZpracujZpravu(TKZpravaOkna(TKDruhZpravyOkna::NewMail));
}

void TGlobAkce::OtevriModul(TKPopiskaModulu* popiska, const QString&)
{
    // Queued, so that the tasks after opening run from the event loop once the opening has
    // returned. A module that did not open starts none of them.
    if (popiska && popiska->OtevriOkno())
        QMetaObject::invokeMethod(this, &TGlobAkce::PoOtevreniModulu, Qt::QueuedConnection);
}

void TGlobAkce::PoOtevreniModulu()
{
    ZaznamenejZobrazeniOkna();
    // The first login's tasks need a live connection and the starting state. ProvedPrvniPrihlaseni
    // sets the running state, so modules opened later pass through here without repeating them.
    TKBaseGlobInfo* globInfo = FDbZakl.WDbLumravia().GlobInfo();
    if (!FDbZakl.WDbLumravia().Connected() || !globInfo || globInfo->StavBehu() != TKStavOken::sbStartuje
        || FPrvniPrihlaseniBezi)
        return;
    // The news question can let the event loop run while the state is still the starting one; a
    // second module opened then would begin the tasks again without this flag. It is reset on
    // leaving, after an exception too.
    const QScopedValueRollback bezi(FPrvniPrihlaseniBezi, true);
    ProvedPrvniPrihlaseni();
}

void TGlobAkce::VytvorOknoAlarmu()
{
    const auto& vytvor = TRegistryShellu::Current().VytvorOknoAlarmu;
    // A second call keeps the window that exists; without a registered factory FOknoAlarmu stays
    // empty and ZobrazCekajiciAlarmy does nothing.
    if (vytvor && !FOknoAlarmu)
        FOknoAlarmu = vytvor(FDbZakl.WDbLumravia());
}

void TGlobAkce::ZrusOknoAlarmu()
{
    FOknoAlarmu.reset();
}

// The id is joined into the statement text, so a caller must pass only a number.
QString TGlobAkce::SqlPoctuAlarmu(const QString& idUzivatele)
{
    return QStringLiteral("SET :Result = (SELECT Count(*) from TALARM where ID_RECEIVER_ALARM = ") + idUzivatele
           + QStringLiteral(" and ID_EVREG_ALARM = null)");
}

void TGlobAkce::ZobrazCekajiciAlarmy()
{
    if (!FOknoAlarmu)
        return;
    bool cislo = false;
    const QString idUzivatele = TKBaseUser::DejIdUzivatele(&FDbZakl.UserLumra());
    // The conversion serves only as a check: an empty or non-numeric id leaves cislo false, and
    // the statement is neither built nor run.
    idUzivatele.toLongLong(&cislo);
    if (cislo && FDbZakl.WDbLumravia().DejSQLInt(SqlPoctuAlarmu(idUzivatele)) > 0)
        FOknoAlarmu->ZobrazAlarmy(false);
}

// The steps are guarded apart: a failure in logging or in the news is shown, yet the program still
// goes over to the running state and the alarms are still tried.
void TGlobAkce::ProvedPrvniPrihlaseni()
{
    PrehrajZvukUdalosti(0);
    try {
        LogujBeh(QLatin1Char('S'));
        NabidniNovinky();
    } catch (const std::exception& e) {
        ZobrazChybu(e);
    }
    // Must come after the news and whatever their outcome; left in the starting state, the next
    // opened module would run the whole login again.
    FDbZakl.WDbLumravia().GlobInfo()->SetStavBehu(TKStavOken::sbBezi);
    NabidniDelegataPriStartu(FDbZakl.HlavniOkno());
    try {
        ZobrazCekajiciAlarmy();
    } catch (const std::exception& e) {
        ZobrazChybu(e);
    }
    if (auto* hlavni = qobject_cast<TMainForm*>(FDbZakl.HlavniOkno()))
        hlavni->SetTextUzivatele(TextUzivatele());
}

void TGlobAkce::LogujBeh(QChar druh)
{
    TKSQLConnection& spojeni = FDbZakl.WDbLumravia();
    // 'S' starts the event of the run, any other letter ends it. Without a stored event id, as
    // when the start failed, there is nothing to end.
    if (druh != QLatin1Char('S')) {
        if (FIdUdalostiBehu != 0)
            spojeni.ProvedSQL(QStringLiteral("Call Objct_Log_End(:<Id)"),
                              {SQLArgInt(QStringLiteral("Id"), FIdUdalostiBehu)});
        return;
    }
    // The client's connections (the login's and its reader's) share its
    // number and its address.
    const QString adresa =
        spojeni.DejSQLStr(QStringLiteral("SET :Result = (SELECT min(NET_ADDRESS) from _IV_LOGGED_USERS where "
                                         "Client_number = :<Klient)"),
                          QString(), {SQLArgInt(QStringLiteral("Klient"), spojeni.ClientNumber())});
    const QString idUzivatele = TKBaseUser::DejIdUzivatele(&FDbZakl.UserLumra());
    // The id is kept for the call at the end of the run, which closes this very event.
    FIdUdalostiBehu = spojeni.DejSQLInt64(
        QStringLiteral("SET :Result = OBJCT_LOG_EVENT( :<IdObjct, \"D\", \"RUN\", \"LUMRA\", NULL, 1, "
                       "\"Lumravia\", :<Adresa )"),
        0, {SQLArgId(QStringLiteral("IdObjct"), idUzivatele), SQLArgText(QStringLiteral("Adresa"), adresa)});
    // The rest belongs to the first run of the day; the flag is cleared so that a repeated 'S'
    // does not write it again.
    if (!FPrvniBehDnes)
        return;
    LogujChodLumravie(false);
    FPrvniBehDnes = false;
    spojeni.ProvedSQL(QStringLiteral("Call Zapis_Posledni_Beh()"));
}

QString TGlobAkce::TextUzivatele() const
{
    return FDbZakl.UserLumra().CeleJmeno() + QStringLiteral(", ") + FDbZakl.GlobInfo().NazevOrganizace;
}

QString TGlobAkce::TextVerze(const QString& verze)
{
    const QStringList cisla = verze.split(QLatin1Char('.'));
    const auto cislo = [&](int i) { return i < cisla.size() ? cisla.at(i).toInt() : 0; };
    return QStringLiteral("Verze: %1.%2").arg(cislo(0)).arg(cislo(1)) + QString::number(cislo(2));
}

QString TGlobAkce::TemaNovinek(const QString& verze)
{
    const QStringList cisla = verze.split(QLatin1Char('.'));
    const auto cislo = [&](int i) { return i < cisla.size() ? cisla.at(i).toInt() : 0; };
    return QStringLiteral("K_PPAktualInfo_V%1_R%2_H").arg(cislo(0)).arg(cislo(2), 3, 10, QLatin1Char('0'));
}

// The news of a newer version, offered once: the answer No asks again at
// the next login.
void TGlobAkce::NabidniNovinky()
{
    TKIniFile* nastaveni = GetFormProperty();
    if (!nastaveni)
        return;
    const QString verze = QCoreApplication::applicationVersion();
    const QString text = TextVerze(verze);
    const QString ulozeny = nastaveni->ReadString(JmenoNastaveni(), QStringLiteral("LAST_VER_REL_HELP"), QString());
    // Texts are compared for equality and hold no build number, so a change of the build alone
    // offers nothing.
    if (ulozeny == text)
        return;
    // An empty stored text means that this user has no version noted yet: there is nothing to
    // compare with, so the current one is stored without a question.
    if (!ulozeny.isEmpty()) {
        if (FDbZakl.DotazAnoNe(QStringLiteral("Je nainstalována novější verze Lumravie.\r\n"
                                              "Chcete zobrazit z Help-systému kapitolu Novinky ?"))
            != 6)
            return;
        if (TKHelp* napoveda = TAppContext::Current().Find<TKHelp>())
            napoveda->ZobrazTema(TemaNovinek(verze));
    }
    // This changes the settings in memory; UlozNastaveni carries them to the database.
    nastaveni->WriteString(JmenoNastaveni(), QStringLiteral("LAST_VER_REL_HELP"), text);
}

void TGlobAkce::AktivaceAplikace()
{
    // Activating the program can bring forward a window that a modal one blocks; raising the modal
    // one keeps it from staying hidden while the rest takes no input.
    if (QWidget* modalni = QApplication::activeModalWidget()) {
        modalni->raise();
        modalni->activateWindow();
    }
}

// ---- Settings ------------------------------------------------------------------------

TKIniFile* TGlobAkce::GetFormProperty()
{
    // Loaded on first use and then shared, so changes made through the returned pointer stay until
    // they are saved. The module owns the object.
    if (FNastaveni)
        return FNastaveni.get();
    TKSQLConnection& session = FDbZakl.WDbLumravia();
    // Without a usable session or while the program closes there is nothing to read from; callers
    // must expect null.
    if (!session.Connected() || session.IsServerDown() || QCoreApplication::closingDown())
        return nullptr;
    // Filled in a local object and taken over only after the load succeeded; after a failure
    // FNastaveni stays empty and the next call tries again.
    auto nastaveni = std::make_unique<TKIniFile>();
    try {
        const QString idUzivatele = TKBaseUser::DejIdUzivatele(&FDbZakl.UserLumra());
        NactiNastaveniOkna(session, idUzivatele, JmenoNastaveni(), *nastaveni);
        // The row exists from the first use on, so that the save only updates it.
        if (nastaveni->JePrazdny())
            UlozNastaveniOkna(session, idUzivatele, JmenoNastaveni(), *nastaveni);
    } catch (std::exception& e) {
        DoplnKontext(e, nullptr, QStringLiteral("GetFormProperty"), QString());
        throw;
    }
    FNastaveni = std::move(nastaveni);
    return FNastaveni.get();
}

void TGlobAkce::UlozNastaveni()
{
    TKSQLConnection& session = FDbZakl.WDbLumravia();
    // Until a window was shown there is nothing worth saving, and GetFormProperty below would
    // otherwise load the settings, or even create their row, just for this.
    if (!FOknoZobrazeno || !session.Connected() || session.IsServerDown())
        return;
    TKIniFile* nastaveni = GetFormProperty();
    if (!nastaveni)
        return;
    QStringList kody;
    // The menu item carries its module as a void pointer, so what is stored there must be a
    // TKPopiskaModulu. Items without one are skipped; modules with the codes A and B are saved as
    // "A,B".
    for (QAction* polozka : PosledniModuly())
        if (auto* popiska = static_cast<TKPopiskaModulu*>(polozka->data().value<void*>()))
            kody << popiska->Kod();
    nastaveni->WriteString(JmenoNastaveni(), QStringLiteral("MODULES_LIST"), kody.join(QLatin1Char(',')));
    // Goes into the same settings, so it has to come before the write to the database below.
    UlozVlozeneTridy(*nastaveni);
    try {
        UlozNastaveniOkna(session, TKBaseUser::DejIdUzivatele(&FDbZakl.UserLumra()), JmenoNastaveni(), *nastaveni);
    } catch (std::exception& e) {
        // Unlike the openers, saving does not show its failure: it adds the context and throws on,
        // and the caller must handle it.
        DoplnKontext(e, nullptr, QStringLiteral("SaveIniToField"), QString());
        throw;
    }
}
