// Check boxes: read-only boxes that neither click nor space toggles, a
// Boolean field whose NULL is the grayed state, a dataset that cannot be
// edited, fields of other types and the texts of the data-aware box.
#include "visual/controls/KCheckBox.h"

#include "platform/data/TField.h"
#include "platform/support/TMemDataSet.h"
#include "visual/controls/TKDataSource.h"
#include "visual/support/FokusAPolozky.h"
#include "visual/support/VisualFixture.h"

#include <QApplication>
#include <QTest>

namespace {

class KCheckBoxTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        data.AddFieldDef(QStringLiteral("AKTIVNI"), TFieldType::ftBoolean);
        data.AddFieldDef(QStringLiteral("ZNAK"), TFieldType::ftString, 3);
        data.Open();
        // The first record has a NULL Boolean with the text "A", the second has true with a NULL
        // text, so moving one record changes both fields between a value and NULL.
        data.AppendRecord({QVariant(), QStringLiteral("A")});
        data.AppendRecord({true, QVariant()});
        data.First();
        zdroj.SetDataSet(&data);
        form.show();
    }

    TField* Aktivni() { return data.FieldByName(QStringLiteral("AKTIVNI")); }

    // The tests create their boxes as locals with this form as parent. They are destroyed before
    // the fixture's form, which therefore never deletes them itself.
    QWidget form;
    TMemDataSet data;
    TKDataSource zdroj;
};

TEST_F(KCheckBoxTest, ReadOnlyBoxDoesNotToggle)
{
    TKCheckBox box(QStringLiteral("Aktivní"), &form);
    box.resize(120, 24);
    box.SetReadOnly(true);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, 12));
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(box.checkState(), Qt::Unchecked);
    box.SetReadOnly(false);
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(box.checkState(), Qt::Checked);

    // With AllowGrayed the third state comes between.
    box.SetAllowGrayed(true);
    // Each state is checked before the click that leaves it, so the first entry is what the space
    // key above produced.
    const Qt::CheckState poradi[] = {Qt::Checked, Qt::Unchecked, Qt::PartiallyChecked, Qt::Checked};
    for (Qt::CheckState stav : poradi) {
        EXPECT_EQ(box.checkState(), stav);
        box.click();
    }
    // The help field alone, unknown without a dictionary, answers nothing.
    box.SetDataFieldHelp(QStringLiteral("NAZEV_OBJCT"));
    EXPECT_EQ(box.DejDataset().Druh, 0);
}

TEST_F(KCheckBoxTest, BooleanFieldCyclesThroughNull)
{
    TKxDBCheckBox box(&form);
    box.SetAllowGrayed(true);
    box.SetDataSource(&zdroj);
    box.SetDataField(QStringLiteral("AKTIVNI"));
    EXPECT_EQ(box.checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(box.DejDataset().Field, Aktivni());

    // Browsing with a source that never starts editing: no toggle.
    box.click();
    EXPECT_EQ(box.checkState(), Qt::PartiallyChecked);

    // This source does not start editing by itself, so the dataset is put into edit by hand before
    // the clicks can count.
    data.Edit();
    struct Krok {
        Qt::CheckState Stav;
        QVariant Hodnota;
    };
    // The last step repeats the first to show that the cycle closes: NULL, true, false, NULL,
    // true.
    const Krok kroky[] = {{Qt::Checked, true}, {Qt::Unchecked, false}, {Qt::PartiallyChecked, QVariant()},
                          {Qt::Checked, true}};
    for (const Krok& k : kroky) {
        box.click();
        // The box is left before the field is compared, so that the clicked state has been written
        // to the record.
        test::Odchod(&box);
        EXPECT_EQ(box.checkState(), k.Stav);
        EXPECT_EQ(Aktivni()->IsNull(), k.Hodnota.isNull());
        if (!k.Hodnota.isNull()) {
            EXPECT_EQ(Aktivni()->AsBoolean(), k.Hodnota.toBool());
        }
    }
    data.Post();
    data.Next();
    EXPECT_EQ(box.checkState(), Qt::Checked);

    // A read-only box stays as it is in edit too.
    data.Edit();
    box.SetReadOnly(true);
    box.click();
    EXPECT_EQ(box.checkState(), Qt::Checked);
    data.Cancel();
}

TEST_F(KCheckBoxTest, AnyDataSourceThatEditsLetsItToggle)
{
    // Unlike the fixture's source, a plain TDataSource puts the dataset into edit on the click
    // itself.
    TDataSource samEdituje;
    samEdituje.SetDataSet(&data);
    TKxDBCheckBox box(&form);
    box.SetDataSource(&samEdituje);
    box.SetDataField(QStringLiteral("AKTIVNI"));
    box.click();
    EXPECT_EQ(data.State(), TDataSetState::dsEdit);
    EXPECT_EQ(box.checkState(), Qt::Checked);
    data.Cancel();
    // Cancel has brought back the NULL, and a read-only dataset refuses the edit, so the box has
    // to stay grayed.
    data.SetReadOnly(true);
    box.click();
    EXPECT_EQ(box.checkState(), Qt::PartiallyChecked);
}

TEST_F(KCheckBoxTest, FieldOfAnotherTypeIsShownButNeverWritten)
{
    TKxDBCheckBox box(&form);
    box.SetDataSource(&zdroj);
    box.SetDataField(QStringLiteral("ZNAK"));
    // A text field is not read as a Boolean: "A" shows unchecked and a NULL shows grayed.
    EXPECT_EQ(box.checkState(), Qt::Unchecked);
    data.Next();
    EXPECT_EQ(box.checkState(), Qt::PartiallyChecked);
    data.Prior();
    data.Edit();
    box.click();
    test::Odchod(&box);
    EXPECT_EQ(data.FieldByName(QStringLiteral("ZNAK"))->AsString(), QStringLiteral("A"));
    data.Cancel();

    // The data-aware box reads and writes it through its texts.
    TKDBCheckBox texty(&form);
    // Any text of the list reads as checked, but the first one is written. "A" starts checked, one
    // click stores "N", and the next stores "Ano" and not the former "A".
    texty.SetValueChecked(QStringLiteral("Ano;A"));
    texty.SetValueUnchecked(QStringLiteral("N"));
    texty.SetDataSource(&zdroj);
    texty.SetDataField(QStringLiteral("ZNAK"));
    EXPECT_EQ(texty.checkState(), Qt::Checked);
    data.Edit();
    texty.click();
    test::Odchod(&texty);
    EXPECT_EQ(data.FieldByName(QStringLiteral("ZNAK"))->AsString(), QStringLiteral("N"));
    texty.click();
    test::Odchod(&texty);
    EXPECT_EQ(data.FieldByName(QStringLiteral("ZNAK"))->AsString(), QStringLiteral("Ano"));
    data.Cancel();
    // Cancel has restored "A", so the box is checked again and a click must leave it so even while
    // the dataset is in edit.
    texty.SetReadOnly(true);
    data.Edit();
    texty.click();
    EXPECT_EQ(texty.checkState(), Qt::Checked);
    data.Cancel();
}

} // namespace
