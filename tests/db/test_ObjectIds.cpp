/*
 * Checks the IDs and folder positions that the branch gives out, mostly while several sessions ask
 * at once. The concurrent cases open their sessions first, give each thread one of its own, and
 * look at the results after the joins. The others cover the range of the IDs, their release and
 * what an ordinary login may do.
 */
#include "db/BranchTestSupport.h"

#include <set>
#include <thread>
#include <vector>

namespace {

using ObjectIds = test::TBranchTest;

TEST_F(ObjectIds, ConcurrentSessionsGetDistinctIds)
{
    constexpr int sessions = 4;
    constexpr int perSession = 150;
    std::vector<cdp_t> handles;
    for (int i = 0; i < sessions; ++i)
        handles.push_back(Branch.Admin());
    // The outer vector has its full size before the threads start and each thread appends only to
    // its own inner one, so no lock is needed.
    std::vector<std::vector<qint64>> ids(sessions);
    std::vector<std::thread> threads;
    // The loop moves on while the threads run, so i is captured by value.
    for (int i = 0; i < sessions; ++i)
        threads.emplace_back([&, i] {
            for (int n = 0; n < perSession; ++n)
                ids[size_t(i)].push_back(test::DialectInt64(handles[size_t(i)],
                    n % 2 ? QStringLiteral("DEJ_CIS_ID()") : QStringLiteral("SEQ_ID_RADEK.NextVal")));
        });
    for (std::thread& t : threads)
        t.join();
    std::set<qint64> objectIds, rowIds;
    for (const auto& list : ids)
        for (size_t n = 0; n < list.size(); ++n) {
            ASSERT_GT(list[n], 0);
            // Odd positions hold object IDs, even ones row IDs, as the threads asked for them. A
            // number may occur once in each set, but insert() reports a repeat within one.
            EXPECT_TRUE((n % 2 ? objectIds : rowIds).insert(list[n]).second) << list[n];
        }
    // 4 sessions of 150 calls make 600 IDs, 300 in each set.
    EXPECT_EQ(objectIds.size() + rowIds.size(), size_t(sessions * perSession));
}

TEST_F(ObjectIds, IdsAre64BitAndAReleasedIdIsNeverReused)
{
    // 5000000000 doesn't fit in 32 bits. setval marks it as used, so the next ID is 5000000001.
    ASSERT_FALSE(test::Sql(Admin, "SELECT setval('seq_id_objct', 5000000000)"));
    const qint64 id = test::DialectInt64(Admin, QStringLiteral("DEJ_CIS_ID()"));
    EXPECT_EQ(id, 5000000001LL);
    ASSERT_FALSE(cd_SQL_execute(Admin, QStringLiteral("CALL UVOLNI_CIS_ID(%1);").arg(id), nullptr));
    EXPECT_GT(test::DialectInt64(Admin, QStringLiteral("DEJ_CIS_ID()")), id);
    // Releasing 0 is an error, unlike the release above.
    EXPECT_TRUE(cd_SQL_execute(Admin, QStringLiteral("CALL UVOLNI_CIS_ID(0);"), nullptr));
}

TEST_F(ObjectIds, AnyUserGetsIds)
{
    cdp_t user = Branch.Login(Branch.CreateUser(QStringLiteral("ids"), QStringLiteral("heslo")), QStringLiteral("heslo"));
    EXPECT_GT(test::DialectInt64(user, QStringLiteral("DEJ_CIS_ID()")), 0);
    EXPECT_GT(test::DialectInt64(user, QStringLiteral("SEQ_ID_RADEK.NextVal")), 0);
    // The sequence behind the object IDs is the server's to advance.
    EXPECT_TRUE(test::Sql(user, "SELECT setval('seq_id_objct', 1)"));
}

using ObjectPositions = test::TBranchTest;

// Sub-folders made in one folder at once each get a position of their own,
// one after another.
TEST_F(ObjectPositions, ObjectsMadeInOneFolderAtOnceGetDistinctPositions)
{
    constexpr int sessions = 6;
    constexpr int perSession = 10;
    const QString folder = test::SqlValue(Admin, "SELECT CREATE_OBJCT('OBSLPS', 'Společná složka')");
    ASSERT_FALSE(folder.isEmpty()) << test::ServerMessage(Admin).toStdString();
    std::vector<cdp_t> handles;
    for (int i = 0; i < sessions; ++i)
        handles.push_back(Branch.Admin());
    std::vector<std::thread> threads;
    for (int i = 0; i < sessions; ++i)
        threads.emplace_back([&, i] {
            for (int n = 0; n < perSession; ++n)
                test::SqlValue(handles[size_t(i)], "SELECT CREATE_OBJCT('OBSLPS', 'Podsložka', NULL, NULL, NULL, $1)",
                    {folder});
        });
    for (std::thread& t : threads)
        t.join();
    // 6 sessions of 10 make "60 60 1 60": 60 distinct positions from 1 to 60 leave no gap. The
    // threads don't check their calls, so a failed one shows here as a lower count.
    EXPECT_EQ(test::SqlValue(Admin, "SELECT concat_ws(' ', count(*), count(DISTINCT PORADI_OBJCT), min(PORADI_OBJCT), "
                                    "max(PORADI_OBJCT)) FROM TOBJCT WHERE OTEC_OBJCT = $1",
                  {folder}),
        QStringLiteral("%1 %1 1 %1").arg(sessions * perSession));
}

} // namespace
