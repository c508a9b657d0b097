#pragma once

#include "common/TestBranch.h"
#include "common/TestServer.h"
#include "nonvisual/framework/TKBaseGlobInfo.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/support/RecordingUser.h"
#include "platform/AppContext.h"
#include "platform/ScriptedUserInteraction.h"

#include <gtest/gtest.h>
#include <memory>

// A user that also records the information messages and answers the list
// choices from a preset answer.
class TRecordingInfoUser : public TRecordingUser {
public:
    using TRecordingUser::TRecordingUser;

    int MsgInfo(const QString& zprava, const QString& idObjct, int, int, kve_Vaznost vaznost,
        const QString& titulek) override
    {
        Informace.push_back({zprava, idObjct, vaznost, titulek});
        return 1;
    }
    int DlgListChoice(const QStringList& seznam, const QString& titulek, bool, const QString& zahlavi) override
    {
        Volby.push_back({seznam, titulek, zahlavi});
        return OdpovedVolby;
    }

    struct TVolba {
        QStringList Seznam;
        QString Titulek;
        QString Zahlavi;
    };
    std::vector<TZprava> Informace;
    std::vector<TVolba> Volby;
    int OdpovedVolby = -1;
};

// The master data branch imported into a fresh database, and a session of
// the superuser connected to it, bound to a recording user and global
// settings, in a context of its own with a scripted interaction. The
// branch's import is shared by the tests of one suite.
class MasterSessionFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Runs dialect text in the branch as the superuser; fails the test on error.
    static void Sql(const QString& text);

    static test::TTestDatabase* Db;
    static test::TLumraBranch* Branch;
    // The superuser in the branch.
    static cdp_t Admin;
    TScopedAppContext context;
    TScriptedUserInteraction* interaction = nullptr;
    std::unique_ptr<TKSQLConnection> session;
    TRecordingInfoUser* user = nullptr;
    TKBaseGlobInfo* glob = nullptr;
};
