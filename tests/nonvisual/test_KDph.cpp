#include "nonvisual/model/KDph.h"

#include "platform/Exception.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Currency C(const char* text)
{
    return Currency::FromString(QString::fromLatin1(text).replace(u'.', u','));
}

// VAT contained in a gross amount by the date of taxable supply, worked out
// by hand. Coefficients (rate / (100 + rate) to four places): 21 % 0.1736,
// 15 % 0.1304, 12 % 0.1071, 10 % 0.0909; the coefficient VAT is gross x
// coefficient, the exact VAT gross x rate / (100 + rate), both rounded once
// to hundredths, halves to even.
TEST(KDph, ShoraPodleZakonaKDatuPlneni)
{
    struct {
        const char* Celkem;
        int Sazba;
        const char* Koeficientem;
        const char* Presne;
    } const pripady[] = {
        {"121", 21, "21.01", "21"},                 // 121 x 0.1736 = 21.0056; 121 x 21 / 121 = 21
        {"1210", 21, "210.06", "210"},              // 1210 x 0.1736 = 210.056; 25410 / 121 = 210
        {"100", 21, "17.36", "17.36"},              // 100 x 0.1736 = 17.36; 2100 / 121 = 17.3553...
        {"12345.67", 21, "2143.21", "2142.64"},     // x 0.1736 = 2143.208312; 259259.07 / 121 = 2142.6369...
        {"-121", 21, "-21.01", "-21"},              // a credit note: the same amounts negative
        {"115", 15, "15", "15"},                    // 115 x 0.1304 = 14.996; 1725 / 115 = 15
        {"1150", 15, "149.96", "150"},              // 1150 x 0.1304 = 149.96; 17250 / 115 = 150
        {"999999.99", 15, "130400", "130434.78"},   // x 0.1304 = 130399.998696; 14999999.85 / 115 = 130434.7813...
        {"112", 12, "12", "12"},                    // 112 x 0.1071 = 11.9952; 1344 / 112 = 12
        {"1120", 12, "119.95", "120"},              // 1120 x 0.1071 = 119.952; 13440 / 112 = 120
        {"9.38", 12, "1", "1"},                     // 9.38 x 0.1071 = 1.004598; 112.56 / 112 = 1.005, half to even 1.00
        {"9.66", 12, "1.03", "1.04"},               // 9.66 x 0.1071 = 1.034586; 115.92 / 112 = 1.035, half to even 1.04
        {"110", 10, "10", "10"},                    // 110 x 0.0909 = 9.999; 1100 / 110 = 10
        {"1100", 10, "99.99", "100"},               // 1100 x 0.0909 = 99.99; 11000 / 110 = 100
        {"0.165", 10, "0.01", "0.02"},              // 0.165 x 0.0909 = 0.0149985; 1.65 / 110 = 0.015, half to even 0.02
        {"250", 0, "0", "0"},                       // no rate, no tax
    };
    // The last day of the coefficient and the first of the exact formula,
    // with a day well inside each.
    const struct {
        QDate Datum;
        bool Presne;
    } dny[] = {
        {QDate(2013, 1, 1), false},
        {QDate(2019, 3, 31), false},
        {QDate(2019, 4, 1), true},
        {QDate(2026, 12, 17), true},
    };
    for (const auto& p : pripady)
        for (const auto& d : dny) {
            SCOPED_TRACE(std::string(p.Celkem) + " at " + std::to_string(p.Sazba) + " % on "
                         + d.Datum.toString(Qt::ISODate).toStdString());
            EXPECT_EQ(Dph::Shora(Currency(p.Sazba), C(p.Celkem), Dph::ZakonKDatu(d.Datum)),
                      C(d.Presne ? p.Presne : p.Koeficientem));
        }
}

// A document without any date falls under the law of today.
TEST(KDph, BezDataPlatiDnesniZakon)
{
    EXPECT_EQ(Dph::ZakonKDatu(QDate()), TZakonDph::Presne);
    EXPECT_EQ(Dph::PrvniDenPresneho(), QDate(2019, 4, 1));
}

TEST(KDph, SazbaPodlePismene)
{
    const TSazbyDph sazby{Currency(21), Currency(12)};
    EXPECT_EQ(sazby.Sazba(u'Z'), Currency(21));
    EXPECT_EQ(sazby.Sazba(u'S'), Currency(12));
    // Untaxed and reverse-charge letters, and lower case, carry no rate.
    for (char16_t pismeno : {u'N', u'X', u'P', u'z', u's'})
        EXPECT_EQ(sazby.Sazba(pismeno), Currency()) << char(pismeno);
}

// The coefficient method on a table of rates (in ten-thousandths of a
// percent) and amounts: ties go to the even hundredth, and the product is
// rounded once (0.0862 at 21 % is 0.01496432: 0.01, not the 0.02 that a
// rounding to four places first would give).
TEST(KDph, ShoraKoeficientem)
{
    struct TPripad {
        qint64 Sazba;
        const char* Castka;
        const char* Dph;
    };
    const TPripad pripady[] = {
        {210000, "121", "21.01"},   {150000, "115", "15"},        {120000, "112", "12"},
        {210000, "6.25", "1.08"},   {210000, "18.75", "3.26"},    {150000, "6.25", "0.82"},
        {210000, "0.0862", "0.01"}, {210000, "-121", "-21.01"},   {210000, "0", "0"},
        {0, "121", "0"},            {210000, "1000000", "173600"}, {120000, "50", "5.36"},
    };
    for (const TPripad& p : pripady)
        EXPECT_EQ(Dph::Shora(Currency::FromRaw(p.Sazba), C(p.Castka), TZakonDph::Koeficient), C(p.Dph))
            << p.Sazba << " " << p.Castka;
}

TEST(KDph, ZdolaBezZaokrouhleni)
{
    struct TPripad {
        qint64 Sazba;
        const char* Castka;
        const char* Dph;
    };
    const TPripad pripady[] = {
        {210000, "100", "21"}, {120000, "33.33", "3.9996"}, {210000, "0.0001", "0"},
        {210000, "-100", "-21"}, {0, "100", "0"},           {210000, "0.0003", "0.0001"},
    };
    for (const TPripad& p : pripady)
        EXPECT_EQ(Dph::Zdola(Currency::FromRaw(p.Sazba), C(p.Castka)), C(p.Dph)) << p.Sazba << " " << p.Castka;
}

// A result outside the money range raises instead of wrapping around.
TEST(KDph, PreteceniHlasi)
{
    EXPECT_THROW(Dph::Zdola(Currency(200), Currency::MaxValue()), EOverflow);
    EXPECT_EQ(Dph::Zdola(Currency(100), Currency::MaxValue()), Currency::MaxValue());
}

TEST(KDph, VatByRateRoundsHalvesToEven)
{
    struct {
        const char* Sazba;
        const char* Castka;
        const char* Zdola;
        const char* Shora;
    } const pripady[] = {
        {"21", "100", "21", "17.36"},      // 21/121 = 0.17355 -> 0.1736
        {"21", "121", "25.41", "21.01"},   // 121 x 0.1736 = 21.0056
        {"12", "0.0005", "0.0001", "0"},   // 0.00006 rounds up; 0.0005 x 0.1071 is no cent
        {"10", "0.0005", "0", "0"},        // 0.00005 is a half: to the even 0
        {"10", "0.0015", "0.0002", "0"},   // 0.00015 is a half: to the even 0.0002
        {"21", "-100", "-21", "-17.36"},
        {"0", "250", "0", "0"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.Sazba) + " % z " + p.Castka);
        EXPECT_EQ(Dph::Zdola(C(p.Sazba), C(p.Castka)), C(p.Zdola));
        EXPECT_EQ(Dph::Shora(C(p.Sazba), C(p.Castka), TZakonDph::Koeficient), C(p.Shora));
    }
}

} // namespace
