// The tools over the focused control on the demonstration branch: the
// calculator's target, the refresh by the dataset's state and by its
// short-cut, AltGr+Q, the user information procedures of a class and its
// parents, the client log level and the rewrite of the class queries.
#include "app/shell/tools/FrmPrelozField.h"
#include "app/shell/tools/NastaveniStanice.h"
#include "app/shell/tools/NastrojePrvku.h"
#include "app/viewers/base/FmeView.h"
#include "app/viewers/base/NabidkaPrekladu.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/AppContext.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/dialogs/TKalkDialog.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Exercises TNastrojePrvku, whose actions work on whichever control has the focus and on the
// dataset behind it. Priprav signs in and builds the tools, Organizace opens a dataset behind the
// shared zdroj, and Zobraz puts a control into an active window and focuses it, so an action finds
// its target as in the program. Dialogs do not wait for a user: runner hands out queued answers
// and calls OnZobrazeno, where a test can read or fill the dialog. What the tests change in the
// database they put back with SQL of their own, since later tests see the same data.
const QString EditacniRezim = QStringLiteral("Nelze provést občerstvení, datový zdroj je zřejmě v editačním režimu");

class NastrojePrvkuTest : public ProhlizeceTest {
protected:
    void Priprav(const QString& login = QStringLiteral("DEMOSPRAVCE"))
    {
        Prihlas(login);
        nastroje = std::make_unique<TNastrojePrvku>(TDbZakl::Current());
    }
    // Undone from the outside in: the window with controls bound to the data source, then the
    // dataset, then the tools whose actions the window carried, and last the session under them
    // all.
    void TearDown() override
    {
        okno.reset();
        data.reset();
        nastroje.reset();
        ProhlizeceTest::TearDown();
    }
    // The demo organisations, their id and name, in a dataset of the system.
    TSQLQuovaDataSet& Organizace(const QString& trida = QStringLiteral("OBSUOR"))
    {
        // A second call replaces the dataset, so a reference returned by an earlier call must not
        // be used after it. Controls bound to zdroj need no new binding; they follow it to the new
        // dataset.
        data = std::make_unique<TKWQuery>();
        // Uses the session of the login, the same one the tools work in.
        data->SetConnection(&Session());
        // Ordered by identifier, so the current record after opening is the one with the lowest id
        // and stays the same from run to run.
        data->SetCommandText(QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = '%1' "
                                            "ORDER BY ID_OBJCT")
                                 .arg(trida));
        data->Open();
        zdroj.SetDataSet(data.get());
        return *data;
    }
    // A shown, active window holding the control, which gets the focus;
    // the tools' actions are the window's.
    template <class T>
    T* Zobraz(T* prvek)
    {
        // Replaces the window of an earlier call, and the control in it goes too.
        okno = std::make_unique<QWidget>();
        auto* rozlozeni = new QVBoxLayout(okno.get());
        // The layout makes the window the control's parent, so the window deletes it. Pass a
        // control made with new, never one on the stack.
        rozlozeni->addWidget(prvek);
        // A shortcut fires only for an action that belongs to a widget of the active window;
        // without this the F5 and Ctrl+O key presses would reach nothing.
        okno->addActions({nastroje->ActQueRefresh(), nastroje->ActKalkulator()});
        okno->show();
        QApplication::setActiveWindow(okno.get());
        prvek->setFocus();
        // An EXPECT and not an ASSERT, because ASSERT returns without a value and this function
        // has to return the control.
        EXPECT_TRUE(QTest::qWaitForWindowActive(okno.get()));
        return prvek;
    }
    // Call Organizace first: the edit is bound to zdroj and finds its field in the dataset there.
    TKDBEdit* EditNazvu()
    {
        auto* edit = new TKDBEdit;
        edit->SetDataSource(&zdroj);
        edit->SetDataField(QStringLiteral("NAZEV_OBJCT"));
        return Zobraz(edit);
    }
    static void Vytvor(const QString& jmeno, const QString& vysledek, bool sAkterem)
    {
        // With an actor the header becomes "name(IdObjct bigint, IdActor bigint DEFAULT NULL)";
        // without one, the second parameter is missing altogether. The body stands between $$
        // marks, so the result expression can contain quotes of its own.
        Pg(QStringLiteral("CREATE OR REPLACE FUNCTION %1(IdObjct bigint%2) RETURNS text LANGUAGE sql AS "
                          "$$ SELECT %3 $$")
               .arg(jmeno, sAkterem ? QStringLiteral(", IdActor bigint DEFAULT NULL") : QString(), vysledek));
    }

    std::unique_ptr<TNastrojePrvku> nastroje;
    std::unique_ptr<TKWQuery> data;
    TDataSource zdroj;
    std::unique_ptr<QWidget> okno;
};

TEST_F(NastrojePrvkuTest, TheCalculatorWritesOnlyIntoAControlThatTakesIt)
{
    Priprav();
    Organizace();
    // The controls live on the stack and are never shown: VlozDoPrvku takes its target as a
    // parameter and needs no focus.
    QLineEdit edit;
    QLineEdit jenCteni;
    jenCteni.setReadOnly(true);
    QPlainTextEdit memo;
    QPlainTextEdit memoJenCteni;
    memoJenCteni.setReadOnly(true);
    // Neither data control is read-only itself; they refuse the value because the dataset is only
    // being browsed.
    TKDBEdit dbEdit;
    dbEdit.SetDataSource(&zdroj);
    dbEdit.SetDataField(QStringLiteral("NAZEV_OBJCT"));
    TKDBMemo dbMemo;
    dbMemo.SetDataSource(&zdroj);
    dbMemo.SetDataField(QStringLiteral("NAZEV_OBJCT"));
    QWidget jiny;
    // The last case passes a null pointer, which must be refused like a control that takes no
    // text.
    const struct {
        const char* popis;
        QWidget* prvek;
        bool bere;
    } pripady[] = {{"edit", &edit, true},
                   {"read-only edit", &jenCteni, false},
                   {"memo", &memo, true},
                   {"read-only memo", &memoJenCteni, false},
                   {"data edit in browse", &dbEdit, false},
                   {"data memo in browse", &dbMemo, false},
                   {"no edit", &jiny, false},
                   {"nothing", nullptr, false}};
    for (const auto& p : pripady)
        EXPECT_EQ(TNastrojePrvku::VlozDoPrvku(p.prvek, QStringLiteral("42")), p.bere) << p.popis;
    // The return value alone would not show that the text arrived, or that the refusing edit
    // stayed empty.
    EXPECT_EQ(edit.text(), QStringLiteral("42"));
    EXPECT_TRUE(jenCteni.text().isEmpty());

    // In edit the data controls take the value; a read-only one still not.
    data->Edit();
    EXPECT_TRUE(TNastrojePrvku::VlozDoPrvku(&dbMemo, QStringLiteral("7")));
    // The control's own read-only flag wins even though the dataset is in edit.
    dbEdit.SetReadOnly(true);
    EXPECT_FALSE(TNastrojePrvku::VlozDoPrvku(&dbEdit, QStringLiteral("7")));
    // Drops the 7 written into the memo, so the organisation's name in the database stays as it
    // was.
    data->Cancel();

    // The start value is the selected number, 0 for anything else.
    edit.setText(QStringLiteral("12,5 Kč"));
    edit.setSelection(0, 4);
    // The selection covers the four characters "12,5", read with a decimal comma as 12.5. With the
    // whole text selected, "12,5 Kč" is no number, and the result is 0 rather than the leading
    // part.
    EXPECT_DOUBLE_EQ(TNastrojePrvku::PocatecniHodnota(&edit), 12.5);
    edit.selectAll();
    EXPECT_DOUBLE_EQ(TNastrojePrvku::PocatecniHodnota(&edit), 0);
    EXPECT_DOUBLE_EQ(TNastrojePrvku::PocatecniHodnota(&jiny), 0);
}

TEST_F(NastrojePrvkuTest, CtrlOOverAReadOnlyEditShowsTheCalculatorAndLeavesTheEdit)
{
    Priprav();
    auto* edit = Zobraz(new QLineEdit(QStringLiteral("15")));
    edit->setReadOnly(true);
    edit->selectAll();
    // Runs while the calculator is open and sets a number different from the edit's 15; the OK
    // that follows would put 99 into an edit that accepted it.
    runner->OnZobrazeno = [this](QDialog&) { nastroje->KalkDialog().SetNumber(99); };
    runner->Odpovez(mrOk);
    QTest::keyClick(edit, Qt::Key_O, Qt::ControlModifier);
    // The queued answer was used up, so the calculator did open. Without this check the unchanged
    // text would also pass if the shortcut had not fired at all.
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0) << "the calculator did not run";
    EXPECT_EQ(edit->text(), QStringLiteral("15"));
}

TEST_F(NastrojePrvkuTest, F5RefreshesABrowsedListAndRefusesAnEditedOrClosedOne)
{
    Priprav();
    TSQLQuovaDataSet& organizace = Organizace();
    // Counted before the new organisation is inserted, so the refresh has to show exactly one
    // record more.
    const int pred = organizace.RecordCount();
    auto* mrizka = new TKDBGrid;
    mrizka->SetDataSource(&zdroj);
    Zobraz(mrizka);
    // Inserted past the open dataset, which does not know about the row until it is read again.
    const QString nova = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Nová organizace F5"));
    // The first refresh goes by the key and so tests the shortcut too; the later ones call the
    // handler directly.
    QTest::keyClick(mrizka, Qt::Key_F5);
    EXPECT_EQ(organizace.RecordCount(), pred + 1);
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();

    organizace.Edit();
    nastroje->ActQueRefreshExecute();
    EXPECT_EQ(Zpravy(), QStringList{EditacniRezim});
    // Leaves the edit state and clears the messages, so that the closed dataset is judged alone
    // and the whole list can be compared.
    organizace.Cancel();
    VymazZpravy();
    organizace.Close();
    nastroje->ActQueRefreshExecute();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Nelze provést občerstvení, datový zdroj NENÍ v režimu Active")});
    // Removes the added organisation, which other tests would otherwise count.
    Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(nova));
}

TEST_F(NastrojePrvkuTest, F5OverAPlainControlSaysItIsNotDataOriented)
{
    Priprav();
    Zobraz(new QLineEdit);
    // A plain line edit has no data source, so there is nothing to refresh and the user gets a
    // message instead.
    nastroje->ActQueRefreshExecute();
    ASSERT_EQ(Zpravy().size(), 1);
    EXPECT_TRUE(Zpravy().constFirst().startsWith(QStringLiteral("Zaměřený prvek není datově orientovaný.")));
}

TEST_F(NastrojePrvkuTest, AltGrQTypesABackslashInsteadOfTheDataSourceWindow)
{
    Priprav();
    auto* edit = Zobraz(new QLineEdit(QStringLiteral("C:")));
    // Puts the cursor at the end with nothing selected, so that the backslash is added to "C:" and
    // replaces nothing.
    edit->end(false);
    // AltGr arrives as Ctrl and Alt together, so the group switch modifier is what tells it from
    // the real shortcut. The two calls in this test differ in that modifier alone.
    nastroje->ActVlastnostiTabulkyExecute(Qt::ControlModifier | Qt::AltModifier | Qt::GroupSwitchModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("C:\\"));
    EXPECT_TRUE(Zpravy().isEmpty());
    // Ctrl+Alt+Q itself over a control without data warns.
    nastroje->ActVlastnostiTabulkyExecute(Qt::ControlModifier | Qt::AltModifier);
    // A single entry in the list also confirms that the AltGr call before it gave no warning.
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Prvek není datově orientovaný - není co zobrazit")});
}

TEST_F(NastrojePrvkuTest, TheInformationProcedureIsTheLongestOneOfTheClassOrItsParents)
{
    Priprav();
    // Two procedures of different length and shape: the shorter takes just the object, the longer
    // also an actor. Their answers begin with different words, so the text shown tells which one
    // ran.
    Vytvor(QStringLiteral("U_Ext_Info_OBSU"), QStringLiteral("'Kontakt ' || IdObjct"), false);
    Vytvor(QStringLiteral("U_Ext_Info_OBSUOR"), QStringLiteral("'Organizace ' || IdObjct || '/' || coalesce(IdActor, 0)"),
           true);
    TDbZakl& zakl = TDbZakl::Current();
    // The procedure with the longest matching beginning of the class wins. OBSUORXY has none of
    // its own and falls back to the one for OBSUOR; OBSUOS shares only OBSU with them and gets
    // that one; OBPD matches neither and gives an empty name.
    const struct {
        const char* trida;
        const char* procedura;
    } pripady[] = {{"OBSUOR", "U_Ext_Info_OBSUOR"}, {"OBSUORXY", "U_Ext_Info_OBSUOR"},
                   {"OBSUOS", "U_Ext_Info_OBSU"},   {"OBSU", "U_Ext_Info_OBSU"},
                   {"OBPD", ""},                    {"OB", ""}};
    // Compared in upper case, because PostgreSQL folds unquoted names to lower case and the name
    // may come back in that form.
    for (const auto& p : pripady)
        EXPECT_EQ(TNastrojePrvku::DejProceduruInfo(zakl, QString::fromUtf8(p.trida)).toUpper(),
                  QString::fromUtf8(p.procedura).toUpper())
            << p.trida;

    // Ctrl+I over the organisation's name shows what its procedure answers.
    TSQLQuovaDataSet& organizace = Organizace();
    const QString id = organizace.FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
    // Focusing the name is enough: the tool takes the object from the record behind the control.
    EditNazvu();
    QString caption;
    QString text;
    // The texts are copied while the dialog is open, because the test does not hold on to the
    // dialog afterwards.
    runner->OnZobrazeno = [&](QDialog& d) {
        caption = d.windowTitle();
        if (auto* memo = d.findChild<QPlainTextEdit*>())
            text = memo->toPlainText();
    };
    runner->Odpovez(mrCancel);
    nastroje->ActUserInfoObjViewExecute(false);
    EXPECT_EQ(caption, QStringLiteral("Uživatelský náhled na objekt: \"%1\"")
                           .arg(organizace.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString()));
    // The part after the id depends on the actor passed, so just the beginning is compared. The
    // word "Organizace" proves that the procedure of the class ran and not the one of its parent.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Organizace ") + id)) << text.toStdString();
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();

    // Shift+Ctrl+I on an object without an actor (a product) warns and shows nothing.
    Organizace(Hodnota("SELECT min(TRIDA_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBPD%'"));
    VymazZpravy();
    nastroje->ActUserInfoObjViewExecute(true);
    // The one dialog counted is that of the first call; the second ended with the warning.
    EXPECT_EQ(runner->Spustena().size(), 1);
    ASSERT_EQ(Zpravy().size(), 1);
    EXPECT_EQ(Zpravy().constFirst(), QStringLiteral("Pro tento objekt není určen aktér"));
    // A procedure left behind would be found for these classes by later tests and by the program
    // itself.
    Pg(QStringLiteral("DROP FUNCTION U_Ext_Info_OBSU; DROP FUNCTION U_Ext_Info_OBSUOR"));
}

TEST_F(NastrojePrvkuTest, WithoutAnyObjectTheUserViewWarns)
{
    Priprav();
    Zobraz(new QLineEdit);
    nastroje->ActUserInfoObjViewExecute(false);
    ASSERT_EQ(Zpravy().size(), 1);
    EXPECT_TRUE(Zpravy().constFirst().startsWith(QStringLiteral("Není zaměřen datově orientovaný prvek, ani funkce")));
}

TEST_F(NastrojePrvkuTest, TheClientLogLevelIsTheServerVariableAndAChoiceSetsIt)
{
    Priprav();
    // Reads the variable from the session at every call, so the test sees the server's value and
    // not one remembered by the tools.
    const auto uroven = [this] { return Session().DejSQLInt(QStringLiteral("SET :Result = DbgLogWriteClientLevel"), -1); };
    TKModalniOdpoved odpoved{mrOk};
    // The index counts from zero while the levels do not follow it directly: index 2 ends as level
    // 3 on the server.
    odpoved.Index = 2;
    QString predvolba;
    // Notes which radio button is checked as the dialog is shown.
    runner->OnZobrazeno = [&](QDialog& d) {
        for (QRadioButton* b : d.findChildren<QRadioButton*>())
            if (b->isChecked())
                predvolba = b->text();
    };
    runner->PridejOdpoved(odpoved);
    nastroje->ActCfgDbgClientLevelExecute();
    EXPECT_EQ(predvolba, QStringLiteral("Vstupy/výstupy do/z SQL rutin"));
    EXPECT_EQ(uroven(), 3);
    // A cancelled choice keeps it.
    runner->Odpovez(mrCancel);
    nastroje->ActCfgDbgClientLevelExecute();
    // The level set by the first choice must survive; a cancel that wrote a default would show
    // here.
    EXPECT_EQ(uroven(), 3);
}

TEST_F(NastrojePrvkuTest, TheClassQueriesAreRewrittenAndTheChangeFlagCleared)
{
    Priprav();
    // Spoils one class query on purpose, so that the rewriting leaves a visible trace.
    Pg(QStringLiteral("UPDATE TSMTRI SET SQL_ONE_SMTRI = 'stará' WHERE KOD_TRIDY_SMTRI = 'OBSUOR'"));
    // Raises the flag first; otherwise it could be down already and its clearing would prove
    // nothing.
    TDbZakl::Current().GlobInfo().ZapisPromennouBool(QStringLiteral("LUMRAVIA"), QStringLiteral("ZMENA_STD_SEZNAMU_FIELDU"),
                                                     true);
    nastroje->ActRefrDotazyDatTridExecute();
    ASSERT_FALSE(Zpravy().isEmpty());
    EXPECT_EQ(Zpravy().constLast(), QStringLiteral("SQL dotazy všech tříd v TSMTRI byly přepsány."));
    EXPECT_NE(Hodnota("SELECT SQL_ONE_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OBSUOR'"), QStringLiteral("stará"));
    // The fallback is true, so a missing variable would fail the check: the flag has to be stored
    // as false.
    EXPECT_FALSE(TDbZakl::Current().GlobInfo().DejPromennouBool(QStringLiteral("LUMRAVIA"),
                                                                QStringLiteral("ZMENA_STD_SEZNAMU_FIELDU"), true));
}

TEST_F(NastrojePrvkuTest, TheFieldViewerNeedsADeveloperOrTheInstallationsSetting)
{
    Priprav(QStringLiteral("DEMOOBCHODNIK"));
    // Called by hand, as the program would after a login; for this user it leaves the viewer's
    // shortcut empty.
    nastroje->PoPrihlaseni();
    EXPECT_TRUE(nastroje->ActViewField()->shortcut().isEmpty());
    EXPECT_FALSE(nastroje->ItMenuKonfigHintTechNaz()->isChecked());
    nastroje->ItMenuKonfigHintTechNazClick();
    EXPECT_TRUE(nastroje->ItMenuKonfigHintTechNaz()->isChecked());
    // Technical hints alone do not give the viewer to a plain user.
    EXPECT_FALSE(nastroje->ProhlizecFielduPovolen());
    EXPECT_TRUE(nastroje->ActViewField()->shortcut().isEmpty());
    // Takes effect without a new login, as the permission is worked out again when asked.
    Pg(QStringLiteral("CALL GLINF_SetString('LUMRAVIA', 'PROHLIZEC_FIELDU_VSEM', 'True')"));
    EXPECT_TRUE(nastroje->ProhlizecFielduPovolen());
    nastroje->ItMenuKonfigHintTechNazClick();
    // The installation's setting is still there, yet the permission is gone with the hints: a
    // plain user needs both at once.
    EXPECT_FALSE(nastroje->ProhlizecFielduPovolen());
    // The setting holds for the whole installation, so it would open the viewer to users in other
    // tests.
    Pg(QStringLiteral("DELETE FROM TGLINF WHERE PROMENNA_GLINF = 'PROHLIZEC_FIELDU_VSEM'"));
}

TEST_F(NastrojePrvkuTest, TranslationIsOfferedForATranslatableFieldOfAnObject)
{
    // The %1 is filled with true at the start and with false at the end, so one statement both
    // sets and restores the flag.
    const char* prekladat = "UPDATE TSMFLD SET PREKLADAT_SMFLD = %1 WHERE ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM "
                            "WHERE NAZEV_TECH_SMKOM = 'NAZEV_OBJCT')";
    // Runs before the login, so that field definitions read from then on already carry the flag.
    Pg(QString::fromLatin1(prekladat).arg(QStringLiteral("true")));
    Priprav();
    // A local object that refers to the tools; it is gone at the end of the test, before TearDown
    // releases them.
    TNastaveniStanice nastaveni(TDbZakl::Current(), nastroje.get());
    TSQLQuovaDataSet& organizace = Organizace();
    EditNazvu();
    nastroje->PopMnPrelozFieldPopup();
    EXPECT_TRUE(nastroje->KXItemPrelozField()->isEnabled());
    // Opening the popup does more than enable the item: it also hands the field and the object to
    // the dialog, so a click translates what had the focus.
    EXPECT_EQ(nastroje->PrelozFieldDialog().NazevFieldu(), QStringLiteral("NAZEV_OBJCT"));
    EXPECT_EQ(nastroje->PrelozFieldDialog().IdObjektu(), organizace.FieldByName(QStringLiteral("ID_OBJCT"))->AsString());
    nastaveni.ActPrelozFieldUpdate();
    EXPECT_TRUE(nastaveni.ActPrelozField()->isEnabled());
    EXPECT_EQ(nastaveni.ActPrelozField()->data().toInt(), 1);

    // Over a plain edit neither is offered.
    Zobraz(new QLineEdit);
    // Zobraz has replaced the window, so the name edit is gone and the focus is on a control
    // without a field; both offers have to be worked out again.
    nastroje->PopMnPrelozFieldPopup();
    EXPECT_FALSE(nastroje->KXItemPrelozField()->isEnabled());
    nastaveni.ActPrelozFieldUpdate();
    EXPECT_FALSE(nastaveni.ActPrelozField()->isEnabled());
    Pg(QString::fromLatin1(prekladat).arg(QStringLiteral("false")));
}

// The translation item in the context menus of a viewer: the name edit's
// standard menu ends with it, enabled for the translatable name; a plain
// grid of the viewer shows the translation popup; a list frame's own menu
// gets the item while shown. Outside a viewer nothing is added.
TEST_F(NastrojePrvkuTest, AViewersControlsOfferTheTranslationInTheirContextMenu)
{
    const char* prekladat = "UPDATE TSMFLD SET PREKLADAT_SMFLD = %1 WHERE ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM "
                            "WHERE NAZEV_TECH_SMKOM = 'NAZEV_OBJCT')";
    Pg(QString::fromLatin1(prekladat).arg(QStringLiteral("true")));
    // An ASSERT leaves the test at once, so the restoring is tied to the scope. The guards run in
    // reverse order: first the tools leave the context, then the flag goes back.
    auto vratit = qScopeGuard([&] { Pg(QString::fromLatin1(prekladat).arg(QStringLiteral("false"))); });
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    // The tools are placed in the application context instead of the fixture's member, because the
    // viewer's own controls have to find them there.
    TNastrojePrvku& tools = TAppContext::Current().Set(std::make_unique<TNastrojePrvku>(TDbZakl::Current()));
    auto odebrat = qScopeGuard([] { TAppContext::Current().Remove<TNastrojePrvku>(); });
    const QString id = IdObjektu(QStringLiteral("OBSUOR"), QStringLiteral("Pekárna U Splavu s.r.o."));
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    TFmView* prohlizec = Prohlizec(id);
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();

    // Opens the context menu of the widget and reads the menu shown.
    struct TNabidka {
        QStringList Texty;
        bool Prelozit = false;
    };
    // Returns what the menu held while it was open. An empty list means that no menu appeared.
    const auto nabidka = [&](QWidget* cil) {
        TNabidka videno;
        // Queued before the event is sent, since a menu may run an event loop of its own and hold
        // the sender until it closes; the timer then fires inside that loop.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* a : menu->actions())
                if (!a->isSeparator())
                    videno.Texty << a->text();
            // Read while the menu is still open: the item is shared by all the menus, and its
            // state belongs to the control it was last opened over.
            videno.Prelozit = tools.KXItemPrelozField()->isEnabled();
            menu->close();
        });
        const QPoint bod(4, 4);
        QContextMenuEvent udalost(QContextMenuEvent::Mouse, bod, cil->mapToGlobal(bod));
        QApplication::sendEvent(cil, &udalost);
        // A menu that was merely popped up returns at once; this lets the timer run before videno,
        // which it holds by reference, goes out of scope.
        QCoreApplication::processEvents();
        return videno;
    };

    QLineEdit* nazev = nullptr;
    for (QLineEdit* edit : prohlizec->findChildren<QLineEdit*>())
        if (TNabidkaPrekladu::PrvekPrekladu(edit)) {
            // The edit is recognised by the field behind it rather than by its name or place in
            // the viewer.
            const TKVazbaDat vazba = TNastrojePrvku::DejObjektPrvku(edit);
            if (vazba.Field && vazba.Field->FieldName() == QLatin1String("NAZEV_OBJCT"))
                nazev = edit;
        }
    ASSERT_NE(nazev, nullptr);
    TNabidka videno = nabidka(nazev);
    ASSERT_FALSE(videno.Texty.isEmpty());
    EXPECT_EQ(videno.Texty.last(), QStringLiteral("Přeložit"));
    // More than one item: the translation was added to the edit's standard menu and did not
    // replace it.
    EXPECT_GT(videno.Texty.size(), 1);
    EXPECT_TRUE(videno.Prelozit);
    EXPECT_EQ(tools.PrelozFieldDialog().NazevFieldu(), QStringLiteral("NAZEV_OBJCT"));
    EXPECT_EQ(tools.PrelozFieldDialog().IdObjektu(), id);

    TSQLQuovaDataSet& organizace = Organizace();
    // The viewer as parent is what makes the grid one of its controls; zdroj gives it the
    // fixture's own dataset.
    auto* mrizka = new TKDBGrid(prohlizec);
    mrizka->SetDataSource(&zdroj);
    mrizka->show();
    // The viewport is the part of a grid that receives the mouse, so the event is sent there.
    videno = nabidka(mrizka->viewport());
    EXPECT_EQ(videno.Texty, QStringList{QStringLiteral("Přeložit")});

    QMenu vlastni;
    vlastni.addAction(QStringLiteral("Prohlížeč"));
    mrizka->setContextMenuPolicy(Qt::CustomContextMenu);
    // Stands in for a list frame that opens its own menu on request, knowing nothing of the
    // translation.
    QObject::connect(mrizka, &QWidget::customContextMenuRequested, &vlastni,
            [&](const QPoint& bod) { vlastni.popup(mrizka->viewport()->mapToGlobal(bod)); });
    // Opened twice, because an item left over from the first time would make three entries in the
    // second.
    for (int i = 0; i < 2; ++i) {
        videno = nabidka(mrizka->viewport());
        EXPECT_EQ(videno.Texty, (QStringList{QStringLiteral("Prohlížeč"), QStringLiteral("Přeložit")})) << i;
    }
    // Once hidden, the frame's menu is its own again.
    QCoreApplication::processEvents();
    EXPECT_EQ(vlastni.actions().size(), 1);
    // Deleted by hand before its dataset is closed and replaced, though the viewer would otherwise
    // delete it as its child.
    delete mrizka;
    organizace.Close();

    // The same edit outside a viewer keeps the plain menu.
    Organizace();
    QWidget mimo;
    auto* edit = new TKDBEdit(&mimo);
    edit->SetDataSource(&zdroj);
    edit->SetDataField(QStringLiteral("NAZEV_OBJCT"));
    mimo.show();
    videno = nabidka(edit);
    // Proves that a menu did open; without it the missing item would also pass when nothing was
    // shown.
    EXPECT_FALSE(videno.Texty.isEmpty());
    EXPECT_FALSE(videno.Texty.contains(QStringLiteral("Přeložit")));
}

} // namespace
