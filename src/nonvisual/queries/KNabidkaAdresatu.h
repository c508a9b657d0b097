#pragma once

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"

#include <QString>
#include <QStringList>
#include <vector>

class TKSQLConnection;

// What the addressee controls take: any e-mail address or contact,
// internal users with distribution lists and local addresses, or internal
// users and distribution lists only (shown by name).
enum TDruhPolozekElAdr { dpe_ElAdr, dpe_ElAdrInter, dpe_InterUziva };

// The statements of the addressee edit's offer: the objects whose name
// begins with the typed text and the e-mail addresses ("E") that begin
// with it, counted or read. The text, trimmed, is bound.
TKDotaz DotazJmenNabidky(TDruhPolozekElAdr druh, const QString& text, bool pocet);
TKDotaz DotazAdresNabidky(TDruhPolozekElAdr druh, const QString& text, bool pocet);

int PocetJmenNabidky(TKSQLConnection& session, TDruhPolozekElAdr druh, const QString& text);
// IDs and names, internal users and distribution lists first where any
// contact is taken, else by name.
std::vector<TKKodNazev> JmenaNabidky(TKSQLConnection& session, TDruhPolozekElAdr druh, const QString& text);
int PocetAdresNabidky(TKSQLConnection& session, TDruhPolozekElAdr druh, const QString& text);
// IDs, local addresses first.
QStringList AdresyNabidky(TKSQLConnection& session, TDruhPolozekElAdr druh, const QString& text);

// The e-mail address of the database with exactly this text (the lowest
// ID of several); empty for none.
TKDotaz DotazIdElAdr(const QString& adresa);
QString DejIdElAdr(TKSQLConnection& session, const QString& adresa);
