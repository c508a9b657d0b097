#pragma once

#include "platform/TComponent.h"
#include "platform/TObject.h"

#include <QFlags>
#include <QPointer>
#include <QVariant>
#include <vector>

class TSQLQuovaCondList;
class TSQLQuovaDataSet;

enum TSQLQuovaCondBind { cb_AND = 0x01, cb_OR = 0x02, cb_NOT = 0x04, cb_All = 0x08 };
Q_DECLARE_FLAGS(TSQLQuovaCondBinds, TSQLQuovaCondBind)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSQLQuovaCondBinds)

// One member of a condition tree: a key comparison (KeyName, KeyValue,
// Options), a literal WHERE text, or a nested list of conditions. Names are
// unique within the tree, whatever their case.
class TSQLQuovaCustomCond : public TComponent {
    Q_OBJECT
public:
    explicit TSQLQuovaCustomCond(TComponent* owner, TSQLQuovaCondBinds bind = cb_AND);
    // A copy of source's key, text, bind, options and nested conditions.
    TSQLQuovaCustomCond(TComponent* owner, const TSQLQuovaCustomCond* source);

    void SetName(const QString& name);
    bool Disabled() const { return FDisabled; }
    void SetDisabled(bool value);
    QString KeyName() const { return FKeyName; }
    void SetKeyName(const QString& value);
    QVariant KeyValue() const { return FKeyValue; }
    void SetKeyValue(const QVariant& value);
    int Options() const { return FOptions; }
    void SetOptions(int value);
    TSQLQuovaCondBinds Bind() const { return FBind; }
    void SetBind(TSQLQuovaCondBinds value);
    QString Hint() const { return FHint; }
    void SetHint(const QString& value) { FHint = value; }
    QString WhereCond() const { return GetWhereCond(); }
    void SetWhereCond(const QString& value);
    // The nested conditions, made on first use; a list is its own.
    virtual TSQLQuovaCondList* SubConds();
    bool HasSubConds() const;
    // The list holding this condition.
    TSQLQuovaCondList* OwningList() const { return FList; }

    virtual void Changed(bool noRefresh = false);
    virtual QString GetWhereCond() const;

protected:
    TSQLQuovaCondList* TopList();
    TSQLQuovaCustomCond* FindByName(const QString& name);

private:
    friend class TSQLQuovaCondList;
    void ClearNested();

    bool FDisabled = false;
    QString FKeyName;
    QVariant FKeyValue;
    int FOptions = 0;
    TSQLQuovaCondBinds FBind;
    QString FHint;
    QString FWhereCond;
    TSQLQuovaCondList* FNested = nullptr;
    TSQLQuovaCondList* FList = nullptr;
    // For a nested list: the condition that holds it.
    TSQLQuovaCustomCond* FHolder = nullptr;
};

class TSQLQuovaCond : public TSQLQuovaCustomCond {
    Q_OBJECT
public:
    using TSQLQuovaCustomCond::TSQLQuovaCustomCond;
};

// A tree of conditions turned into one WHERE text joined by AND, OR and
// NOT; a dataset adds it to its SELECT while Filtrate is set.
class TSQLQuovaCondList : public TSQLQuovaCustomCond {
    Q_OBJECT
public:
    explicit TSQLQuovaCondList(TComponent* owner);
    ~TSQLQuovaCondList() override;

    TSQLQuovaDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TSQLQuovaDataSet* value);
    bool FromActive() const { return FFromActive; }
    void SetFromActive(bool value) { FFromActive = value; }
    bool EmptyMeansAll() const { return FEmptyMeansAll; }
    void SetEmptyMeansAll(bool value);
    bool Filtrate() const { return FFiltrate; }
    void SetFiltrate(bool value);

    TSQLQuovaCond* AddCond(TSQLQuovaCondBinds bind);
    // Takes the condition over; one with an empty Bind replaces all.
    void AddCondition(TSQLQuovaCustomCond* condition);
    int Count() const { return int(FConds.size()); }
    TSQLQuovaCustomCond* Items(int index) const;
    void ClearConditions();
    // The dataset of this list or of the topmost list above it.
    TSQLQuovaDataSet* GetDataSet() const;
    TSQLQuovaDataSet* DataSetOrError() const;
    TSQLQuovaCondList* SubConds() override { return this; }

    void Changed(bool noRefresh = false) override;
    QString GetWhereCond() const override;
    // The text one member contributes.
    QString ConditionText(const TSQLQuovaCustomCond* condition) const;

    TNotifyEvent OnChanged;
    TNotifyEvent OnShowFlagChanged;

protected:
    virtual void DoChanged();
    virtual void DoShowFlagChanged();

private:
    friend class TSQLQuovaCustomCond;

    QPointer<TSQLQuovaDataSet> FDataSet;
    bool FFromActive = false;
    bool FEmptyMeansAll = false;
    bool FFiltrate = false;
    std::vector<TSQLQuovaCustomCond*> FConds;
    mutable QString FCache;
    mutable bool FCached = false;
    bool FChanging = false;
};
