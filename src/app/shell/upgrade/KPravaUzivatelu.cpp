/*
 * Puts together the statement and the row filter of the rights overview. The two grow side by
 * side: each membership column added to the SELECT has its alias in the filter, and a branch's
 * roles join both only when a branch is given.
 */
#include "app/shell/upgrade/KPravaUzivatelu.h"

#include "nonvisual/framework/TKSQLConnection.h"

namespace {

// Only the group's name is quoted as a literal; the category and the alias enter the statement as
// they are, so they must be valid SQL text.
QString Clenstvi(const QString& skupina, const QString& kategorie, const QString& alias)
{
    return QStringLiteral("get_membership(logname, CATEG_USER, ") + QuotedSQLStr(skupina) + QStringLiteral(", ")
           + kategorie + QStringLiteral(", true) as ") + alias;
}

} // namespace

TKDotazPrav DotazPravUzivatelu(const QString& vetev)
{
    TKDotazPrav dotaz;
    dotaz.Prikaz = QStringLiteral("select logname, ")
                   + Clenstvi(QStringLiteral("DB_ADMIN"), QStringLiteral("CATEG_GROUP"), QStringLiteral("db_admin"))
                   + QStringLiteral(", ")
                   + Clenstvi(QStringLiteral("CONFIG_ADMIN"), QStringLiteral("CATEG_GROUP"), QStringLiteral("config_admin"))
                   + QStringLiteral(", ")
                   + Clenstvi(QStringLiteral("SECURITY_ADMIN"), QStringLiteral("CATEG_GROUP"), QStringLiteral("security_admin"));
    dotaz.Filtr = QStringLiteral("db_admin or config_admin or security_admin");
    if (!vetev.isEmpty()) {
        // For a branch named DATA1 the roles asked about are DATA1.AUTHOR and DATA1.ADMINISTRATOR.
        // The columns have to be added here, before the FROM clause is appended. Their aliases
        // need the same backquotes in the filter as in the SELECT.
        dotaz.Prikaz += QStringLiteral(", ")
                        + Clenstvi(vetev + QStringLiteral(".AUTHOR"), QStringLiteral("CATEG_ROLE"), QStringLiteral("`autor`"))
                        + QStringLiteral(", ")
                        + Clenstvi(vetev + QStringLiteral(".ADMINISTRATOR"), QStringLiteral("CATEG_ROLE"),
                                   QStringLiteral("`administrator`"));
        dotaz.Filtr += QStringLiteral(" or `autor` or `administrator`");
    }
    dotaz.Prikaz += QStringLiteral(" from usertab where category = chr(categ_user) and not (logname .= \"UT_\")");
    return dotaz;
}
