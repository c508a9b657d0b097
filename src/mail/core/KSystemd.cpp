/*
 * Sends one datagram to the Unix socket named in NOTIFY_SOCKET and reports whether its full length
 * was handed over.
 */
#include "mail/core/KSystemd.h"

#include <QtGlobal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

bool OznamSystemd(const QByteArray& zprava)
{
    const QByteArray cesta = qgetenv("NOTIFY_SOCKET");
    sockaddr_un adresa{};
    // The name must leave at least one byte free: the zeroed structure then ends a path with a
    // null.
    if (cesta.isEmpty() || size_t(cesta.size()) >= sizeof adresa.sun_path
        || (cesta.at(0) != '/' && cesta.at(0) != '@'))
        return false;
    adresa.sun_family = AF_UNIX;
    std::memcpy(adresa.sun_path, cesta.constData(), size_t(cesta.size()));
    // An abstract name starts with a null byte and has no terminator, so the length below counts
    // exactly the given bytes: "@ab" adds 3.
    if (cesta.at(0) == '@')
        adresa.sun_path[0] = '\0';
    const socklen_t delka = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(cesta.size()));
    const int s = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    const bool poslano = sendto(s, zprava.constData(), size_t(zprava.size()), MSG_NOSIGNAL,
                             reinterpret_cast<const sockaddr*>(&adresa), delka)
                         == zprava.size();
    close(s);
    return poslano;
}
