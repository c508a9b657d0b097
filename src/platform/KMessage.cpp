/*
 * Carries one-line messages between processes of one user over a local socket: PosliZpravu writes
 * a line, TKPrijemceZprav reads it, parses it and hands it to the handler. Both ends derive the
 * socket's path from the same three names through AdresaKlienta, so they meet only when the names
 * agree, apart from case. Lines that do not parse are dropped without an answer. Handling is
 * queued, so the receiver's thread needs a running event loop.
 */
#include "platform/KMessage.h"

#include "platform/AppContext.h"
#include "platform/SystemInfo.h"
#include "platform/UserInteraction.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

#include <algorithm>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr TKDruhZpravyOkna VsechnyDruhy[] = {TKDruhZpravyOkna::OpenAvizo, TKDruhZpravyOkna::OpenViewer, TKDruhZpravyOkna::NewMail};
// The longest message line is a name, a blank and 20 digits; a peer that
// sends more without a line end is no client of ours.
constexpr qsizetype NejdelsiRadek = 64;
constexpr int CekaniOdesilateleMs = 1000;

bool JeDesetinneId(QStringView text)
{
    // Checks form only: 20 digits may still exceed 64 bits, which SIdem finds out from toLongLong.
    // Signs and blanks are refused here because toLongLong would accept them.
    if (text.isEmpty() || text.size() > 20)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool MaId(TKDruhZpravyOkna druh)
{
    return druh != TKDruhZpravyOkna::NewMail;
}

// The user of the process at the other end of the connection.
std::optional<unsigned> UzivatelProtistrany(QLocalSocket& spojeni)
{
    // The kernel reports the peer's effective user as of the connection, whatever the peer sends.
    // On failure the empty result equals no user, so PrijmiSpojeni refuses the connection.
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(int(spojeni.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return std::nullopt;
    return unsigned(credentials.uid);
}

} // namespace

QString NazevZpravy(TKDruhZpravyOkna druh)
{
    switch (druh) {
    case TKDruhZpravyOkna::OpenAvizo:
        return QStringLiteral("LUMRA_OPEN_AVIZO");
    case TKDruhZpravyOkna::OpenViewer:
        return QStringLiteral("LUMRA_OPEN_VIEWER");
    case TKDruhZpravyOkna::NewMail:
        break;
    }
    return QStringLiteral("LUMRA_NEW_MAIL");
}

TKParametryZpravy ZabalId(int64_t id)
{
    // The low half goes first: 4294967298 (2^32 + 2) becomes 2 and 1, and RozbalId joins them
    // again. The unsigned type keeps a negative id's sign out of the shift.
    const auto bits = uint64_t(id);
    return {uint32_t(bits & 0xFFFFFFFFu), uint32_t(bits >> 32)};
}

int64_t RozbalId(uint32_t wParam, uint32_t lParam)
{
    return int64_t(uint64_t(wParam) | (uint64_t(lParam) << 32));
}

TKZpravaOkna::TKZpravaOkna(TKDruhZpravyOkna druh, int64_t id)
    : FDruh(druh), FParametry(MaId(druh) ? ZabalId(id) : TKParametryZpravy{})
{
}

QByteArray TKZpravaOkna::Radek() const
{
    QByteArray radek = NazevZpravy(FDruh).toLatin1();
    if (MaId(FDruh))
        radek += ' ' + QByteArray::number(qlonglong(Id()));
    return radek + '\n';
}

std::optional<TKZpravaOkna> TKZpravaOkna::ZRadku(const QByteArray& radek)
{
    const QString text = QString::fromLatin1(radek);
    const qsizetype mezera = text.indexOf(u' ');
    const QStringView nazev = QStringView(text).left(mezera < 0 ? text.size() : mezera);
    for (TKDruhZpravyOkna druh : VsechnyDruhy) {
        if (nazev != NazevZpravy(druh))
            continue;
        // The blank must fit the kind: "LUMRA_NEW_MAIL" may have none, "LUMRA_OPEN_VIEWER 42"
        // needs one. A second blank would end up in the id and fail its digit check.
        if (!MaId(druh))
            return mezera < 0 ? std::optional(TKZpravaOkna(druh)) : std::nullopt;
        return mezera < 0 ? std::nullopt : SIdem(druh, QStringView(text).mid(mezera + 1));
    }
    return std::nullopt;
}

std::optional<TKZpravaOkna> TKZpravaOkna::SIdem(TKDruhZpravyOkna druh, QStringView id)
{
    if (!MaId(druh) || !JeDesetinneId(id))
        return std::nullopt;
    bool ok = false;
    const qlonglong cislo = id.toLongLong(&ok);
    return ok ? std::optional(TKZpravaOkna(druh, cislo)) : std::nullopt;
}

QString AdresaKlienta(const QString& server, const QString& vetev, const QString& uzivatel)
{
    const QString slozka = GetUserRuntimeDir();
    if (slozka.isEmpty())
        return QString();
    // The names may hold any character: the file is named by their digest.
    const QString klic = (server + u'\n' + vetev + u'\n' + uzivatel).toCaseFolded();
    // The line feeds between the names keep "ab", "c" apart from "a", "bc". Of the digest's 64
    // hexadecimal digits 32 are used, which keeps the path short: the system limits socket paths
    // to about a hundred bytes.
    const QByteArray otisk = QCryptographicHash::hash(klic.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return slozka + QStringLiteral("/klient-") + QString::fromLatin1(otisk) + QStringLiteral(".sock");
}

IKZpracovatelZprav::~IKZpracovatelZprav() = default;

TKPrijemceZprav::TKPrijemceZprav(IKZpracovatelZprav& zpracovatel, QObject* parent)
    : QObject(parent), FZpracovatel(zpracovatel), FPovolenyUzivatel(unsigned(::geteuid()))
{
}

TKPrijemceZprav::~TKPrijemceZprav() = default;

bool TKPrijemceZprav::Spust(const QString& server, const QString& vetev, const QString& uzivatel)
{
    // Our own old server must go first, or the probe below would reach it and take the address for
    // occupied.
    Zastav();
    OznamNahradniSlozku();
    const QString adresa = AdresaKlienta(server, vetev, uzivatel);
    auto naslouchani = std::make_unique<QLocalServer>();
    // Takes effect only when set before listen.
    naslouchani->setSocketOptions(QLocalServer::UserAccessOption);
    // The server would silently take the name of a running client over: a
    // socket is replaced only when nobody answers on it (its client ended).
    bool posloucha = false;
    if (!adresa.isEmpty()) {
        QLocalSocket zkouska;
        zkouska.connectToServer(adresa);
        if (!zkouska.waitForConnected(CekaniOdesilateleMs)) {
            QLocalServer::removeServer(adresa);
            posloucha = naslouchani->listen(adresa);
        }
    }
    if (!posloucha) {
        for (TKDruhZpravyOkna druh : {TKDruhZpravyOkna::OpenViewer, TKDruhZpravyOkna::OpenAvizo, TKDruhZpravyOkna::NewMail})
            TAppContext::Current().UserInteraction().ShowMessage(
                QStringLiteral("Nemohu zaregistrovat žádanou zprávu!\r\n") + NazevZpravy(druh));
        return false;
    }
    connect(naslouchani.get(), &QLocalServer::newConnection, this, &TKPrijemceZprav::PrijmiSpojeni);
    FServer = std::move(naslouchani);
    return true;
}

void TKPrijemceZprav::OznamNahradniSlozku()
{
    if (FNahradaOznamena)
        return;
    QString odmitnuta;
    const QString slozka = GetUserRuntimeDir(&odmitnuta);
    if (odmitnuta.isEmpty())
        return;
    // Set only once a refusal is shown, so a later Spust does not repeat the message but still
    // checks while there was none.
    FNahradaOznamena = true;
    TAppContext::Current().UserInteraction().ShowMessage(
        QStringLiteral("Složku %1 vytvořil jiný uživatel nebo ji otevřel ostatním; program ji proto nepoužije "
                       "a zprávy klientovi přijímá přes složku %2.")
            .arg(odmitnuta, slozka));
}

void TKPrijemceZprav::Zastav()
{
    // The accepted sockets are children of the server and are deleted with it, which clears their
    // pointers in FSpojeni. Messages already queued by Predej are still delivered.
    FServer.reset();
}

QString TKPrijemceZprav::Adresa() const
{
    return FServer ? FServer->fullServerName() : QString();
}

void TKPrijemceZprav::PrijmiSpojeni()
{
    while (QLocalSocket* spojeni = FServer->nextPendingConnection()) {
        // The deferred deletion matters: CtiRadky may abort a socket that the loops here still
        // use, and the object lives on until control returns to the event loop.
        connect(spojeni, &QLocalSocket::disconnected, spojeni, &QObject::deleteLater);
        if (UzivatelProtistrany(*spojeni) != FPovolenyUzivatel) {
            spojeni->abort();
            spojeni->deleteLater();
            continue;
        }
        connect(spojeni, &QLocalSocket::readyRead, this, [this, spojeni] { CtiRadky(spojeni); });
        // A sender writes its line before it connects again: the lines of
        // the older connections are in the system's buffers and go first,
        // so that messages are handled in the order they were posted.
        DoctiOtevrena();
        FSpojeni.emplace_back(spojeni);
        // A zero timeout takes in what has already arrived without blocking. The direct call after
        // it reads lines that no readyRead announced, and does nothing if the signal has already
        // read them.
        spojeni->waitForReadyRead(0);
        CtiRadky(spojeni);
    }
}

void TKPrijemceZprav::DoctiOtevrena()
{
    // Sockets deleted since the last call are null here and must go before the loop dereferences
    // the rest.
    std::erase_if(FSpojeni, [](const QPointer<QLocalSocket>& spojeni) { return spojeni.isNull(); });
    for (const QPointer<QLocalSocket>& spojeni : FSpojeni) {
        // A closed connection is not waited on, but lines left in its buffer are still read.
        if (spojeni->state() == QLocalSocket::ConnectedState)
            spojeni->waitForReadyRead(0);
        CtiRadky(spojeni);
    }
}

void TKPrijemceZprav::CtiRadky(QLocalSocket* spojeni)
{
    while (spojeni->canReadLine()) {
        // 64 characters and the line feed just fit; a longer line comes back cut, without its end,
        // and closes the connection.
        const QByteArray radek = spojeni->readLine(NejdelsiRadek + 1);
        if (!radek.endsWith('\n')) {
            spojeni->abort();
            return;
        }
        if (const std::optional<TKZpravaOkna> zprava = TKZpravaOkna::ZRadku(radek.chopped(1)))
            Predej(*zprava);
    }
    // No complete line is left here, so this bounds what a peer can pile up without ever ending a
    // line.
    if (spojeni->bytesAvailable() > NejdelsiRadek)
        spojeni->abort();
}

// The message is captured by value because the reference is gone when the call runs. With this as
// the context object, a pending call is dropped if the receiver is destroyed first.
void TKPrijemceZprav::Predej(const TKZpravaOkna& zprava)
{
    // From the event loop: the handler may open windows, which must not
    // run inside the socket's signal.
    QMetaObject::invokeMethod(this, [this, zprava] { FZpracovatel.ZpracujZpravu(zprava); }, Qt::QueuedConnection);
}

bool PosliZpravu(const QString& server, const QString& vetev, const QString& uzivatel, const TKZpravaOkna& zprava)
{
    const QString adresa = AdresaKlienta(server, vetev, uzivatel);
    if (adresa.isEmpty())
        return false;
    QLocalSocket spojeni;
    spojeni.connectToServer(adresa);
    if (!spojeni.waitForConnected(CekaniOdesilateleMs))
        return false;
    // The line goes to the socket's buffer of the system at once; the
    // client reads it whenever its loop gets to it.
    spojeni.write(zprava.Radek());
    // The wait also returns false when nothing was left to write, hence the second test. True
    // means that the system took the line, not that the client has handled it.
    const bool odeslano = spojeni.waitForBytesWritten(CekaniOdesilateleMs) || spojeni.bytesToWrite() == 0;
    spojeni.disconnectFromServer();
    return odeslano;
}
