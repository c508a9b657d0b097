#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace test {

// A data-box service endpoint of the test's own: HTTPS on a free port of
// 127.0.0.1 (IsdsTestEndpoint.py) with a certificate of an authority the
// test makes, asking per path a client certificate of that authority
// and/or a basic login as the service does, answering the operations the
// mail programs call over the messages and records it was given. A second,
// foreign authority signs messages too. Started on construction, stopped
// on destruction; failures throw std::runtime_error. The password is made
// here and never written out.
class TIsdsTestEndpoint {
public:
    TIsdsTestEndpoint();
    ~TIsdsTestEndpoint();
    TIsdsTestEndpoint(const TIsdsTestEndpoint&) = delete;
    TIsdsTestEndpoint& operator=(const TIsdsTestEndpoint&) = delete;

    QString Url() const;
    // "127.0.0.1:port", the host of every login path.
    QString Host() const;
    QString Login() const { return QStringLiteral("lumra7test"); }
    QString Heslo() const { return FHeslo; }
    QString CaCertFile() const;
    QString ForeignCaCertFile() const;
    QString ClientCertFile() const;
    QString ClientKeyFile() const;

    // The content as the service signs it (PKCS#7 signed data, DER), by
    // the test's authority or the foreign one.
    QByteArray Podepis(const QByteArray& obsah, bool cizi = false) const;
    // The message given for download: its dmReturnedMessage element and
    // its signed form.
    void Nabidni(const QString& dmId, const QByteArray& elementZpravy, const QByteArray& podepsana) const;
    // The bodies of the requests received so far, in order, and their paths.
    QList<QByteArray> Pozadavky() const;
    QStringList CestyPozadavku() const;
    // A file of the endpoint's folder that steers its answers
    // (IsdsTestEndpoint.py): prijate.json, vlastnik, prava, stavy.json.
    void NastavSoubor(const QString& jmeno, const QByteArray& obsah) const;
    // A client certificate of the given common name as a PKCS#12 file
    // <slozka>/<jmeno>.p12 with its passphrase in <jmeno>.p12.pw (owner
    // only), signed by the test's authority or the foreign one; its DER.
    QByteArray UlozKlientskyCertifikat(const QString& slozka, const QString& jmeno, const QString& cn, bool cizi = false) const;

private:
    int OpenSsl(const QStringList& argumenty) const;
    QString Cesta(const QString& jmeno) const;

    QTemporaryDir FSlozka;
    QString FHeslo;
    QProcess FServer;
    int FPort = 0;
};

// One SOAP call of the data-box service by libcurl, as the data-box access
// makes it: a basic login and the client certificate, the endpoint's
// certificate checked against the authority. The response body; a failed
// transfer or an HTTP status other than 200 throws std::runtime_error.
QByteArray IsdsVolani(const TIsdsTestEndpoint& endpoint, const QByteArray& soapTelo);

// The errors ("line: text") of a request checked against the envelope's
// and the service's schemas (tests/data/isds).
QStringList ChybyPozadavkuIsds(const QByteArray& pozadavek);

// The SOAP request of an operation on one message ("MessageDownload",
// "SignedMessageDownload").
QByteArray IsdsPozadavek(const QString& operace, const QString& dmId);

} // namespace test
