#pragma once

#include "visual/calendar/KWCalView3.h"

#include <QTabWidget>
#include <QWidget>

#include <functional>

class TKWCalenNavigator;

// One cell of the navigator: a day, an ISO week or a month (Date -1: a
// weekday label or an empty week cell).
struct TNavigRec {
    TDateTime Date = -1;
    // The last day of a month cell.
    TDateTime DateTo = -1;
    quint32 Color = 0;
    QString Caption;
    bool Bold = false;
    quint32 FontColor = 0;
};
using TNavigArray = std::vector<TNavigRec>;

// The cells of a navigator view, numbered down the columns.
struct TNavigMrizka {
    TNavigArray Bunky;
    int Sloupcu = 0;
    int Radku = 0;
};

// The days of the month of date (with a column of weekday names when
// labels), the ISO weeks of its year, or the twelve months of its year;
// the bold days mark their day, week or month.
TNavigMrizka MakeNavigCells(TCalendar3ViewType view, TDateTime date, TDateTime today, bool dayLabels,
                            const TDayList& boldDays);
// The date a view of the type keeps for a value: the first of its month
// (days) or year (weeks, months).
TDateTime NavigViewDate(TCalendar3ViewType view, TDateTime value);
// The selection a view of the type keeps: the day, its week's Monday or the
// first of its month.
TDateTime NavigSelectedDate(TCalendar3ViewType view, TDateTime value);
// The title bar's text: the shown month or year, or the selection.
QString NavigCaption(TCalendar3ViewType view, TDateTime date, TDateTime selectedDate);

// One tab of the navigator: the grid of days, weeks or months.
class TKWNavigView : public QWidget {
    Q_OBJECT
public:
    TKWNavigView(TCalendar3ViewType view, TKWCalendarHeader3* header, TKWCalenNavigator* navigator,
                 QWidget* parent = nullptr);

    TCalendar3ViewType ViewType() const { return FViewType; }
    TDateTime Date() const { return FDate; }
    void SetDate(TDateTime value);
    TDateTime SelectedDate() const { return FSelectedDate; }
    void SetSelectedDate(TDateTime value);
    bool DayLabelVisible() const { return FDayLabelVisible; }
    void SetDayLabelVisible(bool value);
    const TNavigMrizka& Cells() const { return FMrizka; }
    // The title bar's arrows: a month (the large step a year) in the day
    // view, a year in the others.
    void Step(THeader3ButtonsType button, bool large);
    void Rebuild();

    std::function<void(TKWNavigView* sender, TDateTime newDate)> OnChangeViewEvent;
    std::function<void(TKWNavigView* sender, TDateTime selectedDate)> OnChangeSelectedDateEvent;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect Bunka(int index) const;

    TCalendar3ViewType FViewType;
    TKWCalendarHeader3* FHeader;
    TKWCalenNavigator* FNavigator;
    TDateTime FDate = 0;
    TDateTime FSelectedDate = -1;
    bool FDayLabelVisible = true;
    TNavigMrizka FMrizka;
};

// The small date picker beside the calendar and the journal: tabs "Den",
// "Týden" and "Měsíc" kept in step; a click tells the owner, and the days
// the owner marks are bold.
class TKWCalenNavigator : public QTabWidget {
    Q_OBJECT
public:
    explicit TKWCalenNavigator(QWidget* parent = nullptr);

    TCalendar3ViewType ViewType() const;
    void SetViewType(TCalendar3ViewType value);
    TDateTime Date() const;
    void SetDate(TDateTime value);
    TDateTime SelectedDate() const;
    void SetSelectedDate(TDateTime value);
    bool DayLabelVisible() const;
    void SetDayLabelVisible(bool value);
    const TDayList& BoldDays() const { return FBoldDays; }
    void SetBoldDays(const TDayList& days);
    TKWNavigView* View(TCalendar3ViewType view) const;
    TKWCalendarHeader3* Header(TCalendar3ViewType view) const;

    std::function<void(TKWCalenNavigator* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, TDateTime date,
                       TCalendar3ViewType viewType)>
        OnSelectDate;
    std::function<void(TKWCalenNavigator* sender)> OnRefreshEvent;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class TKWNavigView;

    void VybranoV(TKWNavigView* view, TDateTime date);
    void ZmenenoV(TKWNavigView* view, TDateTime date);

    std::array<TKWCalendarHeader3*, 3> FHeaders{};
    std::array<TKWNavigView*, 3> FViews{};
    TDayList FBoldDays;
};
