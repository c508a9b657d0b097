// Entry point of the widget test programs: a QApplication on Qt's offscreen
// platform, also when the program runs outside CTest (test discovery).
#include "platform/KontrolaUniku.h"
#include "common/NastaveniProcesu.h"
#include "platform/DateUtils.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

LUMRA_POTLACENE_UNIKY

namespace {

// Qt Test's key press records its modifiers as the application's keyboard
// state and its release does not take them back: a case's Shift+key left
// Shift held for the later cases of the process (a viewer opened by a link
// then asked for its kind, as Shift asks). A press without modifiers on a
// widget no one sees (Shift alone, as Qt Test presses it) gives the state
// back after every case.
class TPusteneModifikatory : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (QGuiApplication::queryKeyboardModifiers() == Qt::NoModifier)
            return;
        QWidget nikdo;
        QTest::keyClick(&nikdo, Qt::Key_Shift);
    }
};

} // namespace

int main(int argc, char** argv)
{
    UstalMistniZonu();
    const QTemporaryDir nastaveni;
    test::PouzijNastaveniProcesu(nastaveni);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TPusteneModifikatory);
    const int vysledek = RUN_ALL_TESTS();
    ZkontrolujUnikyPredKoncem();
    return vysledek;
}
