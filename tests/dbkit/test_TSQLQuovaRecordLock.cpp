/*
 * Takes a record lock through one client and has a second client try for the same record, since
 * only another client's failure proves that the server holds the lock. The fixture aims the lock
 * at one row of table zbozi by schema, table name and condition. A test locks, may then change the
 * condition or the connection's state, and lets the second client try at the end.
 */
#include "dbkit/TSQLQuovaRecordLock.h"

#include "common/QtPrint.h"
#include "dbkit/support/DataSetFixture.h"

#include <gtest/gtest.h>

namespace {

class SQLQuovaRecordLock : public SQLQuovaDataSet {
protected:
    void SetUp() override
    {
        SQLQuovaDataSet::SetUp();
        Lock.SetConnection(Connection.get());
        // Without an application the table is found in the schema named.
        Lock.SetTableName(ServerValue("SELECT current_schema()") + QStringLiteral(".zbozi"));
        Lock.SetWhereCond(QStringLiteral("id = 3"));
    }
    // Whether another client gets the same record's write lock.
    bool OtherClientCanLock()
    {
        TSQLQuovaRecordLock other;
        TSQLQuovaConnection connection;
        // A login of its own is needed: through the fixture's connection the try would come from
        // the client that already holds the lock.
        connection.SetServerName(Db.ServerName());
        connection.SetUserName(QString::fromLatin1(TLocalServer::SuperUser));
        connection.SetPassword(test::RunServer().Password());
        connection.SetConnected(true);
        other.SetConnection(&connection);
        // Table and condition are copied from the fixture's lock at this moment, so both clients
        // aim at the same record after a test has changed either.
        other.SetTableName(Lock.TableName());
        other.SetWhereCond(Lock.WhereCond());
        return other.Lock();
    }

    TSQLQuovaRecordLock Lock;
};

TEST_F(SQLQuovaRecordLock, LocksUnlocksAndCountsOwnLocks)
{
    ASSERT_TRUE(Lock.Lock());
    // Locking a held record succeeds without a second lock on the server: the count stays 1, and
    // one unlock frees the record.
    EXPECT_TRUE(Lock.Lock());
    EXPECT_EQ(Lock.OwnLockCount(), 1);
    EXPECT_FALSE(OtherClientCanLock());
    Lock.SetWhereCond(QStringLiteral("id = 4")); // unlocks first
    EXPECT_FALSE(Lock.Locked());
    EXPECT_TRUE(OtherClientCanLock());
}

TEST_F(SQLQuovaRecordLock, NoUnlockOnceTheServerIsDown)
{
    ASSERT_TRUE(Lock.Lock());
    // The session itself lives on here. Unlock therefore clears only the object's own state, and
    // the server goes on refusing the other client.
    Connection->SetServerDown();
    Lock.Unlock();
    EXPECT_FALSE(Lock.Locked());
    EXPECT_FALSE(OtherClientCanLock()); // the kernel was not asked
}

// A table of the server's longest name (63 characters) is found whole.
TEST_F(SQLQuovaRecordLock, TableOfTheServersLongestName)
{
    // 44 characters and 19 times x make 63.
    const QString name = QStringLiteral("zbozi_s_nejdelsim_jmenem_jake_server_dovoli_") + QString(19, u'x');
    // CREATE TABLE AS brings the rows, id 3 among them, but no _recnum; the second statement adds
    // it and numbers the rows already there.
    for (const QString& sql : {QStringLiteral("CREATE TABLE ") + name + QStringLiteral(" AS SELECT id FROM zbozi"),
                               QStringLiteral("ALTER TABLE ") + name
                                   + QStringLiteral(" ADD COLUMN _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE")})
        ASSERT_FALSE(test::Sql(Admin, sql.toUtf8().constData())) << sql.toStdString();
    Lock.SetTableName(ServerValue("SELECT current_schema()") + u'.' + name);
    ASSERT_TRUE(Lock.Lock());
    EXPECT_EQ(Lock.OwnLockCount(), 1);
    EXPECT_FALSE(OtherClientCanLock());
}

} // namespace
