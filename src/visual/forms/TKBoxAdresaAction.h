#pragma once

#include "platform/data/TBasicAction.h"

class TDataSet;

// Asks every postal address box bound to one dataset to read its address
// again: the main window puts the dataset in and executes the action,
// which is offered to the controls of all open forms (each box answers
// "not handled", so that all of them receive it).
class TKBoxAdresaAction : public TAction {
    Q_OBJECT
public:
    using TAction::TAction;

    TDataSet* DataSet = nullptr;

    bool Execute() override;
};

// The application's one address-box action (made on first use).
TKBoxAdresaAction& DejBoxAdresaAkci();
// What the main window does on CMRefrBoxAdresa: the query is a dataset
// whose chosen addresses changed.
void ObnovBoxyAdres(TComponent* query);

// Marks, for as long as it lives, that a refresh the user asked for runs
// (a viewer's F5): the address boxes then read again what they read a
// moment ago. Kept in the application context.
class TKUzivatelskyRefresh {
public:
    TKUzivatelskyRefresh();
    ~TKUzivatelskyRefresh();
    TKUzivatelskyRefresh(const TKUzivatelskyRefresh&) = delete;
    TKUzivatelskyRefresh& operator=(const TKUzivatelskyRefresh&) = delete;

    static bool Bezi();
};
