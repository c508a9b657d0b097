/*
 * Makes a folder only its owner can enter, lists files by mask, and empties and removes the folder
 * on destruction. An empty FSlozka marks an object without a folder.
 */
#include "platform/TTempFiles.h"

#include "platform/SystemInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TTempFiles::TTempFiles(const QString& zaklad)
{
    const QString koren = zaklad.isEmpty() ? GetUserRuntimeDir() : ExcludeTrailingPathDelimiter(zaklad);
    if (koren.isEmpty())
        return;
    const QString slozka = koren + QStringLiteral("/~chmview");
    // Inside a private folder; made for the user alone all the same.
    if (QDir().mkpath(slozka) && QFile::setPermissions(slozka, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        FSlozka = slozka + u'/';
}

TTempFiles::~TTempFiles()
{
    if (FSlozka.isEmpty())
        return;
    // rmdir removes only an empty folder, so the files must go first.
    SmazVse();
    QDir().rmdir(FSlozka);
}

void TTempFiles::SmazVse()
{
    // Without this check the mask would be a bare "*", which matches the files of the current
    // directory.
    if (FSlozka.isEmpty())
        return;
    for (const QString& soubor : NajdiSoubory(FSlozka + u'*'))
        QFile::remove(soubor);
}

QStringList TTempFiles::NajdiSoubory(const QString& maska)
{
    const QFileInfo info(maska);
    const QString slozka = IncludeTrailingPathDelimiter(info.path());
    QStringList soubory;
    for (const QString& jmeno : QDir(slozka).entryList({info.fileName()}, QDir::Files | QDir::Hidden | QDir::System))
        soubory << slozka + jmeno;
    return soubory;
}
