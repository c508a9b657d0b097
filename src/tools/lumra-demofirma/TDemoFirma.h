#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The invented firm's year: its partners, products and documents, drawn
// from a seed. The same seed and size give the same firm on any machine:
// the generator is a fixed sequence (splitmix64), no library distribution.
// Dates are days from 1 January of the year; the server works out prices,
// VAT, numbers and totals when the SQL of TDemoFirmaSql runs.

struct TDemoPartner {
    int Cislo = 0;
    bool Organizace = true;
    bool Dodavatel = false;
    std::string Nazev, Jmeno, Prijmeni, Ico, Ulice, Misto, Email, Telefon, Domena, Banka, Ucet;
    int Splatnost = 14;
};

struct TDemoProdukt {
    int Cislo = 0;
    bool Sluzba = false;
    std::string Kod, Nazev, Jednotka;
    char Sazba = 'Z';
    std::int64_t Cena = 0;         // haléře, from 1 January
    std::int64_t CenaOdCervence = 0; // haléře from 1 July, 0 when unchanged
    std::int64_t Nakup = 0;        // haléře
    int Skladem = 0;
    int Dodavatel = 0;             // TDemoPartner::Cislo
};

struct TDemoRadek {
    int Produkt = 0;
    int Mnozstvi = 0;
};

struct TDemoDoklad {
    int Cislo = 0;
    bool Vydany = true;
    int Partner = 0;
    int Den = 0;
    std::optional<int> Objednavka; // day of the customer's order
    bool DodaciList = false;
    std::optional<int> Uhrazeno;   // day of the payment
    std::vector<TDemoRadek> Radky;
};

struct TDemoFirma {
    std::vector<TDemoPartner> Partneri;
    std::vector<TDemoProdukt> Produkty;
    std::vector<TDemoDoklad> Doklady; // in the order of their days
};

// The firm of the seed; objects about how many objects it should hold
// (the usual firm has some 800; more scales every part alike).
TDemoFirma VytvorDemoFirmu(std::uint64_t seed, int objects);
