#pragma once

#include "app/shell/modules/KPrirazeniVazeb.h"
#include "nonvisual/model/TKMemIniData.h"

#include <QRect>
#include <QString>

class TKSQLConnection;

// What a module window asks the server, without widgets.

// The statements of a user's own settings of a module over TPREUS: the
// rows of the user and module, each value read through
// USER_PREF_READ_STRING. The user ID must be an ID (digits).
TKMemIniData::TPrikazy PrikazyNastaveniModulu(const QString& idUzivatele, const QString& kodModulu);

// Logs the opening of a module window for the module's component (a
// window's component name as the routine); the log row's id.
qint64 LogujOtevreniModulu(TKSQLConnection& session, const QString& idKomponenty, const QString& jmenoOkna);
// Stamps the end of the log row.
void LogujZavreniModulu(TKSQLConnection& session, qint64 idLogu);

// What a module window reads of its module row: the data-dictionary
// object, its name and the delay after which the detail follows the list.
struct TKInfoModulu {
    QString IdObjektu;
    QString Nazev;
    int SyncPauza = 0;
};
QString SqlInfoModulu();
// Empty IdObjektu when the branch has no module of the code.
TKInfoModulu NactiInfoModulu(TKSQLConnection& session, const QString& kodModulu);

// The user's link to the module object by the role (226: the module is
// shown in the signpost).
QString SqlVazbyUzivatele();
bool MaVazbuUzivatele(TKSQLConnection& session, const QString& idModulu, int role);
// Creates the link, or removes every link of the role.
QString SqlNastaveniVazbyUzivatele(bool vazat);
void NastavVazbuUzivatele(TKSQLConnection& session, const QString& idModulu, int role, bool vazat);

// Runs the branch's procedure without arguments when the name is a plain
// identifier that the catalogue holds; false when there is none such. A
// name built from module and class codes is never sent unchecked.
bool ProvedProceduruKontroly(TKSQLConnection& session, const QString& nazev);

// Stores the address of the user's SMS echo; an empty one clears it.
QString SqlEchoSms(const QString& adresa);
// Forgets every stored window state of the user.
QString SqlResetStavuOken(const QString& idUzivatele);

// Where a saved window goes on the work area: a window above it moves to
// its top edge; one that overflows its bottom (right) edge is centred
// when it fits, else placed at the top (left) edge; one larger than the
// area shrinks to it.
QRect UmistiUlozeneOkno(const QRect& ulozene, const QRect& plocha);
