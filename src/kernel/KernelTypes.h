#pragma once

#include <QString>
#include <array>
#include <cstdint>

// Types shared by every call of the client kernel.

// The client handle: one per connection (and one per event thread). Opaque to
// callers; null means none. Every call takes it first.
struct cd_t;
using cdp_t = cd_t*;

// An object's number within its category; NOOBJECT means none.
using tobjnum = int32_t;
using tcateg = int;
constexpr tobjnum NOOBJECT = -1;

// A record number of a table or cursor; NORECNUM means none.
using trecnum = int32_t;
constexpr trecnum NORECNUM = -1;

// Object categories.
constexpr tcateg CATEG_TABLE = 0;
constexpr tcateg CATEG_USER = 1;
constexpr tcateg CATEG_VIEW = 3;
constexpr tcateg CATEG_APPL = 7;
constexpr tcateg CATEG_GROUP = 9;
constexpr tcateg CATEG_ROLE = 10;
constexpr tcateg CATEG_PROC = 16;
constexpr tcateg CATEG_TRIGGER = 17;
constexpr tcateg CATEG_FOLDER = 19;
constexpr tcateg CATEG_SEQ = 23;
constexpr tcateg CATEG_CURSOR = 27;

// The 12-byte identifier of an application (and of a user).
using WBUUID = std::array<uint8_t, 12>;

// Server profile of a registered server: a Unix-socket folder or a host, the
// port and the database that holds the server's applications, and how the
// connection to a host is secured (libpq's sslmode and certificate files).
struct TServerProfile {
    QString Host;
    int Port = 5432;
    QString Database;
    QString SslMode;    // empty: the default for the host
    QString SslRootCert;
    QString SslCert;
    QString SslKey;

    QString TargetSessionAttrs; // empty: libpq's "any", the first server of a host list that answers

    // A socket folder is an absolute path. libpq reads a host with a comma
    // as a list and tries each entry, so only a single entry can be a
    // socket alone: "/nope,127.0.0.1" falls through to TCP.
    bool IsLocalSocket() const
    {
        return Host.isEmpty() || (Host.startsWith(QLatin1Char('/')) && !Host.contains(QLatin1Char(',')));
    }
    // A host is fully verified unless the registration says otherwise: a
    // password must never go to a server that merely claims the name. libpq
    // uses no TLS over a socket, so a host list with a socket entry among
    // TCP hosts verifies every TCP entry and still reaches the socket.
    QString EffectiveSslMode() const
    {
        if (!SslMode.isEmpty())
            return SslMode;
        return IsLocalSocket() ? QStringLiteral("disable") : QStringLiteral("verify-full");
    }
};
