#pragma once

#include <QString>

class QWidget;
class TField;

// The status-bar hint of a data control: on entry the data-dictionary
// description of its field (without the text of the code-list value)
// becomes the control's tooltip and the status action's text; on exit the
// status text is cleared.
QString NapovedaPole(TField* field);
void UkazNapovedu(QWidget* control, TField* field);
void SmazNapovedu();
