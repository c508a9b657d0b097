// The receiver's data box over a branch and the test's HTTPS endpoint: the
// access of each data-box list checked at start, with its notice when it
// fails seriously; a pass that pages through the listing, confirms the
// commercial message, stores each signed message once and marks it, a
// failing mark that restores the window, and a second pass that skips
// what is stored; a ZFO file imported as a downloaded message.
#include "mail/core/TDMoMailReceiver.h"
#include "mail/core/TKImportZasilek.h"
#include "mail/core/TKPrijemIsds.h"
#include "mail/core/TKUserMailReceiver.h"

#include "mail/support/IsdsFixture.h"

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

class IsdsPrijemTest : public IsdsFixture {
protected:
    std::unique_ptr<TDMoMailReceiver> Spust()
    {
        const TKNastaveniDemonu n = NastaveniIsds();
        auto prijimac = std::make_unique<TDMoMailReceiver>(&Log);
        EXPECT_EQ(prijimac->Inicializace(n, {QStringLiteral("/ISDSONLY")}), vs_Bezi) << Radky.join(u'\n').toStdString();
        return prijimac;
    }
    QString Pocet(const char* sql) const { return test::SqlValue(branch->Admin(), sql); }
};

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

// A ZFO file is stored like a downloaded message, once; a store that fails
// leaves no row behind, an empty or missing file does nothing.
TEST_F(IsdsPrijemTest, AZfoFileIsStoredOnceAndAFailedStoreLeavesNothing)
{
    const auto prijimac = Spust();
    TKImportZasilek* importy = prijimac->Prijimac()->Importy();
    ASSERT_TRUE(importy);
    const QString zfo = slozka.filePath(QStringLiteral("vyzva.zfo"));
    const QString prazdny = slozka.filePath(QStringLiteral("prazdny.zfo"));
    const auto zapis = [](const QString& soubor, const QByteArray& obsah) {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    };
    zapis(zfo, endpoint->Podepis(ObsahZpravy(QStringLiteral("31"))));
    zapis(prazdny, QByteArray());
    const char* mailu = "SELECT count(*) FROM TEMAIL";
    const QString predtim = Pocet(mailu);

    EXPECT_FALSE(importy->ImportujZFO(prazdny));
    EXPECT_FALSE(importy->ImportujZFO(slozka.filePath(QStringLiteral("neni.zfo"))));
    EXPECT_TRUE(Zapsano(QStringLiteral("Import ZFO: soubor %1 nenalezen!").arg(slozka.filePath(QStringLiteral("neni.zfo")))));

    // The body's post fails after the empty row went in: nothing stays.
    Pg(QStringLiteral("CREATE FUNCTION test_odmitni_dz() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                      "IF NEW.RFC_ID_MSG_EMAIL = '31' THEN RAISE EXCEPTION 'uložení odmítnuto'; END IF; RETURN NEW; END $$"));
    Pg(QStringLiteral("CREATE TRIGGER test_odmitni_dz BEFORE UPDATE ON TEMAIL FOR EACH ROW EXECUTE FUNCTION test_odmitni_dz()"));
    EXPECT_FALSE(importy->ImportujZFO(zfo));
    EXPECT_TRUE(Chyby.filter(QStringLiteral("Import ZFO: soubor %1 se nepodařilo uložit:").arg(zfo)).size() == 1)
        << Radky.join(u'\n').toStdString();
    EXPECT_EQ(Pocet(mailu), predtim);
    Pg(QStringLiteral("DROP TRIGGER test_odmitni_dz ON TEMAIL"));

    EXPECT_TRUE(importy->ImportujZFO(zfo)) << Radky.join(u'\n').toStdString();
    EXPECT_TRUE(importy->ImportujZFO(zfo));
    EXPECT_TRUE(Zapsano(QStringLiteral("Datová zpráva \"31\" je již v databázi uložena pod id")));
    EXPECT_EQ(Pocet("SELECT count(*) || ':' || min(STAV_EMAIL) || ':' || min(NAZEV_OBJCT) FROM TEMAIL "
                    "JOIN TOBJCT ON ID_OBJCT = ID_EMAIL WHERE RFC_ID_MSG_EMAIL = '31'"),
        QStringLiteral("1:0:Výzva 31"));
    // Nothing went to the service.
    EXPECT_TRUE(Operace().filter(QStringLiteral(" 31")).isEmpty());
}

} // namespace
