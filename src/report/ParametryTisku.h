#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QString>
#include <QVariant>
#include <vector>

class TKSQLConnection;

// What a report's filter parameter is edited with, by its print variable.
enum class TDruhParametru {
    Datum, DatumCas, AnoNe, UcObdobi, CastObdobi, DphObdobi, Text, Ciselnik, CeleCislo, MzdObdobi, Penize, Realne,
    Objekt, Akter, Neznamy
};

// One parameter of a report's definition (an ini section named by the print
// variable: Caption, Visible, Default, Ciselnik, Povinny).
struct TParametrTisku {
    QString Sekce;
    QString Promenna; // the section's name in upper case
    QString Popisek;
    bool Viditelny = true;
    QString Vychozi;
    QString Ciselnik;
    bool Povinny = false;
    TDruhParametru Druh = TDruhParametru::Neznamy;
    int Sirka = 80; // of the control, in pixels
};

// The parameters in the definition's order; the cost centre only where
// cost-centre accounting is in use.
std::vector<TParametrTisku> NactiParametryTisku(const QString& definice, bool strediskova);

// The statement that reads the parameter's first value: its default
// expression, else the variable as the report query has just sent it. A
// text's default is a value, not an expression: it comes back bound.
QString TextVychoziHodnoty(const TParametrTisku& parametr);
TKSQLArgs HodnotyVychoziHodnoty(const TParametrTisku& parametr);

// One entered value on its way to the server, and its words in the
// description of the print's filter.
struct TPrikazParametru {
    QString Text;
    TKSQLArgs Hodnoty;
    QString Popis;
};
// The value: a QDate or QDateTime, a bool, a number, a text (empty: not
// given); shown is how the control shows it (a period's or object's name).
TPrikazParametru PrikazParametru(const TParametrTisku& parametr, const QVariant& hodnota, const QString& zobrazeno);
// Sends each value, then the joined description to PrnClob.
void PouzijParametryTisku(TKSQLConnection& session, const std::vector<TPrikazParametru>& prikazy);
