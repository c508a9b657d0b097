#pragma once

#include "platform/Currency.h"

#include <QChar>
#include <QString>

class TField;
class TKDatovySlovnik;
class TKDphObdobi;
class TKSQLConnection;
class TParams;

// What the content lists of documents and of order items share: the
// actor put into the data class's list statement, the parameters of the
// selection window's condition, the transfer proposals the server
// prepares in TDOKXX and the split of a price into its part without VAT
// and its VAT.

// The statement with every host variable ":ID_ACTOR" (any letter case)
// replaced by the actor's ID, or by "null" when there is none. Only a
// valid ID goes into the text.
QString NahradIdActor(const QString& sql, const QString& idActor);

// Types every parameter named "PAR_" + a field of the dictionary by that
// field's type, and gives it the type's empty value (text: empty, integers
// and dates: 0); other parameters, and those of fields the dictionary
// knows no type of, stay as the server described them.
void TypujParametryFiltru(TParams& params, const TKDatovySlovnik& slovnik);

// The server's letter of a transfer mode: ' ' for 0 (quantities and
// prices), 'D' for 1 (valuation), 'R' for 2 (distribution), else ' '.
QChar DejRezimZnak(qint8 rezim);

// The VAT kind letter of a product (the first of ZPUS_ZDAN_PRODU); 'Z'
// (basic rate) when the field is missing, null or empty.
QChar PismenoZdaneni(const TField* zpusZdaneni);

// A price split by the VAT period's rate of the kind letter. A price that
// includes VAT is split from above; one without VAT keeps its value and
// gets its VAT added.
struct TKCenaSDph {
    Currency BezDph;
    Currency Dph;
};
TKCenaSDph RozlozCenu(const TKDphObdobi* obdobi, QChar pismeno, Currency cena, bool vcetneDph);

// One recomputation of the transfer proposals of a source object's rows
// for a target class (stored procedure Synchron_DokXX).
struct TKNavrhPrevodu {
    QString IdObjct;
    QString TridaCilDokl;
    QString IdDokov;          // empty: all rows
    bool Natvrdo = true;
    qint8 Rezim = 0;
    Currency Castka;
    QChar MetodaRozdel = QLatin1Char('C');
    bool OddelDoNakladu = false;
    bool PouzeVystavene = false;
};
// Runs the procedure on the session's shared stored-procedure command;
// errors pass to the caller.
void SynchronizujDokXX(TKSQLConnection& session, const TKNavrhPrevodu& navrh);
