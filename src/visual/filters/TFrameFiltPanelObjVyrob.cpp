/*
 * Sets up the production order filter on top of the shared partner panel, which loads and stores
 * all its values.
 */
#include "visual/filters/TFrameFiltPanelObjVyrob.h"

#include "nonvisual/filters/TDruhFiltruObjednavky.h"
#include "visual/filters/TKXFilterBarSmlouva.h"

// The order of the boxes matters: the header's accessors reach them as Box(0) to Box(2), so a new
// one belongs at the end.
TFrameFiltPanelObjVyrob::TFrameFiltPanelObjVyrob(QWidget* parent)
    : TFrameFiltPanelPartnera(TDruhFiltruObjednavky::ObjVyrob(),
                              {{QStringLiteral("Zadání položek kompletní"), QStringLiteral("ZADANI_KOMPLET")},
                               {QStringLiteral("Schválení výroby"), QStringLiteral("SCHVALENI_VYROBY")},
                               {QStringLiteral("Vypořádáno"), QStringLiteral("VYPORADANO")}},
                              parent)
{
    TridaFilterBaru = [](QWidget* p) -> TKXFilterBar* { return new TKXFilterBarObjVyrob(p); };
    Dokonci();
}
