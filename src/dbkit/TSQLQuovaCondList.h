#pragma once

#include "platform/TComponent.h"
#include "platform/TObject.h"

#include <QFlags>
#include <QPointer>
#include <QVariant>
#include <utility>
#include <vector>

class QDataStream;
class TSQLQuovaCondList;
class TSQLQuovaDataSet;
struct TSQLQuovaStoredCond;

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
    // A copy of source's key, text, bind, options, disabled flag, hint and
    // nested conditions.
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

    // Saving and loading as a stored description: the published properties
    // by name, then the nested conditions, each read back as a TSQLQuovaCond
    // bound by AND until its own properties say otherwise.
    void WriteState(QDataStream& stream) const;
    void ReadState(QDataStream& stream);

protected:
    using TStoredProperty = std::pair<QString, QVariant>;

    // Another condition takes this one's key, text, bind, options, disabled
    // flag and the very same nested list.
    void AssignTo(TPersistent* dest) const override;
    // The published properties in the order they are read back.
    virtual std::vector<TStoredProperty> StoredProperties() const;
    virtual void ReadProperty(const QString& name, const QVariant& value);
    TSQLQuovaCondList* TopList();
    TSQLQuovaCustomCond* FindByName(const QString& name);

private:
    friend class TSQLQuovaCond;
    friend class TSQLQuovaCondList;
    void ClearNested();
    // The list of nested conditions without making one; a list is its own.
    const TSQLQuovaCondList* Nested() const;
    void ShareNested(TSQLQuovaCondList* list);
    virtual void ForgetNested();
    void ApplyStored(const TSQLQuovaStoredCond& stored);
    bool Encloses(const TSQLQuovaCustomCond* condition) const;

    bool FDisabled = false;
    QString FKeyName;
    QVariant FKeyValue;
    int FOptions = 0;
    TSQLQuovaCondBinds FBind;
    QString FHint;
    QString FWhereCond;
    // Owned by its holder; another condition may share it after AssignTo
    // and forgets it when the holder goes.
    QPointer<TSQLQuovaCondList> FNested;
    QMetaObject::Connection FSharedGone;
    TSQLQuovaCondList* FList = nullptr;
    // For a nested list: the condition that holds it.
    TSQLQuovaCustomCond* FHolder = nullptr;
};

class TSQLQuovaCond : public TSQLQuovaCustomCond {
    Q_OBJECT
public:
    using TSQLQuovaCustomCond::TSQLQuovaCustomCond;

protected:
    std::vector<TStoredProperty> StoredProperties() const override;
    void ReadProperty(const QString& name, const QVariant& value) override;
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
    // Another list takes this one's dataset, flags and copies of its
    // conditions, in place of its own.
    void AssignTo(TPersistent* dest) const override;
    std::vector<TStoredProperty> StoredProperties() const override;
    void ReadProperty(const QString& name, const QVariant& value) override;
    void ForgetNested() override;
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
