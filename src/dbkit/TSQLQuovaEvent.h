#pragma once

#include "platform/TPersistent.h"

#include <QString>
#include <functional>
#include <memory>

class TSQLQuovaEvent;

// A dataset that hears the server events its connection's actions hand to
// every dataset of the connection (each receives a copy of its own).
class ISQLQuovaEventReceiver {
public:
    virtual ~ISQLQuovaEventReceiver();
    virtual void DoSQLQuovaEvent(TSQLQuovaEvent* event) = 0;
};

// A named server event to wait for, with the parameter mask that selects
// it, and the parameter text and value of its last delivery.
class TSQLQuovaEvent : public TPersistent {
public:
    static constexpr int MaxNameLength = 31;

    TSQLQuovaEvent();
    ~TSQLQuovaEvent() override;
    TSQLQuovaEvent(const TSQLQuovaEvent&) = delete;
    TSQLQuovaEvent& operator=(const TSQLQuovaEvent&) = delete;

    // A fresh event of this object's class.
    virtual std::unique_ptr<TSQLQuovaEvent> Create() const;

    QString EventName() const { return FEventName; }
    // Raises 818 for a name longer than MaxNameLength.
    void SetEventName(const QString& value);
    QString ParamMask() const { return FParamMask; }
    void SetParamMask(const QString& value);
    // Only the parameter equal to the mask, not every one it begins.
    bool ParamExact() const { return FParamExact; }
    void SetParamExact(bool value);

    QString ReceivedParam() const { return FReceivedParam; }
    int ReceivedValue() const { return FReceivedValue; }
    void SetReceived(const QString& param, int value);

    // The owning action's notification that what it registered has changed.
    std::function<void()> OnChanged;

protected:
    virtual void DoChanged();
    void AssignTo(TPersistent* dest) const override;

private:
    QString FEventName;
    QString FParamMask;
    bool FParamExact = false;
    QString FReceivedParam;
    int FReceivedValue = 0;
};
