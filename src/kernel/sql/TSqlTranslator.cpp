/*
 * Translates a text by the cheapest way that applies: the cache, then the translation of its shape
 * filled with its literals, then parser and emitter. A shape is noted at its first text and tried
 * at its second, and is used from then on only if it reproduced that text's own translation. One
 * mutex guards the cache and both shape tables, but is never held while parsing, so threads may do
 * the same work twice. Results are shared as pointers to const and outlive a cleared cache.
 */
#include "kernel/sql/TSqlTranslator.h"

#include "kernel/sql/ESqlSyntaxError.h"
#include "kernel/sql/SqlParser.h"
#include "kernel/sql/TSqlEmitter.h"

#include <algorithm>

namespace {

// A statement whose translation may be its shape's filled in: a query or a
// data change, whose literals stand as values. A block's function body, a
// definition's sizes and names and an update of definitions are translated
// each alone.
bool Fillable(const TSqlStatementText& s)
{
    // Tested against the PostgreSQL text, not the dialect's: a SET counts when its translation
    // begins with one of these verbs.
    static const QLatin1String verbs[] = {QLatin1String("SELECT "), QLatin1String("WITH "), QLatin1String("INSERT "),
                                          QLatin1String("UPDATE "), QLatin1String("DELETE "), QLatin1String("CALL ")};
    const bool data = std::any_of(std::begin(verbs), std::end(verbs),
                                  [&](QLatin1String verb) { return s.sql.startsWith(verb, Qt::CaseInsensitive); });
    return s.kind == TSqlStatementText::Rows || (data && s.kind != TSqlStatementText::Block && !s.definitions);
}

// Compares every field but sql, which LearnShape checks after filling in the literals. A new field
// of TSqlStatementText belongs here too, or a filled translation could carry the shape's value of
// it instead of the text's own.
bool SameButText(const TSqlStatementText& a, const TSqlStatementText& b)
{
    return a.kind == b.kind && a.params == b.params && a.outputs == b.outputs && a.routine == b.routine
           && a.arguments == b.arguments && a.detached == b.detached && a.countInValue == b.countInValue
           && a.definitions == b.definitions && a.sources == b.sources && a.grouped == b.grouped
           && a.functionName == b.functionName && a.functionBody == b.functionBody
           && a.calledRoutines == b.calledRoutines;
}

// The order counts as well as the names, because params, outputs and arguments hold indexes into
// this list.
bool SameHostVariables(const TSqlTranslation& a, const TSqlTranslation& b)
{
    return std::equal(a.hostVariables.begin(), a.hostVariables.end(), b.hostVariables.begin(), b.hostVariables.end(),
                      [](const TSqlHostVariable& x, const TSqlHostVariable& y) {
                          return x.name == y.name && x.direction == y.direction;
                      });
}

} // namespace

// Without a registry the translator makes its own, which knows the built-ins only.
TSqlTranslator::TSqlTranslator(std::shared_ptr<const TSqlNameRegistry> registry)
    : FRegistry(registry ? std::move(registry) : std::make_shared<TSqlNameRegistry>())
{
}

std::shared_ptr<const TSqlTranslation> TSqlTranslator::Cached(const QString& key) const
{
    QMutexLocker lock(&FLock);
    // Gives null for a text that is not kept.
    return FCache.value(key);
}

std::shared_ptr<const TSqlTranslation> TSqlTranslator::Store(const QString& key,
                                                             std::shared_ptr<const TSqlTranslation> t)
{
    QMutexLocker lock(&FLock);
    // With 4096 texts kept, the next store empties the cache first. Translations already handed
    // out live on through their shared pointers.
    if (FCache.size() >= MaxTexts)
        FCache.clear();
    FCache.insert(key, t);
    return t;
}

std::shared_ptr<const TSqlTranslation> TSqlTranslator::Parsed(const QString& body) const
{
    auto result = std::make_shared<TSqlTranslation>();
    const TSqlStatementList statements = TSqlParser(body).Statements();
    // The emitter keeps a reference to body, which is valid here because the temporary emitter
    // ends with this statement.
    TSqlEmitter(*FRegistry, body).Translate(statements, *result);
    return result;
}

std::shared_ptr<const TSqlTranslation> TSqlTranslator::Translate(const QString& text)
{
    if (auto cached = Cached(text))
        return cached;
    if (text.startsWith(UnpreparedMark)) {
        // The mark is cut off before parsing but stays in the cache key, so a text with it and the
        // same text without it are two entries. The copy is needed because Parsed returns a const
        // translation.
        auto result = std::make_shared<TSqlTranslation>(*Parsed(text.mid(1)));
        result->unprepared = true;
        return Store(text, result);
    }
    const std::optional<TSqlShape> shape = TSqlShape::Of(text);
    // A filled translation is stored under its own text too, so the same text is found in the
    // cache next time without filling again.
    if (shape)
        if (auto filled = FromShape(*shape))
            return Store(text, filled);
    auto result = Parsed(text);
    if (shape)
        LearnShape(*shape, *result);
    return Store(text, result);
}

// Only a single statement is filled in, and only when its shape's
// translation was found to be the second text's own (LearnShape).
std::shared_ptr<const TSqlTranslation> TSqlTranslator::FromShape(const TSqlShape& shape) const
{
    std::shared_ptr<const TSqlTranslation> translation;
    {
        QMutexLocker lock(&FLock);
        translation = FShapes.value(shape.text);
    }
    // Null covers both a shape not learnt yet and one that was found unfit; either way Translate
    // goes on to parse the text.
    if (!translation)
        return nullptr;
    // front() relies on LearnShape, which keeps only translations of exactly one statement.
    const std::optional<QString> sql = shape.Filled(translation->statements.front().sql);
    if (!sql)
        return nullptr;
    // The shape's translation is shared with other threads, so the literals go into a copy.
    auto filled = std::make_shared<TSqlTranslation>(*translation);
    filled->statements.front().sql = *sql;
    return filled;
}

// A shape's translation is made when its second text comes, and kept only
// when that text's own translation is the shape's filled with its literals.
void TSqlTranslator::LearnShape(const TSqlShape& shape, const TSqlTranslation& translation)
{
    {
        QMutexLocker lock(&FLock);
        // Asks contains() and not value(), so that a shape kept as null is not tried again for
        // each further text.
        if (FShapes.contains(shape.text))
            return;
        // The first text of a shape only leaves a note. Parsing the shape costs a second
        // translation, which would be wasted on a text that never gets a sibling.
        if (!FShapesSeen.contains(shape.text)) {
            if (FShapesSeen.size() >= MaxTexts)
                FShapesSeen.clear();
            FShapesSeen.insert(shape.text);
            return;
        }
    }
    const auto single = [](const TSqlTranslation& t) {
        return t.statements.size() == 1 && Fillable(t.statements.front());
    };
    std::shared_ptr<const TSqlTranslation> shaped;
    if (single(translation)) {
        try {
            shaped = Parsed(shape.text);
        } catch (const ESqlSyntaxError&) {
            // A sentinel that is no value there (a size too large): each text alone.
        }
    }
    if (shaped && !single(*shaped))
        shaped.reset();
    if (shaped) {
        const TSqlStatementText& own = translation.statements.front();
        const TSqlStatementText& shapes = shaped->statements.front();
        // For a text with the literal 7, the shape's SQL with 7 filled in must equal the SQL made
        // from the text itself. When Filled gives no value the comparison counts as different, and
        // the shape is dropped.
        if (shape.Filled(shapes.sql) != own.sql || !SameButText(shapes, own)
            || !SameHostVariables(*shaped, translation))
            shaped.reset();
    }
    QMutexLocker lock(&FLock);
    if (FShapes.size() >= MaxTexts)
        FShapes.clear();
    // Null is stored on purpose: it records that texts of this shape are each translated in full.
    FShapes.insert(shape.text, shaped);
}

std::shared_ptr<const TSqlTranslation> TSqlTranslator::Translate(const QByteArray& text)
{
    // The mark is a single raw byte, which is not valid UTF-8 by itself, so it is taken off before
    // decoding and put back as the character U+00DC.
    if (text.startsWith('\xDC'))
        return Translate(UnpreparedMark + QString::fromUtf8(text.mid(1)));
    return Translate(QString::fromUtf8(text));
}

std::shared_ptr<const TSqlTranslation> TSqlTranslator::TranslateFilter(const QString& text, int firstParam)
{
    // Filters and statements share the cache; a filter's key cannot be a text.
    const QString key = QStringLiteral("\x01filter\x01%1\x01").arg(firstParam) + text;
    // firstParam is part of the key because the parameter numbers are written into the SQL: one
    // filter asked for with 1 and with 3 gives two entries.
    if (auto cached = Cached(key))
        return cached;
    auto result = std::make_shared<TSqlTranslation>();
    const TSqlExprPtr expr = TSqlParser(text).FilterExpression();
    result->statements.push_back(TSqlEmitter(*FRegistry, text).Filter(expr, firstParam, *result));
    return Store(key, result);
}

void TSqlTranslator::ClearCache()
{
    // The shapes must go along with the texts, or new texts would be filled from SQL made with the
    // old names.
    QMutexLocker lock(&FLock);
    FCache.clear();
    FShapes.clear();
    FShapesSeen.clear();
}
