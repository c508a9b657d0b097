/*
 * Gets the rows of a print open and puts the values the server computes beside them. The
 * constructor settles the source; Open then learns the field names, asks the caller which
 * expressions it needs for them and runs the statements through ReadAsPrint. FRead points at the
 * dataset to read and moves to a newer one as statements are opened. Datasets opened here belong
 * to the unique pointers, a handed one is not owned. The expressions' fields can be found once
 * Open has run.
 */
#include "report/PrintRows.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "kernel/sql/DialectText.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "report/PrintExpression.h"
#include "report/PrintTransaction.h"
#include "report/PrintViewReader.h"
#include "report/StoredViews.h"

TPrintRows::TPrintRows(TDataSet* data, TSQLQuovaConnection* connection, const QString& storedQuery)
    : FConnection(connection), FStoredQuery(storedQuery)
{
    // A handed dataset wins over the stored query, whose name Open then leaves unread.
    if (data) {
        if (!data->Active())
            throw EPrintView(QStringLiteral("Data tisku nejsou otevřena."));
        FRead = data;
        // The expressions are evaluated where the rows' query runs.
        if (auto* query = qobject_cast<TSQLQuovaDataSet*>(data))
            FConnection = query->Connection();
    } else if (storedQuery.isEmpty()) {
        FDetail = false;
    }
}

// Defined here because the header only declares TSQLQuovaDataSet, and the unique pointers need the
// whole type to delete it.
TPrintRows::~TPrintRows() = default;

namespace {

// The statement of the expressions of the indices, each column named after
// its expression's index.
QString SelectOf(const QString& rows, const QStringList& expressions, const std::vector<int>& indices)
{
    QStringList columns;
    // Without rows the indices must not be empty, or the statement would have no columns; Evaluate
    // sees to that.
    if (!rows.isEmpty())
        columns << QStringLiteral("q.*");
    for (int i : indices)
        columns << u'(' + expressions[i] + QStringLiteral(") AS ")
                + DialectText::QuotedName(TPrintRows::ExpressionField(i));
    QString text = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "));
    // The line breaks keep the closing bracket out of a line comment that may end the rows' query.
    if (!rows.isEmpty())
        text += QStringLiteral(" FROM (\r\n") + rows + QStringLiteral("\r\n) q");
    return text;
}

std::vector<int> AllOf(const QStringList& expressions)
{
    std::vector<int> indices(size_t(expressions.size()));
    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] = int(i);
    return indices;
}

} // namespace

// Rows handed in need the server only for their expressions: without any,
// nothing runs there.
void TPrintRows::Open(const TExpressionsOf& expressionsOf, const std::function<QString()>& refused)
{
    if (FRead || FStoredQuery.isEmpty()) {
        const QStringList expressions = expressionsOf(FieldNames());
        if (!expressions.isEmpty())
            ReadAsPrint(FConnection, [&] { Evaluate(expressions); }, refused);
        return;
    }
    ReadAsPrint(FConnection, [&] {
        // The fields are known only once the stored query is open, so the expressions are asked
        // for inside the same transaction.
        FRead = &OpenOwn(FStored, TStoredViews(FConnection).QueryText(FStoredQuery), nullptr);
        Evaluate(expressionsOf(FieldNames()));
    }, refused);
}

QStringList TPrintRows::FieldNames() const
{
    QStringList fields;
    if (FRead)
        for (int i = 0; i < FRead->FieldCount(); ++i)
            fields << FRead->Fields()[i]->FieldName();
    return fields;
}

void TPrintRows::Evaluate(const QStringList& expressions)
{
    if (expressions.isEmpty())
        return;
    if (!FRead) {
        FRead = &OpenOwn(FEvaluated, ExpressionSelect(QString(), expressions), nullptr);
        return;
    }
    const QStringList fields = FieldNames();
    std::vector<int> ofRow, once;
    // With three expressions of which only the second reads nothing of the row, ofRow is {0, 2}
    // and once is {1}. The names keep these indices, so _LUMRA_VYRAZ_2 lies in FOnce and 1 and 3
    // lie in the rows.
    for (int i = 0; i < expressions.size(); ++i)
        (ReadsRow(expressions[i], fields) ? ofRow : once).push_back(i);
    auto* query = qobject_cast<TSQLQuovaDataSet*>(FRead);
    if (!once.empty())
        OpenOwn(FOnce, SelectOf(QString(), expressions, once), nullptr);
    if (ofRow.empty())
        return;
    if (!query)
        throw EPrintView(QStringLiteral("Výraz „%1“ vyhodnocuje server, ale data tisku nejsou dotazem serveru.")
                             .arg(expressions[ofRow.front()]));
    // The dataset behind query must outlive this call, as its text and parameters are read here;
    // FStored therefore stays open beside FEvaluated.
    FRead = &OpenOwn(FEvaluated, SelectOf(query->BuildSelect(), expressions, ofRow), query->Params());
}

TField* TPrintRows::FindField(const QString& name) const
{
    // The rows are asked first, so their field hides one of the same name in FOnce.
    TField* field = FRead ? FRead->FindField(name) : nullptr;
    return field || !FOnce ? field : FOnce->FindField(name);
}

bool TPrintRows::Constant(const TField* field) const
{
    return FOnce && field && field->DataSet() == FOnce.get();
}

QString TPrintRows::ExpressionField(int index)
{
    return QStringLiteral("_LUMRA_VYRAZ_%1").arg(index + 1);
}

QString TPrintRows::ExpressionSelect(const QString& rows, const QStringList& expressions)
{
    return SelectOf(rows, expressions, AllOf(expressions));
}

TSQLQuovaDataSet& TPrintRows::OpenOwn(std::unique_ptr<TSQLQuovaDataSet>& own, const QString& text, const TParams* params)
{
    if (!FConnection)
        throw EPrintView(QStringLiteral("Tisk nemá spojení se serverem."));
    // Replacing the pointer destroys the dataset it held, and with it any reference an earlier
    // call returned for the same slot.
    own = std::make_unique<TSQLQuovaDataSet>();
    own->SetConnection(FConnection);
    own->SetReadOnly(true);
    own->SetCommandText(text);
    if (params)
        own->Params()->Assign(params);
    own->Open();
    return *own;
}
