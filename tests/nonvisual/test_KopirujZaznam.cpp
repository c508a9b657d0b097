/*
 * Checks KopirujZaznam on two in-memory data sets: one copy that is posted, then copies that
 * cannot be completed. Each test starts from one stored source record and an empty target. Results
 * are read back from the target's stored rows and its state, so a record left half-edited would
 * show.
 */
#include "nonvisual/framework/KopirujZaznam.h"
#include "platform/support/TMemDataSet.h"

#include <gtest/gtest.h>

namespace {

// Source and target of the same fields; the target fills a default for
// KOD on insert and requires NAZEV.
class KopirujZaznamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (TMemDataSet* ds : {&zdroj, &cil}) {
            ds->AddFieldDef(QStringLiteral("KOD"), TFieldType::ftString, 10);
            // The last argument is true for the target only, so the source can store an empty
            // NAZEV that the target refuses on post.
            ds->AddFieldDef(QStringLiteral("NAZEV"), TFieldType::ftString, 40, ds == &cil);
            ds->AddFieldDef(QStringLiteral("POZN"), TFieldType::ftMemo);
            ds->Open();
        }
        cil.OnNewRecord = [](TDataSet* ds) { ds->FieldByName(QStringLiteral("KOD"))->SetAsString(QStringLiteral("NOVY")); };
        zdroj.AppendRecord({QStringLiteral("A1"), QStringLiteral("Modrásek"), QStringLiteral("poznámka")});
    }

    TMemDataSet zdroj;
    TMemDataSet cil;
};

TEST_F(KopirujZaznamTest, CopyKeepsDefaultsAndSetsNamedValues)
{
    ASSERT_TRUE(KopirujZaznam(&zdroj, &cil, {QString(), QStringLiteral("POZN")}, {QStringLiteral("x"),
        QStringLiteral("jiná")}, true));
    ASSERT_EQ(cil.StoredCount(), 1);
    // The source holds A1 here, so NOVY shows that the default filled in on insert is not
    // overwritten by the copy.
    EXPECT_EQ(cil.StoredValue(0, QStringLiteral("KOD")).toString(), QStringLiteral("NOVY"));
    EXPECT_EQ(cil.StoredValue(0, QStringLiteral("NAZEV")).toString(), QStringLiteral("Modrásek"));
    EXPECT_EQ(cil.StoredValue(0, QStringLiteral("POZN")).toString(), QStringLiteral("jiná"));
}

// A copy that cannot be posted leaves nothing half-made behind.
TEST_F(KopirujZaznamTest, FailureCancelsTheRecord)
{
    zdroj.Edit();
    zdroj.FieldByName(QStringLiteral("NAZEV"))->Clear();
    zdroj.Post();
    EXPECT_FALSE(KopirujZaznam(&zdroj, &cil, {}, {}, true));
    EXPECT_EQ(cil.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(cil.StoredCount(), 0);
    // NENI is not a field of the target, so this call fails over the name; the target must still
    // be back in dsBrowse.
    EXPECT_FALSE(KopirujZaznam(&zdroj, &cil, {QStringLiteral("NENI")}, {1}, false));
    EXPECT_EQ(cil.State(), TDataSetState::dsBrowse);
}

} // namespace
