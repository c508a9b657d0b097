#pragma once

// Putting an object into a user's calendar or tasks, as a drop on a
// calendar or tasks node of a folder tree does: asked first when the
// calendar or tasks are another user's, made on the server. A drop of a
// notice from the InBox then offers to take the notice away.
#include <QDateTime>
#include <QString>

class TKSQLConnection;
class TKUserLumra;

// False when either id is empty or the user did not confirm a foreign
// calendar; true when the entry was made. The server's refusal raises.
bool VlozDoKalendare(TKSQLConnection& session, TKUserLumra& prihlaseny, const QString& idObjektu,
                     const QString& idUzivatele, const QDateTime& zacatek);
bool VlozDoUkolu(TKSQLConnection& session, TKUserLumra& prihlaseny, const QString& idObjektu,
                 const QString& idUzivatele, const QDateTime& termin);

// The question before writing into another user's calendar or tasks.
QString DotazCiziKalendar(const QString& jmenoUzivatele);
QString DotazCiziUkoly(const QString& jmenoUzivatele);

// The condition on TVAAVI under which a notice waits to be processed.
QString PodminkaAvizaKeZpracovani();
// Whether the relation is a notice (role 171) that does not wait to be
// processed: the one the InBox may let go once its object became a task.
bool JeAvizoKOdstraneni(TKSQLConnection& session, const QString& idVazby);

// A drop of an object on a calendar node (kind 17) or tasks node (kind 18)
// of the user's: the entry, and for a task made from a notice that does not
// wait to be processed the question "Odstranit objekt z InBoxu?" (Yes
// deletes the notice). True when an entry was made.
bool UpustNaKalendarUzivatele(TKSQLConnection& session, TKUserLumra& prihlaseny, int druhUzlu,
                              const QString& idUzivatele, const QString& idObjektu, const QString& idVazby);
