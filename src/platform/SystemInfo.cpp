/*
 * Finds the folders the program keeps its files in and offers small helpers for file names and
 * files. Most folder functions look at an environment variable first and fall back to a place
 * under the home or temporary folder. The name helpers work on the text alone and share one search
 * for the last slash, while the file helpers ask the file system. The runtime folder is accepted
 * only after its type, owner and mode are checked, and OpenRegularFile checks the descriptor it
 * has already opened, so the check and the later reading concern the same file.
 */
#include "platform/SystemInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QtGlobal>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A variable set to an empty string counts as unset.
QString EnvOr(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

// Cleaning drops a trailing slash, so callers can append their own part: /data/ gives /data, then
// /data/lumravia.
QString HomeSubdir(const char* envName, const QString& homeRelative)
{
    return QDir::cleanPath(EnvOr(envName, QDir::homePath() + u'/' + homeRelative));
}

// Gives -1 when there is no slash; callers add 1 to it and so start at 0, which takes in the whole
// name.
int LastDelimiter(const QString& fileName)
{
    return fileName.lastIndexOf(u'/');
}

} // namespace

QString GetComputerName()
{
    return EnvOr("COMPUTERNAME", QSysInfo::machineHostName());
}

QString GetTempDir()
{
    return QDir::cleanPath(QDir::tempPath());
}

QString GetUserDataDir()
{
    return HomeSubdir("XDG_DATA_HOME", QStringLiteral(".local/share")) + QStringLiteral("/lumravia");
}

namespace {

// The folder as one the user alone owns and reaches: made 0700 when
// missing; an existing one must be no link, owned by the user and closed
// to group and others.
bool PrivateFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // A folder that already exists is no failure here; the checks below decide whether it will do.
    if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    // lstat does not follow a link, so a link to a good folder still fails S_ISDIR.
    return ::lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
           && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

} // namespace

QString GetUserRuntimeDir(QString* refused)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The user id keeps the folders of different users apart in the shared temporary folder, as in
    // /tmp/lumravia-1000.
    const QString folder = !runtime.isEmpty() && QFileInfo(runtime).isDir()
                               ? QDir::cleanPath(runtime) + QStringLiteral("/lumravia")
                               : GetTempDir() + QStringLiteral("/lumravia-") + QString::number(::geteuid());
    // Cleared before any return, so a name left from an earlier call cannot pass for a refusal.
    if (refused)
        refused->clear();
    if (PrivateFolder(folder))
        return folder;
    // Somebody else made it first: a folder under the home, where nobody
    // else makes folders.
    const QString own = HomeSubdir("XDG_CACHE_HOME", QStringLiteral(".cache")) + QStringLiteral("/lumravia");
    // PrivateFolder makes a single level, so mkpath has to create the folders above run first.
    if (!QDir().mkpath(own) || !PrivateFolder(own + QStringLiteral("/run")))
        return QString();
    if (refused)
        *refused = folder;
    return own + QStringLiteral("/run");
}

QString GetConfigDir()
{
    const QString explicitDir = qEnvironmentVariable("LUMRA_CONFIG_DIR");
    // This folder is taken as given, with no lumravia part added.
    if (!explicitDir.isEmpty())
        return QDir::cleanPath(explicitDir);
    return HomeSubdir("XDG_CONFIG_HOME", QStringLiteral(".config")) + QStringLiteral("/lumravia");
}

QString GetProgramDir()
{
    return QCoreApplication::applicationDirPath();
}

QString ExtractFileName(const QString& fileName)
{
    return fileName.mid(LastDelimiter(fileName) + 1);
}

QString ExtractFilePath(const QString& fileName)
{
    return fileName.left(LastDelimiter(fileName) + 1);
}

QString ExtractFileDir(const QString& fileName)
{
    const int pos = LastDelimiter(fileName);
    // The root folder keeps its slash, as a drive root did.
    return fileName.left(pos == 0 ? 1 : qMax(pos, 0));
}

QString ExtractFileExt(const QString& fileName)
{
    const int dot = fileName.lastIndexOf(u'.');
    // A dot counts only after the last slash: in "/a.d/b" the dot is at 2 and the slash at 4, so
    // there is no extension. A name such as ".profile" is all extension.
    return dot > LastDelimiter(fileName) ? fileName.mid(dot) : QString();
}

QString ChangeFileExt(const QString& fileName, const QString& extension)
{
    const int dot = fileName.lastIndexOf(u'.');
    // The extension brings its own dot: "a.txt" with ".bak" gives "a.bak", and an empty one just
    // strips ".txt".
    const QString stem = dot > LastDelimiter(fileName) ? fileName.left(dot) : fileName;
    return stem + extension;
}

QString IncludeTrailingPathDelimiter(const QString& path)
{
    return path.endsWith(u'/') ? path : path + u'/';
}

QString ExcludeTrailingPathDelimiter(const QString& path)
{
    // The length check keeps the root "/" whole.
    return path.endsWith(u'/') && path.size() > 1 ? path.chopped(1) : path;
}

bool FileExists(const QString& fileName)
{
    const QFileInfo info(fileName);
    return info.exists() && !info.isDir();
}

bool DirectoryExists(const QString& dir)
{
    return !dir.isEmpty() && QFileInfo(dir).isDir();
}

bool ForceDirectories(const QString& dir)
{
    return !dir.isEmpty() && QDir().mkpath(dir);
}

bool DeleteFile(const QString& fileName)
{
    return FileExists(fileName) && QFile::remove(fileName);
}

QString GetTempFileName(const QString& dir, const QString& prefix)
{
    const QString folder = dir.isEmpty() ? GetTempDir() : ExcludeTrailingPathDelimiter(dir);
    QTemporaryFile file(folder + u'/' + prefix + QStringLiteral("XXXXXX.tmp"));
    // Without this the file would be deleted when the local object goes out of scope, before the
    // caller could use the name.
    file.setAutoRemove(false);
    return file.open() ? file.fileName() : QString();
}

TRegularFileOpen OpenRegularFile(QFile& file, const QString& fileName)
{
    // O_NONBLOCK lets the open of a FIFO return without a writer; it is cleared again once the
    // file proves regular. O_NOCTTY keeps a terminal from becoming the controlling one, and
    // O_CLOEXEC keeps the descriptor out of programs started later.
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return TRegularFileOpen::Failed;
    struct stat info {};
    const bool known = ::fstat(fd, &info) == 0;
    if (!known || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return known ? TRegularFileOpen::NotRegular : TRegularFileOpen::Failed;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The descriptor belongs to this function until this open succeeds, so the failing paths close
    // it; afterwards the QFile closes it.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return TRegularFileOpen::Failed;
    }
    return TRegularFileOpen::Opened;
}
