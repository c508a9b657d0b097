/*
 * Puts one client run together in the process context and takes it apart again. The constructor
 * sets the data module, the global actions and the tools there and keeps plain references to them,
 * while Sestav adds the remaining context objects and the windows this class owns. Start has to
 * succeed before Zobraz, and Uklid ends the run both after a failed build and from the destructor.
 */
#include "app/shell/BehKlienta.h"

#include "app/shell/errors/IChyboveDialogy.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/KZpravyKlienta.h"
#include "app/shell/frame/Main.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/frame/StartAplikace.h"
#include "app/shell/frame/StartOkna.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/tools/NastaveniStanice.h"
#include "app/shell/tools/NastrojePrvku.h"
#include "nonvisual/filters/KDruhyFiltru.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "visual/actions/TKPopiskaOkna.h"

TBehKlienta::TBehKlienta(const TPrepinace& prepinace, const QStringList& argumenty,
                         std::unique_ptr<IChyboveDialogy> dialogy)
    : FDbZakl(TAppContext::Current().Set(std::make_unique<TDbZakl>(prepinace))),
      FGlobAkce(TAppContext::Current().Set(std::make_unique<TGlobAkce>(FDbZakl))),
      FNastroje(TAppContext::Current().Set(std::make_unique<TNastrojePrvku>(FDbZakl)))
{
    // C++ runs no destructor for an object whose constructor throws, so whatever Sestav had
    // finished is taken down here before the exception goes on.
    try {
        Sestav(prepinace, argumenty, std::move(dialogy));
    } catch (...) {
        Uklid();
        throw;
    }
}

TBehKlienta::~TBehKlienta()
{
    Uklid();
}

void TBehKlienta::Sestav(const TPrepinace& prepinace, const QStringList& argumenty,
                         std::unique_ptr<IChyboveDialogy> dialogy)
{
    TAppContext& kontext = TAppContext::Current();
    kontext.Set(std::make_unique<TNastaveniStanice>(FDbZakl, &FNastroje)).PripojKMenuProgramu(FGlobAkce, FNastroje);
    kontext.Set(std::make_unique<TSluzbyObjektu>(FDbZakl));
    FMainForm = std::make_unique<TMainForm>(FDbZakl, std::move(dialogy));
    FMainForm->Loaded();
    kontext.SetMainWindow(FMainForm.get());
    FOkna = std::make_unique<TStartOkna>(FMainForm.get(), prepinace.Upgra);
    FStart = std::make_unique<TStartAplikace>(FDbZakl, *FOkna, *FMainForm, FGlobAkce, argumenty);
    // Messages of the other programs go where the command line's requests go.
    FZpravy = std::make_unique<TKZpravyKlienta>(FGlobAkce);
}

// Also runs over a half-built client: resetting an empty unique_ptr does nothing.
void TBehKlienta::Uklid()
{
    TAppContext& kontext = TAppContext::Current();
    // The module windows still open go while the session lives, as the
    // main window's closing takes them, before the session's datasets go.
    for (const auto& popiska : TRegistryShellu::Current().Moduly)
        delete popiska->Okno();
    FGlobAkce.ZrusOknoAlarmu();
    // Cleared before FMainForm goes, so that the context never points to a destroyed window.
    kontext.SetMainWindow(nullptr);
    FZpravy.reset();
    // FStart was given references to the start windows and the main window, so it goes before
    // both.
    FStart.reset();
    FOkna.reset();
    FMainForm.reset();
    kontext.Remove<TSluzbyObjektu>();
    kontext.Remove<TNastaveniStanice>();
    kontext.Remove<TNastrojePrvku>();
    kontext.Remove<TGlobAkce>();
    kontext.Remove<TDbZakl>();
}

// RefreshActions sets the commands up for the logged-in user, hence the login in Start comes
// first.
void TBehKlienta::Zobraz()
{
    FGlobAkce.RefreshActions();
    FMainForm->show();
}

bool TBehKlienta::Start()
{
    // A start-up that does not go through leaves the message receiver, the menus and the filter
    // kinds untouched.
    if (!FStart->Proved())
        return false;
    FZpravy->Spust(FDbZakl.WDbLumravia());
    FGlobAkce.VytvorOknoAlarmu();
    FGlobAkce.ObnovPosledniModuly();
    FGlobAkce.ObnovVlozeneTridy();
    FGlobAkce.InitModulAkce();
    FNastroje.PoPrihlaseni();
    // A search request filters its list by the kind its class has.
    PriradDruhyFiltPaneluTridam(*FDbZakl.UserLumra().DatoveTridy());
    return true;
}
