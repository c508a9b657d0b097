// Password files: written for the owner only, refused once others may read them.
#include "platform/SecretFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Qt reports the owner's rights a second time as those of the current user, so an exact comparison
// needs both sets of flags.
constexpr QFileDevice::Permissions Vlastnik = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
    | QFileDevice::WriteUser;

TEST(SecretFile, ReadOnlyWhileTheOwnersOnly)
{
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("heslo"));
    // A missing file gives an empty result, not an exception.
    EXPECT_EQ(ReadSecretFile(cesta), QByteArray()); // no file yet
    WriteSecretFile(cesta, "tajne\n");
    EXPECT_EQ(QFile::permissions(cesta), Vlastnik);
    EXPECT_EQ(ReadSecretFile(cesta), QByteArray("tajne\n"));
    struct TPripad {
        QFileDevice::Permissions Navic;
        const char* Prava;
    };
    // Each row adds rights to 0600: group read is 0040 and read by others 0004, which makes 0644.
    // Writing by others alone, 0602, is enough for a refusal.
    const TPripad pripady[] = {
        {QFileDevice::ReadGroup | QFileDevice::ReadOther, "0644"},
        {QFileDevice::ReadGroup, "0640"},
        {QFileDevice::WriteOther, "0602"},
    };
    for (const TPripad& p : pripady) {
        ASSERT_TRUE(QFile::setPermissions(cesta, Vlastnik | p.Navic));
        // Caught by hand because the message is compared too; it must name the path twice and the
        // rights in octal.
        try {
            ReadSecretFile(cesta);
            ADD_FAILURE() << p.Prava << " was read";
        } catch (const ESecretFileError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Soubor s heslem %1 smějí číst nebo měnit i jiní uživatelé (práva %2), "
                                                  "proto se nepoužije. Omezte jej na vlastníka příkazem: chmod 600 %1")
                                       .arg(cesta, QLatin1String(p.Prava)));
        }
    }
    // Writing it again restricts it again.
    WriteSecretFile(cesta, "nove");
    // The loop left the file at 0602, so this read succeeds only if writing also tightened a file
    // that already existed.
    EXPECT_EQ(ReadSecretFile(cesta), QByteArray("nove"));
    // A folder in place of the file is an error, unlike a missing file.
    EXPECT_THROW(ReadSecretFile(slozka.path()), ESecretFileError);
}

TEST(SecretFile, PrivateDirectoryIsMadeAndTightened)
{
    QTemporaryDir slozka;
    // Neither a nor b exists yet, so the parent has to be made as well.
    const QString nova = slozka.filePath(QStringLiteral("a/b"));
    const QFileDevice::Permissions jenVlastnik = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    ASSERT_TRUE(ForcePrivateDirectory(nova));
    EXPECT_EQ(QFile::permissions(nova), jenVlastnik);
    // Opened to 0755, so the second call has to restrict an existing folder to 0700.
    ASSERT_TRUE(QFile::setPermissions(nova, jenVlastnik | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                | QFileDevice::ReadOther | QFileDevice::ExeOther));
    ASSERT_TRUE(ForcePrivateDirectory(nova));
    EXPECT_EQ(QFile::permissions(nova), jenVlastnik);
    EXPECT_FALSE(ForcePrivateDirectory(QString()));
}

} // namespace
