/*
 * Derives a field's hint through HintFieldu and shows it in the control's tooltip and the shared
 * status action; a null field or one unknown to DejWbField gives an empty text, which also
 * replaces an earlier hint.
 */
#include "visual/controls/KNapovedaPole.h"

#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "platform/data/TField.h"
#include "visual/forms/TKStatusAction.h"

#include <QWidget>

QString NapovedaPole(TField* field)
{
    if (!field || !DejWbField(field))
        return {};
    QString hint;
    HintFieldu(field->DataSet(), field, false, hint, 0, QString());
    return hint;
}

void UkazNapovedu(QWidget* control, TField* field)
{
    const QString hint = NapovedaPole(field);
    control->setToolTip(hint);
    TKStatusAction::Globalni().SetText(hint);
}

void SmazNapovedu()
{
    TKStatusAction::Globalni().SetText(QString());
}
