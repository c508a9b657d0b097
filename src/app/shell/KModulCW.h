#pragma once

#include "nonvisual/model/TKMemIniData.h"

#include <QString>

class TKSQLConnection;

// What a module window asks the server, without widgets.

// The statements of a user's own settings of a module over TPREUS: the
// rows of the user and module, each value read through
// USER_PREF_READ_STRING. The user ID must be an ID (digits).
TKMemIniData::TPrikazy PrikazyNastaveniModulu(const QString& idUzivatele, const QString& kodModulu);

// Logs the opening of a module window for the module's component (a
// window's component name as the routine); the log row's id.
qint64 LogujOtevreniModulu(TKSQLConnection& session, const QString& idKomponenty, const QString& jmenoOkna);
// Stamps the end of the log row.
void LogujZavreniModulu(TKSQLConnection& session, qint64 idLogu);
