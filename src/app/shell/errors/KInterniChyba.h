#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <exception>

class TKSQLConnection;

// The texts of the internal-error dialog, without a window: what it says of
// an exception, the report mailed to support with the description the user
// writes from a template, and the check that refuses an unfilled template.

// "E: " + the exception's class, its message, and for a failure of the
// database layer its server context, for a system failure its error code.
QString TextInterniChyby(const std::exception& e);
// Ends each part of the report: 40 "-", an empty line.
QString OddelovacReportu();
// Whether the exception is a fault of the program itself (a standard
// library error, a failed cast, a lack of memory), none of the system's own
// exceptions: its text names the place of its throw.
bool JeChybaProgramu(const std::exception& e);
// The report of such a fault: its class and message, the place, the
// described stack and the active control with its parents, a line each.
QString ReportChybyProgramu(const std::exception& e, const QString& misto, const QString& zasobnik,
                            const QStringList& komponenty);

// The template of the description, a line per element.
QStringList SablonaPopisuOkolnosti();
// False while the description keeps a placeholder of the template.
bool KontrolaPopisu(const QString& popis);
QString VarovaniKontrolyPopisu();

// The version texts of the mail: the client kernel's four bytes (0: the
// libraries differ) and the program's "major.minor.release.build".
QString TextVerzeKlienta(quint32 verze);
QString TextVerzeProgramu(const QString& verze);

// The mail's body: the system's facts, the report and the description.
struct TKSystemoveUdaje {
    QString Server;
    QString Vetev;
    QString Uzivatel;
    QString Datum;
    QString VerzeServeru;
    QString VerzeKlienta;
    QString VerzeProgramu;
    QString Stanice;
    QString System;
};
TKSystemoveUdaje DejSystemoveUdaje(TKSQLConnection& session);
QString TeloMailuInterniChyby(const TKSystemoveUdaje& udaje, const QString& report, const QString& popis);
