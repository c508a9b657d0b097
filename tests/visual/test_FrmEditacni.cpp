// The record edit window over a contact of the demonstration branch: it
// borrows the panel and gives it back, saves with "Uložit", and after a
// change asks on Escape whether to save, drop the change or go back.
#include "visual/dialogs/FrmEditacni.h"
#include "visual/support/DemoVisualFixture.h"

#include "nonvisual/datasets/TKWQueryTrida.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Fixture with a newly created contact, an open query over it and a panel lying in a window of its
// own. The query feeds the data source that the edit window works through, while okno is the home
// the panel has to come back to.
class FrmEditacniTest : public DemoVisualTest {
protected:
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        // A new contact for each test, so a name saved by one test is not the starting name of
        // another.
        id = Hodnota("SELECT CREATE_OBJCT('OBSUOR', 'Editovaný kontakt')");
        query = std::make_unique<TKWQueryTrida>();
        query->SetConnection(Session());
        query->SetKodTridy(QStringLiteral("OBSUOR"));
        query->SetIdObjektu(id);
        query->Open();
        // A fatal failure here ends SetUp and the test body is not run, but TearDown still is.
        ASSERT_TRUE(query->Active());
        zdroj.SetDataSet(query.get());
        auto* rozvrh = new QVBoxLayout(&okno);
        panel = new QWidget(&okno);
        panel->setFixedSize(300, 120);
        rozvrh->addWidget(panel);
        okno.show();
    }

    void TearDown() override
    {
        // The source is a member and outlives the query, so it lets go of the data set before that
        // is destroyed. The query in turn goes before the base class takes down what SetUp of that
        // class built.
        zdroj.SetDataSet(nullptr);
        query.reset();
        DemoVisualTest::TearDown();
    }

    // Where a key pressed in the window goes: its focused control.
    static QWidget* Cil(QWidget& okno) { return okno.focusWidget() ? okno.focusWidget() : &okno; }

    // Reads the name from the database, not from the data set, so an edit that was not saved does
    // not show here.
    QString Nazev() const { return Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}); }

    // Runs the window, typing the name while it is shown, with the answers.
    int Edituj(const QString& nazev, std::initializer_list<int> odpovedi)
    {
        TFormEditacni editace;
        editace.DataSource = &zdroj;
        // The handler checks the panel while the window is up: it must have moved into the window
        // and be reported by the static EditovanyPrvek. The address comparison keeps it from
        // acting on other dialogs that the runner may show.
        runner->OnZobrazeno = [&](QDialog& dialog) {
            if (&dialog == &editace) {
                EXPECT_EQ(panel->parentWidget(), &editace);
                EXPECT_EQ(TFormEditacni::EditovanyPrvek(), panel);
                query->FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(nazev);
            }
        };
        for (int odpoved : odpovedi)
            runner->Odpovez(odpoved);
        // The answers have to be queued before this call, because it returns after the window has
        // closed.
        const int vysledek = editace.Edituj(panel, 3, QStringLiteral("Kontakt"));
        // The handler refers to the local window, so it is removed before that window goes out of
        // scope.
        runner->OnZobrazeno = nullptr;
        EXPECT_EQ(panel->parentWidget(), &okno);
        EXPECT_EQ(TFormEditacni::EditovanyPrvek(), nullptr);
        return vysledek;
    }

    QString id;
    // Held by pointer so that TearDown can destroy it at a chosen moment, ahead of the other
    // members.
    std::unique_ptr<TKWQueryTrida> query;
    TDataSource zdroj;
    QWidget okno;
    // Owned by okno as its Qt child whenever it is not lent to an edit window, so it is not
    // deleted here.
    QWidget* panel = nullptr;
};

TEST_F(FrmEditacniTest, SaveKeepsTheChange)
{
    // The answer mrOk stands for "Uložit"; the state checked below shows that the save also ended
    // the editing.
    EXPECT_EQ(Edituj(QStringLiteral("Uložený kontakt"), {mrOk}), mrOk);
    EXPECT_EQ(Nazev(), "Uložený kontakt");
    EXPECT_EQ(query->State(), TDataSetState::dsBrowse);
}

// Escape pressed in the window after a change asks "Data byla změněna !":
// "Odvolat změny" drops the change, "Uložit" saves it, "Zpět" goes on
// editing, where Ctrl+S then saves.
TEST_F(FrmEditacniTest, EscapeAfterAChangeAsksAndDropsOrSaves)
{
    // The answer to the question, the result of the whole window and the name then found in the
    // database are separate things, as the second case shows.
    struct TPripad {
        const char* nazev;
        int odpoved;
        int vysledek;
        const char* ulozeno;
    };
    // The cases share one contact and their order matters: the first expects the name from SetUp
    // to survive, which holds only before a later case saves another. In the second the question
    // is answered with mrOk and the change is saved, yet the window returns mrCancel, because
    // Escape was what closed it. In the third Ctrl+S closes it, so it returns mrOk.
    for (const TPripad& p : {TPripad{"Zahozený", mrCancel, mrCancel, "Editovaný kontakt"},
                             TPripad{"Uložený z dotazu", mrOk, mrCancel, "Uložený z dotazu"},
                             TPripad{"Uložený po návratu", mrIgnore, mrOk, "Uložený po návratu"}}) {
        SCOPED_TRACE(p.nazev);
        TFormEditacni editace;
        editace.DataSource = &zdroj;
        bool edituje = false;
        runner->OnZobrazeno = [&](QDialog& dialog) {
            // The question is a dialog too; without this test the keys would be sent again when it
            // appears.
            if (&dialog != &editace)
                return;
            query->FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(QString::fromUtf8(p.nazev));
            // The question is opened and answered inside this key press, so the visibility read on
            // the next line already tells how it ended.
            QTest::keyClick(Cil(editace), Qt::Key_Escape);
            edituje = editace.isVisible();
            if (edituje)
                QTest::keyClick(Cil(editace), Qt::Key_S, Qt::ControlModifier);
        };
        // The question opens from within the edit window's handler and takes its answer first. The
        // second entry belongs to the edit window, which is to be closed by the keys and is waited
        // for at most 1000 ms.
        runner->Odpovez(p.odpoved);
        runner->PridejOdpoved({.CekatNaZavreni = true, .MaxCekaniMs = 1000});
        EXPECT_EQ(editace.Edituj(panel, 3, QStringLiteral("Kontakt")), p.vysledek);
        runner->OnZobrazeno = nullptr;
        EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
        // The question was started after the edit window, so its title is the last one.
        EXPECT_EQ(runner->Spustena().last(), "Lumravia");
        // Going back is the one answer after which the window is still there for Ctrl+S.
        EXPECT_EQ(edituje, p.odpoved == mrIgnore);
        EXPECT_EQ(Nazev(), QString::fromUtf8(p.ulozeno));
        EXPECT_EQ(query->State(), TDataSetState::dsBrowse);
    }
}

// Escape without a change closes the window without a question.
TEST_F(FrmEditacniTest, EscapeWithoutAChangeCloses)
{
    TFormEditacni editace;
    editace.DataSource = &zdroj;
    runner->OnZobrazeno = [&](QDialog&) { QTest::keyClick(Cil(editace), Qt::Key_Escape); };
    // There is no answer for a question in the queue, just the wait for the window to close by
    // itself.
    runner->PridejOdpoved({.CekatNaZavreni = true, .MaxCekaniMs = 1000});
    EXPECT_EQ(editace.Edituj(panel, 3, QStringLiteral("Kontakt")), mrCancel);
    runner->OnZobrazeno = nullptr;
    // A question would appear here as a second title.
    EXPECT_EQ(runner->Spustena(), QStringList{editace.windowTitle()});
    EXPECT_EQ(query->State(), TDataSetState::dsBrowse);
}

// Calls ZkusZavrit directly, without showing the window. False means that the window must not
// close, and then both the edit state and the typed text have to be intact.
TEST_F(FrmEditacniTest, ZpetReturnsToEditing)
{
    TFormEditacni editace;
    editace.DataSource = &zdroj;
    query->Edit();
    query->FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(QStringLiteral("Rozepsaný"));
    runner->Odpovez(mrIgnore);
    EXPECT_FALSE(editace.ZkusZavrit(mrCancel));
    EXPECT_EQ(query->State(), TDataSetState::dsEdit);
    EXPECT_EQ(query->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(), "Rozepsaný");
    // Without a change nothing is asked.
    query->Cancel();
    // The data set is in the edit state again but holds no change, which shows that the question
    // depends on a change and not on the state.
    query->Edit();
    EXPECT_TRUE(editace.ZkusZavrit(mrCancel));
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
}

TEST_F(FrmEditacniTest, RefusedStartsShowNoWindow)
{
    TFormEditacni bezZdroje;
    // Without a data source Edituj returns 0, which is neither mrOk nor mrCancel, and reports the
    // reason as a message instead of running a window.
    EXPECT_EQ(bezZdroje.Edituj(panel, 3, QStringLiteral("Kontakt")), 0);
    ASSERT_FALSE(interaction->Requests().empty());
    EXPECT_EQ(runner->Spustena().size(), 0);

    TFormEditacni uzka;
    uzka.DataSource = &zdroj;
    // Too little room makes the buttons shrink and drop their captions; this can be measured
    // without showing the window.
    uzka.PrizpusobTlacitka(60);
    EXPECT_EQ(uzka.KBtnUlozit()->width(), 24);
    EXPECT_TRUE(uzka.KBtnOdvolat()->text().isEmpty());
}

} // namespace
