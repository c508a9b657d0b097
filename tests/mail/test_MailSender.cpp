#include "mail/core/TDMoMailSender.h"
#include "mail/core/TKUserMailSender.h"

#include "mail/support/PostovniProgramFixture.h"
#include "nonvisual/mail/KTestPripojeniMailu.h"
#include "nonvisual/mail/TKPop3Klient.h"

#include <QDeadlineTimer>
#include <QThread>
#include <thread>

namespace {

using TSchrankaOdeslani = test::TMailTestServer::TSchranka;

// An addressee of a queued mail: an outside address, or a local one of the firm.
struct TAdresatFronty {
    QString Adresa;
    bool Mistni = false;
    QString Typ = QStringLiteral("E");
};

class MailSenderTest : public PostovniProgramFixture {
protected:
    void SetUp() override
    {
        PostovniProgramFixture::SetUp();
        AutorLogin = branch->CreateUser(QStringLiteral("autor"), Password, QString(), &AutorId);
        Autor = test::TMailTestServer::Instance().NovaSchranka(QStringLiteral("autor"));
        ASSERT_FALSE(test::Sql(branch->Admin(),
            "INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR, LOCAL_ELADR) "
            "VALUES (DEJ_CIS_ID(), $1, 'E', $2, 1, true)",
            {AutorId, Autor.Adresa}));
        AdresaAutora = test::SqlValue(branch->Admin(), "SELECT ID_ELADR FROM TELADR WHERE ADR_ELADR = $1", {Autor.Adresa});
    }

    // A Postfix of the case's own, whose login the sender's settings name.
    void SpustPostfix(const test::TPostfixTestu::TNastaveni& nastaveni = {})
    {
        Postfix = std::make_unique<test::TPostfixTestu>(PristupnaSlozka(QStringLiteral("postfix")), nastaveni);
        NastavSmtp(Autor.Heslo);
    }

    void NastavSmtp(const QString& heslo)
    {
        Nastav(QStringLiteral("SMTP_IP_ADDR"), QString::fromLatin1(test::TMailTestServer::Host));
        Nastav(QStringLiteral("SMTP_IP_PORT"), QString::number(Postfix->SmtpPort()));
        Nastav(QStringLiteral("SMTP_NAME"), Autor.Adresa);
        Nastav(QStringLiteral("SMTP_PASSW"), heslo);
    }

    std::unique_ptr<TDMoMailSender> Spust(const QStringList& parametry = {}, TKVysledekStartu ocekavany = vs_Bezi,
        bool povolitNesifrovane = false)
    {
        auto odesilac = std::make_unique<TDMoMailSender>(&Log);
        TKNastaveniDemonu n = Nastaveni();
        n.PovolitNesifrovane = povolitNesifrovane;
        n.AdresaPodpory = AdresaPodpory;
        EXPECT_EQ(odesilac->Inicializace(n, parametry), ocekavany) << Radky.join(u'\n').toStdString();
        return odesilac;
    }

    // A mail of the author in the queue (state 50) with its message, as the
    // client queues it; flags 64 make it a data-box message.
    qint64 Zarad(const QString& predmet, const QList<TAdresatFronty>& adresati, bool sOdesilatelem = true,
        int priznaky = 0)
    {
        cdp_t admin = branch->Admin();
        const qint64 id = test::SqlValue(admin, "SELECT CREATE_OBJCT('OBKOEM', $1)", {predmet}).toLongLong();
        EXPECT_FALSE(test::Sql(admin, "UPDATE TOBJCT SET ID_AUTOR_OBJCT = $2 WHERE ID_OBJCT = $1", {id, AutorId}));
        EXPECT_FALSE(test::Sql(admin,
            "INSERT INTO TKOMUN (ID_KOMUN) SELECT $1::bigint WHERE NOT EXISTS (SELECT 1 FROM TKOMUN WHERE ID_KOMUN = $1::bigint)",
            {id}));
        QByteArray zprava = "From: " + Autor.Adresa.toUtf8() + "\r\nTo: adresati@lumra.test\r\nSubject: "
                            + predmet.toUtf8() + "\r\nMessage-ID: <LumraId-" + QByteArray::number(id) + '-'
                            + Autor.Adresa.toUtf8() + ">\r\nMIME-Version: 1.0\r\n\r\nText zásilky.\r\n.řádek s tečkou\r\n";
        EXPECT_FALSE(test::Sql(admin,
            "INSERT INTO TEMAIL (ID_EMAIL, ADR_ODES_EMAIL, ID_ELADR_ODES_EMAIL, STAV_EMAIL, DRAFT_EMAIL, FLAGS_EMAIL, "
            "RFC_ID_MSG_EMAIL, DATA_EMAIL) VALUES ($1, $2, $3, 50, false, $4, $5, $6) "
            "ON CONFLICT (ID_EMAIL) DO UPDATE SET ADR_ODES_EMAIL = excluded.ADR_ODES_EMAIL, "
            "ID_ELADR_ODES_EMAIL = excluded.ID_ELADR_ODES_EMAIL, STAV_EMAIL = 50, DRAFT_EMAIL = false, "
            "FLAGS_EMAIL = excluded.FLAGS_EMAIL, RFC_ID_MSG_EMAIL = excluded.RFC_ID_MSG_EMAIL, DATA_EMAIL = excluded.DATA_EMAIL",
            {id, sOdesilatelem ? Autor.Adresa : QVariant(), sOdesilatelem ? QVariant(AdresaAutora) : QVariant(), priznaky,
                QStringLiteral("LumraId-%1-%2").arg(id).arg(Autor.Adresa), QString::fromUtf8(zprava)}));
        for (int i = 0; i < adresati.size(); ++i) {
            QVariant eladr;
            if (adresati[i].Mistni) {
                EXPECT_FALSE(test::Sql(admin,
                    "INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR, LOCAL_ELADR) "
                    "VALUES (DEJ_CIS_ID(), $1, 'E', $2, 2, true)",
                    {MailerId, adresati[i].Adresa}));
                eladr = test::SqlValue(admin, "SELECT ID_ELADR FROM TELADR WHERE ADR_ELADR = $1", {adresati[i].Adresa});
            }
            EXPECT_FALSE(test::Sql(admin,
                "INSERT INTO TVAOZX (ID_EMAIL_VAOZX, ADRESA_VAOZX, TYP_ADR_VAOZX, PORADI_VAOZX, ID_ELADR_VAOZX) "
                "VALUES ($1, $2, $5, $3, $4)",
                {id, adresati[i].Adresa, i, eladr, adresati[i].Typ}));
        }
        return id;
    }

    int Stav(qint64 id) { return test::SqlValue(branch->Admin(), "SELECT STAV_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1", {id}).toInt(); }
    // The notices about the mail its author got, their texts.
    QString Avizo(qint64 id)
    {
        return test::SqlValue(branch->Admin(),
            "SELECT string_agg(POZNAMKA_VAZBY, ' | ' ORDER BY ID_VAZBY) FROM TVAZBY WHERE ID_ROLES_VAZBY = 171 "
            "AND ID_A_VAZBY = $1 AND ID_B_VAZBY = $2",
            {id, AutorId});
    }

    // The subjects of the mails in the mailbox, read over POP3; the queued
    // test messages with their dotted line unchanged.
    static QStringList Predmety(const TSchrankaOdeslani& schranka, bool sTeckou = true)
    {
        TKMailServer server = MailServerPop3(QString::fromLatin1(test::TMailTestServer::Host),
            QString::number(test::TMailTestServer::Instance().Pop3Port()), schranka.Adresa, schranka.Heslo);
        server.DuveryhodneCa = {test::TMailTestServer::Instance().CaCertFile()};
        TKPop3Klient pop3(server);
        EXPECT_TRUE(pop3.Login()) << pop3.PosledniChyba().toStdString();
        QStringList predmety;
        for (const TKPop3Klient::TZprava& z : pop3.List()) {
            const QString text = QString::fromUtf8(pop3.Retr(z.Cislo));
            predmety << text.section(QStringLiteral("Subject: "), 1).section(u'\r', 0, 0);
            // The message went unchanged, its dotted line too.
            EXPECT_TRUE(!sTeckou || text.contains(QStringLiteral("\r\n.řádek s tečkou\r\n"))) << text.toStdString();
        }
        pop3.Logout();
        return predmety;
    }
    // Mail takes a moment from Postfix's queue into the mailbox, and
    // Postfix delivers the mails of one pass in parallel: in any order.
    static bool Doruceno(const TSchrankaOdeslani& schranka, QStringList predmety, bool sTeckou = true)
    {
        QStringList prislo;
        const bool ok = test::WaitUntil([&] {
            prislo = Predmety(schranka, sTeckou);
            return prislo.size() >= predmety.size();
        });
        prislo.sort();
        predmety.sort();
        EXPECT_EQ(prislo, predmety);
        return ok && prislo == predmety;
    }

    TSchrankaOdeslani Nova(const char* prefix) const
    {
        return test::TMailTestServer::Instance().NovaSchranka(QString::fromLatin1(prefix));
    }

    qint64 AutorId = 0;
    QString AutorLogin;
    TSchrankaOdeslani Autor;
    QString AdresaAutora;
    std::unique_ptr<test::TPostfixTestu> Postfix;
    QString AdresaPodpory;
};

// A pass sends each queued mail once to its outside addressees, not to
// the local ones, and moves it to state 0; an address the server refuses
// costs the others nothing, and the author is told whom it missed.
TEST_F(MailSenderTest, QueuedMailsGoOutOnceAndLeaveTheQueue)
{
    const TSchrankaOdeslani prvni = Nova("prvni"), druhy = Nova("druhy"), mistni = Nova("mistni"),
                            odmitnuty = Nova("odmitnuty");
    test::TPostfixTestu::TNastaveni nastaveni;
    nastaveni.PravidlaAdresatu = {odmitnuty.Adresa + QStringLiteral(" = REJECT")};
    SpustPostfix(nastaveni);
    const qint64 obema = Zarad(QStringLiteral("Nabídka"), {{prvni.Adresa}, {mistni.Adresa, true}, {druhy.Adresa}});
    const qint64 jenMistni = Zarad(QStringLiteral("Jen doma"), {{mistni.Adresa, true}});
    const qint64 sOdmitnutym = Zarad(QStringLiteral("Faktura"), {{odmitnuty.Adresa}, {prvni.Adresa}});
    auto odesilac = Spust();
    EXPECT_TRUE(Zapsano(QStringLiteral("Proběhlo připojení k SMTP serveru"))) << Radky.join(u'\n').toStdString();
    EXPECT_EQ(odesilac->IntervalMs(), 10000);
    odesilac->DoContinue();
    EXPECT_TRUE(Zapsano(QStringLiteral("Počet zásilek ve frontě : 3. Start zpracování.")));
    EXPECT_TRUE(Zapsano(QStringLiteral("Nejsou žádní externí příjemci tohoto emailu")));
    for (const qint64 id : {obema, jenMistni, sOdmitnutym})
        EXPECT_EQ(Stav(id), 0) << id << Radky.join(u'\n').toStdString();
    EXPECT_EQ(test::SqlValue(branch->Admin(), "SELECT count(*) FROM TVAOZX WHERE NOT ODESLANO_VAOZX AND ID_EMAIL_VAOZX = ANY ($1)",
                  {QStringLiteral("{%1,%2,%3}").arg(obema).arg(jenMistni).arg(sOdmitnutym)}),
        QStringLiteral("0"));
    const QStringList odmitnuti = Od(QStringLiteral("Adr: ") + odmitnuty.Adresa);
    ASSERT_FALSE(odmitnuti.isEmpty());
    EXPECT_TRUE(odmitnuti.first().contains(QStringLiteral(" ** 554 5.7.1"))) << odmitnuti.first().toStdString();
    EXPECT_TRUE(Avizo(sOdmitnutym).contains(QStringLiteral("SMTP neprijal cilovou adresu <") + odmitnuty.Adresa + u'>'))
        << Avizo(sOdmitnutym).toStdString();
    EXPECT_TRUE(Avizo(obema).isEmpty());
    EXPECT_TRUE(Doruceno(prvni, {QStringLiteral("Nabídka"), QStringLiteral("Faktura")}));
    EXPECT_TRUE(Doruceno(druhy, {QStringLiteral("Nabídka")}));
    EXPECT_TRUE(Predmety(mistni).isEmpty());
    // The next pass finds nothing to do.
    odesilac->DoContinue();
    EXPECT_TRUE(Zapsano(QStringLiteral("Schránka s e-maily je prázdná.")));
    EXPECT_EQ(Predmety(prvni).size(), 2);
}

// A server that takes 3 recipients at once: its "452" on the fourth gives
// the limit, and 7 addressees get the mail in parts of 3, 3 and 1, each
// once.
TEST_F(MailSenderTest, ARecipientLimitSplitsTheMailIntoParts)
{
    test::TPostfixTestu::TNastaveni nastaveni;
    nastaveni.LimitAdresatu = 3;
    SpustPostfix(nastaveni);
    QList<TSchrankaOdeslani> schranky;
    QList<TAdresatFronty> adresati;
    for (int i = 0; i < 7; ++i) {
        schranky << Nova("cast");
        adresati << TAdresatFronty{schranky.back().Adresa};
        if (i == 2)
            adresati << TAdresatFronty{Nova("doma").Adresa, true};
    }
    const qint64 id = Zarad(QStringLiteral("Oběžník"), adresati);
    auto odesilac = Spust();
    odesilac->DoContinue();
    EXPECT_EQ(Stav(id), 0) << Radky.join(u'\n').toStdString();
    EXPECT_TRUE(Zapsano(QStringLiteral("Prekrocen povoleny pocet adresatu, zapamatujeme si 3")));
    EXPECT_TRUE(Zapsano(QStringLiteral("** Celkový počet 7 adres je větší, než SMTP server povoluje")));
    EXPECT_TRUE(Zapsano(QStringLiteral("** Jde se odesílat po částech po 3 adresách")));
    EXPECT_EQ(Radky.count(QStringLiteral("** Provede se dílčí odeslání")), 2);
    EXPECT_EQ(Radky.count(QStringLiteral("** Provede se závěrečné odeslání")), 1);
    EXPECT_TRUE(Chyby.isEmpty()) << Chyby.join(u'\n').toStdString();
    for (const TSchrankaOdeslani& s : std::as_const(schranky))
        EXPECT_TRUE(Doruceno(s, {QStringLiteral("Oběžník")})) << s.Adresa.toStdString();
}

// Mails the server will not take go back among their author's drafts with
// the reason; a closing "421" ends the session, the sender logs in again
// and the next mail goes out. A "452" on the very first recipient is no
// limit of none: the mail waits in the queue.
TEST_F(MailSenderTest, RefusedMailsReturnToTheirAuthor)
{
    const TSchrankaOdeslani zavira = Nova("zavira"), plno = Nova("plno"), prijemce = Nova("prijemce");
    test::TPostfixTestu::TNastaveni nastaveni;
    nastaveni.PravidlaAdresatu = {zavira.Adresa + QStringLiteral(" = 421 4.7.0 Prilis mnoho chyb"),
        plno.Adresa + QStringLiteral(" = 452 4.5.3 Prilis mnoho adresatu")};
    SpustPostfix(nastaveni);
    const qint64 bezOdesilatele = Zarad(QStringLiteral("Bez odesílatele"), {{prijemce.Adresa}}, false);
    const qint64 uzavreny = Zarad(QStringLiteral("Uzavřený"), {{zavira.Adresa}, {prijemce.Adresa}});
    const qint64 plny = Zarad(QStringLiteral("Plný"), {{plno.Adresa}, {prijemce.Adresa}});
    const qint64 dalsi = Zarad(QStringLiteral("Další"), {{prijemce.Adresa}});
    auto odesilac = Spust();
    odesilac->DoContinue();
    const struct {
        qint64 Id;
        int Stav;
        const char* Duvod; // in the author's notice; null: no notice
    } pripady[] = {
        {bezOdesilatele, 100, "*** Nepodarilo se odeslat e-mail, protože ID_ELADR_ODES_EMAIL = null ***"},
        {uzavreny, 100, "*** Mail nelze odeslat."},
        {plny, 50, nullptr},
        {dalsi, 0, nullptr},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Id);
        EXPECT_EQ(Stav(p.Id), p.Stav) << Radky.join(u'\n').toStdString();
        const QString avizo = Avizo(p.Id);
        if (p.Duvod) {
            EXPECT_TRUE(avizo.startsWith(QStringLiteral("Zásilka NEBYLA ODESLÁNA!"))) << avizo.toStdString();
            EXPECT_TRUE(avizo.contains(QString::fromUtf8(p.Duvod))) << avizo.toStdString();
            EXPECT_EQ(test::SqlValue(branch->Admin(), "SELECT DRAFT_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1", {p.Id}),
                QStringLiteral("t"));
        } else {
            EXPECT_TRUE(avizo.isEmpty()) << avizo.toStdString();
        }
    }
    EXPECT_TRUE(Zapsano(QStringLiteral("POZOR, SMTP server má problém s mnoha chybami:  ** 421 4.7.0 ")));
    EXPECT_TRUE(Zapsano(QStringLiteral("** Po Loginu")));
    EXPECT_TRUE(Zapsano(QStringLiteral("*** SMTP server nyní nepřijímá žádné adresáty, zásilka zůstává ve frontě.")));
    EXPECT_TRUE(Doruceno(prijemce, {QStringLiteral("Další")}));
}

// Nothing leaves the queue unsent: with /ISDSONLY mails wait for a sender
// that sends them, a refused SMTP login is an error block that touches no
// row, and a mail with a fax addressee goes to its mail addressees once and
// then waits for the fax.
TEST_F(MailSenderTest, MailsWaitWhenTheyCannotBeSent)
{
    SpustPostfix();
    const TSchrankaOdeslani prijemce = Nova("ceka");
    const qint64 id = Zarad(QStringLiteral("Čeká"), {{prijemce.Adresa}});
    {
        auto odesilac = Spust({QStringLiteral("/ISDSONLY")});
        EXPECT_TRUE(Zapsano(QStringLiteral("Základní test připojení k SMTP serveru se neprovádí")));
        odesilac->DoContinue();
        EXPECT_TRUE(Zapsano(QStringLiteral("Zásilka %1 zůstává ve frontě, je nastaveno /ISDSOnly").arg(id)));
        EXPECT_EQ(Stav(id), 50);
    }
    NastavSmtp(QStringLiteral("spatne-heslo"));
    {
        Chyby.clear();
        // The sender runs, and tries again at every pass.
        auto odesilac = Spust();
        EXPECT_TRUE(Chyby.contains(QStringLiteral("Nepovedlo se připojit k SMTP serveru, proveďte konfiguraci odesílače")))
            << Radky.join(u'\n').toStdString();
        Chyby.clear();
        odesilac->DoContinue();
        ASSERT_GE(Chyby.size(), 3) << Radky.join(u'\n').toStdString();
        EXPECT_EQ(Chyby[1], QStringLiteral("*** Connect Error"));
        EXPECT_EQ(Stav(id), 50);
        EXPECT_TRUE(Avizo(id).isEmpty());
    }
    // The password never reaches the log.
    EXPECT_FALSE(Radky.join(u'\n').contains(QStringLiteral("spatne-heslo")));
    NastavSmtp(Autor.Heslo);
    const qint64 sFaxem = Zarad(QStringLiteral("S faxem"), {{prijemce.Adresa}, {QStringLiteral("+420 777 111 222"), false,
                                                                 QStringLiteral("F")}});
    auto odesilac = Spust();
    odesilac->DoContinue();
    odesilac->DoContinue();
    EXPECT_EQ(Stav(id), 0);
    EXPECT_EQ(Stav(sFaxem), 50);
    EXPECT_TRUE(Zapsano(QStringLiteral("Zásilka %1 má 1 faxových adresátů, faxování zde není: zůstává ve frontě.").arg(sFaxem)));
    EXPECT_TRUE(Doruceno(prijemce, {QStringLiteral("Čeká"), QStringLiteral("S faxem")}));
}

// The SMTP login goes in clear only where the settings allow it: a server
// without STARTTLS gets none, and the mail waits.
TEST_F(MailSenderTest, TheLoginGoesInClearOnlyWhenAllowed)
{
    SpustPostfix();
    Nastav(QStringLiteral("SMTP_IP_PORT"), QString::number(Postfix->SmtpPlainPort()));
    const TSchrankaOdeslani prijemce = Nova("otevrene");
    const qint64 id = Zarad(QStringLiteral("Otevřeně"), {{prijemce.Adresa}});
    for (const bool povolit : {false, true}) {
        SCOPED_TRACE(povolit);
        Chyby.clear();
        auto odesilac = Spust({}, vs_Bezi, povolit);
        odesilac->DoContinue();
        EXPECT_EQ(Stav(id), povolit ? 0 : 50) << Radky.join(u'\n').toStdString();
        EXPECT_EQ(Chyby.join(u'\n').contains(QStringLiteral("nenabízí šifrované spojení (STARTTLS)")), !povolit)
            << Chyby.join(u'\n').toStdString();
    }
    EXPECT_TRUE(Doruceno(prijemce, {QStringLiteral("Otevřeně")}));
}

// Postfix stopped while it received a mail (its DATA not answered yet) and
// between two mails: every mail stays queued until it is back, then each
// is in its mailbox exactly once and every row in state 0.
TEST_F(MailSenderTest, AStoppedServerLosesNothingAndSendsNothingTwice)
{
    test::TPostfixTestu::TNastaveni nastaveni;
    nastaveni.CekaniNaData = 2;
    SpustPostfix(nastaveni);
    const TSchrankaOdeslani prijemce = Nova("vypadek");
    const qint64 prvni = Zarad(QStringLiteral("První"), {{prijemce.Adresa}});
    // A data-box message between the two: the moment to stop the server.
    const qint64 datova = Zarad(QStringLiteral("Datová"), {}, true, 64);
    const qint64 druhy = Zarad(QStringLiteral("Druhý"), {{prijemce.Adresa}});
    // Without the data box, the test's hook is all the message meets.
    auto odesilac = Spust({QStringLiteral("/ISDS=OFF")});
    Radky.clear();
    {
        // Stopped while the first mail's DATA waits for its reply.
        std::thread zastaveni([this] {
            QDeadlineTimer limit(30000);
            while (!Postfix->PrijimaZpravu() && !limit.hasExpired())
                QThread::msleep(5);
            Postfix->Zastav();
        });
        odesilac->DoContinue();
        zastaveni.join();
    }
    EXPECT_TRUE(Zapsano(QStringLiteral("*** Spojení se SMTP serverem se přerušilo, zásilka %1 zůstává ve frontě:").arg(prvni)))
        << Radky.join(u'\n').toStdString();
    for (const qint64 id : {prvni, datova, druhy})
        EXPECT_EQ(Stav(id), 50) << id;
    // Down, the server is an error block at each pass, and nothing moves.
    odesilac->DoContinue();
    EXPECT_TRUE(Zapsano(QStringLiteral("*** Connect Error")));
    Postfix->Spust();
    // Stopped between the first mail and the second this time, once
    // Postfix has delivered the first: stopped amid its own delivery to the
    // mailbox, Postfix would deliver it again itself.
    odesilac->Odesilac()->OnZpracujDatovouZpravu = [this](qint64) {
        EXPECT_TRUE(test::WaitUntil([this] { return Postfix->FrontaPrazdna(); }));
        Postfix->Zastav();
    };
    odesilac->DoContinue();
    EXPECT_EQ(Stav(prvni), 0) << Radky.join(u'\n').toStdString();
    EXPECT_EQ(Stav(druhy), 50);
    Postfix->Spust();
    odesilac->Odesilac()->OnZpracujDatovouZpravu = nullptr;
    odesilac->DoContinue();
    EXPECT_EQ(Stav(druhy), 0) << Radky.join(u'\n').toStdString();
    EXPECT_EQ(Stav(datova), 50);
    EXPECT_TRUE(Doruceno(prijemce, {QStringLiteral("První"), QStringLiteral("Druhý")}));
}

// Mails the server makes (Create_Email) are their caller's: the sender
// builds each one's message and sends it at the same pass, and one from an
// address not the author's own goes back to him unsent. The support
// messages wait for an address (none is built in), then become mails of
// the mail program to it, each once.
TEST_F(MailSenderTest, ServerMadeMailsAreBuiltForTheirAuthorAndSent)
{
    SpustPostfix();
    const TSchrankaOdeslani prvni = Nova("zeserveru"), druhy = Nova("zeserveru"), podpora = Nova("podpora");
    cdp_t admin = branch->Admin();
    const auto vytvor = [&](const QString& od, const QString& komu, const QString& predmet) {
        EXPECT_FALSE(test::Sql(admin, QStringLiteral("SET SESSION AUTHORIZATION \"%1\"").arg(AutorLogin.toLower()).toUtf8().constData()));
        const qint64 id = test::SqlValue(admin, "SELECT Create_Email($1, $2, $3, $4)",
            {od, komu, predmet, QStringLiteral("Text ze serveru,\r\nřádek druhý.")})
                              .toLongLong();
        EXPECT_FALSE(test::Sql(admin, "RESET SESSION AUTHORIZATION"));
        EXPECT_GT(id, 0) << admin->ServerMessage.toStdString();
        return id;
    };
    const qint64 id = vytvor(QStringLiteral("Autor <%1>").arg(Autor.Adresa), prvni.Adresa + u';' + druhy.Adresa,
        QStringLiteral("Upozorneni ze serveru"));
    const qint64 cizi = vytvor(prvni.Adresa, druhy.Adresa, QStringLiteral("Cizi odesilatel"));
    EXPECT_EQ(Stav(id), 120);
    ASSERT_FALSE(test::Sql(admin,
        "INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR, LOCAL_ELADR) "
        "VALUES (DEJ_CIS_ID(), $1, 'E', $2, 1, true)",
        {MailerId, Nova("mailer").Adresa}));
    // The server's system application as its preparation leaves it: its
    // table of clients, which a login fills once the application is there.
    for (const char* sql : {"CREATE SCHEMA IF NOT EXISTS _sysext", "GRANT USAGE ON SCHEMA _sysext TO PUBLIC",
             "CREATE TABLE IF NOT EXISTS _sysext.tclnts (client_number_clnts integer PRIMARY KEY, "
             "user_logname_clnts char(31), client_program_clnts char(31))",
             "GRANT DELETE, INSERT, SELECT, UPDATE ON _sysext.tclnts TO PUBLIC",
             "CREATE TABLE IF NOT EXISTS _sysext.thlmsg (subject_hlmsg char(254), obsah_hlmsg text, "
             "dt_hlmsg timestamp DEFAULT current_timestamp)",
             "GRANT SELECT, INSERT, DELETE ON _sysext.thlmsg TO PUBLIC"})
        ASSERT_FALSE(test::Sql(admin, sql)) << sql << ": " << admin->ServerMessage.toStdString();
    // The table is the server's: other cases may have rows in it too.
    const QString hlaseni = QStringLiteral("Probehla SQL-instalace %1").arg(id);
    ASSERT_FALSE(test::Sql(admin, "INSERT INTO _sysext.thlmsg (subject_hlmsg, obsah_hlmsg) VALUES ($1, 'Verze dat')",
        {hlaseni}));
    const auto ceka = [&] {
        return test::SqlValue(admin, "SELECT count(*) FROM _sysext.thlmsg WHERE btrim(subject_hlmsg) = $1", {hlaseni});
    };
    {
        auto odesilac = Spust();
        odesilac->DoContinue();
        const QStringList bezAdresy = Od(QStringLiteral("Zprávy pro technickou podporu ("));
        ASSERT_FALSE(bezAdresy.isEmpty()) << Radky.join(u'\n').toStdString();
        EXPECT_TRUE(bezAdresy.first().endsWith(
            QStringLiteral(") se neodesílají, není nastavena adresa technické podpory (ElAdrTechPodpora).")));
        EXPECT_EQ(Stav(id), 0) << Radky.join(u'\n').toStdString();
        EXPECT_EQ(Stav(cizi), 100);
        EXPECT_TRUE(Zapsano(QStringLiteral("Zásilka e-mail \"Cizi odesilatel\" (ID=%1) nejde odeslat.").arg(cizi)));
        EXPECT_TRUE(Avizo(cizi).contains(QStringLiteral("Zásilka nemá určeného odesílatele - nelze odeslat")))
            << Avizo(cizi).toStdString();
        // Built as the client builds it: its Message-ID, the text in UTF-8,
        // and in its author's mailbox of sent mail.
        const QString zprava = test::SqlValue(admin, "SELECT DATA_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1", {id});
        const QString rfc = QStringLiteral("LumraId-%1-%2").arg(id).arg(Autor.Adresa);
        EXPECT_TRUE(zprava.contains(QStringLiteral("Message-Id: <%1>").arg(rfc), Qt::CaseInsensitive)) << zprava.toStdString();
        EXPECT_TRUE(zprava.contains(QStringLiteral("charset=utf-8"))) << zprava.toStdString();
        EXPECT_EQ(test::SqlValue(admin, "SELECT RFC_ID_MSG_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1", {id}), rfc);
        EXPECT_EQ(test::SqlValue(admin, "SELECT count(*) FROM TVAZBY WHERE ID_ROLES_VAZBY = 4 AND ID_A_VAZBY = $1 "
                                        "AND ID_B_VAZBY = $2", {id, AutorId}),
            QStringLiteral("1"));
        EXPECT_EQ(ceka(), QStringLiteral("1"));
    }
    // The settings name the support's address now.
    AdresaPodpory = podpora.Adresa;
    auto odesilac = Spust();
    odesilac->DoContinue();
    EXPECT_TRUE(Zapsano(QStringLiteral("Ve funkci ZpracujMaily120 se provedla tvorba mailu: ")))
        << Radky.join(u'\n').toStdString();
    EXPECT_EQ(ceka(), QStringLiteral("0"));
    const QString predmet = QStringLiteral("%1(%2): %3")
                                .arg(db.ServerName(),
                                    test::SqlValue(admin, "SELECT HODNOTA_GLINF FROM TGLINF WHERE SEKCE_GLINF = "
                                                          "'LUMRAVIA' AND PROMENNA_GLINF = 'LAST_UPGRA'"),
                                    hlaseni)
                                .left(64);
    EXPECT_TRUE(Zapsano(QStringLiteral("Ve funkci ZpracujMaily120 se provedla tvorba mailu: %1 (komu: %2)")
                            .arg(predmet, podpora.Adresa)));
    // Sent at the same pass, once.
    EXPECT_TRUE(test::WaitUntil([&] { return Predmety(podpora, false).contains(predmet); }));
    odesilac->DoContinue();
    EXPECT_EQ(Predmety(podpora, false).count(predmet), 1);
    EXPECT_TRUE(Doruceno(prvni, {QStringLiteral("Upozorneni ze serveru")}, false));
    EXPECT_TRUE(Doruceno(druhy, {QStringLiteral("Upozorneni ze serveru")}, false));
}

// One sender per data branch; the queue's routines answer the mail
// programs only.
TEST_F(MailSenderTest, OneSenderPerBranchAndTheQueueIsTheMailProgramsOnly)
{
    SpustPostfix();
    auto prvni = Spust();
    auto druhy = Spust({}, vs_DalsiPrijimac);
    EXPECT_TRUE(Zapsano(QStringLiteral("!! POZOR - vícenásobné spuštění odesílače zásilek, KONEC")));
    auto uzivatel = UserSession(QStringLiteral("bezny"));
    for (const char* sql : {"SET :Result = (SELECT Count(*) from Email_Fronta_Odesilani())",
             "SET :Result = Email_Odeslano(1)"}) {
        SCOPED_TRACE(sql);
        EXPECT_THROW(uzivatel->DejSQLInt64(QString::fromLatin1(sql), 0), std::exception);
    }
}

// The client queues a built draft through Email_Send_Finish: only one who
// may write it, only a draft, only with its message; queued, none of its
// addressees counts as sent.
TEST_F(MailSenderTest, OnlyItsWriterQueuesABuiltDraft)
{
    const qint64 id = Zarad(QStringLiteral("Koncept"), {{Nova("koncept").Adresa}});
    cdp_t admin = branch->Admin();
    ASSERT_FALSE(test::Sql(admin,
        "UPDATE TEMAIL SET STAV_EMAIL = 100, DRAFT_EMAIL = true, DATA_EMAIL = NULL WHERE ID_EMAIL = $1; ", {id}));
    ASSERT_FALSE(test::Sql(admin, "UPDATE TVAOZX SET ODESLANO_VAOZX = true WHERE ID_EMAIL_VAOZX = $1", {id}));
    ASSERT_FALSE(test::Sql(admin, "UPDATE TOBJCT SET ID_OWNUSR_OBJCT = $2, PRAVA_OWN_OBJCT = 'RWD' WHERE ID_OBJCT = $1",
        {id, AutorId}));
    const QString cizi = branch->CreateUser(QStringLiteral("cizi"), Password);
    const struct {
        QString Login;
        const char* Priprava; // run as the superuser first, or null
        const char* Chyba;    // the refusal, null: queued
    } pripady[] = {
        {cizi, nullptr, "nemůžete odeslat"},
        {AutorLogin, nullptr, "nemá sestavenou zprávu"},
        {AutorLogin, "UPDATE TEMAIL SET DATA_EMAIL = 'Subject: x' WHERE ID_EMAIL = $1", nullptr},
        {AutorLogin, nullptr, "není rozpracovaná"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Login.toStdString() + (p.Priprava ? " po přípravě" : ""));
        if (p.Priprava) {
            ASSERT_FALSE(test::Sql(admin, p.Priprava, {id}));
        }
        ASSERT_FALSE(test::Sql(admin, QStringLiteral("SET SESSION AUTHORIZATION \"%1\"").arg(p.Login.toLower()).toUtf8().constData()));
        const bool chyba = test::Sql(admin, "CALL Email_Send_Finish($1)", {id});
        const QString zprava = admin->ServerMessage;
        ASSERT_FALSE(test::Sql(admin, "RESET SESSION AUTHORIZATION"));
        EXPECT_EQ(chyba, p.Chyba != nullptr) << zprava.toStdString();
        if (p.Chyba) {
            EXPECT_TRUE(zprava.contains(QString::fromUtf8(p.Chyba))) << zprava.toStdString();
        }
    }
    EXPECT_EQ(Stav(id), 50);
    EXPECT_EQ(test::SqlValue(admin, "SELECT bool_or(ODESLANO_VAOZX) FROM TVAOZX WHERE ID_EMAIL_VAOZX = $1", {id}),
        QStringLiteral("f"));
}

class SendServiceTest : public SluzbaPostyFixture<MailSenderTest> {
protected:
    SendServiceTest() { CestaProgramu = QStringLiteral(LUMRA_MAIL_SEND_PROGRAM); }
};

// The service sends the queue at its start and every 10 s after; paused
// and stopped through signals, it tells the manager, and logs to its own
// file of the log folder.
TEST_F(SendServiceTest, TheServiceSendsTheQueueAndAnswersTheManager)
{
    SpustPostfix();
    const TSchrankaOdeslani prijemce = Nova("sluzba");
    const qint64 id = Zarad(QStringLiteral("Ze služby"), {{prijemce.Adresa}});
    ASSERT_NO_FATAL_FAILURE(NastavUloziste());
    Spust();
    ASSERT_TRUE(Spravce.Cekej(QStringLiteral("READY=1"))) << Vystup.toStdString();
    EXPECT_TRUE(Spravce.Radky.contains(QStringLiteral("STATUS=Odesílač běží")));
    EXPECT_TRUE(test::WaitUntil([&] { return Stav(id) == 0; }, 30000)) << Vystup.toStdString();
    Signal(SIGUSR1);
    EXPECT_TRUE(Spravce.Cekej(QStringLiteral("STATUS=Odesílač pozastaven")));
    Signal(SIGTERM);
    EXPECT_EQ(Konec(), 0) << Vystup.toStdString();
    EXPECT_TRUE(Spravce.Cekej(QStringLiteral("STOPPING=1")));
    EXPECT_TRUE(Vystup.contains(QStringLiteral("TKUserMailSender.UkonciVsechno")));
    const QStringList logy = QDir(Slozka.filePath(QStringLiteral("journal"))).entryList({QStringLiteral("*_snd_*.log")});
    ASSERT_EQ(logy.size(), 1);
    QFile log(Slozka.filePath(QStringLiteral("journal/")) + logy.first());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("=== START odesílače ===")));
    EXPECT_TRUE(text.contains(QStringLiteral("SMTP send : OK")));
    EXPECT_TRUE(text.contains(QStringLiteral("=== KONEC odesílače (požadavek na ukončení) ===")));
    EXPECT_TRUE(Doruceno(prijemce, {QStringLiteral("Ze služby")}));
}

} // namespace
