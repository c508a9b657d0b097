#include "report/PrintLayout.h"

#include "platform/FormatUtils.h"
#include "platform/data/TDataSet.h"
#include "report/PrintCanvas.h"
#include "report/PrintRows.h"
#include "report/PrintViewReader.h"

#include <QDate>
#include <QTime>
#include <algorithm>

namespace {

constexpr int MaxPartDepth = 8;

bool IsMoneyType(TFieldType type)
{
    return type == TFieldType::ftCurrency || type == TFieldType::ftBCD || type == TFieldType::ftFMTBcd;
}

bool IsMemoType(TFieldType type)
{
    return type == TFieldType::ftMemo || type == TFieldType::ftWideMemo || type == TFieldType::ftFmtMemo;
}

bool IsWholeType(TFieldType type)
{
    return type == TFieldType::ftSmallint || type == TFieldType::ftInteger || type == TFieldType::ftWord
        || type == TFieldType::ftLargeint || type == TFieldType::ftAutoInc;
}

// Decimals of a precision word: 127 none, -D D decimals, 100 + D money with D.
int Decimals(int precision)
{
    if (precision == 127)
        return 0;
    if (precision < 0)
        return -precision;
    return precision >= 100 ? precision - 100 : precision;
}

QString FormatNumber(double value, int decimals, bool grouped)
{
    QString format = grouped ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0)
        format += u'.' + QString(decimals, u'0');
    return FormatFloat(format, value);
}

} // namespace

TPrintLayout::TPrintLayout(const TPrintView& view, const std::map<QString, TPrintView>& parts)
    : FView(view)
    , FParts(parts)
{
    FGroupHeaders.resize(view.Groups.size());
    FGroupFooters.resize(view.Groups.size());
}

TPrintLayout::TBand& TPrintLayout::Band(TPrintPane pane, QChar group)
{
    switch (pane) {
    case TPrintPane::ReportHeader: return FReportHeader;
    case TPrintPane::ReportFooter: return FReportFooter;
    case TPrintPane::PageHeader: return FPageHeader;
    case TPrintPane::PageFooter: return FPageFooter;
    case TPrintPane::GroupHeader: return FGroupHeaders[size_t(FView.GroupIndex(group))];
    case TPrintPane::GroupFooter: return FGroupFooters[size_t(FView.GroupIndex(group))];
    case TPrintPane::Detail: break;
    }
    return FDetail;
}

int TPrintLayout::SumLevel(TPrintPane pane, QChar group) const
{
    if (pane == TPrintPane::GroupHeader || pane == TPrintPane::GroupFooter)
        return 2 + FView.GroupIndex(group);
    return pane == TPrintPane::PageHeader || pane == TPrintPane::PageFooter ? 1 : 0;
}

int TPrintLayout::SlotOf(const QString& field, bool needValue)
{
    int slot = int(FSlots.indexOf(field, 0));
    for (int i = 0; slot < 0 && i < FSlots.size(); ++i)
        if (FSlots[i].compare(field, Qt::CaseInsensitive) == 0)
            slot = i;
    if (slot < 0) {
        slot = int(FSlots.size());
        FSlots << field;
        FSlotValues.push_back(false);
    }
    if (needValue)
        FSlotValues[size_t(slot)] = true;
    return slot;
}

void TPrintLayout::Bind(const QStringList& fieldNames, const TVariableLookup& variables)
{
    FFields = fieldNames;
    for (const TPrintGroup& group : FView.Groups) {
        if (!FFields.contains(group.Field, Qt::CaseInsensitive))
            throw EPrintView(QStringLiteral("Skupina %1: pole „%2“ v datech tisku není.").arg(group.Letter).arg(group.Field));
        FGroupSlots.push_back(SlotOf(group.Field, false));
    }
    for (const TPrintItem& item : FView.Items)
        BindItem(item, FView.Font, QPointF(), item.Pane, item.Group, 0, variables);
}

void TPrintLayout::BindItem(const TPrintItem& item, const TPrintFont& viewFont, QPointF offset, TPrintPane pane,
    QChar group, int depth, const TVariableLookup& variables)
{
    if (item.Kind == TPrintItem::TKind::SubView) {
        auto part = FParts.find(item.Default);
        if (part == FParts.end())
            throw EPrintView(QStringLiteral("Pohled tisku, řádek %1: uložená část „%2“ není načtena.").arg(item.Line).arg(item.Default));
        if (depth >= MaxPartDepth)
            throw EPrintView(QStringLiteral("Pohled tisku, řádek %1: části se vnořují příliš hluboko (kruh?).").arg(item.Line));
        const QPointF inner = offset + item.Box.topLeft();
        for (const TPrintItem& partItem : part->second.Items)
            BindItem(partItem, part->second.Font, inner, pane, group, depth + 1, variables);
        return;
    }
    TBoundItem bound;
    bound.Item = &item;
    bound.Font = item.Font.value_or(viewFont);
    bound.Offset = offset;
    if (!item.Value.isEmpty())
        BindValue(bound, pane, group, variables);
    Band(pane, group).push_back(bound);
}

void TPrintLayout::BindValue(TBoundItem& bound, TPrintPane pane, QChar group, const TVariableLookup& variables)
{
    const TPrintItem& item = *bound.Item;
    std::vector<TPrintTerm> terms;
    bool client = ReadClientExpression(item.Value, terms);
    std::vector<TBoundTerm> boundTerms;
    for (size_t i = 0; client && i < terms.size(); ++i) {
        TBoundTerm term{terms[i].Kind, terms[i].Text};
        QString value;
        if (term.Kind == TPrintTerm::TKind::Name) {
            if (FFields.contains(term.Text, Qt::CaseInsensitive)) {
                term.Slot = SlotOf(term.Text, item.Precision.has_value());
            } else if (variables && variables(term.Text, value)) {
                term = {TPrintTerm::TKind::Literal, value};
            } else {
                client = false; // a name of the server: the whole value is the server's
            }
        } else if (term.Kind == TPrintTerm::TKind::Sum) {
            if (!FFields.contains(term.Text, Qt::CaseInsensitive))
                throw EPrintView(QStringLiteral("Pohled tisku, řádek %1: sčítané pole „%2“ v datech tisku není.")
                                     .arg(item.Line).arg(term.Text));
            term.Sum = int(FSums.size());
            FSums.push_back({SlotOf(term.Text, true), SumLevel(pane, group)});
        }
        boundTerms.push_back(term);
    }
    if (client) {
        bound.Terms = std::move(boundTerms);
        return;
    }
    CheckServerExpression(item.Value, item.Line);
    qsizetype index = FServer.indexOf(item.Value);
    if (index < 0) {
        index = FServer.size();
        FServer << item.Value;
    }
    bound.ServerSlot = SlotOf(TPrintRows::ExpressionField(int(index)), item.Precision.has_value());
}

// One pass over the rows onto the canvas.
class TPrintLayout::TRun {
public:
    TRun(const TPrintLayout& layout, TPrintCanvas& canvas, const TPrintRows& rows, int language, QPoint firstLabel)
        : L(layout)
        , C(canvas)
        , FSums(layout.FSums.size())
        , FToday(QDate::currentDate().toString(language == 1 ? QStringLiteral("yyyy-MM-dd")
                  : language == 2                         ? QStringLiteral("dd.MM.yyyy")
                                                          : QStringLiteral("d.M.yyyy")))
        , FNow(QTime::currentTime().toString(QStringLiteral("H:mm")))
    {
        if (rows.DataSet())
            for (const QString& name : layout.FSlots) {
                TField* field = rows.FindField(name);
                if (!field)
                    throw EPrintView(QStringLiteral("Pole „%1“ v datech tisku není.").arg(name));
                FFieldsRead.push_back(field);
                FConstant.push_back(rows.Constant(field));
            }
        FRow.resize(layout.FSlots.size());
        // Values the same for every row are read once, into both rows kept.
        for (size_t i = 0; i < FFieldsRead.size(); ++i)
            if (FConstant[i])
                ReadCell(i, FRow[i]);
        FPrevious = FRow;
        FPageBottom = C.PageSize().height() - Height(L.FPageFooter);
        if (const auto& labels = layout.FView.Labels)
            FLabel = std::clamp(firstLabel.y(), 0, labels->Rows - 1) * labels->Columns
                + std::clamp(firstLabel.x(), 0, labels->Columns - 1);
    }

    void Run(const TPrintRows& rows)
    {
        // The first page starts with the first row read, so that the report
        // and page headers show its values.
        TDataSet* data = rows.DataSet();
        if (data && rows.HasDetailRows())
            data->ScanRecords([&](const TBookmark&) { Row(); return false; });
        else if (data)
            data->ScanRecords([&](const TBookmark&) { Read(FRow); return true; }); // the expressions' one row
        if (FPage == 0)
            StartPage();
        EndColumns();
        if (FStarted)
            GroupFooters(0);
        Place(L.FReportFooter);
        FinishPage();
    }

private:
    void ReadCell(size_t slot, TCell& cell) const
    {
        TField* field = FFieldsRead[slot];
        cell.Null = field->IsNull();
        // A long text shows itself, not the mark a grid shows for it.
        cell.Text = cell.Null ? QString() : IsMemoType(field->DataType()) ? field->AsString() : field->DisplayText();
        if (L.FSlotValues[slot])
            cell.Value = cell.Null ? QVariant()
                : IsMoneyType(field->DataType()) ? QVariant::fromValue(field->AsCurrency())
                                                 : field->AsVariant();
    }

    void Read(TRow& row)
    {
        for (size_t i = 0; i < FFieldsRead.size(); ++i)
            if (!FConstant[i])
                ReadCell(i, row[i]);
    }

    void Row()
    {
        FPrevious.swap(FRow);
        Read(FRow);
        if (FPage == 0)
            StartPage();
        int changed = -1;
        if (!FStarted) {
            changed = 0;
        } else {
            for (size_t g = 0; g < L.FGroupSlots.size() && changed < 0; ++g) {
                const int slot = L.FGroupSlots[g];
                if (FRow[size_t(slot)].Text != FPrevious[size_t(slot)].Text
                    || FRow[size_t(slot)].Null != FPrevious[size_t(slot)].Null)
                    changed = int(g);
            }
        }
        if (changed >= 0 && !L.FGroupSlots.empty()) {
            if (FStarted) {
                FRow.swap(FPrevious); // footers show the group that ends
                GroupFooters(changed);
                FRow.swap(FPrevious);
            }
            for (size_t g = size_t(changed); g < L.FGroupSlots.size(); ++g) {
                Reset(2 + int(g));
                Place(L.FGroupHeaders[g]);
            }
        }
        FStarted = true;
        PlaceDetail();
    }

    void GroupFooters(int from)
    {
        EndColumns();
        for (int g = int(L.FGroupSlots.size()) - 1; g >= from; --g)
            Place(L.FGroupFooters[size_t(g)]);
    }

    void Add()
    {
        for (size_t i = 0; i < L.FSums.size(); ++i) {
            const TCell& cell = FRow[size_t(L.FSums[i].Slot)];
            if (cell.Null)
                continue;
            const TFieldType type = FFieldsRead[size_t(L.FSums[i].Slot)]->DataType();
            TSumValue& sum = FSums[i];
            if (IsMoneyType(type))
                sum.Money = Currency::FromRaw(sum.Money.Raw() + cell.Value.value<Currency>().Raw());
            else if (IsWholeType(type))
                sum.Whole += cell.Value.toLongLong();
            else
                sum.Real += cell.Value.toDouble();
        }
    }

    void Reset(int level)
    {
        for (size_t i = 0; i < L.FSums.size(); ++i)
            if (L.FSums[i].Level == level)
                FSums[i] = TSumValue();
    }

    double ItemBottom(const TBoundItem& bound)
    {
        const TPrintItem& item = *bound.Item;
        double height = item.Box.height();
        if (item.Style & PrintStyle::WordWrap)
            height = std::max(height, C.TextHeight(Text(bound), item.Box.width(), bound.Font));
        return bound.Offset.y() + item.Box.y() + height;
    }

    double Height(const TBand& band)
    {
        double height = 0;
        for (const TBoundItem& bound : band)
            height = std::max(height, ItemBottom(bound));
        return height;
    }

    void StartPage()
    {
        if (FPage > 0)
            C.NewPage();
        ++FPage;
        FY = 0;
        Reset(1);
        if (FPage == 1)
            Draw(L.FReportHeader, Height(L.FReportHeader));
        Draw(L.FPageHeader, Height(L.FPageHeader));
        FPageTop = FY;
    }

    void FinishPage()
    {
        const double bottom = C.PageSize().height() - Height(L.FPageFooter);
        FY = std::max(FY, bottom);
        Draw(L.FPageFooter, 0);
    }

    // Room for a band of the height; a new page when the page has none.
    void Room(double height)
    {
        if (FY + height > FPageBottom + 0.01 && FY > FPageTop) {
            FinishPage();
            StartPage();
        }
    }

    void Place(const TBand& band)
    {
        if (band.empty())
            return;
        const double height = Height(band);
        Room(height);
        Draw(band, height);
    }

    // A label sheet: each row fills the next label, a full sheet starts a
    // new page; the first sheet begins at the label the caller chose.
    void PlaceLabel(const TPrintLabels& labels)
    {
        if (FLabel >= labels.PerSheet()) {
            FinishPage();
            StartPage();
            FLabel = 0;
        }
        Add();
        const double top = FY;
        FX = (FLabel % labels.Columns) * (labels.Width + labels.GapX);
        FY = FPageTop + (FLabel / labels.Columns) * (labels.Height + labels.GapY);
        Draw(L.FDetail, 0);
        FX = 0;
        FY = top;
        ++FLabel;
    }

    void PlaceDetail()
    {
        if (L.FView.Labels) {
            PlaceLabel(*L.FView.Labels);
            return;
        }
        const int columns = L.FView.DetailColumns;
        const double height = Height(L.FDetail);
        if (FColumn == 0)
            Room(height);
        // Counted once its page is known: a page's sums hold its own rows.
        Add();
        FX = FColumn * C.PageSize().width() / columns;
        Draw(L.FDetail, FColumn + 1 < columns ? 0 : height);
        FX = 0;
        FColumn = (FColumn + 1) % columns;
        FColumnHeight = height;
    }

    // Labels: a row of columns begun and not full ends before another band.
    void EndColumns()
    {
        if (FColumn == 0)
            return;
        FColumn = 0;
        FY += FColumnHeight;
    }

    void Draw(const TBand& band, double height)
    {
        for (const TBoundItem& bound : band) {
            const TPrintItem& item = *bound.Item;
            QRectF box(item.Box);
            box.translate(bound.Offset + QPointF(FX, FY));
            if (item.Style & PrintStyle::WordWrap)
                box.setHeight(ItemBottom(bound) - bound.Offset.y() - item.Box.y());
            if (item.Background)
                C.Fill(box, *item.Background);
            if (item.IsRule()) {
                if (!item.Background)
                    C.Fill(box, Qt::black);
                continue;
            }
            C.DrawText(box, Text(bound), item.Align, item.Style, bound.Font);
        }
        FY += height;
    }

    // An item's text; an empty value shows the item's default.
    QString Text(const TBoundItem& bound) const
    {
        const QString text = ValueText(bound);
        return text.isEmpty() ? bound.Item->Default : text;
    }

    QString ValueText(const TBoundItem& bound) const
    {
        const TPrintItem& item = *bound.Item;
        if (item.Value.isEmpty())
            return item.Text;
        if (bound.ServerSlot >= 0)
            return CellText(bound.ServerSlot, item);
        QString text;
        for (const TBoundTerm& term : bound.Terms) {
            switch (term.Kind) {
            case TPrintTerm::TKind::Literal: text += term.Text; break;
            case TPrintTerm::TKind::Name: text += CellText(term.Slot, item); break;
            case TPrintTerm::TKind::Sum: text += SumText(term.Sum, item); break;
            case TPrintTerm::TKind::Function:
                text += term.Text == u"PageNo" ? QString::number(FPage) : term.Text == u"PrintDate" ? FToday : FNow;
                break;
            }
        }
        return text;
    }

    QString CellText(int slot, const TPrintItem& item) const
    {
        const TCell& cell = FRow[size_t(slot)];
        if (cell.Null || !item.Precision || !cell.Value.isValid())
            return cell.Text;
        const bool money = cell.Value.userType() == qMetaTypeId<Currency>();
        bool number = money;
        const double value = money ? cell.Value.value<Currency>().ToDouble() : cell.Value.toDouble(&number);
        if (!number)
            return cell.Text;
        return FormatNumber(value, Decimals(*item.Precision), item.Style & PrintStyle::Number);
    }

    QString SumText(int index, const TPrintItem& item) const
    {
        const TSumValue& sum = FSums[size_t(index)];
        const TFieldType type = FFieldsRead[size_t(L.FSums[size_t(index)].Slot)]->DataType();
        const bool grouped = true;
        if (IsMoneyType(type))
            return FormatNumber(sum.Money.ToDouble(), item.Precision ? Decimals(*item.Precision) : 2, grouped);
        if (IsWholeType(type) && !item.Precision)
            return FormatNumber(double(sum.Whole), 0, grouped);
        const double value = IsWholeType(type) ? double(sum.Whole) : sum.Real;
        return FormatNumber(value, item.Precision ? Decimals(*item.Precision) : 2, grouped);
    }

    const TPrintLayout& L;
    TPrintCanvas& C;
    std::vector<TField*> FFieldsRead;
    std::vector<bool> FConstant; // of the slots
    TRow FRow, FPrevious;
    std::vector<TSumValue> FSums;
    QString FToday, FNow;
    bool FStarted = false;
    int FPage = 0;
    double FY = 0, FX = 0;
    double FPageTop = 0, FPageBottom = 0;
    int FColumn = 0;
    double FColumnHeight = 0;
    int FLabel = 0;
};

double TPrintLayout::Width() const
{
    double width = 0;
    const auto widen = [&width](const TBand& band) {
        for (const TBoundItem& bound : band)
            width = std::max(width, bound.Offset.x() + bound.Item->Box.x() + bound.Item->Box.width());
    };
    for (const TBand* band : {&FReportHeader, &FReportFooter, &FPageHeader, &FPageFooter, &FDetail})
        widen(*band);
    for (const std::vector<TBand>* bands : {&FGroupHeaders, &FGroupFooters})
        for (const TBand& band : *bands)
            widen(band);
    return width;
}

int TPrintLayout::Render(TPrintCanvas& canvas, const TPrintRows& rows, int language, QPoint firstLabel)
{
    if (FView.FitWidth)
        canvas.FitWidth(Width());
    TRun run(*this, canvas, rows, language, firstLabel);
    run.Run(rows);
    return canvas.Pages();
}
