#pragma once

#include <QString>
#include <QStringList>

class TKSQLConnection;

// What the upgrade of a data branch asks the server, without a window: the
// guards of the run, the wizard's state, the upgrade list's routines and
// the finishing record. The statements bind their values; the windows of
// the upgrade (FrmUpgraWizard, FramUpgra*) call these only.

// The server's maintenance window (cd_Operation_limits 1) while the object
// lives, given back (2) on every road, also when what it guards raises.
class TKUdrzbaServeru {
public:
    explicit TKUdrzbaServeru(TKSQLConnection& session);
    ~TKUdrzbaServeru();
    TKUdrzbaServeru(const TKUdrzbaServeru&) = delete;
    TKUdrzbaServeru& operator=(const TKUdrzbaServeru&) = delete;

private:
    TKSQLConnection& FSession;
};

// Whether another login than the session's own is on the server (the
// server's worker threads aside).
QString SqlJinychPripojeni();
bool JsouPripojeniJini(TKSQLConnection& session);
// Whether the login may upgrade the session's branch: its author (or the
// server's superuser) and the server's database, configuration and
// security administrator.
bool MaPravaAktualizace(TKSQLConnection& session);

// The wizard's progress (LUMRAVIA/UPGRADE_STATE): "1" sequence, "2" master
// data, "3" retry, "0" finished.
QString SqlStavuAktualizace();
void NastavStavAktualizace(TKSQLConnection& session, const QString& stav);
QString DejStavAktualizace(TKSQLConnection& session);

// Data versions of step 1: the source's and the target's LAST_UPGRA and
// the highest step of the target's list; the source's is empty when the
// source branch is not on the server.
struct TKVerzeVetvi {
    QString Zdroj;
    QString Skutecna;
    QString Mozna;
};
TKVerzeVetvi DejVerzeVetvi(TKSQLConnection& session, const QString& zdroj);
// Whether the target's list already holds every step of the source's.
bool SeznamySeShoduji(TKSQLConnection& session, const QString& zdroj, const QString& cil);
// The master data from the source into the target (Upgra_Master_Data).
void PrenesMatricniData(TKSQLConnection& session, const QString& zdroj, const QString& cil);

// Steps that failed on the target and wait for a retry.
bool MaNeuspesneKroky(TKSQLConnection& session);
// The list of steps, the filter of the retry mode.
QString SqlSeznamuKroku();
QString FiltrOpakovani();
// The edit mode of the list for the login: "X" a top administrator, "W" a
// developer, "R" read only; the server enforces the same.
QString DejRezimSeznamu(TKSQLConnection& session);
// Why nothing may be run in the session's branch (it is the source); empty
// when it may.
QString DuvodZakazuKroku(bool masterServer, const QString& aplikace, bool servisniOkno);

// The facts of a step for its error report.
struct TKKrokUpgrade {
    int Id = 0;
    QString IdAutora;
    QString Vytvoreno;
    QString Kategorie;
    QString Objekt;
};
// The index of the list's category icon: 0 a plain command or a category
// without an icon, then table, view, query, program, procedure, trigger
// and sequence.
int DejIndexIkonyKategorie(const QString& kategorie);
// The report of a failed step, with the server's exception variables.
QString ZpravaChybyKroku(TKSQLConnection& session, const TKKrokUpgrade& krok, const QString& chyba);

// The number of tables with records that break referential integrity.
int PocetPorusenychTabulek(TKSQLConnection& session);
// Whether the branch went through every step: the data version the
// program requires reached and no failed step left.
bool JeAktualizaceHotova(TKSQLConnection& session);
// The finish: the state "0", the required client version emptied and the
// message row of the upgrade in _SysExt.THLMSG (when that application
// exists; its failure is not the upgrade's).
void DokonciAktualizaci(TKSQLConnection& session, const QString& vetev);
QString SqlZpravyAktualizace();

// Records the routines changed since the last call as new steps
// (Fix_modif_objects); their number.
int ZaznamenejZmenyObjektu(TKSQLConnection& session);
// The dialect translator's error of a step's command; empty when it parses.
QString ChybaSyntaxePrikazu(TKSQLConnection& session, const QString& prikaz);
// The number of a new step: one above the list's highest.
int DejCisloNovehoKroku(TKSQLConnection& session);

// The import of the shipped service branch _lumra_master.
// Whether the login is the author of the service branch on the server.
bool JeAutorMastera(TKSQLConnection& session);
// Whether other logins than the session's own are attached to the server.
bool JsouPrihlaseniOstatni(TKSQLConnection& session);
// Whether any connection but this one is still on the server.
bool JeNekdoDalsiPripojeny(TKSQLConnection& session);
// The shipped export of the service branch in the install folder.
QString DejCestuMaster();
// Imports the shipped export under a name of its own and drops it again:
// the old branch is replaced only by an export that imports.
void ZkusImportMastera(TKSQLConnection& session, const QString& soubor);

// The server's recent log lines that the upgrade windows show, oldest
// first; none when the log cannot be read (it is a help to read along).
QString SqlNedavnehoLogu();
QStringList DejNedavnyLog(TKSQLConnection& session);
