#pragma once

#include "common/TestServer.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/support/RecordingUser.h"
#include "platform/AppContext.h"
#include "platform/ScriptedUserInteraction.h"

#include <gtest/gtest.h>
#include <memory>

// A fresh database initialised for the system, with the data branch "lumra"
// whose tables the session reads (objects, relations, users, variables and
// the lookup tables), and an unconnected session of the superuser bound to
// a recording user, in a context of its own with a scripted interaction.
class SessionFixture : public ::testing::Test {
protected:
    static const QString Branch;

    void SetUp() override;
    void TearDown() override;

    // Runs dialect text in the branch as the superuser; fails the test on error.
    void Sql(const QString& text);
    // A property of the system's owner "@LUMRAVIA" or of "@SQLSERVER".
    void SetProperty(const QString& owner, const QString& name, const QString& value);
    // Connects the session, in the branch when one is named.
    void Connect(const QString& branch = Branch);
    // A second session of the superuser, connected to the branch.
    std::unique_ptr<TKSQLConnection> SecondSession();
    // A login user that the branch's user table knows; its name.
    QString CreateBranchUser(const QString& password);

    TScopedAppContext context;
    TScriptedUserInteraction* interaction = nullptr;
    test::TTestDatabase db;
    cdp_t admin = nullptr;
    std::unique_ptr<TKSQLConnection> session;
    TRecordingUser* user = nullptr;
};
