/*
 * Finds each day's flag byte by its distance in days from MinCalendarDate, an index that marking,
 * clearing and listing share.
 */
#include "nonvisual/calendar/TBoldData.h"

#include <algorithm>
#include <cmath>

namespace {

qint64 IndexDne(TDateTime date)
{
    // Floor, not truncation: half a day before MinCalendarDate gives -1, so a range ending there
    // marks nothing instead of the first day.
    return qint64(std::floor(date - MinCalendarDate));
}

} // namespace

TBoldData::TBoldData() : FDny(size_t(IndexDne(MaxCalendarDate) + 1), 0) {}

void TBoldData::ClearLoadedMarks()
{
    for (quint8& den : FDny)
        if (den & Nacten)
            den = 0;
}

void TBoldData::MarkRange(TDateTime dateTo, TDateTime dateFrom)
{
    const qint64 od = std::max<qint64>(IndexDne(dateFrom), 0);
    const qint64 po = std::min<qint64>(IndexDne(dateTo), qint64(FDny.size()) - 1);
    for (qint64 i = od; i <= po; ++i)
        FDny[size_t(i)] |= Oznacen | Nacten;
}

void TBoldData::GetMarkedDays(TDayList& days) const
{
    days.clear();
    for (size_t i = 0; i < FDny.size(); ++i)
        if (FDny[i] & Oznacen)
            days.push_back(MinCalendarDate + double(i));
}
