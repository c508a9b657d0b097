#pragma once

#include <QDate>
#include <QString>

// The filter controls of the exception overview "Přehled výskytů výjimek".
struct TKFiltrVyjimek {
    // "0": any user.
    QString IdUzivatele = QStringLiteral("0");
    QDate Od;
    QDate Do;
    // "X": no restriction.
    QString Subsystem = QStringLiteral("X");
    QString Cislo;
    QString Hodnota;
    QString Rutina;
    QString Zavaznost = QStringLiteral("X");
};

// The overview's statement: the event text of each exception occurrence
// of the log of objects, then all its columns.
QString SqlPrehleduVyjimek();
// The dataset filter of the controls, conditions joined by " and "; empty
// when nothing restricts. Texts are quoted literals, dates typed literals;
// the day "to" counts whole.
QString FiltrVyjimek(const TKFiltrVyjimek& filtr);
