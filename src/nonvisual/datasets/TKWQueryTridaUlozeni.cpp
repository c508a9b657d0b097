// Creating, saving, cancelling and deleting objects through the class query.

#include "nonvisual/datasets/TKWQueryTrida.h"

#include "dbkit/TSQLQuovaCmd.h"
#include "dbkit/TSQLQuovaStoredProc.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKDavka.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TBlobFields.h"

#include <QtMath>
#include <algorithm>
#include <utility>

namespace {

// The number of the session's current accounting period.
int AktualniObdobi(const TKWQueryTrida* query)
{
    // The period kept in GlobInfo saves a question; without it the server's session variable
    // IdAkUcObd gives the answer.
    const TKUcetniObdobi* obdobi = query->GlobInfo ? query->GlobInfo->UcetniObdobi : nullptr;
    return obdobi ? obdobi->Idi : KConnection(query)->DejSQLInt(QStringLiteral("SET :Result = IdAkUcObd"));
}

// An empty text and 0 both mean that there is no ID. ZalozObjekt sends null for such a value, and
// DoBeforeCancel has nothing to give back.
bool JeVolnyId(const QString& id)
{
    return id.isEmpty() || id == QLatin1String("0");
}

// The bytes a field of fixed size takes in the record, as the platform's
// field keeps it (a text with its terminating zero).
qint64 VelikostPevnehoPole(const TField* pole)
{
    // With Size 10 a plain text counts 11 bytes, a wide text 2 * 11 = 22 and a variable byte field
    // 12. Types not listed count 8. Blob fields do not come here: DejVelikostZaznamu measures
    // their data instead.
    switch (pole->DataType()) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
    case TFieldType::ftBytes:
    case TFieldType::ftGuid:
        return pole->Size() + 1;
    case TFieldType::ftWideString:
        return 2 * (qint64(pole->Size()) + 1);
    case TFieldType::ftVarBytes:
        return pole->Size() + 2;
    case TFieldType::ftSmallint:
    case TFieldType::ftWord:
    case TFieldType::ftBoolean:
        return 2;
    case TFieldType::ftInteger:
    case TFieldType::ftAutoInc:
    case TFieldType::ftDate:
    case TFieldType::ftTime:
        return 4;
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd:
        return 34;
    case TFieldType::ftTimeStamp:
        return 16;
    default:
        return 8;
    }
}

} // namespace

// Created at the first request and owned by the query. DoOnNewRecord and UpresniVlastniky read the
// member directly, because null there means that no source was ever asked for; calling this method
// in them would make an empty source just by looking.
TKBaseDatObjekt* TKWQueryTrida::ZdrojovyObjekt()
{
    if (!FZdrojovyObjekt)
        FZdrojovyObjekt = std::make_unique<TKDatObjekt>();
    return FZdrojovyObjekt.get();
}

// The query has its own procedure for the change log, apart from the session's helper procedure
// that other methods here rename for their calls. It is set up once and used again for each logged
// field.
TKSQLQuovaStoredProc* TKWQueryTrida::LogovaciProc()
{
    if (!FLogovaciProc) {
        FLogovaciProc = new TKSQLQuovaStoredProc(this);
        FLogovaciProc->SetConnection(Connection());
        FLogovaciProc->SetProcName(QStringLiteral("Objct_Log_Value"));
    }
    return FLogovaciProc;
}

// ---- New record ----------------------------------------------------------------------

void TKWQueryTrida::DoBeforeInsert()
{
    TKWQuery::DoBeforeInsert();
    // The new row's author is written while the row is initialised; a
    // query that showed an object before keeps the field read-only.
    if (FldIdAutorObjct)
        FldIdAutorObjct->SetReadOnly(false);
    // What belonged to the previous new row is put aside: the owner starts as the current user,
    // the owner's group as empty, and a command left for an abandoned save must not run with this
    // one. FZalozenNaServeru at false makes DoPostDependent check the row unless ZalozObjekt has
    // done so.
    IdOwnGrpNoveho.clear();
    IdOwnUsrNoveho = IdUzivatele();
    ZmenaActora = false;
    FSqlCommDoPostDep.clear();
    FZalozenNaServeru = false;
}

void TKWQueryTrida::DoOnNewRecord()
{
    // Fills the new row in a binding order: IDs, the template's fields, the date of origin, author
    // and owner, number series, then the main window and the base class. The copy from the
    // template comes before the defaults, so that these only fill or correct what the template
    // left.
    CisloVygenerovano = false;
    FCisloPriUlozeni = false;
    InfoNacteno = false;
    // The class supplies the ID columns, the number rules and the tables of the later insert, so
    // nothing can be done without it. Abort leaves by an exception and ends the insert here.
    if (!Trida) {
        MsgInternalError(this, QStringLiteral("DoOnNewRecord"),
                         QStringLiteral("Není známá DatovaTrida - vkládání nových záznamů není možné"), kve_Stredni);
        Abort();
    }
    // The flag is true only while the row is being filled. The destructor of the local object
    // lowers it on each way out, also when Abort or an error leaves by an exception.
    VNovemZaznamu = true;
    struct TKonec {
        bool& Priznak;
        ~TKonec() { Priznak = false; }
    } konec{VNovemZaznamu};
    DatVznikZmenen = false;
    StartPrvniEtapy = 0;
    LimitKonecPrvniEtapy = 0;
    IdReferenta.clear();
    if (VkladaSablonu && FldSablonaObjct)
        FldSablonaObjct->SetAsBoolean(true);
    FieldByName(QStringLiteral("TRIDA_OBJCT"))->SetAsString(Trida->KodTridy());
    if (FldTypObjct)
        FldTypObjct->SetAsInteger(Trida->IkonaObjektu());
    if (TField* datObl = DatovaOblast())
        datObl->SetAsInteger(1);
    // One ID for the object row and for every level table of the class:
    // the caller's taken ahead, else asked together with the default
    // template when none is given.
    qint64 noveId = 0;
    // A time left from an earlier new row would date this object wrongly, so it is dropped here
    // and again once the date has been set.
    FProvozniCasNoveho.reset();
    if (IdSablony.isEmpty())
        IdSablony = DejDfltSablonu(noveId);
    // The ID comes from one of three places: the one the caller prepared, which exchange makes
    // valid for a single row, the one that came with the default template, or DejCisId. The last
    // is needed when a template was given, and also when the template came from a kept answer, as
    // no ID travels with that.
    const qint64 dane = std::exchange(FIdNoveho, 0);
    if (dane == 0 && noveId == 0)
        noveId = Session()->DejCisId();
    // Remembers only an ID that this query obtained itself; with an ID supplied by the caller it
    // is 0.
    FVlastniNoveId = dane == 0 ? noveId : 0;
    const QString id = QString::number(dane != 0 ? dane : noveId);
    FieldByName(QStringLiteral("ID_OBJCT"))->SetAsString(id);
    // The loop starts at 1 because ID_OBJCT has just been written. The other levels get the same
    // number, which ties their rows together; a level without a field in this query is skipped.
    const QStringList sloupce = Trida->IdSloupce();
    for (qsizetype i = 1; i < sloupce.size(); ++i)
        if (TField* pole = FindField(sloupce[i]))
            pole->SetAsString(id);

    // IdSablony may name an ordinary object used as a pattern, IdSkutSablony is the template at
    // the end of its chain. If object 500 was made from template 40, the two are 500 and 40 and
    // SablonaSkutecna is false; started straight from template 40 both are 40 and it is true.
    IdSkutSablony = DejIdSkutSablo(this, IdSablony);
    SablonaSkutecna = !IdSkutSablony.isEmpty() && IdSkutSablony == IdSablony;
    // Tested only after the default template has been looked up, so the refusal means that neither
    // the caller nor the settings gave one.
    if (Trida->NutnaSablona() && IdSablony.isEmpty()) {
        ZpravaChyba(QStringLiteral("Pro tento druh je povinné použití šablony a zde není určena."), 0);
        Abort();
    }
    if (!IdSablony.isEmpty())
        VyplnZeSablony();
    // Has to follow the copy from the template: a class that requires a date of origin gets the
    // current working time even if the template's own date was copied.
    NastavDatVznikNoveho(IdSablony);
    FProvozniCasNoveho.reset();

    const QString uzivatel = IdUzivatele();
    if (FldIdAutorObjct)
        FldIdAutorObjct->SetAsString(uzivatel);
    // An owner that came from the template stays, unless it is one of the two placeholder subjects
    // of GlobInfo; then, as with no owner, the object goes to the current user.
    if (FldIdOwnUsrObjct) {
        const QString vlastnik = FldIdOwnUsrObjct->AsString();
        if (vlastnik.isEmpty() || (GlobInfo && (vlastnik == GlobInfo->IdNoNameOsoba || vlastnik == GlobInfo->IdNoNameOrgan)))
            FldIdOwnUsrObjct->SetAsString(uzivatel);
    }
    // A series copied from the template is kept. A default is looked up only for a class whose
    // PovinneCislo is something other than N.
    if (FldCisRadaObjct && FldCisRadaObjct->AsString().isEmpty() && Trida->PovinneCislo() != QLatin1String("N"))
        FldCisRadaObjct->SetAsString(DejDfltCisRady());
    if (!JeSablona(this))
        UpresniVlastniky(true);

    TKSQLConnection* session = Session();
    // The session carries the class of the source object only while the main window handles the
    // new row. It is emptied on the normal way and in the catch, so that it cannot be taken for
    // the source of a later object.
    session->SetKodTridyZdroje(FZdrojovyObjekt ? FZdrojovyObjekt->KodTridy() : QString());
    try {
        if (session->KlientskyProgram() == QLatin1String("LUMRAVIA"))
            if (TMainWindowLink* okno = TAppContext::Current().MainWindow())
                okno->CMOnNewRecObjct(this);
    } catch (...) {
        session->SetKodTridyZdroje(QString());
        throw;
    }
    session->SetKodTridyZdroje(QString());
    TKWQuery::DoOnNewRecord();
}

// Sends the owner and the group through the class's rules and writes back only a value that
// differs from the row's. With zapsat true, as DoOnNewRecord calls it, the group is first taken
// from the row; DoBeforePost passes false and starts from the group already held.
void TKWQueryTrida::UpresniVlastniky(bool zapsat)
{
    IdOwnUsrNoveho = FldIdOwnUsrObjct ? FldIdOwnUsrObjct->AsString() : QString();
    if (zapsat)
        IdOwnGrpNoveho = FldIdOwnGrpObjct ? FldIdOwnGrpObjct->AsString() : QString();
    UpresniVlastnictvi(FZdrojovyObjekt.get());
    if (FldIdOwnUsrObjct && FldIdOwnUsrObjct->AsString() != IdOwnUsrNoveho)
        FldIdOwnUsrObjct->SetAsString(IdOwnUsrNoveho);
    if (FldIdOwnGrpObjct && FldIdOwnGrpObjct->AsString() != IdOwnGrpNoveho)
        FldIdOwnGrpObjct->SetAsString(IdOwnGrpNoveho);
}

// The class works on the two members themselves, from the source object, the template mark and the
// parent; UpresniVlastniky then compares them with the fields. Without a class both stay as they
// are.
void TKWQueryTrida::UpresniVlastnictvi(const TKBaseDatObjekt* objekt)
{
    if (Trida)
        Trida->UpresniVlastnictvi(objekt, JeSablona(this), FldOtecObjct ? FldOtecObjct->AsString() : QString(),
                                  IdOwnGrpNoveho, IdOwnUsrNoveho);
}

void TKWQueryTrida::NastavDatVznikNoveho(const QString&)
{
    if (Trida && Trida->GetNutneDatVznik() && Uzivatel_())
        SetDatVznik(ProvozniCasNoveho(*Uzivatel_()));
}

// The time that came along with the default template saves a question. The exchange hands it out
// once, so a further call asks the server for the time of that moment.
TDateTime TKWQueryTrida::ProvozniCasNoveho(TKBaseUser& uzivatel)
{
    if (const std::optional<TDateTime> cas = std::exchange(FProvozniCasNoveho, std::nullopt))
        return *cas;
    return uzivatel.CurrLumraTimeStamp();
}

// The dictionary decides: a field it does not know is not copied, the others follow their copy
// mark.
bool TKWQueryTrida::OpravduFieldKopirovat(const TField* field, bool)
{
    const TWbField* info = DejWbField(field);
    return info && info->GetKopirovat();
}

QString TKWQueryTrida::DejDfltSablonu(qint64& noveId)
{
    try {
        // The default template stays for a run of new objects of the class.
        TKSQLConnection* session = Session();
        // The key names all that the question depends on: the user, the class and the filter. If
        // one were left out, a new object could get the template chosen for other conditions.
        const QString klic = QStringList{QStringLiteral("DfltSablo"), IdUzivatele(), GetKodTridy(), FiltrProVolbuSablony}
                                 .join(u'/');
        // With an answer kept under the key the function below does not run, so noveId stays 0 and
        // no time is stored. The callers count on that: DoOnNewRecord then asks for an ID, and
        // ProvozniCasNoveho for the time.
        const qint64 id = TKDavka::Hodnota(session, klic, [&]() -> QVariant {
            // The new object's ID and the working time of its creation
            // date come in the same round trip.
            TKHostVars vars({SQLArgIdNebNull(QStringLiteral("IdUziv"), IdUzivatele()),
                SQLArgText(QStringLiteral("KodTridy"), GetKodTridy()),
                SQLArgText(QStringLiteral("Filtr"), FiltrProVolbuSablony)});
            vars.AddOutput(QStringLiteral("Id"), KT_INT64);
            vars.AddOutput(QStringLiteral("Sablo"), KT_INT64);
            vars.AddOutput(QStringLiteral("Cas"), KT_TIMESTAMP);
            if (!ProvedHostSQL(session,
                    QStringLiteral("SELECT DEJ_CIS_ID(), Dej_Id_Dflt_Sablo(:<IdUziv, :<KodTridy, :<Filtr), "
                                   "Curr_Lumra_TimeStamp() INTO :>Id, :>Sablo, :>Cas"),
                    vars)) {
                // On a live connection the server's error is raised. With no connection, or a
                // server that is down, the answer is 0, the same as no default template.
                if (session && session->Handle() && !session->IsServerDown())
                    session->RaiseLastError(nullptr);
                return qint64(0);
            }
            // The inputs come first.
            noveId = vars.Value(3).toLongLong();
            if (const QVariant cas = vars.Value(5); !cas.isNull())
                FProvozniCasNoveho = cas.toDouble();
            return vars.Value(4).toLongLong();
        }).toLongLong();
        return id != 0 ? QString::number(id) : QString();
    } catch (const std::exception&) {
        // A failed question counts as no default template. DoOnNewRecord then goes on without one,
        // or refuses if the class requires it.
        return {};
    }
}

// Goes back from an object to the one it was made from until an ID is found in TSABLO. If 500 was
// made from 300 and 300 from template 40, the walk is 500, 300, 40 and the result is 40. An empty
// id returns what the current row holds, without a walk. An error or a chain without a template
// gives an empty string.
QString DejIdSkutSablo(TKWQueryTrida* query, const QString& id)
{
    if (!query->Active() || !query->FindField(QStringLiteral("ID_SABLO_OBJCT")))
        return {};
    if (id.isEmpty()) {
        const TField* pole = query->FieldByName(QStringLiteral("ID_SABLO_OBJCT"));
        return pole->IsNull() ? QString() : pole->AsString();
    }
    try {
        TKSQLConnection* session = KConnection(query);
        // A chain of objects made from objects leads back to the template.
        qint64 hodnota = IdNaCislo(id);
        // A missing row or an object without a pattern gives 0 and ends the walk. The limit of
        // 1000 steps ends one whose objects point back to each other.
        for (int krok = 0; hodnota > 0 && krok < 1000; ++krok) {
            const TKSQLArgs args = {SQLArgInt(QStringLiteral("Id"), hodnota)};
            if (session->DejSQLBool(
                    QStringLiteral("set :Result = Exists(select ID_SABLO from TSABLO where ID_SABLO = :<Id)"), false,
                    args))
                return QString::number(hodnota);
            hodnota = session->DejSQLInt64(
                QStringLiteral("set :Result = (select ID_SABLO_OBJCT from TOBJCT where ID_OBJCT = :<Id)"), 0, args);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, query, QStringLiteral("DejIdSkutSablo"));
    }
    return {};
}

void TKWQueryTrida::VyplnZeSablony()
{
    // The template is opened by a second query of the same kind, set to the template's own class,
    // which may differ from the class of the new object. Its fields can then be matched with this
    // row's by name.
    auto sablona = std::make_unique<TKWQueryTrida>(this);
    try {
        sablona->SetConnection(Connection());
        sablona->SetKodTridy(Session()->DejTriduObjektu(IdSablony));
        sablona->SetIdObjektu(IdSablony);
        sablona->Open();
        if (TField* pole = FindField(QStringLiteral("ID_SABLO_OBJCT")))
            pole->SetAsString(IdSkutSablony);
        if (FldSablonaObjct)
            FldSablonaObjct->SetAsBoolean(false);
        KopirujPoleSablony(*sablona);
        // Only a real template hands its owner on, not an ordinary object used as a pattern, and
        // not in the classes beginning with OBSL. A template with no owner, or owned by the system
        // user, gives the new object to the current user.
        if (JeSablona(sablona.get()) && !GetKodTridy().startsWith(QLatin1String("OBSL"))) {
            const QString vlastnik = sablona->Text(QStringLiteral("ID_OWNUSR_OBJCT"));
            const bool systemovy = GlobInfo && vlastnik == GlobInfo->IdUserSystem;
            SetIdOwnUsr(!vlastnik.isEmpty() && !systemovy ? vlastnik : IdUzivatele());
        }
    } catch (std::exception& e) {
        // An error while copying does not stop the new record: the row keeps what was filled so
        // far, and the scenario is still looked up below.
        ZpracujVyjimku(e, this, QStringLiteral("DoOnNewRecord"));
    }
    sablona.reset();
    ScenarZeSablony();
}

// A field goes over only if this row has one of the same name and data type that is not
// calculated, is known to the dictionary and is marked for copying. The equal type matters because
// KopirujPole mostly hands the value over as it is, without conversion.
void TKWQueryTrida::KopirujPoleSablony(TKWQueryTrida& sablona)
{
    const QString kodSablony = sablona.GetKodTridy();
    for (TField* zdroj : sablona.Fields()) {
        TField* cil = FindField(zdroj->FieldName());
        if (!cil || cil->DataType() != zdroj->DataType() || cil->Calculated() || !DejWbField(cil)
            || !OpravduFieldKopirovat(cil, SablonaSkutecna))
            continue;
        KopirujPole(cil, zdroj, kodSablony);
    }
}

// Most values are copied unchanged; the branches are for fields where the template's value would
// be wrong in another object. Class and type are left alone because DoOnNewRecord has already set
// them from the new object's own class.
void TKWQueryTrida::KopirujPole(TField* cil, const TField* zdroj, const QString& kodTridySablony)
{
    const QString jmeno = cil->FieldName();
    const QString kod = GetKodTridy();
    // RF_ACCESSIBLE_OBJCT is the server's own copy of the row's ID (a
    // generated column): a value of the template's would refuse the insert.
    if (jmeno == QLatin1String("TRIDA_OBJCT") || jmeno == QLatin1String("TYP_OBJCT")
        || jmeno == QLatin1String("RF_ACCESSIBLE_OBJCT"))
        return;
    // A number series serves a class, so the template's series is taken only when both objects are
    // of the same class. Otherwise the field stays empty and DoOnNewRecord may fill the default.
    if (jmeno == QLatin1String("CIS_RADA_OBJCT")) {
        if (kodTridySablony == kod)
            cil->SetValue(zdroj->Value());
    } else if (jmeno == QLatin1String("DPH_AGENDA_DOKLA")) {
        // The VAT agenda is taken over only by a VAT payer, and not in the class OBDODDNA or those
        // beginning with OBDOZL; elsewhere the field keeps what it had.
        if (kod != QLatin1String("OBDODDNA") && !kod.startsWith(QLatin1String("OBDOZL")) && GlobInfo
            && GlobInfo->PlatceDph())
            cil->SetValue(zdroj->Value());
    } else if (jmeno == QLatin1String("IDI_DPHDR_DFLT_DOKLA")) {
        // The kind of VAT is valid for a period, so it is not copied but converted by the server.
        // The template's period comes from IDI_DPHOB_DOKLA or, if that gives none, from its date
        // of origin. Without a period the field is not filled.
        const TDataSet* sablona = zdroj->DataSet();
        const TField* obdobiPole = sablona->FindField(QStringLiteral("IDI_DPHOB_DOKLA"));
        int obdobi = zdroj->IsNull() || !obdobiPole ? 0 : obdobiPole->AsInteger();
        if (obdobi == 0)
            if (const TField* vznik = sablona->FindField(QStringLiteral("DAT_VZNIK_OBJCT")); vznik && !vznik->IsNull())
                obdobi = Session()->DejIdObdobiDph(vznik->AsDateTime().date());
        if (obdobi > 0)
            cil->SetAsInteger(Session()->DejSQLInt(QStringLiteral("SET :Result = Konvertuj_Druh_DPH(:<Obdobi, :<Druh)"),
                                                   0,
                                                   {SQLArgInt(QStringLiteral("Obdobi"), obdobi),
                                                    SQLArgInt(QStringLiteral("Druh"), zdroj->AsInteger())}));
    } else if (zdroj->DataType() == TFieldType::ftLargeint) {
        // The 64-bit fields are treated as IDs. The system user is replaced by the current one,
        // and the two placeholder subjects are not carried over, except in
        // ID_EXCL_ODBERATEL_PRODU, where they count as a value. A null leaves the target as it
        // was.
        if (zdroj->IsNull())
            return;
        const QString id = zdroj->AsString();
        if (GlobInfo && id == GlobInfo->IdUserSystem)
            cil->SetAsString(IdUzivatele());
        else if (!GlobInfo || (id != GlobInfo->IdNoNameOsoba && id != GlobInfo->IdNoNameOrgan)
                 || jmeno == QLatin1String("ID_EXCL_ODBERATEL_PRODU"))
            cil->SetAsString(id);
    } else if (jmeno == QLatin1String("NAZEV_OBJCT")) {
        // A name already in the new row has precedence; the template's is used only for an empty
        // one.
        if (cil->IsNull() || cil->AsString().isEmpty())
            cil->SetAsString(zdroj->AsString().trimmed());
    } else {
        cil->SetValue(zdroj->Value());
    }
}

void TKWQueryTrida::ScenarZeSablony()
{
    TKSQLConnection* session = Session();
    // With an ordinary object as the pattern, the scenario of that object's own process comes
    // first. If it has none, or the pattern is a template, the scenario stored with the real
    // template is used. An empty result leaves the choice to the class default at the save.
    qint64 scenar = 0;
    if (!SablonaSkutecna) {
        const TKSQLArgs args = {SQLArgId(QStringLiteral("Id"), IdSablony)};
        const qint64 proces = session->DejSQLInt64(
            QStringLiteral("set :Result = (SELECT ID_SERVO from TSERVO where OWNERID_SERVO = :<Id and SCLASS_SERVO = \"PRO\")"),
            0, args);
        if (proces > 0)
            scenar = session->DejSQLInt64(
                QStringLiteral("select ID_SCENA_SRPRO into :Result from TSRPRO where ID_SRPRO = :<Id"), 0,
                {SQLArgInt(QStringLiteral("Id"), proces)});
    }
    if (scenar < 1 && !IdSkutSablony.isEmpty())
        scenar = session->DejSQLInt64(
            QStringLiteral("SET :Result = (SELECT ID_SCENA_SABLO from TSABLO where ID_SABLO = :<Id)"), 0,
            {SQLArgId(QStringLiteral("Id"), IdSkutSablony)});
    SetIdScenar(scenar >= 1 ? QString::number(scenar) : QString());
}

QString TKWQueryTrida::DejDfltCisRady()
{
    return Trida ? Trida->DejDfltCisRada(AktualniObdobi(this)) : QString();
}

// The result has three meanings: -1 the class starts no process, 0 it must start one but has no
// default scenario, which ZpracujProces refuses, and a positive number is the scenario's ID.
qint64 TKWQueryTrida::DejDfltScenar()
{
    // The class's settings do not change during a login: the class read
    // them with the dictionary; without it they are asked once per class.
    if (Trida && Trida->KodTridy() == FKodTridy)
        return Trida->InitProcs() ? Trida->IdDfltSceny() : -1;
    // The code is stored beside the answer, so a query switched to another class asks again. A
    // class missing from TTRIDY gives -1, as if it started no process.
    if (!FDfltScenar || FDfltScenar->first != FKodTridy)
        FDfltScenar = {FKodTridy, Session()->DejSQLInt64(QStringLiteral("SET :Result = (SELECT CASE WHEN "
                                                                          "INIT_PROCS_TRIDY THEN coalesce(ID_DFLT_SCENA_TRIDY, 0) ELSE -1 END "
                                                                          "from TTRIDY where KOD_TRIDY = :<Kod)"),
                                                           -1, {SQLArgText(QStringLiteral("Kod"), FKodTridy)})};
    return FDfltScenar->second;
}

// ---- Parent, placeholders, number series ---------------------------------------------

bool TKWQueryTrida::InsertExecute(const QString& kod)
{
    // Fills in the parent when there is no choice to make: the server returns an ID only if
    // exactly one object of the class exists that is neither a template nor deleted. With none, or
    // with two and more, the field stays empty. A parent already set is not replaced. True means
    // that the field was filled here.
    if (!FldOtecObjct || !FldOtecObjct->IsNull())
        return false;
    try {
        const QString id = Session()->DejSQLStr(
            QStringLiteral("SET :Result = CASE WHEN (SELECT Count(*) from TOBJCT where TRIDA_OBJCT .= :<Kod and not "
                           "SABLONA_OBJCT and not DELETED_OBJCT) = 1 THEN BigInt2Str((SELECT ID_OBJCT from TOBJCT "
                           "where TRIDA_OBJCT .= :<Kod and not SABLONA_OBJCT and not DELETED_OBJCT)) ELSE \"\" END;"),
            QString(), {SQLArgText(QStringLiteral("Kod"), kod)});
        if (id.isEmpty())
            return false;
        FldOtecObjct->SetAsString(id);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("InsertExecute"));
        return false;
    }
}

void InsertPodleObjektu(TKWQueryTrida* query, const TKBaseDatObjekt* objekt)
{
    // The source has to be in place before Insert, because DoOnNewRecord reads it while filling
    // the row. Without an object the stored source is cleared, or the one from the previous insert
    // would be used again.
    TKBaseDatObjekt* zdroj = query->ZdrojovyObjekt();
    if (objekt)
        zdroj->Assign(objekt);
    else
        zdroj->Clear();
    query->Insert();
}

// Puts the source object's values into the marks in the new object's name: "Reply to
// {CISLO_OBJCT}" with source number 12/24 becomes "Reply to 12/24". A mark for which the source
// has no value stays in the name.
void NahradZastupneVNazvu(TKWQueryTrida* query, const TKBaseDatObjekt* objekt)
{
    TField* nazev = query->FldNazevObjct;
    if (!nazev || !objekt)
        return;
    const auto nahrad = [nazev](const QString& znacka, const QString& hodnota) {
        QString text = nazev->AsString();
        // The letter case of the mark does not matter, and only its first occurrence is replaced.
        const int pozice = text.indexOf(znacka, 0, Qt::CaseInsensitive);
        if (pozice < 0)
            return;
        text.replace(pozice, znacka.size(), hodnota);
        nazev->SetAsString(text);
    };
    if (!objekt->Cislo().isEmpty() && !objekt->KodTridy().startsWith(QLatin1String("OBSU")))
        nahrad(QStringLiteral("{CISLO_OBJCT}"), objekt->Cislo());
    if (!objekt->Nazev().isEmpty())
        nahrad(QStringLiteral("{NAZEV_OBJCT}"), objekt->Nazev());
    // The actor is known only to a TKDatObjekt; with another kind of source the cast gives null
    // and the mark stays.
    const auto* datObjekt = dynamic_cast<const TKDatObjekt*>(objekt);
    const QString actor = datObjekt ? datObjekt->DejIdActor() : QString();
    if (!actor.isEmpty())
        nahrad(QStringLiteral("{ACTOR_OBJCT}"), KConnection(query)->DejNazevObjektu(actor));
}

// The number belongs to the accounting period of the object's date of origin. In the classes
// beginning with OBDMSM the field DAT_START_SMLOU stands in for a missing date. No date, or a date
// for which the server gives period 0, leads to the current period.
int TKWQueryTrida::DejObdobiCisla()
{
    TField* datum = FldDatVznikObjct && !FldDatVznikObjct->IsNull() ? FldDatVznikObjct : nullptr;
    if (!datum && GetKodTridy().startsWith(QLatin1String("OBDMSM")))
        if (TField* start = FindField(QStringLiteral("DAT_START_SMLOU")); start && !start->IsNull())
            datum = start;
    int obdobi = 0;
    if (datum)
        obdobi = Session()->DejSQLInt(QStringLiteral("SET :Result = Dej_IDI_UcObd(:<Datum)"), 0,
                                      {SQLArgDate(QStringLiteral("Datum"), datum->AsDateTime().date())});
    return obdobi != 0 ? obdobi : AktualniObdobi(this);
}

// Throws when the series does not exist in the period or serves another class. The checked period
// is returned so that the caller works with the same one and need not determine it again.
int TKWQueryTrida::OverRaduCisla()
{
    TKSQLConnection* session = Session();
    const QString rada = FldCisRadaObjct ? FldCisRadaObjct->AsString() : QString();
    const int obdobi = DejObdobiCisla();
    // One question tells both whether the series exists (a mark before the
    // class) and which class it serves.
    const QString nalez = session->DejSQLStr(
        QStringLiteral("SET :Result = (SELECT \"#\" || TRIDA_CRADY from TCRADY where KOD_CRADY = :<Rada and "
                       "UCOBD_CRADY = :<Obdobi)"),
        QString(), {SQLArgText(QStringLiteral("Rada"), rada), SQLArgInt(QStringLiteral("Obdobi"), obdobi)});
    // The mark # keeps a series with an empty class apart from a missing one: the first comes back
    // as "#", the second as an empty text.
    if (nalez.isEmpty()) {
        const QString nazev = session->DejSQLStr(
            QStringLiteral("SET :Result = (SELECT NAZEV_UCOBD from TUCOBD where IDI_UCOBD = :<Obdobi);"), QString(),
            {SQLArgInt(QStringLiteral("Obdobi"), obdobi)});
        throw ExceptLumravia(QStringLiteral("Taková číselná řada v období \"%s\" neexistuje"), {nazev}, kve_Stredni,
                             this, QStringLiteral("DejCisloObjct"), QStringLiteral("5"), rada);
    }
    // The class of the series is compared as a beginning: a series for OBDO also serves OBDODDNA,
    // while one for OBDODDNA does not serve another OBDO class. An empty class fits each object.
    const QString trida = nalez.mid(1).trimmed();
    if (!GetKodTridy().startsWith(trida))
        throw ExceptLumravia(QStringLiteral("Tato číselná řada je určena pro jinou třídu dokladů (\"%s\")"), {trida},
                             kve_0, this, QStringLiteral("DejCisloObjct"), QStringLiteral("6"), rada);
    return obdobi;
}

// Really draws a number, unlike NAVRH_CISLA_OBJCT, which only proposes one. DoJoinedInsert and
// WriteRecord call it within the save, so that a failed save takes the number back.
QString TKWQueryTrida::DejCisloObjct()
{
    const int obdobi = OverRaduCisla();
    TKSQLQuovaStoredProc* proc = Session()->StProcPomocny();
    try {
        proc->SetProcName(QStringLiteral("GENERUJ_CISLO_OBJCT"));
        proc->ParamByName(QStringLiteral("CisRada"))->SetAsString(FldCisRadaObjct->AsString());
        proc->ParamByName(QStringLiteral("Obdobi"))->SetAsInteger(obdobi);
        proc->Execute();
        const TParam* vysledek = proc->ResultParam();
        return vysledek ? vysledek->AsString() : QString();
    } catch (std::exception& e) {
        // The routine may leave its own explanation in ErrTxt; it is added to the error if the
        // parameter exists.
        const TParam* chyba = proc->Params()->FindParam(QStringLiteral("ErrTxt"));
        DoplnKontext(e, this, QStringLiteral("DejCisloObjct"), chyba ? chyba->AsString() : QString());
        throw;
    }
}

// A number drawn before the save would stay drawn when the save is
// cancelled or fails, a gap in the series: the row only shows the next
// number, and the save draws the number that is next by then.
void TKWQueryTrida::CislujPriUlozeni()
{
    // An unusable series is refused here, while the user is still editing, and not only at the
    // save.
    const int obdobi = OverRaduCisla();
    FldCisloObjct->SetAsString(
        Session()->DejSQLStr(QStringLiteral("SET :Result = NAVRH_CISLA_OBJCT(:<Rada, :<Obdobi)"), QString(),
                             {SQLArgText(QStringLiteral("Rada"), FldCisRadaObjct->AsString()),
                              SQLArgInt(QStringLiteral("Obdobi"), obdobi)}));
    // Tells DoJoinedInsert or WriteRecord to replace the number shown now with one drawn from the
    // series. The two can differ if someone else saved in the meantime.
    FCisloPriUlozeni = true;
}

// The conditions are tested in order and the first that fails shows its message and ends the call:
// not a template, no number yet, the row being edited, a series chosen. True means that the number
// was proposed and will be drawn by the save.
bool TKWQueryTrida::GenerujCislo()
{
    const QString cislo = FldCisloObjct ? FldCisloObjct->AsString() : QString();
    if (!ZpravaChybaKdyzNe(!JeSablona(this), QStringLiteral("Tento objekt je šablona a proto nelze generovat číslo."))
        || !ZpravaChybaKdyzNe(cislo.isEmpty(),
                              QStringLiteral("Číslo objektu již existuje (%1), nelze proto generovat další.").arg(cislo))
        || !ZpravaChybaKdyzNe(Edituje(), QStringLiteral("Číslo lze generovat pouze během editace."))
        || !ZpravaChybaKdyzNe(FldCisRadaObjct && !FldCisRadaObjct->IsNull()
                                  && !FldCisRadaObjct->AsString().isEmpty(),
                              QStringLiteral("Není určena řada pro generování čísla.")))
        return false;
    const QString dotaz =
        QStringLiteral("Bude vygenerováno číslo v rámci řady \"%1\".\r\nBez ohledu na odvolání editace, toto číslo "
                       "bude definitivně \"vyčerpáno\".\r\n\r\nOpravdu jej chcete vygenerovat?")
            .arg(FldCisRadaObjct->AsString());
    if (ZpravaDotaz(dotaz, 2) != 6)
        return false;
    CislujPriUlozeni();
    return true;
}

// Gives a number for display and changes nothing in the row. The rada parameter returns the series
// the number belongs to: the row's own, or else the class default. It comes back empty for a
// template, when there is no series, and after an error.
QString TKWQueryTrida::NavrhCisla(QString& rada)
{
    rada.clear();
    if (!Trida || JeSablona(this) || !FldCisRadaObjct)
        return QString();
    rada = FldCisRadaObjct->AsString().isEmpty() ? DejDfltCisRady() : FldCisRadaObjct->AsString();
    if (rada.isEmpty())
        return QString();
    // Without a proposal the user still types a number of his own.
    try {
        return Session()->DejSQLStr(QStringLiteral("SET :Result = NAVRH_CISLA_OBJCT(:<Rada, :<Obdobi)"), QString(),
                                    {SQLArgText(QStringLiteral("Rada"), rada),
                                     SQLArgInt(QStringLiteral("Obdobi"), DejObdobiCisla())});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("NavrhCisla"));
        rada.clear();
        return QString();
    }
}

// The second half of NavrhCisla: stores the series it returned and has the save draw the number.
// The field must exist, which NavrhCisla checks before it returns a series.
void TKWQueryTrida::CislujZRady(const QString& rada)
{
    FldCisRadaObjct->SetAsString(rada);
    FCisloPriUlozeni = true;
}

// Returns the text of the first error, or an empty string when the number can be used: blank, too
// long, wrong character, in that order. The row is not touched. The length is tested only when the
// field exists and states its size.
QString TKWQueryTrida::ChybaCisla(const QString& cislo) const
{
    if (cislo.trimmed().isEmpty())
        return FldCisloObjct ? ZpravaNevyplneno(FldCisloObjct) : QString();
    const int delka = FldCisloObjct ? FldCisloObjct->Size() : 0;
    if (delka > 0 && cislo.size() > delka)
        return QStringLiteral("Číslo objektu \"%1\" je delší než %2 znaků.").arg(cislo).arg(delka);
    // Letters and digits of any alphabet pass, and so do the four signs: 12-24/A is accepted,
    // 12#24 is refused for its sign and "12 24" for the space. A space gets its own wording,
    // because a blank in quotes is easy to overlook.
    const auto povoleny = [](QChar znak) {
        return znak.isLetterOrNumber() || QStringView(u"-/._").contains(znak);
    };
    const auto spatny = std::find_if_not(cislo.begin(), cislo.end(), povoleny);
    if (spatny == cislo.end())
        return QString();
    const QString co = spatny->isSpace() ? QStringLiteral("mezeru") : QStringLiteral("znak \"%1\"").arg(*spatny);
    return QStringLiteral("Číslo objektu \"%1\" obsahuje %2.\r\nČíslo objektu se skládá z písmen, číslic a znaků "
                          "- / . _ bez mezer.")
        .arg(cislo, co);
}

// ---- Dates and size ----------------------------------------------------------------

void TKWQueryTrida::SetDatVznik(TDateTime value)
{
    // Keeps the end from preceding the origin. With the end on 10 March and a new origin of 15
    // March, the end moves to 15 March as well; an empty end stays empty. Nothing happens outside
    // editing or when either date field is missing.
    if (!FldDatVznikObjct || !FldDatZanikObjct || !Edituje() || !Trida)
        return;
    FldDatVznikObjct->SetAsDateTime(ToQDateTime(value));
    if (!FldDatZanikObjct->IsNull() && FldDatVznikObjct->AsDateTime() > FldDatZanikObjct->AsDateTime())
        FldDatZanikObjct->SetAsDateTime(FldDatVznikObjct->AsDateTime());
}

void NastavDatVznik(TKWQueryTrida* query, TDateTime value)
{
    if (!query->FldDatVznikObjct || !JeVEditaci(query))
        return;
    // Zero means that no date was given: the first day of the current accounting period is used in
    // its place. Unlike SetDatVznik, this function does not adjust the end date.
    if (value != 0) {
        query->FldDatVznikObjct->SetAsDateTime(ToQDateTime(value));
        return;
    }
    query->FldDatVznikObjct->SetAsDateTime(ToQDateTime(KConnection(query)->DejSQLDateTime(
        QStringLiteral("SET :Result = (SELECT DT_START_UCOBD from TUCOBD where IDI_UCOBD = :<Obdobi)"), 0,
        {SQLArgInt(QStringLiteral("Obdobi"), AktualniObdobi(query))})));
}

// A class that requires the date refuses by an exception, whether or not the row is being edited.
// For the others the date is emptied only during editing, and otherwise nothing happens.
void DatVznikClear(TKWQueryTrida* query)
{
    if (query->Trida && query->Trida->GetNutneDatVznik())
        throw ExceptLumravia(QStringLiteral("Pro objekt %s nelze vyprázdnit %s"),
                             {query->GetIdObjektu(), query->FldDatVznikObjct ? query->FldDatVznikObjct->DisplayLabel() : QString()}, kve_Stredni, query,
                             QStringLiteral("DatVznikClear"));
    if (query->FldDatVznikObjct && JeVEditaci(query))
        query->FldDatVznikObjct->Clear();
}

int TKWQueryTrida::DejVelikostZaznamu()
{
    // An e-mail whose data live outside the record (bit 23) does not count them.
    const TField* flags = FindField(QStringLiteral("FLAGS_EMAIL"));
    const bool bezDat = GetKodTridy() == QLatin1String("OBKOEM") && flags && BitJeNastaven(flags->AsInteger(), 23);
    qint64 soucet = 0;
    for (TField* pole : Fields()) {
        if (pole->Calculated()
            || (bezDat && pole->FieldName().compare(QLatin1String("DATA_EMAIL"), Qt::CaseInsensitive) == 0))
            continue;
        // Blob fields count with the data they hold, the others with their fixed size, even when
        // they are null.
        soucet += dynamic_cast<const TBlobField*>(pole) ? GetFieldDataSize(pole) : VelikostPevnehoPole(pole);
    }
    // The sum is given in thousands of bytes, rounded up: 1000 bytes give 1 and 1001 give 2, while
    // an empty sum stays 0.
    return int((soucet + 999) / 1000);
}

// ---- Post -----------------------------------------------------------------------------

void TKWQueryTrida::DoBeforeEdit()
{
    // Marks left from an earlier edit are lowered first. FCisloPriUlozeni left true would make
    // WriteRecord draw a number that this edit did not ask for, and an old command would run with
    // its save. With the server down, Abort stops the edit before it begins.
    FCisloPriUlozeni = false;
    DatVznikZmenen = false;
    ZmenaActora = false;
    FSqlCommDoPostDep.clear();
    if (Connection() && Connection()->IsServerDown())
        Abort();
    TKWQuery::DoBeforeEdit();
}

// A contact is found and addressed by its name: one without it is refused
// before its number is asked for. Any other object's name emptied while it
// is edited is refused at the field too: the server keeps no object without
// its name and said so in its own words.
bool TKWQueryTrida::ChybiNazev(const QString& kodTridy) const
{
    if (!FldNazevObjct || JeSablona(this))
        return false;
    // In the classes beginning with OBSU a name of spaces counts as missing, for new and edited
    // rows alike. Elsewhere only a completely empty name during an edit is refused here; a new
    // object without one passes this test.
    const QString nazev = FldNazevObjct->AsString();
    if (kodTridy.startsWith(QLatin1String("OBSU")))
        return nazev.trimmed().isEmpty();
    return State() == TDataSetState::dsEdit && nazev.isEmpty();
}

void TKWQueryTrida::DoBeforePost()
{
    // Completes the row before it is written. The order matters: a person's name is composed
    // before names are checked, the series is settled before the number, and the size is measured
    // at the end.
    const bool vklada = State() == TDataSetState::dsInsert;
    const QString kod = GetKodTridy();
    // The parent may have been chosen since the row was created, so the ownership rules are
    // applied once more.
    if (vklada && !JeSablona(this))
        UpresniVlastniky(false);
    // Without this step before the check below, a person with a surname and a first name but no
    // object name would be refused.
    if (kod.startsWith(QLatin1String("OBSUOS")))
        SlozJmenoOsoby();
    if (ChybiNazev(kod)) {
        FldNazevObjct->FocusControl();
        OznamChybu(ZpravaNevyplneno(FldNazevObjct));
        Abort();
    }
    const bool potrebujeRadu = Trida && Trida->PovinneCislo() != QLatin1String("N");
    bool radaChybi = false;
    // An empty series is filled with the default. If there is none, the failure is only noted, and
    // the save is stopped after the numbering steps that follow.
    if (FldCisRadaObjct && FldCisRadaObjct->AsString().isEmpty() && potrebujeRadu) {
        FldCisRadaObjct->SetAsString(DejDfltCisRady());
        if (FldCisRadaObjct->AsString().isEmpty()) {
            MsgInternalError(this, QStringLiteral("DoBeforePost"), QStringLiteral("Nutno zadat doklad (číselnou řadu)"),
                             kve_0);
            radaChybi = true;
        }
    }
    // The viewer's own numbering is used in classes that do not number by themselves. The mark is
    // lowered first, so that it is up afterwards only if the handler asked for a number from the
    // series. CisloVygenerovano then keeps DoJoinedInsert from drawing one merely because the
    // class requires it.
    if (vklada && Trida && !Trida->CisloAutogen() && OnGenerujCislo && FldCisloObjct && FldCisloObjct->IsNull()) {
        FCisloPriUlozeni = false;
        OnGenerujCislo(this, FldCisloObjct);
        CisloVygenerovano = !FldCisloObjct->IsNull();
    }
    // An edited object of a class with PovinneCislo Z that has a series but no number gets one:
    // shown here, drawn in WriteRecord. A new object is left to DoJoinedInsert.
    if (!vklada && FldCisRadaObjct && !FldCisRadaObjct->AsString().isEmpty() && Trida
        && Trida->PovinneCislo() == QLatin1String("Z") && !JeSablona(this) && FldCisloObjct
        && FldCisloObjct->AsString().isEmpty())
        CislujPriUlozeni();
    if (radaChybi)
        Abort();
    if ((Modified() || vklada) && FldDatModifObjct)
        FldDatModifObjct->SetAsDateTime(QDateTime::currentDateTime());
    // An object of the classes beginning with OBSU is its own actor, so its ID is entered. In the
    // others the value of FldActorObjct is carried into ID_ACTOR_OBJCT when that is a separate
    // field; the comparison avoids writing a value that is already there.
    if (kod.startsWith(QLatin1String("OBSU"))) {
        if (TField* actor = FindField(QStringLiteral("ID_ACTOR_OBJCT")))
            actor->SetValue(FldIdObjct->Value());
    } else if (FldActorObjct) {
        if (TField* actor = FindField(QStringLiteral("ID_ACTOR_OBJCT")); actor && actor != FldActorObjct
            && actor->Value() != FldActorObjct->Value())
            actor->SetValue(FldActorObjct->Value());
    }
    TKWQuery::DoBeforePost();
    // Measured last, so that the size covers what the steps above and the base class put into the
    // row.
    if (TField* velikost = FindField(QStringLiteral("SIZE_OBJCT")))
        velikost->SetAsInteger(DejVelikostZaznamu());
}

// The surname and first name (and the initials) make a person's name; a
// viewer that edits only the name keeps what was typed there.
void TKWQueryTrida::SlozJmenoOsoby()
{
    // With surname A, first name B and initials C the name is "A B (C)". Trimming removes the
    // space left when one of the two names is missing. With both missing the typed name stays.
    const QString jmeno = (Text(QStringLiteral("PRIJMENI_OSOBY")) + u' ' + Text(QStringLiteral("JMENO_OSOBY"))).trimmed();
    if (jmeno.isEmpty())
        return;
    const TField* zkratka = FindField(QStringLiteral("ZKRATKA_OSOBY"));
    FldNazevObjct->SetAsString(jmeno + (zkratka && !zkratka->IsNull() ? QStringLiteral(" (") + zkratka->AsString() + u')'
                                                                     : QString()));
}

void TKWQueryTrida::DoJoinedInsert(QString& condition)
{
    // A number is drawn when the row has a series, is no template, and either the class requires a
    // number that the viewer's handler has not supplied, or FCisloPriUlozeni asks for it. It has
    // to be in the field before ZalozObjekt, whose insert takes its values from the fields.
    const QString id = IdText();
    // Inside the save's transaction: a save that fails gives the number back.
    if (FldCisRadaObjct && !FldCisRadaObjct->AsString().isEmpty() && !JeSablona(this)
        && ((Trida->PovinneCislo() == QLatin1String("Z") && !CisloVygenerovano) || FCisloPriUlozeni))
        FldCisloObjct->SetAsString(DejCisloObjct());
    // The query's parameter is turned to the new object, and the former value is kept for
    // DoRollback. The condition lets the caller find the row just inserted.
    UlozenyParId = ParamByName(ParId)->Value();
    ParamByName(ParId)->SetAsString(id);
    condition = QStringLiteral("ID_OBJCT=") + id;
    // The source named for this insert comes before the one recorded in the row. An empty source
    // leaves the copying step out of the creation block.
    const TField* sabloObjct = FindField(QStringLiteral("ID_SABLO_OBJCT"));
    const QString zdroj = !IdSablony.isEmpty() ? IdSablony
                          : sabloObjct && !sabloObjct->IsNull() ? sabloObjct->AsString()
                                                                 : QString();
    ZalozObjekt(zdroj);
    if (JeSablona(this))
        ZalozSablonu();
}

// An OBSL object marked in VYHLEDAVACI_SLOZK has one more row, in TSLVYH. Its ID field is filled
// with the object's ID before the block runs, because the insert reads its values from the fields.
void TKWQueryTrida::DoplnVlozeni(QStringList& prikazy)
{
    if (!GetKodTridy().startsWith(QLatin1String("OBSL")))
        return;
    const TField* vyhledavaci = FindField(QStringLiteral("VYHLEDAVACI_SLOZK"));
    if (!vyhledavaci || !vyhledavaci->AsBoolean())
        return;
    if (TField* slvyh = FindField(QStringLiteral("ID_SLVYH")))
        slvyh->SetAsString(IdText());
    QString text;
    DejInsertSQL(QStringLiteral("TSLVYH"), false, text);
    prikazy << text;
}

// True when the creation block is the whole save. The conditions mirror the other steps of
// DoJoinedInsert and DoPostDependent: number, template entry, waiting command, process, qualifiers
// and the viewer's handler. A step added there needs its condition here, or it would be passed
// over.
bool TKWQueryTrida::NovyJenBlokem() const
{
    const bool cislo = FldCisRadaObjct && !FldCisRadaObjct->AsString().isEmpty();
    // The process as ZpracujProces decides it: a class that starts none.
    const bool proces = BoxProcState || !IdScenareVkladani.isEmpty() || !Trida || Trida->KodTridy() != FKodTridy
                        || Trida->InitProcs();
    // When the class's settings cannot be read from Trida, proces is true and the answer false: in
    // doubt the object is saved the long way.
    return State() == TDataSetState::dsInsert && !cislo && !JeSablona(this) && FSqlCommDoPostDep.isEmpty() && !proces
           && !FSeznamKval && !OnPostDependent;
}

// The host variables are the record's fields and the creation's own values.
// The integrity check and the rights are the server's own routines, run
// with the caller's rights as the separate calls ran them.
QString TKWQueryTrida::DejZalozeniObjektu(const QString& zdroj, bool prava)
{
    // All steps go to the server as one block. The inserts follow the order of the class's tables;
    // the copy from the source, ICOBJ and the rights come after them, since they work with rows
    // that must already exist. DoplnPoZalozeni may add its own commands at the end.
    QStringList prikazy;
    for (const QString& tabulka : Trida->Tabulky()) {
        QString text;
        DejInsertSQL(tabulka, false, text);
        prikazy << text;
    }
    DoplnVlozeni(prikazy);
    // The parameter ZalozZdroj exists only in a block with a source, just as ZalozUsr and ZalozGrp
    // exist only with rights. ZalozObjekt therefore looks each of them up before setting it.
    if (!zdroj.isEmpty())
        prikazy << QStringLiteral("Call CP_SABL_EXT(:<ZalozZdroj, :<ID_OBJCT, :<TRIDA_OBJCT)");
    prikazy << QStringLiteral("Call ICOBJ(:<ID_OBJCT, :<TRIDA_OBJCT)");
    if (prava)
        prikazy << QStringLiteral("Call Rights_init_object(:<ID_OBJCT, :<ZalozUsr, :<ZalozGrp)");
    DoplnPoZalozeni(prikazy);
    return QStringLiteral("BEGIN\r\n  ") + prikazy.join(QStringLiteral(";\r\n  ")) + QStringLiteral(";\r\nEND;");
}

void TKWQueryTrida::ZalozObjekt(const QString& zdroj)
{
    TSQLQuovaStatement* prikaz = PripravBlok(FPrikazZalozeni, DejZalozeniObjektu(zdroj, GlobInfo && GlobInfo->PravaNaostro));
    // The IDs that are no field of the record; an empty one is null.
    const auto id = [prikaz](const QString& jmeno, const QString& hodnota) {
        TParam* param = prikaz->Params()->FindParam(jmeno);
        if (!param)
            return;
        param->SetDataType(TFieldType::ftLargeint);
        // The type is set as well as the value, so that a null is also sent as a 64-bit number. An
        // empty text or 0 becomes null.
        param->SetValue(JeVolnyId(hodnota) ? QVariant() : QVariant(IdNaCislo(hodnota)));
    };
    id(QStringLiteral("ZalozZdroj"), zdroj);
    id(QStringLiteral("ZalozUsr"), IdOwnUsrNoveho);
    id(QStringLiteral("ZalozGrp"), IdOwnGrpNoveho);
    NastavPoZalozeni(*prikaz->Params());
    prikaz->Execute();
    // Reached only when the block succeeded. DoPostDependent then leaves out its own ICOBJ and
    // rights calls, which the block has already made.
    FZalozenNaServeru = true;
}

void TKWQueryTrida::ZalozSablonu()
{
    const QString id = IdText();
    const QString vychozi = QStringLiteral("Šablona ") + id;
    QString nazev = vychozi;
    // The dialog's result is not examined: the template is stored in either case, since its object
    // is already being saved. An emptied name is replaced by the default, Šablona and the ID.
    TAppContext::Current().UserInteraction().InputQuery(QStringLiteral("Název nové šablony"),
                                                        QStringLiteral("Zadejte název pro seznam šablon"), nazev);
    if (nazev.isEmpty())
        nazev = vychozi;
    try {
        Session()->ProvedSQL(QStringLiteral("insert into TSABLO (ID_SABLO, NAZEV_SABLO) values (:<Id, :<Nazev)"),
                             {SQLArgId(QStringLiteral("Id"), id), SQLArgText(QStringLiteral("Nazev"), nazev)});
    } catch (std::exception& e) {
        DoplnKontext(e, this, QStringLiteral("DoJoinedInsert"), QString());
        throw;
    }
}

// Does what depends on the written row, still within the save: the waiting command, the check of a
// row inserted without ZalozObjekt, the process, the change log and the qualifiers. The failures
// rethrown here, with the step's name added, make the save fail.
void TKWQueryTrida::DoPostDependent()
{
    TKSQLConnection* session = Session();
    const QString id = IdText();
    const bool vklada = State() == TDataSetState::dsInsert;
    if (!FSqlCommDoPostDep.isEmpty()) {
        // Taken out before it runs, so that a failing command is not run again by the next attempt
        // to save.
        const QString prikaz = FSqlCommDoPostDep;
        FSqlCommDoPostDep.clear();
        try {
            session->ProvedSQL(prikaz);
        } catch (ELumraSQLException& e) {
            DoplnKontextSQLVyjimky(e, this, QStringLiteral("DoPostDependent"),
                                   QStringLiteral("Chyba při provádění příkazu v \"FSqlCommDoPostDep\""));
            throw;
        }
    }
    // A row the kernel inserted by itself is checked here; a joined insert
    // checked it with its rows.
    if (vklada && !FZalozenNaServeru) {
        const QString komentar = QStringLiteral("Chyba při provádění kontroly integrity objektu");
        try {
            session->ProvedSQL(QStringLiteral("CALL ICOBJ(:<Id, :<Kod)"),
                               {SQLArgId(QStringLiteral("Id"), id), SQLArgText(QStringLiteral("Kod"), GetKodTridy())});
            if (GlobInfo && GlobInfo->PravaNaostro)
                session->ProvedSQL(QStringLiteral("Call Rights_init_object(:<Id, :<Usr, :<Grp)"),
                                   {SQLArgId(QStringLiteral("Id"), id), SQLArgIdNebNull(QStringLiteral("Usr"), IdOwnUsrNoveho),
                                    SQLArgIdNebNull(QStringLiteral("Grp"), IdOwnGrpNoveho)});
        } catch (ELumraSQLException& e) {
            DoplnKontextSQLVyjimky(e, this, QStringLiteral("DoPostDependent"), komentar);
            throw;
        } catch (ExceptLumravia& e) {
            DoplnKontextVyjimky(e, this, QStringLiteral("DoPostDependent"), komentar);
            throw;
        }
    }
    try {
        ZpracujProces();
    } catch (std::exception& e) {
        DoplnKontext(e, this, QStringLiteral("DoPostDependent"), QString());
        throw;
    }
    // Errors in logging a field are handled inside LogovatZmeny and do not stop the save; those of
    // UlozKval go out of it.
    LogovatZmeny();
    UlozKval();
    TKWQuery::DoPostDependent();
}

// Chooses who starts the process. The box, if there is one, decides for new and edited objects
// alike; otherwise only a new object is dealt with. A template starts nothing: its scenario is
// stored in TSABLO, from where ScenarZeSablony passes it to objects made from it.
void TKWQueryTrida::ZpracujProces()
{
    const bool vklada = State() == TDataSetState::dsInsert;
    const bool sablona = JeSablona(this);
    const auto scenarSablony = [this](const QString& scenar) {
        Session()->ProvedSQL(QStringLiteral("update TSABLO set ID_SCENA_SABLO = :<Scenar where ID_SABLO = :<Id"),
                             {SQLArgIdNebNull(QStringLiteral("Scenar"), scenar), SQLArgId(QStringLiteral("Id"), IdText())});
    };
    if (BoxProcState) {
        if (sablona) {
            scenarSablony(GetIdScenar());
            return;
        }
        std::int64_t idVazby = 0;
        // A refusal by the box is turned into an exception, so that the object is not saved
        // without the process chosen for it.
        if (!BoxProcState->ZpracujNovyObjekt(idVazby))
            throw ExceptLumravia(QStringLiteral("TKWQueryTrida.DoPostDependent: Chyba při zpracování procesu"), {},
                                 kve_Mala, this, QStringLiteral("DoPostDependent"));
        // The link to the new process is entered in the row together with the current user, the
        // same two fields that NastartujProces fills.
        if (vklada && idVazby > 0) {
            FieldByName(QStringLiteral("ID_VAZBY_STG_OBJCT"))->SetAsLargeInt(idVazby);
            FieldByName(QStringLiteral("ID_REFET_OBJCT"))->SetAsString(IdUzivatele());
        }
        return;
    }
    if (!vklada)
        return;
    // A scenario given beforehand is used as it is; otherwise the class default decides. With 25
    // the process starts by scenario 25, with -1 the object is saved without a process, and with 0
    // the save is refused.
    if (IdScenareVkladani.isEmpty()) {
        const qint64 scenar = DejDfltScenar();
        if (scenar == 0)
            throw ExceptLumravia(QStringLiteral("Tato třída musí startovat proces, ale není default scénář"), {},
                                 kve_Mala, this, QStringLiteral("DoPostDependent"));
        if (scenar > 0)
            IdScenareVkladani = QString::number(scenar);
    }
    if (IdScenareVkladani.isEmpty())
        return;
    if (sablona)
        scenarSablony(IdScenareVkladani);
    else
        NastartujProces(IdScenareVkladani);
}

bool TKWQueryTrida::MaSeLogovat()
{
    // Classes beginning with OBDMSM or OBKO are logged without further conditions. Elsewhere an
    // object created today and owned by the current user is still being prepared: its changes are
    // logged only if it already has an event of type V. Changed the next day, or by someone else,
    // it is logged.
    const QString kod = GetKodTridy();
    if (kod.startsWith(QLatin1String("OBDMSM")) || kod.startsWith(QLatin1String("OBKO")))
        return true;
    const bool vlastniDnesni = GetIdOwnUsr() == IdUzivatele() && FldDatCreate && !FldDatCreate->IsNull()
                               && FldDatCreate->AsDateTime().date() == QDate::currentDate();
    if (!vlastniDnesni)
        return true;
    return Session()->DejSQLBool(
        QStringLiteral("SET :Result = Exists(SELECT ID_OBJES from TOBJES index IDX_KOMPLEX_PVL_OBJES where "
                       "ID_OBJCT_OBJES = :<Id and TYPE_OBJES = \"V\")"),
        false, {SQLArgId(QStringLiteral("Id"), IdText())});
}

// The server is asked whether the object keeps its history only when a
// changed field is one that is historised.
void TKWQueryTrida::LogovatZmeny()
{
    if (State() != TDataSetState::dsEdit || !PripojitFieldy())
        return;
    // The fields are gathered first: those the dictionary marks for logging and whose value has
    // changed. If there are none, MaSeLogovat, which may ask the server, is not called.
    QList<TField*> logovana;
    for (TField* pole : Fields()) {
        const TWbField* info = DejWbField(pole);
        if (info && info->GetLogovat() && IsFieldModified(pole))
            logovana.append(pole);
    }
    if (logovana.isEmpty() || !MaSeLogovat())
        return;
    // One event stands for the whole edit. It is created with the first field, and its ID in
    // IdUdalostiZmen ties the old and new values of all the fields together.
    bool prvni = true;
    for (TField* pole : logovana) {
        try {
            const QVariant stara = GetOldFieldValue(pole);
            QString stary = stara.isNull() ? QString() : pole->TypedValue(stara).toString();
            QString novy = pole->AsString();
            stary.replace(u'"', QStringLiteral("\"\""));
            novy.replace(u'"', QStringLiteral("\"\""));
            if (prvni) {
                prvni = false;
                TKSQLQuovaStoredProc* udalost = Session()->StProcLogEvent();
                udalost->SetProcName(QStringLiteral("OBJCT_LOG_EVENT"));
                udalost->ParamByName(QStringLiteral("IdObjct"))->SetAsString(IdText());
                udalost->ParamByName(QStringLiteral("Type"))->SetAsString(QStringLiteral("V"));
                udalost->ParamByName(QStringLiteral("SubSys"))->SetAsString(QStringLiteral("VAL"));
                udalost->ParamByName(QStringLiteral("ExCode"))->SetAsString(QStringLiteral("R"));
                udalost->ParamByName(QStringLiteral("Message"))->SetAsString(QString());
                udalost->ParamByName(QStringLiteral("Resp"))->SetAsInteger(1);
                udalost->ParamByName(QStringLiteral("Routine"))->SetAsString(Name());
                udalost->Execute();
                IdUdalostiZmen = udalost->ResultParam()->AsInteger();
            }
            // One row of the log for each changed field. Errors are caught inside the loop, so a
            // field that cannot be logged holds back neither the others nor the save.
            TKSQLQuovaStoredProc* proc = LogovaciProc();
            proc->ParamByName(QStringLiteral("IdObjct"))->SetAsString(IdText());
            proc->ParamByName(QStringLiteral("IdObjes"))->SetAsInteger(IdUdalostiZmen);
            proc->ParamByName(QStringLiteral("FieldName"))->SetAsString(pole->FieldName());
            proc->ParamByName(QStringLiteral("OldValue"))->SetAsString(stary);
            proc->ParamByName(QStringLiteral("NewValue"))->SetAsString(novy);
            proc->Execute();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, this, QStringLiteral("LogovatZmeny"));
        }
    }
}

void TKWQueryTrida::DoAfterPost()
{
    // Read before the base class runs, so that the decision below rests on the state in which the
    // save was made.
    const bool vlozeno = VkladaNovy;
    RefrPriUdalosti = false;
    FCisloPriUlozeni = false;
    TKWQuery::DoAfterPost();
    // The scenario and the template were chosen for this object. Left in place, they would be used
    // for the next new one instead of its own defaults.
    IdScenareVkladani.clear();
    IdSablony.clear();
    if (!vlozeno)
        return;
    UbytekInboxu();
    // The object is saved by now: a failure here must not look like a failed post.
    try {
        ZapisAdresy();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("DoAfterPost"));
    }
}

// Counts down how many objects the user may still create before clearing the InBox. It applies
// only when InboxMaxRecCount sets a limit and some are left. Going from 3 to 2 is silent; going
// from 1 to 0 tells the user that this was the last one.
void TKWQueryTrida::UbytekInboxu()
{
    auto* uzivatel = dynamic_cast<TKUserLumra*>(Uzivatel_());
    if (!uzivatel || !GlobInfo || GlobInfo->InboxMaxRecCount <= 0 || uzivatel->PovolenoNovychObjektu() <= 0)
        return;
    uzivatel->SetPovolenoNovychObjektu(uzivatel->PovolenoNovychObjektu() - 1);
    if (uzivatel->PovolenoNovychObjektu() == 0)
        uzivatel->MsgInfo(QStringLiteral("POZOR!!\r\nToto byl poslední vytvořený objekt, dokud si nevyčistíte InBox"),
                          IdText(), 0, 0, kve_0, QString());
}

// ---- Cancel, rollback, delete ----------------------------------------------------------

void TKWQueryTrida::DoBeforeCancel()
{
    // An unsaved object's ID is returned to the server. Only an insert may do so: in an edit the
    // same field holds the ID of an object that exists.
    if (State() == TDataSetState::dsInsert && FldIdObjct && !FldIdObjct->IsNull()
        && !JeVolnyId(FldIdObjct->AsString())) {
        // The number has to be read before the field is emptied.
        const qint64 id = FldIdObjct->AsLargeInt();
        // The ID goes back once: the field is emptied whatever the server said.
        FldIdObjct->Clear();
        Session()->UvolniCisId(id);
    }
    TKWQuery::DoBeforeCancel();
}

void TKWQueryTrida::DoAfterCancel()
{
    TKWQuery::DoAfterCancel();
    // The next new object is to look for its own template, not take over the one of the cancelled
    // row.
    IdSablony.clear();
    FCisloPriUlozeni = false;
}

// An edit's number is drawn with its write, inside the save's transaction
// (a new object's in the joined insert).
int TKWQueryTrida::WriteRecord(TRecordBuffer buffer, int recordNumber)
{
    // The number must be in the field before the base class writes the record, or the proposed one
    // would be stored. An insert is passed over here, as its number was drawn in DoJoinedInsert.
    if (FCisloPriUlozeni && State() == TDataSetState::dsEdit)
        FldCisloObjct->SetAsString(DejCisloObjct());
    return TKWQuery::WriteRecord(buffer, recordNumber);
}

void TKWQueryTrida::DoRollback()
{
    // Takes back the change made in DoJoinedInsert: the new object was not stored, so the
    // parameter returns to the one shown before. In an edit the parameter was not changed and
    // stays.
    if (State() == TDataSetState::dsInsert)
        ParamByName(ParId)->SetValue(UlozenyParId);
    TKWQuery::DoRollback();
}

void TKWQueryTrida::DoJoinedDelete()
{
    // The base class does its part first, then the server's routine deletes the object by the ID
    // that the row still holds. An error from the routine goes out to the delete that called this.
    TKWQuery::DoJoinedDelete();
    Session()->ProvedSQL(QStringLiteral("CALL Delete_Objct(:<Id)"), {SQLArgId(QStringLiteral("Id"), IdText())});
}
