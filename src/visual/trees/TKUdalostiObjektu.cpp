#include "visual/trees/TKUdalostiObjektu.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaEventAction.h"

TKUdalostiObjektu::TKUdalostiObjektu(std::function<void(bool smazani, const QString& id)> udalost)
    : TKUdalostiObjektu([udalost = std::move(udalost)](bool smazani, const QString& id, const QString&) {
          udalost(smazani, id);
      })
{
}

TKUdalostiObjektu::TKUdalostiObjektu(
    std::function<void(bool smazani, const QString& id, const QString& kodTridy)> udalost)
    : FUdalost(std::move(udalost)),
      FLinkUpd(std::make_unique<TEveActLink>(this)),
      FLinkDel(std::make_unique<TEveActLink>(this))
{
    FLinkUpd->AssignClient(this);
    FLinkDel->AssignClient(this);
}

TKUdalostiObjektu::~TKUdalostiObjektu()
{
    Sleduj(nullptr);
}

void TKUdalostiObjektu::Sleduj(TKSQLConnection* session)
{
    FLinkUpd->SetAction(session ? session->EveActUpdObjct() : nullptr);
    FLinkDel->SetAction(session ? session->EveActDelObjct() : nullptr);
}

bool TKUdalostiObjektu::ExecuteAction(TBasicAction* action)
{
    auto* udalost = dynamic_cast<TKEventObjct*>(action);
    if (!udalost)
        return TComponent::ExecuteAction(action);
    FUdalost(dynamic_cast<TKEveActDelObjct*>(action) != nullptr, udalost->IdObjektu(), udalost->KodTridy());
    return false;
}
