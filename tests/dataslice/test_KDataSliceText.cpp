/*
 * Checks the text helpers around slice output and its parameters. For output, characters the
 * target encoding lacks are first replaced by numeric references, then the text is turned into
 * bytes, and decoding those bytes must give the same text back. For input, slice names and ORDER
 * BY values are accepted only in narrow forms, the latter judged against the query they will sort.
 */
#include "dataslice/KDataSliceText.h"

#include "platform/CodePage.h"

#include <gtest/gtest.h>

namespace {

TEST(DataSliceText, MarkupIsEscapedAndNullDropped)
{
    EXPECT_EQ(EscapujXml(QStringLiteral("a<b>&\"c'")), QStringLiteral("a&lt;b&gt;&amp;&quot;c'"));
    // XML 1.0 has no way to represent a null character, not even as a reference, so it is removed.
    EXPECT_EQ(EscapujXml(QString(QStringLiteral("x")) + QChar(0) + QStringLiteral("y")), QStringLiteral("xy"));
    EXPECT_EQ(EscapujXml(QStringLiteral("čř €")), QStringLiteral("čř €"));
}

TEST(DataSliceText, EveryCharacterSurvivesEachEncoding)
{
    struct TCase {
        const char* Nazev;
        DataSliceOutputCode Kodovani;
        QString Text;
        QString Ocekavany;
    };
    // This code point takes two UTF-16 units in a QString; it must still yield one reference,
    // 128512, not one per half. A lone half becomes U+FFFD, which is 65533.
    const QString emoji = QString::fromUcs4(U"\U0001F600", 1);
    const TCase cases[] = {
        // Windows-1250 keeps its own letters, the rest become references.
        {"1250 own", DataSliceOutputCode::enc1250, QStringLiteral("Žluťoučký kůň č"), QStringLiteral("Žluťoučký kůň č")},
        {"1250 euro", DataSliceOutputCode::enc1250, QStringLiteral("€"), QStringLiteral("€")},
        {"1250 foreign", DataSliceOutputCode::enc1250, QStringLiteral("ĉ ó ñ Ω"), QStringLiteral("&#265; ó &#241; &#937;")},
        {"1250 astral", DataSliceOutputCode::enc1250, emoji, QStringLiteral("&#128512;")},
        // References for everything above 127, one per code point.
        {"html", DataSliceOutputCode::encHTML, QStringLiteral("č€a"), QStringLiteral("&#269;&#8364;a")},
        {"html astral", DataSliceOutputCode::encHTML, emoji, QStringLiteral("&#128512;")},
        {"html half pair", DataSliceOutputCode::encHTML, QString(QChar(0xD800)), QStringLiteral("&#65533;")},
        // UTF-8 carries every character, the euro sign too.
        {"utf8", DataSliceOutputCode::encUTF8, QStringLiteral("č€Ω") + emoji, QStringLiteral("č€Ω") + emoji},
    };
    for (const TCase& c : cases) {
        const QString text = NahradNezobrazitelne(c.Text, c.Kodovani);
        EXPECT_EQ(text, c.Ocekavany) << c.Nazev;
        const QByteArray bajty = ZakodujBalicek(text, c.Kodovani);
        // No input contains a question mark, so one in the bytes would mean the encoder
        // substituted a character that should have become a reference.
        EXPECT_FALSE(bajty.contains('?')) << c.Nazev;
        const QString zpet = c.Kodovani == DataSliceOutputCode::encUTF8 ? QString::fromUtf8(bajty) : Cp1250ToUnicode(bajty);
        EXPECT_EQ(zpet, text) << c.Nazev;
    }
    // Exact bytes are compared too, because a round trip alone would miss an encoder and decoder
    // that share the same error.
    EXPECT_EQ(ZakodujBalicek(QStringLiteral("č"), DataSliceOutputCode::enc1250), QByteArray("\xE8"));
    EXPECT_EQ(ZakodujBalicek(QStringLiteral("€"), DataSliceOutputCode::encUTF8), QByteArray("\xE2\x82\xAC"));
    EXPECT_EQ(NazevKodovani(DataSliceOutputCode::encHTML), QStringLiteral("Windows-1250"));
    EXPECT_EQ(NazevKodovani(DataSliceOutputCode::enc1250), QStringLiteral("Windows-1250"));
    EXPECT_EQ(NazevKodovani(DataSliceOutputCode::encUTF8), QStringLiteral("UTF-8"));
}

TEST(DataSliceText, SliceNamesCannotLeaveTheFolder)
{
    for (const char* nazev : {"OB", "firmy_2", "A", "_"})
        EXPECT_TRUE(JePlatnyNazevRezu(QString::fromUtf8(nazev))) << nazev;
    // The trailing newline matters: a pattern ending in a dollar sign can match just before it.
    for (const char* nazev : {"", "../OB", "..", "a/b", "a\\b", "OB.xml", "a b", "řez", "x;drop", "OB\n"})
        EXPECT_FALSE(JePlatnyNazevRezu(QString::fromUtf8(nazev))) << nazev;
}

TEST(DataSliceText, OrderValuesAreColumnsOfTheQuery)
{
    // The select list offers three columns, so position 2 is valid and 0 is not. Column f.id
    // answers to both f.id and id.
    const QString sql = QStringLiteral("SELECT f.id, nazev, mesto FROM ds_firma f ORDER BY @PAR_ORDER");
    for (const char* hodnota : {"nazev", "NAZEV desc", "mesto ASC, id", "f.id", "2", " nazev ,  id  DESC "})
        EXPECT_TRUE(JePlatneRazeni(QString::fromUtf8(hodnota), sql)) << hodnota;
    // Names must match whole, so naz fails although nazev exists, and heslo fails because the
    // query does not select it. A trailing comma leaves an empty item, which is refused as well.
    for (const char* hodnota : {"", " ", "nazev; DROP TABLE ds_firma", "nazev -- x", "(SELECT 1)", "nazev desc desc",
             "heslo", "nazev, ", "id; ", "nazev collate \"C\"", "0", "1 + 1", "x.id.y", "naz", "ds_firma.heslo",
             "pg_sleep(10)", "nazev\"", "id /* */"})
        EXPECT_FALSE(JePlatneRazeni(QString::fromUtf8(hodnota), sql)) << hodnota;
}

} // namespace
