#pragma once

#include "nonvisual/framework/KSQLArgs.h"
#include "platform/Currency.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

class TKSQLConnection;
class TKWQuerySezDO;

// One price of a product in a purchase price list: the net and gross list
// purchase price and the supplier's recommended selling price, from a
// moment on. An empty gross price is left to the server (the net one).
struct TCenaNakupu {
    Currency Cista;
    std::optional<Currency> Hruba;
    std::optional<Currency> Doporucena;
    QDateTime Od;
};

// The purchase price lists without a window: the statements of the list's
// products frame, of the insert dialog and of a product's lists, and the
// writing of an item with its first price.
namespace KCenikNak {

extern const QString KodTridy;
// The unlimited end of a list's validity (31 December 2032).
constexpr double Neomezeno = 48579.0;

// The list's supplier: its relation 165, else (a list an upgrade brought)
// its contract partner; 0 when none.
TKDotaz DotazDodavatel(const QString& idCeniku);
TKDotaz DotazMena(const QString& idCeniku);
TKDotaz DotazPlatnostOd(const QString& idCeniku);
TKDotaz DotazJeVCeniku(const QString& idCeniku, const QString& idProduktu);
TKDotaz DotazIdPolozky(const QString& idCeniku, const QString& idProduktu);
TKDotaz DotazZbyvaCena(const QString& idPolozky);
TKDotaz DotazPocetCen(const QString& idPolozky);
// The start of the item's price valid now (null when none is).
TKDotaz DotazZacatekPlatne(const QString& idPolozky);
TKDotaz DotazTrida(const QString& idObjektu);
// The first list that holds a product (0 when none does).
TKDotaz DotazPrvniSPolozkami();
TKDotaz DotazPlanovanaNakupni(const QString& idProduktu);
TKDotaz DotazProdejniCena(const QString& idProduktu);
TKDotaz DotazPrimDodavatel(const QString& idProduktu);
TKDotaz DotazSablona(const QString& idProduktu);

TKDotaz PrikazVlozPolozku(const QString& idCeniku, const QString& idProduktu);
// The price of the product's item in the list.
TKDotaz PrikazVlozCenu(const QString& idCeniku, const QString& idProduktu, const TCenaNakupu& cena);
TKDotaz PrikazSmazCenu(const QString& idPolozky, const QDateTime& od);
TKDotaz PrikazSmazPolozku(const QString& idPolozky);
TKDotaz PrikazSmazProdukt(const QString& idCeniku, const QString& idProduktu);

// The current price of an item (parameter IdCNNOB) and its whole history,
// the most recent first.
extern const QString SqlAktualniCena;
extern const QString SqlHistorie;
// The lists that hold a product (parameter IdProduktu) with its current
// net and recommended price in each, and the history of one item
// (parameter IdCnnob) by its start.
extern const QString SqlCenikyProduktu;
extern const QString SqlHistorieProduktu;

// The products of the list: the first sub-select of the product list, and
// its current net price as a column of the list.
QString PrvniPoddotaz(const QString& idCeniku);
QString SloupecAktualniCeny(const QString& idCeniku);
// The columns of the products list: the class's columns (all of TOBJCT's
// standard ones for "*" or none) with the code, the current net price and
// the unit right after the name, so that the price is on the first screen.
QString SloupceProduktu(const QString& sloupceTridy, const QString& idCeniku);
// Sets the products list (of class "OBPD") to the list's products in those
// columns.
void NastavSeznamProduktu(TKWQuerySezDO& seznam, const QString& idCeniku);
// The condition of the product list within a folder: the list holds it.
QString PodminkaPolozek(const QString& idCeniku);

// Print titles of a product's lists and of its history in one of them;
// an empty supplier text is told as the product having none.
QString NadpisCenikuProduktu(const QString& nazevProduktu);
QString NadpisHistorieProduktu(const QString& nazevProduktu, const QString& dodavatel);

// A price starts at the beginning of its day.
QDateTime ZacatekDne(const QDateTime& okamzik);
// An amount for a numeric column, bound as its decimal text (an absent one
// as null): the session's money type keeps only hundredths.
TKSQLArg CenaArg(const QString& jmeno, const std::optional<Currency>& cena);

// Puts the product into the list with its first price, and writes what the
// caller adds (the supplier's data) in the same transaction: all of it or
// nothing is stored.
void VlozDoCeniku(TKSQLConnection& session, const QString& idCeniku, const QString& idProduktu,
                  const TCenaNakupu& cena, const std::function<void()>& spolu = {});
// Deletes one price; the last one takes its item along. True when the item
// went.
bool SmazCenu(TKSQLConnection& session, const QString& idPolozky, const QDateTime& od);

} // namespace KCenikNak
