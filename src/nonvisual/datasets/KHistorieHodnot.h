#pragma once

#include <QString>
#include <QVariant>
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

// A logged value of the field as a user reads it: a code list's text (the
// value and " [Hodnota nemá překlad]" when the list lacks it), a
// referenced object's number or name (the id and " [Objekt již
// neexistuje]" when it is gone), else the stored text; a field the
// dictionary does not know keeps it.
QString TextZmenyHodnoty(TKSQLConnection& session, const QString& nazevFieldu, const QVariant& ulozena);

// The referenced object's number (cislem) or name; nothing when the text
// is no ID or no such object exists.
std::optional<QString> OdkazNaObjekt(TKSQLConnection& session, const QString& id, bool cislem);
// The name of the class's process property (a parent class's definition
// counts for its subclasses, the nearest first); empty when none.
QString NazevVlastnosti(TKSQLConnection& session, const QString& kodVlastnosti, const QString& kodTridy);
