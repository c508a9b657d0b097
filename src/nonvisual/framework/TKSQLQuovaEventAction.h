#pragma once

#include "dbkit/TSQLQuovaEventAction.h"

#include <QString>

#include <memory>

class TObject;

// A server-event action of the session: it does not activate while the
// session's server events are switched off.
class TKSQLQuovaEventAction : public TSQLQuovaEventAction {
    Q_OBJECT
public:
    using TSQLQuovaEventAction::TSQLQuovaEventAction;

    // Read by the descendants that pass each event on to the open forms.
    bool DispatchToForms() const { return FDispatchToForms; }
    void SetDispatchToForms(bool value) { FDispatchToForms = value; }

    void SetActive(bool value) override;

private:
    bool FDispatchToForms = false;
};

// For a widget being destroyed: its action stops handing events on at once
// and is detached and freed when the main loop next runs. Detaching waits
// for the event thread with the loop running, and that loop must not reach
// the widget's parent while it is half torn down.
void UvolniPoZanikuVlastnika(std::unique_ptr<TKSQLQuovaEventAction> akce);

// An object event (parameter: class code ":" object ID): each arrival is
// handed to the components linked to the action through TEveActLink.
class TKEventObjct : public TKSQLQuovaEventAction {
    Q_OBJECT
public:
    using TKSQLQuovaEventAction::TKSQLQuovaEventAction;

    // Taken from the parameter of the last event; empty when missing.
    QString KodTridy() const { return FKodTridy; }
    QString IdObjektu() const { return FIdObjektu; }

    // Calls the linked clients; OnExecute is not fired, so the answer is false.
    bool Execute() override;

private:
    void DoplnParametr();

    QString FKodTridy;
    QString FIdObjektu;
};

class TKEveActUpdObjct : public TKEventObjct {
    Q_OBJECT
public:
    using TKEventObjct::TKEventObjct;
};

// A deleted object also leaves the global object basket.
class TKEveActDelObjct : public TKEventObjct {
    Q_OBJECT
public:
    using TKEventObjct::TKEventObjct;

    bool Execute() override;
};

class TKEveActInsObjct : public TKEventObjct {
    Q_OBJECT
public:
    using TKEventObjct::TKEventObjct;
};

// A component's hold on an object-event action: the component's
// ExecuteAction handles each event.
class TEveActLink : public TBasicActionLink {
public:
    using TBasicActionLink::TBasicActionLink;

    // The client must be a component.
    virtual void AssignClient(TObject* client);
    bool ExecuteClientAction(TBasicAction* action);

private:
    TComponent* FEveClient = nullptr;
};
