#pragma once

#include "common/TestBranch.h"
#include "common/TestServer.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "platform/AppContext.h"
#include "visual/forms/KModalRunner.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

// The master branch in a fresh database (one per suite) and, in each test,
// the server's superuser logged in to it: the administrator who runs the
// shell's maintenance windows. The context has a scripted modal runner and
// a scripted user interaction.
class SpravaVetveTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A superuser session of the server, in the application when one is given.
    std::unique_ptr<TKSQLConnection> Spojeni(const QString& aplikace);
    // PostgreSQL statements of the superuser in the branch's database.
    void Pg(const QString& prikazy);

    static test::TTestDatabase* Db;
    static test::TLumraBranch* Branch;
    static cdp_t Admin;
    TScopedAppContext context;
    TKModalRunner* runner = nullptr;
    TScriptedUserInteraction* interaction = nullptr;
    std::unique_ptr<TKSQLConnection> session;
};
