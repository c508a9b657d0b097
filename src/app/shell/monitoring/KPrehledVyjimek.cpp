/*
 * Builds the SQL of the exception overview as plain text and runs nothing itself. One function
 * gives the fixed statement, the other a separate filter for its dataset. Each restricting control
 * adds one bracketed condition, and user input goes in quoted or converted to a number.
 */
#include "app/shell/monitoring/KPrehledVyjimek.h"

#include "nonvisual/framework/TKSQLConnection.h"

namespace {

QString DatumSql(const QDate& datum)
{
    return QStringLiteral("DATE'") + datum.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
}

} // namespace

QString SqlPrehleduVyjimek()
{
    return QStringLiteral(
        "SELECT Get_MsgShort_Objes(TYPE_OBJES, SUBSYS_OBJES, EXCODE_OBJES, MESSAGE_OBJES, VALUE_OBJES, ROUTINE_OBJES, "
        "ID_OBJCT_OBJES) AS UDALOST, TOBJES.* FROM TOBJES WHERE TYPE_OBJES = \"E\"");
}

QString FiltrVyjimek(const TKFiltrVyjimek& filtr)
{
    QString text;
    const auto pridej = [&text](const QString& podminka) { text += QStringLiteral(" and (") + podminka + QLatin1Char(')'); };
    if (!filtr.IdUzivatele.isEmpty() && filtr.IdUzivatele != QLatin1String("0"))
        pridej(QStringLiteral("ID_UZIVA_OBJES=") + QString::number(filtr.IdUzivatele.toLongLong()));
    // With Do = 2024-03-31 the upper bound becomes DAT_OBJES<DATE'2024-04-01', so 31 March at
    // 23:59 still matches.
    if (filtr.Od.isValid())
        pridej(QStringLiteral("DAT_OBJES>=") + DatumSql(filtr.Od));
    // The occurrences of the last day have their time of day too.
    if (filtr.Do.isValid())
        pridej(QStringLiteral("DAT_OBJES<") + DatumSql(filtr.Do.addDays(1)));
    if (filtr.Subsystem != QLatin1String("X"))
        pridej(QStringLiteral("SUBSYS_OBJES=") + QuotedSQLStr(filtr.Subsystem));
    if (!filtr.Cislo.isEmpty())
        pridej(QStringLiteral("EXCODE_OBJES=") + QuotedSQLStr(filtr.Cislo));
    if (!filtr.Hodnota.isEmpty())
        pridej(QStringLiteral("VALUE_OBJES.=") + QuotedSQLStr(filtr.Hodnota));
    if (!filtr.Rutina.isEmpty())
        pridej(QStringLiteral("ROUTINE_OBJES.=") + QuotedSQLStr(filtr.Rutina));
    if (filtr.Zavaznost != QLatin1String("X"))
        pridej(QStringLiteral("RESP_OBJES=") + QString::number(filtr.Zavaznost.toInt()));
    // Every condition starts with the five characters " and ", so the first one's is cut here;
    // mid(5) of an empty text stays empty.
    return text.mid(5);
}
