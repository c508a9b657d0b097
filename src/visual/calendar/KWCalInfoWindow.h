#pragma once

#include "platform/DateUtils.h"

#include <QFont>
#include <QPolygon>
#include <QRect>
#include <QRegion>
#include <QWidget>

// The balloon's geometry, for the sizes of its three texts as measured
// MaxWidth wide: the rectangles the texts are drawn in and the window's size.
struct TInfoWindowLayout {
    QRect Title;
    QRect Text;
    QRect Note;
    QSize Size;
};
// Each text 30 in from the left; the first non-empty one 30 from the top,
// each further one 10 below the previous; the window 60 wider and higher
// than its content, at least 100 high with the arrow at a side's middle
// (types 2 and 6).
TInfoWindowLayout InfoWindowLayout(const QRect& title, const QRect& text, const QRect& note, int arrowType);
// The window's top left for the cursor: the arrow's point at the cursor.
QPoint InfoWindowPosition(const QPoint& cursor, const QSize& size, int arrowType);
// The arrow's triangle, its point at the window's edge or corner.
QPolygon InfoWindowArrow(const QSize& size, int arrowType);
// The window's shape: a rounded rectangle 20 inside its edges with the arrow.
QRegion InfoWindowRegion(const QSize& size, int arrowType);

// The balloon a calendar view's owner shows at the mouse that rests on a
// day or an item: a bold title, a text and an italic note, the arrow
// pointing at the cursor from one of eight directions (0 top middle, then
// clockwise to 7 top left). It takes no focus and stays above the windows;
// a mouse press or move over it hides it.
class TCalendarInfoWindow : public QWidget {
    Q_OBJECT
public:
    explicit TCalendarInfoWindow(QWidget* owner = nullptr);
    ~TCalendarInfoWindow() override;

    // Shows the texts at the cursor with the arrow and the background
    // colour (0x00BBGGRR); again and again while shown.
    void ShowInfo(const QString& title, const QString& text, TDateTime key, const QString& note, int arrowType,
                  quint32 color, int maxWidth);
    // The same at a given cursor position (screen coordinates).
    void ShowInfoAt(const QPoint& cursor, const QString& title, const QString& text, TDateTime key, const QString& note,
                    int arrowType, quint32 color, int maxWidth);
    void HideInfo();

    bool Shown() const { return FShown; }
    const QString& TitleText() const { return FTitle; }
    const QString& InfoText() const { return FText; }
    const QString& NoteText() const { return FNote; }
    TDateTime Key() const { return FKey; }
    int ArrowType() const { return FArrowType; }
    const TInfoWindowLayout& Layout() const { return FLayout; }
    const QFont& TitleFont() const { return FTitleFont; }
    const QFont& TextFont() const { return FTextFont; }
    const QFont& NoteFont() const { return FNoteFont; }
    // A text as it is measured for the font, maxWidth wide.
    static QRect Measure(const QFont& font, const QString& text, int maxWidth, bool wrap);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString FTitle;
    QString FText;
    QString FNote;
    QFont FTitleFont;
    QFont FTextFont;
    QFont FNoteFont;
    TInfoWindowLayout FLayout;
    int FMaxWidth = 0;
    int FArrowType = 0;
    bool FShown = false;
    TDateTime FKey = 0;
};
