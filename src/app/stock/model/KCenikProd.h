#pragma once

#include "nonvisual/framework/KSQLArgs.h"
#include "platform/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TKSQLConnection;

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

} // namespace KCenikProd
