#pragma once

#include <QString>

// The statement of the overview of the server's users and their rights for
// the system's maintenance: a row per login that does not begin with
// "UT_", with the administrator groups and, for a data branch, its roles
// AUTHOR and ADMINISTRATOR as the columns autor and administrator; and the
// filter that keeps the users with at least one of them.
struct TKDotazPrav {
    QString Prikaz;
    QString Filtr;
};
TKDotazPrav DotazPravUzivatelu(const QString& vetev);
