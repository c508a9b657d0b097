#include "dataslice/KDataSliceDefinice.h"

#include "platform/CodePage.h"
#include "platform/Exception.h"

#include <QRegularExpression>
#include <QSysInfo>
#include <memory>
#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLString.hpp>

using namespace xercesc;

namespace {

// Entity references a definition may expand; a handwritten one uses a few.
constexpr XMLSize_t NejvicRozvinutiEntit = 1000;

// The parser library stays initialised for the rest of the process once a
// definition was read.
void InicializujParser()
{
    static const bool hotovo = [] {
        XMLPlatformUtils::Initialize();
        return true;
    }();
    (void)hotovo;
}

QString Text(const XMLCh* text)
{
    return text ? QString::fromUtf16(reinterpret_cast<const char16_t*>(text)) : QString();
}

QString Atribut(const DOMElement* e, const char16_t* jmeno)
{
    return Text(e->getAttribute(reinterpret_cast<const XMLCh*>(jmeno)));
}

QString Jmeno(const DOMNode* n)
{
    return Text(n->getNodeName());
}

// The child elements of an element of the given name, in document order.
std::vector<const DOMElement*> Deti(const DOMElement* rodic, const QString& jmeno)
{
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
    for (const DOMElement* filtry : Deti(koren, QStringLiteral("filters")))
        for (const DOMElement* f : Deti(filtry, QStringLiteral("filter")))
            d.Filtry.push_back({Atribut(f, u"name"), Atribut(f, u"sql")});
    for (const DOMElement* vlozeni : Deti(koren, QStringLiteral("row_insert")))
        for (const DOMElement* v : Deti(vlozeni, QStringLiteral("slice_insert"))) {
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
    InicializujParser();
    XercesDOMParser parser;
    parser.setValidationScheme(XercesDOMParser::Val_Never);
    parser.setDoNamespaces(false);
    parser.setLoadExternalDTD(false);
    parser.setCreateEntityReferenceNodes(false);
    // Definitions never pull in outside files or addresses, nor let
    // entities expand a short text without bound.
    parser.setDisableDefaultEntityResolution(true);
    SecurityManager meze;
    meze.setEntityExpansionLimit(NejvicRozvinutiEntit);
    parser.setSecurityManager(&meze);
    HandlerBase chyby;
    parser.setErrorHandler(&chyby);
    // The text is already decoded: the parser reads its UTF-16 whatever the
    // declaration says.
    MemBufInputSource zdroj(reinterpret_cast<const XMLByte*>(xml.utf16()), XMLSize_t(xml.size()) * 2,
        "data_slice");
    zdroj.setEncoding(reinterpret_cast<const XMLCh*>(QSysInfo::ByteOrder == QSysInfo::LittleEndian ? u"UTF-16LE"
                                                                                                  : u"UTF-16BE"));
    try {
        parser.parse(zdroj);
    } catch (const SAXParseException& e) {
        Chyba(QStringLiteral("řádek %1, sloupec %2: %3")
                  .arg(e.getLineNumber())
                  .arg(e.getColumnNumber())
                  .arg(Text(e.getMessage())));
    } catch (const XMLException& e) {
        Chyba(Text(e.getMessage()));
    } catch (const DOMException& e) {
        Chyba(Text(e.getMessage()));
    }
    return CtiDokument(parser.getDocument());
}

QString DekodujSouborDefinice(const QByteArray& obsah)
{
    static const QRegularExpression deklarace(QStringLiteral(R"(^\s*<\?xml[^>]*encoding\s*=\s*["']([^"']*)["'])"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = deklarace.match(QString::fromLatin1(obsah.left(200)));
    if (m.hasMatch()) {
        const QString kodovani = m.captured(1).toLower();
        if (kodovani == QLatin1String("windows-1250") || kodovani == QLatin1String("cp1250"))
            return Cp1250ToUnicode(obsah);
    }
    return QString::fromUtf8(obsah);
}
