// The year dialog offscreen: it opens at January of the given year with
// the caller's colours and bold days, returns the clicked day or -1.0 on
// Esc and cancel, and shows a day's texts in the balloon while the mouse
// rests on it.
#include "visual/calendar/FrmKalenYear.h"
#include "visual/calendar/KWCalInfoWindow.h"
#include "visual/calendar/KWCalView.h"
#include "visual/support/VisualFixture.h"

#include <QTest>

namespace {

class FrmKalenYearTest : public VisualTest {
protected:
    // The dialog run with the action done in it while it shows.
    TDateTime Vyber(TDateTime datum, const std::function<void(TFormYearCalendar&)>& akce, const TDayList* tucne = nullptr)
    {
        runner->OnZobrazeno = [&](QDialog& okno) {
            auto& dialog = dynamic_cast<TFormYearCalendar&>(okno);
            otevrenoNa = dialog.YearCalendarView()->Date();
            barvy = dialog.YearCalendarView()->YearColors();
            akce(dialog);
        };
        TKModalniOdpoved odpoved;
        odpoved.CekatNaZavreni = true;
        odpoved.MaxCekaniMs = 2000;
        runner->PridejOdpoved(odpoved);
        return VyberDenZRocnihoKalendare(nullptr, BarvyRocnihoKalendare, tucne, datum);
    }
    TDateTime otevrenoNa = 0;
    TCalendarViewColors barvy;
};

TEST_F(FrmKalenYearTest, ClickedDayIsReturnedFromAYearOpenedAtJanuary)
{
    const TDayList tucne{EncodeDate(2027, 3, 4)};
    const TDateTime den = Vyber(EncodeDate(2027, 8, 19), [](TFormYearCalendar& d) {
        d.YearCalendarView()->OnCalClickEvent(d.YearCalendarView(), -1, -1, QString(), Qt::LeftButton, {},
                                              EncodeDate(2027, 5, 12));
    }, &tucne);
    EXPECT_EQ(den, EncodeDate(2027, 5, 12));
    EXPECT_EQ(otevrenoNa, EncodeDate(2027, 1, 1));
    EXPECT_EQ(barvy.ActualDayBkColor, 12383487u);
    EXPECT_EQ(barvy.SaturdayBkColor, 14024688u);
    EXPECT_EQ(barvy.SundayBkColor, 14020863u);
    EXPECT_EQ(barvy.StandardBkColor, 12383487u);
}

TEST_F(FrmKalenYearTest, EscAndCancelReturnNoDay)
{
    const TDateTime poEsc = Vyber(EncodeDate(2027, 8, 19), [](TFormYearCalendar& d) {
        QTest::keyClick(d.YearCalendarView()->View(), Qt::Key_Escape);
    });
    EXPECT_EQ(poEsc, -1.0);
    const TDateTime poZavreni = Vyber(EncodeDate(2027, 8, 19), [](TFormYearCalendar& d) { d.close(); });
    EXPECT_EQ(poZavreni, -1.0);
    // A click on no day picks nothing.
    const TDateTime mimo = Vyber(EncodeDate(2027, 8, 19), [](TFormYearCalendar& d) {
        d.CalClick(0);
        EXPECT_TRUE(d.isVisible());
        d.reject();
    });
    EXPECT_EQ(mimo, -1.0);
}

TEST_F(FrmKalenYearTest, BalloonShowsTheDaysTexts)
{
    Vyber(EncodeDate(2027, 1, 1), [](TFormYearCalendar& d) {
        TCalendarInfoWindow* info = d.InfoWindow();
        ASSERT_NE(info, nullptr);
        const TDateTime den = EncodeDate(2027, 12, 24);
        d.CalStop(den, 3);
        ASSERT_TRUE(info->Shown());
        EXPECT_EQ(info->Key(), den);
        EXPECT_EQ(info->ArrowType(), 3);
        EXPECT_EQ(info->TitleText(), QStringLiteral("24.12.2027"));
        QString text = GetDayText(den);
        const int dolar = text.indexOf(u'$');
        if (dolar >= 0)
            text.replace(dolar, 1, QLatin1Char('\n'));
        EXPECT_EQ(info->InfoText(), text);
        EXPECT_FALSE(text.isEmpty());
        EXPECT_TRUE(info->NoteText().isEmpty());
        d.CalStart();
        EXPECT_FALSE(info->Shown());
        // No day under the mouse: nothing shows.
        for (TDateTime zadny : {-1.0, -657434.0}) {
            d.CalStop(zadny, 0);
            EXPECT_FALSE(info->Shown());
        }
        d.reject();
    });
}

} // namespace
