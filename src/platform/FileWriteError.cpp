/*
 * Explains a failed write in Czech, looking at the target folder on disk first and at the device's
 * error code only when the folder is in order.
 */
#include "platform/FileWriteError.h"

#include <QDir>
#include <QFileInfo>

QString FileWriteReason(const QString& file, const QFileDevice& output)
{
    const QFileInfo slozka(QFileInfo(file).absolutePath());
    const QString nazev = QDir::toNativeSeparators(slozka.filePath());
    // Existence is tested first because a missing folder would fail the two later tests as well
    // and get the wrong reason.
    if (!slozka.exists())
        return QStringLiteral("složka %1 neexistuje").arg(nazev);
    if (!slozka.isDir())
        return QStringLiteral("%1 není složka").arg(nazev);
    if (!slozka.isWritable())
        return QStringLiteral("do složky %1 nelze zapisovat").arg(nazev);
    switch (output.error()) {
    case QFileDevice::ResourceError: return QStringLiteral("na disku není dost místa");
    case QFileDevice::PermissionsError: return QStringLiteral("k souboru chybí právo zápisu");
    default: return QStringLiteral("zápis se nezdařil");
    }
}

QString FileWriteError(const QString& file, const QFileDevice& output)
{
    return QStringLiteral("Soubor %1 nelze zapsat: %2").arg(file, FileWriteReason(file, output));
}
