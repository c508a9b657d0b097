#pragma once

#include "nonvisual/queries/KRegiony.h"

#include <QString>

class QComboBox;

// The combos of the chain of countries, regions and districts
// (nonvisual/queries/KRegiony.h), whose item data is the code.
// "<neurčeno>" (no code) first and selected, then the rows of the
// statement; no statement fills only that. A failure is told and the items
// loaded so far stay.
void NaplnComboRegionu(QComboBox* combo, const TKDotaz& dotaz);
// The code of the chosen item, empty for "<neurčeno>"; setting a code not
// listed selects "<neurčeno>".
QString KodRegionu(const QComboBox* combo);
void NastavKodRegionu(QComboBox* combo, const QString& kod);
