#pragma once

#include "platform/Currency.h"
#include "report/PrintExpression.h"
#include "report/PrintView.h"

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <vector>

class TPrintCanvas;
class TPrintRows;
class TField;

// Lays a view out over its rows, band by band: the report header, on each
// page the page header and footer, group headers and footers where the
// group fields change (outer group first), a detail band per row (across
// the view's columns for labels), the report footer; sums per group, page
// and report; a page break before a band that does not fit above the page
// footer. Values are fields of the rows, sums, client variables, print
// functions or server expressions, which the rows carry as columns.
class TPrintLayout {
public:
    // The answer to "is this a client variable, and its value as text".
    using TVariableLookup = std::function<bool(const QString& name, QString& value)>;

    // parts: the stored parts the view's sub-views name, read.
    TPrintLayout(const TPrintView& view, const std::map<QString, TPrintView>& parts);

    // Sorts every value into what the client evaluates and what the server
    // does, for rows of the named fields. Raises EPrintView for a group or
    // sum over a field the rows lack, or an unsafe server expression.
    void Bind(const QStringList& fieldNames, const TVariableLookup& variables);
    // The server expressions in the order the rows must carry them.
    const QStringList& ServerExpressions() const { return FServer; }

    // The right edge of the widest item of every band, the parts' items at
    // their places, in view units.
    double Width() const;

    // Draws every page; answers the number of pages. The language (0 Czech,
    // 1 English, 2 German) gives the print date its form; a label sheet
    // starts at the label of the column and row (0-based). A view that
    // asks to fit the width and is wider than the page's printable area is
    // drawn smaller to fit it.
    int Render(TPrintCanvas& canvas, const TPrintRows& rows, int language, QPoint firstLabel = QPoint());

private:
    struct TCell {
        QString Text;
        QVariant Value;
        bool Null = true;
    };
    using TRow = std::vector<TCell>;
    struct TBoundTerm {
        TPrintTerm::TKind Kind = TPrintTerm::TKind::Literal;
        QString Text;
        int Slot = -1; // a field's slot
        int Sum = -1;  // a sum's accumulator
    };
    struct TBoundItem {
        const TPrintItem* Item = nullptr;
        TPrintFont Font;
        QPointF Offset;                 // of a sub-view's part items
        std::vector<TBoundTerm> Terms;  // a client value
        int ServerSlot = -1;            // a server value
    };
    using TBand = std::vector<TBoundItem>;
    struct TSum {
        int Slot = -1;
        int Level = 0; // 0 report, 1 page, 2 + g group g
    };
    struct TSumValue {
        Currency Money;
        double Real = 0;
        qint64 Whole = 0;
    };
    class TRun;

    void BindItem(const TPrintItem& item, const TPrintFont& viewFont, QPointF offset, TPrintPane pane, QChar group,
        int depth, const TVariableLookup& variables);
    void BindValue(TBoundItem& bound, TPrintPane pane, QChar group, const TVariableLookup& variables);
    int SlotOf(const QString& field, bool needValue);
    TBand& Band(TPrintPane pane, QChar group);
    int SumLevel(TPrintPane pane, QChar group) const;

    const TPrintView& FView;
    const std::map<QString, TPrintView>& FParts;
    QStringList FFields;      // of the rows, as Bind was told
    QStringList FSlots;       // fields read from each row
    std::vector<bool> FSlotValues;
    QStringList FServer;
    std::vector<TSum> FSums;
    std::vector<int> FGroupSlots;
    TBand FReportHeader, FReportFooter, FPageHeader, FPageFooter, FDetail;
    std::vector<TBand> FGroupHeaders, FGroupFooters;
};
