#pragma once

#include "nonvisual/calendar/KWCalUtils.h"

#include <vector>

// The days with entries, marked for the navigator's bold days: a byte of
// flags a day of the storable range, so that a reload can drop the marks it
// set before and keep the others.
class TBoldData {
public:
    TBoldData();

    // Every day the last load marked loses its marks.
    void ClearLoadedMarks();
    // Marks every day from dateFrom's to dateTo's, both included, as loaded;
    // days outside the storable range are left out.
    void MarkRange(TDateTime dateTo, TDateTime dateFrom);
    // The marked days in ascending order.
    void GetMarkedDays(TDayList& days) const;

private:
    static constexpr quint8 Oznacen = 1;
    static constexpr quint8 Nacten = 2;

    std::vector<quint8> FDny;
};
