#pragma once

#include "visual/calendar/KWCalView.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

class TCustomImageList;
class TKWTimeAxis;

enum TTimeAxisViewType { avt1Day, avt1Week, avt1Month };
// Standard: bars with the caption inside; 1: the row's overall bar with
// its periods; 2: thin bars with a label under each (the journal's).
enum TAxisViewMode { avmStandard, avmMode1, avmMode2 };

// One period of a row; zero-filled by default.
struct TAxisDataSubRecord {
    qint64 RecordID = 0;
    qint64 ObjctID = 0;
    QString ObjctClass;
    TDateTime DateFrom = 0;
    TDateTime EndDate1 = 0;
    TDateTime EndDate2 = 0;
    // Computed: the later of the two ends.
    TDateTime DateTo = 0;
    int RowIndex = 0;
    quint32 Color = 0;
    // Computed: the bar as last drawn.
    QRect Bounds;
};
using TAxisSubRecords = std::vector<TAxisDataSubRecord>;

// One row: an object and its periods; zero-filled by default.
struct TAxisDataRecord {
    qint64 RecordID = 0;
    qint64 ObjctID = 0;
    QString ObjctClass;
    QString Caption;
    TAxisSubRecords SubRecords;
    int ImageIndex = 0;
    bool Enabled = false;
    quint32 Color = 0;
    // Computed: the periods' span, whether the row is drawn now and its
    // clickable area (modes 1 and 2).
    TDateTime MinStart = 0;
    TDateTime MaxEnd = 0;
    bool Shown = false;
    QRect Bounds;
};
using TAxisData = std::vector<TAxisDataRecord>;

// A click on a row (ids -1 for none) and its period (-1 for none); the
// date is the point's, rounded to 5 minutes.
using TAxisClickEvent =
    std::function<void(QObject* sender, const TAxisDataRecord& rec, int subIndex, Qt::MouseButton button,
                       Qt::KeyboardModifiers shift, bool doubleClick, TDateTime dt)>;

// ---- the scale ----

// A view type's unit (in days), ticks per unit and range (days); the month
// view's range is the start's month.
struct TAxisScale {
    double Unit = 1;
    int Ticks = 1;
    double Range = 1;
};
TAxisScale AxisScale(TTimeAxisViewType type, TDateTime start);
// "dddd d.mmmm yyyy", the ISO week and ".týden yyyy", "mmmm yyyy"; empty
// for the start 0.
QString AxisCaption(TTimeAxisViewType type, TDateTime start);
// The start an arrow moves to: by a day or a week, or to the first day of
// the previous or next month (whose length goes to range).
TDateTime AxisArrowStart(TTimeAxisViewType type, TDateTime start, bool forward, double& range);

// Dates to pixels over a width: the whole units fit into it, each unit the
// same whole number of pixels wide.
struct TAxisGeometry {
    TDateTime Start = 0;
    double Range = 1;
    int Units = 0;
    int UnitWidth = 0;
    int UsedWidth = 0;
    // The paint box's width: where a date after the range goes.
    int PaintWidth = 0;

    int DateToX(TDateTime date) const;
    TDateTime XToDate(int x) const;
};
TAxisGeometry AxisGeometry(TDateTime start, const TAxisScale& scale, int width, int paintWidth);

// Each period's end the later of its two, each row's span of its periods
// (4294967295.0 and 0 without any).
void ComputeAxisSpans(TAxisData& data);
// Drawn in the interval: enabled, and with viewAll its span overlaps it,
// else one of its periods does.
bool AxisRowShown(const TAxisDataRecord& row, TDateTime start, double range, bool viewAll);
// The rows' pitch: height and distance, or with a fixed size and more rows
// than fit, the client height shared among them.
int AxisRowPitch(int shownRows, int recordHeight, int recordDistance, int clientHeight, TCVSize sizeType);
// Mode 0 by caption, mode 1 by the earliest period start (rows without one
// last); others nothing.
void SortAxisData(TAxisData& data, quint8 mode);
// The row and period under a point as last drawn: the last period whose
// bar holds it, else in modes 1 and 2 the last row whose area holds it;
// -1 for none.
std::pair<int, int> AxisHit(const TAxisData& data, const QPoint& point, TAxisViewMode mode);

// ---- the controls ----

// The header: the title bar with the arrows and the caption, the scale's
// labels and ticks below it, the red line of now.
class TKWTimeAxisHeader : public QWidget {
    Q_OBJECT
public:
    explicit TKWTimeAxisHeader(TKWTimeAxis* axis);

    TKWCalendarHeader* TitleBar() const { return FTitleBar; }
    TAxisGeometry Geometry() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TKWTimeAxis* FAxis;
    TKWCalendarHeader* FTitleBar;
};

// The rows and their bars, painted straight onto the paint box.
class TKWTimeAxisView : public TKWCalendarScrollBox {
    Q_OBJECT
public:
    explicit TKWTimeAxisView(TKWTimeAxis* axis);

    TAxisGeometry Geometry() const;
    // The viewer framework's refresh request: OnRefreshEvent fires; 1.
    int RefreshRequest();

    void PaintView(QPainter& p) override;
    int RecordAtPoint(const QPoint& point) const override;
    TDateTime DateAtPoint(const QPoint& point, bool& found) const override;
    void ViewMouseDown(QMouseEvent* event) override;
    void UpdateCaption() override;
    // The client's width; higher than the client when the rows need it
    // with the variable size.
    void SizePaintBox() override;

private:
    void PaintRow(QPainter& p, TAxisDataRecord& row, int y, int& imageInset, int& imageSpace);
    void PaintLabels(QPainter& p, TAxisDataRecord& row, int y, int imageInset);

    TKWTimeAxis* FAxis;
};

// Objects as rows of bars over a day, a week or a month: the header with
// its arrows and scale, the view with the rows. The owner loads the
// periods of GetViewInterval; a five-minute timer moves the line of now.
class TKWTimeAxis : public QWidget {
    Q_OBJECT
public:
    explicit TKWTimeAxis(QWidget* parent = nullptr);
    ~TKWTimeAxis() override;

    TDateTime StartDate() const { return FStart; }
    void SetStartDate(TDateTime value);
    TTimeAxisViewType ViewType() const { return FViewType; }
    void SetViewType(TTimeAxisViewType value);
    double Range() const { return FScale.Range; }
    const TAxisScale& Scale() const { return FScale; }
    void GetViewInterval(TDateTime& from, TDateTime& to) const;
    // The arrows of the title bar.
    void Step(bool forward);

    const TAxisData& Data() const { return FData; }
    TAxisData& DataRef() { return FData; }
    void SetData(TAxisData value);
    TAxisViewMode ViewMode() const { return FViewMode; }
    void SetViewMode(TAxisViewMode value) { FViewMode = value; }
    bool ViewAllRecords() const { return FViewAllRecords; }
    void SetViewAllRecords(bool value);
    TCVSize SizeType() const;
    void SetSizeType(TCVSize value);
    int RecordHeight() const { return FRecordHeight; }
    void SetRecordHeight(int value);
    int RecordDistance() const { return FRecordDistance; }
    void SetRecordDistance(int value);
    quint32 ColorLine() const { return FColorLine; }
    void SetColorLine(quint32 value);
    Qt::PenStyle LineStyle() const { return FLineStyle; }
    void SetLineStyle(Qt::PenStyle value);
    quint32 ColorBackground() const { return FColorBackground; }
    void SetColorBackground(quint32 value);
    // Times of day as fractions of a day.
    double WorkTimeStart() const { return FWorkTimeStart; }
    void SetWorkTimeStart(double value);
    double WorkTimeEnd() const { return FWorkTimeEnd; }
    void SetWorkTimeEnd(double value);
    bool WorkTimeView() const { return FWorkTimeView; }
    void SetWorkTimeView(bool value);
    bool WorkTimeViewAlways() const { return FWorkTimeViewAlways; }
    void SetWorkTimeViewAlways(bool value);
    quint32 ColorWorkTime() const { return FColorWorkTime; }
    quint32 ColorActualDay() const { return FColorActualDay; }
    quint32 ColorSaturday() const { return FColorSaturday; }
    quint32 ColorSunday() const { return FColorSunday; }
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* value) { FImages = value; }
    // A calendar whose header replaces the title bar: its view type is
    // taken (the year's leaves the axis's).
    TKWCalendar* AssocCalendar() const { return FAssocCalendar; }
    void SetAssocCalendar(TKWCalendar* value);
    void ScrollToEnd();
    // The colour of day i from the start (0 to 31); 0x1FFFFFFF for none.
    quint32 DayColor(int i) const { return FDayColors[size_t(i)]; }
    bool WorkingDayShown() const { return FWorkingDay; }

    TKWTimeAxisHeader* Header() const { return FHeader; }
    TKWTimeAxisView* View() const { return FView; }
    QTimer* ActualTimeTimer() const { return FTimer; }
    // The timer's work: both repainted, OnActualTimeTimer.
    void ActualTimeTick();
    // Now, as the line of now and the running entries see it (tests set it).
    std::function<TDateTime()> Now;

    TAxisClickEvent OnAxisClickEvent;
    std::function<void(QObject* sender)> OnChangeDate;
    std::function<void(QObject* sender)> OnActualTimeTimer;
    std::function<void(QObject* sender)> OnRefreshEvent;

    static constexpr quint32 NoColor = 0x1FFFFFFF;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Relayout();
    void RebuildDayColors();
    void Changed();

    TKWTimeAxisHeader* FHeader = nullptr;
    TKWTimeAxisView* FView = nullptr;
    QTimer* FTimer = nullptr;
    QPointer<TKWCalendar> FAssocCalendar;
    TDateTime FStart = 0;
    TTimeAxisViewType FViewType = avt1Day;
    TAxisScale FScale;
    TAxisData FData;
    TAxisViewMode FViewMode = avmStandard;
    bool FViewAllRecords = false;
    int FRecordHeight = 24;
    int FRecordDistance = 4;
    quint32 FColorLine = 0x98D0EA;
    Qt::PenStyle FLineStyle = Qt::DotLine;
    quint32 FColorBackground = 0xD5FFFF;
    double FWorkTimeStart = 1.0 / 3;
    double FWorkTimeEnd = 2.0 / 3;
    bool FWorkTimeView = true;
    bool FWorkTimeViewAlways = false;
    quint32 FColorWorkTime = 0xD5FFFF;
    quint32 FColorActualDay = 0xBCF4FF;
    quint32 FColorSaturday = 0xD5FFF0;
    quint32 FColorSunday = 0xD5F0FF;
    TCustomImageList* FImages = nullptr;
    std::array<quint32, 32> FDayColors{};
    bool FWorkingDay = false;
    int FTitleHeight = TKWCalendarHeader::Height;
};
