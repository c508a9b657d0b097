#include "nonvisual/framework/KXmlCteni.h"

#include "platform/Exception.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>

using namespace xercesc;

namespace {

// Entity references a text may expand; the system's own files use a few.
constexpr XMLSize_t NejvicRozvinutiEntit = 1000;

QString Text(const XMLCh* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

} // namespace

void XmlInicializuj()
{
    static const bool hotovo = [] {
        XMLPlatformUtils::Initialize();
        return true;
    }();
    (void)hotovo;
}

void TXmlUvolni::operator()(DOMDocument* doc) const
{
    doc->release();
}

TXmlDokument CtiXml(const char* data, qsizetype size, const char16_t* kodovani, bool jmenneProstory,
    const QString& uvod)
{
    XmlInicializuj();
    XercesDOMParser parser;
    parser.setValidationScheme(XercesDOMParser::Val_Never);
    parser.setDoNamespaces(jmenneProstory);
    parser.setLoadExternalDTD(false);
    parser.setCreateEntityReferenceNodes(false);
    parser.setDisableDefaultEntityResolution(true);
    SecurityManager meze;
    meze.setEntityExpansionLimit(NejvicRozvinutiEntit);
    parser.setSecurityManager(&meze);
    HandlerBase chyby;
    parser.setErrorHandler(&chyby);
    MemBufInputSource zdroj(reinterpret_cast<const XMLByte*>(data), XMLSize_t(size), "xml");
    if (kodovani)
        zdroj.setEncoding(kodovani);
    try {
        parser.parse(zdroj);
    } catch (const SAXParseException& e) {
        throw Exception(uvod + QStringLiteral("řádek %1, sloupec %2: %3")
                                   .arg(e.getLineNumber())
                                   .arg(e.getColumnNumber())
                                   .arg(Text(e.getMessage())));
    } catch (const XMLException& e) {
        throw Exception(uvod + Text(e.getMessage()));
    } catch (const DOMException& e) {
        throw Exception(uvod + Text(e.getMessage()));
    }
    return TXmlDokument(parser.adoptDocument());
}
