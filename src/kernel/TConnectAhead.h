#pragma once

#include <QByteArray>
#include <future>
#include <libpq-fe.h>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace kernel {

// libpq's connection keywords with their values.
using TConnectSettings = std::vector<std::pair<std::string, std::string>>;

// A further connection of a login, made in a thread of its own while the
// login's connection goes on with its work: connect and authentication, the
// search path, then a statement that lets the new server process pay the
// first use of what it will run (whose failure changes nothing). libpq
// serves one connection per thread, and the thread only touches its own.
// The thread may start before the login has selected its application: it
// connects, then waits for the search path (SelectPath) before it runs
// anything, since the warm-up belongs to the application.
class TConnectAhead {
public:
    // Reads the login's settings (with the password libpq keeps in memory)
    // on the caller's thread.
    TConnectAhead(PGconn* login, const QByteArray& warmUp);
    // With the settings the login itself connects with, beside it.
    TConnectAhead(TConnectSettings settings, const QByteArray& warmUp);
    // Waits for the thread; a connection never taken is closed.
    ~TConnectAhead();
    TConnectAhead(const TConnectAhead&) = delete;
    TConnectAhead& operator=(const TConnectAhead&) = delete;

    // The search path the thread runs its warm-up with; only the first one
    // given counts (the taker sets the path it needs anyway).
    void SelectPath(const QByteArray& searchPath);
    // Waits for the thread and hands the connection over: null when libpq
    // gave none, else one that may have failed (PQstatus says). A path not
    // selected yet is the one given here.
    PGconn* Take(const QByteArray& searchPath);

private:
    std::once_flag FPathGiven;
    std::promise<std::string> FPath;
    std::future<PGconn*> FConnection;
};

// A login's own connection made ahead of the login, on a thread of its own,
// while the program builds its windows: one at a time for the process. The
// login that asks with exactly the same settings (server, user, password,
// TLS) takes it; any other login closes it, and so does the program's end.
// Closed while it still connects, the attempt is given up at once rather
// than waited for (up to its connect_timeout with a server that does not
// answer); given up at its timeout, the login connects itself.
void StartLoginAhead(TConnectSettings settings);
// The connection made ahead with these settings, waited for (null when none
// was, or it was made with other settings); the caller checks PQstatus.
PGconn* TakeLoginAhead(const TConnectSettings& settings);

// A new connection with the settings of the login's (null when they cannot
// be read); the caller checks PQstatus.
PGconn* ConnectLike(PGconn* login);
// The same in two halves, for a connection made on another thread: the
// login's settings (with its password) read where the login is used, the
// connection (null without settings) made with them anywhere.
TConnectSettings SettingsOf(PGconn* login);
PGconn* ConnectWith(const TConnectSettings& settings);

} // namespace kernel
