#pragma once

#include <QChar>
#include <QString>

// The two lists of the class link assignment: the rows of a counter table
// related to one base object by one relation type, and the rows not yet
// related. The base object stands on side 'A' or 'B' of the relations.
// Both statements take the host variables :IdZaklad and :IdTypVazby; the
// counter table is checked before it becomes part of a statement, and the
// extra condition is the calling code's own text.

// A table name of the branch (T and up to 30 letters, digits or '_').
bool JeNazevTabulky(const QString& tabulka);
// "ID_" and characters 2 to 6 of the table's name (TUZIVA gives ID_UZIVA).
QString IdSloupceTabulky(const QString& tabulka);
// The related rows: counter id, NAZEV_OBJCT, TRIDA_OBJCT and ID_VAZBY.
QString SelectPrirazenych(const QString& tabulka, QChar stranaZaklad);
// The other rows: ID_OBJCT, NAZEV_OBJCT and TRIDA_OBJCT, meeting the condition.
QString SelectDostupnych(const QString& tabulka, QChar stranaZaklad, const QString& podminka);
