#pragma once

#include "platform/Currency.h"

#include <QDate>
#include <QString>

class TKSQLConnection;

// What the warehouse document viewer and its activities ask the server.
namespace KDoklSklad {

// The first day a document of the warehouse may bear: the start of the
// first part period after the warehouse's last closed one (today when no
// part period follows); only a day after the accounting period's start
// bounds anything, else the result is invalid.
QDate NejnizsiDatum(TKSQLConnection& session, const QString& idSkladu, const QDate& zacatekObdobi);

// The supply purpose of a document (UCEL_DODAV_DOKLA).
QString UcelDodavky(TKSQLConnection& session, const QString& idDokladu);
// The warehouse of an order or contract ("OBDMSM...") or of a delivery
// note ("OBDODL..."); empty for anything else or none.
QString SkladPredlohy(TKSQLConnection& session, const QString& idPredlohy, const QString& kodTridy);
// Whether a document made from the master takes the master's warehouse:
// not a receipt made from an issued delivery note of purpose "SS" or "ES".
bool PrebiraSklad(const QString& kodTridyMastera, const QString& kodTridyDokladu, const QString& ucelMastera);

// The rows of a document and how many of them moved the stock already.
struct TRadkyKaret {
    int Celkem = 0;
    int Zapsano = 0;
};
TRadkyKaret RadkyKaret(TKSQLConnection& session, const QString& idDokladu);
// The refusal of the writing for the rows, empty when there is something
// to write, and the question before it.
QString OdmitnutiZapisu(const TRadkyKaret& radky);
QString DotazZapisu(const TRadkyKaret& radky);
// Writes the rows not written yet into the stock cards; the document stays
// not issued.
void ZapisDoKaret(TKSQLConnection& session, const QString& idDokladu);

// Why the rows emptying the stock cards' rounding differences may not be
// made (empty when they may): only the top administrator makes them, into
// a receipt or an issue of supply purpose "BB".
QString OdmitnutiVyprazdneni(bool topAdmin, const QString& kodTridy, const QString& ucel);
// Makes those rows; the total amount of them.
Currency VyprazdniKarty(TKSQLConnection& session, const QString& idDokladu);

} // namespace KDoklSklad
