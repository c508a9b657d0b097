#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QDate>
#include <QString>

class TKSQLConnection;

// What the contact viewer asks the server before and after it saves a
// contact: the duplicates of a new organisation or person, the moment of
// the last recorded value change, the write of the first VAT number and
// the swap of the relations' address choices.
// Names and codes are bound; ids are bound as 64-bit integers.

// The words of a name as the server indexes them (lower case, split at
// every character that is neither a letter nor a digit, at least two
// characters); the longest of them, the first of equal lengths.
QString NejdelsiSlovoNazvu(const QString& nazev);

// Organisations ("OBSUOR" exactly) of exactly that name.
TKDotaz DotazOrganizaceStejnehoNazvu(const QString& nazev);
// Index words of organisations: their count and the one object.
TKDotaz DotazPocetSlovaOrganizaci(const QString& slovo);
TKDotaz DotazIdSlovaOrganizaci(const QString& slovo);
// Users named so (surname, a blank, first name).
TKDotaz DotazUzivateleJmena(const QString& jmeno);

// The rules a new person is compared by, strictest first.
enum class TShodaOsoby { JmenoADatum, Jmeno, Prijmeni };
// The condition of the rule over TOBJCT (with TOSOBY for the surname),
// bound values in args; for the search window as well.
QString PodminkaShodyOsoby(TShodaOsoby shoda);
TKSQLArgs ArgumentyShodyOsoby(TShodaOsoby shoda, const QString& jmeno, const QString& prijmeni, const QDate& narozeni);
TKDotaz DotazPocetShodOsoby(TShodaOsoby shoda, const QString& jmeno, const QString& prijmeni, const QDate& narozeni);
TKDotaz DotazIdShodyOsoby(TShodaOsoby shoda, const QString& jmeno, const QString& prijmeni, const QDate& narozeni);
// "Shoda jména, příjmení a data narození", "Shoda jména a příjmení",
// "Shoda příjmení".
QString PopisShodyOsoby(TShodaOsoby shoda);

// The last value event of the object (TOBJES "V"/"VAL").
TKDotaz DotazPosledniZmenaHodnot(const QString& idObjektu);
// The relations of the contact that fix its first or second address swap
// them (1 <-> 2); none and further addresses stay.
TKDotaz DotazZamenaAdresVazeb(const QString& idKontaktu);
TKDotaz DotazZapisVatno(const QString& vatno, const QString& idOrganizace, const QString& stat);
// The contact's default e-mail address: its id, null for none.
TKDotaz DotazIdVychozihoEmailu(const QString& idKontaktu);
// Fixes the contact's default e-mail address (it becomes the first of its
// kind) or, with no address, leaves the choice to the order of the
// addresses; then that order is closed up.
void NastavVychoziEmail(TKSQLConnection& session, const QString& idKontaktu, const QString& idElAdr);

// A count statement's answer.
int PocetKontroly(TKSQLConnection& session, const TKDotaz& dotaz);
// The one object the count and id statements find: its id, "*" for more,
// empty for none.
QString JedinaShoda(TKSQLConnection& session, const TKDotaz& pocet, const TKDotaz& id);
