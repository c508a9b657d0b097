#pragma once

#include "visual/support/VisualFixture.h"

#include <QString>
#include <memory>

// The demonstration branch in a fresh database (one per suite) with its
// demo logins ready; in each test a demo user logs in through the
// unattended start-up with the windowed user dialog (its questions answered
// by the scripted modal runner): the session is the global one.
class DemoVisualTest : public VisualTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void TearDown() override;

    // Logs the demo login in (DEMOSPRAVCE is the top administrator,
    // DEMOOBCHODNIK a plain user of the sales group).
    void Prihlas(const QString& login);
    TKSQLConnection* Session() const { return prihlaseni->Session.get(); }
    // One value of a PostgreSQL query run by the superuser in the branch.
    static QString Hodnota(const char* sql, const QVariantList& params = {});
    // PostgreSQL statements run by the superuser in the branch.
    static void Pg(const QString& sql);
    // The ID of the demo user object of the login.
    static QString IdUzivatele(const QString& login);
    // The ID of an object of the class with the name.
    static QString IdObjektu(const QString& kodTridy, const QString& nazev);

    static test::TTestDatabase* Db;
    static test::TLumraBranch* Demo;
    static cdp_t Admin;
    std::unique_ptr<test::TPrihlaseni> prihlaseni;
};
