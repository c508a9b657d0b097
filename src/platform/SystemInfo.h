#pragma once

#include <QString>

class QFile;

// Where the system keeps its things on this machine, and the file helpers the
// class library offered. Paths use '/'; folder results end without a slash
// unless a function says otherwise.

// The computer's name: the environment variable COMPUTERNAME when set, else
// the host name the system reports.
QString GetComputerName();
// The folder for temporary files ($TMPDIR, else /tmp).
QString GetTempDir();
// The user's data folder: $XDG_DATA_HOME/lumravia, else ~/.local/share/lumravia.
QString GetUserDataDir();
// The settings folder (registry files): $LUMRA_CONFIG_DIR when set, else
// $XDG_CONFIG_HOME/lumravia, else ~/.config/lumravia.
QString GetConfigDir();
// The user's private folder of the system for sockets and short-lived
// files: lumravia in $XDG_RUNTIME_DIR, else lumravia-<uid> in the temporary
// folder. It is made when missing and taken only while it is the user's
// own real folder, open to nobody else (mode 0700). Where another user made
// it first (or opened it to others), lumravia/run in the user's cache folder
// ($XDG_CACHE_HOME, else ~/.cache) stands in, and refused names the folder
// passed over (else it is emptied); empty when neither will do.
QString GetUserRuntimeDir(QString* refused = nullptr);
// The folder holding the running program.
QString GetProgramDir();

// Delphi's file-name helpers with '/' as the path delimiter.
QString ExtractFileName(const QString& fileName);
QString ExtractFilePath(const QString& fileName); // ends with '/' when not empty
QString ExtractFileDir(const QString& fileName);  // without the trailing '/'
QString ExtractFileExt(const QString& fileName);  // with the dot
QString ChangeFileExt(const QString& fileName, const QString& extension);
QString IncludeTrailingPathDelimiter(const QString& path);
QString ExcludeTrailingPathDelimiter(const QString& path);
bool FileExists(const QString& fileName);
bool DirectoryExists(const QString& dir);
bool ForceDirectories(const QString& dir);
bool DeleteFile(const QString& fileName);
// Creates an empty, uniquely named file in dir (the temp folder when empty)
// whose name starts with prefix, and returns its full path; empty when the
// file cannot be created.
QString GetTempFileName(const QString& dir = QString(), const QString& prefix = QStringLiteral("lum"));

// How OpenRegularFile went.
enum class TRegularFileOpen { Opened, Failed, NotRegular };
// Opens the file for reading when it is a regular file: a FIFO, device,
// socket or folder is refused, since reading it may wait for a writer or
// never end. Nothing on the way waits, not even for a FIFO put in the
// file's place meanwhile. The file's size is then file.size().
TRegularFileOpen OpenRegularFile(QFile& file, const QString& fileName);
