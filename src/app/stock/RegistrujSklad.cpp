#include "app/stock/RegistrujSklad.h"

#include "app/shell/start/RegistrujCinnostAgendy.h"
#include "app/stock/FmeViewSkladPV.h"
#include "app/stock/FramRP_OBPR.h"
#include "app/viewers/summary/FramRP.h"

void RegistrujSklad()
{
    RegistrujFrameRP<TFrameRP_OBPR>();
    TFmViewSkladPV::Registruj();
    RegistrujCinnostAgendy<TKActCinnostNakCenyPodleSkl>();
    RegistrujCinnostAgendy<TKActCinnostUzavSkl>();
    RegistrujCinnostAgendy<TKActCinnostInventuraSkladu>();
    RegistrujCinnostAgendy<TKActCinnostUkonciProvozSkladu>();
}
