/*
 * Checks on a real temporary directory that TTempFiles makes its own folder under a base path,
 * deletes the files in it on request and removes it when destroyed.
 */
#include "platform/TTempFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns nothing because ASSERT_TRUE can only be used in a function returning void.
void ZapisSoubor(const QString& cesta)
{
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write("x");
}

} // namespace

TEST(TTempFiles, EmptiesItsFolderAndRemovesItAtTheEnd)
{
    QTemporaryDir zaklad;
    QString slozka;
    {
        TTempFiles temp(zaklad.path());
        slozka = temp.Slozka();
        ASSERT_EQ(slozka, zaklad.path() + QStringLiteral("/~chmview/"));
        // Masking leaves the owner's permissions out of the comparison.
        EXPECT_EQ(QFileInfo(slozka).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
                  QFile::Permissions());
        ZapisSoubor(slozka + QStringLiteral("a.htm"));
        ZapisSoubor(slozka + QStringLiteral("b.txt"));
        ASSERT_TRUE(QDir(slozka).mkdir(QStringLiteral("pod")));
        EXPECT_EQ(TTempFiles::NajdiSoubory(slozka + QStringLiteral("*.htm")), QStringList{slozka + QStringLiteral("a.htm")});
        // The subfolder does not count: only the two files match.
        EXPECT_EQ(TTempFiles::NajdiSoubory(slozka + u'*').size(), 2);

        temp.SmazVse();
        EXPECT_TRUE(TTempFiles::NajdiSoubory(slozka + u'*').isEmpty());
        EXPECT_TRUE(QFileInfo(slozka + QStringLiteral("pod")).isDir());
        // Clearing spares subfolders, so the test removes this one itself.
        ASSERT_TRUE(QDir(slozka).rmdir(QStringLiteral("pod")));
        // Left behind so that the destructor has a file to delete before the folder can go.
        ZapisSoubor(slozka + QStringLiteral("c.htm"));
    }
    EXPECT_FALSE(QFileInfo::exists(slozka));
}

TEST(TTempFiles, AFolderThatCannotBeMadeLeavesNone)
{
    QTemporaryDir zaklad;
    const QString soubor = zaklad.filePath(QStringLiteral("soubor"));
    ZapisSoubor(soubor);
    // A file stands where the folder should go.
    TTempFiles temp(soubor);
    EXPECT_TRUE(temp.Slozka().isEmpty());
    // Without a folder, clearing must touch nothing.
    temp.SmazVse();
    EXPECT_TRUE(QFileInfo(soubor).isFile());
}
