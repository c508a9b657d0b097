#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class TKSQLConnection;

// The logged history of one object as its history window reads it: the
// statements of its events, of its changed values and of one event's
// values, and the conditions its two filters narrow them by. The lists
// carry the names the window shows (DATE_OBJES, ID_USER_OBJES,
// FIELD_NAME_OBJEM, NEW_VALUE_OBJEM); the object is the bound IDObj.

// What the event filter holds: the four types with their sub-boxes, the
// user, the date range and, with exactly one type, the subtype, value and
// routine.
struct TFiltrUdalosti {
    bool Vyjimka = false;
    // Empty: exceptions of every origin.
    QString PuvodVyjimky;
    bool Dialog = false;
    bool DialogBezny = false;
    bool DialogProhlizec = false;
    bool DialogTisk = false;
    bool Hodnota = false;
    bool HodnotaBezna = false;
    bool HodnotaProces = false;
    bool Avizo = false;
    bool AvizoOdeslane = false;
    bool AvizoOdezva = false;
    // Empty or "0": every user.
    QString IdUzivatele;
    QDate Od;
    QDate Do;
    // Empty: not narrowed.
    QString Podtyp;
    QString HodnotaUdalosti;
    QString Rutina;

    // How many of the four type boxes are ticked.
    int PocetTypu() const;
};

// What the value filter holds: the user, the date range and up to three
// technical field names (empty ones ignored).
struct TFiltrHodnot {
    QString IdUzivatele;
    QDate Od;
    QDate Do;
    QStringList Udaje;
};

// The condition of the events list; "(false)" with no type group.
QString SestavFiltrUdalosti(const TFiltrUdalosti& filtr);
// The condition of the value changes; empty when nothing narrows them.
QString SestavFiltrHodnot(const TFiltrHodnot& filtr);

// The events of the object with their short name (UDALOST), the user's
// name (NAZEV_OBJCT) and the translated value (PREKLAD).
QString SelectUdalosti();
// Every changed value of the object with its field's and user's names.
QString SelectHodnot();
// The changed values of one event (IdObj, IdObjes).
QString SelectHodnotUdalosti();
// The distinct non-empty values of a column of a list (narrowed by the
// filter when one is given), in order; the list's own parameters stay.
QString SelectRuznych(const QString& sloupec, const QString& select, const QString& filtr);

// The statement of the warning over the notice tree: true when every
// notice event of the object (but the informative ones) is in the tree.
QString SqlAvizaVeStromu();
// The statement of a node's text in the notice tree (IdObjct, sIdentifikator).
QString SqlTextAvizaStromu();
// The tree identifier of a notice record: of a response the notice it
// answers, else the sending it belongs to (IdObjct, IdVazby); empty when
// the log does not know the notice.
QString IdentifikatorAviza(TKSQLConnection& session, const QString& idObjektu, const QString& idVazby,
                           bool odezva);

// The number of the event's icon in the program's image list; -1 for none.
int DejIndexIkony(const QString& typ, const QString& subsys, const QString& podtyp);
// The kind of an event in words ("Výjimka" ... "Nelze zjistit").
QString NazevTypuUdalosti(const QString& typ);
// The button a dialog event logged ("[OK]", "[CANCEL]", "[YES]", "[NO]"),
// else the value itself.
QString TextTlacitka(const QString& hodnota);

// The statement that reads the stored text of a changed value as the
// field's dictionary type says (one expression, no table); empty for a
// type whose text needs no reading.
QString SqlPrekladuHodnoty(int typPole, const QString& nazevPole, const QString& hodnota);

// A viewer opening's comment, written by the server for its own user.
void UlozKomentarUdalosti(TKSQLConnection& session, qint64 idUdalosti, const QString& komentar);
// From when a value change of a person or an organisation holds; the
// server refuses a moment after the change was edited.
void ZmenZacatekPlatnosti(TKSQLConnection& session, qint64 idUdalosti, const QDateTime& zacatek);
// Whether a value change of the class may have its start moved.
bool LzeMenitZacatek(const QString& kodTridy);
