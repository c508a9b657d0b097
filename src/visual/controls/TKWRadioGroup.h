#pragma once

#include <QGroupBox>
#include <QRadioButton>
#include <functional>
#include <memory>
#include <vector>

class TStringList;
class TKWCustomRadioGroup;

// One button of a radio group; made, captioned and placed by its group.
class TKWGroupButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TKWGroupButton(TKWCustomRadioGroup* group);
    ~TKWGroupButton() override;

protected:
    // A click checks the button through its group, and only when the group
    // allows changes.
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TKWCustomRadioGroup* FGroup;
};

// A group box whose items are a list of texts and whose radio buttons the
// group makes, captions and lays out itself: one button per item, in
// Columns columns filled top to bottom.
class TKWCustomRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TKWCustomRadioGroup(QWidget* parent = nullptr);
    ~TKWCustomRadioGroup() override;

    // The items; every change of the list updates the buttons.
    TStringList* Items() const { return FItems.get(); }
    void SetItems(const QStringList& items);
    // -1 when no item is chosen.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int value);
    // 1 to 16.
    int Columns() const { return FColumns; }
    void SetColumns(int value);
    int ButtonCount() const { return static_cast<int>(FButtons.size()); }
    TKWGroupButton* Button(int index) const { return FButtons.at(index); }

    // Between the two calls the form description is read: ItemIndex is
    // only stored; Loaded then updates the buttons once.
    void ReadState();
    void Loaded();

    // Whether the user may change the choice; descendants may refuse.
    virtual bool CanModify() const { return true; }

    std::function<void(TKWCustomRadioGroup* sender)> OnClick;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class TKWGroupButton;

    void ItemsChanged();
    void UpdateButtons();
    void ArrangeButtons();
    void ButtonClick(TKWGroupButton* button);
    void SetButtonChecked(int index, bool checked);

    std::unique_ptr<TStringList> FItems;
    std::vector<TKWGroupButton*> FButtons;
    int FItemIndex = -1;
    int FColumns = 1;
    bool FReading = false;
    bool FUpdating = false;
};

// The radio group of the system's forms.
class TKWRadioGroup : public TKWCustomRadioGroup {
    Q_OBJECT
public:
    using TKWCustomRadioGroup::TKWCustomRadioGroup;
};
