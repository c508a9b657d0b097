// The start of the main client over the master branch of the test server:
// the login roads, the checks with their messages, the initialisation and
// what is handed on once the event loop runs.
#include "app/shell/errors/IChyboveDialogy.h"
#include "app/shell/frame/KZpravyKlienta.h"
#include "app/shell/frame/Main.h"
#include "app/shell/frame/StartOkna.h"
#include "app/shell/start/FrmLoginAppl.h"
#include "app/shell/start/FrmLoginServer.h"
#include "app/shell/support/ShellFixture.h"
#include "dbkit/TSQLQuovaConnectionEvents.h"
#include "common/WaitUntil.h"
#include "kernel/TLocalServer.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaEventAction.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "platform/FormatSettings.h"
#include "platform/data/TField.h"
#include "platform/KMessage.h"
#include "platform/TRegistry.h"
#include "visual/actions/TKFormBaseSearch.h"
#include "visual/controls/KLookupCombo.h"
#include "visual/forms/KStavOken.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <utility>

namespace {

const QString ZpravaOrganizace = QStringLiteral("Není nastavena vlastní organizace - nastavte ji v globální konfiguraci!");
// The placeholder takes the branch name as the session itself reports it, so the tests fill it
// from Application() of the connection.
const QString ZaznamVlaken = QStringLiteral("Servisní vlákna nad datovou větví %1 nejsou v pořádku: na serveru neběží "
                                            "žádné oddělené pracovní vlákno uživatele CONFIG_ADMIN nad touto větví.");

class StartAplikaceTest : public ShellTest {
protected:
    void SetUp() override
    {
        // The base sets up the branch first, then the properties are written. This Id_Offset is
        // the smallest accepted value: 999999999999, one less, brings a message.
        ShellTest::SetUp();
        NastavVlastnost(QStringLiteral("Id_Offset"), QStringLiteral("1000000000000"));
        // One of the tests sets this property to 1, so it is emptied before each run.
        NastavVlastnost(QStringLiteral("EnableChangePeriod"), QString());
    }

    // Runs the start of the switches; the arguments also carry the requests.
    bool Start(const QStringList& prepinace) { return Start(prepinace, okna); }
    // The start object lives only inside this call. What it leaves behind is reached through the
    // members and TDbZakl::Current().
    bool Start(const QStringList& prepinace, IStartOkna& startOkna)
    {
        TDbZakl& dbZakl = VytvorDbZakl(prepinace);
        // Hooked before the start runs, so the lines of its first steps are caught too.
        dbZakl.WDbLumravia().OnLogWriteLumraKlient = [this](const QString& text, TDateTime) { LogKlienta << text; };
        mainForm = std::make_unique<TMainForm>(dbZakl, std::make_unique<TChyboveZpravy>());
        TStartAplikace start(dbZakl, startOkna, *mainForm, prijemce, prepinace);
        const bool vysledek = start.Proved();
        // Requests are handed on once the event loop runs, so it gets a turn here before the test
        // looks at the receiver.
        QCoreApplication::processEvents();
        return vysledek;
    }

    // The server form logs in as the suite's user (the server and user
    // typed, the password typed in its own case).
    void PrihlasFormularem(const QString& heslo = Heslo)
    {
        // The password is captured by value, because this function returns before the form opens.
        // Other dialogs are passed over by the cast. A repeated call sets the same hook again and
        // adds one more answer, which is how a test allows for two server forms.
        runner->OnZobrazeno = [heslo](QDialog& okno) {
            if (auto* form = qobject_cast<TFormLoginServer*>(&okno))
                Prihlas(*form, heslo);
        };
        CekejNaZavreni();
    }
    // Fills the form and presses its button as a user would, so the form's own checks and login
    // run. It needs no fixture state and also serves the tests with the real branch form.
    static void Prihlas(TFormLoginServer& form, const QString& heslo)
    {
        form.ComboServerName()->setCurrentText(Db->ServerName());
        form.EdUserName()->setText(Login);
        form.EdUserPassword()->setText(heslo);
        form.BtnPrihlasit()->click();
    }
    // The next window closes by what the test does in it.
    void CekejNaZavreni()
    {
        // This answer does not close the window by itself: the runner waits for the window to
        // close through its own controls, at most 5 seconds.
        TKModalniOdpoved odpoved;
        odpoved.CekatNaZavreni = true;
        odpoved.MaxCekaniMs = 5000;
        runner->PridejOdpoved(odpoved);
    }

    QString Aplikace() const { return Branch->Application(); }

    // Plays the start's windows: it gives the branch and the results a test sets and notes the
    // calls. It is a plain member, so a test that runs several starts has to reset it.
    test::TTestStartOkna okna;
    test::TTestPrijemce prijemce;
    // Kept after Start() so that its title and painting can be examined; the next start replaces
    // it.
    std::unique_ptr<TMainForm> mainForm;
    // The session's client-log lines.
    QStringList LogKlienta;
};

TEST_F(StartAplikaceTest, SwitchesLogInDirectlyAndTheStartGoesToTheEnd)
{
    // The extra switches are requests. They go in together with the login, to show that the login
    // ignores them and that they survive until the receiver gets them.
    ASSERT_TRUE(Start(PrepinaceUzivatele() << QStringLiteral("/AVI=12884901893") << QStringLiteral("/NEWMAIL")
                                           << QStringLiteral("/OBJCT=77")));
    TDbZakl& dbZakl = TDbZakl::Current();
    EXPECT_TRUE(dbZakl.WDbLumravia().Connected());
    // Both sides are put into upper case, since the switch and the session may spell the branch
    // differently.
    EXPECT_EQ(dbZakl.WDbLumravia().Application().toUpper(), Aplikace().toUpper());
    // The master branch has no own organisation. No service sessions run:
    // the administrator's matter, in the client log, as are the start's steps.
    EXPECT_EQ(Zpravy(), QStringList{ZpravaOrganizace});
    EXPECT_TRUE(LogKlienta.contains(ZaznamVlaken.arg(dbZakl.WDbLumravia().Application()))) << LogKlienta.join(u'\n').toStdString();
    EXPECT_TRUE(LogKlienta.contains(QStringLiteral("TKUserLumra.StartujVsechno ...")));
    // The whole list is compared, so the order is fixed too: progress reaches 100 before
    // DokonciStart, and the splash ends last.
    EXPECT_EQ(okna.Volani, (QStringList{QStringLiteral("Splash"), QStringLiteral("Splash 20"),
                                        QStringLiteral("Splash 60"), QStringLiteral("Splash 100"),
                                        QStringLiteral("DokonciStart"), QStringLiteral("Splash konec")}));
    EXPECT_EQ(mainForm->windowTitle(), QStringLiteral("Lumravia, %1, %2, %3")
                                           .arg(Db->ServerName().toUpper(), Aplikace().toUpper(), Login.toUpper()));
    // Requests in their order, and no start module after one.
    EXPECT_EQ(prijemce.Volani, (QStringList{QStringLiteral("Avizo 12884901893"), QStringLiteral("NovaPosta"),
                                            QStringLiteral("Prohlizec 77")}));
    // This record is separate from Zpravy(): the organisation's message is expected there, while
    // here nothing may appear.
    EXPECT_TRUE(dialog->Zpravy.empty());
}

// What the window does not show waits for its first paint: the events
// (their thread's own login), the service sessions' finding and the
// receiver's part (the run's heartbeat watch asks the server then); all come.
TEST_F(StartAplikaceTest, TheEventsAndTheServiceFindingComeAfterTheFirstPaint)
{
    // Start() is not used here, because it runs the event loop before the window is shown and the
    // test has to see the state at the first paint.
    const QStringList prepinace = PrepinaceUzivatele();
    TDbZakl& dbZakl = VytvorDbZakl(prepinace);
    TKSQLConnection& session = dbZakl.WDbLumravia();
    session.OnLogWriteLumraKlient = [this](const QString& text, TDateTime) { LogKlienta << text; };
    mainForm = std::make_unique<TMainForm>(dbZakl, std::make_unique<TChyboveZpravy>());
    // The start object is a temporary and is gone after this statement, so whatever waits for the
    // first paint has to manage without it.
    ASSERT_TRUE(TStartAplikace(dbZakl, okna, *mainForm, prijemce, prepinace).Proved());
    const QString zaznam = ZaznamVlaken.arg(session.Application());
    // Seen at the first paint: neither has come yet.
    struct TPriKresbe : QObject {
        std::function<void()> Kresba;
        bool eventFilter(QObject*, QEvent* e) override
        {
            // The function is emptied before it is called, so it runs at the first paint only,
            // even if painting is entered again meanwhile.
            if (e->type() == QEvent::Paint && Kresba)
                std::exchange(Kresba, nullptr)();
            // The event is only watched; false lets the window paint itself as usual.
            return false;
        }
    } priKresbe;
    // Proves that the paint was seen. Without it the expectations in the lambda could be left out
    // unnoticed.
    bool nakresleno = false;
    priKresbe.Kresba = [&] {
        nakresleno = true;
        EXPECT_FALSE(LogKlienta.contains(zaznam));
        EXPECT_EQ(prijemce.PrvniKresby, 0);
        EXPECT_FALSE(session.EveActUpdObjct()->Active());
        EXPECT_FALSE(TSQLQuovaConnectionEvents::Of(&session, true)->HasThread());
    };
    // Installed before the window is shown, otherwise the first paint could pass unseen.
    mainForm->installEventFilter(&priKresbe);
    mainForm->show();
    EXPECT_TRUE(test::WaitUntil([&] { return LogKlienta.contains(zaznam); })) << LogKlienta.join(u'\n').toStdString();
    EXPECT_TRUE(nakresleno);
    // Exactly one call: later paints must not repeat it.
    EXPECT_EQ(prijemce.PrvniKresby, 1);
    // Waited for separately, because the events start in their own thread and may be later than
    // the log line.
    EXPECT_TRUE(test::WaitUntil([&] { return session.EveActUpdObjct()->Active(); }));
    EXPECT_TRUE(TSQLQuovaConnectionEvents::Of(&session, true)->HasThread());
    EXPECT_FALSE(session.UdalostiPoZobrazeni());
    // The filter is a local object and the window a member that lives longer, so the two are
    // parted here.
    mainForm->removeEventFilter(&priKresbe);
}

// A change another session makes before the events are subscribed sends
// its event to nobody: a list read before shows it once the event thread
// has registered the object events.
TEST_F(StartAplikaceTest, AListReadBeforeTheEventsAreSubscribedIsReadAgainWhenTheyAre)
{
    const QStringList prepinace = PrepinaceUzivatele();
    TDbZakl& dbZakl = VytvorDbZakl(prepinace);
    TKSQLConnection& session = dbZakl.WDbLumravia();
    mainForm = std::make_unique<TMainForm>(dbZakl, std::make_unique<TChyboveZpravy>());
    // The start is finished but the window is not shown, so the events are not subscribed yet.
    // That gap is what the test needs.
    ASSERT_TRUE(TStartAplikace(dbZakl, okna, *mainForm, prijemce, prepinace).Proved());
    session.DejSQLStr(QStringLiteral("SET :Result = CREATE_OBJCT('OBSUOR', 'Firma před událostmi')"));
    TKWQuerySezDO seznam;
    seznam.SetConnection(&session);
    seznam.SetKodTridy(QStringLiteral("OBSUOR"));
    // Goes back to the first row each time, so it gives all the names the list holds now, wherever
    // the last reading stopped.
    const auto nazvy = [&seznam] {
        QStringList vysledek;
        for (seznam.First(); !seznam.Eof(); seznam.Next())
            vysledek << seznam.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        return vysledek;
    };
    seznam.Open();
    ASSERT_TRUE(nazvy().contains(QStringLiteral("Firma před událostmi")));
    // Written past the client's session, as another user's change would be, and before anybody
    // listens for its event.
    test::Pg(Admin, QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = 'Firma po změně' "
                                   "WHERE NAZEV_OBJCT = 'Firma před událostmi'"));
    // The old name has to be still there: it shows that walking the list does not read the server
    // again, so the new name below can come only from a refresh.
    EXPECT_TRUE(nazvy().contains(QStringLiteral("Firma před událostmi")));
    // Showing the window leads to the first paint, and that to the subscription.
    mainForm->show();
    EXPECT_TRUE(test::WaitUntil([&] { return nazvy().contains(QStringLiteral("Firma po změně")); }))
        << nazvy().join(u',').toStdString();
    EXPECT_TRUE(session.EveActUpdObjct()->Active());
    seznam.Close();
    // The test wrote into the suite's branch, so the row is removed, under the name it has by now.
    test::Pg(Admin, QStringLiteral("DELETE FROM TOBJCT WHERE NAZEV_OBJCT = 'Firma po změně'"));
}

TEST_F(StartAplikaceTest, ChecksTellTheirMessageAndWhetherTheStartGoesOn)
{
    struct TPripad {
        const char* Jmeno;
        std::function<void()> Priprav;
        QString Zprava;
        bool Pokracuje;
    };
    // Both cases bring a message and yet let the start go on. The second value is one below the
    // limit of 1000000000000.
    const std::vector<TPripad> pripady{
        // Another property keeps the server initialised.
        {"no Id_Offset", [] {
             NastavVlastnost(QStringLiteral("Id_Offset"), QString());
             NastavVlastnost(QStringLiteral("EnableChangePeriod"), QStringLiteral("1"));
         },
         QStringLiteral("Není zadán Id_Offset v tabulce __PropTab !!!"), true},
        {"Id_Offset too small", [] { NastavVlastnost(QStringLiteral("Id_Offset"), QStringLiteral("999999999999")); },
         QStringLiteral("Id_Offset v tabulce __PropTab je nastaven na hodnotu menší než 1.000.000.000.000!!!"), true},
    };
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.Jmeno);
        // Each case gets a fresh fixture. The calls stay paired: this TearDown closes the SetUp
        // made by the framework or by the previous case, and the framework closes the last one.
        TearDown();
        SetUp();
        // Comes after SetUp, which writes a valid Id_Offset and would undo the change.
        pripad.Priprav();
        const bool vysledek = Start(PrepinaceUzivatele());
        EXPECT_EQ(vysledek, pripad.Pokracuje);
        ASSERT_FALSE(Zpravy().isEmpty());
        // Only the first message is compared, because the start goes on and may add others, such
        // as the one about the organisation.
        EXPECT_EQ(Zpravy().first(), pripad.Zprava);
        EXPECT_EQ(TDbZakl::Current().WDbLumravia().Connected(), pripad.Pokracuje);
    }
}

TEST_F(StartAplikaceTest, RightsAreAskedOfTheServerForTheLogin)
{
    // No start is needed, only a connected session on the branch, because the server answers the
    // question.
    TKSQLConnection& session = VytvorDbZakl(PrepinaceUzivatele()).WDbLumravia();
    session.SetApplication(Branch->Application());
    session.SetConnected(true);
    // The login and the column are passed as arguments, not pasted into the statement, so their
    // text needs no quoting.
    const auto muze = [&](const QString& login, const QString& sloupec) {
        return session.DejSQLBool(QStringLiteral("SET :Result = Has_Select_Privil(:<Login, CATEG_USER, 'TUZIVA', :<S)"),
                                  false, {SQLArgText(QStringLiteral("Login"), login),
                                          SQLArgText(QStringLiteral("S"), sloupec)});
    };
    // The login is accepted in upper case as well. An unknown user and an unknown column both
    // answer false and raise no error.
    EXPECT_TRUE(muze(Login.toUpper(), QStringLiteral("CLIENT_LANG_UZIVA")));
    EXPECT_FALSE(muze(QStringLiteral("nikdo_takovy"), QStringLiteral("CLIENT_LANG_UZIVA")));
    EXPECT_FALSE(muze(Login, QStringLiteral("NENI_SLOUPEC")));
}

TEST_F(StartAplikaceTest, DuplicateKeyNamesTheObjectThatHoldsIt)
{
    // The server tells the key only to whom row security does not hide the
    // row: the superuser, a user of the branch.
    test::PripravSuperuzivatele(Admin);
    QStringList prepinace = PrepinaceUzivatele();
    // The user is at position 2 of the switches and the password at 3. They are replaced in place,
    // so the server and the branch stay those of the suite.
    prepinace[2] = QStringLiteral("/USR=") + QLatin1String(TLocalServer::SuperUser);
    prepinace[3] = QStringLiteral("/PWD=") + test::RunServer().Password();
    ASSERT_TRUE(Start(prepinace));
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    try {
        // The module root exists: its ID is a duplicate key of the object table.
        session.ProvedSQL(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) VALUES (:<Id, "
                                         "'OBSLDS', 'druhý')"),
                          {SQLArgInt(QStringLiteral("Id"), 9707)});
        // Reached only if the insert succeeds; without it the test would pass with no exception at
        // all.
        FAIL() << "the duplicate was written";
    } catch (const ELumraSQLException& e) {
        EXPECT_EQ(e.ExCode(), QStringLiteral("172")) << e.what();
        // The exception carries the refused key itself, the one given in the insert, and the line
        // below finds the object from it.
        EXPECT_EQ(e.Value(), QStringLiteral("9707"));
        EXPECT_EQ(DejDatObjektSQLVyjimky(e).Id(), QStringLiteral("9707"));
    }
}

TEST_F(StartAplikaceTest, ReservedLoginIsRefusedInAnyCase)
{
    // The reserved name is refused before anything else is asked, even
    // when it comes in lower case and the login itself succeeds. The
    // system user's name: the mail user's role is another test's, and
    // roles are shared by the test databases.
    test::Pg(Admin, QStringLiteral("DROP ROLE IF EXISTS lumrasystem"));
    // The role gets the suite's password, so only the user's name has to be changed in the
    // switches.
    test::Pg(Admin, QStringLiteral("CREATE ROLE lumrasystem LOGIN PASSWORD '%1' IN ROLE everybody").arg(Heslo));
    test::Pg(Admin, QStringLiteral("SELECT Create_Uzivatel('lumrasystem', 'Systém')"));
    QStringList prepinace = PrepinaceUzivatele();
    prepinace[2] = QStringLiteral("/USR=lumrasystem");
    EXPECT_FALSE(Start(prepinace));
    // The cleanup comes before the message is compared. The user's row goes first, then the role.
    test::Pg(Admin, QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = (SELECT ID_UZIVA FROM TUZIVA WHERE "
                                   "WBLOGNM_UZIVA = 'lumrasystem')"));
    test::Pg(Admin, QStringLiteral("DROP ROLE lumrasystem"));
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Na toto jméno se nelze přihlásit do Lumravie, jméno je "
                                                   "vyhrazené pro systémového uživatele")});
}

TEST_F(StartAplikaceTest, MissingBranchOfTheSwitchesFallsBackToTheForms)
{
    QStringList prepinace = PrepinaceUzivatele();
    prepinace[1] = QStringLiteral("/APPL=NEEXISTUJE");
    // The one answer cancels the server form that the start falls back to.
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(Start(prepinace));
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Datová větev \"NEEXISTUJE\" zadaná parametrem /APPL na serveru "
                                                   "%1 neexistuje!")
                                        .arg(Db->ServerName().toUpper())});
    // One window only, the server form: the cancel ends the start before a branch is offered.
    EXPECT_EQ(runner->Spustena().size(), 1);
    // The branch that does not exist is dropped from the request, so the forms are not held to it.
    EXPECT_TRUE(TDbZakl::Current().PozadovanaVetev().isEmpty());
    EXPECT_TRUE(okna.Volani.isEmpty());
}

TEST_F(StartAplikaceTest, UpgraShowsTheServerFormThenOpensTheRequestedBranch)
{
    // The answer has to be ready before the start, because Start() returns only after the form has
    // closed.
    PrihlasFormularem();
    // The other switches would be enough for a direct login; /UPGRA makes the start show the
    // server form all the same.
    ASSERT_TRUE(Start(PrepinaceUzivatele() << QStringLiteral("/UPGRA")));
    EXPECT_EQ(runner->Spustena().size(), 1);
    // No data-branch form: the branch of the switches is opened.
    EXPECT_FALSE(okna.Volani.contains(QStringLiteral("ZobrazVetve")));
    EXPECT_EQ(TDbZakl::Current().WDbLumravia().Application().toUpper(), Aplikace().toUpper());
}

TEST_F(StartAplikaceTest, BranchFormResultsDecideTheRoad)
{
    // Vysledky are the answers of the branch form, one for each showing. FormularuServeru is the
    // number of server forms the case must go through.
    struct TPripad {
        const char* Jmeno;
        std::deque<int> Vysledky;
        bool Vysledek;
        int FormularuServeru;
        QString PosledniZprava;
    };
    // mrRetry leads back to the server form, so "back, then OK" needs two logins and two branch
    // forms. The result 999 ends the start with its own message, while a plain cancel leaves none.
    const std::vector<TPripad> pripady{
        {"OK", {mrOk}, true, 1, ZpravaOrganizace},
        {"cancel", {mrCancel}, false, 1, QString()},
        {"back, then OK", {mrRetry, mrOk}, true, 2, ZpravaOrganizace},
        {"upgrade", {999}, false, 1, QStringLiteral("Ačkoliv NEproběhla aktualizace, Lumravia bude ukončena.")},
    };
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.Jmeno);
        TearDown();
        SetUp();
        // Not renewed by SetUp, so the calls of the previous case are dropped here before the new
        // branch and results are set.
        okna = {};
        okna.Vetev = Aplikace();
        okna.VysledkyVetvi = pripad.Vysledky;
        // One login is prepared for each server form expected.
        for (int i = 0; i < pripad.FormularuServeru; ++i)
            PrihlasFormularem();
        // Server and user only: the forms are needed.
        EXPECT_EQ(Start(PrepinaceUzivatele().mid(0, 1)), pripad.Vysledek);
        EXPECT_EQ(runner->Spustena().size(), pripad.FormularuServeru);
        // Each result is used by one showing: two for "back, then OK", one in the other cases.
        EXPECT_EQ(okna.Volani.count(QStringLiteral("ZobrazVetve")), int(pripad.Vysledky.size()));
        // The branch list is prepared once, filtered.
        EXPECT_EQ(okna.Volani.count(QStringLiteral("PripravVetve filtr")), 1);
        // The list is empty after a cancel, and last() must not be called on an empty list.
        const QString posledni = Zpravy().isEmpty() ? QString() : Zpravy().last();
        EXPECT_EQ(posledni, pripad.PosledniZprava);
    }
}

TEST_F(StartAplikaceTest, CancelledServerFormEndsWithoutAnyCheck)
{
    runner->Odpovez(mrCancel);
    // With no switches the start has to ask through the server form. Its cancel must leave neither
    // a message nor a call to the other windows.
    EXPECT_FALSE(Start({}));
    EXPECT_TRUE(Zpravy().isEmpty());
    EXPECT_TRUE(okna.Volani.isEmpty());
}

TEST_F(StartAplikaceTest, DateFormatAndFontsAreSetBeforeTheLogin)
{
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Zornetsoft\\Lumravia"), true));
    reg.WriteInteger(QStringLiteral("VelkePismo"), 1);
    reg.WriteInteger(QStringLiteral("DfltCharset"), 238);
    // The format and both fonts belong to the whole process, so they are remembered here and put
    // back at the end.
    const QString format = FormatSettings().ShortDateFormat;
    const QFont napoveda = QToolTip::font();
    const QFont menu = QApplication::font("QMenu");
    // A format with spaces, so that the start has something to change: "d. m. yyyy" becomes
    // "d.m.yyyy".
    FormatSettings().ShortDateFormat = QStringLiteral("d. m. yyyy");

    // The login is cancelled, so whatever is found set below was set before it.
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(Start({}));
    EXPECT_EQ(FormatSettings().ShortDateFormat, QStringLiteral("d.m.yyyy"));
    // The registry value 1 gives size 10, and the same size goes to the hints and the menus.
    EXPECT_EQ(TKStavOken::Current().DfltFontSize(), 10);
    EXPECT_EQ(TKStavOken::Current().DfltCharset(), 238);
    EXPECT_EQ(QToolTip::font().pointSize(), 10);
    EXPECT_EQ(QApplication::font("QMenu").pointSize(), 10);

    FormatSettings().ShortDateFormat = format;
    QToolTip::setFont(napoveda);
    QApplication::setFont(menu, "QMenu");
    // Left in the registry, these values would change the fonts of later tests.
    reg.DeleteValue(QStringLiteral("VelkePismo"));
    reg.DeleteValue(QStringLiteral("DfltCharset"));
}

TEST_F(StartAplikaceTest, SystemFontSizeLeavesHintAndMenuFontsAlone)
{
    // The sizes are read first, because the system's own are not known in advance and may only be
    // compared with themselves.
    const int napoveda = QToolTip::font().pointSize();
    const int menu = QApplication::font("QMenu").pointSize();
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(Start({}));
    // Without the registry value the size is 0, which here means that the hint and menu fonts are
    // not touched.
    EXPECT_EQ(TKStavOken::Current().DfltFontSize(), 0);
    EXPECT_EQ(QToolTip::font().pointSize(), napoveda);
    EXPECT_EQ(QApplication::font("QMenu").pointSize(), menu);
}

// The product class's name extension and the code lists' frames, set by
// the superuser on the suite's branch and put back after.
class StartSlovnikuTest : public StartAplikaceTest {
protected:
    // Undoes what any test of this class may have written; a delete that finds no row does no
    // harm. It runs before the base's TearDown, and the list's object is found through its TSMCIS
    // row, so that row must still exist at that point.
    void TearDown() override
    {
        NastavProdukt(0, QStringLiteral("NULL"));
        test::Pg(Admin, QStringLiteral("DELETE FROM %1.TCISOB WHERE KOD_SMCIS_CISOB = 'TBANKY'").arg(Aplikace()));
        test::Pg(Admin, QStringLiteral("DELETE FROM %1.TUDORE WHERE UCEL_DODAV_UDORE = 'ZZ'").arg(Aplikace()));
        test::Pg(Admin, QStringLiteral("DELETE FROM %1.TOBJCT WHERE ID_OBJCT IN (SELECT ID_SMCIS FROM %1.TSMCIS "
                                       "WHERE KOD_SMCIS = 'TBANKY')")
                            .arg(Aplikace()));
        StartAplikaceTest::TearDown();
    }
    // The display width goes into the statement as it stands, so the caller passes finished SQL:
    // NULL without quotes, or '300' with them.
    void NastavProdukt(int znaku, const QString& zobrazeni)
    {
        test::Pg(Admin, QStringLiteral("UPDATE %1.TSMTRI SET NAZEXT_ZNAKU_SMTRI = %2, NAZOBJ_DISP_SMTRI = %3 "
                                       "WHERE KOD_TRIDY_SMTRI = 'OBPD'")
                            .arg(Aplikace())
                            .arg(znaku)
                            .arg(zobrazeni));
    }
    // The width of the document items' name after a start.
    int SirkaNazvu()
    {
        // The window of an earlier start goes before its data module.
        mainForm.reset();
        // Every measurement is a whole start, so a change made in the branch before the call is
        // taken into account.
        EXPECT_TRUE(Start(PrepinaceUzivatele()));
        const TWbField* field = TDbZakl::Current().GlobInfo().DatovySlovnik()->DejField(QStringLiteral("NAZEV_DOKOV"));
        // A missing field gives -1, which no real width can be, so the test can tell it from a
        // width of 0.
        return field ? field->DispWidth : -1;
    }
    // The lists belong to the current session's dictionary, so the reference must be fetched again
    // after another start.
    TKSeznamCiselniku& Ciselniky() const
    {
        return *TDbZakl::Current().GlobInfo().DatovySlovnik()->SeznamCiselniku();
    }
};

TEST_F(StartSlovnikuTest, ProductNameExtensionSetsTheWidthOfDocumentItemNames)
{
    // Measured before the class is touched; the later width is compared with this one, not with a
    // fixed number.
    const int puvodni = SirkaNazvu();
    ASSERT_GE(puvodni, 0) << "the dictionary has no NAZEV_DOKOV";
    // Without an extension the class's display width is not used.
    NastavProdukt(0, QStringLiteral("'300'"));
    EXPECT_EQ(SirkaNazvu(), puvodni);
    // With one, the low byte of it: 300 is 256 + 44.
    NastavProdukt(3, QStringLiteral("'300'"));
    EXPECT_EQ(SirkaNazvu(), 44);
}

TEST_F(StartSlovnikuTest, LoginRegistersTheFramesOfTheBranchCodeLists)
{
    // Model_Komponenta makes the list's object and its result becomes ID_SMCIS. That link is what
    // TearDown uses to find the object and delete it.
    test::Pg(Admin, QStringLiteral("INSERT INTO %1.TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS) SELECT "
                                   "%1.Model_Komponenta(%1.DEJ_CIS_ID(), 'OBSMCI', 'Banky', 'TBANKY'), 'TBANKY', true")
                        .arg(Aplikace()));
    test::Pg(Admin, QStringLiteral("INSERT INTO %1.TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB) VALUES "
                                   "('TBANKY', '0100', 'Komerční banka')")
                        .arg(Aplikace()));
    // The list and its item are written before the start, since the frames are assigned during it.
    ASSERT_TRUE(Start(PrepinaceUzivatele()));
    const TKStdCiselnik* banky = Ciselniky().DejCiselnik(QStringLiteral("TBANKY"));
    // Checked before the frame is read through the pointer, because a list that the branch lacks
    // gives null, as TCRADY does below.
    ASSERT_NE(banky, nullptr);
    EXPECT_EQ(banky->TridaEditoru, QStringLiteral("TFrameVelCisBanky"));
    // A list outside the table keeps no frame; the nine the branch lacks are skipped.
    ASSERT_NE(Ciselniky().DejCiselnik(QStringLiteral("MENA")), nullptr);
    EXPECT_TRUE(Ciselniky().DejCiselnik(QStringLiteral("MENA"))->TridaEditoru.isEmpty());
    EXPECT_EQ(Ciselniky().DejCiselnik(QStringLiteral("TCRADY")), nullptr);
}

// The large lists come with the small ones at the start: one kept in memory
// holds an item another session added before it.
TEST_F(StartSlovnikuTest, TheStartReadsTheLargeListsWithTheSmallOnes)
{
    // Written before the start by another connection, so the session can know the item only from
    // reading the list itself.
    test::Pg(Admin, QStringLiteral("INSERT INTO %1.TUDORE (UCEL_DODAV_UDORE, NAZEV_UDORE) VALUES ('ZZ', 'Účel z testu')")
                        .arg(Aplikace()));
    ASSERT_TRUE(Start(PrepinaceUzivatele()));
    const TKStdCiselnik* ucely = Ciselniky().DejCiselnik(QStringLiteral("TUDORE"));
    ASSERT_NE(ucely, nullptr);
    // Confirms that the list is a large one; otherwise the text found below would prove nothing
    // about large lists.
    EXPECT_FALSE(ucely->Maly);
    EXPECT_EQ(ucely->FldKlic, QStringLiteral("UCEL_DODAV_UDORE"));
    EXPECT_EQ(ucely->DejTextKlice(QStringLiteral("ZZ")), QStringLiteral("Účel z testu"));
    // A small list is checked beside it, to show that reading the large ones does not replace
    // reading these.
    const TKStdCiselnik* maly = Ciselniky().DejCiselnik(QStringLiteral("TYP_ELADR"));
    ASSERT_NE(maly, nullptr);
    EXPECT_TRUE(maly->Maly);
    EXPECT_GT(maly->Pocet(), 0);
}

TEST_F(StartAplikaceTest, UserPreferencesMakeTheSystemSearchWindowPreferred)
{
    // The two are registered with opposite flags, and the default one has false. The result below
    // therefore has to come from the start, not from the registration.
    RegistrujVyhledavac({NazevVychozihoVyhledavace, nullptr, nullptr}, false);
    RegistrujVyhledavac({QStringLiteral("KONTAKTY"), nullptr, nullptr}, true);
    ASSERT_TRUE(Start(PrepinaceUzivatele()));
    EXPECT_EQ(PreferovanyVyhledavac(), NazevVychozihoVyhledavace);
}

TEST_F(StartAplikaceTest, LastLoginIsRecorded)
{
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    const QString klic = QStringLiteral("\\Software\\Zornetsoft\\Lumravia\\Database");
    // An older record is deleted first, so the values read below can come only from this start.
    reg.DeleteKey(klic + u'\\' + Db->ServerName());
    ASSERT_TRUE(reg.OpenKey(klic, true));
    ASSERT_TRUE(Start(PrepinaceUzivatele()));
    // The key is named by the server in upper case, and the user is stored in upper case too,
    // whatever was typed.
    ASSERT_TRUE(reg.OpenKeyReadOnly(klic + u'\\' + Db->ServerName().toUpper()));
    EXPECT_EQ(reg.ReadString(QStringLiteral("User")), Login.toUpper());
    // The last server is kept one level higher, beside the keys of the single servers.
    ASSERT_TRUE(reg.OpenKeyReadOnly(klic));
    EXPECT_EQ(reg.ReadString(QStringLiteral("LastServer")), Db->ServerName().toUpper());
    reg.CloseKey();
    // The record is removed again, so that it does not show up in later tests as an earlier login.
    reg.DeleteKey(klic + u'\\' + Db->ServerName().toUpper());
}

TEST(PozadavkyStartu, SwitchesBecomeRequestsInTheirOrder)
{
    // Four switches give three requests. The lower-case /avi is accepted, /DB is no request and is
    // passed over, "abc" is no number and gives the identifier 0, and /NEWMAILX still counts as
    // new mail.
    const auto pozadavky = DejPozadavkyStartu({QStringLiteral("/avi=12884901893"), QStringLiteral("/DB=X"),
                                               QStringLiteral("/OBJCT=abc"), QStringLiteral("/NEWMAILX")});
    ASSERT_EQ(pozadavky.size(), 3u);
    EXPECT_EQ(pozadavky[0], (TPozadavekStartu{TPozadavekStartu::Avizo, 12884901893LL}));
    // 3 * 2^32 + 5: the high and low halves the message carried.
    EXPECT_EQ(pozadavky[0].Id >> 32, 3);
    EXPECT_EQ(pozadavky[0].Id & 0xffffffff, 5);
    EXPECT_EQ(pozadavky[1], (TPozadavekStartu{TPozadavekStartu::Prohlizec, 0}));
    EXPECT_EQ(pozadavky[2], (TPozadavekStartu{TPozadavekStartu::NovaPosta, 0}));
}

TEST(PozadavkyStartu, AnonymousAndEmptyLoginsLeaveNoRecord)
{
    EXPECT_TRUE(TStartAplikace::ZapisujePrihlaseni(QStringLiteral("NOVAK")));
    // The anonymous login is recognised in any case, and an empty name is treated like it.
    for (const char* login : {"", "ANONYMOUS", "Anonymous"})
        EXPECT_FALSE(TStartAplikace::ZapisujePrihlaseni(QLatin1String(login))) << login;
}

TEST(PozadavkyStartu, InstallationFontSettings)
{
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Zornetsoft\\Lumravia"), true));
    // Both values are deleted first, so the two zeros below are the results for missing values and
    // not leftovers of another test.
    reg.DeleteValue(QStringLiteral("VelkePismo"));
    reg.DeleteValue(QStringLiteral("DfltCharset"));
    EXPECT_EQ(TStartAplikace::DejVelikostPisma(), 0);
    EXPECT_EQ(TStartAplikace::DejVychoziCharset(), 0);
    reg.WriteInteger(QStringLiteral("DfltCharset"), 238);
    EXPECT_EQ(TStartAplikace::DejVychoziCharset(), 238);
    reg.DeleteValue(QStringLiteral("DfltCharset"));
    // Only the value 1 means the larger size 10; 2 and 0 give 0, the same as a missing value.
    for (const auto& [hodnota, velikost] : {std::pair{1, 10}, std::pair{2, 0}, std::pair{0, 0}}) {
        reg.WriteInteger(QStringLiteral("VelkePismo"), hodnota);
        EXPECT_EQ(TStartAplikace::DejVelikostPisma(), velikost) << hodnota;
    }
    reg.DeleteValue(QStringLiteral("VelkePismo"));
}

TEST(PozadavkyStartu, StartModuleComesFromSwitchPreferenceOrDefault)
{
    struct TPripad {
        const char* Prepinac;
        const char* Preference;
        bool Pozadavky;
        const char* Modul;
    };
    // The switch wins over the preference: KON over DKL. The preference is used even when there
    // are requests. With neither, PRJ opens only if there is no request; otherwise the result is
    // empty.
    for (const TPripad& p : {TPripad{"KON", "DKL", true, "KON"}, TPripad{"", "DKL", true, "DKL"},
                             TPripad{"", "", false, "PRJ"}, TPripad{"", "", true, ""}}) {
        EXPECT_EQ(TStartAplikace::StartovniModul(QLatin1String(p.Prepinac), QLatin1String(p.Preference), p.Pozadavky),
                  QLatin1String(p.Modul));
    }
}

// The start over the program's own start windows: the real data-branch
// form, driven by its button and keys through the runner's answers.
class StartOknaTest : public StartAplikaceTest {
protected:
    // A step says how one branch form ends: by its button, by Escape back to the server form, or
    // by a cancel.
    enum TKrok { Pokracovat, Zpet, Storno };

    // Every server form logs in; every branch form takes the next step:
    // "Pokračovat" on the suite's branch, Escape, or the answer cancel.
    void Rid(const std::deque<TKrok>& kroky)
    {
        // The lambda keeps its own copy of the steps and shortens it with each branch form. Server
        // forms use up no step, so the steps stay matched to the branch forms however many logins
        // come between.
        runner->OnZobrazeno = [this, zbyva = kroky](QDialog& okno) mutable {
            if (auto* server = qobject_cast<TFormLoginServer*>(&okno)) {
                Prihlas(*server, Heslo);
                return;
            }
            auto* vetve = qobject_cast<TFormLoginAppl*>(&okno);
            // Other windows, and a branch form beyond the planned steps, are left alone.
            if (!vetve || zbyva.empty())
                return;
            const TKrok krok = zbyva.front();
            zbyva.pop_front();
            if (krok == Pokracovat) {
                VyberVetev(*vetve);
                vetve->BtnPokracovat()->click();
            } else if (krok == Zpet) {
                // A cancel has no branch here: the answer queued for it closes the window.
                QTest::keyClick(vetve, Qt::Key_Escape);
            }
        };
        // For the first server form. The answers must be queued in the order in which the windows
        // open.
        CekejNaZavreni();
        // One answer for each branch form, and after a step back one more for the server form that
        // follows. Back and then OK makes four: server, branch, server, branch.
        for (TKrok krok : kroky) {
            if (krok == Storno) {
                runner->Odpovez(mrCancel);
                continue;
            }
            CekejNaZavreni();
            if (krok == Zpet)
                CekejNaZavreni();
        }
    }
    void VyberVetev(TFormLoginAppl& form)
    {
        // The name is compared without regard to case. If no branch matches, the form keeps the
        // selection it had.
        for (int i = 0; i < form.Vetve().size(); ++i)
            if (form.Vetve().at(i).Nazev.compare(Aplikace(), Qt::CaseInsensitive) == 0)
                form.VyberRadek(i);
    }
};

TEST_F(StartOknaTest, BranchFormRoads)
{
    struct TPripad {
        const char* Jmeno;
        std::deque<TKrok> Kroky;
        bool Vysledek;
        int FormularuServeru;
    };
    const std::vector<TPripad> pripady{
        {"OK", {Pokracovat}, true, 1},
        {"back, then OK", {Zpet, Pokracovat}, true, 2},
        {"cancel", {Storno}, false, 1},
    };
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.Jmeno);
        TearDown();
        SetUp();
        Rid(pripad.Kroky);
        // The real start windows take the place of the recording ones, so here the branch form
        // itself decides the result.
        TStartOkna startOkna(nullptr, false);
        // Server and user only: the forms are needed.
        EXPECT_EQ(Start(PrepinaceUzivatele().mid(0, 1), startOkna), pripad.Vysledek);
        // Every prepared answer has been used: a road with fewer windows than planned would leave
        // some over.
        EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
        // The branch forms are counted by their title, one for each step; the server forms make up
        // the rest of the total below.
        EXPECT_EQ(runner->Spustena().count(TitulekVerzeLumravie()), int(pripad.Kroky.size()));
        EXPECT_EQ(runner->Spustena().size(), pripad.FormularuServeru + int(pripad.Kroky.size()));
        TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
        // A start that was not completed must not leave the session connected.
        EXPECT_EQ(session.Connected(), pripad.Vysledek);
        if (pripad.Vysledek) {
            EXPECT_EQ(session.Application().toUpper(), Aplikace().toUpper());
            // The period is the branch form's.
            EXPECT_EQ(startOkna.FormVetvi()->CoBoxObdobi()->Hodnota(), session.DejIdAktUcObd());
            EXPECT_EQ(mainForm->windowTitle(), QStringLiteral("Lumravia, %1, %2, %3")
                                                   .arg(Db->ServerName().toUpper(), Aplikace().toUpper(),
                                                        Login.toUpper()));
        }
    }
}

TEST_F(StartOknaTest, BranchFormHooksReachTheirWindows)
{
    TKSQLConnection& session = VytvorDbZakl(PrepinaceUzivatele()).WDbLumravia();
    // Connected before a branch is chosen, since the form has to list the branches of the server.
    session.SetConnected(true);
    TStartOkna startOkna(nullptr, false);
    ASSERT_TRUE(startOkna.PripravVetve(session, true));
    TFormLoginAppl& form = *startOkna.FormVetvi();
    EXPECT_TRUE(form.ActReIndex()->isEnabled());
    EXPECT_TRUE(form.MnItPrehledPrav()->isEnabled());
    EXPECT_TRUE(form.MnItKontrolaIntegrity()->isEnabled());
    EXPECT_TRUE(form.ActNovaInstalace()->isEnabled());

    // One cancel for each of the three windows opened below.
    for (int i = 0; i < 3; ++i)
        runner->Odpovez(mrCancel);
    session.SetApplication(Aplikace());
    // The hooks are called directly, as the form would call them, so the test covers their
    // connection to the windows and not the menu.
    form.OnRevizeIndexu(session);
    form.OnPrehledPrav(Aplikace());
    form.OnKontrolaIntegrity(session);
    // The count is asserted first, because the titles are then read by position.
    ASSERT_EQ(runner->Spustena().size(), 3);
    // Only the beginning of the first two titles is compared; the third is compared whole.
    EXPECT_TRUE(runner->Spustena().at(0).startsWith(QStringLiteral("Revize indexů tabulek")));
    EXPECT_TRUE(runner->Spustena().at(1).startsWith(QStringLiteral("Přehled práv uživatelů SQL")));
    EXPECT_EQ(runner->Spustena().at(2), QStringLiteral("Tabulky, ve kterých je porušena referenční integrita"));
}

// The environment variable through which the test hands the address of the session to the second
// process.
const char* const AdresatZprav = "LUMRA_SHELL_MESSAGE_TARGET";

// A message of another process goes where the command line's requests go.
TEST_F(StartAplikaceTest, MessagesOfAnotherProcessReachTheStartReceiver)
{
    ASSERT_TRUE(Start(PrepinaceUzivatele()));
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    TKZpravyKlienta zpravy(prijemce);
    ASSERT_TRUE(zpravy.Spust(session));
    // Only what arrives from now on counts, so anything noted during the start is dropped.
    prijemce.Volani.clear();

    QProcess odesilatel;
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    // Server, branch and user on three lines; the sender splits them at the line breaks and
    // expects exactly three.
    prostredi.insert(QString::fromLatin1(AdresatZprav),
                     QStringList{session.ServerName(), session.Application(), session.UserName()}.join(u'\n'));
    odesilatel.setProcessEnvironment(prostredi);
    // The second process is this same test program, limited by the filter to the sending test,
    // which does not run by itself because it is disabled.
    odesilatel.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=ZpravyKlientaOdesilatel.DISABLED_PostsMessages"),
                      QStringLiteral("--gtest_also_run_disabled_tests")});
    // The receiver runs in this process's loop while the sender works.
    ASSERT_TRUE(test::WaitUntil([&] { return odesilatel.state() == QProcess::NotRunning; }, 30000));
    // The exit code is 0 only if the sending test passed there; otherwise its output explains the
    // failure.
    EXPECT_EQ(odesilatel.exitCode(), 0) << odesilatel.readAllStandardOutput().toStdString();
    // The messages may still be waiting in this process when the sender ends, so their arrival has
    // a wait of its own.
    ASSERT_TRUE(test::WaitUntil([&] { return prijemce.Volani.size() >= 3; }, 5000));
    // 4294967297 is 2^32 + 1, which does not fit into 32 bits, so an identifier cut to its lower
    // half would arrive as 1.
    EXPECT_EQ(prijemce.Volani, (QStringList{QStringLiteral("Avizo 4294967297"), QStringLiteral("Prohlizec 7"),
                                            QStringLiteral("NovaPosta")}));
}

// The sending half, run by the test above in a second process.
TEST(ZpravyKlientaOdesilatel, DISABLED_PostsMessages)
{
    const QStringList adresat = qEnvironmentVariable(AdresatZprav).split(u'\n');
    // If the variable is not set, the split gives one empty part and the test stops here instead
    // of reading past the list.
    ASSERT_EQ(adresat.size(), 3);
    // The receiving test compares the whole list, so this order has to match the one expected
    // there.
    for (const TKZpravaOkna& zprava : {TKZpravaOkna(TKDruhZpravyOkna::OpenAvizo, 4294967297),
                                       TKZpravaOkna(TKDruhZpravyOkna::OpenViewer, 7), TKZpravaOkna(TKDruhZpravyOkna::NewMail)})
        EXPECT_TRUE(PosliZpravu(adresat.at(0), adresat.at(1), adresat.at(2), zprava));
}

} // namespace
