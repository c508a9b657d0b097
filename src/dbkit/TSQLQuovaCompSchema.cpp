/*
 * Answers questions about columns and keys from the kernel's descriptors and the index catalogue.
 * TableColumns and QueryColumns fetch a descriptor and let ColumnNames turn it into names, and
 * NaturalJoinColumn builds on TableColumns. No answer is kept between calls, so the server is
 * asked anew each time.
 */
#include "dbkit/TSQLQuovaCompSchema.h"

#include "dbkit/TSQLQuovaConnection.h"
#include "dbkit/TSQLQuovaIndexes.h"
#include "kernel/KernelCursors.h"
#include "kernel/KernelObjects.h"

#include <memory>

namespace {

using TTableHolder = std::unique_ptr<d_table, void (*)(d_table*)>;

// Takes over the descriptor and releases it; a null one gives no names.
QStringList ColumnNames(d_table* table)
{
    QStringList names;
    if (!table)
        return names;
    TTableHolder holder(table, release_table_d);
    for (const d_attr& attr : table->attrs)
        names << attr.name;
    return names;
}

} // namespace

TSQLQuovaCompSchema::TSQLQuovaCompSchema(TSQLQuovaConnection* connection) : FConnection(connection) {}

QStringList TSQLQuovaCompSchema::TableColumns(const QString& tableName)
{
    const QString name = QString(tableName).remove(u'`');
    // A failed search goes on to the next category, so a table is found before a view of the same
    // name.
    for (const tcateg category : {CATEG_TABLE, CATEG_VIEW}) {
        tobjnum object = NOOBJECT;
        if (!cd_Find_object(FConnection->Handle(), name, category, object))
            return ColumnNames(cd_get_table_d(FConnection->Handle(), object, category));
    }
    return {};
}

QStringList TSQLQuovaCompSchema::QueryColumns(const QString& selectText)
{
    tcursnum cursor = 0;
    if (cd_Open_cursor_direct(FConnection->Handle(), selectText, cursor))
        return {};
    const QStringList names = ColumnNames(cd_get_table_d(FConnection->Handle(), cursor, CATEG_CURSOR));
    cd_Close_cursor(FConnection->Handle(), cursor);
    return names;
}

QString TSQLQuovaCompSchema::NaturalJoinColumn(const QString& leftTable, const QString& rightTable)
{
    const QStringList right = TableColumns(rightTable);
    // The first shared column counts, in the left table's order and spelling: Id, Name against
    // NAME, City gives Name.
    for (const QString& column : TableColumns(leftTable))
        if (right.contains(column, Qt::CaseInsensitive))
            return column;
    return {};
}

QStringList TSQLQuovaCompSchema::KeyIndexDefinitions(const QString& tableName)
{
    const QString name = QString(tableName).remove(u'`');
    const int dot = name.indexOf(u'.');
    TSQLQuovaIndexes indexes;
    indexes.SetConnection(FConnection);
    indexes.SetKeysOnly(true);
    // For app.orders dot is 3, which gives app and orders; without a dot it is -1 and mid(0) keeps
    // the whole name.
    indexes.SetSchema(dot < 0 ? QString() : name.left(dot));
    indexes.SetTableName(name.mid(dot + 1));
    QStringList definitions;
    for (int i = 0; i < indexes.Count(); ++i)
        definitions << indexes.Index(i)->Definition;
    return definitions;
}
