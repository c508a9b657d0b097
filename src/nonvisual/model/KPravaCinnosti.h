#pragma once

#include <QString>
#include <optional>
#include <vector>

class TKSQLConnection;

// One question of an activity's right: the object and the activity code.
struct TOtazkaCinnosti {
    QString IdObjektu;
    QString KodCinnosti;
};

// The user's rights to run the activities on their objects, in one
// statement (a Pravo_Uziv_Cinnost column per question, each with its own
// host variables); the answers in the questions' order, none when the
// server refused (the kernel's error is told).
std::optional<std::vector<bool>> PravaUzivCinnosti(TKSQLConnection& session,
                                                   const std::vector<TOtazkaCinnosti>& otazky);
