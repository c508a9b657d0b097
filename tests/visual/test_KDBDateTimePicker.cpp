// The date-time picker over Qt's edit: locking by the dataset's state, the
// empty date, the kept time of day, and the accounting-period bounds of
// the document dates on a branch with the periods 2026 and 2027.
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/KKalendar.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/support/TMemDataSet.h"
#include "visual/controls/KDBDateTimePicker.h"
#include "visual/style/KBarvy.h"
#include "visual/support/VisualFixture.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>

namespace {

// The arguments run day, month, year, the reverse of what EncodeDate takes.
TDateTime D(int den, int mesic, int rok)
{
    return EncodeDate(rok, mesic, den);
}

// A dataset with one date-time field of the given name: an empty row and
// rows dated 5.3.2026 14:30, 15.6.2027 and 10.10.2025.
class TDatumy {
public:
    // The field must be defined before the dataset opens, and the rows come after that. The source
    // is connected last, with the cursor on the empty first row. Record numbers count from 1, so
    // SetRecNo(2) gives 5.3.2026 14:30.
    explicit TDatumy(const QString& pole)
    {
        data.AddFieldDef(pole, TFieldType::ftDateTime);
        data.Open();
        data.AppendRecord({QVariant()});
        data.AppendRecord({ToQDateTime(D(5, 3, 2026) + EncodeTime(14, 30, 0, 0))});
        data.AppendRecord({ToQDateTime(D(15, 6, 2027))});
        data.AppendRecord({ToQDateTime(D(10, 10, 2025))});
        data.First();
        zdroj.SetDataSet(&data);
    }

    // Reads the field of the current row past the picker, so a test sees what was really written.
    // A null field gives -1, which differs from the 0 that the picker uses for an empty date.
    TDateTime Hodnota(const QString& pole) const
    {
        const TField* f = data.FieldByName(pole);
        return f->IsNull() ? -1 : FromQDateTime(f->AsDateTime());
    }

    TMemDataSet data;
    TDataSource zdroj;
};

} // namespace

class DateTimePickerTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        // The clock stands at noon on 17.12.2026 (the half is half a day), so a test that expects
        // today's date has a constant to compare with. It goes into the context after the base
        // SetUp.
        context.Context().Set<IKHodiny>(std::make_unique<TKPevneHodiny>(D(17, 12, 2026) + 0.5));
    }
};

TEST_F(DateTimePickerTest, BrowseStateLocksTheDataAwarePicker)
{
    TDatumy d(QStringLiteral("DATUM"));
    d.data.SetRecNo(2);
    TKDBDateTimePicker picker;
    picker.SetDataField(QStringLiteral("DATUM"));
    picker.SetDataSource(&d.zdroj);
    EXPECT_EQ(picker.DateTime(), D(5, 3, 2026) + EncodeTime(14, 30, 0, 0));
    EXPECT_TRUE(picker.Zamceno());
    EXPECT_EQ(picker.palette().color(QPalette::Base), DejBarvuPole({false, false, false}));
    picker.setFocus();
    // Both ways of changing the value by keyboard are tried, stepping and typing a digit. Neither
    // may alter the date or switch the dataset to editing.
    QTest::keyClick(&picker, Qt::Key_Up);
    QTest::keyClicks(&picker, QStringLiteral("7"));
    EXPECT_EQ(picker.DateTime(), D(5, 3, 2026) + EncodeTime(14, 30, 0, 0));
    EXPECT_EQ(d.data.State(), TDataSetState::dsBrowse);

    // The lock and the colour follow the dataset's state at once, with no call on the picker.
    d.data.Edit();
    EXPECT_FALSE(picker.Zamceno());
    EXPECT_EQ(picker.palette().color(QPalette::Base), DejBarvuPole({true, false, false}));
    d.data.Cancel();
    EXPECT_TRUE(picker.Zamceno());
}

// Without a dataset the picker keeps a state of its own: dsEdit at the start, and whatever
// SetState gives it later. The data-aware picker without a source starts as dsInactive instead.
TEST_F(DateTimePickerTest, UnboundPickerFollowsItsState)
{
    TKDateTimePicker picker;
    EXPECT_EQ(picker.State(), TDataSetState::dsEdit);
    EXPECT_FALSE(picker.Zamceno());
    picker.SetState(TDataSetState::dsBrowse);
    EXPECT_TRUE(picker.Zamceno());
    picker.SetState(TDataSetState::dsInsert);
    EXPECT_FALSE(picker.Zamceno());
    // Disabling the widget shows in DejStav, which answers dsInactive although the state last set
    // was dsInsert.
    picker.setEnabled(false);
    EXPECT_EQ(picker.DejStav(), TDataSetState::dsInactive);
    EXPECT_EQ(TKDBDateTimePicker().State(), TDataSetState::dsInactive);
}

TEST_F(DateTimePickerTest, EmptyDateIgnoresTypingUntilTheCalendarDropsDown)
{
    TDatumy d(QStringLiteral("DATUM"));
    TKDBDateTimePicker picker;
    picker.SetDataField(QStringLiteral("DATUM"));
    picker.SetDataSource(&d.zdroj);
    d.data.Edit();
    // A null field is shown as the value 0, which stands for no date.
    EXPECT_EQ(picker.DateTime(), 0);
    // The palette is read anew at each call, because the text colour changes during the test. An
    // alpha of 0 makes the edit's text invisible.
    const auto barvaTextu = [&] { return picker.findChild<QLineEdit*>()->palette().color(QPalette::Text); };
    EXPECT_EQ(barvaTextu().alpha(), 0); // an empty box
    QTest::keyClicks(&picker, QStringLiteral("12"));
    EXPECT_EQ(picker.DateTime(), 0);
    picker.show();
    // Five pixels from the right edge is where the drop-down button lies, and the picker has to be
    // shown for the calendar to open there.
    QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(picker.width() - 5, picker.height() / 2));
    ASSERT_TRUE(picker.calendarWidget()->isVisible());
    picker.calendarWidget()->window()->hide();
    // Opening the calendar is enough to fill in the day of the fixed clock; no day was clicked.
    // Only the whole days are compared, so the time of day does not matter.
    EXPECT_EQ(std::trunc(picker.DateTime()), D(17, 12, 2026));
    EXPECT_NE(barvaTextu().alpha(), 0);
    // UpdateData carries the value into the field, which is then read directly from the dataset.
    picker.UpdateData();
    EXPECT_EQ(std::trunc(d.Hodnota(QStringLiteral("DATUM"))), D(17, 12, 2026));
    d.data.Cancel();
}

// The kind decides which half of the written value counts. Writing 9.3. 8:00 as a date gives 9.3.
// 14:30, as the field's time stays. Writing 1.1.2001 9:15 as a time gives 5.3.2026 9:15, as the
// field's day stays. With truncation the date case ends at midnight.
TEST_F(DateTimePickerTest, WritingADateKeepsTheFieldsTimeUnlessTruncated)
{
    // The field holds 5.3.2026 14:30.
    const struct {
        const char* Popis;
        TDateTimeKind Druh;
        bool Orizni;
        TDateTime Zapsany;
        TDateTime Ocekavany;
    } pripady[] = {
        {"a day keeps the time", dtkDate, false, D(9, 3, 2026) + EncodeTime(8, 0, 0, 0),
         D(9, 3, 2026) + EncodeTime(14, 30, 0, 0)},
        {"a truncated day has none", dtkDate, true, D(9, 3, 2026) + EncodeTime(8, 0, 0, 0), D(9, 3, 2026)},
        {"a time keeps the day", dtkTime, false, D(1, 1, 2001) + EncodeTime(9, 15, 0, 0),
         D(5, 3, 2026) + EncodeTime(9, 15, 0, 0)},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Popis);
        // A new dataset for every case keeps the starting value at 5.3.2026 14:30, whatever the
        // previous case wrote.
        TDatumy d(QStringLiteral("DATUM"));
        d.data.SetRecNo(2);
        TKDBDateTimePicker picker;
        picker.SetKind(p.Druh);
        picker.SetTruncTime(p.Orizni);
        picker.SetDataField(QStringLiteral("DATUM"));
        picker.SetDataSource(&d.zdroj);
        d.data.Edit();
        picker.SetDateTime(p.Zapsany);
        picker.UpdateData();
        // Times are fractions of a day in floating point, so adding them may round. The tolerance
        // of 1e-9 day is less than a tenth of a millisecond.
        EXPECT_NEAR(d.Hodnota(QStringLiteral("DATUM")), p.Ocekavany, 1e-9);
        d.data.Cancel();
    }
}

class DateTimePickerBranchTest : public BranchVisualTest {};

TEST_F(DateTimePickerBranchTest, DocumentDatesStayInTheirAccountingPeriod)
{
    auto* globInfo = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    // Both pointers are checked with ASSERT because the line after them dereferences the period.
    ASSERT_NE(globInfo, nullptr);
    ASSERT_NE(globInfo->UcetniObdobi, nullptr);
    const TKUcetniObdobi& aktualni = *globInfo->UcetniObdobi;

    TDatumy d(QStringLiteral("DAT_VZNIK_OBJCT"));
    TKDBDateTimePicker picker;
    picker.SetDataField(QStringLiteral("DAT_VZNIK_OBJCT"));
    picker.SetDataSource(&d.zdroj);

    d.data.Append();
    // The row is new and its field empty until this line. The bounds must follow the value set
    // while editing, here the fourth day of the current period.
    d.data.FieldByName(QStringLiteral("DAT_VZNIK_OBJCT"))->SetAsDateTime(ToQDateTime(aktualni.DtStart + 3));
    EXPECT_EQ(picker.minimumDate(), ToQDate(aktualni.DtStart));
    EXPECT_EQ(picker.maximumDate(), ToQDate(aktualni.DtEnd));
    d.data.Cancel();

    // A case pairs a record number with the period its date falls into. Record 2 is dated
    // 5.3.2026, so the whole of 2026 is expected.
    struct TPripad {
        int Zaznam;
        QDate Od, Do; // null: no bounds
    };
    const TPripad pripady[] = {
        {2, QDate(2026, 1, 1), QDate(2026, 12, 31)},
        {3, QDate(2027, 1, 1), QDate(2027, 12, 31)},
        {4, QDate(), QDate()}, // no period holds 2025
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Zaznam);
        d.data.SetRecNo(p.Zaznam);
        d.data.Edit();
        if (p.Od.isValid()) {
            EXPECT_EQ(picker.minimumDate(), p.Od);
            EXPECT_EQ(picker.maximumDate(), p.Do);
        } else {
            // Without bounds the minimum is only checked to lie before 1900, so the test does not
            // depend on the exact lowest date of the edit.
            EXPECT_LT(picker.minimumDate(), QDate(1900, 1, 1));
            EXPECT_EQ(picker.maximumDate(), QDate(9999, 12, 31));
        }
        // Leaving the edit lifts the bounds again, so the next case does not inherit those of this
        // one.
        d.data.Cancel();
        EXPECT_LT(picker.minimumDate(), QDate(1900, 1, 1)); // browsing has no bounds
    }

    // Another field gets no bounds, and an unbound picker answers the binding query with the dictionary field.
    TKDateTimePicker volny;
    volny.SetDataField(QStringLiteral("DAT_VZNIK_OBJCT"));
    // Druh is 2 for a field name known to the dictionary and 0 for an unknown one, although
    // neither picker state has a dataset behind it.
    EXPECT_EQ(volny.DejDataset().Druh, 2);
    volny.SetDataField(QStringLiteral("NEZNAME_POLE_XYZ"));
    EXPECT_EQ(volny.DejDataset().Druh, 0);
}
