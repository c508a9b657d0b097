// What a build of a program brings along, read from the build graph: a
// user who builds only the main client (as scripts/demo does) gets what it
// opens at run time.
#include <QDir>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Every file the target's build needs, however deep.
QStringList VstupyCile(const QString& cil)
{
    QProcess ninja;
    ninja.start(QStringLiteral(LUMRA_BUILD_PROGRAM),
                {QStringLiteral("-C"), QStringLiteral(LUMRA_BUILD_DIR), QStringLiteral("-t"), QStringLiteral("inputs"),
                 cil});
    if (!ninja.waitForFinished(60000) || ninja.exitCode() != 0)
        return {};
    return QString::fromUtf8(ninja.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

TEST(ProgramBuild, TheMainClientBuildsItsHelpPages)
{
    if (QStringLiteral(LUMRA_BUILD_GENERATOR) != QLatin1String("Ninja"))
        GTEST_SKIP() << "the build graph is read with Ninja";
    const QStringList vstupy = VstupyCile(QStringLiteral("lumravia"));
    ASSERT_FALSE(vstupy.isEmpty());
    const QStringList stranky = QDir(QStringLiteral(LUMRA_HELP_SOURCE_DIR)).entryList({QStringLiteral("*.htm")});
    ASSERT_FALSE(stranky.isEmpty());
    for (const QString& stranka : stranky) {
        const QString cesta = QStringLiteral("help/Html/") + stranka;
        EXPECT_TRUE(std::any_of(vstupy.begin(), vstupy.end(), [&](const QString& v) { return v.endsWith(cesta); }))
            << cesta.toStdString();
    }
}

} // namespace
