#pragma once

#include "kernel/KernelTypes.h"

#include <QString>
#include <QTemporaryDir>

namespace test {

// A PostgreSQL cluster of its own on a free TCP port of 127.0.0.1 that takes
// only TLS connections with SCRAM passwords, its certificate signed by a
// certificate authority the test makes ("localhost" is its only name). A
// second, foreign authority is made beside it. Started on construction,
// stopped and deleted on destruction; failures throw std::runtime_error.
class TTlsTestServer {
public:
    static constexpr const char* SuperUser = "postgres";
    static constexpr const char* DatabaseName = "lumravia";

    TTlsTestServer();
    ~TTlsTestServer();
    TTlsTestServer(const TTlsTestServer&) = delete;
    TTlsTestServer& operator=(const TTlsTestServer&) = delete;

    int Port() const { return FPort; }
    QString Password() const { return FPassword; }
    QString CaCertFile() const;
    QString ForeignCaCertFile() const;
    // Host "localhost", full verification against the test's authority.
    TServerProfile Profile() const;
    // Runs plain SQL as the superuser over the cluster's socket.
    void Sql(const QString& sql) const;
    // Turns TLS off (or on again) without a restart.
    void SetSsl(bool on) const;

private:
    QString Dir() const { return FDir.path(); }
    void MakeCertificates() const;
    void MakeCluster();
    int Run(const QString& program, const QStringList& arguments, bool asServer) const;

    QTemporaryDir FDir;
    int FPort = 0;
    QString FPassword;
};

} // namespace test
