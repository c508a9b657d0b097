// Relation and notice events, the new-record action and the inserted classes.
#include "visual/actions/TKEveAkce.h"
#include "visual/support/DemoVisualFixture.h"

#include "common/WaitUntil.h"
#include "dbkit/TSQLQuovaEvent.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/model/TKVazba.h"
#include "visual/forms/TKActionBus.h"
#include "visual/forms/TKOnNewRecQueTridaAction.h"
#include "visual/forms/TKForm.h"

#include <QTest>

namespace {

// A window that hears relation events and may show notices.
class TOknoUdalosti : public TKForm, public IKSqlEventForm {
public:
    explicit TOknoUdalosti(const QString& jmeno, bool aviza = false) : FAviza(aviza) { setObjectName(jmeno); }
    // Notes who heard what as one line, for example "prvni|5:140:1:2", so a test can check the
    // window and the text together.
    void CMSqlEvent(TSQLQuovaEvent* event) override { Slysene << objectName() + u'|' + event->ReceivedParam(); }
    bool ZobrazujeAviza(const QString&) const override { return FAviza; }

    // Shared by every window of this class and kept between tests, so a test clears it before it
    // counts.
    static inline QStringList Slysene;

private:
    bool FAviza;
};

// A control that takes broadcast actions.
class TCilUdalosti : public QWidget, public IKActionTarget {
public:
    using QWidget::QWidget;
    bool ExecuteAction(TBasicAction* action) override
    {
        // The pointer is kept only to compare identity; the control does not own the action.
        Prijate.push_back(action);
        return true;
    }
    std::vector<TBasicAction*> Prijate;
};

// A client of the notice action.
class TKlient : public TComponent {
public:
    // Counts how many times the action has told its client, whatever the flag's value was.
    bool ExecuteAction(TBasicAction*) override
    {
        ++Pocet;
        return true;
    }
    int Pocet = 0;
};

class TKEveAkceTest : public VisualTest {};

// The text reads as id, type, side A and side B, parted by colons. Event()->SetReceived puts it in
// place directly, so no server is needed.
TEST_F(TKEveAkceTest, RelationTextFillsTheRelationFieldByField)
{
    struct Pripad {
        QString Text;
        QString Id;
        int Typ;
        QString A, B;
        // A relation without side B is still stable. A type that is no number stops the filling:
        // the id 11 is already set, while the type stays 0, both sides stay empty and the relation
        // is not stable.
        bool Stabilni;
    } pripady[] = {
        {QStringLiteral("11:9001:21:22"), QStringLiteral("11"), 9001, QStringLiteral("21"), QStringLiteral("22"), true},
        {QStringLiteral("11:9001:21"), QStringLiteral("11"), 9001, QStringLiteral("21"), QString(), true},
        {QStringLiteral("11:typ:21:22"), QStringLiteral("11"), 0, QString(), QString(), false},
        {QString(), QString(), 0, QString(), QString(), false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Text.toStdString());
        TKEveActInsVazba akce;
        akce.Event()->SetReceived(p.Text, 0);
        // Nothing takes the action here, so Execute returns false even though the relation has
        // been filled.
        EXPECT_FALSE(akce.Execute());
        const TKVazba* v = akce.Vazba();
        EXPECT_EQ(v->Id(), p.Id);
        EXPECT_EQ(v->IdTypu(), p.Typ);
        EXPECT_EQ(v->IdA(), p.A);
        EXPECT_EQ(v->IdB(), p.B);
        EXPECT_EQ(v->Stabilni(), p.Stabilni);
    }
}

// One event goes two ways: its text to the windows that implement IKSqlEventForm, and the action
// itself to the controls that take actions.
TEST_F(TKEveAkceTest, WindowsHearTheEventAndTheUpdateGoesToTheControls)
{
    TOknoUdalosti::Slysene.clear();
    TOknoUdalosti prvni(QStringLiteral("prvni"));
    TOknoUdalosti druhe(QStringLiteral("druhe"));
    // A plain TKForm does not implement the event interface; it is shown as well to prove that
    // such a window does no harm.
    TKForm hluche;
    TCilUdalosti cil(&druhe);
    for (QWidget* w : std::initializer_list<QWidget*>{&prvni, &druhe, &hluche})
        w->show();
    // Only this window is registered with the bus, and the control inside it receives the action
    // exactly once.
    TKActionBus::Current().Registruj(&druhe);

    TKEveActUpdVazba upd;
    upd.SetDispatchToForms(true);
    upd.Event()->SetReceived(QStringLiteral("5:140:1:2"), 0);
    // True here because the control took the action; the delete below, which is not dispatched to
    // forms, returns false.
    EXPECT_TRUE(upd.Execute());
    EXPECT_EQ(TOknoUdalosti::Slysene.size(), 2);
    EXPECT_TRUE(TOknoUdalosti::Slysene.contains(QStringLiteral("prvni|5:140:1:2")));
    EXPECT_TRUE(TOknoUdalosti::Slysene.contains(QStringLiteral("druhe|5:140:1:2")));
    ASSERT_EQ(cil.Prijate.size(), 1u);
    EXPECT_EQ(cil.Prijate.front(), &upd);

    TOknoUdalosti::Slysene.clear();
    TKEveActDelVazba del;
    del.Event()->SetReceived(QStringLiteral("5:140:1:2"), 0);
    EXPECT_FALSE(del.Execute());
    EXPECT_TRUE(TOknoUdalosti::Slysene.isEmpty()) << "without dispatch to forms";
    // Still the one update from before, so the delete did not reach the control either.
    EXPECT_EQ(cil.Prijate.size(), 1u);
}

// The flag says that new notices wait to be seen. An insert sets it, a delete leaves it as it was,
// and an active window that shows notices itself clears it in both cases.
TEST_F(TKEveAkceTest, NoticeChangeFollowsTheKindAndTheActiveWindow)
{
    struct Pripad {
        bool Aviza;
        bool Pred;
        QString Druh;
        bool Po;
        // Clients are told once for each insert or delete, even when the flag keeps its value, as
        // with a delete on an unset flag. An unknown kind changes nothing and tells nobody.
        int Oznameni;
    } pripady[] = {
        {false, false, QStringLiteral("I"), true, 1},  {false, false, QStringLiteral("D"), false, 1},
        {false, true, QStringLiteral("D"), true, 1},   {true, false, QStringLiteral("I"), false, 1},
        {true, true, QStringLiteral("D"), false, 1},   {false, true, QStringLiteral("X"), true, 0},
        {false, false, QStringLiteral("X"), false, 0},
    };
    int i = 0;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(i++);
        TOknoUdalosti okno(QStringLiteral("okno"), p.Aviza);
        okno.show();
        okno.activateWindow();
        // The result depends on which window is active, so the action must not run before this one
        // is.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
        TKEveActChangeAvizo akce;
        TKlient klient;
        TEveActLink link(&klient);
        link.AssignClient(&klient);
        link.SetAction(&akce);
        akce.SetNovaAviza(p.Pred);
        // The second part of the text carries the kind, as in "7:I:171:9:OBKOEM".
        akce.Event()->SetReceived(QStringLiteral("7:") + p.Druh + QStringLiteral(":171:9:OBKOEM"), 0);
        EXPECT_FALSE(akce.Execute());
        EXPECT_EQ(akce.ZmenaAviz(), p.Po);
        EXPECT_EQ(klient.Pocet, p.Oznameni);
        akce.VynulujZmenu();
        EXPECT_FALSE(akce.ZmenaAviz());
        // Clearing the flag tells the clients once more, also when it was not set before.
        EXPECT_EQ(klient.Pocet, p.Oznameni + 1);
        // The link lets go of the action while both are still alive.
        link.SetAction(nullptr);
    }
}

TEST_F(TKEveAkceTest, ANewRecordReachesTheActiveFormsControlsThroughTheMainWindow)
{
    TKForm form;
    TCilUdalosti cil(&form);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Any component will do, since the query is only passed along and compared by its address.
    TComponent query;
    // Drops whatever the control received while the window was being shown, so just the new record
    // is counted.
    cil.Prijate.clear();
    okno->CMOnNewRecObjct(&query);
    ASSERT_EQ(cil.Prijate.size(), 1u);
    // The action is one shared object that carries the query of the latest new record.
    EXPECT_EQ(cil.Prijate.front(), &DejOnNewRecAkci());
    EXPECT_EQ(DejOnNewRecAkci().Query, &query);
}

// A class that is already listed moves to the front instead of being listed twice, and one not yet
// listed is put in front.
TEST_F(TKEveAkceTest, InsertedClassesMoveUpAndNoteTheTime)
{
    TKStringListInsAct& seznam = DejVlozeneTridy();
    seznam.SetDelimitedText(QStringLiteral("OBKOEM,OBDODDPR"));
    const QDateTime pred = seznam.CasZmeny;
    // The times are compared as strictly later; without a pause both could fall into the same
    // millisecond.
    QTest::qWait(5);
    // Gives "OBDODDPR,OBKOEM"; the next call then puts the new class before both.
    seznam.PosunNahoru(QStringLiteral("OBDODDPR"));
    seznam.PosunNahoru(QStringLiteral("OBPDSK"));
    EXPECT_EQ(seznam.DelimitedText(), QStringLiteral("OBPDSK,OBDODDPR,OBKOEM"));
    EXPECT_GT(seznam.CasZmeny, pred);
}

// ---- A second session sends the events ------------------------------------------------

class TKEveAkceServer : public DemoVisualTest {};

// Here the text comes from the database: a row of TVAZBY is inserted, updated and deleted, and
// each change must reach the window once.
TEST_F(TKEveAkceServer, RelationEventsOfAnotherSessionReachTheWindows)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TOknoUdalosti::Slysene.clear();
    TOknoUdalosti okno(QStringLiteral("modul"));
    okno.show();
    TKEveActInsVazba ins;
    TKEveActUpdVazba upd;
    TKEveActDelVazba del;
    for (TKEveActVazba* a : std::initializer_list<TKEveActVazba*>{&ins, &upd, &del}) {
        a->SetConnection(Session());
        a->SetDispatchToForms(true);
        a->SetActive(true);
    }
    // The actions may become active later than SetActive returns, and a row written before that
    // would go unheard.
    ASSERT_TRUE(test::WaitUntil([&] { return ins.Active() && upd.Active() && del.Active(); }));
    const QString a = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDODDPR'");
    const QString b = Hodnota("SELECT max(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDODDPR'");
    // The id is drawn beforehand so that the expected text can be put together from the same
    // values as the row.
    const QString id = Hodnota("SELECT DEJ_CIS_ID()");
    Pg(QStringLiteral("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                      "TRIDA_B_VAZBY) VALUES (%1, 171, %2, %3, 'OBDODDPR', 'OBDODDPR')")
           .arg(id, a, b));
    const QString text = QStringList{id, QStringLiteral("171"), a, b}.join(u':');
    ASSERT_TRUE(test::WaitUntil([&] { return !TOknoUdalosti::Slysene.isEmpty(); }));
    // The whole list is compared, so the insert must have reached only its own action and only
    // once.
    EXPECT_EQ(TOknoUdalosti::Slysene, QStringList{QStringLiteral("modul|") + text});
    EXPECT_EQ(ins.Vazba()->Id(), id);
    EXPECT_EQ(ins.Vazba()->IdB(), b);

    Pg(QStringLiteral("UPDATE TVAZBY SET DT_LIMIT_END_VAZBY = localtimestamp WHERE ID_VAZBY = %1").arg(id));
    ASSERT_TRUE(test::WaitUntil([&] { return TOknoUdalosti::Slysene.size() == 2; }));
    EXPECT_EQ(upd.Vazba()->IdA(), a);
    Pg(QStringLiteral("DELETE FROM TVAZBY WHERE ID_VAZBY = %1").arg(id));
    ASSERT_TRUE(test::WaitUntil([&] { return TOknoUdalosti::Slysene.size() == 3; }));
    // The row is gone by now; the type comes from the event's text.
    EXPECT_EQ(del.Vazba()->IdTypu(), 171);
    // Leaves time for a late or repeated event, which would raise the count above three.
    test::Idle(200);
    EXPECT_EQ(TOknoUdalosti::Slysene.size(), 3);
}

} // namespace
