/*
 * Checks that a window's settings are kept as the text of an ini, in one TGLIFK row for each user
 * and window name. The calls under test run over the session, and separate queries look at the
 * table itself, so an error in writing can't be hidden by the same error in reading. The user's ID
 * has to pass a check before a statement is sent.
 */
#include "nonvisual/model/KNastaveniOken.h"
#include "common/Utf8.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/support/DatObjektFixture.h"

#include <gtest/gtest.h>

namespace {

using test::S;

class KNastaveniOkenTest : public DatObjektFixture {
protected:
    // Every test starts with no settings for user 91016, the one under whom the tests write.
    void SetUp() override
    {
        DatObjektFixture::SetUp();
        test::Pg(Admin, S("DELETE FROM TGLIFK WHERE ID_UZIVA_GLIFK = 91016"));
    }

    // Joins the texts of all matching rows with "|", so a second row added in place of a
    // replacement would show; "<nic>" means there is no row. The name is pasted into the query, so
    // it must hold no quotes.
    static QString Ulozeno(const QString& jmeno)
    {
        return Hodnota(S("SELECT coalesce(string_agg(COMP_PROP_GLIFK, '|'), '<nic>') FROM TGLIFK WHERE "
                         "ID_UZIVA_GLIFK = 91016 AND FORM_NAME_GLIFK = '%1'")
                           .arg(jmeno));
    }
};

// Written once it is inserted, written again it replaces the row, read
// back it fills the ini, deleted it is gone; another name is another row.
TEST_F(KNastaveniOkenTest, SettingsAreWrittenReadAndDeletedPerName)
{
    TKIniFile ini;
    ini.WriteString(S("TFormPokus"), S("FormClientHeight"), S("300"));
    UlozNastaveniOkna(*session, S("91016"), S("TFormPokus"), ini);
    EXPECT_EQ(Ulozeno(S("TFormPokus")), S("[TFormPokus]\r\nFormClientHeight=300\r\n"));
    ini.WriteString(S("TFormPokus"), S("FormClientHeight"), S("420"));
    UlozNastaveniOkna(*session, S("91016"), S("TFormPokus"), ini);
    EXPECT_EQ(Ulozeno(S("TFormPokus")), S("[TFormPokus]\r\nFormClientHeight=420\r\n"));

    TKIniFile nactene;
    NactiNastaveniOkna(*session, S("91016"), S("TFormPokus"), nactene);
    EXPECT_EQ(nactene.ReadString(S("TFormPokus"), S("FormClientHeight"), QString()), S("420"));
    // The stored name is only the beginning of this one. Names are compared whole, so nothing is
    // found, and the ini stays empty without an exception.
    TKIniFile jine;
    NactiNastaveniOkna(*session, S("91016"), S("TFormPokus-OBSUOR"), jine);
    EXPECT_TRUE(jine.JePrazdny());

    SmazNastaveniOkna(*session, S("91016"), S("TFormPokus"));
    EXPECT_EQ(Ulozeno(S("TFormPokus")), S("<nic>"));
}

// The name is a bound value like the rest: quotes and all are kept.
TEST_F(KNastaveniOkenTest, ANameWithQuotesIsKeptAsItIs)
{
    TKIniFile ini;
    ini.WriteString(S("A"), S("B"), S("C"));
    UlozNastaveniOkna(*session, S("91016"), S("TForm-O'Brien\"x"), ini);
    // Looks the row up by user alone, since Ulozeno can't take a name with an apostrophe.
    EXPECT_EQ(Hodnota(S("SELECT FORM_NAME_GLIFK FROM TGLIFK WHERE ID_UZIVA_GLIFK = 91016")), S("TForm-O'Brien\"x"));
}

TEST_F(KNastaveniOkenTest, AUserIdThatIsNoIdIsRefusedBeforeAnythingIsSent)
{
    TKIniFile ini;
    EXPECT_THROW(NactiNastaveniOkna(*session, S("91016 OR 1=1"), S("TFormPokus"), ini), ELumraValidValue);
    EXPECT_THROW(UlozNastaveniOkna(*session, QString(), S("TFormPokus"), ini), ELumraValidValue);
    EXPECT_THROW(SmazNastaveniOkna(*session, S("x"), S("TFormPokus")), ELumraValidValue);
    // The check must come before the first statement, for an empty ID as well as for a malformed
    // one.
    EXPECT_TRUE(odeslano.isEmpty()) << odeslano.join(u'\n').toStdString();
}

} // namespace
