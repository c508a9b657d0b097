// The date and time pickers typed with keys against a fixed today
// (Thursday 17 December 2026, 10:00), with their month panel.
#include "nonvisual/framework/KSystemUtils.h"
#include "platform/FormatSettings.h"
#include "platform/FormatUtils.h"
#include "platform/KKalendar.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/support/TMemDataSet.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/controls/KWDatePicker.h"
#include "visual/controls/TKDataSource.h"
#include "visual/style/KBarvy.h"
#include "visual/support/VisualFixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QTest>
#include <utility>

namespace {

// A TDateTime counts whole days, with the time of day as the fraction, so a date and a Cas can
// simply be added.
const TDateTime DnesPickeru = EncodeDate(2026, 12, 17);

// Takes the day first, as Czech dates are written; EncodeDate takes the year first.
TDateTime DatumPickeru(int den, int mesic, int rok)
{
    return EncodeDate(rok, mesic, den);
}

TDateTime Cas(int hodina, int minuta, int sekunda = 0)
{
    return EncodeTime(hodina, minuta, sekunda, 0);
}

// Keeps the names of the sounds instead of playing them. The list grows through the whole test, so
// tests with several cases compare the count before and after a step.
struct TZvuky : IKZvukovaSluzba {
    void Prehraj(const QString& udalost, bool) override { Prehrane << udalost; }
    int Pipnuti() const { return int(Prehrane.count(QStringLiteral(".Default"))); }
    QStringList Prehrane;
};

} // namespace

class PickerTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        // The clock stands still at 10:00, so "today" and "now" are known values in each test.
        context.Context().Set<IKHodiny>(std::make_unique<TKPevneHodiny>(DnesPickeru + Cas(10, 0)));
        // The context owns the sound service; the fixture keeps just a plain pointer to it for
        // counting.
        zvuky = &static_cast<TZvuky&>(context.Context().Set<IKZvukovaSluzba>(std::make_unique<TZvuky>()));
    }

    // Focus moves only inside an active window.
    static void Zobraz(QWidget& okno)
    {
        okno.show();
        okno.activateWindow();
        // A failed ASSERT in a helper leaves the helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    }

    // Clears the text as a user would, types and presses Enter.
    static void Napis(QLineEdit& edit, const QString& text)
    {
        // With an empty text nothing is typed after the Backspace, so Enter confirms an emptied
        // field. Several tests use this.
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClicks(&edit, text);
        QTest::keyClick(&edit, Qt::Key_Return);
    }

    TZvuky* zvuky = nullptr;
};

// ---- typing a date

TEST_F(PickerTest, TypedDatesFillMissingPartsFromToday)
{
    struct TPripad {
        const char* Text;
        TDateTime Datum;
        bool Pipne;
    };
    // A day from 1 to 31 that the month lacks is drawn back to the month's last day with one beep:
    // 31.4 becomes 30 April. The separators dot, dash, slash and space are equal, and an empty
    // text gives 0, the undetermined date.
    const TPripad pripady[] = {
        {"31.4", DatumPickeru(30, 4, 2026), true},     // past the month's end: its last day
        {"5", DatumPickeru(5, 12, 2026), false},       // a day alone
        {"1.2.36", DatumPickeru(1, 2, 1936), false},   // two-digit years: 36 and later are the 1900s
        {"1.2.35", DatumPickeru(1, 2, 2035), false},
        {"31.2.2024", DatumPickeru(29, 2, 2024), true}, // leap year's February
        {"24-12-2025", DatumPickeru(24, 12, 2025), false},
        {"3/5", DatumPickeru(3, 5, 2026), false},
        {"7 8 2024", DatumPickeru(7, 8, 2024), false},
        {".3", DatumPickeru(17, 3, 2026), false},       // an empty day is today's
        {"2. 11. 2027", DatumPickeru(2, 11, 2027), false},
        {"", 0, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Text);
        TKSpecialDatePicker picker;
        // A start date far from today shows where the missing parts come from: "5" gives 5
        // December 2026 and not 5 January 2020.
        picker.SetDate(DatumPickeru(1, 1, 2020));
        // Starts at -1 because 0 is a real result, the undetermined date of the empty text.
        TDateTime zUzivatele = -1;
        picker.OnDateChangedByUser = [&](QObject*, TDateTime datum) { zUzivatele = datum; };
        const int pipnuti = zvuky->Pipnuti();
        Napis(picker, QString::fromUtf8(p.Text));
        EXPECT_EQ(picker.Date(), p.Datum);
        EXPECT_EQ(zUzivatele, p.Datum);
        EXPECT_EQ(zvuky->Pipnuti() - pipnuti, p.Pipne ? 1 : 0);
        // Confirming with Enter also ends the edit, so the text counts as unmodified afterwards.
        EXPECT_FALSE(picker.isModified());
    }
}

// Past midnight a picker's today is the new day: one made before, one made
// while a window's pickers share their date, and one made in that window
// after midnight fill a typed day into the new month.
TEST_F(PickerTest, TodayFollowsTheClockPastMidnight)
{
    TKSpecialDatePicker predtim;
    // Stands for the shared date of one window and lives to the end of the test, so vOkne and
    // poPulnoci are both made under it.
    const TKDnesOkna okno;
    TKSpecialDatePicker vOkne;
    // The new clock says ten past midnight on 1 January 2027. All three pickers must follow it:
    // the typed "5" gives 5 January 2027, where a remembered today would give 5 December 2026.
    context.Context().Set<IKHodiny>(std::make_unique<TKPevneHodiny>(DatumPickeru(1, 1, 2027) + Cas(0, 10)));
    TKSpecialDatePicker poPulnoci;
    for (TKSpecialDatePicker* picker : {&predtim, &vOkne, &poPulnoci}) {
        EXPECT_EQ(picker->Dnes(), DatumPickeru(1, 1, 2027));
        Napis(*picker, QStringLiteral("5"));
        EXPECT_EQ(picker->Date(), DatumPickeru(5, 1, 2027));
    }
}

// A date that cannot be is refused with a message, as a bad number is: the
// typed text stays to be mended and the date is kept.
TEST_F(PickerTest, AnImpossibleDateIsToldAndKeepsTheText)
{
    // Here the day is over 31 or the month over 12, which the picker does not draw in. 32.1 is
    // refused, while 31.4 in the test above becomes the 30th.
    for (const char* text : {"45.13.2026", "32.1.2026", "1.13.2026"}) {
        SCOPED_TRACE(text);
        TKSpecialDatePicker picker;
        picker.SetDate(DatumPickeru(1, 1, 2020));
        TDateTime zUzivatele = -1;
        picker.OnDateChangedByUser = [&](QObject*, TDateTime datum) { zUzivatele = datum; };
        const size_t zprav = interaction->Requests().size();
        Napis(picker, QString::fromUtf8(text));
        // Exactly one new message must have come; asserted before back() reads it.
        ASSERT_EQ(interaction->Requests().size(), zprav + 1);
        EXPECT_EQ(interaction->Requests().back().Text, QStringLiteral("\"%1\" není platné datum").arg(QString::fromUtf8(text)));
        EXPECT_EQ(picker.text(), QString::fromUtf8(text));
        EXPECT_EQ(picker.Date(), DatumPickeru(1, 1, 2020));
        // Still -1: a refused text does not report a change by the user.
        EXPECT_EQ(zUzivatele, -1);
    }
}

// The error box of a window system takes the focus from the picker while
// it is up; the picker loses it as to another window, once.
class TBoxBereFokus : public TScriptedUserInteraction {
public:
    QWidget* Cil = nullptr;
    TModalResult MessageDlg(const QString& message, TMsgDlgType type, TMsgDlgButtons buttons,
                            std::optional<TMsgDlgBtn> defaultButton = std::nullopt) override
    {
        // Cil is emptied before the event is sent. If handling the lost focus raised another
        // message, the nested call would find no target, so it would be recorded as a second
        // request and not loop.
        if (QWidget* cil = std::exchange(Cil, nullptr)) {
            // The reason is the one Qt gives when another window becomes active, not when the
            // focus moves to another control of the same window.
            QFocusEvent ven(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(cil, &ven);
        }
        return TScriptedUserInteraction::MessageDlg(message, type, buttons, defaultButton);
    }
};

// Enter on an impossible date shows one error box, not a second one for
// the focus the first box took.
TEST_F(PickerTest, AnImpossibleDateIsToldOnceWhileTheBoxHasTheFocus)
{
    auto box = std::make_unique<TBoxBereFokus>();
    // The plain pointer is taken before the box is moved into the context, because its target can
    // be set just after the picker exists. The fixture's interaction is pointed at the same box,
    // since the requests below are read through it.
    TBoxBereFokus* bere = box.get();
    interaction = box.get();
    context.Context().SetUserInteraction(std::move(box));
    TKSpecialDatePicker picker;
    picker.SetDate(DatumPickeru(1, 1, 2020));
    bere->Cil = &picker;
    Napis(picker, QStringLiteral("45.13.2026"));
    // Two requests here would mean that the lost focus had checked the same text again while the
    // first box was up.
    ASSERT_EQ(interaction->Requests().size(), 1u);
    EXPECT_EQ(interaction->Requests().front().Text, QStringLiteral("\"45.13.2026\" není platné datum"));
    EXPECT_EQ(picker.text(), QStringLiteral("45.13.2026"));
}

TEST_F(PickerTest, LettersAreSwallowedAndTheTextShowsTheFormat)
{
    TKSpecialDatePicker picker;
    // A new picker has the date 0 and shows it as a word, not as a date.
    EXPECT_EQ(picker.Date(), 0);
    EXPECT_EQ(picker.text(), QStringLiteral("Neurčeno"));
    EXPECT_EQ(picker.Dnes(), DnesPickeru);
    picker.selectAll();
    QTest::keyClick(&picker, Qt::Key_Backspace);
    // The letters and the colon are dropped and the rest is kept, so "1x2.a3:" leaves "12.3".
    QTest::keyClicks(&picker, QStringLiteral("1x2.a3:"));
    EXPECT_EQ(picker.text(), QStringLiteral("12.3"));
    // Escape gives up the typed text and shows the picker's value again, here the undetermined
    // one.
    QTest::keyClick(&picker, Qt::Key_Escape);
    EXPECT_EQ(picker.text(), QStringLiteral("Neurčeno"));
    // 0.75 is six in the evening. The date picker drops the fraction and keeps the whole day.
    picker.SetDate(DatumPickeru(24, 12, 2026) + 0.75);
    EXPECT_EQ(picker.Date(), DatumPickeru(24, 12, 2026));
    // Czech writes a space after the day's full stop.
    EXPECT_EQ(picker.text(), QStringLiteral("čt 24. prosince 2026"));
    picker.SetDate(DatumNeomezeno);
    EXPECT_EQ(picker.Date(), DnesPickeru); // the unlimited date is not allowed by default
}

TEST_F(PickerTest, SpecialValuesByKeysAndByAnEmptyText)
{
    struct TPripad {
        bool Neurceno, Neomezeno;
        TDateTime Prazdny; // what an emptied text gives
        TDateTime PoN;     // after the key N on a real date
        TDateTime PoHvezdicce;
    };
    // An emptied text gives the undetermined date if that is allowed, otherwise the unlimited one,
    // otherwise today. The keys N and * do nothing when their value is not allowed, so the date
    // stays 5 May.
    const TPripad pripady[] = {
        {true, false, 0, 0, DatumPickeru(5, 5, 2026)},
        {false, true, DatumNeomezeno, DatumPickeru(5, 5, 2026), DatumNeomezeno},
        {false, false, DnesPickeru, DatumPickeru(5, 5, 2026), DatumPickeru(5, 5, 2026)},
        {true, true, 0, 0, DatumNeomezeno},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(QStringLiteral("Neurčeno %1, Neomezeno %2").arg(p.Neurceno).arg(p.Neomezeno).toStdString());
        TKSpecialDatePicker picker;
        picker.SetPovolNeurceno(p.Neurceno);
        picker.SetPovolNeomezeno(p.Neomezeno);
        picker.SetDate(DatumPickeru(5, 5, 2026));
        Napis(picker, QString());
        EXPECT_EQ(picker.Date(), p.Prazdny);
        // The real date is put back before each key, so the key is judged by itself and not by
        // what the step before left.
        picker.SetDate(DatumPickeru(5, 5, 2026));
        QTest::keyClick(&picker, Qt::Key_N);
        EXPECT_EQ(picker.Date(), p.PoN);
        picker.SetDate(DatumPickeru(5, 5, 2026));
        QTest::keyClick(&picker, Qt::Key_Asterisk);
        EXPECT_EQ(picker.Date(), p.PoHvezdicce);
        // The key D gives today in all four rows, whatever date the asterisk has left.
        QTest::keyClick(&picker, Qt::Key_D);
        EXPECT_EQ(picker.Date(), DnesPickeru);
    }
    TKSpecialDatePicker picker;
    picker.SetPovolNeomezeno(true);
    QTest::keyClick(&picker, Qt::Key_Asterisk);
    EXPECT_EQ(picker.text(), QStringLiteral("Neomezeno"));
    // The unlimited date is a value of its own and does not count as undetermined.
    EXPECT_FALSE(picker.JeNeurceno());
}

TEST_F(PickerTest, SteppingKeysMoveByDayMonthAndYear)
{
    struct TPripad {
        const char* Popis;
        TDateTime Od;
        Qt::Key Klavesa;
        Qt::KeyboardModifiers Modifikatory;
        TDateTime Vysledek;
    };
    // A month or year step that lands on a missing day takes the month's last one: 31 March back a
    // month is 28 February 2026, and 29 February 2024 on a year is 28 February 2025.
    const TPripad pripady[] = {
        {"Shift+Up: a day on", DatumPickeru(31, 12, 2026), Qt::Key_Up, Qt::ShiftModifier, DatumPickeru(1, 1, 2027)},
        {"Shift+Down: a day back", DatumPickeru(1, 3, 2024), Qt::Key_Down, Qt::ShiftModifier, DatumPickeru(29, 2, 2024)},
        {"Ctrl+Down: a month back to a shorter month", DatumPickeru(31, 3, 2026), Qt::Key_Down, Qt::ControlModifier,
         DatumPickeru(28, 2, 2026)},
        {"Ctrl+Up: a month on", DatumPickeru(15, 12, 2026), Qt::Key_Up, Qt::ControlModifier, DatumPickeru(15, 1, 2027)},
        {"Shift+Ctrl+Up: a year on from 29 February", DatumPickeru(29, 2, 2024), Qt::Key_Up,
         Qt::ShiftModifier | Qt::ControlModifier, DatumPickeru(28, 2, 2025)},
        {"Shift+Ctrl+Down: a year back", DatumPickeru(17, 12, 2026), Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier,
         DatumPickeru(17, 12, 2025)},
        {"the undetermined date does not step", 0, Qt::Key_Up, Qt::ShiftModifier, 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Popis);
        TKSpecialDatePicker picker;
        picker.SetDate(p.Od);
        int zmenUzivatelem = 0;
        picker.OnDateChangedByUser = [&](QObject*, TDateTime) { ++zmenUzivatelem; };
        QTest::keyClick(&picker, p.Klavesa, p.Modifikatory);
        EXPECT_EQ(picker.Date(), p.Vysledek);
        // The user's change is reported once, and not at all when the step leaves the date as it
        // was.
        EXPECT_EQ(zmenUzivatelem, p.Od == p.Vysledek ? 0 : 1);
    }
}

TEST_F(PickerTest, BoundsRefuseContradictionsAndPullTheDateIn)
{
    TKSpecialDatePicker picker;
    // With just the maximum set, a minimum one day above it is refused with an exception.
    picker.SetMaxDate(DatumPickeru(10, 12, 2026));
    try {
        picker.SetMinDate(DatumPickeru(11, 12, 2026));
        ADD_FAILURE() << "no exception";
    } catch (const EDateTimeError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Datum je větší než maximum 10.12.2026"));
    }
    // The refused bound must not be kept: 0 still means no minimum. The maximum is checked in the
    // same way below.
    EXPECT_EQ(picker.MinDate(), 0);
    picker.SetMinDate(DatumPickeru(1, 12, 2026));
    try {
        picker.SetMaxDate(DatumPickeru(30, 11, 2026));
        ADD_FAILURE() << "no exception";
    } catch (const EDateTimeError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Datum je menší než minimum 1.12.2026"));
    }
    EXPECT_EQ(picker.MaxDate(), DatumPickeru(10, 12, 2026));

    // A typed date outside the bounds is moved to the nearer one without an exception: 20 November
    // becomes 1 December, and 24 December becomes 10 December.
    Napis(picker, QStringLiteral("20.11"));
    EXPECT_EQ(picker.Date(), DatumPickeru(1, 12, 2026));
    Napis(picker, QStringLiteral("24.12"));
    EXPECT_EQ(picker.Date(), DatumPickeru(10, 12, 2026));
    // A tighter bound also moves the date already held, here from the 10th to the 5th. The minimum
    // of the 3rd set next leaves the 5th alone, because it is inside.
    picker.SetMaxDate(DatumPickeru(5, 12, 2026));
    EXPECT_EQ(picker.Date(), DatumPickeru(5, 12, 2026));
    picker.SetMinDate(DatumPickeru(3, 12, 2026));
    EXPECT_EQ(picker.Date(), DatumPickeru(5, 12, 2026));
    // 0 lifts the maximum. Without this the next minimum, the 7th, would lie above the maximum of
    // the 5th and be refused.
    picker.SetMaxDate(0);
    picker.SetMinDate(DatumPickeru(7, 12, 2026));
    EXPECT_EQ(picker.Date(), DatumPickeru(7, 12, 2026));
}

// ---- the month panel

TEST_F(PickerTest, PanelShowsFourFiveOrSixWeeks)
{
    struct TPripad {
        TDateTime Mesic;
        int Tydnu;
    };
    // Weeks start on Monday, so the days before the 1st count too. August 2026 starts on a
    // Saturday: 5 + 31 = 36 days, one more than five weeks hold. February 2026 starts on a Sunday:
    // 6 + 28 = 34, which five weeks hold.
    const TPripad pripady[] = {
        {DatumPickeru(1, 2, 2021), 4}, // February from a Monday
        {DatumPickeru(1, 2, 2026), 5}, // February from a Sunday
        {DatumPickeru(1, 3, 2026), 6}, // 31 days from a Sunday
        {DatumPickeru(1, 12, 2026), 5},
        {DatumPickeru(1, 8, 2026), 6}, // 31 days from a Saturday
    };
    TKSpecialDatePicker picker;
    TKWPickerPanel& panel = *picker.Panel();
    for (const auto& p : pripady) {
        // A day inside the month picks that month, so 10 days after the 1st is as good as the 1st.
        panel.ZobrazMesic(p.Mesic + 10);
        EXPECT_EQ(panel.PocetTydnu(), p.Tydnu) << DateToStr(p.Mesic).toStdString();
        // One header column and one column per week, Monday at the top.
        const QRect prvni = panel.BunkaDne(panel.PrvniDen());
        // The division is a whole one. The panel is 150 wide, so five weeks give 150 / 6 = 25 a
        // column and six weeks 150 / 7 = 21.
        EXPECT_EQ(prvni.width(), TKWPickerPanel::Sirka / (p.Tydnu + 1));
        EXPECT_EQ(prvni.left(), prvni.width());
        EXPECT_EQ(prvni.top(), TKWPickerPanel::VyskaRadku);
        EXPECT_EQ(DenVTydnu(panel.PrvniDen()), 0);
        // The first day after the last week shown has no cell, and its rectangle is empty.
        EXPECT_TRUE(panel.BunkaDne(panel.PrvniDen() + 7 * p.Tydnu).isEmpty());
    }
}

TEST_F(PickerTest, PanelButtonsShareTheWidth)
{
    TKSpecialDatePicker picker;
    TKWPickerPanel& panel = *picker.Panel();
    struct TPripad {
        bool Neurceno, Neomezeno;
        int Dnes, Neurc, Neomez;
    };
    // A button that is not allowed has no width, and the others take its place. With all three, 50
    // and 63 leave 150 - 113 = 37 for the last one.
    const TPripad pripady[] = {
        {true, true, 50, 63, 37}, // 150 / 3, 0.42 of 150, the rest
        {true, false, 75, 75, 0},
        {false, true, 75, 0, 75},
        {false, false, 150, 0, 0},
    };
    for (const auto& p : pripady) {
        picker.SetPovolNeurceno(p.Neurceno);
        picker.SetPovolNeomezeno(p.Neomezeno);
        EXPECT_EQ(panel.TlacitkoDnes().width(), p.Dnes);
        EXPECT_EQ(panel.TlacitkoNeurceno().width(), p.Neurc);
        EXPECT_EQ(panel.TlacitkoNeomezeno().width(), p.Neomez);
        // The widths must add up to the whole panel, so rounding leaves no gap at its edge.
        EXPECT_EQ(panel.TlacitkoDnes().width() + panel.TlacitkoNeurceno().width() + panel.TlacitkoNeomezeno().width(),
                  TKWPickerPanel::Sirka);
    }
}

// A larger font (a screen at 1.5 times the text size) grows the panel with
// it, and a day's number, the weekday names and the buttons' texts still fit.
TEST_F(PickerTest, PanelGrowsWithTheFont)
{
    TKSpecialDatePicker picker;
    TKWPickerPanel& panel = *picker.Panel();
    EXPECT_EQ(panel.size(), QSize(TKWPickerPanel::Sirka, TKWPickerPanel::Vyska));
    QFont vetsi = panel.font();
    vetsi.setPointSizeF(vetsi.pointSizeF() * 1.5);
    // The font is set on the picker, not on the panel; the panel has to take it over and work out
    // its size again.
    picker.setFont(vetsi);
    EXPECT_EQ(panel.font().pointSizeF(), vetsi.pointSizeF());
    const QFontMetrics metriky(vetsi);
    EXPECT_GT(panel.width(), TKWPickerPanel::Sirka);
    EXPECT_GT(panel.height(), TKWPickerPanel::Vyska);
    EXPECT_GE(panel.TlacitkoDnes().height(), metriky.height());
    EXPECT_GE(panel.TlacitkoNeurceno().width(), metriky.horizontalAdvance(QStringLiteral("Neurčeno")));
    // The title has the room between the two arrows, which are as wide as each other here, so two
    // arrow widths are taken off.
    EXPECT_GE(panel.width() - 2 * panel.SipkaZpet().width(), metriky.horizontalAdvance(panel.Titulek()));
    QFont tucne = vetsi;
    tucne.setBold(true);
    const QFontMetrics zahlavi(tucne);
    // Six weeks are the narrowest cells.
    panel.ZobrazMesic(DatumPickeru(1, 3, 2026));
    ASSERT_EQ(panel.PocetTydnu(), 6);
    // Six weeks of seven days, walked from the panel's first day. Each cell is measured with its
    // own day's number.
    for (int i = 0; i < 42; ++i) {
        const TDateTime den = panel.PrvniDen() + i;
        const QRect bunka = panel.BunkaDne(den);
        EXPECT_GE(bunka.height(), metriky.height()) << i;
        EXPECT_GE(bunka.width(), metriky.horizontalAdvance(QString::number(DayOf(den)))) << i;
        // i % 7 counts from Monday, while ShortDayNames begins with Sunday. So 0 reads item 1,
        // Monday, and 6 reads (6 + 1) % 7 = 0, Sunday. The names are measured in bold.
        EXPECT_GE(bunka.width(), zahlavi.horizontalAdvance(FormatSettings().ShortDayNames[(i % 7 + 1) % 7])) << i;
    }
    // Back at the default font, the default size.
    picker.setFont(QFont());
    EXPECT_EQ(panel.size(), QSize(TKWPickerPanel::Sirka, TKWPickerPanel::Vyska));
}

TEST_F(PickerTest, PanelIsANonActivatingWindowAndKeepsTheFocusInThePicker)
{
    QWidget okno;
    auto* picker = new TKSpecialDatePicker(&okno);
    // A second control that can take the focus, needed for the last part of the test.
    auto* jine = new QLineEdit(&okno);
    jine->move(0, 40);
    Zobraz(okno);
    picker->setFocus();
    picker->SetDate(DatumPickeru(10, 12, 2026));
    QTest::keyClick(picker, Qt::Key_Down, Qt::AltModifier);
    TKWPickerPanel& panel = *picker->Panel();
    ASSERT_TRUE(picker->Rozbaleno());
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(panel.isWindow());
    EXPECT_TRUE(panel.testAttribute(Qt::WA_ShowWithoutActivating));
    // The panel is a window of its own, but it must not take the focus: the keys that steer it go
    // to the picker.
    EXPECT_TRUE(panel.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_EQ(panel.size(), QSize(150, 145));
    // The panel opens right below the picker, left edges aligned. The point is mapped to the
    // screen because a window's position is not relative to the picker.
    EXPECT_EQ(panel.pos(), picker->mapToGlobal(QPoint(0, picker->height())));
    // Mesic is the first day of the month shown, whichever day is selected.
    EXPECT_EQ(panel.Mesic(), DatumPickeru(1, 12, 2026));
    EXPECT_EQ(panel.Vybrany(), DatumPickeru(10, 12, 2026));
    EXPECT_EQ(panel.Titulek(), FormatDateTime(QStringLiteral("mmmm yyyy"), DatumPickeru(1, 12, 2026)));

    // Keys move the selection; Enter chooses it and closes.
    QTest::keyClick(picker, Qt::Key_PageDown);
    // Weeks are columns, so Right moves a week and Up a day. From 10 December, PageDown gives 10
    // January, Right the 17th and Up the 16th.
    QTest::keyClick(picker, Qt::Key_Right);
    QTest::keyClick(picker, Qt::Key_Up);
    EXPECT_EQ(panel.Vybrany(), DatumPickeru(16, 1, 2027));
    EXPECT_EQ(panel.Mesic(), DatumPickeru(1, 1, 2027));
    // Moving the selection does not touch the picker's date until Enter confirms it.
    EXPECT_EQ(picker->Date(), DatumPickeru(10, 12, 2026));
    QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_FALSE(picker->Rozbaleno());
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(picker->Date(), DatumPickeru(16, 1, 2027));

    // Esc closes without choosing; a click on a day chooses it.
    QTest::keyClick(picker, Qt::Key_Up, Qt::AltModifier);
    // With the panel open, D moves just the selection to today. That is why Escape can still drop
    // it and the date stays 16 January.
    QTest::keyClick(picker, Qt::Key_D);
    EXPECT_EQ(panel.Vybrany(), DnesPickeru);
    QTest::keyClick(picker, Qt::Key_Escape);
    EXPECT_EQ(picker->Date(), DatumPickeru(16, 1, 2027));
    picker->Rozbal();
    // The click is sent to the panel, since the rectangles of its days and buttons are in its own
    // coordinates.
    QTest::mouseClick(&panel, Qt::LeftButton, {}, panel.BunkaDne(DatumPickeru(20, 1, 2027)).center());
    EXPECT_FALSE(picker->Rozbaleno());
    EXPECT_EQ(picker->Date(), DatumPickeru(20, 1, 2027));
    picker->Rozbal();
    QTest::mouseClick(&panel, Qt::LeftButton, {}, panel.TlacitkoNeurceno().center());
    EXPECT_EQ(picker->Date(), 0);
    picker->Rozbal();
    EXPECT_EQ(panel.Vybrany(), DnesPickeru); // an empty picker opens on today
    QTest::mouseClick(&panel, Qt::LeftButton, {}, panel.TlacitkoDnes().center());
    EXPECT_EQ(picker->Date(), DnesPickeru);
    // After all the clicks in the panel the focus is still in the picker, so its keys go on
    // working.
    EXPECT_TRUE(picker->hasFocus());

    // A press elsewhere closes the panel without choosing, and so does losing the focus.
    auto* popisek = new QLabel(QStringLiteral("Termín"), &okno);
    popisek->move(0, 80);
    popisek->show();
    picker->Rozbal();
    // A plain label does not take the focus when clicked, so here the press itself must close the
    // panel, not a loss of focus.
    QTest::mouseClick(popisek, Qt::LeftButton);
    EXPECT_FALSE(picker->Rozbaleno());
    EXPECT_EQ(picker->Date(), DnesPickeru);

    picker->Rozbal();
    Zobraz(okno); // the offscreen platform activates even a tool window that asks not to be
    // Activating the picker's own window again is no reason to close; moving the focus to another
    // control of it, as done next, is.
    EXPECT_TRUE(picker->Rozbaleno());
    jine->setFocus();
    EXPECT_FALSE(picker->Rozbaleno());
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(picker->Date(), DnesPickeru);
}

TEST_F(PickerTest, PanelArrowsRefuseMonthsBeyondTheBounds)
{
    TKSpecialDatePicker picker;
    picker.SetMinDate(DatumPickeru(15, 11, 2026));
    picker.SetMaxDate(DatumPickeru(20, 2, 2027));
    picker.SetDate(DatumPickeru(10, 12, 2026));
    picker.Rozbal();
    TKWPickerPanel& panel = *picker.Panel();
    const QPoint zpet = panel.SipkaZpet().center();
    const QPoint vpred = panel.SipkaVpred().center();
    // The arrows compare the first of the target month with the bounds. 1 November is before the
    // 15th, so the whole month is refused with a beep, although its second half is allowed.
    QTest::mouseClick(&panel, Qt::LeftButton, {}, zpet);
    EXPECT_EQ(panel.Mesic(), DatumPickeru(1, 12, 2026)); // 1 November lies before the minimum
    EXPECT_EQ(zvuky->Pipnuti(), 1);
    QTest::mouseClick(&panel, Qt::LeftButton, {}, vpred);
    QTest::mouseClick(&panel, Qt::LeftButton, {}, vpred);
    EXPECT_EQ(panel.Mesic(), DatumPickeru(1, 2, 2027)); // the maximum's month is reachable
    // 1 February was inside the maximum of the 20th, but 1 March is past it, so this third click
    // stays and beeps.
    QTest::mouseClick(&panel, Qt::LeftButton, {}, vpred);
    EXPECT_EQ(panel.Mesic(), DatumPickeru(1, 2, 2027));
    EXPECT_EQ(zvuky->Pipnuti(), 2);
    // The right button moves by a year. February 2026 lies before the minimum, so the month stays
    // and the third beep comes.
    QTest::mouseClick(&panel, Qt::RightButton, {}, zpet); // a year back
    EXPECT_EQ(panel.Mesic(), DatumPickeru(1, 2, 2027));
    EXPECT_EQ(zvuky->Pipnuti(), 3);
    picker.Sbal(false, 0);

    // An empty picker with today before the minimum opens on the minimum's month.
    TKSpecialDatePicker prazdny;
    prazdny.SetMinDate(DatumPickeru(15, 2, 2027));
    // Setting a minimum does not pull in an undetermined date: the picker stays empty, and just
    // the panel's selection starts at the minimum.
    EXPECT_EQ(prazdny.Date(), 0);
    prazdny.Rozbal();
    EXPECT_EQ(prazdny.Panel()->Mesic(), DatumPickeru(1, 2, 2027));
    EXPECT_EQ(prazdny.Panel()->Vybrany(), DatumPickeru(15, 2, 2027));
}

TEST_F(PickerTest, PanelColoursTheKindsOfDays)
{
    TKSpecialDatePicker picker;
    TKWPickerPanel& panel = *picker.Panel();
    panel.ZobrazMesic(DnesPickeru);
    panel.SetVybrany(DatumPickeru(10, 12, 2026));
    struct TPripad {
        TDateTime Den;
        quint32 Pozadi;
        quint32 Pismo;
    };
    // 24 December 2026 is a Thursday, so its colour comes from the holiday, and it is the same as
    // a Sunday's. Today, the selected 10th and 30 November are working days too, yet each has a
    // colour of its own.
    const TPripad pripady[] = {
        {DatumPickeru(14, 12, 2026), 0xD5FFFF, 0x000000}, // working day
        {DatumPickeru(19, 12, 2026), 0xD5FFF0, 0x000000}, // Saturday
        {DatumPickeru(20, 12, 2026), 0xD5F0FF, 0x000000}, // Sunday
        {DatumPickeru(24, 12, 2026), 0xD5F0FF, 0x000000}, // holiday
        {DnesPickeru, 0xBCF4FF, 0x000000},
        {DatumPickeru(10, 12, 2026), 0x00FFFF, 0x000000}, // selected
        {DatumPickeru(30, 11, 2026), 0xC0FFFF, 0xC0C0C0}, // another month
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(panel.BarvaPozadi(p.Den), BarvaZCisla(p.Pozadi)) << DateToStr(p.Den).toStdString();
        EXPECT_EQ(panel.BarvaPisma(p.Den), BarvaZCisla(p.Pismo)) << DateToStr(p.Den).toStdString();
    }
}

// ---- the time picker

TEST_F(PickerTest, TimeStepsBeepAtTheDaysEnds)
{
    struct TPripad {
        const char* Popis;
        TDateTime Od;
        Qt::Key Klavesa;
        Qt::KeyboardModifiers Modifikatory;
        TDateTime Vysledek;
        bool Pipne;
    };
    // A step that would leave the day is refused whole, not cut at its end: 23:50 + 15 minutes
    // would be 00:05, so the time stays and beeps, while 23:44 just reaches 23:59. N gives
    // midnight and D the clock's 10:00, both without a beep.
    const TPripad pripady[] = {
        {"Shift+Up at 23:50", Cas(23, 50), Qt::Key_Up, Qt::ShiftModifier, Cas(23, 50), true},
        {"Shift+Up at 23:44", Cas(23, 44), Qt::Key_Up, Qt::ShiftModifier, Cas(23, 59), false},
        {"Shift+Up at 10:50", Cas(10, 50), Qt::Key_Up, Qt::ShiftModifier, Cas(11, 5), false},
        {"Shift+Down at 00:10", Cas(0, 10), Qt::Key_Down, Qt::ShiftModifier, Cas(0, 10), true},
        {"Shift+Down at 00:20", Cas(0, 20), Qt::Key_Down, Qt::ShiftModifier, Cas(0, 5), false},
        {"Ctrl+Up at 22:30", Cas(22, 30), Qt::Key_Up, Qt::ControlModifier, Cas(23, 30), false},
        {"Ctrl+Up at 23:00", Cas(23, 0), Qt::Key_Up, Qt::ControlModifier, Cas(23, 0), true},
        {"Ctrl+Down at 00:40", Cas(0, 40), Qt::Key_Down, Qt::ControlModifier, Cas(0, 40), true},
        {"Ctrl+Down at 01:40", Cas(1, 40), Qt::Key_Down, Qt::ControlModifier, Cas(0, 40), false},
        {"N", Cas(8, 15), Qt::Key_N, Qt::NoModifier, 0, false},
        {"D", Cas(8, 15), Qt::Key_D, Qt::NoModifier, Cas(10, 0), false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Popis);
        TKSpecialTimePicker picker;
        // Shift steps by this many minutes, and the table is worked out for 15.
        ASSERT_EQ(picker.Krok(), 15);
        picker.SetTime(p.Od);
        const int pipnuti = zvuky->Pipnuti();
        QTest::keyClick(&picker, p.Klavesa, p.Modifikatory);
        // Times are fractions of a day in floating point, so they are compared within 1e-9 of a
        // day, less than a tenth of a millisecond.
        EXPECT_NEAR(picker.Time(), p.Vysledek, 1e-9);
        EXPECT_EQ(picker.text(), FormatDateTime(QStringLiteral("hh:nn"), p.Vysledek));
        EXPECT_EQ(zvuky->Pipnuti() - pipnuti, p.Pipne ? 1 : 0);
    }
}

TEST_F(PickerTest, TypedTimes)
{
    struct TPripad {
        const char* Text;
        TDateTime Cas;
    };
    // Dot, dash, comma and slash separate as well as the colon, and an hour alone means the full
    // hour. A time that cannot be, such as 25:00 or 12:60, gives 0, unlike the date picker, which
    // refuses and keeps its value.
    const TPripad pripady[] = {
        {"8:5", Cas(8, 5)}, {"14.30", Cas(14, 30)}, {"7-45", Cas(7, 45)}, {"9,15", Cas(9, 15)},
        {"21/05", Cas(21, 5)}, {"6", Cas(6, 0)}, {":30", Cas(10, 30)}, // an empty hour is the current one
        {"25:00", 0}, {"12:60", 0}, {"", 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Text);
        TKSpecialTimePicker picker;
        // Starts from 01:01 so that a result of 0 is a change made by the typed text and not the
        // value left alone.
        picker.SetTime(Cas(1, 1));
        Napis(picker, QString::fromUtf8(p.Text));
        EXPECT_NEAR(picker.Time(), p.Cas, 1e-9);
        EXPECT_FALSE(picker.isModified());
    }
}

TEST_F(PickerTest, AttachedTimePickerHasNoTimeWithASpecialDate)
{
    TKSpecialDatePicker datum;
    TKSpecialTimePicker cas;
    datum.SetPovolNeomezeno(true);
    // Attaching takes effect at once: the date is still undetermined, so the time picker shows a
    // dash and is locked.
    datum.SetTimePicker(&cas);
    EXPECT_EQ(cas.text(), QStringLiteral(" - "));
    EXPECT_TRUE(cas.isReadOnly());
    EXPECT_FALSE(cas.JeEditovatelny());
    // Neither the key for a special value nor typed digits get through while the date is a special
    // one.
    QTest::keyClick(&cas, Qt::Key_N);
    QTest::keyClicks(&cas, QStringLiteral("12"));
    EXPECT_EQ(cas.text(), QStringLiteral(" - "));

    // One value fills both pickers, the day here and the fraction in the time picker, which is
    // unlocked by it. GetDateTime puts the two together again.
    datum.SetDateTime(DatumPickeru(3, 3, 2026) + Cas(9, 45));
    EXPECT_FALSE(cas.isReadOnly());
    EXPECT_EQ(cas.text(), QStringLiteral("09:45"));
    EXPECT_NEAR(datum.GetDateTime(), DatumPickeru(3, 3, 2026) + Cas(9, 45), 1e-9);
    // The unlimited date locks the time picker again and also sets its time to 0, so the old 09:45
    // does not linger.
    QTest::keyClick(&datum, Qt::Key_Asterisk);
    EXPECT_EQ(cas.text(), QStringLiteral(" - "));
    EXPECT_EQ(cas.Time(), 0);
    EXPECT_TRUE(cas.isReadOnly());
}

// ---- the data-aware twins

class DBPickerTest : public PickerTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first: it sets the clock that the current-time cases below depend
        // on.
        PickerTest::SetUp();
        data.AddFieldDef(QStringLiteral("ID"), TFieldType::ftInteger);
        data.AddFieldDef(QStringLiteral("DATUM"), TFieldType::ftDateTime);
        data.Open();
        // Record 1 has an empty date, record 2 a date with the time 14:30, and record 3 a date
        // long before the bounds used below. Tests choose among them by SetRecNo.
        data.AppendRecord({1, QVariant()});
        data.AppendRecord({2, ToQDateTime(DatumPickeru(5, 3, 2026) + Cas(14, 30))});
        data.AppendRecord({3, ToQDateTime(DatumPickeru(1, 1, 2020) + Cas(8, 0))});
        data.First();
        zdroj.SetDataSet(&data);
    }

    TField* Pole() { return data.FieldByName(QStringLiteral("DATUM")); }
    // An empty field reads as -1, because 0 is a value that can be stored, the undetermined date.
    TDateTime Hodnota() { return Pole()->IsNull() ? -1 : FromQDateTime(Pole()->AsDateTime()); }

    TMemDataSet data;
    TDataSource zdroj;
};

TEST_F(DBPickerTest, DatesWrittenToTheFieldKeepOrChooseTheTimeOfDay)
{
    struct TPripad {
        const char* Popis;
        int Zaznam;
        TKInitMinType InitMinType;
        const char* Text;
        TDateTime Ulozeno;
    };
    // The InitMinType chooses a time just for a field that was empty. A stored 14:30 stays with
    // its new day whatever the type is, and the undetermined date is stored as plain 0 with no
    // time added.
    const TPripad pripady[] = {
        {"an empty field at the day's end", 1, imKonecDne, "24.12.2026", DatumPickeru(24, 12, 2026) + Cas(23, 59, 59)},
        {"an empty field at the day's start", 1, imZacDne, "24.12.2026", DatumPickeru(24, 12, 2026)},
        {"an empty field at the current time", 1, imCurrTime, "24.12.2026", DatumPickeru(24, 12, 2026) + Cas(10, 0)},
        {"the undetermined date into an empty field", 1, imKonecDne, "", 0},
        {"a stored value keeps its time", 2, imKonecDne, "6.3.2026", DatumPickeru(6, 3, 2026) + Cas(14, 30)},
        {"the undetermined date drops the time", 2, imCurrTime, "", 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Popis);
        data.SetRecNo(p.Zaznam);
        QWidget okno;
        auto* picker = new TKDBSpecialDatePicker(&okno);
        auto* jine = new QLineEdit(&okno);
        picker->SetInitMinType(p.InitMinType);
        picker->SetDataField(QStringLiteral("DATUM"));
        picker->SetDataSource(&zdroj);
        Zobraz(okno);
        picker->setFocus();
        Napis(*picker, QString::fromUtf8(p.Text));
        // Leaves the picker before the field is read, as a user leaving the control would.
        jine->setFocus();
        // The picker has put the record into editing by itself; nothing here calls Edit.
        EXPECT_EQ(data.State(), TDataSetState::dsEdit);
        // The tolerance is half a second, so 23:59:59 is still told from the midnight after it.
        EXPECT_NEAR(Hodnota(), p.Ulozeno, 1.0 / SecsPerDay / 2);
        // Throws the change away, so the next row finds the record as SetUp stored it.
        data.Cancel();
    }
}

TEST_F(DBPickerTest, ValueOutsideTheBoundsIsShownRedAndKept)
{
    data.SetRecNo(3);
    TKDBSpecialDatePicker picker;
    picker.SetMinDate(DatumPickeru(1, 1, 2026));
    picker.SetDataField(QStringLiteral("DATUM"));
    picker.SetDataSource(&zdroj);
    // A value that comes from the data is shown as it is, not pulled to the minimum, and showing
    // it does not write to the field.
    EXPECT_EQ(picker.Date(), DatumPickeru(1, 1, 2020));
    EXPECT_FALSE(picker.VRozsahu());
    EXPECT_EQ(picker.palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_NEAR(Hodnota(), DatumPickeru(1, 1, 2020) + Cas(8, 0), 1e-9);

    // The step alone would give 2 January 2020. As the user's change it is held to the bounds and
    // becomes 1 January 2026, and the stored time 08:00 stays.
    QTest::keyClick(&picker, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(picker.Date(), DatumPickeru(1, 1, 2026)); // the user's change is bounded
    EXPECT_TRUE(picker.VRozsahu());
    EXPECT_NE(picker.palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_NEAR(Hodnota(), DatumPickeru(1, 1, 2026) + Cas(8, 0), 1e-9);
    data.Cancel();
    // The red colour and VRozsahu belong to the record shown, so they are judged again on the move
    // to a record inside the bounds.
    data.SetRecNo(2);
    EXPECT_TRUE(picker.VRozsahu());
    EXPECT_EQ(picker.Date(), DatumPickeru(5, 3, 2026));
}

TEST_F(DBPickerTest, ReadOnlyDataSwallowsKeys)
{
    data.SetReadOnly(true);
    data.SetRecNo(2);
    TKDBSpecialDatePicker picker;
    picker.SetDataField(QStringLiteral("DATUM"));
    picker.SetDataSource(&zdroj);
    EXPECT_FALSE(picker.JeEditovatelny());
    EXPECT_FALSE(picker.ButtonVisible());
    QTest::keyClick(&picker, Qt::Key_D);
    QTest::keyClicks(&picker, QStringLiteral("1.1."));
    EXPECT_EQ(picker.Date(), DatumPickeru(5, 3, 2026));
    // Read-only data keep the panel closed even when the code asks for it, not just by hiding the
    // button.
    picker.Rozbal();
    EXPECT_FALSE(picker.Rozbaleno());
}

TEST_F(DBPickerTest, TimePickerWritesTheFieldsOwnDay)
{
    data.SetRecNo(2);
    QWidget okno;
    auto* cas = new TKDBSpecialTimePicker(&okno);
    auto* jine = new QLineEdit(&okno);
    cas->SetDataField(QStringLiteral("DATUM"));
    cas->SetDataSource(&zdroj);
    EXPECT_EQ(cas->text(), QStringLiteral("14:30"));
    Zobraz(okno);
    cas->setFocus();
    // The hour step goes from 14:30 and starts the editing; the typed time then replaces its
    // result.
    QTest::keyClick(cas, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(data.State(), TDataSetState::dsEdit);
    Napis(*cas, QStringLiteral("16:45"));
    jine->setFocus();
    // The day is still 5 March 2026. The time picker changes just the fraction of the stored
    // value, though it does not show the day.
    EXPECT_NEAR(Hodnota(), DatumPickeru(5, 3, 2026) + Cas(16, 45), 1e-9);
    data.Cancel();
}

TEST_F(DBPickerTest, FormsDataSourceNeedsTheRecordInEditing)
{
    TKDataSource formular;
    formular.SetDataSet(&data);
    data.SetRecNo(2);
    TKDBSpecialDatePicker picker;
    picker.SetDataField(QStringLiteral("DATUM"));
    picker.SetDataSource(&formular);
    EXPECT_FALSE(picker.JeEditovatelny()); // the forms' source does not start editing by itself
    // The key is ignored and does not start editing either: the date stays and the data set
    // remains in browsing.
    QTest::keyClick(&picker, Qt::Key_D);
    EXPECT_EQ(picker.Date(), DatumPickeru(5, 3, 2026));
    EXPECT_EQ(data.State(), TDataSetState::dsBrowse);
    // Editing started from outside unlocks the picker, and Cancel below locks it again, with no
    // call to the picker itself.
    data.Edit();
    EXPECT_TRUE(picker.JeEditovatelny());
    EXPECT_EQ(picker.palette().color(QPalette::Base), DejBarvuPole({true, false, false}));
    QTest::keyClick(&picker, Qt::Key_D);
    // D brings today's day, while the time 14:30 stored in record 2 is kept.
    EXPECT_NEAR(Hodnota(), DnesPickeru + Cas(14, 30), 1e-9);
    data.Cancel();
    EXPECT_FALSE(picker.JeEditovatelny());
}
