#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

// The bands of a print view: where an item is drawn.
enum class TPrintPane {
    Detail,
    ReportHeader,
    ReportFooter,
    PageHeader,
    PageFooter,
    GroupHeader,
    GroupFooter,
};

enum class TPrintAlign { Left, Right, Center };

// A font of the view language: size in points, the character set and pitch
// words kept as written, the face name and its styles.
struct TPrintFont {
    double Size = 10;
    int Charset = 238;
    int PitchFamily = 34;
    QString Name = QStringLiteral("Arial");
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    bool operator==(const TPrintFont&) const = default;
};

// Bits of an item's first style word that the renderer honours.
namespace PrintStyle {
constexpr quint32 VCenter = 0x1;    // centred vertically in its box
constexpr quint32 Number = 0x2;     // a number: grouped thousands
constexpr quint32 WordWrap = 0x200; // wraps, the box grows by its lines
constexpr quint32 Clip = 0x10000;   // cut at its box
} // namespace PrintStyle

// One item of a view: a text (left, right or centred) or a sub-view that
// draws a stored part in its box. Position and size are in the view's units
// (1/96 inch) relative to the top left of its band.
struct TPrintItem {
    enum class TKind { Text, SubView };

    TKind Kind = TKind::Text;
    TPrintAlign Align = TPrintAlign::Left;
    int Number = 0;
    QRect Box;
    quint32 Style = 0;
    quint32 Style2 = 0;
    QString Text;     // a fixed text written on the item's line
    QString Value;    // the value expression, empty for none
    QString Default;  // the stored part of a sub-view; a text's default for an empty value
    QString Name;
    TPrintPane Pane = TPrintPane::Detail;
    QChar Group;      // the group letter of a group band
    std::optional<TPrintFont> Font; // none: the view's font
    std::optional<int> Precision;
    std::optional<QColor> Background;
    int Line = 0;     // its line in the view text, for messages

    // An item with neither text nor value and at most two units high is a
    // rule drawn across its box.
    bool IsRule() const { return Kind == TKind::Text && Text.isEmpty() && Value.isEmpty() && Box.height() <= 2; }
};

// A group of the view: its letter and the field whose change breaks it.
struct TPrintGroup {
    QChar Letter;
    QString Field;
};

// A sheet of labels (the header's LABEL line): the size of one label in
// view units, the gaps between rows and between columns, the columns and
// rows of a sheet, and where the first label lies on the paper (kept; the
// items' own positions already count it). One row of data fills one label.
struct TPrintLabels {
    int Width = 0;
    int Height = 0;
    int GapY = 0;
    int GapX = 0;
    int Columns = 1;
    int Rows = 1;
    int Left = 0;
    int Top = 0;

    int PerSheet() const { return Columns * Rows; }
};

// A print view read from its text: header settings, groups from the outer
// one in (by letter: D holds E), and the items in the order of the text.
struct TPrintView {
    QString Name;
    QRect Box;
    QString Project;
    QString Query;   // a stored query that gives the rows when none are handed over
    quint32 Style = 0;
    quint32 HdFtStyle = 0;
    TPrintFont Font;
    QString Caption;
    int DetailColumns = 1; // labels: the detail band repeats across
    std::optional<TPrintLabels> Labels; // a label sheet: a detail band per label
    // FITWIDTH: a listing wider than the page's printable area is drawn
    // smaller to fit it (views that place their items on the paper, as
    // envelopes do, keep their size and are cut).
    bool FitWidth = false;
    std::vector<TPrintGroup> Groups;
    std::vector<TPrintItem> Items;

    // The index of the group of the letter, -1 for none.
    int GroupIndex(QChar letter) const;
};
