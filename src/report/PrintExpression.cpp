#include "report/PrintExpression.h"

#include "report/PrintViewReader.h"

#include <QStringList>

namespace {

bool IsNameStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool IsNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

const QStringList& PrintFunctions()
{
    static const QStringList names{QStringLiteral("PageNo"), QStringLiteral("PrintDate"), QStringLiteral("PrintTime")};
    return names;
}

// One term at position i; false when the text there is no client term.
bool ReadTerm(const QString& text, qsizetype& i, TPrintTerm& term)
{
    const QChar c = text[i];
    if (c == u'"' || c == u'\'') {
        term = {TPrintTerm::TKind::Literal, {}};
        for (++i; i < text.size(); ++i) {
            if (text[i] != c) {
                term.Text += text[i];
            } else if (i + 1 < text.size() && text[i + 1] == c) {
                term.Text += c;
                ++i;
            } else {
                ++i;
                return true;
            }
        }
        return false;
    }
    if (!IsNameStart(c))
        return false;
    const qsizetype start = i;
    while (i < text.size() && IsNameChar(text[i]))
        ++i;
    const QString name = text.mid(start, i - start);
    qsizetype j = i;
    while (j < text.size() && text[j].isSpace())
        ++j;
    if (j >= text.size() || text[j] != u'(') {
        term = {TPrintTerm::TKind::Name, name};
        return true;
    }
    const qsizetype close = text.indexOf(u')', j);
    if (close < 0)
        return false;
    const QString argument = text.mid(j + 1, close - j - 1).trimmed();
    i = close + 1;
    if (name.compare(u"sum", Qt::CaseInsensitive) == 0) {
        if (argument.isEmpty() || !IsNameStart(argument[0]))
            return false;
        for (QChar a : argument)
            if (!IsNameChar(a))
                return false;
        term = {TPrintTerm::TKind::Sum, argument};
        return true;
    }
    for (const QString& function : PrintFunctions())
        if (name.compare(function, Qt::CaseInsensitive) == 0 && argument.isEmpty()) {
            term = {TPrintTerm::TKind::Function, function};
            return true;
        }
    return false;
}

} // namespace

bool ReadClientExpression(const QString& text, std::vector<TPrintTerm>& terms)
{
    terms.clear();
    qsizetype i = 0;
    bool expectTerm = true;
    while (true) {
        while (i < text.size() && text[i].isSpace())
            ++i;
        if (i >= text.size())
            return !expectTerm;
        if (expectTerm) {
            TPrintTerm term;
            if (!ReadTerm(text, i, term))
                return false;
            terms.push_back(term);
            expectTerm = false;
        } else if (text[i] == u'+') {
            ++i;
            expectTerm = true;
        } else {
            return false;
        }
    }
}

void CheckServerExpression(const QString& text, int line)
{
    static const QStringList clauses{QStringLiteral("FROM"), QStringLiteral("WHERE"), QStringLiteral("UNION"),
        QStringLiteral("INTO"), QStringLiteral("GROUP"), QStringLiteral("ORDER"), QStringLiteral("LIMIT"),
        QStringLiteral("HAVING"), QStringLiteral("EXCEPT"), QStringLiteral("INTERSECT"), QStringLiteral("OFFSET"),
        QStringLiteral("WINDOW"), QStringLiteral("FETCH"), QStringLiteral("FOR")};
    auto fail = [&](const QString& why) {
        throw EPrintView(QStringLiteral("Pohled tisku, řádek %1: výraz „%2“ %3").arg(line).arg(text, why));
    };
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\'' || c == u'"' || c == u'`') {
            const qsizetype close = text.indexOf(c, i + 1);
            if (close < 0)
                fail(QStringLiteral("má neuzavřené uvozovky"));
            i = close; // a doubled quote reads as two literals side by side
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            if (--depth < 0)
                fail(QStringLiteral("uzavírá závorku, kterou neotevřel"));
        } else if (c == u';') {
            fail(QStringLiteral("nesmí obsahovat středník"));
        } else if ((c == u'-' && text.mid(i, 2) == u"--") || (c == u'/' && text.mid(i, 2) == u"/*")) {
            fail(QStringLiteral("nesmí obsahovat poznámku"));
        } else if (depth == 0 && c == u',') {
            fail(QStringLiteral("nesmí být seznamem výrazů"));
        } else if (depth == 0 && IsNameStart(c) && (i == 0 || !IsNameChar(text[i - 1]))) {
            qsizetype end = i;
            while (end < text.size() && IsNameChar(text[end]))
                ++end;
            if (clauses.contains(text.mid(i, end - i), Qt::CaseInsensitive))
                fail(QStringLiteral("nesmí obsahovat klauzuli %1").arg(text.mid(i, end - i).toUpper()));
            i = end - 1;
        }
    }
    if (depth != 0)
        fail(QStringLiteral("má neuzavřenou závorku"));
}

bool ReadsRow(const QString& text, const QStringList& names)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype close = text.indexOf(c, i + 1);
            if (close < 0)
                return true;
            i = close;
        } else if (c == u'`') {
            const qsizetype close = text.indexOf(c, i + 1);
            if (close < 0 || names.contains(text.mid(i + 1, close - i - 1), Qt::CaseInsensitive))
                return true;
            i = close;
        } else if (c == u':') {
            return true;
        } else if (IsNameStart(c) && (i == 0 || !IsNameChar(text[i - 1]))) {
            qsizetype end = i;
            while (end < text.size() && IsNameChar(text[end]))
                ++end;
            if (names.contains(text.mid(i, end - i), Qt::CaseInsensitive))
                return true;
            i = end - 1;
        }
    }
    return false;
}
