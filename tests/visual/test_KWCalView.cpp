// The older calendar offscreen: each view renders, the switch keeps the
// date, the items, the key handler and the size type, settings of another
// view's kind wait for it, the header's buttons, a date label's double
// click, the keys and the wheel, and the hover's stop event.
#include "visual/calendar/KWCalView.h"
#include "visual/calendar/KWCalInfoWindow.h"
#include "visual/support/VisualFixture.h"

#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

TDateTime Moment(int year, int month, int day, int hour = 0, int minute = 0)
{
    return EncodeDateTime(year, month, day, hour, minute, 0, 0);
}

TCalendarRecord PolozkaKalendare(const char* nazev, TDateTime od, TDateTime doCasu, qint64 id)
{
    TCalendarRecord r;
    r.Caption = QString::fromUtf8(nazev);
    r.RecordID = id;
    r.ObjctID = 100 + id;
    r.ObjctClass = QStringLiteral("OBPC");
    r.RecordType = doCasu > od ? 1 : 0;
    r.Flags = 2 | 4;
    r.Color = 0xC0E0FF;
    r.Start = od;
    r.End = doCasu;
    return r;
}

class KWCalViewTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        kalendar.resize(700, 600);
        kalendar.SetDate(Moment(2027, 1, 13));
        kalendar.SetRecords({PolozkaKalendare("Porada", Moment(2027, 1, 13, 9), Moment(2027, 1, 13, 9), 1),
                             PolozkaKalendare("Oběd s klientem", Moment(2027, 1, 13, 12), Moment(2027, 1, 13, 12), 2),
                             PolozkaKalendare("Služební cesta", Moment(2027, 1, 12, 14), Moment(2027, 1, 14, 18), 3)});
        kalendar.show();
    }

    TKWCalendar kalendar;
};

TEST_F(KWCalViewTest, EveryViewRenders)
{
    const struct {
        TCalendarViewType Typ;
        const char* Titulek;
    } pohledy[] = {{TypeDay, "středa 13.ledna 2027"},
                   {TypeWeek, "2.týden 11.1.2027 až 17.1.2027"},
                   {TypeMonth, "leden 2027"},
                   {TypeYear, "leden 2027 - duben 2027"}};
    for (const auto& p : pohledy) {
        SCOPED_TRACE(p.Titulek);
        kalendar.SetViewType(p.Typ);
        EXPECT_EQ(kalendar.View()->CalendarViewType(), p.Typ);
        EXPECT_EQ(kalendar.Header()->Caption(), QString::fromUtf8(p.Titulek));
        QImage obraz(kalendar.size(), QImage::Format_RGB32);
        obraz.fill(Qt::white);
        kalendar.render(&obraz);
        // Something drawn in the middle of the view below the header.
        EXPECT_NE(obraz.pixel(350, 300), QColor(Qt::white).rgb());
        EXPECT_EQ(kalendar.View()->geometry(), QRect(0, 24, 700, 576));
    }
}

// Each view's reference date and its steps; a step before the first week
// the server stores stays at it.
TEST_F(KWCalViewTest, ReferenceDatesAndStepsOfEachView)
{
    TKWDayCalendarView den;
    TKWWDayCalendarView tyden;
    TKWMonthCalendarView mesic;
    TKWYearCalendarView rok;
    rok.SetStep(3);
    const struct {
        TKWCalendarScrollBox* Pohled;
        TDateTime Zadano, Den, Dalsi, Predchozi;
    } pripady[] = {
        {&den, Moment(2027, 1, 17, 15), Moment(2027, 1, 17), Moment(2027, 1, 18), Moment(2027, 1, 16)},
        // A Sunday: the Monday six days before.
        {&tyden, Moment(2027, 1, 17, 15), Moment(2027, 1, 11), Moment(2027, 1, 18), Moment(2027, 1, 4)},
        {&mesic, Moment(2026, 12, 17), Moment(2026, 11, 30), Moment(2026, 12, 28), Moment(2026, 10, 26)},
        {&rok, Moment(2026, 12, 17), Moment(2026, 12, 1), Moment(2027, 3, 1), Moment(2026, 9, 1)},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(int(p.Pohled->CalendarViewType()));
        std::vector<TDateTime> zmeny;
        p.Pohled->OnChangeDateEvent = [&](QObject*, TDateTime d) { zmeny.push_back(d); };
        p.Pohled->SetDay(p.Zadano);
        EXPECT_EQ(p.Pohled->Day(), p.Den);
        p.Pohled->NextPeriod();
        EXPECT_EQ(p.Pohled->Day(), p.Dalsi);
        p.Pohled->SetDay(p.Zadano);
        p.Pohled->PriorPeriod();
        EXPECT_EQ(p.Pohled->Day(), p.Predchozi);
        EXPECT_EQ(zmeny, (std::vector<TDateTime>{p.Dalsi, p.Predchozi}));
        p.Pohled->OnChangeDateEvent = nullptr;
    }
    tyden.SetDay(3);
    tyden.PriorPeriod();
    EXPECT_EQ(tyden.Day(), WeekStart(7)) << "Monday 1 January 1900";
    den.SetDay(0.5);
    den.PriorPeriod();
    EXPECT_EQ(den.Day(), 0);
}

TEST_F(KWCalViewTest, SwitchingKeepsDateItemsKeysAndSizeType)
{
    QChar stisknuto;
    kalendar.SetOnKeyPress([&](QObject*, QChar& znak) { stisknuto = znak; });
    kalendar.SetSizeType(TCVSize::Variable);
    std::vector<TCalendarViewType> zmeny;
    kalendar.OnViewTypeChange = [&](QObject*, TCalendarViewType t) { zmeny.push_back(t); };

    kalendar.SetViewType(TypeMonth);
    EXPECT_EQ(kalendar.Date(), Moment(2026, 12, 28)) << "the month grid's first day";
    EXPECT_EQ(kalendar.Records().size(), 3u);
    EXPECT_EQ(kalendar.SizeType(), TCVSize::Variable);
    QTest::keyClick(kalendar.View(), Qt::Key_X);
    EXPECT_EQ(stisknuto, QLatin1Char('x'));
    // Back from the month its grid's first day would show December.
    kalendar.SetViewType(TypeWeek);
    EXPECT_EQ(kalendar.Date(), Moment(2027, 1, 4));
    kalendar.SetViewType(TypeYear);
    EXPECT_EQ(kalendar.Date(), Moment(2027, 1, 1));
    kalendar.SetViewType(TypeDay);
    EXPECT_EQ(kalendar.Date(), Moment(2027, 1, 1));
    EXPECT_EQ(zmeny, (std::vector<TCalendarViewType>{TypeMonth, TypeWeek, TypeYear, TypeDay}));
    // Setting the same type builds nothing.
    TKWCalendarScrollBox* pohled = kalendar.View();
    kalendar.SetViewType(TypeDay);
    EXPECT_EQ(kalendar.View(), pohled);
}

TEST_F(KWCalViewTest, SettingsOfAnotherKindWaitForTheirView)
{
    kalendar.SetViewType(TypeYear);
    kalendar.SetDayGranularity(Min15);
    TCalendarViewColors barvy;
    barvy.StandardBkColor = 0x123456;
    kalendar.SetWeekColors(barvy);
    EXPECT_NE(static_cast<TKWCustomCalendarView*>(kalendar.View())->Colors().StandardBkColor, 0x123456u);
    kalendar.SetViewType(TypeDay);
    EXPECT_EQ(static_cast<TKWDayCalendarView*>(kalendar.View())->Granularity(), Min15);
    EXPECT_EQ(static_cast<TKWDayCalendarView*>(kalendar.View())->Layout().Rows.size(), 96u);
    kalendar.SetViewType(TypeWeek);
    EXPECT_EQ(static_cast<TKWCustomCalendarView*>(kalendar.View())->Colors().StandardBkColor, 0x123456u);

    // The year's shape: 1 to 12, a step above 0.
    const struct {
        int Hodnota, Radky, Sloupce, Krok;
    } pripady[] = {{3, 3, 3, 3}, {13, 3, 3, 13}, {0, 3, 3, 13}, {12, 12, 12, 12}, {-1, 12, 12, 12}};
    for (const auto& p : pripady) {
        kalendar.SetYearHMonths(p.Hodnota);
        kalendar.SetYearVMonths(p.Hodnota);
        kalendar.SetYearStep(p.Hodnota);
        EXPECT_EQ(kalendar.YearHMonths(), p.Radky) << p.Hodnota;
        EXPECT_EQ(kalendar.YearVMonths(), p.Sloupce) << p.Hodnota;
        EXPECT_EQ(kalendar.YearStep(), p.Krok) << p.Hodnota;
    }
    kalendar.SetMinimalWidth(-5);
    EXPECT_EQ(kalendar.MinimalWidth(), 0);
    kalendar.SetYearHMonths(3);
    kalendar.SetYearVMonths(4);
    kalendar.SetViewType(TypeYear);
    auto* rok = static_cast<TKWYearCalendarView*>(kalendar.View());
    EXPECT_EQ(rok->Layout().Months.size(), 12u);
    // From the week of 1 January: its Monday is in December.
    EXPECT_EQ(kalendar.Header()->Caption(), QStringLiteral("prosinec 2026 - listopad 2027"));
}

TEST_F(KWCalViewTest, HeaderButtonsStepAndSwitch)
{
    THeaderButtons vsechna;
    vsechna.fill(true);
    kalendar.SetHeaderButtons(vsechna);
    std::vector<TDateTime> data;
    kalendar.OnChangeDateEvent = [&](QObject*, TDateTime d) { data.push_back(d); };
    TKWCalendarHeader* hlavicka = kalendar.Header();
    const auto stiskni = [&](THeaderButtonsType t) {
        const QPoint bod = hlavicka->ButtonRects()[size_t(t)].center();
        QTest::mousePress(hlavicka, Qt::LeftButton, {}, bod);
        EXPECT_EQ(hlavicka->PressedButton(), t);
        QTest::mouseRelease(hlavicka, Qt::LeftButton, {}, bod);
        EXPECT_EQ(hlavicka->PressedButton(), -1);
    };
    stiskni(hbRight);
    EXPECT_EQ(kalendar.Date(), Moment(2027, 1, 14));
    stiskni(hbLeft2);
    EXPECT_EQ(kalendar.Date(), Moment(2027, 1, 7));
    stiskni(hbMonth);
    EXPECT_EQ(kalendar.ViewType(), TypeMonth);
    stiskni(hbRight2);
    EXPECT_EQ(kalendar.Date(), MonthGridStart(Moment(2028, 1, 1)));
    stiskni(hbLeft);
    EXPECT_EQ(kalendar.Date(), MonthGridStart(Moment(2027, 12, 1)));
    stiskni(hbYear);
    kalendar.SetYearHMonths(3);
    kalendar.SetYearVMonths(4);
    stiskni(hbRight2);
    EXPECT_EQ(kalendar.Date(), Moment(2028, 12, 1)) << "the whole block of twelve";
    stiskni(hbRight);
    EXPECT_EQ(kalendar.Date(), Moment(2029, 1, 1)) << "one month a step";
    stiskni(hbTitle);
    EXPECT_EQ(kalendar.Date(), Moment(2029, 1, 1));
    EXPECT_EQ(data.size(), 6u);

    // A header of its own steps its view only by its two arrows.
    TKWCalendarHeader samostatna;
    TKWDayCalendarView den;
    samostatna.resize(300, 24);
    samostatna.SetButtons(vsechna);
    samostatna.SetCalendarView(&den);
    EXPECT_EQ(den.Header(), &samostatna);
    den.SetDay(Moment(2027, 1, 13));
    for (const THeaderButtonsType t : {hbLeft2, hbDay, hbMonth, hbRight2})
        QTest::mouseClick(&samostatna, Qt::LeftButton, {}, samostatna.ButtonRects()[size_t(t)].center());
    EXPECT_EQ(den.Day(), Moment(2027, 1, 13));
    QTest::mouseClick(&samostatna, Qt::LeftButton, {}, samostatna.ButtonRects()[hbRight].center());
    EXPECT_EQ(den.Day(), Moment(2027, 1, 14));
    EXPECT_EQ(samostatna.Caption(), QStringLiteral("čtvrtek 14.ledna 2027"));
}

TEST_F(KWCalViewTest, ADateLabelDoubleClickTurnsToTheDay)
{
    kalendar.SetViewType(TypeWeek);
    std::vector<std::pair<TDateTime, TCalendarViewType>> popisky;
    kalendar.OnDateLabelDblClickEvent = [&](QObject*, TDateTime d, TCalendarViewType t) { popisky.emplace_back(d, t); };
    std::vector<TDateTime> data;
    kalendar.OnChangeDateEvent = [&](QObject*, TDateTime d) { data.push_back(d); };
    auto* tyden = static_cast<TKWWDayCalendarView*>(kalendar.View());
    const QRect patek = tyden->Layout().Days[4].Rect;
    QTest::mouseDClick(tyden->PaintBox(), Qt::LeftButton, {}, patek.topLeft() + QPoint(20, 5));
    ASSERT_EQ(popisky.size(), 1u);
    EXPECT_EQ(popisky[0], std::make_pair(Moment(2027, 1, 15), TypeDay));
    EXPECT_EQ(kalendar.ViewType(), TypeWeek) << "the switch waits for the view's handler to return";
    QCoreApplication::processEvents();
    EXPECT_EQ(kalendar.ViewType(), TypeDay);
    EXPECT_EQ(kalendar.Date(), Moment(2027, 1, 15));
    EXPECT_EQ(data, std::vector<TDateTime>{Moment(2027, 1, 15)});

    // A double click below the header is a click; with the switch off nothing.
    kalendar.SetViewType(TypeYear);
    kalendar.SetStandardDblClick(false);
    auto* rok = static_cast<TKWYearCalendarView*>(kalendar.View());
    QTest::mouseDClick(rok->PaintBox(), Qt::LeftButton, {}, rok->Layout().Months[1].Days[9].Rect.center());
    QCoreApplication::processEvents();
    EXPECT_EQ(popisky.size(), 1u);
    EXPECT_EQ(kalendar.ViewType(), TypeYear);
    kalendar.SetStandardDblClick(true);
    QTest::mouseDClick(rok->PaintBox(), Qt::LeftButton, {}, rok->Layout().Months[1].Rect.topLeft() + QPoint(30, 3));
    ASSERT_EQ(popisky.size(), 2u);
    EXPECT_EQ(popisky[1], std::make_pair(Moment(2027, 2, 1), TypeMonth));
    QCoreApplication::processEvents();
    EXPECT_EQ(kalendar.ViewType(), TypeMonth);
    EXPECT_EQ(kalendar.Date(), Moment(2027, 2, 1));
}

TEST_F(KWCalViewTest, ClicksNameTheItemAndTheMoment)
{
    std::vector<std::tuple<qint64, qint64, QString, TDateTime>> kliky;
    kalendar.OnCalClickEvent = [&](QObject*, qint64 zaznam, qint64 objekt, const QString& trida, Qt::MouseButton,
                                   Qt::KeyboardModifiers, TDateTime kdy) { kliky.emplace_back(zaznam, objekt, trida, kdy); };
    kalendar.SetDaySettings([] {
        TDayViewSettings s;
        s.Granularity = Min60;
        return s;
    }());
    auto* den = static_cast<TKWDayCalendarView*>(kalendar.View());
    const TCalendarRecord& porada = den->Records()[0];
    ASSERT_EQ(porada.RecordID, 1);
    QTest::mouseClick(den->PaintBox(), Qt::LeftButton, {}, porada.Rect.center());
    QTest::mouseClick(den->PaintBox(), Qt::LeftButton, {}, QPoint(10, 30));
    ASSERT_EQ(kliky.size(), 2u);
    EXPECT_EQ(kliky[0], std::make_tuple(qint64(1), qint64(101), QStringLiteral("OBPC"), Moment(2027, 1, 13, 9)));
    EXPECT_EQ(kliky[1], std::make_tuple(qint64(-1), qint64(-1), QString(), TDateTime(-1)));

    kalendar.SetViewType(TypeMonth);
    auto* mesic = static_cast<TKWMonthCalendarView*>(kalendar.View());
    const TDayInfo& streda = mesic->Days()[16];
    ASSERT_EQ(streda.PointCount, 2);
    QTest::mouseClick(mesic->PaintBox(), Qt::LeftButton, {}, streda.Items[1].Rect1.center());
    EXPECT_EQ(kliky.back(), std::make_tuple(qint64(2), qint64(102), QStringLiteral("OBPC"), Moment(2027, 1, 13)));
}

TEST_F(KWCalViewTest, KeysAndWheelScrollOrStep)
{
    kalendar.SetDaySettings([] {
        TDayViewSettings s;
        s.Granularity = Min15;
        return s;
    }());
    auto* den = static_cast<TKWDayCalendarView*>(kalendar.View());
    QScrollBar* svisla = den->verticalScrollBar();
    ASSERT_GT(svisla->maximum(), 500);
    QTest::keyClick(den, Qt::Key_Down);
    EXPECT_EQ(svisla->value(), 24);
    QTest::keyClick(den, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(svisla->value(), svisla->maximum());
    QTest::keyClick(den, Qt::Key_PageUp);
    EXPECT_EQ(svisla->value(), svisla->maximum() - den->viewport()->height());
    const QPointF bod(50, 50);
    QWheelEvent kolecko(bod, den->viewport()->mapToGlobal(bod), {}, QPoint(0, 120), Qt::NoButton, {},
                        Qt::NoScrollPhase, false);
    const int predKoleckem = svisla->value();
    QCoreApplication::sendEvent(den->viewport(), &kolecko);
    EXPECT_EQ(svisla->value(), predKoleckem - 120);

    QTest::keyClick(den, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(kalendar.Date(), Moment(2027, 1, 14));
    QTest::keyClick(den, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(den, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(kalendar.Date(), Moment(2027, 1, 12));
    // The keypad's + and - change the rows, none past the ends.
    const struct {
        Qt::Key Klavesa;
        TDayGranularity Po;
    } kroky[] = {{Qt::Key_Plus, Min10}, {Qt::Key_Plus, Min5}, {Qt::Key_Plus, Min5}, {Qt::Key_Minus, Min10}};
    for (const auto& k : kroky) {
        QTest::keyClick(den, k.Klavesa, Qt::KeypadModifier);
        EXPECT_EQ(den->Granularity(), k.Po);
    }
    EXPECT_EQ(kalendar.DayGranularity(), Min10) << "the calendar hears the view's change";
    QTest::keyClick(den, Qt::Key_Plus);
    EXPECT_EQ(den->Granularity(), Min10) << "not the main keyboard's plus";

    kalendar.SetViewType(TypeMonth);
    QTest::keyClick(kalendar.View(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(kalendar.Header()->Caption(), QStringLiteral("únor 2027"));
}

TEST_F(KWCalViewTest, TheStopEventComesOnceARestWithTheFocus)
{
    kalendar.SetViewType(TypeWeek);
    auto* tyden = static_cast<TKWWDayCalendarView*>(kalendar.View());
    int startu = 0;
    std::vector<std::pair<TDateTime, int>> zastaveni;
    kalendar.OnCalStartEvent = [&](QObject*) { ++startu; };
    kalendar.OnCalStopEvent = [&](QObject*, qint64, qint64, const QString&, TDateTime kdy, int sipka) {
        zastaveni.emplace_back(kdy, sipka);
    };
    const QPoint patek = tyden->Layout().Days[4].Rect.center();
    QWidget jiny(&kalendar);
    jiny.setFocusPolicy(Qt::StrongFocus);
    jiny.show();
    jiny.setFocus();
    QTest::mouseMove(tyden->PaintBox(), patek);
    ASSERT_FALSE(tyden->hasFocus());
    tyden->InfoTimer();
    EXPECT_TRUE(zastaveni.empty()) << "no focus";
    tyden->setFocus();
    ASSERT_TRUE(tyden->hasFocus());
    QTest::mouseMove(tyden->PaintBox(), patek + QPoint(1, 0));
    const int poPohybu = startu;
    EXPECT_GE(poPohybu, 1);
    tyden->InfoTimer();
    tyden->InfoTimer();
    ASSERT_EQ(zastaveni.size(), 1u);
    EXPECT_EQ(zastaveni[0].first, Moment(2027, 1, 15));
    EXPECT_EQ(zastaveni[0].second, 2) << "Friday's cell is right of the middle";
    // The same position again does not start a new rest.
    QTest::mouseMove(tyden->PaintBox(), patek + QPoint(1, 0));
    EXPECT_EQ(startu, poPohybu);
    tyden->InfoTimer();
    EXPECT_EQ(zastaveni.size(), 1u);
}

// With the hint display the calendar shows the balloon of the item the
// mouse rests on itself, and a move hides it.
TEST_F(KWCalViewTest, RestingOnAnItemShowsItsBalloon)
{
    kalendar.SetShowInfoType(IWHint);
    auto* den = static_cast<TKWDayCalendarView*>(kalendar.View());
    const TCalendarRecord& porada = den->Records()[0];
    ASSERT_EQ(porada.Caption, QStringLiteral("Porada"));
    // The rest counts only with the focus, which an active window gives.
    kalendar.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&kalendar));
    den->setFocus();
    ASSERT_TRUE(den->hasFocus());
    QTest::mouseMove(den->PaintBox(), porada.Rect.center());
    den->InfoTimer();
    ASSERT_NE(kalendar.InfoWindow(), nullptr);
    EXPECT_TRUE(kalendar.InfoWindow()->Shown());
    EXPECT_EQ(kalendar.InfoWindow()->TitleText(), QStringLiteral("Porada"));
    EXPECT_EQ(kalendar.InfoWindow()->InfoText(), TimeText(porada.Start));
    QTest::mouseMove(den->PaintBox(), porada.Rect.center() + QPoint(0, 40));
    EXPECT_FALSE(kalendar.InfoWindow()->Shown());
    // On no item there is nothing to tell.
    den->InfoTimer();
    EXPECT_FALSE(kalendar.InfoWindow()->Shown());
}

TEST_F(KWCalViewTest, TheCurrentTimeLineIsOnTodayOnly)
{
    const TDateTime ted = Now();
    const int minuta = TimeToMinutes(TimeOf(ted));
    if (minuta < 2 || minuta > 1437)
        GTEST_SKIP() << "the line would lie on the grid's edge";
    const auto cervena = [&](TDateTime den) {
        kalendar.SetDate(den);
        auto* pohled = static_cast<TKWDayCalendarView*>(kalendar.View());
        QImage obraz(pohled->PaintBox()->size(), QImage::Format_RGB32);
        pohled->PaintBox()->render(&obraz);
        const int y = MinuteToY(TimeToMinutes(TimeOf(Now())), pohled->Layout().Rows, pohled->Settings());
        for (int dy = -1; dy <= 1; ++dy)
            if (QColor(obraz.pixel(5, std::clamp(y + dy, 0, obraz.height() - 1))) == Qt::red)
                return true;
        return false;
    };
    EXPECT_TRUE(cervena(DateOf(ted)));
    EXPECT_FALSE(cervena(DateOf(ted) + 1));
}

} // namespace
