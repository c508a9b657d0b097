/*
 * Carries a user's stored settings over to the calendar, group by group: colours, times, steps,
 * remark type and sizes. Colours and sizes start from the calendar's present values, so fields not
 * named here survive.
 */
#include "visual/calendar/KDBCalendar3.h"

#include "nonvisual/model/TKMemIniData.h"

namespace {

// Turns a stored number into an enum value, or gives dosavadni when it lies below 0 or above
// posledni. The enum's values have to run from 0 to posledni without gaps, since only the two ends
// are tested.
template <typename TVycet>
TVycet Vycet(int hodnota, TVycet posledni, TVycet dosavadni)
{
    return hodnota >= 0 && hodnota <= int(posledni) ? TVycet(hodnota) : dosavadni;
}

} // namespace

void ApplyCalendarSettings(TKDBCalendar3& calendar, const TKMemIniData& settings)
{
    const auto cislo = [&](const char* sekce, const char* klic, int def) {
        return settings.ReadInteger(QLatin1String(sekce), QLatin1String(klic), def);
    };
    const auto barva = [&](const char* klic, quint32 def) { return quint32(cislo("CALB", klic, int(def))); };

    TCalendar3Colors barvy = calendar.Colors();
    barvy.OffTimeColor = barva("DAY_OTHERS_COLOR", 0xD5FFFF);
    barvy.WorkTimeColor = barva("WORKTIME_COLOR", 0xD5FFFF);
    barvy.StandardDayColor = barva("BK_STANDARD_COLOR", 0xFFFFFF);
    barvy.SaturdayColor = barva("DAY_SATURDAY_COLOR", 0xD5FFF0);
    barvy.SundayColor = barva("DAY_SUNDAY_COLOR", 0xD5FFFF);
    barvy.TodayColor = barva("DAY_ACTUAL_COLOR", 0xBCF4FF);
    barvy.OtherMonthColor = barva("DAY_NMONTH_COLOR", 0xC0FFFF);
    calendar.SetColors(barvy);

    // The settings hold whole hours and the factor 60 makes minutes of them: the default working
    // time 8 to 16 becomes 480 to 960, and the shown end 24 becomes 1440.
    calendar.SetTimes({cislo("CALZ", "VIEW_TIME_START", 0) * 60, cislo("CALZ", "VIEW_TIME_END", 24) * 60,
                       cislo("CALP", "WORK_TIME_START", 8) * 60, cislo("CALP", "WORK_TIME_END", 16) * 60,
                       settings.ReadBool(QStringLiteral("CALP"), QStringLiteral("WTIME_ALT_COLOR"), true),
                       settings.ReadBool(QStringLiteral("CALP"), QStringLiteral("WTIME_IN_NOWDAY"), false)});
    // A missing key yields Min3_60, which passes the range test and replaces the calendar's step;
    // only a stored number out of range keeps the old one.
    calendar.SetDayGranularity(Vycet(cislo("CALZ", "GRANULARITY", Min3_60), Min3_60, calendar.DayGranularity()));
    calendar.SetDragDropGranularity(
        Vycet(cislo("CALD", "DRAGDROP_STEP", Min3_5), Min3_60, calendar.DragDropGranularity()));
    calendar.SetViewRemarkType(Vycet(cislo("CALZ", "VIEW_REMARK_TYPE", VR_HINT), VR_HINT, calendar.ViewRemarkType()));

    TCalendar3Sizes velikosti = calendar.Sizes();
    velikosti.RowHeight = cislo("CALZ", "ROW_HEIGHT", 24);
    velikosti.MinEventHeight = cislo("CALZ", "MIN_EVENT_HEIGHT", 18);
    calendar.SetSizes(velikosti);
}
