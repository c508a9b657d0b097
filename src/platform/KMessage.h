#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QLocalServer;
class QLocalSocket;

// The messages that the companion programs (the notifier, the mail-to
// program) and the main client itself post to a running main client. Their
// names are the whole protocol: one line of text per message, the name and,
// for the two opening messages, the id in decimal ("LUMRA_OPEN_VIEWER
// 4294967297"), sent to the client's socket, which is private to the user
// and found by server, branch and user.

enum class TKDruhZpravyOkna { OpenAvizo, OpenViewer, NewMail };

// "LUMRA_OPEN_AVIZO", "LUMRA_OPEN_VIEWER", "LUMRA_NEW_MAIL".
QString NazevZpravy(TKDruhZpravyOkna druh);

// A 64-bit id as the two 32-bit halves the messages carry: the low half in
// WParam, the high one in LParam. Both 0 only for the id 0.
struct TKParametryZpravy {
    uint32_t WParam = 0;
    uint32_t LParam = 0;
    bool operator==(const TKParametryZpravy&) const = default;
};
TKParametryZpravy ZabalId(int64_t id);
int64_t RozbalId(uint32_t wParam, uint32_t lParam);

// One message with its parameters. An id of 0 asks the client only to come
// up; the new mail takes none.
class TKZpravaOkna {
public:
    TKZpravaOkna(TKDruhZpravyOkna druh, int64_t id = 0);

    TKDruhZpravyOkna Druh() const { return FDruh; }
    TKParametryZpravy Parametry() const { return FParametry; }
    int64_t Id() const { return RozbalId(FParametry.WParam, FParametry.LParam); }

    // The message as one line, its end included.
    QByteArray Radek() const;
    // A line without its end; nothing for an unknown name or an id that is
    // not a decimal number of at most 20 characters.
    static std::optional<TKZpravaOkna> ZRadku(const QByteArray& radek);
    // An opening message from the text of its id (a command-line switch's
    // value): nothing unless a decimal number of at most 20 characters.
    static std::optional<TKZpravaOkna> SIdem(TKDruhZpravyOkna druh, QStringView id);

private:
    TKDruhZpravyOkna FDruh;
    TKParametryZpravy FParametry;
};

// The client's socket of a server, branch and user (compared without regard
// to case): a file in the user's runtime folder; empty without one.
QString AdresaKlienta(const QString& server, const QString& vetev, const QString& uzivatel);

// What the client does with the messages that reach it (the global actions
// of the main client; tests record them).
class IKZpracovatelZprav {
public:
    virtual ~IKZpracovatelZprav();
    virtual void ZpracujZpravu(const TKZpravaOkna& zprava) = 0;
};

// The client's end: listens on its socket and hands every message, on the
// thread it lives on (the GUI thread), to the handler, one at a time and in
// the order of arrival, each from the event loop after the line came.
// Connections of another user's processes are refused, and lines that are
// not messages are dropped.
class TKPrijemceZprav : public QObject {
    Q_OBJECT
public:
    explicit TKPrijemceZprav(IKZpracovatelZprav& zpracovatel, QObject* parent = nullptr);
    ~TKPrijemceZprav() override;

    // Starts listening for the server, branch and user; a stale socket of a
    // client that ended is replaced. When the socket cannot be had, the
    // user is told once per message that it cannot be received ("Nemohu
    // zaregistrovat žádanou zprávu!") and false is answered. A runtime
    // folder that another user made first is passed over for the one under
    // the home (GetUserRuntimeDir); the first start that does so says it.
    bool Spust(const QString& server, const QString& vetev, const QString& uzivatel);
    void Zastav();
    QString Adresa() const;
    // The user id whose processes may post: the program's own by default.
    unsigned PovolenyUzivatel() const { return FPovolenyUzivatel; }
    void SetPovolenyUzivatel(unsigned uid) { FPovolenyUzivatel = uid; }

private:
    void PrijmiSpojeni();
    void DoctiOtevrena();
    void CtiRadky(QLocalSocket* spojeni);
    void Predej(const TKZpravaOkna& zprava);
    void OznamNahradniSlozku();

    IKZpracovatelZprav& FZpracovatel;
    std::unique_ptr<QLocalServer> FServer;
    // The connections still open, in the order they came.
    std::vector<QPointer<QLocalSocket>> FSpojeni;
    unsigned FPovolenyUzivatel;
    bool FNahradaOznamena = false;
};

// Posts the message to the running client of the server, branch and user
// and returns at once, without waiting for the client to handle it; false
// when no such client listens (the caller then starts the client with the
// matching command-line switch).
bool PosliZpravu(const QString& server, const QString& vetev, const QString& uzivatel, const TKZpravaOkna& zprava);
