#pragma once

#include "platform/DateUtils.h"

#include <QString>
#include <vector>

class TKSQLConnection;

// The stages of the process manager as lists offer them: those of a class
// (TSTGCL), those into which a running process may pass next (TRLTMP of its
// service), or the scenarios of a class (TSCENA); and the default deadlines
// from the durations stored with them. Every value is bound (a text that
// is no ID is refused with ELumraValidValue).
enum TComboETdruh { k_EtapyProcesu, k_ScenareProcesu };

struct TEtapa {
    QString Id;
    QString Nazev;
};

// The statements, as the kind and whether a process is given choose them.
QString PrikazEtap(TComboETdruh druh, bool sProcesem);
QString PrikazKonceEtapy(TComboETdruh druh, bool sProcesem);
QString PrikazKonceProcesu();

// With a process (only for stages) the stages that may follow its current
// one, else those of the class; a failing statement raises.
std::vector<TEtapa> EtapyProcesu(TKSQLConnection& session, TComboETdruh druh, const QString& kodTridy,
                                 const QString& idProcesu);
// Now (the server's) plus the duration of the stage (of the transition from
// the process's stage, or of the scenario's first stage), or of the
// scenario's whole process; ted when no stage is given or the duration is
// NULL.
TDateTime KonecEtapy(TKSQLConnection& session, TComboETdruh druh, const QString& idEtapy, const QString& idProcesu,
                     TDateTime ted);
TDateTime KonecProcesu(TKSQLConnection& session, const QString& idScenare, TDateTime ted);
