// Entry point of every non-GUI test program: a running Qt core application
// lets tests use queued calls, timers and threads as the programs do.
#include "platform/KontrolaUniku.h"
#include "common/NastaveniProcesu.h"
#include "platform/DateUtils.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

LUMRA_POTLACENE_UNIKY

int main(int argc, char** argv)
{
    UstalMistniZonu();
    const QTemporaryDir nastaveni;
    test::PouzijNastaveniProcesu(nastaveni);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int vysledek = RUN_ALL_TESTS();
    ZkontrolujUnikyPredKoncem();
    return vysledek;
}
