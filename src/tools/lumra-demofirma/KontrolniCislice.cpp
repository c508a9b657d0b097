/*
 * Pads a number with zeros to a fixed width, weighs its digits and appends a check digit derived
 * from the sum modulo 11.
 */
#include "KontrolniCislice.h"

#include <array>

std::string IcoSKontrolou(std::uint32_t sedmMist)
{
    std::string ico = std::to_string(sedmMist % 10000000);
    ico.insert(0, 7 - ico.size(), '0');
    int soucet = 0;
    for (int i = 0; i < 7; ++i)
        soucet += (ico[i] - '0') * (8 - i);
    const int zbytek = soucet % 11;
    // 2718281 gives the sum 145, remainder 2 and check digit 9, so 27182819.
    const int kontrola = zbytek == 0 ? 1 : zbytek == 1 ? 0 : 11 - zbytek;
    return ico + char('0' + kontrola);
}

std::string UcetSKontrolou(std::uint64_t devetMist)
{
    static constexpr std::array<int, 10> Vahy{6, 3, 7, 9, 10, 5, 8, 4, 2, 1};
    std::string cislo = std::to_string(devetMist % 1000000000);
    cislo.insert(0, 9 - cislo.size(), '0');
    int soucet = 0;
    for (int i = 0; i < 9; ++i)
        soucet += (cislo[i] - '0') * Vahy[i];
    const int kontrola = (11 - soucet % 11) % 11;
    // A remainder of 1 would need 10, which is no single digit.
    if (kontrola == 10)
        return {};
    cislo += char('0' + kontrola);
    const std::size_t prvni = cislo.find_first_not_of('0');
    return prvni == std::string::npos ? std::string() : cislo.substr(prvni);
}
