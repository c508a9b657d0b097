#pragma once

#include "platform/TPersistent.h"

#include <QFlags>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class TBasicAction;
class TComponent;


enum class TOperation { opInsert, opRemove };

enum TComponentStateFlag {
    csLoading = 0x01,
    csReading = 0x02,
    csWriting = 0x04,
    csDestroying = 0x08,
    csDesigning = 0x10,
    csUpdating = 0x20,
};
Q_DECLARE_FLAGS(TComponentState, TComponentStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TComponentState)

// A named part owned by another component: the owner frees what it owns,
// names are unique among the owner's components, and components that asked
// for it are told when another one goes away.
class TComponent : public QObject, public TPersistent {
    Q_OBJECT
public:
    explicit TComponent(TComponent* owner = nullptr);
    ~TComponent() override;

    TComponent* Owner() const { return FOwner; }
    QString Name() const;
    void SetName(const QString& name);
    qint64 Tag() const { return FTag; }
    void SetTag(qint64 value) { FTag = value; }
    TComponentState ComponentState() const { return FComponentState; }

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int index) const;
    int ComponentIndex() const;
    TComponent* FindComponent(const QString& name) const;

    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    void DestroyComponents();

    // Both components are told (Notification with opRemove) when the other
    // one is destroyed, whoever owns them.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

    // Stand-in for reading a stored form description: between the two calls
    // the component and everything it owns is loading; EndLoading calls
    // Loaded on each of them.
    void BeginLoading();
    void EndLoading();
    void SetDesigning(bool value);

    QString ClassName() const override;

    // Handles an action sent to the component (a server event, a command);
    // false when it does not, as a plain component does not.
    virtual bool ExecuteAction(TBasicAction* action);

protected:
    virtual void Notification(TComponent* component, TOperation operation);
    virtual void Loaded();
    virtual void ValidateRename(TComponent* component, const QString& curName,
                                const QString& newName) const;
    void SetComponentStateFlag(TComponentStateFlag flag, bool on);
    // A class whose Notification adds nothing to this base's (and is final,
    // so no descendant can add anything) says so: as long as it owns nothing
    // and has no free notification, its owner's rounds pass it by.
    void SetNotificationsIgnored();

private:
    void Insert(TComponent* component);
    void Remove(TComponent* component);
    void NotifyAll(TComponent* component, TOperation operation);
    // False when a notification would change nothing in this component.
    bool MayReact() const
    {
        return !FIgnoresNotifications || !FComponents.empty() || !FFreeNotifies.empty();
    }
    // Keeps the component in its owner's list of those that may react.
    void UpdateReactive();
    // The first component of a list in rising serials that came after serial.
    static std::vector<TComponent*>::iterator After(std::vector<TComponent*>& list, uint64_t serial);

    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    // The owned components that may react, in their order in FComponents:
    // every one that may is there (one that may no longer can stay).
    std::vector<TComponent*> FReactive;
    std::vector<TComponent*> FFreeNotifies;
    TComponentState FComponentState;
    qint64 FTag = 0;
    // When the component came to its owner (see NotifyAll).
    uint64_t FSerial = 0;
    bool FIgnoresNotifications = false;
    bool FInReactive = false;
};
