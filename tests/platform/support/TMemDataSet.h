/*
 * Declares an in-memory dataset together with the overrides through which TDataSet drives it. The
 * base handles opaque buffers and asks for records by direction; this class gives those buffers
 * their content and keeps the stored records apart from them, so an edit can be dropped without
 * touching the store.
 */
#pragma once

#include "platform/data/TDataLink.h"
#include "platform/data/TDataSet.h"

#include <memory>
#include <vector>

// A dataset over records kept in memory, for tests of the dataset layer:
// field definitions are added before opening, records stay after closing.
// With MasterSource it shows only the records whose DetailFields equal the
// master's MasterFields.
class TMemDataSet : public TDataSet {
    Q_OBJECT
public:
    explicit TMemDataSet(TComponent* owner = nullptr);
    ~TMemDataSet() override;

    void AddFieldDef(const QString& name, TFieldType type, int size = 0, bool required = false);
    // Counts all stored records, including those hidden by a filter or a master. It is also the
    // cursor position after the last record.
    int StoredCount() const { return static_cast<int>(FRecords.size()); }
    QVariant StoredValue(int record, const QString& fieldName) const;
    void SetReadOnly(bool value) { FReadOnly = value; }

    TDataSource* MasterSource() const { return FMasterLink.DataSource(); }
    void SetMasterSource(TDataSource* source) { FMasterLink.SetDataSource(source); }
    void SetMasterFields(const QString& names) { FMasterLink.SetFieldNames(names); }
    // Names are separated by semicolons and pair with the master fields by order. They are split
    // anew at each check, so a change applies from the next record read.
    void SetDetailFields(const QString& names) { FDetailFields = names; }
    TDataSource* GetDataSource() const override { return MasterSource(); }
    // Counts the notifications from the master link, including those that arrive while the dataset
    // is closed.
    int MasterChanges() const { return FMasterChanges; }

protected:
    TRecordBuffer AllocRecordBuffer() override;
    void FreeRecordBuffer(TRecordBuffer& buffer) override;
    TGetResult GetRecord(TRecordBuffer buffer, TGetMode mode, bool doCheck) override;
    void InternalOpen() override;
    void InternalClose() override;
    bool IsCursorOpen() const override { return FOpen; }
    // Nothing to do, as the definitions come from AddFieldDef.
    void InternalInitFieldDefs() override {}
    // First and last place the cursor outside the records, so that the next step forwards or
    // backwards lands on the first or last one.
    void InternalFirst() override { FCurrent = -1; }
    void InternalLast() override { FCurrent = StoredCount(); }
    void InternalInitRecord(TRecordBuffer buffer) override;
    void InternalSetToRecord(TRecordBuffer buffer) override;
    void InternalPost() override;
    void InternalDelete() override;
    void InternalRefresh() override {}
    void InternalGotoBookmark(const TBookmark& bookmark) override;
    TBookmark GetBookmarkData(TRecordBuffer buffer) const override;
    void SetBookmarkData(TRecordBuffer buffer, const TBookmark& bookmark) override;
    TBookmarkFlag GetBookmarkFlag(TRecordBuffer buffer) const override;
    void SetBookmarkFlag(TRecordBuffer buffer, TBookmarkFlag flag) override;
    int GetRecordCount() const override;
    int GetRecNo() const override;
    void SetRecNoValue(int value) override;
    bool GetCanModify() const override { return !FReadOnly; }

public:
    bool BookmarkValid(const TBookmark& bookmark) const override;
    int CompareBookmarks(const TBookmark& a, const TBookmark& b) const override;
    bool GetFieldData(const TField* field, QVariant& value) const override;
    void SetFieldData(TField* field, const QVariant& value) override;

private:
    struct Record {
        // Stays the same for the life of the record, whereas its index changes when others are
        // inserted or deleted.
        int id;
        std::vector<QVariant> values;
    };
    // A working copy of one record, with the id that leads back to it. During an insert the id may
    // be that of the neighbouring record, until InternalPost assigns a new one.
    struct Buffer {
        int id = 0;
        TBookmarkFlag flag = TBookmarkFlag::bfCurrent;
        std::vector<QVariant> values;
    };
    static Buffer* Buf(TRecordBuffer buffer) { return reinterpret_cast<Buffer*>(buffer); }
    int IndexOfId(int id) const;
    bool Accepted(TRecordBuffer buffer);
    bool MatchesMaster(const Record& record) const;
    void MasterChanged();

    std::vector<Record> FRecords;
    int FCurrent = -1;
    // Only grows, so a bookmark of a deleted record cannot come to mean a newer one.
    int FNextId = 1;
    bool FOpen = false;
    bool FReadOnly = false;
    TMasterDataLink FMasterLink;
    QString FDetailFields;
    int FMasterChanges = 0;
};
