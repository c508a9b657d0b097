#include "app/stock/RegistrujSklad.h"

#include "app/stock/FramRP_OBPR.h"
#include "app/viewers/summary/FramRP.h"

void RegistrujSklad()
{
    RegistrujFrameRP<TFrameRP_OBPR>();
}
