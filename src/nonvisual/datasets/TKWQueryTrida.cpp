/*
 * Keeps one object of one class open in a query and answers questions about it. Setting the class
 * code installs the command text; only then can the id go into PAR_ID, and an open, a refresh or a
 * new cursor reads the row. Field pointers and change handlers are bound when the fields appear
 * and dropped when they go, so the accessors test for null and answer with an empty or default
 * value. Scrolls, refreshes, server events and edits all lead to the same recomputation of name
 * colour and language, announced through optional callbacks. Before an open, the server's user of
 * the login is compared with the client's.
 */
#include "nonvisual/datasets/TKWQueryTrida.h"

#include "dbkit/TSQLQuovaEvent.h"
#include "nonvisual/framework/KKodoveStranky.h"
#include "nonvisual/framework/TKBaseDialog.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKDavka.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/framework/KKodoveStranky.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "platform/AppContext.h"
#include "platform/FormatUtils.h"
#include "platform/TStringList.h"
#include "platform/data/TNumericFields.h"

// Has to stay above the registration object: statics of one unit are initialised in the order of
// their definition, so the descriptor is filled before the registration gets its address.
const TKWQueTridaClass TKWQueryTrida::Trida_ = {
    "TKWQueryTrida", &TKWQueryTrida::KodObsluhovaneTridy,
    [](TComponent* owner) -> TKWQueryTrida* { return new TKWQueryTrida(owner); }};

namespace {

// The query class of this unit serves every code beginning "OB".
const TRegistraceTridyDotazu RegistraceObjektu(&TKWQueryTrida::Trida_);

// The user the server has for the session's login, asked once in a run.
qint64 UzivatelNaServeru(TKSQLConnection* session)
{
    // The login handle is part of the key, so an answer kept for one login is not given to
    // another; handle 7 asks under "IdUserLumra:7".
    return TKDavka::Hodnota(session, QStringLiteral("IdUserLumra:%1").arg(session->ClientHandle()), [session] {
        return QVariant(session->DejSQLInt64(QStringLiteral("SET :Result = IdUserLumra")));
    }).toLongLong();
}

} // namespace

TKWQueryTrida::TKWQueryTrida(TComponent* owner) : TKWQuery(owner)
{
    DruhQuery = kdqTrida;
    SetOptions(VolbyZapisu);
    OnCalcFields = [this](TDataSet*) {
        // VypoctiPole: the referent of the next stage.
        TField* pole = FindField(QStringLiteral("ID_REFET_NEXT"));
        // The calculation can be called while the id field is not bound or the component is being
        // destroyed; asking for the solver then would work on a half-dismantled query.
        if (!pole || !FldIdObjct || ComponentState().testFlag(csDestroying))
            return;
        const qint64 resitel = GetSOLVER_RLTMP();
        // A solver of 0 means none and is stored as null, so the column shows blank instead of an
        // id 0.
        pole->SetValue(resitel != 0 ? QVariant(resitel) : QVariant());
    };
    FAktObjekt = std::make_unique<TKDatObjekt>();
    FUlozenyObjekt = std::make_unique<TKDatObjekt>();
    // The raw pointers are what the rest of the code uses; the unique_ptr members own the objects.
    AktObjekt = FAktObjekt.get();
    UlozenyObjekt = FUlozenyObjekt.get();
}

TKWQueryTrida::~TKWQueryTrida()
{
    // Closing happens in the destructor body, while this class's members still exist for whatever
    // the close touches.
    CloseOnDestroy();
    // The owned objects are destroyed right after this body, before the base destructor runs,
    // which must not find pointers to them.
    AktObjekt = UlozenyObjekt = nullptr;
}

void TKWQueryTrida::Loaded()
{
    TKWQuery::Loaded();
    // While loading, SetKodTridy only stores the code. Repeating the call here looks the class up
    // and installs its command text.
    SetKodTridy(FKodTridy);
    SetOptions(VolbyZapisu);
}

void TKWQueryTrida::SetConnection(TSQLQuovaConnection* value)
{
    TKWQuery::SetConnection(value);
    if (GetKodTridy().isEmpty() && !ZakladniKodTridy.isEmpty())
        SetKodTridy(ZakladniKodTridy);
}

TKSQLConnection* TKWQueryTrida::Session() const
{
    // Null both without a connection and with one of another type, so callers test the result
    // before use.
    return dynamic_cast<TKSQLConnection*>(Connection());
}

TKBaseUser* TKWQueryTrida::Uzivatel_() const
{
    TKSQLConnection* session = Session();
    return session ? session->UserLumra() : nullptr;
}

QString TKWQueryTrida::IdUzivatele() const
{
    return TKBaseUser::DejIdUzivatele(Uzivatel_());
}

bool TKWQueryTrida::JeOtevreny() const
{
    return Active();
}

bool TKWQueryTrida::Edituje() const
{
    return State() == TDataSetState::dsEdit || State() == TDataSetState::dsInsert;
}

QString TKWQueryTrida::Text(const QString& jmeno) const
{
    const TField* pole = FindField(jmeno);
    return pole && !pole->IsNull() ? pole->AsString() : QString();
}

QString TKWQueryTrida::IdText() const
{
    return FldIdObjct && !FldIdObjct->IsNull() ? FldIdObjct->AsString() : QString();
}

// ---- Class and object -------------------------------------------------------

QString TKWQueryTrida::GetKodTridy()
{
    // The class of the row wins over the class set on the query, so SetKodTridy does not change
    // this answer while a row is shown.
    if (JeOtevreny() && !IsEmpty() && FldTridaObjct)
        return FldTridaObjct->AsString();
    return FKodTridy;
}

void TKWQueryTrida::SetKodTridy(const QString& value)
{
    // With the base code "OBDO", "OBDODL" is accepted and "OBPCZA" becomes "OBDO". An empty value
    // becomes the base code too, so a query with a base code cannot be emptied here.
    const QString kod =
        !ZakladniKodTridy.isEmpty() && !value.startsWith(ZakladniKodTridy) ? ZakladniKodTridy : value;
    if (ComponentState().testFlag(csLoading)) {
        FKodTridy = kod;
        return;
    }
    if (kod.isEmpty()) {
        FKodTridy.clear();
        KodTridyQuery.clear();
        Trida = nullptr;
        SetCommandText(QString());
        return;
    }
    // Missing prerequisites are reported and the previous class and command stay in force.
    if (!GlobInfo) {
        MsgInternalError(this, QStringLiteral("SetKodTridy"), QStringLiteral("Není nastavena property GlobInfo"),
                         kve_Stredni);
        return;
    }
    if (!Slovnik) {
        MsgInternalError(this, QStringLiteral("SetKodTridy"), QStringLiteral("Není připojen DatovySlovnik"),
                         kve_Stredni);
        return;
    }
    try {
        TKDatovaTrida* trida = TKDatoveTridy::DejTriduPodleKodu(Uzivatel ? Uzivatel->DatoveTridy() : nullptr,
                                                                 kod, true);
        // Assigned only after the lookup has succeeded, and from the class found instead of the
        // argument, so that code, Trida and command text agree with one another.
        FKodTridy = trida->KodTridy();
        KodTridyQuery = FKodTridy;
        Trida = trida;
        SetCommandText(trida->SqlOne());
        SetPrimaryKey(QStringLiteral("ID_OBJCT"));
    } catch (ExceptLumravia& e) {
        DoplnKontextVyjimky(e, this, QStringLiteral("SetKodTridy"), QString());
        throw;
    }
}

QString TKWQueryTrida::GetIdObjektu()
{
    // This is the id of the row read, not of PAR_ID: it is empty when the parameter names an
    // object that gave no row.
    if (JeOtevreny() && !IsEmpty() && FldIdObjct)
        return IdText();
    return {};
}

void TKWQueryTrida::SetIdObjektu(const QString& value)
{
    // Without a class there is no command and no PAR_ID yet.
    TParam* param = CommandText().isEmpty() ? nullptr : Params()->FindParam(ParId);
    // Setting the same id again reads nothing, which keeps repeated assignments cheap; NactiObjekt
    // is the way to force a read.
    if (param && !param->IsNull() && param->AsString() == value)
        return;
    PrectiObjekt(value, false);
}

void TKWQueryTrida::NactiObjekt(const QString& value)
{
    PrectiObjekt(value, true);
}

void TKWQueryTrida::PrectiObjekt(const QString& value, bool novymKurzorem)
{
    NastavObjekt(value);
    // On a closed query only the parameter is set, and the next open does the reading.
    if (!JeOtevreny())
        return;
    if (novymKurzorem)
        CtiOdZacatku();
    else
        Refresh();
    // An empty id is expected to give no row, so only a real id without a row is reported.
    if (IsEmpty() && !value.isEmpty())
        MsgInternalError(this, QStringLiteral("SetIdObjektu"), QStringLiteral("Objekt %s v databázi neexistuje"),
                         kve_Mala, {value, GetKodTridy()});
}

void TKWQueryTrida::NastavObjekt(const QString& value)
{
    if (TParam* param = CommandText().isEmpty() ? nullptr : Params()->FindParam(ParId)) {
        // An empty id is bound as null, and SetIdObjektu therefore does not take it for a value
        // already set.
        if (value.isEmpty())
            param->Clear();
        else
            param->SetAsString(value);
    }
    // Remembered even without a command or PAR_ID; OtevriNezmeneny compares it to learn which
    // object was asked for last.
    UlozenyParId = value;
    InfoNacteno = false;
    // The count of content edits belongs to the last object. Without the reset, an edit begun
    // there and not ended would make the new object look edited.
    EditaceObsahu = 0;
}

void TKWQueryTrida::OtevriObjekt(const QString& id)
{
    TParam* param = CommandText().isEmpty() ? nullptr : Params()->FindParam(ParId);
    // Reading in place needs PAR_ID, a real id and a query in browse. Otherwise the query is
    // closed first, so that SetIdObjektu only sets the parameter and the row is read once, by
    // Open.
    if (!param || id.isEmpty() || State() != TDataSetState::dsBrowse) {
        Close();
        SetIdObjektu(id);
        Open();
        return;
    }
    // No open takes place on this path, so the steps DoBeforeOpen adds ahead of the base are made
    // by hand. A step added there is needed here and in OtevriNezmeneny as well.
    OverPrihlaseni();
    Stabilizuj();
    NastavObjekt(id);
    CtiOdZacatku();
}

void TKWQueryTrida::OtevriNezmeneny(const QString& id)
{
    // Both the row and the last requested id must match: after a read that failed, the parameter
    // may already name another object while the old row is still shown.
    if (id.isEmpty() || State() != TDataSetState::dsBrowse || IsEmpty() || id != IdText() || UlozenyParId != id) {
        OtevriObjekt(id);
        return;
    }
    OverPrihlaseni();
    Stabilizuj();
    NastavObjekt(id);
    PrevezmiRadekZnovu();
}

QString TKWQueryTrida::GetNazevObjektu()
{
    if (!FldNazevObjct)
        return {};
    // The two parts are joined without a separator: "AB" and "C" give "ABC".
    return FldNazevObjct->AsString() + (FldNazevExtObjct ? FldNazevExtObjct->AsString() : QString());
}

QString TKWQueryTrida::DejIdProUsrInfo()
{
    const QString id = TKWQuery::DejIdProUsrInfo();
    if (id.isEmpty() && JeOtevreny() && AktObjekt)
        return AktObjekt->GetId();
    return id;
}

void TKWQueryTrida::RefrAktObj()
{
    // The event id is dropped before the base refreshes the current object, so that later changes
    // are not written under an earlier event.
    IdUdalostiZmen = 0;
    TKWQuery::RefrAktObj();
}

// ---- Dialogs -----------------------------------------------------------------

TKBaseDialog* TKWQueryTrida::Dialog()
{
    if (auto* uzivatel = dynamic_cast<TKUserLumra*>(Uzivatel_()))
        if (TKBaseDialog* dialog = uzivatel->DejDialog())
            return dialog;
    // Without the user's dialog the base dialog shows nothing and answers 0.
    if (!FDialog)
        FDialog = std::make_unique<TKBaseDialog>();
    return FDialog.get();
}

qint16 TKWQueryTrida::Zprava(quint8 druh, const QString& text, qint32 tlacitka, qint32 helpContext)
{
    // One dialog object serves many messages, so every property is set anew before Zobraz; a value
    // left out would come from the previous message. The answer is valid only after Zobraz.
    TKBaseDialog* dialog = Dialog();
    dialog->NastavObjekt(AktObjekt);
    dialog->SetText(text);
    dialog->SetHelpContext(helpContext);
    dialog->SetDruh(druh);
    dialog->SetHodnota(tlacitka);
    dialog->Zobraz();
    return dialog->Vysledek();
}

qint16 TKWQueryTrida::ZpravaVarovani(const QString& text, qint32 tlacitka, qint32 helpContext)
{
    // The first argument is the kind of message: 0 warning, 1 error, 2 information, 3 question.
    return Zprava(0, text, tlacitka, helpContext);
}

qint16 TKWQueryTrida::ZpravaChyba(const QString& text, qint32 tlacitka, qint32 helpContext)
{
    return Zprava(1, text, tlacitka, helpContext);
}

qint16 TKWQueryTrida::ZpravaInfo(const QString& text, qint32 tlacitka, qint32 helpContext)
{
    return Zprava(2, text, tlacitka, helpContext);
}

qint16 TKWQueryTrida::ZpravaDotaz(const QString& text, qint32 tlacitka, qint32 helpContext)
{
    return Zprava(3, text, tlacitka, helpContext);
}

// Returns the condition unchanged, so a check and its message fit into one if. Mind the argument
// order: helpContext comes before tlacitka, the reverse of the other message methods.
bool TKWQueryTrida::ZpravaChybaKdyzNe(bool podminka, const QString& text, qint32 helpContext, qint32 tlacitka)
{
    if (!podminka)
        ZpravaChyba(text, tlacitka, helpContext);
    return podminka;
}

// ---- Owners, actor, language, text form, dates ---------------------------------

QString TKWQueryTrida::GetIdOwnUsr()
{
    // During an insert the owner is held in a member, and the row's column is read only in the
    // other states. The group owner works the same way.
    return State() == TDataSetState::dsInsert ? IdOwnUsrNoveho : Text(QStringLiteral("ID_OWNUSR_OBJCT"));
}

QString TKWQueryTrida::GetIdOwnGrp()
{
    return State() == TDataSetState::dsInsert ? IdOwnGrpNoveho : Text(QStringLiteral("ID_OWNGRP_OBJCT"));
}

void TKWQueryTrida::SetIdOwnUsr(const QString& id)
{
    // Only a record being inserted takes an owner here; in any other state nothing is changed and
    // the user just sees a message.
    if (State() == TDataSetState::dsInsert)
        IdOwnUsrNoveho = id;
    else
        ZpravaInfo(QStringLiteral("TKWQueryTrida.SetIdOwnUsr (\"") + id + QStringLiteral("\") - prázdný průchod"), 0);
}

void TKWQueryTrida::SetIdOwnGrp(const QString& id)
{
    if (State() == TDataSetState::dsInsert)
        IdOwnGrpNoveho = id;
    else
        ZpravaInfo(QStringLiteral("TKWQueryTrida.SetIdOwnGrp (\"") + id + QStringLiteral("\") - prázdný průchod"), 0);
}

QString TKWQueryTrida::DejIdActor()
{
    return FldActorObjct && !FldActorObjct->IsNull() ? FldActorObjct->AsString() : QString();
}

bool TKWQueryTrida::ActorJeNikdo()
{
    const QString actor = DejIdActor();
    // Two placeholder ids, an organisation and a person, count as nobody. Without GlobInfo only an
    // empty actor does.
    return actor.isEmpty() || (GlobInfo && (actor == GlobInfo->IdNoNameOrgan || actor == GlobInfo->IdNoNameOsoba));
}

QString TKWQueryTrida::GetJazykObjektu()
{
    return FldLangObjct ? FldLangObjct->AsString() : QString();
}

void TKWQueryTrida::SetJazykObjektu(const QString& kod)
{
    if (Edituje() && FldLangObjct)
        FldLangObjct->SetAsString(kod);
}

int TKWQueryTrida::DejCharsetJazyka()
{
    // A record being inserted is not on the server yet, so its charset comes from the language
    // code in the row. Otherwise the server is asked by object id, with 1 as the answer when there
    // is no session or id.
    if (State() == TDataSetState::dsInsert)
        return DejCharsetKoduJazyka(GetJazykObjektu());
    TKSQLConnection* session = Session();
    const QString id = IdText();
    return session && !id.isEmpty() ? DejCharsetKodoveStranky(session->DejCpForObjct(id)) : 1;
}

QChar TKWQueryTrida::GetTextForm()
{
    const QString text = JeOtevreny() && FldTextFormObjct ? FldTextFormObjct->AsString().toUpper() : QString();
    // The first letter decides, in either case: "html" gives H, while "plain", an empty text or a
    // closed query give R. Callers can rely on getting H, T or R.
    const QChar znak = text.isEmpty() ? QChar(u'R') : text.front();
    return znak == u'H' || znak == u'T' ? znak : QChar(u'R');
}

void TKWQueryTrida::SetTextForm(QChar znak)
{
    // Other characters are ignored, lower-case letters included, although the getter accepts them
    // in stored text.
    if (JeOtevreny() && FldTextFormObjct && (znak == u'H' || znak == u'R' || znak == u'T'))
        FldTextFormObjct->SetAsString(QString(znak));
}

TDateTime TKWQueryTrida::DatumPole(const TField* field) const
{
    // A missing or null field gives 0, so callers read 0 as "no date".
    return field && !field->IsNull() ? FromQDateTime(field->AsDateTime()) : 0;
}

QString TKWQueryTrida::DatumText(const TField* field) const
{
    if (!field || field->IsNull())
        return {};
    const QVariant hodnota = field->Value();
    // A column of another type gives an empty text instead of a number or string forced into a
    // date.
    if (hodnota.typeId() != QMetaType::QDate && hodnota.typeId() != QMetaType::QDateTime)
        return {};
    return DateToStr(FromQDateTime(field->AsDateTime()));
}

TDateTime TKWQueryTrida::DejDatVznik()
{
    return DatumPole(FldDatVznikObjct);
}

QString TKWQueryTrida::DejDatVznikText()
{
    return DatumText(FldDatVznikObjct);
}

QString TKWQueryTrida::DejDatZanikText()
{
    return DatumText(FldDatZanikObjct);
}

TDateTime TKWQueryTrida::DejDatCreate()
{
    return DatumPole(FldDatCreate);
}

TDateTime TKWQueryTrida::DejDatModif()
{
    return DatumPole(FldDatModifObjct);
}

QString TKWQueryTrida::NazevObjektuPole(const QString& jmeno)
{
    TKSQLConnection* session = Session();
    const QString id = JeOtevreny() ? Text(jmeno) : QString();
    return session && !id.isEmpty() ? session->DejNazevObjektu(id) : QString();
}

QString TKWQueryTrida::DejNazevOwnUsr()
{
    return NazevObjektuPole(QStringLiteral("ID_OWNUSR_OBJCT"));
}

QString TKWQueryTrida::DejNazevAutora()
{
    return NazevObjektuPole(QStringLiteral("ID_AUTOR_OBJCT"));
}

QString TKWQueryTrida::DejNazevReferenta()
{
    return NazevObjektuPole(QStringLiteral("ID_REFET_OBJCT"));
}

bool TKWQueryTrida::ExistujeObjekt()
{
    const QString id = GetIdObjektu();
    TKSQLConnection* session = Session();
    if (id.isEmpty() || !session)
        return false;
    // Asks the server's table instead of trusting the row held here, which may have been deleted
    // since it was read.
    return session->DejSQLBool(
        QStringLiteral("SET :RESULT = Exists(SELECT ID_OBJCT from TOBJCT where ID_OBJCT = :<Id)"), false,
        {SQLArgId(QStringLiteral("Id"), id)});
}

TField* TKWQueryTrida::DatovaOblast() const
{
    return FindField(QStringLiteral("DATOBL_OBJCT"));
}

int TKWQueryTrida::DejDatObl()
{
    TField* pole = DatovaOblast();
    // The data area is 1 when the query is closed or lacks the column.
    return JeOtevreny() && pole ? pole->AsInteger() : 1;
}

void TKWQueryTrida::SetDatObl(int value)
{
    if (TField* pole = DatovaOblast(); pole && JeOtevreny() && Edituje())
        pole->SetAsInteger(value);
}

// ---- Fields ----------------------------------------------------------------------

void TKWQueryTrida::CreateFields()
{
    // The extra column is not in the command; the OnCalcFields handler set in the constructor
    // fills it. It is attached to the dataset last, once its name and kind are known.
    TKWQuery::CreateFields();
    auto* pole = new TLargeintField(this);
    pole->SetFieldName(QStringLiteral("ID_REFET_NEXT"));
    pole->SetDisplayLabel(QStringLiteral("Ref.násl.etapy"));
    pole->SetFieldKind(TFieldKind::fkCalculated);
    pole->SetDataSet(this);
}

void TKWQueryTrida::NastavHandler(TField* field, void (TKWQueryTrida::*handler)(TField*))
{
    // A null field is accepted, so FindField results for optional columns can be passed directly.
    // The call through the member pointer is virtual, so a descendant's override runs.
    if (field)
        field->OnChange = [this, handler](TField* sender) { (this->*handler)(sender); };
}

void TKWQueryTrida::PripojFieldy(bool init)
{
    TKWQuery::PripojFieldy(init);
    // An open makes the fields anew, so pointers kept past this call would refer to fields that
    // are gone.
    if (!init) {
        FldTextFormObjct = FldActorObjct = FldTextObjct = FldDatCreate = FldDatModifObjct = FldLangObjct = nullptr;
        return;
    }
    // FieldByName is used for columns that the command must supply, FindField for those a class
    // may lack.
    NastavHandler(FieldByName(QStringLiteral("OTEC_OBJCT")), &TKWQueryTrida::OtecChange);
    FldDatCreate = FieldByName(QStringLiteral("DAT_CREATE_OBJCT"));
    FldDatModifObjct = FieldByName(QStringLiteral("DAT_MODIF_OBJCT"));
    FldTextFormObjct = FieldByName(QStringLiteral("TEXT_FORM_OBJCT"));
    FldTextObjct = FieldByName(QStringLiteral("TEXT_OBJCT"));
    NastavHandler(FldTextObjct, &TKWQueryTrida::TextObjctChange);
    NastavHandler(FindField(QStringLiteral("DAT_VZNIK_OBJCT")), &TKWQueryTrida::DatVznikChange);
    NastavHandler(FindField(QStringLiteral("DAT_ZANIK_OBJCT")), &TKWQueryTrida::DatZanikChange);
    // The actor's column differs from class to class, so its name comes from Trida. A class
    // without one leaves the pointer null and DejIdActor empty.
    FldActorObjct = Trida && !Trida->PoleActor().isEmpty() ? FindField(Trida->PoleActor()) : nullptr;
    NastavHandler(FldActorObjct, &TKWQueryTrida::ActorChange);
    FldLangObjct = FindField(QStringLiteral("LANG_LANGS_OBJCT"));
    NastavHandler(FldLangObjct, &TKWQueryTrida::JazykChange);
}

void TKWQueryTrida::NastavReadOnlyFieldu(quint8 stav)
{
    // This only locks the parent, never unlocks it, and leaves a new record alone so that its
    // parent can still be filled in.
    if (!VNovemZaznamu && OtecReadOnly && FldOtecObjct)
        FldOtecObjct->SetReadOnly(true);
    // The author can be written only in state 3.
    if (FldIdAutorObjct)
        FldIdAutorObjct->SetReadOnly(stav != 3);
    if (FldNazevObjct)
        FldNazevObjct->SetReadOnly(!NazevEditovatelny());
    TKWQuery::NastavReadOnlyFieldu(stav);
}

// ---- Opening, scrolling, events ------------------------------------------------------

// The server's user of the session must be the client's; asked at the
// query's first open in a login (the login's handle is never reused), not
// at every reopen, and once in a run of like changes (TKDavka: a receive
// pass opens a new query for each mail).
void TKWQueryTrida::DoBeforeOpen()
{
    // The check comes first, so its exception stops the open before anything is read.
    OverPrihlaseni();
    Stabilizuj();
    TKWQuery::DoBeforeOpen();
}

void TKWQueryTrida::OverPrihlaseni()
{
    TKSQLConnection* session = Session();
    // Handle 0 is never taken as checked, although FOverenyLogin also starts at 0.
    if (!session || session->ClientHandle() == 0 || session->ClientHandle() != FOverenyLogin) {
        const qint64 naServeru = session ? UzivatelNaServeru(session) : 0;
        // Text that is not a number converts to 0, the same value that stands for the server's
        // user when there is no session.
        if (naServeru != IdUzivatele().toLongLong())
            throw ExceptLumravia(QStringLiteral("!! Vývojáři provedli zásah na SQL serveru !!\r\n\r\n"
                                            "Ukončete prosím Lumraviu a spusťte znovu"),
                                 {}, kve_Mala, this, QStringLiteral("DoBeforeOpen"), QStringLiteral("19"));
        // Stored only after a match, so a login that failed the comparison is checked again at the
        // next open.
        FOverenyLogin = session ? session->ClientHandle() : 0;
    }
}

void TKWQueryTrida::PrepocitejBarvu()
{
    // An end date equal to the present moment already counts as ended: with an end of 1 May 00:00,
    // the name has the ended colour from that midnight on.
    const bool zanikl = FldDatZanikObjct && !FldDatZanikObjct->IsNull() && DatumPole(FldDatZanikObjct) <= Now();
    BarvaNazvu = zanikl ? BarvaNazvuZanikly : BarvaNazvuPlatny;
    // Raised at each recomputation, even if the colour stays the same.
    if (OnColorNazevChange)
        OnColorNazevChange(this);
}

void TKWQueryTrida::OhlasJazyk()
{
    const QString jazyk = FldLangObjct ? FldLangObjct->AsString() : QString();
    if (jazyk == JazykObjektu)
        return;
    // Stored before the callback runs, so a handler that leads back here with the same language
    // does not announce it again.
    JazykObjektu = jazyk;
    if (OnLanguageChange)
        OnLanguageChange(this, DejCharsetJazyka());
}

void TKWQueryTrida::DoAfterScroll()
{
    if (FldDatZanikObjct)
        PrepocitejBarvu();
    if (JeOtevreny())
        OhlasJazyk();
    // Done before the base handler, so that code called from there does not take the last object's
    // qualifiers for the current ones.
    NactiKval();
    TKWQuery::DoAfterScroll();
}

// Unlike a scroll, a refresh does not mark the qualifiers for reading again, as the object stays
// the same.
void TKWQueryTrida::DoAfterRefresh()
{
    if (FldDatZanikObjct)
        PrepocitejBarvu();
    if (JeOtevreny())
        OhlasJazyk();
    TKWQuery::DoAfterRefresh();
}

void TKWQueryTrida::DoSQLQuovaEvent(TSQLQuovaEvent* event)
{
    // Events are dropped entirely here; the base does not see them either.
    if (PostujeSPriznakem || BezUdalosti)
        return;
    const QString param = event->ReceivedParam();
    if (event->EventName() == QLatin1String("@UK_UPD_OBJCT") && State() == TDataSetState::dsBrowse
        && param.contains(u':')) {
        // The object id is the second part of the parameter: "A:4711" concerns object 4711. The
        // row is read again only if that is the current object.
        if (param.section(u':', 1, 1) == AktObjekt->GetId() && RefrPriUdalosti)
            RefreshRecord();
        // A false RefrPriUdalosti holds off a single update event. It is set back whichever object
        // the event names, so an event for another object uses it up.
        RefrPriUdalosti = true;
    }
    TKWQuery::DoSQLQuovaEvent(event);
}

TUnsavedChange TKWQueryTrida::DoUnsavedChange(TUnsavedChange defaultAnswer)
{
    // A post the caller started (default "save") posts; only closing or
    // leaving an edit asks the user.
    if (OnUnsavedChange || defaultAnswer == ucSave)
        return TKWQuery::DoUnsavedChange(defaultAnswer);
    // Answer 2 stays in the edit and 6 saves; everything else discards the changes. That includes
    // the 0 of the base dialog, which is used when the user has no dialog.
    switch (ZpravaVarovani(QStringLiteral("Nejsou uložená data. Uložit?"), 0)) {
    case 2:
        return ucAbort;
    case 6:
        return ucSave;
    default:
        return ucDiscard;
    }
}

// ---- Field handlers ------------------------------------------------------------------

void TKWQueryTrida::DatVznikChange(TField* field)
{
    // Clearing the date leaves the accounting period columns as they are.
    if (field->IsNull() || !Edituje())
        return;
    // Compared with the field's old value, so returning to the original date takes the flag back.
    DatVznikZmenen = GetOldFieldValue(field) != field->Value();
    const TKSeznamObdobi* obdobi = GlobInfo ? GlobInfo->SeznamObdobi() : nullptr;
    if (!obdobi)
        return;
    TField* ducob = FindField(QStringLiteral("DUCOB_OBJCT"));
    TField* ucobd = FindField(QStringLiteral("IDI_UCOBD_OBJCT"));
    const TKDilciUcObdobi* dilci = obdobi->DejDilciObdobiKDatu(DatumPole(field));
    // A date outside the known periods clears both columns, so that the document does not keep a
    // period its date does not belong to.
    if (!dilci) {
        if (ducob)
            ducob->Clear();
        if (ucobd)
            ucobd->Clear();
        return;
    }
    if (ducob && ducob->AsInteger() != dilci->Idi)
        ducob->SetAsInteger(dilci->Idi);
    if (ucobd && ucobd->AsInteger() != dilci->IdiUcObd) {
        // The warning is only for an existing OBDO document that already has a number. The period
        // is changed after it all the same.
        if (State() != TDataSetState::dsInsert && FldCisloObjct && !FldCisloObjct->IsNull()
            && GetKodTridy().startsWith(QLatin1String("OBDO")))
            ZpravaChyba(QStringLiteral("! Pozor ! Měníte účetní období !\r\n"
                                       "ČÍSLO dokladu SE ALE NEZMĚNÍ a může být s obdobím v rozporu !"),
                        2);
        ucobd->SetAsInteger(dilci->IdiUcObd);
    }
}

void TKWQueryTrida::DatZanikChange(TField*)
{
    PrepocitejBarvu();
}

void TKWQueryTrida::ActorChange(TField*)
{
    ZmenaActora = true;
    if (OnActorChange)
        OnActorChange(this);
}

void TKWQueryTrida::JazykChange(TField*)
{
    // Outside an edit, the scroll and refresh handlers announce the language themselves.
    if (JeOtevreny() && Edituje())
        OhlasJazyk();
}

void TKWQueryTrida::OtecChange(TField*)
{
    if (OnOtecObjctChange)
        OnOtecObjctChange(this);
}

// Does nothing here; PripojFieldy hangs it on TEXT_OBJCT so that descendants can react by
// overriding it.
void TKWQueryTrida::TextObjctChange(TField*) {}

// ---- Small virtual answers -----------------------------------------------------------

bool TKWQueryTrida::NazevEditovatelny()
{
    return true;
}

int TKWQueryTrida::DejPocetRadku()
{
    return 0;
}

void TKWQueryTrida::SetOtecReadOnly(bool value)
{
    OtecReadOnly = value;
    // A running edit is locked at once, while later ones get the lock from NastavReadOnlyFieldu.
    // Passing false does not unlock the field of a running edit.
    if (value && State() == TDataSetState::dsEdit && FldOtecObjct && !FldOtecObjct->ReadOnly())
        FldOtecObjct->SetReadOnly(true);
}

QString TKWQueryTrida::GetUcelDodavky()
{
    return QStringLiteral("XX");
}

void TKWQueryTrida::SetUcelDodavky(const QString&) {}

QString TKWQueryTrida::DejIdSkladu()
{
    // The first six letters pick the column, so "OBDODL01" reads ID_SKLAD_DOLIS. Other classes
    // have no warehouse and give an empty id.
    const QString trida = GetKodTridy().left(6);
    const QString pole = trida == QLatin1String("OBDODL")   ? QStringLiteral("ID_SKLAD_DOLIS")
                         : trida == QLatin1String("OBPCZA") ? QStringLiteral("ID_SKLAD_ZAKAZ")
                         : trida == QLatin1String("OBDMSM") ? QStringLiteral("ID_SKLAD_SMLOU")
                                                            : QString();
    return pole.isEmpty() ? QString() : Text(pole);
}

QString TKWQueryTrida::GetMena()
{
    return GlobInfo ? GlobInfo->OwnCurrency() : QString();
}

// The currency here is always the own one from GlobInfo, so a value set is ignored unless a
// descendant overrides the pair.
void TKWQueryTrida::SetMena(const QString&) {}

double TKWQueryTrida::DejHmotBrutto()
{
    return 0;
}

double TKWQueryTrida::DejHmotNetto()
{
    return 0;
}

double TKWQueryTrida::DejHmotTara()
{
    return 0;
}

QString TKWQueryTrida::DejIdReferenta()
{
    if (!IdReferenta.isEmpty())
        return IdReferenta;
    // The presence of the owner column decides, not its content: with an empty owner the user's id
    // below is not used.
    if (FldIdOwnUsrObjct)
        return FldIdOwnUsrObjct->AsString();
    return IdUzivatele();
}
