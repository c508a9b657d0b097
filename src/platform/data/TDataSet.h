#pragma once

#include "platform/TComponent.h"
#include "platform/data/DB.h"
#include "platform/data/TField.h"
#include "platform/data/TFieldDefs.h"

#include <QIODevice>
#include <QVariant>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class TDataSet;
class TDataSource;
class TDataLink;

using TDataSetNotifyEvent = std::function<void(TDataSet* dataSet)>;
using TDataSetErrorEvent =
    std::function<void(TDataSet* dataSet, EDatabaseError& error, TDataAction& action)>;
using TFilterRecordEvent = std::function<void(TDataSet* dataSet, bool& accept)>;

enum TResyncModeFlag { rmExact = 0x01, rmCenter = 0x02 };
Q_DECLARE_FLAGS(TResyncMode, TResyncModeFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TResyncMode)

// A set of records seen one at a time through its fields. This base keeps
// the state machine, a window of record buffers shared with the data links,
// navigation, editing with its events, calculated and lookup fields,
// bookmarks, filters and searching; a descendant supplies the records
// through the Internal* operations and GetRecord.
class TDataSet : public TComponent {
    Q_OBJECT
public:
    explicit TDataSet(TComponent* owner = nullptr);
    ~TDataSet() override;

    bool Active() const
    {
        return FState != TDataSetState::dsInactive && FState != TDataSetState::dsOpening;
    }
    virtual void SetActive(bool value);
    void Open() { SetActive(true); }
    void Close() { SetActive(false); }
    TDataSetState State() const { return FState; }
    bool Bof() const { return FBof; }
    bool Eof() const { return FEof; }
    bool Modified() const { return FModified; }
    bool IsEmpty() const { return FActiveRecord >= FRecordCount; }
    bool CanModify() const { return GetCanModify(); }
    bool AutoCalcFields() const { return FAutoCalcFields; }
    void SetAutoCalcFields(bool value) { FAutoCalcFields = value; }
    int RecordCount() const;
    // Starts learning the record count without waiting for it where the
    // dataset can (a SQL cursor is counted on the server meanwhile), and
    // tells where the count stands; never waits. Asked again, it looks
    // whether the count has come.
    TCountState CountAhead() { return Active() ? InternalCountAhead() : TCountState::csKnown; }
    // Whether RecordCount answers without the server; asks nothing, starts
    // no count.
    bool CountKnown() const { return !Active() || InternalCountKnown(); }
    int RecNo() const { return GetRecNo(); }
    void SetRecNo(int value) { SetRecNoValue(value); }

    TFieldDefs* FieldDefs() { return &FFieldDefs; }
    // Reads the field definitions from the source (FieldDefs->Update uses it).
    void InitFieldDefs() { InternalInitFieldDefs(); }
    const TFields& Fields() const { return FFields; }
    int FieldCount() const { return FFields.Count(); }
    bool DefaultFields() const { return FDefaultFields; }
    TField* FindField(const QString& name) const { return FFields.FindField(name); }
    // The field of that name (any case); a wrong name raises EDatabaseError.
    TField* FieldByName(const QString& name) const { return FFields.FieldByName(name); }
    // Fields named in a ";"-separated list, in its order.
    std::vector<TField*> GetFieldList(const QString& names) const;
    // One field's value, or a list of values for several names.
    QVariant FieldValues(const QString& names) const;
    void SetFieldValues(const QString& names, const QVariant& values);

    QString Filter() const { return FFilterText; }
    void SetFilter(const QString& value) { SetFilterText(value); }
    bool Filtered() const { return FFiltered; }
    void SetFilteredValue(bool value) { SetFiltered(value); }

    void First();
    void Last();
    void Next() { MoveBy(1); }
    void Prior() { MoveBy(-1); }
    int MoveBy(int distance);
    void Edit();
    void Insert();
    void Append();
    virtual void Post();
    virtual void Cancel();
    void Delete();
    void Refresh();
    void AppendRecord(const QVariantList& values);
    void InsertRecord(const QVariantList& values);
    void CheckBrowseMode();
    void UpdateRecord();
    void CheckActive() const;
    void CheckInactive() const;
    void Resync(TResyncMode mode);
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return FDisableCount > 0; }

    bool BookmarkAvailable() const;
    TBookmark Bookmark() const { return GetBookmark(); }
    void SetBookmark(const TBookmark& value) { GotoBookmark(value); }
    virtual TBookmark GetBookmark() const;
    void GotoBookmark(const TBookmark& bookmark);
    virtual bool BookmarkValid(const TBookmark& bookmark) const;
    // Negative, zero or positive as a sorts before, with or after b; an
    // empty bookmark sorts first.
    virtual int CompareBookmarks(const TBookmark& a, const TBookmark& b) const;

    // Moves to the first record whose key fields hold keyValues (a list for
    // several names); false leaves the position unchanged.
    virtual bool Locate(const QString& keyFields, const QVariant& keyValues,
                        TLocateOptions options);
    // The result fields of the first matching record, Null when none;
    // the position does not change.
    virtual QVariant Lookup(const QString& keyFields, const QVariant& keyValues,
                            const QString& resultFields);
    // Reads every record in turn into a scratch buffer, without moving the
    // dataset or firing scroll events (a pending edit is first posted or
    // cancelled, as on any navigation); while visit runs, the fields show the record
    // visited, whose bookmark it gets. visit returns true to stop; the result
    // says whether it did.
    bool ScanRecords(const std::function<bool(const TBookmark& bookmark)>& visit);

    // Reading and writing a large value in pieces; the default reads the
    // whole value through the field.
    virtual std::unique_ptr<QIODevice> CreateBlobStream(TField* field, TBlobStreamMode mode);

    // The value of a field in the record the present state points at;
    // false when it is null. The base keeps calculated and lookup fields.
    virtual bool GetFieldData(const TField* field, QVariant& value) const;
    // The same for a number the record holds as a whole number or as money,
    // without a variant (lists read thousands of them); false when the
    // dataset keeps no such number for the field.
    virtual bool GetFieldNumber(const TField*, TFieldNumber&) const { return false; }
    // The same for text the record holds as text (a null value is a null
    // string); false when the dataset keeps no such text for the field.
    virtual bool GetFieldText(const TField*, QString&) const { return false; }
    // The browsed record's bytes, shared and not copied, kept by a list for
    // reading its fields later (FieldValueIn), after the dataset has moved
    // on; empty when the dataset keeps its records otherwise.
    virtual QByteArray RecordKept() const { return {}; }
    // Whether a field's value is in such a record's bytes (a calculated,
    // lookup or large one is not).
    virtual bool FieldInRecordKept(const TField*) const { return false; }
    // The field's value in a record kept so, as GetFieldData gave it there.
    virtual QVariant FieldValueIn(const QByteArray&, const TField*) const { return {}; }
    virtual void SetFieldData(TField* field, const QVariant& value);
    virtual void DataEvent(TDataEvent event, qintptr info);

    // The class of the fields made for a type of column (default fields).
    virtual TFieldClass GetFieldClass(TFieldType type) const;
    // The source this dataset takes its master record from, if any.
    virtual TDataSource* GetDataSource() const { return nullptr; }
    // Datasets that follow this one's record: each active one gets the
    // parent-scroll event when this one scrolls or its records change. One
    // that is destroyed leaves the list by itself.
    const std::vector<TDataSet*>& NestedDataSets() const { return FNestedDataSets; }
    void AddNestedDataSet(TDataSet* dataSet);
    void RemoveNestedDataSet(TDataSet* dataSet);

    // The buffer window, for data links.
    int BufferCount() const { return FBufferCount; }
    int BufferedRecordCount() const { return FRecordCount; }
    int ActiveRecord() const { return FActiveRecord; }

    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TDataSetNotifyEvent BeforeRefresh, AfterRefresh, OnNewRecord, OnCalcFields;
    TDataSetErrorEvent OnPostError, OnEditError, OnDeleteError;
    TFilterRecordEvent OnFilterRecord;

protected:
    // Record source, supplied by the descendant.
    virtual TRecordBuffer AllocRecordBuffer() = 0;
    virtual void FreeRecordBuffer(TRecordBuffer& buffer) = 0;
    virtual TGetResult GetRecord(TRecordBuffer buffer, TGetMode mode, bool doCheck) = 0;
    virtual void InternalOpen() = 0;
    virtual void InternalClose() = 0;
    virtual bool IsCursorOpen() const = 0;
    virtual void InternalInitFieldDefs() = 0;
    virtual void InternalFirst() = 0;
    virtual void InternalLast() = 0;
    virtual void InternalInitRecord(TRecordBuffer buffer) = 0;
    virtual void InternalSetToRecord(TRecordBuffer buffer) = 0;
    virtual void InternalDelete() = 0;
    virtual void InternalRefresh() = 0;
    virtual void InternalGotoBookmark(const TBookmark& bookmark) = 0;
    virtual TBookmark GetBookmarkData(TRecordBuffer buffer) const = 0;
    virtual void SetBookmarkData(TRecordBuffer buffer, const TBookmark& bookmark) = 0;
    virtual TBookmarkFlag GetBookmarkFlag(TRecordBuffer buffer) const = 0;
    virtual void SetBookmarkFlag(TRecordBuffer buffer, TBookmarkFlag flag) = 0;

    // Base checks the required fields; descendants write and call it first.
    virtual void InternalPost();
    // Whether the record just posted stays as the buffer holds it instead
    // of being read again (a descendant that did not read it back says so).
    virtual bool PostedRecordKept() const { return false; }
    virtual void InternalEdit() {}
    virtual void InternalInsert() {}
    virtual void InternalCancel() {}
    // Passes an exception caught while opening a loaded dataset on; the
    // default rethrows it.
    virtual void InternalHandleException();
    virtual int GetRecordCount() const { return -1; }
    virtual TCountState InternalCountAhead() { return TCountState::csKnown; }
    virtual bool InternalCountKnown() const { return true; }
    virtual int GetRecNo() const { return -1; }
    virtual void SetRecNoValue(int) {}
    virtual bool GetCanModify() const { return true; }
    virtual void SetFilterText(const QString& value);
    virtual void SetFiltered(bool value);
    virtual void OpenCursor(bool infoQuery);
    virtual void CloseCursor();
    virtual void CreateFields();
    virtual void DestroyFields();
    // Whether a close keeps the default fields for the next open, which
    // takes them again for the same columns (else makes them anew): a query
    // reopened for another row keeps its fields, their handlers and links.
    virtual bool KeepsDefaultFields() const { return false; }
    virtual void InitRecord(TRecordBuffer buffer);
    virtual void ClearCalcFields(TRecordBuffer buffer);
    virtual void CalculateFields(TRecordBuffer buffer);
    virtual bool GetNextRecord();
    virtual bool GetPriorRecord();
    virtual int GetNextRecords();
    virtual int GetPriorRecords();
    // The buffer fields read in the present state; null when there is none.
    // Browsing answers inline: every field read of a scroll asks it.
    TRecordBuffer GetActiveRecBuf() const
    {
        if (FState == TDataSetState::dsBrowse)
            return IsEmpty() ? nullptr : ActiveBuffer();
        return StateRecBuf();
    }
    // Value of a field in one of the states dsOldValue, dsNewValue, dsCurValue.
    virtual QVariant GetStateFieldValue(TDataSetState state, const TField* field);
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;

    virtual void DoBeforeOpen() { Fire(BeforeOpen); }
    virtual void DoAfterOpen();
    virtual void DoBeforeClose() { Fire(BeforeClose); }
    virtual void DoAfterClose() { Fire(AfterClose); }
    virtual void DoBeforeInsert() { Fire(BeforeInsert); }
    virtual void DoAfterInsert() { Fire(AfterInsert); }
    virtual void DoBeforeEdit() { Fire(BeforeEdit); }
    virtual void DoAfterEdit() { Fire(AfterEdit); }
    virtual void DoBeforePost() { Fire(BeforePost); }
    virtual void DoAfterPost() { Fire(AfterPost); }
    virtual void DoBeforeCancel() { Fire(BeforeCancel); }
    virtual void DoAfterCancel() { Fire(AfterCancel); }
    virtual void DoBeforeDelete() { Fire(BeforeDelete); }
    virtual void DoAfterDelete() { Fire(AfterDelete); }
    virtual void DoBeforeScroll() { Fire(BeforeScroll); }
    virtual void DoAfterScroll() { Fire(AfterScroll); }
    virtual void DoBeforeRefresh() { Fire(BeforeRefresh); }
    virtual void DoAfterRefresh() { Fire(AfterRefresh); }
    virtual void DoOnNewRecord() { Fire(OnNewRecord); }
    virtual void DoOnCalcFields() { Fire(OnCalcFields); }

    void SetState(TDataSetState value);
    // Switches the state for a moment without telling anyone; give the
    // result back to RestoreState.
    TDataSetState SetTempState(TDataSetState value);
    void RestoreState(TDataSetState value) { FState = value; }
    void SetModified(bool value) { FModified = value; }
    TRecordBuffer ActiveBuffer() const { return FBuffers.empty() ? nullptr : FBuffers[FActiveRecord]; }
    TRecordBuffer CalcBuffer() const { return FCalcBuffer; }
    TRecordBuffer FilterBuffer() const { return FFilterBuffer; }
    TRecordBuffer Buffers(int index) const { return FBuffers.at(index); }
    void GetCalcFields(TRecordBuffer buffer);
    bool HasCalcFields() const { return FCalcFieldCount > 0; }
    // OnFilterRecord's verdict on a record (true without a handler).
    bool FilterRecord(TRecordBuffer buffer);
    // Sends the field-change event unless the state only computes values.
    void NotifyFieldChange(TField* field);
    void CursorPosChanged() { FCurrentRecord = -1; }
    // The buffer the cursor stands on, -1 when unknown.
    int CurrentRecord() const { return FCurrentRecord; }
    void SetCurrentRecord(int index);
    // Moves a buffer within the window (the others shift).
    void MoveBuffer(int from, int to);
    void UpdateCursorPos();
    void ClearBuffers();
    void ActivateBuffers();
    void CheckRequiredFields();
    // Closes without events; a descendant calls it from its destructor,
    // while its record operations still exist.
    void CloseOnDestroy();

private:
    friend class TField;
    friend class TFields;
    friend class TDataSource;
    friend class TDataLink;

    void Fire(const TDataSetNotifyEvent& event) { if (event) event(this); }
    TRecordBuffer StateRecBuf() const;
    void OpenDataSet();
    void CloseDataSet();
    void BindFields(bool binding);
    bool KeptFieldsFit() const;
    void SetBufListSize(int count);
    void FreeBuffers();
    void UpdateBufferCount();
    void SetBufferCount(int value);
    void SetActiveRecord(int value);
    void CheckOperation(const std::function<void()>& operation, const TDataSetErrorEvent& onError);
    void BeginInsertAppend();
    void EndInsertAppend();
    void KeepPostedRecordAlone();
    void UpdateCalcFields();
    void CalcLookupValue(TField* field);
    void AddDataSource(TDataSource* source);
    void RemoveDataSource(TDataSource* source);
    void NotifyNestedDataSets();
    void FieldRemoved(TField* field);
    bool LocateRecord(const QString& keyFields, const QVariant& keyValues, TLocateOptions options);
    bool SameKey(const std::vector<TField*>& fields, const QVariantList& values,
                 TLocateOptions options) const;
    QVariant ValuesOf(const std::vector<TField*>& fields) const;
    void SetFieldsFrom(const QVariantList& values);

    TDataSetState FState = TDataSetState::dsInactive;
    TFieldDefs FFieldDefs;
    TFields FFields;
    bool FDefaultFields = false;
    bool FBof = true;
    bool FEof = true;
    bool FModified = false;
    bool FAutoCalcFields = true;
    bool FStreamedActive = false;
    bool FFiltered = false;
    QString FFilterText;
    std::vector<TRecordBuffer> FBuffers;
    std::unordered_map<TRecordBuffer, std::vector<QVariant>> FCalcValues;
    int FBufferCount = 0;
    int FRecordCount = 0;
    int FActiveRecord = 0;
    int FCurrentRecord = -1;
    int FCalcFieldCount = 0;
    TRecordBuffer FCalcBuffer = nullptr;
    TRecordBuffer FFilterBuffer = nullptr;
    int FDisableCount = 0;
    TDataSetState FDisableState = TDataSetState::dsInactive;
    TDataEvent FEnableEvent = TDataEvent::deDataSetChange;
    std::vector<TDataSource*> FDataSources;
    std::vector<TDataSet*> FNestedDataSets;
};
