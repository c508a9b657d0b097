#pragma once

#include "platform/data/TBasicAction.h"

// The user-assistance action: the main window sets whether the comment
// strips are to be shown (from the user's preference) and executes it; the
// action bus offers it to every form, and no strip claims it.
class TKUserAssistAct : public TBasicAction {
    Q_OBJECT
public:
    explicit TKUserAssistAct(TComponent* owner = nullptr);

    bool Zobrazovat() const { return FZobrazovat; }
    void SetZobrazovat(bool value) { FZobrazovat = value; }

    // Offers the action to all open forms; true when a target claimed it.
    bool Execute() override;

private:
    bool FZobrazovat = true;
};
