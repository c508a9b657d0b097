#include "app/contacts/RegistrujKontakty.h"

#include "app/contacts/FmeViewKontakt.h"
#include "app/contacts/FramKontaktRekapitulace.h"
#include "app/contacts/FramRP_OBKOBP.h"
#include "app/contacts/FramRP_OBKOHV.h"
#include "app/contacts/FramRP_OBSU.h"
#include "app/contacts/FramRP_OBSUDL.h"
#include "app/contacts/FrmModulKontakty.h"
#include "app/shell/modules/FrmModulCW.h"
#include "app/viewers/summary/FramRP.h"

void RegistrujKontakty()
{
    RegistrujModulCW<TFormModulKontakty>(QStringLiteral("KON"));
    TFmViewKontakt::Registruj();
    RegistrujFrameRP<TFrameRP_OBSU>();
    RegistrujFrameRP<TFrameRP_OBSUDL>();
    RegistrujFrameRP<TFrameRP_OBKOBP>();
    RegistrujFrameRP<TFrameRP_OBKOHV>();
    TKRamceVazeb::Current().KontaktRekapitulace = [](QWidget* rodic) -> std::unique_ptr<IFrameKontaktRekapitulace> {
        return std::make_unique<TFrameKontaktRekapitulace>(rodic);
    };
}
