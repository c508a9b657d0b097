/*
 * Builds the text of a WHERE condition from a tree of conditions and keeps a dataset in step with
 * it. A condition points up to its list by FList, and a nested list to its condition by FHolder;
 * TopList, Encloses and Changed climb these links. A change drops the cached texts on its way up,
 * and the top list then requeries the dataset and calls OnChanged. GetWhereCond builds the text
 * again when it is next asked for. WriteState and ReadState store the tree as named properties
 * followed by the nested conditions.
 */
#include "dbkit/TSQLQuovaCondList.h"

#include "dbkit/ESQLQuovaException.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "platform/Exception.h"

#include <QDataStream>
#include <algorithm>

namespace {

// These names are part of the stored format: a description holding a name that ReadProperty does
// not know is refused, so renaming one makes older descriptions unreadable.
const QString PropName = QStringLiteral("Name");
const QString PropDisabled = QStringLiteral("Disabled");
const QString PropKeyName = QStringLiteral("KeyName");
const QString PropKeyValue = QStringLiteral("KeyValue");
const QString PropOptions = QStringLiteral("Options");
const QString PropBind = QStringLiteral("Bind");
const QString PropHint = QStringLiteral("Hint");
const QString PropWhereCond = QStringLiteral("WhereCond");
const QString PropFromActive = QStringLiteral("FromActive");
const QString PropEmptyMeansAll = QStringLiteral("EmptyMeansAll");
const QString PropFiltrate = QStringLiteral("Filtrate");

void CheckStream(const QDataStream& stream)
{
    if (stream.status() != QDataStream::Ok)
        throw EStreamError(QStringLiteral("Uložené podmínky jsou poškozené nebo neúplné"));
}

[[noreturn]] void UnknownProperty(const QString& name)
{
    throw EStreamError(QStringLiteral("Uložené podmínky obsahují neznámou vlastnost %1").arg(name));
}

} // namespace

TSQLQuovaCustomCond::TSQLQuovaCustomCond(TComponent* owner, TSQLQuovaCondBinds bind) : TComponent(owner), FBind(bind)
{
}

// Copies the nested conditions too, so the copy shares nothing with the source, unlike AssignTo.
// The name is left out, as names have to be unique within a tree.
TSQLQuovaCustomCond::TSQLQuovaCustomCond(TComponent* owner, const TSQLQuovaCustomCond* source)
    : TComponent(owner), FDisabled(source->FDisabled), FKeyName(source->FKeyName), FKeyValue(source->FKeyValue),
      FOptions(source->FOptions), FBind(source->FBind), FHint(source->FHint), FWhereCond(source->FWhereCond)
{
    if (const TSQLQuovaCondList* nested = source->Nested())
        for (const TSQLQuovaCustomCond* cond : nested->FConds)
            SubConds()->AddCondition(new TSQLQuovaCond(SubConds(), cond));
}

const TSQLQuovaCondList* TSQLQuovaCustomCond::Nested() const
{
    if (auto* list = qobject_cast<const TSQLQuovaCondList*>(this))
        return list;
    return FNested.data();
}

void TSQLQuovaCustomCond::AssignTo(TPersistent* dest) const
{
    auto* target = dynamic_cast<TSQLQuovaCustomCond*>(dest);
    if (!target) {
        TComponent::AssignTo(dest);
        return;
    }
    // Sharing a list that holds the target would make the tree a cycle.
    if (FNested && FNested->Encloses(target))
        throw EInvalidOperation(QStringLiteral("Podmínka nemůže převzít vnořený seznam, ve kterém sama leží"));
    // The fields are set directly because the setters clear one another: SetWhereCond empties the
    // key, and SetKeyName empties the text. The dataset is also notified once, by Changed at the
    // end.
    target->FKeyName = FKeyName;
    target->FKeyValue = FKeyValue;
    target->FWhereCond = FWhereCond;
    target->FBind = FBind;
    target->FOptions = FOptions;
    target->FDisabled = FDisabled;
    TSQLQuovaCondList* own = target->FNested && target->FNested->FHolder == target ? target->FNested.data() : nullptr;
    target->ShareNested(FNested);
    // The target's own list goes, unless this condition lies in it; then it
    // stays with the target until the target is freed.
    if (own && own != FNested && !own->Encloses(this))
        delete own;
    target->Changed();
}

void TSQLQuovaCustomCond::ShareNested(TSQLQuovaCondList* list)
{
    if (list == FNested)
        return;
    // The watch on the previously shared list has to end, or its destruction would still report a
    // change here.
    QObject::disconnect(FSharedGone);
    FNested = list;
    // The holder frees a shared list; the text made from it is then stale.
    if (list && list->FHolder != this)
        FSharedGone = connect(list, &QObject::destroyed, this, [this] { Changed(); });
}

bool TSQLQuovaCustomCond::Encloses(const TSQLQuovaCustomCond* condition) const
{
    // The walk starts at the condition itself, so a condition encloses itself. It steps to the
    // containing list or, from a nested list, to the condition that holds it.
    for (const TSQLQuovaCustomCond* node = condition; node;
         node = node->FList ? static_cast<const TSQLQuovaCustomCond*>(node->FList) : node->FHolder)
        if (node == this)
            return true;
    return false;
}

void TSQLQuovaCustomCond::WriteState(QDataStream& stream) const
{
    // The order is name and value pairs, an empty name as their end, the count of nested
    // conditions and then these in the same form; ReadStoredCond relies on it. A shared list is
    // written out with each condition that shares it, so reading gives them separate lists.
    for (const auto& [name, value] : StoredProperties())
        stream << name << value;
    stream << QString();
    const TSQLQuovaCondList* nested = Nested();
    const int count = nested ? nested->Count() : 0;
    stream << qint32(count);
    for (int i = 0; i < count; ++i)
        nested->FConds[size_t(i)]->WriteState(stream);
}

// A stored condition read whole before any of it is applied, so that a
// damaged description changes nothing.
struct TSQLQuovaStoredCond {
    std::vector<std::pair<QString, QVariant>> Properties;
    std::vector<TSQLQuovaStoredCond> Nested;
};

namespace {

// Deeper trees are no description that the conditions wrote.
constexpr int MaxStoredDepth = 1000;

void ReadStoredCond(QDataStream& stream, TSQLQuovaStoredCond& cond, int depth)
{
    // The reading recurses once per level, so the limit keeps damaged data from exhausting the
    // stack. The outermost condition has depth 0, and depth 1000 is still accepted.
    if (depth > MaxStoredDepth)
        throw EStreamError(QStringLiteral("Uložené podmínky jsou vnořené příliš hluboko"));
    for (;;) {
        QString name;
        stream >> name;
        // The check has to precede the test for an empty name: a read past the end also gives an
        // empty string, which would pass for the end of the properties.
        CheckStream(stream);
        if (name.isEmpty())
            break;
        QVariant value;
        stream >> value;
        CheckStream(stream);
        cond.Properties.emplace_back(name, value);
    }
    qint32 count = 0;
    stream >> count;
    CheckStream(stream);
    // The count is not trusted for reserving memory. If it is too large, the first read past the
    // end of the data raises.
    for (qint32 i = 0; i < count; ++i) {
        cond.Nested.emplace_back();
        ReadStoredCond(stream, cond.Nested.back(), depth + 1);
    }
}

} // namespace

void TSQLQuovaCustomCond::ReadState(QDataStream& stream)
{
    TSQLQuovaStoredCond stored;
    ReadStoredCond(stream, stored, 0);
    // The tree refreshes its dataset once, when everything is read.
    TComponent* top = TopList() ? static_cast<TComponent*>(TopList()) : this;
    // When the tree is already loading, whoever began that also ends it and reports the change.
    const bool loading = top->ComponentState().testFlag(csLoading);
    if (!loading)
        top->BeginLoading();
    try {
        ApplyStored(stored);
    } catch (...) {
        // A tree left in the loading state would no longer requery its dataset or call OnChanged.
        if (!loading)
            top->EndLoading();
        throw;
    }
    if (!loading) {
        top->EndLoading();
        // Changes made while loading stopped at the top list, so the one report follows after
        // EndLoading.
        Changed();
    }
}

void TSQLQuovaCustomCond::ApplyStored(const TSQLQuovaStoredCond& stored)
{
    ForgetNested();
    // Properties come before the nested conditions, because setting a key or a text clears the
    // nested ones.
    for (const auto& [name, value] : stored.Properties)
        ReadProperty(name, value);
    for (const TSQLQuovaStoredCond& nested : stored.Nested) {
        TSQLQuovaCondList* list = SubConds();
        // AddCondition empties the list for a condition without bind flags, which would drop the
        // siblings read before. The condition therefore goes in with cb_AND and gets its stored
        // bind from ApplyStored. Being in the list by then, it also has its name checked against
        // the whole tree.
        auto* cond = new TSQLQuovaCond(list, cb_AND);
        list->AddCondition(cond);
        cond->ApplyStored(nested);
    }
}

// Reading replaces the nested conditions; a list shared with another
// condition is left to it.
void TSQLQuovaCustomCond::ForgetNested()
{
    // A shared list is let go first, since ClearNested would otherwise empty it for its holder
    // too.
    if (FNested && FNested->FHolder != this)
        ShareNested(nullptr);
    ClearNested();
}

std::vector<TSQLQuovaCustomCond::TStoredProperty> TSQLQuovaCustomCond::StoredProperties() const
{
    return {{PropName, Name()}, {PropDisabled, FDisabled}};
}

void TSQLQuovaCustomCond::ReadProperty(const QString& name, const QVariant& value)
{
    if (name == PropName)
        SetName(value.toString());
    else if (name == PropDisabled)
        SetDisabled(value.toBool());
    else
        UnknownProperty(name);
}

std::vector<TSQLQuovaCustomCond::TStoredProperty> TSQLQuovaCond::StoredProperties() const
{
    auto properties = TSQLQuovaCustomCond::StoredProperties();
    properties.insert(properties.end(), {{PropKeyName, KeyName()}, {PropKeyValue, KeyValue()},
                                         {PropOptions, Options()}, {PropBind, int(Bind())}, {PropHint, Hint()}});
    // The text goes last: reading it clears the key, while a key read after it would clear the
    // text.
    if (!FWhereCond.isEmpty())
        properties.emplace_back(PropWhereCond, FWhereCond);
    return properties;
}

// A property added to StoredProperties needs a branch here as well; names not handled here go to
// the base class, which raises for unknown ones.
void TSQLQuovaCond::ReadProperty(const QString& name, const QVariant& value)
{
    if (name == PropKeyName)
        SetKeyName(value.toString());
    else if (name == PropKeyValue)
        SetKeyValue(value);
    else if (name == PropOptions)
        SetOptions(value.toInt());
    else if (name == PropBind)
        SetBind(TSQLQuovaCondBinds(value.toInt()));
    else if (name == PropHint)
        SetHint(value.toString());
    else if (name == PropWhereCond)
        SetWhereCond(value.toString());
    else
        TSQLQuovaCustomCond::ReadProperty(name, value);
}

void TSQLQuovaCustomCond::SetName(const QString& name)
{
    if (!name.isEmpty()) {
        // The search covers the tree below the top list and ignores case. Finding the condition
        // itself is no conflict, so a name can change its letter case; empty names may repeat.
        TSQLQuovaCustomCond* other = TopList() ? TopList()->FindByName(name) : nullptr;
        if (other && other != this)
            RaiseSQLQuova(TSQLQuovaError::CreateFmt(this, {name}, CDK_CONDITION_EXISTS, nullptr));
    }
    TComponent::SetName(name);
}

TSQLQuovaCondList* TSQLQuovaCustomCond::TopList()
{
    TSQLQuovaCustomCond* node = this;
    for (;;) {
        TSQLQuovaCustomCond* up = node->FList ? static_cast<TSQLQuovaCustomCond*>(node->FList) : node->FHolder;
        // The node without a parent is the top. If it is a plain condition rather than a list, the
        // cast gives null, so callers have to test the result.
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
    // The names of this level are compared before any nested list is searched.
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
        // The nested list would report its own emptying; FChanging keeps it quiet, and the setters
        // that call this report the change once themselves.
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
    // A key replaces both a fixed text and nested conditions, since ConditionText would prefer
    // either of them to the key.
    FWhereCond.clear();
    ClearNested();
    Changed();
}

void TSQLQuovaCustomCond::SetKeyValue(const QVariant& value)
{
    // Variants can compare equal although one is null, such as a null integer and 0, so nullness
    // is compared separately.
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
    // A fixed text replaces the key, its value and its options, just as a new key replaces the
    // text.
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
    // The list is made at the first request. FHolder marks it as this condition's own and gives
    // changes inside it their way up.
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
    // A key can be turned into text only with the dataset known to the list, so a condition in no
    // list gives an empty text.
    return FList ? FList->ConditionText(this) : QString();
}

// --- the list ---------------------------------------------------------------

TSQLQuovaCondList::TSQLQuovaCondList(TComponent* owner) : TSQLQuovaCustomCond(owner) {}

TSQLQuovaCondList::~TSQLQuovaCondList()
{
    // Keeps a change reported while the conditions are deleted from requerying the dataset or
    // calling OnChanged.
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
    // Dropping this list's own text is enough: an upper list leaves out a nested list without
    // conditions, so its text does not depend on this flag. The dataset is not requeried.
    FCached = false;
    DoShowFlagChanged();
}

void TSQLQuovaCondList::SetFiltrate(bool value)
{
    if (value == FFiltrate)
        return;
    FFiltrate = value;
    // Switching the filter off needs a requery just as switching it on does, so the value does not
    // matter here.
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
    // A condition without bind flags replaces the whole content of the list. FChanging holds back
    // the report of the emptying, so one Changed follows for both steps.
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
    // The list is already empty while its conditions are deleted, and with FList reset none of
    // them can reach it any more.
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
    // Without a dataset of its own a nested list uses that of the top list; lists in between are
    // not asked.
    auto* top = const_cast<TSQLQuovaCondList*>(this)->TopList();
    return top && top != this ? top->FDataSet.data() : nullptr;
}

TSQLQuovaDataSet* TSQLQuovaCondList::DataSetOrError() const
{
    TSQLQuovaDataSet* dataSet = GetDataSet();
    if (!dataSet)
        RaiseSQLQuova(TSQLQuovaError::Create(this, CDK_NO_DATASET, nullptr));
    return dataSet;
}

void TSQLQuovaCondList::Changed(bool noRefresh)
{
    // A requery or an OnChanged handler may change conditions in turn; this ends such a loop. The
    // flag is reset on an exception too, or later changes would go unnoticed.
    if (FChanging)
        return;
    FChanging = true;
    try {
        FCached = false;
        // A nested list passes the change to the list holding its condition, so the requery is
        // left to the top. While loading or being destroyed, the top drops its text and does
        // nothing more.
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
    // The order decides which form counts: a disabled condition gives nothing, then comes a fixed
    // text, then nested conditions if there are any, and last the key. A dataset is needed just
    // for the key and its absence raises there.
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
            // cb_All puts parentheses around everything so far. With a=1, then b=2 bound by OR,
            // then c=3 with cb_All and no cb_OR, the text grows from (a=1) to (a=1) OR (b=2) and
            // to ((a=1) OR (b=2)) AND (c=3). The first part gets no connective, but its NOT is
            // kept.
            if (bind.testFlag(cb_All))
                text = u'(' + text + u')';
            text += bind.testFlag(cb_OR) ? QStringLiteral(" OR ") : QStringLiteral(" AND ");
        }
        if (bind.testFlag(cb_NOT))
            text += QStringLiteral("NOT ");
        text += part.startsWith(u'(') && part.endsWith(u')') ? part : u'(' + part + u')';
    }
    // This concerns a list without conditions. If it has some but none gives a text, as when they
    // are disabled, the result is empty rather than TRUE or FALSE.
    if (FConds.empty())
        text = FEmptyMeansAll ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    FCache = text;
    FCached = true;
    return text;
}

void TSQLQuovaCondList::AssignTo(TPersistent* dest) const
{
    auto* target = dynamic_cast<TSQLQuovaCondList*>(dest);
    if (!target) {
        TSQLQuovaCustomCond::AssignTo(dest);
        return;
    }
    if (target == this)
        return;
    // The flags are set directly, since SetFiltrate would requery the target while it still has
    // its old conditions.
    target->FDataSet = FDataSet;
    target->FFromActive = FFromActive;
    target->FEmptyMeansAll = FEmptyMeansAll;
    target->FFiltrate = FFiltrate;
    // Copied before the target is emptied, which frees this list when it
    // lies in the target.
    std::vector<TSQLQuovaCustomCond*> copies;
    for (const TSQLQuovaCustomCond* cond : FConds)
        copies.push_back(new TSQLQuovaCond(target, cond));
    target->ClearConditions();
    for (TSQLQuovaCustomCond* copy : copies)
        target->AddCondition(copy);
}

std::vector<TSQLQuovaCustomCond::TStoredProperty> TSQLQuovaCondList::StoredProperties() const
{
    auto properties = TSQLQuovaCustomCond::StoredProperties();
    // The dataset is not stored, so a list read back keeps the one it has.
    properties.insert(properties.end(), {{PropFromActive, FFromActive}, {PropEmptyMeansAll, FEmptyMeansAll},
                                         {PropFiltrate, FFiltrate}});
    return properties;
}

void TSQLQuovaCondList::ForgetNested()
{
    ClearConditions();
}

void TSQLQuovaCondList::ReadProperty(const QString& name, const QVariant& value)
{
    if (name == PropFromActive)
        SetFromActive(value.toBool());
    else if (name == PropEmptyMeansAll)
        SetEmptyMeansAll(value.toBool());
    else if (name == PropFiltrate)
        SetFiltrate(value.toBool());
    else
        TSQLQuovaCustomCond::ReadProperty(name, value);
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
