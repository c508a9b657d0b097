#include "common/IsdsTestEndpoint.h"

#include "nonvisual/framework/KXmlCteni.h"
#include "platform/SecretFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QThread>
#include <curl/curl.h>
#include <memory>
#include <stdexcept>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>

namespace test {

namespace {

// Shared by the req calls. With -nodes the private key is written unencrypted, so openssl asks for
// no passphrase and the key can be loaded without one.
const QStringList EcKlic = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
    QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};

// Replaces the whole content of an existing file, but does not create missing folders. A short
// write throws as a failed open does.
void Zapis(const QString& cesta, const QByteArray& data)
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(data) != data.size())
        throw std::runtime_error("the data-box endpoint's file cannot be written");
}

// Returns 24 random letters: bounded(26) gives 0 to 25, so each is from a to z and needs no
// quoting or escaping in an argument, a file or an environment variable.
QString NoveHeslo()
{
    QString heslo;
    for (int i = 0; i < 24; ++i)
        heslo += QChar(u'a' + QRandomGenerator::global()->bounded(26));
    return heslo;
}

// libcurl may call this several times for one answer, with data that has no terminating zero, so
// the pieces are appended by length. Returning any other number than the bytes received would make
// libcurl abort the transfer.
size_t PridejTelo(char* data, size_t velikost, size_t pocet, void* cil)
{
    static_cast<QByteArray*>(cil)->append(data, qsizetype(velikost * pocet));
    return velikost * pocet;
}

// Errors of a schema check as "line: text".
class TChybySchematu : public xercesc::HandlerBase {
public:
    QStringList Chyby;
    // Xerces' base handler ignores validation errors and throws on fatal ones; overriding both
    // collects them in Chyby instead, so the caller gets a list in either case.
    void error(const xercesc::SAXParseException& e) override { Pridej(e); }
    void fatalError(const xercesc::SAXParseException& e) override { Pridej(e); }

private:
    void Pridej(const xercesc::SAXParseException& e)
    {
        Chyby << QStringLiteral("%1: %2").arg(e.getLineNumber()).arg(QString::fromUtf16(e.getMessage()));
    }
};

} // namespace

TIsdsTestEndpoint::TIsdsTestEndpoint() : FHeslo(NoveHeslo())
{
    if (!FSlozka.isValid())
        throw std::runtime_error("no folder for the data-box endpoint");
    // Nabidni writes into this folder, and Zapis would fail if it were missing.
    QDir(FSlozka.path()).mkpath(QStringLiteral("zpravy"));
    // Url() addresses the server by IP, so the certificate needs the IP entry for a client's host
    // check to pass.
    Zapis(Cesta(QStringLiteral("server.ext")), "subjectAltName=IP:127.0.0.1,DNS:localhost\n");
    // Each authority with a signer; the test's one also signs the endpoint
    // and the client.
    const auto certifikat = [this](const QString& jmeno, const QString& ca, const QStringList& navic) {
        // Two openssl runs: a new key with a signing request, then the certificate signed by the
        // authority ca. The names are relative because OpenSsl runs in the endpoint's folder, and
        // the ca's .crt and .key must already be there. navic adds arguments to the signing step
        // only.
        return OpenSsl(QStringList{QStringLiteral("req"), QStringLiteral("-new")} + EcKlic
                   + QStringList{QStringLiteral("-keyout"), jmeno + QStringLiteral(".key"), QStringLiteral("-out"),
                       jmeno + QStringLiteral(".csr"), QStringLiteral("-subj"), QStringLiteral("/CN=") + jmeno})
                   == 0
               && OpenSsl(QStringList{QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                              jmeno + QStringLiteral(".csr"), QStringLiteral("-CA"), ca + QStringLiteral(".crt"),
                              QStringLiteral("-CAkey"), ca + QStringLiteral(".key"), QStringLiteral("-CAcreateserial"),
                              QStringLiteral("-out"), jmeno + QStringLiteral(".crt"), QStringLiteral("-days"),
                              QStringLiteral("2")}
                          + navic)
                      == 0;
    };
    bool ok = true;
    // The self-signed authority comes first because its signer is issued from it. The round for
    // "ca" leaves ca.crt and ca-podpis.crt with their keys, the round for "cizi-ca" the same under
    // its own name. After a failure ok stays false and the remaining openssl runs are skipped.
    for (const QString& ca : {QStringLiteral("ca"), QStringLiteral("cizi-ca")}) {
        ok = ok
             && OpenSsl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + EcKlic
                        + QStringList{QStringLiteral("-keyout"), ca + QStringLiteral(".key"), QStringLiteral("-out"),
                            ca + QStringLiteral(".crt"), QStringLiteral("-days"), QStringLiteral("2"),
                            QStringLiteral("-subj"), QStringLiteral("/CN=Lumravia ISDS test ") + ca})
                    == 0
             && certifikat(ca + QStringLiteral("-podpis"), ca, {});
    }
    // Both come from "ca", so they verify against CaCertFile() and not against
    // ForeignCaCertFile().
    ok = ok && certifikat(QStringLiteral("server"), QStringLiteral("ca"), {QStringLiteral("-extfile"), QStringLiteral("server.ext")})
         && certifikat(QStringLiteral("klient"), QStringLiteral("ca"), {});
    if (!ok)
        throw std::runtime_error("openssl could not make the data-box endpoint's certificates");

    // The settings replace the child's whole environment, so they start from a copy of this
    // process's. The login and password go this way and stay out of the argument list.
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QStringLiteral("ISDS_LOGIN"), Login());
    prostredi.insert(QStringLiteral("ISDS_HESLO"), FHeslo);
    FServer.setProcessEnvironment(prostredi);
    // The server's error output appears in the test's own output, where a failed start can be
    // read.
    FServer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    FServer.start(QStringLiteral("python3"), {QStringLiteral(LUMRA_ISDS_ENDPOINT_SCRIPT), FSlozka.path(),
                                                 Cesta(QStringLiteral("server.crt")), Cesta(QStringLiteral("server.key")),
                                                 CaCertFile()});
    // The port is not known in advance: it is read from the file "port" in the shared folder,
    // looked for every 20 ms for up to 20 seconds. If it never appears, the open below fails and
    // the constructor throws.
    QElapsedTimer cas;
    cas.start();
    QFile port(Cesta(QStringLiteral("port")));
    while (!port.exists() && cas.elapsed() < 20000 && FServer.state() != QProcess::NotRunning)
        QThread::msleep(20);
    if (!port.open(QIODevice::ReadOnly))
        throw std::runtime_error("the data-box endpoint did not start");
    FPort = port.readAll().trimmed().toInt();
}

TIsdsTestEndpoint::~TIsdsTestEndpoint()
{
    // Waiting after the kill lets the process end before the members, the folder among them, are
    // destroyed.
    FServer.kill();
    FServer.waitForFinished(5000);
}

QString TIsdsTestEndpoint::Url() const
{
    return QStringLiteral("https://127.0.0.1:%1/DS/dx").arg(FPort);
}

QString TIsdsTestEndpoint::Host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(FPort);
}

QString TIsdsTestEndpoint::CaCertFile() const
{
    return Cesta(QStringLiteral("ca.crt"));
}

QString TIsdsTestEndpoint::ForeignCaCertFile() const
{
    return Cesta(QStringLiteral("cizi-ca.crt"));
}

QString TIsdsTestEndpoint::ClientCertFile() const
{
    return Cesta(QStringLiteral("klient.crt"));
}

QString TIsdsTestEndpoint::ClientKeyFile() const
{
    return Cesta(QStringLiteral("klient.key"));
}

// Signs obsah with the signer of the chosen authority; with cizi set, the signature does not
// verify against CaCertFile(). The input and output have fixed names in the folder, so each call
// overwrites the last one's files and two calls must not overlap.
QByteArray TIsdsTestEndpoint::Podepis(const QByteArray& obsah, bool cizi) const
{
    const QString ca = cizi ? QStringLiteral("cizi-ca") : QStringLiteral("ca");
    Zapis(Cesta(QStringLiteral("obsah.xml")), obsah);
    // -nodetach puts the content inside the signature and -binary keeps its bytes, without
    // converting line ends.
    if (OpenSsl({QStringLiteral("cms"), QStringLiteral("-sign"), QStringLiteral("-nodetach"), QStringLiteral("-binary"),
            QStringLiteral("-in"), QStringLiteral("obsah.xml"), QStringLiteral("-signer"), ca + QStringLiteral("-podpis.crt"),
            QStringLiteral("-inkey"), ca + QStringLiteral("-podpis.key"), QStringLiteral("-outform"), QStringLiteral("DER"),
            QStringLiteral("-out"), QStringLiteral("podepsana.zfo")})
        != 0)
        throw std::runtime_error("openssl could not sign the data-box message");
    QFile soubor(Cesta(QStringLiteral("podepsana.zfo")));
    if (!soubor.open(QIODevice::ReadOnly))
        throw std::runtime_error("the signed data-box message cannot be read");
    return soubor.readAll();
}

// dmId becomes the file name, so offering the same one again replaces the message. Whether the
// element and the signed form belong together is not checked here.
void TIsdsTestEndpoint::Nabidni(const QString& dmId, const QByteArray& elementZpravy, const QByteArray& podepsana) const
{
    Zapis(Cesta(QStringLiteral("zpravy/") + dmId + QStringLiteral(".xml")), elementZpravy);
    Zapis(Cesta(QStringLiteral("zpravy/") + dmId + QStringLiteral(".zfo")), podepsana);
}

QList<QByteArray> TIsdsTestEndpoint::Pozadavky() const
{
    QList<QByteArray> pozadavky;
    // Requests are numbered from 1 and the first number without a file ends the list: with 1.xml
    // and 2.xml present, two items come back in that order. No request yet gives an empty list.
    for (int i = 1;; ++i) {
        QFile soubor(Cesta(QStringLiteral("pozadavky/%1.xml").arg(i)));
        if (!soubor.open(QIODevice::ReadOnly))
            return pozadavky;
        pozadavky << soubor.readAll();
    }
}

QStringList TIsdsTestEndpoint::CestyPozadavku() const
{
    QStringList cesty;
    // Counts as Pozadavky() does, so the item at an index belongs to the request at the same index
    // there, as long as each number has both files.
    for (int i = 1;; ++i) {
        QFile soubor(Cesta(QStringLiteral("pozadavky/%1.path").arg(i)));
        if (!soubor.open(QIODevice::ReadOnly))
            return cesty;
        cesty << QString::fromUtf8(soubor.readAll());
    }
}

void TIsdsTestEndpoint::NastavSoubor(const QString& jmeno, const QByteArray& obsah) const
{
    Zapis(Cesta(jmeno), obsah);
}

// Leaves jmeno.p12 and its password file in slozka and returns the certificate in DER form; the
// key, request and certificate files stay in the endpoint's folder. A repeated jmeno overwrites
// the earlier files.
QByteArray TIsdsTestEndpoint::UlozKlientskyCertifikat(
    const QString& slozka, const QString& jmeno, const QString& cn, bool cizi) const
{
    const QString ca = cizi ? QStringLiteral("cizi-ca") : QStringLiteral("ca");
    // slozka has to be absolute: openssl runs in the endpoint's folder and would resolve a
    // relative path there, while the password file is written by this process.
    const QString p12 = QDir(slozka).filePath(jmeno + QStringLiteral(".p12"));
    const QString heslo = NoveHeslo();
    // The suffix keeps these apart from the constructor's files: the name "klient" gives
    // klient-p12.key, and klient.key stays as it was.
    const QString klic = jmeno + QStringLiteral("-p12.key"), zadost = jmeno + QStringLiteral("-p12.csr"),
                  crt = jmeno + QStringLiteral("-p12.crt");
    // -utf8 allows letters outside ASCII in cn. A slash in cn would begin another field of the
    // subject.
    const bool ok = OpenSsl(QStringList{QStringLiteral("req"), QStringLiteral("-new")} + EcKlic
                            + QStringList{QStringLiteral("-keyout"), klic, QStringLiteral("-out"), zadost,
                                QStringLiteral("-utf8"), QStringLiteral("-subj"), QStringLiteral("/CN=") + cn})
                        == 0
                    && OpenSsl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), zadost,
                           QStringLiteral("-CA"), ca + QStringLiteral(".crt"), QStringLiteral("-CAkey"),
                           ca + QStringLiteral(".key"), QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), crt,
                           QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-outform"), QStringLiteral("PEM")})
                           == 0
                    && OpenSsl({QStringLiteral("pkcs12"), QStringLiteral("-export"), QStringLiteral("-in"), crt,
                           QStringLiteral("-inkey"), klic, QStringLiteral("-out"), p12, QStringLiteral("-passout"),
                           QStringLiteral("pass:") + heslo})
                           == 0
                    && OpenSsl({QStringLiteral("x509"), QStringLiteral("-in"), crt, QStringLiteral("-outform"),
                           QStringLiteral("DER"), QStringLiteral("-out"), crt + QStringLiteral(".der")})
                           == 0;
    if (!ok)
        throw std::runtime_error("openssl could not make the client certificate");
    WriteSecretFile(p12 + QStringLiteral(".pw"), heslo.toUtf8());
    QFile der(Cesta(crt + QStringLiteral(".der")));
    if (!der.open(QIODevice::ReadOnly))
        throw std::runtime_error("the client certificate cannot be read");
    return der.readAll();
}

// Returns openssl's exit code, or -1 when it did not start, crashed or ran over 60 seconds;
// callers take only 0 as success. Its output is captured and not shown.
int TIsdsTestEndpoint::OpenSsl(const QStringList& argumenty) const
{
    QProcess proces;
    proces.setWorkingDirectory(FSlozka.path());
    proces.setProcessChannelMode(QProcess::MergedChannels);
    proces.start(QStringLiteral("openssl"), argumenty);
    if (!proces.waitForFinished(60000))
        return -1;
    return proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1;
}

QString TIsdsTestEndpoint::Cesta(const QString& jmeno) const
{
    return FSlozka.filePath(jmeno);
}

QByteArray IsdsVolani(const TIsdsTestEndpoint& endpoint, const QByteArray& soapTelo)
{
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        throw std::runtime_error("libcurl did not start");
    const QByteArray url = endpoint.Url().toUtf8();
    const QByteArray login = endpoint.Login().toUtf8();
    const QByteArray heslo = endpoint.Heslo().toUtf8();
    const QByteArray ca = endpoint.CaCertFile().toLocal8Bit();
    const QByteArray certifikat = endpoint.ClientCertFile().toLocal8Bit();
    const QByteArray klic = endpoint.ClientKeyFile().toLocal8Bit();
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> hlavicky(nullptr, curl_slist_free_all);
    // Appending returns the head of the list, so ownership is released for the call and taken back
    // with the result.
    hlavicky.reset(curl_slist_append(hlavicky.release(), "Content-Type: text/xml; charset=utf-8"));
    hlavicky.reset(curl_slist_append(hlavicky.release(), "SOAPAction: \"\""));
    QByteArray odpoved;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
    curl_easy_setopt(c, CURLOPT_USERNAME, login.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, heslo.constData());
    curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(c, CURLOPT_SSLCERT, certifikat.constData());
    curl_easy_setopt(c, CURLOPT_SSLKEY, klic.constData());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, hlavicky.get());
    // libcurl does not copy the body, so soapTelo must live until the transfer ends. The explicit
    // size keeps it from being measured up to the first zero byte.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, soapTelo.constData());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, long(soapTelo.size()));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, PridejTelo);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &odpoved);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 30L);
    const CURLcode vysledek = curl_easy_perform(c);
    if (vysledek != CURLE_OK)
        throw std::runtime_error(std::string("the data-box call failed: ") + curl_easy_strerror(vysledek));
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // libcurl reports success for an HTTP error answer too, so the status needs its own check.
    if (status != 200)
        throw std::runtime_error("the data-box endpoint answered HTTP " + std::to_string(status));
    return odpoved;
}

// A request checked against the envelope's and the service's schemas.
QStringList ChybyPozadavkuIsds(const QByteArray& pozadavek)
{
    // Xerces has to be initialized before the parser is constructed.
    XmlInicializuj();
    xercesc::XercesDOMParser parser;
    parser.setDoNamespaces(true);
    parser.setDoSchema(true);
    parser.setValidationScheme(xercesc::XercesDOMParser::Val_Always);
    parser.setValidationSchemaFullChecking(true);
    // Pairs of namespace and schema file, separated by spaces, so the data folder's path must not
    // contain a space.
    const QString umisteni = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/ " LUMRA_ISDS_DATA
                                            "/soap-envelope.xsd http://isds.czechpoint.cz/v20 " LUMRA_ISDS_DATA
                                            "/dm_operations.xsd");
    parser.setExternalSchemaLocation(reinterpret_cast<const XMLCh*>(umisteni.utf16()));
    TChybySchematu chyby;
    parser.setErrorHandler(&chyby);
    // The source reads the caller's bytes in place, without a copy. Problems found by the parse
    // arrive in chyby, so an empty result means a valid request.
    xercesc::MemBufInputSource zdroj(reinterpret_cast<const XMLByte*>(pozadavek.constData()), pozadavek.size(), "pozadavek");
    parser.parse(zdroj);
    return chyby.Chyby;
}

QByteArray IsdsPozadavek(const QString& operace, const QString& dmId)
{
    // Both values are put in by one arg call, so a percent sign in them is not taken for a
    // placeholder. They are not escaped and must already be valid in XML; operace names both the
    // opening and the closing tag.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                          "xmlns:v20=\"http://isds.czechpoint.cz/v20\"><soap:Body><v20:%1><v20:dmID>%2</v20:dmID>"
                          "</v20:%1></soap:Body></soap:Envelope>")
        .arg(operace, dmId)
        .toUtf8();
}

} // namespace test
