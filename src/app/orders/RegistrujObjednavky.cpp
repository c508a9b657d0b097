#include "app/orders/RegistrujObjednavky.h"

#include "app/orders/CinnostiObjednavek.h"
#include "app/orders/CinnostiPlatPrikazu.h"
#include "app/orders/FmeFolderViewProduVyrob.h"
#include "app/orders/FmeViewDLPrij.h"
#include "app/orders/FmeViewDLVyd.h"
#include "app/orders/FmeViewObjDodav.h"
#include "app/orders/FmeViewObjVyrob.h"
#include "app/orders/FmeViewObjZakaz.h"
#include "app/orders/FmeViewPlatPrikaz.h"
#include "app/orders/FramRP_OBDMSM.h"
#include "app/orders/FramRP_OBDMSMBD.h"
#include "app/orders/FramRP_OBDMSMPL.h"
#include "app/viewers/summary/FramRP.h"
#include "nonvisual/queries/TKWQueryPlatPrikaz.h"
#include "nonvisual/queries/TKWQueryTridaDodavka.h"

void RegistrujObjednavky()
{
    // The contracts' query answers the whole family; the orders' one is
    // taken where a viewer names it.
    RegisterClassQueTridy(&TKWQuerySmlouva::Trida_);
    RegisterClassQueTridy(&TKWQueryTridaDodavka::Trida_);
    RegisterClassQueTridy(&TKWQueryPlatPrikaz::Trida_);
    RegistrujFrameRP<TFrameRP_OBDMSM>();
    RegistrujFrameRP<TFrameRP_OBDMSMBD>();
    RegistrujFrameRP<TFrameRP_OBDMSMPL>();
    RegistrujCinnostiObjednavek();
    RegistrujCinnostiPlatPrikazu();
    TFmViewObjZakaz::Registruj();
    TFmViewObjDodav::Registruj();
    TFmViewObjVyrob::Registruj();
    TFmViewDLPrij::Registruj();
    TFmViewDLVyd::Registruj();
    TFmViewPlatPrikaz::Registruj();
    TFmFolderViewProdukty::Registruj();
    TFmFolderViewProduVyrob::Registruj();
}
