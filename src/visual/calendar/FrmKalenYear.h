#pragma once

#include "nonvisual/calendar/KWCalUtils.h"
#include "visual/forms/TKForm.h"

#include <array>
#include <memory>

class TCalendarInfoWindow;
class TKWCalendar;

// The colours a calendar view hands to the year dialog, 0x00BBGGRR: today,
// Saturday, Sunday, (unused), the standard background.
using TYearDialogColors = std::array<quint32, 5>;
// The calendar folder view's fixed colours.
inline constexpr TYearDialogColors BarvyRocnihoKalendare{12383487, 14024688, 14020863, 0, 12383487};

// "Roční kalendář": a whole year, three months across and four down, and
// the day the user clicks. While the mouse rests on a day with a name day
// or a holiday, a balloon tells it.
class TFormYearCalendar : public TKForm {
    Q_OBJECT
public:
    explicit TFormYearCalendar(QWidget* owner);
    ~TFormYearCalendar() override;

    TKWCalendar* YearCalendarView() const { return FKalendar; }
    TCalendarInfoWindow* InfoWindow() const { return FInfo.get(); }
    TDateTime PickedDate() const { return FVybrano; }

    void CalClick(TDateTime date);
    // The balloon of the day under the mouse; none for a day without text.
    void CalStop(TDateTime date, int arrowType);
    void CalStart();

protected:
    void DoShow() override;
    void DoClose(TCloseAction& action) override;

private:
    TKWCalendar* FKalendar = nullptr;
    std::unique_ptr<TCalendarInfoWindow> FInfo;
    TDateTime FVybrano = -1.0;
};

// The day the user picked in the year of the date, opened at its January;
// -1.0 when the dialog was cancelled (Esc or the close button).
TDateTime VyberDenZRocnihoKalendare(QWidget* owner, const TYearDialogColors& colors, const TDayList* boldDays,
                                    TDateTime date);
