#pragma once

#include "dbkit/SQLQuovaComp.h"
#include "kernel/KernelCursors.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class TField;
class TSQLQuovaDataSet;

// One column of a base table written by a joined insert: where it is in the
// table, its kernel type, the dataset field that gives its value (none for a
// join column the query does not show) and the value in kernel form.
class TJQueryAttr {
public:
    QString Name;
    int Column = 0; // in the table, from 1
    int Type = 0;
    int Size = 0; // -1 for a large object
    quint32 Spec = 0;
    bool Key = false; // the whole of a key index of its table
    int FieldNo = 0; // the dataset's column that shows it, 0 none
    QByteArray Value; // a large object's bytes (none: null)

    bool IsLarge() const { return Size < 0; }
    bool IsNull() const;
    void SetNull();
};

// A base table of a joined query: found by name on the server, described
// by the kernel, with the columns that the insert writes into it and the
// record being stored (-1 none).
class TJQueryTable : public TDBTable {
public:
    tobjnum TableNumber = NOOBJECT;
    trecnum Row = NORECNUM;
    std::shared_ptr<const d_table> Descriptor;
    std::vector<std::unique_ptr<TJQueryAttr>> Attrs;

    TJQueryAttr* FindAttr(const QString& name) const;
};

// Inserts the record of a dataset over two or more joined tables, which
// its cursor cannot take, into the tables themselves: the table that the
// others depend on first (or its existing row, found by its keys), its join
// value copied into the dependent table's join column, then the dependent
// table. Built once per query; error 809 when the query is not one join of
// tables whose dependence the keys decide.
class TSQLQuovaJoinedInsert {
public:
    explicit TSQLQuovaJoinedInsert(TSQLQuovaDataSet* dataSet);
    ~TSQLQuovaJoinedInsert();

    TJQueryTable* DependentTable() const { return FDependent; }

    // Stores the dataset's active record, inside a transaction of its own
    // when none is open; returns the condition that finds it in a new
    // cursor of the dataset.
    QString Store();

private:
    void Collect(TGTable* node, const d_table& cursor);
    void CollectTable(TJQueryTable& table, const d_table& cursor);
    void MarkKeys(TJQueryTable& table);
    TJQueryAttr* AddAttr(TJQueryTable& table, const QString& name);
    void StoreNode(TGTable* node);
    void StoreRow(TJQueryTable& table);
    bool FindRow(TJQueryTable& table);
    QString Literal(const TJQueryAttr& attr) const;
    QString Equalities(const std::vector<const TJQueryAttr*>& attrs, bool cursorNames) const;
    void Bind();
    const TField* ShownField(const TJQueryAttr& attr) const;
    cdp_t Handle() const;
    [[noreturn]] void CallError(const QString& routine) const;
    [[noreturn]] void TooComplex() const;

    TSQLQuovaDataSet* FDataSet;
    std::unique_ptr<TGTable> FTree;
    TJQueryTable* FDependent = nullptr;
    std::vector<TJQueryTable*> FTables; // in the order of the query
};
