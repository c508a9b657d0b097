/*
 * Binds module codes to their window classes and registers the summary frames by type alone, with
 * no code given here.
 */
#include "app/groupware/RegistrujSkupinovouPraci.h"

#include "app/groupware/FramRP_OBDM.h"
#include "app/groupware/FramRP_OBDMBE.h"
#include "app/groupware/FramRP_OBDMPO.h"
#include "app/groupware/FramRP_OBPCPP.h"
#include "app/groupware/FramRP_OBPCUP.h"
#include "app/groupware/FrmModulDokum.h"
#include "app/groupware/FrmModulGW.h"
#include "app/shell/modules/FrmModulCW.h"
#include "app/viewers/summary/FramRP.h"

void RegistrujSkupinovouPraci()
{
    // The same code that TFormModulGW passes to its base constructor, so change both together.
    RegistrujModulCW<TFormModulGW>(QStringLiteral("PRJ"));
    RegistrujModulCW<TFormModulDokum>(QStringLiteral("DOC"));
    RegistrujFrameRP<TFrameRP_OBDM>();
    RegistrujFrameRP<TFrameRP_OBDMBE>();
    RegistrujFrameRP<TFrameRP_OBDMPO>();
    RegistrujFrameRP<TFrameRP_OBPCPP>();
    RegistrujFrameRP<TFrameRP_OBPCUP>();
}
