#pragma once

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/queries/KSqlStromu.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// The bill of material of a manufactured product without a window: its
// statements and the rules of merging a component entered twice, of units
// and of moving a row.
namespace KKusovnik {

// The place in the bill's select list where the current-price columns go.
extern const QString ZnackaCen;
// The bill of the product :IdVyr, by order number.
extern const QString SqlKusovniku;
// Products whose bills hold the product :IdPol, up to three levels above.
extern const QString SqlNadrazenychVyrobku;

TKDotaz DotazJeVKusovniku(const QString& idVyr, const QString& idKomp);
TKDotaz DotazMnozstvi(const QString& idVyr, const QString& idKomp);
// A new row takes the order after the bill's last one (1 in an empty bill)
// and the component's production price as its binding price.
TKDotaz PrikazVloz(const QString& idVyr, const QString& idKomp, double mnozstvi);
TKDotaz PrikazZmenMnozstvi(const QString& idVyr, const QString& idKomp, double mnozstvi);
// KOEF_PROMJ of the component's unit, 0 when the component has no such unit.
TKDotaz DotazKoeficient(const QString& idKomp, const QString& jednotka);
// The component's base unit and then its alternative units, one a line.
TKDotaz DotazJednotky(const QString& idKomp);
// Whether another component of the bill already holds the order number.
TKDotaz DotazPoradiObsazeno(const QString& idVyr, const QString& idKomp, int poradi);
// The other rows from the order number on move one place down.
TKDotaz PrikazOdsunPoradi(const QString& idVyr, const QString& idKomp, int poradi);
// Components A and B swap their order numbers, in one statement.
TKDotaz PrikazProhodPoradi(const QString& idVyr, const QString& idA, int poradiA, const QString& idB, int poradiB);
TKDotaz PrikazResetPoradi(const QString& idVyr);
TKDotaz DotazJeSablona(const QString& idProduktu);
// The bill's statement with the current-price columns in their place; the
// same text when they are in already.
QString SSloupciCenNyni(const QString& sql);

// The choice for a component already in the bill: keep (N), overwrite (UN)
// or add (US); the items of the choice dialog and the quantity it gives,
// none when nothing is to change.
QString InfoSlouceni(const QString& nazevKomponenty, double puvodni);
QStringList PolozkySlouceni(double puvodni, double zadane);
std::optional<double> MnozstviPoVolbe(const QString& volba, double puvodni, double zadane);

// The quantity shown in the row's unit (koeficient 0: the base quantity)
// and the base quantity of one entered in a unit.
double MnozstviVJednotce(double zakladni, double koeficient);
double ZakladniMnozstvi(double zadane, double koeficient);

// A move of row A to the neighbouring row B (the same one at an edge).
enum class TPosun { Pipnout, NemajiPoradi, ShodnePoradi, Prohodit };
TPosun PosouditPosun(const QString& idA, std::optional<int> poradiA, const QString& idB, std::optional<int> poradiB);
// The refusal told for the two refused moves.
QString ZpravaPosunu(TPosun posun);

// "<datum neurčeno>" or "Záznam d.m.y" of a component price's moment.
QString TextZaznamu(const QDateTime& okamzik);

// The bill's tree over TPRKUS and TOBJCT: a component under its product,
// captioned by its name, in the bill's order; any component may have a
// bill of its own.
TNastaveni NastaveniStromu();
// The whole tree in one call (the product bound as :Koren) setting :Result
// to one JSON text of columns: the products' ids and then each component's
// row as the tree reads a level; every row once however often its bill is
// reached, so a loop ends; the tree orders the levels.
extern const QString SqlStromu;

} // namespace KKusovnik
