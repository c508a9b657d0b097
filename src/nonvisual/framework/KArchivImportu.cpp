/*
 * Creates the archive folder next to the file and renames the file into it, stopping at the first
 * step that fails and reporting it through the optional user object.
 */
#include "nonvisual/framework/KArchivImportu.h"

#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKBaseUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool ArchivujImportovanySoubor(const QString& soubor, TKBaseUser* uzivatel)
{
    const QFileInfo info(soubor);
    const QString archiv = QDir(info.absolutePath()).filePath(QStringLiteral("Archiv"));
    // mkdir also answers false when the folder already exists, so only a path that is still not a
    // folder counts as a failure.
    if (!QDir(info.absolutePath()).mkdir(QStringLiteral("Archiv")) && !QFileInfo(archiv).isDir()) {
        if (uzivatel)
            uzivatel->MsgError(QStringLiteral("Nepodařilo se vytvořit podsložku\r\n%1\r\n\r\nImportovaný soubor nebude přesunut.")
                                   .arg(archiv),
                               QString(), 0, kve_Stredni, QString());
        return false;
    }
    // QFile::rename does not overwrite an existing target, hence the free name.
    if (QFile::rename(soubor, DejVolneJmenoSouboru(QDir(archiv).filePath(info.fileName()))))
        return true;
    if (uzivatel)
        uzivatel->MsgError(QStringLiteral("Soubor\r\n%1\r\nse nepodařilo přesunout do archivní podsložky.").arg(soubor),
                           QString(), 0, kve_Stredni, QString());
    return false;
}
