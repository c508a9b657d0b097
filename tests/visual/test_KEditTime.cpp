// Durations typed freely and shown back in Czech words, and the edit bound
// to a field of seconds.
#include "visual/controls/KEditTime.h"

#include "platform/data/TDataSource.h"
#include "platform/support/TMemDataSet.h"
#include "visual/support/OknoEditu.h"
#include "visual/support/VisualFixture.h"

namespace {

// Checks how free text becomes a number of whole minutes and how that number is worded again. The
// table test calls the conversion directly with its default unit and its lengths of day and week.
// The fixture tests go through the edit, which converts when the focus leaves it and exposes the
// value in seconds. The bound test follows the same value into a dataset field.
TEST(PrevedTrvani, ReadsWhatUsersType)
{
    // A number without a unit takes Jednotka, or hours when that is missing or unknown. The
    // lengths count too: "1,5" in days of 8 hours is 1.5 * 8 * 60 = 720 minutes, and "1T" is 5 * 8
    // * 60 = 2400. Weeks are read but shown as days. Minutes may exceed 59: "2:75" is 120 + 75 =
    // 195.
    const struct {
        const char* Text;
        char Jednotka;
        int HodinDen;
        int DniTyden;
        int Minuty; // -1: refused
        const char* Zobrazeno;
    } pripady[] = {
        {"1,5", 0, 24, 7, 90, "1 hodina 30 minut"},
        {"1.5", 0, 24, 7, 90, "1 hodina 30 minut"},
        {"1,5", 'D', 8, 7, 720, "1 den 4 hodiny"},
        {"1,5", 'd', 8, 7, 720, "1 den 4 hodiny"},
        {"45", 'M', 24, 7, 45, "45 minut"},
        {"2", 'X', 24, 7, 120, "2 hodiny"},
        {"2:75", 0, 24, 7, 195, "3 hodiny 15 minut"},
        {":30", 0, 24, 7, 30, "30 minut"},
        {"1T", 0, 8, 5, 2400, "5 dnů"},
        {"3t", 0, 24, 7, 30240, "21 dnů"},
        {"1d 30", 0, 24, 7, 1470, "1 den 30 minut"},
        {"1d 4h", 0, 24, 7, 1680, "1 den 4 hodiny"},
        {"2 dny 3 hod 5 min", 0, 24, 7, 3065, "2 dny 3 hodiny 5 minut"},
        {"h30", 0, 24, 7, 30, "30 minut"},
        {"0,5m", 0, 24, 7, 0, "0"},  // half a minute rounds to even
        {"1,5m", 0, 24, 7, 2, "2 minuty"},
        {"", 0, 24, 7, 0, "0"},
        {"   ", 0, 24, 7, 0, "0"},
        {"abc", 0, 24, 7, -1, ""},
        {"1x", 0, 24, 7, -1, ""},
        {"1,2,3", 0, 24, 7, -1, ""},
        {"1:2:3", 0, 24, 7, -1, ""},
        {"-1", 0, 24, 7, -1, ""},
        {"1h2x", 0, 24, 7, -1, ""},
        {".", 0, 24, 7, -1, ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Text);
        // The function takes the days of the week before the hours of the day, the reverse of the
        // table's columns. Both are integers, so a swap would compile unnoticed.
        const TKTrvani t =
            PrevedTrvani(QString::fromLatin1(p.Text), p.Jednotka ? QChar(p.Jednotka) : QChar(), p.DniTyden, p.HodinDen);
        EXPECT_EQ(t.Chyba, p.Minuty < 0);
        if (p.Minuty >= 0) {
            EXPECT_EQ(t.Minuty, p.Minuty);
            EXPECT_EQ(t.Text, QString::fromUtf8(p.Zobrazeno));
        }
    }
}

class KEditTimeTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        edit = okno.Pridej<TKEditTime>();
        jiny = okno.Pridej<TKEditTime>();
        okno.Ukaz();
    }

    void Napis(TKEditTime* kam, const QString& text)
    {
        TOknoEditu::Fokus(kam);
        kam->selectAll();
        QTest::keyClicks(kam, text);
        // The focus goes to whichever edit was not typed into, so the helper works for both.
        TOknoEditu::Fokus(kam == edit ? jiny : edit);
    }

    TOknoEditu okno;
    TKEditTime* edit = nullptr;
    TKEditTime* jiny = nullptr;
};

TEST_F(KEditTimeTest, LeavingShowsTheDurationInWords)
{
    EXPECT_EQ(edit->text(), QStringLiteral("0"));
    Napis(edit, QStringLiteral("2:30"));
    EXPECT_EQ(edit->text(), QStringLiteral("2 hodiny 30 minut"));
    // 2:30 is 150 minutes, times 60 is 9000 seconds.
    EXPECT_EQ(edit->Secs(), 9000);
    // An unreadable text changes nothing until it is read again.
    Napis(edit, QStringLiteral("brzy"));
    EXPECT_EQ(edit->text(), QStringLiteral("brzy"));
    EXPECT_EQ(edit->Secs(), 9000);

    edit->SetSecs(5430);
    EXPECT_EQ(edit->text(), QStringLiteral("1 hodina 30 minut"));
    // The value is kept in whole minutes: 5430 seconds are 90.5 minutes, and 90 * 60 = 5400 comes
    // back.
    EXPECT_EQ(edit->Secs(), 5400);
    // The day's length changes how the value reads.
    edit->SetSecs(9 * 3600);
    edit->SetHoursInDay(8);
    // Nine hours are one day of eight hours and one more. Just the wording changes; the value
    // stays at 540 minutes.
    EXPECT_EQ(edit->text(), QStringLiteral("1 den 1 hodina"));
    EXPECT_EQ(edit->Minuty(), 540);
}

TEST_F(KEditTimeTest, BoundEditWritesWholeMinutesBack)
{
    TMemDataSet data;
    data.AddFieldDef(QStringLiteral("TRVANI"), TFieldType::ftInteger);
    data.Open();
    data.AppendRecord({5430});
    data.First();
    TDataSource zdroj;
    zdroj.SetDataSet(&data);
    auto* vazany = okno.Pridej<TKDBEditTime>();
    vazany->SetDataSource(&zdroj);
    vazany->SetDataField(QStringLiteral("TRVANI"));
    EXPECT_EQ(vazany->text(), QStringLiteral("1 hodina 30 minut"));
    EXPECT_TRUE(vazany->isReadOnly());
    int odchodu = 0;
    // The edit does its own work on leaving, and a handler set from outside must still be called,
    // once.
    vazany->OnExit = [&odchodu](QWidget*) { ++odchodu; };

    data.Edit();
    EXPECT_FALSE(vazany->isReadOnly());
    TOknoEditu::Fokus(vazany);
    vazany->selectAll();
    QTest::keyClicks(vazany, QStringLiteral("1,5"));
    TOknoEditu::Fokus(edit);
    EXPECT_EQ(odchodu, 1);
    // The wording is the same before and after, so the field shows that a write took place: 5430
    // became 5400.
    EXPECT_EQ(data.FieldByName(QStringLiteral("TRVANI"))->AsInteger(), 5400);
    EXPECT_EQ(vazany->text(), QStringLiteral("1 hodina 30 minut"));

    vazany->SetReadOnly(true);
    EXPECT_TRUE(vazany->isReadOnly());
    // The dataset is still reported when the edit is read-only; an edit without a source reports
    // Druh 0.
    EXPECT_EQ(vazany->DejDataset().Druh, 1);
    EXPECT_EQ(edit->DejDataset().Druh, 0);
}

} // namespace
