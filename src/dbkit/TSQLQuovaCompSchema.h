#pragma once

#include "dbkit/SQLQuovaComp.h"

class TSQLQuovaConnection;

// What the SELECT parser learns about tables, asked of the server through a
// connection: columns from the kernel's descriptors, keys from the index
// catalogue. A table or query the server cannot describe has no columns.
class TSQLQuovaCompSchema : public ISQLQuovaCompSchema {
public:
    explicit TSQLQuovaCompSchema(TSQLQuovaConnection* connection);

    QStringList TableColumns(const QString& tableName) override;
    QStringList QueryColumns(const QString& selectText) override;
    QString NaturalJoinColumn(const QString& leftTable, const QString& rightTable) override;
    // A qualified name reads the indexes of its application, an unqualified
    // one those of the connection's application. Failed catalogue reads raise
    // the layer's call errors.
    QStringList KeyIndexDefinitions(const QString& tableName) override;

private:
    TSQLQuovaConnection* FConnection;
};
