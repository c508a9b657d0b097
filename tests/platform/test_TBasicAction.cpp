/*
 * An action passes its properties to the links attached to it, and a link runs the action on
 * behalf of its client component. The tests follow both directions, the update that comes before
 * each run, and the parting when the action is destroyed first.
 */
#include "common/QtPrint.h"
#include "platform/data/TBasicAction.h"

#include <gtest/gtest.h>

namespace {

// A client that shows what it heard of its action.
class ProbeLink : public TActionLink {
public:
    using TActionLink::TActionLink;
    QString caption;
    // Starts as false, so a true after SetAction shows that the link received the action's state.
    bool enabled = false;
    bool checked = false;
    int changes = 0;

protected:
    void Change() override
    {
        ++changes;
        TActionLink::Change();
    }
    void SetCaption(const QString& value) override { caption = value; }
    void SetEnabled(bool value) override { enabled = value; }
    void SetChecked(bool value) override { checked = value; }
};

TEST(TAction, LinksHearChangesAndRun)
{
    TComponent client;
    TAction action;
    ProbeLink link(&client);
    action.SetCaption(QStringLiteral("Uložit"));
    link.SetAction(&action);
    EXPECT_EQ(link.caption, "Uložit");
    EXPECT_TRUE(link.enabled);
    // Attaching already causes changes, so only the difference is checked; setting the same value
    // twice must add one.
    const int before = link.changes;
    action.SetChecked(true);
    action.SetChecked(true);
    EXPECT_EQ(link.changes, before + 1);
    EXPECT_TRUE(link.checked);

    TComponent* runFrom = nullptr;
    int runs = 0;
    action.OnExecute = [&](TObject* sender) {
        ++runs;
        // The component is known only during the run and is null again afterwards.
        runFrom = dynamic_cast<TBasicAction*>(sender)->ActionComponent();
    };
    EXPECT_TRUE(link.Execute());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(runFrom, &client);
    EXPECT_EQ(action.ActionComponent(), nullptr);
}

TEST(TAction, UpdateDecidesBeforeExecute)
{
    TAction action;
    int runs = 0;
    bool allowed = false;
    action.OnExecute = [&](TObject*) { ++runs; };
    // Execute calls this first, so a handler that disables the action stops the run and makes
    // Execute return false.
    action.OnUpdate = [&](TObject* sender) { dynamic_cast<TAction*>(sender)->SetEnabled(allowed); };
    EXPECT_FALSE(action.Execute());
    EXPECT_EQ(runs, 0);
    allowed = true;
    EXPECT_TRUE(action.Execute());
    EXPECT_EQ(runs, 1);
    TBasicAction bare;
    EXPECT_FALSE(bare.Execute());
    EXPECT_FALSE(bare.Update());
}

TEST(TAction, DestroyedActionReleasesItsLinks)
{
    // Declared outside the block so that the link outlives its action.
    ProbeLink link;
    {
        TAction action;
        link.SetAction(&action);
        EXPECT_EQ(action.ClientCount(), 1);
    }
    EXPECT_EQ(link.Action(), nullptr);
    EXPECT_FALSE(link.Execute());
}

} // namespace
