#pragma once

#include <QChar>
#include <QDateTime>
#include <QString>

class TKSQLConnection;

// How long a mail is kept before the nightly clean-up takes it, and by
// whom: relations other than the folders, replies and senders fix it;
// otherwise the longest valid sent or received relation to a contact
// decides, and a mail past it may be held by Inbox notices only.

// "3 dny", "1 měsíc", "5 let": the number, a space and the Czech word of
// the unit ("D" days, "T" weeks, "M" months, "R" years); another unit
// letter gives the number and a space alone.
QString PocetJednotekSlovy(int pocet, QChar jednotka);

struct TUchovaniZasilky {
    // Kept by other relations: the mail does not expire.
    bool Fixovano = false;
    QDateTime Expirace;
    // The contact whose relation keeps the mail longest; empty for none.
    QString Drzitel;
    bool JenAviza = false;
};
// Read with the viewer's labels (NactiStitkyZasilky).
// The label's text at the moment: the date, then "(již prošla)", "(již
// prošla, drží pouze avíza)" or the time left in words; the unlimited date
// has no duration.
QString TextUchovani(const TUchovaniZasilky& uchovani, const QDateTime& ted);
// The objects that fix the mail, "name (relation type)" each.
QStringList ObjektyUchovani(TKSQLConnection& session, const QString& idMailu);
