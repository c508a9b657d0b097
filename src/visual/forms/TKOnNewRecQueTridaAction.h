#pragma once

#include "platform/data/TBasicAction.h"

// Announces that a class query started a new record: the main window puts
// the query in and executes it, which offers it to the active form's
// controls (object edits fill their value when the query is theirs).
class TKOnNewRecQueTridaAction : public TAction {
    Q_OBJECT
public:
    using TAction::TAction;

    TComponent* Query = nullptr;

    bool Execute() override;
};

// The application's one new-record action (made on first use).
TKOnNewRecQueTridaAction& DejOnNewRecAkci();
// What the main window does on CMOnNewRecObjct.
void OznamNovyZaznam(TComponent* query);
