/*
 * Writes names and literals as quoted dialect text: every public function ends in one helper that
 * doubles the quote sign and wraps the result.
 */
#include "kernel/sql/DialectText.h"

namespace DialectText {

namespace {

QString Quoted(const QString& text, QChar quote)
{
    QString doubled = text;
    doubled.replace(quote, QString(2, quote));
    return quote + doubled + quote;
}

} // namespace

QString QuotedName(const QString& name)
{
    return Quoted(name, u'`');
}

QString TableName(const QString& name)
{
    // Only the first dot separates: a.b.c becomes the names a and b.c, each quoted.
    const int dot = name.indexOf(u'.');
    if (dot < 0)
        return QuotedName(name);
    return QuotedName(name.left(dot)) + u'.' + QuotedName(name.mid(dot + 1));
}

QString StringLiteral(const QString& text)
{
    return Quoted(text, u'\'');
}

QString DoubleQuotedLiteral(const QString& text)
{
    QString oneLine = text;
    oneLine.replace(u'\r', u' ');
    oneLine.replace(u'\n', u' ');
    return Quoted(oneLine, u'"');
}

} // namespace DialectText
