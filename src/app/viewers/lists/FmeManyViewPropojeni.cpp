// The commands of the linked-object list: new links (the finder, the
// basket, a direct choice, an open viewer), the link windows, ending links,
// deleting and showing objects, new linked objects and the filters.
#include "app/viewers/lists/FmeManyView.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/SluzbyZakl.h"
#include "app/viewers/dialogs/FrmVazba.h"
#include "app/viewers/dialogs/FrmVazbaUkol.h"
#include "app/viewers/dialogs/KRamceVazeb.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "visual/actions/TKFormBaseSearch.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/bars/TKXItem.h"
#include "visual/bars/TKXSubMenuVsechnyTridy.h"
#include "visual/controls/KComboTypyVazeb.h"
#include "visual/dialogs/TDeleteDialog.h"
#include "visual/dialogs/TFormSearchStranaVazby.h"

#include <QAction>
#include <QMenu>

namespace {

QString PodminkaVazby(const QString& idVazby)
{
    // The id passes through a number, so "1204" gives ID_VAZBY=1204 and text that is not a number
    // gives ID_VAZBY=0.
    return QStringLiteral("ID_VAZBY=") + QString::number(idVazby.toLongLong());
}

} // namespace

bool TFmManyView::MasterNaStraneA(const QString& tridaA, const QString& tridaB, const QString& kodMastera,
                                  const QString& kodObjektu)
{
    // The longer class code is the more specific one, so it decides. With A = OBSL and B = OB, an
    // object of class OBDODL does not fit A, so the master takes side A. With A = OB and B =
    // OBSLSS, a master of class OBSLSS fits B and the result is false. Codes of equal length are
    // decided by side B.
    if (tridaA.size() > tridaB.size())
        return !kodObjektu.startsWith(tridaA);
    return !kodMastera.startsWith(tridaB);
}

// ---- New links ------------------------------------------------------------------------

bool TFmManyView::LzePropojovat()
{
    // Tells the user about the refusal itself, so callers simply return on false.
    if (FPovolitNove)
        return true;
    ZobrazVarovani(QStringLiteral("Není povoleno vytvářet zde nové propojení"));
    return false;
}

void TFmManyView::NajdiVazbu(const QString& idVazby)
{
    if (GetQueSeznamDO() && !idVazby.isEmpty()) {
        // An open list is refreshed and the cursor put on the given link; a closed one is just
        // opened, without a search. The tab is marked for refresh even when the id is empty.
        if (GetQueSeznamDO()->Active())
            GetQueSeznamDO()->RefreshLocate(PodminkaVazby(idVazby));
        else
            GetQueSeznamDO()->Open();
    }
    OznacRefreshZalozky();
}

void TFmManyView::KActQueInsSouvisiExecute()
{
    if (!LzePropojovat() || !TridaObsahu())
        return;
    try {
        TKZadostOVyhledavac zadost;
        zadost.SetKodTridy(TridaObsahu()->KodTridy());
        zadost.SetObjekt(&Master());
        zadost.SetTypVazby(FTypVazby);
        // 1 fixes the link type in the finder, 0 lets the user change it there.
        zadost.SetPevnyTypVazby(FTypVazbyMenitelny ? 0 : 1);
        zadost.SetRezim(kzv_VyberProVazbu);
        zadost.SetRezimVyberu(1);
        zadost.SetModalni(1);
        // Called after the request is filled, so an override can replace anything set above, the
        // class included.
        UpravZadostVyhledavace(zadost);
        if (!OtevriVyhledavac(zadost, false))
            return;
        const TKVazba* vazba = zadost.DejVazbu();
        // A confirmed finder is not enough: without a link that has an id there is nothing to look
        // up in the list.
        if (zadost.Vysledek() && vazba && !vazba->Id().isEmpty())
            NajdiVazbu(vazba->Id());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActQueInsSouvisiExecute"));
    }
}

void TFmManyView::KActQueInsLSchrankaExecute()
{
    if (!LzePropojovat() || !TridaObsahu())
        return;
    try {
        const TKLumraObjBasket* kos = TDbZakl::Current().GlobInfo().DejObjBasket();
        if (!kos || kos->Count() == 0) {
            ZobrazZpravu(QStringLiteral("L-schránka je prázdná, není co propojovat"));
            return;
        }
        const std::unique_ptr<IFormLumraBasket> okno =
            RamecVazeb<IFormLumraBasket>(TKRamceVazeb::Current().LumraBasket, window(), "LumraBasket");
        okno->SetMaster(Master());
        // The window must accept the class of this list. The link type is checked just when it is
        // fixed, since otherwise the user may choose another one.
        if (okno->PrijmeTridu(TridaObsahu()->KodTridy()) &&
            (FTypVazbyMenitelny || okno->PrijmeTypVazby(FTypVazby)))
            okno->ZobrazModalne();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActQueInsLSchrankaExecute"));
    }
}

const TKTypVazby* TFmManyView::DejTypVazby() const
{
    TKVazba vazba(&Session());
    vazba.SetIdTypu(FTypVazby);
    // Null when no type is chosen, that is for 0 or a negative number, so callers have to test the
    // result.
    return FTypVazby > 0 ? vazba.DejTypVazby() : nullptr;
}

bool TFmManyView::ZkontrolujTypVazby()
{
    if (FTypVazby <= 0) {
        ZobrazZpravu(QStringLiteral("Není zvolen druh propojení"));
        // The focus goes to the type combo, where the missing choice can be made at once.
        FComboTypyVazeb->setFocus();
        return false;
    }
    const TKTypVazby* typ = DejTypVazby();
    // A system type is refused only if the user was free to pick it; a list whose type is fixed
    // may create such links. A type that cannot be found passes here and is stopped in Propoj.
    if (typ && typ->Systemova && FTypVazbyMenitelny) {
        ZobrazVarovani(QStringLiteral("Typ propojení \"%1\" je systémový, nelze takto propojovat").arg(typ->Nazev));
        return false;
    }
    return true;
}

void TFmManyView::Propoj(const TKDatObjekt& objekt)
{
    const TKTypVazby* typ = DejTypVazby();
    if (!typ)
        return;
    // The class codes give the side in the usual case. For a type where they cannot tell the two
    // objects apart, this value is replaced by the user's answer below.
    bool masterNaA = MasterNaStraneA(typ->TridaA, typ->TridaB, Master().KodTridy(), objekt.KodTridy());
    if (JeNejednoznacnaVazba(typ->IdRoles)) {
        // The window is created at the first ambiguous link and kept for later ones, so the type
        // and both objects must be set before each use.
        if (!FStranaVazby)
            FStranaVazby = std::make_unique<TFormSearchStranaVazby>(this);
        FStranaVazby->SetIdTypVazby(typ->IdRoles);
        FStranaVazby->SetPrvniObjekt(&objekt);
        FStranaVazby->SetDruhyObjekt(&Master());
        bool druha = false;
        if (!FStranaVazby->Vyber(druha))
            return;
        // The master was given as the second object, so choosing the second one puts the master on
        // side A. Cancelling leaves the method before any link is created.
        masterNaA = druha;
    }
    TKVazba vazba(&Session());
    vazba.SetIdTypu(typ->IdRoles);
    // The two ids mirror each other: if the master is not on side A, the chosen object goes there
    // and the master to B.
    vazba.SetIdA(masterNaA ? Master().Id() : objekt.Id());
    vazba.SetIdB(masterNaA ? objekt.Id() : Master().Id());
    vazba.Vytvorit();
    // The id is read after Vytvorit, when the link exists, so that the list can find the new row.
    NajdiVazbu(vazba.Id());
}

void TFmManyView::KActQueInsObjektExecute()
{
    // The checks stop at the first failure, so the user gets one message at most. A missing
    // content class ends the command silently.
    if (!LzePropojovat() || !ZkontrolujTypVazby() || !TridaObsahu())
        return;
    try {
        TKDatObjekt objekt;
        if (TGlobAkce::Current().VyberObjekt(TridaObsahu()->KodTridy(), window(), objekt,
                                             QStringLiteral("Výběr objektu"), 0, nullptr))
            Propoj(objekt);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActQueInsObjektExecute"));
    }
}

void TFmManyView::SubMnObjektyPopup()
{
    // Rebuilt at each opening, because the open viewers and the master may have changed since the
    // last one.
    FSubMnObjekty->clear();
    const QString kodObsahu = TridaObsahu() ? TridaObsahu()->KodTridy() : KodTridyZaklad();
    for (const TTBXItemProhlizec* polozka : TGlobAkce::Current().PolozkyObjektu()) {
        const QString id = polozka->IdObjektu();
        // Leaves out viewers without an object, the master itself, which cannot be linked to
        // itself here, and other classes. With content class OBSL an OBSLSS object is offered and
        // an OBDODL one is not.
        if (id.isEmpty() || id == Master().Id() || !polozka->KodTridy().startsWith(kodObsahu))
            continue;
        QAction* kopie = FSubMnObjekty->addAction(polozka->text());
        kopie->setToolTip(polozka->toolTip());
        // The id is captured by value and not the viewer's item, which may be gone by the time the
        // user clicks.
        connect(kopie, &QAction::triggered, this, [this, id] { PropojSObjektem(id); });
    }
}

void TFmManyView::PropojSObjektem(const QString& idObjektu)
{
    try {
        TKDatObjekt objekt;
        // The menu entry carries just an id, so the object is set up from it first; if that fails,
        // nothing is linked and no message is shown.
        if (!objekt.Stabilizuj(idObjektu) || !ZkontrolujTypVazby())
            return;
        Propoj(objekt);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PropojSObjektem"));
    }
}

// ---- Link windows, ending links and deleting -------------------------------------------

IFrameVazba* TFmManyView::FrameFormulareVazby() const
{
    // Null when there is no link window, which makes GoNextRec and GoPrevRec do nothing.
    return FFormVazba ? FFormVazba->FrameVazba() : nullptr;
}

void TFmManyView::KActQueEdtSouvisiExecute()
{
    const TKVazba* vazba = GetVazba();
    if (!vazba || vazba->Id().isEmpty()) {
        ZobrazVarovani(QStringLiteral("Není žádné propojení k editaci!"));
        return;
    }
    try {
        // Task and calendar links have a window of their own, without the stepping between rows
        // that the general window gets below.
        if (vazba->IdTypu() == TKTypVazby::RoleUkolu || vazba->IdTypu() == TKTypVazby::RoleKalendare) {
            TFormVazbaUkol form(window());
            form.ZobrazVazbu(*vazba);
            ZobrazFormular(&form, true);
        } else {
            TFormVazba form(window());
            // Set before the window is shown, because the two handlers reach its frame through
            // this pointer while the modal window is running.
            FFormVazba = &form;
            form.FrameVazba()->OnDalsi = [this] { GoNextRec(); };
            form.FrameVazba()->OnPredchozi = [this] { GoPrevRec(); };
            form.FrameVazba()->ZobrazVazbu(vazba->Id());
            ZobrazFormular(&form, true);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActQueEdtSouvisiExecute"));
    }
    // Runs after either window and also after a reported error, so the row shows what was stored.
    ObnovAktZaznam();
}

void TFmManyView::GoNextRec()
{
    IFrameVazba* frame = FrameFormulareVazby();
    // Rows count from 1, so at RecNo 5 of 5 there is no next row and the window keeps its link.
    if (!frame || !GetQueSeznamDO() || GetQueSeznamDO()->RecNo() >= GetQueSeznamDO()->RecordCount())
        return;
    // The frame closes its link while the cursor is still on that row; the id of the next link can
    // be read only after the move.
    frame->ZavriVazbu();
    GetQueSeznamDO()->Next();
    frame->ZobrazVazbu(GetQueSeznamDO()->DejIdVazby());
}

void TFmManyView::GoPrevRec()
{
    IFrameVazba* frame = FrameFormulareVazby();
    if (!frame || !GetQueSeznamDO() || GetQueSeznamDO()->RecNo() <= 1)
        return;
    frame->ZavriVazbu();
    GetQueSeznamDO()->Prior();
    frame->ZobrazVazbu(GetQueSeznamDO()->DejIdVazby());
}

void TFmManyView::Odstran(const QString& rutina, int volby, bool sPropojenim)
{
    try {
        TDeleteDialog& dialog = *DelDialog();
        dialog.SetUserLumra(&TDbZakl::Current().UserLumra());
        dialog.SetOptions(TDeleteOptions::fromInt(volby));
        // A fixed link type lets this list end even system links of it.
        dialog.SetVcetneSysVazby(sPropojenim && !FTypVazbyMenitelny);
        dialog.SetObjekt(GetAktObj());
        // When deleting the object itself, neither the master nor the link is passed, and the
        // dialog gets the object alone. When ending a link it gets all three.
        dialog.SetProtiObjekt(sPropojenim ? &Master() : nullptr);
        dialog.SetVazba(sPropojenim ? GetVazba() : nullptr);
        // A cancelled dialog leaves the list and the tab untouched.
        if (dialog.Execute()) {
            RefreshSeznam();
            OznacRefreshZalozky();
        }
    } catch (std::exception& e) {
        // The row is still listed: the user must learn why it stayed.
        ZpracujVyjimku(e, nullptr, rutina);
    }
}

void TFmManyView::KActQueDelSouvisiExecute()
{
    Odstran(QStringLiteral("KActQueDelSouvisiExecute"), dePovolDelPropojeni | deVzdyDotaz, true);
}

void TFmManyView::KActQueDeleteObjectExecute()
{
    Odstran(QStringLiteral("KActQueDeleteObjectExecute"), dePovolDelObjekt | deVzdyDotaz, false);
}

// ---- Viewers and new objects ------------------------------------------------------------

void TFmManyView::KActQueViewExecute()
{
    // The request object is reused between commands, so it is emptied first; otherwise values from
    // an earlier opening could remain in it.
    Zadost().Vycistit();
    Zadost().SetObjekt(GetAktObj());
    Zadost().SetMasterObjekt(&Master());
    Zadost().SetVazba(GetVazba());
    Zadost().SetDataSource(DsSeznamDO());
    Zadost().SetRezim(FZGridu ? kzp_Primo : kzp_Zobrazit);
    OtevriProhlizec(false);
}

void TFmManyView::NewObjExec(quint8 rezim, const QString& kodTridy)
{
    if (!GetQueSeznamDO())
        return;
    GetQueSeznamDO()->NaplnZadostOprohlizec(&Zadost(), rezim);
    // A copy keeps the class filled in from the list; other modes take the class given by the
    // caller.
    if (rezim != kzp_Kopie)
        Zadost().SetKodTridy(kodTridy);
    TKVazba vazba;
    // The link is a pattern without ids: it carries the type of this list, so the viewer knows how
    // the new object is to be linked.
    vazba.SetIdTypu(FTypVazby);
    vazba.SetStabilni(true);
    Zadost().SetVazba(&vazba);
    Zadost().SetDataSource(DsSeznamDO());
    OtevriProhlizec(true);
    OznacRefreshZalozky();
}

void TFmManyView::ActNewObjektExecute()
{
    if (TridaObsahu())
        NewObjExec(kzp_Novy, TridaObsahu()->KodTridy());
}

void TFmManyView::SubMnNovyPopup()
{
    // FTridaMenu holds the class the menu was last built for, so opening it again with the same
    // class does no work.
    if (!TridaObsahu() || TridaObsahu()->KodTridy() == FTridaMenu)
        return;
    TGlobAkce& akce = TGlobAkce::Current();
    if (GetPovolitNovy()) {
        QString prvni;
        akce.VlozInsActDoMenu(FSubMnNovy, TridaObsahu()->KodTridy(), DsSeznamDO(), true, prvni);
    } else {
        akce.SkryjInsAkce(FSubMnNovy);
    }
    FTridyProInsert->SetTridaRoot(TridaObsahu()->KodTridy());
    FTridyProInsert->Sestav();
    // Stored last, so if building the menu raises, the class is not remembered and the next
    // opening builds it again.
    FTridaMenu = TridaObsahu()->KodTridy();
}
