/*
 * Turns the XML text of a data slice definition into plain structs. The bytes of a file are first
 * decoded by DekodujSouborDefinice; CtiDefiniciRezu then parses the text and CtiDokument walks the
 * DOM through small helpers. The values are copied into QStrings, so the result outlives the
 * document. A missing root, slice name or query ends in an Exception.
 */
#include "dataslice/KDataSliceDefinice.h"

#include "nonvisual/framework/KXmlCteni.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"

#include <QRegularExpression>
#include <QSysInfo>
#include <memory>
#include <xercesc/dom/DOM.hpp>
#include <xercesc/util/XMLString.hpp>

using namespace xercesc;

namespace {

QString Text(const XMLCh* text)
{
    return text ? QString::fromUtf16(reinterpret_cast<const char16_t*>(text)) : QString();
}

QString Atribut(const DOMElement* e, const char16_t* jmeno)
{
    // A missing attribute comes back from the DOM as an empty string, so callers cannot tell it
    // from an empty one.
    return Text(e->getAttribute(reinterpret_cast<const XMLCh*>(jmeno)));
}

QString Jmeno(const DOMNode* n)
{
    return Text(n->getNodeName());
}

// The child elements of an element of the given name, in document order.
std::vector<const DOMElement*> Deti(const DOMElement* rodic, const QString& jmeno)
{
    // The pointers belong to the document and are valid only while it lives. Whitespace text and
    // comments between the elements are skipped by the node type test.
    std::vector<const DOMElement*> deti;
    for (const DOMNode* n = rodic->getFirstChild(); n; n = n->getNextSibling())
        if (n->getNodeType() == DOMNode::ELEMENT_NODE && Jmeno(n) == jmeno)
            deti.push_back(static_cast<const DOMElement*>(n));
    return deti;
}

const DOMElement* Dite(const DOMElement* rodic, const QString& jmeno)
{
    const auto deti = Deti(rodic, jmeno);
    return deti.empty() ? nullptr : deti.front();
}

QString Obsah(const DOMElement* e)
{
    return Text(e->getTextContent());
}

[[noreturn]] void Chyba(const QString& duvod)
{
    throw Exception(QStringLiteral("Chybná definice datového řezu: ") + duvod);
}

TKDefiniceRezu CtiDokument(const DOMDocument* doc)
{
    const DOMElement* koren = doc ? doc->getDocumentElement() : nullptr;
    if (!koren || Jmeno(koren) != QLatin1String("data_slice"))
        Chyba(QStringLiteral("chybí element 'data_slice'."));
    TKDefiniceRezu d;
    d.Nazev = Atribut(koren, u"name");
    if (d.Nazev.isEmpty())
        Chyba(QStringLiteral("element 'data_slice' nemá atribut 'name'."));
    const DOMElement* sql = Dite(koren, QStringLiteral("sql"));
    if (!sql)
        throw Exception(QStringLiteral("'sql' node not found..."));
    d.Sql = Obsah(sql).trimmed();
    if (d.Sql.isEmpty())
        Chyba(QStringLiteral("dotaz v elementu 'sql' je prázdný."));
    // Repeated "filters" blocks are joined in document order; an empty name or condition is kept
    // as it is.
    for (const DOMElement* filtry : Deti(koren, QStringLiteral("filters")))
        for (const DOMElement* f : Deti(filtry, QStringLiteral("filter")))
            d.Filtry.push_back({Atribut(f, u"name"), Atribut(f, u"sql")});
    for (const DOMElement* vlozeni : Deti(koren, QStringLiteral("row_insert")))
        for (const DOMElement* v : Deti(vlozeni, QStringLiteral("slice_insert"))) {
            // The param's attribute names the child's parameter and its trimmed content the
            // parent's field: name "P_ID" with content " ID " gives {"P_ID", "ID"}.
            TKDefiniceVlozeni dite{Atribut(v, u"name"), {}};
            for (const DOMElement* p : Deti(v, QStringLiteral("param")))
                dite.Vazby.push_back({Atribut(p, u"name"), Obsah(p).trimmed()});
            d.Vlozeni.push_back(std::move(dite));
        }
    return d;
}

} // namespace

TKDefiniceRezu CtiDefiniciRezu(const QString& xml)
{
    // The text is already decoded: the parser reads its UTF-16 whatever the
    // declaration says.
    const TXmlDokument doc = CtiXml(reinterpret_cast<const char*>(xml.utf16()), xml.size() * 2,
        QSysInfo::ByteOrder == QSysInfo::LittleEndian ? u"UTF-16LE" : u"UTF-16BE", false,
        QStringLiteral("Chybná definice datového řezu: "));
    return CtiDokument(doc.get());
}

QString DekodujSouborDefinice(const QByteArray& obsah)
{
    static const QRegularExpression deklarace(QStringLiteral(R"(^\s*<\?xml[^>]*encoding\s*=\s*["']([^"']*)["'])"),
        QRegularExpression::CaseInsensitiveOption);
    // Read as Latin-1, each byte becomes one character, so letters beyond ASCII cannot spoil the
    // search. Only the first 200 bytes are examined.
    const QRegularExpressionMatch m = deklarace.match(QString::fromLatin1(obsah.left(200)));
    if (m.hasMatch()) {
        const QString kodovani = m.captured(1).toLower();
        if (kodovani == QLatin1String("windows-1250") || kodovani == QLatin1String("cp1250"))
            return Cp1250ToUnicode(obsah);
    }
    return QString::fromUtf8(obsah);
}
