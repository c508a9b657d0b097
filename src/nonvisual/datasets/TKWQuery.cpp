#include "nonvisual/datasets/TKWQuery.h"

#include "dbkit/DeriveSQLParams.h"
#include "dbkit/TSQLQuovaCmd.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/framework/TKBaseDialog.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/Exception.h"

#include <QElapsedTimer>
#include <QPointer>

namespace {

const QString PrefixUcetu = QStringLiteral("   ");
// What the mandatory check says of a field left empty.
const QString HodnotaMusi = QStringLiteral("Hodnota musí být vyplněna");

TKWQuery* JakoKWQuery(const TDataSet* dataSet)
{
    return qobject_cast<TKWQuery*>(const_cast<TDataSet*>(dataSet));
}

TKUserLumra* UzivatelSezeni(TKSQLConnection* session)
{
    return session ? qobject_cast<TKUserLumra*>(session->UserLumra()) : nullptr;
}

TKGlobInfo* GlobInfoSezeni(TKSQLConnection* session)
{
    return session ? qobject_cast<TKGlobInfo*>(session->GlobInfo()) : nullptr;
}

// The number of an object whose row does not carry it, read from the server
// when someone uses it; a failure goes to the central handler as a failed
// read at the scroll did.
std::function<QString()> CteniCislaObjektu(TKWQuery* query, const QString& id)
{
    return [session = QPointer<TKSQLConnection>(::KConnection(query)), dotaz = QPointer<TKWQuery>(query), id] {
        if (!session)
            return QString();
        try {
            return session->DejCisloObjektu(id);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, dotaz.data(), QStringLiteral("RefrAktObj"));
            return QString();
        }
    };
}

bool JeTypovyUcet(const TWbField* wb)
{
    return wb && wb->NazevTechTypu.compare(QStringLiteral("_UCET"), Qt::CaseInsensitive) == 0;
}

} // namespace

TKWQuery::TKWQuery(TComponent* owner) : TSQLQuovaDataSet(owner)
{
    PrikazInsert = new TSQLQuovaStatement(this);
    PrikazInsert->SetOptions(TSQLQuovaSSOption::ssoAutoParams);
    PripojFieldy(false);
    SetOptions(dsoAutoParams);
}

TKWQuery::~TKWQuery()
{
    CloseOnDestroy();
    delete NavigObjekt;
}

void TKWQuery::Loaded()
{
    TSQLQuovaDataSet::Loaded();
    PrevezmiZeSpojeni(::KConnection(this));
    SetOptions(Options() | dsoAutoParams);
}

void TKWQuery::PrevezmiZeSpojeni(TKSQLConnection* session)
{
    Uzivatel = UzivatelSezeni(session);
    GlobInfo = GlobInfoSezeni(session);
    Slovnik = GlobInfo ? GlobInfo->DatovySlovnik() : nullptr;
}

void TKWQuery::SetOrder(const QString& value)
{
    StoreOrder(value);
}

void TKWQuery::SetConnection(TSQLQuovaConnection* value)
{
    auto* session = qobject_cast<TKSQLConnection*>(value);
    if (value && !session)
        throw ExceptLumravia(QStringLiteral("Connection není třídy TKSQLConnection"), {}, kve_Mala, this,
                             QStringLiteral("SetConnection"), QStringLiteral("4"));
    PrevezmiZeSpojeni(session);
    PrikazInsert->SetConnection(value);
    TSQLQuovaDataSet::SetConnection(value);
}

// Open, close and fields.

void TKWQuery::DoBeforeOpen()
{
    TSQLQuovaDataSet::DoBeforeOpen();
    Otevira = true;
    FNazvyObjektu.clear();
}

void TKWQuery::DoAfterOpen()
{
    Otevira = false;
    TSQLQuovaDataSet::DoAfterOpen();
    VypisPocetKurzoru();
}

void TKWQuery::DoAfterClose()
{
    if (AktObjekt)
        AktObjekt->Clear();
    ZapomenPrava();
    TSQLQuovaDataSet::DoAfterClose();
    VypisPocetKurzoru();
}

void TKWQuery::VypisPocetKurzoru()
{
    if (Uzivatel)
        Uzivatel->VypisPocetKurzoru();
}

void TKWQuery::CreateFields()
{
    TSQLQuovaDataSet::CreateFields();
    // The fields get their name and dataset only after their type was set,
    // so the dictionary binding runs once they are complete.
    for (TField* field : Fields())
        InitLumraField(field);
    PripojFieldy(true);
}

void TKWQuery::DestroyFields()
{
    TSQLQuovaDataSet::DestroyFields();
    PripojFieldy(false);
}

TFieldClass TKWQuery::GetFieldClass(TFieldType type) const
{
    return DejKFieldClass(type);
}

void TKWQuery::PripojFieldy(bool init)
{
    if (JeObjektovy()) {
        auto najdi = [&](const char* name) { return init ? FindField(QLatin1String(name)) : nullptr; };
        FldIdObjct = najdi("ID_OBJCT");
        FldTypObjct = najdi("TYP_OBJCT");
        FldNazevObjct = najdi("NAZEV_OBJCT");
        FldNazevExtObjct = najdi("NAZEV_EXT_OBJCT");
        FldDatCreateObjct = najdi("DAT_CREATE_OBJCT");
        FldDatVznikObjct = najdi("DAT_VZNIK_OBJCT");
        FldDatZanikObjct = najdi("DAT_ZANIK_OBJCT");
        FldTridaObjct = najdi("TRIDA_OBJCT");
        FldCisloObjct = najdi("CISLO_OBJCT");
        FldCisRadaObjct = najdi("CIS_RADA_OBJCT");
        FldIdOwnUsrObjct = najdi("ID_OWNUSR_OBJCT");
        FldIdOwnGrpObjct = najdi("ID_OWNGRP_OBJCT");
        FldIdRefetObjct = najdi("ID_REFET_OBJCT");
        FldIdAutorObjct = najdi("ID_AUTOR_OBJCT");
        FldSablonaObjct = najdi("SABLONA_OBJCT");
        FldOtecObjct = najdi("OTEC_OBJCT");
        if (init)
            FieldByName(QStringLiteral("TYP_OBJCT"))->SetVisible(false);
    }
    if (OnInitFixFields)
        OnInitFixFields(this, init);
}

// Data events: the current object and the rights follow the row.

void TKWQuery::DataEvent(TDataEvent event, qintptr info)
{
    if (event == TDataEvent::deLayoutChange && NastavujeReadOnly)
        return;
    PosledniUdalost = quint8(event);
    if (event == TDataEvent::deUpdateState && JeObjektovy() && !DefaultFields())
        PripojFieldy(Active());
    const bool jeZmena = event == TDataEvent::deDataSetChange || event == TDataEvent::deDataSetScroll
                         || event == TDataEvent::deUpdateState;
    const bool prohlizi = State() == TDataSetState::dsInactive || State() == TDataSetState::dsBrowse;
    if (!ComponentState().testFlag(csDestroying) && jeZmena && JeObjektovy() && prohlizi
        && (event != TDataEvent::deUpdateState || !(PostujeSPriznakem || Rusi))) {
        RefrAktObj();
        if (event != TDataEvent::deDataSetScroll)
            RefrPrava();
    }
    TSQLQuovaDataSet::DataEvent(event, info);
    if (event == TDataEvent::deDataSetScroll && JeObjektovy())
        RefrPrava();
}

void TKWQuery::RefrAktObj()
{
    if (!JeObjektovy() || !AktObjekt || !AktObjekt->NavazovatTridu() || State() == TDataSetState::dsInsert)
        return;
    try {
        const QString trida = Active() && !IsEmpty() ? TextPole(FindField(QStringLiteral("TRIDA_OBJCT"))) : QString();
        if (trida.isEmpty()) {
            AktObjekt->Clear();
            return;
        }
        AktObjekt->Clear();
        const QString id = FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
        AktObjekt->SetId(id);
        AktObjekt->SetTyp(FieldByName(QStringLiteral("TYP_OBJCT"))->AsInteger());
        AktObjekt->SetKodTridy(trida);
        AktObjekt->SetNazev(FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString()
                            + TextPole(FindField(QStringLiteral("NAZEV_EXT_OBJCT"))));
        if (TField* f = FindField(QStringLiteral("ID_OWNUSR_OBJCT")))
            AktObjekt->SetIdOwnUsr(f->AsString());
        if (TField* f = FindField(QStringLiteral("ID_OWNGRP_OBJCT")))
            AktObjekt->SetIdOwnGrp(f->AsString());
        bool vyhledavaci = false;
        if (trida.startsWith(QStringLiteral("OBSL")))
            vyhledavaci = ::KConnection(this)->DejSQLBool(
                QStringLiteral("SET :Result = ( (SELECT VYHLEDAVACI_SLOZK from TSLOZK where ID_SLOZK = :<Id) = True )"),
                false, {SQLArgId(QStringLiteral("Id"), id)});
        AktObjekt->SetVyhlSlozka(vyhledavaci ? 1 : 0);
        if (TField* cislo = FindField(QStringLiteral("CISLO_OBJCT")))
            AktObjekt->SetCislo(cislo->AsString());
        else
            AktObjekt->SetCisloZeServeru(CteniCislaObjektu(this, id));
        AktObjekt->SetStabilni(true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("RefrAktObj"));
    }
}

void TKWQuery::RefrPrava()
{
    if (!JeObjektovy() || !Active() || !Trida || BezPrav)
        return;
    try {
        const QString id = IsEmpty() ? QString() : TextPole(FindField(QStringLiteral("ID_OBJCT")));
        SpocitejPrava(id);
        OmezMaticovaPrava(id);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("RefrPrava"));
    }
}

void TKWQuery::SpocitejPrava(const QString& id)
{
    auto nastavVse = [this](bool hodnota) {
        PravoCist = PravoZapis = PravoMazat = hodnota;
        PravoNovaSablona = PravoEditSablony = PravoMazatSablonu = hodnota;
        SoukromyObjekt = JsemReferent = hodnota;
    };
    if (id.isEmpty()) {
        nastavVse(false);
        return;
    }
    if (TKBaseUser::DejLoginJmeno(Uzivatel).compare(QStringLiteral("LUMRAADMIN"), Qt::CaseInsensitive) == 0
        || (Uzivatel && Uzivatel->GetTopAdmin())) {
        nastavVse(true);
        return;
    }
    const TKDatovaTrida* trida = Trida;
    if (AktObjekt && AktObjekt->DatovaTrida() && AktObjekt->KodTridy() != GetKodTridy())
        trida = AktObjekt->DatovaTrida();
    const bool vyjimka = !trida
                         || QStringLiteral("OBSUOSUZ, OBSUGR, OBSUDL, OBPDSKPE").contains(trida->KodTridy());
    const QString idUzivatele = TKBaseUser::DejIdUzivatele(Uzivatel);
    TField* vlastnik = FindField(QStringLiteral("ID_OWNUSR_OBJCT"));
    TField* skupina = FindField(QStringLiteral("ID_OWNGRP_OBJCT"));
    SoukromyObjekt = vlastnik && skupina && !vyjimka && vlastnik->AsString() == idUzivatele && skupina->IsNull();
    TField* referent = FindField(QStringLiteral("ID_REFET_OBJCT"));
    JsemReferent = referent && !referent->IsNull() && referent->AsString() == idUzivatele;
    const bool sablAdmin = Uzivatel && Uzivatel->GetSablAdmin();
    PravoNovaSablona = PravoMazatSablonu = sablAdmin;
    PravoEditSablony = SoukromyObjekt || sablAdmin;
    if (PravaNapul()) {
        const TKSQLConnection::PravaObjektu prava = SoukromyObjekt ? TKSQLConnection::PravaObjektu{true, true, true}
                                                                  : PravaServeru(id, vlastnik, skupina);
        PravoCist = prava.Cist;
        PravoZapis = prava.Zapis;
        PravoMazat = prava.Mazat;
    }
    if (GlobInfo && (id == GlobInfo->IdNoNameOrgan || id == GlobInfo->IdNoNameOsoba))
        PravoMazat = false;
}

TKSQLConnection::PravaObjektu TKWQuery::PravaServeru(const QString& id, const TField* vlastnik, const TField* skupina)
{
    const QString klic = id + QLatin1Char('|') + TextPole(vlastnik) + QLatin1Char('|') + TextPole(skupina);
    if (klic != FKlicPrav) {
        FPravaServeru = ::KConnection(this)->PravaObjctUziv(id, QString());
        FKlicPrav = klic;
    }
    return FPravaServeru;
}

void TKWQuery::ZapomenPrava()
{
    FKlicPrav.clear();
}

void TKWQuery::OmezMaticovaPrava(const QString& id)
{
    TKSQLConnection* session = ::KConnection(this);
    if (id.isEmpty() || session->JeMasterServer() || session->JeVyvojovyServer())
        return;
    auto jeMatrice = [&] {
        return session->DejSQLBool(QStringLiteral("SET :Result = (SELECT MATR_OBJCT from TOBJCT where ID_OBJCT = :<Id )"),
                                   false, {SQLArgId(QStringLiteral("Id"), id)});
    };
    if (JeSablona(this) && (PravoEditSablony || PravoMazatSablonu)) {
        if (jeMatrice())
            PravoEditSablony = PravoMazatSablonu = false;
    } else if (GetKodTridy().startsWith(QStringLiteral("OBSL")) && (PravoZapis || PravoMazat)) {
        if (jeMatrice())
            PravoZapis = PravoMazat = false;
    }
}

// The setting is read once per query, on the first rights computed.
bool TKWQuery::PravaNapul()
{
    if (!FPravaNapul)
        FPravaNapul = GlobInfo && GlobInfo->DejPromennouBool(QStringLiteral("LUMRAVIA"), QStringLiteral("PRAVA_NAPUL"), false);
    return *FPravaNapul;
}

// Inserting, editing and posting.

void TKWQuery::DoBeforeInsert()
{
    ZmenaMimoFieldy = false;
    for (TField* field : Fields())
        if (DejWbField(field))
            NastavDefaultFieldu(field, GlobInfo);
    TSQLQuovaDataSet::DoBeforeInsert();
    VkladaNovy = true;
    if (JeObjektovy() && AktObjekt) {
        if (UlozenyObjekt)
            UlozenyObjekt->Assign(AktObjekt);
        AktObjekt->Clear();
        AktObjekt->SetKodTridy(Trida ? Trida->KodTridy() : GetKodTridy());
        AktObjekt->SetStabilni(true);
    }
}

void TKWQuery::DoAfterInsert()
{
    TSQLQuovaDataSet::DoAfterInsert();
    if (!VseEditovatelne)
        NastavReadOnly(3);
}

void TKWQuery::DoBeforeEdit()
{
    ZmenaMimoFieldy = false;
    TSQLQuovaDataSet::DoBeforeEdit();
    VkladaNovy = false;
    if (VseEditovatelne) {
        for (TField* field : Fields())
            field->SetReadOnly(false);
    } else {
        NastavReadOnly(2);
    }
}

void TKWQuery::DoOnNewRecord()
{
    VNovemZaznamu = true;
    try {
        NastavAutoraAVlastnika();
        if (FPripojitFieldy)
            DoplnServeroveDefaulty();
        TSQLQuovaDataSet::DoOnNewRecord();
    } catch (...) {
        VNovemZaznamu = false;
        throw;
    }
    VNovemZaznamu = false;
}

void TKWQuery::NastavAutoraAVlastnika()
{
    const QString idUzivatele = TKBaseUser::DejIdUzivatele(Uzivatel);
    for (TField* field : {FldIdAutorObjct, FldIdOwnUsrObjct})
        if (field && field->IsNull() && !idUzivatele.isEmpty())
            field->SetAsString(idUzivatele);
}

void TKWQuery::DoplnServeroveDefaulty()
{
    for (TField* field : Fields()) {
        if (!field->IsNull() || field->ReadOnly() || field->FieldKind() != TFieldKind::fkData)
            continue;
        if (!field->DefaultExpression().isEmpty()) {
            field->SetAsString(field->DefaultExpression());
        } else if (JeServerovyDefault(field)) {
            const QVariant hodnota = VyhodnotDefault(field, DejWbField(field)->DefaultValue);
            if (!hodnota.isNull())
                field->SetValue(hodnota);
        }
    }
}

// The dictionary's defaults are the schema's own expressions, not input.
QVariant TKWQuery::VyhodnotDefault(const TField* field, const QString& vyraz)
{
    TKSQLConnection* session = ::KConnection(this);
    const QString prikaz = QStringLiteral("SET :Result = (") + vyraz + QStringLiteral(");");
    switch (field->DataType()) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
    case TFieldType::ftWideString: return session->DejSQLStr(prikaz);
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency: return QVariant::fromValue(session->DejSQLCurrency(prikaz).ToDouble());
    case TFieldType::ftBoolean: return session->DejSQLBool(prikaz);
    case TFieldType::ftDate:
    case TFieldType::ftDateTime: return ToQDateTime(session->DejSQLDateTime(prikaz));
    case TFieldType::ftLargeint: return session->DejSQLVariant(prikaz);
    default: return {};
    }
}

void TKWQuery::DoBeforePost()
{
    TSQLQuovaDataSet::DoBeforePost();
    if (!KontrolaPovinnych)
        return;
    const QStringList chyby = ChybejiciPovinne();
    if (chyby.isEmpty())
        return;
    for (const QString& zprava : chyby)
        OznamChybu(zprava);
    Abort();
}

void TKWQuery::OznamChybu(const QString& zprava)
{
    if (Uzivatel)
        Uzivatel->DejDialog()->MsgError(zprava, QString(), 0, kve_0, QString());
}

QString TKWQuery::ZpravaNevyplneno(const TField* field)
{
    const TWbField* wb = DejWbField(field);
    return QLatin1Char('"') + (wb ? wb->Label : field->DisplayLabel()) + QStringLiteral("\" (") + field->FieldName()
           + QStringLiteral(")\r\n\r\n") + HodnotaMusi;
}

QStringList TKWQuery::ChybejiciPovinne()
{
    QStringList chyby;
    for (TField* field : Fields()) {
        const TWbField* wb = DejWbField(field);
        if (!wb || !(field->Required() || wb->GetPovinny()) || wb->JeVirtualni() || field->ReadOnly()
            || field->FieldKind() != TFieldKind::fkData)
            continue;
        if (field->IsNull() && wb->DefaultValue.isEmpty()) {
            field->FocusControl();
            chyby << ZpravaNevyplneno(field);
        } else if (JeTypovyUcet(wb) && field->AsString().startsWith(PrefixUcetu)) {
            field->FocusControl();
            chyby << QLatin1Char('"') + wb->Label + QStringLiteral("\"\r\n\r\n") + HodnotaMusi;
        }
    }
    return chyby;
}

void TKWQuery::DoAfterPost()
{
    TSQLQuovaDataSet::DoAfterPost();
    VkladaSablonu = false;
    KontrolaPovinnych = true;
    // The row posted may have renamed an object the list shows.
    FNazvyObjektu.clear();
    ZapomenPrava();
}

void TKWQuery::DoAfterCancel()
{
    if (VkladaNovy && AktObjekt && UlozenyObjekt)
        AktObjekt->Assign(UlozenyObjekt);
    TSQLQuovaDataSet::DoAfterCancel();
    VkladaSablonu = false;
    KontrolaPovinnych = true;
}

void TKWQuery::Cancel()
{
    Rusi = true;
    try {
        TSQLQuovaDataSet::Cancel();
    } catch (...) {
        Rusi = false;
        throw;
    }
    Rusi = false;
}

void TKWQuery::PostWithoutAsking()
{
    PostujeSPriznakem = true;
    try {
        TSQLQuovaDataSet::PostWithoutAsking();
    } catch (...) {
        PostujeSPriznakem = false;
        throw;
    }
    PostujeSPriznakem = false;
}

QString TKWQuery::NazevObjektu(const QString& id)
{
    const auto nalezeny = FNazvyObjektu.constFind(id);
    if (nalezeny != FNazvyObjektu.constEnd())
        return *nalezeny;
    TKSQLConnection* session = ::KConnection(this);
    const QString nazev = session ? session->DejNazevObjektu(id) : QString();
    FNazvyObjektu.insert(id, nazev);
    return nazev;
}

void TKWQuery::CtiOdZacatku()
{
    FNazvyObjektu.clear();
    ZapomenPrava();
    Requery(false);
}

void TKWQuery::PrevezmiRadekZnovu()
{
    FNazvyObjektu.clear();
    ZapomenPrava();
    DataEvent(TDataEvent::deDataSetChange, 0);
    DoAfterScroll();
}

void TKWQuery::InternalRefresh()
{
    const TDateTime start = Now();
    FNazvyObjektu.clear();
    ZapomenPrava();
    TSQLQuovaDataSet::InternalRefresh();
    if (TKSQLConnection* session = ::KConnection(this)) {
        QString text = ClassName() + QStringLiteral(".InternalRefresh, ") + Name();
        if (Owner())
            text += QStringLiteral(", ") + Owner()->Name();
        session->LogWriteLumraKlient(text + QStringLiteral(", KodTridy:") + GetKodTridy(), start);
    }
}

// Slots of the descendants.

void TKWQuery::SetHledanyText(const QString& text)
{
    if (text == HledanyText)
        return;
    SetFilteredValue(!text.isEmpty());
    HledanyText = text;
}

void TKWQuery::SetFilterVybPole(const QString& value)
{
    if (value == FilterVybPole)
        return;
    FilterVybPole = value;
    SetFilter(value);
    SetFilteredValue(!Filter().isEmpty());
}

bool TKWQuery::Stabilizuj()
{
    Stabilizovano = true;
    return true;
}

void TKWQuery::NastavReadOnlyFieldu(quint8) {}

QString TKWQuery::GetKodTridy()
{
    return KodTridyQuery;
}

void TKWQuery::SetKodTridy(const QString& value)
{
    KodTridyQuery = value;
}

QString TKWQuery::GetIdObjektu()
{
    return {};
}

void TKWQuery::SetIdObjektu(const QString&) {}

QDateTime TKWQuery::DejCasNacteni()
{
    return {};
}

QString TKWQuery::GetTiskSestFiltPopis()
{
    QString text;
    if (OnGetTiskSestFiltPopis)
        OnGetTiskSestFiltPopis(this, text);
    if (text.isEmpty() && Filtered())
        text = Filter();
    return text;
}

QString TKWQuery::GetTiskSestNadpis()
{
    QString text;
    if (OnGetTiskSestNadpis)
        OnGetTiskSestNadpis(this, text);
    return text;
}

QString TKWQuery::DejIdProUsrInfo()
{
    return OnOnGetIdProUsrInfo ? OnOnGetIdProUsrInfo(this) : QString();
}

QString TKWQuery::DejIdAkteraProUsrInfo()
{
    return {};
}

bool TKWQuery::SmazatZaznam()
{
    try {
        Delete();
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("SmazatZaznam"));
        return false;
    }
}

TKDatObjekt* TKWQuery::DejPredchoziObjekt(const QString& fieldName)
{
    return DejSousedniObjekt(fieldName, false);
}

TKDatObjekt* TKWQuery::DejDalsiObjekt(const QString& fieldName)
{
    return DejSousedniObjekt(fieldName, true);
}

TKDatObjekt* TKWQuery::DejSousedniObjekt(const QString& fieldName, bool dalsi)
{
    if (JeObjektovy())
        return nullptr;
    TField* field = FindField(fieldName.isEmpty() ? QStringLiteral("ID_PRODU_DOKOV") : fieldName);
    if (!field)
        return nullptr;
    if (dalsi)
        Next();
    else
        Prior();
    if ((dalsi ? Eof() : Bof()) || field->IsNull())
        return nullptr;
    QString id = field->AsString();
    if (field->FieldName().compare(QStringLiteral("CISLO_OBJCT"), Qt::CaseInsensitive) == 0)
        id = ::KConnection(this)->DejIdObjPodleCis(id, QStringLiteral("OB"));
    if (!NavigObjekt)
        NavigObjekt = new TKDatObjekt();
    NavigObjekt->Stabilizuj(id, QString(), false);
    return NavigObjekt;
}

bool TKWQuery::PovolenaCinnost(const QString& kodCinnosti)
{
    const QString id = Active() ? GetIdObjektu() : QString();
    if (id.isEmpty())
        return false;
    if (Uzivatel && Uzivatel->GetTopAdmin())
        return true;
    try {
        return ::KConnection(this)->PravoUzivCinnost(id, kodCinnosti, QString());
    } catch (ExceptLumravia& e) {
        DoplnKontextVyjimky(e, this, QStringLiteral("PovolenaCinnost"), QString());
        throw;
    }
}

// Operations the rest of the system calls.

void TKWQuery::RefrNeboOtevri()
{
    if (!RefrPovolen)
        return;
    if (Active())
        Refresh();
    else
        Open();
}

void TKWQuery::NastavRefrPozadavek(bool stabilni)
{
    if (stabilni)
        Stabilizuj();
    else
        Stabilizovano = false;
}

bool TKWQuery::FieldZmenenPole(const TField* field) const
{
    return field && field->DataSet() && GetOldFieldValue(field) != field->Value();
}

void TKWQuery::RefrRecordExt()
{
    try {
        if (!RefreshRecord())
            Refresh();
    } catch (std::exception& e) {
        DoplnKontext(e, this, QStringLiteral("RefrRecordExt"), QString());
        throw;
    }
}

void TKWQuery::UlozNeboZrus()
{
    if (!JeVEditaci(this))
        return;
    switch (DoUnsavedChange(ucDiscard)) {
    case ucAbort: Abort();
    case ucSave: PostWithoutAsking(); break;
    case ucDiscard: Cancel(); break;
    }
}

bool TKWQuery::ZkusBeforePost()
{
    try {
        DoBeforePost();
        return true;
    } catch (...) {
        return false;
    }
}

void TKWQuery::NastavReadOnly(quint8 stav)
{
    NastavujeReadOnly = true;
    try {
        NastavReadOnlyFieldu(stav);
    } catch (...) {
        NastavujeReadOnly = false;
        throw;
    }
    NastavujeReadOnly = false;
    DataEvent(TDataEvent::deLayoutChange, 0);
}

void TKWQuery::DejInsertSQL(const QString& tabulka, bool provest, QString& text, const QStringList& vzdy)
{
    const QString pripona = tabulka.mid(1, 5).toUpper();
    QStringList sloupce;
    for (TField* field : Fields()) {
        const TWbField* wb = DejWbField(field);
        if (field->FieldName().endsWith(pripona) && (!field->IsNull() || vzdy.contains(field->FieldName()))
            && !(wb && wb->JeVirtualni()))
            sloupce << field->FieldName();
    }
    QStringList hodnoty;
    for (const QString& sloupec : sloupce)
        hodnoty << QStringLiteral(":<") + sloupec;
    const QString prikaz = QStringLiteral("INSERT INTO ") + tabulka + QStringLiteral(" ( ")
                           + sloupce.join(QStringLiteral(", ")) + QStringLiteral(")\r\n  VALUES ( ")
                           + hodnoty.join(QStringLiteral(", ")) + QStringLiteral(")");
    if (!provest) {
        text = prikaz;
        return;
    }
    PrikazInsert->SetDataSet(nullptr);
    PrikazInsert->SetDataSet(this);
    PrikazInsert->SetStatement(prikaz);
    PrikazInsert->Execute();
}

TSQLQuovaStatement* TKWQuery::PripravBlok(TSQLQuovaStatement*& prikaz, const QString& blok)
{
    if (!prikaz) {
        prikaz = new TSQLQuovaStatement(this);
        prikaz->SetOptions(TSQLQuovaSSOption::ssoAutoParams);
    }
    prikaz->SetConnection(Connection());
    prikaz->SetDataSet(this);
    if (prikaz->Statement() != blok) {
        prikaz->SetStatement(blok);
        prikaz->SetTextParamNames(BlockInputsFromFields(*prikaz->Params(), *this));
    }
    return prikaz;
}

void TKWQuery::NastavDesMista(int pocet, const QString& domena)
{
    if (!Active())
        return;
    const QString nuly(pocet, QLatin1Char('0'));
    const QString zobrazeni = QStringLiteral(",0.") + nuly;
    const QString editace = QStringLiteral("0.") + nuly;
    for (TField* field : Fields()) {
        const TWbField* wb = DejWbField(field);
        if (field->DataType() != TFieldType::ftFloat || !wb || wb->NazevTechTypu != domena)
            continue;
        if (field->DisplayFormat() != zobrazeni)
            field->SetDisplayFormat(zobrazeni);
        if (field->EditFormat() != editace)
            field->SetEditFormat(editace);
    }
}

bool TKWQuery::JeAnonymniSubjekt(const TField* field) const
{
    if (!qobject_cast<const TKLargeIntField*>(field))
        return false;
    if (field->IsNull())
        return true;
    const QString id = field->AsString();
    return GlobInfo && (id == GlobInfo->IdNoNameOrgan || id == GlobInfo->IdNoNameOsoba);
}

TCursor TKWQuery::NastavKurzorCekani()
{
    TUserInteraction& ui = TAppContext::Current().UserInteraction();
    const TCursor stary = ui.Cursor();
    ui.BeginWaitCursor(crSQLWait);
    return stary;
}

void TKWQuery::ObnovKurzor(TCursor)
{
    TUserInteraction& ui = TAppContext::Current().UserInteraction();
    if (ui.WaitCursorDepth() > 0)
        ui.EndWaitCursor();
}

// The record-lock waiting window.

bool TKWQuery::LockCurrentRecord(int flags)
{
    if (!Active() || IsEmpty())
        return false;
    if (TSQLQuovaDataSet::LockCurrentRecord(flags))
        return true;
    TLockWait wait;
    wait.Caption = QStringLiteral("Zamykání ") + Name();
    wait.Text = QStringLiteral("Nelze zamknout záznam dotazu ") + Name()
                + QStringLiteral("\r\nNa tabulkách jsou zámky uživatelů:");
    wait.Holders = DrziteleZamku();
    MaxPokusuZamku = 30;
    PocetPokusuZamku = 0;
    ZamekZiskan = false;
    wait.MaxAttempts = MaxPokusuZamku;
    wait.TryLock = [this] { return ZkusZamek(); };
    ZamekZiskan = TAppContext::Current().UserInteraction().WaitForLock(wait);
    return ZamekZiskan;
}

// One retry of the window: a write lock without rereading the record.
bool TKWQuery::ZkusZamek()
{
    if (TSQLQuovaDataSet::LockCurrentRecord(0))
        return true;
    if (PocetPokusuZamku < MaxPokusuZamku)
        ++PocetPokusuZamku;
    return false;
}

// Who holds locks on the current row, for the cursor's own base tables
// only; any failure here only leaves the text shorter.
QString TKWQuery::DrziteleZamku()
{
    QString text;
    try {
        TKSQLConnection* session = ::KConnection(this);
        std::vector<tobjnum> tabulky;
        if (!session || cd_Get_base_tables(session->Handle(), CursorHandle(), tabulky))
            return text;
        for (int i = 0; i < int(tabulky.size()) && i < 30; ++i) {
            trecnum zaznam = 0;
            if (cd_Translate(session->Handle(), CursorHandle(), ActiveRecordNumber(), i, zaznam))
                continue;
            const QString nazev = session->DejSQLStr(
                QStringLiteral("SET :Result = ( SELECT TAB_NAME from TABTAB where @ = :<Cislo);"), QString(),
                {SQLArgInt(QStringLiteral("Cislo"), tabulky[i])});
            if (nazev.isEmpty())
                continue;
            const QString drzitele = session->DejSQLStr(
                QStringLiteral("SET :Result = Dej_Jmena_Drzitelu_Zamku(:<TableName, :<RecNo);"), QString(),
                {SQLArgText(QStringLiteral("TableName"), nazev), SQLArgInt(QStringLiteral("RecNo"), zaznam)});
            text += nazev + QStringLiteral(": ") + drzitele + QStringLiteral("\r\n");
        }
    } catch (std::exception&) {
    }
    return text;
}

// Routines that take any dataset.

TKSQLConnection* KConnection(const TDataSet* dataSet)
{
    auto* query = qobject_cast<const TSQLQuovaDataSet*>(dataSet);
    return query ? qobject_cast<TKSQLConnection*>(query->Connection()) : nullptr;
}

bool JeVEditaci(const TDataSet* dataSet)
{
    return dataSet && dataSet->Active()
           && (dataSet->State() == TDataSetState::dsEdit || dataSet->State() == TDataSetState::dsInsert);
}

void SetRefrPovolen(TDataSet* dataSet, bool value)
{
    if (TKWQuery* query = JakoKWQuery(dataSet)) {
        query->RefrPovolen = value;
        if (value)
            query->Stabilizuj();
    }
}

bool JeSablona(const TDataSet* dataSet)
{
    if (!dataSet || !dataSet->Active())
        return false;
    const TKWQuery* query = JakoKWQuery(dataSet);
    const TField* field = query ? query->FldSablonaObjct : dataSet->FindField(QStringLiteral("SABLONA_OBJCT"));
    return field && field->AsBoolean();
}

bool JeMatrice(const TDataSet* dataSet)
{
    return dataSet && dataSet->Active() && dataSet->FieldByName(QStringLiteral("MATR_OBJCT"))->AsBoolean();
}

QString GetCisloObjektu(const TDataSet* dataSet)
{
    const TField* field = dataSet ? dataSet->FindField(QStringLiteral("CISLO_OBJCT")) : nullptr;
    return field ? field->AsString() : QString();
}

bool MuzeVkladat(const TDataSet* dataSet)
{
    const TKWQuery* query = JakoKWQuery(dataSet);
    return query && (query->DruhQuery == kdqTrida || query->DruhQuery == kdqSeznamDO) && query->Trida
           && query->Trida->PravoIns();
}

int CisloUcObdobi(const TDataSet* dataSet)
{
    const TKWQuery* query = JakoKWQuery(dataSet);
    return query && query->GlobInfo && query->GlobInfo->UcetniObdobi ? query->GlobInfo->UcetniObdobi->Idi : 0;
}

bool MaZmeny(const TDataSet* dataSet)
{
    const TKWQuery* query = JakoKWQuery(dataSet);
    return (query && query->ZmenaMimoFieldy) || (dataSet && dataSet->Modified());
}

bool FieldZmenen(const TDataSet* dataSet, const QString& fieldName)
{
    const TKWQuery* query = JakoKWQuery(dataSet);
    if (!query || fieldName.isEmpty())
        return false;
    return query->FieldZmenenPole(query->FindField(fieldName));
}

bool JeZaznamVSeznamuZamku(const TDataSet* dataSet)
{
    const auto* query = qobject_cast<const TSQLQuovaDataSet*>(dataSet);
    return query && query->HoldsLock(query->ActiveRecordNumber(), false);
}

bool NajdiZaznamPodleId(TDataSet* dataSet, const QString& id)
{
    auto* query = qobject_cast<TSQLQuovaDataSet*>(dataSet);
    if (query && query->Active() && !query->PrimaryKey().isEmpty())
        query->RefreshLocate(query->KeyCondition(query->PrimaryKey(), id, 0));
    return true;
}

int DejStavAtributoveKarty(TDataSet* dataSet)
{
    if (!dataSet || !dataSet->Active())
        return 0;
    const TField* id = dataSet->FindField(QStringLiteral("ID_OBJCT"));
    if (!id || id->IsNull() || id->AsString().isEmpty())
        return 0;
    if (JeSablona(dataSet))
        return 2;
    const TField* sablona = dataSet->FindField(QStringLiteral("ID_SABLO_OBJCT"));
    if (!sablona || sablona->IsNull() || sablona->AsString().isEmpty())
        return 0;
    TKSQLConnection* session = KConnection(dataSet);
    return session
               && session->DejSQLBool(
                   QStringLiteral("SET :RESULT = (SELECT DFM_SABLO IS NOT NULL FROM TSABLO WHERE ID_SABLO = :<Id)"),
                   false, {SQLArgId(QStringLiteral("Id"), sablona->AsString())})
               ? 1
               : 0;
}
