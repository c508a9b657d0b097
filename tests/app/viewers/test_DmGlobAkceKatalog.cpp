// The global actions' catalogue over the demonstration branch: what each
// kind of user sees of the commands added last, the data browser on the
// user's own login, the test forms, the common preferences and the basket.
#include "app/shell/catalogue/FrmSqlComm.h"
#include "app/shell/catalogue/FrmTestFormVizKomp.h"
#include "app/shell/catalogue/FrmTestFormZornet.h"
#include "app/shell/catalogue/FrmUserPref.h"
#include "app/shell/frame/KBehAplikace.h"
#include "app/viewers/dialogs/FrmLumraBasket.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/TKDBEdit.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

class DmGlobAkceKatalogTest : public ProhlizeceTest {
protected:
    static void SetUpTestSuite()
    {
        ProhlizeceTest::SetUpTestSuite();
        // A table nobody but its owner may read or change, and one every
        // login may read and insert into but not delete from.
        Pg(QStringLiteral("CREATE TABLE TTAJNE (X integer); ALTER TABLE TTAJNE ENABLE ROW LEVEL SECURITY; "
                          "REVOKE ALL ON TTAJNE FROM PUBLIC"));
        Pg(QStringLiteral("CREATE TABLE TPOKUS (X integer); ALTER TABLE TPOKUS ENABLE ROW LEVEL SECURITY; "
                          "CREATE POLICY cteni ON TPOKUS FOR SELECT USING (true); "
                          "CREATE POLICY vklad ON TPOKUS FOR INSERT WITH CHECK (true); "
                          "GRANT SELECT, INSERT ON TPOKUS TO everybody"));
    }
    void PrihlasVyvojare(const char* login, bool vyvojar)
    {
        Pg(QStringLiteral("UPDATE TUZIVA SET VYVOJAR_UZIVA = %1 WHERE upper(WBLOGNM_UZIVA) = '%2'")
               .arg(vyvojar ? QStringLiteral("true") : QStringLiteral("false"), QString::fromLatin1(login)));
        Prihlas(QString::fromLatin1(login));
    }
    static TFormSqlComm* SqlComm()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* okno = qobject_cast<TFormSqlComm*>(w))
                return okno;
        return nullptr;
    }
    // The statement typed into the browser and run with F9.
    TFormSqlComm& Spust(const QString& prikaz)
    {
        TFormSqlComm* okno = SqlComm();
        okno->EdSql()->setPlainText(prikaz);
        okno->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(okno));
        okno->EdSql()->setFocus();
        QTest::keyClick(okno->EdSql(), Qt::Key_F9);
        return *okno;
    }
};

// After login: the main window's item is gone for everybody, the data
// browser and the test forms are a developer's; the preferences and the
// basket are everybody's and enabled.
TEST_F(DmGlobAkceKatalogTest, WhoSeesTheMainWindowTheBrowserTheTestFormsThePreferencesAndTheBasket)
{
    const struct {
        const char* login;
        bool vyvojar;
    } pripady[] = {{"DEMOOBCHODNIK", false}, {"DEMOSPRAVCE", false}, {"DEMOSPRAVCE", true}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.login) + (p.vyvojar ? " developer" : ""));
        PrihlasVyvojare(p.login, p.vyvojar);
        TGlobAkce& akce = GlobAkce();
        akce.InitModulAkce();
        akce.RefreshActions();
        akce.BehAplikace().ZastavKontroler();
        EXPECT_TRUE(akce.SubMnOkna()->actions().contains(akce.Akce(QStringLiteral("ActMainForm"))));
        EXPECT_FALSE(akce.Akce(QStringLiteral("ActMainForm"))->isVisible());
        EXPECT_EQ(akce.Akce(QStringLiteral("ActDataBrowser"))->isVisible(), p.vyvojar);
        EXPECT_EQ(akce.Akce(QStringLiteral("ActDataBrowser"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
        EXPECT_EQ(akce.TestForms()->menuAction()->isVisible(), p.vyvojar);
        for (const char* jmeno : {"ActUserPrefLumravia", "ActViewLumraBasket"}) {
            EXPECT_TRUE(akce.Akce(QLatin1String(jmeno))->isVisible()) << jmeno;
            EXPECT_TRUE(akce.Akce(QLatin1String(jmeno))->isEnabled()) << jmeno;
        }
        QStringList testy;
        for (QAction* a : akce.TestForms()->actions())
            testy << a->text();
        EXPECT_EQ(testy, (QStringList{"Tester vizualnich komponent", "TestFormQuova", "TestFormZornet"}));
    }
    Pg(QStringLiteral("UPDATE TUZIVA SET VYVOJAR_UZIVA = false"));
    // Shown again, the main window's item brings the window up.
    GlobAkce().Akce(QStringLiteral("ActMainForm"))->setVisible(true);
    mainForm->showMinimized();
    GlobAkce().Akce(QStringLiteral("ActMainForm"))->trigger();
    EXPECT_FALSE(mainForm->isMinimized());
}

// One browser for the run; a query's rows in the grid, a statement's row
// count, and the server's refusal of what the user's login may not do,
// told in the window with the text kept.
TEST_F(DmGlobAkceKatalogTest, TheDataBrowserRunsTheUsersSqlOnTheUsersLogin)
{
    PrihlasVyvojare("DEMOOBCHODNIK", true);
    Pg(QStringLiteral("UPDATE TUZIVA SET VYVOJAR_UZIVA = false"));
    GlobAkce().Akce(QStringLiteral("ActDataBrowser"))->trigger();
    TFormSqlComm* okno = SqlComm();
    ASSERT_NE(okno, nullptr);
    EXPECT_TRUE(okno->isVisible());
    okno->hide();
    GlobAkce().Akce(QStringLiteral("ActDataBrowser"))->trigger();
    EXPECT_EQ(SqlComm(), okno);
    EXPECT_TRUE(okno->isVisible());

    Spust(QStringLiteral("SELECT KOD_TRIDY FROM TTRIDY WHERE KOD_TRIDY IN ('OBSUOR', 'OBSUOS') ORDER BY KOD_TRIDY"));
    ASSERT_TRUE(okno->QueData()->Active()) << okno->LbStav()->text().toStdString();
    EXPECT_EQ(okno->Mrizka()->model()->rowCount(), 2);
    EXPECT_EQ(okno->Mrizka()->model()->index(1, 0).data().toString(), QStringLiteral("OBSUOS"));
    EXPECT_EQ(okno->LbStav()->text(), QStringLiteral("Počet řádků: 2"));
    EXPECT_EQ(okno->Mrizka()->editTriggers(), QAbstractItemView::NoEditTriggers);

    Spust(QStringLiteral("INSERT INTO TPOKUS VALUES (1)"));
    EXPECT_EQ(okno->LbStav()->text(), QStringLiteral("Příkaz byl proveden, počet řádků: 1"));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TPOKUS"), QStringLiteral("1"));

    // What the login may not do is refused by the server (or done to no
    // row); the text stays in the editor.
    const auto odmitnuto = [&](const QString& prikaz) {
        SCOPED_TRACE(prikaz.toStdString());
        Spust(prikaz);
        EXPECT_FALSE(okno->QueData()->Active());
        EXPECT_FALSE(okno->LbStav()->text().isEmpty());
        EXPECT_FALSE(okno->LbStav()->text().startsWith(QStringLiteral("Počet řádků")))
            << okno->LbStav()->text().toStdString();
        EXPECT_EQ(okno->EdSql()->toPlainText(), prikaz);
    };
    odmitnuto(QStringLiteral("SELECT * FROM TTAJNE"));
    Spust(QStringLiteral("DELETE FROM TPOKUS"));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TPOKUS"), QStringLiteral("1"));
    odmitnuto(QStringLiteral("SELECT * FROM TNENIZADNA"));
    // Errors are the window's own: no message box.
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
    // Fixed, the same text runs again.
    Spust(QStringLiteral("SELECT count(*) FROM TPOKUS"));
    EXPECT_EQ(okno->LbStav()->text(), QStringLiteral("Počet řádků: 1"));
}

TEST(FrmSqlComm, QueriesGiveRowsOtherStatementsAreExecuted)
{
    for (const char* dotaz : {"SELECT 1", "  select * from TOBJCT", "WITH x AS (SELECT 1) SELECT * FROM x",
                              "(SELECT 1) UNION (SELECT 2)", "values (1)", "EXPLAIN SELECT 1"})
        EXPECT_TRUE(TFormSqlComm::VraciRadky(QString::fromLatin1(dotaz))) << dotaz;
    for (const char* prikaz : {"UPDATE TOBJCT SET NAZEV_OBJCT = 'x'", "DELETE FROM TPOKUS", "INSERT INTO T SELECT 1",
                               "CALL Proc()", "SELECTED"})
        EXPECT_FALSE(TFormSqlComm::VraciRadky(QString::fromLatin1(prikaz))) << prikaz;
}

// Each test form opens modally from its item; the visual components' form
// shows what an edit understood, the data-aware one the user's contacts.
TEST_F(DmGlobAkceKatalogTest, TheTestFormsOpenModallyWithTheirComponents)
{
    PrihlasVyvojare("DEMOSPRAVCE", true);
    Pg(QStringLiteral("UPDATE TUZIVA SET VYVOJAR_UZIVA = false"));
    QStringList okna;
    runner->OnZobrazeno = [&](QDialog& okno) {
        okna << okno.windowTitle();
        if (auto* viz = qobject_cast<TFormTestFormVizKomp*>(&okno)) {
            EXPECT_EQ(viz->Stranky()->count(), 2);
            viz->EdCislo()->clear();
            QTest::keyClicks(viz->EdCislo(), QStringLiteral("42"));
            viz->EdCislo()->editingFinished();
            EXPECT_EQ(viz->Hodnota(viz->EdCislo())->text(), QStringLiteral("42"));
        }
        if (auto* zornet = qobject_cast<TFormTestFormZornet*>(&okno)) {
            ASSERT_TRUE(zornet->QueKontakty()->Active());
            EXPECT_GT(zornet->Mrizka()->model()->rowCount(), 0);
            EXPECT_FALSE(zornet->EdNazev()->text().isEmpty());
            EXPECT_TRUE(zornet->EdNazev()->ReadOnly());
        }
    };
    for (QAction* a : GlobAkce().TestForms()->actions()) {
        runner->Odpovez(mrCancel);
        a->trigger();
    }
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(okna, (QStringList{"Tester vizualnich komponent", "FormTestFormQuova", "TestFormZornet"}));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

// The common preferences are the general ones (module IFC); the basket
// opens without an object to link with.
TEST_F(DmGlobAkceKatalogTest, TheCommonPreferencesAndTheBasketForNoObject)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    QString modul;
    bool bezMastera = false;
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* pref = qobject_cast<TFormUserPref*>(&okno))
            modul = pref->Modul();
        if (auto* kosik = qobject_cast<TFormLumraBasket*>(&okno))
            bezMastera = !kosik->PnlPropoj()->isVisibleTo(kosik);
    };
    runner->Odpovez(mrCancel);
    runner->Odpovez(mrCancel);
    GlobAkce().Akce(QStringLiteral("ActUserPrefLumravia"))->trigger();
    GlobAkce().Akce(QStringLiteral("ActViewLumraBasket"))->trigger();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(modul, QStringLiteral("IFC"));
    EXPECT_TRUE(bezMastera);
    EXPECT_EQ(runner->Spustena().size(), 2u) << runner->Spustena().join(u'|').toStdString();
}

} // namespace
