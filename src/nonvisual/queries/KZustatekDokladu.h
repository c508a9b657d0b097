#pragma once

#include "platform/Currency.h"

#include <QString>

class TKSQLConnection;

// The forecast balance of a payment document in the operating currency, as
// the server's Dej_Zust_Pardo_Prognoza gives it; zero when it gives none.
// A text that is no ID is refused with ELumraValidValue.
Currency ZustatekDokladu(TKSQLConnection& session, const QString& idDokladu);
