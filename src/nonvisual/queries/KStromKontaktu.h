#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QString>
#include <optional>

class TKSQLConnection;

// The statements of the contacts tree: which contacts a level lists, the
// role of the relation a contact hangs by, a contact's default electronic
// address, and the move of an address from one contact or relation to
// another. Ids reach the server bound; the class code of a listing's
// condition, which no list takes bound, goes in as a quoted literal.

// The top level's class condition: no groups of users, and no distribution
// lists unless the tree shows one.
QString PodminkaKontaktuStromu(bool distribSeznam);
// Under a contact: no groups, no distribution lists and no contacts of the
// contact's own kind (the first six letters of its class code).
QString PodminkaPribuznychKontaktu(const QString& kodTridy);
// A folder class whose contacts hang by the roles 102 and 237 rather than
// by one content relation.
inline constexpr int TypObsahuRole = 102;
QString PodminkaRoliObsahu();

// "SET :Result = (SELECT ID_ROLES_VAZBY ...)": the relation's role; 0 without a relation.
TKDotaz DotazRoleVazby(const QString& idVazby);
int DejRoliVazby(TKSQLConnection& session, const QString& idVazby);

// "CALL Nastav_Id_Dflt_El_Adr(...)": the address becomes the default of the
// contact, or of the contact's relation when there is one.
TKDotaz DotazVychoziElAdr(const QString& idVazby, const QString& idElAdr, const QString& idKontakt);
void NastavVychoziElAdr(TKSQLConnection& session, const QString& idVazby, const QString& idElAdr,
                        const QString& idKontakt);

// Whom an address belongs to: a contact or a relation (the other empty),
// and the address's kind.
struct TKVlastnikElAdr {
    QString IdSubj;
    QString IdVaz;
    QString Typ;
};

// The statements of a move: reading the address's owner, moving it to a
// relation or to a contact, renumbering an owner's addresses.
QString PrikazVlastnikaElAdr();
QString PrikazPresunuElAdr(bool naVazbu);
QString PrikazPoradiElAdr();

// None when the address is gone (or the server cannot be asked).
std::optional<TKVlastnikElAdr> NactiVlastnikaElAdr(TKSQLConnection& session, qint64 idElAdr);
// The address goes to the relation (naVazbu) or to the contact idCile;
// the addresses of the old and the new owner are numbered again. The move
// and both renumberings stand or fall together.
void PresunElAdr(TKSQLConnection& session, qint64 idElAdr, const TKVlastnikElAdr& stary, bool naVazbu,
                 const QString& idCile);
