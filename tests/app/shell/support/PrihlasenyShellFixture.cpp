/*
 * Logs the suite's user in to the branch before each test and keeps the recording main window
 * registered while the test runs.
 */
#include "app/shell/support/PrihlasenyShellFixture.h"

#include "nonvisual/framework/ExceptLumravia.h"

void PrihlasenyShellTest::SetUp()
{
    ShellTest::SetUp();
    ASSERT_TRUE(test::Prihlas(p, Db->ServerName(), Branch->Application(), Login, Heslo));
    context.Context().SetMainWindow(&hlavni);
}

void PrihlasenyShellTest::TearDown()
{
    // Unregistered first, so that the context never points to a window the fixture has already
    // destroyed.
    context.Context().SetMainWindow(nullptr);
    ShellTest::TearDown();
}

QString PrihlasenyShellTest::TextVyjimky(const std::exception& e)
{
    const auto* lumra = dynamic_cast<const ExceptLumravia*>(&e);
    return lumra ? lumra->MsgStd() + u' ' + lumra->Message() : QString::fromUtf8(e.what());
}
