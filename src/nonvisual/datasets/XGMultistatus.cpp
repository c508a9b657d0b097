/*
 * Turns the XML of a WebDAV multistatus answer into a list of plain structures. The text is parsed
 * into a DOM document, CtiDokument checks the root and walks its responses, and CtiOdpoved takes
 * the address, properties and status out of each. Whatever breaks the expected shape ends in
 * Chyba, which throws, so a caller gets either the whole list or an exception and no partial
 * result.
 */
#include "nonvisual/datasets/XGMultistatus.h"

#include "nonvisual/framework/KXmlCteni.h"
#include "platform/Exception.h"

#include <xercesc/dom/DOM.hpp>

using namespace xercesc;

namespace {

// Levels of elements below a property: the reading of structure and text
// recurses, so a deeper answer would overflow the stack.
constexpr int NejvicUrovni = 64;

const QString DavNamespace = QStringLiteral("DAV:");
const QString ChybaOdpovedi = QStringLiteral("Odpověď WebDAV nelze přečíst: ");

[[noreturn]] void Chyba(const QString& duvod)
{
    throw Exception(ChybaOdpovedi + duvod);
}

QString QX(const XMLCh* text)
{
    // Xerces returns null for an absent value, such as the namespace of an element that has none;
    // here that becomes an empty string.
    return text ? QString::fromUtf16(text) : QString();
}

// The element is "D:<jmeno>" of the namespace DAV:, whatever its prefix.
bool JeDav(const DOMNode* node, const char16_t* jmeno)
{
    return node->getNodeType() == DOMNode::ELEMENT_NODE && QX(node->getNamespaceURI()) == DavNamespace
        && QX(node->getLocalName()) == QString::fromUtf16(jmeno);
}

const DOMElement* PrvniElement(const DOMNode* node)
{
    for (const DOMNode* d = node->getFirstChild(); d; d = d->getNextSibling())
        if (d->getNodeType() == DOMNode::ELEMENT_NODE)
            return static_cast<const DOMElement*>(d);
    return nullptr;
}

const DOMElement* Dite(const DOMNode* node, const char16_t* jmeno)
{
    // Gives the first match or throws, so callers may use the result without testing it for null.
    for (const DOMNode* d = node->getFirstChild(); d; d = d->getNextSibling())
        if (JeDav(d, jmeno))
            return static_cast<const DOMElement*>(d);
    Chyba(QStringLiteral("prvek %1 nemá prvek D:%2.").arg(QX(node->getNodeName()), QString::fromUtf16(jmeno)));
}

// "name[children]" for each child element, in order.
QString Struktura(const DOMNode* node, int uroven)
{
    // The property itself is level 0, so elements down to 64 levels below it pass and one at level
    // 65 throws, even when it has no children.
    if (uroven > NejvicUrovni)
        Chyba(QStringLiteral("prvky jsou vnořeny hlouběji než %1 úrovní.").arg(NejvicUrovni));
    // A property holding b and c, with d inside c, gives "b[]c[d[]]"; text between the elements
    // leaves no trace.
    QString text;
    for (const DOMNode* d = node->getFirstChild(); d; d = d->getNextSibling())
        if (d->getNodeType() == DOMNode::ELEMENT_NODE)
            text += QX(d->getNodeName()) + u'[' + Struktura(d, uroven + 1) + u']';
    return text;
}

TXGOdpoved CtiOdpoved(const DOMNode* response)
{
    TXGOdpoved odpoved;
    odpoved.Href = QX(Dite(response, u"href")->getTextContent());
    const DOMElement* propstat = Dite(response, u"propstat");
    const DOMElement* prvni = PrvniElement(propstat);
    if (!prvni || !JeDav(prvni, u"prop"))
        Chyba(QStringLiteral("prvek D:propstat nezačíná prvkem D:prop."));
    // A missing declaration is no error: getAttribute then returns an empty string.
    odpoved.Namespace = QX(prvni->getAttribute(u"xmlns:agd"));
    for (const DOMNode* p = prvni->getFirstChild(); p; p = p->getNextSibling()) {
        // Line breaks and indentation between elements are nodes too, and are passed over.
        if (p->getNodeType() != DOMNode::ELEMENT_NODE)
            continue;
        const QString jmeno = QX(p->getNodeName());
        // The structure first: it bounds the depth the text is read from.
        odpoved.Struktury[jmeno] = Struktura(p, 0);
        // A property name that occurs twice is listed twice here, while both maps keep only the
        // last occurrence.
        odpoved.Vlastnosti << jmeno;
        odpoved.Hodnoty[jmeno] = QX(p->getTextContent());
    }
    odpoved.Status = QX(Dite(propstat, u"status")->getTextContent());
    return odpoved;
}

std::vector<TXGOdpoved> CtiDokument(const DOMDocument* doc)
{
    const DOMElement* koren = doc ? doc->getDocumentElement() : nullptr;
    if (!koren || !JeDav(koren, u"multistatus"))
        Chyba(QStringLiteral("chybí prvek D:multistatus."));
    std::vector<TXGOdpoved> odpovedi;
    for (const DOMNode* r = koren->getFirstChild(); r; r = r->getNextSibling()) {
        if (r->getNodeType() != DOMNode::ELEMENT_NODE)
            continue;
        if (!JeDav(r, u"response"))
            Chyba(QStringLiteral("prvek %1 v D:multistatus není D:response.").arg(QX(r->getNodeName())));
        odpovedi.push_back(CtiOdpoved(r));
    }
    return odpovedi;
}

} // namespace

std::vector<TXGOdpoved> XG_CtiMultistatus(const QByteArray& xml)
{
    const TXmlDokument doc = CtiXml(xml.constData(), xml.size(), nullptr, true, ChybaOdpovedi);
    // The results hold their own copies of the strings, so they stay valid after the document is
    // freed on return.
    return CtiDokument(doc.get());
}
