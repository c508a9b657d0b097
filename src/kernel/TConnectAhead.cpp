#include "kernel/TConnectAhead.h"

#include <string>
#include <utility>
#include <vector>

namespace kernel {

namespace {

using TSettings = std::vector<std::pair<std::string, std::string>>;

TSettings SettingsOf(PGconn* login)
{
    TSettings settings;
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

PGconn* Connect(const TSettings& settings)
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

void Run(PGconn* conn, const char* sql, const char* value = nullptr)
{
    PQclear(PQexecParams(conn, sql, value ? 1 : 0, nullptr, &value, nullptr, nullptr, 0));
}

} // namespace

PGconn* ConnectLike(PGconn* login)
{
    return Connect(SettingsOf(login));
}

TConnectAhead::TConnectAhead(PGconn* login, const QByteArray& searchPath, const QByteArray& warmUp)
{
    FConnection = std::async(std::launch::async,
        [settings = SettingsOf(login), path = searchPath.toStdString(), warmUp = warmUp.toStdString()] {
            PGconn* conn = Connect(settings);
            if (!conn || PQstatus(conn) != CONNECTION_OK)
                return conn;
            PQsetNoticeProcessor(conn, [](void*, const char*) {}, nullptr);
            Run(conn, "SELECT set_config('search_path', $1, false)", path.c_str());
            Run(conn, warmUp.c_str());
            return conn;
        });
}

TConnectAhead::~TConnectAhead()
{
    if (FConnection.valid())
        PQfinish(FConnection.get());
}

PGconn* TConnectAhead::Take()
{
    return FConnection.get();
}

} // namespace kernel
