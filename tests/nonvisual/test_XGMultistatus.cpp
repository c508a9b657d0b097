/*
 * Feeds the multistatus reader literal XML and checks either the responses it returns or the
 * message it raises. Accepted answers are compared field by field: address, property names,
 * values, nested structure and status. Rejected ones pass through a helper that turns the
 * exception into its text, so one loop can compare a table of broken documents with the reason
 * expected for each. The input is written out here as bytes, so neither a database nor the
 * gateway's writer takes part.
 */
#include "nonvisual/datasets/XGMultistatus.h"

#include "common/QtPrint.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>

namespace {

// An accepted document gives an empty string, which then fails the check of the message's fixed
// beginning. A case that wrongly passes the reader is therefore noticed too.
QString Chyba(const QByteArray& xml)
{
    try {
        XG_CtiMultistatus(xml);
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

} // namespace

// Answers of other servers: blanks and comments between the elements, and
// another prefix for the namespace DAV:.
TEST(XGMultistatus, ReadsResponsesWhateverThePrefix)
{
    const auto odpovedi = XG_CtiMultistatus(
        "<?xml version=\"1.0\"?>\n<m:multistatus xmlns:m=\"DAV:\">\n  <!-- two -->\n"
        "  <m:response><m:href>/a</m:href>\n    <m:propstat><m:prop xmlns:agd=\"urn:x\">"
        "<m:displayname>A &amp; B</m:displayname><agd:zamky><m:lockentry><m:x/></m:lockentry></agd:zamky>"
        "</m:prop>\n      <m:status>HTTP/1.1 200 OK</m:status></m:propstat></m:response>\n"
        "  <m:response><m:href>/b</m:href><m:propstat><m:prop/><m:status>HTTP/1.1 404 Not Found</m:status>"
        "</m:propstat></m:response>\n</m:multistatus>\n");
    ASSERT_EQ(odpovedi.size(), 2u);
    EXPECT_EQ(odpovedi[0].Href, "/a");
    // This is the namespace declared on the prop element for the properties' second prefix, not
    // DAV:.
    EXPECT_EQ(odpovedi[0].Namespace, "urn:x");
    // Names keep the prefix written in the document, so values are looked up here under m: and not
    // D:.
    EXPECT_EQ(odpovedi[0].Vlastnosti, QStringList({"m:displayname", "agd:zamky"}));
    EXPECT_EQ(odpovedi[0].Hodnoty.value("m:displayname"), "A & B");
    // Nested elements are folded into text as name[children]; the empty m:x therefore ends as
    // m:x[].
    EXPECT_EQ(odpovedi[0].Struktury.value("agd:zamky"), "m:lockentry[m:x[]]");
    EXPECT_EQ(odpovedi[0].Status, "HTTP/1.1 200 OK");
    EXPECT_EQ(odpovedi[1].Href, "/b");
    // An empty prop still makes a response, with no properties.
    EXPECT_TRUE(odpovedi[1].Vlastnosti.isEmpty());
    EXPECT_EQ(odpovedi[1].Status, "HTTP/1.1 404 Not Found");
    EXPECT_TRUE(XG_CtiMultistatus("<D:multistatus xmlns:D=\"DAV:\"/>").empty());
}

// Damaged or foreign answers raise the system's error with the reason;
// nothing crashes, and nothing outside the answer is read.
TEST(XGMultistatus, DamagedAnswersRaiseWithTheReason)
{
    // Well formed, but 200 elements inside x, itself on the fifth level, reach level 205, far past
    // the limit of 64.
    const QByteArray hluboko = QByteArray("<D:multistatus xmlns:D=\"DAV:\"><D:response><D:href/><D:propstat><D:prop><x>")
                               + QByteArray("<a>").repeated(200) + QByteArray("</a>").repeated(200)
                               + "</x></D:prop><D:status/></D:propstat></D:response></D:multistatus>";
    // Each entity repeats the previous one ten times: a has 10 characters, b 100, c 1000 and d
    // 10000, so the short href would grow to 20000.
    const QByteArray entity = "<!DOCTYPE m [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                              "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
                              "<D:multistatus xmlns:D=\"DAV:\"><D:response><D:href>&d;&d;</D:href></D:response></D:multistatus>";
    struct Case {
        QByteArray xml;
        QString duvod;
    } cases[] = {
        {"", "řádek"},
        {"<D:multistatus xmlns:D=\"DAV:\">", "řádek"},
        {"<D:multistatus>", "řádek"}, // the prefix is not declared
        {"<multistatus/>", "chybí prvek D:multistatus."},
        {"<D:multistatus xmlns:D=\"urn:other\"/>", "chybí prvek D:multistatus."},
        {"<D:multistatus xmlns:D=\"DAV:\"><D:other/></D:multistatus>", "prvek D:other v D:multistatus není D:response."},
        {"<D:multistatus xmlns:D=\"DAV:\"><D:response/></D:multistatus>", "prvek D:response nemá prvek D:href."},
        {"<D:multistatus xmlns:D=\"DAV:\"><D:response><D:href/></D:response></D:multistatus>",
         "prvek D:response nemá prvek D:propstat."},
        {"<D:multistatus xmlns:D=\"DAV:\"><D:response><D:href/><D:propstat><D:status/><D:prop/></D:propstat>"
         "</D:response></D:multistatus>",
         "prvek D:propstat nezačíná prvkem D:prop."},
        {"<D:multistatus xmlns:D=\"DAV:\"><D:response><D:href/><D:propstat><D:prop/></D:propstat>"
         "</D:response></D:multistatus>",
         "prvek D:propstat nemá prvek D:status."},
        {hluboko, "prvky jsou vnořeny hlouběji než 64 úrovní."},
        {entity, "řádek"},
        // An outside file named by the document is refused, not read.
        {"<!DOCTYPE m [<!ENTITY x SYSTEM \"/etc/passwd\">]><D:multistatus xmlns:D=\"DAV:\"><D:response>"
         "<D:href>&x;</D:href><D:propstat><D:prop/><D:status/></D:propstat></D:response></D:multistatus>",
         "unable to open external entity"},
    };
    for (const Case& c : cases) {
        const QString chyba = Chyba(c.xml);
        // The label is cut to 80 bytes because the nested document is long.
        EXPECT_TRUE(chyba.startsWith("Odpověď WebDAV nelze přečíst: ")) << c.xml.left(80).toStdString();
        EXPECT_TRUE(chyba.contains(c.duvod)) << chyba.toStdString();
    }
}
