#pragma once

#include "visual/actions/TKActCinnost.h"

// The mail's activities of the "Objekt" menu until the mail viewer takes
// them over: its attachments in their dialog (a draft's in edit, posted
// when the dialog closes), and a draft's sending options.
class TKActCinnostPrilohyMailu : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostPrilohyMailu(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;
};

class TKActCinnostOdeslaniMailu : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostOdeslaniMailu(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;
};
