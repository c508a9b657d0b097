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
