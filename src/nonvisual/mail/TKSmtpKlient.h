#pragma once

#include "nonvisual/mail/TKMailKlient.h"

// An SMTP client (RFC 5321, STARTTLS of RFC 3207, AUTH PLAIN or LOGIN of
// RFC 4954): greets with EHLO, secures the connection when the server
// offers STARTTLS, logs in when a login is given, sends messages and ends
// with QUIT.
class TKSmtpKlient : public TKMailKlient {
public:
    explicit TKSmtpKlient(const TKMailServer& server = {});

    // False when the server refused the login (its answer in PosledniChyba);
    // raises when it cannot be reached or offers no way to log in.
    bool Login();
    void Logout();
    // The message (its CRLF lines) from the envelope sender to the
    // recipients; raises when the server refuses any of them.
    void Odesli(const QString& odesilatel, const QStringList& prijemci, const QByteArray& zprava);

    // The steps of one message, each false when the server refuses it (its
    // reply in PosledniOdpoved) and raising when the connection fails:
    // RSET, MAIL FROM, one RCPT TO, and DATA with the message, which is
    // the server's once the reply to its end came.
    bool Reset();
    bool MailFrom(const QString& adresa);
    bool MailTo(const QString& adresa);
    bool MailData(const QByteArray& zprava);

    // The server's last reply: its code, its last line ("452 4.5.3 Error:
    // too many recipients") and the meaning of its enhanced status code
    // (RFC 3463), empty without one.
    int PosledniKod() const { return FKod; }
    QString PosledniOdpoved() const { return QString::fromUtf8(FRadek); }
    QString RozsirenyStav() const;

private:
    // The answer's code; the lines' texts go to FText.
    int Odpoved();
    bool Prikaz(const QByteArray& radek, std::initializer_list<int> kody);
    void Ehlo();
    void Ocekavej(int kod, const QString& popis);

    QList<QByteArray> FSchopnosti;
    QByteArray FText;
    QByteArray FRadek;
    int FKod = 0;
};
