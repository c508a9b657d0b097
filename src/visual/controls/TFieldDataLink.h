#pragma once

#include "platform/data/TDataLink.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

// The data link of a data-aware control: binds the control to one field of
// the data source's dataset and tells it when the field's value changes,
// when editing starts or stops, and when the record wants the control's
// value (after Modified()). The control's colour and read-only state follow
// OnEditingChange; leaving the control calls UpdateRecord.
class TFieldDataLink : public TDataLink {
public:
    explicit TFieldDataLink(QWidget* control = nullptr);

    QWidget* Control() const { return FControl; }
    void SetControl(QWidget* control) { FControl = control; }
    QString FieldName() const { return FFieldName; }
    void SetFieldName(const QString& value);
    // The bound field; null while the dataset is closed or has no such field.
    TField* Field() const { return FField; }

    // Whether the control may change the field now.
    bool CanModify() const;
    // Starts editing when the field can be changed; true when editing.
    bool Edit();
    // Shows the field's value again, dropping what the control holds.
    void Reset();

    std::function<void()> OnDataChange;
    std::function<void()> OnEditingChange;
    std::function<void()> OnUpdateData;
    std::function<void()> OnActiveChange;

protected:
    void ActiveChanged() override;
    void EditingChanged() override;
    void FocusControl(TField** field) override;
    void LayoutChanged() override;
    void RecordChanged(TField* field) override;
    void UpdateData() override;

private:
    void UpdateField();

    QPointer<QWidget> FControl;
    QString FFieldName;
    TField* FField = nullptr;
};
