#include "dbkit/TSQLQuovaCondList.h"

#include "dbkit/ESQLQuovaException.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "platform/Exception.h"

#include <algorithm>

TSQLQuovaCustomCond::TSQLQuovaCustomCond(TComponent* owner, TSQLQuovaCondBinds bind) : TComponent(owner), FBind(bind)
{
}

TSQLQuovaCustomCond::TSQLQuovaCustomCond(TComponent* owner, const TSQLQuovaCustomCond* source)
    : TComponent(owner), FKeyName(source->FKeyName), FKeyValue(source->FKeyValue), FOptions(source->FOptions),
      FBind(source->FBind), FWhereCond(source->FWhereCond)
{
    if (source->HasSubConds())
        for (const TSQLQuovaCustomCond* nested : source->FNested->FConds)
            SubConds()->AddCondition(new TSQLQuovaCond(SubConds(), nested));
}

void TSQLQuovaCustomCond::SetName(const QString& name)
{
    if (!name.isEmpty()) {
        TSQLQuovaCustomCond* other = TopList() ? TopList()->FindByName(name) : nullptr;
        if (other && other != this)
            RaiseSQLQuova(TSQLQuovaError::CreateFmt(this, {name}, 830, nullptr));
    }
    TComponent::SetName(name);
}

TSQLQuovaCondList* TSQLQuovaCustomCond::TopList()
{
    TSQLQuovaCustomCond* node = this;
    for (;;) {
        TSQLQuovaCustomCond* up = node->FList ? static_cast<TSQLQuovaCustomCond*>(node->FList) : node->FHolder;
        if (!up)
            return qobject_cast<TSQLQuovaCondList*>(node);
        node = up;
    }
}

TSQLQuovaCustomCond* TSQLQuovaCustomCond::FindByName(const QString& name)
{
    TSQLQuovaCondList* list = SubConds();
    if (!list)
        return nullptr;
    for (TSQLQuovaCustomCond* cond : list->FConds)
        if (cond->Name().compare(name, Qt::CaseInsensitive) == 0)
            return cond;
    for (TSQLQuovaCustomCond* cond : list->FConds)
        if (cond->HasSubConds())
            if (TSQLQuovaCustomCond* found = cond->FNested->FindByName(name))
                return found;
    return nullptr;
}

void TSQLQuovaCustomCond::SetDisabled(bool value)
{
    if (value == FDisabled)
        return;
    FDisabled = value;
    Changed();
}

void TSQLQuovaCustomCond::ClearNested()
{
    if (HasSubConds() && FNested->Count() > 0) {
        const bool saved = FNested->FChanging;
        FNested->FChanging = true;
        FNested->ClearConditions();
        FNested->FChanging = saved;
    }
}

void TSQLQuovaCustomCond::SetKeyName(const QString& value)
{
    if (value == FKeyName)
        return;
    FKeyName = value;
    FWhereCond.clear();
    ClearNested();
    Changed();
}

void TSQLQuovaCustomCond::SetKeyValue(const QVariant& value)
{
    if (value == FKeyValue && value.isNull() == FKeyValue.isNull())
        return;
    FKeyValue = value;
    FWhereCond.clear();
    ClearNested();
    Changed();
}

void TSQLQuovaCustomCond::SetWhereCond(const QString& value)
{
    if (value == FWhereCond)
        return;
    FWhereCond = value;
    FKeyName.clear();
    FKeyValue = QVariant();
    FOptions = 0;
    ClearNested();
    Changed();
}

void TSQLQuovaCustomCond::SetOptions(int value)
{
    if (value == FOptions)
        return;
    FOptions = value;
    Changed();
}

void TSQLQuovaCustomCond::SetBind(TSQLQuovaCondBinds value)
{
    if (value == FBind)
        return;
    FBind = value;
    Changed();
}

TSQLQuovaCondList* TSQLQuovaCustomCond::SubConds()
{
    if (!FNested) {
        FNested = new TSQLQuovaCondList(this);
        FNested->FHolder = this;
    }
    return FNested;
}

bool TSQLQuovaCustomCond::HasSubConds() const
{
    return FNested != nullptr;
}

void TSQLQuovaCustomCond::Changed(bool noRefresh)
{
    if (FList)
        FList->Changed(noRefresh);
}

QString TSQLQuovaCustomCond::GetWhereCond() const
{
    if (!FWhereCond.isEmpty())
        return FWhereCond;
    return FList ? FList->ConditionText(this) : QString();
}

// --- the list ---------------------------------------------------------------

TSQLQuovaCondList::TSQLQuovaCondList(TComponent* owner) : TSQLQuovaCustomCond(owner) {}

TSQLQuovaCondList::~TSQLQuovaCondList()
{
    FChanging = true;
    for (TSQLQuovaCustomCond* cond : FConds)
        delete cond;
}

void TSQLQuovaCondList::SetDataSet(TSQLQuovaDataSet* value)
{
    FDataSet = value;
    Changed();
}

void TSQLQuovaCondList::SetEmptyMeansAll(bool value)
{
    if (value == FEmptyMeansAll)
        return;
    FEmptyMeansAll = value;
    FCached = false;
    DoShowFlagChanged();
}

void TSQLQuovaCondList::SetFiltrate(bool value)
{
    if (value == FFiltrate)
        return;
    FFiltrate = value;
    if (FDataSet && FDataSet->Active())
        FDataSet->Requery();
    DoShowFlagChanged();
}

TSQLQuovaCond* TSQLQuovaCondList::AddCond(TSQLQuovaCondBinds bind)
{
    auto* cond = new TSQLQuovaCond(this, bind);
    AddCondition(cond);
    return cond;
}

void TSQLQuovaCondList::AddCondition(TSQLQuovaCustomCond* condition)
{
    if (condition->Bind() == TSQLQuovaCondBinds()) {
        const bool saved = FChanging;
        FChanging = true;
        ClearConditions();
        FChanging = saved;
    }
    condition->FList = this;
    FConds.push_back(condition);
    Changed();
}

TSQLQuovaCustomCond* TSQLQuovaCondList::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return FConds[size_t(index)];
}

void TSQLQuovaCondList::ClearConditions()
{
    std::vector<TSQLQuovaCustomCond*> conds;
    conds.swap(FConds);
    for (TSQLQuovaCustomCond* cond : conds) {
        cond->FList = nullptr;
        delete cond;
    }
    Changed();
}

TSQLQuovaDataSet* TSQLQuovaCondList::GetDataSet() const
{
    if (FDataSet)
        return FDataSet;
    auto* top = const_cast<TSQLQuovaCondList*>(this)->TopList();
    return top && top != this ? top->FDataSet.data() : nullptr;
}

TSQLQuovaDataSet* TSQLQuovaCondList::DataSetOrError() const
{
    TSQLQuovaDataSet* dataSet = GetDataSet();
    if (!dataSet)
        RaiseSQLQuova(TSQLQuovaError::Create(this, 829, nullptr));
    return dataSet;
}

void TSQLQuovaCondList::Changed(bool noRefresh)
{
    if (FChanging)
        return;
    FChanging = true;
    try {
        FCached = false;
        TSQLQuovaCondList* upper = FHolder ? FHolder->FList : nullptr;
        if (upper) {
            upper->Changed(false);
        } else if (!ComponentState().testFlag(csLoading) && !ComponentState().testFlag(csDestroying)) {
            if (!noRefresh && FFiltrate && FDataSet && FDataSet->Active())
                FDataSet->Requery();
            DoChanged();
        }
    } catch (...) {
        FChanging = false;
        throw;
    }
    FChanging = false;
}

QString TSQLQuovaCondList::ConditionText(const TSQLQuovaCustomCond* condition) const
{
    if (condition->Disabled())
        return {};
    if (!condition->FWhereCond.isEmpty())
        return condition->FWhereCond;
    if (condition->HasSubConds() && condition->FNested->Count() > 0)
        return u'(' + condition->FNested->GetWhereCond() + u')';
    if (!condition->KeyName().isEmpty())
        return DataSetOrError()->KeyCondition(condition->KeyName(), condition->KeyValue(), condition->Options());
    return {};
}

QString TSQLQuovaCondList::GetWhereCond() const
{
    if (FCached)
        return FCache;
    if (Disabled())
        return {};
    QString text;
    for (const TSQLQuovaCustomCond* cond : FConds) {
        const QString part = ConditionText(cond);
        if (part.isEmpty())
            continue;
        const TSQLQuovaCondBinds bind = cond->Bind();
        if (!text.isEmpty()) {
            if (bind.testFlag(cb_All))
                text = u'(' + text + u')';
            text += bind.testFlag(cb_OR) ? QStringLiteral(" OR ") : QStringLiteral(" AND ");
        }
        if (bind.testFlag(cb_NOT))
            text += QStringLiteral("NOT ");
        text += part.startsWith(u'(') && part.endsWith(u')') ? part : u'(' + part + u')';
    }
    if (FConds.empty())
        text = FEmptyMeansAll ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    FCache = text;
    FCached = true;
    return text;
}

void TSQLQuovaCondList::DoChanged()
{
    if (OnChanged)
        OnChanged(this);
}

void TSQLQuovaCondList::DoShowFlagChanged()
{
    if (OnShowFlagChanged)
        OnShowFlagChanged(this);
}
