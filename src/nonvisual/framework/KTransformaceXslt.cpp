#include "nonvisual/framework/KTransformaceXslt.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KXmlPamet.h"

#include <libxml/parser.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>
#include <memory>
#include <vector>

namespace {

using TDokumentXslt = std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)>;

// No network: the parser reads only the bytes it is given (external
// entities are not substituted).
constexpr int VolbyCteni = XML_PARSE_NONET;

TDokumentXslt Precti(const QByteArray& text, const char* jmeno)
{
    return {xmlReadMemory(text.constData(), int(text.size()), jmeno, nullptr, VolbyCteni), xmlFreeDoc};
}

// Every file and network access of the transformation is refused.
std::unique_ptr<xsltSecurityPrefs, void (*)(xsltSecurityPrefsPtr)> ZakazanyPristup()
{
    std::unique_ptr<xsltSecurityPrefs, void (*)(xsltSecurityPrefsPtr)> prefs(xsltNewSecurityPrefs(),
                                                                              xsltFreeSecurityPrefs);
    for (const xsltSecurityOption volba : {XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE,
                                           XSLT_SECPREF_CREATE_DIRECTORY, XSLT_SECPREF_READ_NETWORK,
                                           XSLT_SECPREF_WRITE_NETWORK})
        xsltSetSecurityPrefs(prefs.get(), volba, xsltSecurityForbid);
    return prefs;
}

// The name / value pairs as libxslt takes them, null-terminated.
std::vector<const char*> Parametry(const QList<QPair<QByteArray, QByteArray>>& parametry)
{
    std::vector<const char*> pole;
    for (const auto& [jmeno, hodnota] : parametry) {
        pole.push_back(jmeno.constData());
        pole.push_back(hodnota.constData());
    }
    pole.push_back(nullptr);
    return pole;
}

} // namespace

QString TransformujXslt(const QByteArray& styl, const QByteArray& data, const TKTextyXslt& texty,
                        const QList<QPair<QByteArray, QByteArray>>& parametry)
{
    TDokumentXslt stylDoc = Precti(styl, "styl.xsl");
    if (!stylDoc)
        throw ExceptLumravia(texty.NeplatnyStyl);
    xsltStylesheetPtr sablona = xsltParseStylesheetDoc(stylDoc.get());
    if (!sablona)
        throw ExceptLumravia(texty.NepouzitelnyStyl);
    stylDoc.release(); // the style sheet owns its document now
    std::unique_ptr<xsltStylesheet, void (*)(xsltStylesheetPtr)> styly(sablona, xsltFreeStylesheet);
    TDokumentXslt dataDoc = Precti(data, "data.xml");
    if (!dataDoc)
        throw ExceptLumravia(texty.NeplatnaData);
    const auto prefs = ZakazanyPristup();
    std::unique_ptr<xsltTransformContext, void (*)(xsltTransformContextPtr)> kontext(
        xsltNewTransformContext(sablona, dataDoc.get()), xsltFreeTransformContext);
    if (!kontext || xsltSetCtxtSecurityPrefs(prefs.get(), kontext.get()) != 0)
        throw ExceptLumravia(texty.Selhani);
    TDokumentXslt vystup(xsltApplyStylesheetUser(sablona, dataDoc.get(), Parametry(parametry).data(), nullptr, nullptr, kontext.get()),
                     xmlFreeDoc);
    xmlChar* text = nullptr;
    int delka = 0;
    if (!vystup || kontext->state != XSLT_STATE_OK
        || xsltSaveResultToString(&text, &delka, vystup.get(), sablona) != 0)
        throw ExceptLumravia(texty.Selhani);
    const QString vysledek = QString::fromUtf8(reinterpret_cast<const char*>(text), delka);
    UvolniXml(text);
    return vysledek;
}
