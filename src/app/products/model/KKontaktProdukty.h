#pragma once

#include <QDate>
#include <QString>

// The statements and rules of a contact's products in orders: the rows of
// its open customer and supplier orders, their colours and print titles.
namespace KKontaktProdukty {

// The rows of the contact's customer (zakaznicke) or supplier orders
// (:IdKontakt, :ParStavDokovOd, :ParStavDokovDo, :VcetneExpedovanych):
// not finished orders, rows in the state range, those already on a
// delivery note only with VcetneExpedovanych.
QString SqlObjednavek(bool zakaznicke);

// The state range of a range code ("NP": from N to P); a shorter code
// repeats its last letter, an empty one is "N".
struct TRozsahStavu {
    QString Od;
    QString Do;
};
TRozsahStavu DejRozsah(const QString& kod);

// The text colour of an order row by its state and delivery date: customer
// orders "N" green, "O" and "P" blue, fuchsia once the date is past;
// supplier orders "O" by the same date rule, "P" green; window text else.
enum TBarvaRadku { brText, brZelena, brModra, brFuchsie };
TBarvaRadku DejBarvuRadku(bool zakaznicke, const QString& stav, const QDate& dodatDo, const QDate& dnes);
// A cancelled row is struck out.
bool JeZruseny(const QString& stav);

// The print title of an order list: the query's own title, then the
// overview line with the day and the customer or supplier.
QString NadpisObjednavek(bool zakaznicke, const QString& nadpis, const QDate& dnes, const QString& kontakt);

// The blocking mode ("ZPUSOB_BLOKACI" of section "OBPD"): its first letter,
// upper case, "N" when empty; the blocked quantities show for "D" and "R".
bool ZobrazitBlokace(const QString& zpusobBlokaci);

// The realised documents: sales, purchases, stock issues and receipts.
enum TDruhRealizace : int { drProdeje = 0, drNakupy = 1, drSklVydeje = 2, drSklPrijmy = 3 };
// The document class of a kind ("OBDODDPR", "OBDODDNA", "OBDOSKVY", "OBDOSKPR").
QString TridaRealizace(int druh);
// Prices of two sale price lists are compared for sales and stock issues
// summed by product.
bool LzeSrovnatCeniky(int druh, bool poDokladech);
// The currency of a price list (:<IdCenik).
extern const QString SqlMenyCeniku;
// The price lists a customer's sales are compared by: the basic one and
// those whose contract partner the contact is.
QString FiltrCenikuOdberatele(const QString& idKontaktu);

// The summary of the contact's realised documents of the kind (:IdKontakt,
// :DucobOd, :DucobDo, :ParVystav, :ParZauct, :PouzeProd) by product, with
// the two lists' prices (:KodMeny) when both ids are given, or by document;
// and the rows behind one summary row (:IdProdukt and the same, or
// :IdDokla).
QString SqlSouhrnu(int druh, bool poDokladech, const QString& idKontaktu = {}, const QString& idSledovany = {},
                   const QString& idZakladni = {});
QString SqlDetailu(int druh, bool poDokladech);

// The print titles of the summary and of its rows.
struct TFiltrRealizace {
    bool Vystavene = true;
    bool Zauctovane = false;
    bool PouzeProdukty = true;
};
QString NadpisSouhrnu(int druh, bool poDokladech, const QString& obdobi, const QString& kontakt,
                      const TFiltrRealizace& filtr);
QString NadpisDetailu(bool poDokladech, const QString& obdobi, const QString& kontakt, const QString& polozka);

} // namespace KKontaktProdukty
