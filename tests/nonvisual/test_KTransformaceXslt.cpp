// The XSLT helper: a transformation and its failures in the caller's
// words, and a style sheet that may neither read other files nor write any.
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KTransformaceXslt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const TKTextyXslt TextyTestu{QStringLiteral("styl XML"), QStringLiteral("styl nelze"), QStringLiteral("data XML"),
                             QStringLiteral("selhalo")};

QByteArray Styl(const QByteArray& telo, const QByteArray& jmenneProstory = {})
{
    return "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" " + jmenneProstory
           + "><xsl:output method=\"html\" encoding=\"UTF-8\"/><xsl:template match=\"/\">" + telo
           + "</xsl:template></xsl:stylesheet>";
}

// The message the transformation raised, empty when it did not.
QString Chyba(const QByteArray& styl, const QByteArray& data)
{
    try {
        TransformujXslt(styl, data, TextyTestu);
    } catch (const ExceptLumravia& e) {
        return e.Message();
    }
    return {};
}

} // namespace

TEST(KTransformaceXslt, TransformsAndNamesTheFailedStep)
{
    const QByteArray data = "<package><record><nazev_objct>Žluťoučký kůň &amp; syn</nazev_objct></record></package>";
    const QString html =
        TransformujXslt(Styl("<h1><xsl:value-of select=\"//nazev_objct\"/></h1>"), data, TextyTestu);
    EXPECT_TRUE(html.contains(QStringLiteral("<h1>Žluťoučký kůň &amp; syn</h1>"))) << html.toStdString();

    const struct {
        QByteArray Styl;
        QByteArray Data;
        const char* Chyba;
    } pripady[] = {
        {"<xsl:stylesheet", data, "styl XML"},
        {"<a/>", data, "styl nelze"},
        {Styl("<h1/>"), "<package>", "data XML"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(Chyba(p.Styl, p.Data), QString::fromUtf8(p.Chyba)) << p.Styl.constData();
}

// Neither a file beside the data nor one the style sheet would write is
// reached; the transformation fails instead.
TEST(KTransformaceXslt, NoFileIsReadOrWritten)
{
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString tajny = QDir(slozka.path()).filePath(QStringLiteral("tajny.xml"));
    QFile soubor(tajny);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write("<tajne>heslo</tajne>");
    soubor.close();
    const QString zapsany = QDir(slozka.path()).filePath(QStringLiteral("zapsany.html"));
    const QByteArray cteni = Styl("<p><xsl:value-of select=\"document('" + tajny.toUtf8() + "')\"/></p>");
    const QByteArray zapis = Styl("<exsl:document href=\"" + zapsany.toUtf8() + "\"><p>x</p></exsl:document>",
                                  "xmlns:exsl=\"http://exslt.org/common\" extension-element-prefixes=\"exsl\"");
    EXPECT_EQ(Chyba(cteni, "<a/>"), QStringLiteral("selhalo"));
    EXPECT_EQ(Chyba(zapis, "<a/>"), QStringLiteral("selhalo"));
    EXPECT_FALSE(QFile::exists(zapsany));
}
