/*
 * Carries out the window steps of the start, so that the start logic works with plain calls and
 * results and never touches a form. The branch form and the splash are held in members because
 * several calls share them: PripravVetve must build and fill the form before ZobrazVetve can run
 * it. The password and server forms live only for one call and pass their input back through a
 * reference parameter.
 */
#include "app/shell/frame/StartOkna.h"

#include "app/shell/start/FrmLoginAppl.h"
#include "app/shell/start/FrmLoginHeslo.h"
#include "app/shell/start/FrmLoginInit.h"
#include "app/shell/start/FrmLoginServerReg.h"
#include "app/shell/start/FrmUpgraSettings.h"
#include "app/shell/upgrade/FrmDialogReIndex.h"
#include "app/shell/upgrade/FrmUpgraCtrIntegrity.h"
#include "app/shell/upgrade/FrmUpgraWizard.h"
#include "app/shell/upgrade/FrmUserRights.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KLookupCombo.h"

TStartOkna::TStartOkna(QWidget* owner, bool upgra) : FOwner(owner), FUpgra(upgra) {}

TStartOkna::~TStartOkna() = default;

bool TStartOkna::PripravVetve(TKSQLConnection& session, bool filtrovat)
{
    // A repeated call destroys the earlier form, so a pointer taken from FormVetvi() must not be
    // kept across it.
    FVetve = std::make_unique<TFormLoginAppl>(FOwner);
    TFormLoginAppl& form = *FVetve;
    form.SetConnection(&session);
    form.SetUpgra(FUpgra);
    // The handlers are stored in the form they refer to, so the captured reference lives as long
    // as they can be called.
    form.OnRevizeIndexu = [&form](TKSQLConnection& spojeni) {
        TFormDialogReIndex okno(&form, spojeni);
        okno.Spust();
    };
    form.OnKontrolaIntegrity = [&form](TKSQLConnection& spojeni) {
        TFormUpgraCtrIntegrity okno(&form);
        okno.SetSpojeni(&spojeni);
        okno.Spust();
    };
    form.OnNovaVetev = [&form](TKSQLConnection& spojeni) { return SpustTvorbuVetve(spojeni, &form); };
    form.OnPrehledPrav = [&form](const QString& vetev) {
        ZobrazPravaUzivatelu(&form, *form.Connection(), vetev);
    };
    // Connection, mode and handlers are set before Loaded(), and the list is filled last, when the
    // form has all of them.
    form.Loaded();
    return form.NaplnSeznamVetvi(filtrovat);
}

int TStartOkna::ZobrazVetve(TKSQLConnection&, QString& idObdobi)
{
    // Without a prepared form the answer is the same as when the user cancels. The session
    // argument is unused, since the form already holds the one given to PripravVetve.
    if (!FVetve)
        return mrCancel;
    const int vysledek = FVetve->Spust();
    // The period is written only on OK; otherwise the caller keeps its value.
    if (vysledek == mrOk)
        idObdobi = FVetve->CoBoxObdobi()->Hodnota();
    return vysledek;
}

bool TStartOkna::Upgrade(TKSQLConnection& session)
{
    return SpustAktualizaciVetve(session, FOwner);
}

void TStartOkna::ZobrazSplash()
{
    FSplash = std::make_unique<TFormLoginInit>(FOwner);
    FSplash->show();
}

void TStartOkna::SplashPokrok(int procent)
{
    // Progress reported before the splash is shown or after it is closed is ignored.
    if (FSplash)
        FSplash->NastavPrubeh(procent);
}

void TStartOkna::ZavriSplash()
{
    if (FSplash)
        FSplash->close();
    FSplash.reset();
}

bool TStartOkna::NoveHeslo(TKSQLConnection& session, QString& heslo)
{
    TFormLoginHeslo form(FOwner);
    form.SetConnection(&session);
    form.SetZmenaHesla(false);
    form.Loaded();
    if (form.Spust() != mrOk)
        return false;
    heslo = form.NoveHeslo();
    return true;
}

int TStartOkna::RegistraceServeru(const QString& navrh, QString& jmeno)
{
    TFormLoginServerReg form(FOwner);
    form.Loaded();
    form.SetServerName(navrh);
    const int vysledek = form.Spust();
    // The name is handed back even when the form was cancelled, unlike in NoveHeslo, so the caller
    // must look at the result first.
    jmeno = form.GetServerName();
    return vysledek;
}

void TStartOkna::DokonciStart(TKSQLConnection& session)
{
    OdlozeneLogovani(session);
}
