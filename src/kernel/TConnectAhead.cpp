#include "kernel/TConnectAhead.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <poll.h>
#include <string>
#include <sys/eventfd.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace kernel {

TConnectSettings SettingsOf(PGconn* login)
{
    TConnectSettings settings;
    PQconninfoOption* options = PQconninfo(login);
    if (!options)
        return settings;
    for (PQconninfoOption* o = options; o->keyword; ++o) {
        if (o->val && *o->val)
            settings.emplace_back(o->keyword, o->val);
    }
    PQconninfoFree(options);
    return settings;
}

namespace {

// libpq's keyword and value arrays of the settings, ended by nulls.
struct TKeywords {
    explicit TKeywords(const TConnectSettings& settings)
    {
        for (const auto& [keyword, value] : settings) {
            Keywords.push_back(keyword.c_str());
            Values.push_back(value.c_str());
        }
        Keywords.push_back(nullptr);
        Values.push_back(nullptr);
    }
    std::vector<const char*> Keywords;
    std::vector<const char*> Values;
};

// The settings' connect_timeout as libpq takes it (at least 2 s), in
// milliseconds; -1 for none.
int TimeoutMs(const TConnectSettings& settings)
{
    for (const auto& [keyword, value] : settings)
        if (keyword == "connect_timeout") {
            const int seconds = std::atoi(value.c_str());
            return seconds > 0 ? std::max(seconds, 2) * 1000 : -1;
        }
    return -1;
}

// Whether the socket became ready for what the poll wants before the
// deadline, and nothing was written to cancel meanwhile.
bool AwaitSocket(PGconn* conn, PostgresPollingStatusType status, int cancel,
                 std::chrono::steady_clock::time_point deadline, bool limited)
{
    for (;;) {
        int waitMs = -1;
        if (limited) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return false;
            waitMs = int(left.count());
        }
        pollfd fds[] = {{PQsocket(conn), short(status == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0},
                        {cancel, POLLIN, 0}};
        const int ready = poll(fds, 2, waitMs);
        if (ready < 0 && errno == EINTR)
            continue;
        return ready > 0 && !(fds[1].revents & POLLIN);
    }
}

// The connection made as PQconnectdbParams makes it, given up (null) when
// something is written to cancel (an eventfd; -1 for none) or its
// connect_timeout passes: then the login connects itself, with libpq's own
// message. Only a host name's look-up is not cut short.
PGconn* ConnectUnlessCancelled(const TConnectSettings& settings, int cancel)
{
    const TKeywords k(settings);
    PGconn* conn = PQconnectStartParams(k.Keywords.data(), k.Values.data(), 0);
    if (!conn || PQstatus(conn) == CONNECTION_BAD)
        return conn;
    const int timeoutMs = TimeoutMs(settings);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    PostgresPollingStatusType status = PGRES_POLLING_WRITING;
    while (status != PGRES_POLLING_OK && status != PGRES_POLLING_FAILED) {
        if (!AwaitSocket(conn, status, cancel, deadline, timeoutMs >= 0)) {
            PQfinish(conn);
            return nullptr;
        }
        status = PQconnectPoll(conn);
    }
    return conn;
}

} // namespace

PGconn* ConnectWith(const TConnectSettings& settings)
{
    if (settings.empty())
        return nullptr;
    const TKeywords k(settings);
    return PQconnectdbParams(k.Keywords.data(), k.Values.data(), 0);
}

namespace {

// The login's connection made ahead: its settings, the thread making it and
// the eventfd that tells the thread to give up.
struct TLoginAhead {
    std::mutex Lock;
    TConnectSettings Settings;
    std::future<PGconn*> Connection;
    int Cancel = -1;

    // An untaken connection goes with the program, its attempt given up.
    ~TLoginAhead() { Close(); }
    // The thread's connection once it ends, told to give up first unless
    // the connection is wanted.
    PGconn* Take(bool wanted)
    {
        PGconn* conn = nullptr;
        if (Connection.valid()) {
            const std::uint64_t one = 1;
            if (!wanted && Cancel >= 0 && write(Cancel, &one, sizeof one) < 0) {
                // Unwritten, the thread ends at its timeout.
            }
            conn = Connection.get();
        }
        if (Cancel >= 0)
            close(Cancel);
        Cancel = -1;
        Settings.clear();
        return conn;
    }
    // Nobody takes it: the program's end or another login does not wait for
    // a server that keeps the attempt waiting.
    void Close() { PQfinish(Take(false)); }
};

TLoginAhead& LoginAhead()
{
    static TLoginAhead ahead;
    return ahead;
}

void Run(PGconn* conn, const char* sql, const char* value = nullptr)
{
    PQclear(PQexecParams(conn, sql, value ? 1 : 0, nullptr, &value, nullptr, nullptr, 0));
}

} // namespace

void StartLoginAhead(TConnectSettings settings)
{
    TLoginAhead& ahead = LoginAhead();
    const std::lock_guard<std::mutex> guard(ahead.Lock);
    ahead.Close();
    if (settings.empty())
        return;
    ahead.Cancel = eventfd(0, EFD_CLOEXEC);
    try {
        ahead.Connection = std::async(std::launch::async,
                                      [settings, cancel = ahead.Cancel] { return ConnectUnlessCancelled(settings, cancel); });
        ahead.Settings = std::move(settings);
    } catch (const std::system_error&) {
        // Without a thread the login connects when it comes.
        ahead.Take(false);
    }
}

PGconn* TakeLoginAhead(const TConnectSettings& settings)
{
    TLoginAhead& ahead = LoginAhead();
    const std::lock_guard<std::mutex> guard(ahead.Lock);
    if (!ahead.Connection.valid())
        return nullptr;
    if (ahead.Settings != settings) {
        ahead.Close();
        return nullptr;
    }
    return ahead.Take(true);
}

PGconn* ConnectLike(PGconn* login)
{
    return ConnectWith(SettingsOf(login));
}

TConnectAhead::TConnectAhead(PGconn* login, const QByteArray& warmUp) : TConnectAhead(SettingsOf(login), warmUp) {}

TConnectAhead::TConnectAhead(TConnectSettings settings, const QByteArray& warmUp)
{
    FConnection = std::async(std::launch::async,
        [settings = std::move(settings), path = FPath.get_future(), warmUp = warmUp.toStdString()]() mutable {
            PGconn* conn = ConnectWith(settings);
            // The path is always given: at the latest by the taker or the destructor.
            const std::string searchPath = path.get();
            if (!conn || PQstatus(conn) != CONNECTION_OK || searchPath.empty())
                return conn;
            PQsetNoticeProcessor(conn, [](void*, const char*) {}, nullptr);
            Run(conn, "SELECT set_config('search_path', $1, false)", searchPath.c_str());
            Run(conn, warmUp.c_str());
            return conn;
        });
}

TConnectAhead::~TConnectAhead()
{
    // Nothing to warm up for a login that ends: the thread only connects.
    SelectPath({});
    if (FConnection.valid())
        PQfinish(FConnection.get());
}

void TConnectAhead::SelectPath(const QByteArray& searchPath)
{
    std::call_once(FPathGiven, [&] { FPath.set_value(searchPath.toStdString()); });
}

PGconn* TConnectAhead::Take(const QByteArray& searchPath)
{
    SelectPath(searchPath);
    return FConnection.get();
}

} // namespace kernel
