/*
 * Registers the support window under the module code "PDP" and then three summary frames by type
 * alone, with no code given at the call.
 */
#include "app/sysmodel/RegistrujSystemovyModel.h"

#include "app/shell/modules/FrmModulCW.h"
#include "app/sysmodel/FramRP_OBSM.h"
#include "app/sysmodel/FramRP_OBSMEN.h"
#include "app/sysmodel/FramRP_OBSMFL.h"
#include "app/sysmodel/FrmModulPodpora.h"
#include "app/viewers/summary/FramRP.h"

void RegistrujSystemovyModel()
{
    RegistrujModulCW<TFormModulPodpora>(QStringLiteral("PDP"));
    RegistrujFrameRP<TFrameRP_OBSM>();
    RegistrujFrameRP<TFrameRP_OBSMEN>();
    RegistrujFrameRP<TFrameRP_OBSMFL>();
}
