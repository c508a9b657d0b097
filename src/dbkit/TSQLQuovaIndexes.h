#pragma once

#include "platform/TObject.h"
#include "platform/TStringList.h"

#include <memory>

class TSQLQuovaCatalogCursor;
class TSQLQuovaConnection;

// One index of a table: its name, the server's index type (1 primary key,
// 2 unique, 3 other) and its definition (the key columns).
class TSQLQuovaIndex : public TObject {
public:
    QString Name;
    int IndexType = 0;
    QString Definition;
};

// The index names of one table, filled from the server when first read
// while empty; the items' objects describe the indexes.
class TSQLQuovaIndexes : public TStringList {
public:
    TSQLQuovaIndexes();
    ~TSQLQuovaIndexes() override;

    TSQLQuovaConnection* Connection() const { return FConnection; }
    void SetConnection(TSQLQuovaConnection* value) { FConnection = value; }
    // Empty: the connection's application.
    QString Schema() const { return FSchema; }
    void SetSchema(const QString& value) { FSchema = value; }
    QString TableName() const { return FTableName; }
    void SetTableName(const QString& value) { FTableName = value; }
    // Only primary keys and unique indexes.
    bool KeysOnly() const { return FKeysOnly; }
    void SetKeysOnly(bool value) { FKeysOnly = value; }

    TObject* GetObject(int index) const override;
    TSQLQuovaIndex* Index(int index) const { return static_cast<TSQLQuovaIndex*>(GetObject(index)); }
    // The first index whose definition is the text alone (plain or in
    // backquotes, ignoring case); null when none.
    TSQLQuovaIndex* FindIndex(const QString& definition) const;

protected:
    QString Get(int index) const override;
    int GetCount() const override;

private:
    void FillIfEmpty() const;
    void Fill();

    TSQLQuovaConnection* FConnection = nullptr;
    QString FSchema;
    QString FTableName;
    bool FKeysOnly = false;
    bool FFilling = false;
    std::unique_ptr<TSQLQuovaCatalogCursor> FCursor;
};
