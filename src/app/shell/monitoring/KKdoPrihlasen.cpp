/*
 * Collects what is known of the logged-in session, the server and its clock into one structure,
 * and turns the raw numbers into forms that can be compared or shown. The version is put together
 * first, since it decides whether the server is asked for its running time.
 */
#include "app/shell/monitoring/KKdoPrihlasen.h"

#include "dbkit/TSQLQuovaConnection.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/DateUtils.h"
#include "platform/FormatUtils.h"
#include "platform/SystemInfo.h"

#include <cstdlib>

namespace {

constexpr int PosledniVerzeBezBehu = 8010345;

} // namespace

TKInfoPrihlaseni NactiInfoPrihlaseni(TKSQLConnection& spojeni)
{
    TKInfoPrihlaseni info;
    info.DatovaVetev = spojeni.Application() + QStringLiteral(", ")
        + spojeni.DejPromennouStr(QStringLiteral("LUMRAVIA"), QStringLiteral("START_KOMENT"));
    const QString idUzivatele = spojeni.LoginId();
    const QString idLumra = spojeni.DejSQLStr(QStringLiteral("SET :Result = IdUserLumra"));
    info.CeleJmeno = spojeni.LoginFullName();
    info.PrihlasovaciJmeno = spojeni.LoginName() + QStringLiteral(" [") + idLumra + QLatin1Char(']');
    info.NapovedaJmena = QStringLiteral("ID:") + idUzivatele + QStringLiteral(", IdUserLumra:") + idLumra;
    const TDateTime provozniDatum = spojeni.DejSQLDateTime(QStringLiteral("SET :Result = Curr_Lumra_Date"));
    const QString obdobi = spojeni.DejSQLStr(QStringLiteral("SET :Result = (SELECT NAZEV_UCOBD FROM TUCOBD WHERE "
                                                            "IDI_UCOBD = :<Obdobi)"),
                                             QString(),
                                             {SQLArgInt(QStringLiteral("Obdobi"), spojeni.DejIdAktUcObd().toInt())});
    info.ObdobiADatum = obdobi + QStringLiteral(", ")
        + FormatDateTime(QStringLiteral("d.m.yyyy"), provozniDatum);
    info.Server = spojeni.ServerName();
    info.Pocitac = GetComputerName();
    info.VerzeServeru = VerzeServeru(spojeni.GetServerInfo(10), spojeni.GetServerInfo(11),
                                     spojeni.GetServerInfo(12), spojeni.GetServerInfo(13));
    // An older server is not asked and SekundBehu stays 0, so a 0 alone does not mean a server
    // just started.
    if (ZnaBehDatabaze(info.VerzeServeru))
        info.SekundBehu = spojeni.GetServerInfo(41);
    // Read after the other queries, so their duration does not add to the difference when the
    // clocks are compared.
    info.CasServeru = ToQDateTime(spojeni.DejSQLDateTime(QStringLiteral("SET :RESULT = Current_timestamp")));
    return info;
}

int VerzeServeru(int polozka10, int polozka11, int polozka12, int polozka13)
{
    // Two decimal places for each of the last three parts: 8, 1, 3 and 45 give 8010345. Versions
    // compare in the right order only while these parts stay below 100.
    return polozka10 * 1000000 + polozka11 * 10000 + polozka12 * 100 + polozka13;
}

bool ZnaBehDatabaze(int verze)
{
    return verze > PosledniVerzeBezBehu;
}

QString TextBehuDatabaze(int sekundy)
{
    QString text = QStringLiteral("Databáze beží ");
    // Each step takes its whole units and leaves the rest to the next one. 90061 seconds give 1
    // day, 1 hour, 1 minute and 1 second; 86400 give "1 dní 0 sekund ", without hours and minutes.
    if (sekundy > 86399) {
        text += QString::number(sekundy / 86400) + QStringLiteral(" dní ");
        sekundy %= 86400;
    }
    if (sekundy > 3599) {
        text += QString::number(sekundy / 3600) + QStringLiteral(" hodin ");
        sekundy %= 3600;
    }
    if (sekundy > 59) {
        text += QString::number(sekundy / 60) + QStringLiteral(" minut ");
        sekundy %= 60;
    }
    return text + QString::number(sekundy) + QStringLiteral(" sekund ");
}

bool HodinyNesouhlasi(const QDateTime& pocitac, const QDateTime& server)
{
    // The absolute value covers a clock that is ahead as well as one behind. Exactly 60 seconds
    // still count as agreement, and so does an invalid time, for which msecsTo returns 0.
    return std::llabs(pocitac.msecsTo(server)) > 60 * 1000;
}
