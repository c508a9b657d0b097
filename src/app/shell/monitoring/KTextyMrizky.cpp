/*
 * Gives each memo field a handler that returns its full text; the fields must exist before the
 * call.
 */
#include "app/shell/monitoring/KTextyMrizky.h"

#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

void ZobrazTextyMemo(TDataSet& data)
{
    for (int i = 0; i < data.FieldCount(); ++i) {
        TField* pole = data.Fields()[i];
        if (pole->DataType() == TFieldType::ftMemo || pole->DataType() == TFieldType::ftWideMemo)
            pole->OnGetText = [](TField* f, QString& text, bool) { text = f->AsString(); };
    }
}
