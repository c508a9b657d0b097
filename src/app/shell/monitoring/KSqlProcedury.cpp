/*
 * Reads and writes the source text of a stored procedure in the server's object table. Reading,
 * the existence test and storing share one WHERE clause, so they address the same row. The name is
 * put into upper case before it is bound.
 */
#include "app/shell/monitoring/KSqlProcedury.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

namespace {

const QString Kde = QStringLiteral(
    " WHERE OBJ_NAME = :<Jmeno AND CATEGORY=CHR(CATEG_PROC) AND APL_UUID = SCHEMA_UUID(\"\")");

} // namespace

QString SqlTextuProcedury()
{
    return QStringLiteral("SELECT DEFIN FROM OBJTAB") + Kde;
}

QString SqlUlozeniProcedury()
{
    return QStringLiteral("UPDATE OBJTAB SET DEFIN = :<Definice") + Kde;
}

bool NactiTextProcedury(TKSQLConnection& spojeni, const QString& jmeno, QString& text)
{
    const TKSQLArgs args{SQLArgText(QStringLiteral("Jmeno"), jmeno.toUpper())};
    // Counting first tells a missing procedure from one with an empty text; when it returns false,
    // text is left unchanged.
    if (spojeni.DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM OBJTAB") + Kde + QLatin1Char(')'), 0, args)
        == 0)
        return false;
    text = spojeni.DejSQLStr(QStringLiteral("SET :Result = (") + SqlTextuProcedury() + QLatin1Char(')'), QString(), args);
    return true;
}

void UlozTextProcedury(TKSQLConnection& spojeni, const QString& jmeno, const QString& text)
{
    // An UPDATE that matches no row changes nothing, and this method does not report it.
    spojeni.ProvedSQL(SqlUlozeniProcedury(), {SQLArgText(QStringLiteral("Definice"), text),
                                               SQLArgText(QStringLiteral("Jmeno"), jmeno.toUpper())});
}
