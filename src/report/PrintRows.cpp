#include "report/PrintRows.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "kernel/sql/DialectText.h"
#include "platform/data/TParams.h"
#include "report/PrintViewReader.h"
#include "report/StoredViews.h"

TPrintRows::TPrintRows(TDataSet* data, TSQLQuovaConnection* connection, const QString& storedQuery)
    : FConnection(connection)
{
    if (data) {
        if (!data->Active())
            throw EPrintView(QStringLiteral("Data tisku nejsou otevřena."));
        FRead = data;
    } else if (!storedQuery.isEmpty()) {
        FRead = &OpenOwn(FStored, TStoredViews(connection).QueryText(storedQuery));
    } else {
        FDetail = false;
    }
}

TPrintRows::~TPrintRows() = default;

void TPrintRows::Evaluate(const QStringList& expressions)
{
    if (expressions.isEmpty())
        return;
    if (!FRead) {
        FRead = &OpenOwn(FEvaluated, ExpressionSelect(QString(), expressions));
        return;
    }
    auto* query = qobject_cast<TSQLQuovaDataSet*>(FRead);
    if (!query)
        throw EPrintView(QStringLiteral("Výraz „%1“ vyhodnocuje server, ale data tisku nejsou dotazem serveru.")
                             .arg(expressions.first()));
    FConnection = query->Connection();
    FRead = &OpenOwn(FEvaluated, ExpressionSelect(query->BuildSelect(), expressions));
}

QString TPrintRows::ExpressionField(int index)
{
    return QStringLiteral("_LUMRA_VYRAZ_%1").arg(index + 1);
}

QString TPrintRows::ExpressionSelect(const QString& rows, const QStringList& expressions)
{
    QStringList columns;
    if (!rows.isEmpty())
        columns << QStringLiteral("q.*");
    for (int i = 0; i < expressions.size(); ++i)
        columns << u'(' + expressions[i] + QStringLiteral(") AS ") + DialectText::QuotedName(ExpressionField(i));
    QString text = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "));
    if (!rows.isEmpty())
        text += QStringLiteral(" FROM (\r\n") + rows + QStringLiteral("\r\n) q");
    return text;
}

TSQLQuovaDataSet& TPrintRows::OpenOwn(std::unique_ptr<TSQLQuovaDataSet>& own, const QString& text)
{
    if (!FConnection)
        throw EPrintView(QStringLiteral("Tisk nemá spojení se serverem."));
    auto* source = qobject_cast<TSQLQuovaDataSet*>(FRead);
    own = std::make_unique<TSQLQuovaDataSet>();
    own->SetConnection(FConnection);
    own->SetReadOnly(true);
    own->SetCommandText(text);
    if (source)
        own->Params()->Assign(source->Params());
    own->Open();
    return *own;
}
