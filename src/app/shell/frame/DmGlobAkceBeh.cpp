// The global actions' part of the run watch: the hooks of the watch bound
// to the main window, the first run of the day, and the closing of all
// viewers and module windows when the main window closes.
#include "app/shell/frame/DmGlobAkce.h"

#include "app/shell/frame/KBehAplikace.h"
#include "app/shell/frame/Main.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "visual/forms/IModulLumra.h"
#include "visual/forms/IViewObjct.h"
#include "visual/forms/KStavOken.h"
#include "visual/forms/TKForm.h"

#include <QPointer>

namespace {

constexpr int ZvukOdhlaseni = 1;

// The forms from the last made to the first, each kept by a guard: closing
// one may free others.
QList<QPointer<TKForm>> FormulareOdKonce()
{
    QList<QPointer<TKForm>> formulare;
    const std::vector<TKForm*>& vsechny = TKStavOken::Current().Formulare();
    for (auto it = vsechny.rbegin(); it != vsechny.rend(); ++it)
        formulare << *it;
    return formulare;
}

} // namespace

void TGlobAkce::ZaznamenejZobrazeniOkna()
{
    FOknoZobrazeno = true;
    FBeh->SetOknoZobrazeno(true);
}

void TGlobAkce::PropojBehAplikace()
{
    FBeh->OnZavriDalsiOkno = [this] {
        if (auto* hlavni = qobject_cast<TMainForm*>(FDbZakl.HlavniOkno()))
            hlavni->CloseLumra();
    };
    FBeh->OnVynucenyKonec = [this] { NastavKonec(true); };
    FBeh->OnKonec = [this] {
        if (QWidget* hlavni = FDbZakl.HlavniOkno())
            hlavni->close();
    };
    FBeh->OnVlaknaStoji = [this] {
        FDbZakl.UserLumra().MsgError(
            QStringLiteral("Zřejmě došlo k zastavení pracovních vláken,\r\ntakže neprobíhá obsluha událostí na "
                           "serveru.\r\n\r\nDoporučení:\r\nPožádejte správce o prověření situace a pokud\r\nopravdu "
                           "došlo k zastavení vláken, pak\r\n1. Ukončete práci na všech stanicích\r\n2. Restartujte "
                           "SQL serveru"),
            QString(), 0, kve_Velka, QString());
    };
    if (!FBeh->OnZprava)
        FBeh->OnZprava = [this](const QString& text, int zavritPoMs) {
            FDbZakl.UserLumra().MsgInfo(text, QString(), zavritPoMs, 0, kve_0, QString());
        };
    FBeh->OnZvukKonce = [] { PrehrajZvukUdalosti(ZvukOdhlaseni); };
    FBeh->SetOknoZobrazeno(FOknoZobrazeno);
    // The heartbeat is watched once the first paint has asked the server.
    FBeh->Spust(FDbZakl.WDbLumravia(), FDbZakl.GlobInfo(), false);
}

void TGlobAkce::PoPrvniKresbe()
{
    const TKMemIniData* preference = FDbZakl.UserLumra().Preference();
    // Without the server's service sessions nobody sends the heartbeat the
    // watch waits for: it would report stopped threads in every long run.
    FBeh->SetHlidatVlakna(
        (!preference || preference->ReadBool(QStringLiteral("AVPR"), QStringLiteral("EVENT_CTR_ABORT_NOTIF"), true))
        && FDbZakl.WDbLumravia().ServisniVlaknaBezi());
}

void TGlobAkce::NactiPrvniBehDnes()
{
    // A user who never ran the program runs it for the first time today.
    FPrvniBehDnes = FDbZakl.WDbLumravia().DejSQLBool(
        QStringLiteral("SET :Result = coalesce((SELECT LAST_RUN_DT_UZIVA from TUZIVA where ID_UZIVA = :<Id), "
                       "Current_date - 1) <> Current_date"),
        false, {SQLArgId(QStringLiteral("Id"), TKBaseUser::DejIdUzivatele(&FDbZakl.UserLumra()))});
}

void TGlobAkce::NastavKonec(bool konec)
{
    TKGlobInfo& globInfo = FDbZakl.GlobInfo();
    if (!konec) {
        globInfo.SetStavBehu(TKStavOken::sbBezi);
        return;
    }
    // The server's order to end set it already.
    if (JeKonec())
        return;
    globInfo.SetStavBehu(TKStavOken::sbKonci);
    try {
        if (FDbZakl.WDbLumravia().Connected() && !FDbZakl.WDbLumravia().IsServerDown())
            LogujBeh(QLatin1Char('E'));
    } catch (const std::exception& e) {
        // The end of the run's row is a note; the program still ends.
        ZobrazChybu(e);
    }
}

bool TGlobAkce::JeKonec() const
{
    return FDbZakl.GlobInfo().StavBehu() == TKStavOken::sbKonci;
}

bool TGlobAkce::ZavriProhlizece()
{
    FPonechanaOkna.Zahod();
    for (const QPointer<TKForm>& form : FormulareOdKonce())
        if (form && dynamic_cast<IViewObjct*>(form.data()) && !form->close())
            return false;
    return true;
}

bool TGlobAkce::ZavriModuly()
{
    for (const QPointer<TKForm>& form : FormulareOdKonce())
        if (form && dynamic_cast<IModulLumra*>(form.data()) && !form->close())
            return false;
    try {
        UlozNastaveni();
    } catch (const std::exception& e) {
        ZobrazChybu(e);
    }
    // What the modules left in the user's data folder goes with them; the
    // clean-up logs what it cannot delete and never stops the closing.
    if (TSluzbyObjektu* sluzby = TAppContext::Current().Find<TSluzbyObjektu>())
        sluzby->VycistiDatovouSlozku();
    FBeh->ZastavKontroler();
    return true;
}
