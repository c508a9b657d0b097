/*
 * Sets when the actions over a query are enabled, which captions they show and what running them
 * does. Rights are answered by the GetEnabledPrava overrides, mostly from the bound query and the
 * logged-in user; the insert action adds a second test, GetEnabledQueCont, that looks at the
 * query's content. Save and cancel refresh their state and check it themselves before touching the
 * dataset, while view and insert run through the base class and then clear the flag their caller
 * set for that one run. Configuration actions depend on a class code instead of a row, so changing
 * the code or the user recomputes their enabled state at once.
 */
#include "visual/actions/TKActQue.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektoveOperace.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/data/TDataSet.h"
#include "visual/trees/KPrevzeti.h"

#include <QWidget>
#include <array>

namespace {

// Relation types of a list into which nothing is inserted.
constexpr std::array<int, 7> TypyBezVlozeni{4, 5, 6, 136, 171, 177, 178};

// False for a null query too, so callers may dereference the query once this has returned true.
bool DatovaQuery(const TKWQuery* query)
{
    return query && (query->DruhQuery == kdqTrida || query->DruhQuery == kdqSeznamDO);
}

} // namespace

// ---- View, edit, delete ---------------------------------------------------------------

bool TKActQueView::GetEnabledPrava()
{
    return JeTKWQuery() && Query()->PravoCist;
}

void TKActQueView::ObnovPopisky()
{
    TKActionQue::ObnovPopisky();
    TKDatObjekt* objekt = GetAktObj();
    // Without an object the caption falls back to a general text, whereas the hint stays as the
    // base call left it.
    if (AutoCaption())
        SetCaption(objekt ? objekt->DejCaptionZobrazeni() : QStringLiteral("Zobrazit prohlížeč"));
    if (AutoHint() && objekt)
        SetHint(objekt->DejHintZobrazeni());
}

bool TKActQueView::Execute()
{
    const bool vysledek = TKActionQue::Execute();
    // The flag holds for one run; left set, the next run would also show the content directly
    // without its caller having asked for it.
    PrimeZobrazeni = false;
    return vysledek;
}

TKActQueEdit::TKActQueEdit(TComponent* owner) : TKActionQue(owner)
{
    SetImageIndex(18);
}

bool TKActQueEdit::GetEnabledPrava()
{
    // JeTKWQuery comes first because the later tests read the dataset; an empty dataset has no row
    // to edit, whatever the rights.
    return JeTKWQuery() && PravoZapisu() && !DataSet()->IsEmpty();
}

void TKActQueEdit::ObnovPopisky()
{
    TKActionQue::ObnovPopisky();
    TKDatObjekt* objekt = GetAktObj();
    // With no current object the texts set by the base call stay.
    if (!objekt)
        return;
    if (AutoCaption())
        SetCaption(objekt->DejCaptionEditace());
    if (AutoHint())
        SetHint(objekt->DejHintEditace());
}

TKActQueDelete::TKActQueDelete(TComponent* owner) : TKActionQue(owner)
{
    SetImageIndex(17);
}

bool TKActQueDelete::GetEnabledPrava()
{
    return JeTKWQuery() && PravoMazani() && !DataSet()->IsEmpty();
}

void TKActQueDelete::ObnovPopisky()
{
    TKActionQue::ObnovPopisky();
    TKDatObjekt* objekt = GetAktObj();
    if (!objekt)
        return;
    if (AutoCaption())
        SetCaption(objekt->DejCaptionOdstraneni());
    if (AutoHint())
        SetHint(objekt->DejHintOdstraneni());
}

// ---- Insert ---------------------------------------------------------------------------

TKActQueInsert::TKActQueInsert(TComponent* owner) : TKActionQue(owner)
{
    SetImageIndex(14);
}

void TKActQueInsert::SetInsertRezim(TInsertRezim value)
{
    FInsertRezim = value;
    ObnovPopisky();
}

TKDatovaTrida* TKActQueInsert::TridaQuery() const
{
    const TKWQuery* query = Query();
    return DatovaQuery(query) ? query->Trida : nullptr;
}

// A class set on the action decides alone and the dataset is not consulted; otherwise the right
// comes from the dataset. At design time the answer is false.
bool TKActQueInsert::GetEnabledPrava()
{
    if (ComponentState() & csDesigning)
        return false;
    if (FTrida)
        return FTrida->PravoIns() && FTrida->GetCanCreate();
    return JeTKWQuery() && MuzeVkladat(DataSet());
}

bool TKActQueInsert::GetEnabledQueCont()
{
    // A query that is not a data query, or none at all, sets no limit by content. For a data query
    // the action needs it open and a user logged in, even when FTrida supplies the class.
    const TKWQuery* query = Query();
    if ((ComponentState() & csDesigning) || !DatovaQuery(query))
        return true;
    if (!query->Active() || !UserLumra())
        return false;
    const TKDatovaTrida* trida = FTrida ? FTrida : query->Trida;
    // Copying needs a source row, so k_InsCopy is refused on an empty query while the other modes
    // may still start the first row.
    if (!trida || !trida->GetCanCreate() || (FInsertRezim == k_InsCopy && query->IsEmpty()))
        return false;
    const TKMemIniData* preference = UserLumra()->Preference();
    // The list's rules are skipped only when the preference is stored as false; with no
    // preferences object, or with the default true, they apply.
    if (preference && !preference->ReadBool(QStringLiteral("TREE"), QStringLiteral("INS_CTR_PROTIOBJ"), true))
        return true;
    return SeznamPovolujeVlozeni();
}

// A list under a search folder takes only what the folder's class does not
// hold already; some relation types take nothing.
bool TKActQueInsert::SeznamPovolujeVlozeni()
{
    auto* seznam = dynamic_cast<TKWQuerySezDO*>(DataSet());
    if (!seznam)
        return true;
    const TKDatObjekt* master = seznam->MasterObjekt;
    if (master && master->JeVyhledavaciSlozka()) {
        const QString kodSlozky = master->GetVyhlSlozKodTridy();
        const TKDatovaTrida* tridaSlozky =
            kodSlozky.isEmpty() || !DatoveTridy() ? nullptr : DatoveTridy()->DejTriduPodleKodu(kodSlozky, false);
        // A search folder whose class code is empty or cannot be resolved takes no inserts,
        // because its content class could not be compared.
        if (!tridaSlozky)
            return false;
        QString obsah = tridaSlozky->KodTridyObsahu();
        // A folder class that names no content class is compared as "OB".
        if (obsah.isEmpty())
            obsah = QStringLiteral("OB");
        if (ZacinaNa(obsah, seznam->GetKodTridy()))
            return false;
    }
    // Relation type 136 is in the table, so find stops before the end and the insert is refused;
    // type 7 is not, so it is allowed.
    return std::find(TypyBezVlozeni.begin(), TypyBezVlozeni.end(), seznam->MasterTypVazby()) == TypyBezVlozeni.end();
}

void TKActQueInsert::ObnovPopisky()
{
    // Unlike the other captions here, this one depends on the class and the insert mode, not on
    // the current object, and the base version is not called. With k_InsNone or no class the
    // caption stays unchanged.
    if ((ComponentState() & (csDesigning | csDestroying)) || !AutoCaption())
        return;
    const TKDatovaTrida* trida = FTrida ? FTrida : TridaQuery();
    if (!trida)
        return;
    switch (FInsertRezim) {
    case k_Insert: SetCaption(trida->CaptionNovy()); break;
    case k_InsCopy: SetCaption(trida->CaptionKopii()); break;
    case k_InsSabl: SetCaption(trida->CaptionSablonou()); break;
    case k_InsImport: SetCaption(trida->CaptionImportem()); break;
    case k_InsNone: break;
    }
}

bool TKActQueInsert::Execute()
{
    const bool vysledek = TKActionQue::Execute();
    PriznakSpusteni = false;
    return vysledek;
}

void SetKodTridyAkce(TKActQueInsert& akce, const QString& kodTridy)
{
    if (kodTridy == akce.KodTridy())
        return;
    TKDatoveTridy* tridy = akce.DatoveTridy();
    if (!tridy)
        throw ExceptLumravia(QStringLiteral("SetKodTridyAkce: akce %1 nemá datové třídy"), {akce.Name()}, kve_Mala,
                             &akce, QStringLiteral("SetKodTridyAkce"));
    // The lookup raises before the assignment, so an unknown code leaves the previous class in
    // place. Image, captions and enabled state are refreshed afterwards because they read the new
    // class.
    akce.FTrida = tridy->DejTriduPodleKodu(kodTridy);
    if (akce.ObrazekZTridy)
        akce.SetImageIndex(akce.FTrida->IkonaObjektu());
    akce.ObnovPopisky();
    akce.PrepocitejEnabled();
}

bool DejKodTridyAkce(TKActQueInsert& akce, QString& kodTridy)
{
    if (akce.Trida())
        kodTridy = akce.Trida()->KodTridy();
    else if (auto* query = dynamic_cast<TKWQuery*>(akce.DataSet()))
        kodTridy = query->GetKodTridy();
    else
        kodTridy.clear();
    return !kodTridy.isEmpty();
}

// Unlike TridaQuery, this takes the class from the query whatever its kind; null when there is
// neither a class nor a query.
TKDatovaTrida* DejTriduAkce(TKActQueInsert& akce)
{
    if (akce.Trida())
        return akce.Trida();
    auto* query = dynamic_cast<TKWQuery*>(akce.DataSet());
    return query ? query->Trida : nullptr;
}

// ---- Save and cancel ------------------------------------------------------------------

TKActQuePost::TKActQuePost(TComponent* owner) : TKActionQue(owner)
{
    SetImageIndex(20);
}

bool TKActQuePost::GetEnabledPrava()
{
    // Either right is enough because the same action posts both an edited row and a newly inserted
    // one.
    return JeTKWQuery() && (PravoZapisu() || MuzeVkladat(DataSet())) && VEditaci();
}

bool TKActQuePost::Execute()
{
    // The enabled state is recomputed first, so the test below works with the present state of the
    // dataset. A refused run still returns true, as handled.
    Update();
    if (!JeTKWQuery() || !Enabled() || !ValidaceOperace())
        return true;
    TWaitCursor kurzor(TAppContext::Current().UserInteraction(), crHourGlass);
    // Focus moves before the post, so whatever the edited widget does on losing focus precedes it.
    // A disabled or hidden target is skipped and the post still goes ahead.
    if (FFocusGoTo && FFocusGoTo->isEnabled() && FFocusGoTo->isVisible())
        FFocusGoTo->setFocus();
    DataSet()->Post();
    // The handler runs only after a successful post; an exception from Post leaves this method
    // before reaching it.
    if (OnExecute)
        OnExecute(this);
    return true;
}

TKActQueCancel::TKActQueCancel(TComponent* owner) : TKActionQue(owner)
{
    SetImageIndex(19);
}

bool TKActQueCancel::GetEnabledPrava()
{
    // No write right is asked, so an edit already under way can still be abandoned.
    return JeTKWQuery() && VEditaci();
}

bool TKActQueCancel::Execute()
{
    Update();
    if (!JeTKWQuery() || !Enabled() || !ValidaceOperace())
        return true;
    try {
        // A handler replaces the dataset's own cancel, so it has to end the edit itself.
        if (OnExecute)
            OnExecute(this);
        else
            DataSet()->Cancel();
    } catch (std::exception& e) {
        // A failure is shown to the user and goes no further; the run still counts as handled.
        ZobrazZpravu(DejTextVyjimky(e));
    }
    return true;
}

// ---- Templates ------------------------------------------------------------------------

bool TKActQueInsSablo::GetEnabledPrava()
{
    return UserLumra() && (UserLumra()->GetSablAdmin() || UserLumra()->GetTopAdmin());
}

bool TKActQueEdtSablo::GetEnabledPrava()
{
    return Query() && Query()->PravoEditSablony;
}

bool TKActQueDelSablo::GetEnabledPrava()
{
    return Query() && Query()->PravoMazatSablonu;
}

// ---- Configuration --------------------------------------------------------------------

void TKActQueCfg::SetKodTridy(const QString& value)
{
    SetKodTridyVlastni(value);
    // GetEnabledPrava is virtual, so the rule of the concrete configuration action is applied to
    // the new code.
    SetEnabled(EnabledContext() && GetEnabledPrava());
}

void TKActQueCfg::SetUserLumra(TKUserLumra* user)
{
    // The base must take the new user first, since the rights below are read from it.
    TKActionQue::SetUserLumra(user);
    SetEnabled(EnabledContext() && GetEnabledPrava());
}

TKDatovaTrida* TKActQueCfg::TridaKodu()
{
    // An empty code is a normal state and gives null silently; only a code whose lookup raises is
    // reported.
    if (!DatoveTridy() || KodTridy().isEmpty())
        return nullptr;
    try {
        return DatoveTridy()->DejTriduPodleKodu(KodTridy());
    } catch (ExceptLumravia& e) {
        ZobrazChybuAplikace(e, this, QStringLiteral("GetEnabledPrava"));
        return nullptr;
    }
}

bool TKActQueCfgDefPr::GetEnabledPrava()
{
    return TridaKodu() && UserLumra()->GetPrintAdmin();
}

bool TKActQueCtrIntegrity::GetEnabledPrava()
{
    return TridaKodu() && UserLumra()->GetTopAdmin();
}

TKActQueCfgCisel::TKActQueCfgCisel(TComponent* owner)
    : TKActQueCfg(owner), FAktObj(std::make_unique<TKDatObjekt>())
{
}

TKActQueCfgCisel::~TKActQueCfgCisel() = default;

void TKActQueCfgCisel::SetAktObj(const TKDatObjekt* objekt)
{
    // The content is overwritten but the object itself stays, so FAktObj is never null and
    // pointers from AktObj remain valid for the life of the action.
    PrevezmiNeboVymaz(*FAktObj, objekt);
}

TKDatObjekt* TKActQueCfgCisel::GetAktObj()
{
    return FAktObj.get();
}

bool TKActQueCfgCisel::GetEnabledPrava()
{
    if (!TridaKodu())
        return false;
    // Administrators are settled locally; the server is asked only for other users, and only when
    // the object has an id.
    if (UserLumra()->GetSablAdmin() || UserLumra()->GetAccountAdmin())
        return true;
    const QString id = FAktObj->GetIdObjektu();
    TKSQLConnection* session = DejKSQLConnection();
    if (id.isEmpty() || !session)
        return false;
    try {
        return PravoKonfiguraceCiselniku(*session, id);
    } catch (ExceptLumravia& e) {
        ZobrazChybuAplikace(e, this, QStringLiteral("GetEnabledPrava"));
        // A failed question counts as a refusal, so the action stays disabled.
        return false;
    }
}
