/*
 * Loads ini text from a memo column into TKIniFile, reads and changes it there, and writes it back
 * to the same field. The rows of one small table give the three states of a field, filled, empty
 * and NULL, and tests move between them with the dataset's cursor. What was saved is checked by a
 * separate query, past the dataset.
 */
#include "nonvisual/model/TKIniFile.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/support/MasterSessionFixture.h"
#include "platform/data/TField.h"

#include <gtest/gtest.h>

namespace {

// A table with a memo column, its rows opened in a dataset of the session.
class IniInMemo : public MasterSessionFixture {
protected:
    // The table is made once for the whole suite; only its rows are renewed for each test.
    static void SetUpTestSuite()
    {
        MasterSessionFixture::SetUpTestSuite();
        ASSERT_FALSE(test::Sql(Admin,
            "CREATE TABLE TININI (ID integer PRIMARY KEY, MEMO text, KRATKY varchar(20), "
            "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
    }

    void SetUp() override
    {
        MasterSessionFixture::SetUp();
        ASSERT_FALSE(test::Sql(Admin, "DELETE FROM TININI"));
        // Opening in ID order leaves the cursor on the filled row, and each Next goes on to the
        // empty one and then to the NULL one.
        ASSERT_FALSE(test::Sql(Admin,
            "INSERT INTO TININI (ID, MEMO, KRATKY) VALUES (1, E'[OBDO]\\r\\nVidet=1\\r\\nCislo=0x1F\\r\\n"
            "[OBSU]\\r\\nVidet=0\\r\\nText=a=b\\r\\n', 'x'), (2, '', NULL), (3, NULL, NULL)"));
        data.SetConnection(session.get());
        data.SetCommandText(QStringLiteral("SELECT * FROM TININI ORDER BY ID"));
        data.Open();
    }

    void TearDown() override
    {
        // The dataset uses the session, so it is closed before the base fixture takes its own
        // things down.
        data.Close();
        MasterSessionFixture::TearDown();
    }

    TField* Memo() { return data.FieldByName(QStringLiteral("MEMO")); }

    TSQLQuovaDataSet data;
};

TEST_F(IniInMemo, ReadsTheFieldAndWritesItBackUnchanged)
{
    const QString puvodni = Memo()->AsString();
    TKIniFile ini(Memo());
    EXPECT_FALSE(ini.JePrazdny());
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("OBDO"), QStringLiteral("Videt"), false));
    // Section and key are found regardless of case. The default is true, so the false must come
    // from the text.
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("obsu"), QStringLiteral("videt"), true));
    // A line is split at its first equals sign, and the rest belongs to the value.
    EXPECT_EQ(ini.ReadString(QStringLiteral("OBSU"), QStringLiteral("Text"), QString()), QStringLiteral("a=b"));
    // Nothing was changed, so the text must come back identical, including order and line ends.
    // The query sees it at once, with no separate post by the caller.
    ini.SaveToField(Memo());
    EXPECT_EQ(test::SqlValue(Admin, "SELECT MEMO FROM TININI WHERE ID = 1"), puvodni);

    ini.WriteInteger(QStringLiteral("OBDO"), QStringLiteral("Nove"), 5);
    ini.SaveToField(Memo());
    TKIniFile znovu(Memo());
    EXPECT_EQ(znovu.ReadInteger(QStringLiteral("OBDO"), QStringLiteral("Nove"), 0), 5);
    EXPECT_TRUE(test::SqlValue(Admin, "SELECT MEMO FROM TININI WHERE ID = 1").contains(QLatin1String("Nove=5\r\n")));
}

TEST_F(IniInMemo, NumberReadersOfTheIni)
{
    TKIniFile ini;
    struct Case {
        const char* Text;
        int Cislo;
    };
    // The prefix 0x marks a hexadecimal number: 1F is 16 + 15 = 31. A bare prefix, trailing
    // letters and an empty text all give the default, here -1.
    const Case cases[] = {{"0x1F", 31}, {"0x", -1}, {"12abc", -1}, {"12", 12}, {"", -1}};
    for (const Case& c : cases) {
        ini.WriteString(QStringLiteral("S"), QStringLiteral("N"), QString::fromLatin1(c.Text));
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("N"), -1), c.Cislo) << c.Text;
    }
}

TEST_F(IniInMemo, EmptyAndNullFieldsGiveAnEmptyIni)
{
    data.Next();
    TKIniFile prazdny(Memo());
    EXPECT_TRUE(prazdny.JePrazdny());
    EXPECT_FALSE(prazdny.SectionExists(QStringLiteral("INIT")));
    data.Next();
    TKIniFile nic(Memo());
    EXPECT_TRUE(nic.JePrazdny());
    TKIniFile bez(nullptr);
    EXPECT_TRUE(bez.JePrazdny());
    TKIniFile plny(nullptr);
    plny.WriteString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"));
    // Loading from null also empties an ini that already had content; old values do not survive
    // it.
    plny.LoadValues(nullptr);
    EXPECT_TRUE(plny.JePrazdny());
    EXPECT_TRUE(interaction->Requests().empty());
}

TEST_F(IniInMemo, AFieldOfAnotherKindIsRefused)
{
    TField* kratky = data.FieldByName(QStringLiteral("KRATKY"));
    TKIniFile ini(kratky);
    // Reading from a field that is not a memo gives an empty ini without an exception, although
    // the row holds "x". Only saving is refused.
    EXPECT_TRUE(ini.JePrazdny());
    ini.WriteString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"));
    try {
        ini.SaveToField(kratky);
        // Reached only if the save did not throw; without it the test would pass silently.
        FAIL() << "no exception";
    } catch (const ExceptLumravia& e) {
        EXPECT_EQ(e.Routine(), QStringLiteral("SaveToField"));
        EXPECT_EQ(e.Vaznost(), kve_Kriticka);
    }
    EXPECT_THROW(ini.SaveToField(nullptr), ExceptLumravia);
    // The refused save must leave the stored value as it was.
    EXPECT_EQ(test::SqlValue(Admin, "SELECT KRATKY FROM TININI WHERE ID = 1"), QStringLiteral("x"));
}

} // namespace
