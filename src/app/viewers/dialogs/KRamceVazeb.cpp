/*
 * Finds or creates the registry of frame makers in the application context, and raises the error
 * for a frame that has no maker or whose maker gave nothing.
 */
#include "app/viewers/dialogs/KRamceVazeb.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "platform/AppContext.h"

IFrameVazba::~IFrameVazba() = default;
IFrameVazbaUkol::~IFrameVazbaUkol() = default;
IFrameSouvisi::~IFrameSouvisi() = default;
IFormLumraBasket::~IFormLumraBasket() = default;
IFrameNahledXML::~IFrameNahledXML() = default;
IFrameKontaktRekapitulace::~IFrameKontaktRekapitulace() = default;

TKRamceVazeb& TKRamceVazeb::Current()
{
    TAppContext& context = TAppContext::Current();
    // Looked up first, so makers registered earlier in this context are kept; only the first call
    // stores an empty registry.
    if (auto* nalezene = context.Find<TKRamceVazeb>())
        return *nalezene;
    return context.Set(std::make_unique<TKRamceVazeb>());
}

void NeniRamecVazeb(const char* nazev)
{
    // A nazev of "FrameVazba" ends the message with "rámec FrameVazba."; it is read as Latin-1, so
    // plain ASCII names suit it.
    throw ExceptLumravia(QStringLiteral("Okno nelze otevřít, není k dispozici rámec ") + QLatin1String(nazev) +
                             QLatin1Char('.'),
                         {}, kve_Mala, nullptr, QStringLiteral("RamecVazeb"));
}
