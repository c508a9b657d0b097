/*
 * Fills and links the fields of a received invoice. New records get defaults that a template or
 * the base may already have set, and later edits run through two handlers that write each other's
 * field: ActorChange passes the supplier on to the issuer, and VydejceChange may answer with the
 * unit's organisation as the supplier. FMeniProtistranu keeps this exchange from starting over,
 * and Inicializuje() keeps it from starting while a new record is being filled. PripojFieldy must
 * have run with init true before the issuer's handler can react.
 */
#include "nonvisual/queries/TKWQueryFaktPrij.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/KDruhyDokladu.h"
#include "nonvisual/queries/KFaktury.h"
#include "platform/data/TField.h"

#include <QDateTime>

const TKWQueTridaClass TKWQueryFaktPrij::Trida_ = {
    "TKWQueryFaktPrij", &TKWQueryFaktPrij::DejPrefixTridy,
    [](TComponent* owner) -> TKWQueryTrida* { return new TKWQueryFaktPrij(owner); }};

namespace {

// Its construction during static initialisation passes on the address of Trida_, which is defined
// above it in this file and so is initialised first.
const TRegistraceTridyDotazu RegistraceFakturPrijatych(&TKWQueryFaktPrij::Trida_);

QString TextPoleFaktury(const TField* pole)
{
    return pole && !pole->IsNull() ? pole->AsString() : QString();
}

} // namespace

TKWQueryFaktPrij::TKWQueryFaktPrij(TComponent* owner) : TKWQueryTridaDokla(owner)
{
    ZakladniKodTridy = DejPrefixTridy();
}

TKWQueryFaktPrij::~TKWQueryFaktPrij() = default;

TKSQLConnection& TKWQueryFaktPrij::Relace() const
{
    return *dynamic_cast<TKSQLConnection*>(Connection());
}

void TKWQueryFaktPrij::PripojFieldy(bool init)
{
    TKWQueryTridaDokla::PripojFieldy(init);
    // Detaching sets the pointer to null, so no field of the former record set is kept.
    FFldIdVydejce = init ? FindField(QStringLiteral("ID_VYDEJCE_NAKUP")) : nullptr;
    if (FFldIdVydejce)
        FFldIdVydejce->OnChange = [this](TField* pole) { VydejceChange(pole); };
}

void TKWQueryFaktPrij::DoOnNewRecord()
{
    TKWQueryTridaDokla::DoOnNewRecord();
    // Inicializuje() holds from here to the end of the method, so the handlers do not take these
    // defaults for edits by the user.
    TNastavenyPriznak inicializace(FInicializuje);
    ZapisPole(FindField(QStringLiteral("STRANA_PAROV_DOKLA")), QStringLiteral("D"));
    ZapisPole(FindField(QStringLiteral("DPH_TYPPLN_DOKLA")), QStringLiteral("P"));
    ZapisPole(FindField(QStringLiteral("DAT_SPLAT_PARDO")), QDateTime(QDate::currentDate(), QTime()));
    // Only an empty value or the filler "XXX" gives way to "ODB"; another code that the base has
    // brought in stays. The purpose below treats "XX" in the same way.
    const QString doprava = TextPoleFaktury(FindField(QStringLiteral("ZPUS_DOPR_DADOK")));
    if (doprava.isEmpty() || doprava == QLatin1String("XXX"))
        ZapisPole(FindField(QStringLiteral("ZPUS_DOPR_DADOK")), QStringLiteral("ODB"));
    const QString ucel = GetUcelDodavky();
    if (ucel.isEmpty() || ucel == QLatin1String("XX"))
        ZapisPole(FindField(QStringLiteral("UCEL_DODAV_DOKLA")), QStringLiteral("NA"));
}

void TKWQueryFaktPrij::NastavReadOnlyFieldu(quint8 stav)
{
    TKWQueryTridaDokla::NastavReadOnlyFieldu(stav);
    // The locks below are for editing an existing invoice; a record being filled or inserted keeps
    // what the base has set.
    if (Inicializuje() || static_cast<TDataSetState>(stav) != TDataSetState::dsEdit)
        return;
    // Without a logged-in user nobody counts as the administrator, so the supplier of an issued
    // invoice is locked.
    const bool spravce = Uzivatel && Uzivatel->GetAccountAdmin();
    if (FldActorObjct)
        FldActorObjct->SetReadOnly(GetVystaven() && !spravce);
    if (TField* md = FindField(QStringLiteral("UCET_MD_DOKLA")))
        md->SetReadOnly(true);
}

bool TKWQueryFaktPrij::OpravduFieldKopirovat(const TField* field, bool sablonaSkutecna)
{
    const QString jmeno = field->FieldName();
    // The base is not asked about these two fields: the answer is yes for a real template and no
    // for an ordinary copy.
    if (jmeno == QLatin1String("POVOL_PLATBU_NAKUP") || jmeno == QLatin1String("SCHVALEN_NAKUP"))
        return sablonaSkutecna;
    return TKWQueryTridaDokla::OpravduFieldKopirovat(field, sablonaSkutecna);
}

void TKWQueryFaktPrij::ActorChange(TField* field)
{
    TKWQueryTridaDokla::ActorChange(field);
    // The ID is copied before the field may be cleared below, as the issuer still has to receive
    // it.
    const QString dodavatel = TextPoleFaktury(field);
    // The document's counter-party and the supplier are the same contact.
    ZapisPole(FindField(QStringLiteral("ID_ACTOR_DOKLA")), dodavatel);
    ZapisPole(FindField(QStringLiteral("ID_DODAVATEL_NAKUP")), dodavatel);
    if (Inicializuje() || FMeniProtistranu)
        return;
    try {
        TNastavenyPriznak meni(FMeniProtistranu);
        // The issuer always follows the supplier; a unit as the supplier
        // is the issuer, and its organisation comes in through its handler.
        if (KFaktury::JeOrganizacniJednotka(Relace(), dodavatel))
            field->Clear();
        // For a unit the supplier is empty by now, so VydejceChange, run by this write, accepts
        // the unit's organisation as the supplier.
        ZapisPole(FFldIdVydejce, dodavatel);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("IdActorChange"));
    }
    // The field is read again because the issuer's handler may have replaced its value. The
    // supplier's address decides the area only while there is no issuer.
    const QString aktualni = TextPoleFaktury(field);
    if (TextPoleFaktury(FFldIdVydejce).isEmpty() && !aktualni.isEmpty() && FindField(QStringLiteral("OBLAST_URC_DOKLA")))
        try {
            ZapisPole(FindField(QStringLiteral("OBLAST_URC_DOKLA")), KFaktury::OblastDleAdresy(Relace(), aktualni));
        } catch (std::exception& e) {
            ZpracujVyjimku(e, this, QStringLiteral("IdActorChange"));
        }
}

void TKWQueryFaktPrij::VydejceChange(TField* field)
{
    const QString vydejce = TextPoleFaktury(field);
    if (vydejce.isEmpty())
        return;
    // This comes before the check for initialising, so the area is also filled in on a new record.
    if (FindField(QStringLiteral("OBLAST_URC_DOKLA")))
        try {
            ZapisPole(FindField(QStringLiteral("OBLAST_URC_DOKLA")), KFaktury::OblastDleAdresy(Relace(), vydejce));
        } catch (std::exception& e) {
            ZpracujVyjimku(e, this, QStringLiteral("VydejceChange"));
        }
    if (Inicializuje())
        return;
    try {
        const QString dodavatel = TextPoleFaktury(FldActorObjct);
        // Only an empty or anonymous supplier is replaced; one already chosen stays, even if the
        // issuer is a unit of another organisation.
        if (!FldActorObjct || !KFaktury::JeOrganizacniJednotka(Relace(), vydejce)
            || !(dodavatel.isEmpty() || JeAnonymni(dodavatel)))
            return;
        TNastavenyPriznak meni(FMeniProtistranu);
        ZapisPole(FldActorObjct, KFaktury::OrganizaceJednotky(Relace(), vydejce));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("VydejceChange"));
    }
}
