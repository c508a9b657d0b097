/*
 * Drives the alarm sending window against a test branch: SetUp creates four users and opens
 * sessions for three of them, and the cases then work the window through its widgets. A session
 * counts as a client once Prihlas has written its row to _sysext.tclnts, and that row's program
 * name and the live session decide in which scope the user is listed. What was sent is read back
 * from TALARM through the sender's session, so that session has to stay open until the last check.
 * The one case without the fixture checks the scope rule with plain numbers.
 */
#include "app/shell/monitoring/FrmAlarmSend.h"
#include "app/shell/monitoring/KAlarmy.h"
#include "app/shell/support/SpravaVetveFixture.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/support/RecordingUser.h"
#include "platform/data/TField.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

const QString HesloAlarmu = QStringLiteral("Alarm-zkouska-2026");

// A sender and three recipients of the branch: one working in the main
// client, one in another program of the system, one not logged in.
class AlarmSendTest : public SpravaVetveTest {
protected:
    struct TUzivatel {
        QString Login;
        QString Id;
    };

    void SetUp() override
    {
        SpravaVetveTest::SetUp();
        // Nikde gets an account like the others but no session below, which makes him the user
        // that appears with scope button 2 and not with 0 or 1.
        for (TUzivatel* u : {&Odesilatel, &VKlientovi, &VJinem, &Nikde}) {
            qint64 id = 0;
            // The numeric ID comes back through the last argument. It is kept as text because the
            // list's column 1 and the receivers read from TALARM are compared with it as strings.
            u->Login = Branch->CreateUser(QStringLiteral("alarm"), HesloAlarmu, QString(), &id);
            u->Id = QString::number(id);
        }
        // IF NOT EXISTS lets every case run this again on the shared branch. The grants to PUBLIC
        // let the ordinary accounts made above read the table, while its rows are written through
        // Pg.
        Pg(QStringLiteral("CREATE SCHEMA IF NOT EXISTS _sysext; CREATE TABLE IF NOT EXISTS _sysext.tclnts ("
                          "client_number_clnts integer PRIMARY KEY, user_logname_clnts char(31), "
                          "client_program_clnts char(31)); GRANT USAGE ON SCHEMA _sysext TO PUBLIC; "
                          "GRANT SELECT ON _sysext.tclnts TO PUBLIC"));
        SpojeniOdesilatele = Prihlas(Odesilatel, QStringLiteral("LUMRAVIA"));
        SpojeniVKlientovi = Prihlas(VKlientovi, QStringLiteral("LUMRAVIA"));
        SpojeniVJinem = Prihlas(VJinem, QStringLiteral("LUMRA-NOTIFY"));
    }
    void TearDown() override
    {
        // The sessions end before the client rows are deleted and before the base class tears
        // down. A case may have ended one already, since reset() on an empty unique_ptr does
        // nothing.
        SpojeniVJinem.reset();
        SpojeniVKlientovi.reset();
        SpojeniOdesilatele.reset();
        // The suite's cases share the branch, and a number of a session
        // that ended is given to the next one.
        Pg(QStringLiteral("DELETE FROM _sysext.tclnts"));
        SpravaVetveTest::TearDown();
    }
    // A session of the user, noted as a client of the program.
    std::unique_ptr<TKSQLConnection> Prihlas(const TUzivatel& u, const QString& program)
    {
        std::unique_ptr<TKSQLConnection> spojeni = test::NoveSpojeni(Db->ServerName(), u.Login, HesloAlarmu);
        auto* uzivatel = new TRecordingUser(spojeni.get());
        uzivatel->SetIdUzivatele(u.Id);
        spojeni->SetUserLumra(uzivatel);
        spojeni->SetApplication(Branch->Application());
        spojeni->SetConnected(true);
        // This is EXPECT and not ASSERT because a fatal gtest assertion returns without a value,
        // which does not compile in a function that returns a connection.
        EXPECT_TRUE(spojeni->Connected());
        // The session is asked for its own number, the primary key of the client row. A row left
        // from an earlier case with the same number would make the INSERT fail.
        const int klient = spojeni->DejSQLInt(QStringLiteral("SET :Result = Client_number"));
        Pg(QStringLiteral("INSERT INTO _sysext.tclnts VALUES (%1, '%2', '%3')").arg(klient).arg(u.Login, program));
        return spojeni;
    }
    static QStringList Zobrazeni(TFormAlarmSend& okno)
    {
        QStringList id;
        for (int i = 0; i < okno.Seznam()->topLevelItemCount(); ++i)
            id << okno.Seznam()->topLevelItem(i)->text(1);
        return id;
    }
    // Each call adds a check and leaves the earlier ones, so marking two IDs gives two entries in
    // OznaceneId().
    static void Oznac(TFormAlarmSend& okno, const QStringList& id)
    {
        for (const QString& u : id)
            okno.OznacAdresata(u);
    }
    // The receivers of the alarms the sender made, in the order made.
    QStringList Prijemci()
    {
        TSQLQuovaDataSet data;
        data.SetConnection(SpojeniOdesilatele.get());
        data.SetCommandText(QStringLiteral("SELECT ID_RECEIVER_ALARM FROM TALARM WHERE ID_SENDER_ALARM = %1 "
                                           "ORDER BY ID_ALARM")
                                .arg(Odesilatel.Id.toLongLong()));
        data.Open();
        QStringList prijemci;
        for (data.First(); !data.Eof(); data.Next())
            prijemci << data.Fields()[0]->AsString();
        return prijemci;
    }

    TUzivatel Odesilatel, VKlientovi, VJinem, Nikde;
    std::unique_ptr<TKSQLConnection> SpojeniOdesilatele, SpojeniVKlientovi, SpojeniVJinem;
};

} // namespace

// Scope 0 admits status 0 and refuses 1 and 3, scope 1 also admits 2 but still refuses 3, and
// scope 2 admits 3 as well. For example JeVRozsahu(1, 2) is true and JeVRozsahu(1, 3) is false.
TEST(KAlarmy, ScopesByStatus)
{
    const struct {
        int Rozsah, Statut;
        bool Vidi;
    } pripady[] = {{0, 0, true}, {0, 1, false}, {0, 3, false}, {1, 0, true}, {1, 2, true},
                   {1, 3, false}, {2, 3, true}, {2, 0, true}};
    for (const auto& p : pripady)
        EXPECT_EQ(JeVRozsahu(p.Rozsah, p.Statut), p.Vidi) << p.Rozsah << " " << p.Statut;
}

TEST_F(AlarmSendTest, ScopesRefreshKeepsChecksOfThoseStillListed)
{
    TFormAlarmSend okno(nullptr, *SpojeniOdesilatele);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Tvorba alarmu"));
    EXPECT_EQ(okno.Casovac()->interval(), 20000);
    EXPECT_TRUE(okno.Casovac()->isActive());
    // The list is filled by the constructor, without a separate opening call. The checks use
    // contains() and not a full comparison, so further users of the branch may be listed too.
    EXPECT_TRUE(Zobrazeni(okno).contains(VKlientovi.Id));
    EXPECT_FALSE(Zobrazeni(okno).contains(VJinem.Id));
    EXPECT_FALSE(Zobrazeni(okno).contains(Nikde.Id));

    // click() emits the same signals as a user's click, whereas setChecked() would emit toggled
    // but not clicked.
    okno.Rozsah()->button(1)->click();
    EXPECT_TRUE(Zobrazeni(okno).contains(VJinem.Id));
    EXPECT_FALSE(Zobrazeni(okno).contains(Nikde.Id));
    Oznac(okno, {VKlientovi.Id, VJinem.Id});
    EXPECT_EQ(okno.OznaceneId().size(), 2);

    // He leaves the program: the refresh drops him and his check, keeps the other's.
    SpojeniVJinem.reset();
    // Nothing here deletes his row from _sysext.tclnts before TearDown; the ended session is the
    // one thing that changed. The reload is called directly to avoid waiting 20 seconds for the
    // timer.
    okno.NactiAdresaty();
    EXPECT_FALSE(Zobrazeni(okno).contains(VJinem.Id));
    EXPECT_EQ(okno.OznaceneId(), QStringList{VKlientovi.Id});

    okno.Rozsah()->button(2)->click();
    EXPECT_TRUE(Zobrazeni(okno).contains(Nikde.Id));
    // The wider scope reloads the list again, and VJinem's dropped check must not return with it.
    EXPECT_EQ(okno.OznaceneId(), QStringList{VKlientovi.Id});
}

TEST_F(AlarmSendTest, ThreeRecipientsThreeAlarmsInListOrder)
{
    TFormAlarmSend okno(nullptr, *SpojeniOdesilatele);
    okno.Rozsah()->button(2)->click();
    EXPECT_EQ(okno.ComTyp()->itemText(0), QStringLiteral("Vlastní text"));
    EXPECT_EQ(okno.ComTyp()->itemData(okno.ComTyp()->count() - 1).toString(), QStringLiteral("CFG"));
    EXPECT_EQ(okno.ComTyp()->itemText(okno.ComTyp()->count() - 2), QString(52, QLatin1Char('-')));
    Oznac(okno, {VKlientovi.Id, VJinem.Id, Nikde.Id});
    EXPECT_FALSE(okno.BtnOdeslat()->isEnabled());
    okno.MemoText()->setPlainText(QStringLiteral("Porada v 10:00"));
    EXPECT_TRUE(okno.BtnOdeslat()->isEnabled());
    // The expected order is taken from the list as displayed, not from the order of marking,
    // because the alarms are made row by row from the top.
    QStringList poradi;
    for (const QString& id : Zobrazeni(okno))
        if (okno.OznaceneId().contains(id))
            poradi << id;
    okno.CreateAlarm();
    EXPECT_EQ(Prijemci(), poradi);
    EXPECT_TRUE(okno.MemoText()->toPlainText().isEmpty());
    // The recipient reads it with its priority and the sender.
    EXPECT_EQ(SpojeniVKlientovi->DejSQLStr(QStringLiteral(
                  "SET :Result = (SELECT TEXT_ALARM || '/' || PRIORITY_ALARM || '/' || TYPE_ALARM FROM TALARM)")),
              QStringLiteral("Porada v 10:00/3/0"));
}

TEST_F(AlarmSendTest, AFailingCallEndsTheSendingAndKeepsTheText)
{
    TFormAlarmSend okno(nullptr, *SpojeniOdesilatele);
    okno.Rozsah()->button(2)->click();
    const QStringList seznam = Zobrazeni(okno);
    Oznac(okno, {VKlientovi.Id, VJinem.Id, Nikde.Id});
    // The order has to be noted before an ID is overwritten below, as poradi[1] is what finds the
    // second row.
    QStringList poradi;
    for (const QString& id : seznam)
        if (okno.OznaceneId().contains(id))
            poradi << id;
    // The second recipient's ID names no user of the branch.
    for (int i = 0; i < okno.Seznam()->topLevelItemCount(); ++i)
        if (okno.Seznam()->topLevelItem(i)->text(1) == poradi[1])
            okno.Seznam()->topLevelItem(i)->setText(1, QStringLiteral("1"));
    okno.MemoText()->setPlainText(QStringLiteral("Zkouška"));
    try {
        okno.CreateAlarm();
        FAIL() << "no exception";
    } catch (const ExceptLumravia& e) {
        EXPECT_TRUE(e.MsgStd().startsWith(QStringLiteral("Alarm nebyl vytvořen kvůli špatným vstupním parametrům...")))
            << e.MsgStd().toStdString();
        EXPECT_EQ(e.Routine(), QStringLiteral("CreateAlarmForPersons"));
    }
    // The alarm made before the failure stays stored and the third recipient gets none, so the
    // sending is not undone as a whole.
    EXPECT_EQ(Prijemci(), QStringList{poradi[0]});
    EXPECT_EQ(okno.MemoText()->toPlainText(), QStringLiteral("Zkouška"));
}

TEST_F(AlarmSendTest, NobodySendsInAnothersName)
{
    // The connection belongs to Odesilatel but the sender ID is VKlientovi's. Both IDs are real
    // users, so the mismatch is what makes the call throw.
    EXPECT_THROW(VytvorAlarm(*SpojeniOdesilatele, VKlientovi.Id, VJinem.Id, QString(), QStringLiteral("x"),
                             QStringLiteral("3")),
                 ExceptLumravia);
    EXPECT_TRUE(Prijemci().isEmpty());
}
