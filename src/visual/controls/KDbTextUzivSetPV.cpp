#include "visual/controls/KDbTextUzivSetPV.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/model/KPriznakyObjektu.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "visual/controls/KPanely.h"

TKDbTextUzivSetPV::TKDbTextUzivSetPV(QWidget* parent) : QLabel(parent), TKDataControl(this)
{
    setTextFormat(Qt::PlainText);
    // An open or a close of the dataset tells the data change too (the link
    // takes its field anew): one read of the flag's author for it.
    DataLink().OnDataChange = [this] { ObnovText(); };
}

void TKDbTextUzivSetPV::Loaded()
{
    ObnovText();
}

void TKDbTextUzivSetPV::SetProcProperty(const QString& value)
{
    FProcProperty = value;
    ObnovText();
}

void TKDbTextUzivSetPV::ObnovText()
{
    const TField* field = Field();
    const TDataSet* data = DataLink().DataSet();
    TKSQLConnection* session = data ? KConnection(data) : nullptr;
    const QString id = field && data && data->Active() ? field->DisplayText() : QString();
    if (id.isEmpty() || !session) {
        clear();
        return;
    }
    setText(AutorPriznaku(*session, id, FProcProperty).left(255));
}

void TKDbTextUzivSetPV::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (OnDblClick)
        OnDblClick(this);
    else
        PredejDvojklikVys(this, TKPravidloDvojkliku::Panel);
}
