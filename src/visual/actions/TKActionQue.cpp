/*
 * Keeps an action's enabled state in step with the dataset row it works on and guards each run of
 * it. Dataset signals reach the data link, whose callbacks lead back into the action: record and
 * activation changes go through ZmenaZaznamu, scrolling and editing straight to PrepocitejEnabled.
 * Execute lets a run through only when the action is enabled, not already running and confirmed.
 * The user must be set before the first run, because ValidaceOperace refuses without one.
 */
#include "visual/actions/TKActionQue.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/forms/IMainWindow.h"

// ---- TKActionDataLink -----------------------------------------------------------------

namespace {

void Zavolej(const std::function<void()>& udalost)
{
    if (udalost)
        udalost();
}

} // namespace

void TKActionDataLink::RecordChanged(TField* field)
{
    TDataLink::RecordChanged(field);
    Zavolej(OnRecordChanged);
}

void TKActionDataLink::ActiveChanged()
{
    TDataLink::ActiveChanged();
    Zavolej(OnActiveChanged);
}

void TKActionDataLink::DataSetScrolled(int distance)
{
    TDataLink::DataSetScrolled(distance);
    Zavolej(OnDataSetScrolled);
}

void TKActionDataLink::EditingChanged()
{
    TDataLink::EditingChanged();
    Zavolej(OnEditingChanged);
}

void TKActionDataLink::DataEvent(TDataEvent event, qintptr info)
{
    // Stored before the inherited call, which dispatches to the handlers above; ZmenaZaznamu reads
    // the event from inside them and would otherwise see the previous one.
    FPosledniUdalost = event;
    TDataLink::DataEvent(event, info);
}

// ---- TKActionQue ----------------------------------------------------------------------

TKActionQue::TKActionQue(TComponent* owner) : TAction(owner), FDataLink(std::make_unique<TKActionDataLink>())
{
    SetEnabled(false);
    FDataLink->OnRecordChanged = [this] { ZmenaZaznamu(); };
    FDataLink->OnActiveChanged = [this] { ZmenaZaznamu(); };
    FDataLink->OnDataSetScrolled = [this] { PrepocitejEnabled(); };
    // Save and cancel follow the start and end of editing.
    FDataLink->OnEditingChanged = [this] { PrepocitejEnabled(); };
}

TKActionQue::~TKActionQue()
{
    // The flag goes up first: detaching the source can still fire the callbacks, and ZmenaZaznamu
    // then leaves the captions alone.
    SetComponentStateFlag(csDestroying, true);
    FDataLink->SetDataSource(nullptr);
}

TDataSource* TKActionQue::DataSource() const
{
    return FDataLink->DataSource();
}

void TKActionQue::SetDataSource(TDataSource* value)
{
    FDataLink->SetDataSource(value);
    // Asks the source to report its own destruction, so that Notification can detach the link
    // before the pointer dangles.
    if (value)
        value->FreeNotification(this);
    PrepocitejEnabled();
}

TDataSet* TKActionQue::DataSet() const
{
    return FDataLink->DataSet();
}

void TKActionQue::Notification(TComponent* component, TOperation operation)
{
    TAction::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FDataLink->DataSource())
        FDataLink->SetDataSource(nullptr);
}

void TKActionQue::SetAutoEnabQueCont(bool value)
{
    FAutoEnabQueCont = value;
    PrepocitejEnabled();
}

void TKActionQue::SetEnabledContext(bool value)
{
    FEnabledContext = value;
    PrepocitejEnabled();
}

void TKActionQue::SetUserLumra(TKUserLumra* user)
{
    FUserLumra = user;
    FDatoveTridy = user ? user->DatoveTridy() : nullptr;
}

TKWQuery* TKActionQue::Query() const
{
    // The cast gives null both for no dataset and for a dataset of another type, so callers need
    // one check only.
    return dynamic_cast<TKWQuery*>(DataSet());
}

TKDatObjekt* TKActionQue::GetAktObj()
{
    TKWQuery* query = Query();
    return query ? query->AktObjekt : nullptr;
}

void TKActionQue::ObnovPopisky()
{
    if (TKDatObjekt* objekt = GetAktObj())
        objekt->ZrusPopisky();
}

bool TKActionQue::JeTKWQuery()
{
    // A missing dataset is an ordinary state and answers false without a warning.
    TDataSet* data = DataSet();
    if (!data)
        return false;
    return VarujKdyzNe(Query() != nullptr,
                       QStringLiteral("Komponenta není typu TKWQuery: ") + Name() + u'/' + data->Name());
}

bool TKActionQue::Sablona() const
{
    return JeSablona(DataSet());
}

bool TKActionQue::PravoZapisu() const
{
    const TKWQuery* query = Query();
    // The template right replaces the ordinary one and does not add to it: on a template row with
    // PravoZapis true and PravoEditSablony false the answer is false.
    return query && (Sablona() ? query->PravoEditSablony : query->PravoZapis);
}

bool TKActionQue::PravoMazani() const
{
    const TKWQuery* query = Query();
    return query && (Sablona() ? query->PravoMazatSablonu : query->PravoMazat);
}

bool TKActionQue::VEditaci() const
{
    const TDataSet* data = DataSet();
    return data && (data->State() == TDataSetState::dsEdit || data->State() == TDataSetState::dsInsert);
}

void TKActionQue::PrepocitejEnabled()
{
    // GetEnabledQueCont counts only with FAutoEnabQueCont on: with context and rights true and
    // GetEnabledQueCont false, the action is enabled when the switch is off and disabled when it
    // is on.
    SetEnabled(FEnabledContext && GetEnabledPrava() && (!FAutoEnabQueCont || GetEnabledQueCont()));
}

// A field or layout change keeps the captions: they name the object, not its values.
void TKActionQue::ZmenaZaznamu()
{
    PrepocitejEnabled();
    const TDataEvent udalost = FDataLink->PosledniUdalost();
    if (!(ComponentState() & csDestroying) && udalost != TDataEvent::deFieldChange
        && udalost != TDataEvent::deLayoutChange)
        ObnovPopisky();
}

bool TKActionQue::Execute()
{
    // A refused run also returns true, here and below, so the result does not tell a caller
    // whether the operation took place.
    if (!Enabled())
        return true;
    // The handler may open a dialog that processes further clicks, so a second start can arrive
    // while the first is still on the stack.
    if (FBezi) {
        if (FUserLumra)
            FUserLumra->MsgError(QStringLiteral("Pokus o vícenásobné spuštění akce"), QString(), 0, kve_Mala,
                                 QString());
        return true;
    }
    if (!ValidaceOperace())
        return true;
    FBezi = true;
    try {
        const bool vysledek = TAction::Execute();
        FBezi = false;
        return vysledek;
    } catch (...) {
        // Without this reset one failed run would block all later ones.
        FBezi = false;
        throw;
    }
}

// "Name\rclass number (Id:n)\r\r" of the current row, the first letter capital.
QString TKActionQue::Zahlavi() const
{
    const TDataSet* data = DataSet();
    // Query() is null without a dataset, so data is not dereferenced then.
    const TField* nazev = Query() ? data->FindField(QStringLiteral("NAZEV_OBJCT")) : nullptr;
    if (!nazev)
        return {};
    // For a developer, "faktura" of class "Doklad" with number 12 and ID 5 gives "Faktura\rDoklad
    // 12 (Id:5)\r\r"; for others the ID part is left out.
    QString text = nazev->AsString() + u'\r';
    if (const TField* trida = data->FindField(QStringLiteral("TRIDA_OBJCT")); trida && FDatoveTridy)
        if (const TKDatovaTrida* t = FDatoveTridy->DejTriduPodleKodu(trida->AsString(), false))
            text += t->Nazev();
    if (const TField* cislo = data->FindField(QStringLiteral("CISLO_OBJCT")); cislo && !cislo->IsNull())
        text += u' ' + cislo->AsString() + u' ';
    if (const TField* id = data->FindField(QStringLiteral("ID_OBJCT")); id && FUserLumra && FUserLumra->GetVyvojar())
        text += QStringLiteral("(Id:") + id->AsString() + u')';
    text += QStringLiteral("\r\r");
    // Index 0 exists even for an empty name, since the text then starts with the carriage return.
    text[0] = text[0].toUpper();
    return text;
}

bool TKActionQue::ValidaceOperace()
{
    // Checked before the question text, so an action without a question needs a user too.
    if (!FUserLumra) {
        MsgInternalError(this, QStringLiteral("ValidaceOperace"),
                         QStringLiteral("Není připojen UserLumra - vývojářům to někde upadlo :(("), kve_Kriticka);
        return false;
    }
    // While all windows are being closed the operation goes ahead unasked.
    if (FDotazText.isEmpty() || DejHlavniOkno().ZaviraVsechnaOkna())
        return true;
    TKDatObjekt* objekt = GetAktObj();
    return FUserLumra->MsgConfirm(Zahlavi() + FDotazText, objekt ? objekt->GetIdObjektu() : QString(), 0, 0,
                                  static_cast<kve_Vaznost>(FDotazVaznost), objekt ? objekt->Nazev() : QString())
           == mrYes;
}

void TKActionQue::Loaded()
{
    TAction::Loaded();
    if (!FUserLumra)
        ZobrazZpravu(QStringLiteral("TKActionQue.Loaded: UserLumra = nil\r\n") + ClassName() + u'/' + Name());
}
