/*
 * Keeps FField matched to the field name and the dataset's state, and passes the link's events to
 * the control through optional callbacks. Every new lookup also reports a data change, so the
 * control refreshes even when the field became null.
 */
#include "visual/controls/TFieldDataLink.h"

#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

TFieldDataLink::TFieldDataLink(QWidget* control) : FControl(control) {}

void TFieldDataLink::SetFieldName(const QString& value)
{
    if (FFieldName == value)
        return;
    FFieldName = value;
    UpdateField();
}

bool TFieldDataLink::CanModify() const
{
    return !ReadOnly() && FField && !FField->ReadOnly() && !FField->Calculated() && !FField->Lookup()
        && FField->DataSet()->CanModify();
}

bool TFieldDataLink::Edit()
{
    if (CanModify())
        TDataLink::Edit();
    // A link already editing gives true even when CanModify() is false.
    return Editing();
}

void TFieldDataLink::Reset()
{
    RecordChanged(nullptr);
}

void TFieldDataLink::UpdateField()
{
    FField = Active() && !FFieldName.isEmpty() ? DataSet()->FindField(FFieldName) : nullptr;
    RecordChanged(nullptr);
}

void TFieldDataLink::ActiveChanged()
{
    UpdateField();
    if (OnActiveChange)
        OnActiveChange();
}

void TFieldDataLink::EditingChanged()
{
    if (OnEditingChange)
        OnEditingChange();
}

void TFieldDataLink::FocusControl(TField** field)
{
    // When the control cannot take focus, the caller's pointer stays set.
    if (*field && *field == FField && FControl && FControl->focusPolicy() != Qt::NoFocus) {
        *field = nullptr;
        FControl->setFocus();
    }
}

void TFieldDataLink::LayoutChanged()
{
    UpdateField();
}

void TFieldDataLink::RecordChanged(TField* field)
{
    // Null stands for the whole record and passes even without a bound field; another field's
    // change is dropped.
    if ((!field || field == FField) && OnDataChange)
        OnDataChange();
}

void TFieldDataLink::UpdateData()
{
    if (IsModified() && FField && OnUpdateData)
        OnUpdateData();
}
