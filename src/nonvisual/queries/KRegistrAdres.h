#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QString>
#include <vector>

class TKSQLConnection;

// The registers a postal address is checked against and completed from:
// states (TSTATY), their regions (TKRAJE) and districts (TOKRSY), and the
// postcodes with the places they serve (TPSCIS). Every value is bound.

// The statements, for the callers' tests.
TKDotaz DotazPocetStatu(const QString& stat);
TKDotaz DotazPocetKraju(const QString& stat, const QString& kraj);
TKDotaz DotazPocetOkresu(const QString& stat, const QString& kraj, const QString& okres);
TKDotaz DotazPocetPsc(const QString& psc, const QString& stat);
TKDotaz DotazKrajOkresPsc(const QString& psc, const QString& stat);
// The first postcode (in postcode order) that begins with the text.
TKDotaz DotazCelePsc(const QString& zacatek, const QString& stat);
// The place of the first postcode that begins with the text.
TKDotaz DotazMistoPsc(const QString& zacatek, const QString& stat);

// The code is exactly one row of its register.
bool JeZnamyStat(TKSQLConnection& session, const QString& stat);
bool JeZnamyKraj(TKSQLConnection& session, const QString& stat, const QString& kraj);
bool JeZnamyOkres(TKSQLConnection& session, const QString& stat, const QString& kraj, const QString& okres);

// The region and district of a postcode that serves exactly one row of the
// state's register; false (both emptied) for none or several.
bool KrajOkresPsc(TKSQLConnection& session, const QString& psc, const QString& stat, QString& kraj,
                  QString& okres);
// The whole postcode that the typed beginning completes to; empty when no
// postcode of the state begins so.
QString CelePsc(TKSQLConnection& session, const QString& zacatek, const QString& stat);
// The place of the first postcode beginning with the text; empty for none.
QString MistoPodlePsc(TKSQLConnection& session, const QString& zacatek, const QString& stat);

// One row of a register list: its code (a postcode for places) and name.
struct TKPolozkaRegistru {
    QString Kod;
    QString Nazev;
};
// The levels of the register lists: states, the state's regions, the
// region's districts, the state's places by postcode.
enum class TKUrovenRegistru { Staty = 0, Kraje = 1, Okresy = 2, Mista = 3 };
// The statement of a level's list (codes bound as :<Stat and :<Kraj), in
// the order of its codes.
QString PrikazSeznamuRegistru(TKUrovenRegistru uroven);
std::vector<TKPolozkaRegistru> SeznamRegistru(TKSQLConnection& session, TKUrovenRegistru uroven, const QString& stat,
                                              const QString& kraj);

// The further postal addresses of a contact (:IdKontaktu), by number.
QString PrikazDalsichAdres();
// The objects related to the contact whose relation uses its postal
// address of the number (TVVADR), those the user may read, not templates
// nor deleted, by name: their id, name and class.
struct TKVyskytAdresy {
    QString Id;
    QString Nazev;
    QString KodTridy;
};
std::vector<TKVyskytAdresy> VyskytyPostAdresy(TKSQLConnection& session, const QString& idKontaktu, int cislo);
