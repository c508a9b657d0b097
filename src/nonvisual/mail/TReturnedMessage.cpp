/*
 * Converts a returned message between XML and its members: envelope, files, hash, times and
 * status. NactiZXml parses the text through CtiDokument and keeps two copies, the text as
 * Windows-1250 bytes and the XML generated from the members just read. DejXml generates again and
 * compares, returning the kept bytes while nothing changed and newly built XML once something did.
 * DejXmlBezObsahu works on that result, and ZahodZpravu drops the message with its copies and
 * signature results. The free functions at the top find elements by namespace and read members as
 * their type descriptions bind them.
 */
#include "nonvisual/mail/TReturnedMessage.h"

#include "nonvisual/framework/KXmlCteni.h"
#include "nonvisual/mail/KIsdsXmlTypy.h"
#include "platform/Exception.h"
#include "platform/CodePage.h"

#include <QHash>
#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/XMLErrorCodes.hpp>

using namespace xercesc;
using namespace isds;

namespace {

const QString Crlf = QStringLiteral("\r\n");

// Marked as not returning, so callers may use a pointer right after testing it this way.
[[noreturn]] void ChybaZpravy(const QString& text)
{
    throw Exception(text);
}

QString Text(const XMLCh* text)
{
    // Xerces gives null for a missing namespace or value; it becomes an empty string, which can be
    // compared directly.
    return text ? QString::fromUtf16(text) : QString();
}

// A child element by namespace and local name.
DOMElement* Potomek(const DOMElement* rodic, const QString& ns, const QString& jmeno)
{
    // Accepting null lets calls be nested: when the outer element is missing, so is the inner one.
    if (!rodic)
        return nullptr;
    for (DOMElement* e = rodic->getFirstElementChild(); e; e = e->getNextElementSibling())
        if (Text(e->getNamespaceURI()) == ns && Text(e->getLocalName()) == jmeno)
            return e;
    return nullptr;
}

// A child element whose qualified or local name is the name, in any namespace.
DOMElement* PotomekDleJmena(const DOMElement* rodic, const QString& jmeno)
{
    // Unlike Potomek, this needs a parent that is not null.
    for (DOMElement* e = rodic->getFirstElementChild(); e; e = e->getNextElementSibling())
        if (Text(e->getNodeName()) == jmeno || Text(e->getLocalName()) == jmeno)
            return e;
    return nullptr;
}

QString Atribut(const DOMElement* e, const QString& jmeno)
{
    // A missing attribute reads as empty, just like an empty one; where the difference matters,
    // hasAttribute has to be asked first.
    return Text(e->getAttribute(reinterpret_cast<const XMLCh*>(jmeno.utf16())));
}

bool JeNil(const DOMElement* e)
{
    const QString nil = Text(e->getAttributeNS(
        reinterpret_cast<const XMLCh*>(u"http://www.w3.org/2001/XMLSchema-instance"), reinterpret_cast<const XMLCh*>(u"nil")));
    // XML Schema allows both spellings of a true boolean.
    return nil == QLatin1String("true") || nil == QLatin1String("1");
}

// A member's text as its marks bind it: an attribute of the object's
// element (the system's own form writes the message's dmType as a child,
// which is read when the attribute is not there), the element's own text,
// else the child element of its name; a nil child of a nillable member is
// empty.
QString Clen(const DOMElement* e, const TTypXml& typ, const QString& jmeno)
{
    // The text mark wins over the others, as such a member is the content of the element itself.
    if (typ.Ma(jmeno, TZnackaXml::Text))
        return Text(e->getTextContent());
    if (typ.Ma(jmeno, TZnackaXml::Atribut) && e->hasAttribute(reinterpret_cast<const XMLCh*>(jmeno.utf16())))
        return Atribut(e, jmeno);
    const DOMElement* potomek = PotomekDleJmena(e, jmeno);
    // Missing and nil both come back empty, so callers cannot tell them apart. Nil on a member not
    // marked nillable is ignored and its text is read.
    if (!potomek || (typ.Ma(jmeno, TZnackaXml::Nillable) && JeNil(potomek)))
        return {};
    return Text(potomek->getTextContent());
}

const TTypXml& XmlTyp(const char* trida)
{
    // The name must be one that TypTridy knows, because the result is dereferenced without a test.
    return *TypTridy(QLatin1String(trida));
}

// The message is looked for below the root, never as the root itself: directly under it when the
// root is the response, and one level deeper when CtiDokument had to wrap the text.
DOMElement* ElementZpravy(const DOMElement* koren)
{
    const QString jmeno = QStringLiteral("dmReturnedMessage");
    for (const QString& ns : {NSMessage, NS, NSSent})
        if (DOMElement* e = Potomek(koren, ns, jmeno))
            return e;
    // The response element of a wrapped text; the system's own form puts
    // it into the service's namespace, the service into its message one.
    for (const QString& ns : {NSMessage, NS})
        if (DOMElement* e = Potomek(Potomek(koren, ns, QStringLiteral("MessageDownloadResponse")), NSMessage, jmeno))
            return e;
    return nullptr;
}

// Every member assigned here is overwritten, so an element missing from the XML empties its text
// member instead of keeping an older value.
void CtiObalku(const DOMElement* e, tdmDm& dm)
{
    const TTypXml& typ = XmlTyp("tdmDm");
    // Binds the element and its type, so each line below needs only the member's name.
    const auto text = [e, &typ](const char* jmeno) { return Clen(e, typ, QLatin1String(jmeno)); };
    const auto boolean = [&text](const char* jmeno) { return CtiBoolean(text(jmeno)); };
    dm.dmID = text("dmID");
    dm.dbIDSender = text("dbIDSender");
    dm.dmSender = text("dmSender");
    dm.dmSenderAddress = text("dmSenderAddress");
    dm.dmSenderType = CtiInt64(text("dmSenderType"));
    dm.dmRecipient = text("dmRecipient");
    dm.dmRecipientAddress = text("dmRecipientAddress");
    dm.dmAmbiguousRecipient = boolean("dmAmbiguousRecipient");
    dm.dmSenderOrgUnit = text("dmSenderOrgUnit");
    dm.SetdmSenderOrgUnitNum(text("dmSenderOrgUnitNum"));
    dm.dbIDRecipient = text("dbIDRecipient");
    dm.dmRecipientOrgUnit = text("dmRecipientOrgUnit");
    dm.SetdmRecipientOrgUnitNum(text("dmRecipientOrgUnitNum"));
    dm.dmToHands = text("dmToHands");
    dm.dmAnnotation = text("dmAnnotation");
    dm.dmRecipientRefNumber = text("dmRecipientRefNumber");
    dm.dmSenderRefNumber = text("dmSenderRefNumber");
    dm.dmRecipientIdent = text("dmRecipientIdent");
    dm.dmSenderIdent = text("dmSenderIdent");
    dm.dmLegalTitleLaw = text("dmLegalTitleLaw");
    dm.dmLegalTitleYear = text("dmLegalTitleYear");
    dm.dmLegalTitleSect = text("dmLegalTitleSect");
    dm.dmLegalTitlePar = text("dmLegalTitlePar");
    dm.dmLegalTitlePoint = text("dmLegalTitlePoint");
    dm.dmPersonalDelivery = boolean("dmPersonalDelivery");
    dm.dmPublishOwnID.Nastav(boolean("dmPublishOwnID"));
    dm.dmAllowSubstDelivery = boolean("dmAllowSubstDelivery");
}

void CtiSoubor(const DOMElement* soubor, tdmDm& dm)
{
    // Encoded content is preferred; the XML content is used only when there is none.
    const DOMElement* obsah = Potomek(soubor, NS, QStringLiteral("dmEncodedContent"));
    if (!obsah)
        obsah = Potomek(soubor, NS, QStringLiteral("dmXMLContent"));
    // The content must be exactly one text node. An empty element has no child, and nested
    // elements or a CDATA section are no text node; each of these stops the reading of the whole
    // message.
    if (!obsah || obsah->getChildNodes()->getLength() != 1 || obsah->getFirstChild()->getNodeType() != DOMNode::TEXT_NODE)
        ChybaZpravy(QStringLiteral("Chyba ve struktuře Datové zprávy - příloha nemá obsah!"));
    // The file's attributes as its type binds them; a missing one is empty.
    QHash<QString, QString> atributy;
    // The names come from the type description; one it does not list is simply absent from the
    // hash and reads as empty below.
    for (const QString& jmeno : XmlTyp("TdmFile").SeZnackou(TZnackaXml::Atribut))
        atributy.insert(jmeno, Atribut(soubor, jmeno));
    // The content is handed over as the text found in the XML; no decoding happens here.
    dm.VytvorSoubor(Text(obsah->getFirstChild()->getNodeValue()), atributy.value(QStringLiteral("dmMimeType")),
        atributy.value(QStringLiteral("dmFormat")), atributy.value(QStringLiteral("dmUpFileGuid")),
        atributy.value(QStringLiteral("dmFileGuid")), atributy.value(QStringLiteral("dmFileMetaType")),
        atributy.value(QStringLiteral("dmFileDescr")));
}

void CtiCas(const DOMElement* zprava, const char* jmeno, TXsDateTime& cas)
{
    const QString text = Clen(zprava, XmlTyp("TReturnedMessage"), QLatin1String(jmeno));
    // An empty value, or a midnight without a date, leaves the time as it was.
    if (!text.isEmpty() && text != QLatin1String("T00:00:00"))
        cas.NastavText(text);
}

// The parser takes the text as characters: the encoding its declaration
// names does not count.
TXmlDokument Parsuj(const QString& xml, unsigned* kod)
{
    const QByteArray utf8 = xml.toUtf8();
    return CtiXml(utf8.constData(), utf8.size(), u"UTF-8", true, QStringLiteral("Datovou zprávu nelze přečíst: "),
        kod);
}

// Inside the wrapping root a declaration would stand where none may.
QString BezDeklarace(const QString& xml)
{
    // A byte order mark is removed first, since the declaration is recognised only at the very
    // start of the text.
    const QString text = xml.startsWith(u'\uFEFF') ? xml.mid(1) : xml;
    if (!text.startsWith(QLatin1String("<?xml")))
        return text;
    const qsizetype konec = text.indexOf(QLatin1String("?>"));
    // Continues after the two characters that close the declaration; one that is never closed
    // leaves the text as it is.
    return konec < 0 ? text : text.mid(konec + 2);
}

// Each content between the tags of the prefix emptied; false when a tag
// has no closing one after it.
bool VyprazdniObsahy(QByteArray& zbytek, QByteArray& vysledek, const QByteArray& zacatek, const QByteArray& konec)
{
    // Moves the finished part from zbytek to vysledek in each round. With "[" and "]" as the tags,
    // "a[xx]b[y]c" leaves "a[]b[]" in vysledek and "c" in zbytek. No opening tag at all also
    // counts as success.
    for (qsizetype p = zbytek.indexOf(zacatek); p >= 0; p = zbytek.indexOf(zacatek)) {
        const qsizetype c = zbytek.indexOf(konec, p);
        // Both buffers are already partly changed here, so the caller must discard them.
        if (c < 0)
            return false;
        vysledek += zbytek.left(p + zacatek.size()) + konec;
        zbytek.remove(0, c + konec.size());
    }
    return true;
}

} // namespace

// Both parts exist from the start, and ZahodZpravu replaces them rather than clearing them; other
// methods dereference them without a test.
TReturnedMessage::TReturnedMessage() : dmDm(std::make_unique<tdmDm>()), dmHash(std::make_unique<THash>()) {}

TReturnedMessage::~TReturnedMessage() = default;

// Reports just the content and certificate flags. Both are false after ZahodZpravu, so the text
// then shows two problems.
QString TReturnedMessage::SgnPopis() const
{
    return QStringLiteral("Neporušenost obsahu zásilky: ")
           + (SgnObsahOK ? QStringLiteral("OK") : QStringLiteral("PROBLÉM -> kontrolní součet nesouhlasí")) + Crlf
           + QStringLiteral("Důvěryhodnost certifikátu podpisu: ")
           + (SgnDuveryHodna ? QStringLiteral("OK") : QStringLiteral("PROBLÉM -> certifikát není důvěryhodný"));
}

// Makes an independent copy that the caller owns. It carries the recipient's box ID, the
// references, the legal title and the delivery options; the sender's box ID, the names and
// addresses of both sides and the files are left out.
std::unique_ptr<gMessageEnvelopeSub> TReturnedMessage::envelope() const
{
    auto kopie = std::make_unique<gMessageEnvelopeSub>();
    const tdmDm& dm = *dmDm;
    kopie->dmAnnotation = dm.dmAnnotation;
    kopie->dmAllowSubstDelivery = dm.dmAllowSubstDelivery;
    kopie->dmLegalTitleLaw = dm.dmLegalTitleLaw;
    kopie->dmLegalTitleYear = dm.dmLegalTitleYear;
    kopie->dmLegalTitleSect = dm.dmLegalTitleSect;
    kopie->dmLegalTitlePar = dm.dmLegalTitlePar;
    kopie->dmLegalTitlePoint = dm.dmLegalTitlePoint;
    kopie->dmOVM.Nastav(dm.dmOVM.Hodnota);
    kopie->dmPublishOwnID.Nastav(dm.dmPublishOwnID.Hodnota);
    kopie->dmPersonalDelivery = dm.dmPersonalDelivery;
    kopie->dmRecipientOrgUnit = dm.dmRecipientOrgUnit;
    kopie->SetdmRecipientOrgUnitNum(dm.dmRecipientOrgUnitNum());
    kopie->dmRecipientRefNumber = dm.dmRecipientRefNumber;
    kopie->dmRecipientIdent = dm.dmRecipientIdent;
    kopie->dmSenderOrgUnit = dm.dmSenderOrgUnit;
    kopie->SetdmSenderOrgUnitNum(dm.dmSenderOrgUnitNum());
    kopie->dmSenderRefNumber = dm.dmSenderRefNumber;
    kopie->dmSenderIdent = dm.dmSenderIdent;
    kopie->dmToHands = dm.dmToHands;
    kopie->dmType.Nastav(dm.dmType.Hodnota);
    kopie->dbIDRecipient = dm.dbIDRecipient;
    return kopie;
}

void TReturnedMessage::NactiZXml(const QString& xml)
{
    // Cleared before parsing, so a text that cannot be read leaves no earlier bytes for DejXml to
    // return.
    FRawXml.clear();
    FRawZFieldu.clear();
    // An empty text only drops the kept copies; the members are not touched.
    if (xml.isEmpty())
        return;
    CtiDokument(xml);
    // Stored only after the parsing succeeded. The second copy must be generated from the members
    // exactly as read, because DejXml recognises later changes by comparing with it.
    FRawXml = UnicodeToCp1250(xml);
    FRawZFieldu = GenerujXml();
}

void TReturnedMessage::CtiDokument(const QString& xml)
{
    unsigned kod = 0;
    TXmlDokument dokument;
    try {
        // The text is first tried as it stands; kod tells why the parser refused it.
        dokument = Parsuj(xml, &kod);
    } catch (const Exception&) {
        // Xerces reports this code when something other than a comment or an instruction follows
        // the root element, as when a text has several top elements. Other errors are passed on.
        if (kod != XMLErrs::ExpectedCommentOrPI)
            throw;
        // A root of our own makes several top elements well formed. This is the last try: an error
        // here goes to the caller.
        dokument = Parsuj(QStringLiteral("<lumradocroot>") + Crlf + BezDeklarace(xml) + Crlf
                              + QStringLiteral("</lumradocroot>") + Crlf,
            nullptr);
    }
    const DOMElement* koren = dokument ? dokument->getDocumentElement() : nullptr;
    if (!koren)
        ChybaZpravy(QStringLiteral("Nepodařilo se inicializovat XML dokument!"));
    const DOMElement* zprava = ElementZpravy(koren);
    if (!zprava)
        ChybaZpravy(QStringLiteral("Nepodařilo se najít kořenový element Datové zprávy!"));
    // A missing envelope is no error; dmDm then keeps what it held.
    if (const DOMElement* dm = Potomek(zprava, NS, QStringLiteral("dmDm"))) {
        CtiObalku(dm, *dmDm);
        // Whitespace between the files is no file.
        for (const DOMElement* soubor = Potomek(Potomek(dm, NS, QStringLiteral("dmFiles")), NS, QStringLiteral("dmFile"));
             soubor; soubor = soubor->getNextElementSibling())
            CtiSoubor(soubor, *dmDm);
    }
    // Likewise, a missing hash element leaves dmHash unchanged.
    if (const DOMElement* hash = Potomek(zprava, NS, QStringLiteral("dmHash"))) {
        const TTypXml& typ = XmlTyp("THash");
        dmHash->Text = Clen(hash, typ, QStringLiteral("Text"));
        dmHash->algorithm.Nastav(Clen(hash, typ, QStringLiteral("algorithm")));
    }
    const TTypXml& typ = XmlTyp("TReturnedMessage");
    dmQTimestamp = Clen(zprava, typ, QStringLiteral("dmQTimestamp"));
    // The times go through CtiCas because, unlike the members around them, they keep their value
    // when the XML has none.
    CtiCas(zprava, "dmDeliveryTime", dmDeliveryTime);
    CtiCas(zprava, "dmAcceptanceTime", dmAcceptanceTime);
    dmMessageStatus = CtiInt64(Clen(zprava, typ, QStringLiteral("dmMessageStatus")));
    dmAttachmentSize = CtiInt64(Clen(zprava, typ, QStringLiteral("dmAttachmentSize")));
    dmType.Nastav(Clen(zprava, typ, QStringLiteral("dmType")));
}

QByteArray TReturnedMessage::DejXml() const
{
    const QString zFieldu = GenerujXml();
    // Generated XML can differ from the received text in layout or prefixes even when the members
    // are equal, so the received bytes are preferred while the members still generate the same
    // XML. A changed dmAnnotation, for example, makes the two texts differ and the new one is
    // returned.
    if (!FRawXml.isEmpty() && zFieldu == FRawZFieldu)
        return FRawXml;
    return UnicodeToCp1250(zFieldu);
}

// The text declares windows-1250 but is still Unicode here; DejXml converts it. Changes to the
// layout or order affect the comparison there, and the prefixes q and p are searched for by
// DejXmlBezObsahu.
QString TReturnedMessage::GenerujXml() const
{
    const auto radek = [](int odsazeni, const QString& text) { return QString(odsazeni, u' ') + text + Crlf; };
    const auto prvek = [&radek](const char* jmeno, const QString& hodnota) {
        // Both values go into one arg call, so a "%1" inside the value is not taken for a
        // placeholder. The value is escaped first.
        return radek(4, QStringLiteral("<q:%1>%2</q:%1>").arg(QLatin1String(jmeno), XmlText(hodnota)));
    };
    // The indent of 27 puts the second namespace under the first: the opening bracket, prefix and
    // element name take 26 characters and the space one more. The status at the end is fixed, and
    // the last line has no CRLF.
    return radek(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"))
           + radek(0, QStringLiteral("<q:MessageDownloadResponse xmlns:q=\"%1\"").arg(NS))
           + radek(27, QStringLiteral("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"))
           + radek(2, QStringLiteral("<p:dmReturnedMessage xmlns:p=\"%1\">").arg(NSMessage))
           + prvek("dmType", dmType.Hodnota) + QString(4, u' ') + dmDm->DejXml() + Crlf
           + radek(4, QStringLiteral("<q:dmHash algorithm=\"%1\">%2</q:dmHash>")
                          .arg(XmlAtribut(dmHash->algorithm.Hodnota), XmlText(dmHash->Text)))
           + prvek("dmQTimestamp", dmQTimestamp) + prvek("dmDeliveryTime", dmDeliveryTime.DejText())
           + prvek("dmAcceptanceTime", dmAcceptanceTime.DejText())
           + prvek("dmMessageStatus", QString::number(dmMessageStatus))
           + prvek("dmAttachmentSize", QString::number(dmAttachmentSize)) + radek(2, QStringLiteral("</p:dmReturnedMessage>"))
           + radek(2, QStringLiteral("<q:dmStatus>")) + radek(4, QStringLiteral("<q:dmStatusCode>0000</q:dmStatusCode>"))
           + radek(4, QStringLiteral("<q:dmStatusMessage>Provedeno úspěšně.</q:dmStatusMessage>"))
           + radek(2, QStringLiteral("</q:dmStatus>")) + QStringLiteral("</q:MessageDownloadResponse>");
}

QByteArray TReturnedMessage::DejXmlBezObsahu() const
{
    QByteArray zbytek = DejXml();
    if (zbytek.isEmpty())
        return {};
    // The content tags may carry either prefix; q is assumed when p is not found.
    const QByteArray prefix = zbytek.contains("<p:dmEncodedContent>") ? "p" : "q";
    QByteArray vysledek;
    // An unclosed tag and a message without any encoded content both give an empty result.
    // Afterwards zbytek holds only what follows the last content.
    if (!VyprazdniObsahy(zbytek, vysledek, "<" + prefix + ":dmEncodedContent>", "</" + prefix + ":dmEncodedContent>")
        || vysledek.isEmpty())
        return {};
    // The timestamp comes after the files, so the remaining tail is enough to search. Its prefix
    // is found separately, as it may differ from that of the contents.
    const QByteArray razitko = zbytek.contains("<p:dmQTimestamp>") ? "p" : "q";
    const QByteArray zacatek = "<" + razitko + ":dmQTimestamp>";
    const QByteArray konec = "</" + razitko + ":dmQTimestamp>";
    const qsizetype p = zbytek.indexOf(zacatek);
    // A missing timestamp is accepted; one without its closing tag gives an empty result.
    if (p >= 0) {
        const qsizetype c = zbytek.indexOf(konec, p);
        if (c < 0)
            return {};
        // Removes the value and keeps both tags: with p = 10, an opening tag of 16 characters and
        // c = 30, the 4 bytes from position 26 go.
        zbytek.remove(p + zacatek.size(), c - p - zacatek.size());
    }
    return vysledek + zbytek;
}

void TReturnedMessage::ZahodZpravu()
{
    // New objects replace the old ones, so pointers or references into the former envelope or hash
    // are no longer valid.
    dmDm = std::make_unique<tdmDm>();
    dmHash = std::make_unique<THash>();
    // Overwritten explicitly, because CtiCas would keep the old times if the next message had
    // none.
    dmDeliveryTime.NastavText(QStringLiteral("0000-00-00T00:00:00"));
    dmAcceptanceTime.NastavText(QStringLiteral("0000-00-00T00:00:00"));
    // The kept bytes belong to the dropped message, so DejXml has to build from the members until
    // another text is read.
    FRawXml.clear();
    FRawZFieldu.clear();
    FPodepsanyObsah.clear();
    FPodepsanaData.clear();
    // Results of a signature check hold for one message only and must not carry over to the next.
    SgnObsahOK = SgnDuveryHodna = SgnPodpisNevyprsel = SgnPodpisNeodvolan = SgnSouladMailAdr = SgnNejsouJineProbl = false;
    FSgnVerified = false;
}
