#pragma once

#include <QString>
#include <optional>
#include <vector>

class TKSQLConnection;

// What a question asks of its object: an activity's right (its code), the
// read right (Pravo_Objct_Uziv's 'R'), which decides for an activity
// without rights of its own, or the update right as TKDatObjekt::LzeMenit
// asks it.
enum class TDruhPrava { Cinnost, Cteni, Zmena };

// One question of an activity's right: the object and the activity code.
struct TOtazkaCinnosti {
    QString IdObjektu;
    QString KodCinnosti;
    TDruhPrava Druh = TDruhPrava::Cinnost;
};

// The user's rights to run the activities on their objects, in one
// statement (a column per object for its read and update questions, which
// answer alike, one per object for its activities' questions, each with
// its own host variables); the
// answers in the questions' order, none when the server refused (the
// kernel's error is told).
std::optional<std::vector<bool>> PravaUzivCinnosti(TKSQLConnection& session,
                                                   const std::vector<TOtazkaCinnosti>& otazky);
