// Panels, group boxes, the radio group and the double click that travels
// up to the container that edits the object.
#include "platform/data/TBasicAction.h"
#include "visual/controls/KPanely.h"
#include "visual/support/VisualFixture.h"

#include <QRadioButton>
#include <QTest>

namespace {

// One log shared by the handlers, containers and actions, so that it shows their order across
// objects. It outlives a test, so SetUp empties it.
QStringList Zaznam;

// The name is captured by value, so the handler stays valid after this call has returned.
TKNotifyEvent Zapis(const QString& kdo)
{
    return [kdo](QWidget*) { Zaznam << kdo; };
}

// Stand-ins for the tab sheets and frames of other units.
class TKontejner : public QWidget, public IKDblClickKontejner {
public:
    TKontejner(QWidget* parent, TDruh druh, const QString& jmeno) : QWidget(parent), FDruh(druh), FJmeno(jmeno) {}
    TDruh DruhKontejneru() const override { return FDruh; }
    bool MaOnDblClick() const override { return MaHandler; }
    // Logs even when MaHandler is false. A climb that calls a container without asking
    // MaOnDblClick first would therefore show up in the log.
    void VolejOnDblClick() override { Zaznam << FJmeno; }
    TAction* EditAction() const override { return Akce; }
    bool InEditMode() const override { return EditMode; }
    bool MaHandler = true;
    TAction* Akce = nullptr;
    bool EditMode = false;

private:
    TDruh FDruh;
    QString FJmeno;
};

class KPanelyTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        Zaznam.clear();
        // The nesting is form, frame, tab sheet, panel, group box. Each is the parent of the next,
        // so the form destroys them all and a click on the box has the whole chain above it.
        ramec = new TKontejner(&form, IKDblClickKontejner::dkFrame, QStringLiteral("ramec"));
        stranka = new TKontejner(ramec, IKDblClickKontejner::dkTabSheet, QStringLiteral("stranka"));
        panel = new TKPanel(stranka);
        panel->OnDblClick = Zapis(QStringLiteral("panel"));
        box = new TKGroupBox(panel);
        akce.OnExecute = [](TObject*) { Zaznam << QStringLiteral("akce"); };
        akceStranky.OnExecute = [](TObject*) { Zaznam << QStringLiteral("akce stranky"); };
    }

    QWidget form;
    TKontejner* ramec = nullptr;
    TKontejner* stranka = nullptr;
    TKPanel* panel = nullptr;
    TKGroupBox* box = nullptr;
    TAction akce;
    TAction akceStranky;
};

TEST_F(KPanelyTest, GroupBoxInPanelWithEditActionRunsItOnce)
{
    panel->SetEditAction(&akce);
    // The box has neither handler nor action, so the click climbs to the panel. The panel's action
    // runs once and ends the climb: the panel's own handler, the sheet and the frame stay out of
    // the log.
    QTest::mouseDClick(box, Qt::LeftButton);
    EXPECT_EQ(Zaznam, QStringList{QStringLiteral("akce")});
}

TEST_F(KPanelyTest, PanelInEditModeLetsTheClickTravelOn)
{
    panel->SetEditAction(&akce);
    // Edit mode switches the panel's action off. Its handler runs instead, and the climb goes on
    // to the sheet and the frame.
    panel->SetInEditMode(true);
    box->DblClick();
    EXPECT_EQ(Zaznam, (QStringList{QStringLiteral("panel"), QStringLiteral("stranka"), QStringLiteral("ramec")}));
}

TEST_F(KPanelyTest, PanelInEditModeWithoutHandlerCallsEveryContainerAbove)
{
    auto* vnitrni = new TKPanel(box);
    vnitrni->SetEditAction(&akce);
    vnitrni->SetInEditMode(true);
    box->OnDblClick = Zapis(QStringLiteral("box"));
    vnitrni->DblClick();
    EXPECT_EQ(Zaznam, (QStringList{QStringLiteral("box"), QStringLiteral("panel"), QStringLiteral("stranka"),
                                   QStringLiteral("ramec")}));
}

TEST_F(KPanelyTest, GroupBoxOnTabSheetRunsThePagesEditActionEvenInEditMode)
{
    auto* naStrance = new TKGroupBox(stranka);
    stranka->MaHandler = false;
    stranka->Akce = &akceStranky;
    // Unlike a panel, a tab sheet runs its action in edit mode too, and the click still travels on
    // to the frame. The sheet has no handler, so its name is missing.
    stranka->EditMode = true;
    naStrance->DblClick();
    EXPECT_EQ(Zaznam, (QStringList{QStringLiteral("akce stranky"), QStringLiteral("ramec")}));
}

TEST_F(KPanelyTest, OwnHandlersComeFirst)
{
    box->OnDblClick = Zapis(QStringLiteral("box"));
    // Outside edit mode a control's own handler ends the climb: the box's click does not reach the
    // panel.
    box->DblClick();
    panel->DblClick();
    EXPECT_EQ(Zaznam, (QStringList{QStringLiteral("box"), QStringLiteral("panel")}));
    panel->SetEditAction(&akce);
    panel->DblClick();
    EXPECT_EQ(Zaznam.last(), QStringLiteral("akce"));
}

TEST_F(KPanelyTest, PanelLookIsFlatForEitherValue)
{
    TKPanel vychozi;
    EXPECT_EQ(vychozi.frameShape(), QFrame::Panel);
    // Setting either value removes the frame that a new panel has, kplDsgnTime included.
    for (TypLumraPanelLook vzhled : {kplDsgnTime, kplDialogButtons}) {
        TKPanel p;
        p.SetLumraPanelLook(vzhled);
        EXPECT_EQ(p.frameShape(), QFrame::NoFrame);
        EXPECT_EQ(p.LumraPanelLook(), vzhled);
    }
}

TEST_F(KPanelyTest, ReadOnlyRadioGroupKeepsItsItem)
{
    TKRadioGroup skupina;
    skupina.SetItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    skupina.SetItemIndex(0);
    skupina.SetReadOnly(true);
    skupina.show();
    // Read-only stops the user's click but not the code: SetItemIndex still moves to item 1, and
    // the click works again once the lock is lifted.
    QTest::mouseClick(skupina.Button(2), Qt::LeftButton);
    EXPECT_EQ(skupina.ItemIndex(), 0);
    skupina.SetItemIndex(1);
    EXPECT_EQ(skupina.ItemIndex(), 1);
    skupina.SetReadOnly(false);
    QTest::mouseClick(skupina.Button(2), Qt::LeftButton);
    EXPECT_EQ(skupina.ItemIndex(), 2);
}

} // namespace
