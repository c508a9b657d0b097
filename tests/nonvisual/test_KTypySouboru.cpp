// The file formats of the master branch by a file's extension, in any case.
#include "nonvisual/model/KTypySouboru.h"

#include "nonvisual/support/MasterSessionFixture.h"

#include <gtest/gtest.h>

namespace {

class KTypySouboruTest : public MasterSessionFixture {};

TEST_F(KTypySouboruTest, TheFormatOfAnExtension)
{
    EXPECT_EQ(DotazFormatuSouboru(QStringLiteral("pdf")).Sql,
              QStringLiteral("SET :Result = (SELECT NAME_BINFM FROM TBINFM, TCOTEX WHERE IDI_BINFM = IDI_BINFM_COTEX AND "
                             "lower(EXTENSION_COTEX) = lower(:<Pripona) ORDER BY PRIORITY_COTEX LIMIT 1)"));
    const struct {
        const char* Pripona;
        const char* Nazev;
    } pripady[] = {
        {"pdf", "Dokument PDF"},   {"PDF", "Dokument PDF"}, {"Html", "Stránka HTML"},
        {"htm", "Stránka HTML"},   {"xyz", ""},             {"pdf' or '1'='1", ""},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(NazevFormatuSouboru(*session, QString::fromUtf8(p.Pripona)), QString::fromUtf8(p.Nazev)) << p.Pripona;
}

} // namespace
