#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class TKSQLConnection;

// A personal certificate: the name shown for it, its SHA-1 hash (20
// bytes) that finds it, and the PKCS#12 file that holds it with its key.
struct TKCertifikat {
    QString Nazev;
    QByteArray Otisk;
    QString Soubor;
};

// The personal certificates of the user: the PKCS#12 files (*.p12, *.pfx)
// of a configured folder whose certificate comes with the private key that
// belongs to it. The folder is the global setting OBKOEM/SLOZKA_CERTIFIKATU.
// A file that needs a password asks for it (the user interaction by
// default); passwords are neither kept nor logged.
class TKUlozisteCertifikatu {
public:
    // The password of the file, nullopt when the user gives none.
    using THeslo = std::function<std::optional<QString>(const QString& soubor)>;

    explicit TKUlozisteCertifikatu(QString slozka, THeslo heslo = {});
    static QString DejSlozku(TKSQLConnection& session);

    QString Slozka() const { return FSlozka; }
    // In the order of the file names; files that are no PKCS#12, have no
    // key or whose password was not given are left out.
    std::vector<TKCertifikat> OsobniCertifikaty() const;
    // The certificate by its whole hash; a hash of any other length raises.
    std::optional<TKCertifikat> NajdiPodleOtisku(const QByteArray& otisk) const;

    // How credentials name a certificate: its name, "|" and its hash in Base64.
    static QString Identifikace(const TKCertifikat& certifikat);
    // The hash of such a text (the name before "|" is only shown); raises
    // when it holds no 20-byte hash.
    static QByteArray OtiskZIdentifikace(const QString& identifikace);

private:
    std::optional<TKCertifikat> NactiSoubor(const QString& cesta) const;

    QString FSlozka;
    THeslo FHeslo;
};
