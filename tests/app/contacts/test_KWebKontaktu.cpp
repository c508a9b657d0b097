// The web pages about a contact: the register, insolvency and map
// addresses built from a name, IČO or birth number (every value encoded
// whole, the registers' letters in their code page), only web addresses
// opened; the viewer's bottom panel loading its page from a server of the
// test on 127.0.0.1 (the register's host set to it); the tab "Web" with the
// contact's URL documents; and the web shop login of the tab "eShop".
#include "app/contacts/FmeViewKontakt.h"
#include "app/contacts/FramEshopKontaktu.h"
#include "app/contacts/KWebKontaktu.h"
#include "app/viewers/base/KZalozkaProhlizece.h"
#include "app/contacts/RegistrujKontakty.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "visual/controls/LumraHTMLEditor.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

using namespace KWebKontaktu;

// Holds both placeholders at once, so a case shows the value that was filled in and the other one
// emptied, as in "naz=&ico=...".
const QString SablonaTestu = QStringLiteral("http://h.example/hledej?naz=~naz~&ico=~ico~");

TEST(KWebKontaktuTest, ValuesAreEncodedWholeWithTheRegistersLetters)
{
    // The expected addresses carry one byte per Czech letter, as Windows-1250 has them: "Š" is
    // %8A, "ť" is %9D and "á" is %E1. Encoding through UTF-8 would give two bytes for each, "Š" as
    // %C5%A0, and the comparison would fail.
    const struct {
        const char* Jmeno;
        const char* Ico;
        const char* Url;
    } pripady[] = {
        // The IČO wins and the name goes; only its first space is removed
        // by the viewer, a second one is encoded like any blank.
        {"Lom a.s.", "123 456 78", "http://h.example/hledej?naz=&ico=123456%2078"},
        {"Šťáva & syn, s.r.o.", "", "http://h.example/hledej?naz=%8A%9D%E1va%20%26%20syn%2C%20s.r.o.&ico="},
        {"#1 Firma 100%", "", "http://h.example/hledej?naz=%231%20Firma%20100%25&ico="},
        {"ŠŤŽšťžÁČÉĚÍĎŇŘŮÚÝáčéěíďňřůúý", "",
         "http://h.example/hledej?naz=%8A%8D%8E%9A%9D%9E%C1%C8%C9%CC%CD%CF%D2%D8%D9%DA%DD%E1%E8%E9%EC%ED%EF%F2%F8%F9"
         "%FA%FD&ico="},
        {"a+b=c?d/e", "", "http://h.example/hledej?naz=a%2Bb%3Dc%3Fd%2Fe&ico="},
    };
    for (const auto& p : pripady) {
        // The name is filled in even when an IČO is given, so the first case proves that the IČO
        // wins and not merely that a name was missing.
        THledani hledani;
        hledani.Jmeno = QString::fromUtf8(p.Jmeno);
        // The space is removed here, before the address is built, and UrlRejstriku encodes what it
        // gets: "123 456 78" becomes "123456 78" and then "123456%2078".
        hledani.Ico = BezPrvniMezery(QString::fromUtf8(p.Ico));
        EXPECT_EQ(UrlRejstriku(SablonaTestu, hledani), QString::fromUtf8(p.Url)) << p.Jmeno;
        // Strict parsing refuses a percent sign without two hexadecimal digits behind it, so the
        // "%" of "100%" left as typed would make the address invalid instead of being quietly
        // corrected.
        EXPECT_TRUE(JeWebovaStranka(QUrl(UrlRejstriku(SablonaTestu, hledani), QUrl::StrictMode))) << p.Jmeno;
    }
}

TEST(KWebKontaktuTest, TemplatesTakeTheirFirstPlaceholderAndTheFirstSearchValueTheyHave)
{
    // The braces fill the IČO, the birth number and the name in this order; the empty text in the
    // middle keeps the name from landing in the birth number.
    THledani firma{QStringLiteral("12345678"), QString(), QStringLiteral("Lom")};
    // A template without "~ico~" always searches by name.
    EXPECT_EQ(UrlRejstriku(QStringLiteral("http://h/?q=~naz~"), firma), QStringLiteral("http://h/?q=Lom"));
    // Only the first copy of a placeholder is replaced.
    EXPECT_EQ(UrlRejstriku(QStringLiteral("http://h/?a=~ico~&b=~ico~"), firma),
              QStringLiteral("http://h/?a=12345678&b=~ico~"));
    // All three placeholders are in one template, so the next checks show the order of choice: the
    // IČO first, then the birth number, then the name. The placeholders of the values not chosen
    // become empty.
    const QString insolvence = QStringLiteral("https://i/?j=~jmoso~&ic=~ico~&rc=~rodcis~");
    EXPECT_EQ(UrlInsolvence(insolvence, firma), QStringLiteral("https://i/?j=&ic=12345678&rc="));
    THledani osoba{QString(), QStringLiteral("800101/1234"), QStringLiteral("Kámen Petr")};
    // The person has a name too, but the birth number goes before it; its slash is encoded as %2F
    // so that it does not read as part of the address.
    EXPECT_EQ(UrlInsolvence(insolvence, osoba), QStringLiteral("https://i/?j=&ic=&rc=800101%2F1234"));
    // With the birth number gone only the name is left to search by.
    osoba.RodneCislo.clear();
    EXPECT_EQ(UrlInsolvence(insolvence, osoba), QStringLiteral("https://i/?j=K%E1men%20Petr&ic=&rc="));
    EXPECT_FALSE(THledani().PodleCehoHledat());
    // The map takes its letters in UTF-8, unlike the registers: "á" is %C3%A1 here and %E1 above.
    // The street and the town are joined by a comma and a space, %2C%20.
    EXPECT_EQ(UrlMapy(QStringLiteral("https://m/#ssq=~poloha~"), QStringLiteral("Náměstí 1"), QStringLiteral("Brno")),
              QStringLiteral("https://m/#ssq=N%C3%A1m%C4%9Bst%C3%AD%201%2C%20Brno"));
    EXPECT_EQ(BezPrvniMezery(QStringLiteral("12 34 56")), QStringLiteral("1234 56"));
}

TEST(KWebKontaktuTest, OnlyWebAddressesAreOpened)
{
    QStringList otevrene;
    // OtevriStranku() hands out the opener itself and can be assigned to, so the change lasts
    // beyond this test. The recorder put in its place keeps the address and starts no browser; it
    // refers to the local list, so the old opener must come back before the list goes.
    const TOtevriStranku puvodni = OtevriStranku();
    OtevriStranku() = [&](const QUrl& url) {
        otevrene << url.toString();
        return true;
    };
    const struct {
        const char* Adresa;
        bool Otevrit;
    } pripady[] = {{"http://www.lom.example/", true},   {"https://lom.example/a?b=c", true},
                   {"file:///etc/passwd", false},       {"javascript:alert(1)", false},
                   {"ftp://lom.example/", false},       {"http://", false},
                   {"lom.example", false},              {"HTTPS://LOM.EXAMPLE", true}};
    // EXPECT and not ASSERT: a failed case must not leave the test before the opener is put back.
    for (const auto& p : pripady)
        EXPECT_EQ(OtevriVProhlizeci(QString::fromUtf8(p.Adresa)), p.Otevrit) << p.Adresa;
    OtevriStranku() = puvodni;
    // Three of the eight cases are to be opened. The count shows that a refused address did not
    // reach the opener, which the returned false alone would not prove.
    EXPECT_EQ(otevrene.size(), 3);
}

// Answers every request with a small page and keeps the paths asked for.
class TStrankyTestu : public QTcpServer {
public:
    // The server has no thread of its own: it accepts and answers while the test's event loop
    // runs, as it does when a test waits for a page.
    TStrankyTestu()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so they are taken until
            // nextPendingConnection gives null.
            while (QTcpSocket* spojeni = nextPendingConnection()) {
                // The socket is also the context of the connection, so the lambda, which holds a
                // bare pointer to it, is not called after the socket is deleted.
                connect(spojeni, &QTcpSocket::readyRead, spojeni, [this, spojeni] {
                    const QByteArray pozadavek = spojeni->readAll();
                    // The request line "GET /vera HTTP/1.1" split at blanks has the path as its
                    // second piece. value(1) gives an empty text when there is no such piece,
                    // where an index would run out of the list.
                    Cesty << QString::fromLatin1(pozadavek.split(' ').value(1));
                    // The answer gives no Content-Length, so under HTTP/1.0 its body ends when the
                    // connection closes.
                    spojeni->write("HTTP/1.0 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n\r\n"
                                   "<html><body><p>Výpis z rejstříku</p></body></html>");
                    // Ends the page for the browser. The close waits until the written bytes are
                    // sent, so the answer is not cut off.
                    spojeni->disconnectFromHost();
                });
                // Deleted later and not at once, because the signal comes from the socket itself,
                // which is still running its own code.
                connect(spojeni, &QTcpSocket::disconnected, spojeni, &QObject::deleteLater);
            }
        });
        // No port is named, so the system picks a free one and runs side by side do not collide.
        // Adresa() is therefore valid only once this has succeeded.
        listen(QHostAddress::LocalHost);
    }
    QString Adresa() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
    // The paths with their queries, in the order the requests came; the host is not in them.
    QStringList Cesty;
};

class WebKontaktuTest : public ProhlizeceTest {
protected:
    // The base comes first, as registering and signing in build on it. The user signed in here
    // decides the rights the tests run with; the web shop test changes him for a while.
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        RegistrujKontakty();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    // The viewers are closed before the rows of their contacts are deleted, and the base is taken
    // down last. A setting of another name written by Nastaveni has to be added to the list here,
    // or it stays for the following tests.
    void TearDown() override
    {
        ZavriProhlizece();
        Pg(QStringLiteral("DELETE FROM TGLINF WHERE SEKCE_GLINF = 'LUMRAVIA' AND PROMENNA_GLINF IN "
                          "('URL_ARES', 'URL_MAPY', 'OBCH_REJST_URL')"));
        for (const QString& id : vytvorene)
            Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(id));
        ProhlizeceTest::TearDown();
    }
    // Inserts the setting or overwrites the one of the same section and name, so it may be called
    // repeatedly. The value goes into the statement as text between apostrophes and must contain
    // none itself.
    static void Nastaveni(const char* promenna, const QString& hodnota)
    {
        Pg(QStringLiteral("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('LUMRAVIA', '%1', "
                          "'%2') ON CONFLICT (SEKCE_GLINF, PROMENNA_GLINF) DO UPDATE SET HODNOTA_GLINF = EXCLUDED.HODNOTA_GLINF")
               .arg(QLatin1String(promenna), hodnota));
    }
    // Makes an object of any class, documents included, and notes its id so that TearDown deletes
    // it even after a failed test.
    QString Kontakt(const char* kodTridy, const QString& nazev)
    {
        const QString id = NovyObjekt(QLatin1String(kodTridy), nazev);
        vytvorene << id;
        return id;
    }
    // Gives null when no viewer is open for the id or when it is of another type, so callers check
    // the result before using it.
    TFmViewKontakt* Otevri(const QString& id)
    {
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
        return dynamic_cast<TFmViewKontakt*>(Prohlizec(id));
    }
    // ASSERT_NE needs a function returning void, and it ends this helper, not the test that called
    // it.
    static void Nacteno(TLumraHTMLEditor* web)
    {
        ASSERT_NE(web, nullptr);
        EXPECT_TRUE(web->WaitForReadyState(4, 10000));
    }

    QStringList vytvorene;
};

TEST_F(WebKontaktuTest, TheBottomPanelLoadsTheRegisterPageOfTheSetHostAndCyclesItsContent)
{
    // Made before the settings, because its address contains the port chosen at its start.
    TStrankyTestu stranky;
    ASSERT_TRUE(stranky.isListening());
    Nastaveni("URL_ARES", stranky.Adresa());
    Nastaveni("URL_MAPY", stranky.Adresa());
    Nastaveni("OBCH_REJST_URL", QStringLiteral("ARES"));
    const QString firma = Kontakt("OBSUOR", QStringLiteral("Žulový Lom & spol."));
    // One id serves the object and its rows in TORGAN and TSUBJC. The IČO is stored with a space
    // to show that the request carries it without one.
    Pg(QStringLiteral("UPDATE TORGAN SET ICO_ORGAN = '123 45678' WHERE ID_ORGAN = %1").arg(firma));
    Pg(QStringLiteral("UPDATE TSUBJC SET DFLT_ULICE_SUBJC = 'Lomová 3', DFLT_MISTO_SUBJC = 'Hořice', "
                      "ULICE_2_SUBJC = 'Skladní 9', MISTO_2_SUBJC = 'Jičín' WHERE ID_SUBJC = %1")
           .arg(firma));
    TFmViewKontakt* prohlizec = Otevri(firma);
    ASSERT_NE(prohlizec, nullptr);
    EXPECT_EQ(prohlizec->KLbPropojeni()->text(), QStringLiteral("Související osoby"));

    // A double click on the caption moves the panel on, here from the related persons to the
    // register.
    prohlizec->KLbPropojeniDblClick();
    EXPECT_EQ(prohlizec->ModDolnihoPanelu(), TFmViewKontakt::DpRejstrik);
    EXPECT_EQ(prohlizec->KLbPropojeni()->text(), QStringLiteral("Webová stránka ARESu"));
    Nacteno(prohlizec->WebDolni());
    // Stops the test when nothing was asked for, as the next line reads the first path.
    ASSERT_EQ(stranky.Cesty.size(), 1);
    // "obch_jm=" is empty although the contact has a name, because the IČO is searched by: "123
    // 45678" arrives as 12345678.
    EXPECT_TRUE(stranky.Cesty[0].startsWith(QStringLiteral("/cgi-bin/ares/ares_es.cgi?jazyk=cz&obch_jm=&ico=12345678&")))
        << stranky.Cesty[0].toStdString();
    EXPECT_TRUE(prohlizec->WebDolni()->toPlainText().contains(QStringLiteral("Výpis z rejstříku")));

    // The map follows the address tab.
    prohlizec->NastavDolniPanel(TFmViewKontakt::DpMapa);
    Nacteno(prohlizec->WebDolni());
    // The second tab holds the second address, so the map must move from Lomová 3 in Hořice to
    // Skladní 9 in Jičín without the panel being chosen again.
    prohlizec->PgCtrAdresy()->setCurrentIndex(1);
    Nacteno(prohlizec->WebDolni());
    // Read from the panel and not from the server's paths: what follows "#" in an address, where
    // the map template above has its place, is not sent in a request.
    EXPECT_TRUE(prohlizec->UrlDolnihoPanelu().endsWith(QStringLiteral("ssq=Skladn%C3%AD%209%2C%20Ji%C4%8D%C3%ADn")))
        << prohlizec->UrlDolnihoPanelu().toStdString();

    prohlizec->NastavDolniPanel(TFmViewKontakt::DpKontakty);
    // The browser is hidden with its parent and not destroyed, so WebDolni() still answers here.
    EXPECT_TRUE(prohlizec->WebDolni()->parentWidget()->isHidden());
    EXPECT_EQ(prohlizec->KLbPropojeni()->text(), QStringLiteral("Související osoby"));
    for (const QString& cesta : stranky.Cesty)
        EXPECT_FALSE(cesta.isEmpty());
}

// The contact's own page is asked for when it has none and stored; a
// cancel shows nothing and stores nothing.
TEST_F(WebKontaktuTest, TheOwnPageIsAskedForOnceAndStored)
{
    TStrankyTestu stranky;
    const QString osoba = Kontakt("OBSUOS", QStringLiteral("Webová Věra"));
    TFmViewKontakt* prohlizec = Otevri(osoba);
    ASSERT_NE(prohlizec, nullptr);
    // The answer is prepared before the panel is switched, since the question comes during
    // NastavDolniPanel.
    interaction->AnswerInput(false);
    prohlizec->NastavDolniPanel(TFmViewKontakt::DpWebSubjc);
    // No browser is made until there is a page to show, so a cancel leaves the pointer null.
    EXPECT_EQ(prohlizec->WebDolni(), nullptr);
    // coalesce lets an address that was never set and an empty one both pass as nothing stored.
    EXPECT_EQ(Hodnota("SELECT coalesce(WWW_ADRESA_SUBJC, '') FROM TSUBJC WHERE ID_SUBJC = $1", {osoba.toLongLong()}),
              QString());

    prohlizec->NastavDolniPanel(TFmViewKontakt::DpKontakty);
    interaction->AnswerInput(true, stranky.Adresa() + QStringLiteral("/vera"));
    prohlizec->NastavDolniPanel(TFmViewKontakt::DpWebSubjc);
    Nacteno(prohlizec->WebDolni());
    // Exactly one request, with the path typed by the user; the stored address below keeps the
    // host and the port as well.
    EXPECT_EQ(stranky.Cesty, QStringList{QStringLiteral("/vera")});
    EXPECT_EQ(Hodnota("SELECT WWW_ADRESA_SUBJC FROM TSUBJC WHERE ID_SUBJC = $1", {osoba.toLongLong()}),
              stranky.Adresa() + QStringLiteral("/vera"));
}

// The tab "Web" lists the contact's page and its URL documents; what is
// not a web address is neither shown nor opened.
TEST_F(WebKontaktuTest, TheWebTabListsTheUrlDocumentsAndOpensOnlyWebAddresses)
{
    TStrankyTestu stranky;
    const QString firma = Kontakt("OBSUOR", QStringLiteral("Odkazová Iota a.s."));
    Pg(QStringLiteral("UPDATE TSUBJC SET WWW_ADRESA_SUBJC = '%1/domov' WHERE ID_SUBJC = %2").arg(stranky.Adresa(), firma));
    const struct {
        const char* Nazev;
        // A QString and not a plain literal like the name, because the text contains the server's
        // port, known only at run time.
        QString Obsah;
    } dokumenty[] = {{"Ceník", QStringLiteral("[InternetShortcut]\r\nURL=%1/cenik\r\n").arg(stranky.Adresa())},
                     {"Heslář", QStringLiteral("[InternetShortcut]\r\nURL=file:///etc/passwd\r\n")}};
    for (const auto& d : dokumenty) {
        const QString dokument = Kontakt("OBDMBE", QString::fromUtf8(d.Nazev));
        // The shortcut's text is stored as bytes. Both values go into one arg call, which replaces
        // them in a single pass, so a "%1" inside the text would not be taken for a placeholder.
        Pg(QStringLiteral("UPDATE TDOKUM SET FILE_EXT_DOKUM = 'URL', OBSAH_DOKUM = convert_to('%1', 'UTF8') "
                          "WHERE ID_DOKUM = %2")
               .arg(d.Obsah, dokument));
        Vazba(6, dokument, firma);
    }
    TFmViewKontakt* prohlizec = Otevri(firma);
    ASSERT_NE(prohlizec, nullptr);
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->Web()->Stranka());
    ASSERT_NE(prohlizec->KLoCoWeb(), nullptr);
    QStringList polozky;
    for (int i = 0; i < prohlizec->KLoCoWeb()->count(); ++i)
        polozky << prohlizec->KLoCoWeb()->itemData(i).toString();
    // The contact's page stands first and the documents follow. The file address is in the list
    // too, as item 2; it is refused when the user wants it shown or opened.
    EXPECT_EQ(polozky, QStringList({stranky.Adresa() + QStringLiteral("/domov"), stranky.Adresa() + QStringLiteral("/cenik"),
                                    QStringLiteral("file:///etc/passwd")}));
    Nacteno(prohlizec->WebZalozky());
    // The first item is loaded without a click on a button, and the other addresses are not asked
    // for.
    EXPECT_EQ(stranky.Cesty, QStringList{QStringLiteral("/domov")});

    QStringList otevrene;
    const TOtevriStranku puvodni = OtevriStranku();
    // The recorder again takes the opener's place and is removed below before the list it refers
    // to ends.
    OtevriStranku() = [&](const QUrl& url) {
        otevrene << url.toString();
        return true;
    };
    prohlizec->KLoCoWeb()->setCurrentIndex(2);
    EXPECT_FALSE(prohlizec->BtnExtViewerClick());
    prohlizec->BtnWebShowClick();
    prohlizec->KLoCoWeb()->setCurrentIndex(1);
    EXPECT_TRUE(prohlizec->BtnExtViewerClick());
    OtevriStranku() = puvodni;
    EXPECT_EQ(otevrene, QStringList{stranky.Adresa() + QStringLiteral("/cenik")});
    EXPECT_EQ(stranky.Cesty, QStringList{QStringLiteral("/domov")}) << "the file was not loaded";
}

// The login and password of the web shop: set, changed and cleared; an
// empty password is never stored, the digests are salted, and a user who
// may not change the contact is refused by the server.
TEST_F(WebKontaktuTest, TheEshopLoginIsRegisteredItsPasswordSetChangedAndCleared)
{
    const QString firma = Kontakt("OBSUOR", QStringLiteral("Obchodní Kappa s.r.o."));
    const QString druha = Kontakt("OBSUOR", QStringLiteral("Obchodní Lambda s.r.o."));
    // Asks the server as a sign-in would: the right login and password give the contact's id, a
    // wrong pair gives NULL, turned here into an empty text.
    auto prihlaseni = [](const char* login, const char* heslo) {
        return Hodnota("SELECT coalesce(Over_Heslo_Eshop($1, $2)::text, '')", {QString::fromUtf8(login), QString::fromUtf8(heslo)});
    };
    TFrameEshopKontaktu eshop(nullptr, Session());
    eshop.SetKontakt(firma, QStringLiteral("OBSUOR"));
    EXPECT_EQ(eshop.EdLogin()->text(), QStringLiteral("<nezadáno>"));
    // A contact without a login can only be edited; there is nothing to delete, and nothing to
    // save before the edit starts.
    EXPECT_TRUE(eshop.ActEdit()->isEnabled());
    EXPECT_FALSE(eshop.ActDel()->isEnabled());
    EXPECT_FALSE(eshop.ActSave()->isEnabled());

    eshop.ActEshopEditExecute();
    // The edit replaces "<nezadáno>" by an empty field, so the placeholder cannot be saved as a
    // login.
    EXPECT_EQ(eshop.EdLogin()->text(), QString());
    EXPECT_TRUE(eshop.ActSave()->isEnabled());
    eshop.EdLogin()->setText(QStringLiteral("kappa"));
    // Saved with the password field untouched: the login alone is stored and the password stays
    // empty.
    eshop.ActEshopSaveExecute();
    EXPECT_EQ(eshop.EdLogin()->text(), QStringLiteral("kappa"));
    EXPECT_EQ(eshop.LblHeslo()->text(), QStringLiteral("<prázdné>"));
    EXPECT_FALSE(eshop.ActDelPwd()->isEnabled());
    EXPECT_EQ(prihlaseni("kappa", ""), QString()) << "no password, no sign-in";

    eshop.ActEshopEditExecute();
    // Only the password is typed; the login "kappa" stays from the previous save, as the sign-in
    // below shows.
    eshop.EdHeslo()->setText(QStringLiteral("Prvni-1"));
    eshop.ActEshopSaveExecute();
    EXPECT_EQ(eshop.LblHeslo()->text(), QStringLiteral("<zadáno>"));
    EXPECT_EQ(prihlaseni("kappa", "Prvni-1"), firma);
    // The letter case of a password matters.
    EXPECT_EQ(prihlaseni("kappa", "prvni-1"), QString());

    eshop.ActEshopEditExecute();
    eshop.EdHeslo()->setText(QStringLiteral("Druhe-2"));
    eshop.ActEshopSaveExecute();
    EXPECT_EQ(prihlaseni("kappa", "Prvni-1"), QString());
    EXPECT_EQ(prihlaseni("kappa", "Druhe-2"), firma);
    // The same password of another contact has another digest.
    Session().ProvedSQL(QStringLiteral("CALL Uloz_Login_Eshop(%1, \"lambda\")").arg(druha));
    // The same password as the first contact has. Statements through Session() are in the
    // application's SQL with texts in double quotes, while those through Pg() use apostrophes.
    Session().ProvedSQL(QStringLiteral("CALL Nastav_Heslo_Eshop(%1, \"Druhe-2\")").arg(druha));
    // count(DISTINCT) skips NULL, so "2" proves that both contacts have a digest and that the two
    // differ.
    EXPECT_EQ(Hodnota("SELECT count(DISTINCT PASSWORD_SUWEB) FROM TSUWEB WHERE ID_SUWEB IN ($1, $2)",
                      {firma.toLongLong(), druha.toLongLong()}),
              "2");
    // Called past the form, so the refusal comes from the server's routine and not from a disabled
    // button.
    EXPECT_ANY_THROW(Session().ProvedSQL(QStringLiteral("CALL Nastav_Heslo_Eshop(%1, \"\")").arg(firma)));
    EXPECT_ANY_THROW(Session().ProvedSQL(QStringLiteral("CALL Uloz_Login_Eshop(%1, \"kappa\")").arg(druha)))
        << "a login is one contact's";

    // The answer to the question is prepared before the deletion asks it.
    dialog->Odpovedi = {mrYes};
    ASSERT_TRUE(eshop.ActDelPwd()->isEnabled());
    eshop.ActEshopDelPwdExecute();
    EXPECT_EQ(eshop.LblHeslo()->text(), QStringLiteral("<prázdné>"));
    EXPECT_EQ(prihlaseni("kappa", "Druhe-2"), QString());

    // Leaves the group and the others with reading only, so that the next user sees the contact
    // but may not change it.
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R', PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = %1").arg(firma));
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    EXPECT_ANY_THROW(Session().ProvedSQL(QStringLiteral("CALL Nastav_Heslo_Eshop(%1, \"Cizi-3\")").arg(firma)));
    // The table is written only through its routines: a plain update
    // reaches no row.
    try {
        // Both an error and an update of no row are accepted, which is why the exception is
        // swallowed; the sign-in below decides. The second contact is used because its rights were
        // not narrowed, so they cannot be the reason for the refusal.
        Session().ProvedSQL(QStringLiteral("UPDATE TSUWEB SET PASSWORD_SUWEB = NULL WHERE ID_SUWEB = %1").arg(druha));
    } catch (const std::exception&) {
    }
    EXPECT_EQ(prihlaseni("lambda", "Druhe-2"), druha);
    // The user who may change the contact comes back for the deletion, and a new frame is made
    // under his sign-in.
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TFrameEshopKontaktu znovu(nullptr, Session());
    znovu.SetKontakt(firma, QStringLiteral("OBSUOR"));
    dialog->Odpovedi = {mrYes};
    znovu.ActEshopDelExecute();
    EXPECT_EQ(znovu.EdLogin()->text(), QStringLiteral("<nezadáno>"));
    // Deleting the login removes the whole row, where deleting the password above left the login
    // in place.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TSUWEB WHERE ID_SUWEB = $1", {firma.toLongLong()}), "0");
    EXPECT_TRUE(znovu.QueStatistika().Active());
}

} // namespace
