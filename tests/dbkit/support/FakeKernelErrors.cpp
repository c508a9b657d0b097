#include "dbkit/support/FakeKernelErrors.h"

bool FakeKernelErrors::ErrorNumText(quint32, int number, QString& text)
{
    if (!errorTexts.contains(number))
        return false;
    text = errorTexts.value(number);
    return true;
}

bool FakeKernelErrors::ServerErrorContext(quint32, int level, TSQLQuovaErrorContext& context)
{
    if (!contexts.contains(level))
        return true;
    context = contexts.value(level);
    return false;
}

bool FakeKernelErrors::ServerErrorContextText(quint32, int level, QString& text)
{
    if (!contextTexts.contains(level))
        return true;
    text = contextTexts.value(level);
    return false;
}

bool FakeKernelErrors::ServerErrorSuppl(quint32, QString& text)
{
    text = suppl;
    return suppl.isEmpty();
}

bool FakeKernelErrors::CachedObjectName(quint32, int category, int number, QString& name)
{
    if (!cache.contains({category, number}))
        return false;
    name = cache.value({category, number});
    return true;
}

bool FakeKernelErrors::ReadInd(quint32, int systemTable, int record, int column, QByteArray& value)
{
    const auto& source = column == 5 ? uuids : records;
    if (!source.contains({systemTable, record}))
        return true;
    value = source.value({systemTable, record});
    return false;
}

bool FakeKernelErrors::EnumAttributes(quint32, int, const std::function<bool(const QString&)>& each)
{
    for (const QString& c : columns)
        if (!each(c))
            break;
    return false;
}

bool FakeKernelErrors::SQLHostExecute(quint32, const QString& sql, std::vector<TSQLQuovaHostValue>& vars)
{
    statements << sql;
    lastVars = vars;
    if (!statementResults.contains(sql))
        return true;
    vars[0].Value = statementResults.value(sql);
    return false;
}

QString FakeKernelErrors::DisplayName(const QString& name)
{
    return name.isEmpty() ? name : name.left(1).toUpper() + name.mid(1).toLower();
}
