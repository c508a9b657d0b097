/*
 * Checks how the filter panel, the quick bar and the filter editor turn what is set in their
 * widgets into parameters, expressions and descriptions, and back again. The panel tests log a
 * user in to the suite's shared branch, the quick bar tests use bare widgets and a fixed date, and
 * the editor tests an in-memory dataset. Modal windows are scripted: the answer or hook goes to
 * the runner before the click or call that opens the window. Rows put into TLANGS and TDEFTF are
 * deleted again, because later tests of the suite see the same database.
 */
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/filters/TDruhFiltruObecny.h"
#include "nonvisual/filters/TKFilterAL.h"
#include "nonvisual/framework/TKBaseGlobInfo.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKFilterParams.h"
#include "platform/data/TField.h"
#include "platform/Exception.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/dialogs/TFolderChoiceDialog.h"
#include "visual/dialogs/TFormCiselnikProHodnotu.h"
#include "visual/trees/TKDBTreeFolders.h"
#include "visual/filters/KFramyFiltru.h"
#include "visual/filters/TFormFilterEditace.h"
#include "visual/filters/TFrameFiltryObec.h"
#include "visual/filters/TFrameFiltryUlozene.h"
#include "visual/filters/TKFiltrSection.h"
#include "visual/filters/TKPanelFiltry.h"
#include "visual/filters/TKUserFilter.h"
#include "visual/filters/TKXFilterBarObecny.h"
#include "visual/forms/IMainWindow.h"
#include "visual/support/OknoEditu.h"
#include "visual/support/VisualFixture.h"

#include "common/QtPrint.h"
#include "common/TestBranch.h"
#include "kernel/KernelTestSql.h"
#include "platform/support/TMemDataSet.h"
#include "visual/forms/TKUserDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QApplication>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace filtry_obecne_a_ulozene_test {

// A filter panel over the master branch, its frames made by the registered
// frames through the null window.
class PanelFiltruTest : public BranchVisualTest {
protected:
    // The login comes first, as the panel works on the global session, and the frames are
    // registered before a panel exists that could ask for them.
    void SetUp() override
    {
        BranchVisualTest::SetUp();
        RegistrujFramyFiltru();
        panel = std::make_unique<TKPanelFiltry>();
        panel->resize(260, 700);
        panel->show();
    }
    void TearDown() override
    {
        // The panel goes while the session it works on is still logged in; the base ends the
        // login.
        panel.reset();
        BranchVisualTest::TearDown();
    }
    // Null when the panel has no general frame or one of another type, so a test sets the class
    // with SetKodTridy before it uses the result.
    TFrameFiltryObec* Obecny() const { return qobject_cast<TFrameFiltryObec*>(panel->FrameFiltrObecny()); }
    TFrameFiltryUlozene* Ulozeny() const { return qobject_cast<TFrameFiltryUlozene*>(panel->FrameFiltrUloz()); }
    TKFilterParam* Param(const char* jmeno) const
    {
        // Dereferences the general frame unchecked: call it only after SetKodTridy has brought the
        // frame up.
        return Obecny()->GetParams()->DejParam(QString::fromLatin1(jmeno));
    }
    // Types into the edit and leaves it, as a user does.
    static void Napis(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
        // Return makes a QLineEdit emit editingFinished, which setText and clear do not, so the
        // typed text counts as entered without the focus having to move.
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QStringList Zpravy() const
    {
        QStringList texty;
        for (const auto& r : interaction->Requests())
            texty << r.Text;
        return texty;
    }

    std::unique_ptr<TKPanelFiltry> panel;
};

TEST_F(PanelFiltruTest, GeneralSectionOverContacts)
{
    panel->SetKodTridy(QStringLiteral("OBSUOR"));
    ASSERT_NE(Obecny(), nullptr);
    TKFiltrSection* sekce = panel->Sekce(kfsObecny);
    EXPECT_EQ(sekce->Caption(), QStringLiteral("Obecný filtr (všechny druhy)"));
    // Throughout these tests 59 is the section's picture while nothing is filtered and 60 the one
    // while a filter is in force.
    EXPECT_EQ(sekce->ImageIndex(), 59);
    QStringList druhy;
    for (int i = 0; i < Obecny()->KComboBoxDatum()->count(); ++i)
        druhy << Obecny()->KComboBoxDatum()->itemText(i);
    // The texts are joined with a bar so that one search covers all the items of the combo.
    EXPECT_FALSE(druhy.join('|').contains(QStringLiteral("(DUO)")));
    EXPECT_FALSE(druhy.join('|').contains(QStringLiteral("(ÚO)")));
    // The fields take the panel's width rather than run on under its edge,
    // also when the section scrolls.
    panel->resize(250, 260);
    // The resize reaches the nested layouts through posted events; without this the positions
    // below would be measured on the old layout.
    QApplication::processEvents();
    auto* posuv = qobject_cast<QScrollArea*>(sekce);
    ASSERT_NE(posuv, nullptr);
    const QWidget* datum = Obecny()->KComboBoxDatum();
    // The point (width, 0) is the combo's right edge. Mapped into the viewport it must not exceed
    // the viewport's width, or part of the field would be cut off.
    EXPECT_LE(datum->mapTo(posuv->viewport(), QPoint(datum->width(), 0)).x(), posuv->viewport()->width());

    // Words alone: no condition, but the section shows a filter and the
    // list gets the words.
    Obecny()->ComboSearchSlovo()->setEditText(QStringLiteral("faktura"));
    // Setting the text from code does not emit editingFinished, so the signal is sent by hand to
    // stand for leaving the field.
    Q_EMIT Obecny()->ComboSearchSlovo()->lineEdit()->editingFinished();
    EXPECT_EQ(sekce->ImageIndex(), 60);
    // The words travel beside the expression: Vyraz stays empty while Slova and Kde carry the
    // search, which is why the filter is needed here as its full-text type.
    auto* filtr = dynamic_cast<TKFilterFullText*>(panel->DejFiltr(kfsObecny));
    ASSERT_NE(filtr, nullptr);
    EXPECT_TRUE(filtr->Vyraz().isEmpty());
    EXPECT_EQ(filtr->Slova(), QStringLiteral("faktura"));
    EXPECT_EQ(filtr->Kde(), kdeNazevZacatkySlov);
    EXPECT_EQ(filtr->Popis(), QStringLiteral("Obsahuje v názvu slovo začínající: faktura"));
}

TEST_F(PanelFiltruTest, AnAuthorWithoutAuthorisedPersonsFiltersNothing)
{
    panel->SetKodTridy(QStringLiteral("OBSUOR"));
    // The value goes straight into the parameter, past the widgets, so the filter has to be told
    // of the change by the call that follows.
    Param("ID_AUTOR")->SetValue(idUzivatele);
    Obecny()->KFilterAL().ZmenaParametru();
    // An author alone leaves the picture, the expression and the description as if nothing were
    // set. Ticking the authorised persons' box turns the same ID into (ID_AUTOR_OBJCT = ID) and
    // the picture into 60.
    EXPECT_EQ(panel->Sekce(kfsObecny)->ImageIndex(), 59);
    EXPECT_TRUE(panel->DejFiltr(kfsObecny)->Vyraz().isEmpty());
    EXPECT_TRUE(panel->DejFiltr(kfsObecny)->Popis().isEmpty());
    QTest::mouseClick(Obecny()->ChBoxAutOsoby(), Qt::LeftButton);
    EXPECT_EQ(panel->DejFiltr(kfsObecny)->Vyraz(), QStringLiteral("(ID_AUTOR_OBJCT = %1)").arg(idUzivatele));
    EXPECT_EQ(panel->Sekce(kfsObecny)->ImageIndex(), 60);
}

TEST_F(PanelFiltruTest, ANonIntegerNumberOfDaysIsToldAndTheRestIsTaken)
{
    panel->SetKodTridy(QStringLiteral("OBDMSMCN"));
    // Qt gives the keyboard focus only within an active window, and Napis depends on the focus.
    panel->activateWindow();
    Obecny()->EditCisRada()->setText(QStringLiteral("SM"));
    Napis(Obecny()->KEditPlanKonec(), QStringLiteral("5x"));
    EXPECT_TRUE(Zpravy().contains(TDruhFiltruObecny::ChybaPoctuDni())) << Zpravy().join('|').toStdString();
    // The refused 5x leaves its parameter empty instead of a partial 5, while the series SM still
    // gets through. The expression therefore holds the series condition alone.
    EXPECT_EQ(Param("POCET_DNI_ETAPY")->Value().toString(), QString());
    EXPECT_EQ(Param("CIS_RADA")->Value().toString(), QStringLiteral("SM"));
    EXPECT_EQ(panel->DejFiltr(kfsObecny)->Vyraz(), QStringLiteral("CIS_RADA_OBJCT = \"SM\""));
}

TEST_F(PanelFiltruTest, FullTextSwitchedOffFallsBackToNames)
{
    // Installed before the click so that its sound is recorded. The reference stays valid after
    // the call because the context owns the recorder.
    TZaznamZvuku& zvuky = TZaznamZvuku::Instaluj();
    // A non-empty value switches the full text off here; the last line of the test puts the empty
    // one back.
    DejGlobInfo()->SetFulltxtRefrOnline(QStringLiteral("X"));
    panel->SetKodTridy(QStringLiteral("OBSUOR"));
    // The radio click only sounds; the choice goes back.
    QTest::mouseClick(Obecny()->RGrpKdeObsahuje()->button(0), Qt::LeftButton);
    EXPECT_EQ(zvuky.Udalosti, QStringList{QStringLiteral("SystemExclamation")});
    // Button 0 was clicked, yet the group and the parameter both have to stand at 3, the choice
    // that searches the names.
    EXPECT_EQ(Obecny()->RGrpKdeObsahuje()->checkedId(), 3);
    EXPECT_EQ(Param("WORDS_KDE")->Value().toInt(), 3);
    // A stored choice of the text is told and falls back as well.
    Param("WORDS_KDE")->SetValue(1);
    // Carries the parameters to the widgets, the way a stored filter arrives. The value 1 set
    // above asks for the text search, so this path gives a message where the click gave only a
    // sound.
    Obecny()->DoParamsToVisual();
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Fulltextový systém je vypnut - požadovanou činnost nelze provést")));
    EXPECT_EQ(Obecny()->RGrpKdeObsahuje()->checkedId(), 3);
    // A failed EXPECT does not end the test, so the switch is put back after a failed check too.
    DejGlobInfo()->SetFulltxtRefrOnline(QString());
}

TEST_F(PanelFiltruTest, TheCodeListWindowLocatesClearsAndCancels)
{
    // Two rows of the test's own, so that the value looked for is known to exist; the last line
    // removes them from the shared database.
    test::Pg(Admin, QStringLiteral("INSERT INTO TLANGS (LANG_LANGS, ALPHA3_LANA3_LANGS, NAZEV_LANGS) VALUES "
                                   "('ZZA', 'ZZA', 'Zkušební A'), ('ZZB', 'ZZB', 'Zkušební B')"));
    // hodnota is both input and output: the window starts from ZZB, and confirming without any
    // move gives ZZB back, not ZZA, so the row was located.
    QString hodnota = QStringLiteral("ZZB");
    runner->Odpovez(mrOk);
    ASSERT_TRUE(DejCiselnikProHodnotu(QStringLiteral("TLANGS"), hodnota));
    EXPECT_EQ(hodnota, QStringLiteral("ZZB"));
    // "Vymazat" answers an empty value.
    runner->OnZobrazeno = [](QDialog& okno) {
        for (QPushButton* b : okno.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Vymazat"))
                b->click();
    };
    // This answer carries no result of its own. The hook's click on the button closes the window,
    // and the wait for that is limited to 2000 ms.
    TKModalniOdpoved samo;
    samo.CekatNaZavreni = true;
    samo.MaxCekaniMs = 2000;
    runner->PridejOdpoved(samo);
    ASSERT_TRUE(DejCiselnikProHodnotu(QStringLiteral("TLANGS"), hodnota));
    EXPECT_TRUE(hodnota.isEmpty());
    // Left in place, the hook would press the same button in the windows opened below.
    runner->OnZobrazeno = nullptr;
    hodnota = QStringLiteral("ZZA");
    runner->Odpovez(mrCancel);
    // Cancelling is reported by EAbort rather than by false, and the caller's value stays ZZA.
    EXPECT_THROW(DejCiselnikProHodnotu(QStringLiteral("TLANGS"), hodnota), EAbort);
    EXPECT_EQ(hodnota, QStringLiteral("ZZA"));
    // The products' price groups are a known code list: their window opens.
    runner->Odpovez(mrCancel);
    EXPECT_THROW(DejCiselnikProHodnotu(QStringLiteral("TPROSK"), hodnota), EAbort);
    // With the script used up, the unknown table that follows has no answer waiting for it: it has
    // to end in false and a message, without a window.
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    EXPECT_FALSE(DejCiselnikProHodnotu(QStringLiteral("TNEZNAMA"), hodnota));
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("DejCiselnik - asi není definován LookUp číselník")));
    // The underscore stands for exactly one character in LIKE, so the pattern takes ZZA and ZZB.
    test::Pg(Admin, QStringLiteral("DELETE FROM TLANGS WHERE LANG_LANGS LIKE 'ZZ_'"));
}

TEST_F(PanelFiltruTest, TheFolderComesFromTheFolderChoice)
{
    // One class and the node kinds its folder window has to offer: OBSUOR expects 13 and 20, OBPC
    // only 20.
    struct TPripad {
        const char* Trida;
        std::initializer_list<int> Druhy;
    };
    // A folder object created in the database, so that the ID put on the tree node below belongs
    // to an existing object.
    const QString spisy = test::SqlValue(Admin, "SELECT CREATE_OBJCT('OBSLPS', 'Spisy', $1::bigint)", {idUzivatele});
    // The Databox, and the class's own folders when they are another class.
    for (const TPripad& p : {TPripad{"OBSUOR", {13, 20}}, {"OBPC", {20}}}) {
        panel->SetKodTridy(QString::fromLatin1(p.Trida));
        TFrameFiltryObec& f = *Obecny();
        // A three-state box moves on by one state with each click. Clicking until it is partially
        // checked gives both classes the same start, whatever state the box was in.
        while (f.KChBoxJeVeSlozce()->checkState() != Qt::PartiallyChecked)
            QTest::mouseClick(f.KChBoxJeVeSlozce(), Qt::LeftButton);
        EXPECT_FALSE(f.BtnStrom()->isEnabled()) << "undecided: no folder";
        // In Qt's order the state after partially checked is checked, which is what enables the
        // folder button.
        QTest::mouseClick(f.KChBoxJeVeSlozce(), Qt::LeftButton);
        ASSERT_EQ(f.KChBoxJeVeSlozce()->checkState(), Qt::Checked);
        ASSERT_TRUE(f.BtnStrom()->isEnabled());
        TKFolderTypes ocekavane;
        // Builds the set by bit number: {13, 20} gives a set with just bits 13 and 20, compared as
        // a whole with the tree's own.
        for (int d : p.Druhy)
            ocekavane.set(d);
        TKFolderTypes druhy;
        QString vybrana;
        // Runs while the window is shown, before the scripted OK is given. It notes the node kinds
        // on offer and selects the node that the OK will then confirm.
        runner->OnZobrazeno = [&](QDialog& okno) {
            auto& form = dynamic_cast<TFormFolderChoiceDialog&>(okno);
            druhy = form.KDBTreeFolders()->DruhyUzlu();
            // The new user has no folders of his own: the node stands for one.
            auto* uzel = static_cast<TKTreeNode*>(form.KDBTreeFolders()->TopItem(form.KDBTreeFolders()->TopCount() - 1));
            uzel->SetIdObjektu(spisy);
            form.KDBTreeFolders()->SetSelected(uzel);
            vybrana = spisy;
        };
        runner->Odpovez(mrOk);
        QTest::mouseClick(f.BtnStrom(), Qt::LeftButton);
        // The hook holds references to druhy and vybrana, which end with this pass of the loop. It
        // must also not select a node in the window cancelled below.
        runner->OnZobrazeno = nullptr;
        EXPECT_EQ(druhy, ocekavane) << p.Trida;
        // vybrana is filled only by the hook, so this fails if the window was never shown; the
        // comparisons below could otherwise match on two empty values.
        EXPECT_TRUE(JePlatneId(vybrana)) << vybrana.toStdString();
        EXPECT_EQ(Param("ID_SLOZKY")->Value().toString(), vybrana);
        EXPECT_EQ(f.EdObjSlozka()->IdObjektu(), vybrana);
        // Cancelled: the folder stays.
        runner->Odpovez(mrCancel);
        QTest::mouseClick(f.BtnStrom(), Qt::LeftButton);
        EXPECT_EQ(Param("ID_SLOZKY")->Value().toString(), vybrana);
    }
}

// ---- the quick bar against a fixed today

TEST(TKXFilterBarObecny, IntervalsAgainstAFixedToday)
{
    TKFilterAL al;
    // The parameters are declared before Loaded and the bar need them, against the same day that
    // the bar's Dnes answers.
    TDruhFiltruObecny::DeklarujParametry(*al.Params(), EncodeDate(2026, 3, 10));
    al.Loaded();
    QWidget dok;
    // The bar belongs to dok, which deletes it. al is declared before dok and so outlives the bar
    // that points to it.
    auto* bar = new TKXFilterBarObecny(&dok);
    // Replacing the day and the accounting period keeps the expected dates independent of the day
    // of the run and of any database.
    bar->Dnes = [] { return EncodeDate(2026, 3, 10); };
    bar->UcetniObdobi = [] { return std::pair<TDateTime, TDateTime>(EncodeDate(2026, 1, 1), EncodeDate(2026, 12, 31)); };
    bar->SetFilterAL(&al);
    dok.show();
    bar->DoParamsToVisual();
    TKFilterParams& p = *al.Params();
    const auto hodnota = [&p](const char* jmeno) { return p.DejParam(QString::fromLatin1(jmeno))->Value(); };

    // An interval without a kind picks the record date.
    bar->ComboDatumInt()->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, the signal of a user's choice, so it is sent by
    // hand here and below.
    Q_EMIT bar->ComboDatumInt()->activated(2);
    EXPECT_EQ(bar->ComboDatum()->currentIndex(), 1);
    EXPECT_EQ(hodnota("DATUM_VOLBA").toInt(), 1);
    // Item 2 goes seven days back: 10 March gives 3 March. The end stays 0, which means open, so
    // the expression has only a lower bound.
    EXPECT_EQ(hodnota("DATUM_OD").toDouble(), EncodeDate(2026, 3, 3));
    EXPECT_EQ(hodnota("DATUM_DO").toDouble(), 0);
    EXPECT_EQ(TDruhFiltruObecny::Druh().GetFiltVyraz(p, QStringLiteral("OB"), nullptr),
              QStringLiteral("(DAT_CREATE_OBJCT >= DATE'2026-03-03')"));

    // An item of the interval combo with the bounds it must give, 0 being an open end. From 10
    // March 2026, item 1 goes back a day to 9 March, item 4 a month to 10 February and item 6 a
    // year to 10 March 2025; item 7 takes both ends of the accounting period.
    struct TPripad {
        int polozka;
        TDateTime od;
        TDateTime do_;
    };
    for (const TPripad& c : {TPripad{1, EncodeDate(2026, 3, 9), 0}, TPripad{4, EncodeDate(2026, 2, 10), 0},
                             TPripad{6, EncodeDate(2025, 3, 10), 0},
                             TPripad{7, EncodeDate(2026, 1, 1), EncodeDate(2026, 12, 31)}}) {
        SCOPED_TRACE(c.polozka);
        bar->ComboDatumInt()->setCurrentIndex(c.polozka);
        Q_EMIT bar->ComboDatumInt()->activated(c.polozka);
        EXPECT_EQ(hodnota("DATUM_OD").toDouble(), c.od);
        EXPECT_EQ(hodnota("DATUM_DO").toDouble(), c.do_);
        // Read back, the dates show the same interval.
        bar->ComboDatumInt()->setCurrentIndex(0);
        // The combo was put to 0 first, so the item can only come from the dates: a start of 10
        // February with an open end has to lead back to item 4.
        bar->DoParamsToVisual();
        EXPECT_EQ(bar->ComboDatumInt()->currentIndex(), c.polozka);
    }

    // No kind clears the interval.
    bar->ComboDatum()->setCurrentIndex(0);
    Q_EMIT bar->ComboDatum()->activated(0);
    EXPECT_EQ(bar->ComboDatumInt()->currentIndex(), 0);
    EXPECT_EQ(hodnota("DATUM_OD").toDouble(), 0);
}

TEST(TKXFilterBarObecny, AKindTheBarCannotShowGivesNoDateAfterABarChange)
{
    TKFilterAL al;
    TDruhFiltruObecny::DeklarujParametry(*al.Params(), EncodeDate(2026, 3, 10));
    al.Loaded();
    QWidget dok;
    auto* bar = new TKXFilterBarObecny(&dok);
    bar->Dnes = [] { return EncodeDate(2026, 3, 10); };
    // Both ends 0: no accounting period that the dates below could be taken for.
    bar->UcetniObdobi = [] { return std::pair<TDateTime, TDateTime>(0, 0); };
    bar->SetFilterAL(&al);
    dok.show();
    TKFilterParams& p = *al.Params();
    // A kind the bar has no item for, as the index of -1 below shows. The dates beside it are set
    // as well, so a date condition would have something to work with.
    p.DejParam(QStringLiteral("DATUM_VOLBA"))->SetValue(4);
    p.DejParam(QStringLiteral("DATUM_OD"))->SetValue(2);
    p.DejParam(QStringLiteral("DATUM_DO"))->SetValue(3);
    bar->DoParamsToVisual();
    EXPECT_EQ(bar->ComboDatum()->currentIndex(), -1);
    // A click on another control writes the bar's state back to the parameters, the kind included:
    // the combo has nothing selected, so 4 becomes -1.
    QTest::mouseClick(bar->CheckOdezva(), Qt::LeftButton);
    EXPECT_EQ(p.DejParam(QStringLiteral("DATUM_VOLBA"))->Value().toInt(), -1);
    const QString vyraz = TDruhFiltruObecny::Druh().GetFiltVyraz(p, QStringLiteral("OB"), nullptr);
    EXPECT_FALSE(vyraz.contains(QStringLiteral("DUCOB_OBJCT"))) << vyraz.toStdString();
    // What is left is the condition of the box just ticked. It stands at the very start, so no
    // date condition precedes it.
    EXPECT_TRUE(vyraz.startsWith(QStringLiteral("Exists(SELECT * from TVAZBY, TVAAVI"))) << vyraz.toStdString();
}

// ---- saved filters

class UlozeneFiltryTest : public PanelFiltruTest {
protected:
    // Doubles the apostrophes of the definition for the SQL literal: DATE'2024-03-05' is sent as
    // DATE''2024-03-05''. The name is put in as it is and must contain none. The tests store their
    // filters before they set the panel's class.
    void Uloz(const char* nazev, const QString& definice)
    {
        test::Pg(Admin, QStringLiteral("INSERT INTO TDEFTF (TRIDA_DEFTF, NAZEV_DEFTF, DEFINICE_DEFTF) VALUES "
                                       "('OBSUOR', '%1', '%2')")
                            .arg(QString::fromUtf8(nazev), QString(definice).replace('\'', QStringLiteral("''"))));
    }
    // Reads through the logged-in session, not through Admin, by assigning the query to :RESULT.
    // The query must therefore give a single value, and the tests write its text constants in
    // double quotes.
    static QString Hodnota(const QString& select)
    {
        return DejKSQLConnection()->DejSQLStr(QStringLiteral("SET :RESULT = (") + select + QLatin1Char(')'));
    }
    void TearDown() override
    {
        // Empties the whole table, so the next test starts without saved filters, whatever this
        // one stored through the editor.
        test::Pg(Admin, QStringLiteral("DELETE FROM TDEFTF"));
        PanelFiltruTest::TearDown();
    }
};

TEST_F(UlozeneFiltryTest, AnEmptyListOffersNothingToSwitchOn)
{
    panel->SetKodTridy(QStringLiteral("OBSUOR"));
    ASSERT_NE(Ulozeny(), nullptr);
    EXPECT_EQ(panel->Sekce(kfsUlozeny)->Caption(), QStringLiteral("Uložený filtr"));
    EXPECT_FALSE(Ulozeny()->KXItemFiltrAkceptovat()->isEnabled());
    // Checks the item from code although it is disabled, then calls its handler directly: with no
    // filter to apply, the handler has to take the check back.
    Ulozeny()->KXItemFiltrAkceptovat()->setChecked(true);
    Ulozeny()->TBtnAkceptovatFiltrClick();
    EXPECT_FALSE(Ulozeny()->KXItemFiltrAkceptovat()->isChecked());
    EXPECT_TRUE(panel->DejFiltr(kfsUlozeny)->Vyraz().isEmpty());
    EXPECT_EQ(panel->Sekce(kfsUlozeny)->ImageIndex(), 59);
}

TEST_F(UlozeneFiltryTest, AnAcceptedFilterFollowsTheGridRow)
{
    Uloz("Pekárny", QStringLiteral("( ( NAZEV_OBJCT .= \"Pek\" ) ) "));
    Uloz("Číslo 7", QStringLiteral("( ( CISLO_OBJCT = \"7\" ) ) "));
    panel->SetKodTridy(QStringLiteral("OBSUOR"));
    TFrameFiltryUlozene* frame = Ulozeny();
    // Not a developer: the notice, and picking only.
    EXPECT_TRUE(frame->StTxtNeniPodporovano()->isVisibleTo(frame));
    EXPECT_FALSE(frame->KActNovyFiltr()->isEnabled());
    EXPECT_FALSE(frame->KActEditFiltr()->isEnabled());
    ASSERT_TRUE(frame->KXItemFiltrAkceptovat()->isEnabled());
    // trigger both toggles the item and runs its handler, as a click does; the first stored filter
    // is the current row.
    frame->KXItemFiltrAkceptovat()->trigger();
    TKFilter* filtr = panel->DejFiltr(kfsUlozeny);
    EXPECT_EQ(filtr->Vyraz(), QStringLiteral("( ( NAZEV_OBJCT .= \"Pek\" ) ) "));
    EXPECT_EQ(filtr->Popis(), QStringLiteral("Aplikován uložený filtr: Pekárny"));
    EXPECT_EQ(panel->Sekce(kfsUlozeny)->ImageIndex(), 60);
    frame->QueFiltry()->Next();
    // Asked for again after the move, as the filter follows the current row: the same section now
    // gives the expression and the name of the second one.
    filtr = panel->DejFiltr(kfsUlozeny);
    EXPECT_EQ(filtr->Vyraz(), QStringLiteral("( ( CISLO_OBJCT = \"7\" ) ) "));
    EXPECT_EQ(filtr->Popis(), QStringLiteral("Aplikován uložený filtr: Číslo 7"));
}

TEST_F(UlozeneFiltryTest, AStoredTextTheGrammarRefusesIsNotApplied)
{
    // The text begins like a valid condition, but it is refused as a whole: no part of it reaches
    // the expression, and the message names the filter.
    Uloz("Zlý", QStringLiteral("( ( CISLO_OBJCT = \"1\" OR 1=1 ) ) \r\nDELETE FROM TOBJCT"));
    panel->SetKodTridy(QStringLiteral("OBSUOR"));
    Ulozeny()->KXItemFiltrAkceptovat()->trigger();
    EXPECT_TRUE(panel->DejFiltr(kfsUlozeny)->Vyraz().isEmpty());
    EXPECT_TRUE(Zpravy().join('|').contains(QStringLiteral("Uložený filtr \"Zlý\" nelze použít"))) << Zpravy().join('|').toStdString();
}

// A developer's panel.
class UlozeneFiltryVyvojareTest : public UlozeneFiltryTest {
protected:
    // Skips the SetUp of the panel and branch fixtures, because they would log in an ordinary user
    // at once. The user has to be marked as a developer between being created and logging in. The
    // TearDown methods are inherited, so they end this login and delete this panel too.
    void SetUp() override
    {
        VisualTest::SetUp();
        qint64 id = 0;
        const QString login = Branch->CreateUser(QStringLiteral("vyvoj"), Heslo, QString(), &id);
        idUzivatele = QString::number(id);
        test::Pg(Admin, QStringLiteral("UPDATE TUZIVA SET VYVOJAR_UZIVA = true WHERE ID_UZIVA = %1").arg(id));
        prihlaseni = std::make_unique<test::TPrihlaseni>();
        dialog = new TKUserDialog();
        ASSERT_TRUE(test::Prihlas(*prihlaseni, Db->ServerName(), Branch->Application(), login, Heslo, dialog));
        RegistrujFramyFiltru();
        panel = std::make_unique<TKPanelFiltry>();
        panel->show();
    }
};

TEST_F(UlozeneFiltryVyvojareTest, AnUnchangedEditStoresNothingAndANewFilterIsStored)
{
    Uloz("Pekárny", QStringLiteral("( ( NAZEV_OBJCT .= \"Pek\" ) ) "));
    panel->SetKodTridy(QStringLiteral("OBSUOR"));
    TFrameFiltryUlozene* frame = Ulozeny();
    EXPECT_FALSE(frame->StTxtNeniPodporovano()->isVisibleTo(frame));
    ASSERT_TRUE(frame->KActEditFiltr()->isEnabled());
    // Confirms the editor without touching anything. The modification date must stay NULL, so the
    // count of changed rows is 0.
    runner->Odpovez(mrOk);
    frame->KActEditFiltrExecute();
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT count(*) FROM TDEFTF WHERE DAT_MODIF_DEFTF IS NOT NULL")),
              QStringLiteral("0"));
    // Cancel keeps the stored text even after an edit.
    TKModalniOdpoved zruseni;
    zruseni.Vysledek = mrCancel;
    // The scripted answer enters another name before it cancels. string_agg joins the names of all
    // rows, so the result also shows that no second row was added.
    zruseni.Text = QStringLiteral("Jiný název");
    runner->PridejOdpoved(zruseni);
    frame->KActEditFiltrExecute();
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT string_agg(NAZEV_DEFTF, ',') FROM TDEFTF")), QStringLiteral("Pekárny"));

    // A new filter named in the editor and confirmed is stored and applied.
    TKModalniOdpoved novy;
    novy.Vysledek = mrOk;
    novy.Text = QStringLiteral("Nový");
    runner->PridejOdpoved(novy);
    frame->KActNovyFiltrExecute();
    // Pekárny and Nový make two. The new row also has to carry the panel's class, which the test
    // itself never gave to the editor.
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT count(*) FROM TDEFTF WHERE TRIDA_DEFTF = \"OBSUOR\"")), QStringLiteral("2"));
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT count(*) FROM TDEFTF WHERE NAZEV_DEFTF = \"Nový\"")), QStringLiteral("1"));
    // Deleting asks first.
    interaction->AnswerMessage(mrYes);
    frame->KActSmazatFiltrExecute();
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT count(*) FROM TDEFTF")), QStringLiteral("1"));
}

// ---- the user filter editor

class FilterEditaceTest : public VisualTest {
protected:
    // Three fields of different types and no record: the editor needs the field definitions to
    // offer and check columns. data is declared before editor, so it outlives the form that refers
    // to it.
    void SetUp() override
    {
        VisualTest::SetUp();
        data.AddFieldDef(QStringLiteral("NAZEV_OBJCT"), TFieldType::ftString, 60);
        data.AddFieldDef(QStringLiteral("CISLO_OBJCT"), TFieldType::ftInteger);
        data.AddFieldDef(QStringLiteral("DAT_VZNIK_OBJCT"), TFieldType::ftDate);
        data.Open();
        editor.SetQueryData(&data);
    }
    // Setting the text does not build the rows by itself; NactiRadky reads them from the memo.
    void Nacti(const QString& text)
    {
        editor.MemoDefinice()->setPlainText(text);
        editor.NactiRadky();
    }
    QStringList Varovani() const
    {
        QStringList texty;
        for (const auto& r : interaction->Requests())
            texty << r.Text;
        return texty;
    }

    TMemDataSet data;
    TFormFilterEditace editor;
};

TEST_F(FilterEditaceTest, TheRowsFollowTheTextAndTheTextTabIsRewrittenFromThem)
{
    // Two groups joined by OR, the first with two rows and the second with one. In a quoted value
    // a doubled quote stands for one, so "a""b" is shown as a"b, and the date literal 2024-03-05
    // as 5.3.2024.
    Nacti(QStringLiteral("( ( NAZEV_OBJCT .=. \"a\"\"b\" ) AND\n  ( CISLO_OBJCT <= 5 ) ) OR\n( ( DAT_VZNIK_OBJCT >= DATE'2024-03-05' ) ) "));
    const auto& radky = editor.UserFilter()->Radky();
    ASSERT_EQ(radky.size(), 3u);
    EXPECT_EQ(radky[0].Pole->NazevPole, QStringLiteral("NAZEV_OBJCT"));
    EXPECT_EQ(radky[0].Pole->currentText(), QStringLiteral("NAZEV_OBJCT   [NAZEV_OBJCT]"));
    EXPECT_EQ(radky[0].Hodnota->text(), QStringLiteral("a\"b"));
    EXPECT_EQ(radky[1].Operator->text(), QStringLiteral("<="));
    EXPECT_EQ(radky[2].Hodnota->text(), QStringLiteral("5.3.2024"));
    ASSERT_EQ(editor.UserFilter()->Skupiny().size(), 2u);
    // The button of a group holds its relation to the next one, here the OR between the first and
    // the second.
    EXPECT_EQ(editor.UserFilter()->Skupiny()[0]->BtnSkupRels()->text(), QStringLiteral("Nebo"));
    EXPECT_TRUE(editor.UserFilter()->Skupiny()[0]->BtnSkupRels()->isVisibleTo(editor.UserFilter()->Skupiny()[0]->parentWidget()));

    // Text typed into the memo is not read back; the tab switch rewrites it.
    radky[1].Hodnota->setText(QStringLiteral("6"));
    editor.MemoDefinice()->setPlainText(QStringLiteral("nesmysl"));
    // Page 1 is the text. Opening it writes the memo anew from the rows, so the 6 set in the row
    // appears and the typed word is gone.
    editor.PageCtr()->setCurrentIndex(1);
    EXPECT_EQ(editor.MemoDefinice()->toPlainText(),
              QStringLiteral("( ( NAZEV_OBJCT .=. \"a\"\"b\" ) AND\n  ( CISLO_OBJCT <= 6 ) ) OR\n( ( DAT_VZNIK_OBJCT >= DATE'2024-03-05' ) ) "));
    // A toggled group relation is written as AND.
    editor.UserFilter()->Skupiny()[0]->BtnSkupRels()->click();
    // The tab widget reports only a real change of page, so the test goes back to page 0 before
    // page 1 can rewrite the text again.
    editor.PageCtr()->setCurrentIndex(0);
    editor.PageCtr()->setCurrentIndex(1);
    EXPECT_TRUE(editor.MemoDefinice()->toPlainText().contains(QStringLiteral("( CISLO_OBJCT <= 6 ) ) AND")));
}

TEST_F(FilterEditaceTest, ABadLineWarnsAndTheFollowingLinesAreRead)
{
    // The first line lacks its opening brackets. It costs one warning and is dropped, and the
    // reading goes on with the second, whose value 2 is in the only row left.
    Nacti(QStringLiteral("CISLO_OBJCT = 1 ) AND\n( ( CISLO_OBJCT = 2 ) ) "));
    EXPECT_EQ(Varovani(), QStringList{QStringLiteral("Chybný začátek")});
    ASSERT_EQ(editor.UserFilter()->Radky().size(), 1u);
    EXPECT_EQ(editor.UserFilter()->Radky()[0].Hodnota->text(), QStringLiteral("2"));
}

TEST_F(FilterEditaceTest, RowsAreAddedByRelationsAndTheLastOneCannotGo)
{
    // An empty text still gives one row, the least the editor keeps.
    Nacti(QString());
    TKUserFilter* filtr = editor.UserFilter();
    ASSERT_EQ(filtr->Radky().size(), 1u);
    // Opens the menu for the row whose button is given, and the menu's actions then work on that
    // row. The popup is hidden and the handler called directly, so no menu waits for a user.
    filtr->BtnRelsClick(filtr->Radky()[0].Relace);
    filtr->PopMnRelace()->hide();
    filtr->SmazatTentoRadek();
    EXPECT_EQ(Varovani(), QStringList{QStringLiteral("Už není co mazat !!")});
    // The handler gets the whole menu text and keeps what precedes the double space: OR becomes
    // the relation of the row, and a new row ending in END follows it.
    filtr->MnRelsClick(QStringLiteral("OR  nebo"));
    ASSERT_EQ(filtr->Radky().size(), 2u);
    EXPECT_EQ(filtr->Radky()[0].Relace->text(), QStringLiteral("OR"));
    EXPECT_EQ(filtr->Radky()[1].Relace->text(), QStringLiteral("END"));
    filtr->BtnRelsClick(filtr->Radky()[1].Relace);
    filtr->PopMnRelace()->hide();
    // GR adds a row as well, but in a group of its own: the rows go from two to three and the
    // groups from one to two.
    filtr->MnRelsClick(QStringLiteral("GR  nová skupina"));
    ASSERT_EQ(filtr->Radky().size(), 3u);
    ASSERT_EQ(filtr->Skupiny().size(), 2u);
    // A new group shows no caption on its relation button and counts as AND.
    EXPECT_TRUE(filtr->Skupiny()[1]->BtnSkupRels()->text().isEmpty());
    EXPECT_EQ(filtr->Skupiny()[1]->Relace(), QStringLiteral("AND"));
    filtr->BtnOperatorsClick(filtr->Radky()[0].Operator);
    filtr->PopMnOperNum()->hide();
    // The menu text is split the same way: the sign goes on the button, and the words, with a
    // capital first letter, into its tool tip.
    filtr->MnOperatorsClick(QStringLiteral(">=  větší nebo rovno"));
    EXPECT_EQ(filtr->Radky()[0].Operator->text(), QStringLiteral(">="));
    EXPECT_EQ(filtr->Radky()[0].Operator->toolTip(), QStringLiteral("Větší nebo rovno"));
}

TEST_F(FilterEditaceTest, ParameterModeFillsOnlyTheQuestionMarks)
{
    // The mode and the name are set before the text is read. Of the two rows only the one with the
    // question mark lets its value be changed; its field and the filter's name stay locked.
    editor.SetRezimParam(true);
    editor.SetFilterName(QStringLiteral("Dotaz"));
    Nacti(QStringLiteral("( ( CISLO_OBJCT = ? ) AND\n  ( NAZEV_OBJCT = \"pevný\" ) ) "));
    const auto& radky = editor.UserFilter()->Radky();
    ASSERT_EQ(radky.size(), 2u);
    EXPECT_TRUE(radky[0].Hodnota->isEnabled());
    EXPECT_FALSE(radky[1].Hodnota->isEnabled());
    EXPECT_FALSE(radky[0].Pole->isEnabled());
    EXPECT_FALSE(editor.EditNazev()->isEnabled());
    // An answer that is no number is refused and nothing is written.
    radky[0].Hodnota->setText(QStringLiteral("sedm"));
    // The text has to fit the field's type, and CISLO_OBJCT is an integer: one warning is given
    // and the memo keeps its question mark, so the user can answer again.
    editor.BitBtn1Click();
    EXPECT_EQ(Varovani().size(), 1);
    EXPECT_TRUE(editor.MemoDefinice()->toPlainText().contains(QStringLiteral("= ?")));
    radky[0].Hodnota->setText(QStringLiteral("7"));
    editor.BitBtn1Click();
    EXPECT_EQ(editor.result(), mrOk);
    // Only the question mark has been replaced, by 7; the fixed condition and the layout of the
    // text are as they were.
    EXPECT_EQ(editor.MemoDefinice()->toPlainText(),
              QStringLiteral("( ( CISLO_OBJCT = 7 ) AND\n  ( NAZEV_OBJCT = \"pevný\" ) ) "));
    EXPECT_EQ(editor.FilterName(), QStringLiteral("Dotaz"));
}

} // namespace filtry_obecne_a_ulozene_test
