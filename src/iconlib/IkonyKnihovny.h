#pragma once

// The pictures the icon library keeps, written at build time from an icon
// theme (tools/SestavIkony.cpp): every mapped number in each of the sizes,
// ARGB pixels (not premultiplied) row by row. Number -1 is the fallback.
struct TIkonaKnihovny {
    int Cislo;
    int Velikost;
    const unsigned int* Pixely;
};

inline constexpr int VelikostiIkon[] = {16, 22, 32, 48};

extern const TIkonaKnihovny IkonyKnihovny[];
extern const int PocetObrazkuKnihovny;
