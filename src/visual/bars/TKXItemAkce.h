#pragma once

#include "visual/bars/TKXItem.h"

#include <memory>

class TAction;

// A menu command that shows and runs an action it owns: the action's
// caption, hint, image number, enabled state and visibility become the
// item's, and triggering the item executes the action.
class TKXItemAkce : public TKXItem {
    Q_OBJECT
public:
    explicit TKXItemAkce(std::unique_ptr<TAction> akce, QObject* owner = nullptr);
    ~TKXItemAkce() override;

    TAction* Akce() const { return FAkce.get(); }

private:
    class TOdkaz;
    std::unique_ptr<TAction> FAkce;
    std::unique_ptr<TOdkaz> FOdkaz;
};
