/*
 * Components own others, free them, and tell them of arrivals and removals. The tests log these
 * notifications and compare their exact order, above all when a handler frees or inserts
 * components while a round is still going on. The rest covers names, notices across owners, the
 * loading and designing states, and two exceptions.
 */
#include "platform/Exception.h"
#include "platform/TComponent.h"
#include "common/QtPrint.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Records the notifications it receives, and its own destruction.
class Probe : public TComponent {
public:
    explicit Probe(TComponent* owner, std::vector<QString>* log = nullptr)
        : TComponent(owner), FLog(log) {}
    ~Probe() override
    {
        // The name is still readable here, because the base part of the object is destroyed after
        // this body.
        if (FLog)
            FLog->push_back(QStringLiteral("free ") + Name());
    }
    int loadedCalls = 0;
    bool loadingSeenInLoaded = false;

protected:
    void Notification(TComponent* c, TOperation op) override
    {
        // Logged before the base call, and news about the component itself is left out, so the
        // expected lists hold only what others cause.
        if (FLog && c != this)
            FLog->push_back(Name() + (op == TOperation::opInsert ? " +" : " -") + c->Name());
        TComponent::Notification(c, op);
    }
    void Loaded() override
    {
        // Read before the base call, to show that the flag is still set when Loaded begins.
        loadingSeenInLoaded = ComponentState().testFlag(csLoading);
        TComponent::Loaded();
        ++loadedCalls;
    }

private:
    // Not owned; the log has to outlive the component, whose destructor still writes to it.
    std::vector<QString>* FLog;
};

// Frees a sibling when it hears of another component's arrival.
class SiblingFreer : public TComponent {
public:
    using TComponent::TComponent;
    TComponent* Victim = nullptr;

protected:
    void Notification(TComponent* c, TOperation op) override
    {
        TComponent::Notification(c, op);
        // The pointer is cleared before the deletion starts, since the removal sends notifications
        // of its own that come back to this handler.
        if (op == TOperation::opInsert && Victim && c != Victim)
            delete std::exchange(Victim, nullptr);
    }
};

// Reacts once to an arrival of the component named Trigger: frees itself,
// or brings a new sibling named N into its owner.
class RoundChanger : public TComponent {
public:
    RoundChanger(TComponent* owner, bool freeItself) : TComponent(owner), FFreeItself(freeItself) {}

protected:
    void Notification(TComponent* c, TOperation op) override
    {
        // The base goes first, because the object may no longer exist after the lines below.
        TComponent::Notification(c, op);
        // Only X counts, so the arrival of N caused below does not set off another insertion.
        if (op != TOperation::opInsert || c->Name() != "X")
            return;
        if (FFreeItself) {
            // No member may be touched after this, hence the immediate return.
            delete this;
            return;
        }
        // Created without an owner, so that it has its name before the siblings hear of it.
        auto* newcomer = new Probe(nullptr, FLog);
        newcomer->SetName("N");
        Owner()->InsertComponent(newcomer);
    }

public:
    std::vector<QString>* FLog = nullptr;

private:
    bool FFreeItself;
};

// A round of notifications goes on after a handler changed the owner's
// list: the rest hear it once, a newcomer not at all.
TEST(TComponent, ARoundGoesOnAfterAHandlerChangesTheList)
{
    struct TCase {
        bool FreeItself;
        std::vector<QString> Expected;
    };
    // The list is A, M, B when X joins at its end. In the first case A hears of X, then M inserts
    // N, which starts an inner round to A, B and X, and then B hears of X; N hears nothing of X.
    // In the second case M frees itself, its removal reaches A, B and X, and B still gets its
    // turn. That leaves five components or three.
    const TCase cases[] = {{false, {"A +X", "A +N", "B +N", "X +N", "B +X"}},
                            {true, {"A +X", "A -M", "B -M", "X -M", "B +X"}}};
    for (const TCase& c : cases) {
        std::vector<QString> log;
        TComponent owner;
        auto* a = new Probe(&owner, &log);
        a->SetName("A");
        auto* changer = new RoundChanger(&owner, c.FreeItself);
        changer->SetName("M");
        changer->FLog = &log;
        auto* b = new Probe(&owner, &log);
        b->SetName("B");
        auto* x = new Probe(nullptr, &log);
        x->SetName("X");
        // Drops what was logged during the setup.
        log.clear();
        owner.InsertComponent(x);
        EXPECT_EQ(log, c.Expected) << c.FreeItself;
        EXPECT_EQ(owner.ComponentCount(), c.FreeItself ? 3 : 5);
    }
}

} // namespace

TEST(TComponent, ASiblingFreedByAHandlerHearsNoMoreOfTheRound)
{
    std::vector<QString> log;
    TComponent owner;
    auto* freer = new SiblingFreer(&owner);
    auto* victim = new Probe(&owner, &log);
    victim->SetName("Victim");
    freer->Victim = victim;
    log.clear();
    // The round of the new component's arrival tells the freer first, which
    // frees the victim before its turn.
    auto* late = new Probe(&owner, &log);
    // The late component logs nothing of the removal: it is still in the constructor of
    // TComponent, where virtual calls do not yet reach Probe.
    EXPECT_EQ(log, std::vector<QString>{"free Victim"});
    EXPECT_EQ(owner.ComponentCount(), 2);
    EXPECT_EQ(late->ComponentIndex(), 1);
}

TEST(TComponent, OwnerFreesOwnedComponentsAndKeepsOrder)
{
    std::vector<QString> log;
    auto* owner = new Probe(nullptr, &log);
    owner->SetName("Owner");
    auto* a = new Probe(owner, &log);
    a->SetName("A");
    auto* b = new Probe(owner, &log);
    b->SetName("B");
    ASSERT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(owner->Components(0), a);
    EXPECT_EQ(b->ComponentIndex(), 1);
    EXPECT_EQ(owner->FindComponent("b"), b);
    EXPECT_EQ(a->Owner(), owner);
    log.clear();
    // Frees A and B too, so the test must not delete them itself.
    delete owner;
    // The owner's own destructor body runs first, then the last component
    // goes first and the remaining siblings hear of each removal.
    const std::vector<QString> expected{"free Owner", "A -B", "free B", "free A"};
    EXPECT_EQ(log, expected);
}

TEST(TComponent, NamesAreUniqueAndValidUnderOneOwner)
{
    TComponent owner;
    auto* a = new TComponent(&owner);
    a->SetName("Edit1");
    auto* b = new TComponent(&owner);
    // Names that differ only in case collide; the next two are refused for a leading digit and for
    // a blank.
    EXPECT_THROW(b->SetName("EDIT1"), EComponentError);
    EXPECT_THROW(b->SetName("1Edit"), EComponentError);
    EXPECT_THROW(b->SetName("Edit 2"), EComponentError);
    b->SetName("Edit2");
    a->SetName("edit1"); // renaming to itself in another case is allowed
    EXPECT_EQ(a->Name(), "edit1");
}

TEST(TComponent, FreeNotificationReachesComponentsOfOtherOwners)
{
    std::vector<QString> log;
    auto* ownerA = new TComponent;
    auto* ownerB = new TComponent;
    auto* source = new Probe(ownerA, &log);
    source->SetName("Source");
    auto* watcher = new Probe(ownerB, &log);
    watcher->SetName("Watcher");
    // The two have different owners, so only this registration brings the removal of the source to
    // the watcher.
    watcher->FreeNotification(source);
    delete ownerA;
    // Searched for, not compared as a whole, since the source also logs its own end.
    EXPECT_NE(std::find(log.begin(), log.end(), "Watcher -Source"), log.end());
    log.clear();
    delete ownerB; // must not touch the freed source
    EXPECT_EQ(log, std::vector<QString>{"free Watcher"});
}

TEST(TComponent, LoadedRunsOnceForEveryLoadingComponent)
{
    Probe owner(nullptr);
    auto* child = new Probe(&owner);
    // Marks the owned child along with the owner; EndLoading then calls Loaded on both and leaves
    // the flag cleared.
    owner.BeginLoading();
    EXPECT_TRUE(child->ComponentState().testFlag(csLoading));
    owner.EndLoading();
    EXPECT_EQ(owner.loadedCalls, 1);
    EXPECT_EQ(child->loadedCalls, 1);
    EXPECT_TRUE(child->loadingSeenInLoaded);
    EXPECT_FALSE(child->ComponentState().testFlag(csLoading));
}

TEST(TComponent, DesigningPassesToOwnedComponents)
{
    TComponent owner;
    // Set before the child exists, so the child has to take the state over when it joins its
    // owner.
    owner.SetDesigning(true);
    auto* child = new TComponent(&owner);
    EXPECT_TRUE(child->ComponentState().testFlag(csDesigning));
}

TEST(TPersistent, AssignWithoutSupportRaisesConvertError)
{
    TComponent a;
    TComponent b;
    // TComponent itself knows no way to copy from another, and a null source ends in the same
    // exception.
    EXPECT_THROW(a.Assign(&b), EConvertError);
    EXPECT_THROW(a.Assign(nullptr), EConvertError);
}

TEST(Exception, AbortIsSilentAndCarriesMessage)
{
    try {
        Abort();
        FAIL();
    } catch (const EAbort& e) {
        EXPECT_FALSE(e.Message().isEmpty());
        // The temporary UTF-8 bytes live until the end of this full expression, long enough for
        // the comparison.
        EXPECT_STREQ(e.what(), e.Message().toUtf8().constData());
    }
}
