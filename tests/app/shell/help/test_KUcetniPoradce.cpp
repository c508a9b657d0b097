/*
 * Hands SpustUcetnihoPoradce a text holding a space and a semicolon, with touch as the adviser, so
 * that the text turns into a file name, and expects ExceptLumravia for an empty or nonexistent
 * program.
 */
#include "app/shell/help/KUcetniPoradce.h"
#include "common/WaitUntil.h"
#include "nonvisual/framework/ExceptLumravia.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(UcetniPoradce, StartedWithTheTextAsOneArgument)
{
    QTemporaryDir slozka;
    // A text no shell may split or run: the adviser gets it whole.
    const QString text = slozka.filePath(QStringLiteral("311; rm -rf x"));
    SpustUcetnihoPoradce(text, QStringLiteral("/usr/bin/touch"));
    // Split at the space, the text would create files of other names.
    EXPECT_TRUE(test::WaitUntil([&] { return QFile::exists(text); }));
    for (const char* program : {"", "/neni/takovy/poradce"}) {
        try {
            SpustUcetnihoPoradce(QStringLiteral("311"), QString::fromLatin1(program));
            ADD_FAILURE() << program;
        } catch (const ExceptLumravia& e) {
            EXPECT_TRUE(e.MsgStd().contains(QStringLiteral("Účetní poradce není nainstalován."))) << program;
        }
    }
}

} // namespace
