#pragma once

#include <QString>

class TKSQLConnection;

// What the windows of the table row counts and of the referential
// integrity ask the server: the lists over the model's entities and the
// server procedures that count, check and delete.

// The entities' row counts before and after, their difference ROZDIL and
// the component's ID, by technical name; and the filter of the changed.
QString SqlPoctuZaznamu();
QString FiltrRozdilnych();
// The entities whose table has rows that break a declared reference.
QString SqlPorusenychIntegrit();

// Stores the row count of every table: after the operation (true) or
// before it.
void ZachytPoctyZaznamu(TKSQLConnection& session, bool poOperaci);
// Checks every table (the list shows the result).
void ZkontrolujIntegritu(TKSQLConnection& session);

// One table's violating rows: their number and the statement listing them.
struct TKVadneZaznamy {
    int Pocet = 0;
    QString Dotaz;
};
TKVadneZaznamy DejVadneZaznamy(TKSQLConnection& session, const QString& tabulka);
// Deletes them, in one step, when their number is still the one given.
void SmazVadneZaznamy(TKSQLConnection& session, const QString& tabulka, int pocet);
