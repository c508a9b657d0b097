#pragma once

#include <QString>

class TSQLQuovaConnection;

// Views, their parts and stored queries kept as texts in the object table
// of the connection's application, under their names.
class TStoredViews {
public:
    explicit TStoredViews(TSQLQuovaConnection* connection) : FConnection(connection) {}

    // A view reference "* name" (or "*name"): true and its name; a whole
    // view text: false.
    static bool IsReference(const QString& view, QString& name);

    // The text of the stored view (or part) of the name; raises EPrintView
    // in Czech when there is none.
    QString ViewText(const QString& name) const;
    // The SELECT of the stored query of the name; raises the same way.
    QString QueryText(const QString& name) const;

private:
    // category: the dialect's constant of the category (CATEG_VIEW...).
    QString Definition(const QString& name, const QString& category, const QString& kind) const;

    TSQLQuovaConnection* FConnection;
};
