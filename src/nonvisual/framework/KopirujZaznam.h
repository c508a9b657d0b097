#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

class TDataSet;

// Appends to the target a copy of the source's current record (both have the
// same fields in the same order): the target's new-record defaults stay,
// empty fields take the source's values, then each non-empty name of jmena
// gets the value of the same index of hodnoty. With zapsat the record is
// posted. Any failure cancels the half-made record and answers false.
bool KopirujZaznam(TDataSet* zdroj, TDataSet* cil, const QStringList& jmena, const QVariantList& hodnoty,
    bool zapsat);
