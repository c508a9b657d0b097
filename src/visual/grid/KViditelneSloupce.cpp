/*
 * Hides every field first, then shows and titles the named ones, so a field not named stays hidden
 * whatever its earlier state.
 */
#include "visual/grid/KViditelneSloupce.h"

#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

void ZobrazJenSloupce(TDataSet& data, std::initializer_list<TViditelnySloupec> sloupce)
{
    for (int i = 0; i < data.FieldCount(); ++i)
        data.Fields()[i]->SetVisible(false);
    for (const TViditelnySloupec& s : sloupce) {
        TField* pole = data.FieldByName(QLatin1String(s.Pole));
        pole->SetVisible(true);
        pole->SetDisplayLabel(QString::fromUtf8(s.Popis));
    }
}
