#include "app/orders/RegistrujObjednavky.h"

#include "app/orders/FramRP_OBDMSM.h"
#include "app/orders/FramRP_OBDMSMBD.h"
#include "app/orders/FramRP_OBDMSMPL.h"
#include "app/viewers/summary/FramRP.h"

void RegistrujObjednavky()
{
    RegistrujFrameRP<TFrameRP_OBDMSM>();
    RegistrujFrameRP<TFrameRP_OBDMSMBD>();
    RegistrujFrameRP<TFrameRP_OBDMSMPL>();
}
