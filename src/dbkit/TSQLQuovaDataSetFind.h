#pragma once

#include "kernel/KernelCursors.h"
#include "platform/TComponent.h"
#include "platform/TObject.h"
#include "platform/data/TDataLink.h"

#include <QPointer>
#include <QVariantMap>
#include <functional>

class TDataSource;
class TSQLQuovaDataSet;

// A data link that reports activation and data changes of its dataset.
class TEventDataLink : public TDataLink {
public:
    std::function<void()> OnActiveChanged;
    std::function<void()> OnDataSetChanged;

protected:
    void ActiveChanged() override;
    void DataSetChanged() override;
};

// Searches a TSQLQuovaDataSet by a condition through a server subcursor
// and steps through the matching records without changing its SELECT;
// without a condition it steps through the dataset itself.
class TSQLQuovaDataSetFind : public TComponent {
    Q_OBJECT
public:
    explicit TSQLQuovaDataSetFind(TComponent* owner = nullptr);
    ~TSQLQuovaDataSetFind() override;

    TDataSource* DataSource() const { return FLink.DataSource(); }
    void SetDataSource(TDataSource* value);
    QString CondText() const { return FCondText; }
    void SetCondText(const QString& value);
    // Values of the condition's host variables (":Name"), by name: bound
    // as parameters of the subcursor.
    QVariantMap CondValues() const { return FCondValues; }
    void SetCondValues(const QVariantMap& value);
    int Options() const { return FOptions; }
    void SetOptions(int value);
    bool Active() const { return FSubcursor != NoSubcursor; }
    void SetActive(bool value);

    // -1 without a dataset.
    int FoundCount();
    bool FindFirst();
    bool FindNext();
    bool FindPrior();
    bool FindLast();

    TNotifyEvent OnDataSetChange;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    static constexpr tcursnum NoSubcursor = -1;

    TSQLQuovaDataSet* DataSet();
    void OpenSubcursor();
    void Reset();
    bool MoveTo(int index);
    void DataSetActiveChanged();
    void DataSetDataChanged();

    TEventDataLink FLink;
    QString FCondText;
    QVariantMap FCondValues;
    int FOptions = 0;
    QPointer<TSQLQuovaDataSet> FDataSet;
    tcursnum FSubcursor = NoSubcursor;
    tcursnum FForCursor = NoSubcursor;
    int FForGeneration = -1;
    int FFoundCount = -1;
    int FIndex = -1;
};
