// Entry point of the widget test programs: a QApplication on Qt's offscreen
// platform, also when the program runs outside CTest (test discovery).
#include "platform/KontrolaUniku.h"
#include "common/NastaveniProcesu.h"
#include "platform/DateUtils.h"

#include <QApplication>
#include <gtest/gtest.h>

LUMRA_POTLACENE_UNIKY

int main(int argc, char** argv)
{
    UstalMistniZonu();
    const QTemporaryDir nastaveni;
    test::PouzijNastaveniProcesu(nastaveni);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int vysledek = RUN_ALL_TESTS();
    ZkontrolujUnikyPredKoncem();
    return vysledek;
}
