#include "nonvisual/framework/KSystemUtils.h"

#include "platform/AppContext.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/FormatUtils.h"
#include "platform/SystemInfo.h"
#include "platform/TRegistry.h"
#include "platform/UserInteraction.h"

#include <QFile>
#include <QSysInfo>
#include <optional>
#include <xercesc/dom/DOM.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

namespace {

const QString KlicProduktu = QStringLiteral("\\Software\\Zornetsoft\\Lumravia");
const QString KlicDatabaze = QStringLiteral("\\Software\\Zornetsoft\\Lumravia\\Database");

bool ZvukyZapnuty_ = true;
std::optional<bool> XMLParserDostupny_;

// Creates one DOM document through the parser library and frees it again.
bool VytvorDokumentXML()
{
    using namespace xercesc;
    XMLPlatformUtils::Initialize();
    bool ok = false;
    {
        XMLCh* ls = XMLString::transcode("LS");
        DOMImplementation* impl = DOMImplementationRegistry::getDOMImplementation(ls);
        XMLString::release(&ls);
        if (impl) {
            DOMDocument* doc = impl->createDocument();
            ok = doc != nullptr;
            if (doc)
                doc->release();
        }
    }
    XMLPlatformUtils::Terminate();
    return ok;
}

} // namespace

int DejPristupKSouboru(const QString& soubor)
{
    QFile f(soubor);
    if (f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return 64;
    if (f.open(QIODevice::ReadOnly))
        return 32;
    return 16;
}

bool SouborLzeOtevrit(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly);
}

QString DejTempAdresar()
{
    return IncludeTrailingPathDelimiter(GetTempDir());
}

QString DejPromennouProstredi(const QString& jmeno)
{
    return qEnvironmentVariable(jmeno.toLocal8Bit().constData());
}

QString DejJmenoPocitace()
{
    for (const char* promenna : {"COMPUTERNAME", "PCID", "PPCID"}) {
        const QString jmeno = qEnvironmentVariable(promenna);
        if (!jmeno.isEmpty())
            return jmeno;
    }
    return QSysInfo::machineHostName();
}

QString DejVolneJmenoSouboru(const QString& cesta)
{
    if (!FileExists(cesta))
        return cesta;
    const QString pripona = ExtractFileExt(cesta);
    const QString zaklad = cesta.left(cesta.size() - pripona.size()) + QLatin1Char('_')
        + FormatDateTime(QStringLiteral("yyyymmdd"), Date());
    QString jmeno = zaklad + pripona;
    for (int n = 1; FileExists(jmeno); ++n)
        jmeno = zaklad + QLatin1Char('_') + QString::number(n) + pripona;
    return jmeno;
}

QString DejInstalacniAdresar()
{
    try {
        TRegistry reg(KEY_READ);
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        if (!reg.OpenKeyReadOnly(KlicProduktu) || !reg.ValueExists(QStringLiteral("InstallDir")))
            return {};
        return reg.ReadString(QStringLiteral("InstallDir"));
    } catch (const Exception&) {
        return {};
    }
}

void ZapisPosledniPrihlaseni(const QString& server, const QString& uzivatel, const QString& aplikace)
{
    if (uzivatel.isEmpty() || uzivatel == QLatin1String("ANONYMOUS"))
        return;
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    if (reg.OpenKey(KlicDatabaze + QLatin1Char('\\') + server, true)) {
        reg.WriteString(QStringLiteral("User"), uzivatel);
        reg.WriteString(QStringLiteral("Appl"), aplikace);
        reg.CloseKey();
    }
    if (reg.KeyExists(KlicDatabaze) && reg.OpenKey(KlicDatabaze, false))
        reg.WriteString(QStringLiteral("LastServer"), server);
}

QString DejDatovouSlozku()
{
    const QString slozka = GetUserDataDir();
    if (slozka.isEmpty())
        return {};
    ForceDirectories(slozka);
    return DirectoryExists(slozka) ? IncludeTrailingPathDelimiter(slozka) : QString();
}

bool VarujKdyzNe(bool podminka, const QString& zprava)
{
    if (!podminka)
        TAppContext::Current().UserInteraction().MessageDlg(zprava, TMsgDlgType::mtWarning, mbOK);
    return podminka;
}

IKZvukovaSluzba::~IKZvukovaSluzba() = default;

bool ZvukyZapnuty()
{
    return ZvukyZapnuty_;
}

void NastavZvukyZapnuty(bool zapnuto)
{
    ZvukyZapnuty_ = zapnuto;
}

void PrehrajZvukUdalosti(int druh)
{
    static const char* const udalosti[] = {
        "WindowsLogon",  "WindowsLogoff", "LumraviaNewAvi",     "LumraviaNewMail",   "LumraviaDelObj", "PrintComplete",
        ".Default",      "SystemNotification", "SystemExclamation", "SystemAsterisk", "SystemHand",
    };
    if (!ZvukyZapnuty_ || druh < 0 || druh >= int(std::size(udalosti)))
        return;
    if (auto* sluzba = TAppContext::Current().Find<IKZvukovaSluzba>())
        sluzba->Prehraj(QString::fromLatin1(udalosti[druh]), druh == 1);
}

bool JeXMLParserDostupny()
{
    if (XMLParserDostupny_)
        return *XMLParserDostupny_;
    XMLParserDostupny_ = false;
    try {
        XMLParserDostupny_ = VytvorDokumentXML();
    } catch (const xercesc::XMLException& e) {
        char* text = xercesc::XMLString::transcode(e.getMessage());
        const QString zprava = QString::fromLocal8Bit(text);
        xercesc::XMLString::release(&text);
        throw Exception(QStringLiteral("Knihovnu pro práci s XML nelze spustit: ") + zprava);
    }
    return *XMLParserDostupny_;
}

QByteArray BinarniRetezecNaPole(const QString& text)
{
    QByteArray pole;
    pole.reserve(text.size() * 2);
    for (QChar c : text) {
        pole.append(char(c.unicode() & 0xFF));
        pole.append(char(c.unicode() >> 8));
    }
    return pole;
}

QString PoleNaBinarniRetezec(const QByteArray& pole)
{
    QString text;
    text.reserve((pole.size() + 1) / 2);
    for (qsizetype i = 0; i < pole.size(); i += 2) {
        const auto nizsi = quint8(pole.at(i));
        const auto vyssi = i + 1 < pole.size() ? quint8(pole.at(i + 1)) : quint8(0);
        text.append(QChar(char16_t(nizsi | (vyssi << 8))));
    }
    return text;
}

