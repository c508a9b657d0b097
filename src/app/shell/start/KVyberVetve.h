#pragma once

#include "platform/DateUtils.h"

#include <QString>
#include <QVector>

class TKSQLConnection;

// What the data-branch choice of the main client asks the server and does
// on it, without a window: the branch list, the periods of a branch, the
// operating date, the maintenance of demonstration branches, the reset of
// stored window layouts, exclusive mode and the deferred log row. Names of
// branches reach statements only as quoted identifiers, values only bound.

// Which of the master branch's functions of the branch list the server has.
struct TKFunkceMastera {
    bool UpgraNeeded = false;
    bool StartKoment = false;
    bool ApplAccessible = false;
    bool ApplType = false;
};

// One row of the branch list.
struct TKVetev {
    QString Nazev;
    QString Koment;
    bool UpgraNeeded = false;
    bool Dostupna = true;
    QString ApplType;
    bool JeDemo() const { return ApplType == QLatin1String("X"); }
};

// One accounting period of a branch.
struct TKObdobi {
    QString Idi;
    QString Nazev;
};

TKFunkceMastera DejFunkceMastera(TKSQLConnection& spojeni);
// The list's statement: a function call per column where the master has
// it, its constant otherwise; the service branches left out when asked.
QString SqlSeznamuVetvi(const TKFunkceMastera& funkce, bool skrytServisni, bool masterServer);
// The branches in the list's order (ordinary ones, then the demonstration
// branches, the production branch last).
QVector<TKVetev> NactiSeznamVetvi(TKSQLConnection& spojeni, bool skrytServisni);

QVector<TKObdobi> NactiObdobi(TKSQLConnection& spojeni, const QString& vetev);
// The first and last day of the period; today where the period has none.
void DejRozsahObdobi(TKSQLConnection& spojeni, const QString& vetev, const QString& idi, TDateTime& od,
    TDateTime& doDne);
// The operating date of the session (a typed value); 0 clears it, so the
// system's date is the server's today again.
void NastavProvozniDatum(TKSQLConnection& spojeni, TDateTime datum);

// A demonstration branch's technical name as the user typed it: upper case,
// Czech capitals without their marks, every character outside A-Z, 0-9,
// "-" and "_" replaced by "_", "_" in front of a leading digit; empty gives
// LUMRA_DEMO.
QString NormalizujNazevVetve(const QString& text);
// "LUMRA_DEMO_" and the number with two digits.
QString NazevCislovaneDemoVetve(int cislo);
bool ExistujeVetev(TKSQLConnection& spojeni, const QString& vetev);
// Whether the existing branch is a demonstration branch (its own kind).
bool JeDemoVetev(TKSQLConnection& spojeni, const QString& vetev);
// Drops the branch inside the server's maintenance window, which is given
// back whatever happens.
void OdstranVetev(TKSQLConnection& spojeni, const QString& vetev);

// Deletes the stored window layouts of one login in the branch.
void SmazStavOken(TKSQLConnection& spojeni, const QString& vetev, const QString& login);
// Whether a user other than the login is connected to the server.
bool PripojenJinyUzivatel(TKSQLConnection& spojeni, const QString& login);
// The one rule of an index revision asked for: a member of DB_ADMIN in a
// branch whose revision marker is set (TKRevizeIndexu::JeZnackaNastavena).
bool JeTrebaRevizeIndexu(TKSQLConnection& spojeni);

// The workstation whose session holds the server exclusively; empty when
// none does.
QString DejVyhradniStanici(TKSQLConnection& spojeni);
// Takes or gives up exclusive mode for this session; while another session
// holds it nothing changes and its workstation comes back, else empty.
QString NastavVyhradniRezim(TKSQLConnection& spojeni, bool zapnout, const QString& stanice);

// The log row of the user's answer to the upgrade question, written once
// the start-up is over.
void ZalogujOdpovedAktualizace(TKSQLConnection& spojeni, const QString& kod);
