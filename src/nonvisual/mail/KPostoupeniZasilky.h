#pragma once

#include <QString>
#include <QStringList>

class TKSQLConnection;
class TSeznamAdresatu;

// Handing a received mail on to colleagues (users and distribution lists)
// through the server's Email_propojit_prijemce, one addressee after another.
struct TPostoupeniZasilky {
    QString IdEmail;
    // The note of the notice each user gets.
    QString AviText;
    // 6 when the sender wants to hear of the answer, else 0.
    int FeedBack = 0;
    // The relation holding the mail among the user's undeliverable mails,
    // ended with the hand-on; empty to keep it.
    QString IdVazbySmazat;
};

// Who got the mail ("name <address>", in list order), and at a failure
// the addressee that failed with the server's reason and those not tried.
struct TVysledekPostoupeni {
    QStringList Postoupeno;
    QString Selhalo;
    QString Chyba;
    QStringList Nezpracovano;
    bool Uspech() const { return Selhalo.isEmpty(); }
    // The report for the user: who was linked and, after a failure, who was not.
    QString Zprava() const;
};

// The relation of role 15: the mail among the user's undeliverable mails;
// empty when none.
QString IdVazbyNedorucitelne(TKSQLConnection& session, const QString& idMailu, const QString& idUzivatele);

// Links the mail to each addressee in order and stops at the first the
// server refuses; the ones before stay linked. A new mailbox copy is
// marked for its opening confirmation.
TVysledekPostoupeni PostupZasilku(TKSQLConnection& session, const TPostoupeniZasilky& postoupeni,
                                  const TSeznamAdresatu& adresati);
