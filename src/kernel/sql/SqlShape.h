#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// A dialect text's literals (numbers and strings) apart from the rest.
// Texts that differ only in their literals (a query with its values written
// in) have one shape: the translator translates the shape's text, with a
// sentinel in place of each literal, and fills in each text's literals.
struct TSqlShape {
    QString text;         // the dialect text with a sentinel in place of each literal
    QStringList markers;  // each sentinel as a translation writes it
    QStringList literals; // each literal as a translation writes it

    // The shape of a text; none when the text has no literal or cannot be
    // read.
    static std::optional<TSqlShape> Of(const QString& text);

    // A translation of the shape's text (sql) with each marker replaced by
    // its literal; none when a marker is not there exactly once (the
    // translation did something else with that literal than write it).
    std::optional<QString> Filled(const QString& sql) const;
};
