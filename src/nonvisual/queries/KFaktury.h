#pragma once

#include "platform/Currency.h"

#include <QDate>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class TKSQLConnection;
struct TKKodNazev;

// What the issued and received invoices ask the server about the contacts
// on them: the class of a contact, the organisation an organisational unit
// belongs to, the area a contact's address lies in and a contact's
// default bank account. IDs are bound, never put into the text.
namespace KFaktury {

// An organisational unit ("OBSUOJ") stands for its organisation.
bool JeOrganizacniJednotka(TKSQLConnection& session, const QString& idSubjektu);
// The unit's organisation (relation role 130), empty without one.
QString OrganizaceJednotky(TKSQLConnection& session, const QString& idJednotky);
// "T", "E" or "M" by the contact's VAT number ("T" when the server says nothing).
QString OblastDleAdresy(TKSQLConnection& session, const QString& idSubjektu);

struct TUcetSubjektu {
    QString Cislo;
    QString Swift;
};
TUcetSubjektu DfltUcetSubjektu(TKSQLConnection& session, const QString& idSubjektu);

// The class code of an object; empty for none.
QString TridaObjektu(TKSQLConnection& session, const QString& idObjektu);
// What a document not yet issued will pair, in its currency, signed by its
// pairing side.
Currency CastkaParovani(TKSQLConnection& session, const QString& idDokla);
// The day of the latest document whose rows paired the document; null
// when none did.
QDate DatumPosledniUhrady(TKSQLConnection& session, const QString& idDokla);
// The firm's bank account the customer pays to (relation role 233).
QString CilovyUcetOdberatele(TKSQLConnection& session, const QString& idOdberatele);
// The counter-party of a delivery note.
QString ProtistranaDodacihoListu(TKSQLConnection& session, const QString& idDolis);
// The recipient an order names for its deliveries, empty without one.
QString PrijemceObjednavky(TKSQLConnection& session, const QString& idSmlouvy);
// Links the item a contract is about to an invoice made for the contract;
// the server leaves the link out when it cannot be made.
void PropojPredmetSmlouvy(TKSQLConnection& session, const QString& idSmlouvy, const QString& idDokla);

// The purchase approval of a received invoice and its switch (the server
// checks the activity right).
bool JeSchvalenNakup(TKSQLConnection& session, const QString& idNakup);
void PrepniSchvaleniNakupu(TKSQLConnection& session, const QString& idNakup, bool hodnota);

// The sum of a started customer order's items not cancelled (quantity ×
// price), with its number; none for another order.
struct TSumaObjednavky {
    bool Zahajena = false;
    QString Cislo;
    Currency Suma;
};
TSumaObjednavky SumaObjednavky(TKSQLConnection& session, const QString& idObjednavky);
// The advance's first expectation row (a new one when it has none) takes
// the name, base and VAT; the row's VAT kind stays (0 for a new row).
// Answers the kind.
int VyplnRadekZalohy(TKSQLConnection& session, const QString& idDokla, const QString& nazev,
                     const std::function<std::pair<Currency, Currency>(int druhDph)>& castky);
// The advance's expectation rows (its own, not the temporary ones).
int PocetRadkuZalohy(TKSQLConnection& session, const QString& idDokla, bool danovy);

// Whether the user may still change the document: not issued, written.
bool LzeMenitNevystaveny(TKSQLConnection& session, const QString& idDokla);
// The taxation modes (code, name) of the VAT kinds the document's rows use,
// its declared reverse-charge kinds left out.
std::vector<TKKodNazev> ZpusobyZdaneni(TKSQLConnection& session, const QString& idDokla);
// The kinds (id, "line - name") the buyer may declare reverse charge in
// for the mode: received, declared, valid in the document's VAT period
// and seat area.
std::vector<TKKodNazev> CiloveDruhyReverseCharge(TKSQLConnection& session, const QString& idDokla,
                                                  const QString& zpusob);
// False when no row of the kind's mode was there to declare.
bool VytvorRadekReverseCharge(TKSQLConnection& session, const QString& idDokla, const QString& idDruhu);

} // namespace KFaktury
