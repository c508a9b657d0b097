#pragma once

#include "platform/DateUtils.h"

#include <QString>

class TKSQLConnection;
#include <vector>

// What the ordered-products folder views read, without a window: which
// order rows count (the state range, the requested completion date, the
// purpose and the order class), the statements of their three lists and
// the titles and filter descriptions of their listings.

struct TFiltrProduktuObjednavek {
    QString KodTridy = QStringLiteral("OBDMSM"); // the order class ("OBDMSM": all orders)
    TDateTime Od = 0;                            // requested completion from; 0 undetermined
    TDateTime Do = 48579;                        // to; 31.12.2032, the unlimited date
    bool VcetnePredbeznych = false;
    QString IdAktera; // the orders' actor (the summary only); empty: any
};

namespace ProduktyObjednavek {

// The unlimited end date of the pickers (31.12.2032).
constexpr TDateTime Neomezeno = 48579;
// The bounds bound as :TsStart and :TsEnd: the start's day, the end's day
// up to 23:59; 0 for an empty date.
TDateTime Zacatek(TDateTime od);
TDateTime Konec(TDateTime doDne);
// The row states counted: "N".."P" with preliminary orders, else "O".."P".
QString StavOd(bool vcetnePredbeznych);
QString StavDo();

// The rows' purpose: of production orders only "VS", of the others any
// purpose but "XX".
QString PodminkaUcelu(const QString& kodTridy);

// The product list: the products (not currencies) of the counted rows,
// by name; its parameters StDokovOd, StDokovDo, KodTridyObjed, TsStart,
// TsEnd, with sAkterem IdAkter and with sPrefixem PrefixKodu (the codes'
// beginning, of the current product group).
QString SqlProdukty(const QString& podminkaUcelu, bool sAkterem, const QString& planovaneSloupce = QString(),
                    bool sPrefixem = false);
// The counted rows of one product (IdProdu) with their computed columns.
QString SqlDetail(const QString& podminkaUcelu);
// Every counted row, by the requested completion date.
QString SqlRozpis(const QString& podminkaUcelu);

// The planned columns of the product list: one of the direction beside the
// stock ("Standard"), or the quantities by days, weeks or months.
enum class TSadaSloupcu { Standard, Dny, Tydny, Mesice };
struct TPlanovanySloupec {
    QString Pole;
    QString Titulek;
    int Sirka;
};
// "V" (issues, of customer orders) or "P" (receipts, of the others), and
// the standard set's column of it.
QString Smer(const QString& kodTridy);
QString SloupecSmeru(const QString& kodTridy);
// The set's expressions, each followed by ",\r\n"; the direction and the
// state range ("OP", "NP") are the view's own letters, the end date bound.
QString SqlPlanovanych(TSadaSloupcu sada, const QString& kodTridy, bool vcetnePredbeznych);
// The set's columns as the grid titles them (days after tomorrow by date).
std::vector<TPlanovanySloupec> PlanovaneSloupce(TSadaSloupcu sada, const QString& kodTridy, TDateTime dnes);
// The product groups (the first five characters of the code) of the
// counted rows with the sums of the set's planned columns (of the standard
// set the direction's only); the rows' parameters as the product list's
// without the actor, and RozsahStPol, the state range's letters.
QString SqlSkupin(TSadaSloupcu sada, const QString& kodTridy, const QString& podminkaUcelu);
QString RozsahStavu(bool vcetnePredbeznych);
// The group list's columns as its grid titles them.
std::vector<TPlanovanySloupec> SloupceSkupin(TSadaSloupcu sada, const QString& kodTridy, TDateTime dnes);
// The line the listing's description adds for a set; empty for the standard one.
QString PopisSady(TSadaSloupcu sada);

// Which computed columns the product detail of the production variant
// shows for an order class, and their titles; nothing changes for all
// orders ("OBDMSM").
struct TSloupceDetailu {
    bool Meni = false;
    bool Vydeje = true;
    bool Prijmy = true;
    bool Akter = true;
    QString TitulekVydeju;
    QString TitulekPrijmu;
};
TSloupceDetailu SloupceDetailu(const QString& kodTridy);

// Delivering production to stock on a warehouse receipt.
namespace OdvodVyroby {
extern const QString UzVystavena;
// The condition of the receipts offered (the unissued ones).
extern const QString FiltrNevystavenych;
// Whether the receipt is issued already (then it takes no more rows).
bool JeVystavena(TKSQLConnection& session, const QString& idPrijemky);
// The proposed quantity as the input shows it: fixed, two decimals.
QString Navrh(double zbyva);
} // namespace OdvodVyroby

// The listings' titles and filter descriptions.
QString Titulek(const QString& nazevTridy);
QString PopisFiltru(const TFiltrProduktuObjednavek& filtr, bool rozpis);
QString NadpisDetailu(const QString& kodProduktu, const QString& nazevProduktu);

} // namespace ProduktyObjednavek
