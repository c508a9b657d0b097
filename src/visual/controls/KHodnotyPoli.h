#pragma once

#include "platform/data/TDataSet.h"

#include <QString>

// What the data controls take for no value: the text of an empty number as
// a numeric field gives it, and the caption of an undetermined link.
inline const QString PrazdneCislo = QStringLiteral("-2147483648");
inline const QString Neurceno = QStringLiteral("Neurčeno");

// A dataset whose current record is being edited or inserted.
inline bool JeUpravovanyStav(TDataSetState stav)
{
    return stav == TDataSetState::dsEdit || stav == TDataSetState::dsInsert;
}
