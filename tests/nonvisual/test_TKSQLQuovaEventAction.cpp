/*
 * Follows object events from the database server to the listeners of a session. A raised event
 * reaches the session's action for its kind, which splits the parameter into class and ID and
 * passes itself through each TEveActLink to the linked component. Delivery is asynchronous, so the
 * tests wait for results and idle for a while where nothing should come. The last test uses two
 * real users and checks that what a session learns about an object depends on its own user's
 * rights.
 */
#include "nonvisual/framework/TKSQLQuovaEventAction.h"

#include "common/WaitUntil.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/TKBaseDatObjList.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/support/BranchSessionFixture.h"
#include "nonvisual/support/SessionFixture.h"

#include <gtest/gtest.h>

namespace {

// A component that hears object events: it records class and ID of each.
class TListener : public TComponent {
public:
    using TComponent::TComponent;

    bool ExecuteAction(TBasicAction* action) override
    {
        auto* event = dynamic_cast<TKEventObjct*>(action);
        // The bar is written even when a part is empty, so an event without an ID is recorded as
        // "OBDOFAVY|" and one without a class as "|5".
        Heard << event->KodTridy() + u'|' + event->IdObjektu();
        // This runs in the middle of the delivery, after the event is recorded, so a test can
        // change the links while the action is still going through them.
        if (OnHeard)
            OnHeard();
        return true;
    }

    QStringList Heard;
    std::function<void()> OnHeard;
};

// The global object basket: records what it was asked to remove.
class TBasket : public TKBaseDatObjList {
public:
    void OdeberPodleId(const QString& id) override { Removed << id; }
    QStringList Removed;
};

class ObjectEvents : public SessionFixture {
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        Connect();
        // The tests raise events straight away, so the session has to be listening before SetUp
        // ends.
        ASSERT_TRUE(test::WaitUntil([&] { return session->EveActDelObjct()->Active(); }));
    }

    // The server event as another client raises it.
    void Raise(const char* name, const QString& param)
    {
        ASSERT_FALSE(test::Sql(admin, "SELECT _lumra_sys.invoke_event($1, $2)", {QString::fromLatin1(name), param}));
    }

    // A link from the listener to the action.
    std::unique_ptr<TEveActLink> Link(TListener& listener, TBasicAction* action)
    {
        // The caller must keep the returned pointer: destroying the link is what cuts the listener
        // off, as AListenerMayUnlinkOthersWhileItHears does on purpose.
        auto link = std::make_unique<TEveActLink>(&listener);
        link->AssignClient(&listener);
        link->SetAction(action);
        return link;
    }
};

TEST_F(ObjectEvents, ParameterSplitsIntoClassAndId)
{
    TListener listener;
    auto link = Link(listener, session->EveActUpdObjct());
    // The colon may be missing, come first or appear twice: without it the ID is empty, a leading
    // one leaves the class empty, and a third part is dropped, so A:B:C gives A|B. Even an empty
    // parameter is delivered.
    const QString params[] = {QStringLiteral("OBDOFAVY:123"), QStringLiteral("OBDOFAVY"), QStringLiteral(":5"),
                              QStringLiteral("A:B:C"), QString()};
    for (const QString& param : params)
        Raise("@UK_UPD_OBJCT", param);
    ASSERT_TRUE(test::WaitUntil([&] { return listener.Heard.size() == 5; })) << listener.Heard.join(u',').toStdString();
    // Comparing whole lists also requires the events to arrive in the order they were raised.
    EXPECT_EQ(listener.Heard, (QStringList{QStringLiteral("OBDOFAVY|123"), QStringLiteral("OBDOFAVY|"),
                                          QStringLiteral("|5"), QStringLiteral("A|B"), QStringLiteral("|")}));
}

TEST_F(ObjectEvents, EachKindReachesItsListenersAndADeletionLeavesTheBasket)
{
    TBasket basket;
    // The basket is not linked to any action. It is reached through the session context, and only
    // the deletion of 77 may touch it, not the update or the insert.
    TKSessionContext::Current().SetObjBasket(&basket);
    TListener updates;
    TListener deletions;
    auto updLink = Link(updates, session->EveActUpdObjct());
    auto delLink = Link(deletions, session->EveActDelObjct());
    Raise("@UK_DEL_OBJCT", QStringLiteral("OBKOEM:77"));
    Raise("@UK_UPD_OBJCT", QStringLiteral("OBKOEM:78"));
    Raise("@UK_INS_OBJCT", QStringLiteral("OBKOEM:79"));
    ASSERT_TRUE(test::WaitUntil([&] { return !updates.Heard.isEmpty() && !deletions.Heard.isEmpty(); }));
    // The wait above ends as soon as both lists have something. The extra time lets a wrongly
    // delivered event, such as the insert nobody listens to, show up before the lists are
    // compared.
    test::Idle(200);
    EXPECT_EQ(updates.Heard, QStringList{QStringLiteral("OBKOEM|78")});
    EXPECT_EQ(deletions.Heard, QStringList{QStringLiteral("OBKOEM|77")});
    EXPECT_EQ(basket.Removed, QStringList{QStringLiteral("77")});
    TKSessionContext::Current().SetObjBasket(nullptr);
}

TEST_F(ObjectEvents, AListenerMayUnlinkOthersWhileItHears)
{
    TListener first;
    TListener second;
    auto firstLink = Link(first, session->EveActUpdObjct());
    auto secondLink = Link(second, session->EveActUpdObjct());
    // The second link is destroyed while the action is still being delivered to the first. The
    // action must cope with its links changing and must not call the one that is gone. This relies
    // on the first link being served first.
    first.OnHeard = [&] { secondLink.reset(); };
    Raise("@UK_UPD_OBJCT", QStringLiteral("OB:1"));
    ASSERT_TRUE(test::WaitUntil([&] { return !first.Heard.isEmpty(); }));
    test::Idle(100);
    EXPECT_TRUE(second.Heard.isEmpty());
}

TEST_F(ObjectEvents, OnlyComponentsCanBeClients)
{
    TEveActLink link;
    // A basket is a TKBaseDatObjList and not a TComponent, so the link has to refuse it as a
    // client.
    TBasket notAComponent;
    try {
        link.AssignClient(&notAComponent);
        FAIL() << "no refusal";
    } catch (const ExceptLumravia& e) {
        EXPECT_EQ(e.Routine(), QStringLiteral("AssignClient"));
        EXPECT_EQ(e.Vaznost(), kve_Mala);
    }
    // After the refusal the link has no client, and running an action through it reports false
    // instead of failing.
    EXPECT_FALSE(link.ExecuteClientAction(session->EveActUpdObjct()));
}


// Two users of the built branch at once; the reader's session hears what the
// author changes. The server names only the object: the reader's session
// reads the class through the reader's rights before its listeners and
// datasets hear the event, and names the reader for his own changes.
class BranchObjectEvents : public BranchSessionFixture {};

TEST_F(BranchObjectEvents, ListenersAndDataSetsLearnOnlyWhatTheReaderMayRead)
{
    qint64 autorId = 0;
    qint64 ctenarId = 0;
    auto autor = UserSession(QStringLiteral("autor"), &autorId);
    auto ctenar = UserSession(QStringLiteral("ctenar"), &ctenarId);
    ASSERT_TRUE(test::WaitUntil([&] { return ctenar->EveActUpdObjct()->Active(); }));
    cdp_t admin = branch->Admin();
    // Makes an object owned by the given user and sets what others may do with it: "R" lets them
    // read it, an empty string hides it from everyone but those with other rights. The separate
    // UPDATE is why each object causes two events.
    const auto vytvor = [&](qint64 vlastnik, const char* prava) {
        const QString id = test::SqlValue(admin, "SELECT CREATE_OBJCT('OBSL', 'Složka', $1)", {vlastnik});
        EXPECT_FALSE(test::Sql(admin, "UPDATE TOBJCT SET PRAVA_OTH_OBJCT = $2 WHERE ID_OBJCT = $1",
                               {id, QString::fromLatin1(prava)}));
        return id;
    };
    const QString skryty = vytvor(autorId, "");
    const QString viditelny = vytvor(autorId, "R");
    const QString vlastni = vytvor(ctenarId, "");
    TListener listener;
    auto link = std::make_unique<TEveActLink>(&listener);
    link->AssignClient(&listener);
    link->SetAction(ctenar->EveActUpdObjct());
    QStringList datasetHeard;
    TSQLQuovaDataSet dataSet;
    dataSet.SetConnection(ctenar.get());
    // The dataset gets the whole parameter, class:ID:user, while the listener records only class
    // and ID.
    dataSet.OnSQLQuovaEvent = [&](TSQLQuovaDataSet*, TSQLQuovaEvent* event) { datasetHeard << event->ReceivedParam(); };

    // The making of the three objects (an insert and an update each) is heard first.
    ASSERT_TRUE(test::WaitUntil([&] { return datasetHeard.size() == 6; })) << datasetHeard.join(u',').toStdString();

    // With object 50 and reader 9, the hidden object is heard as ":50:", since its class cannot be
    // read, the readable one as "OBSL:50:", and the reader's own change as "OBSL:50:9". The user
    // part stays empty when the author made the change.
    const struct {
        TKSQLConnection* kdo;
        QString id;
        QString slysi;
        QString dataset;
    } cases[] = {
        {autor.get(), skryty, u'|' + skryty, QStringLiteral(":%1:").arg(skryty)},
        {autor.get(), viditelny, QStringLiteral("OBSL|") + viditelny, QStringLiteral("OBSL:%1:").arg(viditelny)},
        {ctenar.get(), vlastni, QStringLiteral("OBSL|") + vlastni, QStringLiteral("OBSL:%1:%2").arg(vlastni).arg(ctenarId)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        // Both lists start empty in each case, so the comparisons below also prove that one UPDATE
        // causes exactly one event.
        listener.Heard.clear();
        datasetHeard.clear();
        ASSERT_FALSE(test::Sql(c.kdo->Handle(), "UPDATE TOBJCT SET NAZEV_OBJCT = 'Změněná' WHERE ID_OBJCT = $1", {c.id}))
            << c.kdo->Handle()->ServerMessage.toStdString();
        // Only the dataset is waited for and the listener is compared right after, so the listener
        // must have heard the event by the time the dataset has.
        ASSERT_TRUE(test::WaitUntil([&] { return !datasetHeard.isEmpty(); }));
        EXPECT_EQ(listener.Heard, QStringList{c.slysi});
        EXPECT_EQ(datasetHeard, QStringList{c.dataset});
    }
}

} // namespace
