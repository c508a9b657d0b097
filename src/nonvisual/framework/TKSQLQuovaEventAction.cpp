/*
 * Passes server events about objects on to linked components and controls when such actions start
 * and end. An arriving event first has its parameter completed through the session, is then split
 * into class code and object ID, and is finally offered to each TEveActLink, whose client handles
 * it in ExecuteAction.
 */
#include "nonvisual/framework/TKSQLQuovaEventAction.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKBaseDatObjList.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSessionContext.h"

#include <QTimer>

// Switching off always passes. Switching on is ignored only when there is a session and its events
// are disabled.
void TKSQLQuovaEventAction::SetActive(bool value)
{
    auto* session = dynamic_cast<TKSQLConnection*>(Connection());
    if (!value || !session || session->UdalostiPovoleny())
        TSQLQuovaEventAction::SetActive(value);
}

void UvolniPoZanikuVlastnika(std::unique_ptr<TKSQLQuovaEventAction> akce)
{
    if (!akce)
        return;
    akce->OnExecute = nullptr;
    // Held by its connection meanwhile, which frees it if it goes first.
    TKSQLQuovaEventAction* uvolnovana = akce.release();
    if (uvolnovana->Connection())
        uvolnovana->setParent(uvolnovana->Connection());
    // The action is also the timer's context object: if its connection deletes it first, Qt drops
    // the call and nothing is deleted twice.
    QTimer::singleShot(0, uvolnovana, [uvolnovana] { delete uvolnovana; });
}

// The server's text names only the object; what the user may know besides
// is read here, before the clients and the datasets hear the event. When
// that fails they hear what came.
void TKEventObjct::DoplnParametr()
{
    auto* session = dynamic_cast<TKSQLConnection*>(Connection());
    const QString param = Event()->ReceivedParam();
    const bool uplny = !DejCastRetezce(param, QLatin1Char(':'), 1).isEmpty()
                       && !DejCastRetezce(param, QLatin1Char(':'), 3).isEmpty();
    // Nothing is asked without an object ID in part 2, or when parts 1 and 3 are both there.
    // ":125" is completed, "K:125:x" is left alone.
    if (!session || uplny || DejCastRetezce(param, QLatin1Char(':'), 2).isEmpty())
        return;
    try {
        Event()->SetReceived(session->DoplnUdalostObjektu(param, Event()->ReceivedValue()), Event()->ReceivedValue());
    } catch (const std::exception&) {
    }
}

bool TKEventObjct::Execute()
{
    DoplnParametr();
    // Read again after DoplnParametr, which may have replaced the text.
    const QString param = Event()->ReceivedParam();
    FKodTridy = DejCastRetezce(param, QLatin1Char(':'), 1);
    FIdObjektu = DejCastRetezce(param, QLatin1Char(':'), 2);
    // A client may unlink itself or others while it handles the event.
    const int count = ClientCount();
    // The bound is the count before the first call. If it falls from 3 to 1 meanwhile, indexes 1
    // and 2 are passed over.
    for (int i = 0; i < count; ++i) {
        if (i >= ClientCount())
            continue;
        if (auto* link = dynamic_cast<TEveActLink*>(ClientLink(i)))
            link->ExecuteClientAction(this);
    }
    return false;
}

bool TKEveActDelObjct::Execute()
{
    // Must come first: it sets the ID used below, and clients still find the object in the basket.
    TKEventObjct::Execute();
    if (TKBaseDatObjList* basket = TKSessionContext::Current().ObjBasket())
        basket->OdeberPodleId(IdObjektu());
    return false;
}

void TEveActLink::AssignClient(TObject* client)
{
    auto* component = dynamic_cast<TComponent*>(client);
    if (!component) {
        const auto* persistent = dynamic_cast<TPersistent*>(client);
        const QString className = persistent ? persistent->ClassName() : QStringLiteral("nil");
        throw ExceptLumravia(QStringLiteral("TEveActLink.AssignClient - chybný parametr \"%1\""), {className},
                             kve_Mala, static_cast<TObject*>(nullptr), QStringLiteral("AssignClient"));
    }
    // Assigned last, so a rejected client leaves the previous one in place.
    FEveClient = component;
}

bool TEveActLink::ExecuteClientAction(TBasicAction* action)
{
    return FEveClient && FEveClient->ExecuteAction(action);
}
