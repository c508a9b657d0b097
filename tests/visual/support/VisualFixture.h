#pragma once

#include "common/TestBranch.h"
#include "common/TestServer.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "platform/AppContext.h"
#include "platform/ScriptedUserInteraction.h"
#include "visual/forms/IMainWindow.h"
#include "visual/forms/KModalRunner.h"

#include <gtest/gtest.h>
#include <memory>

// A context of its own with a scripted modal runner, a scripted user
// interaction and the null main window.
class VisualTest : public ::testing::Test {
protected:
    void SetUp() override;

    TScopedAppContext context;
    TKModalRunner* runner = nullptr;
    TScriptedUserInteraction* interaction = nullptr;
    TKNullMainWindow* okno = nullptr;
};

class TKUserDialog;

// The master branch in a fresh database (one per suite) and, in each test,
// a new user of it logged in through the unattended start-up, with the
// windowed user dialog: the session is the global one.
class BranchVisualTest : public VisualTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static const QString Heslo;
    static test::TTestDatabase* Db;
    static test::TLumraBranch* Branch;
    static cdp_t Admin;
    std::unique_ptr<test::TPrihlaseni> prihlaseni;
    TKUserDialog* dialog = nullptr;
    QString idUzivatele;
};
