#pragma once

#include <QStringList>

class TKSQLConnection;

// "Kontrola syntaxe komponent": every PL/pgSQL routine of the branch checked
// by the server's plpgsql_check and every view planned; one line per
// failure ("rutina název(argumenty): zpráva", "pohled název: zpráva"),
// none when all is well. Only developers may run it.
QString SqlKontrolyKomponent();
QStringList KontrolaKomponent(TKSQLConnection& session);
// Runs the check under the SQL wait cursor and tells the user its result:
// that it found nothing, or every failure it found.
void ZobrazKontroluKomponent(TKSQLConnection& session);
