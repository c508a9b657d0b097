#pragma once

#include "platform/TComponent.h"

#include <QString>
#include <functional>
#include <memory>

class TEveActLink;
class TKSQLConnection;

// A tree's hold on the session's object events: every update or delete of
// an object the server announces is handed to the callback (smazani true for
// a delete). The events are not claimed, so other receivers get them too.
class TKUdalostiObjektu : public TComponent {
public:
    explicit TKUdalostiObjektu(std::function<void(bool smazani, const QString& id)> udalost);
    // The callback is told the object's class code too.
    explicit TKUdalostiObjektu(std::function<void(bool smazani, const QString& id, const QString& kodTridy)> udalost);
    ~TKUdalostiObjektu() override;

    // Follows the session's events; none: none.
    void Sleduj(TKSQLConnection* session);

    bool ExecuteAction(TBasicAction* action) override;

private:
    std::function<void(bool, const QString&, const QString&)> FUdalost;
    std::unique_ptr<TEveActLink> FLinkUpd;
    std::unique_ptr<TEveActLink> FLinkDel;
};
