// The older module window template and the commands both templates share,
// over the demonstration branch: a small descendant over the issued
// invoices in the system-model module; sorting, sums, integrity checks,
// the signpost flag, the log, the layout on the work area, the display
// modes and the sync pause; and the module's preference window, the
// code-list choice and the message-text frame.
#include "app/shell/modules/FrmModul.h"
#include "app/shell/start/DmDbZakl.h"

#include "app/shell/catalogue/FrmUserPref.h"
#include "app/shell/modules/KModulCW.h"
#include "app/shell/modules/KPrikazyModulu.h"
#include "app/shell/monitoring/FrameCiselnikTextu.h"
#include "app/shell/monitoring/KCiselnikTextu.h"
#include "app/viewers/support/FakeCasovac.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/QtPrint.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/data/TField.h"
#include "visual/controls/KPageControl.h"
#include "visual/dialogs/TFormCiselnikProHodnotu.h"
#include "visual/filters/TKPanelFiltry.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/report/FrmTiskManazer.h"

#include <QAction>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// A small descendant: the system-model module over the issued invoices,
// counting how often its detail follows the list.
class TFormModulStarsi : public TFormModul {
    Q_OBJECT
public:
    // The module code is a parameter so that a test can open the window under a code missing from
    // the module table, such as XQZ. The class code stays OBDODDPR for the base window and for the
    // module query alike.
    explicit TFormModulStarsi(QWidget* owner, const QString& kodModulu = QStringLiteral("SWM"))
        : TFormModul(owner, kodModulu, QStringLiteral("OBDODDPR"))
    {
        QueTabulkaModulu().SetKodTridy(QStringLiteral("OBDODDPR"));
    }
    void ObnovDetail() override
    {
        // The counter is raised before the base method runs and includes refreshes made while the
        // window opens, so tests set it to zero before they measure.
        ++Obnoveni;
        TFormModul::ObnovDetail();
    }
    using TFormModul::Activate;
    int Obnoveni = 0;
};

class FrmModulTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        mainForm->SetSamostatneOkno(true);
        // A layout saved under this class name would change the display mode at opening, so each
        // test starts with none stored.
        Pg(QStringLiteral("DELETE FROM TGLIFK WHERE FORM_NAME_GLIFK = 'TFormModulStarsi'"));
    }
    void TearDown() override
    {
        // A window already closed and freed has cleared the QPointer, and deleting null does
        // nothing. The window goes before the base teardown, while the fixture is still whole.
        delete okno;
        ProhlizeceTest::TearDown();
    }

    TFormModulStarsi& Otevri(const QString& kodModulu = QStringLiteral("SWM"))
    {
        // The pointer is simply overwritten, so a window opened earlier in the same test must be
        // closed or deleted first. Loaded comes before show, so the window is set up when it
        // appears.
        okno = new TFormModulStarsi(nullptr, kodModulu);
        okno->Loaded();
        okno->show();
        return *okno;
    }
    // Closes the window as the user does and lets it go (its settings are
    // written when it is freed).
    static void Zavri(TFormModul& modul)
    {
        modul.close();
        // Closing just posts the deletion of the window, and no event loop runs here to carry it
        // out. Sending the posted event frees the window at once, so the reference passed in must
        // not be used afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The lookup is by the name of the action, and triggering a disabled QAction has no effect, so
    // a test that expects a result also depends on the action being enabled.
    void Spust(const char* akce) { okno->Prikazy().Akce(QLatin1String(akce))->trigger(); }
    // Makes the module table's column the grid's current one; its field's name.
    QString VyberSloupec(int sloupec)
    {
        TKDBGrid* grid = okno->DBGridModulu();
        grid->setFocus();
        // The index is in row 0, so choosing a column also moves the grid to the first record.
        grid->setCurrentIndex(grid->model()->index(0, sloupec));
        return grid->SelectedField() ? grid->SelectedField()->FieldName() : QString();
    }
    // Makes the column of the field the current one.
    void VyberPole(const QString& nazev)
    {
        // Columns are tried from left to right and the search stops on the match, leaving it
        // current. If none matches, the failure is recorded, the last column stays current and the
        // test goes on.
        for (int sloupec = 0; sloupec < okno->DBGridModulu()->model()->columnCount(); ++sloupec)
            if (VyberSloupec(sloupec) == nazev)
                return;
        ADD_FAILURE() << "no column " << nazev.toStdString();
    }
    QString IdModulu() const { return IdObjektu(QStringLiteral("OBSMMO"), QStringLiteral("Systémový model")); }

    // A QPointer becomes null when the window frees itself, which is what lets the teardown delete
    // it after either way of closing.
    QPointer<TFormModulStarsi> okno;
};

} // namespace

// The texts the server is sent, as built.
TEST(KModulSql, TheStatementsAreTheGoldenTexts)
{
    // The number given to SqlCiselnikuTextu is the count of subsystems to filter by: 2 gives the
    // parameters :<S0 and :<S1, while 0 leaves out the whole WHERE, as an empty IN list would not
    // be valid SQL.
    const struct {
        QString sql;
        const char* ocekavany;
    } pripady[] = {
        {SqlInfoModulu(), "SELECT o.ID_OBJCT, o.NAZEV_OBJCT, coalesce(m.SYNC_PAUZA_SMMOD, 0) FROM TOBJCT o JOIN TSMKOM k "
                          "ON k.ID_SMKOM = o.ID_OBJCT JOIN TSMMOD m ON m.ID_SMMOD = o.ID_OBJCT WHERE "
                          "k.NAZEV_TECH_SMKOM = :<Kod"},
        {SqlVazbyUzivatele(), "SET :Result = Exists(SELECT * from TVAZBY where ID_A_VAZBY = :<IdA and ID_B_VAZBY = "
                              "IdUserLumra and ID_ROLES_VAZBY = :<Role )"},
        {SqlNastaveniVazbyUzivatele(true), "Call Create_Vazba( :<IdA, IdUserLumra, :<Role )"},
        {SqlNastaveniVazbyUzivatele(false), "DELETE from TVAZBY where ID_A_VAZBY = :<IdA and ID_B_VAZBY = IdUserLumra "
                                            "and ID_ROLES_VAZBY = :<Role"},
        {SqlCiselnikuTextu(0), "SELECT SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX, LANG_LANGS_MSGTX, TEXT_MSGTX FROM TMSGTX "
                               "ORDER BY SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX, LANG_LANGS_MSGTX"},
        {SqlCiselnikuTextu(2), "SELECT SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX, LANG_LANGS_MSGTX, TEXT_MSGTX FROM TMSGTX "
                               "WHERE SUBSYS_EXCPT_MSGTX IN (:<S0, :<S1 ) ORDER BY SUBSYS_EXCPT_MSGTX, "
                               "EXCODE_EXCPT_MSGTX, LANG_LANGS_MSGTX"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(p.sql, QString::fromUtf8(p.ocekavany));
}

// A saved window on the work area, one axis at a time; the area may start
// below a panel at the top of the screen.
TEST(KModulSql, ASavedWindowIsKeptOnTheWorkArea)
{
    // On each axis a window that fits keeps its place, one starting before the area moves to its
    // start, one running over the end is centred and one larger takes the area's size. For
    // example, y 600 with height 400 ends at 1000, beyond 800, so y becomes (800 - 400) / 2 = 200.
    // Below the panel the centring adds its offset: 40 + (760 - 400) / 2 = 220.
    const QRect plocha(0, 0, 1000, 800);
    const QRect podPanelem(0, 40, 1000, 760);
    const struct {
        QRect ulozene;
        QRect oblast;
        QRect ocekavane;
    } pripady[] = {
        {{10, 20, 500, 400}, plocha, {10, 20, 500, 400}},      // fits
        {{10, -30, 500, 400}, plocha, {10, 0, 500, 400}},      // above the area
        {{10, 600, 500, 400}, plocha, {10, 200, 500, 400}},    // overflows: centred
        {{-50, 20, 1200, 900}, plocha, {0, 0, 1000, 800}},     // larger: the area
        {{700, 20, 500, 400}, plocha, {250, 20, 500, 400}},    // overflows the right edge
        {{10, 10, 500, 400}, podPanelem, {10, 40, 500, 400}},  // under the top panel
        {{10, 500, 500, 400}, podPanelem, {10, 220, 500, 400}}, // centred below the panel
        {{10, 500, 500, 900}, podPanelem, {10, 40, 500, 760}}, // taller than the area
    };
    for (const auto& p : pripady)
        EXPECT_EQ(UmistiUlozeneOkno(p.ulozene, p.oblast), p.ocekavane)
            << p.ulozene.y() << " " << p.ulozene.height() << " in " << p.oblast.y();
}

TEST_F(FrmModulTest, TheModuleRowGivesTheCaptionAndAnUnknownModuleIsTold)
{
    TFormModulStarsi& modul = Otevri();
    EXPECT_EQ(modul.ZakladTitulku(), QStringLiteral("Modul Systémový model"));
    EXPECT_TRUE(modul.windowTitle().startsWith(QStringLiteral("Modul Systémový model")));
    EXPECT_EQ(modul.Prikazy().Akce(QStringLiteral("ActUserPrefModul"))->text(),
              QStringLiteral("Uživatelské preference pro modul Systémový model"));
    // An unknown code is not an error at this level: the info comes back with an empty object id,
    // and the message is told when a window is opened under such a code.
    EXPECT_EQ(NactiInfoModulu(Session(), QStringLiteral("QQQ")).IdObjektu, QString());
    // The first window is deleted here because Otevri replaces the pointer, and the teardown would
    // then free just the second.
    delete okno;
    Otevri(QStringLiteral("XQZ"));
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Tento modul (\"XQZ\") není registrován v tabulce MODULY")))
        << Zpravy().join(u'\n').toStdString();
}

// The same column three times: ascending, descending, ascending; a column
// added to an unsorted table has no leading comma.
TEST_F(FrmModulTest, SortingByTheCurrentColumnTogglesAndAddsColumns)
{
    TFormModulStarsi& modul = Otevri();
    ASSERT_FALSE(modul.QueTabulkaModulu().IsEmpty());
    const QString prvni = VyberSloupec(0);
    ASSERT_FALSE(prvni.isEmpty());
    // The order is emptied so that the first press starts from an unsorted table; an order already
    // on this column would turn the expected sequence round.
    modul.QueTabulkaModulu().SetOrder(QString());
    for (const QString& ocekavane : {prvni, prvni + QStringLiteral(" desc"), prvni}) {
        Spust("ActZaznSort");
        EXPECT_EQ(modul.QueTabulkaModulu().Order(), ocekavane);
        EXPECT_TRUE(modul.QueTabulkaModulu().Active());
    }
    // The loop ends with the table sorted by this column, so the order has to be emptied again to
    // show what adding to an unsorted table gives.
    modul.QueTabulkaModulu().SetOrder(QString());
    Spust("ActZaznSortAdd");
    EXPECT_EQ(modul.QueTabulkaModulu().Order(), prvni);
    const QString druhy = VyberSloupec(1);
    Spust("ActZaznSortAdd");
    // The command takes whichever column is current, so after the move the second name is appended
    // to the first, as in "A, B". Sorting by ActZaznSort would have replaced it.
    EXPECT_EQ(modul.QueTabulkaModulu().Order(), prvni + QStringLiteral(", ") + druhy);
    EXPECT_TRUE(modul.QueTabulkaModulu().Active());
    EXPECT_FALSE(Zpravy().join(u'\n').contains(QStringLiteral("Chyba"))) << Zpravy().join(u'\n').toStdString();
}

TEST_F(FrmModulTest, SumsNeedAColumnAndAnUnknownSenderSumsAllRecords)
{
    TFormModulStarsi& modul = Otevri();
    // An invalid index leaves the grid without a current column, which is the case the message
    // below is about.
    modul.DBGridModulu()->setCurrentIndex(QModelIndex());
    Spust("ActZaznSectiVsechno");
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Není zvolen žádný sloupec - činnost nelze provést")});
    VymazZpravy();
    VyberPole(QStringLiteral("NAZEV_OBJCT"));
    // An unknown action name is reported but does not stop the sum, so an answer for the sum
    // window is still needed.
    runner->Odpovez(mrOk);
    modul.Prikazy().Secti(QStringLiteral("ActNeznama"));
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Chybné jméno akce pro ActZaznSectiExecute :ActNeznama")});
    // The answer has been used up, which proves that the window ran in spite of the message.
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0) << "the sum window ran";
}

// The class and module checks run only a procedure the branch has.
TEST_F(FrmModulTest, TheIntegrityChecksRunTheProcedureWhenItExists)
{
    TFormModulStarsi& modul = Otevri();
    // The procedure names come from the codes in lower case: ictri_ with the class OBDODDPR and
    // ic_ with the module SWM. Both are dropped first so that the first round surely finds
    // neither.
    Pg(QStringLiteral("DROP PROCEDURE IF EXISTS ictri_obdoddpr; DROP PROCEDURE IF EXISTS ic_swm"));
    const struct {
        const char* akce;
        const char* sBez;
        const char* sProcedurou;
    } pripady[] = {
        {"KActCtrIntegrTridy", "Pro tuto třídu objektů není integritní kontrola",
         "Byla provedena integritní kontrola všech objektů druhu Faktura vydaná"},
        {"KActProvIntegrity", "Pro tento modul není integritní kontrola", "Provereni integrity"},
    };
    for (const auto& p : pripady) {
        VymazZpravy();
        // The module check is called as a method of the window, the class check through its
        // command, so both loops need the same branch.
        if (QByteArray(p.akce) == "KActProvIntegrity")
            modul.KActProvIntegrityExecute();
        else
            Spust(p.akce);
        EXPECT_EQ(Zpravy(), QStringList{QString::fromUtf8(p.sBez)});
    }
    // A procedure in PostgreSQL runs with its caller's rights unless told otherwise, so the
    // signed-in user needs the right to insert into the table that records the calls.
    Pg(QStringLiteral("CREATE TABLE test_kontroly (kdo text); GRANT INSERT ON test_kontroly TO PUBLIC; "
                      "CREATE PROCEDURE ictri_obdoddpr() LANGUAGE sql AS $$ INSERT INTO test_kontroly VALUES "
                      "('trida') $$; CREATE PROCEDURE ic_swm() LANGUAGE sql AS $$ INSERT INTO test_kontroly VALUES "
                      "('modul') $$"));
    for (const auto& p : pripady) {
        VymazZpravy();
        if (QByteArray(p.akce) == "KActProvIntegrity")
            modul.KActProvIntegrityExecute();
        else
            Spust(p.akce);
        EXPECT_EQ(Zpravy(), QStringList{QString::fromUtf8(p.sProcedurou)});
    }
    // The messages alone would not prove that the procedures ran. The rows do, and the ordering
    // inside string_agg makes the text the same whichever check came first.
    EXPECT_EQ(Hodnota("SELECT string_agg(kdo, ',' ORDER BY kdo) FROM test_kontroly"), QStringLiteral("modul,trida"));
    Pg(QStringLiteral("DROP PROCEDURE ictri_obdoddpr; DROP PROCEDURE ic_swm; DROP TABLE test_kontroly"));
}

TEST_F(FrmModulTest, TheSignpostFlagToggledTwiceLeavesNoLink)
{
    TFormModulStarsi& modul = Otevri();
    QAction* polozka = modul.Prikazy().Akce(QStringLiteral("ItMnZobrVrozcestniku"));
    // The query counts the links with role 226 from this module to the signed-in user. It is built
    // once and asked after both toggles, so 1 and then 0 speak of the same link.
    const QByteArray dotaz = QStringLiteral("SELECT count(*) FROM TVAZBY WHERE ID_A_VAZBY = %1 AND ID_ROLES_VAZBY = 226 "
                                            "AND ID_B_VAZBY = %2")
                                 .arg(IdModulu(), TDbZakl::Current().UserLumra().IdUzivatele())
                                 .toUtf8();
    ASSERT_FALSE(polozka->isChecked());
    polozka->trigger();
    EXPECT_TRUE(polozka->isChecked());
    EXPECT_EQ(Hodnota(dotaz.constData()), QStringLiteral("1"));
    EXPECT_TRUE(modul.Prikazy().JeVRozcestniku(226));
    polozka->trigger();
    EXPECT_FALSE(polozka->isChecked());
    EXPECT_EQ(Hodnota(dotaz.constData()), QStringLiteral("0"));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

TEST_F(FrmModulTest, OpeningAndClosingAreLoggedOnlyForAModuleOfTheDictionary)
{
    TFormModulStarsi& modul = Otevri();
    // The id is copied out while the window lives, because Zavri frees it and the log row has to
    // be read again afterwards.
    const qint64 id = modul.IdLoguOtevreni();
    ASSERT_GT(id, 0) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT concat_ws('|', ID_OBJCT_OBJES, EXCODE_OBJES, ROUTINE_OBJES, DT_END_OBJES IS NULL) "
                      "FROM TOBJES WHERE ID_OBJES = $1",
                      {id}),
              IdModulu() + QStringLiteral("|OPEN|TFormModulStarsi|t"));
    Zavri(modul);
    // Closing completes the row written at opening by filling its end time, so the same id is
    // asked once more and no second row is looked for.
    EXPECT_EQ(Hodnota("SELECT DT_END_OBJES IS NULL FROM TOBJES WHERE ID_OBJES = $1", {id}), QStringLiteral("f"));

    // For a module outside the dictionary the id is 0, and the total taken before opening must be
    // unchanged after closing, which covers a row written at either moment.
    const QString pred = Hodnota("SELECT count(*) FROM TOBJES");
    TFormModulStarsi& mimo = Otevri(QStringLiteral("XQY"));
    EXPECT_EQ(mimo.IdLoguOtevreni(), 0);
    Zavri(mimo);
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJES"), pred);
}

// Activated, the window is the active module and its caption names the
// current object; closed, it is no longer.
TEST_F(FrmModulTest, TheWindowIsTheActiveModuleUntilItCloses)
{
    TFormModulStarsi& modul = Otevri();
    // The activation is called directly, so the result does not hang on the window system giving
    // the window focus.
    modul.Activate();
    EXPECT_EQ(TDbZakl::Current().AktivniModul(), static_cast<IModulLumra*>(&modul));
    ASSERT_TRUE(modul.QueTabulkaModulu().Active());
    ASSERT_FALSE(modul.QueTabulkaModulu().IsEmpty());
    // The name is copied before the comparisons; the caption expected is the base title, a dash
    // with spaces and this name.
    const QString nazev = modul.QueTabulkaModulu().AktObjekt->Nazev();
    EXPECT_EQ(modul.Podtitulek(), nazev);
    EXPECT_EQ(modul.windowTitle(), modul.ZakladTitulku() + QStringLiteral(" - ") + nazev);
    Zavri(modul);
    EXPECT_EQ(TDbZakl::Current().AktivniModul(), nullptr);
}

// Leaving both panels and coming back restores the upper panel's height.
TEST_F(FrmModulTest, TheDisplayModesKeepTheUpperPanelHeight)
{
    TFormModulStarsi& modul = Otevri();
    modul.resize(800, 600);
    modul.SplitterVodorovny()->setSizes({220, 300});
    QCoreApplication::processEvents();
    // The splitter shares out the sizes over the room it really has, so the height is measured
    // after the events are processed and is not assumed to be 220.
    const int vyska = modul.PanelPravyHorni()->height();
    // The order matters: table alone and detail alone each hide one panel, and the last mode shows
    // both again, where the height must come back.
    for (QAction* akce : {modul.ActTabulka(), modul.ActDetail(), modul.ActTabDet()}) {
        akce->trigger();
        EXPECT_TRUE(akce->isChecked());
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(modul.PanelPravyHorni()->height(), vyska);
    modul.ActTabulka()->trigger();
    // isHidden tells whether the panel itself was hidden, and not whether it can be seen on the
    // screen, so the check does not depend on the parents. The table mode hides the upper panel
    // and the detail mode the lower one.
    EXPECT_TRUE(modul.PanelPravyHorni()->isHidden());
    EXPECT_FALSE(modul.PanelPravyDolni()->isHidden());
    modul.ActDetail()->trigger();
    EXPECT_FALSE(modul.PanelPravyHorni()->isHidden());
    EXPECT_TRUE(modul.PanelPravyDolni()->isHidden());
}

// The mode and the layout come back at the next opening; "Smazat stav po
// zavření" gives the stored form's layout again.
TEST_F(FrmModulTest, TheLayoutIsSavedAndDeletedAtClose)
{
    TFormModulStarsi& modul = Otevri();
    // This asks for the layout to be saved, but the writing happens when the window is freed, so
    // the mode chosen on the next line is still part of what is stored.
    modul.ActUlozitStav()->trigger();
    modul.ActTabulka()->trigger();
    Zavri(modul);
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TGLIFK WHERE FORM_NAME_GLIFK = 'TFormModulStarsi'"), QStringLiteral("1"));
    TFormModulStarsi& druhe = Otevri();
    EXPECT_EQ(druhe.RezimZobrazeni(), TFormModul::rzPouzeTabulka);
    EXPECT_TRUE(druhe.ActTabulka()->isChecked());
    // The deletion also waits for the closing. The row is still there while this window is open,
    // and the count of 0 is checked after Zavri.
    druhe.ActSmazatStav()->trigger();
    Zavri(druhe);
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TGLIFK WHERE FORM_NAME_GLIFK = 'TFormModulStarsi'"), QStringLiteral("0"));
    EXPECT_EQ(Otevri().RezimZobrazeni(), TFormModul::rzTabulkaIDetail);
}

// With a pause the detail follows once, after the last scroll; without
// one it follows every scroll.
TEST_F(FrmModulTest, TheSyncPauseRefreshesTheDetailOnceAfterTheLastScroll)
{
    // The pause is read from the module row when the window opens, so the value has to be stored
    // before Otevri.
    Pg(QStringLiteral("UPDATE TSMMOD SET SYNC_PAUZA_SMMOD = 300 WHERE ID_SMMOD = ") + IdModulu());
    TFormModulStarsi& modul = Otevri();
    EXPECT_EQ(modul.SyncPauza(), 300);
    auto casovac = std::make_unique<TFakeCasovac>();
    TFakeCasovac* hodiny = casovac.get();
    // The timer is replaced by one the test moves by hand, so no real time has to pass. The new
    // timer must be given the module's interval, which is checked next.
    modul.SetCasovacSync(std::move(casovac));
    EXPECT_EQ(hodiny->Interval(), 300);
    // Opening the window may already have refreshed the detail, so the count starts after it.
    modul.Obnoveni = 0;
    modul.QueTabulkaModulu().First();
    modul.QueTabulkaModulu().Next();
    modul.QueTabulkaModulu().Next();
    EXPECT_EQ(modul.Obnoveni, 0);
    // The pause holds back just the detail: the name of the current object already follows the
    // list before the timer runs out.
    EXPECT_EQ(modul.NazevObjektu(), modul.QueTabulkaModulu().AktObjekt->Nazev());
    hodiny->Uplyne();
    EXPECT_EQ(modul.Obnoveni, 1);
    // A second expiry with no scroll in between must not refresh again, so the first one has to
    // have cleared the request.
    hodiny->Uplyne();
    EXPECT_EQ(modul.Obnoveni, 1);
    delete okno;
    // An empty pause counts as 0, since the module query turns NULL into 0, and it also puts the
    // demonstration row back for the other tests.
    Pg(QStringLiteral("UPDATE TSMMOD SET SYNC_PAUZA_SMMOD = NULL WHERE ID_SMMOD = ") + IdModulu());
    TFormModulStarsi& hned = Otevri();
    hned.Obnoveni = 0;
    hned.QueTabulkaModulu().First();
    hned.QueTabulkaModulu().Next();
    // At least one is asked for, and not exactly one, because First and Next may each refresh when
    // there is no pause.
    EXPECT_GE(hned.Obnoveni, 1);
}

TEST_F(FrmModulTest, EditingAnActiveSheetWithoutAnEditActionIsTold)
{
    TFormModulStarsi& modul = Otevri();
    modul.PageCtr()->SetActivePage(modul.TabShSouvisi());
    modul.KActCinnEditAktualniExecute();
    // The name in the message is that of the active sheet, so the sheet has to be made active
    // before the edit is called.
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("K listu Souvisí není přiřazena EditAction")});
    VymazZpravy();
    modul.PageCtr()->SetActivePage(modul.TabShDetail());
    // This sheet has an edit action, but a disabled one, which leads to a different message from
    // the sheet with no action at all.
    modul.KActCinnDetailEdit().SetEnabled(false);
    modul.KActCinnEditAktualniExecute();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Editace této karty není povolena")});
}

// "Detail" edits the detail sheet in the record edit window: "Uložit"
// keeps the change, Escape and "Odvolat změny" drop it.
TEST_F(FrmModulTest, TheDetailEditSavesOrCancels)
{
    TFormModulStarsi& modul = Otevri();
    // The object is made on the server for this test, so both passes can rename it without
    // touching the demonstration records.
    const QString id = Hodnota("SELECT CREATE_OBJCT('OBSUOR', 'Detail modulu')");
    TKWQueryTrida detail;
    detail.SetConnection(&Session());
    detail.SetKodTridy(QStringLiteral("OBSUOR"));
    detail.SetIdObjektu(id);
    detail.Open();
    ASSERT_TRUE(detail.Active());
    modul.DsTabDet()->SetDataSet(&detail);
    const struct {
        const char* nazev;
        bool escape;
        const char* ulozeno;
    } pripady[] = {{"Uložený detail", false, "Uložený detail"}, {"Zahozený detail", true, "Uložený detail"}};
    // The passes depend on their order: the dropped change of the second must leave the name saved
    // by the first, so both expect "Uložený detail".
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        runner->OnZobrazeno = [&](QDialog& dialog) {
            // The callback is also called for the question box that Escape brings up. Editing and
            // pressing Escape there again would disturb its answer, so it is told apart by its
            // title and left alone.
            if (dialog.windowTitle() == QLatin1String("Lumravia"))
                return;
            detail.FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(QString::fromUtf8(p.nazev));
            if (p.escape)
                QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Escape);
        };
        if (p.escape) {
            // The Escape pass runs through two windows and therefore scripts two answers, one of
            // which waits for its window to close by itself for at most 1000 ms. The check for no
            // remaining answers shows that both were used.
            runner->Odpovez(mrCancel);
            runner->PridejOdpoved({.CekatNaZavreni = true, .MaxCekaniMs = 1000});
        } else {
            runner->Odpovez(mrOk);
        }
        modul.KActCinnDetailEdit().Execute();
        runner->OnZobrazeno = nullptr;
        EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
        // The name is read from the server and not from the dataset, so a change that was kept
        // just in memory would not pass as saved.
        EXPECT_EQ(Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}),
                  QString::fromUtf8(p.ulozeno));
        EXPECT_EQ(detail.State(), TDataSetState::dsBrowse);
    }
    // The query is local and is destroyed at the end of the test, while the window lives until the
    // teardown. It must be detached first so the data source is not left pointing to it.
    modul.DsTabDet()->SetDataSet(nullptr);
}

// Without a grouping tree the tree commands say so; the filter commands
// do nothing without a filter panel.
TEST_F(FrmModulTest, TreeCommandsWithoutATreeAreToldAndFiltersWithoutAPanelDoNothing)
{
    Otevri();
    for (const char* akce : {"ItMenuTreeCollapse", "ItMenuTreeExpand", "ItMenuTreeRefrPoradi0"}) {
        VymazZpravy();
        Spust(akce);
        EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Není přiřazen StromSeskupeni")))
            << akce << Zpravy().join(u'\n').toStdString();
    }
    // The messages about the missing tree are cleared, because the filter commands are then
    // expected to leave none at all.
    VymazZpravy();
    for (const char* akce : {"ActZaznFiltryObecne", "ActZaznFiltryUlozene", "ActZaznFiltryStandard",
                             "ActZaznFiltryVypnout"})
        Spust(akce);
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
    for (const char* akce : {"ActKonfigPristup", "KActCinnSprProces"})
        EXPECT_FALSE(okno->Prikazy().Akce(QLatin1String(akce))->isEnabled()) << akce;

    auto* strom = new QTreeWidget;
    auto* koren = new QTreeWidgetItem(strom, {QStringLiteral("Kořen")});
    new QTreeWidgetItem(koren, {QStringLiteral("Větev")});
    // The tree is created without a parent and is placed in the left panel by this call, which
    // makes it part of the window and gives it an owner. The commands that were refused above work
    // on it from then on.
    okno->SetStromSeskupeni(strom);
    EXPECT_TRUE(okno->PanelLevy()->isAncestorOf(strom));
    EXPECT_TRUE(strom->actions().contains(okno->Prikazy().Akce(QStringLiteral("ItMenuTreeExpand"))));
    // The same commands are used as before, so the change from a message to a real expansion comes
    // from the assigned tree alone.
    Spust("ItMenuTreeExpand");
    EXPECT_TRUE(koren->isExpanded());
    Spust("ItMenuTreeCollapse");
    EXPECT_FALSE(koren->isExpanded());
}

// The print commands open the report manager over the module's class:
// documents for the current object, overviews and all reports with the
// module table listed.
TEST_F(FrmModulTest, ThePrintCommandsOpenTheReportManagerByKind)
{
    Otevri();
    const struct {
        const char* akce;
        int itemTyp;
        bool seznam;
    } pripady[] = {{"ActTiskDoklady", 4, false}, {"ActTiskPrehledy", 3, true}, {"ActTiskVsechnySestavy", 0, true}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.akce);
        // The flag shows that a window really came up. If none did, the checks in the callback
        // would not run and could not fail.
        bool zobrazeno = false;
        runner->OnZobrazeno = [&](QDialog& dialog) {
            auto* manazer = qobject_cast<TFormTiskManazer*>(&dialog);
            // A failed ASSERT leaves just this callback and not the test, so the lines below it
            // are skipped and manazer is not used when null.
            ASSERT_NE(manazer, nullptr) << dialog.metaObject()->className();
            zobrazeno = true;
            EXPECT_EQ(manazer->ItemTyp(), p.itemTyp);
            EXPECT_EQ(manazer->KodTridy(), QStringLiteral("OBDODDPR"));
            EXPECT_EQ(manazer->IdObjektu(), okno->QueTabulkaModulu().AktObjekt->GetId());
            // The documents are for the current object and get no list, while the overviews and
            // all reports receive the module table.
            EXPECT_EQ(manazer->SeznamDataSet() != nullptr, p.seznam);
        };
        runner->Odpovez(mrCancel);
        Spust(p.akce);
        runner->OnZobrazeno = nullptr;
        EXPECT_TRUE(zobrazeno);
        EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    }
}

// "Historie objektu" shows the history of the module table's current row.
TEST_F(FrmModulTest, TheHistoryCommandShowsTheCurrentObjectsHistory)
{
    auto& slot = TRegistryShellu::Current().ZobrazHistoriiObjektu;
    const auto registrovana = slot;
    // The registry is shared by the whole process. The guard puts the registered function back
    // even when an ASSERT ends the test early, as the replacement refers to local variables that
    // are gone by then.
    const auto vrat = qScopeGuard([&] { slot = registrovana; });
    QString zobrazeny;
    slot = [&](const QString& id, QWidget*, int typ) {
        zobrazeny = id;
        EXPECT_EQ(typ, 0);
    };
    Otevri();
    QAction* historie = okno->findChild<QAction*>(QStringLiteral("KActHistObjct"));
    ASSERT_NE(historie, nullptr);
    EXPECT_TRUE(historie->isEnabled());
    historie->trigger();
    // Two empty ids would be equal, so this check comes before the comparison with the current
    // object.
    EXPECT_FALSE(zobrazeny.isEmpty());
    EXPECT_EQ(zobrazeny, okno->QueTabulkaModulu().AktObjekt->GetId());
}

// The class code makes the filter panel on the descendant's sheet; the
// filter commands bring that sheet forward.
TEST_F(FrmModulTest, TheFilterPanelIsMadeOnItsSheetAndTheCommandsShowIt)
{
    TFormModulStarsi& modul = Otevri();
    // Asking for the panel is not enough: with no parent set, the class code brings a warning and
    // no panel, and the window stays usable.
    modul.SetPanelFiltru(true);
    modul.NastavKodTridy(QStringLiteral("OBDODDPR"));
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("POZOR! Není definován ParentForFiltPanel")});
    EXPECT_EQ(modul.PanelFiltry(), nullptr);
    VymazZpravy();
    auto* zalozky = new QTabWidget(modul.PanelLevy());
    // The tree sheet is added first and so becomes the current one, which lets the test see
    // whether the filter sheet is brought forward.
    zalozky->addTab(new QWidget, QStringLiteral("Strom"));
    auto* filtry = new QWidget;
    zalozky->addTab(filtry, QStringLiteral("Filtry"));
    modul.SetRodicPanelFiltru(filtry);
    // The panel is made while the class code is being set, so the parent must be known before this
    // call. The earlier call with the same code did not spoil the second attempt.
    modul.NastavKodTridy(QStringLiteral("OBDODDPR"));
    ASSERT_NE(modul.PanelFiltry(), nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(modul.PanelFiltry()->KodTridy(), QStringLiteral("OBDODDPR"));
    EXPECT_EQ(modul.PanelFiltry()->QueData(), &modul.QueTabulkaModulu());
    // Making the panel must not switch the sheets; the command after it does.
    EXPECT_EQ(zalozky->currentWidget(), zalozky->widget(0));
    Spust("ActZaznFiltryStandard");
    EXPECT_EQ(zalozky->currentWidget(), filtry);
}

// The preference window writes the changed value on OK and nothing on Storno.
TEST_F(FrmModulTest, TheModulePreferenceWindowSavesOnlyOnOk)
{
    // The module's stored preferences are deleted first, so "-" after the cancelled pass means
    // that nothing was written.
    Pg(QStringLiteral("DELETE FROM TPREUS WHERE KOD_MOD_PREUS = 'KON'"));
    const QString idUziv = TDbZakl::Current().UserLumra().IdUzivatele();
    const QByteArray dotaz = QStringLiteral("SELECT coalesce(string_agg(KOD_VLAST_PREUS || '=' || HODNOTA_PREUS, ','), "
                                            "'-') FROM TPREUS WHERE KOD_MOD_PREUS = 'KON' AND ID_UZIVA_PREUS = %1")
                                 .arg(idUziv)
                                 .toUtf8();
    // Cancel comes first because it expects no stored row; after the OK pass the row would be
    // there and the check would fail.
    for (const auto& [vysledek, ocekavane] :
         {std::pair{int(mrCancel), "-"}, std::pair{int(mrOk), "START_AGENDY=I"}}) {
        TFormUserPref okno(nullptr);
        okno.SetModul(QStringLiteral("KON"));
        QTableWidget* seznam = okno.Seznam();
        int radek = -1;
        // The row is found by the key in column 1 and its value is changed in column 3. The index
        // starts at -1, so a missing key stops the test before the table is touched.
        for (int r = 0; r < seznam->rowCount(); ++r)
            if (seznam->item(r, 1)->text() == QLatin1String("START_AGENDY"))
                radek = r;
        ASSERT_GE(radek, 0);
        // The value is edited while the window is shown, as a user would do it, so what is tested
        // is the window's own saving on OK.
        runner->OnZobrazeno = [seznam, radek](QDialog&) { seznam->item(radek, 3)->setText(QStringLiteral("I")); };
        runner->Odpovez(vysledek);
        ZobrazFormular(&okno, true);
        runner->OnZobrazeno = nullptr;
        EXPECT_EQ(Hodnota(dotaz.constData()), QString::fromUtf8(ocekavane));
    }
    Pg(QStringLiteral("DELETE FROM TPREUS WHERE KOD_MOD_PREUS = 'KON'"));
}

TEST_F(FrmModulTest, TheModulePreferenceCommandOpensThePreferenceWindow)
{
    Otevri();
    runner->Odpovez(mrCancel);
    Spust("ActUserPrefModul");
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    // When no window ran, the index is -1 and value returns an empty string, so the comparison
    // fails without reading outside the list.
    EXPECT_EQ(runner->Spustena().value(runner->Spustena().size() - 1), QStringLiteral("Uživatelské preference"));
}

TEST_F(FrmModulTest, TheNumberSeriesAreChosenInTheCodeListWindow)
{
    const QString prvni = Hodnota("SELECT min(KOD_CRADY) FROM TCRADY");
    ASSERT_FALSE(prvni.isEmpty());
    QString hodnota;
    // The answer picks row 0 and confirms, and the expected value is the smallest code, so the
    // test also holds the window to listing the series by code.
    runner->PridejOdpoved({mrOk, 0});
    EXPECT_TRUE(DejCiselnikProHodnotu(QStringLiteral("TCRADY"), hodnota));
    EXPECT_EQ(hodnota, prvni);
}

TEST_F(FrmModulTest, TheMessageTextFrameKeepsToTheFilteredSubsystem)
{
    Pg(QStringLiteral("INSERT INTO TEXCPT (SUBSYS_EXCPT, EXCODE_EXCPT) VALUES ('TSTA', 'X1'), ('TSTB', 'Y1'); "
                      "INSERT INTO TMSGTX (SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX, TEXT_MSGTX) VALUES "
                      "('TSTA', 'X1', 'Text A'), ('TSTB', 'Y1', 'Text B')"));
    TFrameCiselnikTextu frame;
    // The filter is given in lower case while the stored subsystem is TSTA, so the frame has to
    // match it regardless of case.
    frame.NastavFiltr({QStringLiteral("tsta")});
    EXPECT_EQ(frame.Seznam()->rowCount(), 0) << "nothing is read before Pripojit";
    frame.Pripojit();
    ASSERT_EQ(frame.Seznam()->rowCount(), 1);
    EXPECT_EQ(frame.Seznam()->item(0, 3)->text(), QStringLiteral("Text A"));
    // A filter set while the frame is connected takes effect at once, so two rows appear with no
    // new call of Pripojit.
    frame.NastavFiltr({QStringLiteral("TSTA"), QStringLiteral("TSTB")});
    EXPECT_EQ(frame.Seznam()->rowCount(), 2);
    frame.Odpojit();
    // Disconnecting empties the table as well, so rows of an earlier reading do not stay on view.
    EXPECT_EQ(frame.Seznam()->rowCount(), 0);
    EXPECT_FALSE(frame.Pripojeno());
    Pg(QStringLiteral("DELETE FROM TEXCPT WHERE SUBSYS_EXCPT IN ('TSTA', 'TSTB')"));
}

#include "test_FrmModul.moc"
