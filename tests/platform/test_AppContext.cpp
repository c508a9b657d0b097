/*
 * Checks the application context: one current context at a time, services looked up by their type,
 * a user interaction and a main window. Small services write to a log or to flags when they are
 * destroyed, which makes the moment and order of their release visible. TScopedAppContext sets up
 * a separate context for each test and puts the previous one back at the end.
 */
#include "common/QtPrint.h"
#include "common/RecordingMainWindow.h"
#include "platform/AppContext.h"
#include "platform/LoggingUserInteraction.h"
#include "platform/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A service that notes when it goes away.
struct TNotedService {
    // The log is held by reference and written in the destructor, so it must outlive the service.
    // That is why the tests declare the vector before the scoped context.
    explicit TNotedService(std::vector<QString>& log, QString name) : Log(log), Name(std::move(name)) {}
    virtual ~TNotedService() { Log.push_back(Name); }
    std::vector<QString>& Log;
    QString Name;
};
// This type and TGlobalSettings differ in name alone; that is enough, because the context tells
// services apart by type.
struct TSession : TNotedService {
    using TNotedService::TNotedService;
};
struct TGlobalSettings : TNotedService {
    using TNotedService::TNotedService;
};

TEST(AppContext, StartsWithTheLoggingInteractionSoNothingBlocks)
{
    TScopedAppContext scope;
    EXPECT_NE(dynamic_cast<TLoggingUserInteraction*>(&TAppContext::Current().UserInteraction()), nullptr);
    EXPECT_EQ(TAppContext::Current().MainWindow(), nullptr);
}

TEST(AppContext, ScopedContextIsCurrentForItsLifeAndPutsTheOldOneBack)
{
    TAppContext& before = TAppContext::Current();
    {
        TScopedAppContext outer;
        EXPECT_EQ(&TAppContext::Current(), &outer.Context());
        {
            TScopedAppContext inner;
            EXPECT_EQ(&TAppContext::Current(), &inner.Context());
        }
        EXPECT_EQ(&TAppContext::Current(), &outer.Context());
    }
    EXPECT_EQ(&TAppContext::Current(), &before);
}

TEST(AppContext, ServicesAreFoundByTypeReplacedAndRemoved)
{
    std::vector<QString> freed;
    TScopedAppContext scope;
    TAppContext& c = scope.Context();
    EXPECT_EQ(c.Find<TSession>(), nullptr);
    EXPECT_THROW(c.Get<TSession>(), EAppContext);
    // A null service is refused with an exception and not taken as a removal; Remove is there for
    // that.
    EXPECT_THROW(c.Set<TSession>(nullptr), EAppContext);

    TSession& first = c.Set(std::make_unique<TSession>(freed, "první"));
    EXPECT_EQ(&c.Get<TSession>(), &first);
    EXPECT_EQ(c.Find<TGlobalSettings>(), nullptr);

    c.Set(std::make_unique<TSession>(freed, "druhá"));
    // The replaced service is freed during Set itself, so the reference first is no longer valid
    // from here on.
    EXPECT_EQ(freed, std::vector<QString>{"první"});
    EXPECT_EQ(c.Get<TSession>().Name, QStringLiteral("druhá"));

    c.Remove<TSession>();
    EXPECT_EQ(c.Find<TSession>(), nullptr);
    EXPECT_EQ(freed.back(), QStringLiteral("druhá"));
}

TEST(AppContext, MissingServiceErrorNamesTheType)
{
    TScopedAppContext scope;
    // The exception is caught by hand because its text is checked too, not just its type.
    try {
        scope.Context().Get<TGlobalSettings>();
        FAIL();
    } catch (const EAppContext& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("TGlobalSettings"))) << e.what();
    }
}

TEST(AppContext, ResetFreesServicesInReverseOrderAndStartsAfresh)
{
    std::vector<QString> freed;
    test::TRecordingMainWindow window;
    TScopedAppContext scope;
    TAppContext& c = scope.Context();
    c.Set(std::make_unique<TSession>(freed, "session"));
    c.Set(std::make_unique<TGlobalSettings>(freed, "settings"));
    c.SetUserInteraction(std::make_unique<TScriptedUserInteraction>());
    c.SetMainWindow(&window);

    c.Reset();
    // The session was added first and is freed last, so a later service can still rely on an
    // earlier one while it is being destroyed.
    EXPECT_EQ(freed, (std::vector<QString>{"settings", "session"}));
    EXPECT_EQ(c.Find<TSession>(), nullptr);
    EXPECT_EQ(c.MainWindow(), nullptr);
    EXPECT_NE(dynamic_cast<TLoggingUserInteraction*>(&c.UserInteraction()), nullptr);
}

// While a service is being freed, the context that owned it must still be the current one, but a
// lookup must no longer return the service itself.
TEST(AppContext, ScopedContextFreesItsServicesWhileStillCurrent)
{
    // What a service sees of the context while it is being freed.
    struct TLooksAtContext {
        TAppContext* Own;
        bool& OwnWasCurrent;
        bool& FoundItself;
        ~TLooksAtContext()
        {
            OwnWasCurrent = &TAppContext::Current() == Own;
            FoundItself = TAppContext::Current().Find<TLooksAtContext>() != nullptr;
        }
    };
    bool ownWasCurrent = false, foundItself = true;
    {
        TScopedAppContext scope;
        // The temporary is copied into the service, and its destructor also writes both flags at
        // the end of this statement. The expectations see the later write, made when the scope
        // ends.
        scope.Context().Set(std::make_unique<TLooksAtContext>(
            TLooksAtContext{&scope.Context(), ownWasCurrent, foundItself}));
    }
    EXPECT_TRUE(ownWasCurrent);
    EXPECT_FALSE(foundItself);
}

TEST(AppContext, WaitCursorUsesTheCurrentInteraction)
{
    TScopedAppContext scope;
    // The context takes ownership; the plain pointer stays usable as long as the scope lives and
    // the interaction is not replaced.
    auto* ui = new TScriptedUserInteraction;
    scope.Context().SetUserInteraction(std::unique_ptr<TUserInteraction>(ui));
    {
        TWaitCursor wait;
        EXPECT_EQ(ui->Cursor(), crHourGlass);
    }
    EXPECT_EQ(ui->Cursor(), crDefault);
}

} // namespace
