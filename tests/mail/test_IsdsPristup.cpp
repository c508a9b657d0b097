// The data-box access: the endpoint's URL by login mode, environment and
// port; the client certificate out of the folder by hash or name; the
// status rule; the calls over each login path of the test's HTTPS
// endpoint, their requests checked against the service's schemas; a
// foreign server certificate and a malformed answer refused.
#include "mail/core/TISDSRio.h"

#include "common/IsdsTestEndpoint.h"
#include "platform/SecretFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// Each row builds a fresh object and sets port, environment and mode in that order. Mode 0 uses
// the ws1 host and the plain /DS/ path, and modes 1 to 3 use ws1c with a path prefix of their own.
// For example, mode 1 in production with port "dz" gives ws1c.mojedatovaschranka.cz and
// /certds/DS/dz.
TEST(TISDSRioTest, TheUrlFollowsModeEnvironmentAndPort)
{
    const struct {
        int Zpusob;
        bool Test;
        const char* Port;
        const char* Url;
    } pripady[] = {
        {0, false, "dx", "https://ws1.mojedatovaschranka.cz/DS/dx"},
        {0, true, "DsManage", "https://ws1.czebox.cz/DS/DsManage"},
        {1, false, "dz", "https://ws1c.mojedatovaschranka.cz/certds/DS/dz"},
        {2, true, "dz", "https://ws1c.czebox.cz/cert/DS/dz"},
        {3, false, "dx", "https://ws1c.mojedatovaschranka.cz/hspis/DS/dx"},
        // A mode outside 0 to 3 leaves the URL as it was.
        {7, true, "dx", "https://ws1.czebox.cz/DS/dx"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Url);
        TISDSRio rio;
        rio.SetCestaPortu(QLatin1String(p.Port));
        rio.SetTestovaciProstredi(p.Test);
        // The mode is set last, so in the row with mode 7 the expected URL must already stand from
        // the two setters before it. It equals a mode 0 URL, which is therefore what a new object
        // starts with.
        rio.SetZpusobPrihlaseni(p.Zpusob);
        EXPECT_EQ(rio.URL(), QLatin1String(p.Url));
    }
    // Switching the environment after the port changes only the host.
    TISDSRio rio;
    // Here the mode comes first, so the later port and environment setters must rebuild the URL
    // without losing it.
    rio.SetZpusobPrihlaseni(2);
    rio.SetCestaPortu(QStringLiteral("dz"));
    rio.SetTestovaciProstredi(true);
    EXPECT_EQ(rio.URL(), QStringLiteral("https://ws1c.czebox.cz/cert/DS/dz"));
    // The setting of the hosts: four parts or the constants.
    EXPECT_EQ(TKIsdsHostitele::ZTextu(QStringLiteral("a:1;b:2;c:3;d:4")).CertTest, QStringLiteral("d:4"));
    // Two parts are not four, so the text does not replace this host and the built-in one stays.
    EXPECT_EQ(TKIsdsHostitele::ZTextu(QStringLiteral("a:1;b:2")).HesloProdukce, QStringLiteral("ws1.mojedatovaschranka.cz"));
    // The factory answers an unknown mode with a null pointer, while the setter above ignores one.
    EXPECT_EQ(GetdmInfoPortType(TKIsdsPristup{.ZpusobPrihlaseni = 4}), nullptr);
}

TEST(TISDSRioTest, TheStatusRuleAndItsFailureText)
{
    // Success needs both a status present in the answer and a zero code, short or padded. The rows
    // "" and "OK" guard against a text-to-number conversion that yields 0 for text that is no
    // number.
    const struct {
        bool Pritomen;
        const char* Kod;
        bool Uspech;
    } pripady[] = {
        {true, "0000", true}, {true, "0", true}, {true, "1219", false}, {true, "", false},
        {true, "OK", false}, {false, "0000", false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Kod);
        // The extra parentheses are needed because the preprocessor would take the commas inside
        // the braces as separators of macro arguments.
        EXPECT_EQ((TKIsdsStav{p.Pritomen, QLatin1String(p.Kod), QString()}.Uspech()), p.Uspech);
    }
    EXPECT_EQ((TKIsdsStav{true, QStringLiteral("1219"), QStringLiteral("Zpráva neexistuje.")}.TextChyby(QStringLiteral("Věta."))),
        QStringLiteral("Věta.\r\n *** Kód chyby z ISDS:1219, Zpráva: Zpráva neexistuje.\r\n"));
    // A default status has no code to report, so the sentence comes back without the ISDS line.
    EXPECT_EQ(TKIsdsStav{}.TextChyby(QStringLiteral("Věta.")), QStringLiteral("Věta."));
}

TEST(TISDSRioTest, TheStoredHashIsCutAtItsFirstZeroByte)
{
    // A SHA-1 that holds a zero byte before its end.
    QByteArray otisk;
    // Counts up until a digest has a zero among its first 19 bytes; about 7 % of digests do, so
    // the loop ends soon and finds the same digest in each run. The 20th byte is left out so that
    // the cut drops more than the zero itself.
    for (int i = 0;; ++i) {
        otisk = QCryptographicHash::hash(QByteArray::number(i), QCryptographicHash::Sha1);
        if (otisk.left(19).contains('\0'))
            break;
    }
    // With the first zero at index 5, say, only 5 bytes are encoded, giving 8 characters.
    EXPECT_EQ(HashCertifikatuIsds(otisk, false), QString::fromLatin1(otisk.left(otisk.indexOf('\0')).toBase64()));
    // The uncut form encodes all 20 bytes: seven groups of four characters, 28 in all.
    EXPECT_EQ(HashCertifikatuIsds(otisk, true).size(), 28);
}

// The endpoint and the certificate folder are shared by the tests of this suite, so a test that
// changes the endpoint's answers or adds a certificate has to undo it before the next one runs.
class IsdsPristupTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        endpoint = new test::TIsdsTestEndpoint;
        slozka = new QTemporaryDir;
        // The returned bytes are kept because their SHA-1 is the hash a certificate is looked up
        // by. The prefixes "a-" and "b-" in the file names fix the folder's order, on which the
        // expected indexes rest.
        prvni = new QByteArray(endpoint->UlozKlientskyCertifikat(slozka->path(), QStringLiteral("a-prvni"), QStringLiteral("Jan Novák")));
        druhy = new QByteArray(endpoint->UlozKlientskyCertifikat(slozka->path(), QStringLiteral("b-druhy"), QStringLiteral("Podatelna")));
    }
    static void TearDownTestSuite()
    {
        delete endpoint;
        delete slozka;
        delete prvni;
        delete druhy;
    }
    // Builds the access for one mode: 0 has only the password, 1 the password and a certificate, 2
    // and 3 only a certificate.
    TKIsdsPristup Pristup(int zpusob) const
    {
        TKIsdsPristup p;
        p.Login = endpoint->Login();
        p.Heslo = zpusob <= 1 ? endpoint->Heslo() : QString();
        p.ZpusobPrihlaseni = zpusob;
        p.JmenoCertifikatu = zpusob ? QStringLiteral("Podatelna") : QString();
        // The host setting needs four parts to be taken, so the endpoint's host is repeated four
        // times; whichever part a mode picks, the call stays on the test endpoint.
        p.Hostitele = TKIsdsHostitele::ZTextu(QStringList(4, endpoint->Host()).join(u';'));
        p.SlozkaCertifikatu = slozka->path();
        p.DuveryhodneCa = {endpoint->CaCertFile()};
        return p;
    }

    static test::TIsdsTestEndpoint* endpoint;
    static QTemporaryDir* slozka;
    static QByteArray* prvni;
    static QByteArray* druhy;
};

test::TIsdsTestEndpoint* IsdsPristupTest::endpoint = nullptr;
QTemporaryDir* IsdsPristupTest::slozka = nullptr;
QByteArray* IsdsPristupTest::prvni = nullptr;
QByteArray* IsdsPristupTest::druhy = nullptr;

TEST_F(IsdsPristupTest, TheCertificateIsChosenByHashOrName)
{
    // A passphrase others may read leaves its certificate out.
    endpoint->UlozKlientskyCertifikat(slozka->path(), QStringLiteral("c-ctena"), QStringLiteral("Čtená"));
    QFile::setPermissions(slozka->filePath(QStringLiteral("c-ctena.p12.pw")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    const std::vector<TKIsdsCertifikat> certifikaty = NactiCertifikatyIsds(slozka->path());
    // Removed before the assertion, which would leave the test on failure and let a third
    // certificate stay in the shared folder.
    QFile::remove(slozka->filePath(QStringLiteral("c-ctena.p12")));
    ASSERT_EQ(certifikaty.size(), 2u);
    EXPECT_EQ(certifikaty[0].Jmeno, QStringLiteral("Jan Novák"));
    const QByteArray otiskDruheho = QCryptographicHash::hash(*druhy, QCryptographicHash::Sha1);
    const QString hashDruheho = HashCertifikatuIsds(otiskDruheho, false);
    // Vybrany is the index in the loaded list, -1 for none. Both forms of the hash find the
    // certificate, names are compared with letter case, and empty criteria choose nothing rather
    // than the first certificate.
    const struct {
        QString Hash;
        QString Jmeno;
        int Vybrany;
    } pripady[] = {
        {hashDruheho, QString(), 1},
        {HashCertifikatuIsds(otiskDruheho, true), QString(), 1},
        {QString(), QStringLiteral("Jan Novák"), 0},
        // Both given: either matches, in the folder's order.
        {hashDruheho, QStringLiteral("Jan Novák"), 0},
        {QStringLiteral("AAAA"), QString(), -1},
        {QString(), QStringLiteral("jan novák"), -1},
        {QString(), QString(), -1},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE((p.Hash + u'|' + p.Jmeno).toStdString());
        const TKIsdsCertifikat* vybrany = VyberCertifikatIsds(certifikaty, p.Hash, p.Jmeno);
        // The choice is a pointer into the vector, so its distance from data() is the index; the
        // vector must outlive it.
        EXPECT_EQ(vybrany ? int(vybrany - certifikaty.data()) : -1, p.Vybrany);
    }
}

TEST_F(IsdsPristupTest, EveryLoginPathIsCalledWithItsCredentials)
{
    const struct {
        int Zpusob;
        const char* Cesta;
    } pripady[] = {{0, "/DS/dz"}, {1, "/certds/DS/dz"}, {2, "/cert/DS/dz"}, {3, "/hspis/DS/dz"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Cesta);
        const auto rio = GetdmOperationsPortType(Pristup(p.Zpusob));
        EXPECT_TRUE(rio->DummyOperation().Uspech());
        EXPECT_EQ(endpoint->CestyPozadavku().constLast(), QLatin1String(p.Cesta));
    }
    // No certificate of the name: the service refuses the request.
    TKIsdsPristup bezCertifikatu = Pristup(2);
    // Mode 2 carries no password, so without a matching certificate the request has no credential
    // left. The HTTP 401 arrives as an exception, not as a status.
    bezCertifikatu.JmenoCertifikatu = QStringLiteral("Nikdo");
    try {
        GetdmOperationsPortType(bezCertifikatu)->DummyOperation();
        ADD_FAILURE() << "refused";
    } catch (const EIsdsChyba& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("ISDS (DummyOperation): server odpověděl HTTP 401."));
    }

    const auto pristup = GetdbAccessPortType(Pristup(0));
    endpoint->NastavSoubor(QStringLiteral("vlastnik"), "abc2def");
    isds::TDbOwnerInfo vlastnik;
    EXPECT_TRUE(pristup->GetOwnerInfoFromLogin(vlastnik).Uspech());
    EXPECT_EQ(vlastnik.dbID, QStringLiteral("abc2def"));
    isds::TDbUserInfo uzivatel;
    EXPECT_TRUE(pristup->GetUserInfoFromLogin(uzivatel).Uspech());
    EXPECT_EQ(uzivatel.userPrivils(), 255);

    const auto info = GetdmInfoPortType(Pristup(1));
    endpoint->NastavSoubor(QStringLiteral("prijate.json"),
        R"([{"dmID": "11", "dmType": "K", "dmMessageStatus": 4, "dmDeliveryTime": "2026-03-02T09:30:00.000+01:00"},
            {"dmID": "12"}, {"dmID": "13"}])");
    std::vector<TKIsdsZaznam> zaznamy;
    const QDateTime od(QDate(2026, 3, 1), QTime(0, 0));
    // The start position counts from 1: starting at 2 with room for 128, the three messages give
    // "12" and "13".
    EXPECT_TRUE(info->GetListOfReceivedMessages(od, od.addDays(2), 0, 112, 2, 128, zaznamy).Uspech());
    ASSERT_EQ(zaznamy.size(), 2u);
    EXPECT_EQ(zaznamy[0].dmID, QStringLiteral("12"));
    zaznamy.clear();
    // Start 1 with a limit of 1 returns just "11", the one record with its details filled in.
    EXPECT_TRUE(info->GetListOfReceivedMessages(od, od.addDays(2), 0, 112, 1, 1, zaznamy).Uspech());
    ASSERT_EQ(zaznamy.size(), 1u);
    EXPECT_EQ(zaznamy[0].dmType, QStringLiteral("K"));
    // 09:30 at +01:00 is 08:30 UTC, so the offset in the answer must be honoured.
    EXPECT_EQ(zaznamy[0].dmDeliveryTime.Cas(), QDateTime(QDate(2026, 3, 2), QTime(8, 30), Qt::UTC));

    // The key joins the operation and the message ID, so only message 12 fails and 11 still
    // succeeds. A refusal by the service's own code is returned as a status and does not throw.
    endpoint->NastavSoubor(QStringLiteral("stavy.json"), R"({"MarkMessageAsDownloaded:12": "1222"})");
    EXPECT_TRUE(info->MarkMessageAsDownloaded(QStringLiteral("11")).Uspech());
    const TKIsdsStav chyba = info->MarkMessageAsDownloaded(QStringLiteral("12"));
    EXPECT_FALSE(chyba.Uspech());
    EXPECT_EQ(chyba.Kod, QStringLiteral("1222"));
    EXPECT_TRUE(info->ConfirmDelivery(QStringLiteral("11")).Uspech());
    endpoint->NastavSoubor(QStringLiteral("stavy.json"), "{}");

    // Runs after the calls above so that their requests are all covered; an empty list means the
    // schema check found no error.
    for (const QByteArray& pozadavek : endpoint->Pozadavky())
        EXPECT_EQ(test::ChybyPozadavkuIsds(pozadavek), QStringList()) << pozadavek.toStdString();
}

TEST_F(IsdsPristupTest, AForeignServerCertificateAndAMalformedAnswerAreRefused)
{
    TKIsdsPristup cizi = Pristup(0);
    // Replaces the trusted authority with one that did not sign the endpoint's certificate, so the
    // connection must fail before any answer is read.
    cizi.DuveryhodneCa = {endpoint->ForeignCaCertFile()};
    try {
        GetdmOperationsPortType(cizi)->DummyOperation();
        ADD_FAILURE() << "a foreign server certificate was taken";
    } catch (const EIsdsChyba& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("ISDS (DummyOperation): spojení se serverem https://")))
            << e.what();
    }
    // Without a message ID the key covers the operation for any message. An answer that cannot be
    // read as this operation's must throw, since it holds no status to return.
    endpoint->NastavSoubor(QStringLiteral("stavy.json"), R"({"ConfirmDelivery": "spatne"})");
    try {
        GetdmInfoPortType(Pristup(0))->ConfirmDelivery(QStringLiteral("11"));
        ADD_FAILURE() << "a malformed answer was taken";
    } catch (const EIsdsChyba& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("ISDS (ConfirmDelivery): odpověď serveru není odpovědí na tuto operaci."));
    }
    // Restores the shared endpoint's normal answers for whichever test runs next.
    endpoint->NastavSoubor(QStringLiteral("stavy.json"), "{}");
}

} // namespace
