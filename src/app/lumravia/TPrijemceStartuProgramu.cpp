/*
 * Turns a request for a notice, a viewer or new mail into a TKZpravaOkna handled by TGlobAkce,
 * while a module is opened through the global OtevriModul.
 */
#include "TPrijemceStartuProgramu.h"

#include "app/shell/DmDbZakl.h"
#include "app/shell/DmGlobAkce.h"

void TPrijemceStartuProgramu::OtevriAvizo(std::int64_t idAviza)
{
    FGlobAkce.ZpracujZpravu(TKZpravaOkna(TKDruhZpravy::OpenAvizo, idAviza));
}

void TPrijemceStartuProgramu::OtevriProhlizec(std::int64_t idObjektu)
{
    FGlobAkce.ZpracujZpravu(TKZpravaOkna(TKDruhZpravy::OpenViewer, idObjektu));
}

void TPrijemceStartuProgramu::NovaPosta()
{
    FGlobAkce.ZpracujZpravu(TKZpravaOkna(TKDruhZpravy::NewMail));
}

void TPrijemceStartuProgramu::OtevriModul(TKPopiskaModulu* popiska, const QString& kod)
{
    // Without a label nothing is opened.
    if (popiska)
        ::OtevriModul(kod, false);
}
