#pragma once

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKUserLumra.h"

// The session and the logged-in user of the current context's main data
// module, for the units that work with them without holding the module.
inline TKSQLConnection& Session()
{
    return TDbZakl::Current().WDbLumravia();
}

inline TKUserLumra& Uzivatel()
{
    return TDbZakl::Current().UserLumra();
}

// The user's data class of the code; null when there is none.
inline TKDatovaTrida* Trida(const QString& kod)
{
    return TKDatoveTridy::DejTriduPodleKodu(Uzivatel().DatoveTridy(), kod, false);
}
