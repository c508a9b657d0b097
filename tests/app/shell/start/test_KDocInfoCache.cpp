/*
 * Checks the cache that gives a file extension its record: description, editor kind and icons. A
 * lookup adds the record on first use, and its index then leads to the other values. Small icons
 * go into a shared global list behind the icons already there, so a record's icon is found at the
 * base offset plus its index. The tests also cover a cache that has no list yet, negative indexes
 * and the query that fills a record from the MIME database.
 */
#include "app/shell/start/KDocInfoCache.h"

#include "nonvisual/framework/KSystemUtils.h"
#include "platform/widgets/TCustomImageList.h"

#include <gtest/gtest.h>

namespace {

// A cache over a global list that already holds some icons of its own.
class DocInfoCache : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Five icons are there beforehand so that the base offset is not zero; with an empty list
        // a forgotten offset would go unnoticed.
        for (int i = 0; i < 5; ++i)
            globalni.Add(QIcon());
        cache.NastavSeznamIkon(&globalni);
    }

    TCustomImageList globalni;
    TDocInfoCache cache;
};

TEST_F(DocInfoCache, ExtensionsKeyedInLowerCase)
{
    // Index 0 belongs to the empty extension and exists from the start, so the first real
    // extension gets 1 and the count below is 2.
    EXPECT_EQ(cache.DejIndex(QString()), 0);
    const int pdf = cache.DejIndex(QStringLiteral("PDF"));
    EXPECT_EQ(pdf, 1);
    EXPECT_EQ(cache.DejIndex(QStringLiteral("pdf")), pdf);
    EXPECT_EQ(cache.NajdiPriponu(QStringLiteral("pdf")), pdf);
    // NajdiPriponu compares the key as given and adds nothing, while DejIndex lowers it first. A
    // caller of the plain search must pass lower case.
    EXPECT_EQ(cache.NajdiPriponu(QStringLiteral("PDF")), -1);
    EXPECT_EQ(cache.PocetZaznamu(), 2);
    EXPECT_FALSE(cache.DejPopis(pdf).isEmpty());
    EXPECT_NE(cache.DejPopis(pdf), QStringLiteral("Soubor PDF"));
}

TEST_F(DocInfoCache, UnknownExtensionGetsTheGenericEntry)
{
    const int index = cache.DejIndex(QStringLiteral("Xyzq"));
    EXPECT_EQ(cache.DejPopis(index), QStringLiteral("Soubor XYZQ"));
    EXPECT_TRUE(cache.MaObecnouIkonu(index));
    EXPECT_EQ(cache.DejDruhEditoru(index), deVychozi);
}

TEST_F(DocInfoCache, EditorKindsByExtension)
{
    // Without an XML parser the form editor cannot be used, so the expected kind for xml and fo
    // depends on the machine running the test.
    const int xml = JeXMLParserDostupny() ? deXmlFormular : deWebProhlizec;
    const struct {
        const char* Pripona;
        int Druh;
    } pripady[] = {
        {"doc", deVychozi}, {"jpg", deVychozi}, {"rtf", deRtf},           {"gif", deWebProhlizec},
        {"xsd", deWebProhlizec}, {"xml", xml},  {"fo", xml},               {"lnk", deZastupce},
        {"url", deInternetovyOdkaz}, {"txt", deProstyText}, {"ini", deProstyText}, {"sql", deSql},
        {"htm", deHtmlEditor}, {"html", deHtmlEditor}, {"RTF", deVychozi},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(cache.DruhPodlePripony(QString::fromLatin1(p.Pripona)), p.Druh) << p.Pripona;
}

TEST_F(DocInfoCache, TextLikeTypeReadsAsPlainText)
{
    // C sources are text to the desktop and have no editor of their own.
    const int c = cache.DejIndex(QStringLiteral("c"));
    EXPECT_EQ(cache.DejDruhEditoru(c), deProstyText);
    const int csv = cache.DejIndex(QStringLiteral("csv"));
    EXPECT_EQ(cache.DejDruhEditoru(csv), deProstyText);
    // A kind of the table wins over the perceived type.
    EXPECT_EQ(cache.DejDruhEditoru(cache.DejIndex(QStringLiteral("sql"))), deSql);
    // An image has neither a kind in the table nor a text type, so it ends with the default.
    EXPECT_EQ(cache.DejDruhEditoru(cache.DejIndex(QStringLiteral("png"))), deVychozi);
}

TEST_F(DocInfoCache, IconsAlignedAtTheBaseOffset)
{
    EXPECT_EQ(cache.PrvniIkonaDokumentu(), 5);
    EXPECT_EQ(globalni.Count(), 6);
    EXPECT_EQ(cache.VelkeIkony().Count(), 1);
    for (const char* pripona : {"pdf", "xyzq", "txt"}) {
        const int index = cache.DejIndex(QString::fromLatin1(pripona));
        // The global list grows in step with the records: pdf has index 1, so the count is 5 + 1 +
        // 1 = 7 and its icon sits at 6. A record added without its icon would shift all later
        // ones.
        EXPECT_EQ(globalni.Count(), 5 + index + 1) << pripona;
        EXPECT_EQ(cache.VelkeIkony().Count(), index + 1) << pripona;
        EXPECT_EQ(cache.DejIndexIkony(QString::fromLatin1(pripona)), 5 + index);
        EXPECT_EQ(cache.DejMalouIkonu(index).cacheKey(), globalni.Icon(5 + index).cacheKey());
    }
    EXPECT_FALSE(cache.DejMalouIkonu(0).isNull());
    EXPECT_FALSE(cache.DejVelkouIkonu(0).isNull());
    // The same list handed again adds nothing.
    cache.NastavSeznamIkon(&globalni);
    EXPECT_EQ(cache.PrvniIkonaDokumentu(), 5);
}

TEST(DocInfoCacheBeforeLogin, UnknownUntilTheListIsHanded)
{
    TDocInfoCache cache;
    // With no list handed over, the icon lookup returns -1 and adds no record, as the count of 1
    // shows.
    EXPECT_EQ(cache.DejIndexIkony(QStringLiteral("pdf")), -1);
    EXPECT_EQ(cache.PocetZaznamu(), 1);
}

TEST(DocInfoCacheNegative, NegativeIndexGivesEmptyValues)
{
    TDocInfoCache cache;
    // A failed search returns -1, and these getters accept it directly, giving empty or default
    // values.
    EXPECT_TRUE(cache.DejPopis(-1).isEmpty());
    EXPECT_FALSE(cache.MaObecnouIkonu(-1));
    EXPECT_EQ(cache.DejDruhEditoru(-1), deVychozi);
    EXPECT_TRUE(cache.DejVelkouIkonu(-1).isNull());
    EXPECT_TRUE(cache.DejMalouIkonu(-1).isNull());
}

TEST(DocInfoQuery, RecordFilledFromTheMimeDatabase)
{
    DOCINFO info;
    // Nothing is requested in a fresh record, so the call returns false and leaves the name empty.
    // Pozadavky has to be set before the call.
    EXPECT_FALSE(NactiDocInfo(QStringLiteral("pdf"), info));
    EXPECT_TRUE(info.NazevTypu.isEmpty());
    info.Pozadavky = DI_NAZEV_TYPU;
    NactiDocInfo(QStringLiteral("png"), info);
    EXPECT_FALSE(info.NazevTypu.isEmpty());
    EXPECT_EQ(info.PerceivedType, QStringLiteral("image"));
    for (const auto& [pripona, typ] : {std::pair{"zip", "compressed"}, {"mp3", "audio"}, {"txt", "text"}, {"so", "system"}}) {
        DOCINFO i;
        i.Pozadavky = DI_NAZEV_TYPU;
        NactiDocInfo(QString::fromLatin1(pripona), i);
        EXPECT_EQ(i.PerceivedType, QString::fromLatin1(typ)) << pripona;
    }
}

} // namespace
