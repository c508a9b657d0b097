// The system's icons, drawn at build time from the Breeze icon theme
// (Ikony.txt maps each number to a picture). An icon is handed out in any
// size: the nearest kept size at least as large is reduced to it (the
// largest is enlarged), centred in a frame that is not square.
#include "iconlib/LumraIcon.h"
#include "iconlib/IkonyKnihovny.h"

#include <algorithm>
#include <new>

namespace {

// The kept picture of the number (the fallback for a number without one)
// best for an icon of the size.
const TIkonaKnihovny* Obrazek(int index, int velikost)
{
    const TIkonaKnihovny* nejlepsi = nullptr;
    for (int pokus : {index, -1}) {
        for (int i = 0; i < PocetObrazkuKnihovny; ++i) {
            const TIkonaKnihovny& o = IkonyKnihovny[i];
            if (o.Cislo != pokus)
                continue;
            const bool lepsi = !nejlepsi
                               || (o.Velikost >= velikost ? nejlepsi->Velikost < velikost || o.Velikost < nejlepsi->Velikost
                                                          : nejlepsi->Velikost < o.Velikost);
            if (lepsi)
                nejlepsi = &o;
        }
        if (nejlepsi)
            return nejlepsi;
    }
    return nullptr;
}

// The average of the source pixels under the target pixel, weighted by
// their alpha so transparent edges do not darken the picture.
unsigned int Prumer(const TIkonaKnihovny& o, int x, int y, int strana)
{
    const int x0 = x * o.Velikost / strana;
    const int y0 = y * o.Velikost / strana;
    const int x1 = std::max(x0 + 1, (x + 1) * o.Velikost / strana);
    const int y1 = std::max(y0 + 1, (y + 1) * o.Velikost / strana);
    unsigned long a = 0, r = 0, g = 0, b = 0, n = 0;
    for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
            const unsigned int p = o.Pixely[sy * o.Velikost + sx];
            const unsigned long alfa = p >> 24;
            a += alfa;
            r += alfa * ((p >> 16) & 0xff);
            g += alfa * ((p >> 8) & 0xff);
            b += alfa * (p & 0xff);
            ++n;
        }
    if (a == 0)
        return 0;
    return static_cast<unsigned int>(((a / n) << 24) | ((r / a) << 16) | ((g / a) << 8) | (b / a));
}

void Nakresli(const TIkonaKnihovny& o, unsigned int* pixely, int sirka, int vyska)
{
    std::fill(pixely, pixely + static_cast<size_t>(sirka) * static_cast<size_t>(vyska), 0u);
    const int strana = std::min(sirka, vyska);
    const int dx = (sirka - strana) / 2;
    const int dy = (vyska - strana) / 2;
    for (int y = 0; y < strana; ++y)
        for (int x = 0; x < strana; ++x)
            pixely[(y + dy) * sirka + x + dx] =
                strana == o.Velikost ? o.Pixely[y * o.Velikost + x] : Prumer(o, x, y, strana);
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) LumraIkona* GetIcon(int index, int sirka, int vyska)
{
    if (sirka < 1 || vyska < 1)
        return nullptr;
    const TIkonaKnihovny* obrazek = Obrazek(index, std::min(sirka, vyska));
    auto* pixely = new (std::nothrow) unsigned int[static_cast<size_t>(sirka) * static_cast<size_t>(vyska)];
    auto* ikona = new (std::nothrow) LumraIkona{sirka, vyska, pixely};
    if (!obrazek || !pixely || !ikona) {
        delete[] pixely;
        delete ikona;
        return nullptr;
    }
    Nakresli(*obrazek, pixely, sirka, vyska);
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
    int pocet = 0;
    for (int i = 0; i < PocetObrazkuKnihovny; ++i)
        pocet += IkonyKnihovny[i].Cislo >= 0 && IkonyKnihovny[i].Velikost == VelikostiIkon[0];
    return pocet;
}

}
