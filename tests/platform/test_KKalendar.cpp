// The calendar's day helpers: weekdays, kinds of days, Easter and the clock.
#include "platform/AppContext.h"
#include "platform/KKalendar.h"

#include <gtest/gtest.h>

// The rows reach the edges of the rule. In 2024 Easter Sunday is 31 March, so the Monday must roll
// over into month 4, day 1. 2038 has the latest Sunday the Gregorian rule allows, 25 April, and
// 2000 is a century year that is a leap year.
TEST(KKalendar, EasterMondayByTheGregorianComputus)
{
    struct TPripad {
        int Rok, Mesic, Den;
    };
    const TPripad pripady[] = {{2024, 4, 1}, {2025, 4, 21}, {2026, 4, 6}, {2019, 4, 22}, {2038, 4, 26}, {2000, 4, 24}};
    for (const auto& p : pripady) {
        // Zero is neither a month nor a day, so an output left unset fails the row.
        int mesic = 0, den = 0;
        VelikonocniPondeli(p.Rok, mesic, den);
        EXPECT_EQ(mesic, p.Mesic) << p.Rok;
        EXPECT_EQ(den, p.Den) << p.Rok;
    }
}

TEST(KKalendar, KindOfDay)
{
    const TDateTime dnes = EncodeDate(2026, 12, 17); // a Thursday
    struct TPripad {
        const char* Popis;
        TDateTime Datum;
        int Druh;
    };
    // Today is tested before weekday and holiday, and Sundays share a kind with public holidays.
    // Easter Sunday 2026 is 5 April, so Friday 3 and Monday 6 are holidays while Thursday 2 and
    // Tuesday 7 are working days. The fraction of a date is its time: 0.75 is 18:00 and must not
    // change the kind.
    const TPripad pripady[] = {
        {"today wins over everything", dnes, kddDnes},
        {"working Friday", EncodeDate(2026, 12, 18), kddPracovni},
        {"Saturday", EncodeDate(2026, 12, 19), kddSobota},
        {"Sunday", EncodeDate(2026, 12, 20), kddSvatek},
        {"Christmas Eve on a Thursday", EncodeDate(2026, 12, 24), kddSvatek},
        {"28 October", EncodeDate(2026, 10, 28), kddSvatek},
        {"Easter Monday", EncodeDate(2026, 4, 6), kddSvatek},
        {"Easter Tuesday", EncodeDate(2026, 4, 7), kddPracovni},
        {"an ordinary Saturday", EncodeDate(2026, 11, 28), kddSobota},
        {"17 November on a Tuesday", EncodeDate(2026, 11, 17), kddSvatek},
        {"time of day does not matter", EncodeDate(2026, 5, 1) + 0.75, kddSvatek},
        {"Good Friday", EncodeDate(2026, 4, 3), kddSvatek},
        {"Good Friday afternoon", EncodeDate(2026, 4, 3) + 0.6, kddSvatek},
        {"Maundy Thursday", EncodeDate(2026, 4, 2), kddPracovni},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(DruhDne(dnes, p.Datum), p.Druh) << p.Popis;
}

// Due dates and working days of past years follow the holidays of the law
// in force then.
TEST(KKalendar, HolidaysOfTheLawInForceOnTheDate)
{
    struct TPripad {
        const char* Popis;
        TDateTime Datum;
        bool Svatek;
    };
    const TPripad pripady[] = {
        {"Good Friday 2016, its first year", EncodeDate(2016, 3, 25), true},
        {"Good Friday 2015, before the law", EncodeDate(2015, 4, 3), false},
        {"Good Friday 2027", EncodeDate(2027, 3, 26), true},
        {"Easter Monday 2015", EncodeDate(2015, 4, 6), true},
        {"St Wenceslas 2000", EncodeDate(2000, 9, 28), true},
        {"St Wenceslas 1999, before the law", EncodeDate(1999, 9, 28), false},
        {"17 November 1999, before the law", EncodeDate(1999, 11, 17), false},
        {"Christmas Eve 1999", EncodeDate(1999, 12, 24), true},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(JeStatniSvatek(p.Datum), p.Svatek) << p.Popis;
    // This Sunday lies two days after the Good Friday and one day before the Easter Monday used in
    // KindOfDay.
    EXPECT_EQ(VelikonocniNedele(2026), EncodeDate(2026, 4, 5));
}

TEST(KKalendar, WeeksAndMonths)
{
    // Weekdays count from Monday as 0 to Sunday as 6.
    EXPECT_EQ(DenVTydnu(EncodeDate(2026, 12, 14)), 0);
    EXPECT_EQ(DenVTydnu(EncodeDate(2026, 12, 20)), 6);
    // 1 March 2026 is a Sunday, so its week began six days earlier, in February; the half day is
    // dropped.
    EXPECT_EQ(ZacatekTydne(EncodeDate(2026, 3, 1) + 0.5), EncodeDate(2026, 2, 23));
    EXPECT_EQ(ZacatekTydne(EncodeDate(2026, 2, 23)), EncodeDate(2026, 2, 23));
    EXPECT_EQ(ZacatekMesice(EncodeDate(2026, 12, 17)), EncodeDate(2026, 12, 1));
    EXPECT_EQ(PosunRoky(-3, EncodeDate(2027, 2, 28)), EncodeDate(2024, 2, 28));
    // 29 February has no counterpart in 2025, and the shift throws instead of picking a
    // neighbouring day.
    EXPECT_THROW(PosunRoky(1, EncodeDate(2024, 2, 29)), EConvertError);
}

TEST(KKalendar, ClockOfTheContextStandsStill)
{
    TScopedAppContext kontext;
    const TDateTime ted = EncodeDateTime(2026, 12, 17, 10, 15, 0, 0);
    kontext.Context().Set<IKHodiny>(std::make_unique<TKPevneHodiny>(ted));
    EXPECT_EQ(TedKalendare(), ted);
    EXPECT_EQ(DnesKalendare(), EncodeDate(2026, 12, 17));
    kontext.Context().Remove<IKHodiny>();
    // Without a clock in the context the real time is used; the tolerance is five seconds written
    // as a fraction of a day.
    EXPECT_NEAR(TedKalendare(), Now(), 1.0 / SecsPerDay * 5);
}
