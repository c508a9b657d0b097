#include "app/shell/start/FrmLoginHeslo.h"
#include "app/shell/support/VetveServeru.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class LoginHeslo : public VetveServeruTest {
protected:
    void SetUp() override
    {
        VetveServeruTest::SetUp();
        login = Db->CreateUser(QStringLiteral("heslo"), Heslo);
        uzivatel = NovaRelace(login, Heslo);
        ASSERT_TRUE(uzivatel->Connected());
    }
    void TearDown() override
    {
        uzivatel.reset();
        VetveServeruTest::TearDown();
    }
    // OK on the form with the texts typed; the message shown, empty when it closed.
    QString Potvrd(TFormLoginHeslo& form, const QString& stare, const QString& nove1, const QString& nove2)
    {
        for (QLineEdit* edit : {form.KEdOldPwd(), form.EdNewPwd1(), form.EdNewPwd2()})
            edit->clear();
        QTest::keyClicks(form.KEdOldPwd(), stare);
        QTest::keyClicks(form.EdNewPwd1(), nove1);
        QTest::keyClicks(form.EdNewPwd2(), nove2);
        const size_t zprav = interaction->Requests().size();
        form.setResult(0);
        QTest::mouseClick(form.BtnOK(), Qt::LeftButton);
        if (form.result() == mrOk)
            return QString();
        return interaction->Requests().size() > zprav ? interaction->Requests().back().Text : QStringLiteral("?");
    }

    const QString Heslo = QStringLiteral("Puvodni-Heslo-1");
    QString login;
    std::unique_ptr<TKSQLConnection> uzivatel;
};

TEST_F(LoginHeslo, ChangeModeChecksInTheirOrder)
{
    NastavVlastnost(QStringLiteral("@SQLSERVER"), QStringLiteral("MinPasswordLen"), QStringLiteral("8"));
    TFormLoginHeslo form;
    form.SetConnection(uzivatel.get());
    form.SetZmenaHesla(true);
    form.Loaded();
    form.show();
    EXPECT_EQ(form.MinDelkaHesla(), 8);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Změna hesla"));
    EXPECT_EQ(form.StTextHlava()->text(), QStringLiteral("Nové heslo pro uživatele ") + login);
    EXPECT_FALSE(form.KEdOldPwd()->isHidden());
    const QString spatne = QStringLiteral("Špatné původní heslo!");
    const QString neshoda = QStringLiteral("Nepodařilo se ověřit heslo!\r\nMusíte zadat do obou polí stejné heslo,\r\n"
                                           "Lumravia tak ověří, že nedošlo k překlepu");
    const struct {
        QString Stare, Nove1, Nove2, Zprava;
    } pripady[] = {
        {QStringLiteral("jine-heslo"), QStringLiteral("abcdefgh"), QStringLiteral("abcdefgh"), spatne},
        // The server compares passwords as typed.
        {Heslo.toUpper(), QStringLiteral("abcdefgh"), QStringLiteral("abcdefgh"), spatne},
        {Heslo, QStringLiteral("abc"), QStringLiteral("abd"), neshoda},
        {Heslo, QStringLiteral("abc"), QStringLiteral("abc"), QStringLiteral("Minimální délka hesla je 8 znaků!")},
        {Heslo, QStringLiteral("abcdefgh"), QStringLiteral("abcdefgh"), QString()},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(Potvrd(form, p.Stare, p.Nove1, p.Nove2), p.Zprava) << p.Stare.toStdString() << " "
                                                                     << p.Nove1.toStdString();
    }
    EXPECT_EQ(form.NoveHeslo(), QStringLiteral("abcdefgh"));
}

TEST_F(LoginHeslo, NewModeAcceptsAnEmptyPasswordWithoutAMinimum)
{
    for (const char* minimum : {"0", "neni cislo"}) {
        NastavVlastnost(QStringLiteral("@SQLSERVER"), QStringLiteral("MinPasswordLen"), QLatin1String(minimum));
        TFormLoginHeslo form;
        form.SetConnection(uzivatel.get());
        form.Loaded();
        form.show();
        EXPECT_EQ(form.MinDelkaHesla(), 0) << minimum;
        EXPECT_TRUE(form.KEdOldPwd()->isHidden());
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Zadání nového hesla"));
        EXPECT_TRUE(form.StTextHlava()->text().startsWith(QStringLiteral("Vašemu heslu vypršela platnost (")));
        EXPECT_EQ(Potvrd(form, QString(), QString(), QString()), QString()) << minimum;
    }
    TFormLoginHeslo bezHesla;
    uzivatel->SetPassword(QString());
    bezHesla.SetConnection(uzivatel.get());
    bezHesla.show();
    EXPECT_TRUE(bezHesla.StTextHlava()->text().startsWith(QStringLiteral("Vaše heslo ještě nebylo zadáno.")));
}

TEST_F(LoginHeslo, RunsThroughTheModalRunner)
{
    TFormLoginHeslo form;
    form.SetConnection(uzivatel.get());
    form.Loaded();
    runner->Odpovez(mrCancel);
    EXPECT_EQ(form.Spust(), mrCancel);
}

} // namespace
