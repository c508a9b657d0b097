/*
 * Splits a query text into a literal-free shape and its literals, then puts the literals into a
 * translation of that shape. Of and Filled are tied by index: markers[i] and literals[i] belong to
 * the same literal, so both lists must keep equal length and order.
 */
#include "kernel/sql/SqlShape.h"

#include "kernel/sql/ESqlSyntaxError.h"
#include "kernel/sql/SqlLexer.h"
#include "kernel/sql/SqlText.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Sentinels of one width, so that none is part of another; the string's
// is written between control characters no text of a query holds.
QString NumberSentinel(int index)
{
    // Zero-padded to six digits: index 3 gives 917340000003. The fixed width holds for indexes up
    // to 999999.
    return QStringLiteral("917340%1").arg(index, 6, 10, QLatin1Char('0'));
}

QString StringSentinel(int index)
{
    return QStringLiteral("\x01%1\x01").arg(index, 6, 10, QLatin1Char('0'));
}

} // namespace

std::optional<TSqlShape> TSqlShape::Of(const QString& text)
{
    std::vector<TSqlToken> tokens;
    try {
        tokens = TSqlLexer(text).Tokens();
    } catch (const ESqlSyntaxError&) {
        return std::nullopt;
    }
    TSqlShape shape;
    qsizetype from = 0;
    for (const TSqlToken& t : tokens) {
        if (t.kind != TSqlToken::Number && t.kind != TSqlToken::String)
            continue;
        // Numbers and strings share one counter. In `a = 5 and b = 'x'` the 5 gets index 0 and 'x'
        // gets index 1.
        const int index = int(shape.literals.size());
        const bool number = t.kind == TSqlToken::Number;
        const QString sentinel = number ? NumberSentinel(index) : StringSentinel(index);
        // Copies the text between the previous literal and this one unchanged, comments and
        // spacing included.
        shape.text += QStringView(text).mid(from, t.offset - from);
        shape.text += number ? sentinel : SqlText::QuoteString(sentinel);
        // A string's marker includes its quotes, so Filled replaces the quotes together with the
        // content.
        shape.markers << (number ? sentinel : SqlText::QuoteString(sentinel));
        shape.literals << (number ? t.text : SqlText::QuoteString(t.text));
        from = t.offset + t.length;
    }
    if (shape.literals.isEmpty())
        return std::nullopt;
    shape.text += QStringView(text).mid(from);
    return shape;
}

std::optional<QString> TSqlShape::Filled(const QString& sql) const
{
    std::vector<std::pair<qsizetype, int>> places;
    for (int i = 0; i < markers.size(); ++i) {
        const qsizetype at = sql.indexOf(markers[i]);
        // The second search starts one past the first hit, so a marker that was dropped or
        // duplicated makes the whole fill fail.
        if (at < 0 || sql.indexOf(markers[i], at + 1) >= 0)
            return std::nullopt;
        places.emplace_back(at, i);
    }
    // A translation may put literals in another order than the source, while the copying below
    // needs ascending positions.
    std::sort(places.begin(), places.end());
    QString filled;
    qsizetype from = 0;
    for (const auto& [at, i] : places) {
        // Building a new string in one pass means inserted literals are never searched for
        // markers.
        filled += QStringView(sql).mid(from, at - from);
        filled += literals[i];
        from = at + markers[i].size();
    }
    filled += QStringView(sql).mid(from);
    return filled;
}
