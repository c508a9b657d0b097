/*
 * Finds the parameter places of an SQL text, such as ":<name", rewrites them to "?" and keeps the
 * parameters with one index per place. ScanSQLParams walks the text once, stepping over comments
 * and quoted strings so that colons inside them are left alone, and merges repeated names into one
 * parameter. ApplySQLParamDirections can then replace the directions read from the text by
 * described ones. Both end by dropping parameters left without a direction, which renumbers the
 * places, so an index taken before that step no longer fits. The skipping and name helpers keep no
 * state between calls.
 */
#include "dbkit/SQLParamScan.h"

#include "platform/Exception.h"

namespace {

// Removes parameters without a direction and renumbers the places; a place
// of a removed parameter gets -1.
void DropUnknown(TSQLParamScan& scan)
{
    // The table of new indexes must be complete before the places are rewritten. With parameters a
    // (no direction) and b (input) it holds {-1, 0}, so a place that pointed to 1 then points to
    // 0. Places already at -1 from an earlier drop are passed over, because -1 cannot index the
    // table.
    std::vector<int> newIndex(scan.Params.size(), -1);
    std::vector<TSQLParamDecl> kept;
    for (size_t i = 0; i < scan.Params.size(); ++i) {
        if (scan.Params[i].Direction == TSQLParamDir::Unknown)
            continue;
        newIndex[i] = static_cast<int>(kept.size());
        kept.push_back(scan.Params[i]);
    }
    scan.Params = std::move(kept);
    for (int& place : scan.Places)
        if (place >= 0)
            place = newIndex[place];
}

// Reads the direction marks after a colon and moves pos past them.
TSQLParamDir ReadDirection(const QString& text, int& pos)
{
    // The length is tested first, so a colon at the very end of the text counts as one without
    // marks.
    auto at = [&](int i, char16_t c) { return i < text.size() && text[i] == c; };
    if (at(pos, u'>')) {
        ++pos;
        if (at(pos, u'<')) {
            ++pos;
            return TSQLParamDir::InputOutput;
        }
        return TSQLParamDir::Output;
    }
    if (at(pos, u'<')) {
        ++pos;
        if (at(pos, u'>')) {
            ++pos;
            return TSQLParamDir::InputOutput;
        }
        return TSQLParamDir::Input;
    }
    return TSQLParamDir::InputOutput;
}

} // namespace

bool IsSQLBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool StartsSQLName(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c.unicode() >= 0x80;
}

bool ContinuesSQLName(QChar c)
{
    return StartsSQLName(c) || (c >= u'0' && c <= u'9');
}

int SkipSQLComments(const QString& text, int pos)
{
    const int n = text.size();
    // Repeats because one comment may directly follow another. A blank between two comments ends
    // the loop, so a caller that wants both gone must skip blanks and call again.
    while (pos < n) {
        // Asked at every character of a statement: most start no comment.
        const QChar first = text[pos];
        if (first != u'-' && first != u'/' && first != u'{')
            break;
        const QStringView rest = QStringView(text).mid(pos);
        if (rest.startsWith(u"--") || rest.startsWith(u"//")) {
            const int lf = text.indexOf(u'\n', pos + 2);
            if (lf < 0)
                return -1;
            pos = lf + 1;
        } else if (rest.startsWith(u"/*")) {
            const int end = text.indexOf(u"*/", pos + 2);
            if (end >= 0)
                pos = end + 2;
            else if (text.endsWith(u'*') && n - 1 >= pos + 2)
                return n;
            else
                return -1;
        } else if (rest.startsWith(u'{')) {
            const int end = text.indexOf(u'}', pos + 1);
            if (end < 0)
                return -1;
            pos = end + 1;
        } else {
            break;
        }
    }
    return pos;
}

int SkipSQLQuoted(const QString& text, int pos)
{
    if (pos >= text.size() || (text[pos] != u'"' && text[pos] != u'\''))
        return pos;
    const QChar quote = text[pos];
    int i = pos + 1;
    while (i < text.size()) {
        if (text[i] == quote) {
            // In 'it''s' the middle pair is stepped over as one unit and the search goes on to the
            // last quote.
            if (i + 1 < text.size() && text[i + 1] == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return text.size();
}

QString ReadSQLIdentifier(const QString& text, int& pos)
{
    // pos moves past the blanks even when no name follows, so ScanSQLParams leaves blanks after a
    // colon out of the rewritten text.
    while (pos < text.size() && IsSQLBlank(text[pos]))
        ++pos;
    if (pos >= text.size())
        return {};
    if (text[pos] == u'`') {
        // The closing quote is looked for from the second character on, so
        // a name is never empty.
        const int close = text.indexOf(u'`', pos + 2);
        if (pos + 2 > text.size() || close < 0)
            throw Exception(QStringLiteral("Jméno v obrácených apostrofech není ukončené"));
        const QString name = text.mid(pos + 1, close - pos - 1);
        pos = close + 1;
        return name;
    }
    if (!StartsSQLName(text[pos]))
        return {};
    const int start = pos;
    while (pos < text.size() && ContinuesSQLName(text[pos]))
        ++pos;
    return text.mid(start, pos - start);
}

TSQLParamDir MergeSQLParamDirection(TSQLParamDir current, TSQLParamDir met)
{
    // A parameter that is already both cannot be narrowed again. From Unknown the result is the
    // direction met, which is how the first place sets it after the callers' reset.
    if ((current == TSQLParamDir::Input && met == TSQLParamDir::Output)
        || (current == TSQLParamDir::Output && met == TSQLParamDir::Input))
        return TSQLParamDir::InputOutput;
    if (current == TSQLParamDir::InputOutput)
        return current;
    return met;
}

TSQLParamScan ScanSQLParams(const QString& text, const std::vector<TSQLParamDecl>& existing)
{
    // For "x = :<a and y = :>A" the text becomes "x = ? and y = ?", the single parameter a ends as
    // InputOutput, and Places is {0, 0}.
    TSQLParamScan scan;
    scan.Params = existing;
    for (auto& p : scan.Params)
        p.Direction = TSQLParamDir::Unknown;

    int start = 0;
    int pos = 0;
    bool unclosedComment = false;
    while (true) {
        const int afterComments = SkipSQLComments(text, pos);
        if (afterComments < 0) {
            unclosedComment = true;
            break;
        }
        if (afterComments >= text.size())
            break;
        const int afterQuoted = SkipSQLQuoted(text, afterComments);
        if (afterQuoted >= text.size())
            break;
        if (afterQuoted != afterComments) {
            // Another comment or text may follow right after the quote.
            pos = afterQuoted;
            continue;
        }
        pos = afterQuoted;
        if (text[pos] != u':') {
            ++pos;
            continue;
        }
        if (pos + 1 < text.size() && text[pos + 1].isDigit()) {
            pos += 2; // a time such as 12:30
            continue;
        }
        // Tested before the place is added, so 128 places pass and the next one throws.
        if (static_cast<int>(scan.Places.size()) >= MaxSQLParamPlaces)
            throw Exception(QStringLiteral("Příkaz má víc než %1 míst pro parametry").arg(MaxSQLParamPlaces));
        // start is the end of the previous place. The stretch up to this colon is copied
        // unchanged, with its comments and strings.
        scan.Text += QStringView(text).mid(start, pos - start);
        scan.Text += u'?';
        ++pos;
        const TSQLParamDir dir = ReadDirection(text, pos);
        const QString name = ReadSQLIdentifier(text, pos);
        int index = FindSQLParam(scan.Params, name);
        // A new name goes behind the existing parameters. A match in another letter case keeps the
        // spelling already stored.
        if (index < 0) {
            scan.Params.push_back({name, dir});
            index = static_cast<int>(scan.Params.size()) - 1;
        } else {
            scan.Params[index].Direction = MergeSQLParamDirection(scan.Params[index].Direction, dir);
        }
        scan.Places.push_back(index);
        start = pos;
    }
    if (!unclosedComment)
        scan.Text += QStringView(text).mid(start);
    DropUnknown(scan);
    return scan;
}

void ApplySQLParamDirections(TSQLParamScan& scan, const std::vector<TSQLParamDir>& described)
{
    for (auto& p : scan.Params)
        p.Direction = TSQLParamDir::Unknown;
    // The shorter list sets the end: places beyond the described ones add no direction, and
    // surplus descriptions are ignored.
    for (size_t i = 0; i < scan.Places.size() && i < described.size(); ++i) {
        if (scan.Places[i] < 0)
            continue;
        TSQLParamDecl& p = scan.Params[scan.Places[i]];
        p.Direction = MergeSQLParamDirection(p.Direction, described[i]);
    }
    DropUnknown(scan);
}

int FindSQLParam(const std::vector<TSQLParamDecl>& params, const QString& name)
{
    // The first match wins. An empty name matches an empty one, so places without a name share one
    // parameter.
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}
