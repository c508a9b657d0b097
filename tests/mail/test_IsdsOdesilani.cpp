// The sender's data box over a branch and the test's HTTPS endpoint: a
// queued data-box message is created at the service, gets its ISDS ID, its
// signed copy and its delivery, each change announced to the list's
// members; a message the service may hold already is never created again;
// a message with two data-box addressees goes back to its author.
#include "mail/core/TDMoMailSender.h"
#include "mail/core/TKOdesilaniIsds.h"
#include "mail/core/TKUserMailSender.h"

#include "mail/support/IsdsFixture.h"
#include "nonvisual/mail/TKDatovaZprava.h"
#include "platform/CodePage.h"

#include <functional>
#include <tuple>

namespace {

// The received message's envelope as the service signs a sent copy.
QByteArray OdeslanaKopie(const QString& dmId)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<q:MessageDownloadResponse xmlns:q=\"http://isds.czechpoint.cz/v20/SentMessage\" "
                          "xmlns:p=\"http://isds.czechpoint.cz/v20\"><q:dmReturnedMessage>"
                          "<p:dmDm><p:dmID>%1</p:dmID><p:dbIDSender>abc2def</p:dbIDSender>"
                          "<p:dbIDRecipient>xyz9qrs</p:dbIDRecipient><p:dmAnnotation>Odpověď na výzvu</p:dmAnnotation>"
                          "<p:dmFiles><p:dmFile dmMimeType=\"text/plain\" dmFileDescr=\"odpoved.txt\">"
                          "<p:dmEncodedContent>T2Rwb3bEm8SPCg==</p:dmEncodedContent></p:dmFile></p:dmFiles></p:dmDm>"
                          "<q:dmMessageStatus>2</q:dmMessageStatus></q:dmReturnedMessage></q:MessageDownloadResponse>")
        .arg(dmId)
        .toUtf8();
}

class IsdsOdesilaniTest : public IsdsFixture {
protected:
    void SetUp() override
    {
        IsdsFixture::SetUp();
        endpoint->NastavSoubor(QStringLiteral("dodejky.json"), "{}");
        Seznam = NovySeznam(QStringLiteral("abc2def"), endpoint->Login(), endpoint->Heslo());
        AdresaSeznamu = test::SqlValue(branch->Admin(),
            "SELECT ID_ELADR FROM TELADR WHERE ID_SUBJC_ELADR = $1 AND TYP_ELADR = 'D'", {Seznam});
        // The author is a member without a data-box login of his own.
        qint64 autor = 0;
        branch->CreateUser(QStringLiteral("referent"), Password, QString(), &autor);
        Autor = QString::number(autor);
        Pg(QStringLiteral("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
                          "VALUES (DEJ_CIS_ID(), 181, %1, %2, 'OBSUDL', 'OBSUOSUZ')")
                .arg(Seznam, Autor));
        Pg(QStringLiteral("INSERT INTO TVADLU (ID_VADLU) SELECT ID_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = %1 AND ID_B_VAZBY = %2")
                .arg(Seznam, Autor));
    }
    std::unique_ptr<TDMoMailSender> Spust()
    {
        auto odesilac = std::make_unique<TDMoMailSender>(&Log);
        EXPECT_EQ(odesilac->Inicializace(NastaveniIsds(), {QStringLiteral("/ISDSONLY"), QStringLiteral("/ISDS=TEST")}), vs_Bezi)
            << Radky.join(u'\n').toStdString();
        return odesilac;
    }
    // A data-box message of the author queued from the list's box, as the
    // client stores it, to the data-box addressees given.
    qint64 Zarad(const QStringList& schranky, bool zverejnitSebe = true)
    {
        TKDatovaZprava zprava;
        zprava.dmDm->dbIDRecipient = schranky.value(0);
        zprava.dmDm->dmAnnotation = QStringLiteral("Odpověď na výzvu");
        zprava.dmDm->dmPublishOwnID.Nastav(zverejnitSebe);
        zprava.dmDm->VytvorSoubor(QStringLiteral("T2Rwb3bEm8SPCg=="), QStringLiteral("text/plain"), QString(), QString(),
            QString(), QStringLiteral("main"), QStringLiteral("odpoved.txt"));
        const qint64 id = test::SqlValue(branch->Admin(), "SELECT CREATE_OBJCT('OBKOEM', 'Odpověď na výzvu')").toLongLong();
        const std::pair<const char*, QVariantList> prikazy[] = {
            {"UPDATE TOBJCT SET ID_AUTOR_OBJCT = $2 WHERE ID_OBJCT = $1", {id, Autor}},
            {"INSERT INTO TKOMUN (ID_KOMUN) SELECT $1::bigint WHERE NOT EXISTS (SELECT 1 FROM TKOMUN WHERE ID_KOMUN = $1::bigint)",
                {id}},
            {"INSERT INTO TEMAIL (ID_EMAIL, ID_ELADR_ODES_EMAIL, STAV_EMAIL, DRAFT_EMAIL, FLAGS_EMAIL, DATA_EMAIL) "
             "VALUES ($1, $2, 50, false, 64, $3) ON CONFLICT (ID_EMAIL) DO UPDATE SET "
             "ID_ELADR_ODES_EMAIL = excluded.ID_ELADR_ODES_EMAIL, STAV_EMAIL = 50, DRAFT_EMAIL = false, FLAGS_EMAIL = 64, "
             "DATA_EMAIL = excluded.DATA_EMAIL",
                {id, AdresaSeznamu, Cp1250ToUnicode(zprava.DejXml())}},
        };
        for (const auto& [sql, parametry] : prikazy)
            EXPECT_FALSE(test::Sql(branch->Admin(), sql, parametry)) << sql;
        for (const QString& schranka : schranky)
            EXPECT_FALSE(test::Sql(branch->Admin(),
                "INSERT INTO TVAOZX (ID_EMAIL_VAOZX, ADRESA_VAOZX, TYP_ADR_VAOZX, PORADI_VAOZX) VALUES ($1, $2, 'D', 0)",
                {id, schranka}));
        return id;
    }
    QString Radek(qint64 id) const
    {
        return test::SqlValue(branch->Admin(),
            "SELECT STAV_EMAIL || ':' || coalesce(RFC_ID_MSG_EMAIL, '') FROM TEMAIL WHERE ID_EMAIL = $1", {id});
    }
    QString Pole(qint64 id, const char* pole) const
    {
        const QByteArray sql = "SELECT " + QByteArray(pole) + " FROM TEMAIL WHERE ID_EMAIL = $1";
        return test::SqlValue(branch->Admin(), sql.constData(), {id});
    }
    // The notices about the message: to whom, their texts.
    QStringList Aviza(qint64 id) const
    {
        return test::SqlValue(branch->Admin(),
            "SELECT string_agg(ID_B_VAZBY || '=' || coalesce(POZNAMKA_VAZBY, ''), '|' ORDER BY ID_VAZBY) FROM TVAZBY "
            "WHERE ID_ROLES_VAZBY = 171 AND ID_A_VAZBY = $1",
            {id})
            .split(u'|', Qt::SkipEmptyParts);
    }
    // The notices its author got about the message, their texts.
    QString Avizo(qint64 id) const
    {
        return test::SqlValue(branch->Admin(),
            "SELECT string_agg(POZNAMKA_VAZBY, ' | ' ORDER BY ID_VAZBY) FROM TVAZBY WHERE ID_ROLES_VAZBY = 171 "
            "AND ID_A_VAZBY = $1 AND ID_B_VAZBY = $2::bigint",
            {id, Autor});
    }
    void Dodejka(const QByteArray& json) const { endpoint->NastavSoubor(QStringLiteral("dodejky.json"), json); }

    QString Seznam;
    QString AdresaSeznamu;
    QString Autor;
};

TEST_F(IsdsOdesilaniTest, AQueuedMessageIsSentSignedAndFollowedToItsDelivery)
{
    endpoint->NastavSoubor(QStringLiteral("dalsi_id"), "9001");
    const QByteArray kopie = endpoint->Podepis(OdeslanaKopie(QStringLiteral("9001")));
    endpoint->Nabidni(QStringLiteral("9001"), "<p:dmReturnedMessage/>", kopie);
    Dodejka(R"({"9001": {"dmMessageStatus": 4, "udalosti": [["2026-03-02T09:30:00.000+01:00", "EV5: Doručeno"],
                                                          ["2026-03-02T10:00:00.000+01:00", "EV11: Přihlášením"]]}})");
    const qint64 id = Zarad({QStringLiteral("xyz9qrs")});
    const qint64 dvaAdresati = Zarad({QStringLiteral("xyz9qrs"), QStringLiteral("fin4uad")});
    const auto odesilac = Spust();
    TKUserMailSender* engine = odesilac->Odesilac();
    ASSERT_TRUE(engine->Isds());
    const qsizetype zacatek = endpoint->Pozadavky().size();
    engine->ZpracujFrontu();

    // Created with the system user's login (the author has none), signed
    // copy stored, delivery asked: all in one pass in the test environment.
    EXPECT_EQ(Operace().mid(zacatek), QStringList({QStringLiteral("CreateMessage"),
                                          QStringLiteral("SignedSentMessageDownload 9001"),
                                          QStringLiteral("GetDeliveryInfo 9001")}))
        << Radky.join(u'\n').toStdString();
    const QString vytvoreni = QString::fromUtf8(endpoint->Pozadavky().value(zacatek));
    EXPECT_TRUE(vytvoreni.contains(QStringLiteral("<v20:dbIDRecipient>xyz9qrs</v20:dbIDRecipient>")));
    EXPECT_TRUE(vytvoreni.contains(QStringLiteral("<v20:dmPublishOwnID>true</v20:dmPublishOwnID>")));
    EXPECT_TRUE(vytvoreni.contains(QStringLiteral("<v20:dmEncodedContent>T2Rwb3bEm8SPCg==</v20:dmEncodedContent>")));
    EXPECT_EQ(endpoint->CestyPozadavku().value(zacatek), QStringLiteral("/DS/dz"));
    EXPECT_TRUE(Zapsano(QStringLiteral("Nenašel jsem přihlašovací údaje u odesílajícího uživatele - použiji default pro "
                                       "tento distribuční list nastavený u uživatele System Lumravia.")));
    EXPECT_TRUE(Zapsano(QStringLiteral("Datová zpráva %1 byla úspěšně odeslána! Její ID v ISDS: 9001").arg(id)));
    EXPECT_EQ(Radek(id), QStringLiteral("10:9001"));
    EXPECT_EQ(Pole(id, "DATA_EMAIL"), QString::fromLatin1(kopie.toBase64()));
    EXPECT_EQ(Pole(id, "(SELECT ODESLANO_VAOZX FROM TVAOZX WHERE ID_EMAIL_VAOZX = ID_EMAIL)"), QStringLiteral("t"));
    const QString keys = Pole(id, "KEYS_EMAIL");
    EXPECT_TRUE(keys.contains(QStringLiteral("dmMessageStatus=4\r\n"))) << keys.toStdString();
    EXPECT_TRUE(keys.contains(QStringLiteral("dmDeliveryTime=2026-03-02T09:30:00.000+01:00\r\n"))) << keys.toStdString();
    EXPECT_TRUE(keys.contains(QStringLiteral("dmAcceptanceType=2\r\n"))) << keys.toStdString();
    // Every member of the list learns the history.
    QStringList aviza = Aviza(id);
    ASSERT_EQ(aviza.size(), 2) << aviza.join(u'\n').toStdString();
    for (const QString& avizo : aviza) {
        EXPECT_TRUE(avizo.startsWith(u"111=") || avizo.startsWith(Autor + u'=')) << avizo.toStdString();
        EXPECT_TRUE(avizo.contains(QStringLiteral("Datová zpráva změnila svůj stav! Historie změn:\r\n\r\n")));
        EXPECT_TRUE(avizo.contains(QStringLiteral(" : EV11: Přihlášením\r\n")));
    }

    // Two data-box addressees: back to the author, nothing created.
    EXPECT_EQ(Radek(dvaAdresati), QStringLiteral("100:"));
    EXPECT_TRUE(Zapsano(QStringLiteral("Datová zpráva musí mít právě jednoho příjemce!")));

    // An unchanged status: no notice, the delivery data untouched.
    engine->ZpracujFrontu();
    EXPECT_EQ(Aviza(id).size(), 2);
    EXPECT_EQ(Pole(id, "KEYS_EMAIL"), keys);
    // The final one ends the tracking.
    Dodejka(R"({"9001": {"dmMessageStatus": 6, "udalosti": [["2026-03-03T08:00:00.000+01:00", "EV4: Přijato fikcí"]]}})");
    engine->ZpracujFrontu();
    EXPECT_EQ(Radek(id), QStringLiteral("0:9001"));
    EXPECT_TRUE(Pole(id, "KEYS_EMAIL").contains(QStringLiteral("dmMessageStatus=6\r\n")));
    EXPECT_TRUE(Pole(id, "KEYS_EMAIL").contains(QStringLiteral("dmAcceptanceType=6\r\n")));
    EXPECT_EQ(Aviza(id).size(), 4);
    EXPECT_TRUE(Chyby.filter(QStringLiteral("ZpracujDatovouZpravu")).isEmpty()) << Chyby.join(u'\n').toStdString();
}

TEST_F(IsdsOdesilaniTest, AMessageTheServiceMayHoldIsNeverCreatedTwice)
{
    endpoint->NastavSoubor(QStringLiteral("dalsi_id"), "9101");
    // The connection breaks after the service created it: back to the author.
    endpoint->NastavSoubor(QStringLiteral("stavy.json"), R"({"CreateMessage": "zahod", "SignedSentMessageDownload": "1219"})");
    const qint64 zahozena = Zarad({QStringLiteral("xyz9qrs")}, false);
    // The ID was stored before, the row's move failed: it goes on unsent.
    const qint64 sId = Zarad({QStringLiteral("xyz9qrs")}, false);
    Pg(QStringLiteral("UPDATE TEMAIL SET RFC_ID_MSG_EMAIL = '9050' WHERE ID_EMAIL = %1").arg(sId));
    const auto odesilac = Spust();
    TKUserMailSender* engine = odesilac->Odesilac();
    const qsizetype zacatek = endpoint->Pozadavky().size();
    engine->ZpracujFrontu();
    EXPECT_EQ(Operace().mid(zacatek), QStringList({QStringLiteral("CreateMessage"),
                                          QStringLiteral("SignedSentMessageDownload 9050")}));
    EXPECT_EQ(Radek(zahozena), QStringLiteral("100:"));
    EXPECT_TRUE(Chyby.filter(QStringLiteral("Došlo k chybě při pokusu o odeslání Datové zprávy %1.").arg(zahozena)).size() >= 1)
        << Chyby.join(u'\n').toStdString();
    EXPECT_TRUE(Zapsano(QStringLiteral("Datová zpráva %1 již byla do ISDS odeslána pod ID 9050 - znovu se neodesílá.").arg(sId)));
    // A signed copy that fails: the row stays and the list hears of it.
    EXPECT_EQ(Radek(sId), QStringLiteral("20:9050"));
    EXPECT_TRUE(Chyby.filter(QStringLiteral("Došlo k chybě při stažení podepsané verze odeslané datové zprávy %1 s ISDS ID "
                                            "\"9050\"!")
                                 .arg(sId))
                    .size()
        >= 1);
    EXPECT_EQ(Aviza(sId).size(), 2);

    // The next pass creates nothing: the returned message waits for its author.
    endpoint->NastavSoubor(QStringLiteral("stavy.json"), "{}");
    const qsizetype druhy = endpoint->Pozadavky().size();
    engine->ZpracujFrontu();
    EXPECT_TRUE(Operace().mid(druhy).filter(QStringLiteral("CreateMessage")).isEmpty()) << Operace().join(u'\n').toStdString();
    EXPECT_EQ(Radek(zahozena), QStringLiteral("100:"));
    // The same failure again is not announced again.
    EXPECT_EQ(Radek(sId), QStringLiteral("20:9050"));
    EXPECT_EQ(Aviza(sId).size(), 2);
}

// The login: the author's own when the message publishes him, the system
// user's for the rest and for following a sent message; each step refuses
// a row in another state, and a sent message never returns to the drafts.
TEST_F(IsdsOdesilaniTest, TheLoginAndTheRowsStateAreChecked)
{
    endpoint->NastavSoubor(QStringLiteral("dalsi_id"), "9201");
    const auto clenstvi = [this](const QString& uzivatel) {
        return test::SqlValue(branch->Admin(),
            "SELECT ID_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = $1 AND ID_B_VAZBY = $2 AND ID_ROLES_VAZBY = 181", {Seznam, uzivatel});
    };
    for (const auto& [uzivatel, login, heslo] : {std::tuple{QStringLiteral("111"), QString(), QString()},
             std::tuple{Autor, endpoint->Login(), endpoint->Heslo()}})
        EXPECT_FALSE(test::Sql(branch->Admin(), "CALL Nastav_Prihlaseni_DS($1, $2, '', true, $3)",
            {clenstvi(uzivatel), login, heslo}))
            << branch->Admin()->ServerMessage.toStdString();
    const qint64 vlastni = Zarad({QStringLiteral("xyz9qrs")}, true);
    const qint64 systemove = Zarad({QStringLiteral("xyz9qrs")}, false);
    const auto odesilac = Spust();
    TKUserMailSender* engine = odesilac->Odesilac();
    engine->ZpracujFrontu();
    EXPECT_EQ(Radek(vlastni), QStringLiteral("20:9201")) << Radky.join(u'\n').toStdString();
    EXPECT_FALSE(Zapsano(QStringLiteral("použiji default pro tento distribuční list")));
    EXPECT_EQ(Radek(systemove), QStringLiteral("100:"));
    const QString bezSystemu = QStringLiteral("Nenalezl jsem použitelné přihlašovací údaje u uživatele System Lumravia!");
    EXPECT_TRUE(Avizo(systemove).contains(bezSystemu)) << Avizo(systemove).toStdString();
    // Following it takes the system user's login, which is none: it waits.
    EXPECT_TRUE(Od(QStringLiteral("*** Došlo k chybě při zpracování zprávy ve stavu 20!")).mid(0, 3).join(u'\n').contains(bezSystemu))
        << Radky.join(u'\n').toStdString();
    EXPECT_TRUE(Aviza(vlastni).isEmpty());

    TKOdesilaniIsds* isds = engine->Isds();
    const struct {
        std::function<void()> Krok;
        QString Text;
        int Avizu;
    } pripady[] = {
        {[&] { isds->ZpracujDatovouZpravu50(vlastni); },
            QStringLiteral("Pokus o odeslání zprávy \"%1\" jako by byla ve stavu 50 ačkoliv zpráva je ve stavu \"20\"!").arg(vlastni), 0},
        {[&] { isds->ZpracujDatovouZpravu10(vlastni); },
            QStringLiteral("Pokus o odeslání zprávy \"%1\" jako by byla ve stavu 10 ačkoliv zpráva je ve stavu \"20\" - "
                           "přeskakuji!")
                .arg(vlastni),
            2},
        {[&] { isds->ZpracujDatovouZpravu20(systemove); },
            QStringLiteral("Pokus o stažení odeslané verze Datové zprávy \"%1\" jako by byla ve stavu 20 ačkoliv zpráva je ve "
                           "stavu \"100\" - přeskakuji!")
                .arg(systemove),
            0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Text.toStdString());
        const qsizetype pred = Aviza(vlastni).size();
        Chyby.clear();
        p.Krok();
        EXPECT_EQ(Chyby.filter(p.Text).size(), 1) << Chyby.join(u'\n').toStdString();
        EXPECT_EQ(Aviza(vlastni).size() - pred, p.Avizu);
    }
    EXPECT_EQ(Radek(vlastni), QStringLiteral("20:9201"));
    EXPECT_EQ(Radek(systemove), QStringLiteral("100:"));
}

} // namespace
