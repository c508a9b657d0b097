// The receiver's data box over a branch and the test's HTTPS endpoint: the
// access of each data-box list checked at start, with its notice when it
// fails seriously; a pass that pages through the listing, confirms the
// commercial message, stores each signed message once and marks it, a
// failing mark that restores the window, and a second pass that skips
// what is stored.
#include "mail/core/TDMoMailReceiver.h"
#include "mail/core/TKPrijemIsds.h"
#include "mail/core/TKUserMailReceiver.h"

#include "common/IsdsTestEndpoint.h"
#include "kernel/KernelTestSql.h"
#include "mail/support/PostovniProgramFixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(IsdsPrihlaseniTest, TheStoredDataGiveTheLoginMode)
{
    const struct {
        const char* Login;
        const char* Heslo;
        const char* Certifikat;
        int Zpusob;
    } pripady[] = {
        {"u", "h", "c", 1}, {"u", "h", "", 0}, {"u", "", "c", 3}, {"", "", "c", 2}, {"", "h", "c", 2},
        {"u", "", "", -1}, {"", "h", "", -1}, {"", "", "", -1},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(ZpusobPrihlaseniIsds(QLatin1String(p.Login), QLatin1String(p.Heslo), QLatin1String(p.Certifikat)), p.Zpusob)
            << p.Login << '/' << p.Heslo << '/' << p.Certifikat;
    QString jmeno, hash;
    RozdelIdentifikaciCertifikatu(QStringLiteral("Podatelna|AbC=|x"), jmeno, hash);
    EXPECT_EQ(jmeno + u'/' + hash, QStringLiteral("Podatelna/AbC=|x"));
    RozdelIdentifikaciCertifikatu(QStringLiteral("AbC="), jmeno, hash);
    EXPECT_EQ(jmeno + u'/' + hash, QStringLiteral("/AbC="));
}

QByteArray ObsahZpravy(const QString& dmId)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<q:MessageDownloadResponse xmlns:q=\"http://isds.czechpoint.cz/v20/message\" "
                          "xmlns:p=\"http://isds.czechpoint.cz/v20\"><q:dmReturnedMessage dmType=\"V\">"
                          "<p:dmDm><p:dmID>%1</p:dmID><p:dbIDSender>fin4uad</p:dbIDSender><p:dmSender>Finanční úřad</p:dmSender>"
                          "<p:dbIDRecipient>abc2def</p:dbIDRecipient><p:dmAnnotation>Výzva %1</p:dmAnnotation>"
                          "<p:dmFiles><p:dmFile dmMimeType=\"text/plain\" dmFileDescr=\"vyzva.txt\">"
                          "<p:dmEncodedContent>UMWZw61sacWhCg==</p:dmEncodedContent></p:dmFile></p:dmFiles></p:dmDm>"
                          "<q:dmDeliveryTime>2026-03-02T09:30:00.000+01:00</q:dmDeliveryTime>"
                          "<q:dmMessageStatus>4</q:dmMessageStatus></q:dmReturnedMessage></q:MessageDownloadResponse>")
        .arg(dmId)
        .toUtf8();
}

class IsdsPrijemTest : public PostovniProgramFixture {
protected:
    static void SetUpTestSuite() { endpoint = new test::TIsdsTestEndpoint; }
    static void TearDownTestSuite()
    {
        delete endpoint;
        endpoint = nullptr;
    }
    void SetUp() override
    {
        PostovniProgramFixture::SetUp();
        endpoint->NastavSoubor(QStringLiteral("stavy.json"), "{}");
        endpoint->NastavSoubor(QStringLiteral("prijate.json"), "[]");
        endpoint->NastavSoubor(QStringLiteral("vlastnik"), "abc2def");
        Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) SELECT 111, 'OBSUOSUZ', 'System Lumravia' "
                          "WHERE NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = 111)"));
        qint64 varovany = 0;
        branch->CreateUser(QStringLiteral("varovany"), Password, QString(), &varovany);
        Varovany = QString::number(varovany);
        Nastav(QStringLiteral("ID_USER_FOR_WARNING"), Varovany, QString(), QStringLiteral("LUMRAVIA"));
        Nastav(QStringLiteral("ISDS_AUTORITY"), endpoint->CaCertFile());
    }
    void Pg(const QString& sql) { ASSERT_FALSE(test::Sql(branch->Admin(), sql.toUtf8().constData())); }

    // A data-box list with its box ID and the system user's login.
    QString NovySeznam(const QString& schranka, const QString& login, const QString& heslo)
    {
        const QString id = test::SqlValue(branch->Admin(),
            "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, PRAVA_OTH_OBJCT) VALUES (DEJ_CIS_ID(), 'OBSUDL', $1, 'R') "
            "RETURNING ID_OBJCT",
            {QStringLiteral("Podatelna ") + schranka});
        const std::pair<const char*, QVariantList> prikazy[] = {
            {"INSERT INTO TDLIST (ID_DLIST, DAT_SCHRANKA_DLIST) VALUES ($1, true)", {id}},
            {"INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR) VALUES (DEJ_CIS_ID(), $1, 'D', $2)",
                {id, schranka}},
            {"INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
             "VALUES (DEJ_CIS_ID(), 181, $1, 111, 'OBSUDL', 'OBSUOSUZ')",
                {id}},
            {"INSERT INTO TVADLU (ID_VADLU) SELECT ID_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = $1 AND ID_ROLES_VAZBY = 181", {id}},
        };
        for (const auto& [sql, parametry] : prikazy)
            EXPECT_FALSE(test::Sql(branch->Admin(), sql, parametry)) << sql;
        // The list's writer sets the login.
        const QString clenstvi = test::SqlValue(branch->Admin(),
            "SELECT ID_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = $1 AND ID_ROLES_VAZBY = 181", {id});
        EXPECT_FALSE(test::Sql(branch->Admin(), "CALL Nastav_Prihlaseni_DS($1, $2, '', true, $3)", {clenstvi, login, heslo}))
            << branch->Admin()->ServerMessage.toStdString();
        return id;
    }
    std::unique_ptr<TDMoMailReceiver> Spust()
    {
        TKNastaveniDemonu n = Nastaveni();
        n.IsdsHostitele = QStringList(4, endpoint->Host()).join(u';');
        n.DuveryhodneCa << endpoint->CaCertFile();
        n.IsdsSlozkaCertifikatu = slozka.path();
        auto prijimac = std::make_unique<TDMoMailReceiver>(&Log);
        EXPECT_EQ(prijimac->Inicializace(n, {QStringLiteral("/ISDSONLY")}), vs_Bezi) << Radky.join(u'\n').toStdString();
        return prijimac;
    }
    QString Avizu(const QString& seznam) const
    {
        return test::SqlValue(branch->Admin(),
            "SELECT count(*) FROM TVAZBY WHERE ID_B_VAZBY = $1::bigint AND ID_A_VAZBY = $2::bigint AND ID_ROLES_VAZBY <> 181",
            {Varovany, seznam});
    }
    QStringList Operace() const
    {
        QStringList operace;
        for (const QByteArray& pozadavek : endpoint->Pozadavky()) {
            EXPECT_EQ(test::ChybyPozadavkuIsds(pozadavek), QStringList()) << pozadavek.toStdString();
            const QString text = QString::fromUtf8(pozadavek);
            const QString jmeno = text.section(QStringLiteral("<soap:Body><v20:"), 1).section(u'>', 0, 0);
            const QString dmId = text.section(QStringLiteral("<v20:dmID>"), 1).section(u'<', 0, 0);
            const QString posun = text.section(QStringLiteral("<v20:dmOffset>"), 1).section(u'<', 0, 0);
            operace << jmeno + (dmId.isEmpty() ? QString() : u' ' + dmId) + (posun.isEmpty() ? QString() : u' ' + posun);
        }
        return operace;
    }

    static test::TIsdsTestEndpoint* endpoint;
    QTemporaryDir slozka;
    QString Varovany;
};

test::TIsdsTestEndpoint* IsdsPrijemTest::endpoint = nullptr;

TEST_F(IsdsPrijemTest, TheStartChecksTheAccessOfEveryDataBoxList)
{
    const QString dobry = NovySeznam(QStringLiteral("abc2def"), endpoint->Login(), endpoint->Heslo());
    const QString jenLogin = NovySeznam(QStringLiteral("abc2def"), endpoint->Login(), QString());
    const QString cizi = NovySeznam(QStringLiteral("xyz9qrs"), endpoint->Login(), endpoint->Heslo());
    const auto prijimac = Spust();
    const TKPrijemIsds* isds = prijimac->Prijimac()->Isds();
    ASSERT_TRUE(isds);
    ASSERT_EQ(isds->SeznamyISDS().size(), 1u) << Radky.join(u'\n').toStdString();
    EXPECT_EQ(isds->SeznamyISDS()[0].IdSeznamu, dobry);
    EXPECT_EQ(isds->SeznamyISDS()[0].ZpusobPrihlaseni, 0);
    EXPECT_TRUE(Radky.contains(QStringLiteral("Úspěšně proběhlo ověření přístupu do Datové schránky \"abc2def\".")));
    // Only a login: a serious failure with a notice; another box: logged only.
    EXPECT_TRUE(Radky.filter(QStringLiteral("(zadán pouze login)")).size() >= 1) << Radky.join(u'\n').toStdString();
    EXPECT_EQ(Avizu(jenLogin), QStringLiteral("1"));
    EXPECT_TRUE(Radky.contains(QStringLiteral("Pokus o přihlášení do ISDS loginem %1 se nezdařil, neboť se mi nepodařilo "
                                              "ověřit ID datové schránky.")
                                   .arg(endpoint->Login())));
    EXPECT_EQ(Avizu(cizi), QStringLiteral("0"));
    EXPECT_EQ(Avizu(dobry), QStringLiteral("0"));
    // The password is for the mail programs and the mail administrators.
    const char* prihlaseni = "SELECT Dej_Prihlaseni_DS($1, 111)::json->>'heslo'";
    EXPECT_EQ(test::SqlValue(branch->Login(Mailer, Password), prihlaseni, {dobry}), endpoint->Heslo());
    const QString uzivatel = branch->CreateUser(QStringLiteral("ctenar"), Password);
    EXPECT_TRUE(test::Sql(branch->Login(uzivatel, Password), prihlaseni, {dobry}));
    EXPECT_EQ(test::SqlValue(branch->Login(uzivatel, Password), "SELECT count(*) FROM TVADLH"), QStringLiteral("0"));
}

TEST_F(IsdsPrijemTest, APassPagesStoresOnceMarksAndRestoresTheWindowAfterAFailure)
{
    const QString seznam = NovySeznam(QStringLiteral("abc2def"), endpoint->Login(), endpoint->Heslo());
    endpoint->NastavSoubor(QStringLiteral("prijate.json"),
        R"([{"dmID": "21", "dmType": "K", "dmMessageStatus": 4, "dmDeliveryTime": "2026-03-02T09:30:00.000+01:00"},
            {"dmID": "22", "dmDeliveryTime": "2026-03-03T09:30:00.000+01:00"},
            {"dmID": "23", "dmMessageStatus": 5, "dmDeliveryTime": "2026-03-01T09:30:00.000+01:00"}])");
    for (const char* dmId : {"21", "22", "23"})
        endpoint->Nabidni(QLatin1String(dmId), "<p:dmReturnedMessage/>", endpoint->Podepis(ObsahZpravy(QLatin1String(dmId))));
    endpoint->NastavSoubor(QStringLiteral("stavy.json"), R"({"MarkMessageAsDownloaded:22": "1222"})");
    const auto prijimac = Spust();
    TKPrijemIsds* isds = prijimac->Prijimac()->Isds();
    ASSERT_TRUE(isds && isds->Aktivni()) << Radky.join(u'\n').toStdString();
    isds->SetLimitVypisu(2);
    const qsizetype zacatek = endpoint->Pozadavky().size();
    isds->ZpracujISDS();
    const QDateTime pocatek(QDate::currentDate().addDays(-100), QTime(0, 0));
    EXPECT_EQ(isds->PosledniVyberISDS, pocatek);
    EXPECT_EQ(Operace().mid(zacatek),
        QStringList({QStringLiteral("GetListOfReceivedMessages 1"), QStringLiteral("GetListOfReceivedMessages 3"),
            QStringLiteral("ConfirmDelivery 21"), QStringLiteral("SignedMessageDownload 21"),
            QStringLiteral("MarkMessageAsDownloaded 21"), QStringLiteral("SignedMessageDownload 22"),
            QStringLiteral("MarkMessageAsDownloaded 22"), QStringLiteral("SignedMessageDownload 23"),
            QStringLiteral("MarkMessageAsDownloaded 23")}));
    EXPECT_TRUE(Chyby.filter(QStringLiteral("Došlo k chybě při označení Datové zprávy \"22\" jako přečtené!")).size() == 1)
        << Chyby.join(u'\n').toStdString();
    EXPECT_EQ(Avizu(seznam), QStringLiteral("1"));
    EXPECT_EQ(test::SqlValue(branch->Admin(),
                  "SELECT string_agg(RFC_ID_MSG_EMAIL || ':' || NAZEV_OBJCT, ',' ORDER BY RFC_ID_MSG_EMAIL) FROM TEMAIL "
                  "JOIN TOBJCT ON ID_OBJCT = ID_EMAIL WHERE RFC_ID_MSG_EMAIL IN ('21', '22', '23')"),
        QStringLiteral("21:Výzva 21,22:Výzva 22,23:Výzva 23"));

    // The next pass lists again from the restored window and skips all.
    endpoint->NastavSoubor(QStringLiteral("stavy.json"), "{}");
    const qsizetype druhy = endpoint->Pozadavky().size();
    isds->ZpracujISDS();
    EXPECT_EQ(Operace().mid(druhy),
        QStringList({QStringLiteral("GetListOfReceivedMessages 1"), QStringLiteral("GetListOfReceivedMessages 3")}));
    EXPECT_TRUE(Radky.filter(QStringLiteral("je již v databázi uložena pod id")).size() == 3);
    // The window moves to the oldest newest delivery of the lists.
    EXPECT_EQ(isds->PosledniVyberISDS, QDateTime(QDate(2026, 3, 3), QTime(8, 30), Qt::UTC));
}

} // namespace
