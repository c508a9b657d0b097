// Data-box messages in mail rows: a signed message downloaded from the
// test's HTTPS endpoint by libcurl, checked against the test's authority,
// unpacked, stored and loaded again; a changed byte and a foreign
// authority refused; an outgoing draft stored, loaded and stored again;
// the refusals of sending and the attributes text of KEYS_EMAIL.
#include "nonvisual/datasets/TKDBDatovaZprava.h"

#include "common/IsdsTestEndpoint.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/framework/KXmlCteni.h"
#include "nonvisual/mail/KBase64.h"
#include "nonvisual/mail/TKPodepsanaZprava.h"
#include "nonvisual/mail/TKSeznamPopisek.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/support/KWQueryTridaFixture.h"
#include "platform/CodePage.h"
#include "platform/data/TField.h"

#include <QTemporaryDir>
#include <xercesc/dom/DOM.hpp>

namespace {

const QString MailDz = QStringLiteral("OBKOEM");

// The signed content of a received message, as the service puts it into
// the ZFO: Czech text, a file with an extension and one without.
QByteArray ObsahPrijate(const QString& dmId, const QString& anotace)
{
    // The values go in with one multi-argument arg(), so a percent sign in the annotation is not
    // expanded again. They are not escaped and must already be valid XML text. The first file has
    // 3000 bytes, the second 10 (16 Base64 characters, two of them padding); the stored labels
    // round their sizes up to 4 and 1.
    return QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<q:MessageDownloadResponse xmlns:q=\"http://isds.czechpoint.cz/v20/message\" "
        "xmlns:p=\"http://isds.czechpoint.cz/v20\"><q:dmReturnedMessage dmType=\"V\">"
        "<p:dmDm><p:dmID>%1</p:dmID><p:dbIDSender>abc2def</p:dbIDSender><p:dmSender>Finanční úřad</p:dmSender>"
        "<p:dbIDRecipient>xyz9qrs</p:dbIDRecipient><p:dmAnnotation>%2</p:dmAnnotation>"
        "<p:dmPersonalDelivery>false</p:dmPersonalDelivery><p:dmAllowSubstDelivery>true</p:dmAllowSubstDelivery>"
        "<p:dmFiles><p:dmFile dmMimeType=\"application/pdf\" dmFileMetaType=\"main\" dmFileDescr=\"smlouva.pdf\">"
        "<p:dmEncodedContent>%3</p:dmEncodedContent></p:dmFile>"
        "<p:dmFile dmMimeType=\"text/plain\" dmFileMetaType=\"enclosure\" dmFileDescr=\"README\">"
        "<p:dmEncodedContent>UMWZw61sacWhCg==</p:dmEncodedContent></p:dmFile></p:dmFiles></p:dmDm>"
        "<q:dmHash algorithm=\"SHA-256\">AbCd</q:dmHash><q:dmDeliveryTime>2026-03-02T09:30:00.000+01:00</q:dmDeliveryTime>"
        "<q:dmAcceptanceTime>2026-03-03T10:00:00.000+01:00</q:dmAcceptanceTime><q:dmMessageStatus>6</q:dmMessageStatus>"
        "</q:dmReturnedMessage></q:MessageDownloadResponse>")
        .arg(dmId, anotace, QString::fromLatin1(KodujBase64(QByteArray(3000, 'x'))))
        .toUtf8();
}

// The text of the response's element of the service's namespace.
QString TextOdpovedi(const QByteArray& odpoved, const char16_t* element)
{
    // The search goes by namespace and local name, so the prefix used in the response does not
    // matter. The first match counts, and an element that is missing gives an empty text, the same
    // as an empty one.
    const TXmlDokument dokument = CtiXml(odpoved.constData(), odpoved.size(), nullptr, true, QString());
    xercesc::DOMNodeList* nalez = dokument->getElementsByTagNameNS(
        reinterpret_cast<const XMLCh*>(u"http://isds.czechpoint.cz/v20"), reinterpret_cast<const XMLCh*>(element));
    return nalez->getLength() ? QString::fromUtf16(nalez->item(0)->getTextContent()) : QString();
}

// Each test has its own temporary directory, while one endpoint serves the whole suite. The tests
// therefore offer their messages under different numbers. The helpers cover both directions:
// offering and downloading a signed message, and preparing an outgoing draft with its labels.
class TKDBDatovaZpravaTest : public KWQueryTridaFixture {
protected:
    static void SetUpTestSuite() { endpoint = new test::TIsdsTestEndpoint; }
    static void TearDownTestSuite()
    {
        delete endpoint;
        endpoint = nullptr;
    }

    // The signed message as the receive program gets it: downloaded, its
    // Base64 text.
    QByteArray StahniPodepsanou(const QString& dmId)
    {
        const QByteArray odpoved = test::IsdsVolani(*endpoint, test::IsdsPozadavek(QStringLiteral("SignedMessageDownload"), dmId));
        // A wrong status is recorded but does not stop the helper, which then returns whatever
        // signature it finds, possibly none.
        EXPECT_EQ(TextOdpovedi(odpoved, u"dmStatusCode"), QStringLiteral("0000"));
        return TextOdpovedi(odpoved, u"dmSignature").toLatin1();
    }
    void Nabidni(const QString& dmId, const QByteArray& podepsana)
    {
        // The fixed element is the answer to an unsigned download, the last argument that to a
        // signed one.
        endpoint->Nabidni(dmId, "<p:dmReturnedMessage/>", podepsana);
    }
    // Each call opens the row anew, so a second one shows what really reached the database.
    std::unique_ptr<TKWQueryMail> Mail(const QString& id) { return Otevri<TKWQueryMail>(MailDz, id); }
    // An outgoing draft with sender and recipient box and the labels.
    QString NovyKoncept(const QStringList& popisky, const QString& odesilatel = QStringLiteral("abc2def"),
        const QString& adresat = QStringLiteral("xyz9qrs"))
    {
        const QString id = NovyObjekt(MailDz, QStringLiteral("Koncept datové zprávy"));
        auto mail = Mail(id);
        mail->Edit();
        mail->SetAdrOdes(odesilatel);
        // An empty recipient leaves the mail with no address at all, which the refusal of a
        // missing recipient needs.
        if (!adresat.isEmpty())
            mail->Adresati().AddAdresa(adresat, QStringLiteral("D"), 0, k_dkOrig, QString(), QString());
        // One label to a line: the file list of a draft is kept as text in this field.
        mail->FieldByName(QStringLiteral("STRUKT_EMAIL"))->SetAsString(popisky.join(QStringLiteral("\r\n")));
        mail->Post();
        return id;
    }
    QString SouborovaPopiska(const QString& cesta, const QString& jmeno)
    {
        TKSeznamPopisek popisky(session);
        EXPECT_GE(popisky.PridejSoubor(cesta, false), 0);
        // The label shows jmeno but still leads to cesta; a test that deletes the file relies on
        // this.
        popisky.Item(0).Jmeno = jmeno;
        // The line end is trimmed because NovyKoncept() puts its own between labels.
        return popisky.DejText().trimmed();
    }

    static test::TIsdsTestEndpoint* endpoint;
    QTemporaryDir soubory;
};

test::TIsdsTestEndpoint* TKDBDatovaZpravaTest::endpoint = nullptr;

TEST_F(TKDBDatovaZpravaTest, SignedMessageDownloadedCheckedUnpackedAndStored)
{
    // Podepis() returns the binary container; the endpoint hands it out as Base64, and that text
    // is what OverPodepsanouZpravu() takes.
    Nabidni(QStringLiteral("4711"), endpoint->Podepis(ObsahPrijate(QStringLiteral("4711"), QString())));
    const QByteArray podepsana = StahniPodepsanou(QStringLiteral("4711"));
    ASSERT_FALSE(podepsana.isEmpty());
    for (const QByteArray& pozadavek : endpoint->Pozadavky())
        EXPECT_EQ(test::ChybyPozadavkuIsds(pozadavek), QStringList()) << pozadavek.toStdString();

    const QString id = NovyObjekt(MailDz, QString());
    auto mail = Mail(id);
    TKDBDatovaZprava zprava(session);
    zprava.SetQueMail(mail.get());
    // The authority file is set before the check, because the certificate of the signature is
    // judged against it.
    zprava.SetSouborAutorit(endpoint->CaCertFile());
    zprava.OverPodepsanouZpravu(podepsana);
    EXPECT_TRUE(zprava.SgnVerified());
    EXPECT_EQ(zprava.dmDm->dmSender, QStringLiteral("Finanční úřad"));
    EXPECT_TRUE(zprava.dmDm->dmAllowSubstDelivery);
    EXPECT_EQ(zprava.DejSeznamSouboru(), QStringLiteral("smlouva.pdf : application/pdf\r\nREADME : text/plain\r\n"));
    // The message is told the id of its row's object, and the store then edits and posts the row
    // itself, as the argument true asks. An answer of 0 means stored; the refusals have codes of
    // their own.
    zprava.DejObjekt().SetIdObjektu(id);
    EXPECT_EQ(zprava.VlozTeloDoDatabaze(true), 0);

    // The row was created without a name. With the annotation empty too, the name is made from the
    // message number, and the source is I, where a draft has K.
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT NAZEV_OBJCT || '|' || SOURCE_EMAIL || '|' || RFC_ID_MSG_EMAIL || '|' || "
                                     "ADR_ODES_EMAIL || '|' || DRAFT_EMAIL FROM TEMAIL JOIN TOBJCT ON ID_OBJCT = "
                                     "ID_EMAIL WHERE ID_EMAIL = %1")
                          .arg(id)),
        QStringLiteral("Datová zpráva č. 4711|I|4711|abc2def|true"));
    // Bits 2, 7, 8 and the seven check results 9-15.
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT FLAGS_EMAIL & 32767 FROM TEMAIL WHERE ID_EMAIL = %1").arg(id)),
        QString::number(2 | 64 | 128 | (0x7f << 8)));
    // The signed text is kept exactly as received, so the signature can be checked again after
    // loading.
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT DATA_EMAIL FROM TEMAIL WHERE ID_EMAIL = %1").arg(id)),
        QString::fromLatin1(podepsana));
    // 3000 bytes are 4000 Base64 characters: 4000 / 1024 * 0.87 is 3.4.
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT STRUKT_EMAIL FROM TEMAIL WHERE ID_EMAIL = %1").arg(id)),
        QStringLiteral("smlouva.pdf;smlouva.pdf;;application/pdf;4;0;PDF;\r\nREADME;README;;text/plain;1;1;;\r\n"));
    // All addresses of the mail are joined into one text, so an extra row would show as well as a
    // wrong one. The D is the address type, followed by the recipient's box.
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT string_agg(TYP_ADR_VAOZX || ADRESA_VAOZX, ',') FROM TVAOZX WHERE "
                                     "ID_EMAIL_VAOZX = %1")
                          .arg(id)),
        QStringLiteral("Dxyz9qrs"));
    // The plain text is the message's XML with the content of the files cut out, so the elements
    // remain but are empty.
    const QString prostyText = Hodnota(QStringLiteral("SELECT PLAIN_TXT_EMAIL FROM TEMAIL WHERE ID_EMAIL = %1").arg(id));
    EXPECT_TRUE(prostyText.contains(QStringLiteral("<p:dmEncodedContent></p:dmEncodedContent>"))) << prostyText.toStdString();
    EXPECT_TRUE(prostyText.contains(QStringLiteral("Finanční úřad")));

    // Loaded again from the row: checked once more, the attributes read.
    auto znovu = Mail(id);
    TKDBDatovaZprava nactena(session);
    nactena.SetQueMail(znovu.get());
    nactena.SetSouborAutorit(endpoint->CaCertFile());
    // The body is loaded first and with it the signature check; the header then adds the
    // attributes kept in their own field.
    nactena.NactiZDatabaze();
    nactena.NactiHlavickuZDatabaze();
    EXPECT_TRUE(nactena.SgnVerified());
    EXPECT_EQ(nactena.dmDm->dmID, QStringLiteral("4711"));
    EXPECT_EQ(nactena.dmDm->dmFiles.size(), 2u);
    EXPECT_EQ(nactena.dmMessageStatus, 6);
    EXPECT_EQ(nactena.dmAcceptanceTime.DejText(), QStringLiteral("2026-03-03T10:00:00.000+01:00"));
    // The object of the mail brings its labels.
    TKDatObjekt objekt;
    objekt.SetIdObjektu(id);
    nactena.SetObjekt(&objekt);
    EXPECT_EQ(nactena.DejObjekt().GetIdObjektu(), id);
    // One label for each of the two files; setting no object takes them away again.
    EXPECT_EQ(nactena.DejSeznamPopisek().Count(), 2);
    nactena.SetObjekt(nullptr);
    EXPECT_EQ(nactena.DejSeznamPopisek().Count(), 0);
}

// The unsigned download: the response element of the body is the text the
// message reads and gives back byte for byte.
TEST_F(TKDBDatovaZpravaTest, MessageDownloadedAndRead)
{
    // The signed part is empty, as this test uses the unsigned download alone. The annotation
    // carries an escaped ampersand to show that reading turns it into a plain one.
    endpoint->Nabidni(QStringLiteral("4730"),
        QStringLiteral("<p:dmReturnedMessage><p:dmDm><p:dmID>4730</p:dmID><p:dmSender>Obecní úřad Třebíč</p:dmSender>"
                       "<p:dmAnnotation>Výměr &amp; poučení</p:dmAnnotation><p:dmFiles><p:dmFile dmMimeType=\"text/plain\" "
                       "dmFileDescr=\"vymer.txt\"><p:dmEncodedContent>UMWZw61sacWhCg==</p:dmEncodedContent></p:dmFile>"
                       "</p:dmFiles></p:dmDm><p:dmMessageStatus>4</p:dmMessageStatus></p:dmReturnedMessage>")
            .toUtf8(),
        QByteArray());
    const QByteArray odpoved = test::IsdsVolani(*endpoint, test::IsdsPozadavek(QStringLiteral("MessageDownload"), QStringLiteral("4730")));
    EXPECT_EQ(test::ChybyPozadavkuIsds(endpoint->Pozadavky().constLast()), QStringList());
    // The element is cut out of the envelope by byte position and parsed alone, so it must declare
    // its namespaces itself.
    const qsizetype zacatek = odpoved.indexOf("<p:MessageDownloadResponse");
    const qsizetype konec = odpoved.indexOf("</SOAP-ENV:Body>");
    ASSERT_TRUE(zacatek > 0 && konec > zacatek) << odpoved.toStdString();
    const QString telo = QString::fromUtf8(odpoved.mid(zacatek, konec - zacatek));

    TKDatovaZprava zprava(session);
    zprava.NactiZXml(telo);
    EXPECT_EQ(zprava.dmDm->dmID, QStringLiteral("4730"));
    EXPECT_EQ(zprava.dmDm->dmAnnotation, QStringLiteral("Výměr & poučení"));
    EXPECT_EQ(zprava.dmMessageStatus, 4);
    EXPECT_EQ(zprava.DejSeznamSouboru(), QStringLiteral("vymer.txt : text/plain\r\n"));
    // DejXml() returns bytes in windows-1250, so the downloaded text is converted to that code
    // page before the comparison.
    EXPECT_EQ(zprava.DejXml(), UnicodeToCp1250(telo));
    // A message the endpoint does not have: the service's status, no message.
    const QByteArray zadna = test::IsdsVolani(*endpoint, test::IsdsPozadavek(QStringLiteral("MessageDownload"), QStringLiteral("1")));
    EXPECT_EQ(TextOdpovedi(zadna, u"dmStatusCode"), QStringLiteral("1219"));
}

TEST_F(TKDBDatovaZpravaTest, ChangedOrForeignSignedMessageIsRefused)
{
    QByteArray zmenena = endpoint->Podepis(ObsahPrijate(QStringLiteral("4712"), QStringLiteral("Rozhodnutí")));
    // The search stops before the last letter, which is more than one byte in UTF-8.
    const qsizetype misto = zmenena.indexOf("Rozhodnut");
    ASSERT_GT(misto, 0);
    // One byte replaces one byte, so the lengths inside the container still hold. Otevri()
    // therefore accepts it, and only Over() finds that the checksum of the content differs.
    zmenena[misto] = 'X';
    TKPodepsanaZprava kontrola(endpoint->CaCertFile());
    ASSERT_EQ(kontrola.Otevri(zmenena).Kod, TKPodepsanaZprava::KodOk);
    EXPECT_EQ(kontrola.Over().Kod, TKPodepsanaZprava::KodKontrolniSoucet);
    Nabidni(QStringLiteral("4712"), zmenena);
    // The argument true signs with an authority that is not in the test's file, so the content is
    // intact and only the certificate is refused.
    Nabidni(QStringLiteral("4713"), endpoint->Podepis(ObsahPrijate(QStringLiteral("4713"), QString()), true));
    // The two refusals leave different results: the changed message fails on its content, while
    // the foreign one keeps that result true and fails on SgnNejsouJineProbl.
    const struct {
        const char* DmId;
        const char* Chyba;
        bool ObsahOK;
        bool NejsouJine;
    } pripady[] = {
        {"4712", "Obsah datové zprávy nesouhlasí s jejím kontrolním součtem.", false, true},
        {"4713", "Certifikát podpisu datové zprávy není důvěryhodný.", true, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.DmId);
        TKDBDatovaZprava zprava(session);
        zprava.SetSouborAutorit(endpoint->CaCertFile());
        // All three start as true, so a false read after the refusal must have been written by the
        // check.
        zprava.SgnObsahOK = zprava.SgnNejsouJineProbl = zprava.SgnDuveryHodna = true;
        try {
            zprava.OverPodepsanouZpravu(StahniPodepsanou(QLatin1String(p.DmId)));
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(p.Chyba));
        }
        EXPECT_EQ(zprava.SgnObsahOK, p.ObsahOK);
        EXPECT_EQ(zprava.SgnNejsouJineProbl, p.NejsouJine);
        EXPECT_FALSE(zprava.SgnDuveryHodna);
        EXPECT_FALSE(zprava.SgnVerified());
        EXPECT_TRUE(zprava.DejPodepsanaData().isEmpty());
    }
    // Not a signed message at all, and authorities that cannot be read.
    TKDBDatovaZprava zprava(session);
    zprava.SetSouborAutorit(endpoint->CaCertFile());
    EXPECT_THROW(zprava.OverPodepsanouZpravu(KodujBase64("<?xml version=\"1.0\"?><a/>")), Exception);
    // No file of this name is written, so the authorities cannot be read. Message 4713 would be
    // refused anyway, which is why the text of the error is compared and not just its arrival.
    zprava.SetSouborAutorit(soubory.filePath(QStringLiteral("zadne.pem")));
    try {
        zprava.OverPodepsanouZpravu(StahniPodepsanou(QStringLiteral("4713")));
        ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Soubor důvěryhodných certifikačních autorit"))) << e.what();
    }
}

TEST_F(TKDBDatovaZpravaTest, OutgoingDraftStoredLoadedAndStoredAgain)
{
    QFile soubor(soubory.filePath(QStringLiteral("faktura.pdf")));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    // The source text is UTF-8, so the letter with a caron is written as the two bytes C4 8D,
    // spelled out where the stored content is checked.
    soubor.write("%PDF-1.4 faktura č. 7");
    soubor.close();
    const QString id = NovyKoncept({SouborovaPopiska(soubor.fileName(), QStringLiteral("faktura.pdf"))});
    auto mail = Mail(id);
    TKDBDatovaZprava zprava(session);
    zprava.SetQueMail(mail.get());
    zprava.NactiZDatabaze();
    EXPECT_TRUE(zprava.DejPodepsanaData().isEmpty());
    zprava.dmDm->dmAnnotation = QStringLiteral("Faktura za březen");
    zprava.DejObjekt().SetIdObjektu(id);
    ASSERT_EQ(zprava.VlozTeloDoDatabaze(true), 0);
    const QString data = Hodnota(QStringLiteral("SELECT DATA_EMAIL FROM TEMAIL WHERE ID_EMAIL = %1").arg(id));
    // What is stored is the message's XML declared as windows-1250, not the signed text a received
    // message has.
    EXPECT_TRUE(data.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>")));
    EXPECT_TRUE(data.contains(QStringLiteral("<p:dmAnnotation>Faktura za březen</p:dmAnnotation>")));
    EXPECT_TRUE(data.contains(QStringLiteral("<p:dmEncodedContent>") + QString::fromLatin1(KodujBase64("%PDF-1.4 faktura \xc4\x8d. 7"))));
    // The sender's box was given only in the mail's address, so the store carried it into the
    // message.
    EXPECT_TRUE(data.contains(QStringLiteral("<p:dbIDSender>abc2def</p:dbIDSender>")));
    // The draft keeps its name, and its source is K. Flag 64 is set for it just as for a received
    // message.
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT NAZEV_OBJCT || '|' || SOURCE_EMAIL || '|' || (FLAGS_EMAIL & 64) FROM TEMAIL "
                                     "JOIN TOBJCT ON ID_OBJCT = ID_EMAIL WHERE ID_EMAIL = %1")
                          .arg(id)),
        QStringLiteral("Koncept datové zprávy|K|64"));

    auto znovu = Mail(id);
    TKDBDatovaZprava nactena(session);
    nactena.SetQueMail(znovu.get());
    nactena.NactiZDatabaze();
    nactena.NactiHlavickuZDatabaze();
    ASSERT_EQ(nactena.dmDm->dmFiles.size(), 1u);
    EXPECT_EQ(nactena.dmDm->dmAnnotation, QStringLiteral("Faktura za březen"));
    EXPECT_EQ(nactena.DejXml(), UnicodeToCp1250(data));
    ASSERT_EQ(nactena.VlozTeloDoDatabaze(true), 0);
    // The files come from the labels once, however often it is stored.
    EXPECT_EQ(nactena.dmDm->dmFiles.size(), 1u);
    // Storing the loaded message again leaves the same text behind, which would fail if its file
    // were attached twice.
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT DATA_EMAIL FROM TEMAIL WHERE ID_EMAIL = %1").arg(id)), data);
}

TEST_F(TKDBDatovaZpravaTest, SendingRefusals)
{
    QFile prazdny(soubory.filePath(QStringLiteral("prazdny.txt")));
    ASSERT_TRUE(prazdny.open(QIODevice::WriteOnly));
    prazdny.close();
    QFile plny(soubory.filePath(QStringLiteral("plny.txt")));
    ASSERT_TRUE(plny.open(QIODevice::WriteOnly));
    plny.write("obsah");
    plny.close();
    // Both labels are made while the files exist, since PridejSoubor() must succeed; one file is
    // deleted later.
    const QString chybejici = SouborovaPopiska(plny.fileName(), QStringLiteral("zmizely.txt"));
    const QString prazdna = SouborovaPopiska(prazdny.fileName(), QStringLiteral("prazdny.txt"));
    // An export whose style leaves nothing of the object.
    Pg(QStringLiteral("DELETE FROM TDEFPR WHERE ID_DEFPR LIKE 'TEST-DZ%'"));
    // The row stays in the database beyond the test, so such rows are deleted both before the
    // insert and after the cases. What a broken-off run left behind then cannot collide with this
    // one.
    Pg(QStringLiteral("INSERT INTO TDEFPR (ID_DEFPR, EXP_TYPE_DEFPR, FNM_EXT_DEFPR, XSLT_DEFPR) VALUES ('TEST-DZ0', 'S', "
                      "'TXT', '<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                      "<xsl:output method=\"text\"/><xsl:template match=\"/\"/></xsl:stylesheet>')"));
    const QString bezExportu = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Bez exportu s.r.o."));
    // The first two cases carry the empty file as well and still answer with the missing address,
    // so the addresses are checked before the files' content. In a label the third field is the id
    // of an object and the last one the export definition; 999999999 is used as the id of an
    // object that does not exist.
    const struct {
        const char* Popis;
        QStringList Popisky;
        QString Odesilatel;
        QString Adresat;
        int Vysledek;
    } pripady[] = {
        {"no sender", {prazdna}, QString(), QStringLiteral("xyz9qrs"), TKDBDatovaZprava::BezOdesilatele},
        {"no recipient", {prazdna}, QStringLiteral("abc2def"), QString(), TKDBDatovaZprava::BezAdresata},
        {"no files", {}, QStringLiteral("abc2def"), QStringLiteral("xyz9qrs"), TKDBDatovaZprava::BezPriloh},
        {"empty file", {prazdna}, QStringLiteral("abc2def"), QStringLiteral("xyz9qrs"), TKDBDatovaZprava::PrazdnySoubor},
        {"missing object", {QStringLiteral("objekt;;999999999;application/pdf;1;0;PDF;")}, QStringLiteral("abc2def"),
            QStringLiteral("xyz9qrs"), TKDBDatovaZprava::ChybiPriloha},
        {"empty export", {QStringLiteral("Bez exportu;;%1;text/plain;1;0;TXT;TEST-DZ0").arg(bezExportu)},
            QStringLiteral("abc2def"), QStringLiteral("xyz9qrs"), TKDBDatovaZprava::PrazdnyExport},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Popis);
        const QString id = NovyKoncept(p.Popisky, p.Odesilatel, p.Adresat);
        auto mail = Mail(id);
        TKDBDatovaZprava zprava(session);
        zprava.SetQueMail(mail.get());
        zprava.DejObjekt().SetIdObjektu(id);
        EXPECT_EQ(zprava.VlozTeloDoDatabaze(true), p.Vysledek);
    }
    Pg(QStringLiteral("DELETE FROM TDEFPR WHERE ID_DEFPR LIKE 'TEST-DZ%'"));
    // A file gone since it was attached.
    const QString id = NovyKoncept({chybejici});
    // Deleted after the label was stored, so the draft points to a file that is gone.
    QFile::remove(plny.fileName());
    auto mail = Mail(id);
    TKDBDatovaZprava zprava(session);
    zprava.SetQueMail(mail.get());
    EXPECT_EQ(zprava.VlozTeloDoDatabaze(true), TKDBDatovaZprava::ChybiPriloha);
    // The caller holds the row in edit and posts itself.
    mail->Edit();
    // The file is still missing, yet the answer concerns the row: its state takes precedence over
    // the files.
    EXPECT_EQ(zprava.VlozTeloDoDatabaze(false), TKDBDatovaZprava::RadekVEditaci);
    mail->Cancel();

    // A mail may not be sent as a file of a data-box message.
    const QString vlozeny = NovyObjekt(MailDz, QStringLiteral("Vložený e-mail"));
    const QString sMailem
        = NovyKoncept({QStringLiteral("Vložený e-mail;;%1;MESSAGE/RFC822;1;0;EML;").arg(vlozeny)});
    auto sPrilohou = Mail(sMailem);
    TKDBDatovaZprava odmitnuta(session);
    odmitnuta.SetQueMail(sPrilohou.get());
    try {
        odmitnuta.VlozTeloDoDatabaze(true);
        ADD_FAILURE() << "stored";
    } catch (const ExceptLumravia& e) {
        EXPECT_EQ(e.MsgStd(), QStringLiteral("Přílohou datové zprávy nemůže být e-mail - je to zakázáno pravidly provozu ISDS!"));
        EXPECT_EQ(e.Routine(), QStringLiteral("TKDBDatovaZprava.VlozDoDatabaze"));
    }
    // The message must not stay marked as busy when an exception leaves the store.
    EXPECT_FALSE(odmitnuta.Busy());
}

// An object of the system goes as its export, and is linked to the mail
// once (relation type 6), however often the message is stored.
TEST_F(TKDBDatovaZpravaTest, ObjectSentAsItsExportIsLinkedToTheMessage)
{
    Pg(QStringLiteral("DELETE FROM TDEFPR WHERE ID_DEFPR LIKE 'TEST-DZ%'"));
    Pg(QStringLiteral("INSERT INTO TDEFPR (ID_DEFPR, EXP_TYPE_DEFPR, FNM_EXT_DEFPR, PROC_NAME_DEFPR, "
                      "EXEC_BEFORE_PRINT_DEFPR) VALUES ('TEST-DZ1', 'S', 'TXT', 'EXIST_QV_OBJEKT', NULL)"));
    const QString objekt = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Odběratel a.s."));
    const QString id = NovyKoncept({QStringLiteral("Odběratel;;%1;text/plain;1;0;TXT;TEST-DZ1").arg(objekt)});
    auto odeslany = Mail(id);
    TKDBDatovaZprava sObjektem(session);
    sObjektem.SetQueMail(odeslany.get());
    ASSERT_EQ(sObjektem.VlozTeloDoDatabaze(true), 0);
    ASSERT_EQ(sObjektem.dmDm->dmFiles.size(), 1u);
    // The file is described by the name in the label, not by the name of the object, which ends in
    // a.s.
    EXPECT_EQ(sObjektem.dmDm->dmFiles[0]->dmFileDescr, QStringLiteral("Odběratel"));
    EXPECT_EQ(sObjektem.VlozTeloDoDatabaze(true), 0);
    // The object is side A of the relation and the mail side B. The note goes through min()
    // because a column beside count(*) must be aggregated too.
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT count(*) || '|' || min(POZNAMKA_VAZBY) FROM TVAZBY WHERE ID_A_VAZBY = %1 AND "
                                     "ID_B_VAZBY = %2 AND ID_ROLES_VAZBY = 6")
                          .arg(objekt, id)),
        QStringLiteral("1|Objekt Lumravie byl při odeslání mailu propojen jako příloha."));
    Pg(QStringLiteral("DELETE FROM TDEFPR WHERE ID_DEFPR LIKE 'TEST-DZ%'"));
}

// The receive program confirms a message to the service when it was
// stored: a store that failed answers so and leaves the row as it was.
TEST_F(TKDBDatovaZpravaTest, FailedStoreOfAReceivedMessageIsReported)
{
    QByteArray obsah = ObsahPrijate(QStringLiteral("4720"), QString());
    // The name is changed before the signing, so the signature holds and only the store fails. The
    // fields of a label are separated by semicolons, and one inside the name would break it apart.
    obsah.replace("dmFileDescr=\"README\"", "dmFileDescr=\"a;b.txt\"");
    const QString id = NovyObjekt(MailDz, QStringLiteral("Beze změny"));
    auto mail = Mail(id);
    TKDBDatovaZprava zprava(session);
    zprava.SetQueMail(mail.get());
    zprava.SetSouborAutorit(endpoint->CaCertFile());
    zprava.OverPodepsanouZpravu(KodujBase64(endpoint->Podepis(obsah)));
    zprava.DejObjekt().SetIdObjektu(id);
    EXPECT_EQ(zprava.VlozTeloDoDatabaze(true), TKDBDatovaZprava::NeulozenaPrijata);
    // In SQL a null joined to a text makes the whole text null, so coalesce() puts a dash in place
    // of empty columns. Name, flags, data and message id are all as they were: nothing of the
    // failed store remains in them.
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT NAZEV_OBJCT || '|' || FLAGS_EMAIL || '|' || coalesce(DATA_EMAIL, '-') || "
                                     "'|' || coalesce(RFC_ID_MSG_EMAIL, '-') FROM TEMAIL JOIN TOBJCT ON ID_OBJCT = "
                                     "ID_EMAIL WHERE ID_EMAIL = %1")
                          .arg(id)),
        QStringLiteral("Beze změny|0|-|-"));
    EXPECT_FALSE(zprava.Busy());
}

TEST_F(TKDBDatovaZpravaTest, AttributesTextOfTheRow)
{
    const QString id = NovyObjekt(MailDz, QStringLiteral("Doručená zpráva"));
    auto mail = Mail(id);
    TKDBDatovaZprava zprava(session);
    zprava.SetQueMail(mail.get());
    zprava.dmMessageStatus = 4;
    // Given without milliseconds, the time is written back with .000.
    zprava.dmDeliveryTime.NastavText(QStringLiteral("2026-03-02T09:30:00+01:00"));
    zprava.dmDm->dmPersonalDelivery = true;
    zprava.dmDm->dmToHands = QStringLiteral("Ing. Šťastná");
    zprava.dmDm->dmType.Nastav(QStringLiteral("K"));
    zprava.AcceptanceType = 5;
    // All keys are written, in a fixed order and even when empty. A true Boolean is -1 and a false
    // one 0.
    EXPECT_EQ(zprava.DejAtributy(),
        QStringLiteral("[DatZpravaAttribs]\r\ndmMessageStatus=4\r\ndmAcceptanceTime=\r\n"
                       "dmDeliveryTime=2026-03-02T09:30:00.000+01:00\r\ndmRejectionTime=\r\ndmPublishOwnID=0\r\n"
                       "dmPersonalDelivery=-1\r\ndmAllowSubstDelivery=0\r\ndmToHands=Ing. Šťastná\r\n"
                       "dmLegalTitleLaw=\r\ndmLegalTitleYear=\r\ndmLegalTitleSect=\r\ndmLegalTitlePar=\r\n"
                       "dmLegalTitlePoint=\r\ndmSenderOrgUnit=\r\ndmRecipientOrgUnit=\r\ndmSenderRefNumber=\r\n"
                       "dmSenderIdent=\r\ndmRecipientRefNumber=\r\ndmRecipientIdent=\r\ndmType=K\r\n"
                       "dmAcceptanceType=5\r\n"));
    // The header method only fills fields: the caller puts the row into edit before and posts it
    // afterwards, unlike the body stored with true.
    mail->Edit();
    EXPECT_TRUE(zprava.VlozHlavickuDoDatabaze());
    mail->Post();

    auto znovu = Mail(id);
    TKDBDatovaZprava nactena(session);
    nactena.SetQueMail(znovu.get());
    nactena.NactiHlavickuZDatabaze();
    EXPECT_EQ(nactena.DejAtributy(), zprava.DejAtributy());
    EXPECT_EQ(nactena.GetAcceptanceTypeAsStr(), QStringLiteral("Fikcí"));

    // Any order, missing keys: status -1, Booleans false, any number but 0 true.
    nactena.NactiAtributy(QStringLiteral("[Jina]\r\ndmMessageStatus=2\r\n[DatZpravaAttribs]\r\ndmPersonalDelivery=7\r\n"
                                         "dmToHands=Jan"));
    // The status of 2 stands in another section and is ignored. Values from the earlier load do
    // not linger either: the acceptance type was 5 and is 0 now.
    EXPECT_EQ(nactena.dmMessageStatus, -1);
    EXPECT_TRUE(nactena.dmDm->dmPersonalDelivery);
    EXPECT_FALSE(nactena.dmDm->dmAllowSubstDelivery);
    EXPECT_EQ(nactena.dmDm->dmToHands, QStringLiteral("Jan"));
    EXPECT_EQ(nactena.AcceptanceType, 0);
}

TEST_F(TKDBDatovaZpravaTest, TextsAndRefusalsWithoutARow)
{
    const char* const zpusoby[] = {"Neurčeno", "Přihlášením", "Přihlášením oprávněné osoby", "Přihlášením pověřené osoby",
        "Přihlášením aplikace třetí strany", "Fikcí", "Potvrzením adresáta"};
    TKDBDatovaZprava zprava(session);
    // The position in the array is the acceptance type, 0 to 6; the value 7 in the table below is
    // the first unknown one.
    for (quint8 i = 0; i < 7; ++i) {
        zprava.AcceptanceType = i;
        EXPECT_EQ(zprava.GetAcceptanceTypeAsStr(), QString::fromUtf8(zpusoby[i]));
    }
    // The message was given no mail row, so the calls that need one must raise an error. The
    // lambdas work on the one shared message by reference.
    const struct {
        const char* Popis;
        std::function<void()> Volani;
        const char* Zprava;
        const char* Rutina;
    } pripady[] = {
        {"unknown acceptance", [&] { zprava.AcceptanceType = 7; zprava.GetAcceptanceTypeAsStr(); },
            "Pokus o vypsání neznámého způsobu doručení!", "GetAcceptanceTypeAsStr"},
        {"header without row", [&] { zprava.NactiHlavickuZDatabaze(); }, "Datová zpráva nemá zadáno spojení na databázi!",
            "TKDBDatovaZprava.NactiHlavickuZ"},
        {"header into no row", [&] { zprava.VlozHlavickuDoDatabaze(); }, "Datová zpráva nemá zadáno spojení na databázi!",
            "TKDBDatovaZprava.VlozHlavickuDo"},
        {"body into no row", [&] { zprava.VlozTeloDoDatabaze(true); },
            "Datová zpráva nemá připojení na databázi, nelze uložit data!", "VlozTeloDoDatabaze"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Popis);
        try {
            p.Volani();
            ADD_FAILURE() << "no error";
        } catch (const ExceptLumravia& e) {
            EXPECT_EQ(e.MsgStd(), QString::fromUtf8(p.Zprava));
            // Routine names are compared as the errors carry them, some shorter than the method's
            // name.
            EXPECT_EQ(e.Routine(), QLatin1String(p.Rutina));
            EXPECT_EQ(e.Vaznost(), kve_Stredni);
        }
    }
    // Resetting drops what was held of the earlier message.
    zprava.NactiZXml(QString::fromUtf8(ObsahPrijate(QStringLiteral("1"), QStringLiteral("x"))));
    zprava.Vynuluj();
    // A loaded message gives its own text back from DejXml(), so resetting the fields alone would
    // not be enough: the kept text must go too.
    EXPECT_TRUE(zprava.dmDm->dmID.isEmpty());
    EXPECT_FALSE(zprava.DejXml().contains("<p:dmID>1</p:dmID>"));
}

} // namespace
