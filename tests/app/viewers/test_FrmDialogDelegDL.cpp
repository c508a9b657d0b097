// The distribution-list delegate dialog over the demo firm's list
// "Obchodní pošta": the accountant a member who may make herself a
// delegate, the salesman its permanent delegate, the administrator in no
// list. The start-up offer, the catalogue's command and what the server
// lets a member change.
#include "app/shell/frame/FrmDialogDelegDL.h"

#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Runs the delegate dialog through a scripted runner and reads the outcome back from the delegate
// column of TVADLU. A test signs in as one of the demo users, lets Spust act on the shown window
// and then asks Delegat what the server stored. The column holds 0 for no delegate, -1 for a
// permanent one and otherwise the client number of the connection that took the role. The demo
// data is shared by the tests, so the teardown puts those values back.
class FrmDialogDelegDLTest : public ProhlizeceTest {
protected:
    void TearDown() override
    {
        // One update resets the delegate value of the list members: demoobchodnik gets -1 and the
        // others 0. A delegation left behind by a failed test therefore does not reach the next
        // one.
        Pg(QStringLiteral("UPDATE TVADLU d SET DELEGAT_VADLU = CASE WHEN u.WBLOGNM_UZIVA = 'demoobchodnik' THEN -1 "
                          "ELSE 0 END FROM TVAZBY v JOIN TUZIVA u ON u.ID_UZIVA = v.ID_B_VAZBY "
                          "WHERE v.ID_VAZBY = d.ID_VADLU"));
        ProhlizeceTest::TearDown();
    }
    static QString Delegat(const char* login)
    {
        // The membership link leads from the TVADLU row to its user, so the login name is enough
        // to find the raw stored value.
        return Hodnota("SELECT d.DELEGAT_VADLU FROM TVADLU d JOIN TVAZBY v ON v.ID_VAZBY = d.ID_VADLU "
                       "JOIN TUZIVA u ON u.ID_UZIVA = v.ID_B_VAZBY WHERE u.WBLOGNM_UZIVA = $1",
                       {QString::fromLatin1(login)});
    }
    // Runs the dialog from the menu: krok acts on the shown window, which
    // the answer then closes.
    void Spust(const std::function<void(TFormDialogDelegDL&)>& krok, int odpoved = mrCancel)
    {
        // The step and the answer are set up before the dialog is opened, because ZobrazDelegatDL
        // returns after the window has closed.
        runner->OnZobrazeno = [&](QDialog& okno) { krok(static_cast<TFormDialogDelegDL&>(okno)); };
        runner->Odpovez(odpoved);
        EXPECT_TRUE(ZobrazDelegatDL(false, nullptr));
        // The callback holds krok by reference, and krok may be a temporary of the calling test,
        // so it must not stay registered beyond this call.
        runner->OnZobrazeno = nullptr;
    }
};

TEST_F(FrmDialogDelegDLTest, AMemberMakesHerselfDelegateForThisConnection)
{
    Prihlas(QStringLiteral("DEMOUCETNI"));
    Spust([](TFormDialogDelegDL& okno) {
        QListWidgetItem* seznam = okno.ChLBSeznamy()->item(0);
        EXPECT_EQ(okno.ChLBSeznamy()->count(), 1);
        EXPECT_EQ(seznam->text(), QStringLiteral("Obchodní pošta"));
        EXPECT_EQ(seznam->checkState(), Qt::Unchecked);
        EXPECT_TRUE(seznam->flags() & Qt::ItemIsEnabled);
        EXPECT_TRUE(okno.ChBPriStartu()->isChecked());
        EXPECT_FALSE(okno.BitBtnOK()->isEnabled());
        // OK follows the difference from the loaded state, not the click itself: checking enables
        // it, unchecking returns to the loaded state and disables it, and checking once more
        // leaves a change to save.
        seznam->setCheckState(Qt::Checked);
        EXPECT_TRUE(okno.BitBtnOK()->isEnabled());
        seznam->setCheckState(Qt::Unchecked);
        EXPECT_FALSE(okno.BitBtnOK()->isEnabled());
        seznam->setCheckState(Qt::Checked);
        QTest::mouseClick(okno.BitBtnOK(), Qt::LeftButton);
    });
    // The stored value is the session's client number, which ties the delegation to this
    // connection rather than to the user in general.
    EXPECT_EQ(Delegat("demoucetni"), QString::number(Session().ClientNumber()));
    // Read again, the delegation is this connection's: checked, no mark.
    Spust([](TFormDialogDelegDL& okno) {
        EXPECT_EQ(okno.ChLBSeznamy()->item(0)->text(), QStringLiteral("Obchodní pošta"));
        EXPECT_EQ(okno.ChLBSeznamy()->item(0)->checkState(), Qt::Checked);
        okno.ChLBSeznamy()->item(0)->setCheckState(Qt::Unchecked);
        QTest::mouseClick(okno.BitBtnOK(), Qt::LeftButton);
    });
    EXPECT_EQ(Delegat("demoucetni"), QStringLiteral("0"));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

TEST_F(FrmDialogDelegDLTest, EndingAnotherConnectionsDelegationAsksFirst)
{
    Prihlas(QStringLiteral("DEMOUCETNI"));
    // Adding 1000 gives a client number other than this session's, for example 57 becomes 1057, so
    // the dialog sees a delegation held by another connection.
    Pg(QStringLiteral("UPDATE TVADLU SET DELEGAT_VADLU = %1 WHERE ID_VADLU IN (SELECT v.ID_VAZBY FROM TVAZBY v JOIN "
                      "TUZIVA u ON u.ID_UZIVA = v.ID_B_VAZBY WHERE u.WBLOGNM_UZIVA = 'demoucetni')")
           .arg(Session().ClientNumber() + 1000));
    // Both passes start from the same stored value, because Spust closes the dialog with its
    // default mrCancel and the unchecking is not saved.
    for (const int odpoved : {mrNo, mrYes}) {
        // This answers the question asked from within the dialog, while the runner's scripted
        // answer closes the dialog itself.
        dialog->VychoziOdpoved = static_cast<qint16>(odpoved);
        Spust([odpoved](TFormDialogDelegDL& okno) {
            QListWidgetItem* seznam = okno.ChLBSeznamy()->item(0);
            EXPECT_EQ(seznam->text(), QStringLiteral("Obchodní pošta (z jiného připojení)"));
            EXPECT_EQ(seznam->checkState(), Qt::Checked);
            seznam->setCheckState(Qt::Unchecked);
            // The question is settled inside setCheckState: after No the item is already checked
            // again, so nothing differs from the loaded state and OK stays disabled.
            EXPECT_EQ(seznam->checkState(), odpoved == mrYes ? Qt::Unchecked : Qt::Checked);
            EXPECT_EQ(okno.BitBtnOK()->isEnabled(), odpoved == mrYes);
        });
        EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Delegát nastaven na jiném připojení. Opravdu se má ukončit?")});
        // Without clearing, the second pass would find two messages and the exact comparison would
        // fail.
        VymazZpravy();
    }
}

TEST_F(FrmDialogDelegDLTest, APermanentDelegateGetsNoStartUpDialogAndCannotChangeIt)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    // No answer is scripted: a dialog shown at start-up would fail the run.
    EXPECT_TRUE(ZobrazDelegatDL(true, nullptr));
    EXPECT_TRUE(runner->Spustena().isEmpty());
    Spust([](TFormDialogDelegDL& okno) {
        QListWidgetItem* seznam = okno.ChLBSeznamy()->item(0);
        EXPECT_EQ(seznam->text(), QStringLiteral("Obchodní pošta (trvalý delegát)"));
        EXPECT_EQ(seznam->checkState(), Qt::Checked);
        EXPECT_FALSE(seznam->flags() & Qt::ItemIsEnabled);
    });
    // The server keeps the permanent delegation whatever the client sends.
    const QString vazba = Hodnota("SELECT v.ID_VAZBY FROM TVAZBY v JOIN TUZIVA u ON u.ID_UZIVA = v.ID_B_VAZBY "
                                  "WHERE v.ID_ROLES_VAZBY = 181 AND u.WBLOGNM_UZIVA = 'demoobchodnik'");
    // The procedure is called directly, past the disabled item of the dialog, to show that the
    // rule is held by the server and not just by the window.
    EXPECT_THROW(Session().ProvedSQL(QStringLiteral("CALL Nastav_Delegata_DL(%1, False)").arg(vazba)), std::exception);
    EXPECT_EQ(Delegat("demoobchodnik"), QStringLiteral("-1"));
}

TEST_F(FrmDialogDelegDLTest, AMemberCannotMakeAnotherMemberDelegate)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    const QString vazba = Hodnota("SELECT v.ID_VAZBY FROM TVAZBY v JOIN TUZIVA u ON u.ID_UZIVA = v.ID_B_VAZBY "
                                  "WHERE v.ID_ROLES_VAZBY = 181 AND u.WBLOGNM_UZIVA = 'demoucetni'");
    // The salesman is himself a member and a delegate of the list, yet he is refused when the link
    // he passes belongs to the accountant.
    EXPECT_THROW(Session().ProvedSQL(QStringLiteral("CALL Nastav_Delegata_DL(%1, True)").arg(vazba)), std::exception);
    EXPECT_EQ(Delegat("demoucetni"), QStringLiteral("0"));
}

TEST_F(FrmDialogDelegDLTest, TheStartUpOfferFollowsThePreferenceTheDialogWrites)
{
    Prihlas(QStringLiteral("DEMOUCETNI"));
    TKMemIniData& preference = *TDbZakl::Current().UserLumra().Preference();
    // Only the preference is changed: OK is enabled by the click alone.
    Spust(
        [](TFormDialogDelegDL& okno) {
            QTest::mouseClick(okno.ChBPriStartu(), Qt::LeftButton);
            EXPECT_TRUE(okno.BitBtnOK()->isEnabled());
            QTest::mouseClick(okno.BitBtnOK(), Qt::LeftButton);
        });
    // The default passed here is true, so a false result can come only from a value the dialog
    // wrote.
    EXPECT_FALSE(preference.ReadBool(QStringLiteral("UNIV"), QStringLiteral("DELEGAT_PRI_STARTU"), true));
    NabidniDelegataPriStartu(nullptr);
    // The one dialog counted is the one Spust ran; the start-up offer added none, and had it
    // tried, no answer was scripted for it.
    EXPECT_EQ(runner->Spustena().size(), 1);
    preference.WriteBool(QStringLiteral("UNIV"), QStringLiteral("DELEGAT_PRI_STARTU"), true);
    runner->Odpovez(mrCancel);
    NabidniDelegataPriStartu(nullptr);
    EXPECT_EQ(runner->Spustena().size(), 2);
    EXPECT_EQ(runner->Spustena().last(), QStringLiteral("Delegát distribučních seznamů"));
}

TEST_F(FrmDialogDelegDLTest, TheCatalogueCommandNamesTheUserAndTellsWhoIsInNoList)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    // The actions are refreshed after the sign-in, since the caption compared below contains the
    // full name of the signed-in user.
    GlobAkce().RefreshActions();
    const QString jmeno = TDbZakl::Current().UserLumra().CeleJmeno();
    QAction* akce = GlobAkce().Akce(QStringLiteral("ActUserJakoDelegat"));
    ASSERT_TRUE(akce);
    EXPECT_EQ(akce->text(), jmeno + QStringLiteral(" jako delegát distribučních seznamů"));
    akce->trigger();
    EXPECT_TRUE(runner->Spustena().isEmpty());
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Uživatel %1 není členem žádného distribučního seznamu").arg(jmeno)});
}

} // namespace
