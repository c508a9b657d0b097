/*
 * Holds the settings of one awaited server event together with the text and number of its last
 * arrival. The setters for name, mask and exactness report through OnChanged when a setting really
 * differs, so that the owning action can drop a registration made with the old ones; recording an
 * arrival reports nothing.
 */
#include "dbkit/TSQLQuovaEvent.h"

#include "dbkit/ESQLQuovaException.h"

ISQLQuovaEventReceiver::~ISQLQuovaEventReceiver() = default;

TSQLQuovaEvent::TSQLQuovaEvent() = default;

TSQLQuovaEvent::~TSQLQuovaEvent() = default;

std::unique_ptr<TSQLQuovaEvent> TSQLQuovaEvent::Create() const
{
    return std::make_unique<TSQLQuovaEvent>();
}

void TSQLQuovaEvent::SetEventName(const QString& value)
{
    if (value.size() > MaxNameLength)
        RaiseSQLQuova(TSQLQuovaError::Create(this, CDK_NAME_TOO_LONG, nullptr));
    // A name that differs only in case is stored but not reported: "stock" after "Stock" leaves
    // the registration alone.
    const bool changed = value.compare(FEventName, Qt::CaseInsensitive) != 0;
    FEventName = value;
    if (changed)
        DoChanged();
}

void TSQLQuovaEvent::SetParamMask(const QString& value)
{
    if (value == FParamMask)
        return;
    FParamMask = value;
    DoChanged();
}

void TSQLQuovaEvent::SetParamExact(bool value)
{
    if (value == FParamExact)
        return;
    FParamExact = value;
    DoChanged();
}

void TSQLQuovaEvent::SetReceived(const QString& param, int value)
{
    FReceivedParam = param;
    FReceivedValue = value;
}

void TSQLQuovaEvent::DoChanged()
{
    if (OnChanged)
        OnChanged();
}

void TSQLQuovaEvent::AssignTo(TPersistent* dest) const
{
    auto* event = dynamic_cast<TSQLQuovaEvent*>(dest);
    if (!event) {
        TPersistent::AssignTo(dest);
        return;
    }
    // The setters let the target report its changes; the received pair is copied directly, since
    // it is no part of a registration.
    event->SetEventName(FEventName);
    event->SetParamMask(FParamMask);
    event->SetParamExact(FParamExact);
    event->FReceivedParam = FReceivedParam;
    event->FReceivedValue = FReceivedValue;
}
