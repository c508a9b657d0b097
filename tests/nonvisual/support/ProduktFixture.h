#pragma once

#include "common/RecordingDialog.h"
#include "common/TestBranch.h"
#include "common/TestServer.h"
#include "nonvisual/framework/TKBaseDialog.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "platform/AppContext.h"
#include "platform/ScriptedUserInteraction.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// The master branch with a basic selling price list, and its superuser
// logged in through the unattended start-up, so that the class queries
// have their global settings, dictionary and class registry.
class ProduktFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // PostgreSQL statements as the branch's superuser; fails the test on error.
    void Pg(const QString& sql);
    QString Hodnota(const QString& sql, const QVariantList& params = {});
    // A product (class OBPD...) written directly; its ID.
    QString NovyProdukt(const QString& nazev, const QString& kodTridy = QStringLiteral("OBPD"));
    // A selling price list object with the product priced from 1 January 2026.
    void Cena(const QString& idCeniku, const QString& idProduktu, const QString& cena);

    QTemporaryDir dataDir;
    TScopedAppContext context;
    TScriptedUserInteraction* interaction = nullptr;
    test::TTestDatabase db;
    std::unique_ptr<test::TLumraBranch> branch;
    cdp_t admin = nullptr;
    std::unique_ptr<TKSQLConnection> session;
    std::unique_ptr<TKDatovySlovnik> slovnik;
    std::unique_ptr<TKGlobInfo> globInfo;
    std::unique_ptr<TKUserLumra> uzivatel;
    test::TRecordingDialog* dialog = nullptr;
    // The basic selling price list of the global settings.
    QString zakladniCenik;
};
