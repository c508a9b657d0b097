#include "app/shell/support/PrihlasenyShellFixture.h"

void PrihlasenyShellTest::SetUp()
{
    ShellTest::SetUp();
    ASSERT_TRUE(test::Prihlas(p, Db->ServerName(), Branch->Application(), Login, Heslo));
    context.Context().SetMainWindow(&hlavni);
}

void PrihlasenyShellTest::TearDown()
{
    context.Context().SetMainWindow(nullptr);
    ShellTest::TearDown();
}
