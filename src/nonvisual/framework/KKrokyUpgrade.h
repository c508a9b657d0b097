#pragma once

#include <QString>
#include <exception>

class TKSQLConnection;
class TKSQLQuovaStoredProc;

// The steps of a data branch's upgrade list, without a window: loading the
// service branch's steps into a branch's list and running them, one or all
// in order. The upgrade windows and the console demo command both call
// these; a step's DDL runs in Upgra_exec_one, which rolls a failed step
// back whole.

// The session's helper routine call, set to the routine of the name.
TKSQLQuovaStoredProc& RutinaUpgrade(TKSQLConnection& session, const QString& jmeno);

// Loads the source's steps into the target's list (Upgra_prepare run in the
// source); the session is back in its branch afterwards, also on failure.
// False when the procedure answered so.
bool NahrajSeznamKroku(TKSQLConnection& session, const QString& zdroj, const QString& cil);

// Whether a step's call failed because an object was changed under it: a
// step before it changed the upgrade routine or a routine it calls, so the
// call no longer finds it as the login knew it.
bool JeZmenaObjektuPodRukama(const std::exception& e);
// The steps change routines inside Upgra_exec_one, where the kernel does
// not see the change: the login forgets the routines' parameters it kept,
// so that each is read again at its next call.
void OznamZmenuProcedur(TKSQLConnection& session);
// Runs one step (Upgra_exec_one) in the session's branch; false when it
// failed, chyba the text of the exception (empty when the server only
// answered false). After an object changed under the call the login
// forgets its routines, runs its after-login procedure again and says so
// in chyba. A step that gave up waiting for a lock names the sessions that
// kept it waiting and offers to end them; then it runs again, else chyba
// names them.
bool ProvedKrokUpgrade(TKSQLConnection& session, int id, QString& chyba);

// What a run of the steps did: the branch's data version before and after,
// the steps done, and the step that stopped it with its Czech message
// (0 and empty when none failed).
struct TKBehKroku {
    int VerzePred = 0;
    int VerzePo = 0;
    int Provedeno = 0;
    int NeuspesnyKrok = 0;
    QString Chyba;
};
// Runs the session's branch's steps still to do in their order and stops at
// the first that fails, which leaves nothing behind: the branch stays at the
// data version of the last step done, usable as it was.
TKBehKroku ProvedKrokyUpgrade(TKSQLConnection& session);
