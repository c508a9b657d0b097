#pragma once

#include "platform/DateUtils.h"
#include "platform/Exception.h"

// The calendar's day arithmetic that the date controls share: weekdays
// counted from Monday, the kind of a day for colouring, Easter and the
// Czech public holidays.

// The two dates with a meaning of their own: no date ("Neurčeno") and
// 31 December 2032 standing for no end ("Neomezeno").
inline constexpr TDateTime DatumNeurceno = 0;
inline constexpr TDateTime DatumNeomezeno = 48579;

// Raised by the date controls for bounds that contradict each other.
class EDateTimeError : public Exception {
public:
    using Exception::Exception;
};

// 0 = Monday ... 6 = Sunday.
int DenVTydnu(TDateTime datum);

// How a calendar colours a day.
enum TKDruhDne { kddPracovni = 0, kddSobota = 1, kddSvatek = 2, kddDnes = 4 };
// Today first, then Sunday or a public holiday, then Saturday, else a working day.
int DruhDne(TDateTime dnes, TDateTime datum);
// A Czech public holiday by the law in force on that date.
bool JeStatniSvatek(TDateTime datum);
// Easter Sunday of the year (Gregorian computus), as a whole day.
TDateTime VelikonocniNedele(int rok);
// Month and day of Easter Monday.
void VelikonocniPondeli(int rok, int& mesic, int& den);
// The same month and day that many years later; raises EConvertError for
// 29 February in a year that is not a leap year.
TDateTime PosunRoky(int roky, TDateTime datum);
TDateTime ZacatekMesice(TDateTime datum);
// The Monday on or before the date, as a whole day.
TDateTime ZacatekTydne(TDateTime datum);

// Where the date and time controls read the current moment: the platform's
// clock, unless a program or a test put a clock of its own into the
// process context.
class IKHodiny {
public:
    virtual ~IKHodiny();
    virtual TDateTime Ted() const = 0;
};

// A clock standing still at one moment (tests, pictures of the gallery).
class TKPevneHodiny : public IKHodiny {
public:
    explicit TKPevneHodiny(TDateTime ted) : FTed(ted) {}
    TDateTime Ted() const override { return FTed; }

private:
    TDateTime FTed;
};

TDateTime TedKalendare();
TDateTime DnesKalendare();
