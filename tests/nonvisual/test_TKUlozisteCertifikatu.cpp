// Base64 by the crypto library, and the personal certificates of PKCS#12
// files in a folder, found by their whole SHA-1 hash.
#include "nonvisual/mail/TKUlozisteCertifikatu.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/mail/KBase64.h"
#include "common/TestCertifikaty.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(KBase64, EncodesAndDecodesByTheStandard)
{
    // The lengths run through all remainders modulo three: one byte left over gives two padding
    // signs, two bytes give one, none gives no padding. The last case passes its length because
    // the data holds a zero byte, at which a plain C string would end.
    const struct {
        QByteArray Data;
        const char* Text;
    } pripady[] = {{"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},
                   {"foo", "Zm9v"},    {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                   {"foobar", "Zm9vYmFy"}, {QByteArray("\xff\xfe\x00\x80", 4), "//4AgA=="}};
    for (const auto& p : pripady) {
        EXPECT_EQ(KodujBase64(p.Data), QByteArray(p.Text)) << p.Text;
        EXPECT_EQ(DekodujBase64(p.Text), p.Data) << p.Text;
    }
    // MIME lines decode whole; anything else that is no Base64 is refused.
    EXPECT_EQ(DekodujBase64("Zm9v\r\nYmFy\r\n"), QByteArray("foobar"));
    // In order: a length that is no multiple of four, signs outside the alphabet, a single sign
    // that carries too few bits for a byte, data after a padding sign, and a padded group that is
    // not the last.
    for (const char* spatny : {"Zm9", "Zm9v!!!!", "Z===", "Zg=a", "Zg==Zm9v"})
        EXPECT_THROW(DekodujBase64(spatny), ExceptLumravia) << spatny;
}

// PKCS#12 files made here: a key with its self-signed certificate.
class UlozisteCertifikatuTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(slozka.isValid()); }

    QByteArray Pkcs12(const QString& jmeno, const char* cn, const char* heslo, bool sKlicem)
    {
        return test::ZapisPkcs12(slozka.path(), jmeno, cn, heslo, sKlicem);
    }

    QTemporaryDir slozka;
};

TEST_F(UlozisteCertifikatuTest, PersonalCertificatesOfTheFolder)
{
    // The file names begin with a to g, so the expected order of the results can be read from
    // them. Three files count; the others drop out for a missing key, another extension, a refused
    // password and content that is no PKCS#12. The upper-case PFX shows that the case of the
    // extension does not matter.
    const QByteArray jana = Pkcs12(QStringLiteral("a-jana.p12"), "Jana Adresátová", "", true);
    const QByteArray petr = Pkcs12(QStringLiteral("b-petr.PFX"), "Petr Nový", "tajne-heslo", true);
    const QByteArray firma = Pkcs12(QStringLiteral("c-firma.p12"), nullptr, "", true);
    Pkcs12(QStringLiteral("d-bez-klice.p12"), "Bez klíče", "", false);
    Pkcs12(QStringLiteral("e-jina-pripona.cer"), "Jiná přípona", "", true);
    Pkcs12(QStringLiteral("f-odmitnute.p12"), "Odmítnuté heslo", "jine-heslo", true);
    QFile poskozeny(QDir(slozka.path()).filePath(QStringLiteral("g-poskozeny.p12")));
    ASSERT_TRUE(poskozeny.open(QIODevice::WriteOnly));
    poskozeny.write("to není PKCS#12");
    poskozeny.close();

    QStringList dotazy;
    // Returning nullopt means that the password was refused, which skips the file and does not
    // fail the whole listing. The lambda keeps dotazy by reference, so the list is declared before
    // the store.
    const TKUlozisteCertifikatu uloziste(slozka.path(), [&](const QString& soubor) -> std::optional<QString> {
        dotazy << QFileInfo(soubor).fileName();
        if (soubor.endsWith(QLatin1String("f-odmitnute.p12")))
            return std::nullopt;
        return QStringLiteral("tajne-heslo");
    });
    const std::vector<TKCertifikat> certifikaty = uloziste.OsobniCertifikaty();
    ASSERT_EQ(certifikaty.size(), 3u);
    EXPECT_EQ(certifikaty[0].Nazev, QStringLiteral("Jana Adresátová"));
    EXPECT_EQ(certifikaty[0].Otisk, jana);
    EXPECT_EQ(certifikaty[1].Nazev, QStringLiteral("Petr Nový"));
    EXPECT_EQ(certifikaty[1].Otisk, petr);
    // Without a common name the organisation names it.
    EXPECT_EQ(certifikaty[2].Nazev, QStringLiteral("Adresát s.r.o."));
    EXPECT_EQ(certifikaty[2].Otisk, firma);
    // Only the files that need a password asked for one.
    EXPECT_EQ(dotazy, (QStringList{QStringLiteral("b-petr.PFX"), QStringLiteral("f-odmitnute.p12")}));

    // Found by the whole hash only; the name of the credentials is only shown.
    const QString identifikace = TKUlozisteCertifikatu::Identifikace(certifikaty[1]);
    EXPECT_EQ(identifikace, QStringLiteral("Petr Nový|") + QString::fromLatin1(KodujBase64(petr)));
    // The name of one certificate is joined here with the hash of another: the search has to
    // return the owner of the hash.
    const QByteArray otisk = TKUlozisteCertifikatu::OtiskZIdentifikace(QStringLiteral("Jana Adresátová|")
                                                                       + QString::fromLatin1(KodujBase64(petr)));
    ASSERT_TRUE(uloziste.NajdiPodleOtisku(otisk).has_value());
    EXPECT_EQ(uloziste.NajdiPodleOtisku(otisk)->Nazev, QStringLiteral("Petr Nový"));
    // One bit of the last of the 20 bytes is turned, so the hash is well formed but unknown: the
    // answer is empty, while the lengths 19, 21 and 0 below throw.
    QByteArray cizi = petr;
    cizi[19] = static_cast<char>(cizi[19] ^ 1);
    EXPECT_FALSE(uloziste.NajdiPodleOtisku(cizi).has_value());
    for (const QByteArray& kratky : {petr.left(19), petr + 'x', QByteArray()})
        EXPECT_THROW(uloziste.NajdiPodleOtisku(kratky), ExceptLumravia) << kratky.size();
    // The first has no separator, the second decodes to three bytes where a hash has 20, and the
    // third is no Base64.
    for (const QString& spatna : {QStringLiteral("Petr Nový"), QStringLiteral("Petr|Zm9v"), QStringLiteral("Petr|!!")})
        EXPECT_THROW(TKUlozisteCertifikatu::OtiskZIdentifikace(spatna), ExceptLumravia) << spatna.toStdString();
    // No folder configured, no certificates.
    EXPECT_TRUE(TKUlozisteCertifikatu(QString(), [](const QString&) { return std::optional<QString>(); })
                    .OsobniCertifikaty()
                    .empty());
}

} // namespace
