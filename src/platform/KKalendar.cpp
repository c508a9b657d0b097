/*
 * Does the day arithmetic for calendars and supplies the current moment. DruhDne asks
 * JeStatniSvatek, which computes Easter for the date's year and measures the movable holidays from
 * it. TedKalendare prefers a clock found in the process context to the system's, and DnesKalendare
 * goes through it, so both follow the same source.
 */
#include "platform/KKalendar.h"

#include "platform/AppContext.h"

int DenVTydnu(TDateTime datum)
{
    return DayOfTheWeek(datum) - 1;
}

TDateTime VelikonocniNedele(int rok)
{
    // Anonymous Gregorian algorithm (Meeus/Jones/Butcher).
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
    // For 2024, h = 4, l = 5 and m = 0, so the sum is 123: 123 / 31 = 3 and 123 % 31 + 1 = 31,
    // that is 31 March.
    return EncodeDate(rok, (h + l - 7 * m + 114) / 31, (h + l - 7 * m + 114) % 31 + 1);
}

void VelikonocniPondeli(int rok, int& mesic, int& den)
{
    int r = 0;
    // Adding a day to the date carries over the month's end: Easter on 31 March gives Monday 1
    // April.
    DecodeDate(VelikonocniNedele(rok) + 1, r, mesic, den);
}

bool JeStatniSvatek(TDateTime datum)
{
    // The holidays of the law in force on the date: St Wenceslas and
    // 17 November since 2000, Good Friday since 2016.
    struct TPevnySvatek {
        int Den, Mesic, OdRoku;
    };
    static constexpr TPevnySvatek pevne[] = {{1, 1, 0},    {1, 5, 0},     {8, 5, 0},    {5, 7, 0},
                                             {6, 7, 0},    {28, 9, 2000}, {28, 10, 0},  {17, 11, 2000},
                                             {24, 12, 0},  {25, 12, 0},   {26, 12, 0}};
    static constexpr int VelkyPatekOdRoku = 2016;
    int rok = 0, mesic = 0, den = 0;
    DecodeDate(datum, rok, mesic, den);
    for (const auto& svatek : pevne)
        if (svatek.Den == den && svatek.Mesic == mesic && rok >= svatek.OdRoku)
            return true;
    // The time of day is cut off because the tests below compare for equality with whole days.
    const TDateTime dnesni = DateOf(datum);
    const TDateTime nedele = VelikonocniNedele(rok);
    return dnesni == nedele + 1 || (rok >= VelkyPatekOdRoku && dnesni == nedele - 2);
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
    // A Wednesday has the number 2 and so goes back two days; a Monday stays.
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
