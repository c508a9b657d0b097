#pragma once

#include <QString>
#include <memory>

class IFrameVazbaUkol;
class QBoxLayout;
class QFormLayout;
class QObject;
class QWidget;
class TDataSource;
class TKBaseZadostOprohlizec;
class TKDBEdit;
class TKWQueryTrida;

// What the event and task viewers share: their class query, the name edit
// and the link frame of the detail tab.
namespace KDetailUkolu {

// The class query of the viewer's class on the branch's session, owned by
// the viewer; a class missing from the data dictionary is reported and the
// viewer goes on.
void PripravDotaz(TKWQueryTrida& dotaz, QObject& prohlizec, const QString& jmeno, const QString& kodTridy);
// The edit of NAZEV_OBJCT as the form's row "Název".
TKDBEdit* PridejNazev(QFormLayout& form, QWidget* rodic, TDataSource* zdroj);
// The registered link frame filling the rest of the column; none without
// a maker.
std::unique_ptr<IFrameVazbaUkol> PridejRamecVazby(QBoxLayout& sloupec, QWidget* detail, const QString& jmeno);
// The framework's check of an open request; a new object's request that
// brings a link of the viewer's role keeps only its kind and side A, so
// that the viewer always looks for the user's link anew.
bool ZpracujZadost(TKBaseZadostOprohlizec& zadost, int role);
// Unsaved changes of the link frame count as the object's own: leaving the
// object then asks to save it.
void OznacZmenyVazby(TKWQueryTrida& dotaz, const IFrameVazbaUkol* ramec);

} // namespace KDetailUkolu
