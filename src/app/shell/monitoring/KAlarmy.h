#pragma once

#include <QString>
#include <vector>

class TKSQLConnection;

// A possible recipient of an alarm: how far he works with the system now
// (User_Prihlasen: 0 in the main client, below 3 in any program of it),
// his name and user ID.
struct TKAdresat {
    int Statut = 3;
    QString Jmeno;
    QString Id;
};

// Who the recipient list shows: 0 only those working in the main client,
// 1 those with any program of the system running, 2 everybody.
bool JeVRozsahu(int rozsah, int statut);

// A message type of the alarm window: the empty key "Vlastní text", the
// codes of the alarm texts, the separator "SEP" and "CFG" that opens the
// text code list.
struct TKTypAlarmu {
    QString Klic;
    // The list's text; for a code its text without line breaks, 50 characters at most.
    QString Popis;
    // The code's full text.
    QString Text;
};

// The recipients' statement, by status and name.
QString SqlAdresatu();
std::vector<TKAdresat> NactiAdresaty(TKSQLConnection& spojeni);
std::vector<TKTypAlarmu> NactiTypyAlarmu(TKSQLConnection& spojeni);

// One alarm from the logged-in user (Create_alarm, type "0", no target),
// with the code or the text alone; its ID. A call the server refuses
// raises ExceptLumravia "Alarm nebyl vytvořen kvůli špatným vstupním
// parametrům...".
qint64 VytvorAlarm(TKSQLConnection& spojeni, const QString& idPrijemce, const QString& idOdesilatele,
                   const QString& kod, const QString& text, const QString& priorita);
