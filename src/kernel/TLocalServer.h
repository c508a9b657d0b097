#pragma once

#include "kernel/KernelTypes.h"

#include <QString>
#include <QStringList>
#include <memory>

// The embedded database server: a private PostgreSQL cluster reached only
// through a Unix socket in a folder of its own. Its state folder holds the
// cluster's location and the superuser's random password (mode 0600). Run as
// root, the cluster lives in a fresh folder under /tmp owned by the postgres
// system user, since PostgreSQL refuses to run as root. Failures raise
// Exception.
class TLocalServer {
public:
    static constexpr const char* SuperUser = "postgres";
    static constexpr const char* DatabaseName = "lumravia";

    explicit TLocalServer(const QString& stateDir);

    // The user's own server: the data folder of the user, "lumravia/server".
    static QString DefaultDir();
    // The server's programs (initdb, pg_ctl): LUMRA_PG_BINDIR, else pg_config's.
    static QString PgBinDir();

    QString StateDir() const { return FStateDir; }
    bool Exists() const;
    bool Running() const;
    TServerProfile Profile() const;
    QString PasswordFile() const;
    QString Password() const;

    // Creates the cluster when there is none, starts it and makes sure the
    // server database with the system schema exists. Ephemeral clusters
    // (tests) trade durability for speed.
    void Start(bool ephemeral = false);
    void Stop();
    // Stops the server and deletes the cluster and its state, also of a
    // cluster whose creation broke off. A folder that the state names as the
    // cluster is deleted only when it is this server's (it carries the mark
    // naming this state folder, or is empty); else nothing is and Exception
    // says why. A cluster folder that cannot be emptied yet stays recorded,
    // with its mark, for the next Start or Drop, and Exception says so.
    // Start, Stop and Drop of one state folder wait for each other.
    void Drop();
    // Creates a database of the running server when missing and applies the
    // system schema to it.
    void CreateDatabase(const QString& name);
    void DropDatabase(const QString& name);

private:
    using THandle = std::unique_ptr<cd_t, void (*)(cdp_t)>;
    THandle SuperuserLogin(const QString& database) const;
    static void Check(cdp_t cdp, bool failed, const QString& database);
    QString ClusterDir() const;
    QString DataDir() const;
    QString SocketDir() const;
    // Creation records its cluster folder first and removes everything when
    // it fails; a crashed one leaves a half-made cluster that Exists() denies
    // and that Drop() and the next Create() remove.
    void Create(bool ephemeral);
    void MakeCluster(const QString& cluster, bool ephemeral);
    void AddMonitoringSettings() const;
    QString NewClusterDir(bool ephemeral) const;
    bool IsOwnCluster(const QString& cluster) const;
    void RefuseForeignCluster() const;
    void RemoveFiles();
    void StopServer();
    int Run(const QString& program, const QStringList& arguments, QString* output = nullptr) const;

    QString FStateDir;
};
