#pragma once

// The icon library's interface: programs load the library by its full
// path, ask it for each icon by number and size, copy the picture and hand
// the icon straight back. The library keeps nothing between calls.

extern "C" {

// One icon: Sirka × Vyska pixels, 32-bit ARGB (not premultiplied), row by row.
struct LumraIkona {
    int Sirka;
    int Vyska;
    const unsigned int* Pixely;
};

// The icon of the number in the size asked; a number without an icon of
// its own gets the library's fallback icon. Null only for a size below 1.
typedef LumraIkona* (*TGetIcon)(int index, int sirka, int vyska);
// Frees an icon handed out by GetIcon.
typedef void (*TFreeIcon)(LumraIkona* ikona);
// How many icons of its own the library has.
typedef int (*TGetNumIcons)();

}
