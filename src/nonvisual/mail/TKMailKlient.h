#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QSslSocket;

// Where a mail client connects and with what login.
struct TKMailServer {
    QString Host;
    int Port = 0;
    QString Login;
    QString Heslo;
    // TLS from the first byte; otherwise STARTTLS when the server offers it.
    bool ImplicitTls = false;
    // Never sends the login over a connection without TLS: a server that
    // offers no STARTTLS refuses the login instead.
    bool JenSifrovane = false;
    // Certificates (PEM files) trusted besides the system's authorities.
    QStringList DuveryhodneCa;
    int TimeoutMs = 20000;
};

// The line protocol under the POP3 and SMTP clients: one blocking
// connection over QSslSocket, TLS verified against the system's authorities
// (and the server's own ones it names). Socket and TLS failures raise
// ExceptLumravia with a Czech text naming the server; what the server
// answered is kept for the caller's message.
class TKMailKlient {
public:
    explicit TKMailKlient(const TKMailServer& server);
    virtual ~TKMailKlient();
    TKMailKlient(const TKMailKlient&) = delete;
    TKMailKlient& operator=(const TKMailKlient&) = delete;

    const TKMailServer& Server() const { return FServer; }
    void SetServer(const TKMailServer& server) { FServer = server; }
    bool Pripojeno() const;
    bool Sifrovano() const { return FSifrovano; }
    // The last error: the socket's text, or the server's refusing answer.
    QString PosledniChyba() const { return FChyba; }
    // Set when the login went over a connection without TLS.
    QString Varovani() const { return FVarovani; }

    // The connection's state: true when connected, false when it closed
    // (also when the server dropped it).
    std::function<void(bool)> OnStavSpojeni;

protected:
    // Opens the connection (TLS at once when asked); raises on failure.
    void Otevri();
    void Zavri();
    void ZapniTls();
    void PosliRadek(const QByteArray& radek);
    void PosliData(const QByteArray& data);
    // A line without its CRLF; raises when the connection ends or times out.
    QByteArray CtiRadek();
    [[noreturn]] void Selhani(const QString& co);
    void SetChyba(const QString& chyba) { FChyba = chyba; }
    void SetVarovani(const QString& varovani) { FVarovani = varovani; }
    QString NazevServeru() const;

private:
    void ZmenaStavu(bool pripojeno);

    TKMailServer FServer;
    std::unique_ptr<QSslSocket> FSocket;
    bool FSifrovano = false;
    bool FHlasenoPripojeni = false;
    QString FChyba;
    QString FVarovani;
};
