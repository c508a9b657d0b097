#include "nonvisual/queries/TKWQueryTridaDoklPokl.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKBaseGlobInfo.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/queries/KDruhyDokladu.h"
#include "nonvisual/queries/TKDatObjPokladna.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"

#include <cmath>

const TKWQueTridaClass TKWQueryTridaDoklPokl::Trida_ = {
    "TKWQueryTridaDoklPokl", &TKWQueryTridaDoklPokl::DejPrefixTridy,
    [](TComponent* owner) -> TKWQueryTrida* { return new TKWQueryTridaDoklPokl(owner); }};

namespace {

const TRegistraceTridyDotazu RegistracePokladnichDokladu(&TKWQueryTridaDoklPokl::Trida_);

const QString Prijem = QStringLiteral("P");
constexpr int TypPrijmu = 181;
constexpr int TypVydeje = 182;

} // namespace

TKWQueryTridaDoklPokl::TKWQueryTridaDoklPokl(TComponent* owner)
    : TKWQueryTridaDokla(owner), FPokladna(std::make_unique<TKDatObjPokladna>())
{
    ZakladniKodTridy = DejPrefixTridy();
}

TKWQueryTridaDoklPokl::~TKWQueryTridaDoklPokl() = default;

// ---- Fields ------------------------------------------------------------------------

void TKWQueryTridaDoklPokl::PripojFieldy(bool init)
{
    TKWQueryTridaDokla::PripojFieldy(init);
    FFldJednoradkovy = init ? FindField(QStringLiteral("JEDNORADKOVY_PODOK")) : nullptr;
    FFldPrijemVydej = init ? FindField(QStringLiteral("PV_PODOK")) : nullptr;
    FFldMenaPedok = init ? FindField(QStringLiteral("MENA_PEDOK")) : nullptr;
    if (FFldPrijemVydej)
        FFldPrijemVydej->OnChange = [this](TField* field) { PrijemVydejChange(field); };
    if (FFldMenaPedok)
        FFldMenaPedok->OnChange = [this](TField* field) { MenaPedokChange(field); };
}

bool TKWQueryTridaDoklPokl::GetJednoradkovy() const
{
    return Active() && FFldJednoradkovy && FFldJednoradkovy->AsBoolean();
}

void TKWQueryTridaDoklPokl::SetJednoradkovy(bool value)
{
    if (Active() && FFldJednoradkovy && JeVEditaci(this))
        FFldJednoradkovy->SetAsBoolean(value);
}

bool TKWQueryTridaDoklPokl::JePrijem() const
{
    return Active() && FFldPrijemVydej && FFldPrijemVydej->AsString() == Prijem;
}

QString TKWQueryTridaDoklPokl::GetMenaPedok() const
{
    return Active() && FFldMenaPedok ? FFldMenaPedok->AsString() : QString();
}

void TKWQueryTridaDoklPokl::SetZamknoutPV(bool value)
{
    FZamknoutPV = value;
    if (value && JeVEditaci(this) && FFldPrijemVydej && !FFldPrijemVydej->ReadOnly())
        FFldPrijemVydej->SetReadOnly(true);
}

Currency TKWQueryTridaDoklPokl::DejSumuMnozstvi()
{
    const QString id = GetIdObjektu();
    if (!Active() || id.isEmpty())
        return Currency();
    const double suma = KConnection(this)->DejSQLFloat(
        QStringLiteral("SET :Result = ( SELECT Sum(MNOZ_DOKOB) from TDOKOB where ID_DOKLA_DOKOB = :<IdDokla )"), 0,
        {SQLArgId(QStringLiteral("IdDokla"), id)});
    return Currency::FromDouble(suma);
}

// ---- The desk ----------------------------------------------------------------------

void TKWQueryTridaDoklPokl::NactiPokladnu()
{
    const bool maOtce = Active() && FldOtecObjct && !FldOtecObjct->IsNull();
    if (maOtce && !GetIdObjektu().isEmpty())
        FPokladna->Stabilizuj(FldOtecObjct->AsString(), QString(), true);
    else
        FPokladna->Vymaz();
}

void TKWQueryTridaDoklPokl::OtecChange(TField* field)
{
    NactiPokladnu();
    TKWQueryTridaDokla::OtecChange(field);
    if (!FFldPrijemVydej || FFldPrijemVydej->IsNull() || TKBaseDatObjekt::JePrazdny(FPokladna.get()))
        return;
    try {
        PrijemVydejChange(FFldPrijemVydej);
        if (Inicializuje() && FldDatVznikObjct && FldDatVznikObjct->IsNull()
            && !FldDatVznikObjct->DefaultExpression().isEmpty())
            FldDatVznikObjct->SetAsString(FldDatVznikObjct->DefaultExpression());
        PosunDatumZaUzaverku();
        // The currency the user chose stays while the desk accepts it.
        const QString mena = GetMenaPedok();
        if (FFldMenaPedok && (mena.isEmpty() || !FPokladna->JeMenaPovolena(mena)) && mena != FPokladna->DfltMena)
            FFldMenaPedok->SetAsString(FPokladna->DfltMena);
    } catch (std::exception& e) {
        DoplnKontext(e, this, QStringLiteral("OtecObjctChange"), QString());
        throw;
    }
}

void TKWQueryTridaDoklPokl::PosunDatumZaUzaverku()
{
    const TDateTime vznik = DejDatVznik();
    if (vznik <= FPokladna->DatUzav)
        SetDatVznik(DateOf(FPokladna->DatUzav) + TimeOf(Now()));
}

void TKWQueryTridaDoklPokl::PrijemVydejChange(TField*)
{
    if (!JeVEditaci(this) || !FFldPrijemVydej || FFldPrijemVydej->IsNull() || Inicializuje()
        || TKBaseDatObjekt::JePrazdny(FPokladna.get()))
        return;
    NastavSmerDokladu();
}

// The direction decides the series, the object type and which side of the
// document the desk's account takes; the other side keeps its account only
// when the document is paired on it.
void TKWQueryTridaDoklPokl::NastavSmerDokladu()
{
    const bool prijem = JePrijem();
    const QChar strana = prijem ? QLatin1Char('M') : QLatin1Char('D');
    ZapisPole(FldCisRadaObjct, prijem ? FPokladna->RadaPrijem : FPokladna->RadaVydej);
    ZapisPole(FldTypObjct, prijem ? TypPrijmu : TypVydeje);
    SetStranaZasob(strana);
    const QString ucet = QStringLiteral("UCET_MD_DOKLA");
    const QString protiucet = QStringLiteral("UCET_DAL_DOKLA");
    ZapisPole(FindField(prijem ? ucet : protiucet), FPokladna->EvUcet);
    const QChar protistrana = prijem ? QLatin1Char('D') : QLatin1Char('M');
    if (GetStranaParov() != protistrana)
        ZapisPole(FindField(prijem ? protiucet : ucet), QVariant());
}

// ---- Currency ----------------------------------------------------------------------

void TKWQueryTridaDoklPokl::MenaPedokChange(TField* field)
{
    SetMenaDokladu(field->AsString());
}

void TKWQueryTridaDoklPokl::MenaDoklaChange(TField* field)
{
    TKWQueryTridaDokla::MenaDoklaChange(field);
    NastavKursPedok();
    NastavReadOnlyKursu();
}

// How many units of the document currency one unit of the cash currency is
// worth.
void TKWQueryTridaDoklPokl::NastavKursPedok()
{
    TField* kurs = FindField(QStringLiteral("KURS_PEDOK"));
    if (!kurs || !JeVEditaci(this))
        return;
    const QString mena = GetMenaPedok();
    if (mena == GetMenaDokladu()) {
        ZapisPole(kurs, 1.0);
        return;
    }
    kurs->SetReadOnly(false);
    const double kursMeny = KursJednotkyMeny(mena);
    const double kursDokladu = GetKursCisty();
    if (kursDokladu == 0)
        return;
    ZapisPole(kurs, std::nearbyint(kursMeny / kursDokladu * 1e6) / 1e6);
}

// The rate of one unit of the currency in the home currency at the
// document's date of origin, as the server's rate procedure gives it.
double TKWQueryTridaDoklPokl::KursJednotkyMeny(const QString& mena)
{
    TKHostVars vars({SQLArgText(QStringLiteral("Mena"), mena),
                     SQLArgText(QStringLiteral("Okamzik"), ToQDateTime(DejDatVznik()).toString(Qt::ISODate))});
    vars.AddOutput(QStringLiteral("OkamzikSkut"), KT_TIMESTAMP);
    vars.AddOutput(QStringLiteral("Kurs"), KT_FLOAT);
    vars.AddOutput(QStringLiteral("KursJedn"), KT_INT32);
    if (!ProvedHostSQL(KConnection(this), QStringLiteral("Call Dej_Kurs_Meny(:<Mena, :<Okamzik, null, null, null, "
                                                         ":>OkamzikSkut, :>Kurs, :>KursJedn)"),
                       vars))
        throw ExceptLumravia(QStringLiteral("Kurz měny %s se nepodařilo zjistit"), {mena}, kve_Mala, this,
                             QStringLiteral("MenaDoklaChange"));
    const int jednotek = vars.Value(4).toInt();
    const double kurs = vars.Value(3).toDouble();
    return jednotek ? kurs / jednotek : kurs;
}

void TKWQueryTridaDoklPokl::NastavReadOnlyKursu()
{
    const QString menaDokladu = GetMenaDokladu();
    const bool domaci = GetMenaPedok() == menaDokladu && menaDokladu == (GlobInfo ? GlobInfo->OwnCurrency() : QString());
    const bool readOnly = GetVystaven() || domaci;
    for (const char* jmeno : {"KURS_PEDOK", "KURS_DOKLA"})
        if (TField* pole = FindField(QLatin1String(jmeno)))
            pole->SetReadOnly(readOnly);
}

QString TKWQueryTridaDoklPokl::DejIdPrPenMeny()
{
    const qint64 id = KConnection(this)->DejSQLInt64(
        QStringLiteral("SET :Result = (SELECT ID_PRPEN from TPRPEN where MENA_PRPEN = :<Mena LIMIT 1)"), 0,
        {SQLArgText(QStringLiteral("Mena"), GetMenaPedok())});
    return id ? QString::number(id) : QString();
}

// ---- Editing -----------------------------------------------------------------------

void TKWQueryTridaDoklPokl::NastavReadOnlyFieldu(quint8 stav)
{
    TKWQueryTridaDokla::NastavReadOnlyFieldu(stav);
    if (Inicializuje())
        return;
    if (FFldMenaPedok)
        FFldMenaPedok->SetReadOnly(GetVystaven() || !BezObsahu());
    NastavReadOnlyKursu();
    const auto state = static_cast<TDataSetState>(stav);
    if (FFldPrijemVydej)
        FFldPrijemVydej->SetReadOnly(state == TDataSetState::dsEdit
                                     || (state == TDataSetState::dsInsert && FZamknoutPV));
    // The desk of a saved document never changes.
    if (FldOtecObjct && state == TDataSetState::dsEdit)
        FldOtecObjct->SetReadOnly(true);
    else if (FldOtecObjct && state == TDataSetState::dsInsert)
        FldOtecObjct->SetReadOnly(OtecReadOnly);
}

void TKWQueryTridaDoklPokl::DoOnNewRecord()
{
    TKWQueryTridaDokla::DoOnNewRecord();
    TNastavenyPriznak inicializace(FInicializuje);
    // Cash documents are outside the VAT agenda.
    SetDphAgenda(false);
}

void TKWQueryTridaDoklPokl::DoBeforeInsert()
{
    TKWQueryTridaDokla::DoBeforeInsert();
    FZamknoutPV = false;
}

void TKWQueryTridaDoklPokl::DoBeforeEdit()
{
    TKWQueryTridaDokla::DoBeforeEdit();
    FZamknoutPV = true;
}

bool TKWQueryTridaDoklPokl::DatumPoUzaverce()
{
    return DateOf(DejDatVznik()) > FPokladna->DatUzav;
}

bool TKWQueryTridaDoklPokl::ZkontrolujPokladnu()
{
    if (ChybiOtec(*this, QStringLiteral("Není zadána pokladna. Toto je povinný údaj.")))
        return false;
    if (FPokladna->Id() != FldOtecObjct->AsString())
        NactiPokladnu();
    // Templates are exempt, and so are edits of issued documents.
    const bool menitelny = State() == TDataSetState::dsInsert || !AktObjekt || !AktObjekt->GetJeVystaven();
    if (!DatumPoUzaverce() && !JeSablona(this) && menitelny) {
        ChybaOObjektu(*this, QStringLiteral("Datum uskutečnění pokladního dokladu musí být větší\r\nnež datum "
                                            "poslední uzávěrky pokladny (%1)")
                                 .arg(DateToStr(FPokladna->DatUzav)));
        if (FldDatVznikObjct)
            FldDatVznikObjct->FocusControl();
        return false;
    }
    const QString mena = GetMenaPedok();
    if (!FPokladna->JeMenaPovolena(mena))
        throw ExceptLumravia(QString(), {}, kve_0, this, QStringLiteral("DoBeforePost"), QStringLiteral("38506"), mena);
    return true;
}

void TKWQueryTridaDoklPokl::DoBeforePost()
{
    if (!ZkontrolujPokladnu())
        Abort();
    ZapisPole(FindField(QStringLiteral("DPH_TYPPLN_DOKLA")), QStringLiteral("X"));
    TKWQueryTridaDokla::DoBeforePost();
}

void TKWQueryTridaDoklPokl::DoAfterScroll()
{
    TKWQueryTridaDokla::DoAfterScroll();
    NactiPokladnu();
}

void TKWQueryTridaDoklPokl::DoAfterClose()
{
    TKWQueryTridaDokla::DoAfterClose();
    FPokladna->Vymaz();
}

void TKWQueryTridaDoklPokl::NastavVytisten(bool vytisten)
{
    try {
        TField* zamceny = FindField(QStringLiteral("LOCK_PODOK"));
        const bool zamcen = zamceny && zamceny->AsBoolean();
        if (vytisten && !GetVytisten() && (GetVystaven() || zamcen))
            PaNastav(QStringLiteral("VYTISTEN_DOKLA"), true, QString(), true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("NastavVytisten"));
    }
}
