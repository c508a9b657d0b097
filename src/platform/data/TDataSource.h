#pragma once

#include "platform/TComponent.h"
#include "platform/data/DB.h"

#include <functional>
#include <vector>

class TDataSet;
class TDataLink;
class TDataSource;
class TField;

using TDataChangeEvent = std::function<void(TDataSource* sender, TField* field)>;
using TDataSourceNotifyEvent = std::function<void(TDataSource* sender)>;

// Connects a dataset with the data links of the controls and details that
// show it, passing its events on while Enabled.
class TDataSource : public TComponent {
    Q_OBJECT
public:
    explicit TDataSource(TComponent* owner = nullptr);
    ~TDataSource() override;

    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* dataSet);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    bool AutoEdit() const { return FAutoEdit; }
    void SetAutoEdit(bool value) { FAutoEdit = value; }
    TDataSetState State() const { return FState; }
    // Puts the dataset into edit state when AutoEdit allows it.
    void Edit();
    bool IsLinkedTo(const TDataSet* dataSet) const;
    // The links of the controls and details, in the order they were bound.
    int DataLinkCount() const { return static_cast<int>(FDataLinks.size()); }
    TDataLink* DataLinks(int index) const { return FDataLinks.at(static_cast<size_t>(index)); }

    TDataChangeEvent OnDataChange;
    TDataSourceNotifyEvent OnStateChange;
    TDataSourceNotifyEvent OnUpdateData;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TDataSet;
    friend class TDataLink;

    void DataEvent(TDataEvent event, qintptr info);
    void NotifyLinks(TDataEvent event, qintptr info);
    void SetState(TDataSetState value);
    void UpdateState();
    void AddDataLink(TDataLink* link);
    void RemoveDataLink(TDataLink* link);

    TDataSet* FDataSet = nullptr;
    bool FEnabled = true;
    bool FAutoEdit = true;
    TDataSetState FState = TDataSetState::dsInactive;
    std::vector<TDataLink*> FDataLinks;
};
