/*
 * Writes string values, identifiers and long bodies as PostgreSQL text. Identifier folds a name,
 * then leaves it bare or passes it to QuotedIdentifier, which keeps case as given; ReportedName
 * goes the other way, from server names to the platform's spelling. The functions keep no state
 * apart from a constant word set built on first use.
 */
#include "kernel/sql/SqlText.h"

#include <QSet>

namespace SqlText {

// The value it's becomes 'it''s'. Backslashes pass through untouched, which is right only for
// ordinary literals, not for the E'' form.
QString QuoteString(const QString& value)
{
    QString quoted = value;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// Accepts only lower-case ASCII letters, digits, underscore and dollar sign, so the caller must
// fold the name first. An upper-case or accented letter makes a name not plain.
static bool IsPlain(const QString& name)
{
    // The empty test must come first, since at(0) needs a character. A digit or dollar sign may
    // not lead a name.
    if (name.isEmpty() || !(name.at(0) == QLatin1Char('_') || (name.at(0) >= QLatin1Char('a') && name.at(0) <= QLatin1Char('z'))))
        return false;
    for (QChar c : name) {
        if (!(c == QLatin1Char('_') || c == QLatin1Char('$') || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
              || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return false;
    }
    return true;
}

QString Identifier(const QString& name, bool forceQuotes)
{
    // PostgreSQL's reserved words and those that cannot name a column or table.
    static const QSet<QString> reserved = {
        QStringLiteral("all"), QStringLiteral("analyse"), QStringLiteral("analyze"), QStringLiteral("and"),
        QStringLiteral("any"), QStringLiteral("array"), QStringLiteral("as"), QStringLiteral("asc"),
        QStringLiteral("asymmetric"), QStringLiteral("both"), QStringLiteral("case"), QStringLiteral("cast"),
        QStringLiteral("check"), QStringLiteral("collate"), QStringLiteral("column"), QStringLiteral("constraint"),
        QStringLiteral("create"), QStringLiteral("current_catalog"), QStringLiteral("current_date"),
        QStringLiteral("current_role"), QStringLiteral("current_time"), QStringLiteral("current_timestamp"),
        QStringLiteral("current_user"), QStringLiteral("default"), QStringLiteral("deferrable"), QStringLiteral("desc"),
        QStringLiteral("distinct"), QStringLiteral("do"), QStringLiteral("else"), QStringLiteral("end"),
        QStringLiteral("except"), QStringLiteral("false"), QStringLiteral("fetch"), QStringLiteral("for"),
        QStringLiteral("foreign"), QStringLiteral("from"), QStringLiteral("grant"), QStringLiteral("group"),
        QStringLiteral("having"), QStringLiteral("in"), QStringLiteral("initially"), QStringLiteral("intersect"),
        QStringLiteral("into"), QStringLiteral("lateral"), QStringLiteral("leading"), QStringLiteral("limit"),
        QStringLiteral("localtime"), QStringLiteral("localtimestamp"), QStringLiteral("not"), QStringLiteral("null"),
        QStringLiteral("offset"), QStringLiteral("on"), QStringLiteral("only"), QStringLiteral("or"),
        QStringLiteral("order"), QStringLiteral("placing"), QStringLiteral("primary"), QStringLiteral("references"),
        QStringLiteral("returning"), QStringLiteral("select"), QStringLiteral("session_user"), QStringLiteral("some"),
        QStringLiteral("symmetric"), QStringLiteral("table"), QStringLiteral("then"), QStringLiteral("to"),
        QStringLiteral("trailing"), QStringLiteral("true"), QStringLiteral("union"), QStringLiteral("unique"),
        QStringLiteral("user"), QStringLiteral("using"), QStringLiteral("variadic"), QStringLiteral("when"),
        QStringLiteral("where"), QStringLiteral("window"), QStringLiteral("with"), QStringLiteral("authorization"),
        QStringLiteral("binary"), QStringLiteral("collation"), QStringLiteral("concurrently"), QStringLiteral("cross"),
        QStringLiteral("current_schema"), QStringLiteral("freeze"), QStringLiteral("full"), QStringLiteral("ilike"),
        QStringLiteral("inner"), QStringLiteral("is"), QStringLiteral("isnull"), QStringLiteral("join"),
        QStringLiteral("left"), QStringLiteral("like"), QStringLiteral("natural"), QStringLiteral("notnull"),
        QStringLiteral("outer"), QStringLiteral("overlaps"), QStringLiteral("right"), QStringLiteral("similar"),
        QStringLiteral("tablesample"), QStringLiteral("verbose")};
    // Folding comes before both the lookup and the quoting, so even a forced quote yields lower
    // case: Amount gives amount, Order gives "order", and 2x gives "2x". The entries of the
    // reserved set must therefore be lower case too.
    const QString folded = name.toLower();
    if (!forceQuotes && IsPlain(folded) && !reserved.contains(folded))
        return folded;
    return QuotedIdentifier(folded);
}

QString ReportedName(const QString& name)
{
    // Equality with its own lower-case form means the name has no upper-case letter: amount
    // becomes AMOUNT, while Amount is returned as it is.
    return name.toLower() == name ? name.toUpper() : name;
}

// Does no folding, so the name must match the stored one in case. The name a"b becomes "a""b".
QString QuotedIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The name goes into the tag unchecked, so it must itself be valid there: no spaces, no dollar
// sign, no leading digit.
QString DollarQuoted(const QString& text, const QString& name)
{
    QString tag = QLatin1Char('$') + name + QLatin1Char('$');
    // With the name body, the tags tried are $body$, $body1$, $body2$ and so on. A finite text can
    // hold only finitely many of them, so the loop ends.
    for (int n = 1; text.contains(tag); ++n)
        tag = QStringLiteral("$%1%2$").arg(name).arg(n);
    // The line breaks become part of the quoted content. The last one also matters for
    // correctness: a text ending in $body, followed directly by $body$, would close the quote too
    // early, and the search above would not have found that.
    return tag + QLatin1Char('\n') + text + QLatin1Char('\n') + tag;
}

} // namespace SqlText
