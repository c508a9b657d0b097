#include "nonvisual/mail/KIsdsXmlTypy.h"

#include <algorithm>

namespace isds {

namespace {

constexpr TZnackyXml ZnZadna{};
constexpr TZnackyXml ZnVolitelna = TZnackaXml::Volitelna;
constexpr TZnackyXml ZnNillable = TZnackaXml::Nillable;
constexpr TZnackyXml ZnAtribut = TZnackaXml::Atribut;
constexpr TZnackyXml ZnText = TZnackaXml::Text;
constexpr TZnackyXml ZnVolitelnyNil = ZnVolitelna | ZnNillable;
constexpr TZnackyXml ZnVolitelnyAtribut = ZnVolitelna | ZnAtribut;

TVlastnostXml Vl(const char* jmeno, TZnackyXml znacky = ZnZadna)
{
    return {QLatin1String(jmeno), znacky};
}

// Members that all carry the same marks.
std::vector<TVlastnostXml> VsechnyXml(std::initializer_list<const char*> jmena, TZnackyXml znacky)
{
    std::vector<TVlastnostXml> vlastnosti;
    for (const char* jmeno : jmena)
        vlastnosti.push_back(Vl(jmeno, znacky));
    return vlastnosti;
}

TTypXml SeznamXml(const char* trida, const char* jmenoXml, const char* polozka)
{
    return {QLatin1String(trida), TDruhTypuXml::Seznam, {QLatin1String(jmenoXml)}, {}, {}, QLatin1String(polozka)};
}

TTypXml VycetXml(const char* trida, const char* jmenoXml)
{
    return {QLatin1String(trida), TDruhTypuXml::Vycet, {QLatin1String(jmenoXml)}, {}, {}, {}};
}

TTypXml TridaXml(const char* trida, QStringList jmenaXml, const char* predek, std::vector<TVlastnostXml> vlastnosti)
{
    return {QLatin1String(trida), TDruhTypuXml::Trida, std::move(jmenaXml), QLatin1String(predek), std::move(vlastnosti), {}};
}

std::vector<TTypXml> RegistrujTypy()
{
    std::vector<TVlastnostXml> uzivatel = VsechnyXml({"biDate", "userID", "userType", "userPrivils"}, ZnNillable);
    uzivatel.push_back(Vl("userPrivilsA"));
    for (const char* jmeno : {"ic", "firmName", "caStreet", "caCity", "caZipCode"})
        uzivatel.push_back(Vl(jmeno, ZnNillable));
    uzivatel.push_back(Vl("caState", ZnVolitelnyNil));

    std::vector<TVlastnostXml> obalka = VsechnyXml({"dmSenderOrgUnit", "dmSenderOrgUnitNum", "dbIDRecipient",
        "dmRecipientOrgUnit", "dmRecipientOrgUnitNum", "dmToHands", "dmAnnotation", "dmRecipientRefNumber",
        "dmSenderRefNumber", "dmRecipientIdent", "dmSenderIdent", "dmLegalTitleLaw", "dmLegalTitleYear",
        "dmLegalTitleSect", "dmLegalTitlePar", "dmLegalTitlePoint", "dmPersonalDelivery", "dmAllowSubstDelivery"},
        ZnZadna);
    obalka.push_back(Vl("dmOVM", ZnVolitelnyNil));
    obalka.push_back(Vl("dmPublishOwnID", ZnVolitelnyNil));
    obalka.push_back(Vl("dmType", ZnVolitelnyAtribut));

    std::vector<TVlastnostXml> zaznam = VsechnyXml(
        {"dmOrdinal", "dmMessageStatus", "dmAttachmentSize", "dmDeliveryTime", "dmAcceptanceTime"}, ZnZadna);
    zaznam.push_back(Vl("dmType", ZnVolitelnyAtribut));

    std::vector<TVlastnostXml> zprava{Vl("dmType", ZnVolitelnyAtribut), Vl("dmDm"), Vl("dmHash")};
    for (const char* jmeno : {"dmQTimestamp", "dmDeliveryTime", "dmAcceptanceTime"})
        zprava.push_back(Vl(jmeno, ZnNillable));
    zprava.push_back(Vl("dmMessageStatus"));
    zprava.push_back(Vl("dmAttachmentSize", ZnNillable));
    // The system's own members: no part of the service's XML.
    for (const char* jmeno : {"SgnObsahOK", "SgnDuveryHodna", "SgnPodpisNevyprsel", "SgnPodpisNeodvolan",
             "SgnSouladMailAdr", "SgnNejsouJineProbl", "SgnPopis", "SgnVerified", "dmRejectionTime", "envelope"})
        zprava.push_back(Vl(jmeno));

    return {
        SeznamXml("TDbOwnersArray", "tDbOwnersArray", "TDbOwnerInfo"),
        SeznamXml("TDbUsersArray", "tDbUsersArray", "TDbUserInfo"),
        SeznamXml("TEventsArray", "tEventsArray", "TEvent"),
        SeznamXml("TFilesArray", "tFilesArray", "TdmFile"),
        SeznamXml("TRecipients", "tMultipleMessageRecipients", "TRecipient"),
        SeznamXml("TMultipleStatus", "tMultipleStatus", "TSingleStatus"),
        SeznamXml("TRecordsArray", "tRecordsArray", "TRecord"),
        SeznamXml("TStateChangesArray", "tStateChangesArray", "TStateChangesRecord"),
        VycetXml("TDbType", "tDbType"),
        VycetXml("TUserType", "tUserType"),
        TridaXml("TDbOwnerInfo", {QStringLiteral("tDbOwnerInfo")}, "",
            VsechnyXml({"dbID", "dbType", "ic", "pnFirstName", "pnMiddleName", "pnLastName", "pnLastNameAtBirth",
                        "firmName", "biDate", "biCity", "biCounty", "biState", "adCity", "adStreet",
                        "adNumberInStreet", "adNumberInMunicipality", "adZipCode", "adState", "nationality", "email",
                        "telNumber", "identifier", "registryCode", "dbState", "dbEffectiveOVM", "dbOpenAddressing"},
                ZnNillable)),
        TridaXml("TDbUserInfo", {QStringLiteral("tDbUserInfo")}, "", std::move(uzivatel)),
        TridaXml("TDbReqStatus", {QStringLiteral("tDbReqStatus")}, "",
            {Vl("dbStatusCode"), Vl("dbStatusMessage"), Vl("dbStatusRefNumber", ZnVolitelnyNil)}),
        TridaXml("TStatus", {QStringLiteral("tStatus")}, "", {Vl("dmStatusCode"), Vl("dmStatusMessage")}),
        TridaXml("TSingleStatus", {QStringLiteral("dmSingleStatus")}, "", {Vl("dmID", ZnVolitelna), Vl("dmStatus")}),
        TridaXml("TRecipient", {QStringLiteral("dmRecipient")}, "",
            {Vl("dbIDRecipient"), Vl("dmRecipientOrgUnit", ZnVolitelnyNil), Vl("dmRecipientOrgUnitNum", ZnVolitelnyNil),
                Vl("dmToHands", ZnNillable)}),
        TridaXml("THash", {QStringLiteral("tHash")}, "", {Vl("Text", ZnText), Vl("algorithm", ZnVolitelnyAtribut)}),
        TridaXml("TFile", {QStringLiteral("tFile")}, "", {Vl("dmEncodedContent", ZnVolitelna), Vl("dmXMLContent", ZnVolitelna)}),
        TridaXml("TdmFile", {QStringLiteral("dmFile")}, "TFile",
            VsechnyXml({"dmMimeType", "dmFileMetaType", "dmFileGuid", "dmUpFileGuid", "dmFileDescr", "dmFormat"}, ZnAtribut)),
        TridaXml("TEvent", {QStringLiteral("dmEvent")}, "", {Vl("dmEventTime"), Vl("dmEventDescr"), Vl("eventType")}),
        TridaXml("gMessageEnvelopeSub", {QStringLiteral("gMessageEnvelopeSub"), QStringLiteral("tMessageEnvelopeSub")}, "",
            std::move(obalka)),
        TridaXml("gMessageEnvelope", {QStringLiteral("gMessageEnvelope")}, "gMessageEnvelopeSub",
            VsechnyXml({"dmID", "dbIDSender", "dmSender", "dmSenderAddress", "dmSenderType", "dmRecipient",
                        "dmRecipientAddress", "dmAmbiguousRecipient"},
                ZnZadna)),
        TridaXml("tdmDm", {QStringLiteral("tdmDm")}, "gMessageEnvelope", {Vl("dmFiles")}),
        TridaXml("TRecord", {QStringLiteral("dmRecord"), QStringLiteral("tStateChangesRecord")}, "gMessageEnvelope",
            std::move(zaznam)),
        TridaXml("TStateChangesRecord", {QStringLiteral("tStateChangesRecord")}, "",
            {Vl("dmID"), Vl("dmEventTime"), Vl("dmMessageStatus")}),
        TridaXml("TDelivery", {QStringLiteral("tDelivery")}, "",
            {Vl("dmDm"), Vl("dmHash"), Vl("dmQTimestamp", ZnNillable), Vl("dmDeliveryTime", ZnNillable),
                Vl("dmAcceptanceTime", ZnNillable), Vl("dmMessageStatus"), Vl("dmEvents")}),
        TridaXml("TReturnedMessage", {QStringLiteral("tReturnedMessage"), QStringLiteral("tReturnedMessageEnvelope")}, "",
            std::move(zprava)),
    };
}

} // namespace

const std::vector<TTypXml>& RegistrovaneTypy()
{
    static const std::vector<TTypXml> typy = RegistrujTypy();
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
