// The alarm window over the demonstration branch: an alarm one session
// sends pops up in the receiver's window and in nobody else's, the button
// follows the alarm's type and target, deleting one, all, and what closing
// deletes, the server's refusal of another's alarm, and the window the
// first login's tasks show.
#include "app/calendar/FrmAlarmsShow.h"
#include "app/calendar/RegistrujKalendar.h"
#include "app/calendar/model/DotazyAlarmu.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/monitoring/KAlarmy.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/support/PrihlaseniVetve.h"

#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

class FrmAlarmsShowTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Pg(QStringLiteral("DELETE FROM TALARM"));
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        IdPrijemce = TDbZakl::Current().UserLumra().IdUzivatele();
        IdOdesilatele = IdUzivatele("demoucetni");
        okno = std::make_unique<TFormAlarmsShow>(nullptr, Session());
        okno->Loaded();
    }
    void TearDown() override
    {
        okno.reset();
        ProhlizeceTest::TearDown();
    }
    static QString IdUzivatele(const char* login)
    {
        return Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = $1", {QString::fromLatin1(login)});
    }
    // An alarm for the receiver written by the superuser; its ID.
    QString Alarm(const QString& text, const QString& typ = QStringLiteral("0"), const QString& cil = QString())
    {
        return Hodnota("INSERT INTO TALARM (ID_ALARM, ID_SENDER_ALARM, ID_RECEIVER_ALARM, ID_TARGET_ALARM, "
                       "TEXT_ALARM, TYPE_ALARM, PRIORITY_ALARM) VALUES (DEJ_CIS_ID(), $1, $2, nullif($3, '')::bigint, "
                       "$4, $5, '3') RETURNING ID_ALARM",
                       {IdOdesilatele.toLongLong(), IdPrijemce.toLongLong(), cil, text, typ});
    }
    int PocetAlarmu() const
    {
        return Hodnota("SELECT count(*) FROM TALARM WHERE ID_RECEIVER_ALARM = $1", {IdPrijemce.toLongLong()}).toInt();
    }
    QString Aktualni(const char* pole) const { return okno->Dotaz()->FieldByName(QLatin1String(pole))->AsString(); }

    QString IdPrijemce;
    QString IdOdesilatele;
    std::unique_ptr<TFormAlarmsShow> okno;
};

TEST_F(FrmAlarmsShowTest, AlarmOfAnotherSessionShowsOnlyInTheReceiversWindow)
{
    test::TPrihlaseni odesilatel;
    test::TPrihlaseni treti;
    ASSERT_TRUE(test::Prihlas(odesilatel, Db->ServerName(), Demo->Application(), QStringLiteral("DEMOUCETNI"),
                              test::DemoPassword));
    ASSERT_TRUE(test::Prihlas(treti, Db->ServerName(), Demo->Application(), QStringLiteral("DEMOOBCHODNIK"),
                              test::DemoPassword));
    TFormAlarmsShow oknoTretiho(nullptr, *treti.Session);
    oknoTretiho.Loaded();
    const QString starsi = Alarm(QStringLiteral("Starší zpráva"));
    ASSERT_FALSE(okno->isVisible());

    const qint64 id = VytvorAlarm(*odesilatel.Session, IdPrijemce, odesilatel.IdUzivatele(), QString(),
                                  QStringLiteral("Porada v 10:00"), QStringLiteral("3"));
    ASSERT_TRUE(test::WaitUntil([&] { return okno->isVisible(); }));
    EXPECT_EQ(okno->Dotaz()->RecordCount(), 2);
    EXPECT_EQ(Aktualni("ID_ALARM"), QString::number(id));
    EXPECT_EQ(okno->Text()->toPlainText(), QStringLiteral("Porada v 10:00"));
    EXPECT_EQ(Aktualni("NAZEV_CISOB"), Hodnota("SELECT NAZEV_CISOB FROM TCISOB WHERE KOD_SMCIS_CISOB = 'PRIORITA5' "
                                                "AND KLIC_CISOB = '3'"));
    EXPECT_FALSE(Aktualni("PRIJMENI_JMENO").isEmpty());

    // The third user's window heard nothing and lists nothing of another's.
    EXPECT_FALSE(oknoTretiho.isVisible());
    oknoTretiho.ZobrazAlarmy(false);
    EXPECT_FALSE(oknoTretiho.isVisible());
    EXPECT_TRUE(oknoTretiho.Dotaz()->IsEmpty());
    EXPECT_FALSE(starsi.isEmpty());
}

// The receiver's window deletes its own alarms only; the server refuses
// another user's call for them.
TEST_F(FrmAlarmsShowTest, DeleteAlarmRefusesAnotherUsersAlarm)
{
    const QString id = Alarm(QStringLiteral("Jen pro správce"));
    test::TPrihlaseni treti;
    ASSERT_TRUE(test::Prihlas(treti, Db->ServerName(), Demo->Application(), QStringLiteral("DEMOOBCHODNIK"),
                              test::DemoPassword));
    EXPECT_ANY_THROW(SmazAlarmNaServeru(*treti.Session, id.toLongLong(), IdPrijemce.toLongLong()));
    EXPECT_EQ(PocetAlarmu(), 1);
    SmazAlarmNaServeru(Session(), id.toLongLong(), IdPrijemce.toLongLong());
    EXPECT_EQ(PocetAlarmu(), 0);
}

TEST_F(FrmAlarmsShowTest, ButtonFollowsTypeAndTarget)
{
    const QString cas = Hodnota("SELECT min(ID_VCASY) FROM TVCASY");
    // A reminder's target is a time row: its link's object is opened.
    EXPECT_EQ(QString::number(ObjektPripominky(Session(), cas.toLongLong())),
              Hodnota("SELECT v.ID_B_VAZBY FROM TVCASY c JOIN TVAZBY v ON v.ID_VAZBY = c.ID_VAZBY_VCASY "
                      "WHERE c.ID_VCASY = $1",
                      {cas.toLongLong()}));
    EXPECT_EQ(ObjektPripominky(Session(), 1), 0);
    const QString objekt = IdObjektu(QStringLiteral("OBSUOR"), Hodnota("SELECT min(NAZEV_OBJCT) FROM TOBJCT WHERE "
                                                                       "TRIDA_OBJCT LIKE 'OBSUOR%'"));
    struct TPripad {
        const char* Text;
        const char* Typ;
        QString Cil;
        const char* Akce;
        int Sirka;
        bool Povolena;
        bool Spojit;
    };
    const TPripad pripady[] = {
        {"Zpráva bez cíle", "0", QString(), "Odpovědět", 81, true, true},
        {"Zpráva o objektu", "0", objekt, "Prohlížeč objektu", 130, true, false},
        {"Připomínka bez času", "C", QString(), "Prohlížeč objektu", 130, false, false},
        {"Připomínka schůzky", "C", cas, "Prohlížeč objektu", 130, true, false},
    };
    for (const TPripad& p : pripady)
        Alarm(QString::fromUtf8(p.Text), QString::fromLatin1(p.Typ), p.Cil);
    okno->ZobrazAlarmy(false);
    ASSERT_TRUE(okno->isVisible());
    okno->Dotaz()->First();
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Text);
        ASSERT_EQ(okno->Text()->toPlainText(), QString::fromUtf8(p.Text));
        QAction* akce = okno->Tlacitko()->defaultAction();
        EXPECT_EQ(akce->text(), QString::fromUtf8(p.Akce));
        EXPECT_EQ(okno->Tlacitko()->width(), p.Sirka);
        EXPECT_EQ(akce->isEnabled(), p.Povolena);
        EXPECT_EQ(okno->SpojitOdpoved()->isVisible(), p.Spojit);
        okno->Dotaz()->Next();
    }
}

TEST_F(FrmAlarmsShowTest, DeleteOneAndAll)
{
    for (const char* text : {"První", "Druhá", "Třetí"})
        Alarm(QString::fromUtf8(text));
    okno->ZobrazAlarmy(false);
    ASSERT_EQ(okno->Dotaz()->RecordCount(), 3);
    okno->SmazAlarm();
    EXPECT_EQ(PocetAlarmu(), 2);
    EXPECT_EQ(okno->Dotaz()->RecordCount(), 2);
    EXPECT_EQ(okno->Text()->toPlainText(), QStringLiteral("Druhá"));

    // "Smazat vše" leaves the list as it was until it is read again.
    okno->SmazVse();
    EXPECT_EQ(PocetAlarmu(), 0);
    EXPECT_EQ(okno->Dotaz()->RecordCount(), 2);
}

// Closing deletes the alarms whose text the user saw; one he never opened
// waits for the next showing.
TEST_F(FrmAlarmsShowTest, ClosingKeepsTheUnreadAlarms)
{
    Alarm(QStringLiteral("Přečtená"));
    const QString neprectena = Alarm(QStringLiteral("Nepřečtená"));
    okno->ZobrazAlarmy(false);
    ASSERT_EQ(okno->Text()->toPlainText(), QStringLiteral("Přečtená"));
    okno->close();
    EXPECT_FALSE(okno->isVisible());
    EXPECT_FALSE(okno->Dotaz()->Active());
    EXPECT_EQ(Hodnota("SELECT string_agg(ID_ALARM::text, ',') FROM TALARM WHERE ID_RECEIVER_ALARM = $1",
                      {IdPrijemce.toLongLong()}),
              neprectena);

    // Shown again, the unread one is read; closing now takes it too.
    okno->ZobrazAlarmy(false);
    ASSERT_EQ(okno->Text()->toPlainText(), QStringLiteral("Nepřečtená"));
    okno->close();
    EXPECT_EQ(PocetAlarmu(), 0);
}

// The run's window comes from the calendar's registration; the first
// login's tasks show it when alarms wait, with the count's exact statement.
TEST_F(FrmAlarmsShowTest, FirstLoginShowsPendingAlarms)
{
    EXPECT_EQ(TGlobAkce::SqlPoctuAlarmu(QStringLiteral("42")),
              QStringLiteral("SET :Result = (SELECT Count(*) from TALARM where ID_RECEIVER_ALARM = 42 and "
                             "ID_EVREG_ALARM = null)"));
    RegistrujKalendar();
    GlobAkce().VytvorOknoAlarmu();
    auto* beh = dynamic_cast<TFormAlarmsShow*>(GlobAkce().OknoAlarmu());
    ASSERT_NE(beh, nullptr);
    GlobAkce().ZobrazCekajiciAlarmy();
    EXPECT_FALSE(beh->isVisible());
    Alarm(QStringLiteral("Čeká od včera"));
    EXPECT_EQ(Session().DejSQLInt(TGlobAkce::SqlPoctuAlarmu(IdPrijemce)), 1);
    GlobAkce().ZobrazCekajiciAlarmy();
    EXPECT_TRUE(beh->isVisible());
    EXPECT_EQ(beh->Text()->toPlainText(), QStringLiteral("Čeká od včera"));
    GlobAkce().ZrusOknoAlarmu();
}

} // namespace
