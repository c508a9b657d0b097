#pragma once

#include "platform/DateUtils.h"

#include <QString>

class TKSQLConnection;

// The statements of the start node's dashboard and the rules of what it
// shows: the day line, the signpost, the notices in the InBox, the coming
// birthdays, the user's mail counters and the favourite folders.

// The name-day text of a day ("names$holiday") cut to what the day line
// shows: the first name, then ", " and the holiday when there is one.
QString SvatekDne(const QString& textDne);
// "\r\nDnes je středa, 30.prosinec 2026, svátek má David\r\n".
QString RadekDne(TDateTime dnes);

// The signpost of the owner (:IdVlastnika): modules first, then folders,
// then the rest, each by class code and name.
QString SqlRozcestniku();
// The note of a relation (:<IdVazby) as RESULT.
QString SqlPoznamkyVazby();
// The owner's (:<IdVlastnika) unread notices of the class (:<Trida) and its
// subclasses as RESULT.
QString SqlNeprectenychAviz();
// Whether the class gets a row of the InBox summary: a second-level class
// but "OBKO", or a third-level one under "OBKO".
bool TridaVPrehleduInboxu(const QString& kodTridy);

// The persons (and/or organisations) whose anniversary of DAT_VZNIK_OBJCT
// falls within ten days, by name; empty when neither kind is wanted.
QString SqlNarozenin(bool osoby, bool organizace);
// The group of a birthday in dni days: 0 "Dnes", 1 "Do 3 dnů", 2 "Do 10 dnů",
// -1 none.
int SkupinaNarozenin(int dni);
// The age reached on the anniversary dni days after today.
int VekNaVyroci(TDateTime dnes, int dni, TDateTime narozen);

// The logged-in user's mail counters (the columns of TUZIVA).
QString SqlMailSystemu();
QString SqlPrepoctiMailSystem();
// A mail size in bytes as the labels show it, in whole kilobytes up.
int NaKilobajty(qint64 bajty);

// The owner's (:IdVlastnika) favourite folders in their order.
QString SqlOblibenychSlozek();

// The writes of the dashboard; each raises what the server answers. The
// signpost and the favourites are relations of the system's types, which
// the user takes out of his own.
void ZaradDoRozcestnikuNaServeru(TKSQLConnection& session, const QString& idObjektu, const QString& idVlastnika);
void ZaradOblibenouSlozku(TKSQLConnection& session, const QString& idVlastnika, const QString& idSlozky);
// Moves the folder posun places (negative: left) and numbers them again.
void PosunOblibenouSlozku(TKSQLConnection& session, const QString& idVlastnika, const QString& idSlozky, int posun);
void VyradVazbuPrehledu(TKSQLConnection& session, const QString& idVazby);
