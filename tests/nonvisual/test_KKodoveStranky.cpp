/*
 * Checks how a code page number, given as text, maps to a charset number and a language code.
 */
#include "common/QtPrint.h"
#include "nonvisual/framework/KKodoveStranky.h"

#include <gtest/gtest.h>

namespace {

TEST(KKodoveStranky, CharsetAndLanguageOfACodePage)
{
    EXPECT_EQ(DejCharsetKodoveStranky(QStringLiteral("1250")), 238);
    EXPECT_EQ(DejJazykKodoveStranky(QStringLiteral("1250")), "CSY");
    EXPECT_EQ(DejCharsetKodoveStranky(QStringLiteral("1252")), 0);
    EXPECT_EQ(DejJazykKodoveStranky(QStringLiteral("1258")), "VIT");
    // 852 gets charset 1 here; an empty code page gets the same language as 1250.
    EXPECT_EQ(DejCharsetKodoveStranky(QStringLiteral("852")), 1);
    EXPECT_EQ(DejJazykKodoveStranky(QString()), "CSY");
}

} // namespace
