#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QChar>
#include <QDateTime>
#include <QString>

class TKSQLConnection;

// The accounting statements of a period as the books module works with
// them: the list with the range and scope of the last generation, the rows
// in their display variants, the generation on the server, the question
// before a print, the print variables and the assignment of accounts to
// rows. Every value from outside travels bound.
namespace KVykazy {

// The scope of the books module: whole organisation, one division, one
// cost centre.
enum TRozsah { rzCelaOrganizace = 0, rzUsek = 1, rzStredisko = 2 };

// The statements of the period :PAR_OBD with the names of the part periods
// of the last generation and its scope ("Rozsah").
QString SqlSeznamu();

// The rows of :PAR_ID_UVYHL whose name begins with :PAR_NAZEV in the
// variant of the statement type (first letter, "X" when empty) and of a
// range that starts (or not) with the period's first part period.
QString SqlRadku(const QString& typ, bool odZacatku);
// The accounts assigned to the row :ID_UVYOB with the plus or the minus
// side, whose name begins with :PAR_NAZEV.
QString SqlUctuRadku();
// The divisions or the cost centres (id, name) of a scope; empty for the
// whole organisation.
QString SqlRozsahu(TRozsah rozsah);
// Whether the part period is the first of its accounting period.
bool JeOdZacatku(TKSQLConnection& session, int idDucob);

// The client-side filter of the synthetic accounts: type by the items of
// the two type combos (0 all, 1 balance, 2 result; 0 all, 1 costs,
// 2 revenues) and an account kind (empty for any). The kind is quoted as
// the dialect's literal.
QString FiltrUctu(int typA, int typB, const QString& druh);

struct TGenerovani {
    qint64 IdVykazu = 0;
    int DucobOd = 0;
    int DucobDo = 0;
    TRozsah Rozsah = rzCelaOrganizace;
    // The division or cost centre of the scope.
    QString Hodnota;
};
struct TVysledek {
    bool Ok = false;
    QString Chyba;
};
TVysledek Generuj(TKSQLConnection& session, const TGenerovani& g);
// "Výkaz byl vygenerován" or the failure with the server's text.
QString TextVysledku(const TVysledek& v);

// "nikdy" for a statement never generated.
QString TextGenerovani(const QDateTime& posledni);
// Whether a print asks to generate first: never generated, or more than
// an hour ago.
bool ZeptatSeNaGenerovani(const QDateTime& posledni, const QDateTime& ted);
QString DotazGenerovani(const QString& nazev, const QDateTime& posledni);

// The print variables of a statement print in one bound statement
// (PrnAnoNe: in whole thousands).
TKDotaz PromenneTisku(qint64 idVykazu, int idUcObd, int ducobOd, int ducobDo, bool vTisicich);

// Assigns the account to the row ("+" a positive balance, "-" a negative
// one, blank both) or takes it away (blank).
void ZaradUcet(TKSQLConnection& session, const QString& ucet, qint64 idRadku, QChar znamenko, bool zaradit);
// Renews the statement's definition from the master branch's statement.
void ObnovDefinici(TKSQLConnection& session, qint64 idVzoru, qint64 idVykazu);
// The ledger against the chart: empty when they agree, else the text.
QString PorovnejKnihuSRozvrhem(TKSQLConnection& session, int idUcObd);

} // namespace KVykazy
