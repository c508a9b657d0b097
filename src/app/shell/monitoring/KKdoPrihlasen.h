#pragma once

#include <QDateTime>
#include <QString>

class TKSQLConnection;

// What the window "Kdo je přihlášen" tells of the session: the identity of
// the user, the period, the server with its clock and how long it runs.
struct TKInfoPrihlaseni {
    QString DatovaVetev;
    QString CeleJmeno;
    QString PrihlasovaciJmeno;
    // The hint of the login: both ids of the user.
    QString NapovedaJmena;
    QString ObdobiADatum;
    QString Server;
    QString Pocitac;
    // Items 10 to 13 of the server's information as one number.
    int VerzeServeru = 0;
    // Seconds since the server started (item 41).
    int SekundBehu = 0;
    QDateTime CasServeru;
};

// Reads everything the window shows from the logged-in session.
TKInfoPrihlaseni NactiInfoPrihlaseni(TKSQLConnection& spojeni);

// The version of the server's information items 10, 11, 12 and 13.
int VerzeServeru(int polozka10, int polozka11, int polozka12, int polozka13);
// Only servers after 8.1.3.45 tell how long they run.
bool ZnaBehDatabaze(int verze);
// "Databáze beží 1 dní 1 hodin 1 minut 1 sekund ": a part only when it
// applies, the seconds always.
QString TextBehuDatabaze(int sekundy);
// The workstation's and the server's clocks are more than a minute apart.
bool HodinyNesouhlasi(const QDateTime& pocitac, const QDateTime& server);
