// The run watch: its limits from the branch's settings, the event
// controller's parameters, the staggered end, the idle handler's states
// and the watchdog, on an injected clock over the suite's logged-in user.
#include "app/shell/catalogue/FrmCfgNahled.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/KBehAplikace.h"
#include "app/shell/support/PrihlasenyShellFixture.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/forms/KStavOken.h"
#include "visual/forms/TKForm.h"

#include <QTableWidget>
#include <QTest>
#include <memory>

namespace {

TEST(KBehAplikace, InactivityLimitByItsSetting)
{
    // The setting counts hours, but just 1 and 3 change the result: "9" gives the default 7200 and
    // not 32400. Text after the digit is tolerated, as "1 hodina" shows.
    const struct {
        const char* Hodnota;
        int Sekundy;
    } pripady[] = {{"", 7200}, {"1", 3600}, {"3", 10800}, {"2", 7200}, {"9", 7200}, {"1 hodina", 3600}, {"x", 7200}};
    for (const auto& p : pripady)
        EXPECT_EQ(TKBehAplikace::LimitNecinnostiZHodnoty(QString::fromUtf8(p.Hodnota)), p.Sekundy) << p.Hodnota;
}

TEST(KBehAplikace, WarningBeforeTheEndWithAndWithoutSeconds)
{
    const QString za30 = QStringLiteral("Lumravia bude ukončena za 30 sec.");
    const QString hned = QStringLiteral("Lumravia bude vzápětí ukončena.");
    // The seconds may follow a colon or a run of blanks, but must be a whole number: "3x" falls
    // back to the text without seconds. An empty expected text means no warning at all; the
    // comparison does not tell a null string from an empty one.
    const struct {
        const char* Parametr;
        QString Text;
    } pripady[] = {
        {"BEFORE_ABORT 30", za30}, {"BEFORE_ABORT:30", za30}, {"BEFORE_ABORT   30   ", za30},
        {"BEFORE_ABORT", hned},    {"BEFORE_ABORT abc", hned}, {"BEFORE_ABORT 3x", hned},
        {"ABORT", QString()},      {"", QString()},            {"before_abort 30", QString()},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(TKBehAplikace::TextPredUkoncenim(QString::fromUtf8(p.Parametr)), p.Text) << p.Parametr;
}

TEST(KBehAplikace, AdministratorsSeeTheirCommands)
{
    const auto v = [](quint16 prava) { return DejViditelnostAkci(prava); };
    // Print manager, profiling, monitor, developers' tools, the web portal's configuration.
    using V = TViditelnostAkci;
    // Rights are passed one at a time, so a row shows what that right opens by itself. The monitor
    // is the one command that each of the five rights tried here opens.
    EXPECT_EQ(v(0), (V{false, false, false, false, false}));
    EXPECT_EQ(v(kua_Vyvojar), (V{true, true, true, true, false}));
    EXPECT_EQ(v(kua_TopAdmin), (V{false, true, true, false, true}));
    EXPECT_EQ(v(kua_MailAdmin), (V{false, false, true, false, true}));
    EXPECT_EQ(v(kua_PrintAdmin), (V{false, false, true, false, false}));
    EXPECT_EQ(v(kua_TopManager), (V{false, false, true, false, false}));
}

TEST(KBehAplikace, AccountingPeriodWarningFromTwelveDaysOn)
{
    // The first argument is the number of days left: 12 is still quiet, 11 warns, and so does 0,
    // the last day. The flag silences just this early warning; below zero the result is MimoObdobi
    // with either value.
    EXPECT_EQ(DejUpozorneniObdobi(12, true), TUpozorneniObdobi::Zadne);
    EXPECT_EQ(DejUpozorneniObdobi(11, true), TUpozorneniObdobi::KonecBlizko);
    EXPECT_EQ(DejUpozorneniObdobi(0, true), TUpozorneniObdobi::KonecBlizko);
    EXPECT_EQ(DejUpozorneniObdobi(11, false), TUpozorneniObdobi::Zadne);
    EXPECT_EQ(DejUpozorneniObdobi(-1, false), TUpozorneniObdobi::MimoObdobi);
    EXPECT_EQ(DejUpozorneniObdobi(-1, true), TUpozorneniObdobi::MimoObdobi);
}

class BehAplikaceTest : public PrihlasenyShellTest {
protected:
    void SetUp() override
    {
        PrihlasenyShellTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so without this test
        // the lines below would go on without a usable session.
        if (HasFatalFailure())
            return;
        beh = std::make_unique<TKBehAplikace>();
        // The watch reads its time here, so a test passes hours by raising posun instead of
        // waiting. The offset is read at each call and takes effect at once.
        beh->Hodiny = [this] { return QDateTime::currentDateTime().addSecs(posun); };
        beh->OnZavriDalsiOkno = [this] { volani << QStringLiteral("zavri"); };
        beh->OnVynucenyKonec = [this] { volani << QStringLiteral("vynuceny konec"); };
        beh->OnKonec = [this] { volani << QStringLiteral("konec"); };
        beh->OnVlaknaStoji = [this] { volani << QStringLiteral("vlakna"); };
        // Text and duration are joined into one entry, so a single comparison checks both.
        beh->OnZprava = [this](const QString& text, int ms) { volani << text + QStringLiteral(" / %1").arg(ms); };
        // The state most tests start from; the idle handler's test switches to sbStartuje and
        // back.
        p.GlobInfo->SetStavBehu(TKStavOken::sbBezi);
    }
    void TearDown() override
    {
        // The window state is reached through Current() and outlives the test, so a flag left set
        // would make the next test's watch believe that closing is under way.
        TKStavOken::Current().SetZaviraniProbiha(false);
        okna.clear();
        // The callbacks capture the fixture and the watch was started with its session, so it goes
        // before the base class's teardown.
        beh.reset();
        PrihlasenyShellTest::TearDown();
    }
    void Spust() { beh->Spust(*p.Session, *p.GlobInfo, true); }
    // A variable of the branch, written as its administrator does.
    static void Promenna(const QString& sekce, const QString& nazev, const QString& hodnota)
    {
        // A second call for the same variable replaces its value, which lets one test go from "3"
        // to an unreadable text.
        Pg(QStringLiteral("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('%1', '%2', '%3') "
                          "ON CONFLICT (SEKCE_GLINF, PROMENNA_GLINF) DO UPDATE SET HODNOTA_GLINF = excluded.HODNOTA_GLINF")
               .arg(sekce, nazev, hodnota));
    }
    // An application window (a module window's kind).
    TKForm& Okno()
    {
        // The forms live on the heap, so a returned reference stays valid when the vector grows,
        // until okna is cleared.
        okna.push_back(std::make_unique<TKForm>());
        // Created but not shown: a test that needs a visible window calls show() itself.
        okna.back()->SetSamostatneOkno(true);
        return *okna.back();
    }
    // Lets the posted steps run.
    void Obsluz() { QTest::qWait(20); }

    // Seconds added to the real time by the watch's clock.
    qint64 posun = 0;
    // Callbacks in the order they came; tests compare the whole list, or count one entry where
    // others may come too.
    QStringList volani;
    std::unique_ptr<TKBehAplikace> beh;
    std::vector<std::unique_ptr<TKForm>> okna;
};

TEST_F(BehAplikaceTest, LimitsComeFromTheBranchSettings)
{
    // Nothing is written for the branch yet, so these are the defaults: 7200 seconds and 60.
    Spust();
    EXPECT_EQ(beh->LimitNecinnosti(), 7200);
    EXPECT_EQ(beh->LimitCekani(), 60);
    Promenna(QStringLiteral("LUMRAVIA"), QStringLiteral("MAX_RUN_LUMRA_HOD"), QStringLiteral("3"));
    Promenna(QStringLiteral("LUMRAVIA"), QStringLiteral("EVENTD_WAITONTEST"), QStringLiteral("5"));
    // The settings are read at the start, so a changed variable counts after another Spust.
    Spust();
    EXPECT_EQ(beh->LimitNecinnosti(), 10800);
    // The window state gets the same limit, so both must agree after each start.
    EXPECT_EQ(TKStavOken::Current().LimitNecinnosti(), 10800);
    EXPECT_EQ(beh->LimitCekani(), 5);
    // An unreadable value brings back the default 7200; the 10800 of the previous start is not
    // kept.
    Promenna(QStringLiteral("LUMRAVIA"), QStringLiteral("MAX_RUN_LUMRA_HOD"), QStringLiteral("neznámá"));
    Spust();
    EXPECT_EQ(beh->LimitNecinnosti(), 7200);
    EXPECT_TRUE(beh->PosledniUdalostKontroleru().isValid());
    beh->ZastavKontroler();
    EXPECT_FALSE(beh->KontrolerAktivni());
}

TEST_F(BehAplikaceTest, ControllerEventsWarnAndEndStaggeredByClientNumber)
{
    Spust();
    beh->SetCisloKlienta(3);
    beh->SetOdkladNaKlientaMs(40);
    beh->UdalostKontroleru(QStringLiteral("BEFORE_ABORT 30"));
    // 15000 is the duration in milliseconds handed over with the text.
    EXPECT_EQ(volani, QStringList{QStringLiteral("Lumravia bude ukončena za 30 sec. / 15000")});
    volani.clear();
    // An unknown order is not an error: it is received and calls nothing.
    beh->UdalostKontroleru(QStringLiteral("něco jiného"));
    EXPECT_TRUE(volani.isEmpty());
    beh->UdalostKontroleru(QStringLiteral("ABORT"));
    // The pause is a timer: nothing happens until the event loop runs it.
    EXPECT_TRUE(beh->OdkladBezi());
    EXPECT_TRUE(volani.isEmpty());
    // A second order while waiting starts no second end.
    beh->UdalostKontroleru(QStringLiteral("ABORT"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !volani.isEmpty(); }, 5000));
    // The forced end is announced before the first window is asked to close. One pair of entries
    // stands for both orders.
    EXPECT_EQ(volani, (QStringList{QStringLiteral("vynuceny konec"), QStringLiteral("zavri")}));
    Obsluz();
    EXPECT_EQ(volani.size(), 2);
}

TEST_F(BehAplikaceTest, AnOrderToEndWhileClosingDoesNothing)
{
    Spust();
    TKStavOken::Current().SetZaviraniProbiha(true);
    beh->UdalostKontroleru(QStringLiteral("ABORT"));
    // The order is dropped at once, before any pause is started, so there is nothing to wait for
    // here.
    EXPECT_FALSE(beh->OdkladBezi());
    EXPECT_TRUE(volani.isEmpty());
}

TEST_F(BehAplikaceTest, AnyEventAfterTheInactivityLimitClosesTheClient)
{
    Spust();
    // With the default limit this is 7205 seconds after the start, the last sign of activity.
    posun = beh->LimitNecinnosti() + 5;
    // Only the windows close: the run is not ended by the server.
    beh->UdalostKontroleru(QStringLiteral("BEFORE_ABORT 30"));
    // The call comes from within the event itself, without the event loop. The warning of the
    // order is not shown either, as the expiry takes precedence.
    EXPECT_EQ(volani, QStringList{QStringLiteral("zavri")});
    // The late event is still recorded, on the shifted clock. Whole seconds are compared, so the
    // few milliseconds between the two readings do not count.
    EXPECT_EQ(beh->PosledniUdalostKontroleru().secsTo(QDateTime::currentDateTime().addSecs(posun)), 0);
}

TEST_F(BehAplikaceTest, IdleHandlerStates)
{
    Spust();
    // Before any module or viewer window was shown: nothing.
    beh->HlidejNecinnost();
    Obsluz();
    EXPECT_TRUE(volani.isEmpty());
    // From here on the handler may act; the same call above did nothing with this unset.
    beh->SetOknoZobrazeno(true);
    // No application window while starting: the program stays.
    p.GlobInfo->SetStavBehu(TKStavOken::sbStartuje);
    beh->HlidejNecinnost();
    Obsluz();
    EXPECT_TRUE(volani.isEmpty());
    // Running: the end, asked once.
    p.GlobInfo->SetStavBehu(TKStavOken::sbBezi);
    beh->HlidejNecinnost();
    // The end is posted and not called directly, so a second idle moment before the event loop
    // runs must not post another.
    beh->HlidejNecinnost();
    Obsluz();
    EXPECT_EQ(volani, QStringList{QStringLiteral("konec")});
    volani.clear();
    // Only hidden application windows: they are shown, with the warning.
    TKForm& okno = Okno();
    beh->HlidejNecinnost();
    EXPECT_TRUE(okno.isVisible());
    // The warning comes directly, before the posted steps run. It is the single entry, so no end
    // was asked for while a hidden window existed.
    ASSERT_EQ(volani.size(), 1);
    EXPECT_TRUE(volani.first().contains(QStringLiteral("\"skrytá\" okna")));
    volani.clear();
    // While the main window closes all windows, each idle moment closes the next.
    TKStavOken::Current().SetZaviraniProbiha(true);
    beh->HlidejNecinnost();
    Obsluz();
    EXPECT_EQ(volani.count(QStringLiteral("zavri")), 1);
    // The last window gone, the end is asked again.
    TKStavOken::Current().SetZaviraniProbiha(false);
    okna.clear();
    volani.clear();
    beh->HlidejNecinnost();
    Obsluz();
    EXPECT_EQ(volani, QStringList{QStringLiteral("konec")});
}

TEST_F(BehAplikaceTest, WatchdogFiresAndLooksAgainAfterATenthOfADay)
{
    Spust();
    beh->SetOknoZobrazeno(true);
    // A visible window keeps the handler from asking for the end, which leaves the watchdog alone
    // to be tried.
    Okno().show();
    // Widened before the multiplication, so the product is computed in 64 bits.
    const qint64 limit = qint64(beh->LimitCekani()) * TKBehAplikace::SekundNaJednotkuCekani;
    posun = limit - 5;
    beh->HlidejNecinnost();
    EXPECT_FALSE(volani.contains(QStringLiteral("vlakna")));
    posun = limit + 5;
    beh->HlidejNecinnost();
    // Just this entry is counted, so other callbacks do not disturb the test.
    EXPECT_EQ(volani.count(QStringLiteral("vlakna")), 1);
    // Re-armed: quiet until 0.1 day past the firing and the limit.
    posun += limit + TKBehAplikace::OdkladHlidaceSekund - 10;
    beh->HlidejNecinnost();
    EXPECT_EQ(volani.count(QStringLiteral("vlakna")), 1);
    // From 10 seconds before the next firing is due to 10 seconds after it.
    posun += 20;
    beh->HlidejNecinnost();
    EXPECT_EQ(volani.count(QStringLiteral("vlakna")), 2);
    // A controller event is the heartbeat: it moves the reference.
    beh->UdalostKontroleru(QStringLiteral("tik"));
    posun += limit - 5;
    beh->HlidejNecinnost();
    EXPECT_EQ(volani.count(QStringLiteral("vlakna")), 2);
}

// The configuration windows' statements run on the branch; a variable
// named for a password never shows its value.
TEST_F(BehAplikaceTest, ConfigurationWindowsShowTheBranchReadOnly)
{
    Promenna(QStringLiteral("POSTA"), QStringLiteral("SMTP_HESLO"), QStringLiteral("tajne"));
    TFormCfgTop top(nullptr, *p.Session);
    QTableWidget* seznam = top.Seznam();
    ASSERT_GT(seznam->rowCount(), 0);
    bool nalezena = false;
    for (int r = 0; r < seznam->rowCount(); ++r)
        if (seznam->item(r, 1)->text() == QLatin1String("SMTP_HESLO")) {
            // Without this flag the test would pass on a list that lacks the variable, since the
            // check of the masked value would never run.
            nalezena = true;
            EXPECT_EQ(seznam->item(r, 2)->text(), QStringLiteral("********"));
        }
    EXPECT_TRUE(nalezena);
    EXPECT_EQ(seznam->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Every user the server lets the login read.
    EXPECT_EQ(TFormCfgGrpUser(nullptr, *p.Session).Seznam()->rowCount(),
              p.Session->DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM TUZIVA)")));
    EXPECT_GT(TFormCfgTridy(nullptr, *p.Session).Seznam()->rowCount(), 0);
    EXPECT_GT(TFormTridyRole(nullptr, *p.Session).Seznam()->rowCount(), 0);
    EXPECT_TRUE(hlavni.Vyjimky.isEmpty()) << hlavni.Vyjimky.join(u'\n').toStdString();
}

TEST_F(BehAplikaceTest, ClassDeclarationChecksRunOnTheBranch)
{
    // The text is compared whole, so any change to the statement must be repeated here.
    EXPECT_EQ(TGlobAkce::SqlNadbytecneTabulky(),
              QStringLiteral("SELECT K.NAZEV_TECH_SMKOM FROM TSMENT E JOIN TSMKOM K ON K.ID_SMKOM = E.ID_SMENT WHERE "
                             "E.TYP_SMENT = :<Typ AND NOT EXISTS (SELECT * FROM TSMTRI T WHERE upper(T.TABULKA_SMTRI) "
                             "= upper(K.NAZEV_TECH_SMKOM)) ORDER BY K.NAZEV_TECH_SMKOM"));
    for (const QString& sql : {TGlobAkce::SqlNadbytecneTabulky(), TGlobAkce::SqlChybejiciTabulky()}) {
        SCOPED_TRACE(sql.toStdString());
        // Both statements take the text parameter Typ. Opening the reader is the whole check: a
        // table or column the branch lacks raises here, and the rows are not looked at.
        EXPECT_NO_THROW(TKCteni(p.Session.get(), sql, {SQLArgText(QStringLiteral("Typ"), QStringLiteral("DT"))}));
    }
}

} // namespace
