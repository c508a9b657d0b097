/*
 * Runs the index revision of a branch against a live database, through both its window and the
 * engine behind it. The fixture builds a small table with an expression index, spoils that index
 * on request and sets the branch's marker property. The tests then run the revision and read back
 * the list, the result label, the buttons and the marker. Taken together they pin when the marker
 * turns to "FALSE": after a successful repair in a broad scope, but not after a mere check, a
 * failed repair or a run over the most important tables.
 */
#include "app/shell/support/SpravaVetveFixture.h"
#include "app/shell/upgrade/FrmDialogReIndex.h"
#include "common/QtPrint.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <map>

namespace {

// A table of the branch whose expression index goes wrong the way a
// changed sort order breaks one: the function it was built with is
// replaced, so the index no longer holds the rows' keys (amcheck sees the
// rows missing). With unique keys that now collide, no rebuild can succeed.
class RevizeIndexuTest : public SpravaVetveTest {
protected:
    // The base fixture goes first because the schema name comes from its Branch. Dropping the
    // table also drops an index left by an earlier test, so CREATE TABLE succeeds, and the
    // function returns to its identity form before the next index is built on it.
    void SetUp() override
    {
        SpravaVetveTest::SetUp();
        schema = QStringLiteral("\"%1\"").arg(Branch->Application());
        Pg(QStringLiteral("DROP TABLE IF EXISTS %1.revize_zkouska; "
                          "CREATE OR REPLACE FUNCTION %1.revize_klic(integer) RETURNS integer "
                          "LANGUAGE sql IMMUTABLE AS 'SELECT $1'; "
                          "CREATE TABLE %1.revize_zkouska (x integer); "
                          "INSERT INTO %1.revize_zkouska SELECT generate_series(1, 50)")
               .arg(schema));
    }

    // The table goes before the function: its index depends on the function, and PostgreSQL
    // refuses a plain DROP FUNCTION while such an index exists.
    void TearDown() override
    {
        Pg(QStringLiteral("DROP TABLE IF EXISTS %1.revize_zkouska; DROP FUNCTION IF EXISTS %1.revize_klic(integer)").arg(schema));
        SpravaVetveTest::TearDown();
    }

    // PostgreSQL does not rebuild an index when the function under it is replaced. With false the
    // index keeps the keys 1 to 50 while the function now yields 1001 to 1050, which a rebuild
    // cures. With true the 50 rows share the key 0, so rebuilding the unique index runs into
    // duplicates.
    void PokaziIndex(bool neopravitelne)
    {
        // The arguments go in by one arg call, which fills the places in a single pass. Without
        // UNIQUE the second place becomes empty, leaving just two spaces in the statement.
        Pg(QStringLiteral("CREATE %2 INDEX revize_zkouska_klic ON %1.revize_zkouska (%1.revize_klic(x)); "
                          "CREATE OR REPLACE FUNCTION %1.revize_klic(integer) RETURNS integer "
                          "LANGUAGE sql IMMUTABLE AS 'SELECT %3'")
               .arg(schema, neopravitelne ? QStringLiteral("UNIQUE") : QString(),
                    neopravitelne ? QStringLiteral("0") : QStringLiteral("$1 + 1000")));
    }

    // The oid of the index as text, the number the window's error message carries. The regclass
    // cast raises an error for a missing index, so PokaziIndex has to come first.
    QString Index() const
    {
        return test::SqlValue(Admin, QStringLiteral("SELECT '%1.revize_zkouska_klic'::regclass::oid").arg(schema).toUtf8().constData());
    }

    // The marker is kept per branch, under the name "IT_" followed by the application's name;
    // Znacka reads the same key back.
    void NastavZnacku(const QString& hodnota)
    {
        session->SetPropertyValue(QStringLiteral("@LUMRAVIA"), QStringLiteral("IT_") + Branch->Application(), hodnota);
    }

    QString Znacka()
    {
        return session->GetPropertyValue(QStringLiteral("@LUMRAVIA"), QStringLiteral("IT_") + Branch->Application());
    }

    // Status by table of a finished run.
    static std::map<QString, QString> Stavy(const TFormDialogReIndex& okno)
    {
        // The map orders the rows by table name whatever order the window lists them in, which
        // lets the tests compare whole results. A table listed twice would fold into one entry.
        std::map<QString, QString> stavy;
        for (int i = 0; i < okno.Vypis()->topLevelItemCount(); ++i)
            stavy[okno.Vypis()->topLevelItem(i)->text(0)] = okno.Vypis()->topLevelItem(i)->text(1);
        return stavy;
    }

    // The rows whose status is not "OK".
    static std::map<QString, QString> Chyby(const TFormDialogReIndex& okno)
    {
        std::map<QString, QString> chyby = Stavy(okno);
        std::erase_if(chyby, [](const auto& r) { return r.second == TKRevizeIndexu::Ok; });
        return chyby;
    }

    QString schema;
};

} // namespace

TEST_F(RevizeIndexuTest, ACheckFindsTheBrokenIndexAndRepairNowRebuildsIt)
{
    PokaziIndex(false);
    NastavZnacku(QStringLiteral("TRUE"));
    TFormDialogReIndex okno(nullptr, *session);
    okno.SetZpusob(TKZpusobRevize::PouzeZjistit);
    okno.SetRozsah(TKRozsahRevize::Vse);
    okno.show();
    ASSERT_TRUE(okno.ProvedRevizi());
    ASSERT_EQ(Stavy(okno).count(QStringLiteral("REVIZE_ZKOUSKA")), 1u);
    // The names are created in lower case but listed in upper case. The index number is read
    // before the repair and serves both the list and the text result below.
    const QString chyba = QStringLiteral("V indexu č.") + Index() + QStringLiteral(" je chyba!");
    // Comparing the whole map also proves that no other table of the branch was reported.
    EXPECT_EQ(Chyby(okno), (std::map<QString, QString>{{QStringLiteral("REVIZE_ZKOUSKA"), chyba}}));
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Revize indexů tabulek ve větvi \"%1\"").arg(Branch->Application()));
    EXPECT_EQ(okno.LbResult()->text(), QStringLiteral(" Počet chyb: 1"));
    EXPECT_TRUE(okno.LbResult()->styleSheet().contains(QStringLiteral("red")));
    EXPECT_FALSE(okno.TlacitkoStart()->isVisible());
    EXPECT_TRUE(okno.TlacitkoSchranka()->isVisible());
    EXPECT_TRUE(okno.TlacitkoOmezit()->isVisible());
    EXPECT_FALSE(okno.TlacitkoOpravit()->isVisible());
    // A check alone leaves the marker.
    EXPECT_EQ(Znacka(), QStringLiteral("TRUE"));

    // The repair button appears only after the list has been narrowed to the faulty tables, so
    // this click has to precede the repair.
    QTest::mouseClick(okno.TlacitkoOmezit(), Qt::LeftButton);
    EXPECT_EQ(okno.Vysledek(), QStringLiteral("REVIZE_ZKOUSKA: ") + chyba + QStringLiteral("\r\n"));
    EXPECT_FALSE(okno.TlacitkoOmezit()->isVisible());
    ASSERT_TRUE(okno.TlacitkoOpravit()->isVisible());
    QTest::mouseClick(okno.TlacitkoOpravit(), Qt::LeftButton);
    EXPECT_EQ(okno.Vysledek(), QStringLiteral("REVIZE_ZKOUSKA: Opraven index\r\n"));
    EXPECT_FALSE(okno.TlacitkoOpravit()->isEnabled());
    EXPECT_TRUE(okno.LbResult()->styleSheet().contains(QStringLiteral("green")));
    EXPECT_EQ(Znacka(), QStringLiteral("FALSE"));
    // The last word is the server's: the table is looked up and its indexes are checked directly,
    // independent of what the window shows. The cd_ calls return true on failure, hence
    // ASSERT_FALSE.
    tobjnum tabulka = NOOBJECT;
    ASSERT_FALSE(cd_Find_object(session->Handle(), QStringLiteral("REVIZE_ZKOUSKA"), CATEG_TABLE, tabulka));
    int vysledek = 0;
    int index = 0;
    ASSERT_FALSE(cd_Check_indices(session->Handle(), tabulka, vysledek, index));
    EXPECT_EQ(vysledek, 1);
}

// No mode or scope is set here, so the test also pins the defaults: check with repair, full-text
// tables left out. The marker is written in lower case, unlike in the other tests, and must still
// be replaced by "FALSE".
TEST_F(RevizeIndexuTest, CheckAndRepairRebuildsTheIndexAndClearsTheMarker)
{
    PokaziIndex(false);
    NastavZnacku(QStringLiteral("true"));
    TFormDialogReIndex okno(nullptr, *session);
    okno.show();
    ASSERT_TRUE(okno.ProvedRevizi());
    EXPECT_EQ(Chyby(okno), (std::map<QString, QString>{{QStringLiteral("REVIZE_ZKOUSKA"), TKRevizeIndexu::Opraveno}}));
    // A repaired table is counted, but no error is left.
    EXPECT_EQ(okno.LbResult()->text(), QStringLiteral(" Počet chyb: 1"));
    EXPECT_TRUE(okno.LbResult()->styleSheet().contains(QStringLiteral("green")));
    EXPECT_EQ(Znacka(), QStringLiteral("FALSE"));
    // Full-text tables are left out by default; the system tables are in.
    const std::map<QString, QString> stavy = Stavy(okno);
    EXPECT_EQ(stavy.count(QStringLiteral("TOBJES")), 0u);
    EXPECT_EQ(stavy.count(QStringLiteral("TOBJCT")), 1u);
    EXPECT_EQ(stavy.count(QStringLiteral("USERS")), 1u);
}

// The duplicate keys make the rebuild fail, yet ProvedRevizi still returns true: its result tells
// that the run went through, not that the tables are in order. The failure shows in the row, the
// red label and the marker that stays.
TEST_F(RevizeIndexuTest, ARepairThatFailsKeepsTheMarker)
{
    PokaziIndex(true);
    NastavZnacku(QStringLiteral("TRUE"));
    TFormDialogReIndex okno(nullptr, *session);
    okno.SetRozsah(TKRozsahRevize::Vse);
    okno.show();
    ASSERT_TRUE(okno.ProvedRevizi());
    EXPECT_EQ(Chyby(okno),
              (std::map<QString, QString>{{QStringLiteral("REVIZE_ZKOUSKA"), QStringLiteral("Nepodařilo se vytvořit index")}}));
    EXPECT_EQ(okno.LbResult()->text(), QStringLiteral(" Počet chyb: 1"));
    EXPECT_TRUE(okno.LbResult()->styleSheet().contains(QStringLiteral("red")));
    EXPECT_EQ(Znacka(), QStringLiteral("TRUE"));
    EXPECT_EQ(Stavy(okno).count(QStringLiteral("TOBJES")), 1u);
}

TEST_F(RevizeIndexuTest, ScopesChooseTheApplicationsTables)
{
    TKRevizeIndexu revize(*session);
    struct TPripad {
        const char* Tabulka;
        bool Vse, BezFulltextu, Nejdulezitejsi;
    };
    // The scopes nest: a table of the most important ones also belongs to the two wider scopes.
    // The lower-case "tdokla" shows that the spelling of a name does not matter.
    const TPripad pripady[] = {
        {"TOBJCT", true, true, true},
        {"TVAZBY", true, true, true},
        {"TOBJES", true, false, false},
        {"FTX_SLOVA", true, false, false},
        {"tdokla", true, true, false},
        {"REVIZE_ZKOUSKA", true, true, false}, // no entity of the dictionary
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Tabulka);
        EXPECT_EQ(revize.PatriDoRozsahu(QString::fromUtf8(p.Tabulka), TKRozsahRevize::Vse), p.Vse);
        EXPECT_EQ(revize.PatriDoRozsahu(QString::fromUtf8(p.Tabulka), TKRozsahRevize::BezFulltextu), p.BezFulltextu);
        EXPECT_EQ(revize.PatriDoRozsahu(QString::fromUtf8(p.Tabulka), TKRozsahRevize::Nejdulezitejsi), p.Nejdulezitejsi);
    }

    // The most important tables alone leave the marker as it is, however
    // well the repair went; rebuilding everything shows "OK" for each.
    NastavZnacku(QStringLiteral("TRUE"));
    TFormDialogReIndex okno(nullptr, *session);
    okno.SetZpusob(TKZpusobRevize::OpravitVse);
    okno.SetRozsah(TKRozsahRevize::Nejdulezitejsi);
    okno.show();
    ASSERT_TRUE(okno.ProvedRevizi());
    EXPECT_TRUE(Chyby(okno).empty());
    const std::map<QString, QString> stavy = Stavy(okno);
    for (const char* tabulka : {"TOBJCT", "TVAZBY", "TROLES", "TSMKOM", "TSMTRI", "TUZIVA"})
        EXPECT_EQ(stavy.count(QString::fromUtf8(tabulka)), 1u) << tabulka;
    EXPECT_EQ(stavy.count(QStringLiteral("TDOKLA")), 0u);
    EXPECT_EQ(okno.LbResult()->text(), QStringLiteral(" Všechny tabulky jsou v pořádku"));
    EXPECT_FALSE(okno.TlacitkoOmezit()->isVisible());
    EXPECT_EQ(Znacka(), QStringLiteral("TRUE"));
}

TEST_F(RevizeIndexuTest, WithoutAnApplicationOnlyTheSystemTablesAreChecked)
{
    std::unique_ptr<TKSQLConnection> server = Spojeni(QString());
    TKRevizeIndexu revize(*server);
    EXPECT_TRUE(revize.TabulkyAplikace().empty());
    QStringList systemove;
    // Raised to upper case because the window lists the names that way.
    for (const TKTabulkaRevize& t : revize.SystemoveTabulky())
        systemove << t.Nazev.toUpper();
    EXPECT_TRUE(systemove.contains(QStringLiteral("USERS")));
    EXPECT_FALSE(systemove.contains(QStringLiteral("TOBJCT")));

    TFormDialogReIndex okno(nullptr, *server);
    okno.show();
    ASSERT_TRUE(okno.ProvedRevizi());
    QStringList radky;
    for (const auto& [tabulka, stav] : Stavy(okno))
        radky << tabulka;
    // Stavy hands out its keys in QString order, so the expected names need the same order before
    // the lists are compared.
    systemove.sort();
    EXPECT_EQ(radky, systemove);
    EXPECT_TRUE(Chyby(okno).empty());
}

TEST_F(RevizeIndexuTest, EscapeDoesNotCloseTheWindowWhileItRuns)
{
    TFormDialogReIndex okno(nullptr, *session);
    okno.SetRozsah(TKRozsahRevize::Nejdulezitejsi);
    okno.show();
    bool beziloPriEsc = false;
    // The timer can fire only if the run handles events while it works. The state is recorded at
    // the moment of the key press; if the timer came late, the flag would stay false and the test
    // would fail instead of passing for nothing.
    QTimer::singleShot(0, &okno, [&] {
        beziloPriEsc = okno.Bezi();
        QTest::keyClick(okno.focusWidget() ? okno.focusWidget() : &okno, Qt::Key_Escape);
    });
    ASSERT_TRUE(okno.ProvedRevizi());
    EXPECT_TRUE(beziloPriEsc);
    EXPECT_TRUE(okno.isVisible());
    // The same key closes the window once the run is over, so the earlier refusal was due to the
    // run alone.
    QTest::keyClick(okno.focusWidget() ? okno.focusWidget() : &okno, Qt::Key_Escape);
    EXPECT_FALSE(okno.isVisible());
}

TEST_F(RevizeIndexuTest, AutoStartRunsWhenShownThroughTheModalRunner)
{
    TFormDialogReIndex okno(nullptr, *session);
    okno.SetRozsah(TKRozsahRevize::Nejdulezitejsi);
    okno.SetAutoStart(true);
    runner->PridejOdpoved({mrCancel, std::nullopt, std::nullopt, std::nullopt, true, 60000});
    // The user closes the window once the run has ended.
    QTimer zavri;
    // Both conditions are needed: before the automatic start nothing is running either, and
    // closing then would end the window with an empty list. The timer polls every 10 ms inside the
    // modal loop.
    QObject::connect(&zavri, &QTimer::timeout, &okno, [&] {
        if (okno.Vypis()->topLevelItemCount() > 0 && !okno.Bezi())
            okno.reject();
    });
    zavri.start(10);
    okno.Spust();
    EXPECT_GT(okno.Vypis()->topLevelItemCount(), 0);
    EXPECT_FALSE(okno.TlacitkoStart()->isVisible());
}
