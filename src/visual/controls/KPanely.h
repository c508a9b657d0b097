#pragma once

#include "platform/TComponent.h"

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QSplitter>
#include <QStringList>
#include <functional>
#include <vector>

class QButtonGroup;
class QRadioButton;
class TAction;
class TDataSet;

using TKNotifyEvent = std::function<void(QWidget* sender)>;

// A container that a double click travelling up from a control inside it
// may reach: panels, group boxes, and the tab sheets and frames of other
// units. It has an OnDblClick handler and may carry an edit action (the
// viewer's action that edits the object) that counts while it is not in
// edit mode.
class IKDblClickKontejner {
public:
    enum TDruh { dkPanel, dkTabSheet, dkFrame, dkGroupBox };

    virtual ~IKDblClickKontejner();
    virtual TDruh DruhKontejneru() const = 0;
    virtual bool MaOnDblClick() const { return bool(OnDblClick); }
    // The handler with the container's widget as the sender.
    virtual void VolejOnDblClick();
    virtual TAction* EditAction() const { return nullptr; }
    virtual bool InEditMode() const { return false; }

    TKNotifyEvent OnDblClick;
};

// How a double click travels up when the clicked control did not handle
// it: from a panel only handlers are called; from a group box or a
// data-aware memo a panel's edit action (not in edit mode) is executed and
// ends the travel, and from a group box a tab sheet without a handler
// executes its edit action whatever its edit mode.
enum class TKPravidloDvojkliku { Panel, GroupBox, Memo };

// Walks from the control up through its parents (never the form itself),
// applying the rule to each container met.
void PredejDvojklikVys(QWidget* control, TKPravidloDvojkliku pravidlo);

enum TypLumraPanelLook { kplDsgnTime, kplDialogButtons };

// The plain panel that holds a field-choice row on several forms, named
// so that forms and their stored layouts can tell it apart; it adds no
// behaviour.
class TKPanelVyberPole : public QFrame {
    Q_OBJECT
public:
    explicit TKPanelVyberPole(QWidget* parent = nullptr) : QFrame(parent) {}
};

// A panel of the system's forms: raised by default, flat for rows of
// dialog buttons; a double click on its empty space runs its edit action,
// or its handler, or travels up.
class TKPanel : public QFrame, public IKDblClickKontejner {
    Q_OBJECT
public:
    explicit TKPanel(QWidget* parent = nullptr);

    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* value) { FDataSet = value; }
    bool InEditMode() const override { return FInEditMode; }
    void SetInEditMode(bool value) { FInEditMode = value; }
    TAction* EditAction() const override { return FEditAction; }
    void SetEditAction(TAction* value) { FEditAction = value; }
    TypLumraPanelLook LumraPanelLook() const { return FLumraPanelLook; }
    // Flattens the panel, whichever value is set.
    void SetLumraPanelLook(TypLumraPanelLook value);

    TKNotifyEvent OnOK;

    TDruh DruhKontejneru() const override { return dkPanel; }

    virtual void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TDataSet* FDataSet = nullptr;
    bool FInEditMode = false;
    TAction* FEditAction = nullptr;
    TypLumraPanelLook FLumraPanelLook = kplDsgnTime;
};

// A group box whose double click runs its handler or travels up.
class TKGroupBox : public QGroupBox, public IKDblClickKontejner {
    Q_OBJECT
public:
    explicit TKGroupBox(QWidget* parent = nullptr);
    explicit TKGroupBox(const QString& title, QWidget* parent = nullptr);

    TDruh DruhKontejneru() const override { return dkGroupBox; }

    virtual void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A group of radio buttons that a read-only flag keeps on its item: a
// click or key changes nothing; ItemIndex set in code still does.
class TKRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TKRadioGroup(QWidget* parent = nullptr);

    QStringList Items() const { return FItems; }
    void SetItems(const QStringList& items);
    // -1 when no item is chosen.
    int ItemIndex() const;
    void SetItemIndex(int value);
    bool ReadOnly() const { return FReadOnly; }
    // Read-only, the items look as every read-only control does.
    void SetReadOnly(bool value);
    QRadioButton* Button(int index) const { return FButtons.at(static_cast<size_t>(index)); }

    // Asked before a click changes the item.
    virtual bool CanModify() const { return !FReadOnly; }

    TKNotifyEvent OnClick;

private:
    QStringList FItems;
    bool FReadOnly = false;
    QButtonGroup* FSkupina;
    std::vector<QRadioButton*> FButtons;
};

// A button that shows its hint on the status bar while it has the focus.
class TKBitBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TKBitBtn(const QString& text = QString(), QWidget* parent = nullptr);

    QString Hint() const { return toolTip(); }
    void SetHint(const QString& value) { setToolTip(value); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// The system's splitter.
class TKWSplitter : public QSplitter {
    Q_OBJECT
public:
    using QSplitter::QSplitter;
};
