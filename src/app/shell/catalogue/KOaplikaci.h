#pragma once

#include "nonvisual/model/TKGlobInfo.h"

#include <QString>

// What the about box shows besides its labels: the versions as texts, the
// check of an installed version against its minimum and the list of the
// main client's logins.

// The program's version from its version resource: "Verze: 1.2, release 3
// (build 4)".
QString TextVerzeOAplikaci(const QString& verzeAplikace);
// The installed version is below the minimum.
bool JeVerzeNizsi(const TKVerze& nainstalovana, const TKVerze& minimum);
// The packed client version (major in bits 24 to 31, build in 0 to 7).
TKVerze VerzeZeSlova(quint32 slovo);
// The logins of the main client now, without developers and without the
// sessions in state 10.
QString SqlPrihlasenychUzivatelu();
