#include "platform/TComponent.h"

#include "platform/Exception.h"

#include <QRegularExpression>
#include <algorithm>
#include <atomic>

namespace {

// Removals of components from any owner so far: while it stays, a handler
// called in a round of notifications has freed none of the owner's
// components, and the round need not look each one up again.
std::atomic<uint64_t> Removals{0};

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
}

void TComponent::RemoveFreeNotification(TComponent* component)
{
    if (!component)
        return;
    FFreeNotifies.erase(std::remove(FFreeNotifies.begin(), FFreeNotifies.end(), component),
                        FFreeNotifies.end());
    auto& back = component->FFreeNotifies;
    back.erase(std::remove(back.begin(), back.end(), this), back.end());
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
    if (operation == TOperation::opRemove && component)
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
    component->setParent(this);
}

void TComponent::Remove(TComponent* component)
{
    FComponents.erase(std::remove(FComponents.begin(), FComponents.end(), component),
                      FComponents.end());
    component->FOwner = nullptr;
    component->setParent(nullptr);
    Removals.fetch_add(1, std::memory_order_relaxed);
}

void TComponent::NotifyAll(TComponent* component, TOperation operation)
{
    // A copy: a handler may free components of this owner.
    const std::vector<TComponent*> list = FComponents;
    const uint64_t removals = Removals.load(std::memory_order_relaxed);
    for (TComponent* c : list)
        if (Removals.load(std::memory_order_relaxed) == removals
            || std::find(FComponents.begin(), FComponents.end(), c) != FComponents.end())
            c->Notification(component, operation);
}

bool TComponent::ExecuteAction(TBasicAction*)
{
    return false;
}
