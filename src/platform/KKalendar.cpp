#include "platform/KKalendar.h"

#include "platform/AppContext.h"

int DenVTydnu(TDateTime datum)
{
    return DayOfTheWeek(datum) - 1;
}

void VelikonocniPondeli(int rok, int& mesic, int& den)
{
    // Anonymous Gregorian algorithm (Meeus/Jones/Butcher) gives Easter
    // Sunday; Monday is the next day.
    const int a = rok % 19;
    const int b = rok / 100;
    const int c = rok % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const TDateTime nedele = EncodeDate(rok, (h + l - 7 * m + 114) / 31, (h + l - 7 * m + 114) % 31 + 1);
    const TDateTime pondeli = nedele + 1;
    int r = 0;
    DecodeDate(pondeli, r, mesic, den);
}

bool JeStatniSvatek(TDateTime datum)
{
    static constexpr int pevne[][2] = {{1, 1},  {1, 5},  {8, 5},   {5, 7},   {6, 7},   {28, 9},
                                       {28, 10}, {17, 11}, {24, 12}, {25, 12}, {26, 12}};
    int rok = 0, mesic = 0, den = 0;
    DecodeDate(datum, rok, mesic, den);
    for (const auto& svatek : pevne)
        if (svatek[0] == den && svatek[1] == mesic)
            return true;
    int mesicVelikonoc = 0, denVelikonoc = 0;
    VelikonocniPondeli(rok, mesicVelikonoc, denVelikonoc);
    return mesic == mesicVelikonoc && den == denVelikonoc;
}

int DruhDne(TDateTime dnes, TDateTime datum)
{
    if (SameDate(dnes, datum))
        return kddDnes;
    const int den = DenVTydnu(datum);
    if (den == 6 || JeStatniSvatek(datum))
        return kddSvatek;
    return den == 5 ? kddSobota : kddPracovni;
}

TDateTime PosunRoky(int roky, TDateTime datum)
{
    int rok = 0, mesic = 0, den = 0;
    DecodeDate(datum, rok, mesic, den);
    return EncodeDate(rok + roky, mesic, den);
}

TDateTime ZacatekMesice(TDateTime datum)
{
    return StartOfTheMonth(datum);
}

TDateTime ZacatekTydne(TDateTime datum)
{
    return DateOf(datum) - DenVTydnu(datum);
}

IKHodiny::~IKHodiny() = default;

TDateTime TedKalendare()
{
    if (const auto* hodiny = TAppContext::Current().Find<IKHodiny>())
        return hodiny->Ted();
    return Now();
}

TDateTime DnesKalendare()
{
    return DateOf(TedKalendare());
}
