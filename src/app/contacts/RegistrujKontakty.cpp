#include "app/contacts/RegistrujKontakty.h"

#include "app/contacts/FramKontaktRekapitulace.h"

void RegistrujKontakty()
{
    TKRamceVazeb::Current().KontaktRekapitulace = [](QWidget* rodic) -> std::unique_ptr<IFrameKontaktRekapitulace> {
        return std::make_unique<TFrameKontaktRekapitulace>(rodic);
    };
}
