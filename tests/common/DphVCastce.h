#pragma once

#include <QDate>

// VAT contained in gross amounts by the law of the date of taxable supply,
// each worked out by hand, for the clients' VAT unit and for the server's
// routine alike: the two must agree. Coefficients (rate / (100 + rate) to
// four places): 21 % 0.1736, 15 % 0.1304, 12 % 0.1071, 10 % 0.0909. The
// coefficient VAT (until 31 March 2019) is gross x coefficient, the exact
// VAT (from 1 April 2019) gross x rate / (100 + rate); each rounded once to
// hundredths, halves to even.
namespace test {

struct TDphVCastce {
    const char* Celkem;
    int Sazba;
    const char* Koeficientem;
    const char* Presne;
};

inline constexpr TDphVCastce DphVCastce[] = {
    {"121", 21, "21.01", "21.00"},             // 121 x 0.1736 = 21.0056; 121 x 21 / 121 = 21
    {"1210", 21, "210.06", "210.00"},          // 1210 x 0.1736 = 210.056; 25410 / 121 = 210
    {"100", 21, "17.36", "17.36"},             // 100 x 0.1736 = 17.36; 2100 / 121 = 17.3553...
    {"12345.67", 21, "2143.21", "2142.64"},    // x 0.1736 = 2143.208312; 259259.07 / 121 = 2142.6369...
    {"-121", 21, "-21.01", "-21.00"},          // a credit note: the same amounts negative
    {"115", 15, "15.00", "15.00"},             // 115 x 0.1304 = 14.996; 1725 / 115 = 15
    {"1150", 15, "149.96", "150.00"},          // 1150 x 0.1304 = 149.96; 17250 / 115 = 150
    {"999999.99", 15, "130400.00", "130434.78"}, // x 0.1304 = 130399.998696; 14999999.85 / 115 = 130434.7813...
    {"112", 12, "12.00", "12.00"},             // 112 x 0.1071 = 11.9952; 1344 / 112 = 12
    {"1120", 12, "119.95", "120.00"},          // 1120 x 0.1071 = 119.952; 13440 / 112 = 120
    {"9.38", 12, "1.00", "1.00"},              // 9.38 x 0.1071 = 1.004598; 112.56 / 112 = 1.005, half to even 1.00
    {"9.66", 12, "1.03", "1.04"},              // 9.66 x 0.1071 = 1.034586; 115.92 / 112 = 1.035, half to even 1.04
    {"110", 10, "10.00", "10.00"},             // 110 x 0.0909 = 9.999; 1100 / 110 = 10
    {"1100", 10, "99.99", "100.00"},           // 1100 x 0.0909 = 99.99; 11000 / 110 = 100
    {"0.165", 10, "0.01", "0.02"},             // 0.165 x 0.0909 = 0.0149985; 1.65 / 110 = 0.015, half to even 0.02
    {"250", 0, "0.00", "0.00"},                // no rate, no tax
};

// Days on both sides of the change: a day well inside each law, the last
// day of the coefficient and the first of the exact formula.
struct TDenZakona {
    QDate Datum;
    bool Presne;
};

inline const TDenZakona DnyZakona[] = {
    {QDate(2013, 1, 1), false},
    {QDate(2019, 3, 31), false},
    {QDate(2019, 4, 1), true},
    {QDate(2026, 12, 17), true},
};

} // namespace test
