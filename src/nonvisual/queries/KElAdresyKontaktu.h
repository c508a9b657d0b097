#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QString>

class TKSQLConnection;
struct TAdresatZasilky;

// What the electronic addresses dialog of a contact checks and writes:
// the checks of an address before it is saved, whether its owner holds
// the mail address already, and the server routines that change
// addresses (each refuses an owner the user may not write). Ids and texts
// reach the server bound.

// The check of save that the user may override, as its message; empty when
// the address passes. A mail address with a blank is reported so even
// when it has no "@" either; numbers allow the characters given (all when
// none are given).
QString KontrolaElAdr(const QString& typ, const QString& adresa, const QString& povoleneZnaky);

// Whether the owner (a contact, or a relation) already holds the mail
// address in another row than idEladr (0 for a new address).
TKDotaz DotazElAdrUzZde(const QString& adresa, const QString& idSubjc, const QString& idVazby, qint64 idEladr);
bool ElAdrUzZde(TKSQLConnection& session, const QString& adresa, const QString& idSubjc, const QString& idVazby,
                qint64 idEladr);

// The fixed default of the relation (empty: of the contact) back to the
// server's automatic choice.
void ZrusVychoziElAdr(TKSQLConnection& session, const QString& idVazby, const QString& idKontaktu);

// An edited address as typed: "Uprav_El_Adr", then the contact's fixed
// default (the address when vychozi, else back to the automatic choice) of
// the owner relation (empty for the contact's own address); both or none.
TKDotaz DotazUpravElAdr(const TAdresatZasilky& adresa);
void UlozUpravuElAdr(TKSQLConnection& session, const TAdresatZasilky& adresa, const QString& idVazbyVlastnika,
                     bool vychozi, const QString& idKontaktu);

// A new address of a contact or of a relation by "Create_el_adr"; its id, 0
// when the server created none (an empty address).
TKDotaz DotazNovaElAdr(const TAdresatZasilky& adresa, const QString& idSubjc, const QString& idVazby);
qint64 VytvorElAdr(TKSQLConnection& session, const TAdresatZasilky& adresa, const QString& idSubjc,
                   const QString& idVazby);

// "Delete_El_Adr".
void SmazElAdr(TKSQLConnection& session, qint64 idEladr);

// "author, time" of the address's last change; empty for none.
QString AutorElAdr(TKSQLConnection& session, qint64 idEladr);

// Whether the user object is an internal user (INTERNI_UZIVA).
bool JeInterniUzivatel(TKSQLConnection& session, const QString& idUziv);

// The contacts tree's top level of the dialog: the contact alone.
QString PodminkaKontaktuDialogu(const QString& idKontaktu);
