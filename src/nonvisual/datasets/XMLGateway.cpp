/*
 * Answers a WebDAV property request for one stored object and maps the object's stored path to its
 * address under "/lumravia". XG_Propfind creates the document and a request element, then hands
 * both the request and the D:multistatus root to the query chosen by the object's class; XG_Zapis
 * turns the finished tree into UTF-8 text. Elements are created with the prefix as part of a plain
 * name, so the xmlns attributes set on the root and on each D:prop are what give the prefixes a
 * meaning. The path functions read the root folders through the session on each call and keep
 * nothing between calls.
 */
#include "nonvisual/datasets/XMLGateway.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KWQueryExt.h"
#include "nonvisual/framework/KXmlCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKUserLumra.h"

#include <QDateTime>
#include <QLocale>
#include <memory>

#include <xercesc/dom/DOM.hpp>

using namespace xercesc;

namespace {

const QString KodSlozkyDokumentu = QStringLiteral("OBSLDS");
const QString KonecSdilene = QStringLiteral("/Sdílené");
const QString KorenUri = QStringLiteral("/lumravia");
const QString KorenPosty = QStringLiteral("/lumravia/posta");

// Xerces's strings are UTF-16 like QString's.
std::u16string X(const QString& text)
{
    return text.toStdU16String();
}

QString Q(const XMLCh* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

QString Nazev(const DOMNode* node)
{
    // Elements made by createElement have no local name, so they are compared by their full name,
    // prefix included; namespace-aware parsed ones are compared without the prefix.
    const XMLCh* mistni = node->getLocalName();
    return Q(mistni && *mistni ? mistni : node->getNodeName());
}

DOMElement* NovyElement(DOMDocument* doc, const QString& jmeno)
{
    // The temporary UTF-16 string lives until the call returns, which is enough because the
    // document keeps its own copy of the name.
    return doc->createElement(X(jmeno).c_str());
}

void PridejText(DOMElement* element, const QString& text)
{
    element->appendChild(element->getOwnerDocument()->createTextNode(X(text).c_str()));
}

const TKDatovaTrida* TridaSlozekDokumentu(TKSQLConnection* session)
{
    // Without a session, or with a user object of another type, the lookup is given a null class
    // list.
    auto* uzivatel = session ? dynamic_cast<TKUserLumra*>(session->UserLumra()) : nullptr;
    return TKDatoveTridy::DejTriduPodleKodu(uzivatel ? uzivatel->DatoveTridy() : nullptr, KodSlozkyDokumentu, true);
}

QString CestaObjektu(TKSQLConnection* session, const QString& id)
{
    // The ID goes in as an argument of the statement, so the SQL text is the same for each object.
    return session->DejSQLStr(QStringLiteral("SET :Result = ID2URI(:<Id)"), QString(),
                              {SQLArgId(QStringLiteral("Id"), id)});
}

// The path with its prefix replaced, when it begins with the prefix as a
// whole folder ("/Dokumenty" does not begin "/Dokumenty 2/x").
bool NahradPredponu(QString& cesta, const QString& predpona, const QString& nova)
{
    // The character after the prefix must be a slash or the end of the path. With the prefix
    // "/Dokumenty" and the replacement "/lumravia", "/Dokumenty/a" becomes "/lumravia/a" and
    // "/Dokumenty" alone becomes "/lumravia". An empty prefix matches any path that begins with a
    // slash. On false the path is unchanged, so a caller can go on to try another prefix.
    if (!cesta.startsWith(predpona, Qt::CaseSensitive)
        || (cesta.size() > predpona.size() && cesta.at(predpona.size()) != u'/'))
        return false;
    cesta = nova + cesta.mid(predpona.size());
    return true;
}

QDateTime VUtc(TDateTime value)
{
    return ToQDateTime(value).toUTC();
}

QString IsoText(const QDateTime& cas)
{
    return cas.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
}

// Elements, attributes and text: the only nodes the gateway makes.
void ZapisUzel(const DOMNode* node, QString& vystup)
{
    // Recurses in document order. Node types other than text, document and element are dropped
    // without a message.
    if (node->getNodeType() == DOMNode::TEXT_NODE) {
        vystup += XG_EscapeText(Q(node->getNodeValue()));
        return;
    }
    if (node->getNodeType() == DOMNode::DOCUMENT_NODE) {
        for (const DOMNode* dite = node->getFirstChild(); dite; dite = dite->getNextSibling())
            ZapisUzel(dite, vystup);
        return;
    }
    if (node->getNodeType() != DOMNode::ELEMENT_NODE)
        return;
    const QString jmeno = Q(node->getNodeName());
    vystup += u'<' + jmeno;
    const DOMNamedNodeMap* atributy = node->getAttributes();
    for (XMLSize_t i = 0; atributy && i < atributy->getLength(); ++i) {
        const DOMNode* atribut = atributy->item(i);
        vystup += u' ' + Q(atribut->getNodeName()) + QStringLiteral("=\"") + XG_EscapeText(Q(atribut->getNodeValue()))
            + u'"';
    }
    // An element without children is written in the short self-closing form, which is how a
    // property with an empty value appears.
    if (!node->hasChildNodes()) {
        vystup += QStringLiteral("/>");
        return;
    }
    vystup += u'>';
    for (const DOMNode* dite = node->getFirstChild(); dite; dite = dite->getNextSibling())
        ZapisUzel(dite, vystup);
    vystup += QStringLiteral("</") + jmeno + u'>';
}

// A Xerces document is freed by its release method, not by delete, and takes the nodes it owns
// with it.
struct TUvolniDokument {
    void operator()(DOMDocument* doc) const { doc->release(); }
};
using TDokument = std::unique_ptr<DOMDocument, TUvolniDokument>;

TDokument NovyDokument()
{
    // Xerces must be initialised before its DOM registry is used.
    XmlInicializuj();
    DOMImplementation* impl = DOMImplementationRegistry::getDOMImplementation(u"Core");
    if (!impl)
        throw ExceptLumravia(QStringLiteral("Knihovnu pro práci s XML nelze spustit."));
    return TDokument(impl->createDocument());
}

} // namespace

QString XG_Namespace(TKSQLConnection* session)
{
    const QString hodnota = session->DejPromennouStr(QStringLiteral("LUMRAVIA"), XG_PromennaNamespace);
    return hodnota.isEmpty() ? XG_DefaultNamespace : hodnota;
}

QString XG_MailRootPath(TKSQLConnection* session)
{
    return session->DejPromennouStr(QStringLiteral("LUMRAVIA"), XG_PromennaPosta);
}

qint64 XG_RootPrivateFolderId(TKSQLConnection* session)
{
    // A root ID that is empty or not a number turns into 0, which XG_ObjectUri takes to mean that
    // there is no such folder.
    return TridaSlozekDokumentu(session)->IdRootPrivate().toLongLong();
}

qint64 XG_RootSharedFolderId(TKSQLConnection* session)
{
    return TridaSlozekDokumentu(session)->IdRootShared().toLongLong();
}

QString XG_RootPrivateUri(TKSQLConnection* session)
{
    return CestaObjektu(session, QString::number(XG_RootPrivateFolderId(session)));
}

QString XG_SharedParentUri(TKSQLConnection* session)
{
    const QString cesta = CestaObjektu(session, QString::number(XG_RootSharedFolderId(session)));
    // The ending is compared without regard to case, then cut off by its length:
    // "/Dokumenty/Sdílené" gives "/Dokumenty". A shared folder at the top level gives an empty
    // string.
    if (!cesta.toUpper().endsWith(KonecSdilene.toUpper()))
        throw ExceptLumravia(QStringLiteral("Cesta sdílené kořenové složky dokumentů nekončí \"%1\": %2")
                                 .arg(KonecSdilene, cesta));
    return cesta.left(cesta.size() - KonecSdilene.size());
}

QString XG_ObjectUri(TKSQLConnection* session, const QString& id)
{
    // An empty result means that the object has no address here: its path is unknown, its class is
    // neither a document nor a mail one, or it lies outside the mapped folders.
    QString cesta = CestaObjektu(session, id);
    if (cesta.isEmpty())
        return {};
    const QString trida = session->DejTriduObjektu(id);
    if (trida == KodSlozkyDokumentu || trida.startsWith(QLatin1String("OBDM"))) {
        // The private root is tried first because it may lie below the shared folder's parent,
        // which would then match too and leave the private folder's name in the address. An empty
        // private path must be kept out, since as a prefix it would match any absolute path.
        const QString privatni = XG_RootPrivateFolderId(session) ? XG_RootPrivateUri(session) : QString();
        if (!privatni.isEmpty() && NahradPredponu(cesta, privatni, KorenUri))
            return cesta;
        // Replacing the parent rather than the shared folder itself keeps "/Sdílené" in the
        // address: "/Dokumenty/Sdílené/Plán" becomes "/lumravia/Sdílené/Plán", apart from the
        // private documents directly under "/lumravia".
        if (XG_RootSharedFolderId(session) && NahradPredponu(cesta, XG_SharedParentUri(session), KorenUri))
            return cesta;
        return {};
    }
    if (trida == QLatin1String("OBSLSK") || trida.startsWith(QLatin1String("OBKO"))) {
        // Mail is mapped only when a mail root is configured; without one the function falls
        // through to the empty result.
        const QString posta = XG_MailRootPath(session);
        if (!posta.isEmpty() && NahradPredponu(cesta, posta, KorenPosty))
            return cesta;
    }
    return {};
}

QString XG_HttpDate(TDateTime value)
{
    const QDateTime cas = VUtc(value);
    // The C locale keeps the day and month names English whatever language the application runs
    // in.
    const QLocale c = QLocale::c();
    return c.toString(cas, QStringLiteral("ddd, d MMM yyyy HH:mm:ss")) + QStringLiteral(" +0000");
}

QString XG_IsoDateZone(TDateTime value)
{
    // The offset is fixed text, correct only because the value has been converted to UTC first.
    return IsoText(VUtc(value)) + QStringLiteral("+0000");
}

QString XG_IsoDate(TDateTime value)
{
    // Unlike XG_IsoDateZone this neither converts to UTC nor appends an offset, so the two can
    // show different hours for the same value.
    return IsoText(ToQDateTime(value));
}

QString XG_EscapeText(const QString& text)
{
    // Used for both text nodes and attribute values, hence the escaped quotation mark. Characters
    // that XML 1.0 does not allow are left out, since a single one would make the whole answer
    // unreadable to a parser. Each "continue" in the switch moves the loop on to the next
    // character.
    QString vysledek;
    vysledek.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case u'&': vysledek += QLatin1String("&amp;"); continue;
        case u'<': vysledek += QLatin1String("&lt;"); continue;
        case u'>': vysledek += QLatin1String("&gt;"); continue;
        case u'"': vysledek += QLatin1String("&quot;"); continue;
        // Written as a reference because a parser would turn a literal carriage return into a line
        // feed.
        case u'\r': vysledek += QLatin1String("&#13;"); continue;
        case u'\t':
        case u'\n': vysledek += c; continue;
        case 0xFFFE:
        case 0xFFFF: continue;
        default: break;
        }
        if (c.unicode() < 0x20)
            continue;
        // A valid surrogate pair is copied as two units and the index steps over the second; half
        // a pair on its own is dropped.
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            vysledek += c;
            vysledek += text.at(++i);
        } else if (!c.isSurrogate()) {
            vysledek += c;
        }
    }
    return vysledek;
}

DOMElement* XG_FindChild(const DOMNode* node, const QString& name, Qt::CaseSensitivity cs)
{
    // Looks at direct children only and returns the first match; a null node or no match gives
    // null.
    for (DOMNode* dite = node ? node->getFirstChild() : nullptr; dite; dite = dite->getNextSibling())
        if (dite->getNodeType() == DOMNode::ELEMENT_NODE && Nazev(dite).compare(name, cs) == 0)
            return static_cast<DOMElement*>(dite);
    return nullptr;
}

bool XG_PropRequested(const DOMElement* prop, const QString& name)
{
    // A request without a property list asks for everything, whereas an empty list asks for
    // nothing. The comparison uses the full name with its prefix and is case-sensitive.
    if (!prop)
        return true;
    for (const DOMNode* dite = prop->getFirstChild(); dite; dite = dite->getNextSibling()) {
        const QString jmeno = Q(dite->getNodeName());
        if (jmeno == QLatin1String("all") || jmeno == name)
            return true;
    }
    return false;
}

DOMElement* XG_AddProp(DOMElement* parent, const QString& name, const QString& value, const QString& prefix)
{
    // The prefix defaults to "D". The new element is already attached to the parent when it is
    // returned, so callers can nest further properties in it.
    DOMElement* element = NovyElement(parent->getOwnerDocument(),
                                      (prefix.isEmpty() ? QStringLiteral("D") : prefix) + u':' + name);
    if (!value.isEmpty())
        PridejText(element, value);
    parent->appendChild(element);
    return element;
}

void XG_NewResponse(DOMDocument* doc, const QString& uri, const QString& ns, DOMElement*& prop, DOMElement*& response)
{
    // The response is not yet part of the tree; the caller has to append it. For XG_CtiMultistatus
    // to read the answer, the status must go into D:propstat, which is the parent of the returned
    // prop.
    response = NovyElement(doc, QStringLiteral("D:response"));
    XG_AddProp(response, QStringLiteral("href"), uri);
    DOMElement* propstat = XG_AddProp(response, QStringLiteral("propstat"));
    prop = XG_AddProp(propstat, QStringLiteral("prop"));
    prop->setAttribute(u"xmlns:agd", X(ns).c_str());
}

void XG_AddStatus(DOMElement* element, const QString& status)
{
    XG_AddProp(element, QStringLiteral("status"), status);
}

QString XG_Text(const DOMElement* element)
{
    // Reads just the first child: text that follows a nested element is not included, and an
    // element that starts with anything but a text node gives an empty string.
    const DOMNode* prvni = element ? element->getFirstChild() : nullptr;
    return prvni && prvni->getNodeType() == DOMNode::TEXT_NODE ? Q(prvni->getNodeValue()) : QString();
}

QByteArray XG_Zapis(const DOMNode* node)
{
    QString vystup = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    ZapisUzel(node, vystup);
    vystup += u'\n';
    // The conversion must stay UTF-8 to agree with the encoding named in the declaration above.
    return vystup.toUtf8();
}

DOMElement* XG_NovyPozadavek(DOMDocument* doc, const QString& depth, const QStringList& vlastnosti)
{
    // Builds the request as a query expects to receive it: an optional depth, an empty uri, and
    // the property names under webdavdoc, propfind and prop. The element is returned unattached,
    // so the caller releases it.
    DOMElement* pozadavek = NovyElement(doc, QStringLiteral("propfind"));
    if (!depth.isEmpty())
        PridejText(static_cast<DOMElement*>(pozadavek->appendChild(NovyElement(doc, QStringLiteral("depth")))), depth);
    pozadavek->appendChild(NovyElement(doc, QStringLiteral("uri")));
    DOMNode* webdav = pozadavek->appendChild(NovyElement(doc, QStringLiteral("webdavdoc")));
    DOMNode* propfind = webdav->appendChild(NovyElement(doc, QStringLiteral("propfind")));
    DOMNode* prop = propfind->appendChild(NovyElement(doc, QStringLiteral("prop")));
    // An empty list becomes the single name "all", which XG_PropRequested accepts for any
    // property.
    for (const QString& vlastnost : vlastnosti.isEmpty() ? QStringList{QStringLiteral("all")} : vlastnosti)
        prop->appendChild(NovyElement(doc, vlastnost));
    return pozadavek;
}

QByteArray XG_Propfind(TKSQLConnection* session, const QString& id, const QString& depth,
                       const QStringList& vlastnosti)
{
    TDokument doc = NovyDokument();
    DOMElement* multistatus = NovyElement(doc.get(), QStringLiteral("D:multistatus"));
    multistatus->setAttribute(u"xmlns:D", u"DAV:");
    doc->appendChild(multistatus);
    DOMElement* pozadavek = XG_NovyPozadavek(doc.get(), depth, vlastnosti);
    const QString trida = session->DejTriduObjektu(id);
    const TKWQueTridaClassRef tridaDotazu = trida.isEmpty() ? nullptr : GetClassPanelTridy(trida);
    // An object with no class, or a class with no query, still gets a well-formed answer: a
    // D:multistatus without responses.
    if (tridaDotazu) {
        // The connection, class and object ID are all set before Open, and the query is destroyed
        // at the end of this block, while the document it writes into still exists.
        std::unique_ptr<TKWQueryTrida> query(tridaDotazu->Vytvor(nullptr));
        query->SetConnection(session);
        query->SetKodTridy(trida);
        query->SetIdObjektu(id);
        query->Open();
        DOMElement* odpoved = nullptr;
        query->XG_find_property(pozadavek, multistatus, odpoved);
    }
    // The request was never attached to the tree, so it does not show in the output; it has to be
    // released while its document is alive.
    pozadavek->release();
    return XG_Zapis(doc.get());
}
