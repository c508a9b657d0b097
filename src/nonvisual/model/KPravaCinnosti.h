#pragma once

#include <QString>
#include <optional>
#include <vector>

class TKSQLConnection;

// One question of an activity's right: the object and the activity code;
// without a code, the object's read right (Pravo_Objct_Uziv's 'R'), which
// decides for an activity without rights of its own.
struct TOtazkaCinnosti {
    QString IdObjektu;
    QString KodCinnosti;
};

// The user's rights to run the activities on their objects, in one
// statement (a Pravo_Uziv_Cinnost or Pravo_Objct_Uziv column per question,
// each with its own host variables); the answers in the questions' order, none when the
// server refused (the kernel's error is told).
std::optional<std::vector<bool>> PravaUzivCinnosti(TKSQLConnection& session,
                                                   const std::vector<TOtazkaCinnosti>& otazky);
