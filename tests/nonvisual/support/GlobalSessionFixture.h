#pragma once

#include "common/TestBranch.h"
#include "common/TestServer.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/support/RecordingUser.h"
#include "platform/AppContext.h"

#include <gtest/gtest.h>
#include <memory>

// A fresh database with the built master branch imported under a unique
// name, the server marked initialised, and a session of the superuser (a
// user of the branch too) bound to a recording user and made the global
// session of a context of its own. Not connected until Connect().
class GlobalSessionFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Connects the session, in the given application (the branch by default).
    void Connect();
    void Connect(const QString& application);
    // Runs dialect text as the superuser in the branch; fails the test on error.
    void Sql(const QString& text);

    TScopedAppContext context;
    test::TTestDatabase db;
    std::unique_ptr<test::TLumraBranch> branch;
    std::unique_ptr<TKSQLConnection> session;
    TRecordingUser* user = nullptr;
};
