#pragma once

// What the viewers' tests share: the demonstration branch in a fresh
// database (one per suite) with its demo logins, and in each test a fresh
// context with the scripted interaction and modal runner, the shell's and
// the viewers' registrations, the global actions, and the main data module
// logged in through the real start as a demo user (messages recorded).
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/Main.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/support/ShellFixture.h"
#include "common/RecordingDialog.h"
#include "common/TestBranch.h"
#include "common/TestServer.h"
#include "platform/AppContext.h"
#include "platform/ScriptedUserInteraction.h"
#include "visual/forms/KModalRunner.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

class TFmView;

// While it lives, the viewers' receivables come from it: the actors asked
// are recorded, each answered by the server with 1,500 receivable and
// 10.01 overdue (the actor bound, as the real columns bind it).
class TPohledavkyPoSplatnosti {
public:
    TPohledavkyPoSplatnosti();
    ~TPohledavkyPoSplatnosti();
    TPohledavkyPoSplatnosti(const TPohledavkyPoSplatnosti&) = delete;
    TPohledavkyPoSplatnosti& operator=(const TPohledavkyPoSplatnosti&) = delete;
    QStringList Dotazy;
};

class ProhlizeceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Starts the program's session as the demo login (DEMOSPRAVCE the top
    // administrator, DEMOOBCHODNIK a plain user).
    void Prihlas(const QString& login);
    // The same with a password of the login's own (a login made by the test).
    void Prihlas(const QString& login, const QString& heslo);
    // Ends the session of the last login, if any.
    void Odhlas();
    TKSQLConnection& Session() const { return TDbZakl::Current().WDbLumravia(); }
    TGlobAkce& GlobAkce() const { return TGlobAkce::Current(); }
    // Every viewer, as the viewers go before the session they read through.
    static void ZavriProhlizece();
    // The viewer of the "Objekty" item of the object, or null.
    TFmView* Prohlizec(const QString& id) const;
    int PocetProhlizecu() const;
    // Closes the viewer as the user does: true when it is kept hidden for
    // the next opening of its class, alone in the keeper.
    bool ZavrenJePonechan(TFmView* prohlizec) const;
    // Every text the user was told: the user's messages and the plain boxes.
    QStringList Zpravy() const;
    void VymazZpravy();

    // One value of a PostgreSQL query run by the superuser in the branch.
    static QString Hodnota(const char* sql, const QVariantList& params = {});
    // The same run by the client's session: it goes after the answer the
    // session has not waited for (a closed viewer's open-log end).
    QString HodnotaRelace(const char* sql, const QVariantList& params = {}) const;
    // PostgreSQL statements run by the superuser in the branch.
    static void Pg(const QString& sql);
    static QString IdObjektu(const QString& kodTridy, const QString& nazev);
    // A new object of the class, made by the superuser for all users.
    static QString NovyObjekt(const QString& kodTridy, const QString& nazev);
    // A relation made by the superuser (another session than the client's);
    // its id.
    static QString Vazba(int typ, const QString& a, const QString& b, const QString& odezva = QString());

    static test::TTestDatabase* Db;
    static test::TLumraBranch* Demo;
    static cdp_t Admin;

    TScopedAppContext context;
    TScriptedUserInteraction* interaction = nullptr;
    TKModalRunner* runner = nullptr;
    test::TRecordingDialog* dialog = nullptr;
    std::size_t vymazanychPozadavku = 0;
    test::TTestStartOkna okna;
    std::unique_ptr<TMainForm> mainForm;
};
