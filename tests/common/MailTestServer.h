#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace test {

// The mail servers of a test run (CTest fixture lumra_mailserver): Postfix
// takes mail by SMTP on 127.0.0.1 and hands it over LMTP to Dovecot, whose
// POP3 reads it back. Everything lives in one folder of the build
// (mail-server/): configuration, queue, mailboxes and a certificate of a
// test authority made there ("localhost" and 127.0.0.1 are its names).
// The domain "lumra.test" is delivered locally, nothing else leaves.
class TMailTestServer {
public:
    static constexpr const char* Host = "localhost";
    static constexpr const char* Domain = "lumra.test";

    // The running servers of this test run, read from the folder's state
    // file once; throws std::runtime_error when the fixture did not start.
    static const TMailTestServer& Instance();

    // Starts both servers into folder (made fresh) and writes the state
    // file; stops them and removes the folder. For the fixture's program.
    static void Start(const QString& folder);
    static void Stop(const QString& folder);

    int Pop3Port() const { return FPop3; }        // STARTTLS offered
    int Pop3TlsPort() const { return FPop3s; }    // TLS from the start
    int SmtpPort() const { return FSmtp; }        // STARTTLS, login only inside TLS
    int SmtpTlsPort() const { return FSmtps; }    // TLS from the start
    int SmtpPlainPort() const { return FSmtpPlain; } // no TLS at all
    int LmtpPort() const { return FLmtp; }        // Dovecot's delivery, for a Postfix of a test
    int AuthPort() const { return FAuth; }        // Dovecot's login service for Postfix's SASL
    QString CaCertFile() const { return FFolder + QStringLiteral("/ca.crt"); }
    QString Folder() const { return FFolder; }

    // A new mailbox of its own for a test (address "<prefix>-<unique>@lumra.test")
    // with the run's password (made at the start); it is empty until mail comes.
    struct TSchranka {
        QString Adresa;
        QString Heslo;
    };
    TSchranka NovaSchranka(const QString& prefix = QStringLiteral("t")) const;
    // Puts the messages into the mailbox as delivered mail, in their order,
    // without a trip through the SMTP server's queue.
    void NaplnSchranku(const TSchranka& schranka, const QList<QByteArray>& zpravy) const;

private:
    TMailTestServer() = default;
    QString FFolder;
    int FPop3 = 0;
    int FPop3s = 0;
    int FSmtp = 0;
    int FSmtps = 0;
    int FSmtpPlain = 0;
    int FLmtp = 0;
    int FAuth = 0;
    QString FHeslo;
};

// A Dovecot of one test's own beside the run's servers (POP3 with
// STARTTLS, the run's certificate and password), which the test stops and
// starts again; its mailboxes are filled straight into their Maildir.
class TDovecotTestu {
public:
    enum TDruh {
        Stls,          // STARTTLS with the run's certificate
        BezTls,        // no STARTTLS, the login taken in clear
        CiziAutorita,  // STARTTLS with a certificate of an authority of its own
    };
    // Made in folder (which must exist, reachable by the user "nobody")
    // and started.
    explicit TDovecotTestu(const QString& folder, TDruh druh = Stls);
    ~TDovecotTestu();
    TDovecotTestu(const TDovecotTestu&) = delete;
    TDovecotTestu& operator=(const TDovecotTestu&) = delete;

    void Spust();
    // Returns once its processes have ended.
    void Zastav();
    int Pop3Port() const { return FPop3; }
    void NaplnSchranku(const TMailTestServer::TSchranka& schranka, const QList<QByteArray>& zpravy) const;

private:
    QString FFolder;
    int FPop3 = 0;
};

// A Postfix of one test's own beside the run's servers, delivering to the
// run's Dovecot (so its mail is read back over the run's POP3), with the
// settings a case asks for; the test stops it and starts it again.
class TPostfixTestu {
public:
    struct TNastaveni {
        int LimitAdresatu = 0;     // smtpd_recipient_limit; 0 Postfix's own
        bool BezPrihlaseni = false; // mail from 127.0.0.1 taken without SASL
        int CekaniNaData = 0;      // seconds the reply to DATA waits
        bool Zahodit = false;      // every mail taken is thrown away (discard), not delivered
        // Replies to RCPT of given addresses: "address = action" ("REJECT",
        // "452 4.5.3 text", "421 4.7.0 text"), before the login's permit.
        QStringList PravidlaAdresatu;
    };
    // Made in folder (which must exist) and started.
    TPostfixTestu(const QString& folder, const TNastaveni& nastaveni);
    ~TPostfixTestu();
    TPostfixTestu(const TPostfixTestu&) = delete;
    TPostfixTestu& operator=(const TPostfixTestu&) = delete;

    void Spust();
    // Returns once its master has ended (its processes with it).
    void Zastav();
    int SmtpPort() const { return FSmtp; }       // STARTTLS, login only inside TLS
    int SmtpPlainPort() const { return FPlain; } // no TLS at all
    // A message is being received: its queue file is there, not yet queued.
    bool PrijimaZpravu() const;
    // Every mail it took is delivered: nothing left in its queue.
    bool FrontaPrazdna() const;

private:
    QString FFolder;
    int FSmtp = 0;
    int FPlain = 0;
};

} // namespace test
