#pragma once

#include <QString>
#include <optional>

class TKSQLConnection;
class TKWQuery;

// The history of an object's values as the object change log keeps it: a
// value per field (TOBJVL) under an event of the saving user (TOBJES), and
// the process property events (TOBJES of the routine "PAN_" + code). The
// lists are datasets the history windows show; the values are bound (a
// text that is no ID is refused with ELumraValidValue).

// Prepares the list of a field's changes (DATE_OBJES, FIELD_NAME_OBJEM,
// NEW_VALUE_OBJEM, ID_OBJCT and NAZEV_OBJCT of the user) for opening.
void PripravHistoriiFieldu(TKWQuery& query, const QString& idObjektu, const QString& nazevFieldu);
// Prepares the list of a process property's events (DATE_OBJES,
// VALUE_OBJES, NAZEV_OBJCT and ID_UZIVA_OBJES of the user).
void PripravHistoriiVlastnosti(TKWQuery& query, const QString& idObjektu, const QString& rutina);
// How many changes of the field the log holds.
int PocetZmenFieldu(TKSQLConnection& session, const QString& idObjektu, const QString& nazevFieldu);

// The referenced object's number (cislem) or name; nothing when the text
// is no ID or no such object exists.
std::optional<QString> OdkazNaObjekt(TKSQLConnection& session, const QString& id, bool cislem);
// The name of the class's process property (a parent class's definition
// counts for its subclasses, the nearest first); empty when none.
QString NazevVlastnosti(TKSQLConnection& session, const QString& kodVlastnosti, const QString& kodTridy);
