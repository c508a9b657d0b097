#pragma once

#include "dbkit/ESQLQuovaException.h"
#include "dbkit/TSQLQuovaConnection.h"
#include "dbkit/TSQLQuovaEvent.h"
#include "dbkit/TSQLQuovaRecordCache.h"
#include "kernel/KernelRecords.h"
#include "kernel/sql/DialectText.h"
#include "kernel/sql/SqlQueryClauses.h"
#include "platform/data/TDataLink.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TParams.h"

#include <QPointer>
#include <bitset>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class TDataSource;
class TSQLQuovaCondList;
class TSQLQuovaStatement;
class TSQLQuovaDataSet;
class TSQLQuovaEvent;
class TSQLQuovaJoinedInsert;

enum class TBookmarkType { bmtDefault, bmtUniKey, bmtAllValues, bmtRecNO };
enum class TSQLQuovaCmdType { dsctTable, dsctQuery };

enum TSQLQuovaDSOption {
    dsoTransactedPost = 0x01,
    dsoLockedEdit = 0x02,
    dsoRefreshedEdit = 0x04,
    dsoAutoParams = 0x08,
    dsoAutoPrimaryKey = 0x10,
    dsoHiddenColumns = 0x20,
    dsoAutoRefresh = 0x40,
    // A close keeps the default fields for the next open of the same
    // columns (TDataSet::KeepsDefaultFields).
    dsoKeepFields = 0x80,
};
Q_DECLARE_FLAGS(TSQLQuovaDSOptions, TSQLQuovaDSOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSQLQuovaDSOptions)

// What to do with a record being edited: stop, post it or throw it away.
enum TUnsavedChange { ucAbort = 0, ucSave = 1, ucDiscard = 2 };
// What the user's answer to "save the changes?" does with them: Yes saves,
// No discards, anything else (Cancel, the window closed) keeps the edit.
TUnsavedChange UlozeniPodleOdpovedi(int odpoved);

// No cursor: cursor numbers are negative but never -1.
constexpr tcursnum NoCursor = -1;

// The kernel's own locate option: the column contains the value.
constexpr int loContains = 0x10;

using TOnJoinedInsert = std::function<QString(TSQLQuovaDataSet* dataSet)>;
using TOnUnsavedEvent = std::function<TUnsavedChange(TSQLQuovaDataSet* dataSet)>;
using TGetRecordIdent = std::function<QString(TSQLQuovaDataSet* dataSet)>;
using TOnPreciseCommand = std::function<void(TSQLQuovaDataSet* dataSet, QString& commandText)>;
using TOnSQLQuovaEvent = std::function<void(TSQLQuovaDataSet* dataSet, TSQLQuovaEvent* event)>;

// One column of the cursor as the dataset lays it out in its record buffers.
struct TSQLQuovaColumn {
    QString Name;
    int Type = 0;
    int Multi = 1;
    quint32 Spec = 0;
    int Offset = 0;     // in the buffer's data bytes; fixed-size columns only
    int Size = 0;       // bytes of a value, -1 for a large object
    int SourceTable = -1;
    int LobIndex = -1;  // slot of a large object in the buffer
    bool Scaled = false;
    bool Hidden = false;
    bool ReadOnly = false;
    bool IsLarge() const { return Size < 0; }
};

// A large value of one buffered record: its stored length (-1 unknown),
// whether it was replaced as a whole, and the pieces written or read so far
// by offset; pieces never overlap.
struct TSQLQuovaLobSlot {
    qint64 Length = -1;
    bool Replaced = false;
    std::map<quint32, QByteArray> Pieces;
    qint64 CachedEnd() const
    {
        return Pieces.empty() ? 0 : qint64(Pieces.rbegin()->first) + Pieces.rbegin()->second.size();
    }
};

// The rows of a server cursor of the client kernel shown as records: builds
// the SELECT from a table name or a query narrowed by the filter, the
// master record and the condition list, reads records on demand, keeps
// bookmarks valid across new cursors, edits and posts through the cursor
// (optionally in a transaction of its own), streams large values in pieces
// and locks records.
class TSQLQuovaDataSet : public TDataSet,
                         public ISQLQuovaAttached,
                         public ISQLQuovaFailedCommand,
                         public ISQLQuovaEventReceiver {
    Q_OBJECT
public:
    explicit TSQLQuovaDataSet(TComponent* owner = nullptr);
    ~TSQLQuovaDataSet() override;

    TSQLQuovaConnection* Connection() const { return FConnection; }
    virtual void SetConnection(TSQLQuovaConnection* value);
    QString CommandText() const { return FCommandText; }
    void SetCommandText(const QString& value);
    TSQLQuovaCmdType CommandType() const { return FCommandType; }
    void SetCommandType(TSQLQuovaCmdType value);
    TSQLQuovaDSOptions Options() const { return FOptions; }
    void SetOptions(TSQLQuovaDSOptions value);
    QString Order() const { return FOrder; }
    virtual void SetOrder(const QString& value);
    bool Ordered() const { return FOrdered; }
    virtual void SetOrdered(bool value);
    TBookmarkType BookmarkType() const { return FBookmarkType; }
    void SetBookmarkType(TBookmarkType value) { FBookmarkType = value; }
    QString PrimaryKey() const { return FPrimaryKey; }
    void SetPrimaryKey(const QString& value);
    bool ReadOnly() const;
    void SetReadOnly(bool value) { FReadOnly = value; }
    // A dataset that will read all its rows (a reader of a statement, not a
    // grid's window) has its cursors planned for all of them.
    bool AllRows() const { return FAllRows; }
    void SetAllRows(bool value) { FAllRows = value; }
    // The filter narrows the SELECT; it does not hide records locally.
    bool Filtered() const { return FFilteredSelect; }
    TDataSource* MasterSource() const;
    void SetMasterSource(TDataSource* value);
    QString MasterFields() const { return FMasterFields; }
    void SetMasterFields(const QString& value);
    QString DetailFields() const { return FDetailFields; }
    void SetDetailFields(const QString& value);
    TDataSource* GetDataSource() const override { return MasterSource(); }
    // Created on first use. Reading derives the parameters from the query
    // (once per text) in design mode or with dsoAutoParams.
    TParams* Params();
    TParam* ParamByName(const QString& name) { return Params()->ParamByName(name); }
    // Parameters take their values from the fields of the same names of
    // this dataset's current record, unless they were set (Bound).
    TDataSet* ParamDataSet() const { return FParamDataSet; }
    void SetParamDataSet(TDataSet* value);
    // Names of the parameters that carry long text, from their derivation.
    void SetTextParamNames(const QStringList& names);
    // Created on first use.
    TSQLQuovaCondList* CondList();
    void SetCondList(TSQLQuovaCondList* value);

    // The SELECT the dataset opens, with its conditions and order.
    QString BuildSelect();
    // With allColumns a table is read with "*" (for its field definitions).
    QString BuildSelect(bool allColumns);
    // Opens the new cursor before closing the old one and returns to the
    // record of the bookmark; without keepRecord the new cursor is not
    // searched for the old record (the caller places it).
    void Requery(bool keepRecord = true);
    // A new cursor, placed on the record that satisfies condition. A caller
    // that knows the record is new (absent from the old cursor) says so by
    // inOldCursor false: the old cursor is not searched for it, and the
    // move is always told (AfterScroll).
    void RefreshLocate(const QString& condition, bool inOldCursor = true);
    // Rereads the active record; false when it is gone.
    bool RefreshRecord();
    // Forgets the records kept from the cursor, so that each is read from
    // the server when next needed (after a write made beside the dataset).
    void ForgetKeptRecords() { FKept.Forget(); }
    // The cursor record satisfying the condition, -1 for none.
    int FindRecNo(const QString& condition);
    // The cursor record of a row of a subcursor opened on this cursor, -1
    // when there is none.
    int SubcursorRecordNumber(tcursnum subcursor, int row) { return SubcursorRecNo(subcursor, row); }
    void GotoRecordNumber(int number);
    // range 0: all records, 1: up to the active one, 2: from it on.
    // Returns the count; sum gets the column's sum (Null for none).
    int GetSums(const QString& column, int range, QVariant& sum);
    // The statement GetSums runs over the dataset's rows (range as there;
    // summedColumn empty for a count alone).
    static QString SumsSelect(const QString& rows, const QString& summedColumn, int range, int recNo);
    bool IsFieldModified(const TField* field) const;
    QVariant GetOldFieldValue(const TField* field) const;
    // A condition comparing a column with a value, in the server's dialect.
    // A text field compares as text (its value a string literal); any other
    // value is converted through the field's type and refused when it is no
    // value of it.
    QString KeyCondition(const QString& fieldName, const QVariant& value, int options) const;
    void PostWithoutAsking();
    // A new row's joined insert keeps the record as posted (its values and
    // the key the creation was given) instead of reading the row back: the
    // dataset is then left without a cursor, ready for the next insert but
    // not for browsing. For a writer of many new rows it never reads again.
    void KeepPostedRows() { FKeepPostedRows = true; }
    // bit 0: read lock; bit 1: reread the record after locking. Virtual:
    // editing with locked edit locks through it, so a query may wait.
    virtual bool LockCurrentRecord(int flags);
    void UnlockCurrentRecord();
    int HeldLockCount() const { return int(FLocks.size()); }
    // Whether this dataset holds a lock of the kind on the cursor record.
    bool HoldsLock(int recordNumber, bool readLock) const;

    tcursnum CursorHandle() const { return FCursor; }
    int CursorGeneration() const { return FGeneration; }
    // The cursor record number of a bookmark in the current cursor, -1 when gone.
    virtual int BookmarkToRecNo(const TBookmark& bookmark);

    bool Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options) override;
    QVariant Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields) override;
    std::unique_ptr<QIODevice> CreateBlobStream(TField* field, TBlobStreamMode mode) override;
    bool GetFieldData(const TField* field, QVariant& value) const override;
    bool GetFieldNumber(const TField* field, TFieldNumber& number) const override;
    bool GetFieldText(const TField* field, QString& text) const override;
    QByteArray RecordKept() const override;
    bool FieldInRecordKept(const TField* field) const override;
    QVariant FieldValueIn(const QByteArray& record, const TField* field) const override;
    void SetFieldData(TField* field, const QVariant& value) override;
    void DataEvent(TDataEvent event, qintptr info) override;
    bool BookmarkValid(const TBookmark& bookmark) const override;
    int CompareBookmarks(const TBookmark& a, const TBookmark& b) const override;
    void Post() override;
    void SetActive(bool value) override;

    QString FailedCommandText() const override { return FLastCommand; }
    TOnJoinedInsert OnJoinedInsert;
    TOnUnsavedEvent OnUnsavedChange;
    TDataSetNotifyEvent OnPostDependent, OnJoinedDelete, OnDeleteDependent, OnRollback;
    TGetRecordIdent GetRecordIdent;
    TDataSetNotifyEvent OnFilterChanged, OnOrderChanged, OnCondListChanged, OnCondListShowFlagChanged;
    TOnPreciseCommand OnPreciseCommand;
    TOnSQLQuovaEvent OnSQLQuovaEvent;

    // Reached from the connection.
    void ConnectionLogout() override;
    void ConnectionDestroying() override;
    void ConnectionLoggedIn() override;

    // Large values of the active record, for the blob stream.
    TSQLQuovaLobSlot* LobSlot(const TField* field) const;
    // Inline: every field read asks it.
    const TSQLQuovaColumn* Column(const TField* field) const
    {
        if (field->FieldKind() != TFieldKind::fkData || field->FieldNo() <= 0
            || field->FieldNo() >= int(FColumns.size()))
            return nullptr;
        return &FColumns[size_t(field->FieldNo())];
    }
    int ActiveRecordNumber() const;
    qint64 GetFieldDataSize(const TField* field);
    void MarkColumnChanged(const TField* field);
    // Leaves the field's value out of the record's write (another statement
    // stores it).
    void ForgetColumnChange(const TField* field);

    virtual qint64 ReadLen(int record, int column, int index);
    virtual qint64 ReadVar(int record, int column, qint64 length, char* buffer, qint64 offset, int index);

protected:
    // Keeps a new ORDER text without reopening or notifying; for datasets
    // whose callers refresh themselves.
    void StoreOrder(const QString& value) { FOrder = value; }
    virtual void DeleteRecord(int recordNumber);
    virtual void DoCondListChanged();
    virtual void DoCondListShowFlagChanged();
    virtual void DoDeleteDependent();
    virtual void DoFilterChanged();
    virtual void DoJoinedDelete();
    virtual void DoRollback();
    // A server event that the connection hands to each of its datasets.
    void DoSQLQuovaEvent(TSQLQuovaEvent* event) override;
    virtual void DoOrderChanged();
    virtual void DoPreciseCommand(QString& text);
    virtual void DoPostDependent();
    virtual void PostDependent();
    // For a dependent write (DoPostDependent) that gives the record a row
    // of a joined table: after the post the cursor is opened again and
    // placed on the record satisfying condition, which its old keys (the
    // row missing) would no longer find.
    void ReopenAfterPost(const QString& condition) { FReopenAfterPost = condition; }
    virtual bool UnlockRecord(int recordNumber, bool readLock);
    // Stores an inserted record that the cursor refused into the base tables:
    // through OnJoinedInsert, else by splitting the joined query itself.
    // condition finds the record in the new cursor.
    virtual void DoJoinedInsert(QString& condition);
    virtual void DoGetRecordIdent(QString& text);
    virtual TUnsavedChange DoUnsavedChange(TUnsavedChange defaultAnswer);
    virtual bool LockRecord(int recordNumber, bool readLock);
    virtual bool ReadRecord(TRecordBuffer buffer, int recordNumber);
    // The record kept since this dataset read it, else read from the cursor
    // and kept.
    bool TakeRecord(TRecordBuffer buffer, int recordNumber);
    virtual int WriteRecord(TRecordBuffer buffer, int recordNumber);
    // Whether a descendant overrides these; a handler counts the same.
    virtual bool HasJoinedInsert() const { return bool(OnJoinedInsert); }
    virtual bool HasJoinedDelete() const { return bool(OnJoinedDelete); }
    virtual bool HasRecordIdent() const { return false; }
    // Whether the query selects one row by its key (its parameters set to
    // the row's ID): after a joined insert its only record is the posted
    // row, and its opens read by the key's generic plan.
    virtual bool KeyedByPostedRow() const { return false; }
    // Whether its opens read by the key's generic plan
    // (cd_Plan_cursors_by_key): a query whose only parameter is a key it
    // selects by, so that one plan fits every value.
    virtual bool PlannedByKey() const { return KeyedByPostedRow(); }
    // Whether the post of the current record writes in one statement, which
    // is atomic by itself: the post then runs without a transaction of the
    // dataset's own.
    virtual bool PostsInOneStatement() const { return false; }
    bool PostedRecordKept() const override { return FPostedRecordKept; }

    TRecordBuffer AllocRecordBuffer() override;
    void FreeRecordBuffer(TRecordBuffer& buffer) override;
    TGetResult GetRecord(TRecordBuffer buffer, TGetMode mode, bool doCheck) override;
    void InternalOpen() override;
    void InternalClose() override;
    bool KeepsDefaultFields() const override { return FOptions.testFlag(dsoKeepFields); }
    bool IsCursorOpen() const override;
    void InternalInitFieldDefs() override;
    void InternalFirst() override;
    void InternalLast() override;
    void InternalInitRecord(TRecordBuffer buffer) override;
    void InternalSetToRecord(TRecordBuffer buffer) override;
    void InternalDelete() override;
    void InternalRefresh() override;
    void InternalGotoBookmark(const TBookmark& bookmark) override;
    TBookmark GetBookmarkData(TRecordBuffer buffer) const override;
    void SetBookmarkData(TRecordBuffer buffer, const TBookmark& bookmark) override;
    TBookmarkFlag GetBookmarkFlag(TRecordBuffer buffer) const override;
    void SetBookmarkFlag(TRecordBuffer buffer, TBookmarkFlag flag) override;
    void InternalPost() override;
    void InternalEdit() override;
    void InternalInsert() override;
    void InternalCancel() override;
    int GetRecordCount() const override;
    TCountState InternalCountAhead() override;
    bool InternalCountKnown() const override;
    int GetRecNo() const override;
    void SetRecNoValue(int value) override;
    bool GetCanModify() const override { return !ReadOnly(); }
    void SetFilterText(const QString& value) override;
    void SetFiltered(bool value) override;
    int GetNextRecords() override;
    void DoAfterRefresh() override;
    void DoBeforePost() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    struct THeldLock {
        int RecNo;
        bool Read;
    };
    struct TBookmarkData {
        int RecNo = -1;
        int Generation = -1;
        QString Key;
    };

    cdp_t Handle() const;
    void CheckConnection() const;
    [[noreturn]] void CallError(const QString& routine) const;
    [[noreturn]] void LayerError(int number, const QVariantList& args = {}) const;
    void OpenCommandCursor(bool allColumns);
    void OpenCursor(const QString& text);
    void CloseKernelCursor();
    QString TableSelect(bool allColumns) const;
    const TSqlQueryClauses& QueryClauses() const;
    QString MasterCondition() const;
    void ApplyMasterChange();
    void FindPrimaryKey();
    void DeriveParams();
    bool HasParams();
    tcursnum OpenNewCursor(const QString& text) { return OpenNewCursor(text, FStatement); }
    tcursnum OpenNewCursor(const QString& text, std::unique_ptr<TSQLQuovaStatement>& statement);
    tcursnum StatementCursor(const QString& text, std::unique_ptr<TSQLQuovaStatement>& statement);
    bool CountsApart() const;
    tcursnum CountCursor();
    void CloseCountCursor();
    void CursorOpened();
    int ParamRecNo() const;
    bool ParamsChanged() const;
    std::vector<TSQLQuovaDataSet*> ParamUsers() const;
    QString BaseTableName() const;
    int KernelRecordCount() const;
    bool IsDeleted(int recNo) const;
    int SkipDeleted(int recNo, int step) const;
    void AddDeleted(int recNo);
    void ForgetColumns();
    // The fixed-size columns of a cursor record into data (which another
    // holder of its bytes keeps as they were); false past the last record.
    bool ReadRecordBytes(QByteArray& data, int recordNumber);
    // A buffer whose bytes were just filled: its large values and
    // calculated fields start afresh.
    void RecordFilled(TRecordBuffer buffer);
    QString BookmarkKey(TRecordBuffer buffer) const;
    QString AllValuesKey(TRecordBuffer buffer) const;
    TBookmarkData DecodeBookmark(const TBookmark& bookmark) const;
    // Whether the cursor record is the first that satisfies the condition.
    bool IsFirstFound(int recNo, const QString& condition);
    int SubcursorRecNo(tcursnum subcursor, int row);
    int ReadOnlyRecNo(tcursnum subcursor, int row);
    QVariant ColumnValue(TRecordBuffer buffer, const TSQLQuovaColumn& column) const;
    static QVariant ValueInRecord(const QByteArray& record, const TSQLQuovaColumn& column);
    const uchar* ColumnBytes(const TSQLQuovaColumn& column) const;
    QString ColumnLiteral(const TField* field, const QVariant& value) const;
    QString BufferLiteral(TRecordBuffer buffer, const TSQLQuovaColumn& column) const;
    QString VariantLiteral(const QVariant& value) const;
    QVariant LobValue(int column) const;
    void ReplaceLob(TRecordBuffer buffer, const TSQLQuovaColumn& column, const QByteArray& bytes);
    void WriteLobs(TRecordBuffer buffer, int recordNumber);
    void UpdateChangeBit(TRecordBuffer buffer, int column);
    void RollbackOwnTransaction();
    void RetakeLocks(const std::vector<THeldLock>& locks);
    int ReopenAtPostedRecord(const QString& condition);
    void StartOwnTransaction();
    void CommitOwnTransaction();
    void ReleaseAllLocks();
    // Made on the first insert that the cursor refuses.
    TSQLQuovaJoinedInsert& JoinTree();

    QPointer<TSQLQuovaConnection> FConnection;
    QString FCommandText;
    TSQLQuovaCmdType FCommandType = TSQLQuovaCmdType::dsctQuery;
    TSQLQuovaDSOptions FOptions;
    QString FOrder;
    bool FOrdered = false;
    bool FFilteredSelect = false;
    TBookmarkType FBookmarkType = TBookmarkType::bmtDefault;
    QString FPrimaryKey;
    bool FReadOnly = false;
    bool FAllRows = false;
    QString FMasterFields;
    QString FDetailFields;
    std::unique_ptr<TMasterDataLink> FMasterLink;
    std::unique_ptr<TParams> FParams;
    TDataSet* FParamDataSet = nullptr;
    int FParamRecNo = -1;
    bool FParamsDerived = false;
    bool FDerivingParams = false;
    QStringList FTextParamNames;
    std::unique_ptr<TSQLQuovaStatement> FStatement;
    TSQLQuovaCondList* FCondList = nullptr;
    bool FOwnsCondList = false;

    tcursnum FCursor = NoCursor;
    TSQLQuovaRecordCache FKept;
    // The text the cursor was opened with, and what counts its rows apart.
    QString FCursorText;
    tcursnum FCountCursor = NoCursor;
    std::unique_ptr<TSQLQuovaStatement> FCountStatement;
    bool FCursorWritten = false; // a post or a delete through the cursor
    bool FCountingItself = false; // the cursor's own count is on its way
    mutable int FRecCount = -1;
    int FPos = -1;
    std::vector<int> FDeleted;
    int FGeneration = 0;
    std::vector<TSQLQuovaColumn> FColumns; // from 1; entry 0 unused
    int FDataSize = 0;
    int FLobCount = 0;
    bool FHasLobs = false;
    bool FCursorReadOnly = false;
    // The clauses of the query text FClausesText, parsed once per text.
    mutable TSqlQueryClauses FClauses;
    mutable std::optional<QString> FClausesText;
    bool FTransactionHere = false;
    bool FLockedByEdit = false;
    bool FOpenPending = false;
    bool FPostWithoutAsking = false;
    bool FNamesUnresolved = false;
    bool FRefreshLost = false;
    bool FJoinedInsert = false;
    bool FKeepPostedRows = false;
    bool FPostedRecordKept = false;
    QString FReopenAfterPost;
    std::unique_ptr<TSQLQuovaJoinedInsert> FJoinTree;
    QByteArray FOldData;
    std::vector<THeldLock> FLocks;
    QString FLastCommand;
};
