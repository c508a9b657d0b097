/*
 * Checks the gateway that answers WebDAV property requests, from its text and date helpers up to
 * whole answers built from a database branch. The first tests need no server: they call escaping,
 * date formatting and the DOM helpers directly, the latter on a document made for each test. The
 * server tests prepare a small tree of folders, log in, send a request by object id and read the
 * written bytes back with the multistatus reader, so writer and reader are exercised together.
 * Reports collected by the fixture's window are part of the result, since several failures show up
 * there and not as exceptions.
 */
#include "nonvisual/datasets/XMLGateway.h"

#include "common/TestBranch.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/datasets/KWQueryExtXML.h"
#include "nonvisual/datasets/XGMultistatus.h"
#include "nonvisual/framework/KXmlCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/support/KWQueryTridaFixture.h"

#include <QDateTime>
#include <QMap>
#include <gtest/gtest.h>
#include <memory>
#include <time.h>

#include <xercesc/dom/DOM.hpp>

using namespace xercesc;

namespace {

// A response without a display name gives an empty entry, so the list keeps the number and order
// of the responses.
QStringList Nazvy(const std::vector<TXGOdpoved>& odpovedi)
{
    QStringList nazvy;
    for (const TXGOdpoved& o : odpovedi)
        nazvy << o.Hodnoty.value(QStringLiteral("D:displayname"));
    return nazvy;
}

// Sets the process's time zone for one test.
class TXGCasovaZona {
public:
    // The old value is saved before the body overwrites it. Whether it existed is kept apart,
    // because an unset variable and an empty one both read as an empty array.
    explicit TXGCasovaZona(const char* zona) : FPuvodni(qgetenv("TZ")), FBylo(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zona);
        // The C library keeps the zone it read earlier; tzset makes it read TZ again, here and
        // after the restore.
        tzset();
    }
    // Runs also when a failed ASSERT leaves the test early, so the zone does not leak into the
    // tests that follow in the same process.
    ~TXGCasovaZona()
    {
        if (FBylo)
            qputenv("TZ", FPuvodni);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray FPuvodni;
    bool FBylo;
};

// Text without an offset is taken as local time, so the zone has to be set before this is called.
TDateTime Cas(const char* text)
{
    return FromQDateTime(QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate));
}

// Escaping does not look for entities already present: the input &amp; becomes &amp;amp;, so that
// a reader gets back the five characters that were stored. A carriage return is written as &#13;
// because an XML parser turns a raw CR LF into a single LF.
TEST(XMLGateway, EscapeTextKeepsEveryCharacterAndEscapesMarkupOnce)
{
    // The letters cover two, three and four bytes in UTF-8. The four-byte ones are surrogate pairs
    // in QString: a whole pair is kept, while either half alone is dropped.
    const struct {
        QString Vstup;
        QString Vystup;
    } pripady[] = {
        {QStringLiteral("Tom & Jerry"), QStringLiteral("Tom &amp; Jerry")},
        {QStringLiteral("<a href=\"x\">"), QStringLiteral("&lt;a href=&quot;x&quot;&gt;")},
        {QStringLiteral("&amp;"), QStringLiteral("&amp;amp;")},
        {QStringLiteral("Čeřovská žluťoučká"), QStringLiteral("Čeřovská žluťoučká")},
        {QStringLiteral("ߟ U+07FF, ࠀ U+0800"), QStringLiteral("ߟ U+07FF, ࠀ U+0800")},
        {QStringLiteral("cena 5 €"), QStringLiteral("cena 5 €")},
        {QStringLiteral("漢字かな"), QStringLiteral("漢字かな")},
        {QStringLiteral("smích 😀 a 𝄞"), QStringLiteral("smích 😀 a 𝄞")},
        {QStringLiteral("řádek\r\ndalší\tsloupec"), QStringLiteral("řádek&#13;\ndalší\tsloupec")},
        // What XML cannot carry at all is left out rather than breaking the file.
        {QString::fromUtf16(u"a\u0001b\u001Fc\uFFFEd"), QStringLiteral("abcd")},
        {QString(QChar(0)) + QStringLiteral("x"), QStringLiteral("x")},
        {QStringLiteral("půl ") + QChar(0xD83D) + QStringLiteral(" páru"), QStringLiteral("půl  páru")},
        {QString(QChar(0xDE00)), QString()},
        {QString(), QString()},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(XG_EscapeText(p.Vstup), p.Vystup) << p.Vstup.toStdString();
}

// Each moment is given in Prague time and expected in three forms: the HTTP date and the zoned ISO
// date in UTC, the plain ISO date in local time. In winter 15:05:09 becomes 14:05:09. On 29 March
// the clocks have already moved at 03:30, so two hours are taken off and 01:30 remains.
TEST(XMLGateway, DatesInUtcAndLocal)
{
    // Must stand before the loop, since both reading the local text and formatting it depend on
    // the zone.
    TXGCasovaZona praha("Europe/Prague");
    const struct {
        const char* Mistni;
        const char* Http;
        const char* IsoZona;
        const char* Iso;
    } pripady[] = {
        {"2026-12-06T15:05:09", "Sun, 6 Dec 2026 14:05:09 +0000", "2026-12-06T14:05:09+0000", "2026-12-06T15:05:09"},
        // summer time, and a day and a year that change with the zone
        {"2026-07-01T01:00:00", "Tue, 30 Jun 2026 23:00:00 +0000", "2026-06-30T23:00:00+0000", "2026-07-01T01:00:00"},
        {"2027-01-01T00:30:00", "Thu, 31 Dec 2026 23:30:00 +0000", "2026-12-31T23:30:00+0000", "2027-01-01T00:30:00"},
        {"2026-03-29T03:30:00", "Sun, 29 Mar 2026 01:30:00 +0000", "2026-03-29T01:30:00+0000", "2026-03-29T03:30:00"},
    };
    for (const auto& p : pripady) {
        const TDateTime cas = Cas(p.Mistni);
        EXPECT_EQ(XG_HttpDate(cas), QString::fromLatin1(p.Http)) << p.Mistni;
        EXPECT_EQ(XG_IsoDateZone(cas), QString::fromLatin1(p.IsoZona)) << p.Mistni;
        EXPECT_EQ(XG_IsoDate(cas), QString::fromLatin1(p.Iso)) << p.Mistni;
    }
}

// A DOM document of the test's own.
class XMLGatewayDom : public ::testing::Test {
protected:
    // Xerces has to be initialised before its DOM registry is used.
    void SetUp() override
    {
        XmlInicializuj();
        doc = DOMImplementationRegistry::getDOMImplementation(u"Core")->createDocument();
    }
    // Releasing the document also frees the nodes it created, including those a test left
    // detached.
    void TearDown() override { doc->release(); }

    // Without a parent the element stays detached, which lets a test release it with its children
    // or attach it later.
    DOMElement* Element(const QString& jmeno, DOMNode* rodic = nullptr)
    {
        DOMElement* e = doc->createElement(jmeno.toStdU16String().c_str());
        if (rodic)
            rodic->appendChild(e);
        return e;
    }

    DOMDocument* doc = nullptr;
};

// A missing prop element and an empty one mean opposite things: null asks for all properties, an
// element without children asks for none. Otherwise a child must match the bare name exactly, or
// be named all in lower case.
TEST_F(XMLGatewayDom, PropRequestedByExactNameOrAll)
{
    EXPECT_TRUE(XG_PropRequested(nullptr, QStringLiteral("displayname")));
    const struct {
        QStringList Deti;
        bool Pozadovano;
    } pripady[] = {
        {{}, false},
        {{QStringLiteral("displayname")}, true},
        {{QStringLiteral("getetag"), QStringLiteral("displayname")}, true},
        {{QStringLiteral("all")}, true},
        {{QStringLiteral("D:displayname")}, false}, // a prefixed name never matches
        {{QStringLiteral("DisplayName")}, false},
        {{QStringLiteral("ALL")}, false},
        {{QStringLiteral("getetag")}, false},
    };
    for (const auto& p : pripady) {
        DOMElement* prop = Element(QStringLiteral("prop"));
        for (const QString& dite : p.Deti)
            Element(dite, prop);
        EXPECT_EQ(XG_PropRequested(prop, QStringLiteral("displayname")), p.Pozadovano) << p.Deti.join(u',').toStdString();
        // The detached element is released in each round together with its children, so the cases
        // do not pile up in the document.
        prop->release();
    }
}

// The search goes by element name. The text node put first holds the very word looked for and must
// not be taken for the element.
TEST_F(XMLGatewayDom, FindChildByLocalNameWithOrWithoutCase)
{
    DOMElement* propfind = Element(QStringLiteral("propfind"));
    propfind->appendChild(doc->createTextNode(u"depth"));
    DOMElement* hloubka = Element(QStringLiteral("Depth"), propfind);
    DOMElement* webdav = Element(QStringLiteral("webdavdoc"), propfind);
    EXPECT_EQ(XG_FindChild(propfind, QStringLiteral("depth"), Qt::CaseInsensitive), hloubka);
    // With case respected, Depth is not depth, and the result is null, the same as for a null
    // parent.
    EXPECT_EQ(XG_FindChild(propfind, QStringLiteral("depth"), Qt::CaseSensitive), nullptr);
    EXPECT_EQ(XG_FindChild(propfind, QStringLiteral("webdavdoc"), Qt::CaseSensitive), webdav);
    EXPECT_EQ(XG_FindChild(nullptr, QStringLiteral("webdavdoc"), Qt::CaseSensitive), nullptr);
    propfind->release();
}

// Builds one response by hand through the helpers, compares the exact bytes and then reads them
// back. The byte comparison shows that markup is escaped once, the reading that nothing was lost
// on the way.
TEST_F(XMLGatewayDom, ResponseWrittenOnceEscapedAndReadBackExactly)
{
    const QString nazev = QStringLiteral("Tom & Jerry <s.r.o.> \"č\" ߿ € 漢字 😀\r\nřádek");
    DOMElement* multistatus = Element(QStringLiteral("D:multistatus"), doc);
    // The reader accepts the root only if its prefix is bound to DAV:, so the declaration has to
    // be written with the element.
    multistatus->setAttribute(u"xmlns:D", u"DAV:");
    // Both pointers are filled by XG_NewResponse: prop receives the properties, response is the
    // outer element, which the caller still has to attach.
    DOMElement* prop = nullptr;
    DOMElement* response = nullptr;
    XG_NewResponse(doc, QStringLiteral("/lumravia/a & b"), QStringLiteral("http://x/agenda/?a=1&b=2"), prop, response);
    XG_AddProp(prop, QStringLiteral("displayname"), nazev);
    // An empty value still writes its element, here as <agd:text/>, so a property without text
    // differs from one left out.
    XG_AddProp(prop, QStringLiteral("text"), QString(), QStringLiteral("agd"));
    // The parent of prop is the propstat. The status goes there after prop, in the order the
    // reader insists on.
    XG_AddStatus(static_cast<DOMElement*>(prop->getParentNode()), QStringLiteral("HTTP/1.1 200 OK"));
    multistatus->appendChild(response);

    const QByteArray xml = XG_Zapis(doc);
    EXPECT_EQ(xml,
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<D:multistatus xmlns:D=\"DAV:\"><D:response>"
                             "<D:href>/lumravia/a &amp; b</D:href><D:propstat><D:prop "
                             "xmlns:agd=\"http://x/agenda/?a=1&amp;b=2\"><D:displayname>Tom &amp; Jerry "
                             "&lt;s.r.o.&gt; &quot;č&quot; ߿ € 漢字 😀&#13;\nřádek</D:displayname><agd:text/>"
                             "</D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response>"
                             "</D:multistatus>\n")
                  .toUtf8());
    // Guards against a last character replaced by a question mark when the text is converted to
    // bytes.
    EXPECT_FALSE(xml.contains('?' + QByteArray("</D:displayname>")));
    const auto odpovedi = XG_CtiMultistatus(xml);
    ASSERT_EQ(odpovedi.size(), 1u);
    EXPECT_EQ(odpovedi[0].Href, QStringLiteral("/lumravia/a & b"));
    // Equality includes the carriage return, which survives only because it was written as a
    // character reference.
    EXPECT_EQ(odpovedi[0].Hodnoty.value(QStringLiteral("D:displayname")), nazev);
    EXPECT_EQ(odpovedi[0].Namespace, QStringLiteral("http://x/agenda/?a=1&b=2"));
    EXPECT_EQ(odpovedi[0].Vlastnosti, (QStringList{QStringLiteral("D:displayname"), QStringLiteral("agd:text")}));
}

// The master branch with a tree of document folders, made before anyone
// logs in (the class registry reads the root folders at login):
//   "Moje dokumenty" (the superuser's private root)
//     "Ceny €", "Projekty & <plány>" / "Hluboká"
//   "Sdílené" (the shared root, readable by everybody)
//     "Tajná" (nobody else may read it), "Veřejná"
// and an organisation whose name and text hold markup and letters from
// every range. The superuser is logged in through the unattended start-up.
class XMLGatewayServer : public KWQueryTridaFixture {
protected:
    // The gateway reports its failures as exceptions; internal notes of the
    // field layer are not its.
    XMLGatewayServer() { okno.TextInterni = nullptr; }

    // The reports are cleared after the base set-up, so a test that expects an empty list sees
    // just what its own calls reported.
    void SetUp() override
    {
        KWQueryTridaFixture::SetUp();
        okno.Vyjimky.clear(); // the branch has no cost centre, which the start-up reports
    }
    // Parents are created before their children, because each child is given its parent's id.
    void PripravVetev() override
    {
        // Plain documents of the group class itself are made here directly.
        Pg("UPDATE TSMTRI SET CAN_CREATE_SMTRI = true WHERE KOD_TRIDY_SMTRI = 'OBDM'");
        privatni = Slozka("Moje dokumenty", nullptr);
        ceny = Slozka("Ceny €", privatni);
        projekty = Slozka("Projekty & <plány>", privatni);
        hluboka = Slozka("Hluboká", projekty);
        sdilena = Slozka("Sdílené", nullptr);
        // With no owner and the right R for others, the shared root can be read by users who did
        // not create it.
        Pg("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = NULL, PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = " + sdilena);
        tajna = Slozka("Tajná", sdilena);
        verejna = Slozka("Veřejná", sdilena);
        // The rights of the two subfolders are set one by one: the difference between them is what
        // the test with a second user relies on.
        Pg("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = '' WHERE ID_OBJCT = " + tajna);
        Pg("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = " + verejna);
        organizace = Hodnota("SELECT CREATE_OBJCT('OBSUOR', $1)", {Zvlastni});
        // The server stamps every change: the dates are set past it.
        Pg("ALTER TABLE TOBJCT DISABLE TRIGGER TRG_OBJCT_PRED");
        // The dates are chosen so that conversion shows: the modification time falls into the
        // previous year in UTC, and the date of origin, midnight in summer, into the previous
        // month. The text holds a CR LF and markup.
        Pg("UPDATE TOBJCT SET TEXT_OBJCT = E'první\\r\\ndruhý & <třetí>', DAT_CREATE_OBJCT = '2026-12-06 15:05:09', "
           "DAT_MODIF_OBJCT = '2027-01-01 00:30:00', DAT_VZNIK_OBJCT = '2026-07-01' WHERE ID_OBJCT = "
           + organizace);
        // Enabled again so that changes made later by the tests pass through the trigger as usual.
        Pg("ALTER TABLE TOBJCT ENABLE TRIGGER TRG_OBJCT_PRED");
    }
    TKBaseDialog* NovyDialog() override { return nullptr; }

    // An empty parent is sent as SQL NULL, which makes a root folder; otherwise the id goes as a
    // number.
    QString Slozka(const char* nazev, const QString& otec)
    {
        return Hodnota("SELECT CREATE_OBJCT('OBSLDS', $1, NULL, NULL, NULL, $2)",
                       {QString::fromUtf8(nazev), otec.isEmpty() ? QVariant() : QVariant(otec.toLongLong())});
    }
    // An exact match for a literal nullptr, so that roots can be created without converting a null
    // pointer to QString.
    QString Slozka(const char* nazev, std::nullptr_t) { return Slozka(nazev, QString()); }
    // A document placed into the folder (relation 101), with its file.
    QString Dokument(const QString& nazev, const QString& slozka, const char* pripona, const QByteArray& obsah)
    {
        // The document is created without a folder; the relation added at the end places it there.
        const QString id = Hodnota("SELECT CREATE_OBJCT('OBDM', $1)", {nazev});
        // The content travels as hexadecimal text and is decoded by the database, so zero bytes
        // and bytes above 127 pass through a text parameter unchanged.
        EXPECT_FALSE(test::Sql(admin, "UPDATE TDOKUM SET DRUH_DOKUM = 1, FILE_EXT_DOKUM = $2, "
                                      "OBSAH_DOKUM = decode($3, 'hex') WHERE ID_DOKUM = $1",
                               {id.toLongLong(), QString::fromLatin1(pripona), QString::fromLatin1(obsah.toHex())}));
        Pg("CALL Create_Vazba(" + id + ", " + slozka + ", 101, NULL)");
        return id;
    }

    // A login; what the start-up reports about the branch is not the gateway's.
    std::unique_ptr<TPrihlaseni> Prihlas(const QString& login, const QString& heslo)
    {
        // The list is cut back to its length before the login. Reports that were already there
        // stay, those added by the start-up go.
        const qsizetype hlaseni = okno.Vyjimky.size();
        auto p = KWQueryTridaFixture::Prihlas(login, heslo);
        okno.Vyjimky.resize(hlaseni);
        return p;
    }

    // Sends the request and reads the written bytes back, so the tests see an answer as a client
    // would. No properties listed means all of them, and without a connection the superuser's
    // session is used.
    std::vector<TXGOdpoved> Propfind(const QString& id, const QString& depth, const QStringList& vlastnosti = {},
                                     TKSQLConnection* spojeni = nullptr)
    {
        return XG_CtiMultistatus(XG_Propfind(spojeni ? spojeni : session, id, depth, vlastnosti));
    }

    // Characters of one to four bytes in UTF-8 together with markup, so one name tests both
    // encoding and escaping.
    inline static const QString Zvlastni = QStringLiteral("Tom & Jerry <s.r.o.> \"Čížek\" ߿ € 漢字 😀");

    QString privatni, ceny, projekty, hluboka, sdilena, tajna, verejna, organizace;
};

// An organisation shows the properties common to objects, without those a folder or a document
// adds. Names are compared as a list because their order is part of the answer; values are then
// compared by name.
TEST_F(XMLGatewayServer, ObjectAnswersEveryPropertyInOrderWithItsValuesExactly)
{
    // The database dates carry no zone, so the UTC values expected below hold only with Prague
    // set.
    TXGCasovaZona praha("Europe/Prague");
    const auto odpovedi = Propfind(organizace, QStringLiteral("0"));
    ASSERT_EQ(odpovedi.size(), 1u) << okno.Vyjimky.join(u'|').toStdString();
    const TXGOdpoved& o = odpovedi[0];
    EXPECT_EQ(o.Href, QString()); // an organisation lies in no tree of the gateway
    EXPECT_EQ(o.Status, QStringLiteral("HTTP/1.1 200 OK"));
    EXPECT_EQ(o.Namespace, XG_DefaultNamespace);
    // These fifteen properties also open the answers of folders and documents, which is why later
    // tests look from index 15 on.
    EXPECT_EQ(o.Vlastnosti,
              QStringList({"D:displayname", "D:creationdate", "D:getlastmodified", "agd:creationdate_xml",
                           "agd:getlastmodified_xml", "D:getetag", "agd:realizationdate", "agd:author_id",
                           "agd:owner_id", "agd:class_id", "agd:author_name", "agd:owner_name", "agd:class_name",
                           "agd:type", "agd:text"}));
    const QString autor = Hodnota("SELECT ID_AUTOR_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {organizace});
    // The same moment appears in several forms: the D: dates are in UTC, the ones ending in _xml
    // in local time. Midnight of 1 July is 22:00 of 30 June in UTC. The entity tag is the object's
    // id in quotes.
    const QMap<QString, QString> ocekavane = {
        {"D:displayname", Zvlastni},
        {"D:creationdate", "2026-12-06T14:05:09+0000"},
        {"D:getlastmodified", "Thu, 31 Dec 2026 23:30:00 +0000"},
        {"agd:creationdate_xml", "2026-12-06T15:05:09"},
        {"agd:getlastmodified_xml", "2027-01-01T00:30:00"},
        {"D:getetag", '"' + organizace + '"'},
        {"agd:realizationdate", "Tue, 30 Jun 2026 22:00:00 +0000"},
        {"agd:author_id", autor},
        {"agd:owner_id", autor},
        {"agd:class_id", "OBSUOR"},
        {"agd:author_name", Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {autor})},
        {"agd:owner_name", Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {autor})},
        {"agd:class_name", "Organizace"},
        {"agd:type", Hodnota("SELECT TYP_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {organizace})},
        {"agd:text", QStringLiteral("první\r\ndruhý & <třetí>")},
    };
    for (auto i = ocekavane.begin(); i != ocekavane.end(); ++i)
        EXPECT_EQ(o.Hodnoty.value(i.key()), i.value()) << i.key().toStdString();
    EXPECT_TRUE(okno.Vyjimky.isEmpty()) << okno.Vyjimky.join(u'|').toStdString();
}

// Looks at the raw bytes, because in a round trip a mistake of the writer could be undone by the
// same mistake in the reader.
TEST_F(XMLGatewayServer, WrittenBytesHoldEachCharacterOnceInUtf8)
{
    const QByteArray xml = XG_Propfind(session, organizace, QStringLiteral("0"), {QStringLiteral("displayname")});
    EXPECT_TRUE(xml.contains(QStringLiteral("<D:displayname>Tom &amp; Jerry &lt;s.r.o.&gt; &quot;Čížek&quot; ߿ € "
                                            "漢字 😀</D:displayname>")
                                 .toUtf8()))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("\xE2\x82\xAC")) << "euro sign in UTF-8";
    EXPECT_TRUE(xml.contains("\xF0\x9F\x98\x80")) << "emoji in UTF-8";
    EXPECT_FALSE(xml.contains("&amp;amp;"));
    // Neighbouring letters lost in conversion would leave question marks with a blank between
    // them.
    EXPECT_FALSE(xml.contains("? ?"));
}

// Properties are asked for by bare name and answered in the gateway's own order: getetag before
// displayname still gives D:displayname first. Unknown or prefixed names are passed over, and the
// answer stays 200 with an empty prop.
TEST_F(XMLGatewayServer, PropertiesOnlyAsRequested)
{
    const struct {
        QStringList Pozadovane;
        QStringList Odpoved;
    } pripady[] = {
        {{QStringLiteral("getetag"), QStringLiteral("displayname")}, {"D:displayname", "D:getetag"}},
        {{QStringLiteral("author_name")}, {"agd:author_name"}},
        {{QStringLiteral("D:displayname"), QStringLiteral("agd:text"), QStringLiteral("DisplayName")}, {}},
        {{QStringLiteral("nic")}, {}},
    };
    for (const auto& p : pripady) {
        const auto odpovedi = Propfind(organizace, QStringLiteral("0"), p.Pozadovane);
        ASSERT_EQ(odpovedi.size(), 1u);
        EXPECT_EQ(odpovedi[0].Vlastnosti, p.Odpoved) << p.Pozadovane.join(u',').toStdString();
        EXPECT_EQ(odpovedi[0].Status, QStringLiteral("HTTP/1.1 200 OK"));
    }
}

// At depth zero the folder answers for itself alone, although it has subfolders.
TEST_F(XMLGatewayServer, FolderAtDepthZeroIsOneCollection)
{
    const auto odpovedi = Propfind(privatni, QStringLiteral("0"));
    ASSERT_EQ(odpovedi.size(), 1u) << okno.Vyjimky.join(u'|').toStdString();
    const TXGOdpoved& o = odpovedi[0];
    // The private root is the top of the gateway's tree, so its own name does not appear in the
    // address.
    EXPECT_EQ(o.Href, QStringLiteral("/lumravia"));
    EXPECT_EQ(o.Vlastnosti.mid(15), QStringList({"D:resourcetype", "D:getcontenttype", "D:lockdiscovery",
                                                 "D:supportedlock"}));
    EXPECT_EQ(o.Struktury.value("D:resourcetype"), QStringLiteral("D:collection[]"));
    EXPECT_EQ(o.Hodnoty.value("D:getcontenttype"), QStringLiteral("httpd/unix-directory"));
    // Two kinds of lock are offered, exclusive and shared, both for writing.
    EXPECT_EQ(o.Struktury.value("D:supportedlock"),
              QStringLiteral("D:lockentry[D:lockscope[D:exclusive[]]D:locktype[D:write[]]]"
                             "D:lockentry[D:lockscope[D:shared[]]D:locktype[D:write[]]]"));
    // Asked for nothing, a folder still tells how it can be locked.
    const auto jenZamky = Propfind(privatni, QStringLiteral("0"), {QStringLiteral("nic")});
    ASSERT_EQ(jenZamky.size(), 1u);
    EXPECT_EQ(jenZamky[0].Vlastnosti, QStringList{"D:supportedlock"});
}

// Each subfolder gives one response and nothing from inside it: Hluboká, Tajná and Veřejná are
// absent. The folder asked for closes the list.
TEST_F(XMLGatewayServer, FolderDepthOneListsChildrenWithoutTheirContentsAndItselfLast)
{
    const auto odpovedi = Propfind(privatni, QStringLiteral("1"), {QStringLiteral("displayname")});
    // The private root answers the shared root first; the subfolders by name.
    EXPECT_EQ(Nazvy(odpovedi), QStringList({"Sdílené", "Ceny €", "Projekty & <plány>", "Moje dokumenty"}))
        << okno.Vyjimky.join(u'|').toStdString();
    QStringList adresy;
    for (const TXGOdpoved& o : odpovedi)
        adresy << o.Href;
    // The shared root is addressed below the private one, although in the database it is a root of
    // its own.
    EXPECT_EQ(adresy, QStringList({"/lumravia/Sdílené", "/lumravia/Ceny €", "/lumravia/Projekty & <plány>",
                                   "/lumravia"}));
    // A subfolder that is not the private root lists no shared root.
    EXPECT_EQ(Nazvy(Propfind(projekty, QStringLiteral("1"), {QStringLiteral("displayname")})),
              QStringList({"Hluboká", "Projekty & <plány>"}));
}

// An empty depth and infinity give the same answer. Contents come before their folder on each
// level, so Hluboká precedes Projekty and the root ends the list.
TEST_F(XMLGatewayServer, FolderWithoutDepthListsTheWholeSubtree)
{
    // Tajná is included because the superuser asks; a user without the right to it gets a shorter
    // list.
    const QStringList cely = {"Tajná",  "Veřejná",           "Sdílené", "Ceny €",
                              "Hluboká", "Projekty & <plány>", "Moje dokumenty"};
    EXPECT_EQ(Nazvy(Propfind(privatni, QString(), {QStringLiteral("displayname")})), cely);
    EXPECT_EQ(Nazvy(Propfind(privatni, QStringLiteral("infinity"), {QStringLiteral("displayname")})), cely);
    // Starting from the shared root gives its own subtree, with nothing from the private one.
    EXPECT_EQ(Nazvy(Propfind(sdilena, QStringLiteral("infinity"), {QStringLiteral("displayname")})),
              QStringList({"Tajná", "Veřejná", "Sdílené"}));
    EXPECT_TRUE(okno.Vyjimky.isEmpty()) << okno.Vyjimky.join(u'|').toStdString();
}

TEST_F(XMLGatewayServer, DocumentAnswersItsFileAfterTheObjectProperties)
{
    const QString nazev = QStringLiteral("Výkaz & <plán> € 漢 😀.pdf");
    // The length is given explicitly because the content holds a zero byte, where a plain C string
    // would end: five characters and three more bytes make the 8 expected below.
    const QString dokument = Dokument(nazev, projekty, "PDF", QByteArray("%PDF-\0\x01\xFF", 8));
    const auto odpovedi = Propfind(dokument, QStringLiteral("0"));
    ASSERT_EQ(odpovedi.size(), 1u) << okno.Vyjimky.join(u'|').toStdString();
    const TXGOdpoved& o = odpovedi[0];
    EXPECT_EQ(o.Href, QStringLiteral("/lumravia/Projekty & <plány>/") + nazev);
    EXPECT_EQ(o.Hodnoty.value("D:displayname"), nazev);
    // The fifteen common properties and four that belong to the document.
    EXPECT_EQ(o.Vlastnosti.size(), 19);
    EXPECT_EQ(o.Vlastnosti.mid(15),
              QStringList({"D:resourcetype", "D:getcontenttype", "D:getcontentlength", "D:lockdiscovery"}));
    // The property is present, as the list above shows, but empty: that tells a document from a
    // folder, which has a collection there.
    EXPECT_EQ(o.Struktury.value("D:resourcetype"), QString());
    // The type comes from the stored extension, which is in capitals here.
    EXPECT_EQ(o.Hodnoty.value("D:getcontenttype"), QStringLiteral("application/pdf"));
    EXPECT_EQ(o.Hodnoty.value("D:getcontentlength"), QStringLiteral("8"));
    const auto jenDelka = Propfind(dokument, QStringLiteral("0"), {QStringLiteral("getcontentlength")});
    ASSERT_EQ(jenDelka.size(), 1u);
    // Unlike a folder, a document adds no lock property that was not asked for.
    EXPECT_EQ(jenDelka[0].Vlastnosti, QStringList{"D:getcontentlength"});
    EXPECT_TRUE(okno.Vyjimky.isEmpty()) << okno.Vyjimky.join(u'|').toStdString();
}

// A folder answers its subfolders, then its documents by name up to the limit, then itself.
TEST_F(XMLGatewayServer, FolderAnswersTenDocumentsAfterItsSubfolders)
{
    // Created from 12 down to 1, so the order of creation is the reverse of the order by name. The
    // padding to two digits makes 02 sort before 10.
    for (int i = 12; i >= 1; --i)
        Dokument(QStringLiteral("Dokument %1").arg(i, 2, 10, QLatin1Char('0')), projekty, "TXT", "x");
    // Only documents answer as documents: another object in the folder does not.
    Pg("CALL Create_Vazba(" + organizace + ", " + projekty + ", 101, NULL)");
    QStringList ocekavane = {"Hluboká"};
    // The expected names stop at the limit, so documents 11 and 12 must be missing from the
    // answer.
    for (int i = 1; i <= XG_MaxDokumentuSlozky; ++i)
        ocekavane << QStringLiteral("Dokument %1").arg(i, 2, 10, QLatin1Char('0'));
    ocekavane << "Projekty & <plány>";
    const auto odpovedi = Propfind(projekty, QStringLiteral("1"), {QStringLiteral("displayname"),
                                                                   QStringLiteral("getcontenttype")});
    EXPECT_EQ(Nazvy(odpovedi), ocekavane) << okno.Vyjimky.join(u'|').toStdString();
    // One subfolder, ten documents and the folder itself.
    ASSERT_EQ(odpovedi.size(), 12u);
    EXPECT_EQ(odpovedi[1].Hodnoty.value("D:getcontenttype"), QStringLiteral("text/plain"));
    EXPECT_EQ(odpovedi[1].Href, QStringLiteral("/lumravia/Projekty & <plány>/Dokument 01"));
    EXPECT_EQ(odpovedi[11].Hodnoty.value("D:getcontenttype"), QStringLiteral("httpd/unix-directory"));
    // The whole tree of the private root holds them too, inside their folder.
    const QStringList cely = Nazvy(Propfind(privatni, QString(), {QStringLiteral("displayname")}));
    // In the whole tree the documents stand between the subfolder Hluboká and their own folder,
    // with nothing in between.
    EXPECT_EQ(cely.indexOf("Dokument 01"), cely.indexOf("Hluboká") + 1);
    EXPECT_EQ(cely.indexOf("Projekty & <plány>"), cely.indexOf("Dokument 10") + 1);
    EXPECT_TRUE(okno.Vyjimky.isEmpty()) << okno.Vyjimky.join(u'|').toStdString();
}

// An unknown id is not an error and gives an empty multistatus at any of the depths tried, while
// an id that is not a number raises an exception.
TEST_F(XMLGatewayServer, MissingObjectAnswersNothing)
{
    // Taken well above the highest id in use, so no object can have it.
    const QString chybi = QString::number(Hodnota("SELECT max(ID_OBJCT) + 1000 FROM TOBJCT").toLongLong());
    for (const QString& depth : {QStringLiteral("0"), QStringLiteral("1"), QString()})
        EXPECT_TRUE(Propfind(chybi, depth).empty());
    EXPECT_THROW(XG_Propfind(session, QStringLiteral("není číslo"), QStringLiteral("0"), {}), ExceptLumravia);
}

// Rights are applied both to the list and to a direct question: Tajná is missing among the
// children and gives no response when asked for by its id.
TEST_F(XMLGatewayServer, UserSeesOnlyWhatMayRead)
{
    const QString heslo = QStringLiteral("Heslo-xg-1");
    const QString login = branch->CreateUser(QStringLiteral("xg"), heslo);
    // The login owns the session, and the connection below is a plain pointer into it, so it has
    // to live until the last request.
    auto jiny = Prihlas(login, heslo);
    TKSQLConnection* spojeni = jiny->Session.get();
    const auto odpovedi = Propfind(sdilena, QStringLiteral("1"), {QStringLiteral("displayname")}, spojeni);
    EXPECT_EQ(Nazvy(odpovedi), QStringList({"Veřejná", "Sdílené"})) << okno.Vyjimky.join(u'|').toStdString();
    ASSERT_EQ(odpovedi.size(), 2u);
    EXPECT_EQ(odpovedi[0].Href, QStringLiteral("/lumravia/Sdílené/Veřejná"));
    // Neither the folder nor the private tree of another user answers.
    EXPECT_TRUE(Propfind(tajna, QStringLiteral("0"), {}, spojeni).empty());
    EXPECT_TRUE(Propfind(privatni, QStringLiteral("infinity"), {}, spojeni).empty());
}

// Calls the method directly with one wrong argument at a time. Each call must give a null response
// and one report, and leave the answer document untouched.
TEST_F(XMLGatewayServer, MalformedCallsAreReportedAndAnswerNothing)
{
    XmlInicializuj();
    DOMDocument* doc = DOMImplementationRegistry::getDOMImplementation(u"Core")->createDocument();
    // The right local name but without the D: prefix, which is not accepted as the root of an
    // answer.
    DOMElement* spatnyKoren = doc->createElement(u"multistatus");
    doc->appendChild(spatnyKoren);
    DOMElement* pozadavek = doc->createElement(u"propfind");
    DOMElement* jinyPozadavek = doc->createElement(u"propget");
    // Not attached to the document, yet still owned by it and freed with it at the end.
    DOMElement* multistatus = doc->createElement(u"D:multistatus");
    auto query = std::make_unique<TKWQueryTrida>();
    query->SetConnection(session);
    query->SetKodTridy(QStringLiteral("OBSUOR"));
    const struct {
        DOMElement* Pozadavek;
        DOMElement* Multistatus;
        QString Id;
        const char* Zprava;
    } pripady[] = {
        {pozadavek, nullptr, organizace, "Multistatus pro odpoved neni vytvoren!"},
        {pozadavek, spatnyKoren, organizace, "D:multistatus"},
        {jinyPozadavek, multistatus, organizace, "propfind"},
        {nullptr, multistatus, organizace, "propfind"},
        {pozadavek, multistatus, QStringLiteral("0"), "Neni nastaveno konkretni ID objektu"},
    };
    for (const auto& p : pripady) {
        // Cleared in each round, so the count of one below belongs to this call alone.
        okno.Vyjimky.clear();
        query->Close();
        query->SetIdObjektu(p.Id);
        query->Open();
        // A value that is not null and points nowhere: the null checked afterwards then proves
        // that the method set it. It must never be dereferenced.
        DOMElement* odpoved = reinterpret_cast<DOMElement*>(1);
        query->XG_find_property(p.Pozadavek, p.Multistatus, odpoved);
        EXPECT_EQ(odpoved, nullptr) << p.Zprava;
        EXPECT_EQ(okno.Vyjimky.size(), 1) << p.Zprava;
        EXPECT_TRUE(okno.Vyjimky.join(u'|').contains(QString::fromUtf8(p.Zprava))) << okno.Vyjimky.join(u'|').toStdString();
    }
    // Checked after all the cases, so a partial response left by any of them would show.
    EXPECT_FALSE(multistatus->hasChildNodes());
    EXPECT_FALSE(spatnyKoren->hasChildNodes());
    doc->release();
}

// One request element serves several folders in turn. Handling a folder also visits its children,
// so the depth in the request must read the same afterwards as before.
TEST_F(XMLGatewayServer, RequestKeepsItsDepthAndResponsesMoveBehindTheirContents)
{
    XmlInicializuj();
    DOMDocument* doc = DOMImplementationRegistry::getDOMImplementation(u"Core")->createDocument();
    DOMElement* multistatus = doc->createElement(u"D:multistatus");
    doc->appendChild(multistatus);
    DOMElement* pozadavek = XG_NovyPozadavek(doc, QStringLiteral("1"), {QStringLiteral("displayname")});
    auto query = std::make_unique<TKWQueryTrida>();
    query->SetConnection(session);
    query->SetKodTridy(QStringLiteral("OBSLDS"));
    query->SetIdObjektu(projekty);
    query->Open();
    DOMElement* odpoved = nullptr;
    query->XG_find_property(pozadavek, multistatus, odpoved);
    ASSERT_NE(odpoved, nullptr) << okno.Vyjimky.join(u'|').toStdString();
    // The folder's response ends up behind that of its subfolder, which gives the two children
    // counted below.
    EXPECT_EQ(multistatus->getLastChild(), odpoved);
    EXPECT_EQ(multistatus->getChildNodes()->getLength(), 2u);
    EXPECT_EQ(XG_Text(XG_FindChild(pozadavek, QStringLiteral("depth"), Qt::CaseSensitive)), QStringLiteral("1"));
    // Asked again (a second folder of the same request), it is the last again.
    query->Close();
    // This folder has no subfolders, so it adds a single response and the count goes from two to
    // three.
    query->SetIdObjektu(ceny);
    query->Open();
    DOMElement* druha = nullptr;
    query->XG_find_property(pozadavek, multistatus, druha);
    ASSERT_NE(druha, nullptr);
    EXPECT_EQ(multistatus->getLastChild(), druha);
    EXPECT_EQ(multistatus->getChildNodes()->getLength(), 3u);
    // The request is not part of the answer's tree and is released on its own, before the document
    // that owns its memory.
    pozadavek->release();
    doc->release();
}

// An address is the object's folder path with the configured root replaced by the gateway's
// prefix. The private root's name disappears, the shared root's name stays, and an object outside
// these trees gets an empty string.
TEST_F(XMLGatewayServer, ObjectUriFollowsTheConfiguredTrees)
{
    EXPECT_EQ(XG_RootPrivateFolderId(session), privatni.toLongLong());
    EXPECT_EQ(XG_RootSharedFolderId(session), sdilena.toLongLong());
    EXPECT_EQ(XG_RootPrivateUri(session), QStringLiteral("/Moje dokumenty"));
    // The shared root has no parent folder, so there is nothing to put before its name.
    EXPECT_EQ(XG_SharedParentUri(session), QString());
    EXPECT_EQ(XG_ObjectUri(session, hluboka), QStringLiteral("/lumravia/Projekty & <plány>/Hluboká"));
    EXPECT_EQ(XG_ObjectUri(session, tajna), QStringLiteral("/lumravia/Sdílené/Tajná"));
    EXPECT_EQ(XG_ObjectUri(session, organizace), QString());
    // Mail: a folder of the configured path and what lies below it.
    const QString posta = Hodnota("SELECT CREATE_OBJCT('OBSL', 'Pošta')");
    const QString dorucena = Hodnota("SELECT CREATE_OBJCT('OBSL', 'Doručená', NULL, NULL, NULL, $1)", {posta});
    // The folders are created under another class and switched to the mail one directly in the
    // table.
    Pg("UPDATE TOBJCT SET TRIDA_OBJCT = 'OBSLSK' WHERE ID_OBJCT IN (" + posta + ", " + dorucena + ")");
    EXPECT_EQ(XG_ObjectUri(session, dorucena), QString()) << "no mail path configured";
    ASSERT_TRUE(session->ZapisPromennou(QStringLiteral("LUMRAVIA"), XG_PromennaPosta, QStringLiteral("/Pošta")));
    // The configured path /Pošta is replaced by /lumravia/posta, and what lies below it is
    // appended.
    EXPECT_EQ(XG_ObjectUri(session, dorucena), QStringLiteral("/lumravia/posta/Doručená"));
    EXPECT_EQ(XG_ObjectUri(session, posta), QStringLiteral("/lumravia/posta"));
    // A prefix counts only as a whole folder name.
    ASSERT_TRUE(session->ZapisPromennou(QStringLiteral("LUMRAVIA"), XG_PromennaPosta, QStringLiteral("/Poš")));
    // /Pošta/Doručená begins with the letters /Poš, but the folder name goes on after them, so the
    // path does not match.
    EXPECT_EQ(XG_ObjectUri(session, dorucena), QString());
}

// The same wrong name shows in two ways: the helper raises an exception, while a whole request
// turns it into a report and an empty answer.
TEST_F(XMLGatewayServer, SharedRootMustBeNamedShared)
{
    Pg("UPDATE TOBJCT SET NAZEV_OBJCT = 'Společné' WHERE ID_OBJCT = " + sdilena);
    EXPECT_THROW(XG_SharedParentUri(session), ExceptLumravia);
    // A document folder outside the private tree then has no URI, and says why.
    const auto odpovedi = Propfind(verejna, QStringLiteral("0"), {QStringLiteral("displayname")});
    EXPECT_TRUE(odpovedi.empty());
    EXPECT_TRUE(okno.Vyjimky.join(u'|').contains(QStringLiteral("Sdílené"))) << okno.Vyjimky.join(u'|').toStdString();
}

// Where no value is set, answers carry XG_DefaultNamespace. The new value applies to the next
// request of the same session, without another login.
TEST_F(XMLGatewayServer, NamespaceIsASetting)
{
    ASSERT_TRUE(session->ZapisPromennou(QStringLiteral("LUMRAVIA"), XG_PromennaNamespace,
                                        QStringLiteral("https://firma.example/agenda/")));
    const auto odpovedi = Propfind(organizace, QStringLiteral("0"), {QStringLiteral("text")});
    ASSERT_EQ(odpovedi.size(), 1u);
    EXPECT_EQ(odpovedi[0].Namespace, QStringLiteral("https://firma.example/agenda/"));
}

} // namespace
