#pragma once

// The server of the login windows' tests: one database per suite with a
// real data branch (the built master), the master imported under its own
// name _LUMRA_MASTER (its branch-list functions), the superuser a user of
// the branch; in each test a scripted runner and interaction and a session
// of the superuser outside any branch.
#include "app/shell/start/KVyberVetve.h"
#include "common/TestBranch.h"
#include "common/TestServer.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/AppContext.h"
#include "platform/ScriptedUserInteraction.h"
#include "visual/forms/KModalRunner.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// The install folder as the product's machine-wide setting names it.
void NastavInstalacniAdresar(const QString& adresar);
// The build folder, which holds the built branches as an install folder does.
QString AdresarSVetvemi();

class VetveServeruTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    struct TObdobiVetve {
        int Idi;
        QString Nazev;
        QDate Od;
        QDate Do;
        bool Uzavreno = false;
    };
    // A small branch of the test's own (an application with TGLINF and
    // TUCOBD), its kind, comment and data version in TGLINF; its name.
    QString VytvorVetev(const QString& predpona, const QString& druh, const QString& koment, int verze,
        const std::vector<TObdobiVetve>& obdobi = {});
    // A server property, given back to its value before the test at the end.
    void NastavVlastnost(const QString& vlastnik, const QString& jmeno, const QString& hodnota);
    // The names of the rows that are among the given ones, in order.
    static QStringList Jmena(const QVector<TKVetev>& vetve, const QStringList& vybrane);
    // The texts the user was told or asked, in order.
    QStringList Zpravy() const;
    // The superuser's session logged in to the server (no branch).
    std::unique_ptr<TKSQLConnection> NovaRelace(const QString& login = QString(), const QString& heslo = QString());

    static test::TTestDatabase* Db;
    static test::TLumraBranch* Branch;
    static cdp_t Admin;

    TScopedAppContext context;
    TKModalRunner* runner = nullptr;
    TScriptedUserInteraction* interaction = nullptr;
    std::unique_ptr<TKSQLConnection> session;

private:
    struct TPuvodni {
        QString Vlastnik;
        QString Jmeno;
        QString Hodnota;
    };
    std::vector<TPuvodni> FVlastnosti;
};
