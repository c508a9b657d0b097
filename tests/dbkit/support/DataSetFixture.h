#pragma once

#include "common/TestServer.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"
#include "kernel/TLocalServer.h"
#include "SuperuserConnection.h"

#include <gtest/gtest.h>
#include <memory>

// Goods numbered 1 to 10 with names "Z1" to "Z10" and a quantity of ten
// times the number, read by a dataset over a logged-in connection.
class SQLQuovaDataSet : public ::testing::Test {
protected:
    void SetUp() override
    {
        Admin = Db.LoginSuperuser();
        ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE zbozi (id integer PRIMARY KEY, nazev varchar(20), "
                                      "mnozstvi integer, cena numeric(12,2), "
                                      "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
        ASSERT_FALSE(test::Sql(Admin, "INSERT INTO zbozi (id, nazev, mnozstvi, cena) "
                                      "SELECT n, 'Z' || n, 10 * n, n + 0.25 FROM generate_series(1, 10) n"));
        Connection = SuperuserConnection(Db);
        Data = MakeDataSet(QStringLiteral("SELECT id, nazev, mnozstvi, cena FROM zbozi ORDER BY id"));
    }

    std::unique_ptr<TSQLQuovaDataSet> MakeDataSet(const QString& text)
    {
        auto dataSet = std::make_unique<TSQLQuovaDataSet>();
        dataSet->SetConnection(Connection.get());
        dataSet->SetCommandText(text);
        return dataSet;
    }

    QString ServerValue(const char* sql) { return test::SqlValue(Admin, sql); }

    // The ids of the records from the first to the last.
    static QList<int> Ids(TSQLQuovaDataSet* dataSet)
    {
        QList<int> ids;
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
            ids << dataSet->FieldByName(QStringLiteral("id"))->AsInteger();
        return ids;
    }

    test::TTestDatabase Db;
    cdp_t Admin = nullptr;
    std::unique_ptr<TSQLQuovaConnection> Connection;
    std::unique_ptr<TSQLQuovaDataSet> Data;
};

