#include "kernel/sql/TSqlTranslator.h"

#include "kernel/sql/SqlParser.h"
#include "kernel/sql/TSqlEmitter.h"

namespace {

const QChar UnpreparedMark(0xDC);

} // namespace

TSqlTranslator::TSqlTranslator(std::shared_ptr<const TSqlNameRegistry> registry)
    : FRegistry(registry ? std::move(registry) : std::make_shared<TSqlNameRegistry>())
{
}

std::shared_ptr<const TSqlTranslation> TSqlTranslator::Cached(const QString& key) const
{
    QMutexLocker lock(&FLock);
    return FCache.value(key);
}

std::shared_ptr<const TSqlTranslation> TSqlTranslator::Store(const QString& key,
                                                             std::shared_ptr<const TSqlTranslation> t)
{
    QMutexLocker lock(&FLock);
    if (FCache.size() >= MaxTexts)
        FCache.clear();
    FCache.insert(key, t);
    return t;
}

std::shared_ptr<const TSqlTranslation> TSqlTranslator::Translate(const QString& text)
{
    if (auto cached = Cached(text))
        return cached;
    auto result = std::make_shared<TSqlTranslation>();
    QString body = text;
    if (body.startsWith(UnpreparedMark)) {
        result->unprepared = true;
        body.remove(0, 1);
    }
    const TSqlStatementList statements = TSqlParser(body).Statements();
    TSqlEmitter(*FRegistry, body).Translate(statements, *result);
    return Store(text, result);
}

std::shared_ptr<const TSqlTranslation> TSqlTranslator::Translate(const QByteArray& text)
{
    if (text.startsWith('\xDC'))
        return Translate(UnpreparedMark + QString::fromUtf8(text.mid(1)));
    return Translate(QString::fromUtf8(text));
}

std::shared_ptr<const TSqlTranslation> TSqlTranslator::TranslateFilter(const QString& text, int firstParam)
{
    // Filters and statements share the cache; a filter's key cannot be a text.
    const QString key = QStringLiteral("\x01filter\x01%1\x01").arg(firstParam) + text;
    if (auto cached = Cached(key))
        return cached;
    auto result = std::make_shared<TSqlTranslation>();
    const TSqlExprPtr expr = TSqlParser(text).FilterExpression();
    result->statements.push_back(TSqlEmitter(*FRegistry, text).Filter(expr, firstParam, *result));
    return Store(key, result);
}

void TSqlTranslator::ClearCache()
{
    QMutexLocker lock(&FLock);
    FCache.clear();
}
