#pragma once

#include "app/shell/support/ShellFixture.h"
#include "common/RecordingMainWindow.h"

// The shell's tests with the suite's user logged in to the branch (its
// session, dictionary and global settings) and a main window that records
// the exceptions the central handler shows.
class PrihlasenyShellTest : public ShellTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // PostgreSQL statements of the superuser in the suite's database.
    static void Pg(const QString& sql) { test::Pg(Admin, sql); }

    test::TPrihlaseni p;
    // A system exception as the user reads it, with its context.
    test::TRecordingMainWindow hlavni{TextVyjimky};

private:
    static QString TextVyjimky(const std::exception& e);
};
