#pragma once

#include "visual/calendar/KWCalView3.h"

class TKMemIniData;

// The calendar as the calendar folder view places it on its form.
class TKDBCalendar3 : public TKWCalendar3 {
    Q_OBJECT
public:
    using TKWCalendar3::TKWCalendar3;
};

// A user's calendar settings (sections CALB, CALZ, CALP, CALD): colours,
// shown and working hours, row step, drag step, remarks, row and entry
// heights. A missing key takes its default; hours out of order leave the
// calendar's bounds, a number outside its list leaves the calendar's value.
void ApplyCalendarSettings(TKDBCalendar3& calendar, const TKMemIniData& settings);
