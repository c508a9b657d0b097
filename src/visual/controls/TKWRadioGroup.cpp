/*
 * Keeps one radio button per item of the text list and lets the group, not Qt, decide which one is
 * checked. A change of the list runs ItemsChanged(), which matches the buttons to the items and
 * lays them out. A user's click goes from the button's nextCheckState() to ButtonClick(), then
 * SetItemIndex() and OnClick. Between ReadState() and Loaded() values are only stored, and
 * Loaded() applies them in one go.
 */
#include "visual/controls/TKWRadioGroup.h"

#include "platform/TStringList.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <algorithm>

TKWGroupButton::TKWGroupButton(TKWCustomRadioGroup* group) : QRadioButton(group), FGroup(group)
{
    // Qt refuses to uncheck the checked button of an auto-exclusive set, which SetItemIndex() has
    // to do.
    setAutoExclusive(false);
    setVisible(false);
    setEnabled(group->isEnabled());
    FGroup->FButtons.push_back(this);
}

TKWGroupButton::~TKWGroupButton()
{
    auto& buttons = FGroup->FButtons;
    buttons.erase(std::remove(buttons.begin(), buttons.end(), this), buttons.end());
}

void TKWGroupButton::nextCheckState()
{
    // The base is not called, so the button never checks itself; the group does it through
    // SetItemIndex().
    if (!FGroup->CanModify() || FGroup->FUpdating)
        return;
    FGroup->ButtonClick(this);
}

void TKWGroupButton::keyPressEvent(QKeyEvent* event)
{
    const bool zmena = event->key() == Qt::Key_Space || event->key() == Qt::Key_Backspace;
    if (zmena && !FGroup->CanModify()) {
        // Accepted, so that the refused key does not travel on to the parent widget.
        event->accept();
        return;
    }
    QRadioButton::keyPressEvent(event);
}

TKWCustomRadioGroup::TKWCustomRadioGroup(QWidget* parent)
    : QGroupBox(parent), FItems(std::make_unique<TStringList>())
{
    FItems->OnChange = [this](TObject*) { ItemsChanged(); };
}

TKWCustomRadioGroup::~TKWCustomRadioGroup()
{
    // The buttons go here and not with QWidget's children, because their destructors still reach
    // into FButtons, a member that would be gone by then.
    FItems->OnChange = nullptr;
    while (!FButtons.empty())
        delete FButtons.back();
}

void TKWCustomRadioGroup::SetItems(const QStringList& items)
{
    FItems->AssignStrings(items);
}

void TKWCustomRadioGroup::SetItemIndex(int value)
{
    if (FReading) {
        // Stored unclamped, as the buttons may not exist yet; UpdateButtons() brings it into
        // range.
        FItemIndex = value;
        return;
    }
    // Without buttons the upper bound is -1, so the result is -1 too. OnClick is not called from
    // here, only after a user's click.
    value = std::clamp(value, -1, ButtonCount() - 1);
    if (value == FItemIndex)
        return;
    SetButtonChecked(FItemIndex, false);
    FItemIndex = value;
    SetButtonChecked(FItemIndex, true);
}

void TKWCustomRadioGroup::SetColumns(int value)
{
    value = std::clamp(value, 1, 16);
    if (value == FColumns)
        return;
    FColumns = value;
    ArrangeButtons();
    update();
}

void TKWCustomRadioGroup::ReadState()
{
    FReading = true;
}

void TKWCustomRadioGroup::Loaded()
{
    FReading = false;
    UpdateButtons();
}

void TKWCustomRadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

void TKWCustomRadioGroup::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        ArrangeButtons();
    else if (event->type() == QEvent::EnabledChange)
        for (TKWGroupButton* button : FButtons)
            button->setEnabled(isEnabled());
}

void TKWCustomRadioGroup::ItemsChanged()
{
    if (FReading)
        return;
    if (FItemIndex >= FItems->Count())
        FItemIndex = FItems->Count() - 1;
    UpdateButtons();
}

void TKWCustomRadioGroup::UpdateButtons()
{
    // The button's constructor adds it to FButtons and its destructor removes it, which is what
    // ends these two loops.
    while (ButtonCount() < FItems->Count())
        new TKWGroupButton(this);
    while (ButtonCount() > FItems->Count())
        delete FButtons.back();
    for (int i = 0; i < ButtonCount(); ++i)
        FButtons[i]->setText(FItems->Strings(i));
    FItemIndex = std::clamp(FItemIndex, -1, ButtonCount() - 1);
    for (int i = 0; i < ButtonCount(); ++i)
        SetButtonChecked(i, i == FItemIndex);
    ArrangeButtons();
    update();
}

void TKWCustomRadioGroup::ArrangeButtons()
{
    if (FReading || FButtons.empty())
        return;
    const int vyskaTextu = fontMetrics().height();
    // Rounded up: 5 items in 2 columns give 3 per column, items 0 to 2 in the first and 3 and 4 in
    // the second.
    const int naSloupec = (ButtonCount() + FColumns - 1) / FColumns;
    const int sirka = (width() - 10) / FColumns;
    const int volno = height() - vyskaTextu - 5;
    const int vyska = volno / naSloupec;
    // The height left over by the division is halved above the buttons. With height 100 and text
    // height 15, 80 is free, a row takes 26 and the first starts at 17; item 4 of the 5 is in row
    // 1, at 43.
    const int nahore = vyskaTextu + 1 + (volno % naSloupec) / 2;
    for (int i = 0; i < ButtonCount(); ++i) {
        int vlevo = (i / naSloupec) * sirka + 8;
        // Mirrors the columns, so that the first one stands on the right.
        if (layoutDirection() == Qt::RightToLeft)
            vlevo = contentsRect().width() - vlevo - sirka;
        TKWGroupButton* button = FButtons[i];
        button->setLayoutDirection(layoutDirection());
        button->setGeometry(vlevo, (i % naSloupec) * vyska + nahore, sirka, vyska);
        button->setVisible(true);
    }
}

void TKWCustomRadioGroup::ButtonClick(TKWGroupButton* button)
{
    const auto it = std::find(FButtons.begin(), FButtons.end(), button);
    if (it == FButtons.end())
        return;
    SetItemIndex(static_cast<int>(it - FButtons.begin()));
    // Also called when the chosen button is clicked again, although SetItemIndex() then changes
    // nothing.
    if (OnClick)
        OnClick(this);
}

void TKWCustomRadioGroup::SetButtonChecked(int index, bool checked)
{
    // Index -1, meaning no choice, ends here, so SetItemIndex() can pass the old and new index
    // unchecked.
    if (index < 0 || index >= ButtonCount())
        return;
    FUpdating = true;
    FButtons[index]->setChecked(checked);
    FUpdating = false;
}
