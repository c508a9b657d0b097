#pragma once

#include <QString>

class TKSQLConnection;

// The long texts an object keeps under a code (TCLOBY): notes, mail
// bodies, signatures. The object's ID is bound (a text that is no ID is
// refused with ELumraValidValue), the code and the text too.

// The text of any length; empty without one.
QString NactiTextObjektu(TKSQLConnection& session, const QString& idObjektu, const QString& kod);
// Inserts or replaces the text; an empty text deletes it.
void UlozTextObjektu(TKSQLConnection& session, const QString& idObjektu, const QString& kod, const QString& text);
