#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QString>
#include <chrono>

// The questions a viewer's opening asks the server about its object, as
// columns of one statement beside the caller's own: whether this client
// may work (Klient_smi_pracovat), whether the user may reach the object
// (TKDatObjekt::SqlLzeMenit, the ID bound as IdObjct) and the computer the
// server is locked from (the @LUMRAVIA property OnlyOneStat).

// The lock's property, as the kernel reads it.
extern const QString VlastnikZamkuServeru;
extern const QString NazevZamkuServeru;

struct TKOdpovediOtevreni {
    QString IdObjektu;
    bool SmiPracovat = false;
    bool Dostupny = false;
    // Empty when the server is not locked.
    QString PocitacZamku;
    std::chrono::steady_clock::time_point Zjisteno;
};

// The inputs of the questions: the object's ID (IdObjct), this computer,
// the lock's owner and name.
TKSQLArgs VstupyOtazekOtevreni(const QString& idObjektu);
// The three columns and their targets (":>Smi, :>Dostupny, :>Zamek").
QString SloupceOtazekOtevreni();
QString CileOtazekOtevreni();
void PridejVystupyOtazekOtevreni(TKHostVars& vars);
// The answers of an executed statement for the object.
TKOdpovediOtevreni OdpovediOtazekOtevreni(const TKHostVars& vars, const QString& idObjektu);
