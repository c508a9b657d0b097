/*
 * Passes a dataset's state change on in a fixed order: the form's handler, then a repaint of the
 * bound field controls, then the per-control notice.
 */
#include "visual/controls/TKDataSource.h"

#include "platform/data/TDataSet.h"
#include "visual/controls/TFieldDataLink.h"

#include <QWidget>

namespace {

QWidget* ControlOdkazu(TDataLink* link)
{
    // Links of other kinds give null and are passed over by both loops.
    auto* polozkovy = dynamic_cast<TFieldDataLink*>(link);
    return polozkovy ? polozkovy->Control() : nullptr;
}

} // namespace

TKDataSource::TKDataSource(TComponent* owner) : TDataSource(owner)
{
    TDataSource::OnStateChange = [this](TDataSource*) { StavSeZmenil(); };
    SetAutoEdit(false);
}

void TKDataSource::StavSeZmenil()
{
    if (OnStateChange)
        OnStateChange(this);
    // Disabled controls skip the repaint, but the notices below still go out.
    if (DataSet() && !DataSet()->ControlsDisabled())
        for (int i = DataLinkCount() - 1; i >= 0; --i)
            if (QWidget* control = ControlOdkazu(DataLinks(i)))
                control->update();
    if (OnExtendedNotifyControl)
        for (int i = DataLinkCount() - 1; i >= 0; --i)
            if (QWidget* control = ControlOdkazu(DataLinks(i)))
                OnExtendedNotifyControl(this, control);
}
