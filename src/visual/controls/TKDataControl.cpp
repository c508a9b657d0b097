/*
 * Gives data-bound controls their link and one way to leave them: the record is updated, and a
 * refusal brings the focus back before the error goes on. It also finds the data control behind a
 * widget and shows the field's hint.
 */
#include "visual/controls/TKDataControl.h"

#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/data/TDataSource.h"
#include "visual/forms/TKStatusAction.h"

#include <QApplication>
#include <QLineEdit>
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

// The cast crosses from the widget class to this sibling base; null, or a widget that is not a
// data control, gives null.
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

bool TKDataControl::OpoustiEdit(const QString& rutina)
{
    try {
        OpoustiControl();
        return true;
    } catch (std::exception& e) {
        // OpoustiControl has already asked for the focus back. A line edit also gets its text
        // selected; for other widgets the cast gives null.
        if (auto* edit = qobject_cast<QLineEdit*>(FControl))
            edit->selectAll();
        ZpracujVyjimku(e, nullptr, rutina);
        return false;
    }
}

void TKDataControl::UkazHintPole()
{
    QString hint;
    TField* field = Field();
    if (field && DejWbField(field))
        HintFieldu(DataLink().DataSet(), field, false, hint, 0, QString());
    FControl->setToolTip(hint);
    TKStatusAction::Globalni().SetText(hint);
}

void TKDataControl::UkonciHintPole()
{
    TKStatusAction::Globalni().SetText(QString());
}
