#include "kernel/TLocalServer.h"

#include "common/QtPrint.h"
#include "platform/Exception.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <signal.h>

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

    QTemporaryDir Bin;
    QTemporaryDir State;
    QString Note;
    QString StateDir;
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
    FakeInitdb("exec sleep 60");
    QProcess start;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUMRA_PG_BINDIR"), Bin.path());
    start.setProcessEnvironment(environment);
    start.start(qEnvironmentVariable("LUMRA_TEST_BUILD_DIR") + QStringLiteral("/src/kernel/lumra-localserver"),
        {QStringLiteral("start"), StateDir});
    ASSERT_TRUE(start.waitForStarted());
    QDeadlineTimer deadline(30000);
    while (Noted().size() < 2 && !deadline.hasExpired())
        QThread::msleep(20);
    const QStringList noted = Noted();
    start.kill();
    start.waitForFinished();
    ASSERT_EQ(noted.size(), 2);
    kill(pid_t(noted[1].trimmed().toInt()), SIGKILL);
    const QString cluster = QFileInfo(noted[0]).path();
    ASSERT_TRUE(QFileInfo::exists(noted[0])) << "the crash left the initial password behind";

    TLocalServer server(StateDir);
    EXPECT_FALSE(server.Exists()) << "a half-made cluster is no server";
    server.Drop();
    EXPECT_FALSE(QFileInfo::exists(cluster));
    EXPECT_FALSE(QFileInfo::exists(StateDir));
}

} // namespace
