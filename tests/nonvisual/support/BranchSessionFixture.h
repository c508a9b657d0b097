#pragma once

#include "common/TestBranch.h"
#include "common/TestServer.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/support/RecordingUser.h"
#include "platform/AppContext.h"
#include "platform/ScriptedUserInteraction.h"

#include <gtest/gtest.h>
#include <memory>

// The built master branch in a fresh database, and sessions connected to it
// (each bound to a recording user), in a context of its own with a scripted
// interaction.
class BranchSessionFixture : public ::testing::Test {
protected:
    static const QString Password;

    void SetUp() override;

    // Runs PostgreSQL statements (separated by ";") in the branch as the
    // superuser; fails the test on error.
    void Pg(const QString& text);
    // A session of the superuser, connected to the branch.
    std::unique_ptr<TKSQLConnection> AdminSession();
    // A session of a new user of the branch; its user object's ID in *id.
    std::unique_ptr<TKSQLConnection> UserSession(const QString& prefix, qint64* id = nullptr,
                                                 const QString& groups = QString());
    std::unique_ptr<TKSQLConnection> Connect(const QString& login, const QString& password);
    static TRecordingUser* Recorder(const TKSQLConnection& session);

    TScopedAppContext context;
    TScriptedUserInteraction* interaction = nullptr;
    test::TTestDatabase db;
    std::unique_ptr<test::TLumraBranch> branch;
};
