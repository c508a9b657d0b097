#pragma once

#include <QDateTime>
#include <QString>

class TKSQLConnection;

// The read receipt of a mail that asks for one: due once per user, its
// subject and text, and how it goes back (a receipt mail to the sender
// of a received mail, a notice to the sender of an internal one). Whether
// one is due comes with the viewer's labels (NactiStitkyZasilky).

// The question was dealt with (sent or declined).
void OznacPotvrzeniVyrizene(TKSQLConnection& session, const QString& idMailu);
// The receipt was given: the user's addressee rows show when he read it.
void ZaznamenejPrecteni(TKSQLConnection& session, const QString& idMailu);

QString PredmetPotvrzeni(const QString& nazevZasilky);
QString TextPotvrzeni(const QString& adresaPrijemce, const QDateTime& otevreno);

// The receipt mail (kind 2) from the reply address to the sender, linked
// to the received mail as its answer (role 174), built and queued. Its ID.
QString OdesliPotvrzeni(TKSQLConnection& session, const QString& idPrijate, const QString& odesilatel,
                        const QString& prijemce, const QString& predmet, const QString& text);

// The internal notice for the sender of an internal mail: the subject of
// its sender address, else the user of the address's relation; false when
// none can be found.
bool AvizujPotvrzeni(TKSQLConnection& session, const QString& idMailu, const QString& text);
