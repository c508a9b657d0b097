#include "app/documents/RegistrujDoklady.h"

#include "app/documents/FmeViewKnihaDokladu.h"
#include "app/documents/TFrameFiltPanelDoklady.h"
#include "nonvisual/filters/TDruhFiltruDoklady.h"
#include "visual/filters/KFramyFiltru.h"

void RegistrujDoklady()
{
    RegistrujFramFiltru(TDruhFiltruDoklady::Druh(), [](QWidget* parent) { return new TFrameFiltPanelDoklady(parent); });
    TFmViewKnihaDokladu::Registruj();
}
