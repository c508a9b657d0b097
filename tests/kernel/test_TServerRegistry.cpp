#include "common/QtPrint.h"
#include "kernel/TServerRegistry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(TServerRegistry, RegisterFindAndRemoveIgnoringCase)
{
    QTemporaryDir dir;
    qputenv("LUMRA_CONFIG_DIR", QFile::encodeName(dir.path()));
    TServerProfile profile;
    profile.Host = QStringLiteral("/run/lumra");
    profile.Port = 5544;
    profile.Database = QStringLiteral("firma");
    TServerRegistry::Register(QStringLiteral("Ucetni"), profile);

    TServerProfile found;
    ASSERT_TRUE(TServerRegistry::Find(QStringLiteral("UCETNI"), found));
    EXPECT_EQ(found.Host, profile.Host);
    EXPECT_EQ(found.Port, 5544);
    EXPECT_EQ(found.Database, QStringLiteral("firma"));
    EXPECT_EQ(TServerRegistry::Names(), QStringList{QStringLiteral("Ucetni")});

    TServerRegistry::Unregister(QStringLiteral("ucetni"));
    EXPECT_FALSE(TServerRegistry::Find(QStringLiteral("Ucetni"), found));
    EXPECT_FALSE(TServerRegistry::Find(QString(), found));
}

} // namespace
