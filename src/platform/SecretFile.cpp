/*
 * Stores a secret in a file and reads it back, with the permission bits as the gate: writing
 * narrows the file to its owner, and reading goes on only when no group or other bit is set.
 * Failures raise a Czech message, while the folder helper just returns false.
 */
#include "platform/SecretFile.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

void WriteSecretFile(const QString& path, const QByteArray& secret)
{
    QFile file(path);
    // A step runs only when the one before it succeeded, so a failed setPermissions leaves the
    // secret unwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(secret) != secret.size())
        throw ESecretFileError(QStringLiteral("Nelze zapsat soubor %1: %2").arg(path, file.errorString()));
}

QByteArray ReadSecretFile(const QString& path)
{
    struct stat info {};
    if (stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    if (!S_ISREG(info.st_mode))
        throw ESecretFileError(QStringLiteral("Soubor s heslem %1 není obyčejný soubor.").arg(path));
    // Mode 0640 has a group bit and is refused, shown padded as 0640; 0600 passes.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        throw ESecretFileError(
            QStringLiteral("Soubor s heslem %1 smějí číst nebo měnit i jiní uživatelé (práva %2), proto se nepoužije. "
                           "Omezte jej na vlastníka příkazem: chmod 600 %1")
                .arg(path, QString::number(info.st_mode & 0777, 8).rightJustified(4, QLatin1Char('0'))));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ESecretFileError(QStringLiteral("Soubor s heslem %1 nelze přečíst: %2").arg(path, file.errorString()));
    return file.readAll();
}

bool ForcePrivateDirectory(const QString& dir)
{
    return !dir.isEmpty() && QDir().mkpath(dir)
        && QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
