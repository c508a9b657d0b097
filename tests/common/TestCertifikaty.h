#pragma once

// A personal certificate for the tests: a PKCS#12 file written into a
// folder with a fresh key and its self-signed certificate.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

namespace test {

// Writes the file (with the key unless sKlicem is false); the
// certificate's SHA-1 hash. A null cn leaves the common name out.
inline QByteArray ZapisPkcs12(const QString& slozka, const QString& jmeno, const char* cn, const char* heslo,
                              bool sKlicem = true)
{
    EVP_PKEY* klic = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, klic);
    X509_NAME* subjekt = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(subjekt, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("Adresát s.r.o."), -1,
                               -1, 0);
    if (cn)
        X509_NAME_add_entry_by_txt(subjekt, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(cn), -1, -1, 0);
    X509_set_issuer_name(cert, subjekt);
    X509_sign(cert, klic, EVP_sha256());
    PKCS12* p12 = PKCS12_create(heslo, nullptr, sKlicem ? klic : nullptr, cert, nullptr, 0, 0, 0, 0, 0);
    unsigned char* der = nullptr;
    const int delka = i2d_PKCS12(p12, &der);
    QFile soubor(QDir(slozka).filePath(jmeno));
    if (soubor.open(QIODevice::WriteOnly))
        soubor.write(reinterpret_cast<const char*>(der), delka);
    unsigned char otisk[EVP_MAX_MD_SIZE];
    unsigned int delkaOtisku = 0;
    X509_digest(cert, EVP_sha1(), otisk, &delkaOtisku);
    OPENSSL_free(der);
    PKCS12_free(p12);
    X509_free(cert);
    EVP_PKEY_free(klic);
    return QByteArray(reinterpret_cast<const char*>(otisk), static_cast<int>(delkaOtisku));
}

} // namespace test
