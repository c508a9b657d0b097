#include "GalleryInstalacePage.h"

#include "TGalerie.h"
#include "app/shell/start/FrmUpgraSettings.h"

namespace {

void OknoInicializace(TGalerie& g)
{
    TFormUpgraSettings okno;
    okno.SetConnection(&g.Session());
    okno.Loaded();
    okno.SetRezim(TFormUpgraSettings::RezimServer);
    okno.Spust();
}

} // namespace

TStrankaGalerie StrankaInicializaceServeru()
{
    const std::vector<TStrankaGalerie::TDialog> dialogy{
        {QStringLiteral("okno"), QStringLiteral("Inicializace serveru…"), OknoInicializace}};
    return {QStringLiteral("inicializace-serveru"), QStringLiteral("Inicializace serveru"),
            [dialogy](TGalerie& g) {
                return StrankaDialogu(g, QStringLiteral("Nastavení serveru při prvním vstupu: období, pravidla hesel, "
                                                        "identifikační číslo a servisní datové větve."),
                                      dialogy);
            },
            dialogy};
}
