#include "nonvisual/model/KDph.h"

#include "common/DphVCastce.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Currency DphCastka(const char* text)
{
    return Currency::FromString(QString::fromLatin1(text).replace(u'.', u','));
}

// VAT contained in a gross amount by the date of taxable supply: the table
// worked out by hand that the server's routine answers too.
TEST(KDph, ShoraPodleZakonaKDatuPlneni)
{
    for (const test::TDphVCastce& p : test::DphVCastce)
        for (const test::TDenZakona& d : test::DnyZakona) {
            SCOPED_TRACE(std::string(p.Celkem) + " at " + std::to_string(p.Sazba) + " % on "
                         + d.Datum.toString(Qt::ISODate).toStdString());
            EXPECT_EQ(Dph::Shora(Currency(p.Sazba), DphCastka(p.Celkem), Dph::ZakonKDatu(d.Datum)),
                      DphCastka(d.Presne ? p.Presne : p.Koeficientem));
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
        EXPECT_EQ(Dph::Shora(Currency::FromRaw(p.Sazba), DphCastka(p.Castka), TZakonDph::Koeficient), DphCastka(p.Dph))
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
        EXPECT_EQ(Dph::Zdola(Currency::FromRaw(p.Sazba), DphCastka(p.Castka)), DphCastka(p.Dph)) << p.Sazba << " " << p.Castka;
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
        EXPECT_EQ(Dph::Zdola(DphCastka(p.Sazba), DphCastka(p.Castka)), DphCastka(p.Zdola));
        EXPECT_EQ(Dph::Shora(DphCastka(p.Sazba), DphCastka(p.Castka), TZakonDph::Koeficient), DphCastka(p.Shora));
    }
}

} // namespace
