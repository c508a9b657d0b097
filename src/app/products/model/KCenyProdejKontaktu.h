#pragma once

#include <QString>

// The statements and filters of a contact's sale prices: the products the
// contact may buy and, for one of them, its price in each sale price list
// that applies to the contact at a date.
namespace KCenyProdejKontaktu {

// Whether the contact buys only by its own price lists (:<IdSubjc).
extern const QString SqlJenCenikem;
// The prices of the product (:IdSubjc, :IdProdu, :TsAktual,
// :IdZaklProdCenik): the sale price lists of the contact in force at the
// date and the basic list, each with its price text CENA_STR_CNPOB. A
// relation's unset start, end or validity does not limit it.
extern const QString SqlCen;

// The entries of the product filter, by index.
enum TFiltrProduktu : int {
    fpVse = 0,
    fpProdejne = 1,
    fpExkluzivni = 2,
    fpSCizimiUdaji = 3,
};
extern const char* const NazvyFiltru[4];

// What a product filter puts into the product list: a condition with its
// description and the list's first sub-select (each possibly empty).
struct TOmezeniProduktu {
    QString Vyraz;
    QString Popis;
    QString PrvniPoddotaz;
};
// The contact's id is a decimal id (anything else raises ELumraValidValue).
TOmezeniProduktu DejOmezeni(int filtr, const QString& idKontaktu, bool jenCenikem);

// The code prefix typed by the user: KOD_PRODU begins with the trimmed
// text (a double-quoted literal), described by the text as typed; empty
// for an empty text.
struct TOmezeniKodu {
    QString Vyraz;
    QString Popis;
};
TOmezeniKodu DejOmezeniKodu(const QString& text);

} // namespace KCenyProdejKontaktu
