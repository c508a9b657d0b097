// The small icon set the build ships until the system's own set comes:
// a dozen simple coloured shapes, drawn in any size asked, and a grey
// framed square for every other number.
#include "iconlib/LumraIcon.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

constexpr int PocetIkon = 12;
constexpr unsigned int Pruhledna = 0x00000000u;
constexpr unsigned int Obrys = 0xff303030u;
constexpr unsigned int NahradniVypln = 0xffc0c0c0u;
constexpr unsigned int Barvy[PocetIkon] = {0xff2e7d32u, 0xff1565c0u, 0xffc62828u, 0xfff9a825u,
                                           0xff6a1b9au, 0xff00838fu, 0xffef6c00u, 0xff4e342eu,
                                           0xff37474fu, 0xffad1457u, 0xff558b2fu, 0xff283593u};

// Which shape a pixel of an icon belongs to: 0 outside, 1 the outline, 2 inside.
int Tvar(int index, int x, int y, int sirka, int vyska)
{
    const int okraj = std::max(1, std::min(sirka, vyska) / 8);
    const int vx = sirka - 1;
    const int vy = vyska - 1;
    const bool ramecek = x == 0 || y == 0 || x == vx || y == vy;
    switch (index % 3) {
    case 0: // square
        return ramecek ? 1 : 2;
    case 1: { // disc
        const long dx = 2L * x - vx;
        const long dy = 2L * y - vy;
        const long r = std::min(sirka, vyska);
        const long d = dx * dx + dy * dy;
        return d > r * r ? 0 : (d > (r - 2L * okraj) * (r - 2L * okraj) ? 1 : 2);
    }
    default: { // triangle pointing up
        const int pul = std::abs(2 * x - vx) * vyska;
        const int hrana = (y + 1) * sirka;
        return pul > hrana ? 0 : (pul + 2 * okraj * sirka > hrana || y == vy ? 1 : 2);
    }
    }
}

unsigned int Pixel(int index, int x, int y, int sirka, int vyska)
{
    if (index < 0 || index >= PocetIkon) {
        const bool ramecek = x == 0 || y == 0 || x == sirka - 1 || y == vyska - 1;
        return ramecek ? Obrys : NahradniVypln;
    }
    switch (Tvar(index, x, y, sirka, vyska)) {
    case 1: return Obrys;
    case 2: return Barvy[index];
    default: return Pruhledna;
    }
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) LumraIkona* GetIcon(int index, int sirka, int vyska)
{
    if (sirka < 1 || vyska < 1)
        return nullptr;
    auto* pixely = new (std::nothrow) unsigned int[static_cast<size_t>(sirka) * static_cast<size_t>(vyska)];
    auto* ikona = new (std::nothrow) LumraIkona{sirka, vyska, pixely};
    if (!pixely || !ikona) {
        delete[] pixely;
        delete ikona;
        return nullptr;
    }
    for (int y = 0; y < vyska; ++y)
        for (int x = 0; x < sirka; ++x)
            pixely[y * sirka + x] = Pixel(index, x, y, sirka, vyska);
    return ikona;
}

__attribute__((visibility("default"))) void FreeIcon(LumraIkona* ikona)
{
    if (!ikona)
        return;
    delete[] ikona->Pixely;
    delete ikona;
}

__attribute__((visibility("default"))) int GetNumIcons()
{
    return PocetIkon;
}

}
