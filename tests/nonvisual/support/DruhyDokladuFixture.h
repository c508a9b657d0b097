#pragma once

#include "common/RecordingDialog.h"
#include "common/RecordingMainWindow.h"
#include "common/TestBranch.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "platform/AppContext.h"
#include "platform/ScriptedUserInteraction.h"

#include <gtest/gtest.h>
#include <memory>

// The master branch (imported once per suite) with the parents of the
// document kinds: cash desks 94501 (crowns and euros, series PP/PV, account
// 211100), 94502 (euros only, 211200) and 94503 (crowns only, 211300), a
// warehouse 94510 (series SP/SV, account 132000), a bank account 94520 in
// euros (123456789/0800, the master's series BV, account 221100), means of payment in
// CZK (94530) and EUR (94531) and a euro rate of 25 CZK. Each test logs the
// superuser in through the unattended start-up, so that the class queries
// have their settings, dictionary and class register, and records what the
// user is told.
class DruhyDokladuFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Runs PostgreSQL text as the superuser; fails the test on error.
    static void Pg(const QString& sql);
    static QString Hodnota(const QString& sql);

    // A query of the class's registered query class, open on a new record
    // of the class (the class code set, the record in insert state).
    std::unique_ptr<TKWQueryTrida> NovyDoklad(const QString& kod);
    // The same query class open on an existing object.
    std::unique_ptr<TKWQueryTrida> Doklad(const QString& kod, const QString& id);

    TField* Pole(TKWQueryTrida& query, const char* jmeno);
    QString Text(TKWQueryTrida& query, const char* jmeno);

    static test::TTestDatabase* Db;
    static test::TLumraBranch* Branch;
    static cdp_t Admin;

    TScopedAppContext context;
    TScriptedUserInteraction* interaction = nullptr;
    std::unique_ptr<TKSQLConnection> session;
    std::unique_ptr<TKDatovySlovnik> slovnik;
    std::unique_ptr<TKGlobInfo> globInfo;
    std::unique_ptr<TKUserLumra> uzivatel;
    test::TRecordingDialog* dialog = nullptr;
};
