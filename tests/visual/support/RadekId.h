#pragma once

#include "platform/support/TMemDataSet.h"
#include "visual/controls/TKDataSource.h"

// One record of one ID field (a whole number) behind a data source, for a
// data-aware control to show and write.
struct TRadekId {
    TRadekId(const QString& pole, qint64 id)
    {
        radek.AddFieldDef(pole, TFieldType::ftLargeint);
        radek.Open();
        radek.AppendRecord({id});
        radek.First();
        zdroj.SetDataSet(&radek);
    }

    TMemDataSet radek;
    TKDataSource zdroj;
};
