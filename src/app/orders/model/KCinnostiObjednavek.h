#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TDataSet;
class TKSQLConnection;

// What the activities of customer, supplier and production orders decide
// and send without a window: when each is offered, the statements of the
// row confirmation, the texts of their questions and answers.

// The three kinds of orders, by the class code's first eight letters.
enum class TDruhObjednavky { Zakaznik, Dodavatel, Vyroba };

// The state words of an order that the activities' rules read.
struct TStavObjednavky {
    bool Prijata = false;    // START_SMLOU set: accepted, issued
    bool Ukoncena = false;   // UKONCENA_SMLOU
    bool Schvalena = false;  // REALIZACE_SCHVALENA_SMLOU
    bool Prubezna = false;   // PRUBEZNA_SMLOU
    bool Stornovana = false; // DAT_ZANIK_OBJCT set
};

// The state of the current record of an order's class query.
TStavObjednavky CtiStavObjednavky(TDataSet& objednavka);

namespace PravidlaCinnosti {
// Row confirmation of customer and supplier orders.
inline bool Potvrzeni(const TStavObjednavky& s) { return s.Prijata && !s.Ukoncena; }
// Cancellation, and its reversal for a cancelled order.
inline bool Storno(const TStavObjednavky& s) { return s.Stornovana || (!s.Prijata && !s.Ukoncena); }
inline bool Likvidace(const TStavObjednavky& s) { return !s.Stornovana && s.Prijata && !s.Ukoncena; }
// The expedition of a customer order: accepted, approved for realisation
// and not finished.
inline bool Expedice(const TStavObjednavky& s) { return s.Prijata && s.Schvalena && !s.Ukoncena; }
// The price-list prices: an order that is not binding, written by the user.
inline bool CenikoveCeny(bool prijata, bool prubezna, bool pravoZapisu) { return (!prijata || prubezna) && pravoZapisu; }
} // namespace PravidlaCinnosti

// What the confirmation dialog gives.
struct TPotvrzeniRadku {
    QDate Potvrzeno; // null makes the rows unconfirmed again
    bool JenNepotvrzene = true;
    bool ZmenitTermin = false;
    QDate DodatOd;
    QDate DodatDo;
};

// The statements of a row confirmation in their order: the rows, then the
// order's number at the counter-party when noveCislo differs from the one
// read, last the order's change notice. Dates and the number go bound.
std::vector<TKDotaz> PrikazyPotvrzeni(const QString& idObjednavky, const TPotvrzeniRadku& volby,
                                      const std::optional<QString>& noveCislo);
// The statement of the number at the counter-party.
extern const QString DotazCislaProtistrany;
// Runs the statements in one transaction: all or nothing.
void ProvedVsechny(TKSQLConnection& session, const std::vector<TKDotaz>& prikazy);

// The cancellation's question by kind and state, and its statement.
QString DotazStorna(TDruhObjednavky druh, bool stornovana);
TKDotaz PrikazStorna(const QString& idObjednavky, bool stornovana);
// The server's state, not a copy a viewer read before.
bool JeStornovana(TKSQLConnection& session, const QString& idObjednavky);
// Accepted (issued: START_SMLOU set), as the server has it now.
bool JePrijata(TKSQLConnection& session, const QString& idObjednavky);
extern const QString InfoProvedeno;

// The liquidation of open rows: the question, the counts the server
// answers and their summary.
extern const QString DotazLikvidace;
struct TLikvidacePolozek {
    int Celkem = 0;
    int Projite = 0;
    int Ukoncene = 0;
    int Rozdelene = 0;
    int CelkemNove = 0;
};
TLikvidacePolozek LikvidujNevykryte(TKSQLConnection& session, const QString& idObjednavky);
QString TextLikvidace(const TLikvidacePolozek& vysledek);

// The consumption rows of a production order by its products' bills of
// material, and what the server did.
struct TSpotrebaVyroby {
    int Doplnene = 0;
    int Smazane = 0;
    int Upravene = 0;
};
extern const QString DotazSpotreby;
TSpotrebaVyroby GenerujSpotrebu(TKSQLConnection& session, const QString& idObjednavky);
QString TextSpotreby(const TSpotrebaVyroby& vysledek);

// The rows of a customer order filled into a production order: the copy,
// then the relation of role 239 (customer order A, production order B)
// unless the two have it already.
namespace VyrobaZObjednavky {
extern const QStringList VolbyExportu;
extern const QString FiltrRozpracovanych;
extern const QString FiltrZavaznych;
std::vector<TKDotaz> Prikazy(TKSQLConnection& session, const QString& idZakaznika, const QString& idVyroby);
void Napln(TKSQLConnection& session, const QString& idZakaznika, const QString& idVyroby);
} // namespace VyrobaZObjednavky

// The price-list prices of the unfinished rows.
namespace CenikoveCeny {
extern const QString Zavazna;
extern const QString VychoziKoeficient;
extern const QString PevnaNapoveda;
// Offered: the order is not binding and the user may write it.
bool Povoleno(TKSQLConnection& session, const QString& idObjednavky);
// Accepted and not continuous.
bool JeZavazna(TKSQLConnection& session, const QString& idObjednavky);
// Whether the typed coefficient is a number (decimal comma or point).
bool JeKoeficient(const QString& text);
QString NeniCislo(const QString& text);
QString Dotaz(const QString& koeficient);
QString Info(const QString& vysledek);
QString KontextChyby(const QString& koeficient);
// The server's answer (the counts of the rows).
QString Nastav(TKSQLConnection& session, const QString& idObjednavky, const QString& koeficient);
} // namespace CenikoveCeny
