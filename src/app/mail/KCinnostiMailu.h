#pragma once

#include "visual/actions/TKActCinnost.h"

// The mail's activities of the "Objekt" menu until the mail viewer takes
// them over: its attachments in their dialog (a draft's in edit, posted
// when the dialog closes), a draft's sending options and its addressees
// from the open contact viewers.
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

// A draft's addressees from the contacts whose viewers are open: one
// candidate is taken at once, more are offered in the addressee check.
class TKActCinnostAdresatiMailu : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostAdresatiMailu(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;
};
