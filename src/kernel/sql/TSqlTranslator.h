#pragma once

#include "kernel/sql/SqlShape.h"
#include "kernel/sql/TSqlNameRegistry.h"
#include "kernel/sql/TSqlTranslation.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <memory>

// Translates texts in the platform's SQL dialect into PostgreSQL, once per
// distinct text: results are cached and shared between threads. A query or
// a data change (SET, INSERT, UPDATE, DELETE, CALL) whose shape (TSqlShape)
// has come twice is not read again: its shape's translation is filled with
// its literals. Raises ESqlSyntaxError for a text
// it cannot read.
class TSqlTranslator {
public:
    // Texts kept translated; a full cache starts again, so that texts made
    // with their values in them cannot fill the memory.
    static constexpr qsizetype MaxTexts = 4096;

    explicit TSqlTranslator(std::shared_ptr<const TSqlNameRegistry> registry = nullptr);

    const TSqlNameRegistry& Registry() const { return *FRegistry; }

    // A whole text: one or more statements, or one compiled block.
    std::shared_ptr<const TSqlTranslation> Translate(const QString& text);
    // The text as the kernel receives it: a first byte 0xDC asks to run it
    // unprepared; the rest is UTF-8.
    std::shared_ptr<const TSqlTranslation> Translate(const QByteArray& text);
    // A dataset filter: one expression whose host variables are numbered
    // from firstParam, to be applied as SELECT * FROM (command) AS f WHERE ...
    std::shared_ptr<const TSqlTranslation> TranslateFilter(const QString& text, int firstParam = 1);

    // Forgets the cache, e.g. after the registry learnt new names.
    void ClearCache();

private:
    std::shared_ptr<const TSqlTranslation> Cached(const QString& key) const;
    std::shared_ptr<const TSqlTranslation> Store(const QString& key, std::shared_ptr<const TSqlTranslation> t);
    std::shared_ptr<const TSqlTranslation> Parsed(const QString& body) const;
    std::shared_ptr<const TSqlTranslation> FromShape(const TSqlShape& shape) const;
    void LearnShape(const TSqlShape& shape, const TSqlTranslation& translation);

    std::shared_ptr<const TSqlNameRegistry> FRegistry;
    mutable QMutex FLock;
    QHash<QString, std::shared_ptr<const TSqlTranslation>> FCache;
    // Translations of shapes' texts by the shape's text (null: the shape's
    // queries are each translated), and the shapes that have come once.
    QHash<QString, std::shared_ptr<const TSqlTranslation>> FShapes;
    QSet<QString> FShapesSeen;
};
