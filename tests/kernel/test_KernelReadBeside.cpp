#include "common/TestServer.h"
#include "kernel/Kernel.h"
#include "kernel/KernelReadBeside.h"
#include "kernel/KernelTestSql.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* HesloBokem = "Heslo-bokem-1";

// An application with a table whose read policy shows each login its own
// rows, and a user of it.
class KernelReadBeside : public ::testing::Test {
protected:
    void SetUp() override
    {
        Admin = Db.LoginSuperuser();
        tobjnum appl = NOOBJECT;
        ASSERT_FALSE(cd_Insert_object(Admin, QStringLiteral("Sklad"), CATEG_APPL, appl));
        ASSERT_FALSE(cd_Set_application_ex(Admin, QStringLiteral("SKLAD"), 0));
        User = Db.CreateUser(QStringLiteral("bokem"), QString::fromLatin1(HesloBokem));
        ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE zbozi (kod text, vlastnik text, cena integer)"));
        ASSERT_FALSE(test::Sql(Admin, "INSERT INTO zbozi VALUES ('A', $1, 10), ('B', 'nikdo', 20), ('C', $1, NULL)",
                               {User}));
        ASSERT_FALSE(test::Sql(Admin, "ALTER TABLE zbozi ENABLE ROW LEVEL SECURITY"));
        ASSERT_FALSE(test::Sql(Admin, "CREATE POLICY svoje ON zbozi FOR SELECT USING (vlastnik = session_user)"));
        ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE tajne (kod text)"));
        for (const char* grant : {"GRANT USAGE ON SCHEMA sklad TO \"%1\"", "GRANT SELECT ON zbozi TO \"%1\""})
            ASSERT_FALSE(test::Sql(Admin, QString::fromLatin1(grant).arg(User).toUtf8().constData())) << grant;
        Cdp = Db.Login(User, QString::fromLatin1(HesloBokem));
        ASSERT_NE(Cdp, nullptr);
        ASSERT_FALSE(cd_Set_application_ex(Cdp, QStringLiteral("SKLAD"), 0));
    }

    test::TTestDatabase Db;
    cdp_t Admin = nullptr;
    cdp_t Cdp = nullptr;
    QString User;
};

// The rows are the login's, as its read policy gives them, from the
// application's tables, as texts with their nulls.
TEST_F(KernelReadBeside, ReadsTheLoginsRowsOfItsApplication)
{
    const std::shared_ptr<TReadBeside> cteni =
        cd_Read_beside(Cdp, {QStringLiteral("SELECT kod, cena FROM zbozi ORDER BY kod")});
    ASSERT_NE(cteni, nullptr);
    const std::optional<TRowsBeside> radky = cd_Read_beside_rows(*cteni, 0);
    ASSERT_TRUE(radky.has_value());
    EXPECT_EQ(radky->Columns(), QStringList({QStringLiteral("kod"), QStringLiteral("cena")}));
    ASSERT_EQ(radky->Count(), 2u);
    EXPECT_EQ(radky->Value(0, 0), QStringLiteral("A"));
    EXPECT_EQ(radky->Value(0, 1), QStringLiteral("10"));
    EXPECT_EQ(radky->Value(1, 0), QStringLiteral("C"));
    EXPECT_FALSE(radky->Value(1, 1).has_value());
}

// A logical value is true only as the server's true; a null is neither
// true nor a text.
TEST_F(KernelReadBeside, ALogicalIsTrueOnlyAsTheServersTrue)
{
    const std::shared_ptr<TReadBeside> cteni =
        cd_Read_beside(Cdp, {QStringLiteral("SELECT kod, cena < 15 AS levne, cena > 15 AS drahe FROM zbozi ORDER BY kod")});
    ASSERT_NE(cteni, nullptr);
    const std::optional<TRowsBeside> radky = cd_Read_beside_rows(*cteni, 0);
    ASSERT_TRUE(radky.has_value());
    ASSERT_EQ(radky->Count(), 2u);
    EXPECT_TRUE(radky->IsTrue(0, 1));
    EXPECT_FALSE(radky->IsTrue(0, 2));
    EXPECT_EQ(radky->Text(0, 2), QStringLiteral("f"));
    for (const int sloupec : {1, 2}) {
        EXPECT_FALSE(radky->IsTrue(1, sloupec)) << sloupec;
        EXPECT_TRUE(radky->IsNull(1, sloupec)) << sloupec;
        EXPECT_TRUE(radky->Text(1, sloupec).isEmpty()) << sloupec;
    }
}

// What is no single query without host variables starts nothing and says
// why, also after good queries; a query the server refuses gives no rows
// (the caller reads on its own connection, which reports it).
TEST_F(KernelReadBeside, OnlyAQueryIsReadAndARefusalGivesNoRows)
{
    for (const char* text : {"SELECT kod FROM zbozi; SELECT cena FROM zbozi", "SELECT kod FROM zbozi WHERE cena = :<Cena",
             "DELETE FROM zbozi", "SELECT kod FROM"}) {
        EXPECT_EQ(cd_Read_beside(Cdp, {QStringLiteral("SELECT kod FROM zbozi"), QString::fromLatin1(text)}), nullptr)
            << text;
        EXPECT_NE(cd_Sz_error(Cdp), 0) << text;
    }
    const std::shared_ptr<TReadBeside> cteni = cd_Read_beside(Cdp, {QStringLiteral("SELECT kod FROM tajne")});
    ASSERT_NE(cteni, nullptr);
    EXPECT_FALSE(cd_Read_beside_rows(*cteni, 0).has_value());
    EXPECT_EQ(cd_Sz_error(Cdp), 0);
}

// Several queries are read in their order on one connection: each gives its
// own rows once, a refused one spoils none after it, and an index that was
// never asked gives none.
TEST_F(KernelReadBeside, SeveralQueriesGiveEachItsRowsOnce)
{
    const std::shared_ptr<TReadBeside> cteni = cd_Read_beside(Cdp,
        {QStringLiteral("SELECT kod, pg_backend_pid() AS pid FROM zbozi ORDER BY kod"), QStringLiteral("SELECT kod FROM tajne"),
            QStringLiteral("SELECT count(*) AS pocet FROM zbozi"),
            QStringLiteral("SELECT pg_backend_pid() AS pid")});
    ASSERT_NE(cteni, nullptr);
    const std::optional<TRowsBeside> pocet = cd_Read_beside_rows(*cteni, 2);
    ASSERT_TRUE(pocet.has_value());
    ASSERT_EQ(pocet->Count(), 1u);
    EXPECT_EQ(pocet->Value(0, 0), QStringLiteral("2"));
    EXPECT_FALSE(cd_Read_beside_rows(*cteni, 1).has_value());
    const std::optional<TRowsBeside> kody = cd_Read_beside_rows(*cteni, 0);
    ASSERT_TRUE(kody.has_value());
    ASSERT_EQ(kody->Count(), 2u);
    EXPECT_EQ(kody->Value(1, 0), QStringLiteral("C"));
    EXPECT_FALSE(cd_Read_beside_rows(*cteni, 0).has_value()) << "given once";
    EXPECT_FALSE(cd_Read_beside_rows(*cteni, 4).has_value());
    const std::optional<TRowsBeside> pid = cd_Read_beside_rows(*cteni, 3);
    ASSERT_TRUE(pid.has_value());
    ASSERT_EQ(pid->Count(), 1u);
    EXPECT_EQ(pid->Value(0, 0), kody->Value(0, 1)) << "one connection";
    EXPECT_NE(pid->Value(0, 0), test::SqlValue(Cdp, "SELECT pg_backend_pid()")) << "not the login's own connection";
}

} // namespace
