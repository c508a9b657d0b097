/*
 * Checks the price arithmetic of one document row by playing back the entries of the row editor
 * and comparing the results with values worked out by hand. Radek builds a row with a price mode,
 * a price base and two VAT functions; a setter then stores a value and returns whether the rest
 * must be worked out again, and Z turns that answer into a call of Prepocti. Hodnoty turns the
 * finished row into a map by name, so a table of cases can list just the values it cares about.
 * Further tests cover loading stored columns, zeroing, and the setters' answers themselves.
 */
#include "nonvisual/queries/KCenyRadku.h"

#include "nonvisual/model/KDph.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

// The tables write amounts with a decimal point, while the text handed to FromString has a comma,
// so the point is replaced first.
Currency C(const char* text)
{
    return Currency::FromString(QString::fromLatin1(text).replace(u'.', u','));
}

// A row with 21 % VAT by the rate rules, VAT in a gross amount by the
// coefficient (the tables below were worked out that way).
TKCenyRadku Radek(char rezim, char zakladna = 'J')
{
    TKCenyRadku r;
    r.RezimCen = QLatin1Char(rezim);
    r.ZakladnaCen = QLatin1Char(zakladna);
    // The row gets its VAT through these two functions, so the rate is fixed at 21 % whatever the
    // case sets. The coefficient way gives 121 x 0.1736 = 21.0056, thus 21.01, where the plain
    // ratio would give 21 exactly.
    r.DphZdola = [](Currency zaklad) { return Dph::Zdola(Currency(21), zaklad); };
    r.DphShora = [](Currency celkem) { return Dph::Shora(Currency(21), celkem, TZakonDph::Koeficient); };
    return r;
}

// Every value by its edit's name, the floats as fixed values for comparing.
std::map<std::string, Currency> Hodnoty(const TKCenyRadku& r)
{
    // Unit prices are doubles; as Currency they keep four decimal places, so 100 / 3 can be
    // compared with the text 33.3333.
    const auto f = [](double v) { return Currency::FromDouble(v); };
    return {{"SlevaProc", r.SlevaProc}, {"Mnozstvi", r.Mnozstvi}, {"CkJednBez", f(r.CkJednBez)},
            {"CkCelkBez", r.CkCelkBez}, {"SlJednBez", r.SlJednBez}, {"SlCelkBez", r.SlCelkBez},
            {"CnJednBez", f(r.CnJednBez)}, {"CnCelkBez", r.CnCelkBez}, {"DphJedn", r.DphJedn},
            {"DphCelk", r.DphCelk}, {"CnJednVcet", f(r.CnJednVcet)}, {"CnCelkVcet", r.CnCelkVcet},
            {"SlJednVcet", r.SlJednVcet}, {"SlCelkVcet", r.SlCelkVcet}, {"CkJednVcet", f(r.CkJednVcet)},
            {"CkCelkVcet", r.CkCelkVcet}};
}

// A setter as the row calls it: the recomputation follows when it asks.
void Z(TKCenyRadku& r, bool prepocitat)
{
    if (prepocitat)
        r.Prepocti();
}

// One case of the table. Ocekavano need not name all the values: those left out are not compared.
// Its keys must be spelled as in Hodnoty, because the lookup by at() throws on an unknown name.
struct TPripadCen {
    const char* Nazev;
    char Rezim;
    char Zakladna;
    std::function<void(TKCenyRadku&)> Zadani;
    std::map<std::string, const char*> Ocekavano;
};

// Each case enters values as the row editor would and lists the values
// worked out by hand.
const TPripadCen pripadyCen[] = {
    {"bez DPH, sleva 10 % z 123,45", 'B', 'J',
        [](TKCenyRadku& r) {
            // VAT is 21 % of 111.105 = 23.33205, kept as 23.332. The catalogue total with VAT
            // follows the discount ratio, 134.437 / 0.9 = 149.3744, and not 123.45 x 1.21, which
            // would be 149.3745.
            Z(r, r.SetMnozstvi(Currency(1)));
            Z(r, r.SetCkJednBez(123.45));
            Z(r, r.SetSlevaProc(Currency(10)));
        },
        {{"SlJednBez", "12.345"}, {"CnJednBez", "111.105"}, {"CnCelkBez", "111.105"}, {"CkCelkBez", "123.45"},
         {"SlCelkBez", "12.345"}, {"DphCelk", "23.332"}, {"DphJedn", "23.332"}, {"CnJednVcet", "134.437"},
         {"CnCelkVcet", "134.437"}, {"CkCelkVcet", "149.3744"}, {"CkJednVcet", "149.3744"},
         {"SlCelkVcet", "14.9374"}, {"SlJednVcet", "14.9374"}}},
    {"bez DPH, množství 2 zaokrouhlí DPH za jednotku sudě", 'B', 'J',
        [](TKCenyRadku& r) {
            Z(r, r.SetCkJednBez(123.45));
            Z(r, r.SetSlevaProc(Currency(10)));
            // The quantity comes last here, so the totals must follow from prices already entered:
            // VAT of 222.21 is 46.6641, and its half, 23.33205, is a tie that goes to the even
            // 23.332.
            Z(r, r.SetMnozstvi(Currency(2)));
        },
        {{"CnCelkBez", "222.21"}, {"CkCelkBez", "246.9"}, {"SlCelkBez", "24.69"}, {"DphCelk", "46.6641"},
         {"DphJedn", "23.332"}, {"CnCelkVcet", "268.8741"}}},
    {"bez DPH, nulová katalogová cena", 'B', 'J',
        [](TKCenyRadku& r) { Z(r, r.SetCnJednBez(50)); },
        {{"SlJednBez", "-50"}, {"SlevaProc", "-100"}, {"CnCelkBez", "50"}, {"CkCelkBez", "0"}, {"SlCelkBez", "-50"},
         {"DphCelk", "10.5"}, {"CnCelkVcet", "60.5"}, {"CkCelkVcet", "0"}, {"CkJednVcet", "0"},
         {"SlCelkVcet", "-60.5"}, {"SlJednVcet", "-60.5"}}},
    {"včetně DPH, nulová katalogová cena", 'V', 'J',
        [](TKCenyRadku& r) { Z(r, r.SetCnJednVcet(121)); },
        {{"SlJednVcet", "-121"}, {"SlevaProc", "-100"}, {"CnCelkVcet", "121"}, {"DphCelk", "21.01"},
         {"DphJedn", "21.01"}, {"CnJednBez", "99.99"}, {"CnCelkBez", "99.99"}, {"CkCelkBez", "0"},
         {"SlCelkBez", "-99.99"}, {"SlJednBez", "-99.99"}}},
    {"bez DPH, sleva -100 %", 'B', 'J',
        [](TKCenyRadku& r) {
            Z(r, r.SetCkJednBez(80));
            // A discount of -100 % doubles the price: 80 becomes 160, or 193.6 with VAT, and the
            // catalogue total with VAT is half of that, 96.8.
            Z(r, r.SetSlevaProc(Currency(-100)));
        },
        {{"SlJednBez", "-80"}, {"CnJednBez", "160"}, {"CnCelkBez", "160"}, {"DphCelk", "33.6"},
         {"CnCelkVcet", "193.6"}, {"CkCelkVcet", "96.8"}, {"SlCelkVcet", "-96.8"}}},
    {"množství 0: celkové ceny jsou jednotkové", 'B', 'J',
        [](TKCenyRadku& r) {
            // A zero quantity counts as one in the totals, so 10 stays 10 without VAT and 12.1
            // with it.
            Z(r, r.SetMnozstvi(Currency()));
            Z(r, r.SetCkJednBez(10));
        },
        {{"CnJednBez", "10"}, {"CnCelkBez", "10"}, {"CkCelkBez", "10"}, {"DphCelk", "2.1"}, {"DphJedn", "2.1"},
         {"CnJednVcet", "12.1"}, {"CnCelkVcet", "12.1"}, {"CkJednVcet", "12.1"}, {"CkCelkVcet", "12.1"}}},
    {"bez automatického DPH zůstane zadané DPH", 'B', 'J',
        [](TKCenyRadku& r) {
            // Must be off before the VAT is entered, otherwise the recomputation would put 21 % of
            // 400 = 84 in place of the 5. The unit VAT still follows from the entry: 5 / 4 = 1.25.
            r.AutoDph = false;
            Z(r, r.SetMnozstvi(Currency(4)));
            Z(r, r.SetCkJednBez(100));
            Z(r, r.SetDphCelk(Currency(5)));
        },
        {{"CnCelkBez", "400"}, {"DphCelk", "5"}, {"DphJedn", "1.25"}, {"CnJednVcet", "101.25"},
         {"CnCelkVcet", "405"}}},
    {"přijatá faktura: celek 100 za 3 kusy", 'B', 'C',
        [](TKCenyRadku& r) {
            Z(r, r.SetMnozstvi(Currency(3)));
            // With base 'C' the entered total is the fixed point and the unit price is derived
            // from it. VAT is taken from the total, 21, and then divided: 21 / 3 = 7. With no
            // catalogue price the discount reads -100 %.
            Z(r, r.SetCnCelkBez(Currency(100)));
        },
        {{"CnCelkBez", "100"}, {"CnJednBez", "33.3333"}, {"DphCelk", "21"}, {"DphJedn", "7"},
         {"CnCelkVcet", "121"}, {"SlevaProc", "-100"}}},
    {"včetně DPH, nulový celek nedělí nulou", 'V', 'J',
        [](TKCenyRadku& r) {
            Z(r, r.SetMnozstvi(Currency(1)));
            Z(r, r.SetCkJednVcet(50));
            // The catalogue total without VAT is scaled by the ratio of the price totals; with a
            // price of zero there is no ratio, and the expected result is 0 although the catalogue
            // total with VAT stays 50.
            Z(r, r.SetCnJednVcet(0));
        },
        {{"CnCelkVcet", "0"}, {"CkCelkVcet", "50"}, {"CkCelkBez", "0"}, {"SlCelkBez", "0"}}},
    {"včetně DPH, sleva 10 % ze 121 za 2 kusy", 'V', 'J',
        [](TKCenyRadku& r) {
            // VAT of 217.8 is 217.8 x 0.1736 = 37.81, leaving 179.99. The catalogue total without
            // VAT is 179.99 / 0.9 = 199.9889, the discount 19.9989, and its half, 9.99945, goes to
            // the even 9.9994.
            Z(r, r.SetMnozstvi(Currency(2)));
            Z(r, r.SetCkJednVcet(121));
            Z(r, r.SetSlevaProc(Currency(10)));
        },
        {{"SlJednVcet", "12.1"}, {"CnJednVcet", "108.9"}, {"CnCelkVcet", "217.8"}, {"DphCelk", "37.81"},
         {"DphJedn", "18.905"}, {"CnJednBez", "89.995"}, {"CnCelkBez", "179.99"}, {"CkCelkVcet", "242"},
         {"SlCelkVcet", "24.2"}, {"CkCelkBez", "199.9889"}, {"SlCelkBez", "19.9989"}, {"SlJednBez", "9.9994"}}},
};

TEST(KCenyRadku, PricesAsWorkedOutByHand)
{
    for (const TPripadCen& p : pripadyCen) {
        SCOPED_TRACE(p.Nazev);
        TKCenyRadku r = Radek(p.Rezim, p.Zakladna);
        p.Zadani(r);
        const auto hodnoty = Hodnoty(r);
        for (const auto& [nazev, ocekavano] : p.Ocekavano)
            EXPECT_EQ(hodnoty.at(nazev), C(ocekavano)) << nazev;
    }
}

TEST(KCenyRadku, ReceivedInvoiceKeepsTheTotalAndAFloatUnitPrice)
{
    TKCenyRadku r = Radek('B', 'C');
    r.SetMnozstvi(Currency(3));
    ASSERT_TRUE(r.SetCnCelkBez(Currency(100)));
    r.Prepocti();
    // The unit price must stay an unrounded double: 33.3333 x 3 would give 99.9999 and lose the
    // entered total.
    EXPECT_DOUBLE_EQ(r.CnJednBez, 100.0 / 3);
    EXPECT_EQ(r.CnCelkBez, Currency(100));
}

TEST(KCenyRadku, SettersOnTheOtherSideOfThePriceModeOnlyStore)
{
    // In mode 'B' the values with VAT are results, so entering one asks for no recomputation and
    // leaves the total at zero; mode 'V' mirrors this for the values without VAT.
    TKCenyRadku bez = Radek('B');
    EXPECT_FALSE(bez.SetCkJednVcet(10));
    EXPECT_FALSE(bez.SetSlJednVcet(Currency(1)));
    EXPECT_FALSE(bez.SetCnJednVcet(9));
    EXPECT_EQ(bez.CnCelkVcet, Currency());
    TKCenyRadku vcet = Radek('V');
    EXPECT_FALSE(vcet.SetCkJednBez(10));
    EXPECT_FALSE(vcet.SetSlJednBez(Currency(1)));
    EXPECT_FALSE(vcet.SetCnJednBez(9));
    EXPECT_EQ(vcet.CnCelkBez, Currency());
}

TEST(KCenyRadku, DiscountOfAZeroCatalogueKeepsOnlyTheDiscount)
{
    for (const char rezim : {'B', 'V'}) {
        SCOPED_TRACE(rezim);
        TKCenyRadku r = Radek(rezim);
        // There is no catalogue price to take a percentage of, so the discount of 5 is stored
        // while the percentage and both unit prices remain zero.
        const bool prepocitat = rezim == 'B' ? r.SetSlJednBez(C("5")) : r.SetSlJednVcet(C("5"));
        EXPECT_FALSE(prepocitat);
        EXPECT_EQ(rezim == 'B' ? r.SlJednBez : r.SlJednVcet, C("5"));
        EXPECT_EQ(r.SlevaProc, Currency());
        EXPECT_EQ(r.CnJednBez, 0.0);
        EXPECT_EQ(r.CnJednVcet, 0.0);
    }
}

TEST(KCenyRadku, LoadingDerivesTheRestFromTheStoredColumns)
{
    TKCenyRadku r = Radek('B');
    // A row stored with its unit price: 2 x 111.105, discount 12.345 per unit.
    r.Nacti({Currency(2), C("222.21"), C("46.6641"), 111.105, C("23.332"), C("12.345"), C("14.9374")});
    EXPECT_EQ(Currency::FromDouble(r.CkJednBez), C("123.45"));
    EXPECT_EQ(Currency::FromDouble(r.CnJednVcet), C("134.437"));
    // The total comes from the unit price with VAT, 2 x 134.437 = 268.874; adding the stored
    // totals would give 268.8741.
    EXPECT_EQ(r.CnCelkVcet, C("268.874"));
    EXPECT_EQ(r.SlevaProc, Currency(10));
    // Without a unit price the unit values come from the totals.
    TKCenyRadku bezJednotky = Radek('V');
    // A unit price of 0 means none was stored: 100 / 4 = 25 and VAT 21 / 4 = 5.25. The price with
    // VAT is 30.25, the catalogue price 35.25 with the discount of 5, and the percentage is 5 out
    // of 35.25.
    bezJednotky.Nacti({Currency(4), C("100"), C("21"), 0, Currency(), Currency(), C("5")});
    EXPECT_DOUBLE_EQ(bezJednotky.CnJednBez, 25);
    EXPECT_EQ(bezJednotky.DphJedn, C("5.25"));
    EXPECT_EQ(bezJednotky.SlevaProc, Currency::FromDouble(5 / (35.25 / 100)));
    // The derived unit values are handed back for saving, not the zeros that were loaded.
    const TKUlozeneCastky ulozene = bezJednotky.DejUlozene();
    EXPECT_EQ(ulozene.CnJednBez, 25);
    EXPECT_EQ(ulozene.DphJedn, C("5.25"));
}

TEST(KCenyRadku, ZeroingKeepsTheQuantity)
{
    TKCenyRadku r = Radek('B');
    r.SetMnozstvi(Currency(3));
    r.SetCkJednBez(10);
    r.Prepocti();
    r.Vynuluj();
    for (const auto& [nazev, hodnota] : Hodnoty(r))
        EXPECT_EQ(hodnota, nazev == "Mnozstvi" ? Currency(3) : Currency()) << nazev;
}

} // namespace
