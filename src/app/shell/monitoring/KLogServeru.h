#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class TKSQLConnection;

// The filter controls of the log viewer; "~" in a list: no restriction,
// an invalid time: no bound.
struct TKFiltrLogu {
    QDateTime Od;
    QDateTime Do;
    QString Situace = QStringLiteral("~");
    QString Aplikace = QStringLiteral("~");
    QString Uzivatel = QStringLiteral("~");
    QString Obsahuje;
    QString Neobsahuje;
    QString Kontext;
};

// What the import does with the rows the log table holds already.
enum class TKNacteniLogu { Nic, Vycistit, Pripojit };

// The viewer's statement over TLGTBL: the line's time stamp, all columns
// and the first 100 characters of the message.
QString SqlLogu();
// The dataset filter of the controls, conditions joined by " AND "; texts
// are quoted literals, times typed literals.
QString FiltrLogu(const TKFiltrLogu& filtr);
// The situation list's text of a code: the code, a blank and its meaning.
QString TextSituace(const QString& kod);
// The distinct non-blank values of a column of TLGTBL, in order.
QStringList HodnotyLogu(TKSQLConnection& spojeni, const QString& sloupec);
// The server's CSV log files, newest first (the current one among them).
QStringList SouboryLogu(TKSQLConnection& spojeni);
// Imports the server's log file (empty: the current one) into TLGTBL,
// emptying it first for Vycistit; the number of lines imported.
int NactiLog(TKSQLConnection& spojeni, const QString& soubor, TKNacteniLogu volba);
