#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class TKSQLConnection;
class TSQLQuovaStoredProc;

// The product viewer's statements without a window: the code checks before
// a save, a new EAN code, and the price lists a saved product is offered
// into.
namespace KUlozeniProduktu {

// Another product of the code (0 when none); the product itself does not
// count, so that an unchanged code of an edited product passes.
TKDotaz DotazJinyProduktSKodem(const QString& kod, const QString& idProduktu);
TKDotaz DotazNazevProduktu(const QString& idProduktu);
// The product of a code, as text (empty when none).
TKDotaz DotazProduktSKodem(const QString& kod);
// The refusal of a code another product holds, empty when the code is free.
QString KontrolaKodu(TKSQLConnection& session, const QString& kod, const QString& idProduktu);

// A free EAN-13 code of the firm's range, with its check digit.
TKDotaz DotazNovyEan();
QString NovyEan(TKSQLConnection& session);

// Whether products of the kind may be made: not the abstract product and
// stockable product, not a currency.
bool JeZakladatelnyDruh(const QString& kodTridy);
// Changes the product's class; false when its relations would not fit.
TKDotaz DotazZmenaDruhu(const QString& idProduktu, const QString& kodTridy);

// Merges the removed product into the target.
TKDotaz PrikazSlouceni(const QString& idZruseneho, const QString& idCile);

// The purchase price lists of a supplier (their count, their ids).
TKDotaz DotazPocetNakupnichCeniku(const QString& idDodavatele);
TKDotaz DotazNakupniCeniky(const QString& idDodavatele);
QStringList NakupniCeniky(TKSQLConnection& session, const QString& idDodavatele);
// Whether the supplier is one of the branch's own contacts (the own firm,
// the anonymous organisation and person), which get no price list.
bool JeVlastniKontakt(const QString& idDodavatele);

// The contacts' own data of the product, with the contact's name (parameter
// IdProdu); whether a contact has them already.
extern const QString SqlCiziUdaje;
TKDotaz DotazMaCiziUdaje(const QString& idProduktu, const QString& idKontaktu);

// The supplier's data of a product made from a row of his external list:
// his code, unit, minimum order and package, unless the product has his
// data already.
struct TPrevzateUdaje {
    QString IdSubjc;
    QString KodCizi;
    QString MerJed;
    std::optional<double> MinOdber;
    std::optional<double> Baleni;
    // The row's recommended price in the home currency, for the insert
    // into the supplier's purchase lists.
    std::optional<double> CenaDoporuc;
};
TKDotaz PrikazPrevzateCiziUdaje(const QString& idProduktu, const TPrevzateUdaje& udaje);

// The sale price lists for all products that lack the product, the basic
// list left out (the product query fills that one itself).
TKDotaz DotazCenikyProVsechny(const QString& idProduktu);
QStringList CenikyProVsechny(TKSQLConnection& session, const QString& idProduktu);

// A stock product's box (TPRSKA, a row only for products that have some
// of it): its card kind, location and numbers, and writing them.
// The numbers' columns: the unit's weight, the minimum, optimum and
// maximum stock, the further calculation costs per unit of acquisition and
// of dispatch.
inline constexpr std::array<const char*, 6> CislaSkladProduktu{
    "HMOTNOST_PRSKA", "MINIMUM_PRSKA", "OPTIMUM_PRSKA", "MAXIMUM_PRSKA", "KALK_OST_NAKL_PORIZ_PRSKA",
    "KALK_OST_NAKL_EXPED_PRSKA"};
struct TSkladProdukt {
    QString Druh;
    QString Umisteni;
    std::array<std::optional<double>, CislaSkladProduktu.size()> Cisla;
};
TKDotaz PrikazZmenSkladProdukt(const QString& idProduktu, const TSkladProdukt& sklad);
TKDotaz PrikazVlozSkladProdukt(const QString& idProduktu, const TSkladProdukt& sklad);
// The product's picture by its parameter IdProdu: the row the picture
// activities edit and the viewer's sheet shows; with the product's name and
// code for the picture window; whether the product has one.
extern const QString SqlObrazku;
extern const QString SqlOknaObrazku;
TKDotaz DotazMaObrazek(const QString& idProduktu);

// The product's stock price over all warehouses.
TKDotaz DotazSkladovaCena(const QString& idProduktu);

// What the product's viewer shows beside the row, in one call of the
// procedure Dej_Udaje_Prohlizece_Produ (its plans kept by the server), in
// the outputs named below: the basic selling price now and the start of its
// validity (from the exclusive customer's list when it prices the product,
// else from the basic list; idOdberatele empty for a product for sale to
// everybody), whether the name has its translation into the language, the
// warranty type, the product's own sales account, the goods setting that
// switches a code generator on ("OBPD"/"GENERATOR_KODU", read at every load
// so that its change counts at the next one), and the stock box under its
// columns' names (DruhSkladu, UmisteniSkladu, CislaSkladProduktu; null
// without its row).
namespace UdajeProhlizece {
inline constexpr const char* Cena = "Cena";
inline constexpr const char* CenaOd = "CenaOd";
inline constexpr const char* MaPreklad = "MaPreklad";
inline constexpr const char* TypZaruky = "TypZaruky";
inline constexpr const char* Ucet = "Ucet";
inline constexpr const char* Generator = "Generator";
inline constexpr const char* DruhSkladu = "DRUH_PRSKA";
inline constexpr const char* UmisteniSkladu = "UMISTENI_PRSKA";
} // namespace UdajeProhlizece
void CtiUdajeProhlizece(TSQLQuovaStoredProc& proc, const QString& idProduktu, const QString& idOdberatele,
                        const QString& jazyk);

// The manufactured products in whose bills of material the product stands,
// up to the fourth level (parameter IdPol).
extern const QString SqlNadrazeneVyrobky;

} // namespace KUlozeniProduktu
