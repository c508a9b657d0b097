#include "visual/controls/TKDataControl.h"

#include "platform/data/TDataSource.h"

#include <QApplication>
#include <QWidget>

TKDataControl::TKDataControl(QWidget* control)
    : FControl(control), FDataLink(std::make_unique<TFieldDataLink>(control))
{
}

TKDataControl::TKDataControl(QWidget* control, std::unique_ptr<TFieldDataLink> link)
    : FControl(control), FDataLink(std::move(link))
{
}

TKDataControl::~TKDataControl() = default;

TKVazbaDat TKDataControl::DejDataset() const
{
    TDataSet* dataSet = FDataLink->DataSet();
    if (!dataSet)
        return {};
    return {1, dataSet, Field(), nullptr};
}

TKVazbaDat TKDataControl::DejDatasetFokusu()
{
    const TKDataControl* control = Z(QApplication::focusWidget());
    return control ? control->DejDataset() : TKVazbaDat{};
}

TKDataControl* TKDataControl::Z(QWidget* widget)
{
    return dynamic_cast<TKDataControl*>(widget);
}

void TKDataControl::OpoustiControl()
{
    try {
        FDataLink->UpdateRecord();
    } catch (...) {
        FControl->setFocus();
        throw;
    }
}
