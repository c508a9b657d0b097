#pragma once

#include "nonvisual/mail/KIsdsTypy.h"
#include "platform/Exception.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// Access to the data-box service (ISDS): SOAP document/literal over HTTPS
// by libcurl, the endpoint by environment and login mode, the client
// certificate out of a folder of PKCS#12 files, a proxy with its login.
// The server's certificate and host name are always verified.

// The four hosts of the service (host[:port]); the build's constants unless
// a setting names others.
struct TKIsdsHostitele {
    QString HesloProdukce = QStringLiteral("ws1.mojedatovaschranka.cz");
    QString CertProdukce = QStringLiteral("ws1c.mojedatovaschranka.cz");
    QString HesloTest = QStringLiteral("ws1.czebox.cz");
    QString CertTest = QStringLiteral("ws1c.czebox.cz");

    // "password production;certificate production;password test;
    // certificate test"; a text of other than four parts keeps the
    // constants.
    static TKIsdsHostitele ZTextu(const QString& text);
};

// "eLumravia ISDS client / " and the product's web address.
extern const QString IsdsUserAgent;

// A usable client certificate of the folder (TKUlozisteCertifikatu):
// PKCS#12 whose key opens with its passphrase, the secret file "<file>.pw"
// beside it.
struct TKIsdsCertifikat {
    QString Soubor;
    QString Jmeno;
    // The stored form: SHA-1 bytes up to the first zero byte, Base64.
    QString Hash;
    // All 20 bytes, Base64 (28 characters).
    QString CelyHash;
    QByteArray P12;
    QByteArray Heslo;
};

// The certificates of *.p12 and *.pfx files of the folder in the order of
// their names; files that cannot be opened are left out.
std::vector<TKIsdsCertifikat> NactiCertifikatyIsds(const QString& slozka);
// The hash text of a certificate's SHA-1 (20 bytes): cut at its first zero
// byte, or whole.
QString HashCertifikatuIsds(const QByteArray& otisk, bool cely);
// The first certificate whose hash text (either form) equals hash, else,
// when none did, whose name equals jmeno; null for none.
const TKIsdsCertifikat* VyberCertifikatIsds(
    const std::vector<TKIsdsCertifikat>& certifikaty, const QString& hash, const QString& jmeno);

// A status of the service's answer (dmStatus or dbStatus).
struct TKIsdsStav {
    bool Pritomen = false;
    QString Kod;
    QString Zprava;

    // Present, and its code reads as the whole number 0.
    bool Uspech() const;
    // The caller's sentence with the service's code and message; the
    // sentence alone when no status came.
    QString TextChyby(const QString& veta) const;
};

// A failure of the transport or of an answer that is no answer of the
// asked operation.
class EIsdsChyba : public Exception {
public:
    using Exception::Exception;
};

// The login data of one access to a data box.
struct TKIsdsPrihlaseni {
    QString Login;
    QString Heslo;
    int ZpusobPrihlaseni = 0;
    QString JmenoCertifikatu;
    QString HashCertifikatu;
};

// The login data and settings of one access.
struct TKIsdsPristup {
    QString Login;
    QString Heslo;
    int ZpusobPrihlaseni = 0;
    bool TestovaciProstredi = false;
    QString ProxyAdresa;
    QString ProxyUserName;
    QString ProxyPassword;
    QString JmenoCertifikatu;
    QString HashCertifikatu;
    TKIsdsHostitele Hostitele;
    QString SlozkaCertifikatu = QStringLiteral("/etc/lumravia/isds-certs");
    // PEM files of the authorities to trust besides the system's.
    QStringList DuveryhodneCa;

    // These settings with the login given.
    TKIsdsPristup SPrihlasenim(const TKIsdsPrihlaseni& prihlaseni) const;
};

// A received message as the listing gives it.
class TKIsdsOdpoved;

struct TKIsdsZaznam {
    QString dmID;
    QString dmType;
    int dmMessageStatus = 0;
    isds::TXsDateTime dmDeliveryTime;
};

class TISDSRio {
public:
    TISDSRio() = default;

    int ZpusobPrihlaseni() const { return FZpusob; }
    // 0 to 3; another value leaves everything as it was.
    void SetZpusobPrihlaseni(int zpusob);
    bool TestovaciProstredi() const { return FTest; }
    void SetTestovaciProstredi(bool test);
    QString CestaPortu() const { return FCestaPortu; }
    void SetCestaPortu(const QString& cesta);
    void SetHostitele(const TKIsdsHostitele& hostitele);
    QString URL() const { return FUrl; }

    QString UserName;
    QString Password;
    QString Proxy;
    QString ProxyUserName;
    QString ProxyPassword;
    QString HashCertifikatu;
    QString JmenoCertifikatu;
    QString SlozkaCertifikatu;
    QStringList DuveryhodneCa;

    // The operations the mail programs call; each gives the call's status.
    TKIsdsStav DummyOperation();
    TKIsdsStav GetOwnerInfoFromLogin(isds::TDbOwnerInfo& vlastnik);
    TKIsdsStav GetUserInfoFromLogin(isds::TDbUserInfo& uzivatel);
    TKIsdsStav GetListOfReceivedMessages(const QDateTime& od, const QDateTime& doCasu, qint64 organizacniJednotka,
        int filtrStavu, int posun, int limit, std::vector<TKIsdsZaznam>& zaznamy);
    TKIsdsStav ConfirmDelivery(const QString& dmId);
    TKIsdsStav SignedMessageDownload(const QString& dmId, QByteArray& podpis);
    TKIsdsStav MarkMessageAsDownloaded(const QString& dmId);
    // Sends a message: its envelope and files; the service's message ID.
    TKIsdsStav CreateMessage(const isds::gMessageEnvelopeSub& obalka, const isds::TFilesArray& soubory, QString& dmId);
    TKIsdsStav SignedSentMessageDownload(const QString& dmId, QByteArray& podpis);
    // The delivery of a sent message: its status, times and events.
    TKIsdsStav GetDeliveryInfo(const QString& dmId, isds::TDelivery& doruceni);

private:
    // One operation: the SOAP request of the operation's element with the
    // given content (XML text). A transport failure, an HTTP failure, a
    // SOAP fault or an answer that is no response of the operation raise
    // EIsdsChyba naming the operation.
    TKIsdsOdpoved Volej(const QString& operace, const QString& obsah);
    void SestavURL();
    QByteArray Odesli(const QString& operace, const QByteArray& telo);

    int FZpusob = 0;
    bool FTest = false;
    QString FCestaPortu;
    QString FUrl;
    TKIsdsHostitele FHostitele;
};

// The ports: an access object set up for the port's path ("DsManage",
// "dz", "dx"); none for a login mode outside 0 to 3.
std::unique_ptr<TISDSRio> GetdbAccessPortType(const TKIsdsPristup& pristup);
std::unique_ptr<TISDSRio> GetdmOperationsPortType(const TKIsdsPristup& pristup);
std::unique_ptr<TISDSRio> GetdmInfoPortType(const TKIsdsPristup& pristup);
