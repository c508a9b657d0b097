#pragma once

#include <QChar>
#include <QString>

// What the relation assignment window "Výběr přiřazení" is opened with: the
// counter table, the relation type, the base object and its side, which
// candidates it lists, its texts and the questions before a link is made
// or removed (each with the two objects' names for %1 and %2).
struct TKPrirazeniVazeb {
    QString TabulkaProti;
    int IdTypVazby = 0;
    QString IdZaklad;
    QChar StranaZaklad = u'A';
    QString PodminkaDostupne;
    QString Napoveda;
    QString NadpisDostupne;
    QString NadpisPrirazene;
    QString DotazPrirazeni;
    QString DotazVyrazeni;
    QString Titulek;
    QString HelpKeyword;
};

// The calendar sharing of the user: the users (not templates, not himself)
// he lets look into his calendar, by relation 222 with him on side A.
TKPrirazeniVazeb SdileniKalendare(const QString& idUzivatele);
