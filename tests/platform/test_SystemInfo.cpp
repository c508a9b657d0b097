/*
 * Helpers for file names, folders, temporary files and the places the program uses are tested
 * here. The name helpers work on text alone, the next group works in a temporary folder, and the
 * last one changes environment variables of the whole process and puts them back at its end.
 */
#include "platform/SystemInfo.h"
#include "common/QtPrint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SystemInfo, FileNameHelpers)
{
    struct Case {
        QString path;
        QString name, filePath, dir, ext, changed;
    } cases[] = {
        {"/opt/lum/app.tar.gz", "app.tar.gz", "/opt/lum/", "/opt/lum", ".gz", "/opt/lum/app.tar.ini"},
        {"/opt/lum.d/readme", "readme", "/opt/lum.d/", "/opt/lum.d", "", "/opt/lum.d/readme.ini"},
        {"file.txt", "file.txt", "", "", ".txt", "file.ini"},
        {"/root.txt", "root.txt", "/", "/", ".txt", "/root.ini"},
        {"/dir/", "", "/dir/", "/dir", "", "/dir/.ini"},
        {"", "", "", "", "", ".ini"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtractFileName(c.path), c.name) << c.path.toStdString();
        EXPECT_EQ(ExtractFilePath(c.path), c.filePath) << c.path.toStdString();
        EXPECT_EQ(ExtractFileDir(c.path), c.dir) << c.path.toStdString();
        EXPECT_EQ(ExtractFileExt(c.path), c.ext) << c.path.toStdString();
        EXPECT_EQ(ChangeFileExt(c.path, ".ini"), c.changed) << c.path.toStdString();
    }
    EXPECT_EQ(IncludeTrailingPathDelimiter("/a"), "/a/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/a/"), "/a/");
    EXPECT_EQ(ExcludeTrailingPathDelimiter("/a/"), "/a");
    EXPECT_EQ(ExcludeTrailingPathDelimiter("/"), "/");
}

TEST(SystemInfo, FilesAndFolders)
{
    QTemporaryDir dir;
    const QString deep = dir.filePath("a/b/c");
    EXPECT_FALSE(DirectoryExists(deep));
    EXPECT_TRUE(ForceDirectories(deep));
    EXPECT_TRUE(DirectoryExists(deep));
    EXPECT_FALSE(FileExists(deep));

    // The file is created along with its name, which is why a second call must give another one.
    const QString temp = GetTempFileName(deep, "zal");
    ASSERT_FALSE(temp.isEmpty());
    EXPECT_TRUE(ExtractFileName(temp).startsWith("zal"));
    EXPECT_NE(GetTempFileName(deep, "zal"), temp);
    EXPECT_TRUE(FileExists(temp));
    EXPECT_TRUE(DeleteFile(temp));
    EXPECT_FALSE(DeleteFile(temp));
    EXPECT_FALSE(DeleteFile(deep));

    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A regular file stands where a folder would be needed, so nothing can be made below it.
    EXPECT_FALSE(ForceDirectories(dir.filePath("file/sub")));
    EXPECT_EQ(GetTempFileName(dir.filePath("file")), "");
}

TEST(SystemInfo, FoldersFollowTheEnvironment)
{
    // A variable that is not set is saved as null and unset again at the end. The checks between
    // are not fatal, so a failed one still reaches the restoring loop.
    const QByteArray saved[] = {qgetenv("COMPUTERNAME"), qgetenv("LUMRA_CONFIG_DIR"),
                                qgetenv("XDG_CONFIG_HOME"), qgetenv("XDG_DATA_HOME")};
    qputenv("COMPUTERNAME", "STANICE1");
    EXPECT_EQ(GetComputerName(), "STANICE1");
    qunsetenv("COMPUTERNAME");
    EXPECT_FALSE(GetComputerName().isEmpty());

    qunsetenv("LUMRA_CONFIG_DIR");
    qputenv("XDG_CONFIG_HOME", "/x/conf");
    qputenv("XDG_DATA_HOME", "/x/data/");
    EXPECT_EQ(GetConfigDir(), "/x/conf/lumravia");
    EXPECT_EQ(GetUserDataDir(), "/x/data/lumravia");
    // The program's own variable wins over XDG_CONFIG_HOME and is taken as the complete folder,
    // without lumravia added; only the closing slash goes.
    qputenv("LUMRA_CONFIG_DIR", "/y/cfg/");
    EXPECT_EQ(GetConfigDir(), "/y/cfg");
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("LUMRA_CONFIG_DIR");
    EXPECT_EQ(GetConfigDir(), QDir::homePath() + "/.config/lumravia");
    EXPECT_TRUE(DirectoryExists(GetProgramDir()));
    EXPECT_TRUE(DirectoryExists(GetTempDir()));

    // The order must match that of the saved values, as the two arrays are paired by index.
    const char* names[] = {"COMPUTERNAME", "LUMRA_CONFIG_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
    for (int i = 0; i < 4; ++i) {
        if (saved[i].isNull())
            qunsetenv(names[i]);
        else
            qputenv(names[i], saved[i]);
    }
}
