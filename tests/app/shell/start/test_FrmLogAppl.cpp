// The client log window: its time filter, the line format and what
// closing it keeps.
#include "app/shell/start/FrmLogAppl.h"
#include "platform/AppContext.h"
#include "platform/DateUtils.h"
#include "visual/controls/KEdit.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Times here are counted in days, so one second is 1/86400.
constexpr double Sekunda = 1.0 / 86400;

// A line passes when it took longer than the limit: with a limit of 5 seconds, 7 pass while 3 and
// exactly 5 do not. A limit of 0 lets lines through, and so does a missing start, even against a
// limit of 20000.
TEST(FrmLogAppl, TimeLimitLetsOnlySlowLinesThrough)
{
    struct TPripad {
        double Limit;
        double Start; // seconds before now; 0: no start
        bool Propusti;
    };
    const double ted = 46000.5;
    for (const TPripad& p : {TPripad{0, 3, true}, TPripad{0.5, 3, true}, TPripad{5, 3, false}, TPripad{5, 7, true},
                             TPripad{5, 5, false}, TPripad{20000, 0, true}}) {
        SCOPED_TRACE(testing::Message() << p.Limit << " " << p.Start);
        // A start of 0 has to stay 0, since that is how the filter recognises a line without a
        // start.
        const double start = p.Start > 0 ? ted - p.Start * Sekunda : 0;
        EXPECT_EQ(TFormLogAppl::Propustit(p.Limit, start, ted), p.Propusti);
    }
}

TEST(FrmLogAppl, LineShowsTheTimeAndTheElapsedMinutesOfTheHour)
{
    const double ted = EncodeDateTime(2026, 3, 4, 10, 20, 30, 125);
    // Without a start the bracket with the elapsed time is left out.
    EXPECT_EQ(TFormLogAppl::FormatujRadek(QStringLiteral("bez startu"), 0, ted),
              QStringLiteral("04.03. 10:20:30.125: bez startu"));
    // An hour and two minutes show as two minutes.
    const double start = ted - (3600 + 125.5) * Sekunda;
    // The start lies 3725.5 seconds back, that is 1 h 2 min 5.5 s; the hour is dropped and
    // 02:05.500 remains.
    EXPECT_EQ(TFormLogAppl::FormatujRadek(QStringLiteral("dlouhé"), start, ted),
              QStringLiteral("04.03. 10:20:30.125 [02:05.500]: dlouhé"));
}

TEST(FrmLogAppl, ClosedWindowComesBackWithItsLines)
{
    TScopedAppContext kontext;
    TFormLogAppl okno;
    // Empties the limit so that the filter plays no part in this test.
    okno.KEditTimeLimit()->setText(QString());
    okno.PridejRadek(QStringLiteral("první"), 0);
    EXPECT_TRUE(okno.isVisible());
    okno.BtnOddelovacClick();
    // Closing hides the window and keeps its text; the next added line brings it back.
    okno.BtnCloseClick();
    EXPECT_FALSE(okno.isVisible());
    okno.PridejRadek(QStringLiteral("druhý"), 0);
    EXPECT_TRUE(okno.isVisible());
    const QStringList radky = okno.MemoLog()->toPlainText().split(u'\n');
    ASSERT_EQ(radky.size(), 3);
    EXPECT_TRUE(radky[0].endsWith(QStringLiteral(": první")));
    // The separator is a bare row of 37 dashes with no time in front.
    EXPECT_EQ(radky[1], QString(37, u'-'));
    EXPECT_TRUE(radky[2].endsWith(QStringLiteral(": druhý")));
    // Escape does not close the non-modal window.
    QTest::keyClick(&okno, Qt::Key_Escape);
    EXPECT_TRUE(okno.isVisible());

    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("klient.log"));
    ASSERT_TRUE(okno.UlozDoSouboru(soubor));
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Trimmed because the saved text may end with a line break, which would add an empty item to
    // the split.
    EXPECT_EQ(QString::fromUtf8(f.readAll()).trimmed().split(u'\n'), radky);
    okno.BtnClearClick();
    EXPECT_TRUE(okno.MemoLog()->toPlainText().isEmpty());
}

} // namespace
