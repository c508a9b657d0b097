#pragma once

#include <QString>

class TKActListCinnosti;

// Runs the registered activity of the class and code on the object, with
// the user's right to it; without one it switches the object's flag of
// that name through its setting procedure "PAN_" + code, also only with
// the user's right to the activity. Every name put into SQL is checked
// against the data dictionary first: an unknown code is refused with a
// message and nothing reaches the server. False when refused or failed.
bool ProvedNastav(const TKActListCinnosti& seznam, const QString& kodTridy, const QString& kodCinnosti,
                  const QString& idObjct);

// The flag column, its table and ID column of a setting code, as the
// dictionary knows them ("VYTISTEN_DOKLA": PAN_VYTISTEN_DOKLA, TDOKLA,
// ID_DOKLA); false when any of them is unknown.
struct TKPriznakObjektu {
    QString Sloupec;
    QString Tabulka;
    QString SloupecId;
};
bool NajdiPriznak(const QString& kodCinnosti, TKPriznakObjektu& priznak);

// The statement that reads the flag, the object's ID a host variable.
QString DotazNaPriznak(const TKPriznakObjektu& priznak);
