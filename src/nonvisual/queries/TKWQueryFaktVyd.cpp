/*
 * Keeps the customer, recipient, bank account and destination area of an issued invoice in step.
 * ActorChange copies the customer to the linked fields and, when the recipient is given by
 * reference, writes it there too; PrijemceChange then sets the area and may send the unit's
 * organisation back as the customer. FMeniProtistranu stops the second pass from overwriting the
 * recipient, and Inicializuje() holds the exchange back while a new record is being filled.
 * PrijemceOdkazemChange starts the same path again when the reference is switched on or off.
 */
#include "nonvisual/queries/TKWQueryFaktVyd.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/KDruhyDokladu.h"
#include "nonvisual/queries/KFaktury.h"
#include "platform/data/TField.h"

const TKWQueTridaClass TKWQueryFaktVyd::Trida_ = {
    "TKWQueryFaktVyd", &TKWQueryFaktVyd::DejPrefixTridy,
    [](TComponent* owner) -> TKWQueryTrida* { return new TKWQueryFaktVyd(owner); }};

namespace {

// Static initialisation follows the order within the file, so Trida_ above is ready when its
// address is passed on here.
const TRegistraceTridyDotazu RegistraceFakturVydanych(&TKWQueryFaktVyd::Trida_);

} // namespace

TKWQueryFaktVyd::TKWQueryFaktVyd(TComponent* owner) : TKWQueryTridaDokla(owner)
{
    ZakladniKodTridy = DejPrefixTridy();
}

TKWQueryFaktVyd::~TKWQueryFaktVyd() = default;

TKSQLConnection& TKWQueryFaktVyd::Relace() const
{
    return *dynamic_cast<TKSQLConnection*>(Connection());
}

QString TKWQueryFaktVyd::TextPole(TField* pole) const
{
    return pole && !pole->IsNull() ? pole->AsString() : QString();
}

void TKWQueryFaktVyd::PripojFieldy(bool init)
{
    TKWQueryTridaDokla::PripojFieldy(init);
    // With init false both pointers become null and no handler is attached.
    FFldIdPrijemce = init ? FindField(QStringLiteral("ID_PRIJEMCE_PRODE")) : nullptr;
    FFldPrijemceOdkazem = init ? FindField(QStringLiteral("PRIJEMCE_ODKAZEM_PRODE")) : nullptr;
    if (FFldIdPrijemce)
        FFldIdPrijemce->OnChange = [this](TField* pole) { PrijemceChange(pole); };
    if (FFldPrijemceOdkazem)
        FFldPrijemceOdkazem->OnChange = [this](TField* pole) { PrijemceOdkazemChange(pole); };
}

void TKWQueryFaktVyd::DoOnNewRecord()
{
    TKWQueryTridaDokla::DoOnNewRecord();
    // Set only after the base has filled the record; until the method ends, the handlers treat
    // each write as part of the filling.
    TNastavenyPriznak inicializace(FInicializuje);
    if (GlobInfo)
        ZapisPole(FindField(QStringLiteral("DPH_AGENDA_DOKLA")), GlobInfo->PlatceDph());
    ZapisPole(FindField(QStringLiteral("STRANA_PAROV_DOKLA")), QStringLiteral("M"));
    ZapisPole(FindField(QStringLiteral("DPH_TYPPLN_DOKLA")), QStringLiteral("U"));
    const QString ucel = GetUcelDodavky();
    // A purpose that is already set stays; only an empty one or the filler "XX" becomes "PR".
    if (ucel.isEmpty() || ucel == QLatin1String("XX"))
        ZapisPole(FindField(QStringLiteral("UCEL_DODAV_DOKLA")), QStringLiteral("PR"));
}

void TKWQueryFaktVyd::NastavReadOnlyFieldu(quint8 stav)
{
    TField* odberatel = FldActorObjct;
    if (odberatel && Inicializuje()) {
        // A point-of-sale invoice keeps the customer of its sale.
        if (JeDokladVrok())
            odberatel->SetReadOnly(true);
    } else if (odberatel && static_cast<TDataSetState>(stav) == TDataSetState::dsEdit) {
        const bool spravce = Uzivatel && Uzivatel->GetAccountAdmin();
        // An account administrator may change the customer even on an issued or point-of-sale
        // invoice; for others either condition alone locks the field.
        odberatel->SetReadOnly(!spravce && (GetVystaven() || JeDokladVrok()));
    }
    // The base runs last here, so what it sets for the customer's field holds over the choice
    // above.
    TKWQueryTridaDokla::NastavReadOnlyFieldu(stav);
}

void TKWQueryFaktVyd::ActorChange(TField* field)
{
    TKWQueryTridaDokla::ActorChange(field);
    const QString odberatel = TextPole(field);
    // The document's counter-party and the customer are the same contact.
    ZapisPole(FindField(QStringLiteral("ID_ACTOR_DOKLA")), odberatel);
    ZapisPole(FindField(QStringLiteral("ID_ODBERATEL_PRODE")), odberatel);
    // A nested call, made while one of the two handlers writes the other's field, skips this block
    // but still updates the account below.
    if (!Inicializuje() && !FMeniProtistranu && FFldPrijemceOdkazem && FFldPrijemceOdkazem->AsBoolean()) {
        TNastavenyPriznak meni(FMeniProtistranu);
        try {
            // A unit as the customer is the recipient; its organisation
            // comes in as the customer through the recipient's handler.
            if (KFaktury::JeOrganizacniJednotka(Relace(), odberatel))
                field->Clear();
            // For a unit the customer is empty at this moment, which lets PrijemceChange put the
            // organisation in its place.
            ZapisPole(FFldIdPrijemce, odberatel);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, this, QStringLiteral("IdActorChange"));
        }
    }
    // The field is read anew: after a unit was chosen it may hold the organisation, and the
    // account must be that of the customer who stays.
    PrevezmiUcetOdberatele(TextPole(field));
    // Once there is a recipient, the area belongs to its address and is left to PrijemceChange.
    if (TextPole(FFldIdPrijemce).isEmpty() && !odberatel.isEmpty())
        try {
            ZapisPole(FindField(QStringLiteral("OBLAST_URC_DOKLA")), KFaktury::OblastDleAdresy(Relace(), odberatel));
        } catch (std::exception& e) {
            ZpracujVyjimku(e, this, QStringLiteral("IdActorChange"));
        }
}

void TKWQueryFaktVyd::PrevezmiUcetOdberatele(const QString& idOdberatele)
{
    TField* cislo = FindField(QStringLiteral("CISLO_BANUC_PARDO"));
    TField* swift = FindField(QStringLiteral("SWIFT_BANUC_PARDO"));
    try {
        // An empty customer is not looked up; the blank account is written so that the former
        // customer's does not stay. If the lookup throws, neither field is written.
        const KFaktury::TUcetSubjektu ucet =
            idOdberatele.isEmpty() ? KFaktury::TUcetSubjektu{} : KFaktury::DfltUcetSubjektu(Relace(), idOdberatele);
        ZapisPole(cislo, ucet.Cislo);
        ZapisPole(swift, ucet.Swift);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("OdberatelChange"));
    }
}

void TKWQueryFaktVyd::PrijemceChange(TField* field)
{
    const QString prijemce = TextPole(field);
    // Clearing the recipient touches neither the area nor the customer; PrijemceOdkazemChange
    // therefore calls ActorChange itself afterwards.
    if (prijemce.isEmpty())
        return;
    try {
        ZapisPole(FindField(QStringLiteral("OBLAST_URC_DOKLA")), KFaktury::OblastDleAdresy(Relace(), prijemce));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("IdActorChange"));
    }
    if (Inicializuje())
        return;
    try {
        TField* odberatel = FldActorObjct;
        const QString idOdberatele = TextPole(odberatel);
        // The organisation comes in only for a unit, and only over an empty or anonymous customer.
        if (!odberatel || !KFaktury::JeOrganizacniJednotka(Relace(), prijemce)
            || !(idOdberatele.isEmpty() || JeAnonymni(idOdberatele)))
            return;
        // Without the flag, the ActorChange run by the write below would put the organisation over
        // the unit just chosen as the recipient whenever the reference is on.
        TNastavenyPriznak meni(FMeniProtistranu);
        const QString organizace = KFaktury::OrganizaceJednotky(Relace(), prijemce);
        ZapisPole(odberatel, organizace);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("PrijemceChange"));
    }
}

void TKWQueryFaktVyd::PrijemceOdkazemChange(TField* field)
{
    if (Inicializuje())
        return;
    if (field->AsBoolean()) {
        // A recipient by reference is held by its ID alone, so the one written out is emptied
        // first.
        ZapisPole(FindField(QStringLiteral("PRIJEMCE_PRODE")), QVariant());
        ZapisPole(FFldIdPrijemce, TextPole(FldActorObjct));
    } else {
        ZapisPole(FFldIdPrijemce, QVariant());
        // With the recipient empty and the reference off, this call leaves the recipient alone and
        // takes the area and the account from the customer.
        ActorChange(FldActorObjct);
    }
}
