/*
 * Talks to the ISDS data-box service by SOAP over HTTPS. Each operation method hands its inner XML
 * to Volej, which wraps it in an envelope, has Odesli post it through libcurl, parses the answer
 * and checks that it belongs to the operation. The method then picks its values from the returned
 * TKIsdsOdpoved by local element name and returns the service's status. Transport errors, SOAP
 * faults and unusable answers raise EIsdsChyba, whereas a refusal by the service comes back in
 * TKIsdsStav and needs the caller's check. The factories at the end configure a port object from a
 * TKIsdsPristup.
 */
#include "mail/core/TISDSRio.h"

#include "nonvisual/framework/KXmlCteni.h"
#include "nonvisual/mail/TKUlozisteCertifikatu.h"
#include "platform/SecretFile.h"

#include <QDir>
#include <QFile>
#include <curl/curl.h>
#include <xercesc/dom/DOM.hpp>

const QString IsdsUserAgent = QStringLiteral("eLumravia ISDS client / https://www.lumravia.cz/");

namespace {

const QString SoapNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

// Xerces strings are null-terminated UTF-16, hence the cast; a null pointer becomes an empty
// string.
QString Xs(const XMLCh* text)
{
    return text ? QString::fromUtf16(reinterpret_cast<const char16_t*>(text)) : QString();
}

// Compares the local name alone, so the prefix the server chose does not matter. The namespace is
// not looked at; Volej checks it once for the response element.
bool JeJmeno(const xercesc::DOMNode* uzel, const QString& jmeno)
{
    return uzel->getNodeType() == xercesc::DOMNode::ELEMENT_NODE && Xs(uzel->getLocalName()) == jmeno;
}

// The elements of the given local name below the node, in document order.
void Najdi(const xercesc::DOMNode* uzel, const QString& jmeno, std::vector<const xercesc::DOMElement*>& nalez)
{
    for (const xercesc::DOMNode* dite = uzel->getFirstChild(); dite; dite = dite->getNextSibling()) {
        if (JeJmeno(dite, jmeno))
            nalez.push_back(static_cast<const xercesc::DOMElement*>(dite));
        // The search also goes below an element that matched, so nested elements of the same name
        // are listed too, the outer one first. Results are appended to whatever nalez already
        // holds.
        Najdi(dite, jmeno, nalez);
    }
}

// Gives the first match in document order at any depth, or null. The node itself must not be null,
// because Najdi reads its children at once.
const xercesc::DOMElement* Prvni(const xercesc::DOMNode* uzel, const QString& jmeno)
{
    std::vector<const xercesc::DOMElement*> nalez;
    Najdi(uzel, jmeno, nalez);
    return nalez.empty() ? nullptr : nalez.front();
}

// A missing element and an empty one both give an empty string, so callers that must tell them
// apart have to use Prvni.
QString TextPrvku(const xercesc::DOMNode* uzel, const QString& jmeno)
{
    const xercesc::DOMElement* prvek = Prvni(uzel, jmeno);
    return prvek ? Xs(prvek->getTextContent()).trimmed() : QString();
}

const xercesc::DOMElement* PrvniPotomek(const xercesc::DOMNode* uzel)
{
    // A null node is accepted, so that Volej can pass the result of Prvni straight in. Text and
    // comments before the first element are skipped.
    for (const xercesc::DOMNode* dite = uzel ? uzel->getFirstChild() : nullptr; dite; dite = dite->getNextSibling())
        if (dite->getNodeType() == xercesc::DOMNode::ELEMENT_NODE)
            return static_cast<const xercesc::DOMElement*>(dite);
    return nullptr;
}

QString Prvek(const char* jmeno, const QString& hodnota)
{
    // Both values go into one arg call, which fills the places in a single pass: a "%1" inside the
    // value stays as it is. The v20 prefix is bound by the envelope in Volej.
    return QStringLiteral("<v20:%1>%2</v20:%1>").arg(QLatin1String(jmeno), isds::XmlText(hodnota));
}

// libcurl calls this once for each piece of the body, so the pieces are appended. Returning a
// number other than the size received would make libcurl abort the transfer.
size_t PridejTelo(char* data, size_t velikost, size_t pocet, void* cil)
{
    static_cast<QByteArray*>(cil)->append(data, qsizetype(velikost * pocet));
    return velikost * pocet;
}

// The system's authorities (libcurl's bundle) and the given ones.
QByteArray Autority(CURL* c, const QStringList& soubory, const QString& operace)
{
    QByteArray pem;
    char* systemove = nullptr;
    // The blob set in Odesli takes the place of libcurl's own bundle, so the bundle has to be part
    // of it; otherwise servers signed by the system's authorities would be refused. A bundle that
    // cannot be opened is passed over, unlike a configured file, which raises.
    if (curl_easy_getinfo(c, CURLINFO_CAINFO, &systemove) == CURLE_OK && systemove) {
        QFile soubor(QString::fromLocal8Bit(systemove));
        if (soubor.open(QIODevice::ReadOnly))
            pem = soubor.readAll() + '\n';
    }
    for (const QString& cesta : soubory) {
        QFile soubor(cesta);
        if (!soubor.open(QIODevice::ReadOnly))
            throw EIsdsChyba(QStringLiteral("ISDS (%1): nelze přečíst soubor certifikačních autorit \"%2\".")
                                 .arg(operace, cesta));
        // The added line break keeps a file without one at its end from joining its last PEM line
        // to the first line of the next file.
        pem += soubor.readAll() + '\n';
    }
    return pem;
}

} // namespace

// The answer of one operation: the parsed envelope and its response element.
class TKIsdsOdpoved {
public:
    // The document owns the nodes that Odpoved points into, so the two have to stay together for
    // as long as the answer is read.
    TXmlDokument Dokument;
    const xercesc::DOMElement* Odpoved = nullptr;

    QString Text(const QString& jmeno) const { return TextPrvku(Odpoved, jmeno); }
    TKIsdsStav Stav() const
    {
        TKIsdsStav stav;
        // Message operations answer with dmStatus and box operations with dbStatus; the first one
        // found is used. With neither, Pritomen stays false and Uspech reports failure.
        for (const auto& [prvek, kod, zprava] : {std::tuple{"dmStatus", "dmStatusCode", "dmStatusMessage"},
                 std::tuple{"dbStatus", "dbStatusCode", "dbStatusMessage"}}) {
            if (const xercesc::DOMElement* s = Prvni(Odpoved, QLatin1String(prvek))) {
                stav.Pritomen = true;
                stav.Kod = TextPrvku(s, QLatin1String(kod));
                stav.Zprava = TextPrvku(s, QLatin1String(zprava));
                break;
            }
        }
        return stav;
    }
};

// Works on a copy: hosts, proxy, authorities and the test flag are kept and just the login fields
// change, so one base access can serve several accounts.
TKIsdsPristup TKIsdsPristup::SPrihlasenim(const TKIsdsPrihlaseni& prihlaseni) const
{
    TKIsdsPristup p = *this;
    p.Login = prihlaseni.Login;
    p.Heslo = prihlaseni.Heslo;
    p.ZpusobPrihlaseni = prihlaseni.ZpusobPrihlaseni;
    p.JmenoCertifikatu = prihlaseni.JmenoCertifikatu;
    p.HashCertifikatu = prihlaseni.HashCertifikatu;
    return p;
}

TKIsdsHostitele TKIsdsHostitele::ZTextu(const QString& text)
{
    TKIsdsHostitele h;
    const QStringList casti = text.split(u';');
    // The order is password host and certificate host for production, then the same two for test.
    // Text without exactly four parts, such as an empty one or one with a trailing semicolon,
    // leaves the default hosts; an empty part among four is taken as empty.
    if (casti.size() != 4)
        return h;
    h.HesloProdukce = casti[0].trimmed();
    h.CertProdukce = casti[1].trimmed();
    h.HesloTest = casti[2].trimmed();
    h.CertTest = casti[3].trimmed();
    return h;
}

// Gives the Base64 of the fingerprint, either whole or cut before its first zero byte. The bytes
// 41 42 00 43 (hex) give "QUIAQw==" when whole and "QUI=" when cut.
QString HashCertifikatuIsds(const QByteArray& otisk, bool cely)
{
    QByteArray bajty = otisk;
    if (!cely) {
        const qsizetype nula = bajty.indexOf('\0');
        if (nula >= 0)
            bajty.truncate(nula);
    }
    return QString::fromLatin1(bajty.toBase64());
}

std::vector<TKIsdsCertifikat> NactiCertifikatyIsds(const QString& slozka)
{
    // A passphrase others may read is no passphrase: its file is left out.
    const auto heslo = [](const QString& soubor) -> std::optional<QString> {
        try {
            return QString::fromUtf8(ReadSecretFile(soubor + QStringLiteral(".pw")).trimmed());
        } catch (const ESecretFileError&) {
            return std::nullopt;
        }
    };
    std::vector<TKIsdsCertifikat> certifikaty;
    for (const TKCertifikat& osobni : TKUlozisteCertifikatu(slozka, heslo).OsobniCertifikaty()) {
        TKIsdsCertifikat c;
        c.Soubor = osobni.Soubor;
        c.Jmeno = osobni.Nazev;
        // Both forms are kept, because VyberCertifikatIsds accepts a configured hash in either
        // one.
        c.Hash = HashCertifikatuIsds(osobni.Otisk, false);
        c.CelyHash = HashCertifikatuIsds(osobni.Otisk, true);
        QFile soubor(c.Soubor);
        const std::optional<QString> tajne = heslo(c.Soubor);
        // A certificate whose passphrase or file cannot be read is skipped without a message, so a
        // selection that names it finds nothing.
        if (!tajne || !soubor.open(QIODevice::ReadOnly))
            continue;
        c.P12 = soubor.readAll();
        c.Heslo = tajne->toUtf8();
        certifikaty.push_back(std::move(c));
    }
    return certifikaty;
}

// Returns the first certificate in list order that fits by hash or by name; a name match early in
// the list comes before a hash match later. Empty criteria are ignored, so two empty ones give
// null. The pointer leads into the given vector and is valid only while that stays unchanged.
const TKIsdsCertifikat* VyberCertifikatIsds(
    const std::vector<TKIsdsCertifikat>& certifikaty, const QString& hash, const QString& jmeno)
{
    for (const TKIsdsCertifikat& c : certifikaty) {
        if (!hash.isEmpty() && (hash == c.Hash || hash == c.CelyHash))
            return &c;
        if (!jmeno.isEmpty() && jmeno == c.Jmeno)
            return &c;
    }
    return nullptr;
}

bool TKIsdsStav::Uspech() const
{
    if (!Pritomen)
        return false;
    bool ok = false;
    // The code is compared as a number, so "0000" is success. An empty or non-numeric code is a
    // failure.
    const int cislo = Kod.trimmed().toInt(&ok);
    return ok && cislo == 0;
}

QString TKIsdsStav::TextChyby(const QString& veta) const
{
    if (!Pritomen)
        return veta;
    // The server's code and message are added just when a status was present; otherwise the
    // caller's sentence stands alone.
    return veta + QStringLiteral("\r\n *** Kód chyby z ISDS:") + Kod + QStringLiteral(", Zpráva: ") + Zprava
           + QStringLiteral("\r\n");
}

void TISDSRio::SetZpusobPrihlaseni(int zpusob)
{
    // The value later indexes the table of paths in SestavURL, so one outside 0 to 3 is ignored
    // and the previous way stays in force.
    if (zpusob < 0 || zpusob > 3)
        return;
    FZpusob = zpusob;
    SestavURL();
}

void TISDSRio::SetTestovaciProstredi(bool test)
{
    FTest = test;
    // Each of these setters rebuilds the address from the stored fields, so they may be called in
    // any order.
    SestavURL();
}

void TISDSRio::SetCestaPortu(const QString& cesta)
{
    FCestaPortu = cesta;
    SestavURL();
}

void TISDSRio::SetHostitele(const TKIsdsHostitele& hostitele)
{
    FHostitele = hostitele;
    SestavURL();
}

void TISDSRio::SestavURL()
{
    static const char* const Cesty[] = {"/DS/", "/certds/DS/", "/cert/DS/", "/hspis/DS/"};
    const QString& host = FZpusob == 0 ? (FTest ? FHostitele.HesloTest : FHostitele.HesloProdukce)
                                       : (FTest ? FHostitele.CertTest : FHostitele.CertProdukce);
    FUrl = QStringLiteral("https://") + host + QLatin1String(Cesty[FZpusob]) + FCestaPortu;
}

// Posts the body to FUrl and returns the raw answer. A new handle is made for each call, so no
// option, connection or login carries over to the next one.
QByteArray TISDSRio::Odesli(const QString& operace, const QByteArray& telo)
{
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        throw EIsdsChyba(QStringLiteral("ISDS (%1): knihovnu libcurl nelze spustit.").arg(operace));
    CURL* c = curl.get();
    const QByteArray url = FUrl.toUtf8(), agent = IsdsUserAgent.toUtf8();
    const QByteArray login = UserName.toUtf8(), heslo = Password.toUtf8();
    const QByteArray proxy = Proxy.toUtf8(), proxyLogin = ProxyUserName.toUtf8(), proxyHeslo = ProxyPassword.toUtf8();
    // Without configured authorities the array stays empty and libcurl's default verification
    // setup is left alone.
    const QByteArray autority = DuveryhodneCa.isEmpty() ? QByteArray() : Autority(c, DuveryhodneCa, operace);
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> hlavicky(nullptr, curl_slist_free_all);
    // curl_slist_append returns the head of the list, so ownership is released for the call and
    // taken back from its result.
    hlavicky.reset(curl_slist_append(hlavicky.release(), "Content-Type: text/xml; charset=utf-8"));
    hlavicky.reset(curl_slist_append(hlavicky.release(), "SOAPAction: \"\""));
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_USERAGENT, agent.constData());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, hlavicky.get());
    // This option makes the request a POST. libcurl does not copy the data, so telo must stay
    // alive until the transfer ends; the explicit size spares it from looking for a terminating
    // null.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, telo.constData());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, long(telo.size()));
    // Keeps libcurl from using signals, which would affect the whole process when several threads
    // run.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // The name and password are sent whenever a name is set, whatever the way of login.
    if (!UserName.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        curl_easy_setopt(c, CURLOPT_USERNAME, login.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, heslo.constData());
    }
    if (!autority.isEmpty()) {
        // With CURL_BLOB_NOCOPY libcurl reads the bytes where they are, so autority is declared at
        // function level; the small blob structure itself may go out of scope.
        curl_blob blob{const_cast<char*>(autority.constData()), size_t(autority.size()), CURL_BLOB_NOCOPY};
        curl_easy_setopt(c, CURLOPT_CAINFO_BLOB, &blob);
    }
    // The proxy only proxies: it is never also the list of hosts that
    // bypass it.
    if (!Proxy.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_PROXY, proxy.constData());
        if (!ProxyUserName.isEmpty()) {
            curl_easy_setopt(c, CURLOPT_PROXYUSERNAME, proxyLogin.constData());
            if (!ProxyPassword.isEmpty())
                curl_easy_setopt(c, CURLOPT_PROXYPASSWORD, proxyHeslo.constData());
        }
    }
    // Declared outside the block because the certificate blob below is not copied either: the P12
    // bytes have to last until curl_easy_perform returns.
    std::vector<TKIsdsCertifikat> certifikaty;
    if (FZpusob != 0) {
        certifikaty = NactiCertifikatyIsds(SlozkaCertifikatu);
        // Without a match the request goes without a certificate and the
        // service refuses it.
        if (const TKIsdsCertifikat* vybrany = VyberCertifikatIsds(certifikaty, HashCertifikatu, JmenoCertifikatu)) {
            curl_blob blob{const_cast<char*>(vybrany->P12.constData()), size_t(vybrany->P12.size()), CURL_BLOB_NOCOPY};
            curl_easy_setopt(c, CURLOPT_SSLCERT_BLOB, &blob);
            curl_easy_setopt(c, CURLOPT_SSLCERTTYPE, "P12");
            curl_easy_setopt(c, CURLOPT_KEYPASSWD, vybrany->Heslo.constData());
        }
    }
    char chyba[CURL_ERROR_SIZE] = {};
    QByteArray odpoved;
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, chyba);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, PridejTelo);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &odpoved);
    const CURLcode vysledek = curl_easy_perform(c);
    // The error buffer usually says more than the code; when libcurl left it empty, the general
    // text for the code is used.
    if (vysledek != CURLE_OK)
        throw EIsdsChyba(QStringLiteral("ISDS (%1): spojení se serverem %2 selhalo: %3")
                             .arg(operace, FUrl, QString::fromUtf8(*chyba ? chyba : curl_easy_strerror(vysledek))));
    long status = 0;
    // libcurl counts an HTTP error page as a successful transfer, so the status has to be checked
    // separately.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // A SOAP fault comes with 500 and is read as the answer.
    if (status != 200 && status != 500)
        throw EIsdsChyba(QStringLiteral("ISDS (%1): server odpověděl HTTP %2.").arg(operace).arg(status));
    return odpoved;
}

// Runs one operation from its inner XML to a checked response element. The operation name is used
// three times: for the request element, in error texts and, with "Response" added, for the element
// expected back.
TKIsdsOdpoved TISDSRio::Volej(const QString& operace, const QString& obsah)
{
    // The four texts are filled in by one arg call, so percent signs inside obsah are not taken
    // for further places.
    const QString telo = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                        "<soap:Envelope xmlns:soap=\"%1\" xmlns:v20=\"%2\"><soap:Body>"
                                        "<v20:%3>%4</v20:%3></soap:Body></soap:Envelope>")
                             .arg(SoapNs, isds::NS, operace, obsah);
    const QByteArray data = Odesli(operace, telo.toUtf8());
    const QString uvod = QStringLiteral("ISDS (%1): odpověď není platné XML: ").arg(operace);
    TKIsdsOdpoved odpoved;
    try {
        odpoved.Dokument = CtiXml(data.constData(), data.size(), nullptr, true, uvod);
    } catch (const EIsdsChyba&) {
        // Passed on unchanged; the next handler turns the library's other exceptions into
        // EIsdsChyba, so that callers have one type to catch.
        throw;
    } catch (const Exception& e) {
        throw EIsdsChyba(e.Message());
    }
    const xercesc::DOMElement* obalka = odpoved.Dokument->getDocumentElement();
    // If the root is not an Envelope, or Body is missing or empty, body is null and the last check
    // below raises.
    const xercesc::DOMElement* body = obalka && JeJmeno(obalka, QStringLiteral("Envelope"))
                                          ? PrvniPotomek(Prvni(obalka, QStringLiteral("Body")))
                                          : nullptr;
    // Tested before the response name, so that the server's own faultstring is reported and not
    // the general mismatch text.
    if (body && JeJmeno(body, QStringLiteral("Fault")))
        throw EIsdsChyba(QStringLiteral("ISDS (%1): server ohlásil chybu: %2")
                             .arg(operace, TextPrvku(body, QStringLiteral("faultstring"))));
    // For CreateMessage this demands CreateMessageResponse in the ISDS namespace; an answer to
    // some other operation is rejected even though it is valid XML.
    if (!body || !JeJmeno(body, operace + QStringLiteral("Response")) || Xs(body->getNamespaceURI()) != isds::NS)
        throw EIsdsChyba(QStringLiteral("ISDS (%1): odpověď serveru není odpovědí na tuto operaci.").arg(operace));
    odpoved.Odpoved = body;
    return odpoved;
}

TKIsdsStav TISDSRio::DummyOperation()
{
    return Volej(QStringLiteral("DummyOperation"), QString()).Stav();
}

TKIsdsStav TISDSRio::GetOwnerInfoFromLogin(isds::TDbOwnerInfo& vlastnik)
{
    // The operation takes no real input, so an empty dbDummy is sent. The outputs are overwritten
    // even when the status is a failure, and elements that are absent become empty strings.
    const TKIsdsOdpoved odpoved = Volej(QStringLiteral("GetOwnerInfoFromLogin"), Prvek("dbDummy", QString()));
    vlastnik.dbID = odpoved.Text(QStringLiteral("dbID"));
    vlastnik.firmName = odpoved.Text(QStringLiteral("firmName"));
    return odpoved.Stav();
}

TKIsdsStav TISDSRio::GetUserInfoFromLogin(isds::TDbUserInfo& uzivatel)
{
    const TKIsdsOdpoved odpoved = Volej(QStringLiteral("GetUserInfoFromLogin"), Prvek("dbDummy", QString()));
    uzivatel.userID = odpoved.Text(QStringLiteral("userID"));
    const QString prava = odpoved.Text(QStringLiteral("userPrivils"));
    bool ok = false;
    const qint64 cislo = prava.toLongLong(&ok);
    // A missing or empty element is allowed and stores 0, since the failed conversion yields 0;
    // text that is present but not a number raises.
    if (!prava.isEmpty() && !ok)
        throw EIsdsChyba(QStringLiteral("ISDS (GetUserInfoFromLogin): oprávnění \"%1\" nejsou číslo.").arg(prava));
    uzivatel.SetUserPrivils(cislo);
    return odpoved.Stav();
}

// Asks for one page of the list, given by posun and limit; going on to the next page is up to the
// caller.
TKIsdsStav TISDSRio::GetListOfReceivedMessages(const QDateTime& od, const QDateTime& doCasu, qint64 organizacniJednotka,
    int filtrStavu, int posun, int limit, std::vector<TKIsdsZaznam>& zaznamy)
{
    const QString operace = QStringLiteral("GetListOfReceivedMessages");
    const TKIsdsOdpoved odpoved
        = Volej(operace, Prvek("dmFromTime", od.toString(Qt::ISODateWithMs)) + Prvek("dmToTime", doCasu.toString(Qt::ISODateWithMs))
                             + Prvek("dmRecipientOrgUnitNum", QString::number(organizacniJednotka))
                             + Prvek("dmStatusFilter", QString::number(filtrStavu))
                             + Prvek("dmOffset", QString::number(posun)) + Prvek("dmLimit", QString::number(limit)));
    std::vector<const xercesc::DOMElement*> zaznamyXml;
    // A list without records is not an error: the loop does not run and the status alone is
    // returned.
    Najdi(odpoved.Odpoved, QStringLiteral("dmRecord"), zaznamyXml);
    try {
        for (const xercesc::DOMElement* prvek : zaznamyXml) {
            TKIsdsZaznam z;
            z.dmID = TextPrvku(prvek, QStringLiteral("dmID"));
            z.dmType = TextPrvku(prvek, QStringLiteral("dmType"));
            z.dmMessageStatus = int(isds::CtiInt64(TextPrvku(prvek, QStringLiteral("dmMessageStatus"))));
            z.dmDeliveryTime.NastavText(TextPrvku(prvek, QStringLiteral("dmDeliveryTime")));
            // Raised as a conversion error so that the handler below gives it the same wording as
            // a bad number or time.
            if (z.dmID.isEmpty())
                throw EConvertError(QStringLiteral("záznam zprávy nemá dmID"));
            // Records are added to what zaznamy already holds, which lets a caller collect pages
            // in one vector. If a later record is bad, those before it remain there after the
            // exception.
            zaznamy.push_back(std::move(z));
        }
    } catch (const EConvertError& e) {
        throw EIsdsChyba(QStringLiteral("ISDS (%1): chybný záznam seznamu zpráv: %2").arg(operace, e.Message()));
    }
    return odpoved.Stav();
}

TKIsdsStav TISDSRio::ConfirmDelivery(const QString& dmId)
{
    return Volej(QStringLiteral("ConfirmDelivery"), Prvek("dmID", dmId)).Stav();
}

TKIsdsStav TISDSRio::SignedMessageDownload(const QString& dmId, QByteArray& podpis)
{
    const TKIsdsOdpoved odpoved = Volej(QStringLiteral("SignedMessageDownload"), Prvek("dmID", dmId));
    // The signature is handed over in the text form it had in the XML; nothing is decoded here. It
    // is empty when the answer has no dmSignature, for instance with an error status.
    podpis = odpoved.Text(QStringLiteral("dmSignature")).toLatin1();
    return odpoved.Stav();
}

TKIsdsStav TISDSRio::MarkMessageAsDownloaded(const QString& dmId)
{
    return Volej(QStringLiteral("MarkMessageAsDownloaded"), Prvek("dmID", dmId)).Stav();
}

TKIsdsStav TISDSRio::CreateMessage(const isds::gMessageEnvelopeSub& obalka, const isds::TFilesArray& soubory, QString& dmId)
{
    const TKIsdsOdpoved odpoved = Volej(QStringLiteral("CreateMessage"), isds::VstupCreateMessage(obalka, soubory));
    // The new message's identifier is empty when the answer carries none, so the returned status
    // has to be checked before it is used.
    dmId = odpoved.Text(QStringLiteral("dmID"));
    return odpoved.Stav();
}

TKIsdsStav TISDSRio::SignedSentMessageDownload(const QString& dmId, QByteArray& podpis)
{
    const TKIsdsOdpoved odpoved = Volej(QStringLiteral("SignedSentMessageDownload"), Prvek("dmID", dmId));
    podpis = odpoved.Text(QStringLiteral("dmSignature")).toLatin1();
    return odpoved.Stav();
}

TKIsdsStav TISDSRio::GetDeliveryInfo(const QString& dmId, isds::TDelivery& doruceni)
{
    const QString operace = QStringLiteral("GetDeliveryInfo");
    const TKIsdsOdpoved odpoved = Volej(operace, Prvek("dmID", dmId));
    const TKIsdsStav stav = odpoved.Stav();
    const xercesc::DOMElement* dodejka = Prvni(odpoved.Odpoved, QStringLiteral("dmDelivery"));
    // Without a delivery element the caller gets the status and doruceni stays untouched.
    if (!dodejka)
        return stav;
    try {
        // The searches start at dmDelivery and not at the response, so the values come from the
        // delivery part. A conversion error part way leaves the fields set so far in doruceni.
        doruceni.dmDm.dmID = TextPrvku(dodejka, QStringLiteral("dmID"));
        doruceni.dmMessageStatus = isds::CtiInt64(TextPrvku(dodejka, QStringLiteral("dmMessageStatus")));
        doruceni.dmDeliveryTime.NastavText(TextPrvku(dodejka, QStringLiteral("dmDeliveryTime")));
        doruceni.dmAcceptanceTime.NastavText(TextPrvku(dodejka, QStringLiteral("dmAcceptanceTime")));
        std::vector<const xercesc::DOMElement*> udalosti;
        Najdi(dodejka, QStringLiteral("dmEvent"), udalosti);
        for (const xercesc::DOMElement* prvek : udalosti) {
            isds::TEvent u;
            u.dmEventTime.NastavText(TextPrvku(prvek, QStringLiteral("dmEventTime")));
            u.dmEventDescr = TextPrvku(prvek, QStringLiteral("dmEventDescr"));
            // Events are appended in document order, so a doruceni used before would keep its
            // older events.
            doruceni.dmEvents.push_back(std::move(u));
        }
    } catch (const EConvertError& e) {
        throw EIsdsChyba(QStringLiteral("ISDS (%1): chybná dodejka: %2").arg(operace, e.Message()));
    }
    return stav;
}

namespace {

std::unique_ptr<TISDSRio> DejPort(const TKIsdsPristup& p, const QString& cestaPortu)
{
    // SetZpusobPrihlaseni would ignore such a value and leave the object on its previous way, so
    // null is returned instead. Callers of the three factories have to test for it.
    if (p.ZpusobPrihlaseni < 0 || p.ZpusobPrihlaseni > 3)
        return nullptr;
    auto rio = std::make_unique<TISDSRio>();
    rio->UserName = p.Login;
    rio->Password = p.Heslo;
    rio->SetHostitele(p.Hostitele);
    rio->SetZpusobPrihlaseni(p.ZpusobPrihlaseni);
    rio->SetTestovaciProstredi(p.TestovaciProstredi);
    rio->SetCestaPortu(cestaPortu);
    rio->JmenoCertifikatu = p.JmenoCertifikatu;
    rio->HashCertifikatu = p.HashCertifikatu;
    rio->SlozkaCertifikatu = p.SlozkaCertifikatu;
    rio->DuveryhodneCa = p.DuveryhodneCa;
    // The proxy login is copied just together with an address; without one the request goes
    // without these proxy settings.
    if (!p.ProxyAdresa.isEmpty()) {
        rio->Proxy = p.ProxyAdresa;
        rio->ProxyUserName = p.ProxyUserName;
        rio->ProxyPassword = p.ProxyPassword;
    }
    return rio;
}

} // namespace

// The three factories differ only in the last part of the address: way 0 gives a path of
// "/DS/DsManage" here, "/DS/dz" and "/DS/dx" in the next two. An operation has to be called on the
// object made for its port.
std::unique_ptr<TISDSRio> GetdbAccessPortType(const TKIsdsPristup& pristup)
{
    return DejPort(pristup, QStringLiteral("DsManage"));
}

std::unique_ptr<TISDSRio> GetdmOperationsPortType(const TKIsdsPristup& pristup)
{
    return DejPort(pristup, QStringLiteral("dz"));
}

std::unique_ptr<TISDSRio> GetdmInfoPortType(const TKIsdsPristup& pristup)
{
    return DejPort(pristup, QStringLiteral("dx"));
}
