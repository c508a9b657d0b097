/*
 * Gives panels, group boxes, radio groups and buttons their shared behaviour. A double click on a
 * panel or group box goes first to the control's own action or handler; when neither takes it,
 * PredejDvojklikVys climbs the parent chain and Zpracuj decides at each container what runs and
 * whether the climb goes on. The radio group keeps button ids equal to item indexes, and its
 * buttons ask it before a click may check them.
 */
#include "visual/controls/KPanely.h"
#include "visual/style/KBarvy.h"

#include "platform/data/TBasicAction.h"
#include "visual/forms/TKStatusAction.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A radio button that asks its group before a click checks it.
class TKRadioItem : public QRadioButton {
public:
    TKRadioItem(const QString& text, TKRadioGroup* group) : QRadioButton(text, group), FGroup(group) {}

protected:
    // Qt calls this for a click but not for setChecked, which is why SetItemIndex still works on a
    // read-only group.
    void nextCheckState() override
    {
        if (FGroup->CanModify())
            QRadioButton::nextCheckState();
    }

private:
    TKRadioGroup* FGroup;
};

bool SpustEditAction(IKDblClickKontejner& kontejner, bool jenMimoEditMode)
{
    TAction* akce = kontejner.EditAction();
    if (!akce || (jenMimoEditMode && kontejner.InEditMode()))
        return false;
    akce->Execute();
    return true;
}

// One container met on the way up; false ends the travel.
bool Zpracuj(IKDblClickKontejner& k, TKPravidloDvojkliku pravidlo)
{
    const auto druh = k.DruhKontejneru();
    if (pravidlo != TKPravidloDvojkliku::Panel && druh == IKDblClickKontejner::dkPanel
        && SpustEditAction(k, true))
        return false;
    // A panel below the tab sheet with a usable edit action has already ended the climb. If that
    // panel is in edit mode, the climb gets here, and it goes on after the sheet's action.
    if (pravidlo == TKPravidloDvojkliku::GroupBox && druh == IKDblClickKontejner::dkTabSheet && !k.MaOnDblClick()) {
        SpustEditAction(k, false);
        return true;
    }
    // A handler does not end the climb, so one double click may run the handlers of several nested
    // containers.
    if (k.MaOnDblClick())
        k.VolejOnDblClick();
    return true;
}

} // namespace

IKDblClickKontejner::~IKDblClickKontejner() = default;

void IKDblClickKontejner::VolejOnDblClick()
{
    // The interface is no QWidget itself, hence the cross cast. Calling an empty handler would
    // throw, so Zpracuj asks MaOnDblClick first.
    OnDblClick(dynamic_cast<QWidget*>(this));
}

void PredejDvojklikVys(QWidget* control, TKPravidloDvojkliku pravidlo)
{
    for (QWidget* w = control; w && w->parentWidget(); w = w->parentWidget())
        if (auto* kontejner = dynamic_cast<IKDblClickKontejner*>(w); kontejner && !Zpracuj(*kontejner, pravidlo))
            return;
}

// ---- TKPanel

TKPanel::TKPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void TKPanel::SetLumraPanelLook(TypLumraPanelLook value)
{
    FLumraPanelLook = value;
    setFrameStyle(QFrame::NoFrame);
    setLineWidth(1);
}

void TKPanel::DblClick()
{
    // The edit action wins over the handler; in edit mode the handler gets its turn.
    if (FEditAction && !FInEditMode) {
        FEditAction->Execute();
        return;
    }
    if (OnDblClick) {
        OnDblClick(this);
        return;
    }
    PredejDvojklikVys(this, TKPravidloDvojkliku::Panel);
}

void TKPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    DblClick();
    event->accept();
}

// ---- TKGroupBox

TKGroupBox::TKGroupBox(QWidget* parent) : QGroupBox(parent) {}

TKGroupBox::TKGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

void TKGroupBox::DblClick()
{
    if (OnDblClick) {
        OnDblClick(this);
        return;
    }
    PredejDvojklikVys(this, TKPravidloDvojkliku::GroupBox);
}

void TKGroupBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    DblClick();
    event->accept();
}

// ---- TKRadioGroup

TKRadioGroup::TKRadioGroup(QWidget* parent) : QGroupBox(parent), FSkupina(new QButtonGroup(this))
{
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setAlignment(Qt::AlignTop);
    connect(FSkupina, &QButtonGroup::idClicked, this, [this](int) {
        if (OnClick)
            OnClick(this);
    });
}

void TKRadioGroup::SetItems(const QStringList& items)
{
    // Deleting a button also takes it out of the group and the layout. The choice goes with it, so
    // ItemIndex gives -1 afterwards.
    for (QRadioButton* button : FButtons)
        delete button;
    FButtons.clear();
    FItems = items;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new TKRadioItem(items.at(i), this);
        FSkupina->addButton(button, i);
        layout()->addWidget(button);
        FButtons.push_back(button);
    }
    SetReadOnly(FReadOnly);
}

void TKRadioGroup::SetReadOnly(bool value)
{
    FReadOnly = value;
    for (QRadioButton* button : FButtons)
        NastavBarvuPole(button, {!value, false, false});
}

int TKRadioGroup::ItemIndex() const
{
    return FSkupina->checkedId();
}

void TKRadioGroup::SetItemIndex(int value)
{
    if (value >= 0 && value < int(FButtons.size())) {
        FButtons.at(size_t(value))->setChecked(true);
    } else if (QAbstractButton* zvoleny = FSkupina->checkedButton()) {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for a
        // moment. With three items, 3 or -1 comes here and ItemIndex becomes -1.
        FSkupina->setExclusive(false);
        zvoleny->setChecked(false);
        FSkupina->setExclusive(true);
    }
}

// ---- TKBitBtn

TKBitBtn::TKBitBtn(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void TKBitBtn::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    TKStatusAction::Globalni().SetText(Hint());
}

void TKBitBtn::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    // Focus-out arrives before the next widget's focus-in, so moving between two such buttons ends
    // with the new hint.
    TKStatusAction::Globalni().SetText(QString());
}
