#include "mail/core/TDMoMailReceiver.h"
#include "mail/core/TKLogPosty.h"
#include "mail/core/TKNastaveniDemonu.h"
#include "mail/core/TKPrijemMailu.h"
#include "mail/core/TKSpamFiltr.h"
#include "mail/core/TKUserMailReceiver.h"
#include "mail/core/TSluzbaPosty.h"

#include "common/MailTestServer.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "mail/support/PostovniProgramFixture.h"
#include "platform/SecretFile.h"
#include "platform/TRegistry.h"

#include "common/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <functional>
#include <iostream>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The mails the storing took, and whether it says it stored them.
class TZaznamUlozeni : public IKUlozeniZasilky {
public:
    TKVysledekUlozeni UlozZasilku(const QByteArray& zprava, const TKPolozkaPrijmu&, const TKPop3Schranka& schranka) override
    {
        Predmety << QString::fromUtf8(zprava).section(QStringLiteral("Subject: "), 1).section(u'\r', 0, 0);
        Schranky << schranka.Login;
        if (PoUlozeni)
            PoUlozeni();
        return Ulozit ? vu_Vyrizeno : vu_Neprevzato;
    }
    std::function<void()> PoUlozeni;
    QStringList Predmety;
    QStringList Schranky;
    bool Ulozit = true;
};

QByteArray ZpravaZDat(const char* jmeno)
{
    QFile soubor(QStringLiteral(LUMRA_MAIL_DATA "/") + QLatin1String(jmeno));
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

class MailReceiverTest : public PostovniProgramFixture {
protected:
    void SetUp() override
    {
        PostovniProgramFixture::SetUp();
        Schranka = test::TMailTestServer::Instance().NovaSchranka(QStringLiteral("prijem"));
        NastavSchranku(QString::number(test::TMailTestServer::Instance().Pop3Port()), Schranka.Heslo);
        Nastav(QStringLiteral("POP3_INTERVAL_SECS"), QStringLiteral("300"));
    }

    void NastavSchranku(const QString& port, const QString& heslo, const QString& dalsi = QString())
    {
        Nastav(QStringLiteral("POP3_IP_ADDR"), QString::fromLatin1(test::TMailTestServer::Host), dalsi);
        Nastav(QStringLiteral("POP3_IP_PORT"), port);
        Nastav(QStringLiteral("POP3_BASKET_NAME"), Schranka.Adresa);
        Nastav(QStringLiteral("POP3_BASKET_PASSW"), heslo);
    }

    // A started receiver with the recording storing.
    std::unique_ptr<TDMoMailReceiver> Spust(const TKNastaveniDemonu& n, TKVysledekStartu ocekavany = vs_Bezi,
        const QStringList& parametry = {})
    {
        auto prijimac = std::make_unique<TDMoMailReceiver>(&Log);
        EXPECT_EQ(prijimac->Inicializace(n, parametry), ocekavany) << Radky.join(u'\n').toStdString();
        if (prijimac->Prijimac() && !VlastniUlozeni)
            prijimac->Prijimac()->SetUlozeni(&Ulozeni);
        return prijimac;
    }

    QString SlozkaDovecotu() { return PristupnaSlozka(QStringLiteral("dovecot")); }

    test::TMailTestServer::TSchranka Schranka;
    TZaznamUlozeni Ulozeni;
    // The engine keeps its own storing (the mail objects of the branch).
    bool VlastniUlozeni = false;
};

// A pass reads the mailbox, stores each mail and deletes it from the
// server; the next pass finds the mailbox empty.
TEST_F(MailReceiverTest, APassStoresTheMailsAndDeletesThemFromTheServer)
{
    test::TMailTestServer::Instance().NaplnSchranku(Schranka, {ZpravaZDat("objednavka.eml"), ZpravaZDat("faktura.eml")});
    auto prijimac = Spust(Nastaveni());
    EXPECT_TRUE(Zapsano(QStringLiteral("Základní test připojení k POP3 serveru - OK")));
    EXPECT_TRUE(Zapsano(QStringLiteral("=== START přijímače ===")));
    EXPECT_EQ(prijimac->IntervalMs(), 300000);
    // A pass asked for while one runs (here by its own storing) does nothing.
    Ulozeni.PoUlozeni = [&prijimac] { prijimac->DoContinue(); };
    prijimac->DoContinue();
    Ulozeni.PoUlozeni = nullptr;
    EXPECT_EQ(Ulozeni.Predmety, (QStringList{QStringLiteral("Objednavka 1"), QStringLiteral("Faktura 2026-17")}));
    EXPECT_TRUE(Zapsano(QStringLiteral("Počet zásilek ve schránce : 2")));
    EXPECT_TRUE(Chyby.isEmpty()) << Chyby.join(u'\n').toStdString();
    prijimac->DoContinue();
    EXPECT_EQ(Ulozeni.Predmety.size(), 2);
    EXPECT_TRUE(Zapsano(QStringLiteral(" - schránka je prázdná")));
    // The log file is the branch's receive log.
    QFile soubor(Log.SouborLogu());
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly)) << Log.SouborLogu().toStdString();
    EXPECT_TRUE(soubor.readAll().contains("Počet zásilek ve schránce : 2"));
    EXPECT_TRUE(Log.SouborLogu().contains(QStringLiteral("_rcv_")));
}

// Mails the storing did not take stay on the server for the next pass;
// with /NODELETE a stored mail stays there too, and its record keeps it
// from being stored again.
TEST_F(MailReceiverTest, MailsNotStoredOrNotToBeDeletedStayOnTheServer)
{
    test::TMailTestServer::Instance().NaplnSchranku(Schranka, {ZpravaZDat("objednavka.eml")});
    Ulozeni.Ulozit = false;
    {
        auto prijimac = Spust(Nastaveni());
        prijimac->DoContinue();
        prijimac->DoContinue();
    }
    EXPECT_EQ(Ulozeni.Predmety.size(), 2);
    Ulozeni.Ulozit = true;
    {
        auto prijimac = Spust(Nastaveni(), vs_Bezi, {QStringLiteral("/nodelete")});
        prijimac->DoContinue();
        prijimac->DoContinue();
    }
    EXPECT_EQ(Ulozeni.Predmety.size(), 3);
    EXPECT_TRUE(Zapsano(QStringLiteral("Mail číslo 1 NEBYL z POP3 serveru smazán (/NODELETE)")));
    EXPECT_TRUE(Zapsano(QStringLiteral("Mail číslo 1 (UIDL ")));
    // Deleting at last: the record goes once the message is gone.
    auto prijimac = Spust(Nastaveni());
    prijimac->DoContinue();
    prijimac->DoContinue();
    EXPECT_EQ(Ulozeni.Predmety.size(), 3);
    EXPECT_TRUE(Zapsano(QStringLiteral(" - schránka je prázdná")));
}

// A mail server that stops in the middle of a pass: an error block, and as
// nothing was deleted the next pass reads every mail again.
TEST_F(MailReceiverTest, AMailServerThatStopsMidPass)
{
    test::TDovecotTestu dovecot(SlozkaDovecotu());
    dovecot.NaplnSchranku(Schranka, {ZpravaZDat("objednavka.eml"), ZpravaZDat("faktura.eml")});
    NastavSchranku(QString::number(dovecot.Pop3Port()), Schranka.Heslo);
    auto prijimac = Spust(Nastaveni());
    Ulozeni.PoUlozeni = [&] {
        dovecot.Zastav();
        Ulozeni.PoUlozeni = nullptr;
    };
    prijimac->DoContinue();
    EXPECT_EQ(Ulozeni.Predmety, QStringList{QStringLiteral("Objednavka 1")});
    const QStringList blok = Od(QStringLiteral("Výjimka při zpracování schránky localhost v TKUserMailReceiver.ZpracujPOP3:"));
    ASSERT_FALSE(blok.isEmpty()) << Radky.join(u'\n').toStdString();
    EXPECT_TRUE(Chyby.contains(blok.first()));
    dovecot.Spust();
    Ulozeni.Predmety.clear();
    // The deletion of the stored one never reached the server: it comes
    // back, and its record keeps it from being stored again.
    prijimac->DoContinue();
    EXPECT_EQ(Ulozeni.Predmety, QStringList{QStringLiteral("Faktura 2026-17")});
    EXPECT_TRUE(Zapsano(QStringLiteral("Mail číslo 1 (UIDL ")));
    prijimac->DoContinue();
    EXPECT_TRUE(Zapsano(QStringLiteral(" - schránka je prázdná")));
}

// The login goes in clear only where the settings allow it.
TEST_F(MailReceiverTest, AServerWithoutTlsGetsNoLoginUnlessAllowed)
{
    test::TDovecotTestu dovecot(SlozkaDovecotu(), test::TDovecotTestu::BezTls);
    dovecot.NaplnSchranku(Schranka, {ZpravaZDat("objednavka.eml")});
    NastavSchranku(QString::number(dovecot.Pop3Port()), Schranka.Heslo);
    {
        auto prijimac = Spust(Nastaveni());
        prijimac->DoContinue();
        EXPECT_TRUE(Ulozeni.Predmety.isEmpty());
        const QStringList blok = Od(QStringLiteral("Chyba připojení k localhost ke schránce"));
        ASSERT_GE(blok.size(), 2) << Radky.join(u'\n').toStdString();
        EXPECT_TRUE(blok[1].contains(QStringLiteral("nenabízí šifrované spojení (STLS)"))) << blok[1].toStdString();
    }
    TKNastaveniDemonu n = Nastaveni();
    n.PovolitNesifrovane = true;
    auto prijimac = Spust(n);
    prijimac->DoContinue();
    EXPECT_EQ(Ulozeni.Predmety, QStringList{QStringLiteral("Objednavka 1")});
}

// Further mailboxes are lines of four fields; any other line is reported
// and skipped. A mailbox whose login fails is an error block, and the next
// one is still read.
TEST_F(MailReceiverTest, FurtherMailboxesAndAFailedLoginInOne)
{
    const QString port = QString::number(test::TMailTestServer::Instance().Pop3Port());
    const auto druha = test::TMailTestServer::Instance().NovaSchranka(QStringLiteral("druha"));
    test::TMailTestServer::Instance().NaplnSchranku(druha, {ZpravaZDat("faktura.eml")});
    const QString host = QString::fromLatin1(test::TMailTestServer::Host);
    const QString dalsi = QStringList{host + u';' + port + u';' + druha.Adresa,
        host + u';' + port + u';' + druha.Adresa + u';' + druha.Heslo,
        host + u';' + port + u';' + druha.Adresa + u';' + druha.Heslo + QStringLiteral(";navic")}
                              .join(QStringLiteral("\r\n"));
    NastavSchranku(port, QStringLiteral("spatne-heslo"), dalsi);
    auto prijimac = Spust(Nastaveni());
    const TKUserMailReceiver* engine = prijimac->Prijimac();
    ASSERT_EQ(engine->SchrankyPOP3().size(), 2);
    EXPECT_EQ(engine->SchrankyPOP3()[1].Login, druha.Adresa);
    EXPECT_TRUE(Zapsano(QStringLiteral("Načtení údajů o dalších schránkách - počet záznamů 3")));
    EXPECT_EQ(Chyby.filter(QStringLiteral("** neregulérní záznam")).size(), 2) << Chyby.join(u'\n').toStdString();
    // The log shows no password of a bad line.
    EXPECT_TRUE(Chyby.contains(QStringLiteral("** neregulérní záznam \"") + host + u';' + port + u';' + druha.Adresa
        + QStringLiteral(";***\"")));
    EXPECT_FALSE(Radky.join(u'\n').contains(druha.Heslo));
    // The failed test of the first mailbox does not stop the receiver.
    EXPECT_TRUE(Chyby.contains(QStringLiteral("Nepovedlo se připojit k POP3 serveru, proveďte konfiguraci přijímače")));
    Chyby.clear();
    prijimac->DoContinue();
    EXPECT_EQ(Ulozeni.Schranky, QStringList{druha.Adresa});
    ASSERT_FALSE(Chyby.isEmpty());
    EXPECT_EQ(Chyby.first(), QStringLiteral("*** ERROR -----"));
    EXPECT_TRUE(Chyby[1].startsWith(QStringLiteral("Chyba připojení k localhost ke schránce ") + Schranka.Adresa))
        << Chyby[1].toStdString();
}

// The login goes over TLS verified against the authorities the receiver
// trusts: a server whose certificate another authority signed is refused.
TEST_F(MailReceiverTest, AServerOfAForeignAuthorityIsRefused)
{
    test::TDovecotTestu dovecot(SlozkaDovecotu(), test::TDovecotTestu::CiziAutorita);
    dovecot.NaplnSchranku(Schranka, {ZpravaZDat("objednavka.eml")});
    NastavSchranku(QString::number(dovecot.Pop3Port()), Schranka.Heslo);
    auto prijimac = Spust(Nastaveni());
    EXPECT_TRUE(Chyby.contains(QStringLiteral("Nepovedlo se připojit k POP3 serveru, proveďte konfiguraci přijímače")));
    prijimac->DoContinue();
    EXPECT_TRUE(Ulozeni.Predmety.isEmpty());
    const QStringList blok = Od(QStringLiteral("Výjimka během připojení k localhost"));
    ASSERT_GE(blok.size(), 2);
    EXPECT_TRUE(blok[1].contains(QStringLiteral("Šifrované spojení")) || blok[1].contains(QStringLiteral("STLS"))
        || blok[1].contains(QStringLiteral("certifik"), Qt::CaseInsensitive))
        << blok[1].toStdString();
    // The exception report follows the block, plain.
    EXPECT_TRUE(blok.contains(QStringLiteral("Výpis informací o výjimce ExceptLumravia:"))) << blok.join(u'\n').toStdString();
    EXPECT_TRUE(blok.contains(QString(42, u'-')));
    EXPECT_TRUE(blok.contains(QStringLiteral("Vaznost    : Zadna")));
}

// NASOBEK_VYBERU_ISDS n: the data box on the first pass and then on every
// (n+1)-th; 0 is the default 60. An interval under 60 s is raised to 60 s.
TEST_F(MailReceiverTest, DataBoxMultipleAndTheShortestInterval)
{
    struct TPripad {
        QString Nasobek;
        int Ocekavany;
        QList<int> Pruchody; // passes 1..7 that collect the data box
    };
    const TPripad pripady[] = {
        {QStringLiteral("2"), 2, {1, 4, 7}},
        {QStringLiteral("0"), 60, {1}},
        {QString(), 60, {1}},
    };
    Nastav(QStringLiteral("POP3_INTERVAL_SECS"), QStringLiteral("0"));
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.Nasobek.toStdString());
        Nastav(QStringLiteral("NASOBEK_VYBERU_ISDS"), pripad.Nasobek);
        auto prijimac = Spust(Nastaveni());
        EXPECT_EQ(prijimac->Prijimac()->NasobekISDS(), pripad.Ocekavany);
        EXPECT_EQ(prijimac->IntervalMs(), 60000);
        EXPECT_TRUE(Zapsano(QStringLiteral("Interval výběru POP3_INTERVAL_SECS=0 s je kratší než 60 s")));
        QList<int> pruchody;
        int pruchod = 0;
        prijimac->Prijimac()->OnZpracujISDS = [&] { pruchody << pruchod; };
        for (pruchod = 1; pruchod <= 7; ++pruchod)
            prijimac->DoContinue();
        EXPECT_EQ(pruchody, pripad.Pruchody);
    }
    // Switched off, the data box is never collected.
    auto prijimac = Spust(Nastaveni(), vs_Bezi, {QStringLiteral("/ISDS=off")});
    bool isds = false;
    prijimac->Prijimac()->OnZpracujISDS = [&] { isds = true; };
    prijimac->DoContinue();
    EXPECT_FALSE(isds);
}

// With /ISDSONLY the mailboxes are counted but not read, faxes and released
// spams are left out, the import files and the data box still run.
TEST_F(MailReceiverTest, OnlyTheDataBox)
{
    test::TMailTestServer::Instance().NaplnSchranku(Schranka, {ZpravaZDat("objednavka.eml")});
    auto prijimac = Spust(Nastaveni(), vs_Bezi, {QStringLiteral("/ISDSONLY"), QStringLiteral("/FAX")});
    EXPECT_TRUE(Zapsano(QStringLiteral("Základní test připojení k POP3 serveru se neprovádí")));
    QStringList kroky;
    TKUserMailReceiver* engine = prijimac->Prijimac();
    engine->OnZpracujFaxy = [&] { kroky << QStringLiteral("faxy"); };
    engine->OnImportSouboru = [&] { kroky << QStringLiteral("import"); };
    engine->OnZpracujISDS = [&] { kroky << QStringLiteral("isds"); };
    engine->OnZpracujSpamy = [&] { kroky << QStringLiteral("spamy"); };
    prijimac->DoContinue();
    EXPECT_TRUE(Ulozeni.Predmety.isEmpty());
    EXPECT_EQ(kroky, (QStringList{QStringLiteral("import"), QStringLiteral("isds")}));
    for (const QString& radek : {QStringLiteral("Procedura ZpracujPOP3 neproběhne, je nastaveno /ISDSOnly, pouze se "
                                                "vybírá datová schránka"),
             QStringLiteral("Příjem faxů neproběhne, je nastaveno /ISDSOnly"),
             QStringLiteral("Uvolněné spamy se nepřijímají, je nastaveno /ISDSOnly")})
        EXPECT_TRUE(Radky.contains(radek)) << radek.toStdString();
}

// A branch closed to clients postpones the pass with the reason; with
// AUTO_STOP_MAILERS the receiver ends itself when it has a handler.
TEST_F(MailReceiverTest, APassRefusedByTheBranch)
{
    struct TPripad {
        const char* AutoStop;
        bool Obsluha;
        const char* Radek; // after the reason; null: none
        bool Ukonceno;
    };
    const TPripad pripady[] = {
        {"FALSE", true, nullptr, false},
        {"TRUE", true, "Automaticky se ukončuje - probíhá noční úklid", true},
        {"TRUE", false, "Nelze automaticky ukončit, není definovaná obsluha FOnAutoExit", false},
    };
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.AutoStop + std::string(pripad.Obsluha ? " s obsluhou" : " bez obsluhy"));
        Nastav(QStringLiteral("AUTO_STOP_MAILERS"), QString::fromLatin1(pripad.AutoStop));
        Nastav(QStringLiteral("BLOKACE_KLIENTU"), QStringLiteral("FALSE"), QString(), QStringLiteral("LUMRAVIA"));
        test::TMailTestServer::Instance().NaplnSchranku(Schranka, {ZpravaZDat("objednavka.eml")});
        Ulozeni.Predmety.clear();
        auto prijimac = Spust(Nastaveni());
        bool ukonceno = false;
        if (pripad.Obsluha)
            prijimac->NastavOnAutoExit([&ukonceno] { ukonceno = true; });
        Nastav(QStringLiteral("BLOKACE_KLIENTU"), QStringLiteral("TRUE"), QString(), QStringLiteral("LUMRAVIA"));
        Radky.clear();
        prijimac->DoContinue();
        EXPECT_TRUE(Ulozeni.Predmety.isEmpty());
        const QStringList od = Od(QStringLiteral("Výběr POP3-schránek odložen"));
        ASSERT_FALSE(od.isEmpty()) << Radky.join(u'\n').toStdString();
        EXPECT_FALSE(od.first().contains(u'\n'));
        if (pripad.Radek) {
            ASSERT_GE(od.size(), 2);
            EXPECT_EQ(od[1], QString::fromUtf8(pripad.Radek));
        } else {
            EXPECT_EQ(od.size(), 1) << od.join(u'\n').toStdString();
        }
        EXPECT_EQ(ukonceno, pripad.Ukonceno);
        // Opened again, the mail comes at the next pass.
        Nastav(QStringLiteral("BLOKACE_KLIENTU"), QStringLiteral("FALSE"), QString(), QStringLiteral("LUMRAVIA"));
        prijimac->DoContinue();
        EXPECT_EQ(Ulozeni.Predmety.size(), 1);
    }
}

// One receiver per data branch: the second of the same branch ends, one
// of another branch runs.
TEST_F(MailReceiverTest, OneReceiverPerBranch)
{
    auto prvni = Spust(Nastaveni());
    auto druhy = Spust(Nastaveni(), vs_DalsiPrijimac);
    EXPECT_TRUE(Zapsano(QStringLiteral("!! POZOR - vícenásobné spuštění přijímače zásilek, KONEC")));
    EXPECT_FALSE(druhy->Session()->Connected());

    test::TLumraBranch jina(db);
    qint64 id = 0;
    const QString login = NovyPostovniUzivatel(jina, &id);
    auto treti = Spust(Nastaveni(jina.Application(), login));
    EXPECT_TRUE(treti->Session()->Connected());
    // Once the first has ended, a new one of the branch runs.
    prvni.reset();
    auto ctvrty = Spust(Nastaveni());
    EXPECT_TRUE(ctvrty->Session()->Connected());
}

// A server that lost the session's state (it was restarted) is asked to
// renew it; when that fails the receiver ends.
TEST_F(MailReceiverTest, TheSessionStateIsRenewedOrTheReceiverEnds)
{
    auto prijimac = Spust(Nastaveni());
    bool ukonceno = false;
    prijimac->NastavOnAutoExit([&ukonceno] { ukonceno = true; });
    TKSQLConnection* session = prijimac->Session();
    const auto zapomen = [session] {
        session->ProvedSQL(QStringLiteral("SELECT _lumra_sys.set_session_variable('iduserlumra', '0')"));
    };
    zapomen();
    EXPECT_TRUE(prijimac->Prijimac()->JeServerStabilni());
    EXPECT_TRUE(Zapsano(QStringLiteral("Volání bylo úspěšné.")));
    EXPECT_FALSE(ukonceno);

    ASSERT_FALSE(test::Sql(branch->Admin(), "UPDATE TUZIVA SET WBLOGNM_UZIVA = 'nikdo' WHERE ID_UZIVA = $1", {MailerId}));
    zapomen();
    EXPECT_FALSE(prijimac->Prijimac()->JeServerStabilni());
    EXPECT_TRUE(Zapsano(QStringLiteral("Volání bylo neúspěšné, přijímač bude ukončen.")));
    EXPECT_TRUE(ukonceno);
    EXPECT_TRUE(prijimac->Prijimac()->KonecPoChybe());
}

// Missing connection data are named in the log; "DEFAULT" stands for the
// password the installation wrote into its secret file.
TEST_F(MailReceiverTest, MissingSettingsAndTheDefaultPassword)
{
    TKNastaveniDemonu n = Nastaveni();
    n.Server.clear();
    n.Heslo.clear();
    Spust(n, vs_ChybiNastaveni);
    EXPECT_TRUE(Chyby.contains(QStringLiteral("Chybí nastavení přijímače: ServerName, Password (klíč "
                                              "\\Software\\Zornetsoft\\LumraMailDaemons úložiště nastavení nebo "
                                              "přepínače /DB=, /APPL=, /USR=, /PWD=).")))
        << Chyby.join(u'\n').toStdString();

    n = Nastaveni();
    n.Heslo = QStringLiteral("default");
    n.SouborVychozihoHesla = Slozka.filePath(QStringLiteral("lumramailer.pw"));
    Spust(n, vs_Selhal);
    EXPECT_TRUE(Zapsano(QStringLiteral("Výchozí heslo poštovního uživatele není nainstalováno")));
    WriteSecretFile(n.SouborVychozihoHesla, Password.toUtf8() + '\n');
    auto prijimac = Spust(n);
    EXPECT_TRUE(prijimac->Session()->Connected());
    // Switches override the settings store.
    prijimac.reset();
    n.Aplikace = QStringLiteral("NEEXISTUJE");
    Spust(n, vs_Bezi, {QStringLiteral("/APPL=") + branch->Application()});
}

// The mailbox passwords of the settings: the mail programs' login reads
// them, an ordinary user does not.
TEST_F(MailReceiverTest, OnlyTheMailProgramsLoginReadsTheMailboxPasswords)
{
    cdp_t admin = branch->Admin();
    // The login is the server's, shared by the test runs: made once, and a
    // login role as the service's is (another suite sets its password).
    ASSERT_FALSE(test::Sql(admin, "DO $$ BEGIN CREATE ROLE lumramailer LOGIN IN ROLE everybody; "
                                  "EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END $$"));
    const QString bezny = branch->CreateUser(QStringLiteral("bezny"), Password);
    const auto hesla = [admin](const QString& login) {
        EXPECT_FALSE(test::Sql(admin, QStringLiteral("SET SESSION AUTHORIZATION \"%1\"").arg(login).toUtf8().constData()));
        const QString pocet = test::SqlValue(admin, "SELECT count(*) FROM TGLINF WHERE SEKCE_GLINF = 'OBKOEM' AND "
                                                    "PROMENNA_GLINF IN ('POP3_BASKET_PASSW', 'POP3_IP_ADDR')");
        EXPECT_FALSE(test::Sql(admin, "RESET SESSION AUTHORIZATION"));
        return pocet;
    };
    EXPECT_EQ(hesla(QStringLiteral("lumramailer")), QStringLiteral("2"));
    EXPECT_EQ(hesla(bezny.toLower()), QStringLiteral("0"));
}

// The delivery addresses a header line gives, and the values of a
// message the storing reads.
TEST(PrijemMailuHodnoty, HeaderAddressesAndValues)
{
    const struct {
        const char* Radek;
        bool Dalsi;
        const char* Adresa;
    } radky[] = {
        {"X-Original-To: obchod@lumra.test", false, "obchod@lumra.test"},
        {"delivered-to:  jana@lumra.test ", false, "jana@lumra.test"},
        {"Original-Recipient: rfc822;petr@lumra.test", false, "petr@lumra.test"},
        {"Received: from mx by lmtp for <eva@lumra.test>; Wed, 30 Dec 2026", true, "eva@lumra.test"},
        {"Received: from mx by lmtp for <eva@lumra.test>; Wed, 30 Dec 2026", false, ""},
        // No ">", or one before the "<": nothing.
        {"Received: from mx for eva@lumra.test; Wed", true, ""},
        {"Received: from mx for x> <eva@lumra.test", true, ""},
        {"Received: from mx FOR <eva@lumra.test>", true, ""},
        {"Subject: Delivered-To: jana@lumra.test", true, ""},
    };
    for (const auto& r : radky)
        EXPECT_EQ(TKPrijemMailu::AdresaZHlavicky(QString::fromUtf8(r.Radek), r.Dalsi), QString::fromUtf8(r.Adresa))
            << r.Radek;
    EXPECT_EQ(TKPrijemMailu::RozvinutaHlavicka({QStringLiteral("Received: from a"), QStringLiteral("\tfor <b@c>;"),
                  QStringLiteral("To: x@y")}),
        (QStringList{QStringLiteral("Received: from a for <b@c>;"), QStringLiteral("To: x@y")}));

    const struct {
        const char* Hlavicka;
        QChar Priorita;
    } priority[] = {{"1", u'5'}, {"2", u'4'}, {"3", u'3'}, {"5", u'1'}, {"0", QChar()}, {"6", QChar()},
        {"2 (High)", QChar()}, {"", QChar()}};
    for (const auto& p : priority)
        EXPECT_EQ(TKPrijemMailu::Priorita(QString::fromUtf8(p.Hlavicka)), p.Priorita) << p.Hlavicka;

    EXPECT_EQ(TKPrijemMailu::VelikostVKB(0), QStringLiteral("0"));
    EXPECT_EQ(TKPrijemMailu::VelikostVKB(1000), QStringLiteral("1"));
    EXPECT_EQ(TKPrijemMailu::VelikostVKB(1001), QStringLiteral("2"));

    const QDateTime ted(QDate(2026, 12, 30), QTime(12, 0));
    const QString dlouhe(70, u'x');
    const QString kratke = QStringLiteral("k@x");
    EXPECT_EQ(TKPrijemMailu::IdProKontrolu(kratke, ted.addDays(-200), ted, false), kratke);
    EXPECT_EQ(TKPrijemMailu::IdProKontrolu(dlouhe, ted.addDays(-200), ted, true), QString());
    EXPECT_EQ(TKPrijemMailu::IdProKontrolu(dlouhe, ted.addDays(-2), ted, false), QString());
    EXPECT_EQ(TKPrijemMailu::IdProKontrolu(dlouhe, ted.addDays(-2), ted, true), dlouhe);
    EXPECT_EQ(AdresaZTextu(QStringLiteral("Jana Novotna <jana@firma.example>")), QStringLiteral("jana@firma.example"));
    EXPECT_EQ(AdresaZTextu(QStringLiteral(" jana@firma.example ")), QStringLiteral("jana@firma.example"));
}

// The rules that compare texts, in any letter case.
TEST(SpamFiltrPodminky, TextRulesIgnoreLetterCase)
{
    const QStringList komu{QStringLiteral("obchod@lumra.test"), QStringLiteral("Jana@Lumra.Test")};
    const struct {
        const char* Typ;
        const char* Hodnota;
        const char* Odesilatel;
        const char* Predmet;
        bool Shoda;
    } pravidla[] = {
        {"OK", "@Spam.Example", "prodej@spam.example", "", true},
        {"OK", "a-much-longer-value@spam.example", "x@spam.example", "", false},
        {"OR", "prodej@spam.example", "PRODEJ@spam.example", "", true},
        {"OR", "prodej@spam.example", "prodej@spam.example.cz", "", false},
        {"PK", "@LUMRA.test", "", "", true},
        {"PR", "jana@lumra.test", "", "", true},
        {"PR", "eva@lumra.test", "", "", false},
        {"SR", "výhra", "", "VÝHRA", true},
        {"SR", "výhra", "", "Vaše výhra", false},
        {"SO", "výhra", "", "Vaše VÝHRA čeká", true},
        {"XX", "výhra", "", "výhra", false},
    };
    for (const auto& p : pravidla)
        EXPECT_EQ(TKSpamFiltr::TextovaPodminka(QLatin1String(p.Typ), QString::fromUtf8(p.Hodnota),
                      QString::fromUtf8(p.Odesilatel), komu, QString::fromUtf8(p.Predmet)),
            p.Shoda)
            << p.Typ << " " << p.Hodnota;
    EXPECT_TRUE(TKSpamFiltr::JePredmetNedoruceni(QStringLiteral("FAILURE NOTICE")));
    EXPECT_TRUE(TKSpamFiltr::JePredmetNedoruceni(QStringLiteral("Undeliverable: Nabídka")));
    EXPECT_FALSE(TKSpamFiltr::JePredmetNedoruceni(QStringLiteral("Re: failure notice")));
}

// A mail of the fixture's sender as the test writes it.
QByteArray MailTestu(const QByteArray& hlavicky, const QByteArray& telo = "Text zpravy.\r\n")
{
    return "From: Jana Novotna <jana@firma.example>\r\nTo: prijem@lumra.test\r\n" + hlavicky
        + "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + telo;
}

// A mail of exactly the given size with an attachment that makes it so.
QByteArray VelkyMail(qsizetype velikost)
{
    const QByteArray zacatek = "From: Jana Novotna <jana@firma.example>\r\nTo: prijem@lumra.test\r\n"
                               "Subject: Velka " + QByteArray::number(velikost) + "\r\nMessage-ID: <v-"
        + QByteArray::number(velikost) + "@firma.example>\r\n"
                               "MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"H\"\r\n\r\n"
                               "--H\r\nContent-Type: text/plain\r\n\r\nText.\r\n--H\r\n"
                               "Content-Type: application/octet-stream; name=\"data.bin\"\r\n"
                               "Content-Transfer-Encoding: base64\r\n\r\n";
    const QByteArray konec = "\r\n--H--\r\n";
    QByteArray data(velikost - zacatek.size() - konec.size(), 'A');
    for (qsizetype i = 76; i < data.size(); i += 78) {
        data[i] = '\r';
        data[i + 1] = '\n';
    }
    return zacatek + data + konec;
}

class MailStoringTest : public MailReceiverTest {
protected:
    void SetUp() override
    {
        MailReceiverTest::SetUp();
        VlastniUlozeni = true;
        // The mail of no local addressee goes to the mail user's mailbox.
        Nastav(QStringLiteral("ID_USER_FOR_UNKNOWN_MAIL"), QString::number(MailerId));
    }
    // A Date header of now.
    static QByteArray Dnes()
    {
        return "Date: " + QDateTime::currentDateTimeUtc().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    }
    std::string Hodnota(const char* sql, const QVariantList& params = {})
    {
        return test::SqlValue(branch->Admin(), sql, params).toStdString();
    }
    // The trigger test_odmitni refuses the table's rows of the condition with the error.
    void Odmitni(const QByteArray& tabulka, const QByteArray& podminka, const QByteArray& chyba)
    {
        const QByteArray funkce = "CREATE FUNCTION test_odmitni_" + tabulka
            + "() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION '" + chyba + "'; END $$";
        const QByteArray spoust = "CREATE TRIGGER test_odmitni BEFORE INSERT ON " + tabulka + " FOR EACH ROW WHEN ("
            + podminka + ") EXECUTE FUNCTION test_odmitni_" + tabulka + "()";
        ASSERT_FALSE(test::Sql(branch->Admin(), funkce.constData()));
        ASSERT_FALSE(test::Sql(branch->Admin(), spoust.constData()));
    }
};

// One pass stores every mail once with its columns, a second copy adds
// only its delivery address, a refused mail is recorded, and the mailbox
// is empty after it.
TEST_F(MailStoringTest, APassStoresEachMailOnceWithItsColumns)
{
    ASSERT_FALSE(test::Sql(branch->Admin(),
        "INSERT INTO TFSPAM (ORDER_FSPAM, TYPE_FSPAM, VALUE_FSPAM, RECEIVE_FSPAM, AKTIVNI_FSPAM) VALUES "
        "(1, 'SO', 'vyhra', 'O', true)"));
    // An opaque S/MIME mail, signed by the openssl program.
    const QString klic = Slozka.filePath(QStringLiteral("k.pem"));
    const QString certifikat = Slozka.filePath(QStringLiteral("c.pem"));
    const QString telo = Slozka.filePath(QStringLiteral("telo.txt"));
    {
        QFile soubor(telo);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write("Content-Type: text/plain\r\n\r\nPodepsano\r\n");
    }
    QProcess vydani;
    vydani.start(QStringLiteral("openssl"),
        {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
            QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
            QStringLiteral("-keyout"), klic, QStringLiteral("-out"), certifikat, QStringLiteral("-subj"),
            QStringLiteral("/CN=jana@firma.example"), QStringLiteral("-days"), QStringLiteral("2")});
    ASSERT_TRUE(vydani.waitForFinished(30000));
    ASSERT_EQ(vydani.exitCode(), 0) << vydani.readAllStandardError().toStdString();
    QProcess podpis;
    podpis.start(QStringLiteral("openssl"),
        {QStringLiteral("smime"), QStringLiteral("-sign"), QStringLiteral("-nodetach"), QStringLiteral("-in"), telo,
            QStringLiteral("-signer"), certifikat, QStringLiteral("-inkey"), klic, QStringLiteral("-from"),
            QStringLiteral("jana@firma.example"), QStringLiteral("-to"), QStringLiteral("prijem@lumra.test"),
            QStringLiteral("-subject"), QStringLiteral("Podepsana")});
    ASSERT_TRUE(podpis.waitForFinished(30000));
    const QByteArray podepsana = podpis.readAllStandardOutput();
    ASSERT_TRUE(podepsana.contains("application/x-pkcs7-mime"));
    const QByteArray kopie = MailTestu("Subject: Kopie\r\nMessage-ID: <kopie-1@firma.example>\r\n" + Dnes());
    test::TMailTestServer::Instance().NaplnSchranku(Schranka,
        {MailTestu("Subject: Priorita\r\nMessage-ID: <p-1@firma.example>\r\nX-Priority: 2\r\n"
                   "Disposition-Notification-To: jana@firma.example\r\n" + Dnes()),
            MailTestu("Subject: Bez ID\r\n" + Dnes()),
            MailTestu("Subject: Stara\r\nMessage-ID: <" + QByteArray(70, 's') + "@firma.example>\r\n"
                      "Date: Mon, 01 Jun 2026 10:00:00 +0100\r\n"),
            "Delivered-To: prijem@lumra.test\r\n" + kopie, "Delivered-To: druhy@lumra.test\r\n" + kopie,
            "From: Vyherce <info@spam.example>\r\nTo: prijem@lumra.test\r\nSubject: Vase vyhra\r\n"
            "Message-ID: <s-1@spam.example>\r\n" + Dnes() + "Content-Type: text/html\r\n\r\n<p>Vyhra</p>\r\n",
            VelkyMail(TKPrijemMailu::LimitOkamzitehoTela), VelkyMail(TKPrijemMailu::LimitOkamzitehoTela + 1),
            MailTestu("Subject: Dlouhy text\r\nMessage-ID: <t-1@firma.example>\r\n" + Dnes(),
                QByteArray(20000, 't') + "\r\n"),
            ZpravaZDat("../../nonvisual/data/mail/doruceni.eml"),
            ZpravaZDat("../../nonvisual/data/mail/automaticka-odpoved.eml"), podepsana});
    // A mail's text is written with its new row: a later write of it would
    // build the text's word index a second time.
    for (const char* sql : {"CREATE SEQUENCE test_zapisy_textu",
             "CREATE FUNCTION test_zapis_textu() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS "
             "$$ BEGIN PERFORM nextval('test_zapisy_textu'); RETURN NULL; END $$",
             "CREATE TRIGGER test_zapis_textu AFTER UPDATE OF TEXT_OBJCT ON TOBJCT FOR EACH ROW "
             "WHEN (NEW.TRIDA_OBJCT = 'OBKOEM') EXECUTE FUNCTION test_zapis_textu()"})
        ASSERT_FALSE(test::Sql(branch->Admin(), sql)) << branch->Admin()->ServerMessage.toStdString();
    auto prijimac = Spust(Nastaveni());
    prijimac->DoContinue();
    EXPECT_TRUE(Chyby.isEmpty()) << Chyby.join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT coalesce((SELECT last_value FROM test_zapisy_textu WHERE is_called), 0)"), "0");
    for (const char* sql : {"DROP TRIGGER test_zapis_textu ON TOBJCT", "DROP FUNCTION test_zapis_textu()",
             "DROP SEQUENCE test_zapisy_textu"})
        ASSERT_FALSE(test::Sql(branch->Admin(), sql)) << branch->Admin()->ServerMessage.toStdString();
    EXPECT_EQ(Hodnota("SELECT string_agg(concat_ws('|', o.NAZEV_OBJCT, e.SOURCE_EMAIL, e.TYP_EMAIL, "
                      "coalesce(e.PRIORITA_EMAIL, 0), "
                      "e.INFO_OPEN_EMAIL, e.STAV_EMAIL, e.DRAFT_EMAIL, coalesce(length(e.RFC_ID_MSG_EMAIL), 0), "
                      "o.DAT_VZNIK_OBJCT::date = current_date, length(e.DATA_EMAIL) > 100000), ', ' "
                      "ORDER BY o.NAZEV_OBJCT) FROM TEMAIL e JOIN TOBJCT o ON o.ID_OBJCT = e.ID_EMAIL "
                      "WHERE e.SOURCE_EMAIL = 'I'"),
        "Bez ID|I|0|0|0|0|f|0|t|f, Dlouhy text|I|0|0|0|0|f|17|t|f, Kopie|I|0|0|0|0|f|21|t|f, "
        "Nepřítomnost|I|3|0|0|0|f|0|t|f, Podepsana|I|0|0|0|0|f|0|t|f, Priorita|I|0|4|1|0|f|17|t|f, "
        "Stara|I|0|0|0|0|f|0|t|f, "
        "Undelivered Mail Returned to Sender|I|1|0|0|0|f|0|t|f, Velka 100000|I|0|0|0|0|f|22|t|f, "
        "Velka 100001|I|0|0|0|0|f|22|t|t");
    // The second copy's delivery address is a blind copy of the first.
    EXPECT_EQ(Hodnota("SELECT string_agg(x.ADRESA_VAOZX || ':' || x.DRUH_KOPIE_VAOZX, ', ' ORDER BY x.ID_VAOZX) "
                      "FROM TVAOZX x JOIN TEMAIL e ON e.ID_EMAIL = x.ID_EMAIL_VAOZX "
                      "WHERE e.RFC_ID_MSG_EMAIL = 'kopie-1@firma.example'"),
        "prijem@lumra.test:0, druhy@lumra.test:2");
    EXPECT_TRUE(Zapsano(QStringLiteral("* Tento mail již v databázi existuje, nový se nevytvoří !!")));
    EXPECT_EQ(Radky.filter(QStringLiteral("Zápis těla je odložen")).size(), 1);
    // The mail of no local addressee is in the mailbox of the user for unknown mail.
    EXPECT_EQ(Hodnota("SELECT count(DISTINCT v.ID_A_VAZBY) FROM TVAZBY v WHERE v.ID_ROLES_VAZBY = 4 AND v.ID_B_VAZBY = $1",
                  {MailerId}),
        "10");
    // The opaque signed mail: signed, the system's signature, not unpacked, no body.
    EXPECT_EQ(Hodnota("SELECT concat_ws('|', e.FLAGS_EMAIL & 386, o.TEXT_OBJCT IS NULL) FROM TEMAIL e "
                      "JOIN TOBJCT o ON o.ID_OBJCT = e.ID_EMAIL WHERE o.NAZEV_OBJCT = 'Podepsana'"),
        "130|t");
    // The refused mail: its record, without a text part, and the rule's use.
    EXPECT_EQ(Hodnota("SELECT concat_ws('|', TYPE_XSPAM, VALUE_XSPAM, SUBJECT_XSPAM, TEXT_XSPAM IS NULL, "
                      "EML_DATA_XSPAM LIKE '%Vase vyhra%') FROM TXSPAM"),
        "SO|vyhra|Vase vyhra|t|t");
    EXPECT_EQ(Hodnota("SELECT USE_COUNT_FSPAM FROM TFSPAM WHERE ORDER_FSPAM = 1"), "1");
    EXPECT_TRUE(Zapsano(QStringLiteral("# SPAM - odmítnuto díky podmínce SO => vyhra")));
    prijimac->DoContinue();
    EXPECT_TRUE(Zapsano(QStringLiteral(" - schránka je prázdná")));
}

// A mail goes into the mailbox of its local addressee's user with a
// notice; a second copy's delivery address that is local adds that
// user's mailbox to the stored mail. The finish knows the sender's
// address and its one holder.
TEST_F(MailStoringTest, LocalAddresseesGetTheMailInTheirMailboxes)
{
    qint64 eva = 0;
    qint64 petr = 0;
    const QString loginEvy = branch->CreateUser(QStringLiteral("eva"), Password, QString(), &eva);
    branch->CreateUser(QStringLiteral("petr"), Password, QString(), &petr);
    ASSERT_FALSE(test::Sql(branch->Admin(),
        "INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR, LOCAL_ELADR) VALUES "
        "(DEJ_CIS_ID(), $1, 'E', 'eva@lumra.test', 1, true), (DEJ_CIS_ID(), $2, 'E', 'petr@lumra.test', 1, true), "
        "(DEJ_CIS_ID(), $2, 'E', 'jana@firma.example', 2, false)",
        {eva, petr}));
    const QByteArray zprava = "From: Jana Novotna <jana@firma.example>\r\nTo: eva@lumra.test\r\n"
                              "Subject: Pro Evu\r\nMessage-ID: <eva-1@firma.example>\r\n" + Dnes() + "\r\nText\r\n";
    test::TMailTestServer::Instance().NaplnSchranku(Schranka,
        {"Delivered-To: eva@lumra.test\r\n" + zprava, "Delivered-To: petr@lumra.test\r\n" + zprava});
    auto prijimac = Spust(Nastaveni());
    prijimac->DoContinue();
    EXPECT_TRUE(Chyby.isEmpty()) << Chyby.join(u'\n').toStdString();
    const QString mail = test::SqlValue(branch->Admin(),
        "SELECT ID_EMAIL FROM TEMAIL WHERE RFC_ID_MSG_EMAIL = 'eva-1@firma.example'");
    ASSERT_FALSE(mail.isEmpty());
    const QString drzitele = "SELECT string_agg(CASE v.ID_B_VAZBY WHEN $2::bigint THEN 'eva' WHEN $3::bigint "
                             "THEN 'petr' ELSE v.ID_B_VAZBY::text END || ':' || v.ID_ROLES_VAZBY, ', ' ORDER BY "
                             "v.ID_ROLES_VAZBY, v.ID_VAZBY) FROM TVAZBY v WHERE v.ID_A_VAZBY = $1::bigint AND "
                             "v.ID_ROLES_VAZBY IN (4, 171)";
    EXPECT_EQ(Hodnota(drzitele.toUtf8().constData(), {mail, eva, petr}), "eva:4, petr:4, eva:171, petr:171");
    // Each notice has its extension and its event in the mail's history
    // naming the recipient, all written for the mail program's user.
    EXPECT_EQ(Hodnota("SELECT string_agg(concat_ws(':', a.TYP_AVIZA_VAAVI, a.OTEVRENO_VAAVI, a.ZPRACOVANO_VAAVI, "
                      "h.TYPE_OBJES, h.SUBSYS_OBJES, h.VALUE_OBJES = v.ID_B_VAZBY::text, v.ID_AUTOR_VAZBY = $2::bigint, "
                      "v.ID_VLASTNIK_VAZBY = $2::bigint, h.ID_UZIVA_OBJES = $2::bigint), ', ' ORDER BY v.ID_VAZBY) "
                      "FROM TVAZBY v JOIN TVAAVI a ON a.ID_VAAVI = v.ID_VAZBY "
                      "JOIN TOBJEA x ON x.ID_VAZBY_VLASTNI_OBJEA = v.ID_VAZBY JOIN TOBJES h ON h.ID_OBJES = x.ID_OBJES_OBJEA "
                      "AND h.ID_OBJCT_OBJES = v.ID_A_VAZBY WHERE v.ID_A_VAZBY = $1::bigint AND v.ID_ROLES_VAZBY = 171",
                  {mail, MailerId}),
        "INF:f:f:A:AVS:t:t:t:t, INF:f:f:A:AVS:t:t:t:t");
    // The addressee knows its address and owner.
    EXPECT_EQ(Hodnota("SELECT string_agg(x.ADRESA_VAOZX || ':' || x.DRUH_KOPIE_VAOZX || ':' || "
                      "(x.ID_ELADR_VAOZX IS NOT NULL)::text || ':' || (x.ID_OSOBY_VAOZX = $2::bigint)::text, ', ' "
                      "ORDER BY x.ID_VAOZX) FROM TVAOZX x WHERE x.ID_EMAIL_VAOZX = $1::bigint",
                  {mail, eva}),
        "eva@lumra.test:0:true:true, petr@lumra.test:2:true:false");
    EXPECT_EQ(Hodnota("SELECT concat_ws('|', a.ADR_ELADR, e.POC_ADR_ODES_EMAIL, e.STAV_EMAIL, e.DRAFT_EMAIL) "
                      "FROM TEMAIL e JOIN TELADR a ON a.ID_ELADR = e.ID_ELADR_ODES_EMAIL WHERE e.ID_EMAIL = $1::bigint",
                  {mail}),
        "jana@firma.example|1|0|f");
    // An ordinary user delivers nothing and drops no record of the program.
    cdp_t uzivatel = branch->Login(loginEvy, Password);
    const struct {
        const char* Sql;
        const char* Odmitnuti;
    } odmitnute[] = {
        {"SELECT Email_receive_finish(NULL, $1::bigint)", "Přijatou poštu doručuje jen poštovní program."},
        {"CALL Zrus_Zaznamy_Uidl('x', $1::text)", "Záznamy přijatých zpráv ruší jen poštovní program."},
        // The notice's rows without its checks are the delivering routines' only.
        {"SELECT Zapis_Avizo($1::bigint, $1::bigint, NULL)", "permission denied"},
    };
    for (const auto& o : odmitnute) {
        EXPECT_TRUE(test::Sql(uzivatel, o.Sql, {mail}));
        EXPECT_TRUE(QString::fromUtf8(PQerrorMessage(uzivatel->Conn)).contains(QString::fromUtf8(o.Odmitnuti)))
            << PQerrorMessage(uzivatel->Conn);
    }
    // How many contacts hold an address, asked more often in one session
    // than the server takes to keep a plan of its own: the cleaned form of
    // the type, several holders as "2", the no-name person not counted.
    ASSERT_FALSE(test::Sql(branch->Admin(),
        "INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR) VALUES "
        "(DEJ_CIS_ID(), $1, 'E', 'jana@firma.example', 1), (DEJ_CIS_ID(), $2, 'E', 'jana@firma.example', 3), "
        "(DEJ_CIS_ID(), Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_NONAME_OSOBA')), 'E', 'nikdo@firma.example', 1), "
        "(DEJ_CIS_ID(), $1, 'T', '+420603111222', 1)",
        {eva, petr}));
    const struct {
        const char* Adresa;
        const char* Typ;
        const char* Pocet;
    } pocty[] = {
        {"petr@lumra.test", "E", "1"},
        {" Petr@Lumra.TEST ", "e", "1"},
        {"jana@firma.example", "E", "2"},
        {"nikdo@firma.example", "E", "0"},
        {"cizi@firma.example", "E", "0"},
        {"+420 603 111-222", "T", "1"},
        {"+420603111222", "E", "0"},
        {"eva@lumra.test", "E", "1"},
    };
    for (const auto& d : pocty)
        EXPECT_EQ(Hodnota("SELECT Pocet_Drzitelu_Adresy($1, $2)", {d.Adresa, d.Typ}), d.Pocet) << d.Adresa;
}

// A text without a character set is read in the sender's own (its
// address's default), else in UNKNOWN_TEXTS_CHARSET; the key goes into the
// mail's flags. The sender's is read once a pass: two mails of one sender
// read alike, and a change of it holds from the next pass.
// A mail to a distribution list's local address goes into the list's
// mailbox; its notices go to every member of a list that announces to all,
// else to its delegates only, once each.
TEST_F(MailStoringTest, AListsMailIsAnnouncedToItsMembersOrItsDelegates)
{
    qint64 eva = 0;
    qint64 petr = 0;
    branch->CreateUser(QStringLiteral("eva"), Password, QString(), &eva);
    branch->CreateUser(QStringLiteral("petr"), Password, QString(), &petr);
    const struct {
        const char* Adresa;
        bool VsemClenum;
        const char* Avizovani;
    } seznamy[] = {
        {"vsichni@lumra.test", true, "eva, petr"},
        {"delegati@lumra.test", false, "eva"},
    };
    QList<QByteArray> zpravy;
    for (const auto& s : seznamy) {
        const QString seznam = test::SqlValue(branch->Admin(),
            "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) VALUES (DEJ_CIS_ID(), 'OBSUDL', $1) RETURNING ID_OBJCT",
            {QString::fromLatin1(s.Adresa)});
        const std::pair<const char*, QVariantList> prikazy[] = {
            {"INSERT INTO TDLIST (ID_DLIST, AVIZO_VSEM_DLIST) VALUES ($1, $2)", {seznam, s.VsemClenum}},
            {"INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR, LOCAL_ELADR) "
             "VALUES (DEJ_CIS_ID(), $1, 'E', $2, 1, true)",
                {seznam, QString::fromLatin1(s.Adresa)}},
            {"INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
             "VALUES (DEJ_CIS_ID(), 181, $1, $2, 'OBSUDL', 'OBSUOSUZ'), (DEJ_CIS_ID(), 181, $1, $3, 'OBSUDL', 'OBSUOSUZ')",
                {seznam, eva, petr}},
            // Eva is the delegate.
            {"INSERT INTO TVADLU (ID_VADLU, DELEGAT_VADLU) SELECT ID_VAZBY, CASE ID_B_VAZBY WHEN $2 THEN 1 ELSE 0 END "
             "FROM TVAZBY WHERE ID_A_VAZBY = $1 AND ID_ROLES_VAZBY = 181",
                {seznam, eva}},
        };
        for (const auto& [sql, parametry] : prikazy)
            ASSERT_FALSE(test::Sql(branch->Admin(), sql, parametry)) << sql << branch->Admin()->ServerMessage.toStdString();
        zpravy << "From: jana@firma.example\r\nTo: " + QByteArray(s.Adresa) + "\r\nSubject: Pro seznam\r\nMessage-ID: <"
                      + QByteArray(s.Adresa) + ">\r\n" + Dnes() + "\r\nText\r\n";
    }
    test::TMailTestServer::Instance().NaplnSchranku(Schranka, zpravy);
    auto prijimac = Spust(Nastaveni());
    prijimac->DoContinue();
    EXPECT_TRUE(Chyby.isEmpty()) << Chyby.join(u'\n').toStdString();
    for (const auto& s : seznamy) {
        const QString mail = test::SqlValue(branch->Admin(), "SELECT ID_EMAIL FROM TEMAIL WHERE RFC_ID_MSG_EMAIL = $1",
            {QString::fromLatin1(s.Adresa)});
        ASSERT_FALSE(mail.isEmpty()) << s.Adresa;
        EXPECT_EQ(Hodnota("SELECT string_agg(o.NAZEV_OBJCT, ', ' ORDER BY o.NAZEV_OBJCT) FROM TVAZBY v "
                          "JOIN TOBJCT o ON o.ID_OBJCT = v.ID_B_VAZBY WHERE v.ID_A_VAZBY = $1::bigint AND v.ID_ROLES_VAZBY = 4",
                      {mail}),
            s.Adresa);
        EXPECT_EQ(Hodnota("SELECT string_agg(CASE v.ID_B_VAZBY WHEN $2::bigint THEN 'eva' WHEN $3::bigint THEN 'petr' "
                          "ELSE v.ID_B_VAZBY::text END, ', ' ORDER BY v.ID_B_VAZBY = $3::bigint) FROM TVAZBY v "
                          "JOIN TVAAVI a ON a.ID_VAAVI = v.ID_VAZBY WHERE v.ID_A_VAZBY = $1::bigint AND v.ID_ROLES_VAZBY = 171",
                      {mail, eva, petr}),
            s.Avizovani)
            << s.Adresa;
    }
}

TEST_F(MailStoringTest, TextsWithoutACharsetAreReadInTheSendersOne)
{
    Nastav(QStringLiteral("UNKNOWN_TEXTS_CHARSET"), QStringLiteral("ISO-8859-2"));
    ASSERT_FALSE(test::Sql(branch->Admin(),
        "INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR, DFLT_SRC_CHARSET_ELADR) "
        "VALUES (DEJ_CIS_ID(), $1, 'E', 'jana@firma.example', 1, 'WINDOWS-1250')",
        {MailerId}));
    const auto zprava = [](const QByteArray& od, const QByteArray& predmet, const QByteArray& telo) {
        return "From: " + od + "\r\nTo: prijem@lumra.test\r\nSubject: " + predmet + "\r\nMessage-ID: <" + predmet
            + "@x>\r\n" + Dnes() + "MIME-Version: 1.0\r\nContent-Type: text/plain\r\n\r\n" + telo + "\r\n";
    };
    test::TMailTestServer::Instance().NaplnSchranku(Schranka,
        {zprava("Jana <jana@firma.example>", "cp1250", "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2"),
            zprava("cizi@cizi.example", "latin2", "\xAElu\xBBou\xE8k\xFD k\xF9\xF2"),
            zprava("Jana Nova <jana@firma.example>", "cp1250-2", "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2")});
    auto prijimac = Spust(Nastaveni());
    prijimac->DoContinue();
    EXPECT_TRUE(Chyby.isEmpty()) << Chyby.join(u'\n').toStdString();
    const char* const texty = "SELECT string_agg(o.NAZEV_OBJCT || ':' || btrim(o.TEXT_OBJCT, E' \\r\\n') || ':' || "
                              "((e.FLAGS_EMAIL >> 25) & 31), ', ' ORDER BY o.NAZEV_OBJCT) FROM TEMAIL e "
                              "JOIN TOBJCT o ON o.ID_OBJCT = e.ID_EMAIL WHERE e.SOURCE_EMAIL = 'I'";
    EXPECT_EQ(Hodnota(texty), "cp1250:Žluťoučký kůň:3, cp1250-2:Žluťoučký kůň:3, latin2:Žluťoučký kůň:2");
    ASSERT_FALSE(test::Sql(branch->Admin(),
        "UPDATE TELADR SET DFLT_SRC_CHARSET_ELADR = 'ISO-8859-2' WHERE ADR_ELADR = 'jana@firma.example'"));
    test::TMailTestServer::Instance().NaplnSchranku(Schranka,
        {zprava("jana@firma.example", "zmena", "\xAElu\xBBou\xE8k\xFD k\xF9\xF2")});
    prijimac->DoContinue();
    EXPECT_TRUE(Chyby.isEmpty()) << Chyby.join(u'\n').toStdString();
    EXPECT_EQ(Hodnota(texty),
        "cp1250:Žluťoučký kůň:3, cp1250-2:Žluťoučký kůň:3, latin2:Žluťoučký kůň:2, zmena:Žluťoučký kůň:2");
}

// The mails of a pass are stored one after another by one query: each
// keeps its own subject, date, priority, receipt wish, addressees, text
// and attachments, none of the mail before it, in the pass and in the next.
TEST_F(MailStoringTest, EachMailOfAPassKeepsItsOwnValues)
{
    const auto sPrilohou = [](const QByteArray& hlavicky, const QByteArray& text, const QByteArray& priloha) {
        return "From: Jana Novotna <jana@firma.example>\r\n" + hlavicky
            + "MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"H\"\r\n\r\n"
              "--H\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + text + "\r\n--H\r\n"
              "Content-Type: application/octet-stream; name=\"" + priloha + "\"\r\n"
              "Content-Disposition: attachment; filename=\"" + priloha + "\"\r\n"
              "Content-Transfer-Encoding: base64\r\n\r\nQUJD\r\n--H--\r\n";
    };
    const QByteArray predevcirem = "Date: "
        + QDateTime::currentDateTimeUtc().addDays(-2).toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    test::TMailTestServer::Instance().NaplnSchranku(Schranka,
        {sPrilohou("To: a@jinde.example\r\nCc: b@jinde.example\r\nSubject: Prvni\r\nMessage-ID: <k-1@firma.example>\r\n"
                   "X-Priority: 1\r\nDisposition-Notification-To: jana@firma.example\r\n" + predevcirem,
             "Text prvni.", "prvni.txt"),
            "From: Jana Novotna <jana@firma.example>\r\nTo: c@jinde.example\r\n" + Dnes()
                + "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nText druhy.\r\n",
            sPrilohou("To: d@jinde.example\r\nSubject: Treti\r\nMessage-ID: <k-3@firma.example>\r\n" + Dnes(),
                "Text treti.", "treti.pdf")});
    auto prijimac = Spust(Nastaveni());
    prijimac->DoContinue();
    EXPECT_TRUE(Chyby.isEmpty()) << Chyby.join(u'\n').toStdString();
    // The query kept till the next pass holds no transaction of the receiver's sessions open.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM pg_stat_activity WHERE usename = $1 AND state <> 'idle'", {Mailer}), "0");
    test::TMailTestServer::Instance().NaplnSchranku(Schranka,
        {MailTestu("Subject: Dalsi pruchod\r\nMessage-ID: <k-4@firma.example>\r\n" + Dnes(), "Text ctvrty.\r\n")});
    prijimac->DoContinue();
    EXPECT_TRUE(Chyby.isEmpty()) << Chyby.join(u'\n').toStdString();
    const char* const sql =
        "SELECT string_agg(concat_ws('|', o.NAZEV_OBJCT, coalesce(e.PRIORITA_EMAIL, 0), e.INFO_OPEN_EMAIL, "
        "current_date - o.DAT_VZNIK_OBJCT::date, btrim(o.TEXT_OBJCT, E' \\r\\n'), "
        "coalesce(e.STRUKT_EMAIL LIKE '%prvni.txt%', false), coalesce(e.STRUKT_EMAIL LIKE '%treti.pdf%', false), "
        "(SELECT string_agg(x.ADRESA_VAOZX || ':' || x.DRUH_KOPIE_VAOZX, ' ' ORDER BY x.ID_VAOZX) FROM TVAOZX x "
        "WHERE x.ID_EMAIL_VAOZX = e.ID_EMAIL)), ', ' ORDER BY o.ID_OBJCT) "
        "FROM TEMAIL e JOIN TOBJCT o ON o.ID_OBJCT = e.ID_EMAIL WHERE e.SOURCE_EMAIL = 'I'";
    EXPECT_EQ(Hodnota(sql),
        "Prvni|5|1|2|Text prvni.|t|f|a@jinde.example:0 b@jinde.example:1, "
        "<bez popisu>|0|0|0|Text druhy.|f|f|c@jinde.example:0, "
        "Treti|0|0|0|Text treti.|f|t|d@jinde.example:0, "
        "Dalsi pruchod|0|0|0|Text ctvrty.|f|f|prijem@lumra.test:0");
}

// The rules decide in their order, the first that matches; each case
// gives the rules, one mail, and whether it was refused (by which rule).
TEST_F(MailStoringTest, SpamRulesDecideInTheirOrder)
{
    // The sender is a known address of a contact (the mail user).
    ASSERT_FALSE(test::Sql(branch->Admin(),
        "INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR) "
        "VALUES (DEJ_CIS_ID(), $1, 'E', 'jana@firma.example', 1)",
        {MailerId}));
    // A mail sent from here, which a failure notice may answer.
    const QString odeslana = test::SqlValue(branch->Admin(), "SELECT CREATE_OBJCT('OBKOEM', 'Nabídka')");
    ASSERT_FALSE(test::Sql(branch->Admin(),
        "INSERT INTO TKOMUN (ID_KOMUN) SELECT $1::bigint WHERE NOT EXISTS (SELECT 1 FROM TKOMUN WHERE ID_KOMUN = $1::bigint)",
        {odeslana}));
    ASSERT_FALSE(test::Sql(branch->Admin(),
        "INSERT INTO TEMAIL (ID_EMAIL) SELECT $1::bigint WHERE NOT EXISTS (SELECT 1 FROM TEMAIL WHERE ID_EMAIL = $1::bigint)",
        {odeslana}));
    ASSERT_FALSE(test::Sql(branch->Admin(),
        "UPDATE TEMAIL SET SOURCE_EMAIL = 'K', STAV_EMAIL = 0, RFC_ID_MSG_EMAIL = 'LumraId-1-obchod@lumra.test' "
        "WHERE ID_EMAIL = $1::bigint",
        {odeslana}));
    const QByteArray pdf = "Subject: Faktura\r\nMessage-ID: <pdf-%1@firma.example>\r\n" + Dnes()
        + "MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"B\"\r\n\r\n--B\r\n"
          "Content-Type: text/plain\r\n\r\nText.\r\n--B\r\nContent-Type: application/pdf\r\n"
          "Content-Disposition: attachment; filename=\"Faktura.PDF\"\r\n\r\n%PDF\r\n--B--\r\n";
    const auto mail = [](const QByteArray& od, const QByteArray& zbytek) {
        return "From: " + od + "\r\nTo: prijem@lumra.test\r\n" + zbytek;
    };
    const struct {
        const char* Pravidla; // type:value:action, separated by ","
        QByteArray Zprava;
        const char* Odmitnuto; // the refusing rule, empty when received
    } pripady[] = {
        // A known contact passes before a subject rule.
        {"EA::P,SO:vyhra:O", mail("jana@firma.example", "Subject: Vase vyhra\r\nMessage-ID: <a1@x>\r\n\r\nT\r\n"), ""},
        {"SO:vyhra:O,EA::P", mail("jana@firma.example", "Subject: Vase vyhra\r\nMessage-ID: <a2@x>\r\n\r\nT\r\n"),
            "SO"},
        // A domain in any letter case; a value longer than the sender never matches.
        {"OK:@SPAM.example:O", mail("Info <info@Spam.Example>", "Subject: A\r\nMessage-ID: <a3@x>\r\n\r\nT\r\n"), "OK"},
        {"OK:a-much-longer-value@spam.example:O", mail("x@spam.example", "Subject: A\r\nMessage-ID: <a4@x>\r\n\r\nT\r\n"),
            ""},
        // An attachment's extension with and without its dot; a name needs all of it.
        {"AT:.pdf:O", mail("x@cizi.example", QByteArray(pdf).replace("%1", "1")), "AT"},
        {"AT:pdf:O", mail("x@cizi.example", QByteArray(pdf).replace("%1", "2")), "AT"},
        {"AJ:faktura:O", mail("x@cizi.example", QByteArray(pdf).replace("%1", "3")), ""},
        {"AJ:faktura.pdf:O", mail("x@cizi.example", QByteArray(pdf).replace("%1", "4")), "AJ"},
        // A failure notice that answers nothing sent from here is refused.
        {"FD::O", mail("MAILER-DAEMON@cizi.example", "Subject: failure notice\r\nMessage-ID: <a5@x>\r\n\r\nT\r\n"), "FD"},
        {"FD::O,SO:zaplnena:O",
            mail("MAILER-DAEMON@cizi.example", "Subject: Returned mail: schranka zaplnena\r\nMessage-ID: <a8@x>\r\n"
                                               "In-Reply-To: <LumraId-1-obchod@lumra.test>\r\n\r\nT\r\n"),
            "SO"},
        {"FD::O", mail("MAILER-DAEMON@cizi.example", "Subject: Returned mail\r\nMessage-ID: <a9@x>\r\n"
                                                     "References: <LumraId-1-obchod@lumra.test>\r\n\r\nT\r\n"),
            ""},
        {"FD::O", mail("MAILER-DAEMON@cizi.example", "Subject: Returned mail\r\nMessage-ID: <a10@x>\r\n"
                                                     "In-Reply-To: <cizi@cizi.example>\r\n\r\nT\r\n"),
            "FD"},
        // No addressee is a local address.
        {"VP::O", mail("x@cizi.example", "Subject: B\r\nMessage-ID: <a6@x>\r\n\r\nT\r\n"), "VP"},
        {"TO:levne:O", mail("x@cizi.example", "Subject: C\r\nMessage-ID: <a7@x>\r\n\r\nKupte LEVNE\r\n"), "TO"},
    };
    auto prijimac = Spust(Nastaveni());
    for (const auto& p : pripady) {
        ASSERT_FALSE(test::Sql(branch->Admin(), "DELETE FROM TFSPAM"));
        int poradi = 0;
        for (const QString& pravidlo : QString::fromLatin1(p.Pravidla).split(u',')) {
            const QStringList casti = pravidlo.split(u':');
            ASSERT_FALSE(test::Sql(branch->Admin(),
                "INSERT INTO TFSPAM (ORDER_FSPAM, TYPE_FSPAM, VALUE_FSPAM, RECEIVE_FSPAM) VALUES ($1, $2, $3, $4)",
                {++poradi, casti[0], casti[1].isEmpty() ? QVariant() : QVariant(casti[1]), casti[2]}));
        }
        const QString pocet = test::SqlValue(branch->Admin(), "SELECT count(*) FROM TXSPAM");
        test::TMailTestServer::Instance().NaplnSchranku(Schranka, {p.Zprava});
        prijimac->DoContinue();
        const QString typ = test::SqlValue(branch->Admin(),
            "SELECT coalesce((SELECT TYPE_XSPAM FROM TXSPAM ORDER BY ID_XSPAM DESC LIMIT 1 OFFSET 0), '') "
            "WHERE (SELECT count(*) FROM TXSPAM) > $1::bigint",
            {pocet});
        EXPECT_EQ(typ.toStdString(), p.Odmitnuto) << p.Pravidla;
    }
    EXPECT_TRUE(Chyby.isEmpty()) << Chyby.join(u'\n').toStdString();
}

// A released mail is stored though its rule would refuse it again (files
// skip the filter); its record goes once it is stored.
TEST_F(MailStoringTest, ReleasedSpamIsStored)
{
    ASSERT_FALSE(test::Sql(branch->Admin(),
        "INSERT INTO TFSPAM (ORDER_FSPAM, TYPE_FSPAM, VALUE_FSPAM, RECEIVE_FSPAM) VALUES (1, 'SO', 'vyhra', 'O')"));
    ASSERT_FALSE(test::Sql(branch->Admin(),
        "INSERT INTO TXSPAM (EADR_SENDER_XSPAM, SUBJECT_XSPAM, TYPE_XSPAM, VALUE_XSPAM, EML_DATA_XSPAM, "
        "STAV_PRIJMU_XSPAM) VALUES ('jana@firma.example', 'Vase vyhra', 'SO', 'vyhra', $1, 1), "
        "('jana@firma.example', 'Nepropusteno', 'SO', 'vyhra', $2, 0)",
        {QString::fromLatin1(MailTestu("Subject: Vase vyhra\r\nMessage-ID: <r-1@firma.example>\r\n" + Dnes())),
            QString::fromLatin1(MailTestu("Subject: Nepropusteno\r\n"))}));
    auto prijimac = Spust(Nastaveni());
    prijimac->DoContinue();
    EXPECT_TRUE(Chyby.isEmpty()) << Chyby.join(u'\n').toStdString();
    EXPECT_TRUE(Zapsano(QStringLiteral("Existují \"spamy\" označené pro legální vstup do systému v počtu 1")));
    EXPECT_EQ(Hodnota("SELECT string_agg(o.NAZEV_OBJCT, ', ') FROM TEMAIL e JOIN TOBJCT o ON o.ID_OBJCT = e.ID_EMAIL "
                      "WHERE e.SOURCE_EMAIL = 'I'"),
        "Vase vyhra");
    EXPECT_EQ(Hodnota("SELECT string_agg(SUBJECT_XSPAM, ', ') FROM TXSPAM"), "Nepropusteno");
    EXPECT_EQ(Hodnota("SELECT USE_COUNT_FSPAM FROM TFSPAM"), "0");
    EXPECT_TRUE(Zapsano(QStringLiteral("Import EML - konec")));
}

// Two import definitions whose masks match the same file: the first
// imports it and moves it into "Archiv", the second finds it no more.
TEST_F(MailStoringTest, TheImportFilesOfAPass)
{
    const QString slozka = Slozka.filePath(QStringLiteral("importy"));
    ASSERT_TRUE(QDir().mkpath(slozka));
    QFile soubor(slozka + QStringLiteral("/objednavka.txt"));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write("1;2;3\n");
    soubor.close();
    // The import routine of the definition answers an existing object as the new one.
    for (const char* kod : {"K", "L"}) {
        const QByteArray rutina = "CREATE FUNCTION Imp_OBDMBE_M_" + QByteArray(kod) + "(FileName text, FileExt text, "
            "KodTridy text, Matricni text, KodDef text, ObsahSouboru bytea DEFAULT NULL) RETURNS bigint "
            "LANGUAGE sql AS $$ SELECT " + QByteArray::number(MailerId) + "::bigint $$";
        ASSERT_FALSE(test::Sql(branch->Admin(), rutina.constData()));
    }
    ASSERT_FALSE(test::Sql(branch->Admin(),
        "INSERT INTO TDFIMP (ID_DFIMP, NAZEV_DFIMP, KOD_TRIDY_DFIMP, DRUH_DFIMP, MATRICNI_DFIMP, KOD_DFIMP, "
        "FILE_NAME_MASK_DFIMP) VALUES (DEJ_CIS_ID(), 'Objednávky', 'OBDMBE', 'A', 'M', 'K', $1), "
        "(DEJ_CIS_ID(), 'Vše', 'OBDMBE', 'A', 'M', 'L', $2)",
        {slozka + QStringLiteral("/obj*.txt"), slozka + QStringLiteral("/*.txt")}));
    auto prijimac = Spust(Nastaveni());
    prijimac->DoContinue();
    EXPECT_TRUE(Chyby.isEmpty()) << Chyby.join(u'\n').toStdString();
    EXPECT_EQ(Radky.filter(QStringLiteral("Nalezen importní soubor: objednavka.txt")).size(), 1);
    EXPECT_TRUE(QFile::exists(slozka + QStringLiteral("/Archiv/objednavka.txt")));
    EXPECT_FALSE(QFile::exists(soubor.fileName()));
}

// A mail the server refuses to store stays on the server with its error
// block, and the mails after it are stored.
TEST_F(MailStoringTest, AMailThatFailsToStoreStaysOnTheServer)
{
    Odmitni("TOBJCT", "NEW.NAZEV_OBJCT = 'Nelze'", "Zásilku nelze uložit");
    test::TMailTestServer::Instance().NaplnSchranku(Schranka,
        {MailTestu("Subject: Nelze\r\nMessage-ID: <n-1@firma.example>\r\n" + Dnes()),
            MailTestu("Subject: Lze\r\nMessage-ID: <l-1@firma.example>\r\n" + Dnes())});
    auto prijimac = Spust(Nastaveni());
    prijimac->DoContinue();
    const QStringList blok = Od(QStringLiteral("V proceduře PrijmiMail došlo k chybě:"));
    ASSERT_FALSE(blok.isEmpty()) << Radky.join(u'\n').toStdString();
    EXPECT_TRUE(Chyby.contains(blok.first()));
    EXPECT_FALSE(Zapsano(QStringLiteral("Mail číslo 1 byl z POP3 serveru smazán")));
    EXPECT_TRUE(Zapsano(QStringLiteral("Mail číslo 2 byl z POP3 serveru smazán")));
    Radky.clear();
    prijimac->DoContinue();
    EXPECT_TRUE(Zapsano(QStringLiteral("Počet zásilek ve schránce : 1")));
    EXPECT_EQ(Hodnota("SELECT string_agg(o.NAZEV_OBJCT, ', ') FROM TEMAIL e JOIN TOBJCT o ON o.ID_OBJCT = e.ID_EMAIL "
                      "WHERE e.SOURCE_EMAIL = 'I'"),
        "Lze");
}

// A mail is stored with its addressees or not at all: an addressee row the
// server refuses leaves no mail row behind (the mail stays on the server),
// and the next pass stores it once, with all its addressees.
TEST_F(MailStoringTest, AMailIsStoredWithItsAddresseesOrNotAtAll)
{
    Odmitni("TVAOZX", "NEW.ADRESA_VAOZX = 'odmitnuty@jinde.example'", "Adresáta nelze uložit");
    test::TMailTestServer::Instance().NaplnSchranku(Schranka,
        {"From: Jana Novotna <jana@firma.example>\r\nTo: prijem@lumra.test, odmitnuty@jinde.example\r\n"
         "Subject: Odmitnuty\r\nMessage-ID: <o-1@firma.example>\r\n" + Dnes()
                + "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nText.\r\n"});
    auto prijimac = Spust(Nastaveni());
    prijimac->DoContinue();
    EXPECT_FALSE(Od(QStringLiteral("V proceduře PrijmiMail došlo k chybě:")).isEmpty()) << Radky.join(u'\n').toStdString();
    EXPECT_FALSE(Zapsano(QStringLiteral("Mail číslo 1 byl z POP3 serveru smazán")));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE NAZEV_OBJCT = 'Odmitnuty'"), "0");
    ASSERT_FALSE(test::Sql(branch->Admin(), "DROP TRIGGER test_odmitni ON TVAOZX"));
    Chyby.clear();
    prijimac->DoContinue();
    EXPECT_TRUE(Chyby.isEmpty()) << Chyby.join(u'\n').toStdString();
    EXPECT_TRUE(Zapsano(QStringLiteral("Mail číslo 1 byl z POP3 serveru smazán")));
    EXPECT_EQ(Hodnota("SELECT count(*) || ':' || string_agg(x.ADRESA_VAOZX, ' ' ORDER BY x.ID_VAOZX) FROM TOBJCT o "
                      "JOIN TVAOZX x ON x.ID_EMAIL_VAOZX = o.ID_OBJCT WHERE o.NAZEV_OBJCT = 'Odmitnuty'"),
        "2:prijem@lumra.test odmitnuty@jinde.example");
}

// The finish and the POP3 record go together: when either is refused the
// stored mail stays on the server (finished when only its record was
// refused), and once the server takes them again the next pass finishes
// it, records it and deletes it without storing it twice.
TEST_F(MailStoringTest, AFailedFinishOrRecordKeepsTheMailOnTheServerAndStoresItOnce)
{
    ASSERT_FALSE(test::Sql(branch->Admin(),
        "CREATE FUNCTION test_odmitni_zapis() RETURNS trigger LANGUAGE plpgsql AS "
        "$$ BEGIN RAISE EXCEPTION 'Zápis odmítnut'; END $$"));
    struct TPripad {
        const char* Predmet;
        const char* Spoust;
        const char* Zruseni;
        const char* Hlaseni;
        const char* StavPoPrvnim;
    };
    const TPripad pripady[] = {
        {"Bez zaznamu", "CREATE TRIGGER test_odmitni BEFORE INSERT ON TPOPUI FOR EACH ROW EXECUTE FUNCTION test_odmitni_zapis()",
            "DROP TRIGGER test_odmitni ON TPOPUI", "se nepodařilo zapsat, mail zůstává na serveru", "0"},
        {"Bez dokonceni",
            "CREATE TRIGGER test_odmitni BEFORE UPDATE ON TEMAIL FOR EACH ROW WHEN (NEW.STAV_EMAIL = 0 AND "
            "OLD.STAV_EMAIL <> 0) EXECUTE FUNCTION test_odmitni_zapis()",
            "DROP TRIGGER test_odmitni ON TEMAIL", "V proceduře PrijmiMail došlo k chybě:", "1"},
    };
    const char* const stav = "SELECT count(*) || ':' || sum(sign(e.STAV_EMAIL)) FROM TEMAIL e "
                             "JOIN TOBJCT o ON o.ID_OBJCT = e.ID_EMAIL WHERE o.NAZEV_OBJCT = $1";
    auto prijimac = Spust(Nastaveni());
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Predmet);
        const QByteArray predmet(p.Predmet);
        const QVariantList nazev = {QString::fromLatin1(predmet)};
        ASSERT_FALSE(test::Sql(branch->Admin(), p.Spoust));
        test::TMailTestServer::Instance().NaplnSchranku(Schranka,
            {MailTestu("Subject: " + predmet + "\r\nMessage-ID: <" + predmet.toLower().replace(' ', '-')
                + "@firma.example>\r\n" + Dnes())});
        Radky.clear();
        prijimac->DoContinue();
        EXPECT_TRUE(Zapsano(QString::fromUtf8(p.Hlaseni))) << Radky.join(u'\n').toStdString();
        EXPECT_FALSE(Zapsano(QStringLiteral("Mail číslo 1 byl z POP3 serveru smazán")));
        EXPECT_EQ(Hodnota(stav, nazev), std::string("1:") + p.StavPoPrvnim);
        EXPECT_EQ(Hodnota("SELECT count(*) FROM TPOPUI"), "0");
        ASSERT_FALSE(test::Sql(branch->Admin(), p.Zruseni));
        Radky.clear();
        prijimac->DoContinue();
        EXPECT_TRUE(Zapsano(QStringLiteral("* Tento mail již v databázi existuje, nový se nevytvoří !!")));
        EXPECT_TRUE(Zapsano(QStringLiteral("Mail číslo 1 byl z POP3 serveru smazán")));
        EXPECT_EQ(Hodnota(stav, nazev), "1:0");
        EXPECT_EQ(Hodnota("SELECT count(*) FROM TPOPUI"), "1");
        Radky.clear();
        prijimac->DoContinue();
        EXPECT_TRUE(Zapsano(QStringLiteral(" - schránka je prázdná")));
    }
}

// Dovecot killed after the first mail was stored and deleted: the deletion
// never took effect, yet after the next pass each mail is stored once
// (also one without a Message-ID) and the mailbox is empty.
TEST_F(MailStoringTest, AKilledServerBringsNothingTwice)
{
    test::TDovecotTestu dovecot(SlozkaDovecotu());
    dovecot.NaplnSchranku(Schranka, {MailTestu("Subject: Prvni bez ID\r\n" + Dnes()),
                                        MailTestu("Subject: Druhy\r\nMessage-ID: <d-2@firma.example>\r\n" + Dnes())});
    NastavSchranku(QString::number(dovecot.Pop3Port()), Schranka.Heslo);
    auto prijimac = Spust(Nastaveni());
    auto zapis = Log.OnOkno;
    bool zastaven = false;
    Log.OnOkno = [&](const QString& radek, bool chyba) {
        zapis(radek, chyba);
        if (!zastaven && radek.contains(QStringLiteral("Mail číslo 1 byl z POP3 serveru smazán"))) {
            zastaven = true;
            dovecot.Zastav();
        }
    };
    prijimac->DoContinue();
    ASSERT_TRUE(zastaven);
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TEMAIL WHERE SOURCE_EMAIL = 'I'"), "1");
    dovecot.Spust();
    prijimac->DoContinue();
    prijimac->DoContinue();
    EXPECT_EQ(Hodnota("SELECT string_agg(o.NAZEV_OBJCT, ', ' ORDER BY o.NAZEV_OBJCT) FROM TEMAIL e "
                      "JOIN TOBJCT o ON o.ID_OBJCT = e.ID_EMAIL WHERE e.SOURCE_EMAIL = 'I'"),
        "Druhy, Prvni bez ID");
    EXPECT_TRUE(Zapsano(QStringLiteral(" - schránka je prázdná")));
    // The next pass with a message drops both records of the gone ones
    // and keeps that of the new one.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TPOPUI"), "2");
    dovecot.NaplnSchranku(Schranka, {MailTestu("Subject: Treti\r\nMessage-ID: <t-3@firma.example>\r\n" + Dnes())});
    prijimac->DoContinue();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TEMAIL WHERE SOURCE_EMAIL = 'I'"), "3");
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TPOPUI"), "1");
}

class ReceiveServiceTest : public SluzbaPostyFixture<MailReceiverTest> {
protected:
    ReceiveServiceTest() { CestaProgramu = QStringLiteral(LUMRA_MAIL_RECEIVE_PROGRAM); }
};

// Started, paused, continued and stopped through signals; ready once the
// engine has started; the journal's lines carry their priority.
TEST_F(ReceiveServiceTest, TheServiceAnswersTheManager)
{
    // Without settings nothing starts: the log names what is missing.
    Spust();
    EXPECT_EQ(Konec(), 2);
    EXPECT_TRUE(Vystup.contains(QStringLiteral("<3>Chybí nastavení přijímače: ServerName, Application, UserName, "
                                               "Password")))
        << Vystup.toStdString();
    EXPECT_FALSE(Spravce.Radky.contains(QStringLiteral("READY=1")));

    test::TMailTestServer::Instance().NaplnSchranku(Schranka, {ZpravaZDat("objednavka.eml")});
    ASSERT_NO_FATAL_FAILURE(NastavUloziste());
    Vystup.clear();
    Spust();
    ASSERT_TRUE(Spravce.Cekej(QStringLiteral("READY=1"))) << Vystup.toStdString();
    EXPECT_TRUE(Spravce.Radky.contains(QStringLiteral("STATUS=Přijímač běží")));
    // The first pass stores the mail and deletes it; the next finds the mailbox empty.
    ASSERT_TRUE(VeVystupu(QStringLiteral("Mail číslo 1 byl z POP3 serveru smazán")));
    EXPECT_TRUE(Vystup.contains(QStringLiteral("<6>")));
    Signal(SIGUSR1);
    ASSERT_TRUE(Spravce.Cekej(QStringLiteral("STATUS=Přijímač pozastaven")));
    Signal(SIGUSR2);
    ASSERT_TRUE(VeVystupu(QStringLiteral(" - schránka je prázdná")));
    Signal(SIGTERM);
    EXPECT_EQ(Konec(), 0) << Vystup.toStdString();
    EXPECT_TRUE(Spravce.Cekej(QStringLiteral("STOPPING=1")));
    EXPECT_TRUE(Vystup.contains(QStringLiteral("TKUserMailReceiver.UkonciVsechno - end")));
    // The log file of the service's log folder holds the same lines.
    const QStringList logy = QDir(Slozka.filePath(QStringLiteral("journal"))).entryList({QStringLiteral("*_rcv_*.log")});
    ASSERT_EQ(logy.size(), 1);
    QFile log(Slozka.filePath(QStringLiteral("journal/")) + logy.first());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("=== START přijímače ===")));
    EXPECT_TRUE(text.contains(QStringLiteral("=== KONEC přijímače (požadavek na ukončení) ===")));
}

// How the service ends tells the manager whether to start it again: the
// nightly clean-up ends it with 0, a server that went away with a failure.
TEST_F(ReceiveServiceTest, TheServiceEndsWithTheCodeOfItsCause)
{
    struct TPripad {
        const char* Nazev;
        std::function<void()> Priprava;
        int Kod;
        const char* Radek;
    };
    const TPripad pripady[] = {
        {"noční úklid",
            [this] {
                Nastav(QStringLiteral("BLOKACE_KLIENTU"), QStringLiteral("TRUE"), QString(), QStringLiteral("LUMRAVIA"));
            },
            0, "Automaticky se ukončuje - probíhá noční úklid"},
        {"ztráta serveru",
            [this] {
                ASSERT_FALSE(test::Sql(branch->Admin(),
                    "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = lower($1)", {Mailer}));
            },
            3, "Konec práce po ztrátě spojení s SQL serverem"},
    };
    ASSERT_NO_FATAL_FAILURE(NastavUloziste());
    Nastav(QStringLiteral("AUTO_STOP_MAILERS"), QStringLiteral("TRUE"));
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.Nazev);
        Nastav(QStringLiteral("BLOKACE_KLIENTU"), QStringLiteral("FALSE"), QString(), QStringLiteral("LUMRAVIA"));
        Vystup.clear();
        Spravce.Radky.clear();
        Spust();
        ASSERT_TRUE(Spravce.Cekej(QStringLiteral("READY=1"))) << Vystup.toStdString();
        pripad.Priprava();
        Signal(SIGUSR2);
        EXPECT_EQ(Konec(), pripad.Kod) << Vystup.toStdString();
        EXPECT_TRUE(Vystup.contains(QString::fromUtf8(pripad.Radek))) << Vystup.toStdString();
    }
}

// A pause or continue that comes after the program has ended its service
// object (as it tears down) is ignored: a manager's late signal once made
// a receiver that lost its server die by the signal instead of its code 3.
TEST(MailServiceSignals, ALateSignalDoesNotKillTheEndingProgram)
{
    struct TBezOvladace : TSluzbaPosty {
        TBezOvladace() : TSluzbaPosty(false, QStringLiteral("Přijímač"), QStringLiteral("přijímače"), QStringLiteral("rcv")) {}
        std::unique_ptr<TDMoPostovniDemon> VytvorOvladac(TKLogPosty*) override { return nullptr; }
    };
    std::make_unique<TBezOvladace>().reset();
    for (const int cislo : {SIGUSR1, SIGUSR2})
        EXPECT_EQ(raise(cislo), 0);
    struct sigaction akce{};
    sigaction(SIGUSR2, nullptr, &akce);
    EXPECT_EQ(akce.sa_handler, SIG_IGN);
}

// The import command beside a running receiver: EML files go into the
// folder chosen, by the relation its kind takes, ZFO files as data
// messages; a folder that takes no mails and a file of another extension
// are refused with their texts.
TEST_F(ReceiveServiceTest, TheImportCommandLinksTheMailsIntoAFolder)
{
    ASSERT_NO_FATAL_FAILURE(NastavUloziste());
    const auto admin = [this](const char* sql, const QVariantList& params = {}) {
        return test::SqlValue(branch->Admin(), sql, params).toStdString();
    };
    const auto slozka = [&](const char* trida, const char* nazev) {
        return QString::fromStdString(admin("SELECT CREATE_OBJCT($1, $2, $3::bigint)",
            {QString::fromLatin1(trida), QString::fromUtf8(nazev), MailerId}));
    };
    const QString komunikace = slozka("OBSLSK", "Zakázka Novák");
    const QString ucetni = slozka("OBSLPS", "Spisy");
    const QString dokumenty = slozka("OBSLDS", "Dokumenty");
    const QString vyhledavaci = slozka("OBSLVS", "Hledání");
    ASSERT_FALSE(test::Sql(branch->Admin(), "INSERT INTO TSLVYH (ID_SLVYH) VALUES ($1::bigint) ON CONFLICT DO NOTHING",
        {vyhledavaci}));
    const auto soubor = [&](const char* jmeno, const QByteArray& obsah) {
        QFile f(Slozka.filePath(QString::fromUtf8(jmeno)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        return f.fileName();
    };
    const QString prvni = soubor("prvni.eml", MailTestu("Subject: Import do komunikace\r\nMessage-ID: <imp-1@firma.example>\r\n"));
    const QString druhy = soubor("druhy.EML", MailTestu("Subject: Import do spisu\r\nMessage-ID: <imp-2@firma.example>\r\n"));
    const QString text = soubor("poznamka.txt", "nic\n");
    const QString prazdny = soubor("prazdna.zfo", QByteArray());
    // A receiver of the branch holds its lock meanwhile: the import is no second receiver.
    Spust();
    ASSERT_TRUE(Spravce.Cekej(QStringLiteral("READY=1"))) << Vystup.toStdString();
    const struct {
        const char* Nazev;
        QString Slozka;
        QStringList Soubory;
        int Kod;
        std::string Radek;
    } pripady[] = {
        {"komunikace", komunikace, {prvni, prazdny}, 1, "Mail byl propojen do složky Zakázka Novák"},
        {"účetní složka", ucetni, {text, druhy}, 1, "Soubor \"" + text.toStdString() + "\" má nepodporovanou příponu \".txt\". Vyberte jiný soubor."},
        {"vyhledávací", vyhledavaci, {prvni}, 2, "Do složky \"Hledání\" nelze zásilku propojit, složka je vyhledávací."},
        {"uživatel", QString::number(MailerId), {prvni}, 2, "Do této složky nelze propojovat."},
        // A folder of a kind no relation takes a mail into: imported, not linked.
        {"dokumenty", dokumenty, {prvni}, 0, "* Tento mail již v databázi existuje, nový se nevytvoří !!"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        QProcess import;
        import.setProcessChannelMode(QProcess::MergedChannels);
        import.start(CestaProgramu,
            QStringList{QStringLiteral("--import"), QStringLiteral("--folder=") + p.Slozka} + p.Soubory);
        ASSERT_TRUE(import.waitForFinished(60000));
        const QString vystup = QString::fromUtf8(import.readAll());
        EXPECT_EQ(import.exitCode(), p.Kod) << vystup.toStdString();
        EXPECT_TRUE(vystup.contains(QString::fromStdString(p.Radek))) << vystup.toStdString();
        EXPECT_FALSE(vystup.contains(QStringLiteral("vícenásobné spuštění"))) << vystup.toStdString();
    }
    EXPECT_EQ(admin("SELECT string_agg(o.NAZEV_OBJCT || ':' || v.ID_ROLES_VAZBY || ':' || f.NAZEV_OBJCT, ', ' "
                    "ORDER BY o.NAZEV_OBJCT) FROM TEMAIL e JOIN TOBJCT o ON o.ID_OBJCT = e.ID_EMAIL "
                    "JOIN TVAZBY v ON v.ID_A_VAZBY = e.ID_EMAIL JOIN TOBJCT f ON f.ID_OBJCT = v.ID_B_VAZBY "
                    "WHERE f.TRIDA_OBJCT LIKE 'OBSL%'"),
        "Import do komunikace:197:Zakázka Novák, Import do spisu:102:Spisy");
    EXPECT_EQ(admin("SELECT count(*) FROM TEMAIL WHERE SOURCE_EMAIL = 'I'"), "2");
    // The imported files stay where they were.
    EXPECT_TRUE(QFile::exists(prvni) && QFile::exists(druhy));
    Signal(SIGTERM);
    EXPECT_EQ(Konec(), 0) << Vystup.toStdString();
}

// The installation's settings and secret: written once with modes only
// their owner may read, kept when run again, modes put right; a name that
// would break the settings file is refused.
TEST(MailServiceInstall, TheSettingsAndTheSecretAreWrittenOnce)
{
    QTemporaryDir koren;
    const auto instaluj = [&](const QStringList& parametry) {
        QProcess skript;
        skript.setProcessChannelMode(QProcess::MergedChannels);
        skript.start(QStringLiteral(LUMRA_MAIL_INSTALL_SCRIPT),
            QStringList{QStringLiteral("--no-user"), QStringLiteral("--root"), koren.path()} + parametry);
        EXPECT_TRUE(skript.waitForFinished(30000));
        return skript.exitCode();
    };
    ASSERT_EQ(instaluj({QStringLiteral("--server"), QStringLiteral("firma"), QStringLiteral("--branch"),
                  QStringLiteral("LUMRA1")}),
        0);
    const QString slozka = koren.filePath(QStringLiteral("etc/lumravia"));
    const QString heslo = slozka + QStringLiteral("/lumramailer.pw");
    const auto mod = [](const QString& cesta) { return QFileInfo(cesta).permissions() & 0x7777; };
    EXPECT_EQ(mod(slozka), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                               | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser
                               | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    const QFileDevice::Permissions jenVlastnik =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    EXPECT_EQ(mod(heslo), jenVlastnik);
    EXPECT_EQ(mod(slozka + QStringLiteral("/machine.reg")), jenVlastnik);
    const QString vygenerovane = VychoziHesloDemonu(heslo);
    EXPECT_EQ(vygenerovane.size(), 32);

    const QByteArray puvodni = qgetenv("LUMRA_CONFIG_DIR");
    qputenv("LUMRA_CONFIG_DIR", slozka.toUtf8());
    TKNastaveniDemonu n = TKNastaveniDemonu::Nacti();
    EXPECT_EQ(n.Server, QStringLiteral("firma"));
    EXPECT_EQ(n.Aplikace, QStringLiteral("LUMRA1"));
    EXPECT_EQ(n.Login, QStringLiteral("LUMRAMAILER"));
    EXPECT_EQ(n.Heslo, QStringLiteral("DEFAULT"));
    EXPECT_EQ(n.SouborVychozihoHesla, heslo);
    {
        // The firm's own value and a mode others may read.
        TRegistry reg;
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey(TKNastaveniDemonu::Klic, true));
        reg.WriteString(QStringLiteral("ServerName"), QStringLiteral("jiny"));
    }
    QFile::setPermissions(heslo, jenVlastnik | QFileDevice::ReadOther);
    EXPECT_EQ(instaluj({QStringLiteral("--server"), QStringLiteral("firma")}), 0);
    EXPECT_EQ(TKNastaveniDemonu::Nacti().Server, QStringLiteral("jiny"));
    EXPECT_EQ(mod(heslo), jenVlastnik);
    EXPECT_EQ(VychoziHesloDemonu(heslo), vygenerovane);
    qputenv("LUMRA_CONFIG_DIR", puvodni);

    EXPECT_EQ(instaluj({QStringLiteral("--branch"), QStringLiteral("X]\nPassword=sz:tajne")}), 2);
    EXPECT_EQ(instaluj({QStringLiteral("--neznamy")}), 2);
}

// The units as systemd reads them.
TEST(MailServiceUnits, TheUnitsAreOnesSystemdAccepts)
{
    const struct {
        const char* Soubor;
        const char* Program;
        const char* Jmeno;
    } jednotky[] = {
        {LUMRA_MAIL_RECEIVE_UNIT, LUMRA_MAIL_RECEIVE_PROGRAM, "lumra-mail-receive"},
        {LUMRA_MAIL_SEND_UNIT, LUMRA_MAIL_SEND_PROGRAM, "lumra-mail-send"},
    };
    const QString analyze = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
    for (const auto& jednotka : jednotky) {
        SCOPED_TRACE(jednotka.Jmeno);
        QFile soubor(QString::fromUtf8(jednotka.Soubor));
        ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(soubor.readAll());
        const QString nazev = QString::fromLatin1(jednotka.Jmeno);
        for (const QString& radek : {QStringLiteral("Type=notify"), QStringLiteral("Restart=on-failure"),
                 QStringLiteral("User=lumramail"), QStringLiteral("LogsDirectory=lumravia"),
                 QStringLiteral("RestartPreventExitStatus=2 4"), QStringLiteral("ExecStart=/usr/bin/%1 --service").arg(nazev)})
            EXPECT_TRUE(text.split(u'\n').contains(radek)) << radek.toStdString();
        if (analyze.isEmpty())
            continue;
        QTemporaryDir slozka;
        text.replace(QStringLiteral("/usr/bin/") + nazev, QString::fromUtf8(jednotka.Program));
        QFile kopie(slozka.filePath(nazev + QStringLiteral(".service")));
        ASSERT_TRUE(kopie.open(QIODevice::WriteOnly));
        kopie.write(text.toUtf8());
        kopie.close();
        QProcess overeni;
        overeni.setProcessChannelMode(QProcess::MergedChannels);
        overeni.start(analyze, {QStringLiteral("verify"), kopie.fileName()});
        ASSERT_TRUE(overeni.waitForFinished(60000));
        // It warns of what it ignores without failing.
        EXPECT_EQ(QString::fromUtf8(overeni.readAll()).trimmed().toStdString(), "");
        EXPECT_EQ(overeni.exitCode(), 0);
    }
    if (analyze.isEmpty())
        GTEST_SKIP() << "systemd-analyze is not installed";
}

} // namespace
