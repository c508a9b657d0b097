/*
 * Joins three parties: the controls of a descendant, the parameters in FKFilterAL, and the section
 * with its list. A user's change goes through DoVisualToParams to the parameters; a parameter
 * change comes back through DoParamsToVisual and is announced to the section. FAkcePriSkutZmene
 * then hands the rebuilt filter to the list and sets the section's image. Two flags keep the two
 * directions from calling each other in a circle. The section is found when the parent changes,
 * and its callbacks point into the frame until Odpoj.
 */
#include "visual/filters/TFrameFiltPanel.h"

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/filters/TDruhFiltru.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/data/TBasicAction.h"
#include "nonvisual/model/TKFilterParams.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/filters/TKFiltrSection.h"
#include "visual/filters/TKXFilterBar.h"

#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QMenu>

namespace {

// Images of the global image list on a section's tab.
constexpr int ikBezFiltru = 59;
constexpr int ikFiltr = 60;

// Runs the step with the flag set, cleared on every way out.
template <class F>
void SPriznakem(bool& priznak, F krok)
{
    // The flag is not counted: a nested run on the same flag would clear it too early, so callers
    // test both flags first.
    priznak = true;
    try {
        krok();
    } catch (...) {
        priznak = false;
        throw;
    }
    priznak = false;
}

} // namespace

// The other constructor has wired the callbacks before the parameters are declared and Loaded is
// called. Only the address of the kind is kept, so it must outlive the frame.
TFrameFiltPanel::TFrameFiltPanel(const TDruhFiltru& druh, QWidget* parent) : TFrameFiltPanel(parent)
{
    FDruh = &druh;
    druh.DeklarujParametry(*FKFilterAL.Params());
    FKFilterAL.Loaded();
}

TFrameFiltPanel::TFrameFiltPanel(QWidget* parent)
    : QFrame(parent), FAkcePriSkutZmene(std::make_unique<TAction>()), FPopMnFP(new QMenu(this)),
      FFiltr(std::make_unique<TKFilter>())
{
    FKFilterAL.OnGetFiltExpr = [this](TKFilterParams* params) { return GetFilterExpr(params); };
    FKFilterAL.OnAfterChangePar = [this](TKFilterAL*) { KFilterALAfterChangePar(); };
    FAkcePriSkutZmene->SetCaption(QStringLiteral("Akce při skutečné změně"));
    FAkcePriSkutZmene->OnExecute = [this](TObject*) { AkcePriSkutZmeneExecute(); };
    FKFilterAL.PridejAkci(FAkcePriSkutZmene.get());
    FPopMnFP->addAction(QStringLiteral("Výchozí stav"), this, &TFrameFiltPanel::ItMenzClearClick);
    FPopMnFP->addAction(QStringLiteral("Info o aktuálním filtru"), this, &TFrameFiltPanel::ItMenuInfoClick);
}

TFrameFiltPanel::~TFrameFiltPanel()
{
    Odpoj();
    // The action is destroyed before FKFilterAL, which is declared earlier, so it has to be taken
    // out of its list first.
    FKFilterAL.OdeberAkci(FAkcePriSkutZmene.get());
    // The pointer is already null when a dock has deleted the bar, and the delete then does
    // nothing.
    delete FBar;
}

// Left to the descendant's constructor because ParamsToVisual is pure virtual here and needs the
// finished controls.
void TFrameFiltPanel::Dokonci()
{
    DoParamsToVisual();
    FAkcePriSkutZmene->Execute();
}

QString TFrameFiltPanel::GetFilterExpr(TKFilterParams* params) const
{
    if (!FDruh)
        return QString();
    QStringList chyby;
    const QString vyraz = FDruh->GetFiltVyraz(*params, FKodTridy, &chyby, KConnection(FDataSet));
    for (const QString& chyba : chyby)
        ZobrazZpravu(chyba);
    return vyraz;
}

QString TFrameFiltPanel::GetFilterPopis(TKFilterParams* params) const
{
    return FDruh ? FDruh->GetFiltPopis(*params, FKodTridy, KConnection(FDataSet)) : QString();
}

void TFrameFiltPanel::DoParamsToVisual()
{
    // Setting a control can emit its change signal, which leads to DoVisualToParams; while
    // FDoPrvku is set that call returns at once. FDoParametru likewise stops the controls from
    // being rewritten while they are being read.
    if (FDoPrvku || FDoParametru)
        return;
    SPriznakem(FDoPrvku, [this] { ParamsToVisual(); });
}

void TFrameFiltPanel::DoVisualToParams()
{
    if (FDoPrvku || FDoParametru)
        return;
    SPriznakem(FDoParametru, [this] {
        VisualToParams();
        // Announced while the flag is still set, so a callback that reaches DoParamsToVisual
        // leaves the user's controls alone.
        FKFilterAL.ZmenaParametru();
    });
}

void TFrameFiltPanel::KFilterALAfterChangePar()
{
    DoParamsToVisual();
    if (FSekce && FSekce->OnZmena)
        FSekce->OnZmena();
}

void TFrameFiltPanel::AkcePriSkutZmeneExecute()
{
    if (FDataSet)
        PredejFiltr(FDataSet);
    // An empty expression gives image 59, any other 60.
    if (FSekce)
        FSekce->SetImageIndex(JeFiltrPrazdny() ? ikBezFiltru : ikFiltr);
}

void TFrameFiltPanel::PredejFiltr(TKWQuerySezDO* dataSet)
{
    dataSet->SetFilterPanel(DejFiltr());
}

bool TFrameFiltPanel::JeFiltrPrazdny()
{
    return GetFilterExpr(GetParams()).isEmpty();
}

// Refills and returns the same object at each call. The frame owns it, so the pointer is valid
// only while the frame lives and SetFiltr does not replace the object.
TKFilter* TFrameFiltPanel::DejFiltr()
{
    FFiltr->SetPopis(GetFilterPopis(GetParams()));
    FFiltr->SetVyraz(GetFilterExpr(GetParams()));
    return FFiltr.get();
}

QString TFrameFiltPanel::GetFiltPole(const QString& pole) const
{
    // Without a kind the field name comes back unchanged.
    return FDruh ? FDruh->GetFiltPole(*GetParams(), pole, FKodTridy, KConnection(FDataSet)) : pole;
}

bool TFrameFiltPanel::event(QEvent* event)
{
    // Qt sends this event after the change, so parentWidget() in Pripoj is already the new parent.
    if (event->type() == QEvent::ParentChange)
        Pripoj();
    return QFrame::event(event);
}

void TFrameFiltPanel::Pripoj()
{
    Odpoj();
    if (!parentWidget())
        return;
    TKFiltrSection* sekce = nullptr;
    // The section may be any ancestor, not just the direct parent; the nearest one wins.
    for (QWidget* w = parentWidget(); w && !sekce; w = w->parentWidget())
        sekce = qobject_cast<TKFiltrSection*>(w);
    if (!sekce) {
        ZobrazZpravu(
            QString::fromLatin1(metaObject()->className()) + QStringLiteral(" nelezi na TKFiltrSection. Nebude funkcni!!!"));
        return;
    }
    FSekce = sekce;
    NastavSekci(sekce);
    // These callbacks capture the frame, and FilterAL points to its member, so Odpoj must run
    // before the frame is gone or moves elsewhere.
    sekce->OnClickIcon = [this](TKWTabSection*) { SekceKlikNaIkonu(); };
    sekce->OnNastavTriduADataset = [this](const QString& kod, TKWQuerySezDO* ds) { NastavTriduADataset(kod, ds); };
    sekce->OnVychoziStav = [this] { VychoziStav(); };
    sekce->OnVypniFiltr = [this] { VypniFiltr(); };
    sekce->OnDejFiltr = [this] { return DejFiltr(); };
    sekce->OnDejFiltPole = [this](const QString& pole) { return GetFiltPole(pole); };
    sekce->SetImageIndex(ikBezFiltru);
    sekce->FilterAL = &FKFilterAL;
    sekce->OnNastavDock = [this](QWidget* dock) { NastavDock(dock); };
}

void TFrameFiltPanel::NastavSekci(TKFiltrSection* sekce)
{
    sekce->SetCaption(QStringLiteral("Standardní filtr"));
}

void TFrameFiltPanel::Odpoj()
{
    if (FSekce)
        FSekce->OdpojFrame();
    FSekce = nullptr;
}

void TFrameFiltPanel::SetKodTridy(const QString& kodTridy)
{
    FKodTridy = kodTridy;
}

void TFrameFiltPanel::NastavTriduADataset(const QString& kodTridy, TKWQuerySezDO* dataSet)
{
    // The first new code restores the start values; later ones keep the user's values and only
    // announce the change. For the codes "", "A", "A", "B" on a new frame, the steps are: nothing,
    // ObnovStart, nothing, ZmenaParametru.
    if (kodTridy != FKodTridy) {
        SetKodTridy(kodTridy);
        if (FPrvniKod)
            GetParams()->ObnovStart();
        else
            FKFilterAL.ZmenaParametru();
        FPrvniKod = false;
    }
    if (dataSet != FDataSet) {
        // Stored before the announcement, so that the filter goes to the new list. With null the
        // frame only forgets the old list and does not touch its filter.
        FDataSet = dataSet;
        if (dataSet)
            FKFilterAL.ZmenaParametru();
    }
}

void TFrameFiltPanel::VychoziStav()
{
    GetParams()->ObnovStart();
}

void TFrameFiltPanel::VypniFiltr()
{
    // The values are saved before they are reset; in the other order the start values would be
    // saved. VychoziStav resets without saving.
    GetParams()->ZalohujHodnoty();
    GetParams()->ObnovStart();
}

void TFrameFiltPanel::SekceKlikNaIkonu()
{
    FKFilterAL.JeFiltrAktivni();
}

void TFrameFiltPanel::ItMenuInfoClick()
{
    ZobrazZpravu(GetFilterPopis(GetParams()));
}

void TFrameFiltPanel::ItMenzClearClick()
{
    // With no condition set there is nothing to reset, and the values saved earlier are not
    // replaced.
    if (GetFilterExpr(GetParams()).isEmpty())
        return;
    GetParams()->ZalohujHodnoty();
    GetParams()->ObnovStart();
    DoParamsToVisual();
}

void TFrameFiltPanel::contextMenuEvent(QContextMenuEvent* event)
{
    FPopMnFP->popup(event->globalPos());
}

// A plain strip lays the bar out in its row, before the row's closing
// stretch: a bar only parented there would lie over the strip's controls.
void TFrameFiltPanel::VlozDoRady(QBoxLayout& rada, QWidget& bar)
{
    // With two controls and a closing stretch the count is 3 and the bar goes to position 2;
    // without a stretch it goes to the end.
    int pozice = rada.count();
    if (pozice > 0 && rada.itemAt(pozice - 1)->spacerItem())
        --pozice;
    rada.insertWidget(pozice, &bar);
    // Changing the parent hides a widget in Qt, so it has to be shown again.
    bar.show();
}

void TFrameFiltPanel::NastavDock(QWidget* dock)
{
    // FDock turns null when its dock is deleted, so a new dock is still recognised as a change.
    if (!TridaFilterBaru || dock == FDock)
        return;
    FDock = dock;
    // The bar is made for the first real dock and moved to later ones. It is made anew only if a
    // dock took it along when deleted.
    if (dock && !FBar)
        FBar = TridaFilterBaru(nullptr);
    if (!FBar)
        return;
    FBar->NastavRadekDoku();
    // A null dock leaves the bar without a parent, which keeps it alive when the old dock goes.
    FBar->setParent(dock);
    if (auto* kxDock = qobject_cast<TKXDock*>(dock))
        kxDock->Pridej(FBar, FBar->RadekDoku());
    else if (auto* rada = dock ? qobject_cast<QBoxLayout*>(dock->layout()) : nullptr)
        VlozDoRady(*rada, *FBar);
    FBar->SetFilterAL(&FKFilterAL);
    FBar->DoParamsToVisual();
}

QVariant KlicNeboStart(const TKComboCiselnik& combo, const TKFilterParam& param)
{
    const QString klic = combo.Hodnota();
    // If the combo's key for nothing chosen is "0", then "" and "0" give the start value in its
    // own type, and "12" gives the text "12".
    return klic.isEmpty() || klic == combo.NeurcenyKlic() ? param.ValueStart() : QVariant(klic);
}
