// The data-aware lookup combo box: the list of a lookup dataset, the list
// kept shut and the non-editable colour while browsing, the frame, and a
// double click handed to the panel's edit action.
#include "visual/controls/KDBLookupComboBox.h"

#include "platform/data/TBasicAction.h"
#include "platform/data/TField.h"
#include "platform/support/TMemDataSet.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/TKDataSource.h"
#include "visual/style/KBarvy.h"
#include "visual/support/FokusAPolozky.h"
#include "visual/support/VisualFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Two datasets work together here: the lookup rows with a code and a name, and one address whose
// STAT holds a code. The combo matches STAT with KOD and shows NAZEV, so the code AT appears as
// Rakousko.
class KDBLookupComboBoxTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        staty.AddFieldDef(QStringLiteral("KOD"), TFieldType::ftString, 2);
        staty.AddFieldDef(QStringLiteral("NAZEV"), TFieldType::ftString, 40);
        staty.Open();
        staty.AppendRecord({QStringLiteral("CZ"), QStringLiteral("Česká republika")});
        staty.AppendRecord({QStringLiteral("SK"), QStringLiteral("Slovensko")});
        staty.AppendRecord({QStringLiteral("AT"), QStringLiteral("Rakousko")});
        staty.First();
        // The cursor is left on the second row on purpose: had it stayed on the first, a list that
        // rewinds the dataset after reading would go unnoticed.
        staty.Next();
        seznam.SetDataSet(&staty);

        adresy.AddFieldDef(QStringLiteral("STAT"), TFieldType::ftString, 2);
        adresy.Open();
        adresy.AppendRecord({QStringLiteral("AT")});
        adresy.First();
        zdroj.SetDataSet(&adresy);

        // The combo sits in a panel because a double click on it is passed to that panel's edit
        // action.
        panel = new TKPanel(&form);
        auto* sloupec = new QVBoxLayout(panel);
        combo = new TKDBLookupComboBox(panel);
        sloupec->addWidget(combo);
        combo->SetListSource(&seznam);
        combo->SetKeyField(QStringLiteral("KOD"));
        combo->SetListField(QStringLiteral("NAZEV"));
        combo->SetDataSource(&zdroj);
        combo->SetDataField(QStringLiteral("STAT"));
        form.show();
    }

    QWidget form;
    TMemDataSet staty, adresy;
    TDataSource seznam;
    TKDataSource zdroj;
    TKPanel* panel = nullptr;
    TKDBLookupComboBox* combo = nullptr;
};

TEST_F(KDBLookupComboBoxTest, ListOfTheLookupRowsShutWhileBrowsing)
{
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->Text(), QStringLiteral("Rakousko"));
    EXPECT_EQ(staty.RecNo(), 2); // reading the list did not move its dataset
    EXPECT_FALSE(combo->JeEditovatelny());
    EXPECT_EQ(combo->palette().color(QPalette::Base), DejBarvuPole({false, false, false}));
    // The popup is requested from code, so the refusal does not depend on where a mouse click
    // lands.
    combo->showPopup();
    EXPECT_FALSE(combo->view()->isVisible());

    adresy.Edit();
    EXPECT_EQ(combo->palette().color(QPalette::Base), DejBarvuPole({true, false, false}));
    // The address holds AT, the third row, so one step up chooses SK, the second. The field is
    // checked after the combo has been entered and left.
    QTest::keyClick(combo, Qt::Key_Up);
    test::Vstup(combo);
    test::Odchod(combo);
    EXPECT_EQ(adresy.FieldByName(QStringLiteral("STAT"))->AsString(), QStringLiteral("SK"));
    adresy.Cancel();

    // Without a field nothing can change.
    combo->SetDataField(QStringLiteral("NENI"));
    adresy.Edit();
    EXPECT_FALSE(combo->JeEditovatelny());
    adresy.Cancel();
}

// The frame is there while Flat is true, which is also the initial value, and goes when Flat is
// false.
TEST_F(KDBLookupComboBoxTest, FlatSwitchesTheFrame)
{
    EXPECT_TRUE(combo->Flat());
    combo->SetFlat(false);
    EXPECT_FALSE(combo->hasFrame());
    combo->SetFlat(true);
    EXPECT_TRUE(combo->hasFrame());
}

TEST_F(KDBLookupComboBoxTest, DoubleClickRunsThePanelsEditAction)
{
    int spusteno = 0;
    TAction akce;
    akce.OnExecute = [&](TObject*) { ++spusteno; };
    panel->SetEditAction(&akce);
    // The combo has no handler of its own yet, so the double click runs the action of the panel.
    QTest::mouseDClick(combo, Qt::LeftButton);
    EXPECT_EQ(spusteno, 1);
    QStringList zaznam;
    combo->OnDblClick = [&](QObject*) { zaznam << QStringLiteral("combo"); };
    QTest::mouseDClick(combo, Qt::LeftButton);
    // The combo's own handler takes the place of the panel's action: the count stays at 1 and the
    // log gets one entry.
    EXPECT_EQ(spusteno, 1);
    EXPECT_EQ(zaznam, QStringList{QStringLiteral("combo")});
}

} // namespace
