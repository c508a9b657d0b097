#pragma once

#include "nonvisual/model/KEtapyProcesu.h"

#include <QDateTime>
#include <QString>

class TKSQLConnection;

// What the process manager reads and asks the server: the state of an
// object in the workflow, the lists of its window, and the calls that start
// a process, move it, hand its stage on and test a transition. Every state
// change of a process is a server routine's; the client writes only the
// data of the current stage and, as the owner, the defaults of the
// transitions and the expected end of the whole process.

// Where the object stands: a running process, one that ran before, or one
// that a scenario of its class would let start.
struct TStavProcesu {
    bool JeProces = false;
    bool BylProces = false;
    bool MuzeBytProces = false;

    bool Zadny() const { return !JeProces && !BylProces && !MuzeBytProces; }
};

// The scenario and stage of a running process (zeros and empty texts
// without one).
struct TAktualniEtapa {
    qint64 IdScenare = 0;
    qint64 IdEtapy = 0;
    QString NazevScenare;
    QString NazevEtapy;
};

// The current stage relation's data as the user edits it.
struct TUdajeEtapy {
    QDateTime Zacatek;
    QDateTime PozadovanyKonec;
    bool ZobrazitVOse = false;
    QString Dokumentace;
    QString Poznamka;
};

enum class TTestPrechodu {
    // The scenario names no test function (or none that exists).
    BezTestu,
    Muze,
    Nemuze,
    // The function refused with a standard text of the "APS" subsystem.
    Odmitnuto,
};

struct TVysledekTestu {
    TTestPrechodu Vysledek = TTestPrechodu::BezTestu;
    QString Zprava;
};

TStavProcesu DejStavProcesu(TKSQLConnection& session, const QString& idObjektu);
bool JeVlastnikObjektu(TKSQLConnection& session, const QString& idObjektu);
// The running process's service record; 0 without one.
qint64 DejIdProcesu(TKSQLConnection& session, const QString& idObjektu);
QDateTime DejZacatekProcesu(TKSQLConnection& session, qint64 idProcesu);
QDateTime DejKonecProcesu(TKSQLConnection& session, qint64 idProcesu);
TAktualniEtapa DejAktualniEtapu(TKSQLConnection& session, const QString& idObjektu);
// The stage proposed next (the default transition from the current one); 0
// without one.
qint64 DejNavrzenouEtapu(TKSQLConnection& session, const QString& idObjektu);

// The lists of the window, with their parameters in the names the window
// binds.
// PAR_PREVSTAGE, PAR_ID_OBJCT: the stages the process may pass into.
QString SqlDalsiEtapy();
// PAR_ID_OBJCT: every stage relation of the object, oldest first.
QString SqlMinuleEtapy();
// PAR_TRIDA: the scenarios of exactly that class.
QString SqlScenare();
// IdScenare, IdObjektu: the transitions of the object's process.
QString SqlPrechody();

// Whether the stage relation has its documentation row.
bool MaDokumentaciEtapy(TKSQLConnection& session, qint64 idVazby);
TUdajeEtapy DejUdajeEtapy(TKSQLConnection& session, qint64 idVazby);
void UlozUdajeEtapy(TKSQLConnection& session, qint64 idVazby, const TUdajeEtapy& udaje);
void ZmenReferentaEtapy(TKSQLConnection& session, qint64 idProcesu, qint64 idEtapy, const QString& idReferenta);
// The owner's expected end of the whole process; null: unlimited.
void UlozKonecProcesu(TKSQLConnection& session, qint64 idProcesu, const QDateTime& konec);

// A routine name the window may call: a plain identifier of at most 31
// characters (what TSCENA keeps).
bool JePlatnyNazevRutiny(const QString& nazev);
// Runs the scenario's test function for the object and the stage; an
// exception other than an "APS" refusal goes to the caller.
TVysledekTestu TestujPrechod(TKSQLConnection& session, qint64 idScenare, const QString& idObjektu, qint64 idEtapy);

// One transition of the process: its default solver and the default
// length of its next stage (the server lets the process's owner only).
void UlozPrechod(TKSQLConnection& session, qint64 idProcesu, qint64 predchozi, qint64 dalsi, const QString& idResitele,
                 int sekundy);
// The default solver of the process's transitions into the stage: from the
// one previous stage, or (vsechnyDoEtapy) from every stage.
void NastavReferentaPrechodu(TKSQLConnection& session, qint64 idProcesu, const QString& idReferenta,
                             qint64 predchozi, qint64 dalsi, bool vsechnyDoEtapy);
