#pragma once

#include "nonvisual/framework/KSQLArgs.h"
#include "platform/Currency.h"

#include <QString>

// What a fixed asset's activities and its plan dialog read of the asset
// and its card (TKARMA), without a window.
namespace KKartaMajetku {

// One column of the asset's row in TMAJET: its form of evidence or a life
// flag (a fixed name, never the user's).
TKDotaz DotazSloupecMajetku(const QString& idMajetku, const char* sloupec);
// The number of the asset's last posted accounting depreciation; empty
// without one.
TKDotaz DotazPosledniOdpis(const QString& idMajetku);
// The accounting method ("Metoda") or coefficient ("Koef") the asset has
// now: of the record when one is given, else the asset's own.
TKDotaz DotazMetodaOdpisu(const QString& idMajetku, const QString& idiKarma, bool koeficient);
// The name of an accounting method in the code list MET_ODP_UCET.
TKDotaz DotazNazevMetody(const QString& metoda);

// The tree's condition on an asset's parts that are not disposed of.
QString PodminkaNevyrazenychSoucasti();
// The fixed asset of the number; empty without one.
TKDotaz DotazMajetekSCislem(const QString& cislo);

// Which records of the card the protocol shows: posted ones, planned ones
// or both.
enum class TVolbaProtokolu { Skutecnost, Plan, Vse };
// The protocol's condition on the card's records; empty for all of them.
// Built of fixed texts only.
QString FiltrProtokolu(TVolbaProtokolu volba, bool odpisy, bool porizeni, bool prevody);
// The card of the asset (parameter IdMajet) with the document row that
// realised each record, in the order of the records, under the filter.
QString SqlProtokolu(const QString& filtr);
// Whether the asset has a planned accounting depreciation.
TKDotaz DotazMaPlanOdpisu(const QString& idMajetku);
// A planned depreciation's new amount; the server checks the right to
// change the asset and recomputes its card.
TKDotaz PrikazZmenCastku(const QString& idiKarma, Currency castka);
// Whether a price change counts as a technical improvement; the server lets
// only an accounting administrator set it and notes who did.
TKDotaz PrikazZhodnoceni(const QString& idiKarma, bool zhodnoceni);
TKDotaz PrikazGenerujPlan(const QString& idMajetku, int idiDucobZmena, const QString& rezim,
                          const QString& novaMetoda, Currency novyKoef);
TKDotaz PrikazSmazPlan(const QString& idMajetku);
// The tax depreciation of the accounting period written into the plan.
TKDotaz DotazDanovyOdpis(const QString& idMajetku, int idiUcObd);

} // namespace KKartaMajetku
