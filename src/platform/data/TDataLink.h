#pragma once

#include "platform/data/DB.h"

#include <QString>
#include <functional>
#include <vector>

class TDataSet;
class TDataSource;
class TField;

// A client's connection to a data source: tells it when the dataset opens,
// scrolls, changes or starts editing, and gives it a window of BufferCount
// records to show.
class TDataLink {
public:
    TDataLink();
    virtual ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource* value);
    TDataSet* DataSet() const;
    bool Active() const { return FActive; }
    bool Editing() const { return FEditing; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    int BufferCount() const { return FBufferCount; }
    void SetBufferCount(int value);
    // The link's active record within its window, from 0.
    int ActiveRecord() const;
    void SetActiveRecord(int value);
    int RecordCount() const;
    // Starts editing through the data source; false when it did not.
    bool Edit();
    // Writes pending control values into the record (UpdateData).
    void UpdateRecord();
    // Marks the control's value as changed, so UpdateRecord writes it.
    void Modified() { FModified = true; }

protected:
    virtual void ActiveChanged() {}
    virtual void CheckBrowseMode() {}
    virtual void DataSetChanged() { RecordChanged(nullptr); }
    virtual void DataSetScrolled(int distance);
    virtual void EditingChanged() {}
    virtual void FocusControl(TField** field);
    virtual void LayoutChanged() { DataSetChanged(); }
    virtual void RecordChanged(TField*) {}
    virtual void UpdateData() {}
    virtual void DataEvent(TDataEvent event, qintptr info);
    bool IsModified() const { return FModified; }

private:
    friend class TDataSource;

    void UpdateState();
    void SetActive(bool value);
    void SetEditing(bool value);
    void UpdateRange();

    TDataSource* FDataSource = nullptr;
    int FFirstRecord = 0;
    int FBufferCount = 1;
    bool FActive = false;
    bool FEditing = false;
    bool FReadOnly = false;
    bool FUpdating = false;
    bool FModified = false;
};

// A link of a detail dataset: offers the detail so that a data source can
// refuse a link that would make a loop.
class TDetailDataLink : public TDataLink {
public:
    virtual TDataSet* DetailDataSet() const { return nullptr; }
};

// The link of a detail dataset to its master: calls OnMasterChange when the
// master scrolls or one of Fields changes, OnMasterDisable when it closes.
class TMasterDataLink : public TDetailDataLink {
public:
    explicit TMasterDataLink(TDataSet* detail) : FDetail(detail) {}

    TDataSet* DetailDataSet() const override { return FDetail; }
    TDataSet* Detail() const { return FDetail; }
    QString FieldNames() const { return FFieldNames; }
    void SetFieldNames(const QString& value);
    const std::vector<TField*>& Fields() const { return FFields; }

    std::function<void()> OnMasterChange;
    std::function<void()> OnMasterDisable;

protected:
    void ActiveChanged() override;
    void CheckBrowseMode() override;
    void LayoutChanged() override;
    void RecordChanged(TField* field) override;

private:
    void UpdateFields();

    TDataSet* FDetail;
    QString FFieldNames;
    std::vector<TField*> FFields;
};
