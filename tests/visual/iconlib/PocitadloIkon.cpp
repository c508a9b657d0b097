// An icon library for the icon list's tests: three icons of its own, a
// fallback for other numbers, and counters of the icons it handed out and
// got back (an icon given back twice or never handed out counts as a fault).
#include "iconlib/LumraIcon.h"

#include <set>

namespace {

int Vydano = 0;
int Vraceno = 0;
int Chyby = 0;
std::set<LumraIkona*> Venku;

} // namespace

extern "C" {

__attribute__((visibility("default"))) LumraIkona* GetIcon(int index, int sirka, int vyska)
{
    const unsigned int barva = index == 0 ? 0xffff0000u : index == 1 ? 0xff00ff00u : index == 2 ? 0xff0000ffu
                                                                                                 : 0xff808080u;
    auto* pixely = new unsigned int[static_cast<unsigned>(sirka * vyska)];
    for (int i = 0; i < sirka * vyska; ++i)
        pixely[i] = barva;
    auto* ikona = new LumraIkona{sirka, vyska, pixely};
    Venku.insert(ikona);
    ++Vydano;
    return ikona;
}

__attribute__((visibility("default"))) void FreeIcon(LumraIkona* ikona)
{
    if (Venku.erase(ikona) == 0) {
        ++Chyby;
        return;
    }
    ++Vraceno;
    delete[] ikona->Pixely;
    delete ikona;
}

__attribute__((visibility("default"))) int GetNumIcons()
{
    return 3;
}

__attribute__((visibility("default"))) void PocitadloIkon(int* vydano, int* vraceno, int* chyby)
{
    *vydano = Vydano;
    *vraceno = Vraceno;
    *chyby = Chyby;
}

__attribute__((visibility("default"))) void VynulujPocitadlo()
{
    Vydano = Vraceno = Chyby = 0;
}

}
