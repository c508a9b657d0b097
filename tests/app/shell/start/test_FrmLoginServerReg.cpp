#include "app/shell/start/FrmLoginServerReg.h"

#include "common/TestServer.h"
#include "common/TlsTestServer.h"
#include "kernel/Kernel.h"
#include "kernel/TServerRegistry.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "platform/AppContext.h"
#include "platform/ScriptedUserInteraction.h"
#include "platform/TRegistry.h"
#include "visual/forms/KModalRunner.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class LoginServerReg : public ::testing::Test {
protected:
    void SetUp() override
    {
        context.Context().Set(std::make_unique<TKModalRunner>(TKModalRunner::TRezim::Skriptovany));
        interaction = test::SkriptovanaInterakce(context);
        jmeno = test::UniqueName(QStringLiteral("registrace"));
        form.Loaded();
    }
    void TearDown() override { TServerRegistry::Unregister(jmeno); }

    void Vypln(const QString& nazev, const QString& adresa, const QString& port)
    {
        for (QLineEdit* edit : {form.EdName(), form.EdIP(), form.EdPort()})
            edit->clear();
        QTest::keyClicks(form.EdName(), nazev);
        QTest::keyClicks(form.EdIP(), adresa);
        QTest::keyClicks(form.EdPort(), port);
    }
    QString Posledni() const
    {
        return interaction->Requests().empty() ? QString() : interaction->Requests().back().Text;
    }

    TScopedAppContext context;
    TScriptedUserInteraction* interaction = nullptr;
    QString jmeno;
    TFormLoginServerReg form;
};

TEST_F(LoginServerReg, RegistersOnlyAUsableAddress)
{
    EXPECT_EQ(form.EdIP()->text(), QStringLiteral("192.168.?.?"));
    EXPECT_EQ(form.EdPort()->text(), QStringLiteral("5432"));
    const struct {
        const char* Adresa;
        const char* Port;
        bool Reg;
    } pripady[] = {
        {"192.168.?.?", "5432", false},
        {"192.168.1.10", "5432", true},
        {"192.168.1", "5432", false},
        {"192.168.1.256", "5432", false},
        {"10.0.0.1.5", "5432", false},
        {"1.2..3", "5432", false},
        {"db.firma.cz", "5432", true},
        {"localhost", "6543", true},
        {"-spatny.cz", "5432", false},
        {"db..firma.cz", "5432", false},
        {"db firma", "5432", false},
        {"db_1.firma.cz", "5432", false},
        {"db.firma.cz", "0", false},
        {"db.firma.cz", "70000", false},
        {"db.firma.cz", "port", false},
        {"", "5432", false},
    };
    for (const auto& p : pripady) {
        Vypln(jmeno, QLatin1String(p.Adresa), QLatin1String(p.Port));
        EXPECT_EQ(form.BtnReg()->isEnabled(), p.Reg) << p.Adresa << ":" << p.Port;
        EXPECT_TRUE(form.BtnUnreg()->isEnabled());
    }
    Vypln(QString(), QStringLiteral("192.168.1.10"), QStringLiteral("5432"));
    EXPECT_FALSE(form.BtnReg()->isEnabled());
    EXPECT_FALSE(form.BtnUnreg()->isEnabled());
    // Leaving an empty port puts the default back.
    form.EdPort()->clear();
    form.EdPort()->editingFinished();
    EXPECT_EQ(form.EdPort()->text(), QStringLiteral("5432"));
}

TEST_F(LoginServerReg, RegisteringAgainAsksAndOverwrites)
{
    Vypln(jmeno, QStringLiteral("db.firma.cz"), QStringLiteral("5433"));
    QTest::mouseClick(form.BtnReg(), Qt::LeftButton);
    EXPECT_EQ(form.result(), mrOk);
    EXPECT_EQ(Posledni(), QStringLiteral("Server %1 byl zaregistrován").arg(jmeno));
    TServerProfile profil;
    ASSERT_TRUE(TServerRegistry::Find(jmeno, profil));
    EXPECT_EQ(profil.Host, QStringLiteral("db.firma.cz"));
    EXPECT_EQ(profil.Port, 5433);
    EXPECT_EQ(profil.Database, QStringLiteral("lumravia"));
    EXPECT_EQ(profil.EffectiveSslMode(), QStringLiteral("verify-full")) << "a host is verified fully by default";

    TFormLoginServerReg znovu;
    znovu.SetServerName(jmeno);
    EXPECT_EQ(znovu.EdIP()->text(), QStringLiteral("db.firma.cz"));
    EXPECT_EQ(znovu.EdPort()->text(), QStringLiteral("5433"));
    znovu.EdIP()->setText(QStringLiteral("10.1.2.3"));
    znovu.CoBoxSslMode()->setCurrentIndex(znovu.CoBoxSslMode()->findData(QStringLiteral("require")));
    const QString dotaz = QStringLiteral("Databáze %1 je již zaregistrovaná!\r\nOpravdu si přejete změnit údaje pro "
                                         "přístup k databázi %1?")
                              .arg(jmeno);
    interaction->AnswerMessage(mrNo);
    QTest::mouseClick(znovu.BtnReg(), Qt::LeftButton);
    EXPECT_EQ(Posledni(), dotaz);
    EXPECT_EQ(znovu.result(), 0);
    ASSERT_TRUE(TServerRegistry::Find(jmeno, profil));
    EXPECT_EQ(profil.Host, QStringLiteral("db.firma.cz"));

    interaction->AnswerMessage(mrYes);
    QTest::mouseClick(znovu.BtnReg(), Qt::LeftButton);
    EXPECT_EQ(znovu.result(), mrOk);
    ASSERT_TRUE(TServerRegistry::Find(jmeno, profil));
    EXPECT_EQ(profil.Host, QStringLiteral("10.1.2.3"));
    EXPECT_EQ(profil.SslMode, QStringLiteral("require"));
}

TEST_F(LoginServerReg, UnregistersAndForgetsTheLastLogin)
{
    TServerProfile profil;
    profil.Host = QStringLiteral("db.firma.cz");
    profil.Database = QStringLiteral("lumravia");
    TServerRegistry::Register(jmeno, profil);
    {
        TRegistry registr;
        registr.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(registr.OpenKey(QStringLiteral("\\Software\\Zornetsoft\\Lumravia\\Database\\") + jmeno, true));
        registr.WriteString(QStringLiteral("User"), QStringLiteral("NOVAK"));
    }
    const struct {
        QString Jmeno;
        QString Zprava;
    } odmitnuti[] = {
        {QStringLiteral("local"), QStringLiteral("Registraci serveru \"local\" nelze odstranit, je to lokální server")},
        {QStringLiteral("nikdy-nebyl"),
            QStringLiteral("\"nikdy-nebyl\" není registrovaný server, nebude se nic odregistrovávat, případně "
                           "nedostatek práv.")},
    };
    for (const auto& o : odmitnuti) {
        form.SetServerName(o.Jmeno);
        QTest::mouseClick(form.BtnUnreg(), Qt::LeftButton);
        EXPECT_EQ(Posledni(), o.Zprava);
        EXPECT_EQ(form.result(), 0);
    }
    form.SetServerName(jmeno);
    interaction->AnswerMessage(mrYes);
    QTest::mouseClick(form.BtnUnreg(), Qt::LeftButton);
    EXPECT_EQ(form.result(), TFormLoginServerReg::Odregistrovan);
    EXPECT_EQ(Posledni(), QStringLiteral("Server %1 byl odregistrován.").arg(jmeno));
    EXPECT_FALSE(TServerRegistry::Find(jmeno, profil));
    TRegistry registr(KEY_READ);
    registr.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(registr.KeyExists(QStringLiteral("\\Software\\Zornetsoft\\Lumravia\\Database\\") + jmeno));
}

// The registration is what the kernel logs in over: TLS verified for the
// host name typed, with the root certificate given.
TEST_F(LoginServerReg, ALoginGoesOverTheRegisteredTlsProfile)
{
    const test::TTlsTestServer tls;
    const auto prihlas = [&] {
        std::unique_ptr<cd_t, void (*)(cdp_t)> cdp(cdp_alloc(), cdp_free);
        EXPECT_EQ(cd_connect(cdp.get(), jmeno, 0), 0);
        return cd_Login(cdp.get(), QLatin1String(test::TTlsTestServer::SuperUser), tls.Password())
                   ? cd_Sz_error(cdp.get())
                   : 0;
    };
    Vypln(jmeno, QStringLiteral("localhost"), QString::number(tls.Port()));
    form.EdDatabase()->setText(QLatin1String(test::TTlsTestServer::DatabaseName));
    form.EdSslRootCert()->setText(tls.CaCertFile());
    QTest::mouseClick(form.BtnReg(), Qt::LeftButton);
    ASSERT_EQ(form.result(), mrOk);
    EXPECT_EQ(prihlas(), 0);

    // The certificate names localhost only.
    TFormLoginServerReg adresa;
    adresa.SetServerName(jmeno);
    adresa.EdIP()->setText(QStringLiteral("127.0.0.1"));
    interaction->AnswerMessage(mrYes);
    QTest::mouseClick(adresa.BtnReg(), Qt::LeftButton);
    ASSERT_EQ(adresa.result(), mrOk);
    EXPECT_EQ(prihlas(), KSE_TLS_FAILED);
}

} // namespace
