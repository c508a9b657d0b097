#pragma once

#include "nonvisual/mail/TKMailKlient.h"

#include <QHash>
#include <QVector>

// A POP3 client (RFC 1939, STLS of RFC 2595): logs in with USER and PASS
// (STARTTLS first when the server offers it), lists, reads, deletes and
// logs out with QUIT, which is when the server carries out the deletions.
class TKPop3Klient : public TKMailKlient {
public:
    struct TZprava {
        int Cislo = 0;
        qint64 Velikost = 0;
    };

    explicit TKPop3Klient(const TKMailServer& server = {});

    // False when the server refused the login (its answer in PosledniChyba);
    // raises when it cannot be reached.
    bool Login();
    void Logout();

    QVector<TZprava> List();
    // The unique IDs of the messages (UIDL), by message number; they stay
    // the same across sessions.
    QHash<int, QString> Uidl();
    // The header and the first lines of the body.
    QByteArray Top(int cislo, int radku);
    QByteArray Retr(int cislo);
    void Dele(int cislo);
    int Stat(qint64* velikost = nullptr);

private:
    // The answer's text after "+OK"; raises on "-ERR".
    QByteArray Prikaz(const QByteArray& prikaz, const QString& popis);
    QByteArray CtiViceRadku();
};
