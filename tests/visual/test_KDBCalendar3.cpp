// A user's calendar settings applied to the calendar of the folder view:
// the defaults of a store without keys, hexadecimal colours, hours given in
// hours, a pair of hours out of order ignored.
#include "visual/calendar/KDBCalendar3.h"

#include "nonvisual/model/TKMemIniData.h"
#include "visual/support/VisualFixture.h"

namespace {

class KDBCalendar3Test : public BranchVisualTest {
protected:
    // A store of the given rows (section, key, value).
    std::unique_ptr<TKMemIniData> Nastaveni(const QStringList& radky)
    {
        QStringList select;
        for (const QString& r : radky) {
            const QStringList c = r.split(u'|');
            select << QStringLiteral("SELECT '%1' as SEKCE, '%2' as VLASTNOST, '%3' as HODNOTA").arg(c[0], c[1], c[2]);
        }
        if (select.isEmpty())
            select << QStringLiteral("SELECT '' as SEKCE, '' as VLASTNOST, '' as HODNOTA WHERE false");
        return TKMemIniData::Create(prihlaseni->Session.get(), {select.join(QStringLiteral(" UNION ALL ")), {}, {}, {}});
    }

    TKDBCalendar3 kalendar;
};

// The store's defaults, not the calendar's own, where a key is missing.
TEST_F(KDBCalendar3Test, AStoreWithoutKeysGivesTheDefaults)
{
    TCalendar3Sizes vlastni = kalendar.Sizes();
    vlastni.RecordHeight = 21;
    kalendar.SetSizes(vlastni);
    ApplyCalendarSettings(kalendar, *Nastaveni({}));
    EXPECT_EQ(kalendar.Colors().StandardDayColor, 0xFFFFFFu);
    EXPECT_EQ(kalendar.Colors().SundayColor, 0xD5FFFFu);
    EXPECT_EQ(kalendar.Colors().LineColor, TCalendar3Colors{}.LineColor);
    EXPECT_EQ(kalendar.Sizes().MinEventHeight, 18);
    EXPECT_EQ(kalendar.Sizes().RecordHeight, 21);
    EXPECT_EQ(kalendar.Times().WorkTimeStart, 480);
    EXPECT_EQ(kalendar.Times().WorkTimeEnd, 960);
    EXPECT_EQ(kalendar.DayGranularity(), Min3_60);
    EXPECT_EQ(kalendar.ViewRemarkType(), VR_HINT);
}

TEST_F(KDBCalendar3Test, TheUsersSettingsApply)
{
    ApplyCalendarSettings(kalendar, *Nastaveni({QStringLiteral("CALB|BK_STANDARD_COLOR|0x00C0FFEE"),
                                                QStringLiteral("CALZ|VIEW_TIME_START|6"),
                                                QStringLiteral("CALZ|VIEW_TIME_END|20"),
                                                QStringLiteral("CALP|WORK_TIME_START|7"),
                                                QStringLiteral("CALZ|GRANULARITY|2"),
                                                QStringLiteral("CALD|DRAGDROP_STEP|4"),
                                                QStringLiteral("CALZ|VIEW_REMARK_TYPE|1"),
                                                QStringLiteral("CALZ|ROW_HEIGHT|30"),
                                                QStringLiteral("CALP|WTIME_IN_NOWDAY|1")}));
    EXPECT_EQ(kalendar.Colors().StandardDayColor, 0xC0FFEEu);
    EXPECT_EQ(kalendar.Times().ViewTimeStart, 360);
    EXPECT_EQ(kalendar.Times().ViewTimeEnd, 1200);
    EXPECT_EQ(kalendar.Times().WorkTimeStart, 420);
    EXPECT_TRUE(kalendar.Times().WorkTimeOnFreeDays);
    EXPECT_EQ(kalendar.DayGranularity(), Min3_15);
    EXPECT_EQ(kalendar.DragDropGranularity(), Min3_30);
    EXPECT_EQ(kalendar.ViewRemarkType(), VR_INREC);
    EXPECT_GE(kalendar.Sizes().RowHeight, 30);

    // Hours out of order leave the bounds; a step outside the list, the step.
    ApplyCalendarSettings(kalendar, *Nastaveni({QStringLiteral("CALZ|VIEW_TIME_START|10"),
                                                QStringLiteral("CALZ|VIEW_TIME_END|8"),
                                                QStringLiteral("CALZ|GRANULARITY|9")}));
    EXPECT_EQ(kalendar.Times().ViewTimeStart, 360);
    EXPECT_EQ(kalendar.Times().ViewTimeEnd, 1200);
    EXPECT_EQ(kalendar.DayGranularity(), Min3_15);
}

} // namespace
