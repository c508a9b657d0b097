#include "kernel/TLocalServer.h"

#include "common/QtPrint.h"
#include "platform/Exception.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// A server folder whose initdb is a stand-in: it notes the initial password
// file it was given (and its own process) in a file, then does what the case
// asks. Run as root, the stand-in runs as the postgres user, so its folder is
// open to it.
class LocalServerCreation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Bin.isValid() && State.isValid());
        QFile::setPermissions(Bin.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
        Note = Bin.filePath(QStringLiteral("initdb.note"));
        StateDir = State.filePath(QStringLiteral("server"));
    }

    void FakeInitdb(const QByteArray& then)
    {
        QFile script(Bin.filePath(QStringLiteral("initdb")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nfor a; do case \"$a\" in --pwfile=*) echo \"${a#--pwfile=} $$\" > " + QFile::encodeName(Note)
            + ";; esac; done\n" + then + "\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther);
    }

    // The initial password file the stand-in was given, and its process.
    QStringList Noted() const
    {
        QFile file(Note);
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).split(QLatin1Char(' ')) : QStringList();
    }

    // Running and not a zombie waiting for its reaper.
    static bool Lives(pid_t pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = stat.readAll();
        const qsizetype name = text.lastIndexOf(')');
        return name < 0 || text.mid(name + 2, 1) != "Z";
    }

    // The processes below the process: its children, theirs and so on.
    static QList<pid_t> Descendants(pid_t root)
    {
        QList<pid_t> found{root};
        for (bool more = true; more;) {
            more = false;
            for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
                bool number = false;
                const pid_t pid = pid_t(entry.toInt(&number));
                QFile status(QStringLiteral("/proc/%1/status").arg(entry));
                if (!number || found.contains(pid) || !status.open(QIODevice::ReadOnly))
                    continue;
                for (const QByteArray& line : status.readAll().split('\n'))
                    if (line.startsWith("PPid:") && found.contains(pid_t(line.mid(5).trimmed().toInt()))) {
                        found << pid;
                        more = true;
                    }
            }
        }
        found.removeFirst();
        return found;
    }

    static QString Program() { return qEnvironmentVariable("LUMRA_TEST_BUILD_DIR") + QStringLiteral("/src/kernel/lumra-localserver"); }

    QString RecordedCluster() const
    {
        const QSettings state(StateDir + QStringLiteral("/server.ini"), QSettings::IniFormat);
        return state.value(QStringLiteral("ClusterDir")).toString();
    }

    QTemporaryDir Bin;
    QTemporaryDir State;
    QString Note;
    QString StateDir;
};

// A file that this process cannot delete while the object lives, as one
// that a running process keeps writing: immutable for root, in a folder
// closed to writing for anybody else.
class TUndeletableFile {
public:
    explicit TUndeletableFile(const QString& path) : FPath(path) { FHeld = Hold(true); }
    ~TUndeletableFile()
    {
        if (FHeld)
            Hold(false);
    }
    TUndeletableFile(const TUndeletableFile&) = delete;
    TUndeletableFile& operator=(const TUndeletableFile&) = delete;
    bool Held() const { return FHeld; }

private:
    bool Hold(bool hold) const
    {
        if (geteuid() != 0)
            return QFile::setPermissions(QFileInfo(FPath).path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner
                    | (hold ? QFileDevice::Permissions() : QFileDevice::WriteOwner));
        const int fd = open(QFile::encodeName(FPath).constData(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        bool done = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = hold ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        if (fd >= 0)
            close(fd);
        return done;
    }

    QString FPath;
    bool FHeld = false;
};

TEST_F(LocalServerCreation, AFailedCreationLeavesNothingBehind)
{
    FakeInitdb("exit 1");
    qputenv("LUMRA_PG_BINDIR", QFile::encodeName(Bin.path()));
    TLocalServer server(StateDir);
    EXPECT_THROW(server.Start(true), Exception);
    qunsetenv("LUMRA_PG_BINDIR");
    const QStringList noted = Noted();
    ASSERT_EQ(noted.size(), 2);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(noted[0]).path())) << "the cluster folder is gone";
    EXPECT_FALSE(QFileInfo::exists(StateDir)) << "and the state with the superuser's password";
}

TEST_F(LocalServerCreation, DropCleansUpAfterACrashDuringCreation)
{
    // As initdb, the stand-in goes on after SIGTERM; it has begun the data.
    FakeInitdb("trap '' TERM\nprevious=\nfor a; do [ \"$previous\" = -D ] && mkdir \"$a\" && echo 15 > \"$a/PG_VERSION\"; "
               "previous=$a; done\nexec sleep 60");
    QProcess start;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUMRA_PG_BINDIR"), Bin.path());
    start.setProcessEnvironment(environment);
    start.start(Program(), {QStringLiteral("start"), StateDir});
    ASSERT_TRUE(start.waitForStarted());
    QDeadlineTimer deadline(30000);
    while (Noted().size() < 2 && !deadline.hasExpired())
        QThread::msleep(20);
    const QStringList noted = Noted();
    const QList<pid_t> below = Descendants(pid_t(start.processId()));
    start.kill();
    start.waitForFinished();
    ASSERT_EQ(noted.size(), 2);
    // The killed run's initdb ends with it, and so does whatever else it
    // started (as root no runuser stands between them).
    const pid_t child = pid_t(noted[1].trimmed().toInt());
    EXPECT_TRUE(below.contains(child));
    for (const pid_t pid : below) {
        QDeadlineTimer childDeadline(20000);
        while (Lives(pid) && !childDeadline.hasExpired())
            QThread::msleep(50);
        EXPECT_FALSE(Lives(pid)) << "process " << pid << " outlived the killed run";
        if (Lives(pid))
            kill(pid, SIGKILL);
    }
    const QString cluster = QFileInfo(noted[0]).path();
    ASSERT_TRUE(QFileInfo::exists(noted[0])) << "the crash left the initial password behind";

    TLocalServer server(StateDir);
    EXPECT_FALSE(server.Exists()) << "a half-made cluster is no server";
    {
        // A process of the killed run still writing in the cluster: drop
        // cannot delete it all, says so and keeps it recorded with its mark.
        const TUndeletableFile held(cluster + QStringLiteral("/data/PG_VERSION"));
        if (!held.Held())
            GTEST_SKIP() << "no file here can be kept from deletion";
        EXPECT_THROW(server.Drop(), Exception);
        EXPECT_EQ(RecordedCluster(), cluster);
        EXPECT_TRUE(QFileInfo::exists(cluster + QStringLiteral("/lumra-cluster")));
    }
    // Once it is gone, the next drop deletes the folder.
    server.Drop();
    EXPECT_FALSE(QFileInfo::exists(cluster));
    EXPECT_FALSE(QFileInfo::exists(StateDir));
}

// A state whose server.ini names a folder that is not this server's
// cluster: drop deletes nothing and says so.
TEST_F(LocalServerCreation, DropDeletesOnlyItsOwnCluster)
{
    QTemporaryDir foreign;
    QFile precious(foreign.filePath(QStringLiteral("dulezite.txt")));
    ASSERT_TRUE(precious.open(QIODevice::WriteOnly));
    precious.write("data");
    precious.close();
    ASSERT_TRUE(QDir().mkpath(StateDir));
    {
        QSettings state(StateDir + QStringLiteral("/server.ini"), QSettings::IniFormat);
        state.setValue(QStringLiteral("ClusterDir"), foreign.path());
    }
    QProcess drop;
    drop.start(Program(), {QStringLiteral("drop"), StateDir});
    ASSERT_TRUE(drop.waitForFinished(60000));
    EXPECT_EQ(drop.exitCode(), 1);
    EXPECT_TRUE(QString::fromLocal8Bit(drop.readAllStandardError()).contains(QStringLiteral("není clusterem tohoto serveru")));
    EXPECT_TRUE(QFileInfo::exists(precious.fileName()));
    EXPECT_TRUE(QFileInfo::exists(StateDir + QStringLiteral("/server.ini")));
}

// Two first runs at once: the second waits for the first's cluster and
// both end with the server running.
TEST(LocalServerRuns, TwoFirstRunsAtOnceBothSucceed)
{
    QTemporaryDir state;
    const QString dir = state.filePath(QStringLiteral("server"));
    const QString program = qEnvironmentVariable("LUMRA_TEST_BUILD_DIR") + QStringLiteral("/src/kernel/lumra-localserver");
    QProcess first, second;
    for (QProcess* run : {&first, &second}) {
        run->setProcessChannelMode(QProcess::MergedChannels);
        run->start(program, {QStringLiteral("start"), QStringLiteral("--ephemeral"), dir});
    }
    for (QProcess* run : {&first, &second}) {
        ASSERT_TRUE(run->waitForFinished(180000));
        EXPECT_EQ(run->exitCode(), 0) << run->readAll().toStdString();
    }
    TLocalServer server(dir);
    EXPECT_TRUE(server.Running());
    const QString cluster = server.Profile().Host.chopped(4); // without "/run"
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable() && QStorageInfo(QStringLiteral("/dev/shm")).bytesAvailable() >= (4LL << 30)) {
        EXPECT_TRUE(cluster.startsWith(QStringLiteral("/dev/shm/"))) << cluster.toStdString() << ": a server that dies with its data lives in memory";
    }
    server.Drop();
    EXPECT_FALSE(QFileInfo::exists(cluster));
    EXPECT_FALSE(QFileInfo::exists(dir));
}

} // namespace
