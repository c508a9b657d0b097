// The combo base: editability by dataset state and its colours, the list
// kept shut and keys swallowed while the value cannot change, completion
// while typing, the veto on a chosen item, the exit events, the text combo
// of a field and the history list.
#include "visual/controls/LumraCustomComboBox.h"

#include "platform/TStringList.h"
#include "platform/data/TField.h"
#include "platform/support/TMemDataSet.h"
#include "visual/controls/TKDataSource.h"
#include "visual/style/KBarvy.h"
#include "visual/support/FokusAPolozky.h"
#include "visual/support/VisualFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

namespace {

// Order and spelling carry the tests below: the first two items share the K, so "ka" completes to
// item 0 and "KN" to item 1, and Down from item 1 still has item 2 to go to.
const QStringList Polozky = {QStringLiteral("Kancelářský papír"), QStringLiteral("Kniha"), QStringLiteral("Toner")};

QColor Pozadi(const QWidget& w)
{
    return w.palette().color(QPalette::Base);
}

// Each test starts on the first of two records, with the dataset in browse state. The form is
// declared first and so destroyed last. A combo local to a test goes before it and leaves the
// form's children, so it is not deleted twice.
class ComboBaseTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        data.AddFieldDef(QStringLiteral("ID"), TFieldType::ftInteger);
        data.AddFieldDef(QStringLiteral("NAZEV"), TFieldType::ftString, 40);
        data.Open();
        // The first record holds the text of item 1, the second a text outside the list, so one
        // step of the cursor moves from a match to a miss.
        data.AppendRecord({1, Polozky[1]});
        data.AppendRecord({2, QStringLiteral("Neznámé zboží")});
        data.First();
        zdroj.SetDataSet(&data);
        form.resize(300, 100);
        form.show();
    }

    QWidget form;
    TMemDataSet data;
    TKDataSource zdroj;
};

TEST_F(ComboBaseTest, PlainComboIsEditableWithoutDataAwareOneIsNot)
{
    TKComboBox plain(&form);
    TKDBComboBox db(&form);
    for (TLumraCustomComboBox* c : {static_cast<TLumraCustomComboBox*>(&plain), static_cast<TLumraCustomComboBox*>(&db)}) {
        c->SetStyle(csDropDownList);
        c->addItems(Polozky);
        c->SetItemIndex(0);
    }
    // With no data source the two classes answer differently: the plain combo counts as being in
    // edit state, the data-aware one as inactive, and the editability and colour checked next
    // follow from that.
    EXPECT_EQ(plain.DejStavDat(), TDataSetState::dsEdit);
    EXPECT_TRUE(plain.JeEditovatelny());
    // The first flag given to DejBarvuPole stands for editability, the second for the focus.
    EXPECT_EQ(Pozadi(plain), DejBarvuPole({true, false, false}));
    QTest::keyClick(&plain, Qt::Key_Down);
    EXPECT_EQ(plain.ItemIndex(), 1);

    EXPECT_EQ(db.DejStavDat(), TDataSetState::dsInactive);
    EXPECT_FALSE(db.JeEditovatelny());
    EXPECT_EQ(Pozadi(db), DejBarvuPole({false, false, false}));
    int videnoKlaves = 0;
    db.OnKeyDown = [&](QObject*, int&) { ++videnoKlaves; };
    // The keys cover stepping, paging, jumping to the end, a letter that matches "Toner", and
    // deleting. Item 0 has to survive all five.
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_T, Qt::Key_Delete})
        QTest::keyClick(&db, k);
    EXPECT_EQ(db.ItemIndex(), 0);
    EXPECT_EQ(videnoKlaves, 5); // a swallowed key still reaches OnKeyDown
    db.showPopup();
    EXPECT_FALSE(db.view()->isVisible());
}

TEST_F(ComboBaseTest, BoundComboFollowsTheDatasetState)
{
    TKComboBox combo(&form);
    combo.addItems(Polozky);
    combo.SetDataSource(&zdroj);
    combo.SetDataField(QStringLiteral("NAZEV"));
    EXPECT_EQ(combo.DejStavDat(), TDataSetState::dsBrowse);
    EXPECT_FALSE(combo.JeEditovatelny());
    EXPECT_EQ(Pozadi(combo), DejBarvuPole({false, false, false}));
    EXPECT_TRUE(combo.lineEdit()->isReadOnly()); // no typing, no paste
    combo.showPopup();
    EXPECT_FALSE(combo.view()->isVisible());
    // A plain combo only follows the field: it shows nothing of it.
    EXPECT_EQ(combo.Text(), QString());

    // Only the dataset is told to edit. The combo gets no call of its own, so its colour and its
    // line edit must change through the data source.
    data.Edit();
    EXPECT_TRUE(combo.JeEditovatelny());
    EXPECT_EQ(Pozadi(combo), DejBarvuPole({true, false, false}));
    EXPECT_FALSE(combo.lineEdit()->isReadOnly());
    test::Vstup(&combo);
    EXPECT_EQ(Pozadi(combo), DejBarvuPole({true, true, false}));
    test::Odchod(&combo);

    // A read-only field, the combo's own ReadOnly and a disabled combo each
    // take editing away.
    data.FieldByName(QStringLiteral("NAZEV"))->SetReadOnly(true);
    // The dataset is still in edit state here, so the refusal comes from the field alone. Each
    // switch is put back before the next is tried, which keeps the causes apart.
    EXPECT_FALSE(combo.JeEditovatelny());
    data.FieldByName(QStringLiteral("NAZEV"))->SetReadOnly(false);
    combo.SetReadOnly(true);
    EXPECT_FALSE(combo.JeEditovatelny());
    EXPECT_EQ(Pozadi(combo), DejBarvuPole({false, false, false}));
    combo.SetReadOnly(false);
    combo.setEnabled(false);
    EXPECT_FALSE(combo.JeEditovatelny());
    combo.setEnabled(true);
    data.Cancel();
    EXPECT_EQ(Pozadi(combo), DejBarvuPole({false, false, false}));
}

TEST_F(ComboBaseTest, AListComboKeepsTheEditableBackgroundWithTheFocus)
{
    TKComboBox combo(&form);
    combo.SetStyle(csDropDownList);
    test::Vstup(&combo);
    // In list style the focus flag is passed only when editing is not possible: focused and
    // editable gives {true, false, false}, focused and read-only gives {false, true, false}.
    EXPECT_EQ(Pozadi(combo), DejBarvuPole({true, false, false}));
    test::Odchod(&combo);
    combo.SetReadOnly(true);
    test::Vstup(&combo);
    EXPECT_EQ(Pozadi(combo), DejBarvuPole({false, true, false}));
}

TEST_F(ComboBaseTest, AutoSearchCompletesAndBackspaceDoesNotCompleteAgain)
{
    TKComboBox combo(&form);
    combo.addItems(Polozky);
    combo.SetAutoSearch(true);
    combo.setFocus();
    // The letters typed take the case of the item, "ka" becoming "Ka", and the remaining 15
    // characters are selected behind the cursor at 2. The next key therefore replaces the proposed
    // tail.
    QTest::keyClicks(&combo, QStringLiteral("ka"));
    EXPECT_EQ(combo.Text(), Polozky[0]);
    EXPECT_EQ(combo.lineEdit()->selectedText(), QStringLiteral("ncelářský papír"));
    EXPECT_EQ(combo.lineEdit()->cursorPosition(), 2);

    // The first Backspace removes just the selected tail. Completing again at once would put it
    // back, and the user could never shorten the text; the second Backspace then takes the "a".
    QTest::keyClick(&combo, Qt::Key_Backspace);
    EXPECT_EQ(combo.Text(), QStringLiteral("Ka"));
    QTest::keyClick(&combo, Qt::Key_Backspace);
    EXPECT_EQ(combo.Text(), QStringLiteral("K"));
    // The next character arms it again; the case of the item wins.
    QTest::keyClicks(&combo, QStringLiteral("N"));
    EXPECT_EQ(combo.Text(), Polozky[1]);
    EXPECT_EQ(combo.ItemIndex(), 1);

    // Nothing matches: the typed text stays.
    combo.SetText(QString());
    QTest::keyClicks(&combo, QStringLiteral("xy"));
    EXPECT_EQ(combo.Text(), QStringLiteral("xy"));

    // Completion has to be switched on: without SetAutoSearch the text keeps even its lower case.
    TKComboBox bez(&form);
    bez.addItems(Polozky);
    QTest::keyClicks(&bez, QStringLiteral("ka"));
    EXPECT_EQ(bez.Text(), QStringLiteral("ka"));
}

TEST_F(ComboBaseTest, RefusedChangeRestoresThePreviousItem)
{
    TKComboBox combo(&form);
    combo.SetStyle(csDropDownList);
    combo.addItems(Polozky);
    combo.SetItemIndex(1);
    bool povolit = false;
    QList<int> nabidnuto;
    int zmen = 0;
    // The handler records every index offered, refused ones included, and answers with povolit.
    // That is captured by reference, so changing the variable later changes the answer.
    combo.OnChanging = [&](QObject*, int novy, bool& allow) {
        nabidnuto << novy;
        allow = povolit;
    };
    combo.OnChange = [&](QObject*) { ++zmen; };

    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.ItemIndex(), 1);
    // The second attempt goes through the popup, so the veto is tried on a choice from the list as
    // well as on a key in the closed combo.
    combo.showPopup();
    combo.view()->setCurrentIndex(combo.model()->index(0, 0));
    QTest::keyClick(combo.view(), Qt::Key_Return);
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(zmen, 0);

    povolit = true;
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.ItemIndex(), 2);
    EXPECT_EQ(zmen, 1);
    // Down offers 2, the popup offers 0, then Down offers 2 again. The last 2 shows that the step
    // started from item 1, restored after both refusals.
    EXPECT_EQ(nabidnuto, (QList<int>{2, 0, 2}));
}

TEST_F(ComboBaseTest, ChangeOnExitOnlyForAChangedText)
{
    TKComboBox combo(&form);
    combo.addItems(Polozky);
    QStringList udalosti;
    combo.OnEnter = [&](QObject*) { udalosti << QStringLiteral("enter"); };
    combo.OnExit = [&](QObject*) { udalosti << QStringLiteral("exit"); };
    combo.OnChangeOnExit = [&](QObject*) { udalosti << QStringLiteral("zmena"); };

    test::Vstup(&combo);
    test::Odchod(&combo);
    test::Vstup(&combo);
    combo.SetText(QStringLiteral("Toner")); // by code counts too
    test::Odchod(&combo);
    test::Vstup(&combo); // selects the whole text
    // End drops the selection made on entry. Otherwise "x" would replace "Toner" and Backspace
    // would leave an empty text, a real change; this way the text is again what it was on entry.
    QTest::keyClick(&combo, Qt::Key_End);
    QTest::keyClicks(&combo, QStringLiteral("x"));
    QTest::keyClick(&combo, Qt::Key_Backspace);
    test::Odchod(&combo);
    // Three visits: untouched, changed to "Toner", and changed but put back. Only the second adds
    // "zmena", and it comes after "exit".
    EXPECT_EQ(udalosti, (QStringList{"enter", "exit", "enter", "exit", "zmena", "enter", "exit"}));
}

TEST_F(ComboBaseTest, TextComboShowsAndStoresItsField)
{
    TKDBComboBox combo(&form);
    combo.SetStyle(csDropDownList);
    combo.SetItems(Polozky);
    combo.SetDataSource(&zdroj);
    combo.SetDataField(QStringLiteral("NAZEV"));
    EXPECT_EQ(combo.ItemIndex(), 1);
    data.Next();
    EXPECT_EQ(combo.ItemIndex(), -1); // a text that no item has
    data.Prior();
    EXPECT_EQ(combo.Text(), Polozky[1]);

    data.Edit();
    test::Vstup(&combo);
    // Down moves from item 1 to item 2, and the field is read after the focus has left, when the
    // choice must have been stored.
    QTest::keyClick(&combo, Qt::Key_Down);
    test::Odchod(&combo);
    EXPECT_EQ(data.FieldByName(QStringLiteral("NAZEV"))->AsString(), Polozky[2]);
    data.Post();

    // An edit box shows any text of the field.
    TKDBComboBox upravitelny(&form);
    upravitelny.SetItems(Polozky);
    upravitelny.SetDataSource(&zdroj);
    upravitelny.SetDataField(QStringLiteral("NAZEV"));
    data.Next();
    EXPECT_EQ(upravitelny.Text(), QStringLiteral("Neznámé zboží"));
    EXPECT_EQ(upravitelny.DejDataset().Druh, 1);
    // The pointers are compared, so it must be the dataset's own field object and not merely one
    // of the same name.
    EXPECT_EQ(upravitelny.DejDataset().Field, data.FieldByName(QStringLiteral("NAZEV")));
}

TEST_F(ComboBaseTest, AValueTheFieldRefusesKeepsTheFocus)
{
    TKDBComboBox combo(&form);
    combo.SetDataSource(&zdroj);
    combo.SetDataField(QStringLiteral("ID"));
    int odchodu = 0;
    combo.OnExit = [&](QObject*) { ++odchodu; };
    data.Edit();
    test::Vstup(&combo);
    // "dva" is no integer. The field keeps 1, OnExit stays silent and exactly one window call is
    // recorded.
    QTest::keyClicks(&combo, QStringLiteral("dva"));
    test::Odchod(&combo);
    EXPECT_EQ(odchodu, 0);
    EXPECT_EQ(data.FieldByName(QStringLiteral("ID"))->AsInteger(), 1);
    EXPECT_EQ(okno->Volani().size(), 1) << okno->Volani().join(u'|').toStdString();
    // Fixed, the combo is left as usual.
    QTest::keyClick(&combo, Qt::Key_A, Qt::ControlModifier);
    // Select-all before this makes "7" replace the refused text; appended, it would give "dva7"
    // and be refused again.
    QTest::keyClicks(&combo, QStringLiteral("7"));
    test::Odchod(&combo);
    EXPECT_EQ(odchodu, 1);
    EXPECT_EQ(data.FieldByName(QStringLiteral("ID"))->AsInteger(), 7);
    data.Cancel();
}

TEST(PridejDoHistorie, KeepsTheNewestEntries)
{
    struct Pripad {
        int Radku;
        int Maximum;
        QStringList Vysledek;
    };
    // The list starts with the lines "0", "1" and so on. With five lines and a maximum of 3, the
    // new entry makes six and one call drops the last three.
    const Pripad pripady[] = {
        {0, 3, {"novy"}},
        {2, 3, {"novy", "0", "1"}},
        {3, 3, {"novy", "0", "1"}},
        {5, 3, {"novy", "0", "1"}},
        {2, 1, {"novy"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Radku * 10 + p.Maximum);
        TStringList seznam;
        for (int i = 0; i < p.Radku; ++i)
            seznam.Add(QString::number(i));
        EXPECT_EQ(PridejDoHistorie(&seznam, QStringLiteral("novy"), p.Maximum), 0);
        QStringList radky;
        for (int i = 0; i < seznam.Count(); ++i)
            radky << seznam.Strings(i);
        EXPECT_EQ(radky, p.Vysledek);
    }
    // A full list of twenty keeps twenty.
    TStringList dvacet;
    for (int i = 0; i < 20; ++i)
        PridejDoHistorie(&dvacet, QString::number(i), 20);
    // The list now runs from "19" down to "0". The twenty-first entry goes on top and pushes out
    // "0", so "1" becomes the last line.
    PridejDoHistorie(&dvacet, QStringLiteral("20"), 20);
    EXPECT_EQ(dvacet.Count(), 20);
    EXPECT_EQ(dvacet.Strings(0), QStringLiteral("20"));
    EXPECT_EQ(dvacet.Strings(19), QStringLiteral("1"));
}

} // namespace
