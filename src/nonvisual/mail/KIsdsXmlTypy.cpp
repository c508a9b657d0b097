#include "nonvisual/mail/KIsdsXmlTypy.h"

#include <algorithm>

namespace isds {

namespace {

constexpr TZnackyXml Zadna{};
constexpr TZnackyXml Volitelna = TZnackaXml::Volitelna;
constexpr TZnackyXml Nillable = TZnackaXml::Nillable;
constexpr TZnackyXml Atribut = TZnackaXml::Atribut;
constexpr TZnackyXml Textem = TZnackaXml::Text;
constexpr TZnackyXml VolitelnyNil = Volitelna | Nillable;
constexpr TZnackyXml VolitelnyAtribut = Volitelna | Atribut;

TVlastnostXml V(const char* jmeno, TZnackyXml znacky = Zadna)
{
    return {QLatin1String(jmeno), znacky};
}

// Members that all carry the same marks.
std::vector<TVlastnostXml> Vsechny(std::initializer_list<const char*> jmena, TZnackyXml znacky)
{
    std::vector<TVlastnostXml> vlastnosti;
    for (const char* jmeno : jmena)
        vlastnosti.push_back(V(jmeno, znacky));
    return vlastnosti;
}

TTypXml Seznam(const char* trida, const char* jmenoXml, const char* polozka)
{
    return {QLatin1String(trida), TDruhTypuXml::Seznam, {QLatin1String(jmenoXml)}, {}, {}, QLatin1String(polozka)};
}

TTypXml Vycet(const char* trida, const char* jmenoXml)
{
    return {QLatin1String(trida), TDruhTypuXml::Vycet, {QLatin1String(jmenoXml)}, {}, {}, {}};
}

TTypXml Trida(const char* trida, QStringList jmenaXml, const char* predek, std::vector<TVlastnostXml> vlastnosti)
{
    return {QLatin1String(trida), TDruhTypuXml::Trida, std::move(jmenaXml), QLatin1String(predek), std::move(vlastnosti), {}};
}

std::vector<TTypXml> Registruj()
{
    std::vector<TVlastnostXml> uzivatel = Vsechny({"biDate", "userID", "userType", "userPrivils"}, Nillable);
    uzivatel.push_back(V("userPrivilsA"));
    for (const char* jmeno : {"ic", "firmName", "caStreet", "caCity", "caZipCode"})
        uzivatel.push_back(V(jmeno, Nillable));
    uzivatel.push_back(V("caState", VolitelnyNil));

    std::vector<TVlastnostXml> obalka = Vsechny({"dmSenderOrgUnit", "dmSenderOrgUnitNum", "dbIDRecipient",
        "dmRecipientOrgUnit", "dmRecipientOrgUnitNum", "dmToHands", "dmAnnotation", "dmRecipientRefNumber",
        "dmSenderRefNumber", "dmRecipientIdent", "dmSenderIdent", "dmLegalTitleLaw", "dmLegalTitleYear",
        "dmLegalTitleSect", "dmLegalTitlePar", "dmLegalTitlePoint", "dmPersonalDelivery", "dmAllowSubstDelivery"},
        Zadna);
    obalka.push_back(V("dmOVM", VolitelnyNil));
    obalka.push_back(V("dmPublishOwnID", VolitelnyNil));
    obalka.push_back(V("dmType", VolitelnyAtribut));

    std::vector<TVlastnostXml> zaznam = Vsechny(
        {"dmOrdinal", "dmMessageStatus", "dmAttachmentSize", "dmDeliveryTime", "dmAcceptanceTime"}, Zadna);
    zaznam.push_back(V("dmType", VolitelnyAtribut));

    std::vector<TVlastnostXml> zprava{V("dmType", VolitelnyAtribut), V("dmDm"), V("dmHash")};
    for (const char* jmeno : {"dmQTimestamp", "dmDeliveryTime", "dmAcceptanceTime"})
        zprava.push_back(V(jmeno, Nillable));
    zprava.push_back(V("dmMessageStatus"));
    zprava.push_back(V("dmAttachmentSize", Nillable));
    // The system's own members: no part of the service's XML.
    for (const char* jmeno : {"SgnObsahOK", "SgnDuveryHodna", "SgnPodpisNevyprsel", "SgnPodpisNeodvolan",
             "SgnSouladMailAdr", "SgnNejsouJineProbl", "SgnPopis", "SgnVerified", "dmRejectionTime", "envelope"})
        zprava.push_back(V(jmeno));

    return {
        Seznam("TDbOwnersArray", "tDbOwnersArray", "TDbOwnerInfo"),
        Seznam("TDbUsersArray", "tDbUsersArray", "TDbUserInfo"),
        Seznam("TEventsArray", "tEventsArray", "TEvent"),
        Seznam("TFilesArray", "tFilesArray", "TdmFile"),
        Seznam("TRecipients", "tMultipleMessageRecipients", "TRecipient"),
        Seznam("TMultipleStatus", "tMultipleStatus", "TSingleStatus"),
        Seznam("TRecordsArray", "tRecordsArray", "TRecord"),
        Seznam("TStateChangesArray", "tStateChangesArray", "TStateChangesRecord"),
        Vycet("TDbType", "tDbType"),
        Vycet("TUserType", "tUserType"),
        Trida("TDbOwnerInfo", {QStringLiteral("tDbOwnerInfo")}, "",
            Vsechny({"dbID", "dbType", "ic", "pnFirstName", "pnMiddleName", "pnLastName", "pnLastNameAtBirth",
                        "firmName", "biDate", "biCity", "biCounty", "biState", "adCity", "adStreet",
                        "adNumberInStreet", "adNumberInMunicipality", "adZipCode", "adState", "nationality", "email",
                        "telNumber", "identifier", "registryCode", "dbState", "dbEffectiveOVM", "dbOpenAddressing"},
                Nillable)),
        Trida("TDbUserInfo", {QStringLiteral("tDbUserInfo")}, "", std::move(uzivatel)),
        Trida("TDbReqStatus", {QStringLiteral("tDbReqStatus")}, "",
            {V("dbStatusCode"), V("dbStatusMessage"), V("dbStatusRefNumber", VolitelnyNil)}),
        Trida("TStatus", {QStringLiteral("tStatus")}, "", {V("dmStatusCode"), V("dmStatusMessage")}),
        Trida("TSingleStatus", {QStringLiteral("dmSingleStatus")}, "", {V("dmID", Volitelna), V("dmStatus")}),
        Trida("TRecipient", {QStringLiteral("dmRecipient")}, "",
            {V("dbIDRecipient"), V("dmRecipientOrgUnit", VolitelnyNil), V("dmRecipientOrgUnitNum", VolitelnyNil),
                V("dmToHands", Nillable)}),
        Trida("THash", {QStringLiteral("tHash")}, "", {V("Text", Textem), V("algorithm", VolitelnyAtribut)}),
        Trida("TFile", {QStringLiteral("tFile")}, "", {V("dmEncodedContent", Volitelna), V("dmXMLContent", Volitelna)}),
        Trida("TdmFile", {QStringLiteral("dmFile")}, "TFile",
            Vsechny({"dmMimeType", "dmFileMetaType", "dmFileGuid", "dmUpFileGuid", "dmFileDescr", "dmFormat"}, Atribut)),
        Trida("TEvent", {QStringLiteral("dmEvent")}, "", {V("dmEventTime"), V("dmEventDescr"), V("eventType")}),
        Trida("gMessageEnvelopeSub", {QStringLiteral("gMessageEnvelopeSub"), QStringLiteral("tMessageEnvelopeSub")}, "",
            std::move(obalka)),
        Trida("gMessageEnvelope", {QStringLiteral("gMessageEnvelope")}, "gMessageEnvelopeSub",
            Vsechny({"dmID", "dbIDSender", "dmSender", "dmSenderAddress", "dmSenderType", "dmRecipient",
                        "dmRecipientAddress", "dmAmbiguousRecipient"},
                Zadna)),
        Trida("tdmDm", {QStringLiteral("tdmDm")}, "gMessageEnvelope", {V("dmFiles")}),
        Trida("TRecord", {QStringLiteral("dmRecord"), QStringLiteral("tStateChangesRecord")}, "gMessageEnvelope",
            std::move(zaznam)),
        Trida("TStateChangesRecord", {QStringLiteral("tStateChangesRecord")}, "",
            {V("dmID"), V("dmEventTime"), V("dmMessageStatus")}),
        Trida("TDelivery", {QStringLiteral("tDelivery")}, "",
            {V("dmDm"), V("dmHash"), V("dmQTimestamp", Nillable), V("dmDeliveryTime", Nillable),
                V("dmAcceptanceTime", Nillable), V("dmMessageStatus"), V("dmEvents")}),
        Trida("TReturnedMessage", {QStringLiteral("tReturnedMessage"), QStringLiteral("tReturnedMessageEnvelope")}, "",
            std::move(zprava)),
    };
}

} // namespace

const std::vector<TTypXml>& RegistrovaneTypy()
{
    static const std::vector<TTypXml> typy = Registruj();
    return typy;
}

const TTypXml* TypXml(const QString& jmenoXml)
{
    const auto& typy = RegistrovaneTypy();
    const auto nalez = std::find_if(typy.rbegin(), typy.rend(), [&](const TTypXml& t) { return t.JmenaXml.contains(jmenoXml); });
    return nalez == typy.rend() ? nullptr : &*nalez;
}

const TTypXml* TypTridy(const QString& trida)
{
    const auto& typy = RegistrovaneTypy();
    const auto nalez = std::find_if(typy.begin(), typy.end(), [&](const TTypXml& t) { return t.Trida == trida; });
    return nalez == typy.end() ? nullptr : &*nalez;
}

const TVlastnostXml* TTypXml::Vlastnost(const QString& jmeno) const
{
    for (const TVlastnostXml& v : Vlastnosti)
        if (v.Jmeno == jmeno)
            return &v;
    const TTypXml* predek = Predek.isEmpty() ? nullptr : TypTridy(Predek);
    return predek ? predek->Vlastnost(jmeno) : nullptr;
}

bool TTypXml::Ma(const QString& jmeno, TZnackaXml znacka) const
{
    const TVlastnostXml* v = Vlastnost(jmeno);
    return v && v->Znacky.testFlag(znacka);
}

// A member declared again stands where the descendant declares it.
std::vector<TVlastnostXml> TTypXml::VsechnyVlastnosti() const
{
    const TTypXml* predek = Predek.isEmpty() ? nullptr : TypTridy(Predek);
    std::vector<TVlastnostXml> vsechny;
    if (predek)
        for (TVlastnostXml& v : predek->VsechnyVlastnosti())
            if (std::none_of(Vlastnosti.begin(), Vlastnosti.end(), [&](const TVlastnostXml& w) { return w.Jmeno == v.Jmeno; }))
                vsechny.push_back(std::move(v));
    vsechny.insert(vsechny.end(), Vlastnosti.begin(), Vlastnosti.end());
    return vsechny;
}

QStringList TTypXml::SeZnackou(TZnackaXml znacka) const
{
    QStringList jmena;
    for (const TVlastnostXml& v : VsechnyVlastnosti())
        if (v.Znacky.testFlag(znacka))
            jmena << v.Jmeno;
    return jmena;
}

} // namespace isds
