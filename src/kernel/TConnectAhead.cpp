#include "kernel/TConnectAhead.h"

#include <mutex>
#include <string>
#include <system_error>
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

PGconn* ConnectWith(const TConnectSettings& settings)
{
    if (settings.empty())
        return nullptr;
    std::vector<const char*> keywords;
    std::vector<const char*> values;
    for (const auto& [keyword, value] : settings) {
        keywords.push_back(keyword.c_str());
        values.push_back(value.c_str());
    }
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    return PQconnectdbParams(keywords.data(), values.data(), 0);
}

namespace {

// The login's connection made ahead: its settings and the thread making it.
struct TLoginAhead {
    std::mutex Lock;
    TConnectSettings Settings;
    std::future<PGconn*> Connection;

    // An untaken connection goes with the program (its thread waited for).
    ~TLoginAhead() { Close(); }
    void Close()
    {
        if (Connection.valid())
            PQfinish(Connection.get());
        Settings.clear();
    }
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
    try {
        ahead.Connection = std::async(std::launch::async, [settings] { return ConnectWith(settings); });
        ahead.Settings = std::move(settings);
    } catch (const std::system_error&) {
        // Without a thread the login connects when it comes.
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
    ahead.Settings.clear();
    return ahead.Connection.get();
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
