#pragma once

#include "visual/controls/TKDataControl.h"

#include <QCheckBox>
#include <QString>

// The check box of the forms: a read-only mode in which neither a click nor
// the space key toggles it, and a dictionary field named for help, which it
// answers to the binding query.
class TKCheckBox : public QCheckBox, public TKDataControl {
    Q_OBJECT
public:
    explicit TKCheckBox(QWidget* parent = nullptr);
    explicit TKCheckBox(const QString& text, QWidget* parent = nullptr);

    bool ReadOnly() const { return FReadOnly; }
    // Read-only, the box looks as every read-only control does.
    void SetReadOnly(bool value);
    QString DataFieldHelp() const { return FDataFieldHelp; }
    void SetDataFieldHelp(const QString& value) { FDataFieldHelp = value; }
    // Unchecked goes to grayed before checked when set.
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool value) { FAllowGrayed = value; }

    TKVazbaDat DejDataset() const override;

protected:
    void nextCheckState() override;
    // Unchecked to grayed (when allowed) or checked, checked to unchecked,
    // grayed to checked.
    void Prepni();

private:
    bool FReadOnly = false;
    bool FAllowGrayed = false;
    QString FDataFieldHelp;
};

// A check box of a Boolean field: NULL is the grayed state, toggling starts
// editing through the data link and the box writes True, False or NULL
// (grayed) when left. A field of another type is shown unchecked (grayed
// for NULL) and never written.
class TKxDBCheckBox : public TKCheckBox {
    Q_OBJECT
public:
    explicit TKxDBCheckBox(QWidget* parent = nullptr);
    ~TKxDBCheckBox() override;

    // Kept for the forms; a Boolean field needs no texts.
    QString ValueChecked() const { return FValueChecked; }
    void SetValueChecked(const QString& value) { FValueChecked = value; }
    QString ValueUnchecked() const { return FValueUnchecked; }
    void SetValueUnchecked(const QString& value) { FValueUnchecked = value; }

    TKVazbaDat DejDataset() const override;

protected:
    void nextCheckState() override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The state that the field's value shows, and the value of the state.
    virtual Qt::CheckState StavPole(const TField& field) const;
    virtual void UlozStav(TField& field) const;

    QString FValueChecked = QStringLiteral("True");
    QString FValueUnchecked = QStringLiteral("False");

private:
    void NactiZField();
};

// The data-aware check box of any field: a Boolean field as it is, another
// one through the texts ValueChecked and ValueUnchecked (lists separated by
// ";", compared without regard to case; the first is written).
class TKDBCheckBox : public TKxDBCheckBox {
    Q_OBJECT
public:
    using TKxDBCheckBox::TKxDBCheckBox;

    // The data link's read-only flag.
    bool ReadOnly() const { return DataLink().ReadOnly(); }
    void SetReadOnly(bool value) { DataLink().SetReadOnly(value); }

protected:
    Qt::CheckState StavPole(const TField& field) const override;
    void UlozStav(TField& field) const override;
};
