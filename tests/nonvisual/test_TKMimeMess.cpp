// Received mails as the MIME message analyses them (body, alternative,
// related part, labels, kind, the automatic-reply rule, references,
// character sets), their S/MIME signatures as OpenSSL made them here, the
// HTML body's pictures written into the mail's own folder, and the result
// stored into a mail row.
#include "nonvisual/mail/TKMimeMess.h"

#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/support/KWQueryTridaFixture.h"
#include "platform/AppContext.h"
#include "platform/ScriptedUserInteraction.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gmime/gmime.h>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// ASSERT cannot be used in a function that returns a value, so a file that does not open is
// recorded as a failure and the caller goes on with empty data.
QByteArray Fixture(const char* jmeno)
{
    QFile soubor(QStringLiteral(LUMRA_MAIL_DATA "/") + QLatin1String(jmeno));
    EXPECT_TRUE(soubor.open(QIODevice::ReadOnly)) << jmeno;
    return soubor.readAll();
}

// The labels as "part=name|part=name".
QString Popisky(const TKMimeMess& zprava)
{
    QStringList radky;
    for (int i = 0; i < zprava.Popisky().Count(); ++i)
        radky << zprava.Popisky().Item(i).IdPartu + u'=' + zprava.Popisky().Item(i).Jmeno;
    // Labels keep the order of the list, and a mail without any gives the empty string that the
    // tables expect.
    return radky.join(u'|');
}

// Takes a raw mail through all steps in the order they build on each other: the text is parsed,
// the analysis picks the body and the alternative, and only then can these be decoded. Called
// again on the same object, it replaces the earlier mail. Tests that look at a state between two
// steps make the calls themselves.
void Rozeber(TKMimeMess& zprava, const QByteArray& surova)
{
    zprava.SetText(surova);
    zprava.DecodeMessage();
    zprava.AnalyzujZpravu();
    zprava.DekodujTelo(true);
    zprava.DekodujAlternativu(true);
}

// Gives these tests the database session, which the message needs for content types and for
// storing into a row.
class MimeZpravaTest : public KWQueryTridaFixture {};

TEST_F(MimeZpravaTest, EachFixtureAnalysesToItsBodyLabelsAndKind)
{
    // The expected results of one fixture. Of the two RTF mails, one has its RTF taken as the body
    // with the plain text as alternative, while in the other the plain text is the body and the
    // RTF is only an attachment.
    const struct Pripad {
        const char* Soubor;
        // H stands for an HTML body, T for plain text and R for RTF.
        char Typ;
        const char* Telo;        // a piece of the decoded body
        const char* Alternativa; // the decoded alternative, empty for none
        // Part paths count from zero at each level. In the appledouble mail the text is part 0,
        // the PDF part 1 and the pair part 2, whose second half carries the document and so has
        // the path 2-1.
        const char* Popisky;
        // What DejTypMailu answers: here 0 for ordinary mails, 1 for the delivery report and 3 for
        // the automatic reply.
        int Druh;
        bool AutoReply;
        // In these rows the two Cyrillic character sets give RUS and the others CSY.
        const char* Jazyk;
        bool Related;
    } pripady[] = {
        {"html-jen.eml", 'H', "<b>jen HTML</b>", "", "", 0, true, "CSY", false},
        {"alternativa-text-html.eml", 'H', "<p>Formátovaný text.</p>", "Prostý text.", "", 0, true, "CSY", false},
        // HTML first: the plain text after it never becomes the alternative.
        {"alternativa-html-text.eml", 'H', "<p>Formátovaný text.</p>", "", "", 0, true, "CSY", false},
        {"smisena-pdf.eml", 'T', "Posílám fakturu.", "", "1=faktura.pdf", 0, false, "CSY", false},
        {"smisena-alternativa-dve-prilohy.eml", 'H', "Formátovaný", "Prostý text.", "1=ceny.csv|2=logo.png", 0, false,
         "CSY", false},
        {"related-dva-obrazky.eml", 'H', "cid:logo@adresat", "", "", 0, false, "CSY", true},
        {"windows-1251.eml", 'T', "Привет, мир", "", "", 0, false, "RUS", false},
        {"koi8-r.eml", 'T', "Привет, мир", "", "", 0, false, "RUS", false},
        {"iso-8859-2.eml", 'T', "Příliš žluťoučký kůň", "", "", 0, false, "CSY", false},
        {"priloha-bez-jmena.eml", 'T', "Viz příloha.", "", "1=pdf-1.pdf", 0, false, "CSY", false},
        {"rtf-systemu.eml", 'R', "{\\rtf1", "Prostý text.", "", 0, false, "CSY", false},
        {"rtf-cizi.eml", 'T', "Prostý text.", "", "1=KRichBody.rtf", 0, false, "CSY", false},
        {"appledouble.eml", 'T', "Dva soubory.", "", "1=cenik.pdf|2-1=navrh.doc", 0, false, "CSY", false},
        {"doruceni.eml", 'T', "could not be delivered", "", "1=message-delivery-status-1.dat", 1, false, "CSY", false},
        {"automaticka-odpoved.eml", 'T', "Jsem mimo kancelář.", "", "", 3, false, "CSY", false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Soubor);
        // A new message for each fixture, so that nothing from the previous case can pass for a
        // result.
        TKMimeMess zprava(session);
        Rozeber(zprava, Fixture(p.Soubor));
        EXPECT_EQ(zprava.TypTela(), QChar(p.Typ));
        EXPECT_TRUE(zprava.TextTela().contains(QString::fromUtf8(p.Telo))) << zprava.TextTela().toStdString();
        // The decoded alternative keeps its closing line ends, which the table leaves out.
        EXPECT_EQ(zprava.TextAlternativy().trimmed(), QString::fromUtf8(p.Alternativa));
        EXPECT_EQ(Popisky(zprava), QString::fromUtf8(p.Popisky));
        EXPECT_EQ(zprava.DejTypMailu(), p.Druh);
        EXPECT_EQ(zprava.PovolenoAutoReply(), p.AutoReply);
        EXPECT_EQ(zprava.Jazyk(), QLatin1String(p.Jazyk));
        EXPECT_EQ(zprava.Related() != nullptr, p.Related);
        // None of these fixtures is signed, and the state has a value of its own for that,
        // distinct from a signature that failed.
        EXPECT_EQ(zprava.StavPodpisu(), TKMimeMess::PodpisNeni);
    }
}

TEST(MimeZprava, ReferencesGiveTheLastIdUpTo64Characters)
{
    TKMimeMess zprava;
    Rozeber(zprava, Fixture("alternativa-text-html.eml"));
    // The folded header's last ID.
    EXPECT_EQ(zprava.ReferencesId(), QStringLiteral("posledni@firma.example"));
    // The identifiers come without the angle brackets that surround them in the header.
    EXPECT_EQ(zprava.InReplyToId(), QStringLiteral("puvodni-1@firma.example"));
    // The object is used again on purpose: identifiers of the previous mail must not survive in
    // one that has none.
    Rozeber(zprava, Fixture("alternativa-html-text.eml"));
    EXPECT_EQ(zprava.ReferencesId(), QString());
    EXPECT_EQ(zprava.InReplyToId(), QString());
}

TEST(MimeZprava, AutoSubmittedNoIsAnOrdinaryMailThatMayBeAnswered)
{
    const QByteArray odpoved = Fixture("automaticka-odpoved.eml");
    // Each case replaces Z by Na in the same automatic reply. The kind and the permission to
    // answer are decided separately: without a Return-Path no answer is allowed, though the kind
    // stays 3 or 0 as the other headers say, and Precedence: list forbids the answer while the
    // mail counts as ordinary.
    const struct {
        const char* Z;
        const char* Na;
        int Druh;
        bool AutoReply;
    } pripady[] = {
        {"Auto-Submitted: auto-replied", "Auto-Submitted: no", 0, true},
        {"Auto-Submitted: auto-replied", "X-Autoreply: yes", 3, false},
        {"Return-Path: <jana@adresat.example>\n", "", 3, false},
        {"Auto-Submitted: auto-replied\n", "", 0, true},
        {"Auto-Submitted: auto-replied\nReturn-Path: <jana@adresat.example>\n", "", 0, false},
        {"Auto-Submitted: auto-replied", "Precedence: list", 0, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.Z) + " -> " + p.Na);
        QByteArray surova = odpoved;
        // An empty Na removes the header. A text that is not found leaves the mail as it was, so Z
        // has to match the fixture to the character, line end included.
        surova.replace(p.Z, p.Na);
        TKMimeMess zprava;
        Rozeber(zprava, surova);
        EXPECT_EQ(zprava.DejTypMailu(), p.Druh);
        EXPECT_EQ(zprava.PovolenoAutoReply(), p.AutoReply);
    }
}

TEST(MimeZprava, PartsByPath)
{
    TKMimeMess zprava;
    Rozeber(zprava, Fixture("appledouble.eml"));
    // The empty path means the whole message's top part.
    EXPECT_EQ(zprava.DejPart(QString()), zprava.MessagePart());
    // The pointer is checked before the cast below, which needs a real part.
    ASSERT_NE(zprava.DejPart(QStringLiteral("2-1")), nullptr);
    EXPECT_STREQ(g_mime_part_get_filename(GMIME_PART(zprava.DejPart(QStringLiteral("2-1")))), "navrh.doc");
    // In turn: past the last part, past the last child, a trailing dash, a leading dash, no
    // number, and a child of a part that has none. Each gives null rather than the nearest part.
    for (const char* zadna : {"3", "2-2", "2-", "-1", "x", "0-0"})
        EXPECT_EQ(zprava.DejPart(QLatin1String(zadna)), nullptr) << zadna;
    EXPECT_TRUE(zprava.MaCharset());
    const QString struktura = zprava.DejStrukturu();
    EXPECT_TRUE(struktura.startsWith(QStringLiteral("MULTIPART/MIXED  FileName: ;  Boundary:hr"))) << struktura.toStdString();
    // The depth is shown by dashes, none for the top part and four for this one two levels down.
    EXPECT_TRUE(struktura.contains(QStringLiteral("----APPLICATION/MSWORD  FileName: navrh.doc")));
    // The listing ends with the mail's kind and the answer permission in words.
    EXPECT_TRUE(struktura.contains(QStringLiteral("\r\nDejTypMailu: 0\r\nPovolenoAutoReply: Ne\r\n")));
}

// The pictures' names come from the sender's Content-ID: they are written
// into the mail's own folder whatever the identifier holds.
TEST(MimeZprava, RelatedPicturesStayInTheMailsFolder)
{
    // The root is a fresh temporary folder, so whatever is found in it was written by this test.
    QTemporaryDir koren;
    ASSERT_TRUE(koren.isValid());
    TKMimeMess zprava;
    Rozeber(zprava, Fixture("related-dva-obrazky.eml"));
    // The subfolder name tries to climb out of the root too. The three characters ../ come out as
    // two underscores, which makes it a direct child.
    zprava.PripravHtml(koren.path(), QStringLiteral("../zasilka"));
    // The subfolder is cleaned as the pictures' names are.
    const QString slozka = QDir(koren.path()).filePath(QStringLiteral("__zasilka"));
    // HtmlSlozka ends with a slash, unlike the path built here.
    EXPECT_EQ(zprava.HtmlSlozka(), slozka + u'/');
    QStringList soubory;
    // Folders are listed as well and the search goes down all levels, so a picture written
    // elsewhere under the root would raise the count.
    QDirIterator vse(koren.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (vse.hasNext())
        soubory << QDir(koren.path()).relativeFilePath(vse.next());
    soubory.sort();
    // The folder and its two pictures. This is an ASSERT because the at() calls below need three
    // entries.
    ASSERT_EQ(soubory.size(), 3) << soubory.join(u' ').toStdString();
    // Without the session's content types the names have no extension.
    EXPECT_EQ(soubory.at(0), QStringLiteral("__zasilka"));
    // A name is made of the cleaned Content-ID, the content type with a dash for the slash, and a
    // running number that keeps equal identifiers apart. The underscore sorts before the letter l,
    // so the second picture comes first.
    EXPECT_EQ(soubory.at(1), QStringLiteral("__zasilka/____mimo_podpis@adresat-image-gif-2"));
    EXPECT_EQ(soubory.at(2), QStringLiteral("__zasilka/logo@adresat-image-png-1"));
    // Nothing may appear beside the root either.
    EXPECT_FALSE(QDir(koren.path() + QStringLiteral("/../mimo")).exists());
    // Both references point at the local copies.
    EXPECT_FALSE(zprava.HtmlText().contains(QStringLiteral("cid:"), Qt::CaseInsensitive)) << zprava.HtmlText().toStdString();
    EXPECT_TRUE(zprava.HtmlText().contains(slozka + QStringLiteral("/logo@adresat-image-png-1")));
    QFile logo(slozka + QStringLiteral("/logo@adresat-image-png-1"));
    ASSERT_TRUE(logo.open(QIODevice::ReadOnly));
    // The file is read in binary mode, so the CR and LF bytes have to be exactly those of the
    // picture.
    EXPECT_EQ(logo.readAll(), QByteArray("\x89PNG\r\n\x1a\nlogo"));
}

// Without a related part the pictures among the attachments that the HTML
// names are written beside a copy of the body, which the HTML text points at.
TEST(MimeZprava, NamedPicturesBesideTheBodysCopy)
{
    QTemporaryDir koren;
    TKMimeMess zprava;
    // The fixture's HTML does not name its picture, so a reference is put in before parsing. The
    // mail's other attachment, ceny.csv, stays unnamed.
    Rozeber(zprava, Fixture("smisena-alternativa-dve-prilohy.eml")
                        .replace("<p>Formátovaný text.</p>", "<p><img src=\"logo.png\"> Formátovaný text.</p>"));
    zprava.PripravHtml(koren.path(), QStringLiteral("zasilka"));
    const QString slozka = QDir(koren.path()).filePath(QStringLiteral("zasilka"));
    // Here HtmlText gives the address of the written copy, not the HTML itself.
    EXPECT_EQ(zprava.HtmlText(), QStringLiteral("file://") + slozka + QStringLiteral("/LumraHtmlMailBody.htm"));
    QStringList soubory = QDir(slozka).entryList(QDir::Files);
    soubory.sort();
    // The whole list is compared: an attachment that the HTML does not name, like ceny.csv, must
    // not be written.
    EXPECT_EQ(soubory, QStringList({QStringLiteral("LumraHtmlMailBody.htm"), QStringLiteral("logo.png")}));
}

// Certificates and keys made with the openssl program, as the TLS test
// server makes its authority: a test authority and a foreign one, each
// with a signer whose certificate names jana@adresat.example.
class PodpisyTest : public ::testing::Test {
protected:
    // Making the keys starts several processes, so it is done once and the tests only read the
    // results. Files are named after their authority: ca.crt and ca.key, then ca-jana.crt and
    // ca-jana.key for its signer, and the same with cizi-ca.
    static void SetUpTestSuite()
    {
        slozka = new QTemporaryDir;
        // The -nodes option leaves the keys unencrypted, since otherwise openssl would ask for a
        // passphrase and wait.
        const QStringList ecKlic = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                                    QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
        // The capitals differ from the address in the test mails, so a match shows that case is
        // ignored.
        Soubor(QStringLiteral("email.ext"), "subjectAltName=email:Jana@Adresat.example\n");
        for (const QString& ca : {QStringLiteral("ca"), QStringLiteral("cizi-ca")}) {
            // The authority's certificate signs itself and needs no request.
            ASSERT_EQ(OpenSsl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKlic
                              + QStringList{QStringLiteral("-keyout"), ca + QStringLiteral(".key"), QStringLiteral("-out"),
                                            ca + QStringLiteral(".crt"), QStringLiteral("-days"), QStringLiteral("2"),
                                            QStringLiteral("-subj"), QStringLiteral("/CN=Lumravia test ") + ca}),
                      0);
            const QString podpis = ca + QStringLiteral("-jana");
            // The signer gets a key and a request first; the authority turns the request into a
            // certificate in the next step.
            ASSERT_EQ(OpenSsl(QStringList{QStringLiteral("req"), QStringLiteral("-new")} + ecKlic
                              + QStringList{QStringLiteral("-keyout"), podpis + QStringLiteral(".key"),
                                            QStringLiteral("-out"), podpis + QStringLiteral(".csr"), QStringLiteral("-subj"),
                                            QStringLiteral("/CN=Jana Adresatova")}),
                      0);
            // The address comes from the extension file, because the request itself carries none.
            // Without it no sender could match the certificate.
            ASSERT_EQ(OpenSsl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                               podpis + QStringLiteral(".csr"), QStringLiteral("-CA"), ca + QStringLiteral(".crt"),
                               QStringLiteral("-CAkey"), ca + QStringLiteral(".key"), QStringLiteral("-CAcreateserial"),
                               QStringLiteral("-out"), podpis + QStringLiteral(".crt"), QStringLiteral("-days"),
                               QStringLiteral("2"), QStringLiteral("-extfile"), QStringLiteral("email.ext")}),
                      0);
        }
        // openssl signs the file as it stands, so it has to be a complete MIME part with its own
        // header and CRLF line ends.
        Soubor(QStringLiteral("obsah.txt"), "Content-Type: text/plain; charset=utf-8\r\n\r\nDobrý den,\r\n"
                                            "posílám podepsaný text.\r\n");
    }
    static void TearDownTestSuite()
    {
        // Deleting the object also removes the folder with the keys in it.
        delete slozka;
        slozka = nullptr;
    }

    // A failed ASSERT leaves only this helper, so the caller still runs on; a missing file then
    // shows up as an openssl error.
    static void Soubor(const QString& jmeno, const QByteArray& data)
    {
        QFile soubor(slozka->filePath(jmeno));
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(data);
    }
    // Runs in the shared folder, so arguments can be bare file names. Returns -1 when the program
    // does not start or does not finish within a minute, and otherwise its exit code. Callers have
    // to compare the result with 0, as the -1 case records no failure here.
    static int OpenSsl(const QStringList& argumenty)
    {
        QProcess proces;
        proces.setWorkingDirectory(slozka->path());
        proces.setProcessChannelMode(QProcess::MergedChannels);
        proces.start(QStringLiteral("openssl"), argumenty);
        if (!proces.waitForFinished(60000))
            return -1;
        // Error output is merged into the normal one, so the failure message shows what openssl
        // complained about.
        if (proces.exitCode() != 0)
            ADD_FAILURE() << proces.readAll().toStdString();
        return proces.exitCode();
    }
    // The signed mail as openssl writes it.
    static QByteArray Podepsana(const QString& ca, bool oddeleny, const QString& od)
    {
        // The mail is always written to the same file and read back at once, so each call
        // overwrites the previous one.
        QStringList argumenty = {QStringLiteral("cms"), QStringLiteral("-sign"), QStringLiteral("-in"),
                                 QStringLiteral("obsah.txt"), QStringLiteral("-signer"), ca + QStringLiteral("-jana.crt"),
                                 QStringLiteral("-inkey"), ca + QStringLiteral("-jana.key"), QStringLiteral("-from"), od,
                                 QStringLiteral("-to"), QStringLiteral("obchod@firma.example"), QStringLiteral("-subject"),
                                 QStringLiteral("Podepsano"), QStringLiteral("-out"), QStringLiteral("podepsana.eml")};
        // By default the signature is a separate part beside the readable text; with -nodetach the
        // text is packed inside the signature.
        if (!oddeleny)
            argumenty << QStringLiteral("-nodetach");
        EXPECT_EQ(OpenSsl(argumenty), 0);
        QFile soubor(slozka->filePath(QStringLiteral("podepsana.eml")));
        EXPECT_TRUE(soubor.open(QIODevice::ReadOnly));
        return soubor.readAll();
    }

    static QTemporaryDir* slozka;
};

QTemporaryDir* PodpisyTest::slozka = nullptr;

TEST_F(PodpisyTest, SignatureStatesOfDetachedAndOpaqueMails)
{
    const QString jana = QStringLiteral("Jana <jana@adresat.example>");
    const struct Pripad {
        const char* Popis;
        QByteArray Surova;
        // 2 for a detached signature, 1 for an opaque one, 0 for none.
        int Druh;
        // The state is a sum of bits. A good signature gives 51 = 32 + 16 + 2 + 1. The foreign
        // authority gives 49, so the 2 stands for a trusted certificate, and the wrong sender
        // address gives 35, so the 16 stands for the matching address. Changed content gives 0,
        // whatever else would hold.
        quint8 Stav;
        const char* Popisky;
    } pripady[] = {
        // The detached signature is listed as the mail's attachment.
        {"detached", Podepsana(QStringLiteral("ca"), true, jana), 2, 51, "1=smime.p7s"},
        {"opaque", Podepsana(QStringLiteral("ca"), false, jana), 1, 51, ""},
        {"changed after signing",
         Podepsana(QStringLiteral("ca"), true, jana).replace("podepsaný text", "podvržený text"), 2, 0, "1=smime.p7s"},
        {"foreign authority", Podepsana(QStringLiteral("cizi-ca"), true, jana), 2, 49, "1=smime.p7s"},
        // The certificate's address in the display name is no match.
        {"address only in the header",
         Podepsana(QStringLiteral("ca"), true, QStringLiteral("\"jana@adresat.example\" <podvodnik@example.net>")), 2, 35,
         "1=smime.p7s"},
        {"unsigned", Fixture("html-jen.eml"), 0, TKMimeMess::PodpisNeni, ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Popis);
        TKMimeMess zprava;
        // Has to come before the analysis, which already verifies the signature. Only the first
        // authority is listed, so certificates of cizi-ca count as foreign.
        zprava.SetDuveryhodneCertifikaty({slozka->filePath(QStringLiteral("ca.crt"))});
        zprava.SetText(p.Surova);
        zprava.DecodeMessage();
        // The kind is known as soon as the mail is parsed, before any verification.
        EXPECT_EQ(zprava.DejDruhPodpisu(), p.Druh);
        zprava.AnalyzujZpravu();
        EXPECT_EQ(zprava.StavPodpisu(), p.Stav);
        EXPECT_EQ(Popisky(zprava), QLatin1String(p.Popisky));
        if (p.Druh != 0) {
            // The signed text is the body, the opaque one unpacked.
            zprava.DekodujTelo(true);
            EXPECT_EQ(zprava.TypTela(), u'T');
            // The piece ends at the p that the original and the altered text have in common, so
            // one check serves all signed cases. A failed signature does not keep the body from
            // being read.
            EXPECT_TRUE(zprava.TextTela().contains(QStringLiteral("posílám p"))) << zprava.TextTela().toStdString();
        }
    }
}

TEST_F(PodpisyTest, DescriptionOfTheSignature)
{
    TKMimeMess zprava;
    zprava.SetText(Podepsana(QStringLiteral("cizi-ca"), true, QStringLiteral("jana@adresat.example")));
    zprava.DecodeMessage();
    // The signature can be verified without the full analysis. No trusted certificates are set, so
    // the description reports good content and a matching address but an untrusted certificate.
    zprava.OverPodpis();
    EXPECT_EQ(zprava.DejPopisPodpisu(),
              QStringLiteral("Neporušenost obsahu zásilky: OK\r\nDůvěryhodnost certifikátu podpisu: PROBLÉM -> certifikát "
                             "není důvěryhodný\r\nSoulad email adresy odesílatele s certifikátem: OK"));
}

// A mail signed here verifies as one signed elsewhere, and its body is
// the one it had; a certificate that cannot be opened leaves the mail as
// it was.
TEST_F(PodpisyTest, SignedHereAndVerified)
{
    // The certificate and its key are packed into one password-protected file, which is what the
    // message signs with.
    ASSERT_EQ(OpenSsl({QStringLiteral("pkcs12"), QStringLiteral("-export"), QStringLiteral("-in"),
                       QStringLiteral("ca-jana.crt"), QStringLiteral("-inkey"), QStringLiteral("ca-jana.key"),
                       QStringLiteral("-passout"), QStringLiteral("pass:tajne"), QStringLiteral("-out"),
                       QStringLiteral("jana.p12")}),
              0);
    TScopedAppContext kontext;
    // The context owns the object from the next line on; the plain pointer is kept to read the
    // recorded messages and is valid while kontext lives.
    auto* interakce = new TScriptedUserInteraction;
    kontext.Context().SetUserInteraction(std::unique_ptr<TUserInteraction>(interakce));
    // Failed signing shows a message, which needs an answer for the test to go on.
    interakce->SetDefaultMessageAnswer(mrOk);
    const TKCertifikat jana{QStringLiteral("Jana"), QByteArray(), slozka->filePath(QStringLiteral("jana.p12"))};

    TKMimeMess zprava;
    zprava.SetText(Fixture("html-jen.eml"));
    zprava.DecodeMessage();
    // Taken after parsing and before the first attempt, to compare the mail with later.
    const QByteArray puvodni = zprava.Text();
    // A wrong password and, on the next line, a missing file give the same code 11, and each shows
    // a message of its own.
    EXPECT_EQ(zprava.Podepis(jana, QStringLiteral("spatne")), 11);
    EXPECT_EQ(zprava.Podepis({QStringLiteral("Nikdo"), QByteArray(), slozka->filePath(QStringLiteral("neni.p12"))}), 11);
    ASSERT_EQ(interakce->Requests().size(), 2u);
    EXPECT_TRUE(interakce->Requests().at(0).Text.startsWith(QStringLiteral("Nepodařilo se digitálně podepsat zásilku.\r\n")));
    // Neither failed attempt may leave a half-signed mail behind.
    EXPECT_EQ(zprava.Text(), puvodni);
    EXPECT_EQ(zprava.DejDruhPodpisu(), 0);

    ASSERT_EQ(zprava.Podepis(jana, QStringLiteral("tajne")), 0);
    // Signing here produces the opaque form, so the text can be read only after unpacking.
    EXPECT_EQ(zprava.DejDruhPodpisu(), 1);
    // A separate object reads the signed text from scratch, so no state of the signing one can
    // help it.
    TKMimeMess prijata;
    prijata.SetDuveryhodneCertifikaty({slozka->filePath(QStringLiteral("ca.crt"))});
    Rozeber(prijata, zprava.Text());
    // All the bits are set, the address included, so the fixture's sender is the one named in the
    // certificate.
    EXPECT_EQ(prijata.StavPodpisu(), 51);
    // The body inside the signature is still HTML and was not flattened to text.
    EXPECT_EQ(prijata.TypTela(), u'H');
    EXPECT_TRUE(prijata.TextTela().contains(QStringLiteral("<b>jen HTML</b>")));
    // The original headers have to stay on the outer mail and not vanish into the signed part.
    EXPECT_EQ(prijata.DejHlavickuZpravy("Subject"), QStringLiteral("Jen HTML"));
}

// The smime-type is read as a parameter wherever it stands and quoted or
// not; an unknown one is reported and stays unverified, enveloped data too
// but silently.
TEST_F(PodpisyTest, OpaqueKindsBySmimeType)
{
    TScopedAppContext kontext;
    auto* interakce = new TScriptedUserInteraction;
    kontext.Context().SetUserInteraction(std::unique_ptr<TUserInteraction>(interakce));
    interakce->SetDefaultMessageAnswer(mrOk);
    const QByteArray nepruhledna = Podepsana(QStringLiteral("ca"), false, QStringLiteral("jana@adresat.example"));
    // The replacement below does nothing if openssl writes this parameter differently, and the
    // cases would then test an unchanged mail.
    ASSERT_TRUE(nepruhledna.contains("smime-type=signed-data; name=\"smime.p7m\""));
    const struct {
        const char* Typ;
        quint8 Stav;
        // How many messages the user is shown for this case.
        size_t Zprav;
    } pripady[] = {
        {"name=\"smime.p7m\"; smime-type=\"signed-data\"", 51, 0},
        {"smime-type=certs-only; name=\"smime.p7m\"", 0, 1},
        {"smime-type=enveloped-data; name=\"smime.p7m\"", 0, 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Typ);
        // The recorded messages add up over the cases, so each is judged by its increase.
        const size_t predtim = interakce->Requests().size();
        QByteArray surova = nepruhledna;
        // Only the header changes and the signed data stays valid, so a state of 0 follows from
        // the declared type alone.
        surova.replace("smime-type=signed-data; name=\"smime.p7m\"", p.Typ);
        TKMimeMess zprava;
        zprava.SetDuveryhodneCertifikaty({slozka->filePath(QStringLiteral("ca.crt"))});
        zprava.SetText(surova);
        zprava.DecodeMessage();
        zprava.OverPodpis();
        // The reordered and quoted form still gives 51; the two other types stay at 0.
        EXPECT_EQ(zprava.StavPodpisu(), p.Stav);
        ASSERT_EQ(interakce->Requests().size() - predtim, p.Zprav);
        if (p.Zprav) {
            EXPECT_EQ(interakce->Requests().back().Text,
                      QStringLiteral("Nepodařilo se ověřit digitálně podepsanou zásilku. Tento druh podpisu bohužel "
                                     "neumíme zpracovat."));
        }
    }
}

// The analysed mail in its row: body, format, language, alternative,
// labels and the flag bits.
TEST_F(MimeZpravaTest, StoredIntoTheMailRow)
{
    const struct Pripad {
        const char* Soubor;
        const char* Forma;
        const char* Alternativa;
        int Radku;
        // The bits the mail itself decides. Bit 8 is set in each row, bit 0 for the mail with a
        // related part, and bit 4 for those that the first table says may not be answered
        // automatically.
        qint32 Flags;
    } pripady[] = {
        {"alternativa-text-html.eml", "H", "Prostý text.\r\n\r\n", 0, 1 << 8},
        {"related-dva-obrazky.eml", "H", "", 0, (1 << 8) | 1 | (1 << 4)},
        {"smisena-pdf.eml", "T", "", 1, (1 << 8) | (1 << 4)},
        {"windows-1251.eml", "T", "", 0, (1 << 8) | (1 << 4)},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Soubor);
        const QString id = NovyObjekt(QStringLiteral("OBKOEM"), QStringLiteral("Přijatá zásilka"));
        // Bits the message does not decide stay.
        Pg(QStringLiteral("UPDATE TEMAIL SET SOURCE_EMAIL = 'I', DRAFT_EMAIL = false, FLAGS_EMAIL = 64 | (5 << 25) "
                          "WHERE ID_EMAIL = %1")
               .arg(id));
        // One recipient, which the query must still hold after the store.
        Pg(QStringLiteral("INSERT INTO TVAOZX (ID_EMAIL_VAOZX, ADRESA_VAOZX, TYP_ADR_VAOZX, DRUH_KOPIE_VAOZX, "
                          "PORADI_VAOZX) VALUES (%1, 'obchod@firma.example', 'E', 0, 0)")
               .arg(id));
        // The row is read before the next update, so its own copy of the flags does not have the
        // 4096.
        auto mail = Otevri<TKWQueryMail>(QStringLiteral("OBKOEM"), id);
        // A bit another session sets after the row was read is not lost.
        Pg(QStringLiteral("UPDATE TEMAIL SET FLAGS_EMAIL = FLAGS_EMAIL | 4096 WHERE ID_EMAIL = %1").arg(id));
        TKMimeMess zprava(session);
        Rozeber(zprava, Fixture(p.Soubor));
        zprava.UlozDoZasilky(*mail);
        EXPECT_EQ(mail->State(), TDataSetState::dsBrowse);
        // The row shows what was stored, and the size a fresh read counts.
        EXPECT_EQ(mail->FieldByName(QStringLiteral("TEXT_OBJCT"))->AsString(), zprava.TextTela());
        // For the related mail the sum is 273 (256 + 16 + 1) plus 64, 4096 and 5 << 25, together
        // 167776593. Writing back the flags as the row first had them would lose the 4096.
        EXPECT_EQ(mail->DejFlags(), p.Flags | 64 | (5 << 25) | 4096);
        // The size kept in the table has to equal what a newly opened row counts from its content.
        EXPECT_EQ(Hodnota(QStringLiteral("SELECT SIZE_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint"), {id}),
                  QString::number(Otevri<TKWQueryMail>(QStringLiteral("OBKOEM"), id)->DejVelikostZaznamu()));
        // The store reads the row's properties not again: they stay as a
        // fresh read gives them.
        const auto znovu = Otevri<TKWQueryMail>(QStringLiteral("OBKOEM"), id);
        EXPECT_EQ(mail->Adresati().Count(), 1);
        EXPECT_EQ(std::tuple(mail->SmiOdpovedet, mail->SmiPredat, mail->SmiOdeslat, mail->SmiZnovuOdeslat),
                  std::tuple(znovu->SmiOdpovedet, znovu->SmiPredat, znovu->SmiOdeslat, znovu->SmiZnovuOdeslat));
        // Read past the query, so the table itself is checked. concat_ws leaves out NULL values,
        // so a missing format or language would shorten the text and fail the comparison.
        EXPECT_EQ(Hodnota(QStringLiteral("SELECT concat_ws('|', TEXT_FORM_OBJCT, LANG_LANGS_OBJCT, FLAGS_EMAIL) FROM "
                                         "TOBJCT JOIN TEMAIL ON ID_EMAIL = ID_OBJCT WHERE ID_OBJCT = $1::bigint"),
                          {id}),
                  QStringLiteral("%1|%2|%3")
                      .arg(QLatin1String(p.Forma), zprava.Jazyk())
                      .arg(p.Flags | 64 | (5 << 25) | 4096));
        EXPECT_EQ(Hodnota(QStringLiteral("SELECT TEXT_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint"), {id}),
                  zprava.TextTela());
        // NULL and the empty text both count as no alternative.
        EXPECT_EQ(Hodnota(QStringLiteral("SELECT coalesce(PLAIN_TXT_EMAIL, '') FROM TEMAIL WHERE ID_EMAIL = $1::bigint"),
                          {id}),
                  QString::fromUtf8(p.Alternativa));
        // Checked in the open query and in a fresh one, so the count in memory and the stored
        // attachments have to agree.
        EXPECT_EQ(mail->PocetPriloh(), p.Radku);
        EXPECT_EQ(Otevri<TKWQueryMail>(QStringLiteral("OBKOEM"), id)->PocetPriloh(), p.Radku);
        EXPECT_TRUE(mail->JePodpisZpracovan());
        EXPECT_EQ(mail->GetDfltCharsetSynKey(), QStringLiteral("05"));
    }
    // A row gone from the server since it was read is refused in Czech and
    // the query is left browsing it.
    const QString id = NovyObjekt(QStringLiteral("OBKOEM"), QStringLiteral("Přijatá zásilka"));
    auto mail = Otevri<TKWQueryMail>(QStringLiteral("OBKOEM"), id);
    // The row disappears while the query still shows it, as when another session deletes the mail.
    Pg(QStringLiteral("DELETE FROM TEMAIL WHERE ID_EMAIL = %1").arg(id));
    TKMimeMess zprava(session);
    Rozeber(zprava, Fixture("smisena-pdf.eml"));
    try {
        zprava.UlozDoZasilky(*mail);
        // Unlike FAIL, this does not leave the test, so the state after the catch is checked as
        // well.
        ADD_FAILURE() << "stored into a row that is gone";
    } catch (const std::exception& e) {
        // The message names the mail by its ID.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Zásilku %1 nelze zapsat").arg(id))) << e.what();
    }
    // The query must not stay in edit mode after the refusal.
    EXPECT_EQ(mail->State(), TDataSetState::dsBrowse);
}

} // namespace
