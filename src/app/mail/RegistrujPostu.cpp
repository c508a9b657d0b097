#include "app/mail/RegistrujPostu.h"

#include "app/mail/FramRP_OBKOEM.h"
#include "app/viewers/summary/FramRP.h"

void RegistrujPostu()
{
    RegistrujFrameRP<TFrameRP_OBKOEM>();
}
