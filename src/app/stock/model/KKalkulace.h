#pragma once

#include "nonvisual/framework/KSQLArgs.h"
#include "platform/Currency.h"

#include <QString>

// A manufactured product's production calculation without a window: its
// statements, the values derived from it and the texts of a recalculation.
namespace KKalkulace {

// The calculation of the product :IdVyr with its production price.
extern const QString SqlKalkulace;
// The enabled methods, by id.
extern const QString SqlMetod;
// The two current-price columns put in the bill's place for them.
extern const QString SloupceCenNyni;

// A product without a calculation row gets an empty one.
TKDotaz PrikazZaloz(const QString& idVyr);
TKDotaz DotazMetoda(const QString& idVyr);
TKDotaz DotazProcedura(int metoda);
TKDotaz PrikazPrepocet(const QString& idVyr, const QString& cil);
TKDotaz DotazCenaElementu(const QString& idKomponenty, const QString& cil);
TKDotaz PrikazResetDleSablony(const QString& idSablony, const QString& cil);
// The text of the production price's last change (empty when unknown).
TKDotaz DotazZmenaVyrobniCeny(const QString& idVyr);

// The totals of one calculation's cost groups.
struct TNaklady {
    Currency Material, Energie, Zpracovani, OstatniPrime, Vymet, SpravniRezie, Realizace;
};
Currency VnitropodnikovaCena(const TNaklady& n);
Currency UplneVlastniNaklady(const TNaklady& n);
// The full own costs against the production price in per cent, two
// decimals; "????" without a positive production price.
QString RozdilProtiVyrobniCene(Currency uplneNaklady, Currency vyrobniCena);

// The caption of parameter 1 to 3 of a calculation: the global setting
// "KALK_NAZ_PARi" of "OBPD" as given, else the generic one.
QString NazevParametru(int i, const QString& nastaveni);

// Why a product cannot be recalculated, empty when it can.
QString DuvodBezMetody(int metoda, const QString& procedura);

} // namespace KKalkulace
