#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QString>
#include <QStringList>

class TKSQLConnection;

// Where an electronic address is used, and who stands in for it: the
// statements of the occurrences dialog and of the start-up notice of
// active substitutions. The rules (TEASUB) are written only through the
// server, whose trigger refuses one who is neither a side of the
// address's relation nor an administrator of users and groups.

// The relation type of a person employed by an organisation (the person
// side A): the user's own mail addresses are those of his relation of this
// type to the users' organisation.
inline constexpr int TypVazOrgZamesOsobu = 141;

// The subqueries of the object lists (their ID_FIRST_OBJCT): mails sent
// from the address, mails addressed to it, contacts whose default it is
// (their first address of its type), objects whose relation to a contact
// was told to use it.
QString PoddotazOdesilatelu(qint64 idEladr);
QString PoddotazPrijemcu(qint64 idEladr);
QString PoddotazKontaktu(qint64 idEladr);
QString PoddotazVazeb(qint64 idEladr);
// Other rows of the same text: "Kontakt" and "Kontakt na straně B" with
// their ids, bound :IdEladr and :Adr.
QString SqlStejnychAdres();

// The address's row for the header.
struct TKHlavickaElAdr {
    QString Adresa;
    QString IdSubjc;
    QString IdVazby;
    bool Lokalni = false;
    QString Autor;
    QString Zmena;
    // The owning relation's two sides.
    QString IdA;
    QString IdB;
    bool Nalezena = false;
};
TKHlavickaElAdr NactiHlavickuElAdr(TKSQLConnection& session, qint64 idEladr);

// The filter of the users who may stand in: internal ones, neither the
// administrator (1) nor the system user (111).
QString FiltrZastupujicichUzivatelu();

// The rules of the address, for the grid: the substitute with its name,
// the flag, the time and the author's name; bound :IdEladr.
QString SqlZastupovani();
TKDotaz DotazNoveZastupovani(qint64 idEladr, const QString& idSubst);
TKDotaz DotazPrepniZastupovani(qint64 idEladr, const QString& idSubst);
TKDotaz DotazSmazZastupovani(qint64 idEladr, const QString& idSubst);
void ProvedZastupovani(TKSQLConnection& session, const TKDotaz& dotaz);
// Whether the server lets the user change the rules of the address.
bool SmiMenitZastupovani(TKSQLConnection& session, qint64 idEladr);

// The user's own mail addresses (of his employment by the users'
// organisation) that have an active rule, each once.
TKDotaz DotazAktivnichZastupovani(const QString& idUserOrgan);
QList<qint64> AktivniZastupovani(TKSQLConnection& session, const QString& idUserOrgan);
