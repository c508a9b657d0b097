#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QDateTime>
#include <QString>
#include <vector>

class TKDatObjekt;
class TKSQLConnection;
class TKVazba;

// The participants of a calendar event and the event viewer's questions
// to the server. A participant is a calendar relation (TypVaz_Calendar)
// with the participant on side A and the event on side B.
namespace KUcastniciUdalosti {

// A participant's state as the list shows it.
enum TStavUcastnika : int {
    suNevi = 0,        // a user, group or list not told yet
    suNereagoval = 1,  // told, no answer yet
    suPotvrdil = 2,
    suOdmitl = 3,
    suVlastnik = 4,
    suNeviKontakt = 5, // another contact or object added, not saved; no notice
    suPropojeni = 6    // a linked object that is no user, group nor list
};
QString TextStavu(int stav);

struct TUcastnik {
    QString Id;
    QString Nazev;
    int Typ = 0; // TYP_OBJCT, the image index
    int Stav = suNevi;
    QString IdVazby;
};

// The saved participants, the owner first, then by state and name.
TKDotaz DotazUcastniku(const QString& idUdalosti);
std::vector<TUcastnik> NactiUcastniky(TKSQLConnection& session, const QString& idUdalosti);

// The users of a distribution list (OBSUDL) or of a group (OBSUGR) that
// may be invited one by one: no templates, not the system user; only the
// internal ones unless the external are wanted.
TKDotaz DotazClenu(const QString& kodTridy, const QString& idSkupiny, const QString& idSystemu, bool vcetneExternich);
std::vector<TUcastnik> NactiCleny(TKSQLConnection& session, const TKDotaz& dotaz);

// The server's time, one for all notices of a save.
QDateTime CasServeru(TKSQLConnection& session);
// A new participant's relation and, with avizo, his notice asking back by
// the reply mask (1 on opening, 2 on acceptance, 4 on refusal).
void PridejUcastnika(TKSQLConnection& session, const QString& idUdalosti, const QString& idKontaktu, bool avizo,
                     int zpetnaVazba, const QDateTime& tsAviGrp);
void OdeberUcastnika(TKSQLConnection& session, const QString& idVazby);

// Whether anybody but the relations' author is linked: a meeting.
bool JeSchuzka(TKSQLConnection& session, const QString& idUdalosti);
// Whether the logged-in user was invited by someone else and has not
// answered yet.
bool LzeOdmitnout(TKSQLConnection& session, const QString& idUdalosti);
// Marks the user's relation declined and tells the event's author the
// reason, in one call.
void OdmitniUcast(TKSQLConnection& session, const QString& idUdalosti, const QString& duvod);

// The relation of the role (TypVaz_Calendar 182, TypVaz_Ukol 172) through
// which the object reaches a calendar or task list: the logged-in user's,
// else the owner's, else the only one; 0 when none.
// A task's only relation counts only when the task has an owner
// (jedinaBezVlastnika false).
qint64 NajdiVazbu(TKSQLConnection& session, const QString& idObjektu, const QString& idVlastnika, int role,
                  bool jedinaBezVlastnika = true);
// The relation a viewer of the object shows: the requested one (zadana,
// may be null) when it is loaded, of the role and, when sId, with an id;
// else the one found (NajdiVazbu), or an empty one of the role.
void NactiVazbuProhlizece(TKSQLConnection& session, TKVazba& vazba, const TKVazba* zadana, const TKDatObjekt& objekt,
                          int role, bool sId, bool jedinaBezVlastnika);

} // namespace KUcastniciUdalosti
