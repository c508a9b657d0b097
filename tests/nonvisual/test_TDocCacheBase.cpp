/*
 * Checks that an icon's position is the index of its extension added to the position of the first
 * document icon, 270 + 4 = 274, while an unknown extension stays -1 and does not become 269.
 */
#include "nonvisual/model/TDocCacheBase.h"

#include <gtest/gtest.h>

namespace {

class TPetIkon : public TDocCacheBase {
public:
    int DejIndexPripony(const QString& pripona) override { return pripona == QLatin1String("pdf") ? 4 : -1; }
};

TEST(DocCacheBase, IconPositionsInTheGlobalList)
{
    // Without an override of the extension lookup, even a known extension has no icon.
    TDocCacheBase base;
    base.SetPrvniIkonaDokumentu(270);
    EXPECT_EQ(base.DejIndexIkony(QStringLiteral("pdf")), -1);
    EXPECT_EQ(base.DejIndexIkony(QString()), -1);
    TPetIkon cache;
    cache.SetPrvniIkonaDokumentu(270);
    EXPECT_EQ(cache.DejIndexIkony(QStringLiteral("pdf")), 274);
    EXPECT_EQ(cache.DejIndexIkony(QStringLiteral("doc")), -1);
}

} // namespace
