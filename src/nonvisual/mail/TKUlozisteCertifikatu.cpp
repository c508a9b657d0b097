/*
 * Turns the PKCS#12 files of one folder into certificate records holding a name, a hash and a
 * path; the key is only checked and then released. NactiSoubor judges one file, OsobniCertifikaty
 * gathers the usable ones, and NajdiPodleOtisku searches that gathered list. Nothing is cached, so
 * each listing or search opens the files again and may ask for passwords again. Credentials store
 * the text made by Identifikace, and OtiskZIdentifikace recovers from it the hash to search by.
 */
#include "nonvisual/mail/TKUlozisteCertifikatu.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/mail/KBase64.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <memory>

namespace {

constexpr int DelkaOtisku = 20;

// These deleters let unique_ptr release the OpenSSL objects on every early return of NactiSoubor.
struct TUvolniPkcs12 {
    void operator()(PKCS12* p) const { PKCS12_free(p); }
};
struct TUvolniX509 {
    void operator()(X509* x) const { X509_free(x); }
};
struct TUvolniKlic {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct TUvolniRetez {
    // Frees the certificates in the stack and then the stack itself.
    void operator()(STACK_OF(X509)* s) const { sk_X509_pop_free(s, X509_free); }
};

// The name a certificate list shows: the subject's common name, else its
// organisation, else the whole subject.
QString JmenoCertifikatu(X509* cert)
{
    const X509_NAME* subjekt = X509_get_subject_name(cert);
    for (const int nid : {NID_commonName, NID_organizationName}) {
        // Searching from -1 finds the first entry of that kind; a negative result means there is
        // none.
        const int i = X509_NAME_get_index_by_NID(subjekt, nid, -1);
        if (i < 0)
            continue;
        unsigned char* utf8 = nullptr;
        const int delka = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subjekt, i)));
        // A failed conversion allocates no buffer, so the next kind of name can be tried at once.
        if (delka < 0)
            continue;
        const QString jmeno = QString::fromUtf8(reinterpret_cast<const char*>(utf8), delka);
        OPENSSL_free(utf8);
        return jmeno;
    }
    // With no buffer given, OpenSSL allocates one, which must be freed after copying.
    char* radek = X509_NAME_oneline(subjekt, nullptr, 0);
    const QString jmeno = QString::fromUtf8(radek);
    OPENSSL_free(radek);
    return jmeno;
}

// The default password source. A cancelled dialog gives nullopt, which differs from an empty
// password that was confirmed.
std::optional<QString> HesloOdUzivatele(const QString& soubor)
{
    QString heslo;
    if (!TAppContext::Current().UserInteraction().InputQuery(
            QStringLiteral("Heslo certifikátu"), QStringLiteral("Heslo souboru %1:").arg(QFileInfo(soubor).fileName()),
            heslo, true))
        return std::nullopt;
    return heslo;
}

[[noreturn]] void SpatnyOtisk()
{
    throw ExceptLumravia(QStringLiteral("Certifikát je určen neplatným otiskem: otisk SHA-1 má 20 bajtů."), {},
                         kve_Stredni, nullptr, QStringLiteral("TKUlozisteCertifikatu"), QStringLiteral("*DLG*"));
}

} // namespace

// An empty callback is replaced by the dialog, so FHeslo can be called without a test.
TKUlozisteCertifikatu::TKUlozisteCertifikatu(QString slozka, THeslo heslo)
    : FSlozka(std::move(slozka)), FHeslo(heslo ? std::move(heslo) : THeslo(HesloOdUzivatele))
{
}

QString TKUlozisteCertifikatu::DejSlozku(TKSQLConnection& session)
{
    // Trimmed so that a setting of blanks counts as no folder.
    return session.DejPromennouStr(QStringLiteral("OBKOEM"), QStringLiteral("SLOZKA_CERTIFIKATU")).trimmed();
}

// Each failure gives nullopt without a message, so one bad file does not stop the listing.
std::optional<TKCertifikat> TKUlozisteCertifikatu::NactiSoubor(const QString& cesta) const
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray obsah = soubor.readAll();
    // The parser moves this pointer forward, hence a separate variable beside the buffer.
    const unsigned char* cteni = reinterpret_cast<const unsigned char*>(obsah.constData());
    const std::unique_ptr<PKCS12, TUvolniPkcs12> p12(d2i_PKCS12(nullptr, &cteni, static_cast<long>(obsah.size())));
    if (!p12)
        return std::nullopt;
    QByteArray heslo;
    // A file without a password may have been made with an empty one or with none, which PKCS#12
    // treats differently. The user is asked only when both fail.
    if (!PKCS12_verify_mac(p12.get(), "", 0) && !PKCS12_verify_mac(p12.get(), nullptr, 0)) {
        const std::optional<QString> zadane = FHeslo(cesta);
        if (!zadane)
            return std::nullopt;
        heslo = zadane->toUtf8();
    }
    EVP_PKEY* klic = nullptr;
    X509* cert = nullptr;
    STACK_OF(X509)* retez = nullptr;
    const bool rozebran = PKCS12_parse(p12.get(), heslo.constData(), &klic, &cert, &retez) == 1;
    // The password bytes are overwritten as soon as parsing is over, ahead of the returns below.
    heslo.fill('\0');
    // Ownership is taken before the result is checked, so whatever the parser returned is freed on
    // failure too.
    const std::unique_ptr<EVP_PKEY, TUvolniKlic> drzKlic(klic);
    const std::unique_ptr<X509, TUvolniX509> drzCert(cert);
    const std::unique_ptr<STACK_OF(X509), TUvolniRetez> drzRetez(retez);
    // A file may hold a certificate without a key, or a key that belongs to another one; neither
    // is usable.
    if (!rozebran || !klic || !cert || X509_check_private_key(cert, klic) != 1)
        return std::nullopt;
    unsigned char otisk[EVP_MAX_MD_SIZE];
    unsigned int delka = 0;
    if (X509_digest(cert, EVP_sha1(), otisk, &delka) != 1 || delka != DelkaOtisku)
        return std::nullopt;
    return TKCertifikat{JmenoCertifikatu(cert), QByteArray(reinterpret_cast<const char*>(otisk), delka), cesta};
}

std::vector<TKCertifikat> TKUlozisteCertifikatu::OsobniCertifikaty() const
{
    std::vector<TKCertifikat> certifikaty;
    // An empty path would make QDir list the current directory.
    if (FSlozka.isEmpty())
        return certifikaty;
    const QDir slozka(FSlozka);
    const QStringList soubory = slozka.entryList({QStringLiteral("*.p12"), QStringLiteral("*.pfx")},
                                                 QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    for (const QString& jmeno : soubory)
        if (std::optional<TKCertifikat> c = NactiSoubor(slozka.filePath(jmeno)))
            certifikaty.push_back(std::move(*c));
    return certifikaty;
}

std::optional<TKCertifikat> TKUlozisteCertifikatu::NajdiPodleOtisku(const QByteArray& otisk) const
{
    if (otisk.size() != DelkaOtisku)
        SpatnyOtisk();
    // The whole list is built before the search, so passwords may be asked even for files after
    // the match. The list is temporary, so moving the record out of it costs nothing.
    for (TKCertifikat& c : OsobniCertifikaty())
        if (c.Otisk == otisk)
            return std::move(c);
    return std::nullopt;
}

QString TKUlozisteCertifikatu::Identifikace(const TKCertifikat& certifikat)
{
    // The 20 bytes make 28 Base64 characters, none of them "|".
    return certifikat.Nazev + u'|' + QString::fromLatin1(KodujBase64(certifikat.Otisk));
}

QByteArray TKUlozisteCertifikatu::OtiskZIdentifikace(const QString& identifikace)
{
    // The last "|" separates, so the name may contain others: "A|B|xyz" leaves "xyz". Without any,
    // the index is -1 and the whole text is taken as the hash.
    const qsizetype oddelovac = identifikace.lastIndexOf(u'|');
    QByteArray otisk;
    try {
        otisk = DekodujBase64(identifikace.mid(oddelovac + 1).toLatin1());
    } catch (const ExceptLumravia&) {
        // Undecodable text raises the same error as a hash of the wrong length.
        SpatnyOtisk();
    }
    if (otisk.size() != DelkaOtisku)
        SpatnyOtisk();
    return otisk;
}
