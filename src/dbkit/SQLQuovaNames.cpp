#include "dbkit/SQLQuovaNames.h"

namespace {

QString Quoted(const QString& text, QChar quote)
{
    QString doubled = text;
    doubled.replace(quote, QString(2, quote));
    return quote + doubled + quote;
}

} // namespace

QString SQLQuovaQuotedName(const QString& name)
{
    return Quoted(name, u'`');
}

QString SQLQuovaStringLiteral(const QString& text)
{
    return Quoted(text, u'\'');
}

QString SQLQuovaTableName(const QString& name)
{
    const int dot = name.indexOf(u'.');
    if (dot < 0)
        return SQLQuovaQuotedName(name);
    return SQLQuovaQuotedName(name.left(dot)) + u'.' + SQLQuovaQuotedName(name.mid(dot + 1));
}
