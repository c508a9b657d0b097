#pragma once

#include "nonvisual/framework/KSQLArgs.h"
#include "platform/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class TKSQLConnection;
class TKWQuerySezDO;

// The sale price lists without a window: the header's rules, the
// parameters of the recalculation rules and the recalculation of a list's
// products by the server.
namespace KCenikProd {

extern const QString KodTridy;
// The priority of a list that holds for every customer.
constexpr int PrioritaVsem = 111;

// A priority the header may keep: 1 to 100 or 111; the basic list any.
bool JePlatnaPriorita(int priorita, bool zakladni);
// The parameter of a rule as the rule stores it: a coefficient (method
// "PRO") with four decimals, an amount (any other method) with two, both
// with a decimal point; none when the text is no number.
std::optional<QString> FormatujParametr(const QString& metoda, const QString& text);
QString ChybaParametru(const QString& text);
// The caption of the parameter and the value a newly chosen method starts
// with (none: the parameter stays).
QString PopisParametru(const QString& metoda);
QString VychoziParametr(const QString& metoda);

TKDotaz DotazMaProdukty(const QString& idCeniku);
TKDotaz DotazProduktyCeniku(const QString& idCeniku);
// The list's products, read whole before a recalculation reuses the
// shared statements.
QStringList ProduktyCeniku(TKSQLConnection& session, const QString& idCeniku);
// Whether the product has a price in the list starting on the day (at any
// time of it).
TKDotaz DotazCenaKeDni(const QString& idCeniku, const QString& idProduktu, const QDate& den);
TKDotaz DotazNazevSkupiny(const QString& idProduktu);
// The list's header as a product's insert reads it.
struct THlavickaCeniku {
    QDateTime PlatnostOd;
    bool ViceStran = false;
    QString IdOdberatele;
    QString Mena;
};
THlavickaCeniku NactiHlavicku(TKSQLConnection& session, const QString& idCeniku);
// The single customer of a list: its partner unless it has more customers
// or the partner is the anonymous organisation or person; empty else.
QString JedinyOdberatel(const THlavickaCeniku& hlavicka, const QString& idNoNameOrgan, const QString& idNoNameOsoba);
// Puts the product into the list with a price from the moment (the server's
// procedure) and writes what the caller adds in the same transaction: all
// of it or nothing is stored.
void VlozDoCeniku(TKSQLConnection& session, const QString& idCeniku, const QString& idProduktu,
                  const std::optional<Currency>& cena, const QDateTime& od, const std::function<void()>& spolu = {});

// How a product may be sold: to anybody ('B', also without a product), to
// its exclusive customer only ('E'), not at all ('N'); and which sale
// price lists it may go into (a filter of the lists and its description).
struct TRezimProdeje {
    QChar Rezim = QLatin1Char('B');
    QString IdOdberatele;
};
TRezimProdeje RezimProdeje(TKSQLConnection& session, const QString& idProduktu, const QString& idNoNameOrgan);
QString FiltrCeniku(const TRezimProdeje& rezim);
QString PopisFiltruCeniku(const TRezimProdeje& rezim);
TKDotaz DotazJeVCeniku(const QString& idCeniku, const QString& idProduktu);

// The rules of a list by the name of their price group (parameter IdCeniku).
extern const QString SqlPredpisy;

// What the recalculation asks and tells; each gets the text and the object
// (id and name) it names.
struct TUdalostiPrepoctu {
    std::function<void(const QString&, const QString&, const QString&)> Informuj;
    std::function<bool(const QString&, const QString&, const QString&)> Pokracovat;
    std::function<void(std::exception&)> Chyba;
};

// One product's new price in the list from the day by the server's rule;
// the shared procedure component answers the call's output parameters.
void PrepoctiProdukt(TKSQLConnection& session, const QString& idCeniku, const QString& idProduktu, const QDate& den,
                     bool zapsatNezmenenou, bool naostro = true, bool report = false);
// Recalculates the products one by one: a product with a price on the day
// is told and skipped; a failure of the rule (the server's KSQ 3001 to
// 3003) asks whether to go on, another failure stops. True when every
// product got through or the user passed over each failure.
bool PrepoctiCeny(TKSQLConnection& session, const QString& idCeniku, const QString& nazevCeniku,
                  const QStringList& produkty, const QDate& den, bool zapsatNezmenenou,
                  const TUdalostiPrepoctu& udalosti);

// The products frame of a list: the current price of an item (parameter
// IdCNPOB), its history newest first (parameter IdCnpob), the item of a
// product, its number of prices, the deletes of one price and of the
// product's item.
extern const QString SqlAktualniCena;
extern const QString SqlHistorie;
TKDotaz DotazIdPolozky(const QString& idCeniku, const QString& idProduktu);
TKDotaz DotazPocetCen(const QString& idPolozky);
TKDotaz PrikazSmazCenu(const QString& idPolozky, const QDateTime& od);
TKDotaz PrikazSmazProdukt(const QString& idCeniku, const QString& idProduktu);
// The first sub-select of the products list and its condition within a
// folder.
QString PrvniPoddotaz(const QString& idCeniku);
QString PodminkaPolozek(const QString& idCeniku);
// Sets the products list (of class "OBPD") to the list's products.
void NastavSeznamProduktu(TKWQuerySezDO& seznam, const QString& idCeniku);
// The price a customer pays for the product as a text: in this list, or
// (no list) in the list the customer buys the product by now.
TKDotaz DotazCenaOdberatele(const QString& idOdberatele, const QString& idProduktu, const QString& idCeniku);
// Deletes one price of the product's item; the last one takes the item
// along, unless the list is the basic one (which the server refuses, and
// the caller tells first). True when the item went.
bool SmazCenu(TKSQLConnection& session, const QString& idPolozky, const QDateTime& od);

// The object basket against a list: how many objects, which products and
// which of them the list does not hold yet; the reason why nothing would be
// inserted (empty when something would), and the question before the run.
struct TObsahSchranky {
    int Objektu = 0;
    int Produktu = 0;
    QStringList KVlozeni;
};
TObsahSchranky RozeberSchranku(TKSQLConnection& session, const QString& idCeniku,
                               const std::vector<std::pair<QString, QString>>& objekty);
QString DuvodNevlozeni(const TObsahSchranky& obsah);
QString DotazVlozeniSchranky(const TObsahSchranky& obsah);
// Puts each product into the list with the price its rule gives now (the
// server's recalculation); a failing product is told and the rest go on.
// The number inserted.
int VlozProduktyDleCeniku(TKSQLConnection& session, const QString& idCeniku, const QStringList& produkty,
                          const std::function<void(std::exception&)>& chyba);

// A product's sale price lists (parameter ParIdProdukt) with its current
// price in each, by priority and name; the start of the item's price valid
// now (null when none is); the report of a recalculation just run.
extern const QString SqlCenikyProduktu;
TKDotaz DotazZacatekPlatne(const QString& idPolozky);
QString NadpisCenikuProduktu(const QString& nazevProduktu);
QString NadpisHistorieProduktu(const QString& nazevProduktu, const QString& nazevCeniku);
QString ReportPrepoctu(TKSQLConnection& session);
// The product's price in each of the lists from the day; a failing list is
// told and the rest go on.
void PrepoctiVCenicich(TKSQLConnection& session, const QString& idProduktu, const QStringList& ceniky, const QDate& den,
                       bool zapsatNezmenenou, const std::function<void(std::exception&)>& chyba);

} // namespace KCenikProd
