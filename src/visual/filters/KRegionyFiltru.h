#pragma once

#include <QString>

class QComboBox;

// The chain of countries, their regions and the regions' districts that
// the contact and document filters offer: each level's query (codes as
// FLD_KOD, names as FLD_NAZEV, sorted by name) and the filling of a combo
// whose item data is the code.
QString SqlStatu();
QString SqlKraju(const QString& zeme);
QString SqlOkresu(const QString& zeme, const QString& kraj);
// "<neurčeno>" (no code) first and selected, then the rows of the query;
// no query fills only that. A failure is told and the items loaded so far
// stay.
void NaplnComboRegionu(QComboBox* combo, const QString& sql);
// The code of the chosen item, empty for "<neurčeno>"; setting a code not
// listed selects "<neurčeno>".
QString KodRegionu(const QComboBox* combo);
void NastavKodRegionu(QComboBox* combo, const QString& kod);
