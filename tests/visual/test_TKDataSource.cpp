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
    // QLineEdit is the first base, so the widget part is already constructed when its pointer is
    // handed to TKDataControl.
    TPocitanyEdit() : TKDataControl(this) {}
    // Lets a test run the leaving step directly, without a real change of focus.
    void Opust() { OpoustiControl(); }
    int Prekresleni = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++Prekresleni;
        QLineEdit::paintEvent(event);
    }
};

// Three edits share one source and one record: the middle one shows NAZEV, the outer two KOD. They
// are bound in index order, which the notification test relies on.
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
            edit.setParent(&okno);
            edit.move(0, 30 * i);
        }
        okno.show();
        // Lets the paints caused by showing the window happen first, so that the counters start
        // from zero afterwards.
        QTest::qWait(1);
        for (auto& edit : edity)
            edit.Prekresleni = 0;
    }

    // Members are destroyed in reverse order, so the dataset and the source outlive the edits
    // bound to them.
    TMemDataSet data;
    TKDataSource zdroj;
    // Before the edits: they leave it before it goes.
    QWidget okno;
    TPocitanyEdit edity[3];
};

TEST_F(TKDataSourceTest, DoesNotStartEditingByItself)
{
    EXPECT_FALSE(zdroj.AutoEdit());
    // Asking the source to edit leaves the dataset browsing, and a control's link is refused in
    // the same way.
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
    // Repaints arrive through the event loop, so it has to run before they are counted.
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
    // One notification for each of the three edits: disabling the controls holds back the
    // painting, not the notifications.
    EXPECT_EQ(controlu, 3);
    for (const auto& edit : edity)
        EXPECT_EQ(edit.Prekresleni, 0) << edit.objectName().toStdString();
    // Balances the DisableControls call above.
    data.EnableControls();
}

TEST_F(TKDataSourceTest, BindingQueryNamesTheDatasetAndField)
{
    const TKVazbaDat vazba = edity[1].DejDataset();
    EXPECT_EQ(vazba.Druh, 1);
    EXPECT_EQ(vazba.DataSet, &data);
    EXPECT_EQ(vazba.Field, data.FieldByName(QStringLiteral("NAZEV")));
    // Once the source is taken away, the kind falls from 1 to 0, which marks a control with no
    // binding.
    edity[1].SetDataSource(nullptr);
    EXPECT_EQ(edity[1].DejDataset().Druh, 0);
}

// Leaving a control writes its value; a refused value keeps the focus there.
TEST_F(TKDataSourceTest, LeavingTheControlUpdatesTheRecord)
{
    TPocitanyEdit& edit = edity[1];
    // Stands in for a form's own handler: it either writes the text to the field or refuses it by
    // throwing.
    edit.DataLink().OnUpdateData = [&edit] {
        if (edit.text().isEmpty())
            throw Exception(QStringLiteral("Název musí být vyplněn."));
        edit.Field()->SetAsString(edit.text());
    };
    data.Edit();
    edit.setText(QStringLiteral("Otakárek"));
    // The text was set from code and not typed, so the test itself marks the link as changed.
    edit.DataLink().Modified();
    edit.Opust();
    EXPECT_EQ(data.FieldByName(QStringLiteral("NAZEV"))->AsString(), QStringLiteral("Otakárek"));

    // Focus is first moved to another edit, so the last check proves that the refusal brought it
    // back. The edits' focus policy blocks Tab and clicks, not a call from code.
    edity[0].setFocus();
    edit.setText(QString());
    edit.DataLink().Modified();
    // The exception must also reach the caller, so that whoever started the leaving learns that
    // the value was refused.
    EXPECT_THROW(edit.Opust(), Exception);
    EXPECT_EQ(edit.window()->focusWidget(), &edit);
}

} // namespace
