#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A mail the server made (Create_Email): plain text from its author's
// address, built by the sender into the message it queues.
struct TZpravaZeServeru {
    qint64 Id = 0;
    QString Odesilatel; // the author's address
    QStringList Adresati;
    QString Predmet;
    QString Telo;

    // The Message-ID without its brackets, as the client's mails have it.
    QString RfcId() const;
    // The whole message with CR LF line ends: the text in UTF-8,
    // quoted-printable, the subject encoded where it needs it.
    QByteArray Zprava() const;
};
