#pragma once

// What the kernel benchmarks share: a private server for the run, logins
// through the kernel and through plain libpq, and a reporter that prints the
// ratio of a kernel benchmark to its libpq twin.
#include "kernel/Kernel.h"
#include "kernel/TLocalServer.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <libpq-fe.h>
#include <map>
#include <string>

namespace bench {

inline TLocalServer* server = nullptr;
inline QString password;

inline PGconn* PlainConnect()
{
    const TServerProfile profile = server->Profile();
    const QByteArray host = profile.Host.toUtf8();
    const QByteArray port = QByteArray::number(profile.Port);
    const QByteArray database = profile.Database.toUtf8();
    const QByteArray secret = password.toUtf8();
    const char* keywords[] = {"host", "port", "dbname", "user", "password", nullptr};
    const char* values[] = {host.constData(), port.constData(), database.constData(), TLocalServer::SuperUser, secret.constData(), nullptr};
    return PQconnectdbParams(keywords, values, 0);
}

inline cdp_t KernelLogin()
{
    cdp_t cdp = cdp_alloc();
    cd_connect_profile(cdp, QStringLiteral("bench"), server->Profile());
    if (cd_Login(cdp, QString::fromLatin1(TLocalServer::SuperUser), password))
        std::fprintf(stderr, "login failed: %d\n", cd_Sz_error(cdp));
    return cdp;
}

// Keeps the mean time of every run to print the ratios at the end.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                Times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatio(const char* kernel, const char* libpq) const
    {
        const auto k = Times.find(kernel);
        const auto p = Times.find(libpq);
        if (k != Times.end() && p != Times.end() && p->second > 0)
            std::printf("%s / %s: %.2f\n", kernel, libpq, k->second / p->second);
    }

    std::map<std::string, double> Times;
};

} // namespace bench
