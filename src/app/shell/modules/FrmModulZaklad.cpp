/*
 * Runs the life of a module window: data binding, delayed detail refresh, caption, and reporting
 * to the main window. A scroll of the module query leads to the detail through a timer, so quick
 * moves end in one refresh. FPrikazy supplies the caption base, the pause and the log, while the
 * application context supplies session and user, and both may be absent. Showing logs the window
 * once, activation makes it the current module, and closing undoes this after stopping the timer.
 */
#include "app/shell/modules/FrmModulZaklad.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/Main.h"
#include "app/shell/modules/KModulCW.h"
#include "app/shell/modules/KPrikazyModulu.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/filters/TKPanelFiltry.h"

#include <QVBoxLayout>

TFormModulZaklad::TFormModulZaklad(QWidget* owner, const QString& kodModulu)
    : TKForm(owner, k_mpsHiWiPos), FKodModulu(kodModulu), FCasovac(VytvorCasovacSync())
{
    setWindowTitle(QStringLiteral("Vzor pro moduly"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    SetSamostatneOkno(true);
    SetHelpKeyword(QStringLiteral("MOD_*_H"));
    FCasovac->OnUplynul = [this] { TimerSyncTimer(); };
    FQueTabulkaModulu.SetConnection(Session());
    // A grid reads its page with the controls disabled and comes back to the
    // current row: the detail and the activities follow the user's moves only.
    FQueTabulkaModulu.AfterScroll = [this](TDataSet* data) {
        if (!data->ControlsDisabled())
            QueTabulkaModuluAfterScroll();
    };
    FDsTabulkaModulu.SetDataSet(&FQueTabulkaModulu);
}

TFormModulZaklad::~TFormModulZaklad()
{
    // The handlers capture this window, so they are detached before the members are destroyed.
    FCasovac->OnUplynul = nullptr;
    FCasovac->Zastav();
    FQueTabulkaModulu.AfterScroll = nullptr;
    FDsTabulkaModulu.SetDataSet(nullptr);
}

TKUserLumra* TFormModulZaklad::Uzivatel()
{
    TDbZakl* zakl = TAppContext::Current().Find<TDbZakl>();
    return zakl ? &zakl->UserLumra() : nullptr;
}

TKSQLConnection* TFormModulZaklad::Session()
{
    TDbZakl* zakl = TAppContext::Current().Find<TDbZakl>();
    return zakl ? &zakl->WDbLumravia() : nullptr;
}

void TFormModulZaklad::NactiPreferenceModulu()
{
    TKSQLConnection* session = Session();
    // Without a session or a user FPreference keeps its former value.
    if (session && Uzivatel())
        FPreference = TKMemIniData::Create(session, PrikazyNastaveniModulu(Uzivatel()->IdUzivatele(), FKodModulu));
}

void TFormModulZaklad::NastavPanelFiltru(const QString& kodTridy)
{
    if (!FRodicPanelFiltru) {
        ZobrazZpravu(QStringLiteral("POZOR! Není definován ParentForFiltPanel"));
        return;
    }
    // The panel is created once and later calls only change its class. After ZrusPanelFiltru the
    // pointer is null, so the next call builds a new one.
    if (!FPanelFiltry) {
        FPanelFiltry = new TKPanelFiltry(FRodicPanelFiltru);
        FPanelFiltry->setObjectName(QStringLiteral("KPanelFiltry"));
        if (!FRodicPanelFiltru->layout())
            new QVBoxLayout(FRodicPanelFiltru);
        FRodicPanelFiltru->layout()->addWidget(FPanelFiltry);
        FPanelFiltry->SetQueData(&FQueTabulkaModulu);
    }
    FPanelFiltry->SetKodTridy(kodTridy);
}

void TFormModulZaklad::ZrusPanelFiltru()
{
    delete FPanelFiltry;
    FPanelFiltry = nullptr;
}

// ---- The caption and the sync pause ------------------------------------------------

void TFormModulZaklad::NactiInfoModulu()
{
    if (!FPrikazy->NactiInfoModulu())
        return;
    FSyncPauza = FPrikazy->InfoModulu().SyncPauza;
    FCasovac->SetInterval(FSyncPauza);
    PrepisTitulek();
}

void TFormModulZaklad::SetCasovacSync(std::unique_ptr<IKCasovacSync> casovac)
{
    // The old timer is detached before it is released. The new one must not be null and is not
    // started here, so a refresh still waiting is dropped until the next row move.
    FCasovac->OnUplynul = nullptr;
    FCasovac = std::move(casovac);
    FCasovac->SetInterval(FSyncPauza);
    FCasovac->OnUplynul = [this] { TimerSyncTimer(); };
}

void TFormModulZaklad::SledujTabulku()
{
    // Each move restarts the wait. With a pause of 300, moves at 0, 200 and 400 give one refresh
    // at 700. A pause of 0 refreshes at once.
    if (FSyncPauza != 0) {
        FCasovac->Zastav();
        FCasovac->Spust();
    } else {
        ObnovDetail();
    }
}

void TFormModulZaklad::TimerSyncTimer()
{
    // Stopping first gives one refresh per start, even from a repeating timer.
    FCasovac->Zastav();
    ObnovDetail();
}

QString TFormModulZaklad::ZakladTitulku() const
{
    return FPrikazy->ZakladTitulku();
}

void TFormModulZaklad::NastavNazevObjektu(const QString& nazev)
{
    FNazevObjektu = nazev;
    PrepisTitulek();
}

void TFormModulZaklad::PrepisTitulek()
{
    const QString zaklad = ZakladTitulku();
    // An empty base leaves the window title alone. Otherwise base "A" and object "B" give "A - B",
    // and no object gives "A".
    if (!zaklad.isEmpty())
        setWindowTitle(FNazevObjektu.isEmpty() ? zaklad : zaklad + QStringLiteral(" - ") + FNazevObjektu);
}

// ---- Showing, activating, closing ----------------------------------------------------

void TFormModulZaklad::DoShow()
{
    TKForm::DoShow();
    if (TDbZakl* zakl = TAppContext::Current().Find<TDbZakl>())
        if (auto* hlavni = qobject_cast<TMainForm*>(zakl->HlavniOkno()))
            hlavni->CMOtevrelSeModul(DejPopiskuModulu(FKodModulu));
}

void TFormModulZaklad::LogujZobrazeni()
{
    // Zero means the opening is not logged yet, so showing the window again adds no second entry.
    // DoClose passes the id on to close that entry.
    if (FIdLoguOtevreni == 0)
        FIdLoguOtevreni = FPrikazy->LogujOtevreni();
    if (TGlobAkce* globAkce = TGlobAkce::Find())
        globAkce->ZaznamenejZobrazeniOkna();
}

void TFormModulZaklad::Activate()
{
    TKForm::Activate();
    if (FQueTabulkaModulu.Active())
        NastavNazevObjektu(FQueTabulkaModulu.AktObjekt->Nazev());
    if (TDbZakl* zakl = TAppContext::Current().Find<TDbZakl>())
        zakl->SetAktivniModul(this);
    if (TGlobAkce* globAkce = TGlobAkce::Find())
        globAkce->OznacModulyOken(FKodModulu);
}

void TFormModulZaklad::DoClose(TCloseAction& action)
{
    // The timer stops before the data closes, or a late tick would refresh the detail from a
    // closed query.
    FCasovac->Zastav();
    TKForm::DoClose(action);
    ZavriData();
    if (TDbZakl* zakl = TAppContext::Current().Find<TDbZakl>()) {
        if (auto* hlavni = qobject_cast<TMainForm*>(zakl->HlavniOkno()))
            hlavni->CMZavrelSeModul(DejPopiskuModulu(FKodModulu));
        // Another module may have been activated meanwhile; its registration must survive this
        // close.
        if (zakl->AktivniModul() == this)
            zakl->SetAktivniModul(nullptr);
    }
    FPrikazy->LogujZavreni(FIdLoguOtevreni);
    // Set last, so it overrides whatever action the base class chose.
    action = TCloseAction::caFree;
}
