#include "dbkit/TSQLQuovaIndexes.h"

#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "dbkit/TSQLQuovaConnection.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"
#include "kernel/TLocalServer.h"
#include "support/SuperuserConnection.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class SQLQuovaIndexes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CreateApplication(
            db, QStringLiteral("Ucto"),
            {"CREATE TABLE ucto.tcis (id integer PRIMARY KEY, kod varchar(10), nazev varchar(50), pozn text)",
             // Named like a column, over another column.
             "CREATE UNIQUE INDEX kod ON ucto.tcis (nazev)", "CREATE INDEX tcis_kod ON ucto.tcis (kod)",
             "CREATE TABLE ucto.tprazdna (x integer)"},
            &admin));
        connection = SuperuserConnection(db, QStringLiteral("UCTO"));
    }

    test::TTestDatabase db;
    cdp_t admin = nullptr;
    std::unique_ptr<TSQLQuovaConnection> connection;
};

TEST_F(SQLQuovaIndexes, FindIndexMatchesDefinitionsNotNames)
{
    struct Case {
        bool KeysOnly;
        const char* Definition;
        const char* Found; // null: none
    };
    const Case cases[] = {
        {false, "KOD", "tcis_kod"},
        {false, "`kod`", nullptr},
        {false, "nazev", "kod"},
        {false, "id", "tcis_pkey"},
        {true, "kod", nullptr},
        {true, "NAZEV", "kod"},
        {false, "pozn", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Definition);
        TSQLQuovaIndexes indexes;
        indexes.SetConnection(connection.get());
        indexes.SetTableName(QStringLiteral("TCIS"));
        indexes.SetKeysOnly(c.KeysOnly);
        EXPECT_EQ(indexes.Count(), c.KeysOnly ? 2 : 3);
        TSQLQuovaIndex* found = indexes.FindIndex(QString::fromLatin1(c.Definition));
        EXPECT_EQ(found ? found->Name : QStringLiteral("-"), c.Found ? QString::fromLatin1(c.Found) : QStringLiteral("-"));
    }
    TSQLQuovaIndexes indexes;
    indexes.SetConnection(connection.get());
    indexes.SetTableName(QStringLiteral("tcis"));
    const int primary = indexes.IndexOf(QStringLiteral("tcis_pkey"));
    ASSERT_GE(primary, 0);
    EXPECT_EQ(indexes.Index(primary)->IndexType, 1);
    EXPECT_EQ(indexes.Index(primary)->Definition, QStringLiteral("id"));
}

TEST_F(SQLQuovaIndexes, EmptyListAsksAgainAndNamesStayData)
{
    TSQLQuovaIndexes indexes;
    indexes.SetConnection(connection.get());
    indexes.SetTableName(QStringLiteral("tprazdna"));
    EXPECT_EQ(indexes.Count(), 0);
    ASSERT_FALSE(test::Sql(admin, "CREATE INDEX tprazdna_x ON ucto.tprazdna (x)"));
    EXPECT_EQ(indexes.Count(), 1);

    // A quote in the table name cannot widen the query to other tables.
    TSQLQuovaIndexes hostile;
    hostile.SetConnection(connection.get());
    hostile.SetTableName(QStringLiteral("x' OR '1'='1"));
    EXPECT_EQ(hostile.Count(), 0);

    TSQLQuovaIndexes bare;
    try {
        bare.Count();
        ADD_FAILURE() << "no connection accepted";
    } catch (const ESQLQuovaException& e) {
        EXPECT_EQ(e.ErrorNum(), 800);
    }
}

} // namespace
