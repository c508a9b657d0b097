/*
 * Prepares the data of an alarm window and creates the alarm on the server. Both lists are read
 * whole into vectors over the caller's connection, so no state stays here between calls. The
 * status read with each recipient is the number that the range test takes. The creation is one SQL
 * call, whose failure reaches the caller as an ExceptLumravia.
 */
#include "app/shell/monitoring/KAlarmy.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

// Range 1 lets status 2 through but not 3, the value a TKAdresat starts with. Any range other than
// 0 and 1 shows everybody.
bool JeVRozsahu(int rozsah, int statut)
{
    switch (rozsah) {
    case 0:
        return statut == 0;
    case 1:
        return statut < 3;
    default:
        return true;
    }
}

QString SqlAdresatu()
{
    // NactiAdresaty reads the columns by position, so their order here must match the fields of
    // TKAdresat.
    return QStringLiteral("SELECT User_Prihlasen(WBLOGNM_UZIVA) AS STATUT, NAZEV_OBJCT AS Jmeno, ID_UZIVA "
                          "FROM TUZIVA, TOBJCT WHERE ID_OBJCT = ID_UZIVA AND NOT SABLONA_OBJCT "
                          "ORDER BY STATUT, Jmeno");
}

std::vector<TKAdresat> NactiAdresaty(TKSQLConnection& spojeni)
{
    TSQLQuovaDataSet data;
    data.SetConnection(&spojeni);
    data.SetCommandText(SqlAdresatu());
    data.Open();
    std::vector<TKAdresat> adresati;
    for (data.First(); !data.Eof(); data.Next())
        adresati.push_back({data.Fields()[0]->AsInteger(), data.Fields()[1]->AsString(), data.Fields()[2]->AsString()});
    data.Close();
    return adresati;
}

std::vector<TKTypAlarmu> NactiTypyAlarmu(TKSQLConnection& spojeni)
{
    // With no text code in the table the list still has three entries: this one, the separator and
    // "CFG".
    std::vector<TKTypAlarmu> typy{{QString(), QStringLiteral("Vlastní text"), QString()}};
    TSQLQuovaDataSet data;
    data.SetConnection(&spojeni);
    data.SetCommandText(QStringLiteral("SELECT EXCODE_EXCPT_MSGTX, TEXT_MSGTX FROM Tmsgtx WHERE SUBSYS_EXCPT_MSGTX = "
                                       "\"TXA\" ORDER BY EXCODE_EXCPT_MSGTX"));
    data.Open();
    for (data.First(); !data.Eof(); data.Next()) {
        const QString text = data.Fields()[1]->AsString();
        QString popis = text;
        // The pair "\r\n" goes first, so a Windows line end becomes one space; the other order
        // would leave the "\r" in the text. Only this description is changed and cut, the full
        // text stays as read.
        popis.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
        typy.push_back({data.Fields()[0]->AsString(), popis.left(50), text});
    }
    data.Close();
    typy.push_back({QStringLiteral("SEP"), QString(52, QLatin1Char('-')), QString()});
    typy.push_back({QStringLiteral("CFG"), QStringLiteral("Přidat nový text"), QString()});
    return typy;
}

qint64 VytvorAlarm(TKSQLConnection& spojeni, const QString& idPrijemce, const QString& idOdesilatele,
                   const QString& kod, const QString& text, const QString& priorita)
{
    try {
        // Only the first character of the priority is sent: "12" goes as "1", an empty one stays
        // empty.
        return spojeni.DejSQLInt64(
            QStringLiteral("SET :Result = Create_alarm(false, :<IdReceiver, :<IdSender, NULL, :<ExCode, :<Text, "
                           ":<Priority, \"0\", NULL, NULL)"),
            0,
            {SQLArgId(QStringLiteral("IdReceiver"), idPrijemce), SQLArgId(QStringLiteral("IdSender"), idOdesilatele),
             SQLArgText(QStringLiteral("ExCode"), kod), SQLArgText(QStringLiteral("Text"), text),
             SQLArgText(QStringLiteral("Priority"), priorita.left(1))});
    } catch (const std::exception& e) {
        // The message of the caught exception follows the fixed heading on a new line.
        throw ExceptLumravia(QStringLiteral("Alarm nebyl vytvořen kvůli špatným vstupním parametrům...\n")
                                 + QString::fromUtf8(e.what()),
                             {}, kve_Velka, nullptr,
                             QStringLiteral("CreateAlarmForPersons"), QStringLiteral("*DLG*"));
    }
}
