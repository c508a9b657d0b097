#include "app/products/RegistrujProdukty.h"

#include "app/products/FramRP_OBPD.h"
#include "app/products/FrmModulProdukty.h"
#include "app/shell/modules/FrmModulCW.h"
#include "app/viewers/summary/FramRP.h"

void RegistrujProdukty()
{
    RegistrujModulCW<TFormModulProdukty>(QStringLiteral("PRO"));
    RegistrujFrameRP<TFrameRP_OBPD>();
}
