/*
 * Runs a tab control whose sheets are shown or hidden by several independent conditions and
 * refresh their contents when the user switches to them. Loaded() needs the user object set
 * beforehand and settles which classes are available; SetAktObjekt and SetAktDataSet then pass on
 * the template state and the rights of the current object. FProgramove marks tab moves made by
 * code, so that PoZmeneIndexu puts only the user's moves to the handlers, and FOpousteny remembers
 * the page being left. Sheets and control point at each other, so each destructor clears the link
 * held by the other side.
 */
#include "visual/controls/KPageControl.h"
#include "visual/controls/KPrepinaniStranek.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektoveOperace.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TBasicAction.h"
#include "platform/data/TDataSet.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>

namespace {

const QString ChybiUser = QStringLiteral("Není nastavena property UserLumra");

// Whether the object's information flags grant the page's rights; a page
// that needs nothing beyond "none" is always granted.
bool PravaSplnena(TPravaUkazInfo potreba, quint8 priznaky)
{
    if (potreba <= k_puiNone)
        return true;
    // One shared bit is enough: a need of 12 against flags of 4 shares the bit 4 and is granted.
    // Adding k_puiNone to the flags also grants a page whose needs include that bit.
    return (potreba & (priznaky | k_puiNone)) != 0;
}

} // namespace

// ---- TKTabSheet

TKTabSheet::TKTabSheet(TKPageControl* pageControl, const QString& caption) : FPageControl(pageControl)
{
    if (pageControl)
        pageControl->PridejZalozku(this, caption);
}

TKTabSheet::~TKTabSheet()
{
    // Otherwise the control would keep a deleted sheet as its default page. The pointer is null
    // when the control was destroyed first.
    if (FPageControl)
        FPageControl->ZapomenVychozi(this);
}

void TKTabSheet::SetTabVisibKontext(bool value)
{
    FTabVisibKontext = value;
    NastavViditelnost();
}

bool TKTabSheet::TabVisible() const
{
    if (!FPageControl)
        return false;
    const int index = FPageControl->indexOf(const_cast<TKTabSheet*>(this));
    return index >= 0 && FPageControl->isTabVisible(index);
}

void TKTabSheet::NastavViditelnost()
{
    if (!FPageControl)
        return;
    // All the conditions must hold together; a shown template hides only the sheets that have
    // FSkrytProSablonu set.
    const bool viditelna =
        FTridaDostupna && FPravaSplnena && FTabVisibKontext && !(FSablonaZobrazena && FSkrytProSablonu);
    // Read before the tab is hidden, because hiding the current tab makes Qt select another one
    // and the test would then fail.
    const bool aktivni = FPageControl->ActivePage() == this;
    FPageControl->NastavViditelnostZalozky(this, viditelna);
    if (!viditelna && aktivni)
        AktivujViditelnouZalozku(FPageControl);
}

void TKTabSheet::ObnovViditelnost()
{
    NastavViditelnost();
    if (TabVisible() && OnRefreshVisibility)
        OnRefreshVisibility(this);
}

void TKTabSheet::DoRefreshObsahu(TKPageControl* pageControl)
{
    if (OnRefreshObsahu) {
        // Errors are reported here and go no further, so one failing sheet does not stop
        // ObnovObsah() from refreshing the sheets after it.
        try {
            OnRefreshObsahu(pageControl, this);
        } catch (ELumraSQLException& e) {
            OhlasSQLVyjimku(e);
        } catch (ExceptLumravia& e) {
            ZobrazChybuAplikace(e, nullptr, QStringLiteral("DoRefreshObsahu"));
        } catch (std::exception& e) {
            TAppContext::Current().UserInteraction().ShowMessage(QStringLiteral("TKTabSheet.DoRefreshObsahu\r")
                                                                  + DejTextVyjimky(e));
        }
    }
    // Lowered after a failed refresh too, so a failure does not leave the sheet marked.
    FVynutitObnovu = false;
}

void TKTabSheet::SetRefreshObsahu(bool value)
{
    FVynutitObnovu = value;
    // A sheet that is not the active page of a visible control only stores the flag; its handler
    // runs later, for instance from Change() when the user switches to it.
    if (FPageControl && FPageControl->ActivePage() == this && FPageControl->isVisible())
        DoRefreshObsahu(FPageControl);
}

void TKTabSheet::DblClick()
{
    if (OnDblClick)
        OnDblClick(this);
    // The edit action follows the form's own handler and is left out while the sheet is already in
    // edit mode.
    if (FEditAction && !FInEditMode)
        FEditAction->Execute();
}

void TKTabSheet::mouseDoubleClickEvent(QMouseEvent* event)
{
    DblClick();
    event->accept();
}

// ---- TKPageControl

TKPageControl::TKPageControl(QWidget* parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, &TKPageControl::PoZmeneIndexu);
}

void TKPageControl::keyPressEvent(QKeyEvent* event)
{
    if (!PrepniStranku(*this, *event))
        QTabWidget::keyPressEvent(event);
}

void TKPageControl::PridejZalozku(TKTabSheet* page, const QString& caption)
{
    // Adding the first page makes it current and emits currentChanged; the flag keeps that from
    // being handled as a user's choice. The former value is put back instead of false, so a call
    // nested in another guarded one does not end the outer guard early.
    const bool dosud = std::exchange(FProgramove, true);
    addTab(page, caption);
    FOpousteny = currentWidget();
    FProgramove = dosud;
}

// The pages go after the control: they must not reach back into it.
TKPageControl::~TKPageControl()
{
    // Also a sheet that a record edit window gave back outside the tabs.
    for (TKTabSheet* page : findChildren<TKTabSheet*>())
        if (page->FPageControl == this)
            page->FPageControl = nullptr;
}

TKTabSheet* TKPageControl::Page(int index) const
{
    return qobject_cast<TKTabSheet*>(widget(index));
}

TKTabSheet* TKPageControl::ActivePage() const
{
    return qobject_cast<TKTabSheet*>(currentWidget());
}

void TKPageControl::SetActivePage(TKTabSheet* page)
{
    const bool dosud = std::exchange(FProgramove, true);
    setCurrentWidget(page);
    FOpousteny = currentWidget();
    FProgramove = dosud;
}

void TKPageControl::NastavViditelnostZalozky(TKTabSheet* page, bool visible)
{
    const int index = indexOf(page);
    if (index < 0 || isTabVisible(index) == visible)
        return;
    const bool dosud = std::exchange(FProgramove, true);
    setTabVisible(index, visible);
    FOpousteny = currentWidget();
    FProgramove = dosud;
}

TKTabSheet* TKPageControl::GetVychoziTabSheet()
{
    // A default page that has since been taken out of the tabs is forgotten here, on reading.
    if (FVychozi && indexOf(FVychozi) < 0)
        FVychozi = nullptr;
    return FVychozi;
}

void TKPageControl::SetVychoziTabSheet(TKTabSheet* page)
{
    // Null clears the default; a page that is not among this control's tabs is ignored and the
    // former default stays.
    if (!page || indexOf(page) >= 0)
        FVychozi = page;
}

void TKPageControl::ZapomenVychozi(TKTabSheet* page)
{
    if (FVychozi == page)
        FVychozi = nullptr;
}

void TKPageControl::Loaded()
{
    if (!FUserLumra)
        throw ExceptLumravia(ChybiUser, {}, kve_Stredni, nullptr, QStringLiteral("Loaded"), QStringLiteral("11"));
    for (int i = 0; i < count(); ++i) {
        TKTabSheet* page = Page(i);
        if (!page || page->KodTridy().isEmpty())
            continue;
        try {
            const TKDatovaTrida* trida =
                TKDatoveTridy::DejTriduPodleKodu(FUserLumra->DatoveTridy(), page->KodTridy(), true);
            page->SetTridaDostupna(trida && trida->GetDostupna());
        } catch (ExceptLumravia& e) {
            // A class whose lookup fails counts as unavailable; the error is shown with the
            // sheet's name and the loop goes on to the next sheet.
            page->SetTridaDostupna(false);
            DoplnKontextVyjimky(e, nullptr, page->objectName(), QString());
            ZobrazChybuAplikace(e, nullptr, QStringLiteral("Loaded"));
        }
    }
    // SetActivePage works under the programmatic flag, so opening the default page neither asks
    // the OnChanging handlers nor refreshes the page.
    if (TKTabSheet* vychozi = GetVychoziTabSheet())
        SetActivePage(vychozi);
}

void TKPageControl::NastavZalozky(bool sablona, quint8 priznaky)
{
    for (int i = 0; i < count(); ++i)
        if (TKTabSheet* page = Page(i)) {
            page->SetSablonaZobrazena(sablona);
            page->SetPravaSplnena(PravaSplnena(page->SadaPravInfo(), priznaky));
        }
}

void TKPageControl::SetAktObjekt(TKDatObjekt* objekt)
{
    if (!objekt || objekt->GetId().isEmpty())
        return;
    // The user's own connection has priority; the general one serves only when no user is set.
    TKSQLConnection* session = FUserLumra ? FUserLumra->Connection() : DejKSQLConnection();
    if (!session)
        return;
    NastavZalozky(JeSablonaObjektu(*session, objekt->GetId()), objekt->DejInfoPriznaky());
}

void TKPageControl::SetAktDataSet(TDataSet* dataSet)
{
    auto* query = qobject_cast<TKWQueryTrida*>(dataSet);
    // While a record is being edited or inserted, or has no id yet, the sheets keep the state of
    // the object evaluated last.
    if (!query || !query->Active() || query->State() != TDataSetState::dsBrowse || query->GetIdObjektu().isEmpty())
        return;
    NastavZalozky(JeSablona(query), DejInfoPriznaky(query));
}

void TKPageControl::ResetZalozek()
{
    for (int i = 0; i < count(); ++i)
        if (TKTabSheet* page = Page(i))
            page->ObnovViditelnost();
}

void TKPageControl::ObnovObsah()
{
    // Taken before the loop, so a handler that switches pages does not change which sheets this
    // pass refreshes.
    TKTabSheet* aktivni = ActivePage();
    for (int i = 0; i < count(); ++i)
        if (TKTabSheet* page = Page(i); page && (page == aktivni || page->RefreshObsahuVzdy()))
            page->DoRefreshObsahu(this);
}

void TKPageControl::OznacKObnove(bool vse)
{
    TKTabSheet* aktivni = ActivePage();
    // Without vse the active page is not marked, yet ObnovObsah() below refreshes it all the same;
    // the other sheets stay marked until their own refresh.
    for (int i = 0; i < count(); ++i)
        if (TKTabSheet* page = Page(i); page && (vse || page != aktivni))
            page->SetVynutitObnovu(true);
    ObnovObsah();
}

void TKPageControl::Change()
{
    if (OnChange)
        OnChange(this);
    // The active page is read only after OnChange, which may itself have switched to another one.
    if (TKTabSheet* page = ActivePage())
        page->DoRefreshObsahu(this);
}

bool TKPageControl::CanChange()
{
    bool povoleno = true;
    // The page being left is asked first, and its refusal means that the control's OnChanging is
    // not called at all.
    if (auto* page = qobject_cast<TKTabSheet*>(FOpousteny.data()); page && page->OnBeforeChanging)
        page->OnBeforeChanging(this, povoleno);
    if (povoleno && OnChanging)
        OnChanging(this, povoleno);
    return povoleno;
}

// A change by the user (a click, a key, an Alt accelerator) is first put
// to the page being left; a refusal puts that page back.
void TKPageControl::PoZmeneIndexu(int)
{
    if (FProgramove) {
        FOpousteny = currentWidget();
        return;
    }
    // Qt has already switched when this runs, so handlers called from CanChange() see the new page
    // as ActivePage(), while FOpousteny still holds the old one. With no former page, or one no
    // longer among the tabs, there is nobody to ask and the change goes through.
    if (FOpousteny && indexOf(FOpousteny) >= 0 && !CanChange()) {
        const bool dosud = std::exchange(FProgramove, true);
        setCurrentWidget(FOpousteny);
        FProgramove = dosud;
        return;
    }
    FOpousteny = currentWidget();
    Change();
}

void ObnovZalozkyRodice(QWidget* frame)
{
    // The climb ends before a widget without a parent, so a top-level widget is not examined, and
    // only the nearest page control around the frame is refreshed.
    for (QWidget* w = frame ? frame->parentWidget() : nullptr; w && w->parentWidget(); w = w->parentWidget())
        if (auto* pageControl = qobject_cast<TKPageControl*>(w)) {
            pageControl->OznacKObnove(true);
            return;
        }
}

void AktivujViditelnouZalozku(TKPageControl* pageControl)
{
    for (int i = 0; i < pageControl->count(); ++i)
        if (TKTabSheet* page = pageControl->Page(i); page && page->TabVisible())
            pageControl->SetActivePage(page);
}
