// The data-box message viewer over the demonstration branch: a message
// downloaded from the test's own endpoint with its envelope, the reply
// with its sides swapped, the send of the reply to the queue with its
// files and its size limit and on to the endpoint, a new message to
// a box handed over, and the sender box whose credentials decide whether
// the own identification may be included.
#include "app/mail/FmeViewMailDatZprava.h"

#include "app/mail/KCinnostiZasilky.h"
#include "app/mail/KDBPrilohy.h"
#include "app/mail/KPravidlaDatZpravy.h"
#include "app/mail/RegistrujPostu.h"
#include "app/mail/support/OdeslaniDatoveZpravy.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/IsdsTestEndpoint.h"
#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKDBDatovaZprava.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/mail/KIsdsTypy.h"
#include "nonvisual/mail/TSeznamAdresatu.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KCheckBox.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Checks the data-box mail code at two levels: plain functions called on records built in memory,
// then whole viewers driven over a database session and a local service endpoint. The fixture
// prepares a list with a box, logs the salesman in and undoes its own rows afterwards, so each
// viewer test starts from the same state. A received message is made by offering it on the
// endpoint, downloading it signed, verifying it and storing it in a mail row that the viewer then
// opens. Tests act through the viewer's actions, then compare its controls, the collected messages
// and the stored columns. Where a step needs another program or a special state, the test writes
// the row directly and refreshes or reopens the viewer.
TEST(PravidlaDatZpravy, DeliveryLabelsMethodsSenderBoxAndStoreWarnings)
{
    // Acceptance type 5 is the one row that takes its label and moment from the rejection time.
    // Row 1 also carries a rejection time, 2000-12-31, yet must still show the acceptance time
    // 06.04.2026 10:20:00, so the type decides and not the mere presence of a rejection time.
    const struct {
        int Zpusob;
        const char* Odmitnuti;
        const char* Popisek;
        const char* Doruceno;
        const char* Text;
    } doruceni[] = {
        {0, "", "Doručeno", "06.04.2026 10:20:00", "Neurčeno"},
        {1, "2000-12-31T12:00:00", "Doručeno", "06.04.2026 10:20:00", "Přihlášením"},
        {2, "", "Doručeno", "06.04.2026 10:20:00", "Přihlášením oprávněné osoby"},
        {3, "", "Doručeno", "06.04.2026 10:20:00", "Přihlášením pověřené osoby"},
        {4, "", "Doručeno", "06.04.2026 10:20:00", "Přihlášením aplikace třetí strany"},
        {5, "2026-04-20T08:00:00", "Odmítnuto", "20.04.2026 08:00:00", "Fikcí"},
        {6, "", "Doručeno", "06.04.2026 10:20:00", "Potvrzením adresáta"},
    };
    for (const auto& d : doruceni) {
        TKDatovaZprava zprava;
        zprava.Vynuluj();
        zprava.dmDeliveryTime.NastavText(QStringLiteral("2026-04-06T10:15:00"));
        zprava.dmAcceptanceTime.NastavText(QStringLiteral("2026-04-06T10:20:00"));
        zprava.dmRejectionTime.NastavText(QString::fromLatin1(d.Odmitnuti));
        // The type is stored as a quint8, so the int of the table is narrowed here; the values 0
        // to 6 fit.
        zprava.AcceptanceType = quint8(d.Zpusob);
        const TDoruceniDatZpravy v = DoruceniDatZpravy(zprava);
        // Delivery into the box is reported apart from acceptance: 10:15 is expected on each row,
        // whatever the acceptance type does to the other three texts.
        EXPECT_EQ(v.Dodano, QStringLiteral("06.04.2026 10:15:00")) << d.Zpusob;
        EXPECT_EQ(v.PopisekDoruceni, QString::fromUtf8(d.Popisek)) << d.Zpusob;
        EXPECT_EQ(v.Doruceno, QString::fromUtf8(d.Doruceno)) << d.Zpusob;
        EXPECT_EQ(v.ZpusobDoruceni, QString::fromUtf8(d.Text)) << d.Zpusob;
    }
    // Type 7 is the first value past the table, so it must be refused instead of getting a default
    // text.
    TKDatovaZprava neznamy;
    neznamy.Vynuluj();
    neznamy.AcceptanceType = 7;
    // The inner handler looks at the exception and rethrows it; without the rethrow EXPECT_THROW
    // would see a normal end and fail.
    EXPECT_THROW(
        {
            try {
                DoruceniDatZpravy(neznamy);
            } catch (const ExceptLumravia& e) {
                // Without a session only the routine tells which refusal it is.
                EXPECT_EQ(e.Routine(), QStringLiteral("GetAcceptanceTypeAsStr"));
                throw;
            }
        },
        ExceptLumravia);
    // A cleared record has no delivery time and acceptance type 0, which is a known type, so the
    // call must return an empty text and not throw.
    TKDatovaZprava prazdna;
    prazdna.Vynuluj();
    EXPECT_EQ(DoruceniDatZpravy(prazdna).Dodano, QString()) << "no moment, no text";

    // The flag says whether the message was received. With true, our number is the recipient's
    // PRIJ-1 and theirs is the sender's ODES-1; with false the sender's number becomes ours.
    TKDatovaZprava odkazy;
    odkazy.Vynuluj();
    odkazy.dmDm->dmSenderRefNumber = QStringLiteral("ODES-1");
    odkazy.dmDm->dmRecipientRefNumber = QStringLiteral("PRIJ-1");
    EXPECT_EQ(OdkazyDatZpravy(odkazy, true).NaseCisJednaci, QStringLiteral("PRIJ-1")) << "received: we are the recipient";
    EXPECT_EQ(OdkazyDatZpravy(odkazy, true).VaseCisJednaci, QStringLiteral("ODES-1"));
    EXPECT_EQ(OdkazyDatZpravy(odkazy, false).NaseCisJednaci, QStringLiteral("ODES-1"));

    // The box ID is what stands inside the angle brackets. An address without brackets is taken
    // whole, a missing closing bracket is tolerated, and an empty address gives an empty ID.
    const std::pair<const char*, const char*> schranky[] = {
        {"Obchodní pošta    <mds4kx2>", "mds4kx2"}, {"mds4kx2", "mds4kx2"}, {"<abc1234", "abc1234"}, {"", ""}};
    for (const auto& [adresa, id] : schranky)
        EXPECT_EQ(IdSchrankyOdesilatele(QString::fromUtf8(adresa)), QString::fromUtf8(id)) << adresa;

    // Codes 0 and 8 give no warning text, so an empty result does not by itself mean code 0. The
    // sum 128 + 10, that is 138, must also find its text.
    const std::pair<int, const char*> kody[] = {
        {0, ""},
        {2, "Zásilka nemá určeného odesílatele - nelze odeslat"},
        {3, "Zásilka nemá určeného adresáta - nelze odeslat"},
        {6, "Nepovedlo se zpracovat některou přílohu.\r\n\r\nZásilku nelze odeslat."},
        {8, ""},
        {9, "Datová zpráva nemůže být odeslána pokud neobsahuje žádné přílohy!"},
        {128 + 10, "Nepodařilo se vytvořit exportní formát přílohy, zásilka nebude odeslána."},
        {11, "Zásilka ještě nebyla uložena a je zde pokus o odeslání"},
    };
    for (const auto& [kod, text] : kody)
        EXPECT_EQ(VarovaniUlozeniDatZpravy(kod), QString::fromUtf8(text)) << kod;
}

// Fixture for the viewer tests. It owns the list and its box row in the database, and offers
// helpers that open viewers, find a newly created message and produce a received one.
class FmeViewMailDatZpravaTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        RegistrujPostu();
        // The salesman's list gets a box to send from, before he logs in.
        FSeznam = IdObjektu(QStringLiteral("OBSUDL"), QStringLiteral("Obchodní pošta"));
        // The list is given exactly one address of type D, mds4kx2. The tests expect this value as
        // the sender of a reply and as the single entry of the sender choice.
        Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR) "
                          "VALUES (DEJ_CIS_ID(), %1, 'D', 'mds4kx2', 1)")
               .arg(FSeznam));
        Prihlas(QStringLiteral("DEMOOBCHODNIK"));
        // The preference belongs to the logged-in user, so it is written after the login. With
        // confirmation off, the send actions below run without a question that no test answers.
        TDbZakl::Current().UserLumra().Preference()->WriteBool(QStringLiteral("PROB"),
                                                              QStringLiteral("SEND_MAIL_CONFIRM"), false);
    }
    // Viewers are closed before the rows under them change. The membership right is put back to W
    // even if the test left it alone, because a test may have set it to D and the membership
    // outlives the test.
    void TearDown() override
    {
        ZavriProhlizece();
        Pg(QStringLiteral("UPDATE TVADLU SET TYP_PRAVA_VADLU = 'W' WHERE ID_VADLU = %1").arg(Clenstvi()));
        Pg(QStringLiteral("DELETE FROM TELADR WHERE ID_SUBJC_ELADR = %1 AND TYP_ELADR = 'D'").arg(FSeznam));
        ProhlizeceTest::TearDown();
    }

    // The salesman's membership in the list.
    QString Clenstvi() const
    {
        // Finds the link between the list and the user by its role. The returned link ID is also
        // the key of the TVADLU and TVADLH rows, which is why the tests put it straight into
        // ID_VADLU and ID_VADLH.
        return Hodnota("SELECT v.ID_VAZBY FROM TVAZBY v JOIN TUZIVA u ON u.ID_UZIVA = v.ID_B_VAZBY "
                       "WHERE v.ID_ROLES_VAZBY = 181 AND v.ID_A_VAZBY = $1 AND u.WBLOGNM_UZIVA = 'demoobchodnik'",
                       {FSeznam.toLongLong()});
    }
    static QString Pole(TFmViewMail* prohlizec, const char* jmeno)
    {
        return prohlizec->QueMail()->FieldByName(QLatin1String(jmeno))->AsString();
    }
    // Returns null both when no viewer opened for the ID and when the one that opened is of
    // another class, so callers assert the result before using it.
    TFmViewMailDatZprava* Otevri(const QString& id)
    {
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
        return dynamic_cast<TFmViewMailDatZprava*>(Prohlizec(id));
    }
    // Waits for a data-box viewer whose query is in insert state and returns null when the time
    // runs out. The loop does not stop at the first match: with two such viewers the last in the
    // list wins, so a test should cancel or close an unsaved one before asking for the next.
    TFmViewMailDatZprava* NovyProhlizec(int cekatMs = 5000) const
    {
        TFmViewMailDatZprava* novy = nullptr;
        test::WaitUntil(
            [&] {
                for (TTBXItemProhlizec* polozka : GlobAkce().PolozkyObjektu())
                    if (auto* prohlizec = qobject_cast<TFmViewMailDatZprava*>(polozka->Okno());
                        prohlizec && prohlizec->QueMail()->State() == TDataSetState::dsInsert)
                        novy = prohlizec;
                return novy != nullptr;
            },
            cekatMs);
        return novy;
    }
    // A new data-box message with the request's parameters.
    TFmViewMailDatZprava* NovaZprava(const std::function<void(TParams&)>& parametry)
    {
        // The request is given a pointer to the local object, so both must live until
        // OtevriProhlizec returns. A refused request yields no inserting viewer; the helper then
        // waits its default 5 seconds and returns null.
        TKZadostOprohlizec zadost;
        TKDatObjekt novy;
        novy.SetKodTridy(QStringLiteral("OBKOEM"));
        zadost.SetObjekt(&novy);
        zadost.SetRezim(kzp_Novy);
        zadost.SetNazev(QStringLiteral("TFmViewMailDatZprava"));
        // The caller's parameters go in before the request is opened, because they decide the
        // addressee or the kind of insert.
        parametry(*zadost.DejParams());
        GlobAkce().OtevriProhlizec(zadost, nullptr);
        return NovyProhlizec();
    }
    static void Parametr(TParams& p, const char* jmeno, const QString& hodnota)
    {
        p.CreateParam(TFieldType::ftString, QLatin1String(jmeno), TParamType::ptInput)->SetAsString(hodnota);
    }
    // A message of the box abc1234 to the user's box, with its references,
    // a person to whose hands it goes and one file: downloaded from the
    // endpoint in its signed form and stored as the receive program stores
    // it, in the user's received mails.
    QString Stazena()
    {
        // The envelope holds one %1, filled with the Base64 text of the file. The references are
        // chosen so that each side is recognisable: NAŠE-12 and NSZ-12 belong to the recipient,
        // ÚŘAD-77/2026 and SZ-77 to the sender.
        const QByteArray obsah =
            QStringLiteral(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<q:MessageDownloadResponse xmlns:q=\"http://isds.czechpoint.cz/v20/message\" "
                "xmlns:p=\"http://isds.czechpoint.cz/v20\"><q:dmReturnedMessage dmType=\"V\">"
                "<p:dmDm><p:dmID>5501</p:dmID><p:dbIDSender>abc1234</p:dbIDSender><p:dmSender>Finanční úřad</p:dmSender>"
                "<p:dbIDRecipient>mds4kx2</p:dbIDRecipient><p:dmAnnotation>Výzva k doplnění podání</p:dmAnnotation>"
                "<p:dmRecipientRefNumber>NAŠE-12</p:dmRecipientRefNumber><p:dmSenderRefNumber>ÚŘAD-77/2026"
                "</p:dmSenderRefNumber><p:dmRecipientIdent>NSZ-12</p:dmRecipientIdent><p:dmSenderIdent>SZ-77"
                "</p:dmSenderIdent><p:dmToHands>Jan Obchodník</p:dmToHands>"
                "<p:dmPersonalDelivery>false</p:dmPersonalDelivery><p:dmAllowSubstDelivery>true</p:dmAllowSubstDelivery>"
                "<p:dmFiles><p:dmFile dmMimeType=\"application/pdf\" dmFileMetaType=\"main\" "
                "dmFileDescr=\"vyzva.pdf\"><p:dmEncodedContent>%1</p:dmEncodedContent></p:dmFile></p:dmFiles></p:dmDm>"
                "<q:dmHash algorithm=\"SHA-256\">AbCd</q:dmHash>"
                "<q:dmDeliveryTime>2026-03-02T09:30:00.000+01:00</q:dmDeliveryTime>"
                "<q:dmAcceptanceTime>2026-03-03T10:00:00.000+01:00</q:dmAcceptanceTime>"
                "<q:dmMessageStatus>6</q:dmMessageStatus></q:dmReturnedMessage></q:MessageDownloadResponse>")
                .arg(QString::fromLatin1(QByteArray("%PDF-1.4 výzva").toBase64()))
                .toUtf8();
        // The message has to be on offer before it is requested, and under the same ID, 5501, that
        // the download asks for.
        endpoint->Nabidni(QStringLiteral("5501"), "<p:dmReturnedMessage/>", endpoint->Podepis(obsah));
        const QByteArray odpoved =
            test::IsdsVolani(*endpoint, test::IsdsPozadavek(QStringLiteral("SignedMessageDownload"), QStringLiteral("5501")));
        // The pattern accepts any namespace prefix or none, and captures the text up to the next
        // tag.
        const QRegularExpressionMatch podpis =
            QRegularExpression(QStringLiteral("<(?:\\w+:)?dmSignature>([^<]*)<")).match(QString::fromUtf8(odpoved));
        // This is an EXPECT because ASSERT macros return without a value and cannot be used in a
        // function that returns a string. After a failed match the capture is empty and the steps
        // below still run.
        EXPECT_TRUE(podpis.hasMatch()) << odpoved.toStdString();
        // The mail row must exist first: the query opens it by its ID and the message body is then
        // written into it.
        const QString id = NovyObjekt(QStringLiteral("OBKOEM"), QString());
        TKWQueryMail radek;
        radek.SetConnection(&Session());
        radek.SetKodTridy(QStringLiteral("OBKOEM"));
        radek.SetIdObjektu(id);
        radek.Open();
        TKDBDatovaZprava zprava(&Session());
        // The authority file is set before verification, since the endpoint signs under its own
        // certificate authority.
        zprava.SetSouborAutorit(endpoint->CaCertFile());
        // The captured signature is handed over still as Base64 text. Verification comes before
        // storing, so what reaches the row is the content of the signed message.
        zprava.OverPodepsanouZpravu(podpis.captured(1).toLatin1());
        // The target row is attached before the store call; a result of 0 is the success the test
        // expects.
        zprava.SetQueMail(&radek);
        EXPECT_EQ(zprava.VlozTeloDoDatabaze(true), 0) << Zpravy().join(u'\n').toStdString();
        radek.Close();
        // What the receive program's finish does, in short: received, in the user's mailbox.
        Pg(QStringLiteral("UPDATE TEMAIL SET DRAFT_EMAIL = false, STAV_EMAIL = 0 WHERE ID_EMAIL = %1").arg(id));
        // This link places the message in the user's own mailbox. The reply test adds a second
        // link of the same role to the list.
        Vazba(5, id, TDbZakl::Current().UserLumra().IdUzivatele());
        return id;
    }

    static void SetUpTestSuite()
    {
        ProhlizeceTest::SetUpTestSuite();
        // One endpoint serves the whole suite. It is created after the base setup and deleted
        // before the base teardown, and its request list holds downloads as well as sends.
        endpoint = new test::TIsdsTestEndpoint;
    }
    static void TearDownTestSuite()
    {
        delete endpoint;
        endpoint = nullptr;
        ProhlizeceTest::TearDownTestSuite();
    }

    static test::TIsdsTestEndpoint* endpoint;
    // ID of the list, kept as text. The box row, the membership lookup and the cleanup all hang on
    // it.
    QString FSeznam;
};

test::TIsdsTestEndpoint* FmeViewMailDatZpravaTest::endpoint = nullptr;

// A received message shows the own side's references as "Naše", the
// received-only marks and the delivery; its reply swaps the two sides,
// keeps them through its first save, is refused without a file, stopped
// by the size limit only after it was stored, queued, sent on by the test
// driver, and once sent prepared again as a new message with its envelope.
TEST_F(FmeViewMailDatZpravaTest, AReceivedMessageIsAnsweredWithTheSidesSwappedAndTheAnswerIsQueuedWithItsFile)
{
    const QString id = Stazena();
    // It came through the list's mailbox too, which the salesman keeps: the
    // reply goes in the list's name, from its box.
    Vazba(5, id, FSeznam);
    // TearDown sets this right back to W, so the change does not reach the next test.
    Pg(QStringLiteral("UPDATE TVADLU SET TYP_PRAVA_VADLU = 'D' WHERE ID_VADLU = %1").arg(Clenstvi()));
    // An ordinary mail has the same class OBKOEM as a data-box message, so the class alone cannot
    // tell them apart. Asking for the data-box viewer by name must end in a refusal and no viewer.
    const QString mail = NovyObjekt(QStringLiteral("OBKOEM"), QStringLiteral("Běžná zásilka"));
    {
        TKZadostOprohlizec zadost;
        TKDatObjekt objekt;
        ASSERT_TRUE(objekt.Stabilizuj(mail));
        zadost.SetObjekt(&objekt);
        zadost.SetNazev(QStringLiteral("TFmViewMailDatZprava"));
        GlobAkce().OtevriProhlizec(zadost, nullptr);
        EXPECT_TRUE(Zpravy().join(u'\n').contains(
            QStringLiteral("Pokus o zobrazení běžné zásilky v prohlížeči datové zprávy - to nelze.")))
            << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(dynamic_cast<TFmViewMailDatZprava*>(Prohlizec(mail)), nullptr);
    }

    TFmViewMailDatZprava* prohlizec = Otevri(id);
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    // We are the recipient here, so the recipient number NAŠE-12 from the envelope appears as ours
    // and the sender's ÚŘAD-77/2026 as theirs.
    EXPECT_EQ(prohlizec->EdtNaseCisJednaci()->text(), QStringLiteral("NAŠE-12"));
    EXPECT_EQ(prohlizec->EdtVaseCisJednaci()->text(), QStringLiteral("ÚŘAD-77/2026"));
    EXPECT_EQ(prohlizec->EdtVaseSpisZnacka()->text(), QStringLiteral("SZ-77"));
    EXPECT_EQ(prohlizec->EdtToHands()->text(), QStringLiteral("Jan Obchodník"));
    EXPECT_TRUE(prohlizec->EdtNaseCisJednaci()->isReadOnly());
    EXPECT_TRUE(prohlizec->ChBKomercniDZ()->isVisibleTo(prohlizec));
    EXPECT_TRUE(prohlizec->ChBAllowSubstDelivery()->isVisibleTo(prohlizec));
    EXPECT_TRUE(prohlizec->ChBAllowSubstDelivery()->isChecked());
    EXPECT_EQ(prohlizec->LblDorucenoPopisek()->text(), QStringLiteral("Doručeno"));
    EXPECT_FALSE(prohlizec->LblDoruceno()->text().isEmpty());
    ASSERT_EQ(prohlizec->PrilohyDZ()->topLevelItemCount(), 1);
    EXPECT_EQ(prohlizec->PrilohyDZ()->topLevelItem(0)->text(0), QStringLiteral("vyzva.pdf"));
    EXPECT_EQ(prohlizec->PrilohyDZ()->columnCount(), 2) << "no URL column for a received message";
    EXPECT_FALSE(prohlizec->CinnostZasilky(QStringLiteral("SEND_FW_MAIL"))->Visible())
        << "the mail's forward is not offered on a data-box message";

    TKActCinnostZasilky* odpovedet = prohlizec->CinnostZasilky(QStringLiteral("ODPOVED_MAIL"));
    ASSERT_TRUE(odpovedet->Visible());
    ASSERT_TRUE(odpovedet->Enabled());
    // Both answers are lined up before Execute, because the dialogs run inside it and the sender
    // choice is checked as soon as it returns.
    runner->PridejOdpoved({mrOk});
    runner->PridejOdpoved({mrOk});
    odpovedet->Execute();
    EXPECT_TRUE(runner->Spustena().contains(QStringLiteral("Volba odesílatele"))) << runner->Spustena().join(u',').toStdString();
    TFmViewMailDatZprava* odpoved = NovyProhlizec();
    ASSERT_NE(odpoved, nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Pole(odpoved, "NAZEV_OBJCT"), QStringLiteral("Výzva k doplnění podání")) << "no reply prefix";
    EXPECT_EQ(Pole(odpoved, "ADR_ODES_EMAIL"), QStringLiteral("mds4kx2"));
    EXPECT_EQ(Pole(odpoved, "ID_ELADR_ODES_EMAIL"),
              Hodnota("SELECT ID_ELADR FROM TELADR WHERE ID_SUBJC_ELADR = $1 AND TYP_ELADR = 'D'", {FSeznam.toLongLong()}))
        << "the list's own box row";
    ASSERT_EQ(odpoved->QueMail()->Adresati().Count(), 1);
    EXPECT_EQ(odpoved->QueMail()->Adresati().Item(0).Adresa, QStringLiteral("abc1234"));
    EXPECT_EQ(odpoved->QueMail()->Adresati().Item(0).TypEladr, QStringLiteral("D"));
    // On screen the values keep their sides, but their meaning in the envelope turns round:
    // NAŠE-12 was the recipient number of the original and is stored as dmSenderRefNumber of the
    // reply, as checked below.
    EXPECT_EQ(odpoved->EdtNaseCisJednaci()->text(), QStringLiteral("NAŠE-12"));
    EXPECT_EQ(odpoved->EdtNaseSpisZnacka()->text(), QStringLiteral("NSZ-12"));
    EXPECT_EQ(odpoved->EdtVaseCisJednaci()->text(), QStringLiteral("ÚŘAD-77/2026"));
    EXPECT_FALSE(odpoved->ChBAllowSubstDelivery()->isVisibleTo(odpoved));
    EXPECT_FALSE(odpoved->EdtNaseCisJednaci()->isReadOnly());
    EXPECT_EQ(odpoved->PrilohyDZ()->columnCount(), 3) << "the URL column of a message written here";

    // Without a file the message is saved, refused, and stays a draft.
    interaction->AnswerInput(true, QStringLiteral("DZ-1"));
    TKActCinnostZasilky* odeslat = odpoved->CinnostZasilky(QStringLiteral("SEND_MAIL"));
    ASSERT_TRUE(odeslat->Visible());
    odeslat->Execute();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(
        QStringLiteral("Zásilka má prázdný obsah. Datovou zprávu bez příloh nelze odeslat!")))
        << Zpravy().join(u'\n').toStdString();
    // The ID is read after the refused send, since it is that send which saves the reply. The two
    // lambdas below query the database anew on each call, so they show the stored state and not
    // the viewer's.
    const QString idOdpovedi = Pole(odpoved, "ID_OBJCT");
    ASSERT_FALSE(idOdpovedi.isEmpty());
    const auto klice = [&] {
        return Hodnota("SELECT KEYS_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1", {idOdpovedi.toLongLong()});
    };
    EXPECT_TRUE(klice().contains(QStringLiteral("dmSenderRefNumber=NAŠE-12"))) << klice().toStdString();
    EXPECT_TRUE(klice().contains(QStringLiteral("dmRecipientRefNumber=ÚŘAD-77/2026"))) << klice().toStdString();
    const auto koncept = [&] {
        return Hodnota("SELECT DRAFT_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1", {idOdpovedi.toLongLong()});
    };
    EXPECT_EQ(koncept(), QStringLiteral("t"));
    // The link runs from the original to the reply, and exactly one must exist.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_ROLES_VAZBY = 174 AND ID_A_VAZBY = $1 AND ID_B_VAZBY = $2",
                      {id.toLongLong(), idOdpovedi.toLongLong()}),
              QStringLiteral("1"));

    // With a file and a limit below its size it is stored and stopped.
    QTemporaryDir slozka;
    const QByteArray obsahSouboru = QByteArray("%PDF-1.4\n") + QByteArray(3000, 'x');
    const QString soubor = slozka.filePath(QStringLiteral("doplneni.pdf"));
    {
        // The inner scope closes the file, so its content is written out before the attachment
        // list takes it.
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsahSouboru);
    }
    // The refused send left the message saved and out of editing, so it must be put back into edit
    // state before a file is added.
    odpoved->KActQueEditObjektExecute();
    ASSERT_TRUE(JeVEditaci(odpoved->QueMail()));
    odpoved->PrilohyDZ()->PridejSoubor(soubor);
    odpoved->ChBPersonalDelivery()->setChecked(true);
    odpoved->Akce().ActSaveObjekt->trigger();
    // The limit and the size are written past the open viewer, so the save comes first and the
    // refresh after, to make it read them. With size 5 against limit 1 the send must stop.
    Pg(QStringLiteral("UPDATE TEMAIL SET LIMIT_SEND_KB_EMAIL = 1 WHERE ID_EMAIL = %1").arg(idOdpovedi));
    Pg(QStringLiteral("UPDATE TOBJCT SET SIZE_OBJCT = 5 WHERE ID_OBJCT = %1").arg(idOdpovedi));
    odpoved->Akce().ActRefresh->trigger();
    // Clears the earlier refusal, so the check below sees messages of this attempt.
    VymazZpravy();
    odeslat->Execute();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("přesahuje povolený limit (1kb)")))
        << Zpravy().join(u'\n').toStdString();
    // This text is kept and posted to the endpoint further down, so the request there is built
    // from what the stopped send stored.
    const QString data = Hodnota("SELECT DATA_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1", {idOdpovedi.toLongLong()});
    EXPECT_TRUE(data.contains(QStringLiteral("doplneni.pdf"))) << "stored before the limit stopped it";
    EXPECT_TRUE(data.contains(QStringLiteral("abc1234")));
    // The stored envelope writes a ticked box as -1 and an unticked one as 0; the request to the
    // service carries them as true and false.
    EXPECT_TRUE(klice().contains(QStringLiteral("dmPersonalDelivery=-1"))) << klice().toStdString();
    EXPECT_TRUE(klice().contains(QStringLiteral("dmAllowSubstDelivery=0")))
        << "delivery by fiction follows its check box" << klice().toStdString();
    EXPECT_EQ(koncept(), QStringLiteral("t"));

    // Limit 0 means no limit: the same message now passes.
    Pg(QStringLiteral("UPDATE TEMAIL SET LIMIT_SEND_KB_EMAIL = 0 WHERE ID_EMAIL = %1").arg(idOdpovedi));
    odpoved->Akce().ActRefresh->trigger();
    odeslat->Execute();
    // Joined to text, the boolean reads false, while the koncept query above gets the short form t
    // from a plain column.
    EXPECT_EQ(Hodnota("SELECT STAV_EMAIL || ':' || DRAFT_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1",
                      {idOdpovedi.toLongLong()}),
              QStringLiteral("50:false"));
    // The reply is no longer in insert state and the send must not have opened another new
    // message.
    EXPECT_EQ(NovyProhlizec(0), nullptr);

    // The data-box program's part: the queued message goes to the service,
    // which takes it as its schema says, with the swapped references and the file.
    const QByteArray odpovedSluzby = test::IsdsVolani(*endpoint, PozadavekCreateMessage(data));
    EXPECT_TRUE(odpovedSluzby.contains("<p:dmStatusCode>0000</p:dmStatusCode>")) << odpovedSluzby.toStdString();
    // The last request is the send; the download that produced the original went to the same
    // endpoint earlier.
    const QByteArray poslana = endpoint->Pozadavky().last();
    EXPECT_EQ(test::ChybyPozadavkuIsds(poslana), QStringList());
    const QString text = QString::fromUtf8(poslana);
    for (const QString& cast : {QStringLiteral("<v20:dbIDRecipient>abc1234</v20:dbIDRecipient>"),
                                QStringLiteral("<v20:dmSenderRefNumber>NAŠE-12</v20:dmSenderRefNumber>"),
                                QStringLiteral("<v20:dmSenderIdent>NSZ-12</v20:dmSenderIdent>"),
                                QStringLiteral("<v20:dmRecipientRefNumber>ÚŘAD-77/2026</v20:dmRecipientRefNumber>"),
                                QStringLiteral("<v20:dmRecipientIdent>SZ-77</v20:dmRecipientIdent>"),
                                QStringLiteral("<v20:dmPersonalDelivery>true</v20:dmPersonalDelivery>"),
                                QStringLiteral("<v20:dmAllowSubstDelivery>false</v20:dmAllowSubstDelivery>"),
                                QStringLiteral("dmFileDescr=\"doplneni.pdf\""),
                                QString::fromLatin1(obsahSouboru.toBase64())})
        EXPECT_TRUE(text.contains(cast)) << cast.toStdString() << "\n" << text.left(2000).toStdString();

    // Sent, it may go again: a new message prepared from it, its envelope copied.
    Pg(QStringLiteral("UPDATE TEMAIL SET STAV_EMAIL = 0 WHERE ID_EMAIL = %1").arg(idOdpovedi));
    TFmViewMailDatZprava* odeslana = Otevri(idOdpovedi);
    ASSERT_NE(odeslana, nullptr) << Zpravy().join(u'\n').toStdString();
    // The same action serves both cases; on a sent message its caption changes and it prepares a
    // copy instead of queuing this one.
    TKActCinnostZasilky* znovu = odeslana->CinnostZasilky(QStringLiteral("SEND_MAIL"));
    ASSERT_TRUE(znovu->Enabled());
    EXPECT_EQ(znovu->Caption(), QStringLiteral("Znovu odeslat"));
    EXPECT_TRUE(odeslana->LblDodano()->isVisibleTo(odeslana)) << "a sent message shows its delivery";
    znovu->Execute();
    TFmViewMailDatZprava* kopie = NovyProhlizec();
    ASSERT_NE(kopie, nullptr) << Zpravy().join(u'\n').toStdString();
    // The copy must be a viewer of its own, leaving the sent message as it is.
    EXPECT_NE(kopie, odeslana);
    EXPECT_EQ(Pole(kopie, "NAZEV_OBJCT"), QStringLiteral("Výzva k doplnění podání"));
    EXPECT_EQ(kopie->EdtNaseCisJednaci()->text(), QStringLiteral("NAŠE-12"));
    EXPECT_EQ(kopie->EdtVaseSpisZnacka()->text(), QStringLiteral("SZ-77"));
    EXPECT_TRUE(kopie->ChBPersonalDelivery()->isChecked());
    ASSERT_EQ(kopie->QueMail()->Adresati().Count(), 1) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(kopie->QueMail()->Adresati().Item(0).Adresa, QStringLiteral("abc1234"));
}

// A box ID handed in a request is the only addressee, as a data-box
// address; two are refused, and so is a re-send without the original. The
// user's one box is no choice, and without stored credentials his own
// identification cannot be included.
TEST_F(FmeViewMailDatZpravaTest, ANewMessageTakesOneBoxAndTheSenderBoxWithoutCredentialsLocksTheIdentification)
{
    TFmViewMailDatZprava* nova =
        NovaZprava([](TParams& p) { Parametr(p, "Adresa_Komu", QStringLiteral("xyz7890")); });
    ASSERT_NE(nova, nullptr) << Zpravy().join(u'\n').toStdString();
    ASSERT_EQ(nova->QueMail()->Adresati().Count(), 1);
    EXPECT_EQ(nova->QueMail()->Adresati().Item(0).TypEladr, QStringLiteral("D"));
    EXPECT_EQ(nova->QueMail()->Adresati().Item(0).Adresa, QStringLiteral("xyz7890"));
    EXPECT_TRUE(TKWQueryMail::BitJeNastaven(nova->QueMail()->DejFlags(), TKWQueryMail::BitDatovaZprava));
    EXPECT_EQ(nova->LoCoOdesilatel()->count(), 1);
    EXPECT_FALSE(nova->LoCoOdesilatel()->isEnabled()) << "one box is no choice";
    // The membership has no login or password yet, so there is no access to the sender box and the
    // identification check box stays read-only.
    EXPECT_FALSE(nova->PristupOdesilatele());
    EXPECT_TRUE(nova->ChBPublishOwnID()->ReadOnly());
    EXPECT_FALSE(nova->LblDodano()->isVisibleTo(nova)) << "a draft has no delivery";

    // The membership gets a login and a password: the server says so, and only that.
    const QString clenstvi = Clenstvi();
    // Access needs both parts, the login in TVADLU and the password in TVADLH. RefrEnabEdit then
    // works the access out again without the message being saved or reopened.
    Pg(QStringLiteral("UPDATE TVADLU SET ID_UZIV_DS_VADLU = 'obchodnik1' WHERE ID_VADLU = %1").arg(clenstvi));
    Pg(QStringLiteral("INSERT INTO TVADLH (ID_VADLH, PWD_UZIV_DS_VADLH) VALUES (%1, 'tajne-heslo')").arg(clenstvi));
    nova->RefrEnabEdit();
    EXPECT_TRUE(nova->PristupOdesilatele());
    EXPECT_FALSE(nova->ChBPublishOwnID()->ReadOnly());
    // TearDown does not remove these credentials, so they are taken out here. The checks before
    // this are EXPECTs, which let the test go on to the removal even when they fail.
    Pg(QStringLiteral("DELETE FROM TVADLH WHERE ID_VADLH = %1").arg(clenstvi));
    Pg(QStringLiteral("UPDATE TVADLU SET ID_UZIV_DS_VADLU = NULL WHERE ID_VADLU = %1").arg(clenstvi));
    // The unsaved message is cancelled before closing; left in insert state, it could be found by
    // NovyProhlizec in the next request.
    nova->ActCancelObjektExecute();
    nova->close();

    VymazZpravy();
    // The semicolon separates two box IDs. The returned viewer is ignored, as the refusal is read
    // from the messages.
    NovaZprava([](TParams& p) { Parametr(p, "Adresa_Komu", QStringLiteral("xyz7890;abc1234")); });
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Datová zpráva musí mít právě jednoho příjemce!")))
        << Zpravy().join(u'\n').toStdString();
    ZavriProhlizece();

    VymazZpravy();
    // The parameters ask for a re-send but give 0 as the original's ID, which must be refused as
    // no message at all.
    NovaZprava([](TParams& p) {
        Parametr(p, "DruhInsAkce", QStringLiteral("ZNOVU_MAIL"));
        Parametr(p, "IdOrigMail", QStringLiteral("0"));
    });
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Nemohu zjistit ID e-mailu který se znovu odesílá!")))
        << Zpravy().join(u'\n').toStdString();
}

} // namespace
