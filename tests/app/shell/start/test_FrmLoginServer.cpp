// The server login form against the test server: its messages for the
// kernel's error numbers, the remembered servers and their removal keys.
#include "app/shell/start/FrmLoginServer.h"
#include "app/shell/support/ShellFixture.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/TRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>

namespace {

const QString KlicProgramu = QStringLiteral("\\Software\\Zornetsoft\\Lumravia\\Database");

class FrmLoginServerTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Zapamatuj(Zapamatovany, QStringLiteral("NOVAK"));
        session = test::NoveSpojeni(QString());
        session->SetUserName(QString());
        form = std::make_unique<TFormLoginServer>(*session, okna);
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        TRegistry reg;
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        reg.DeleteKey(KlicProgramu + u'\\' + Zapamatovany);
        reg.DeleteKey(KlicProgramu + u'\\' + Druhy);
        ShellTest::TearDown();
    }
    // A server this client logged in to before, with its user.
    static void Zapamatuj(const QString& server, const QString& uzivatel)
    {
        TRegistry reg;
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey(KlicProgramu + u'\\' + server, true));
        reg.WriteString(QStringLiteral("User"), uzivatel);
    }
    void Prihlas(const QString& server, const QString& uzivatel, const QString& heslo)
    {
        form->ComboServerName()->setCurrentText(server);
        form->EdUserName()->setText(uzivatel);
        form->EdUserPassword()->setText(heslo);
        form->BtnPrihlasitClick();
    }

    const QString Zapamatovany = test::UniqueName(QStringLiteral("srv_pamet"));
    const QString Druhy = test::UniqueName(QStringLiteral("srv_druhy"));
    test::TTestStartOkna okna;
    std::unique_ptr<TKSQLConnection> session;
    std::unique_ptr<TFormLoginServer> form;
};

TEST_F(FrmLoginServerTest, ListsRegisteredThenRememberedServers)
{
    QStringList polozky;
    for (int i = 0; i < form->ComboServerName()->count(); ++i)
        polozky << form->ComboServerName()->itemText(i);
    EXPECT_TRUE(polozky.contains(Db->ServerName(), Qt::CaseInsensitive));
    EXPECT_TRUE(polozky.contains(Zapamatovany, Qt::CaseInsensitive));
    EXPECT_GT(polozky.indexOf(QRegularExpression(Zapamatovany, QRegularExpression::CaseInsensitiveOption)),
              polozky.indexOf(QRegularExpression(Db->ServerName(), QRegularExpression::CaseInsensitiveOption)));
    // Choosing a remembered server fills its user in.
    form->ComboServerName()->setCurrentText(Zapamatovany);
    form->ComboServerNameSelect();
    EXPECT_EQ(form->EdUserName()->text(), QStringLiteral("NOVAK"));
    EXPECT_FALSE(form->ComboLang()->isEnabled());
    EXPECT_EQ(TFormLoginServer::Titulek(QStringLiteral("2.7.3.41")), QStringLiteral("Verze 2.7, release 3 (build 41)"));
    EXPECT_EQ(TFormLoginServer::Titulek(QStringLiteral("0.1.0")), QStringLiteral("Verze 0.1, release 0 (build Unknown)"));
    EXPECT_EQ(TFormLoginServer::Titulek(QString()), QStringLiteral("Verze Unknown, release Unknown (build Unknown)"));
}

// What the user reads: every field's label ends with its colon, the
// registration button says what it does, and the buttons follow the
// fields without an empty band between them.
TEST_F(FrmLoginServerTest, TheLabelsAndButtonsReadAsTheySayAndNoBandIsLeftEmpty)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    auto* pole = form->findChild<QFormLayout*>();
    ASSERT_TRUE(pole);
    int spodekPoli = 0;
    for (int radek = 0; radek < pole->rowCount(); ++radek) {
        const auto* popisek = qobject_cast<QLabel*>(pole->itemAt(radek, QFormLayout::LabelRole)->widget());
        ASSERT_TRUE(popisek) << radek;
        EXPECT_TRUE(popisek->text().endsWith(u':')) << popisek->text().toStdString();
        spodekPoli = std::max(spodekPoli, pole->itemAt(radek, QFormLayout::FieldRole)->geometry().bottom());
    }
    const auto* registrace = form->findChild<QPushButton*>(QStringLiteral("BtnNewServer"));
    ASSERT_TRUE(registrace);
    EXPECT_EQ(registrace->text(), QStringLiteral("Nová databáze..."));
    EXPECT_LE(form->BtnPrihlasit()->geometry().top() - spodekPoli, 2 * form->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing) + 6);
    EXPECT_LE(form->height() - form->BtnPrihlasit()->geometry().bottom(), 2 * form->layout()->contentsMargins().bottom());
}

TEST_F(FrmLoginServerTest, LoginUpperCasesTheUserAndKeepsThePassword)
{
    Prihlas(Db->ServerName(), Login.toLower(), Heslo);
    EXPECT_TRUE(session->Connected());
    EXPECT_EQ(session->UserName(), Login.toUpper());
    EXPECT_EQ(form->result(), mrOk);
    EXPECT_TRUE(interaction->Requests().empty());
    // Shown again (back from the branch form), the password is not put back.
    form->hide();
    form->show();
    EXPECT_FALSE(session->Connected());
    EXPECT_TRUE(form->EdUserPassword()->text().isEmpty());
    EXPECT_EQ(form->EdUserName()->text(), Login.toUpper());
}

TEST_F(FrmLoginServerTest, ErrorsAreToldByTheirNumberAndTheFormStays)
{
    struct TPripad {
        const char* Jmeno;
        QString Server;
        QString Uzivatel;
        QString Heslo;
        QString Zprava;
    };
    const std::vector<TPripad> pripady{
        {"wrong password", Db->ServerName(), Login, QStringLiteral("spatne"),
         QStringLiteral("Uvedeno nesprávné jméno nebo heslo pro uživatele \"%1\".\r\nZadejte platné heslo.")
             .arg(Login.toUpper())},
        {"unknown server", QStringLiteral("nikde_neni"), Login, Heslo,
         QStringLiteral("Server \"nikde_neni\" nebyl nalezen v síti.\r\nZadejte platné jméno SQL serveru.")},
        {"no server", QString(), Login, Heslo,
         QStringLiteral("Není zadené jméno serveru.\r\nRozbalte seznam (combo) a vyberte jméno.")},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Jmeno);
        const size_t pred = interaction->Requests().size();
        Prihlas(p.Server, p.Uzivatel, p.Heslo);
        EXPECT_FALSE(session->Connected());
        EXPECT_TRUE(form->isVisible());
        ASSERT_EQ(interaction->Requests().size(), pred + 1);
        EXPECT_EQ(interaction->Requests().back().Text, p.Zprava);
    }
}

TEST_F(FrmLoginServerTest, EmptyUserLogsInAsAnonymous)
{
    Prihlas(Db->ServerName(), QString(), QStringLiteral("x"));
    EXPECT_EQ(form->EdUserName()->text(), QStringLiteral("Anonymous"));
    EXPECT_EQ(session->UserName(), QStringLiteral("ANONYMOUS"));
}

TEST_F(FrmLoginServerTest, UnreachableListedServerMayBeForgotten)
{
    interaction->AnswerMessage(mrYes);
    Prihlas(Zapamatovany, Login, Heslo);
    ASSERT_EQ(interaction->Requests().size(), 1u);
    EXPECT_EQ(interaction->Requests()[0].Text,
              QStringLiteral("Server \"%1\" nebyl nalezen v síti. Odstranit jej ze seznamu?").arg(Zapamatovany));
    EXPECT_EQ(form->ComboServerName()->findText(Zapamatovany, Qt::MatchFixedString), -1);
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(reg.KeyExists(KlicProgramu + u'\\' + Zapamatovany));
}

TEST_F(FrmLoginServerTest, DelForgetsARememberedServerButNotARegisteredOne)
{
    form->ComboServerName()->setCurrentText(Db->ServerName());
    QTest::keyClick(form->ComboServerName(), Qt::Key_Delete);
    ASSERT_EQ(interaction->Requests().size(), 1u);
    EXPECT_EQ(interaction->Requests()[0].Text, QStringLiteral("Registrovaný server - nelze odstranit"));
    EXPECT_GE(form->ComboServerName()->findText(Db->ServerName(), Qt::MatchFixedString), 0);

    form->ComboServerName()->setCurrentIndex(form->ComboServerName()->findText(Zapamatovany, Qt::MatchFixedString));
    QTest::keyClick(form->ComboServerName(), Qt::Key_Delete);
    EXPECT_EQ(form->ComboServerName()->findText(Zapamatovany, Qt::MatchFixedString), -1);
    EXPECT_EQ(interaction->Requests().size(), 1u);
}

TEST_F(FrmLoginServerTest, CtrlDelForgetsEveryUnregisteredServerAfterAsking)
{
    Zapamatuj(Druhy, QStringLiteral("DVORAK"));
    form.reset();
    form = std::make_unique<TFormLoginServer>(*session, okna);
    form->show();
    interaction->AnswerMessage(mrYes);
    QTest::keyClick(form->ComboServerName(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(interaction->Requests().at(0).Text, QStringLiteral("Odstranit ze seznamu všechny neregistrované servery?"));
    EXPECT_EQ(form->ComboServerName()->findText(Zapamatovany, Qt::MatchFixedString), -1);
    EXPECT_EQ(form->ComboServerName()->findText(Druhy, Qt::MatchFixedString), -1);
    EXPECT_GE(form->ComboServerName()->findText(Db->ServerName(), Qt::MatchFixedString), 0);
}

TEST_F(FrmLoginServerTest, RegistrationAddsOrRemovesTheServerItReports)
{
    form->ComboServerName()->setCurrentText(QStringLiteral("novy"));
    form->BtnNewServerClick();
    EXPECT_EQ(okna.Volani, QStringList{QStringLiteral("RegistraceServeru novy")});
    EXPECT_EQ(form->ComboServerName()->findText(QStringLiteral("novy")), -1);
}

} // namespace
