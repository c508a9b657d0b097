#pragma once

#include <QString>
#include <optional>

class TKDatovaTrida;
class TKDatoveTridy;
class TKDatovySlovnik;
class TKHostVars;
class TKSQLConnection;
class TKTypyVazeb;

// What the objects and relations reach of the logged-in session's object
// model; each is null while it is not loaded.
// The logged-in user's register of data classes.
TKDatoveTridy* DejDatoveTridy();
// The data dictionary of the session's global settings.
TKDatovySlovnik* DejDatovySlovnik(TKSQLConnection* session);
// The relation types of that dictionary.
TKTypyVazeb* DejTypyVazeb(TKSQLConnection* session);

// The class name in a grammatical case as a sentence uses it: lower-case,
// except the classes of the system model, whose names are proper names.
QString NazevTridyDoVety(const TKDatovaTrida* trida, int pad);

// Runs one statement with its host variables directly on the session's
// login; false when it failed (a SELECT ... INTO that found no row too),
// the kernel's error then kept for OhlasChybuJadra.
bool ProvedHostSQL(TKSQLConnection* session, const QString& prikaz, TKHostVars& promenne);
// Shows the kernel's last error of the session through the central handler.
void OhlasChybuJadra(TKSQLConnection* session, const QString& rutina);

// Every field of the class and of the tables it joins, comma-separated, as
// the server's Seznam_Fieldu_Komplet lists them (read as a row: the list
// outgrows a single value's 255 characters).
QString SeznamFielduKomplet(TKSQLConnection& session, const QString& kodTridy);

// How the dictionary compares a text column: ignoring case, and its collation.
struct TPravidlaPole {
    bool IgnoreCase = false;
    QString Collation;
};
// Nothing for a column the dictionary does not describe; a failed read is
// reported through the central handler (as the routine) and gives nothing.
std::optional<TPravidlaPole> PravidlaPoleSlovniku(TKSQLConnection& session, const QString& nazevPole,
                                                  const QString& rutina);
