/*
 * Asks the server for a document's balance by one scalar statement, with the id bound and
 * Currency() as the fallback.
 */
#include "nonvisual/queries/KZustatekDokladu.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

Currency ZustatekDokladu(TKSQLConnection& session, const QString& idDokladu)
{
    return session.DejSQLCurrency(QStringLiteral("SET :Result = Dej_Zust_Pardo_Prognoza (:<Id, \"O\", False, 0.00)"),
                                  Currency(), {SQLArgId(QStringLiteral("Id"), idDokladu)});
}
