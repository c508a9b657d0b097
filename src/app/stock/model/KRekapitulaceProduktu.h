#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QDate>
#include <QString>
#include <utility>
#include <vector>

class TKSQLConnection;

// A product's expected deliveries without a window: the forecast of its
// stock, the open receipt and issue rows with the documents that followed
// them, the timing of both and the order a quantity is ordered into.
namespace KRekapitulaceProduktu {

// The product's primary supplier, unit and decimal places (:IdProdu).
extern const QString SqlProduktu;
// The open rows of receipts (prijmy) or issues that count (:IdProdu,
// :StDokovOd, :StDokovDo, :TsEnd), with what of each is still to come.
QString SqlVyskytu(bool prijmy);
// The captions of the lists' computed columns.
const std::vector<std::pair<QString, QString>>& Popisky();
// The documents that followed a row (:IdDokov).
extern const QString SqlDokladu;
// The timing table's rows.
QString SqlCasovani(const QString& tabulka);
// Fills the session's timing table of the product.
TKDotaz PrikazCasovani(const QString& idProdu, const QString& rozsahPrijem, const QString& rozsahVydej,
                       const QString& tabulka);

// The forecast of the product's stock; a null end date counts everything.
struct TPredpoklad {
    double Skladem = 0;
    double Prijmy = 0;
    double Vydeje = 0;
    double ZustFinal = 0;
    double Blokovano = 0;
    // What is on stock and not blocked.
    double Dispozicni() const { return Skladem - Blokovano; }
};
TPredpoklad Predpoklad(TKSQLConnection& session, const QString& idProdu, const QDate& konec,
                       const QString& rozsahPrijem, const QString& rozsahVydej);
// The quantity to order to reach the zero (0), minimum (1) or optimum (2) stock.
double DoLimitu(TKSQLConnection& session, const QString& idProdu, int typHranice, const QDate& konec,
                const QString& rozsahPrijem, const QString& rozsahVydej);

// The forecast's end: none for an empty date or the unlimited one.
QDate KonecPredpokladu(const QDate& datum);
// A quantity with thousands separators and the given decimal places.
QString TextMnozstvi(double mnozstvi, int mista);
// The decimal places of quantities: the product's own with alternative
// places on, else those of the quantity format.
int DesetinnaMista(bool mistaAlter, int mistaProduktu, const QString& formatMnoz);

// Whether the manufactured product is made by the own organisation: its
// orders are production orders then.
bool VlastniVyrobek(TKSQLConnection& session, const QString& idProdu, const QString& kodTridy,
                    const QString& idOrganizace);
// The order class a quantity of the product is ordered in.
QString TridaObjednavky(bool vlastniVyrobek);
// The only open (neither started, which a start time marks, nor finished) supplier or production
// order of the supplier; empty when there is none or more than one.
QString JedinaOtevrenaObjednavka(TKSQLConnection& session, const QString& idDodavatele, bool vyrobni);

// The print title of the receipts or issues list.
QString Nadpis(bool prijmy, const QString& nazevProduktu, const QString& datumText);

} // namespace KRekapitulaceProduktu
