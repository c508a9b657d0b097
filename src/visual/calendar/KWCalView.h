#pragma once

#include "visual/calendar/KWCalLayout.h"

#include <QFont>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QPainter;
class TCalendarInfoWindow;
class TCustomImageList;
class TKWCalendarHeader;

// The events of the older calendar; the sender is the view, or the calendar
// where it raises them itself.
using TDateEvent = std::function<void(QObject* sender, TDateTime newDate)>;
using TDateLabelDblClickEvent = std::function<void(QObject* sender, TDateTime date, TCalendarViewType unitType)>;
using TCalClickEvent = std::function<void(QObject* sender, qint64 recordID, qint64 objctID, const QString& objctClass,
                                          Qt::MouseButton button, Qt::KeyboardModifiers shift, TDateTime dt)>;
using TCalStartEvent = std::function<void(QObject* sender)>;
using TCalStopEvent = std::function<void(QObject* sender, qint64 recordID, qint64 objctID, const QString& objctClass,
                                         TDateTime dt, int arrowType)>;
using TCalRecordMouseEvent = std::function<void(QObject* sender, qint64 recordID, qint64 objctID,
                                                const QString& objctClass, Qt::MouseButton button,
                                                Qt::KeyboardModifiers shift)>;
using TCalTimeMouseEvent =
    std::function<void(QObject* sender, TDateTime dateTime, Qt::MouseButton button, Qt::KeyboardModifiers shift)>;
using TViewTypeChangeEvent = std::function<void(QObject* sender, TCalendarViewType viewType)>;
using TChangeGranularityEvent = std::function<void(QObject* sender, TDayGranularity granularity)>;
// A typed character before the view handles it; set it to 0 to swallow it.
using TKeyPressEvent = std::function<void(QObject* sender, QChar& key)>;

// What every view of the older calendar shares: a scroll area over a paint
// box that shows one period, the buffer of items the view lays out, the
// hover that tells the owner where the mouse rests (a second without a
// move), the click event, keys and wheel. The operations are virtual, each
// view filling in its period.
class TKWCalendarScrollBox : public QScrollArea {
    Q_OBJECT
public:
    TKWCalendarScrollBox(TCalendarViewType viewType, QWidget* parent = nullptr);
    ~TKWCalendarScrollBox() override;

    // The reference date: the day, the week's Monday, the month grid's first
    // day or the first day of the first month.
    TDateTime Day() const { return FDay; }
    TCalendarViewType CalendarViewType() const { return FViewType; }
    const TCalendarRecordBuffer& Records() const { return FRecords; }
    // The owner's items (the first group of fields); the view computes the rest.
    void SetRecords(TCalendarRecordBuffer value);
    QString Caption() const { return FCaption; }
    quint32 LineColor() const { return FLineColor; }
    void SetLineColor(quint32 value);
    TCVSize SizeType() const { return FSizeType; }
    void SetSizeType(TCVSize value);
    int MinimalWidth() const { return FMinimalWidth; }
    void SetMinimalWidth(int value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { FReadOnly = value; }
    bool AllIntervalRecords() const { return FAllIntervalRecords; }
    void SetAllIntervalRecords(bool value);
    qint64 UserID() const { return FUserID; }
    void SetUserID(qint64 value);
    TShowInfoType ShowInfoType() const { return FShowInfoType; }
    void SetShowInfoType(TShowInfoType value) { FShowInfoType = value; }
    TKWCalendarHeader* Header() const;
    void SetHeader(TKWCalendarHeader* value);
    bool RecordsLoaded() const { return FRecordsLoaded; }
    QWidget* PaintBox() const { return widget(); }
    bool InfoArmed() const { return FInfoArmed; }

    virtual void UpdateCaption() {}
    virtual void PrepareRecords() {}
    virtual void RecalcLayout() {}
    // Loads the records at the first paint; the views then paint.
    virtual void PaintView(QPainter& p);
    virtual void SetDefaults();
    virtual void NextPeriod();
    virtual void PriorPeriod();
    virtual void SetDay(TDateTime value);
    // The hover test, every second.
    virtual void InfoTimer();
    // The index of the item under a point of the paint box; -1 for none.
    virtual int RecordAtPoint(const QPoint& point) const;
    virtual TDateTime DateAtPoint(const QPoint& point, bool& found) const;
    virtual void RefreshRecords();

    TDateEvent OnChangeDateEvent;
    TDateLabelDblClickEvent OnDateLabelDblClickEvent;
    TCalRecordMouseEvent OnCalDblClickEventRecord;
    TCalTimeMouseEvent OnCalDblClickEventTime;
    TCalRecordMouseEvent OnCalClickEventRecord;
    TCalTimeMouseEvent OnCalClickEventTime;
    TCalClickEvent OnCalClickEvent;
    TCalStartEvent OnCalStartEvent;
    TCalStopEvent OnCalStopEvent;
    TKeyPressEvent OnKeyPress;

    // The paint box hands its mouse here, in its own coordinates.
    virtual void ViewMouseDown(QMouseEvent* event);
    void ViewMouseMove(QMouseEvent* event);
    void ViewMouseLeave();

protected:
    // The steps of the arrow and page keys; the day view also changes its rows.
    virtual TCalendarKeySteps KeySteps() const;
    virtual void ChangeGranularity(bool finer) { Q_UNUSED(finer); }
    // Sizes the paint box for the client area (the views' rule).
    virtual void SizePaintBox();
    // OnCalClickEvent with the item and the date at the point.
    void RaiseClick(QMouseEvent* event);
    // A press, a move, a key or the loss of focus: start the rest again.
    void Rearm();
    void RefreshHeaderCaption();
    // What every step ends with: the items again, the caption, OnChangeDateEvent.
    void AfterStep();

    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    TDateTime FDay = 0;
    TCalendarRecordBuffer FRecords;
    QString FCaption;

private:
    TCalendarViewType FViewType;
    quint32 FLineColor = 0x98D0EA;
    TCVSize FSizeType = TCVSize::Fixed;
    bool FRecordsLoaded = false;
    bool FReadOnly = false;
    bool FAllIntervalRecords = true;
    qint64 FUserID = 0;
    TShowInfoType FShowInfoType = IWNoShow;
    QPointer<TKWCalendarHeader> FHeader;
    QTimer FInfoTimer;
    bool FInfoArmed = true;
    QPoint FLastMouse{-1, -1};
    bool FMouseInside = false;
    int FMinimalWidth = 200;
};

// The base of the work-week, month and year views: day colours by kind,
// the header font, the item and bar fonts, the images, and a paint box at
// least MinimalWidth × MinimalHeight.
class TKWCustomCalendarView : public TKWCalendarScrollBox {
    Q_OBJECT
public:
    TKWCustomCalendarView(TCalendarViewType viewType, QWidget* parent = nullptr);

    int MinimalHeight() const { return FMinimalHeight; }
    void SetMinimalHeight(int value);
    const TCalendarViewColors& Colors() const { return FColors; }
    void SetColors(const TCalendarViewColors& value);
    const QFont& DayHeaderFont() const { return FDayHeaderFont; }
    void SetDayHeaderFont(const QFont& value);
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* value);
    quint32 DayColor(TDayKind kind) const { return DayKindColor(kind, FColors); }

protected:
    void SizePaintBox() override;
    // The boxed one-line text of a point item, and a bar written upwards.
    void PaintPointItem(QPainter& p, const TCalendarRecord& r, const QRect& box) const;
    void PaintBar(QPainter& p, const TCalendarRecord& r, const QRect& bar, quint32 color) const;
    void PaintDayHeader(QPainter& p, const TDayInfo& day) const;

    TCalendarViewColors FColors;
    QFont FDayHeaderFont;
    QFont FItemFont;
    QFont FBarFont;
    TCustomImageList* FImages = nullptr;

private:
    int FMinimalHeight = 250;
};

// One day as a time grid: the time panel with the hour labels, rows of the
// granularity tinted from one colour to another and in the working hours,
// the current-time line, interval items as bars (three phases when
// phased) and point items in the row of their start beside the bars.
class TKWDayCalendarView : public TKWCalendarScrollBox {
    Q_OBJECT
public:
    explicit TKWDayCalendarView(QWidget* parent = nullptr);

    const TDayViewSettings& Settings() const { return FSettings; }
    // The times as minutes of the day; applied only when the view has a parent.
    void SetSettings(const TDayViewSettings& value);
    TDayGranularity Granularity() const { return FSettings.Granularity; }
    void SetGranularity(TDayGranularity value);
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* value);
    const QFont& PointRecordsFont() const { return FPointRecordsFont; }
    void SetPointRecordsFont(const QFont& value);
    const TDayLayout& Layout() const { return FLayout; }

    TChangeGranularityEvent OnChangeGranularity;

    void UpdateCaption() override;
    void PrepareRecords() override;
    void RecalcLayout() override;
    void PaintView(QPainter& p) override;
    void NextPeriod() override;
    void PriorPeriod() override;
    void SetDay(TDateTime value) override;
    int RecordAtPoint(const QPoint& point) const override;
    TDateTime DateAtPoint(const QPoint& point, bool& found) const override;
    void ViewMouseDown(QMouseEvent* event) override;

protected:
    TCalendarKeySteps KeySteps() const override;
    void ChangeGranularity(bool finer) override;
    void SizePaintBox() override;

private:
    TTextMetrics Metrics() const;

    TDayViewSettings FSettings;
    TDayLayout FLayout;
    TCustomImageList* FImages = nullptr;
    QFont FPointRecordsFont;
    QFont FTimePanelFont;
    QFont FBarFont;
    QTimer FMinuteTimer;
};

// One week in seven cells, Monday to Wednesday on the left, Thursday and
// Friday on the right with the weekend sharing the last third: interval
// items as thin bars over the day's height, point items boxed beside them.
class TKWWDayCalendarView : public TKWCustomCalendarView {
    Q_OBJECT
public:
    explicit TKWWDayCalendarView(QWidget* parent = nullptr);

    TDateTime Monday() const { return FDay; }
    int RecordWidth() const { return FRecordWidth; }
    void SetRecordWidth(int value);
    const TWeekLayout& Layout() const { return FLayout; }

    void UpdateCaption() override;
    void PrepareRecords() override;
    void RecalcLayout() override;
    void PaintView(QPainter& p) override;
    void NextPeriod() override;
    void PriorPeriod() override;
    void SetDay(TDateTime value) override;
    int RecordAtPoint(const QPoint& point) const override;
    TDateTime DateAtPoint(const QPoint& point, bool& found) const override;
    void ViewMouseDown(QMouseEvent* event) override;

private:
    void Step(int days);

    TWeekLayout FLayout;
    int FRecordWidth = 18;
};

// One month as whole weeks from the Monday on or before the 1st, four to
// six rows, the weekend sharing the sixth column: each day lists its point
// items, a day whose items do not fit is marked red.
class TKWMonthCalendarView : public TKWCustomCalendarView {
    Q_OBJECT
public:
    explicit TKWMonthCalendarView(QWidget* parent = nullptr);

    // The first grid day.
    TDateTime Month() const { return FDay; }
    int RowCount() const { return int(FDays.size()) / 7; }
    const TDayInfos& Days() const { return FDays; }
    int ItemHeight() const { return FItemHeight; }

    void UpdateCaption() override;
    void PrepareRecords() override;
    void RecalcLayout() override;
    void PaintView(QPainter& p) override;
    void NextPeriod() override;
    void PriorPeriod() override;
    void SetDay(TDateTime value) override;
    int RecordAtPoint(const QPoint& point) const override;
    TDateTime DateAtPoint(const QPoint& point, bool& found) const override;
    void ViewMouseDown(QMouseEvent* event) override;

private:
    void ShowMonth(TDateTime value);

    TDayInfos FDays;
    int FShownMonth = 0;
    int FShownYear = 0;
    int FItemHeight = 18;
};

// A block of whole months, each a small grid with the weeks as columns and
// Monday to Sunday as rows, the days coloured by kind and the owner's days
// bold. It carries no items; a click reports the day under the mouse.
class TKWYearCalendarView : public TKWCustomCalendarView {
    Q_OBJECT
public:
    explicit TKWYearCalendarView(QWidget* parent = nullptr);

    // The first day of the first month.
    TDateTime Month() const { return FDay; }
    // Month columns and rows; a value of 0 or less is ignored.
    int VMonths() const { return FVMonths; }
    void SetVMonths(int value);
    int HMonths() const { return FHMonths; }
    void SetHMonths(int value);
    // Months a step.
    int Step() const { return FStep; }
    void SetStep(int value) { FStep = value; }
    void SetBoldDays(const TDayList& days);
    void SetMarkedDays(const TDayList& days);
    const TYearLayout& Layout() const { return FLayout; }

    void UpdateCaption() override;
    void RecalcLayout() override;
    void PaintView(QPainter& p) override;
    void NextPeriod() override;
    void PriorPeriod() override;
    void SetDay(TDateTime value) override;
    int RecordAtPoint(const QPoint& point) const override;
    TDateTime DateAtPoint(const QPoint& point, bool& found) const override;
    void ViewMouseDown(QMouseEvent* event) override;

private:
    void BuildMonths();

    int FVMonths = 2;
    int FHMonths = 2;
    int FStep = 1;
    TDayList FBoldDays;
    TDayList FMarkedDays;
    TYearLayout FLayout;
};

// The strip above a calendar view: back and forward arrows, the long steps,
// the four view buttons and the caption, as the set of Buttons says.
class TKWCalendarHeader : public QWidget {
    Q_OBJECT
public:
    explicit TKWCalendarHeader(QWidget* parent = nullptr);
    ~TKWCalendarHeader() override;

    int ButtonWidth() const { return FButtonWidth; }
    void SetButtonWidth(int value);
    const THeaderButtons& Buttons() const { return FButtons; }
    void SetButtons(const THeaderButtons& value);
    TKWCalendarScrollBox* CalendarView() const { return FView; }
    // Links the view back to the header and takes its caption.
    void SetCalendarView(TKWCalendarScrollBox* value);
    // The header's own pictures until another list is given (not owned).
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* value);
    QString Caption() const { return FCaption; }
    // Asks the view for its caption again.
    void RefreshCaption();
    std::array<QRect, 9> ButtonRects() const;
    // The button held down, -1 for none.
    int PressedButton() const { return FPressed; }

    std::function<void(TKWCalendarHeader* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                       THeaderButtonsType headerButton)>
        OnButtonPressed;

    static constexpr int Height = 24;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int FButtonWidth = 24;
    THeaderButtons FButtons{};
    QPointer<TKWCalendarScrollBox> FView;
    std::unique_ptr<TCustomImageList> FOwnImages;
    TCustomImageList* FImages = nullptr;
    QString FCaption;
    int FPressed = -1;
};

// The calendar a form places: the header and one view of ViewType below it.
// It keeps every view's settings, so that the view can be thrown away and
// built again when the type changes; a setting reaches the living view only
// when it is of the matching kind. The switch keeps the date, the items,
// the key handler and the size type.
class TKWCalendar : public QWidget {
    Q_OBJECT
public:
    explicit TKWCalendar(QWidget* parent = nullptr);
    ~TKWCalendar() override;

    TCalendarViewType ViewType() const { return FViewType; }
    void SetViewType(TCalendarViewType value);
    TDateTime Date() const;
    void SetDate(TDateTime value);
    TCVSize SizeType() const;
    void SetSizeType(TCVSize value);
    const THeaderButtons& HeaderButtons() const;
    void SetHeaderButtons(const THeaderButtons& value);
    const TCalendarRecordBuffer& Records() const;
    void SetRecords(TCalendarRecordBuffer value);

    int YearHMonths() const { return FYearHMonths; }
    // 1 to 12; anything else is ignored.
    void SetYearHMonths(int value);
    int YearVMonths() const { return FYearVMonths; }
    void SetYearVMonths(int value);
    int YearStep() const { return FYearStep; }
    // Above 0; anything else is ignored.
    void SetYearStep(int value);
    int MinimalWidth() const { return FMinimalWidth; }
    // Negative values are taken as 0.
    void SetMinimalWidth(int value);
    int MinimalHeight() const { return FMinimalHeight; }
    void SetMinimalHeight(int value);

    TDayGranularity DayGranularity() const { return FDay.Granularity; }
    void SetDayGranularity(TDayGranularity value);
    // The day view's settings (granularity, times in minutes, colours, sizes).
    const TDayViewSettings& DaySettings() const { return FDay; }
    void SetDaySettings(const TDayViewSettings& value);
    const TCalendarViewColors& WeekColors() const { return FWeek; }
    void SetWeekColors(const TCalendarViewColors& value);
    const TCalendarViewColors& MonthColors() const { return FMonth; }
    void SetMonthColors(const TCalendarViewColors& value);
    const TCalendarViewColors& YearColors() const { return FYear; }
    void SetYearColors(const TCalendarViewColors& value);
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* value);
    bool StandardDblClick() const { return FStandardDblClick; }
    void SetStandardDblClick(bool value) { FStandardDblClick = value; }
    qint64 UserID() const { return FUserID; }
    void SetUserID(qint64 value);
    // IWHint: the balloon of the item the mouse rests on (its caption, its
    // times and its note); hidden when the mouse moves on.
    TShowInfoType ShowInfoType() const { return FShowInfoType; }
    void SetShowInfoType(TShowInfoType value) { FShowInfoType = value; }
    TCalendarInfoWindow* InfoWindow() const { return FInfo.get(); }
    TKeyPressEvent OnKeyPress() const;
    void SetOnKeyPress(TKeyPressEvent value);

    // The year view's bold days; other views ignore them.
    void SetBoldDays(const TDayList& days);
    // The view loads and lays out its items again.
    void RefreshRecords();

    TKWCalendarHeader* Header() const { return FHeader; }
    TKWCalendarScrollBox* View() const { return FView; }

    TViewTypeChangeEvent OnViewTypeChange;
    // The views raise these through the calendar, whenever they are set;
    // the sender is the view.
    TDateEvent OnChangeDateEvent;
    TDateLabelDblClickEvent OnDateLabelDblClickEvent;
    TCalClickEvent OnCalClickEvent;
    TCalStartEvent OnCalStartEvent;
    TCalStopEvent OnCalStopEvent;
    TCalRecordMouseEvent OnCalDblClickEventRecord;
    TCalTimeMouseEvent OnCalDblClickEventTime;
    TCalRecordMouseEvent OnCalClickEventRecord;
    TCalTimeMouseEvent OnCalClickEventTime;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildView();
    void Arrange();
    void ButtonPressed(THeaderButtonsType button);
    void UkazInfo(qint64 recordID, int arrowType);
    void DateLabelDblClick(TDateTime date, TCalendarViewType unitType);

    TKWCalendarHeader* FHeader;
    TKWCalendarScrollBox* FView = nullptr;
    TCalendarViewType FViewType = TypeDay;
    int FYearHMonths = 2;
    int FYearVMonths = 2;
    int FYearStep = 1;
    int FMinimalWidth = 100;
    int FMinimalHeight = 100;
    TDayViewSettings FDay;
    TCalendarViewColors FWeek;
    TCalendarViewColors FMonth;
    TCalendarViewColors FYear;
    TCustomImageList* FImages = nullptr;
    bool FStandardDblClick = true;
    qint64 FUserID = 0;
    TShowInfoType FShowInfoType = IWNoShow;
    std::unique_ptr<TCalendarInfoWindow> FInfo;
    TDayList FBoldDays;
};
