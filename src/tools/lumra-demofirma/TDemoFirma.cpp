/*
 * Builds a year of an invented firm in memory from one seed. VytvorDemoFirmu makes the partners
 * first, then the products, which take their suppliers from the partners, then the documents,
 * which draw on both; at last it sorts the documents by day and numbers them. One TNahoda passes
 * by reference through these steps, so an added, dropped or moved draw shifts the draws after it
 * for the same seed. Partners are numbered from 1 in the order of their vector, and Doklad finds a
 * partner by that number.
 */
#include "TDemoFirma.h"

#include "KontrolniCislice.h"

#include <algorithm>
#include <array>
#include <set>

namespace {

// The objects of the usual firm: partners, products, invoices and what
// comes with them (orders, delivery notes, statements, cash documents).
constexpr int ObjektuZakladu = 800;
// Counts for a multiplier of 1. VytvorDemoFirmu scales the three together, so 1600 objects give
// 192 partners, 400 products and 600 documents.
constexpr int PartneruZakladu = 96;
constexpr int ProduktuZakladu = 200;
constexpr int DokladuZakladu = 300;
// Days count from 0 for 1 January of a 365-day year: 334 days to the end of November and 14 more.
// Neither a document nor a payment falls later.
constexpr int PosledniDen = 348; // 15 December

// A SplitMix64 generator. It does without the standard distributions, whose results differ between
// library implementations.
class TNahoda {
public:
    explicit TNahoda(std::uint64_t seed) : FStav(seed) {}

    std::uint64_t Dalsi()
    {
        // The state only moves by a constant and wraps as unsigned numbers do; the mixing below
        // never feeds back into it.
        std::uint64_t z = (FStav += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1. n must be positive, since zero would divide by zero.
    int Do(int n) { return static_cast<int>(Dalsi() % static_cast<std::uint64_t>(n)); }
    // Both ends can come up: Mezi(1, 5) adds 0 to 4 to 1.
    int Mezi(int od, int po) { return od + Do(po - od + 1); }
    bool Sance(int procent) { return Do(100) < procent; }
    template <typename T, std::size_t N>
    const T& Z(const std::array<T, N>& pole) { return pole[Do(static_cast<int>(N))]; }

private:
    std::uint64_t FStav;
};

// Postcode and dialling code stay with their town, so one draw gives an address and a phone number
// that agree.
struct TMesto {
    const char* Nazev;
    const char* Psc;
    const char* Predvolba;
};

constexpr std::array<TMesto, 10> Mesta{{{"Brno", "602 00", "541"}, {"Praha 4", "140 00", "241"},
    {"Olomouc", "779 00", "585"}, {"Jihlava", "586 01", "567"}, {"Zlín", "760 01", "577"},
    {"Třebíč", "674 01", "568"}, {"Znojmo", "669 02", "515"}, {"Kroměříž", "767 01", "573"},
    {"Pardubice", "530 02", "466"}, {"Tábor", "390 02", "381"}}};
constexpr std::array<const char*, 12> Ulice{"Lipová", "Nádražní", "Školní", "Husova", "Palackého", "Zahradní",
    "Krátká", "Polní", "Lesní", "Tyršova", "Dlouhá", "Sadová"};
constexpr std::array<const char*, 16> Obory{"Stavebniny", "Truhlářství", "Pekárna", "Autoservis", "Tiskárna",
    "Zahradnictví", "Elektro", "Kovovýroba", "Účetní kancelář", "Cestovní agentura", "Vinařství", "Knihkupectví",
    "Papírnictví", "Instalatérství", "Projekce", "Velkoobchod"};
constexpr std::array<const char*, 14> Jmena{"Habr", "Javor", "Modřín", "Jasan", "Lipka", "Vřes", "Křemen", "Žula",
    "Orel", "Sokol", "Lesík", "Potok", "Skalka", "Bříza"};
constexpr std::array<const char*, 4> Formy{"s.r.o.", "a.s.", "v.o.s.", "spol. s r.o."};
constexpr std::array<const char*, 9> Banky{"0100", "0300", "0600", "0800", "2010", "2700", "3030", "5500", "6210"};

struct TJmeno {
    const char* Jmeno;
    const char* Prijmeni;
};
constexpr std::array<TJmeno, 8> Muzi{{{"Jan", "Kalina"}, {"Petr", "Bednář"}, {"Tomáš", "Sýkora"},
    {"Ondřej", "Havlík"}, {"Vojtěch", "Janoušek"}, {"Matěj", "Stejskal"}, {"Lukáš", "Vlček"}, {"Zdeněk", "Doležal"}}};
constexpr std::array<TJmeno, 8> Zeny{{{"Jana", "Kalinová"}, {"Petra", "Bednářová"}, {"Tereza", "Sýkorová"},
    {"Kateřina", "Havlíková"}, {"Lucie", "Janoušková"}, {"Veronika", "Stejskalová"}, {"Zuzana", "Vlčková"},
    {"Marta", "Doležalová"}}};

// The letters of a Czech text in plain ASCII for mail and web names.
std::string Ascii(const std::string& text)
{
    // Capitals map to small letters too. The keys are compared as byte strings, so the text must
    // share the encoding of these literals.
    static const std::array<std::pair<const char*, char>, 30> Nahrady{{{"á", 'a'}, {"č", 'c'}, {"ď", 'd'},
        {"é", 'e'}, {"ě", 'e'}, {"í", 'i'}, {"ň", 'n'}, {"ó", 'o'}, {"ř", 'r'}, {"š", 's'}, {"ť", 't'}, {"ú", 'u'},
        {"ů", 'u'}, {"ý", 'y'}, {"ž", 'z'}, {"Á", 'a'}, {"Č", 'c'}, {"Ď", 'd'}, {"É", 'e'}, {"Ě", 'e'}, {"Í", 'i'},
        {"Ň", 'n'}, {"Ó", 'o'}, {"Ř", 'r'}, {"Š", 's'}, {"Ť", 't'}, {"Ú", 'u'}, {"Ů", 'u'}, {"Ý", 'y'},
        {"Ž", 'z'}}};
    std::string vysledek;
    for (std::size_t i = 0; i < text.size();) {
        const auto nahrada = std::find_if(Nahrady.begin(), Nahrady.end(),
            [&](const auto& n) { return text.compare(i, std::char_traits<char>::length(n.first), n.first) == 0; });
        if (nahrada != Nahrady.end()) {
            vysledek += nahrada->second;
            i += std::char_traits<char>::length(nahrada->first);
        } else {
            // What is neither a letter nor a digit drops out, spaces included: "Pekárna Habr 2"
            // becomes pekarnahabr2.
            const char c = text[i++];
            if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
                vysledek += c;
            else if (c >= 'A' && c <= 'Z')
                vysledek += static_cast<char>(c - 'A' + 'a');
        }
    }
    return vysledek;
}

std::string Telefon(TNahoda& nahoda, const char* predvolba)
{
    return std::string("+420 ") + predvolba + " " + std::to_string(nahoda.Mezi(100, 999)) + " "
           + std::to_string(nahoda.Mezi(100, 999));
}

std::string Ucet(TNahoda& nahoda)
{
    // The nine digits never start with a zero, so the account has ten digits. They are drawn again
    // when no check digit fits them.
    for (;;) {
        const std::string ucet = UcetSKontrolou(static_cast<std::uint64_t>(nahoda.Mezi(100000000, 999999999)));
        if (!ucet.empty())
            return ucet;
    }
}

// The four partners of the hand-made firm keep their company numbers.
const std::set<std::string> PevnaIco{"27182819", "31415920", "16180330", "14142139"};

std::string Ico(TNahoda& nahoda, std::set<std::string>& pouzita)
{
    for (;;) {
        std::string ico = IcoSKontrolou(static_cast<std::uint32_t>(nahoda.Mezi(1000000, 9999999)));
        // The fixed numbers are tested first and never enter pouzita. insert reports false for a
        // number already given out, and the loop draws another.
        if (!PevnaIco.contains(ico) && pouzita.insert(ico).second)
            return ico;
    }
}

// The n-th name of a shuffled pool, numbered once the pool runs out.
std::string ZPoolu(const std::vector<std::string>& pool, int n)
{
    // The pool must not be empty. With the 224 company names of Partneri, n = 224 gives the first
    // name again with a 2 after it, n = 448 with a 3.
    const int kolo = n / static_cast<int>(pool.size());
    const std::string& nazev = pool[n % pool.size()];
    return kolo == 0 ? nazev : nazev + " " + std::to_string(kolo + 1);
}

// Fisher-Yates shuffle from the end. Do(i + 1) may return i itself, so an element can stay in
// place, which an even shuffle needs. An empty vector skips the loop.
template <typename T>
void Zamichej(std::vector<T>& pole, TNahoda& nahoda)
{
    for (int i = static_cast<int>(pole.size()) - 1; i > 0; --i)
        std::swap(pole[i], pole[nahoda.Do(i + 1)]);
}

std::vector<TDemoPartner> Partneri(TNahoda& nahoda, int pocet)
{
    std::vector<std::string> pool;
    for (const char* obor : Obory)
        for (const char* jmeno : Jmena)
            pool.push_back(std::string(obor) + " " + jmeno);
    Zamichej(pool, nahoda);
    std::set<std::string> ica;
    std::vector<TDemoPartner> partneri;
    // Persons come first and organisations after them: 96 partners make 28 persons and 68
    // organisations, 23 of these suppliers.
    const int osob = pocet * 3 / 10;
    for (int i = 0; i < pocet; ++i) {
        TDemoPartner p;
        p.Cislo = i + 1;
        p.Organizace = i >= osob;
        const TMesto& mesto = nahoda.Z(Mesta);
        p.Ulice = std::string(nahoda.Z(Ulice)) + " " + std::to_string(nahoda.Mezi(1, 120));
        p.Misto = std::string(mesto.Psc) + " " + mesto.Nazev;
        p.Banka = nahoda.Z(Banky);
        p.Ucet = Ucet(nahoda);
        if (p.Organizace) {
            const std::string nazev = ZPoolu(pool, i - osob);
            p.Nazev = nazev + " " + nahoda.Z(Formy);
            p.Ico = Ico(nahoda, ica);
            // Made from the name without its legal form but with the number of a repeated name,
            // which keeps the domains of repeated names apart.
            p.Domena = Ascii(nazev) + ".example";
            p.Email = "info@" + p.Domena;
            p.Telefon = Telefon(nahoda, mesto.Predvolba);
            // Every third organisation supplies the firm.
            p.Dodavatel = (i - osob) % 3 == 0;
            p.Splatnost = p.Dodavatel ? 30 : nahoda.Sance(50) ? 14 : 21;
        } else {
            // First name and surname of the same gender, drawn apart.
            const bool muz = nahoda.Sance(50);
            p.Jmeno = (muz ? nahoda.Z(Muzi) : nahoda.Z(Zeny)).Jmeno;
            p.Prijmeni = (muz ? nahoda.Z(Muzi) : nahoda.Z(Zeny)).Prijmeni;
            p.Nazev = p.Prijmeni + " " + p.Jmeno;
            // Eight first names and eight surnames for a gender make only 64 full names, so the
            // partner's number keeps the addresses distinct.
            p.Email = Ascii(p.Jmeno) + "." + Ascii(p.Prijmeni) + std::to_string(p.Cislo) + "@posta.example";
            p.Telefon = Telefon(nahoda, nahoda.Sance(50) ? "603" : "777");
            p.Splatnost = 7;
        }
        partneri.push_back(std::move(p));
    }
    return partneri;
}

// Each article combines with each variant, 30 names a group and 180 in all. Prices are whole
// crowns here, while Produkty turns them into hundredths.
struct TSortiment {
    const char* Kod;
    bool Sluzba;
    char Sazba;
    const char* Jednotka;
    int CenaOd, CenaDo; // Kč
    std::array<const char*, 6> Zbozi;
    std::array<const char*, 5> Varianty;
};

constexpr std::array<TSortiment, 6> Sortiment{{
    {"KAN", false, 'Z', "ks", 19, 390,
        {"Pořadač pákový", "Sešit A5", "Kuličkové pero", "Zvýrazňovač", "Desky s drukem", "Sešívačka"},
        {"modrý", "červený", "zelený", "černý", "žlutý"}},
    {"PAP", false, 'Z', "bal", 49, 690,
        {"Kancelářský papír A4", "Obálky C5", "Obálky DL", "Etikety samolepicí", "Bloček lepicí", "Fotopapír A4"},
        {"bílý", "recyklovaný", "extra bílý", "barevný mix", "pastelový"}},
    {"KNI", false, 'S', "ks", 149, 890,
        {"Kniha Daně v kostce", "Kniha Mzdy prakticky", "Kniha Sklad bez chyb", "Kniha Obchodní dopisy",
            "Atlas Vysočiny", "Kalendář stolní"},
        {"vázaná", "brožovaná", "kapesní", "s CD", "2. vydání"}},
    {"NAP", false, 'S', "bal", 39, 460,
        {"Káva zrnková", "Čaj zelený", "Sušenky máslové", "Med květový", "Minerální voda", "Oplatky lískové"},
        {"250 g", "500 g", "1 kg", "rodinné balení", "dárkové balení"}},
    {"ELE", false, 'Z', "ks", 190, 4990,
        {"Toner do tiskárny", "Myš bezdrátová", "Klávesnice", "Prodlužovací kabel", "Sluchátka", "Webová kamera"},
        {"standard", "plus", "pro", "mini", "eco"}},
    {"SLU", true, 'Z', "hod", 450, 1200,
        {"Servis tiskáren", "Instalace sítě", "Školení účetnictví", "Konzultace skladu", "Úklid kanceláří",
            "Grafické práce"},
        {"v pracovní době", "mimo pracovní dobu", "u zákazníka", "vzdáleně", "expres"}},
}};

std::vector<TDemoProdukt> Produkty(TNahoda& nahoda, int pocet, const std::vector<TDemoPartner>& partneri)
{
    struct TNabidka {
        // Index of the group in the table, so that code, unit, rate and price range can still be
        // found after the shuffle.
        int Sortiment;
        std::string Nazev;
    };
    std::vector<TNabidka> pool;
    for (int s = 0; s < static_cast<int>(Sortiment.size()); ++s)
        for (const char* zbozi : Sortiment[s].Zbozi)
            for (const char* varianta : Sortiment[s].Varianty)
                pool.push_back({s, std::string(zbozi) + ", " + varianta});
    Zamichej(pool, nahoda);
    std::vector<int> dodavatele;
    for (const TDemoPartner& p : partneri)
        if (p.Dodavatel)
            dodavatele.push_back(p.Cislo);
    std::vector<TDemoProdukt> produkty;
    std::array<int, Sortiment.size()> kody{};
    for (int i = 0; i < pocet; ++i) {
        const TNabidka& nabidka = pool[i % pool.size()];
        const TSortiment& s = Sortiment[nabidka.Sortiment];
        TDemoProdukt p;
        p.Cislo = i + 1;
        p.Sluzba = s.Sluzba;
        // Adding 1000 and cutting the first digit pads the group's counter to three places: 7
        // becomes 1007, then 007. At 1000 the cut would leave 000, so from there on the code is
        // rewritten with the whole number.
        p.Kod = std::string(s.Kod) + "-" + std::to_string(1000 + ++kody[nabidka.Sortiment]).substr(1);
        if (kody[nabidka.Sortiment] >= 1000)
            p.Kod = std::string(s.Kod) + "-" + std::to_string(kody[nabidka.Sortiment]);
        const int kolo = i / static_cast<int>(pool.size());
        p.Nazev = kolo == 0 ? nabidka.Nazev : nabidka.Nazev + " (" + std::to_string(kolo + 1) + ")";
        p.Jednotka = s.Jednotka;
        p.Sazba = s.Sazba;
        // Prices end in ,00 or ,90; a fifth of them rise in July.
        p.Cena = nahoda.Mezi(s.CenaOd, s.CenaDo) * 100 + (nahoda.Sance(50) ? 90 : 0);
        // The rise is more than five percent and in whole crowns, so the price keeps its ending:
        // 12990 / 2000 is 6, and 7 crowns more make 13690.
        if (nahoda.Sance(20))
            p.CenaOdCervence = p.Cena + (p.Cena / 2000 + 1) * 100;
        // 55 to 80 percent of the price before July, fractions of a hundredth cut off.
        p.Nakup = p.Cena * nahoda.Mezi(55, 80) / 100;
        p.Skladem = s.Sluzba ? 0 : nahoda.Mezi(0, 400);
        // The list must not be empty, or Do would divide by zero. The first organisation is a
        // supplier, so one partner is enough.
        p.Dodavatel = dodavatele[nahoda.Do(static_cast<int>(dodavatele.size()))];
        produkty.push_back(std::move(p));
    }
    return produkty;
}

// Makes one document, issued to a customer or received from a supplier. Its loops draw until
// something fits, so the partners must include the side asked for and the products some goods. The
// number is left to the caller, as it depends on the order by day.
TDemoDoklad Doklad(TNahoda& nahoda, const std::vector<TDemoPartner>& partneri,
    const std::vector<TDemoProdukt>& produkty, bool vydany)
{
    TDemoDoklad d;
    d.Vydany = vydany;
    // Partners of the right side: customers (persons too) or suppliers.
    for (;;) {
        const TDemoPartner& p = partneri[nahoda.Do(static_cast<int>(partneri.size()))];
        if (p.Dodavatel != vydany) {
            d.Partner = p.Cislo;
            break;
        }
    }
    const TDemoPartner& partner = partneri[d.Partner - 1];
    d.Den = nahoda.Mezi(4, PosledniDen);
    const int radku = nahoda.Mezi(1, 5);
    for (int r = 0; r < radku; ++r) {
        // An issued document takes the first product drawn. A received one refuses services, takes
        // the partner's own goods, and accepts goods of another supplier one time in ten; this
        // also lets the loop end when the partner supplies no goods.
        for (;;) {
            const TDemoProdukt& p = produkty[nahoda.Do(static_cast<int>(produkty.size()))];
            // The firm buys goods from the supplier of them only.
            if (vydany || (!p.Sluzba && p.Dodavatel == d.Partner)
                || (!p.Sluzba && nahoda.Sance(10))) {
                d.Radky.push_back({p.Cislo, p.Sluzba ? nahoda.Mezi(1, 8) : nahoda.Mezi(1, vydany ? 20 : 60)});
                break;
            }
        }
    }
    if (vydany && partner.Organizace && nahoda.Sance(35)) {
        // The order comes 2 to 10 days before the document but not before the year: day 4 less 10
        // days becomes day 0.
        d.Objednavka = std::max(0, d.Den - nahoda.Mezi(2, 10));
        d.DodaciList = true;
    }
    const int splatno = d.Den + partner.Splatnost;
    // Paid from 5 days before the due day to 4 days after it: day 100 with 14 days to pay is due
    // on 114 and paid on 109 to 118.
    const int zaplaceno = splatno + nahoda.Mezi(-5, 4);
    // A payment past the last day is left out, as are 8 in 100 of the others, so open documents
    // remain. Day 340 with 14 days to pay stays open, its earliest payment being day 349.
    if (zaplaceno <= PosledniDen && nahoda.Sance(92))
        d.Uhrazeno = std::max(d.Den, zaplaceno);
    return d;
}

} // namespace

TDemoFirma VytvorDemoFirmu(std::uint64_t seed, int objects)
{
    TNahoda nahoda(seed);
    // Fewer than 800 objects, zero included, still give the full basic firm.
    const double nasobek = std::max(1.0, static_cast<double>(objects) / ObjektuZakladu);
    TDemoFirma firma;
    firma.Partneri = Partneri(nahoda, static_cast<int>(PartneruZakladu * nasobek));
    firma.Produkty = Produkty(nahoda, static_cast<int>(ProduktuZakladu * nasobek), firma.Partneri);
    const int dokladu = static_cast<int>(DokladuZakladu * nasobek);
    // Two issued documents to one received: 300 make 200 and 100.
    for (int i = 0; i < dokladu; ++i)
        firma.Doklady.push_back(Doklad(nahoda, firma.Partneri, firma.Produkty, i % 3 != 2));
    // A stable sort keeps documents of the same day in the order they were made, so their numbers
    // do not depend on the library's sorting method.
    std::stable_sort(firma.Doklady.begin(), firma.Doklady.end(),
        [](const TDemoDoklad& a, const TDemoDoklad& b) { return a.Den < b.Den; });
    // Numbered only after the sort, so numbers rise with the days. Issued and received documents
    // share this one series.
    for (int i = 0; i < dokladu; ++i)
        firma.Doklady[i].Cislo = i + 1;
    return firma;
}
