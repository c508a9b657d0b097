// The data-box message in its XML form: written from the fields line by
// line, read back from the places the service and the system put it,
// given back byte for byte while its fields stand, stripped of its file
// contents; the service types' small rules (Booleans, unit numbers,
// privileges, event types) and the envelope copy.
#include "nonvisual/mail/TReturnedMessage.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/mail/KIsdsXmlTypy.h"
#include "platform/CodePage.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace isds;

namespace {

// A message as the system writes it: Czech text, an ampersand in a file's
// description, two files.
void NaplnZpravu(TReturnedMessage& zprava)
{
    // The envelope part exists as soon as the message is constructed, so it is filled in place.
    tdmDm& dm = *zprava.dmDm;
    dm.dmID = QStringLiteral("4711");
    dm.dbIDSender = QStringLiteral("abc2def");
    dm.dmSender = QStringLiteral("Město Žďár nad Sázavou");
    dm.dmSenderType = 10;
    dm.dbIDRecipient = QStringLiteral("xyz9qrs");
    dm.dmRecipient = QStringLiteral("Lumravia s.r.o.");
    dm.dmAnnotation = QStringLiteral("Výzva k úhradě <neprodleně>");
    // Unit numbers go in as text through a setter. The recipient's number is left alone here and
    // comes out as 0 in the expected text.
    dm.SetdmSenderOrgUnitNum(QStringLiteral("12"));
    dm.dmPersonalDelivery = true;
    // Nastav stores the value and also marks the member for writing. That is why a false value
    // still appears in the text as 0, while dmOVM, which is not set here, has no element there.
    dm.dmPublishOwnID.Nastav(false);
    // Files are written in the order they are created. The arguments begin with the Base64 content
    // and the MIME type and end with the file's identifier, its meta type and its description.
    dm.VytvorSoubor(QStringLiteral("JVBERi0xLjQK"), QStringLiteral("application/pdf"), QString(), QString(),
        QStringLiteral("g1"), QStringLiteral("main"), QStringLiteral("smlouva & dodatek.pdf"));
    dm.VytvorSoubor(QStringLiteral("UMWZw61sacWhCg=="), QStringLiteral("text/plain"), QString(), QString(),
        QStringLiteral("g2"), QStringLiteral("enclosure"), QStringLiteral("příloha.txt"));
    zprava.dmType.Nastav(QStringLiteral("V"));
    zprava.dmHash->Text = QStringLiteral("AbCd==");
    zprava.dmHash->algorithm.Nastav(QStringLiteral("SHA-256"));
    zprava.dmQTimestamp = QStringLiteral("MIIRAzAD");
    // Milliseconds and the zone offset are part of the text and must come out as they went in.
    zprava.dmDeliveryTime.NastavText(QStringLiteral("2026-04-06T10:15:00.250+02:00"));
    zprava.dmMessageStatus = 4;
    zprava.dmAttachmentSize = 2;
}

// The exact text DejXml has to build, so the uneven indents, the CRLF line ends, the attribute
// order and the missing line end after the last tag all count. Prefix p is declared twice with
// different namespaces, once for the message element and again for dmDm. True is written as -1 and
// false as 0, and an empty value keeps its opening and closing tags. The status block at the end
// is written although NaplnZpravu sets nothing for it.
const char* const ZapsanaZprava =
    "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
    "<q:MessageDownloadResponse xmlns:q=\"http://isds.czechpoint.cz/v20\"\r\n"
    "                           xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n"
    "  <p:dmReturnedMessage xmlns:p=\"http://isds.czechpoint.cz/v20/message\">\r\n"
    "    <q:dmType>V</q:dmType>\r\n"
    "         <p:dmDm xmlns:p=\"http://isds.czechpoint.cz/v20\">\r\n"
    "       <p:dmID>4711</p:dmID>\r\n"
    "       <p:dbIDSender>abc2def</p:dbIDSender>\r\n"
    "       <p:dmSender>Město Žďár nad Sázavou</p:dmSender>\r\n"
    "       <p:dmSenderAddress></p:dmSenderAddress>\r\n"
    "       <p:dmSenderType>10</p:dmSenderType>\r\n"
    "       <p:dmRecipient>Lumravia s.r.o.</p:dmRecipient>\r\n"
    "       <p:dmRecipientAddress></p:dmRecipientAddress>\r\n"
    "       <p:dmAmbiguousRecipient>0</p:dmAmbiguousRecipient>\r\n"
    "       <p:dmSenderOrgUnit></p:dmSenderOrgUnit>\r\n"
    "       <p:dmSenderOrgUnitNum>12</p:dmSenderOrgUnitNum>\r\n"
    "       <p:dbIDRecipient>xyz9qrs</p:dbIDRecipient>\r\n"
    "       <p:dmRecipientOrgUnit></p:dmRecipientOrgUnit>\r\n"
    "       <p:dmRecipientOrgUnitNum>0</p:dmRecipientOrgUnitNum>\r\n"
    "       <p:dmToHands></p:dmToHands>\r\n"
    "       <p:dmAnnotation>Výzva k úhradě &lt;neprodleně&gt;</p:dmAnnotation>\r\n"
    "       <p:dmRecipientRefNumber></p:dmRecipientRefNumber>\r\n"
    "       <p:dmSenderRefNumber></p:dmSenderRefNumber>\r\n"
    "       <p:dmRecipientIdent></p:dmRecipientIdent>\r\n"
    "       <p:dmSenderIdent></p:dmSenderIdent>\r\n"
    "       <p:dmLegalTitleLaw></p:dmLegalTitleLaw>\r\n"
    "       <p:dmLegalTitleYear></p:dmLegalTitleYear>\r\n"
    "       <p:dmLegalTitleSect></p:dmLegalTitleSect>\r\n"
    "       <p:dmLegalTitlePar></p:dmLegalTitlePar>\r\n"
    "       <p:dmLegalTitlePoint></p:dmLegalTitlePoint>\r\n"
    "       <p:dmPersonalDelivery>-1</p:dmPersonalDelivery>\r\n"
    "       <p:dmAllowSubstDelivery>0</p:dmAllowSubstDelivery>\r\n"
    "       <p:dmPublishOwnID>0</p:dmPublishOwnID>\r\n"
    "       <p:dmFiles>\r\n"
    "         <p:dmFile dmUpFileGuid=\"\" dmFileDescr=\"smlouva &amp; dodatek.pdf\"\r\n"
    "                   dmFileMetaType=\"main\" dmFileGuid=\"g1\"\r\n"
    "                   dmMimeType=\"application/pdf\" dmFormat=\"\">\r\n"
    "           <p:dmEncodedContent>JVBERi0xLjQK</p:dmEncodedContent>\r\n"
    "         </p:dmFile>\r\n"
    "         <p:dmFile dmUpFileGuid=\"\" dmFileDescr=\"příloha.txt\"\r\n"
    "                   dmFileMetaType=\"enclosure\" dmFileGuid=\"g2\"\r\n"
    "                   dmMimeType=\"text/plain\" dmFormat=\"\">\r\n"
    "           <p:dmEncodedContent>UMWZw61sacWhCg==</p:dmEncodedContent>\r\n"
    "         </p:dmFile>\r\n"
    "       </p:dmFiles>\r\n"
    "     </p:dmDm>\r\n"
    "    <q:dmHash algorithm=\"SHA-256\">AbCd==</q:dmHash>\r\n"
    "    <q:dmQTimestamp>MIIRAzAD</q:dmQTimestamp>\r\n"
    "    <q:dmDeliveryTime>2026-04-06T10:15:00.250+02:00</q:dmDeliveryTime>\r\n"
    "    <q:dmAcceptanceTime></q:dmAcceptanceTime>\r\n"
    "    <q:dmMessageStatus>4</q:dmMessageStatus>\r\n"
    "    <q:dmAttachmentSize>2</q:dmAttachmentSize>\r\n"
    "  </p:dmReturnedMessage>\r\n"
    "  <q:dmStatus>\r\n"
    "    <q:dmStatusCode>0000</q:dmStatusCode>\r\n"
    "    <q:dmStatusMessage>Provedeno úspěšně.</q:dmStatusMessage>\r\n"
    "  </q:dmStatus>\r\n"
    "</q:MessageDownloadResponse>";

QByteArray Zapsana()
{
    // The literal is UTF-8 in the source, while DejXml returns Windows-1250 bytes, so the expected
    // text is converted before it is compared.
    return UnicodeToCp1250(QString::fromUtf8(ZapsanaZprava));
}

// A message in the service's own form: another layout, UTF-8 declared.
QString ZpravaSluzby(const QString& obal, const QString& nsZpravy, const QString& dm)
{
    // The namespace of the message element is a parameter, while its children stay in the service
    // namespace under prefix v. Both values go in with one arg call, so a percent sign with a
    // digit inside dm would not be taken for a placeholder.
    const QString zprava = QStringLiteral(
        "<m:dmReturnedMessage xmlns:m=\"%1\" xmlns:v=\"http://isds.czechpoint.cz/v20\">"
        "<v:dmDm>%2</v:dmDm><v:dmHash algorithm=\"SHA-512\">AAAA</v:dmHash>"
        "<v:dmDeliveryTime>2026-01-05T08:00:00+01:00</v:dmDeliveryTime><v:dmMessageStatus>6</v:dmMessageStatus>"
        "</m:dmReturnedMessage>")
                               .arg(nsZpravy, dm);
    // The finished message takes the place of %1 in the wrapper, so each wrapper passed in must
    // still contain that placeholder.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + obal.arg(zprava);
}

TEST(TReturnedMessageXml, WritesTheMessageLineByLineInWindows1250)
{
    // Nothing has been loaded into this message, so DejXml has no held text to return and must
    // build everything from the fields.
    TReturnedMessage zprava;
    NaplnZpravu(zprava);
    EXPECT_EQ(zprava.DejXml(), Zapsana());
}

// Read back, the held text is given unchanged, and built again from the
// fields it is the same bytes: the load marks dmPublishOwnID for writing.
TEST(TReturnedMessageXml, WriteReadAndWriteAgainGiveTheSameBytes)
{
    TReturnedMessage zprava;
    // NactiZXml takes Unicode text, so the bytes are decoded first. The windows-1250 declaration
    // is still in the string and must not cause a second decoding.
    zprava.NactiZXml(Cp1250ToUnicode(Zapsana()));
    EXPECT_EQ(zprava.DejXml(), Zapsana());
    EXPECT_EQ(zprava.dmDm->dmSender, QStringLiteral("Město Žďár nad Sázavou"));
    // Escapes are undone on reading: &lt; in the text is a plain < in the field, and &amp; in the
    // file description below is a plain ampersand.
    EXPECT_EQ(zprava.dmDm->dmAnnotation, QStringLiteral("Výzva k úhradě <neprodleně>"));
    ASSERT_EQ(zprava.dmDm->dmFiles.size(), 2u);
    EXPECT_EQ(zprava.dmDm->dmFiles[0]->dmFileDescr, QStringLiteral("smlouva & dodatek.pdf"));
    EXPECT_EQ(zprava.dmDm->dmFiles[1]->dmFileMetaType, QStringLiteral("enclosure"));
    // Reads the system's own form of true, which is -1 in the text.
    EXPECT_TRUE(zprava.dmDm->dmPersonalDelivery);
    EXPECT_EQ(zprava.dmDeliveryTime.DejText(), QStringLiteral("2026-04-06T10:15:00.250+02:00"));
    EXPECT_EQ(zprava.dmHash->algorithm.Hodnota, QStringLiteral("SHA-256"));
    EXPECT_EQ(zprava.dmAttachmentSize, 2);
    // Loading an empty string drops the held text but leaves the fields as they are. The next
    // DejXml therefore builds the text anew, and this check covers the writer and not just the
    // stored copy.
    zprava.NactiZXml(QString());
    EXPECT_EQ(zprava.DejXml(), Zapsana());
}

// The service's layout is kept byte for byte until a field changes; then
// the text is built from the fields, with the change.
TEST(TReturnedMessageXml, HeldTextStandsUntilAFieldChanges)
{
    const QString sluzby = ZpravaSluzby(QStringLiteral("<r:Obal xmlns:r=\"urn:obal\">%1</r:Obal>"),
        QStringLiteral("http://isds.czechpoint.cz/v20/message"),
        QStringLiteral("<v:dmID>1</v:dmID><v:dmAnnotation>Řízení</v:dmAnnotation><v:dmFiles><v:dmFile "
                       "dmFileDescr=\"a.pdf\" dmMimeType=\"application/pdf\"><v:dmEncodedContent>QQ==</v:dmEncodedContent>"
                       "</v:dmFile></v:dmFiles>"));
    TReturnedMessage zprava;
    zprava.NactiZXml(sluzby);
    // The held text comes back converted to Windows-1250, although its declaration, kept
    // unchanged, says UTF-8.
    EXPECT_EQ(zprava.DejXml(), UnicodeToCp1250(sluzby));
    zprava.dmDm->dmToHands = QStringLiteral("Ing. Novák");
    EXPECT_TRUE(zprava.DejXml().contains(UnicodeToCp1250(QStringLiteral("<p:dmToHands>Ing. Novák</p:dmToHands>"))));
    // Putting the old value back brings the held text back too. Whether something changed is thus
    // decided by the values as they stand, not by a flag that the first change would leave set.
    zprava.dmDm->dmToHands.clear();
    EXPECT_EQ(zprava.DejXml(), UnicodeToCp1250(sluzby));
    // An added file counts as a change just as an altered field does.
    zprava.dmDm->VytvorSoubor(QStringLiteral("Qg=="), QStringLiteral("text/plain"), {}, {}, {}, {}, QStringLiteral("b.txt"));
    EXPECT_TRUE(zprava.DejXml().contains("dmFileDescr=\"b.txt\""));
}

// The three namespaces of the message element, the response element of a
// wrapped text, and matter after the root that the wrapping cures.
TEST(TReturnedMessageXml, FindsTheMessageWhereverItIsKept)
{
    const QString dm = QStringLiteral("<v:dmID>77</v:dmID>");
    const QString vRoot = QStringLiteral("<r:Obal xmlns:r=\"urn:obal\">%1</r:Obal>");
    // The last case builds its wrapper in two steps: the first arg call puts the namespace into %1
    // and a literal %1 into %2, and that literal is where ZpravaSluzby later puts the message. The
    // extra element after the response gives the text two roots, which is not well-formed XML, so
    // it can be read only after special handling.
    const struct {
        const char* Popis;
        QString Text;
    } pripady[] = {
        {"message namespace", ZpravaSluzby(vRoot, NSMessage, dm)},
        {"service namespace", ZpravaSluzby(vRoot, NS, dm)},
        {"sent namespace", ZpravaSluzby(vRoot, NSSent, dm)},
        {"response with matter after it",
            ZpravaSluzby(QStringLiteral("<r:MessageDownloadResponse xmlns:r=\"%1\">%2</r:MessageDownloadResponse>\r\n"
                                        "<dalsi/>")
                             .arg(NSMessage, QStringLiteral("%1")),
                NSMessage, dm)},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Popis);
        // A new message for each case, so that no value can be left over from the case before.
        TReturnedMessage zprava;
        zprava.NactiZXml(p.Text);
        EXPECT_EQ(zprava.dmDm->dmID, QStringLiteral("77"));
        EXPECT_EQ(zprava.dmMessageStatus, 6);
        EXPECT_EQ(zprava.dmHash->Text, QStringLiteral("AAAA"));
    }
    // The system's own text with something after it.
    TReturnedMessage vlastni;
    // The same condition with the system's own layout: a comment and a second root element follow
    // the response. Both files must still be found, not just the envelope's first values.
    vlastni.NactiZXml(Cp1250ToUnicode(Zapsana()) + QStringLiteral("\r\n<!-- konec -->\r\n<pripis/>"));
    EXPECT_EQ(vlastni.dmDm->dmID, QStringLiteral("4711"));
    EXPECT_EQ(vlastni.dmDm->dmFiles.size(), 2u);
}

// The service puts the message's dmType and the files' values into
// attributes and may send a nillable value as nil; the system writes the
// message's dmType as an element. Both forms read.
TEST(TReturnedMessageXml, MembersReadAsTheirMarksBindThem)
{
    // In this text dmType is an attribute without a prefix on the message element, the file has
    // its content in dmXMLContent, and two elements are marked nil, one of them with text inside.
    const QString sluzby = QStringLiteral(
        "<m:MessageDownloadResponse xmlns:m=\"%1\" xmlns:v=\"%2\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<m:dmReturnedMessage dmType=\"K\"><v:dmDm><v:dmID>88</v:dmID><v:dmFiles>"
        "<v:dmFile dmMimeType=\"text/xml\" dmFileMetaType=\"main\" dmFileGuid=\"g7\" dmUpFileGuid=\"g6\" "
        "dmFileDescr=\"podání.xml\" dmFormat=\"fo1\"><v:dmXMLContent>PGEvPg==</v:dmXMLContent></v:dmFile>"
        "</v:dmFiles></v:dmDm><v:dmHash algorithm=\"SHA-256\">QUJD</v:dmHash>"
        "<v:dmQTimestamp xsi:nil=\"true\">zbytek</v:dmQTimestamp>"
        "<v:dmAttachmentSize xsi:nil=\"true\"/><v:dmMessageStatus>4</v:dmMessageStatus>"
        "</m:dmReturnedMessage></m:MessageDownloadResponse>")
                               .arg(NSMessage, NS);
    TReturnedMessage zprava;
    zprava.NactiZXml(sluzby);
    EXPECT_EQ(zprava.dmType.Hodnota, QStringLiteral("K"));
    EXPECT_EQ(zprava.dmHash->Text, QStringLiteral("QUJD"));
    EXPECT_EQ(zprava.dmHash->algorithm.Hodnota, QStringLiteral("SHA-256"));
    // The nil mark wins over the content, so the text inside the element is dropped. For a number,
    // nil reads as 0.
    EXPECT_TRUE(zprava.dmQTimestamp.isEmpty());
    EXPECT_EQ(zprava.dmAttachmentSize, 0);
    EXPECT_EQ(zprava.dmMessageStatus, 4);
    ASSERT_EQ(zprava.dmDm->dmFiles.size(), 1u);
    const TdmFile& soubor = *zprava.dmDm->dmFiles[0];
    // The six attributes are compared as one list, so a value that lands in the wrong member shows
    // up together with its neighbours.
    EXPECT_EQ(QStringList({soubor.dmMimeType, soubor.dmFileMetaType, soubor.dmFileGuid, soubor.dmUpFileGuid,
                  soubor.dmFileDescr, soubor.dmFormat}),
        QStringList({QStringLiteral("text/xml"), QStringLiteral("main"), QStringLiteral("g7"), QStringLiteral("g6"),
            QStringLiteral("podání.xml"), QStringLiteral("fo1")}));
    // The content came in dmXMLContent but is read from dmEncodedContent, so after a load the one
    // member gives the content for either element.
    EXPECT_EQ(soubor.dmEncodedContent.Hodnota, QStringLiteral("PGEvPg=="));

    // Built from the fields, the system's form keeps dmType as an element.
    zprava.dmDm->dmAnnotation = QStringLiteral("změněno");
    const QByteArray vlastni = zprava.DejXml();
    EXPECT_TRUE(vlastni.contains("<q:dmType>K</q:dmType>"));
    // Reading the built text into a fresh message shows that the element form of dmType loads as
    // well as the attribute form did above.
    TReturnedMessage znovu;
    znovu.NactiZXml(Cp1250ToUnicode(vlastni));
    EXPECT_EQ(znovu.dmType.Hodnota, QStringLiteral("K"));
    EXPECT_EQ(znovu.dmDm->dmFiles[0]->dmFormat, QStringLiteral("fo1"));
}

TEST(TReturnedMessageXml, ErrorsSayWhatIsWrong)
{
    const QString vRoot = QStringLiteral("<r:Obal xmlns:r=\"urn:obal\">%1</r:Obal>");
    // Each case pairs a text with the full message of its error. A file fails in the same way
    // whether its content element is empty or absent, and a value that cannot be converted is
    // quoted in the message.
    const struct {
        const char* Popis;
        QString Text;
        const char* Zprava;
    } pripady[] = {
        {"no message element", QStringLiteral("<a><b/></a>"), "Nepodařilo se najít kořenový element Datové zprávy!"},
        {"file without content",
            ZpravaSluzby(vRoot, NSMessage,
                QStringLiteral("<v:dmFiles><v:dmFile dmFileDescr=\"a.pdf\"><v:dmEncodedContent/></v:dmFile></v:dmFiles>")),
            "Chyba ve struktuře Datové zprávy - příloha nemá obsah!"},
        {"file without content element",
            ZpravaSluzby(vRoot, NSMessage, QStringLiteral("<v:dmFiles><v:dmFile dmFileDescr=\"a.pdf\"/></v:dmFiles>")),
            "Chyba ve struktuře Datové zprávy - příloha nemá obsah!"},
        {"not a number", ZpravaSluzby(vRoot, NSMessage, QStringLiteral("<v:dmSenderType>deset</v:dmSenderType>")),
            "\"deset\" není platné celé číslo."},
        {"not a Boolean",
            ZpravaSluzby(vRoot, NSMessage, QStringLiteral("<v:dmPersonalDelivery>ano</v:dmPersonalDelivery>")),
            "\"ano\" není platná logická hodnota."},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Popis);
        TReturnedMessage zprava;
        // A good message is loaded first, so each failing load meets an object that already has
        // fields, files and a held text.
        zprava.NactiZXml(Cp1250ToUnicode(Zapsana()));
        try {
            zprava.NactiZXml(p.Text);
            // ADD_FAILURE records the failure without throwing, so the handler below does not
            // catch it and the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(p.Zprava));
        }
    }
    // Broken XML: the parser's own error, with where it stopped.
    TReturnedMessage zprava;
    try {
        zprava.NactiZXml(QStringLiteral("<a><b></a>"));
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        // Just the beginning is compared, as the rest of the text is the XML parser's own wording.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Datovou zprávu nelze přečíst: řádek 1"))) << e.what();
    }
}

TEST(TReturnedMessageXml, ValuesOfTheEnvelope)
{
    const QString vRoot = QStringLiteral("<r:Obal xmlns:r=\"urn:obal\">%1</r:Obal>");
    // Accepted forms are -1 and 1, the words true and false (FALSE shows that capitals pass), 0,
    // and an empty element, which reads as false. Other text, such as "ano" in the error cases
    // above, throws.
    const struct {
        const char* Hodnota;
        bool Boolean;
    } booleany[] = {{"-1", true}, {"0", false}, {"true", true}, {"FALSE", false}, {"1", true}, {"", false}};
    for (const auto& b : booleany) {
        SCOPED_TRACE(b.Hodnota);
        TReturnedMessage zprava;
        zprava.NactiZXml(ZpravaSluzby(vRoot, NSMessage,
            QStringLiteral("<v:dmAllowSubstDelivery>%1</v:dmAllowSubstDelivery>").arg(QLatin1String(b.Hodnota))));
        EXPECT_EQ(zprava.dmDm->dmAllowSubstDelivery, b.Boolean);
    }
    // A unit number that is no number is kept as 0 and written so.
    TReturnedMessage zprava;
    // A unit number is more lenient than other numbers: "12a" becomes 0 as a whole, not 12, and
    // does not throw, whereas dmSenderType with "deset" does.
    zprava.NactiZXml(ZpravaSluzby(vRoot, NSMessage, QStringLiteral("<v:dmSenderOrgUnitNum>12a</v:dmSenderOrgUnitNum>")));
    EXPECT_EQ(zprava.dmDm->dmSenderOrgUnitNum(), QStringLiteral("0"));
    // Drops the held text, which still has 12a in it, so that the checks below see what is built
    // from the fields.
    zprava.NactiZXml(QString());
    EXPECT_TRUE(zprava.DejXml().contains("<p:dmSenderOrgUnitNum>0</p:dmSenderOrgUnitNum>"));
    // Without dmPublishOwnID the load still marks it, so the built text has it.
    EXPECT_TRUE(zprava.DejXml().contains("<p:dmPublishOwnID>0</p:dmPublishOwnID>"));
    // dmOVM was not in the loaded text and the load does not mark it, so it gets no element,
    // unlike dmPublishOwnID.
    EXPECT_FALSE(zprava.DejXml().contains("<p:dmOVM>"));
}

TEST(TReturnedMessageXml, EmptyOrZeroTimesLeaveTheTime)
{
    for (const char* cas : {"T00:00:00", ""}) {
        SCOPED_TRACE(cas);
        TReturnedMessage zprava;
        // The time is set before the load, because the point is that an empty or zero time in the
        // text does not overwrite it.
        zprava.dmDeliveryTime.NastavText(QStringLiteral("2025-12-24T18:00:00+01:00"));
        zprava.NactiZXml(QStringLiteral("<r xmlns:m=\"%1\"><m:dmReturnedMessage><dmDeliveryTime>%2</dmDeliveryTime>"
                                        "</m:dmReturnedMessage></r>")
                             .arg(NSMessage, QLatin1String(cas)));
        // DejText writes milliseconds even when the text set had none, hence the added .000.
        EXPECT_EQ(zprava.dmDeliveryTime.DejText(), QStringLiteral("2025-12-24T18:00:00.000+01:00"));
    }
}

TEST(TReturnedMessageXml, StrippedTextKeepsTheFilesWithoutContent)
{
    // Without files there is nothing to strip and the result is empty, although the message has an
    // id and a timestamp.
    TReturnedMessage bezSouboru;
    bezSouboru.dmDm->dmID = QStringLiteral("1");
    bezSouboru.dmQTimestamp = QStringLiteral("MIIR");
    EXPECT_TRUE(bezSouboru.DejXmlBezObsahu().isEmpty());

    TReturnedMessage zprava;
    NaplnZpravu(zprava);
    // The expected text is the full one with three values blanked: the content of both files and
    // the timestamp. Their elements and the file attributes stay, so the list of files can still
    // be read from the stripped text. QByteArray::replace works in place and returns the array,
    // which lets the calls be chained.
    QByteArray cekana = Zapsana();
    cekana.replace("JVBERi0xLjQK", "").replace("UMWZw61sacWhCg==", "").replace("MIIRAzAD", "");
    EXPECT_EQ(zprava.DejXmlBezObsahu(), cekana);
}

TEST(TReturnedMessageTypy, PrivilegesAsNumberAndAsSet)
{
    // Each bit of the number is one privilege: 66 is 64 + 2 and gives two of them, 5 is 4 + 1 and
    // gives two others, and 255 gives all eight. Numbers outside 0 to 255 give the empty set. For
    // -1 this takes a range check, since masking off its low eight bits would yield the full set.
    const struct {
        qint64 Cislo;
        TUserPrivils Mnozina;
    } pripady[] = {
        {255, TUserPrivils(0xff)},
        {256, {}},
        {66, PRIVIL_READ_VAULT | PRIVIL_READ_ALL},
        {5, PRIVIL_READ_NON_PERSONAL | PRIVIL_CREATE_DM},
        {-1, {}},
    };
    for (const auto& p : pripady) {
        TDbUserInfo uzivatel;
        uzivatel.SetUserPrivils(p.Cislo);
        EXPECT_EQ(uzivatel.userPrivilsA(), p.Mnozina) << p.Cislo;
    }
    TDbUserInfo uzivatel;
    // The way back: the set of two privileges must give the same 66 that produced it in the table.
    uzivatel.SetUserPrivilsA(PRIVIL_READ_VAULT | PRIVIL_READ_ALL);
    EXPECT_EQ(uzivatel.userPrivils(), 66);
}

// The XML type names resolve to their classes (a name registered twice to
// its last registration), and a class answers for the members it inherits
// or declares again.
TEST(TReturnedMessageTypy, XmlTypeRegistration)
{
    // The XML name often differs from the class name by more than the first letter, as dmRecord
    // and TRecord show, so the lookup has to go through the registration.
    const struct {
        const char* JmenoXml;
        const char* Trida;
    } pripady[] = {
        {"tReturnedMessageEnvelope", "TReturnedMessage"},
        {"tMessageEnvelopeSub", "gMessageEnvelopeSub"},
        {"dmRecord", "TRecord"},
        {"tStateChangesRecord", "TStateChangesRecord"},
        {"tMultipleMessageRecipients", "TRecipients"},
        {"tUserType", "TUserType"},
        {"dmFile", "TdmFile"},
        {"dmSingleStatus", "TSingleStatus"},
    };
    for (const auto& p : pripady) {
        const TTypXml* typ = TypXml(QLatin1String(p.JmenoXml));
        // ASSERT ends the test here, because the pointer is dereferenced on the next line.
        ASSERT_NE(typ, nullptr) << p.JmenoXml;
        EXPECT_EQ(typ->Trida, QLatin1String(p.Trida)) << p.JmenoXml;
    }
    // The class TdmFile is registered as dmFile, so a name made from the class name finds nothing
    // and gives null. An array type, on the other hand, names its item by the class.
    EXPECT_EQ(TypXml(QStringLiteral("tdmFile")), nullptr);
    EXPECT_EQ(TypXml(QStringLiteral("tFilesArray"))->Polozka, QStringLiteral("TdmFile"));

    const TTypXml& dm = *TypXml(QStringLiteral("tdmDm"));
    EXPECT_TRUE(dm.Ma(QStringLiteral("dmType"), TZnackaXml::Atribut));
    EXPECT_TRUE(dm.Ma(QStringLiteral("dmOVM"), TZnackaXml::Nillable));
    EXPECT_FALSE(dm.Ma(QStringLiteral("dmID"), TZnackaXml::Volitelna));
    // An unknown member gives null and does not throw.
    EXPECT_EQ(dm.Vlastnost(QStringLiteral("neni")), nullptr);
    // The order of the members matters, so both ends of the list are checked.
    const std::vector<TVlastnostXml> clenove = dm.VsechnyVlastnosti();
    EXPECT_EQ(clenove.front().Jmeno, QStringLiteral("dmSenderOrgUnit"));
    EXPECT_EQ(clenove.back().Jmeno, QStringLiteral("dmFiles"));
    // The comparison is with the whole list, so dmType must be the one member of dmRecord marked
    // as an attribute.
    EXPECT_EQ(TypXml(QStringLiteral("dmRecord"))->SeZnackou(TZnackaXml::Atribut), QStringList{QStringLiteral("dmType")});
    EXPECT_EQ(TypXml(QStringLiteral("dmRecord"))->VsechnyVlastnosti().back().Jmeno, QStringLiteral("dmType"));
    // Both content members are optional, as a file may bring its content in either of them.
    EXPECT_EQ(TypXml(QStringLiteral("dmFile"))->SeZnackou(TZnackaXml::Volitelna),
        QStringList({QStringLiteral("dmEncodedContent"), QStringLiteral("dmXMLContent")}));
    EXPECT_TRUE(TypXml(QStringLiteral("tHash"))->Ma(QStringLiteral("Text"), TZnackaXml::Text));
    EXPECT_TRUE(TypXml(QStringLiteral("tDbUserInfo"))->Ma(QStringLiteral("caState"), TZnackaXml::Volitelna));
}

TEST(TReturnedMessageTypy, EventTypeFromItsDescription)
{
    // The type is the number between "EV" and the colon, with all its digits: EV11 gives 11, not
    // 1. Since 0 is a valid type, -1 stands for a description without a readable number, which
    // includes an empty one and those too short to hold any digit.
    const struct {
        const char* Popis;
        int Typ;
    } pripady[] = {
        {"EV5: Datová zpráva byla doručena fikcí", 5}, {"EV11: Zpráva byla přihlášením doručena", 11},
        {"EV0: Zpráva byla přijata", 0}, {"E", -1}, {"", -1}, {"EVx: něco", -1}, {"EV", -1},
    };
    for (const auto& p : pripady) {
        TEvent udalost;
        udalost.dmEventDescr = QString::fromUtf8(p.Popis);
        EXPECT_EQ(udalost.eventType(), p.Typ) << p.Popis;
    }
}

TEST(TReturnedMessageTypy, SignatureSummaryAndEnvelopeCopy)
{
    TReturnedMessage zprava;
    // Both signature flags start as false, so a message that has not been verified reports a
    // problem on both lines. The lines are joined by CRLF, with none after the last.
    EXPECT_EQ(zprava.SgnPopis(), QStringLiteral("Neporušenost obsahu zásilky: PROBLÉM -> kontrolní součet nesouhlasí\r\n"
                                                "Důvěryhodnost certifikátu podpisu: PROBLÉM -> certifikát není důvěryhodný"));
    zprava.SgnObsahOK = zprava.SgnDuveryHodna = true;
    EXPECT_EQ(zprava.SgnPopis(),
        QStringLiteral("Neporušenost obsahu zásilky: OK\r\nDůvěryhodnost certifikátu podpisu: OK"));

    NaplnZpravu(zprava);
    // NaplnZpravu leaves the recipient's unit number at 0, so it is set here to tell a copied
    // value from a default one.
    zprava.dmDm->SetdmRecipientOrgUnitNum(QStringLiteral("305"));
    const auto obalka = zprava.envelope();
    EXPECT_EQ(obalka->dmAnnotation, zprava.dmDm->dmAnnotation);
    EXPECT_EQ(obalka->dbIDRecipient, QStringLiteral("xyz9qrs"));
    EXPECT_EQ(obalka->dmSenderOrgUnitNum(), QStringLiteral("12"));
    EXPECT_EQ(obalka->dmRecipientOrgUnitNum(), QStringLiteral("305"));
    EXPECT_TRUE(obalka->dmPersonalDelivery);
    // Copied through their setters: the service gets them.
    EXPECT_TRUE(obalka->dmOVM.Zapsat && obalka->dmPublishOwnID.Zapsat && obalka->dmType.Zapsat);
}

TEST(TReturnedMessageTypy, FileContentSavedToAStream)
{
    TdmFile soubor;
    // Only dmXMLContent is filled at first, so saving has to fall back on it when dmEncodedContent
    // has no value.
    soubor.dmXMLContent.Nastav(QStringLiteral("UMWZw61sacWhCg=="));
    QBuffer proud;
    proud.open(QIODevice::ReadWrite);
    // This write leaves the stream's position behind the old text. The new content can begin at
    // the first byte only if UlozDoProudu goes back to the start before writing.
    proud.write("starý obsah, delší než nový");
    ASSERT_TRUE(soubor.UlozDoProudu(proud));
    EXPECT_TRUE(proud.data().startsWith(QStringLiteral("Příliš\n").toUtf8()));
    // dmXMLContent still holds valid Base64, so the failure shows that dmEncodedContent takes
    // precedence once it is set. Undecodable content is reported by false and by an empty
    // optional, not by an exception.
    soubor.dmEncodedContent.Nastav(QStringLiteral("*není base64*"));
    EXPECT_FALSE(soubor.UlozDoProudu(proud));
    EXPECT_FALSE(soubor.DejBajty().has_value());
}

} // namespace
