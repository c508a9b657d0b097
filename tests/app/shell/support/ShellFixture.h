#pragma once

// What the shell's tests share: the master branch of a fresh database (one
// per suite) with a user of it, a fresh context with the scripted
// interaction and modal runner, and recording stand-ins of the start
// windows and of the receiver of the start requests.
#include "app/shell/frame/StartAplikace.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/IStartOkna.h"
#include "common/RecordingDialog.h"
#include "common/TestBranch.h"
#include "common/TestServer.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "platform/AppContext.h"
#include "platform/ScriptedUserInteraction.h"
#include "visual/forms/KModalRunner.h"

#include <QStringList>
#include <deque>
#include <gtest/gtest.h>

namespace test {

// The start windows of a test: each call is noted as a line ("PripravVetve
// filtr", "ZobrazVetve", "Splash 20"...) and answered from the presets.
class TTestStartOkna : public IStartOkna {
public:
    QStringList Volani;
    bool VetvePripraveny = true;
    // The answers of ZobrazVetve, in order; mrCancel when they run out.
    std::deque<int> VysledkyVetvi;
    // The branch an OK of the branch form opens.
    QString Vetev;
    bool UpgradeProbehl = false;

    bool PripravVetve(TKSQLConnection& session, bool filtrovat) override;
    int ZobrazVetve(TKSQLConnection& session, QString& idObdobi) override;
    bool Upgrade(TKSQLConnection& session) override;
    void ZobrazSplash() override;
    void SplashPokrok(int procent) override;
    void ZavriSplash() override;
    bool NoveHeslo(TKSQLConnection& session, QString& heslo) override;
    int RegistraceServeru(const QString& navrh, QString& jmeno) override;
    void DokonciStart(TKSQLConnection& session) override;
};

// Notes every request and the start module, one line each, and counts
// the first paints it hears of.
class TTestPrijemce : public IPrijemceStartu {
public:
    QStringList Volani;
    int PrvniKresby = 0;
    void PoPrvniKresbe() override { ++PrvniKresby; }
    void OtevriAvizo(std::int64_t id) override { Volani << QStringLiteral("Avizo %1").arg(id); }
    void OtevriProhlizec(std::int64_t id) override { Volani << QStringLiteral("Prohlizec %1").arg(id); }
    void NovaPosta() override { Volani << QStringLiteral("NovaPosta"); }
    void OtevriModul(TKPopiskaModulu* popiska, const QString& kod) override
    {
        Volani << QStringLiteral("Modul %1 %2").arg(kod, popiska ? QStringLiteral("registrovaný")
                                                                 : QStringLiteral("neregistrovaný"));
    }
};

} // namespace test

class ShellTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The switches of the suite's user on its branch, the password given
    // on the command line.
    static QStringList PrepinaceUzivatele();
    // The main data module of the switches, put in the context, with a
    // recording user dialog (questions answered No).
    TDbZakl& VytvorDbZakl(const QStringList& prepinace);
    // The texts the plain message boxes showed, in order.
    QStringList Zpravy() const;
    // A server property of the suite's database ("@LUMRAVIA"), set by the superuser.
    static void NastavVlastnost(const QString& jmeno, const QString& hodnota);

    static test::TTestDatabase* Db;
    static test::TLumraBranch* Branch;
    static cdp_t Admin;
    static QString Login;
    static const QString Heslo;

    TScopedAppContext context;
    TScriptedUserInteraction* interaction = nullptr;
    TKModalRunner* runner = nullptr;
    test::TRecordingDialog* dialog = nullptr;
};
