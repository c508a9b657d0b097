#include "platform/TComponent.h"

#include "platform/Exception.h"

#include <QRegularExpression>
#include <algorithm>
#include <atomic>

namespace {

// Arrivals and removals of components at any owner, and changes of the
// owners' lists of components that may react, so far. An arrival takes the
// count as its serial, so each owner's lists run in rising serials; while
// the count stays, a handler called in a round of notifications has changed
// no owner's list.
std::atomic<uint64_t> ListChanges{0};

bool IsValidIdent(const QString& name)
{
    static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return ident.match(name).hasMatch();
}

} // namespace

TComponent::TComponent(TComponent* owner)
{
    if (owner)
        owner->InsertComponent(this);
}

TComponent::~TComponent()
{
    FComponentState |= csDestroying;
    // Tell everyone who asked, then forget them on both sides.
    while (!FFreeNotifies.empty()) {
        TComponent* other = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        other->Notification(this, TOperation::opRemove);
        auto& back = other->FFreeNotifies;
        back.erase(std::remove(back.begin(), back.end(), this), back.end());
    }
    DestroyComponents();
    if (FOwner)
        FOwner->RemoveComponent(this);
}

QString TComponent::Name() const
{
    return objectName();
}

void TComponent::SetName(const QString& name)
{
    if (name == objectName())
        return;
    if (!name.isEmpty() && !IsValidIdent(name))
        throw EComponentError(QStringLiteral("\"%1\" není platný název komponenty").arg(name));
    if (FOwner)
        FOwner->ValidateRename(this, objectName(), name);
    else
        ValidateRename(nullptr, objectName(), name);
    setObjectName(name);
}

TComponent* TComponent::Components(int index) const
{
    if (index < 0 || index >= ComponentCount())
        throw EListError(QStringLiteral("Index seznamu je mimo rozsah (%1)").arg(index));
    return FComponents[static_cast<size_t>(index)];
}

int TComponent::ComponentIndex() const
{
    if (!FOwner)
        return -1;
    const auto& list = FOwner->FComponents;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

TComponent* TComponent::FindComponent(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    for (TComponent* c : FComponents)
        if (c->Name().compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component)
{
    ValidateRename(component, QString(), component->Name());
    Insert(component);
    if (FComponentState.testFlag(csDesigning))
        component->SetDesigning(true);
    Notification(component, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* component)
{
    Notification(component, TOperation::opRemove);
    Remove(component);
}

void TComponent::DestroyComponents()
{
    while (!FComponents.empty()) {
        TComponent* instance = FComponents.back();
        RemoveComponent(instance);
        delete instance;
    }
}

void TComponent::FreeNotification(TComponent* component)
{
    if (!component || component == this)
        return;
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), component) == FFreeNotifies.end())
        FFreeNotifies.push_back(component);
    auto& back = component->FFreeNotifies;
    if (std::find(back.begin(), back.end(), this) == back.end())
        back.push_back(this);
    UpdateReactive();
    component->UpdateReactive();
}

void TComponent::RemoveFreeNotification(TComponent* component)
{
    if (!component)
        return;
    FFreeNotifies.erase(std::remove(FFreeNotifies.begin(), FFreeNotifies.end(), component),
                        FFreeNotifies.end());
    auto& back = component->FFreeNotifies;
    back.erase(std::remove(back.begin(), back.end(), this), back.end());
    UpdateReactive();
    component->UpdateReactive();
}

void TComponent::BeginLoading()
{
    FComponentState |= csLoading | csReading;
    for (TComponent* c : FComponents)
        c->BeginLoading();
}

void TComponent::EndLoading()
{
    FComponentState &= ~TComponentState(csReading);
    for (TComponent* c : FComponents)
        c->EndLoading();
    if (FComponentState.testFlag(csLoading))
        Loaded();
}

void TComponent::SetDesigning(bool value)
{
    SetComponentStateFlag(csDesigning, value);
    for (TComponent* c : FComponents)
        c->SetDesigning(value);
}

QString TComponent::ClassName() const
{
    return QString::fromLatin1(metaObject()->className());
}

void TComponent::Notification(TComponent* component, TOperation operation)
{
    // Free notifications are kept on both sides: none here, none there.
    if (operation == TOperation::opRemove && component && !FFreeNotifies.empty())
        RemoveFreeNotification(component);
    NotifyAll(component, operation);
}

void TComponent::Loaded()
{
    FComponentState &= ~TComponentState(csLoading);
}

void TComponent::ValidateRename(TComponent* component, const QString& curName,
                                const QString& newName) const
{
    if (!component || newName.isEmpty() || curName.compare(newName, Qt::CaseInsensitive) == 0)
        return;
    TComponent* existing = FindComponent(newName);
    if (existing && existing != component)
        throw EComponentError(
            QStringLiteral("Komponenta s názvem %1 již existuje").arg(newName));
}

void TComponent::SetComponentStateFlag(TComponentStateFlag flag, bool on)
{
    FComponentState.setFlag(flag, on);
}

void TComponent::Insert(TComponent* component)
{
    FComponents.push_back(component);
    component->FOwner = this;
    component->FSerial = ListChanges.fetch_add(1, std::memory_order_relaxed) + 1;
    component->FInReactive = false;
    component->UpdateReactive();
    UpdateReactive();
    component->setParent(this);
}

void TComponent::Remove(TComponent* component)
{
    FComponents.erase(std::remove(FComponents.begin(), FComponents.end(), component),
                      FComponents.end());
    if (component->FInReactive)
        FReactive.erase(After(FReactive, component->FSerial - 1));
    component->FInReactive = false;
    UpdateReactive();
    component->FOwner = nullptr;
    component->setParent(nullptr);
    ListChanges.fetch_add(1, std::memory_order_relaxed);
}

void TComponent::NotifyAll(TComponent* component, TOperation operation)
{
    // The round tells the components there at its start, in their order,
    // except those a handler freed or took away before their turn; those
    // that came during the round are not told. Only those that may react are
    // called (a dataset's many fields cannot). The lists' rising serials
    // stand for a copy: after a handler changed a list, the round goes on
    // after the serial of the one it told last.
    const uint64_t start = ListChanges.load(std::memory_order_relaxed);
    for (size_t i = 0; i < FReactive.size() && FReactive[i]->FSerial <= start;) {
        TComponent* c = FReactive[i];
        const uint64_t told = c->FSerial;
        const uint64_t before = ListChanges.load(std::memory_order_relaxed);
        c->Notification(component, operation);
        if (ListChanges.load(std::memory_order_relaxed) == before)
            ++i;
        else
            i = static_cast<size_t>(After(FReactive, told) - FReactive.begin());
    }
}

std::vector<TComponent*>::iterator TComponent::After(std::vector<TComponent*>& list, uint64_t serial)
{
    return std::upper_bound(list.begin(), list.end(), serial,
                            [](uint64_t s, const TComponent* c) { return s < c->FSerial; });
}

void TComponent::UpdateReactive()
{
    if (!FOwner || FInReactive == MayReact())
        return;
    auto& list = FOwner->FReactive;
    const auto at = After(list, FSerial - 1);
    if (FInReactive)
        list.erase(at);
    else
        list.insert(at, this);
    FInReactive = !FInReactive;
    ListChanges.fetch_add(1, std::memory_order_relaxed);
}

void TComponent::SetNotificationsIgnored()
{
    FIgnoresNotifications = true;
    UpdateReactive();
}

bool TComponent::ExecuteAction(TBasicAction*)
{
    return false;
}
