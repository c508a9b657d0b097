#pragma once

#include "platform/DateUtils.h"

#include <QDateTime>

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

// A requested stage change.
struct TPrechodEtapy {
    QString IdObjektu;
    qint64 IdEtapy = 0;
    QString IdReferenta;
    QDateTime Zacatek;
    QDateTime PozadovanyKonec;
    // 1 on opening, 2 on approval, 4 on refusal.
    int ZpetnaVazba = 0;
    QString TextAviza;
};

// A process started from a scenario.
struct TStartProcesu {
    QString IdObjektu;
    QString IdReferenta;
    qint64 IdScenare = 0;
    QDateTime KonecProcesu;
    QDateTime ZacatekEtapy;
    QDateTime KonecEtapy;
};

// The server's answer to the request.
bool PrejdiDoEtapy(TKSQLConnection& session, const TPrechodEtapy& prechod);
// The new process's first stage relation; 0 when the server started none.
qint64 SpustProces(TKSQLConnection& session, const TStartProcesu& start);

// The process of an object as the process-state box shows it; zeros and
// null times without one.
struct TProcesObjektu {
    qint64 IdScenare = 0;
    QDateTime KonecProcesu;
    QDateTime KonecEtapy;
    QDateTime ZacatekEtapy;
};

TProcesObjektu ProcesObjektu(TKSQLConnection& session, const QString& idObjektu);
// The scenario a template keeps for the objects made from it; 0 without one.
qint64 ScenarSablony(TKSQLConnection& session, const QString& idSablony);
// The dates of the object's current stage relation.
void UlozTerminyEtapy(TKSQLConnection& session, const QString& idObjektu, const QDateTime& zacatek,
                      const QDateTime& konec);
// The stage a new process of the scenario starts in (empty without one),
// and a stage's name.
QString PrvniEtapaScenare(TKSQLConnection& session, const QString& idScenare);
QString NazevEtapy(TKSQLConnection& session, const QString& idEtapy);
