/*
 * Runs the server's Kontrola_Komponent and splits its text into lines; blank lines are dropped, so
 * an empty answer gives an empty list.
 */
#include "app/shell/KKontrolaKomponent.h"

#include "nonvisual/framework/TKSQLConnection.h"

QString SqlKontrolyKomponent()
{
    return QStringLiteral("SET :Result = Kontrola_Komponent()");
}

QStringList KontrolaKomponent(TKSQLConnection& session)
{
    return session.DejSQLStr(SqlKontrolyKomponent()).split(u'\n', Qt::SkipEmptyParts);
}
