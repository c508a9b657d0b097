#pragma once

#include "app/orders/model/KCinnostiObjednavek.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "platform/Currency.h"
#include "platform/DateUtils.h"

#include <QString>
#include <QStringList>

class TKSQLConnection;

// The rules of the order viewers (customer, supplier and production
// orders) without a window: the choices they offer, the checks of a save
// and the statements they send. The statements bind every value.

// A radio choice: its items ("text|code") and the code preselected.
struct TVolbaDialogu {
    QStringList Polozky;
    QString Predvolba;
};

// "Volba postupu" after the first save of an order: what to do with its
// rows. A product master (its name) offers a row of that product, a
// customer order master of a production order (its number) the copy of
// its rows; a customer order offers neither.
TVolbaDialogu VolbaPostupu(TDruhObjednavky druh, bool maRadky, const QString& nazevProduktu = {},
                           const QString& cisloObjZakaznika = {});

// "Změna účelu dodávky": V all rows, P (when some rows have a purpose
// other than the old one) the rows of the old purpose, Z none (preselected).
TVolbaDialogu VolbaZmenyUcelu(const QString& nazevStarehoUcelu, bool radkyJinehoNezStareho);

// The seller check of a customer order against its customer's salesman.
enum class TKontrolaProdejce {
    Projde,
    // Neither: the save is refused.
    Chybi,
    // No seller, a salesman: asked whether he becomes the seller.
    NabidnoutObchodnika,
    // Both and different: asked whether the save goes on.
    Rozpor,
    // A seller and no salesman at the actor: asked whether he becomes it.
    NabidnoutUlozeni,
};
TKontrolaProdejce KontrolaProdejce(const QString& prodejce, const QString& obchodnik, bool maAktera);
// The question or error of a case, with the names as the user sees them.
QString TextKontrolyProdejce(TKontrolaProdejce pripad, const QString& prodejce, const QString& obchodnik,
                             const QString& akter);

// Price-list prices of a new order with rows (OBPD/RESET_CEN_NOVY_DOKL):
// 'A' always, 'V' after a question, anything else never.
QChar RezimPrepisuCen(const QString& nastaveni);

// The dates of an order: creation, start and planned end (0 none).
struct TDatumyObjednavky {
    TDateTime Vznik = 0;
    TDateTime Start = 0;
    TDateTime Konec = 0;
};
// The acceptance box ticked (unticked changes nothing): a missing creation
// becomes now, the start follows the creation, an end before the creation
// is raised to it and a missing end becomes the later of now and the creation.
TDatumyObjednavky DatumyPrijeti(bool prijata, TDatumyObjednavky datumy, TDateTime ted);
// The date check of a save (when the creation or the end changed): an
// accepted order without a creation date gets now, an end before the
// creation is raised to it, the start follows the creation.
TDatumyObjednavky KontrolaDatumu(bool prijata, TDatumyObjednavky datumy, TDateTime ted);
// A new order's planned end: tomorrow at 23:59.
TDateTime VychoziKonec(TDateTime ted);

// The row summary of an order, confirmed or unconfirmed rows: the amount
// without VAT, with VAT (customer orders, by the product's VAT mode at the
// rates given) and the count. Supplier and production orders have no VAT
// column; the production order counts rows in every state.
TKDotaz DotazSouhrnuPolozek(TDruhObjednavky druh, bool potvrzene, const QString& idObjednavky, Currency zakladniSazba,
                            Currency snizenaSazba);
// "( 121.00 / 100)": the rate plus 100 written for the statement.
QString NasobitelDph(Currency sazba);

struct TSouhrnPolozek {
    Currency BezDph;
    Currency SDph;
    int Pocet = 0;
};
TSouhrnPolozek NactiSouhrnPolozek(TKSQLConnection& session, TDruhObjednavky druh, bool potvrzene,
                                  const QString& idObjednavky, Currency zakladniSazba, Currency snizenaSazba);

// The calculation page of a customer order: planned from the rows (not
// added later) and the overhead, actual from the header.
struct TKalkulaceObjednavky {
    Currency NaklPolozek;  // planned cost of the rows
    Currency VynosPolozek; // planned revenue of the rows
    Currency Rezie;
    Currency Mimoradne;
    Currency SkutNaklPolozek;
    Currency SkutVynos;

    Currency NaklCelkem() const { return NaklPolozek + Rezie; }
    Currency Zisk() const { return VynosPolozek - NaklCelkem(); }
    Currency SkutNaklCelkem() const { return SkutNaklPolozek + Rezie + Mimoradne; }
    Currency SkutZisk() const { return SkutVynos - SkutNaklCelkem(); }
};
// The profit in per cent of the cost, or "nelze vyčíslit" at no cost.
QString TextProcentaZisku(Currency zisk, Currency naklady);
TKDotaz DotazKalkulace(const QString& idObjednavky);

// The margin reset of the calculation page: its dialog (the stored method
// preselected, K unless it is P) and the statement.
TVolbaDialogu VolbaResetuMarze(const QString& ulozenaMetoda);
void ResetujMarzi(TKSQLConnection& session, const QString& idObjednavky, Currency hodnota, QChar typHodnoty,
                  const QString& metoda);

// The contract text of the order's template (parameter ParIdSablo).
extern const QString SqlTextuSablony;
// The advances of an order: asked, paid, left to settle.
TKDotaz DotazZaloh(const QString& idObjednavky);

// The head a row belongs to: an order (ID_OBJED_DOKOV) or a delivery note
// (ID_DOLIS_DOKOV).
enum class THlavickaRadku { Objednavka, DodaciList };

// Statements of the save.
TKDotaz DotazRadkuJinehoUcelu(const QString& idObjednavky, const QString& ucel,
                              THlavickaRadku hlavicka = THlavickaRadku::Objednavka);
// The rows of the order with the new purpose: 'V' all that differ, 'P'
// those of the old purpose.
TKDotaz PrikazZmenyUcelu(const QString& idObjednavky, QChar volba, const QString& novy, const QString& stary,
                         THlavickaRadku hlavicka = THlavickaRadku::Objednavka);
TKDotaz DotazObchodnika(const QString& idSubjektu);
TKDotaz PrikazObchodnika(const QString& idSubjektu, const QString& idObchodnika);
// Whether the user may change the subject (the salesman is written only then).
TKDotaz DotazPravaZapisu(const QString& idObjektu);
TKDotaz DotazDodavateleProduktu(const QString& idProduktu);
// The customer's relation to the order (role 165), its representative and
// contact person, and the statement storing them.
TKDotaz DotazVazbyStrany(const QString& idPartnera, const QString& idObjednavky);
TKDotaz DotazOsobyStrany(const QString& idVazby, bool zastupce);
TKDotaz PrikazUdajuStrany(const QString& idVazby, const QString& zastupce, const QString& kontakt);
// The choice filter of the person edits: persons linked with the organisation.
QString FiltrOsobStrany(const QString& idPartnera);
// The production order's rows copied from a customer order.
TKDotaz PrikazKopieRadku(const QString& idObjZakaznika, const QString& idObjVyroby);
TKDotaz DotazNazvuUcelu(const QString& ucel);
// The parent of an object (a stock document's warehouse) and its number.
TKDotaz DotazOtce(const QString& idObjektu);
TKDotaz DotazCisla(const QString& idObjektu);
