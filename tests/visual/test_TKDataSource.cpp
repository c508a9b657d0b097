// The system's data source: no editing by itself, and bound controls told
// of every state change of the dataset.
#include "platform/support/TMemDataSet.h"
#include "platform/data/TField.h"
#include "visual/controls/TKDataControl.h"
#include "visual/controls/TKDataSource.h"
#include "visual/support/VisualFixture.h"

#include <QLineEdit>
#include <QTest>

namespace {

// A bound edit that counts its repaints.
class TPocitanyEdit : public QLineEdit, public TKDataControl {
public:
    TPocitanyEdit() : TKDataControl(this) {}
    int Prekresleni = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++Prekresleni;
        QLineEdit::paintEvent(event);
    }
};

class TKDataSourceTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        data.AddFieldDef(QStringLiteral("KOD"), TFieldType::ftString, 10);
        data.AddFieldDef(QStringLiteral("NAZEV"), TFieldType::ftString, 40);
        data.Open();
        data.AppendRecord({QStringLiteral("A1"), QStringLiteral("Modrásek")});
        zdroj.SetDataSet(&data);
        for (int i = 0; i < 3; ++i) {
            auto& edit = edity[i];
            edit.setObjectName(QStringLiteral("Edit%1").arg(i));
            // No blinking cursor to repaint.
            edit.setFocusPolicy(Qt::NoFocus);
            edit.SetDataSource(&zdroj);
            edit.SetDataField(i == 1 ? QStringLiteral("NAZEV") : QStringLiteral("KOD"));
            edit.show();
        }
        QTest::qWait(1);
        for (auto& edit : edity)
            edit.Prekresleni = 0;
    }

    TMemDataSet data;
    TKDataSource zdroj;
    TPocitanyEdit edity[3];
};

TEST_F(TKDataSourceTest, DoesNotStartEditingByItself)
{
    EXPECT_FALSE(zdroj.AutoEdit());
    zdroj.Edit();
    EXPECT_EQ(data.State(), TDataSetState::dsBrowse);
    EXPECT_FALSE(edity[0].DataLink().Edit());
}

// The form's handler first, then every bound control, the last bound first.
TEST_F(TKDataSourceTest, StateChangeTellsTheFormAndEachControlInReverse)
{
    QStringList poradi;
    zdroj.OnStateChange = [&](TDataSource* s) {
        EXPECT_EQ(s, &zdroj);
        poradi << QStringLiteral("form");
    };
    zdroj.OnExtendedNotifyControl = [&](TDataSource*, QWidget* control) { poradi << control->objectName(); };
    data.Edit();
    EXPECT_EQ(poradi, (QStringList{QStringLiteral("form"), QStringLiteral("Edit2"), QStringLiteral("Edit1"),
                                   QStringLiteral("Edit0")}));
    QTest::qWait(1);
    for (const auto& edit : edity)
        EXPECT_GT(edit.Prekresleni, 0) << edit.objectName().toStdString();
}

// A data source switched while its dataset's controls are disabled.
TEST_F(TKDataSourceTest, DisabledControlsAreNotRepaintedButTheFormHears)
{
    int stav = 0;
    int controlu = 0;
    zdroj.OnStateChange = [&](TDataSource*) { ++stav; };
    zdroj.OnExtendedNotifyControl = [&](TDataSource*, QWidget*) { ++controlu; };
    data.DisableControls();
    zdroj.SetEnabled(false);
    QTest::qWait(1);
    EXPECT_EQ(stav, 1);
    EXPECT_EQ(controlu, 3);
    for (const auto& edit : edity)
        EXPECT_EQ(edit.Prekresleni, 0) << edit.objectName().toStdString();
    data.EnableControls();
}

TEST_F(TKDataSourceTest, BindingQueryNamesTheDatasetAndField)
{
    const TKVazbaDat vazba = edity[1].DejDataset();
    EXPECT_EQ(vazba.Druh, 1);
    EXPECT_EQ(vazba.DataSet, &data);
    EXPECT_EQ(vazba.Field, data.FieldByName(QStringLiteral("NAZEV")));
    edity[1].SetDataSource(nullptr);
    EXPECT_EQ(edity[1].DejDataset().Druh, 0);
}

} // namespace
